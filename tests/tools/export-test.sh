#!/bin/sh
# SPDX-License-Identifier: MIT
# Exports a three-page book to PDF and to PNGs with fablewick-book, and
# checks what comes out: a PDF of five pages (the cover, three pages and The
# End), a PNG of each screen at the asked scale, and a clean refusal, in
# every format, of files that are not books.
# Usage: export-test.sh FABLEWICK_BOOK DATA_DIR
. "$(dirname "$0")/common.sh"

"$tool" export "$data/reader-three.xml" "$out/book.pdf" || fail "export to PDF"
head -c 5 "$out/book.pdf" | grep -q '^%PDF-' || fail "book.pdf is not a PDF"
if command -v pdfinfo >/dev/null 2>&1; then
    pages=$(pdfinfo "$out/book.pdf" | sed -n 's/^Pages:[[:space:]]*//p')
else
    # Each page object says "/Type /Page"; the page tree says "/Type /Pages".
    pages=$(grep -a -o '/Type */Pages*' "$out/book.pdf" | grep -c -v 'Pages$' || true)
fi
[ "$pages" -eq 5 ] || fail "book.pdf has $pages pages, not 5"

"$tool" export "$data/reader-three.xml" "$out/png" --png --scale 2 || fail "export to PNG"
for name in cover page-001 page-002 page-003 the-end; do
    f="$out/png/$name.png"
    [ -f "$f" ] || fail "$name.png is missing"
    # The width and height of a PNG are the big-endian words at bytes 16 and 20.
    size=$(od -An -tu1 -j16 -N8 "$f" | awk '{ printf "%d %d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
    [ "$size" = "2048 1200" ] || fail "$name.png is $size, not 2048 1200"
done
[ ! -e "$out/png/page-004.png" ] || fail "a page too many"

"$tool" export "$data/reader-empty.xml" "$out/empty.pdf" || fail "export of an empty book"

# Long stories shrink to show whole: every line of fourteen and every
# letter of a long Chinese story are on their PDF pages, as the app lays
# them out.
"$tool" export "$data/book-long-stories.xml" "$out/long.pdf" || fail "export of long stories"
pdftotext -f 2 -l 2 "$out/long.pdf" "$out/long-1.txt" || fail "pdftotext"
i=1
while [ $i -le 14 ]; do
    grep -qx "Line $i" "$out/long-1.txt" || fail "line $i of fourteen is not on the page: $(tr '\n' '|' <"$out/long-1.txt")"
    i=$((i + 1))
done
story=$(sed -n 's:.*<3><Text><x>519</x><y>25</y><text>\([^<]*\)</text>.*:\1:p' "$data/book-long-stories.xml")
[ -n "$story" ] || fail "no Chinese story in the fixture"
shown=$(pdftotext -f 4 -l 4 "$out/long.pdf" - | tr -d ' \n\f')
[ "$shown" = "$story" ] || fail "the Chinese story is not whole on its page: $shown"

for bad in reader-not-xml.xml reader-purple.xml reader-unknown-item.xml no-such-file.xml; do
    for ext in pdf epub html; do
        status=0
        "$tool" export "$data/$bad" "$out/bad.$ext" 2>"$out/err" || status=$?
        [ "$status" -eq 2 ] || fail "$bad to .$ext: status $status, not 2"
        grep -q '^not a book: ' "$out/err" || fail "$bad to .$ext: no reason given: $(cat "$out/err")"
        [ ! -e "$out/bad.$ext" ] || fail "$bad: a .$ext was written"
    done
done

status=0
"$tool" export "$data/reader-three.xml" "$out/no/such/folder/book.pdf" 2>"$out/err" || status=$?
[ "$status" -eq 1 ] || fail "unwritable PDF: status $status, not 1"

# A write that really fails (a file-size limit on the process) says why and
# leaves the earlier file as it was, in every format; so does a folder that
# is a file.
for ext in pdf epub html; do
    printf 'earlier\n' >"$out/keep.$ext"
    cp "$out/keep.$ext" "$out/keep.before"
    status=0
    (ulimit -f 4 && exec "$tool" export "$data/reader-three.xml" "$out/keep.$ext") 2>"$out/err" || status=$?
    [ "$status" -eq 1 ] || fail "over the size limit to .$ext: status $status, not 1"
    grep -q 'too big' "$out/err" || fail "over the size limit to .$ext: no reason given: $(cat "$out/err")"
    cmp -s "$out/keep.$ext" "$out/keep.before" || fail "over the size limit: the earlier .$ext changed"
    [ "$(ls -A "$out" | grep -c '^\.')" -eq 0 ] || fail "over the size limit: something was left beside the .$ext"
    status=0
    "$tool" export "$data/reader-three.xml" "$out/keep.before/book.$ext" 2>"$out/err" || status=$?
    [ "$status" -eq 1 ] || fail "through a file to .$ext: status $status, not 1"
    grep -q 'a file, not a folder' "$out/err" || fail "through a file to .$ext: $(cat "$out/err")"
done

# The options: --screen only where there is a screen to keep.
"$tool" export "$data/reader-three.xml" "$out/screen.pdf" --screen || fail "export --screen"
status=0
"$tool" export "$data/reader-three.xml" "$out/screen.epub" --screen 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "--screen with an EPUB: status $status, not 1"

echo "export: all checks passed"
