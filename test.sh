#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the tests and the benchmarks with the
# sanitizers and the Release build that the package is made from, and runs
# every test; then builds the fuzz targets with clang and libFuzzer and runs
# each for a few seconds on the seeds, and checks the codec with its scalar
# paths. Prints the time of each stage at the end, whether or not it passed.
# Arguments go to ctest (./test.sh -L unit runs the unit tests alone).
set -euo pipefail
cd "$(dirname "$0")"

timings=()
stage() {
  local name=$1 started=$SECONDS
  shift
  echo "== $name"
  "$@"
  timings+=("$(printf '%-22s %5d s' "$name" $((SECONDS - started)))")
}
report() {
  local rc=$?
  echo "== Time by stage (load average $(cut -d' ' -f1-3 /proc/loadavg)):"
  printf '   %s\n' "${timings[@]}"
  printf '   %-22s %5d s\n' total "$SECONDS"
  [ "$rc" = 0 ] || echo "== FAILED (exit $rc)"
}
trap report EXIT
build() { cmake --preset "$1" >/dev/null && cmake --build --preset "$1"; }

stage "packages" ./scripts/install-deps.sh
# The scripts below would check the packages again.
export FABLEWICK_DEPS_CHECKED=1
export QT_QPA_PLATFORM=offscreen
stage "sanitizer build" build asan
# The package tests make the .deb from it; ./run.sh starts it.
stage "release build" build release
stage "ctest" ctest --preset asan -j "$(nproc)" "$@"
# 15 s a target, over fuzz/corpus and the tests' book files.
stage "fuzz" ./fuzz/run.sh 15
stage "scalar codec" ./scripts/scalar-codec-check.sh
