#!/bin/sh
# SPDX-License-Identifier: MIT
# Opens an EPUB's pages in a real browser (Debian's chromium, headless, at
# the page's 1024x600), as the e-readers built on one show them: the cover,
# page 1 and The End, their text set in XHTML over the art, must look as
# the app paints them (the PNG export of the same book). A story in
# several scripts and emoji, and one turned round by the bidirectional
# controls, and one of joined emoji, too.
# Usage: epub-look-test.sh FABLEWICK_BOOK DATA_DIR
set -eu

tool=$1
data=$2
out=$(mktemp -d)
browser_pid=
cleanup() {
    if [ -n "$browser_pid" ]; then kill "$browser_pid" 2>/dev/null || true; fi
    rm -rf "$out"
}
trap cleanup EXIT INT TERM
export QT_QPA_PLATFORM=offscreen

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# One screenshot a run, each in a profile of its own; the browser may not
# fetch anything, and runs as root where the tests do.
shot() {
    profile=$(mktemp -d "$out/profile.XXXXXX")
    timeout 120 chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --no-first-run --no-default-browser-check \
        --disable-background-networking --disable-component-update --disable-sync --disable-extensions \
        --user-data-dir="$profile" --window-size=1024,600 --screenshot="$2" "file://$1" >"$out/browser.log" 2>&1 &
    browser_pid=$!
    wait "$browser_pid" || fail "chromium: $(tail -5 "$out/browser.log")"
    browser_pid=
    [ -s "$2" ] || fail "chromium made no screenshot: $(tail -5 "$out/browser.log")"
}

like_app() {
    [ "$(identify -format '%wx%h' "$1")" = 1024x600 ] || fail "$1 is $(identify -format '%wx%h' "$1")"
    rmse=$(compare -metric RMSE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/')
    # Pixels off by more than a tenth: edges of text set by another
    # rasteriser, antialiasing of the art.
    off=$(compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 || true)
    echo "$(basename "$1") against the app's $(basename "$2"): RMSE $rmse, $off pixels off by more than 10%"
    below "$rmse" 0.04 || fail "$1 differs from the app's render: RMSE $rmse"
    below "$off" 6000 || fail "$1 differs from the app's render: $off pixels"
}

# Emoji joined of several (the astronaut: woman, joiner, rocket) and a
# flag, set in the emoji face as the book carries it, cut to the letters it
# uses: joined as the app joins them.
printf '<book><title>Up</title><author>Ana</author><color>yellow</color><pages><1><Text><x>519</x><y>25</y><text>%s</text></Text></1></pages></book>\n' \
    'We fly 👩‍🚀 and wave 🇧🇷 ά.' >"$out/book-joined.xml"
data_of() { case $1 in book-joined) echo "$out/$1.xml" ;; *) echo "$data/$1.xml" ;; esac; }
for book in reader-three book-letters book-bidi book-joined; do
    "$tool" export "$(data_of "$book")" "$out/$book.epub" || fail "export of $book to EPUB"
    "$tool" export "$(data_of "$book")" "$out/$book-app" --png || fail "export of $book to PNG"
    mkdir "$out/$book"
    (cd "$out/$book" && unzip -q "../$book.epub")
    for screen in cover page-001 the-end; do
        shot "$out/$book/EPUB/$screen.xhtml" "$out/$book-$screen.png"
        like_app "$out/$book-$screen.png" "$out/$book-app/$screen.png"
    done
done
# A joiner draws nothing: it brings no face of its own along.
if unzip -l "$out/book-joined.epub" | grep -q Andika; then fail "the joined emoji brought Andika along"; fi
# The turned lines stand in the order the app gives them: the story,
# blurred past the two rasterisers' edges, matches the app's closely.
convert "$out/book-bidi-page-001.png" -crop 480x160+540+80 +repage -blur 0x3 "$out/story-epub.png"
convert "$out/book-bidi-app/page-001.png" -crop 480x160+540+80 +repage -blur 0x3 "$out/story-app.png"
rmse=$(compare -metric RMSE "$out/story-epub.png" "$out/story-app.png" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/')
echo "the bidirectional story against the app's: RMSE $rmse"
below "$rmse" 0.02 || fail "the bidirectional story is ordered otherwise than in the app: RMSE $rmse"
echo "epub look: all checks passed"
