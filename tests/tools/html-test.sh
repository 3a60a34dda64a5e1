#!/bin/sh
# SPDX-License-Identifier: MIT
# Exports a book to one web page and opens it in a real browser (Debian's
# chromium, headless, at the tablet's 1024x600): the cover and page 1 must
# look as the app paints them (the PNG export of the same book, which the
# reader itself draws, without its buttons). The page must need nothing
# beside it: no link, font or picture from anywhere else.
# Usage: html-test.sh FABLEWICK_BOOK DATA_DIR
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

"$tool" export "$data/reader-three.xml" "$out/book.html" || fail "export to HTML"
"$tool" export "$data/reader-three.xml" "$out/app" --png || fail "export to PNG"

html="$out/book.html"
head -c 15 "$html" | grep -q '^<!DOCTYPE html>' || fail "not a web page"
# Everything inline: the only references are to the page's own symbols,
# the fonts are data.
if grep -o 'href="[^"#][^"]*"' "$html" | grep -q .; then fail "a link out of the page: $(grep -o 'href="[^"#][^"]*"' "$html" | head -1)"; fi
if grep -o 'src="[^"]*"' "$html" | grep -q .; then fail "a source out of the page: $(grep -o 'src="[^"]*"' "$html" | head -1)"; fi
if grep -o 'url("[^d#][^"]*")' "$html" | grep -q .; then fail "a font or art from elsewhere: $(grep -o 'url("[^d#][^"]*")' "$html" | head -1)"; fi
grep -q 'src: url("data:font/' "$html" || fail "the fonts are not embedded"
grep -q '@media print' "$html" || fail "no print layout"

# One screenshot a run, each in a profile of its own; the browser may not
# fetch anything, and runs as root where the tests do.
shot() {
    profile=$(mktemp -d "$out/profile.XXXXXX")
    timeout 120 chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --no-first-run --no-default-browser-check \
        --disable-background-networking --disable-component-update --disable-sync --disable-extensions \
        --user-data-dir="$profile" --window-size=1024,600 --screenshot="$2" "file://$html$1" >"$out/browser.log" 2>&1 &
    browser_pid=$!
    wait "$browser_pid" || fail "chromium: $(tail -5 "$out/browser.log")"
    browser_pid=
    [ -s "$2" ] || fail "chromium made no screenshot: $(tail -5 "$out/browser.log")"
}
shot "" "$out/cover.png"
shot "#page-1" "$out/page.png"

like_app() {
    [ "$(identify -format '%wx%h' "$out/$1")" = 1024x600 ] || fail "$1 is $(identify -format '%wx%h' "$out/$1")"
    rmse=$(compare -metric RMSE "$out/$1" "$out/$2" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/')
    # Pixels off by more than a tenth: edges of text set by another
    # rasteriser, antialiasing of the art.
    off=$(compare -metric AE -fuzz 10% "$out/$1" "$out/$2" null: 2>&1 || true)
    echo "$1 against the app's $2: RMSE $rmse, $off pixels off by more than 10%"
    below "$rmse" 0.04 || fail "$1 differs from the app's render: RMSE $rmse"
    below "$off" 6000 || fail "$1 differs from the app's render: $off pixels"
}
like_app cover.png app/cover.png
like_app page.png app/page-001.png

# A story in Cyrillic, Greek, Chinese and emoji: the faces the app draws
# those letters in come with the page, and the page looks as the app's.
"$tool" export "$data/book-letters.xml" "$out/letters.html" || fail "export of the letters book to HTML"
"$tool" export "$data/book-letters.xml" "$out/letters" --png || fail "export of the letters book to PNG"
for family in Andika "Fablewick Greek" "Noto Color Emoji"; do
    grep -q "@font-face { font-family: \"$family\"" "$out/letters.html" || fail "the page does not carry $family"
done
html="$out/letters.html"
shot "#page-1" "$out/letters-page.png"
like_app letters-page.png letters/page-001.png
# A story of fourteen lines, shrunk to show whole, shows whole in the
# browser too, at the app's size and places.
"$tool" export "$data/book-long-stories.xml" "$out/long.html" || fail "export of long stories to HTML"
"$tool" export "$data/book-long-stories.xml" "$out/long" --png || fail "export of long stories to PNG"
html="$out/long.html"
shot "#page-1" "$out/long-page.png"
like_app long-page.png long/page-001.png
# Runs turned round by the bidirectional controls (U+202E) stand in the
# order the app gives them, not turned once more by the browser: the story's
# lines, blurred past the two rasterisers' edges, match the app's closely.
"$tool" export "$data/book-bidi.xml" "$out/bidi.html" || fail "export of the bidirectional book to HTML"
"$tool" export "$data/book-bidi.xml" "$out/bidi" --png || fail "export of the bidirectional book to PNG"
html="$out/bidi.html"
shot "" "$out/bidi-cover.png"
shot "#page-1" "$out/bidi-page.png"
like_app bidi-cover.png bidi/cover.png
like_app bidi-page.png bidi/page-001.png
for side in bidi-page.png bidi/page-001.png; do
    convert "$out/$side" -crop 480x160+540+80 +repage -blur 0x3 "$out/story-$(basename "$side")"
done
rmse=$(compare -metric RMSE "$out/story-bidi-page.png" "$out/story-page-001.png" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/')
echo "the bidirectional story against the app's: RMSE $rmse"
below "$rmse" 0.02 || fail "the bidirectional story is ordered otherwise than in the app: RMSE $rmse"
echo "html: all checks passed"
