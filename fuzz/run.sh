#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang (the "fuzz" preset, in build/fuzz) and
# runs each for SECONDS (60 unless given) on WORKERS processes (1 unless
# given): the XML reader, the whole book, then the shelf's covers. Each works
# on a corpus of its own under build/fuzz, seeded from fuzz/corpus and the
# tests' book files, which keeps what it learns between runs. Inputs that
# break a target are left in build/fuzz/findings. Inputs may grow to 128 KiB: past every limit
# of a book (pages, pictures, a page's story, a cover line) and past the
# reader's own cut of a text at 64 KiB.
#   fuzz/run.sh [SECONDS] [WORKERS]
set -euo pipefail
seconds="${1:-60}"
workers="${2:-1}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"

cd "$root"
# clang, its fuzzer runtime and the art the book target is built with.
./scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target xml_reader_fuzz book_fuzz cover_fuzz

mkdir -p "$build/findings"
status=0
for target in xml_reader_fuzz book_fuzz cover_fuzz; do
  corpus="$build/corpus-$target"
  mkdir -p "$corpus"
  cp -n "$root/fuzz/corpus/"* "$root/tests/data/"*.xml "$corpus/"
  echo "== $target: $seconds s on $workers worker(s)"
  ASAN_OPTIONS="detect_leaks=1:intercept_tls_get_addr=0:${ASAN_OPTIONS:-}" \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
  "$build/fuzz/$target" \
    -max_total_time="$seconds" \
    -fork="$workers" \
    -max_len=131072 \
    -timeout=10 \
    -rss_limit_mb=4096 \
    -dict="$root/fuzz/xml.dict" \
    -artifact_prefix="$build/findings/$target-" \
    -print_final_stats=1 \
    "$corpus" || status=$?
done
exit "$status"
