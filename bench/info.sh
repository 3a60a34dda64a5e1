#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# fablewick-book info as whole processes, beside a pugixml parse-and-walk
# process of the same book (bench/pugixml-walk), at 500 pages (the most a
# book holds) and at 5,000 (a file past the limit, which info reads to the
# limit and reports as stopped): the medians of the wall time and of the
# peak resident memory of each, over RUNS runs, and their ratios.
#
#   bench/info.sh [RUNS] [BUILD_DIR]      (BUILD_DIR: a tree of the bench preset)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
build=${2:-build/bench}
"$build/bench/InfoBench" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
  --benchmark_counters_tabular=true 2>/dev/null | grep -E '^(Benchmark|InfoProcess.*_median)'
