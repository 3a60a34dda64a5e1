#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the tests and the benchmarks with the
# sanitizers and runs every test; then builds the fuzz targets with clang and
# libFuzzer and runs each for a few seconds on the seeds, and checks the
# codec with its scalar paths.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$(nproc)" "$@"
# 15 s a target, over fuzz/corpus and the tests' book files.
./fuzz/run.sh 15
if [ -x scripts/scalar-codec-check.sh ]; then ./scripts/scalar-codec-check.sh; fi
