#!/bin/sh
# SPDX-License-Identifier: MIT
# Compacts a book file saved three times: the file shrinks to its newest
# pages, and the app reads from it what it read before, for editing and for
# reading. A failed write (a file-size limit, a folder that is a file)
# leaves the file as it was and exits with 1; what is not a book, with 2.
# Usage: compact-test.sh FABLEWICK_BOOK DATA_DIR
. "$(dirname "$0")/common.sh"
size() { wc -c <"$1" | tr -d ' '; }
same_info() {
    for mode in cover read; do
        "$tool" info "$1" --mode $mode >"$out/info-a" || fail "info on $1"
        "$tool" info "$2" --mode $mode >"$out/info-b" || fail "info on $2"
        cmp -s "$out/info-a" "$out/info-b" || fail "info --mode $mode differs after compact: $(cat "$out/info-a") / $(cat "$out/info-b")"
    done
}

book="$data/book-three-saves.xml"
[ "$(grep -c '<pages>' "$book")" -eq 3 ] || fail "the fixture is not saved three times"

# To another file: the book itself is untouched.
cp "$book" "$out/before.xml"
"$tool" compact "$book" "$out/small.xml" >"$out/said" || fail "compact to another file"
cmp -s "$book" "$out/before.xml" || fail "compact to another file changed the book"
[ "$(grep -c '<pages>' "$out/small.xml")" -eq 1 ] || fail "more than the newest pages are left"
[ "$(size "$out/small.xml")" -lt "$(size "$book")" ] || fail "the file did not shrink"
grep -q "$(size "$book") bytes" "$out/said" || fail "the size before is not told: $(cat "$out/said")"
grep -q "$(size "$out/small.xml") bytes" "$out/said" || fail "the size after is not told: $(cat "$out/said")"
same_info "$book" "$out/small.xml"

# Over the book itself; then once more, which changes nothing.
cp "$book" "$out/book.xml"
"$tool" compact "$out/book.xml" >/dev/null || fail "compact in place"
cmp -s "$out/book.xml" "$out/small.xml" || fail "compact in place wrote something else"
"$tool" compact "$out/book.xml" >/dev/null || fail "compact of a compact book"
cmp -s "$out/book.xml" "$out/small.xml" || fail "a second compact changed the book"
# A cover without pages stays as it is.
"$tool" compact "$data/reader-empty.xml" "$out/empty.xml" >/dev/null || fail "compact of a book without pages"
same_info "$data/reader-empty.xml" "$out/empty.xml"

# A write that fails leaves the file as it was, and nothing beside it.
cp "$book" "$out/keep.xml"
status=0
(ulimit -f 1 && exec "$tool" compact "$out/keep.xml") >/dev/null 2>"$out/err" || status=$?
[ "$status" -eq 1 ] || fail "over the size limit: status $status, not 1"
grep -q 'too big' "$out/err" || fail "over the size limit: no reason given: $(cat "$out/err")"
cmp -s "$out/keep.xml" "$book" || fail "over the size limit: the book changed"
[ "$(ls -A "$out" | grep -c '^\.')" -eq 0 ] || fail "over the size limit: something was left beside the book"
status=0
"$tool" compact "$book" "$out/keep.xml/book.xml" >/dev/null 2>"$out/err" || status=$?
[ "$status" -eq 1 ] || fail "through a file: status $status, not 1"
grep -q 'a file, not a folder' "$out/err" || fail "through a file: $(cat "$out/err")"

for bad in reader-not-xml.xml no-such-file.xml; do
    status=0
    "$tool" compact "$data/$bad" "$out/bad.xml" >/dev/null 2>"$out/err" || status=$?
    [ "$status" -eq 2 ] || fail "$bad: status $status, not 2"
    grep -q '^not a book: ' "$out/err" || fail "$bad: no reason given: $(cat "$out/err")"
    [ ! -e "$out/bad.xml" ] || fail "$bad: something was written"
done
echo "compact: all checks passed"
