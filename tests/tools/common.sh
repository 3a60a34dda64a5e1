# SPDX-License-Identifier: MIT
# What every test of fablewick-book begins with, sourced with its arguments
# (FABLEWICK_BOOK DATA_DIR): the tool and the data folder, a scratch folder
# in $out that goes at the end, the offscreen platform, and fail.
set -eu

tool=$1
data=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT INT TERM
export QT_QPA_PLATFORM=offscreen

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
