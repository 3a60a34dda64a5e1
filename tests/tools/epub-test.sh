#!/bin/sh
# SPDX-License-Identifier: MIT
# Exports the sample books, a book of odd texts and a book of 100 pages of
# 20 pictures each to EPUB, and has epubcheck check every one: no error and
# no warning. The same book exports to the same bytes, and a long book
# written with stderr not a terminal says nothing there.
# Usage: epub-test.sh FABLEWICK_BOOK DATA_DIR
. "$(dirname "$0")/common.sh"

# Debian's jar, run by java itself: its wrapper script may want the network.
check() {
    java -jar /usr/share/java/epubcheck.jar "$1" >"$out/check" 2>&1 || true
    grep -q 'Messages: 0 fatals / 0 errors / 0 warnings' "$out/check" || fail "epubcheck on $2: $(cat "$out/check")"
    echo "$2: $(grep '^Messages' "$out/check")"
}

# 100 pages, each a text and 20 pictures at every scale and turn.
book100="$out/book-100.xml"
awk 'BEGIN {
    split("DogIcon CatIcon SunIcon TreeIcon FishIcon RocketIcon DragonIcon UnicornIcon", pic, " ")
    print "<book>\n  <title>A Hundred &amp; One Pages</title>\n  <author>Class 2B</author>\n  <color>green</color>\n  <pages>"
    for (n = 1; n <= 100; n++) {
        printf "    <%d>\n      <Text>\n        <x>519</x>\n        <y>25</y>\n        <text>Page %d: the dog &amp; the cat &lt;3 went on.\nAnd on.</text>\n      </Text>\n", n, n
        for (i = 0; i < 20; i++) {
            p = pic[(n * 7 + i) % 8 + 1]
            printf "      <%s>\n        <x>%d</x>\n        <y>%d</y>\n        <scaleX>%.2f</scaleX>\n        <scaleY>%.2f</scaleY>\n        <rotation>%d</rotation>\n      </%s>\n", p, (n * 37 + i * 53) % 480, (n * 29 + i * 41) % 340, 0.2 + ((n + i) % 29) / 10, 0.2 + ((n + 2 * i) % 29) / 10, ((n * 13 + i * 30) % 360) - 180, p
        }
        printf "    </%d>\n", n
    }
    print "  </pages>\n</book>"
}' >"$book100"

for book in reader-three reader-empty reader-notext reader-gap reader-other book-sample book-two-saves book-three-saves book-gap book-odd-texts book-letters book-bidi; do
    "$tool" export "$data/$book.xml" "$out/$book.epub" || fail "export of $book"
    check "$out/$book.epub" "$book"
done
"$tool" export "$book100" "$out/book-100.epub" 2>"$out/err" || fail "export of the 100-page book"
[ ! -s "$out/err" ] || fail "the 100-page book wrote to stderr, which is no terminal: $(cat "$out/err")"
check "$out/book-100.epub" "book-100"

# The same book, the same bytes; its pages, the cover, The End and the credits.
"$tool" export "$book100" "$out/again.epub" || fail "export again"
cmp -s "$out/book-100.epub" "$out/again.epub" || fail "two exports of one book differ"
mkdir "$out/x"
(cd "$out/x" && unzip -q ../book-100.epub)
[ "$(head -c 20 "$out/x/mimetype")" = "application/epub+zip" ] || fail "no mimetype first"
[ "$(ls "$out/x/EPUB" | grep -c '^page-[0-9]*\.xhtml$')" -eq 100 ] || fail "not 100 pages"
for f in cover.xhtml the-end.xhtml credits.xhtml nav.xhtml; do
    [ -f "$out/x/EPUB/$f" ] || fail "no $f"
done
grep -q 'CC-BY 4.0' "$out/x/EPUB/credits.xhtml" || fail "the credits do not give the pictures' licence"
grep -q 'Open Font License' "$out/x/EPUB/credits.xhtml" || fail "the credits do not give the fonts' licence"
grep -q '<dc:creator id="author">Class 2B</dc:creator>' "$out/x/EPUB/package.opf" || fail "no author"
grep -q 'pre-paginated' "$out/x/EPUB/package.opf" || fail "not a fixed layout"
# The text as text, in lines as the app breaks them.
for words in '>Page 17: the dog' '&amp;' '&lt;3 went on.<' '>And on.<'; do
    grep -q "$words" "$out/x/EPUB/page-017.xhtml" || fail "page 17's text is not there as text: $words"
done
# The odd texts come through escaped, never as markup.
mkdir "$out/odd"
(cd "$out/odd" && unzip -q ../book-odd-texts.epub)
if grep -q '<script' "$out/odd/EPUB/"*.xhtml "$out/odd/EPUB/package.opf"; then fail "the author's name came out as markup"; fi
grep -q '&lt;script&gt;alert(1)&lt;/script&gt; &amp;amp;</dc:creator>' "$out/odd/EPUB/package.opf" || fail "the author's name is not escaped"

# Compacting keeps the book's identifier.
"$tool" compact "$data/book-three-saves.xml" "$out/compact.xml" >/dev/null || fail "compact"
"$tool" export "$out/compact.xml" "$out/compact.epub" || fail "export of the compacted book"
id() { unzip -p "$1" EPUB/package.opf | grep -o 'urn:uuid:[0-9a-f-]*'; }
[ "$(id "$out/compact.epub")" = "$(id "$out/book-three-saves.epub")" ] || fail "the compacted book has another identifier"
[ "$(id "$out/compact.epub")" != "$(id "$out/book-two-saves.epub")" ] || fail "two books share an identifier"
echo "epub: all checks passed"
