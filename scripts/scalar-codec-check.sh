#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The XML reader's byte-by-byte loops, which are all the ARM tablets run, and
# its SSE2 scans must read every file alike. Builds the codec twice, as it
# ships (Release, SSE2 where the machine has it) and with
# FABLEWICK_SCALAR_CODEC under the sanitizers, runs the codec tests on the
# latter, and compares what codec_dump prints from each for the fuzz seeds,
# the test data and the inputs it makes from them.
# Build folders: build/codec-default and build/codec-scalar.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$SECONDS
default_dir=build/codec-default
scalar_dir=build/codec-scalar
seeds=(fuzz/corpus tests/data)

configure() {
  local dir=$1
  shift
  local generator=()
  # A folder made from the whole project before the codec had one of its own.
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD/src/codec" "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
  # The generator is fixed at a folder's first configure.
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    generator=(-G Ninja)
  fi
  # The codec's own project: no Qt, no art, no fonts.
  cmake -S src/codec -B "$dir" "${generator[@]}" --log-level=WARNING -DFABLEWICK_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" --target codec_tests codec_dump
}

echo "== Configuring and building $default_dir and $scalar_dir"
configure "$default_dir" -DCMAKE_BUILD_TYPE=Release -DFABLEWICK_SANITIZE=OFF -DFABLEWICK_SCALAR_CODEC=OFF
configure "$scalar_dir" -DCMAKE_BUILD_TYPE=Debug -DFABLEWICK_SANITIZE=ON -DFABLEWICK_SCALAR_CODEC=ON

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== codec_tests, scalar build"
"$scalar_dir/codec_tests" --gtest_brief=1

echo "== codec_dump on ${seeds[*]}"
"$default_dir/codec_dump" "${seeds[@]}" >"$default_dir/codec_dump.txt"
"$scalar_dir/codec_dump" "${seeds[@]}" >"$scalar_dir/codec_dump.txt"

# The first line names the scans each build runs.
default_scans=$(head -n 1 "$default_dir/codec_dump.txt")
scalar_scans=$(head -n 1 "$scalar_dir/codec_dump.txt")
echo "default build: $default_scans"
echo "scalar build:  $scalar_scans"
if [ "$scalar_scans" != "codec scans: scalar" ]; then
  echo "FAIL: the FABLEWICK_SCALAR_CODEC build does not run the scalar scans" >&2
  exit 1
fi
case "$(uname -m)" in
  x86_64 | amd64 | i?86)
    if [ "$default_scans" != "codec scans: SSE2" ]; then
      echo "FAIL: the default build does not run the SSE2 scans on $(uname -m)" >&2
      exit 1
    fi
    ;;
esac

tail -n +2 "$default_dir/codec_dump.txt" >"$default_dir/codec_dump.body"
tail -n +2 "$scalar_dir/codec_dump.txt" >"$scalar_dir/codec_dump.body"
if ! cmp -s "$default_dir/codec_dump.body" "$scalar_dir/codec_dump.body"; then
  echo "FAIL: the scalar reader reads differently from the default one:" >&2
  diff -u --label default --label scalar "$default_dir/codec_dump.body" "$scalar_dir/codec_dump.body" | head -n 40 >&2 || true
  echo "(whole outputs: $default_dir/codec_dump.txt and $scalar_dir/codec_dump.txt)" >&2
  exit 1
fi
echo "== Same output from both builds: $(tail -n 1 "$default_dir/codec_dump.body"), $(wc -l <"$default_dir/codec_dump.body") lines ($((SECONDS - started)) s)"
