#!/bin/sh
# SPDX-License-Identifier: MIT
# fablewick-book's command line: --help and --version print and exit with 0,
# the usage names every command, an unknown option prints the usage and
# exits with 2, and the commands' own options still work.
# Usage: cli-test.sh FABLEWICK_BOOK DATA_DIR
. "$(dirname "$0")/common.sh"
run() {
    status=0
    "$tool" "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
}

for help in --help -h; do
    run $help
    [ "$status" -eq 0 ] || fail "$help: status $status"
    for command in info export compact; do
        grep -q "fablewick-book $command FILE" "$out/stdout" || fail "$help does not show $command"
    done
    for option in --mode --png --scale --screen --version; do
        grep -q -- "$option" "$out/stdout" || fail "$help does not show $option"
    done
done
run --version
[ "$status" -eq 0 ] || fail "--version: status $status"
grep -q '^fablewick-book [0-9][0-9.]*$' "$out/stdout" || fail "--version says: $(cat "$out/stdout")"

# Table: arguments, the status they end with, and what stderr must hold.
while IFS='|' read -r args want says; do
    [ -n "$args" ] || continue
    # shellcheck disable=SC2086
    eval run $args
    [ "$status" -eq "$want" ] || fail "$args: status $status, not $want: $(cat "$out/stderr")"
    grep -q -- "$says" "$out/stderr" || fail "$args: stderr does not say \"$says\": $(cat "$out/stderr")"
done <<TABLE
--bogus|2|usage: fablewick-book
info "$data/reader-three.xml" --frobnicate|2|usage: fablewick-book
export "$data/reader-three.xml" "$out/x.pdf" --colour=red|2|usage: fablewick-book
export "$data/reader-three.xml" "$out/x.docx"|2|ends in .pdf, .epub, .html
export "$data/reader-three.xml" "$out/x"|2|ends in .pdf, .epub, .html
frobnicate|1|unknown command
info|1|usage: fablewick-book
info "$data/reader-three.xml" --mode sideways|1|usage: fablewick-book
export "$data/reader-three.xml"|1|usage: fablewick-book
export "$data/reader-three.xml" "$out/x.pdf" --scale 2|1|--scale is for --png
export "$data/reader-three.xml" "$out/p" --png --scale 0|1|--scale takes a number
compact|1|usage: fablewick-book
TABLE

[ ! -e "$out/x.docx" ] && [ ! -e "$out/x" ] || fail "an export under an unknown ending was written"

run
[ "$status" -eq 1 ] && grep -q 'usage: fablewick-book' "$out/stderr" || fail "no arguments: status $status"

# The commands' options, both ways of giving a value.
run info "$data/reader-three.xml" --mode read
[ "$status" -eq 0 ] && grep -q '"mode": "read"' "$out/stdout" || fail "info --mode read"
run info "$data/reader-three.xml" --mode=read
[ "$status" -eq 0 ] && grep -q '"mode": "read"' "$out/stdout" || fail "info --mode=read"
run info --mode cover "$data/reader-three.xml"
[ "$status" -eq 0 ] && grep -q '"mode": "cover"' "$out/stdout" || fail "info with --mode first"
run export "$data/reader-three.xml" "$out/png" --png --scale=0.5
[ "$status" -eq 0 ] && [ -f "$out/png/the-end.png" ] || fail "export --png --scale=0.5: $(cat "$out/stderr")"
echo "cli: all checks passed"
