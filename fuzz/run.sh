#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the book reader's fuzz target in build/fuzz and runs it for SECONDS
# (60 unless given) on a working copy of fuzz/corpus, which keeps what it
# learns between runs. Inputs that break it are left in build/fuzz/findings.
#   fuzz/run.sh [SECONDS]
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"

# No build type, so that the codec's assertions stay on.
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE= >/dev/null
cmake --build "$build"

mkdir -p "$build/corpus" "$build/findings"
cp -n "$root/fuzz/corpus/"* "$build/corpus/"
exec "$build/xml_reader_fuzz" \
  -max_total_time="$seconds" \
  -max_len=8192 \
  -timeout=10 \
  -dict="$root/fuzz/xml.dict" \
  -artifact_prefix="$build/findings/" \
  -print_final_stats=1 \
  "$build/corpus"
