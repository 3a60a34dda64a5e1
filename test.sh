#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the tests and the benchmarks with the
# sanitizers and the Release build that the package is made from, and runs
# every test; beside the tests, builds the fuzz targets with clang and
# libFuzzer and runs each for a few seconds on the seeds, and checks the
# codec with its scalar paths. Prints the time of each stage at the end,
# whether or not it passed.
# Arguments go to ctest (./test.sh -L unit runs the unit tests alone).
set -euo pipefail
cd "$(dirname "$0")"

timings=()
stage() {
  local name=$1 started=$SECONDS rc=0
  shift
  echo "== $name"
  "$@" || rc=$?
  timings+=("$(printf '%-22s %5d s' "$name" $((SECONDS - started)))")
  return "$rc"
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
# The fuzz run (15 s a target, over fuzz/corpus and the tests' book files)
# and the codec check go beside ctest, whose window walks leave the machine
# all but idle: their output comes after ctest's.
mkdir -p build
rm -f build/beside.txt
beside() {
  local started=$SECONDS rc=0
  ./fuzz/run.sh 15 >build/fuzz-run.log 2>&1 || rc=$?
  echo "fuzz: $((SECONDS - started)) s, exit $rc" >build/beside.txt
  [ "$rc" = 0 ] || return "$rc"
  started=$SECONDS
  ./scripts/scalar-codec-check.sh >build/scalar-codec.log 2>&1 || rc=$?
  echo "scalar codec: $((SECONDS - started)) s, exit $rc" >>build/beside.txt
  return "$rc"
}
beside &
beside_pid=$!
# ctest leaves the list of failed tests from an earlier run where it is.
failed=build/asan/Testing/Temporary/LastTestsFailed.log
rm -f "$failed"
ctest_rc=0
stage "ctest" ctest --preset asan -j "$(nproc)" "$@" || ctest_rc=$?
beside_rc=0
wait "$beside_pid" || beside_rc=$?
# A log that passed shows its last lines; one that failed shows whole.
for log in build/fuzz-run.log build/scalar-codec.log; do
  [ -f "$log" ] || continue
  echo "== $log"
  if [ "$beside_rc" = 0 ]; then tail -n 8 "$log"; else cat "$log"; fi
done
if [ -f build/beside.txt ]; then
  while read -r line; do timings+=("  beside ctest: $line"); done <build/beside.txt
fi
# The failed tests come last, where the end of the output shows them: their
# names, and the end of what each printed.
if [ "$ctest_rc" != 0 ] && [ -f "$failed" ]; then
  echo "== Failed tests:"
  cut -d: -f2- "$failed" | while read -r name; do
    echo "-- $name"
    awk -v name="$name" '
      $0 ~ "Test: " name "$" { inside = 1; n = 0; next }
      inside && /^<end of output>/ { inside = 0 }
      inside { lines[n++ % 60] = $0 }
      END { for (i = (n > 60 ? n - 60 : 0); i < n; i++) print lines[i % 60] }
    ' build/asan/Testing/Temporary/LastTest.log
  done
fi
[ "$ctest_rc" = 0 ] || exit "$ctest_rc"
exit "$beside_rc"
