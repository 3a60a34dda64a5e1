#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Fablewick and fablewick-book (Release;
# no tests, no benchmarks) and starts the app.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target fablewick fablewick-book
exec ./build/release/fablewick "$@"
