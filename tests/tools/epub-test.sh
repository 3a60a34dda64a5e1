#!/bin/sh
# SPDX-License-Identifier: MIT
# Exports the sample books, a book of odd texts and a book of 100 pages of
# 20 pictures each to EPUB, and has epubcheck check every one: no error and
# no warning. The same book exports to the same bytes, and a long book
# written with stderr not a terminal says nothing there. Every page's story
# is there as text to a text converter; the book says its language (from
# --lang, else from the locale) and how it can be read; every picture has
# its name as its text alternative; a book with one emoji stays small.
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

# A text converter finds each page's story in the page: the XHTML's text,
# the art left out.
text() { python3 "$(dirname "$0")/epub-text.py" "$1"; }
for n in 1 17 100; do
    want="Page $n: the dog & the cat <3 went on. And on."
    got=$(text "$out/x/EPUB/page-$(printf %03d "$n").xhtml")
    [ "$got" = "$want" ] || fail "page $n's text is \"$got\", not \"$want\""
done
[ "$(text "$out/x/EPUB/cover.xhtml")" = "A Hundred & One Pages By: Class 2B" ] || fail "the cover's text: $(text "$out/x/EPUB/cover.xhtml")"
grep -q '<h1 class="text">.*>A Hundred &amp; One<' "$out/x/EPUB/cover.xhtml" || fail "the title is not the cover's heading"
[ "$(text "$out/x/EPUB/the-end.xhtml")" = "The End the Fablewick team" ] || fail "The End's text, read once: $(text "$out/x/EPUB/the-end.xhtml")"
# Words in several scripts keep the spaces between them; runs turned round
# by the bidirectional controls read in their own order.
mkdir "$out/letters" "$out/bidi"
(cd "$out/letters" && unzip -q ../book-letters.epub)
(cd "$out/bidi" && unzip -q ../book-bidi.epub)
[ "$(text "$out/letters/EPUB/page-001.xhtml")" = "Привет, мир! Γειά σου κόσμε. 你好 🐉" ] || fail "the letters' text: $(text "$out/letters/EPUB/page-001.xhtml")"
[ "$(text "$out/bidi/EPUB/page-001.xhtml")" = "The dog said woof to the cat. A whole line turned round." ] || fail "the turned text: $(text "$out/bidi/EPUB/page-001.xhtml")"

# How the book can be read, for a reading system and a catalogue.
for m in 'accessMode">textual' 'accessMode">visual' 'accessModeSufficient">textual,visual' 'accessModeSufficient">textual' \
    'accessibilityFeature">alternativeText' 'accessibilityFeature">readingOrder' 'accessibilityFeature">structuralNavigation' \
    'accessibilityFeature">tableOfContents' 'accessibilityHazard">none' 'accessibilitySummary">A picture book'; do
    grep -q "<meta property=\"schema:$m" "$out/x/EPUB/package.opf" || fail "no schema:$m in the package"
done

# Every picture is named as people say it, the decoration is not named.
awk 'BEGIN {
    print "<book>\n  <title>Play</title>\n  <author>Jo</author>\n  <color>red</color>\n  <pages>\n    <1>"
    print "      <Text>\n        <x>0</x>\n        <y>0</y>\n        <text>A game \360\237\220\211</text>\n      </Text>"
    split("VideogameIcon PolystarIcon DogIcon", pic, " ")
    for (i = 1; i <= 3; i++)
        printf "      <%s>\n        <x>%d</x>\n        <y>200</y>\n        <scaleX>1</scaleX>\n        <scaleY>1</scaleY>\n        <rotation>0</rotation>\n      </%s>\n", pic[i], i * 120, pic[i]
    print "    </1>\n  </pages>\n</book>"
}' >"$out/play.xml"
"$tool" export "$out/play.xml" "$out/play.epub" || fail "export of the book of games"
check "$out/play.epub" "play"
unzip -p "$out/play.epub" EPUB/page-001.xhtml >"$out/play-page.xhtml"
for name in "Video game" Star Dog; do
    grep -q "role=\"img\" aria-label=\"$name\"><title>$name</title>" "$out/play-page.xhtml" || fail "the picture $name has no text alternative"
done
[ "$(grep -o 'role="img"' "$out/play-page.xhtml" | wc -l)" -eq 3 ] || fail "not three pictures named"
if grep -q 'aria-label="[^"]*\(Icon\|BG\|book\)' "$out/play-page.xhtml"; then fail "a stored name or the decoration is named"; fi
"$tool" export "$out/play.xml" "$out/play.html" || fail "export of the book of games to HTML"
grep -q 'role="img" aria-label="Video game"><title>Video game</title></use>' "$out/play.html" || fail "the web page's pictures have no text alternative"
# One emoji carries the emoji face's one glyph, not the face: the book
# stays small.
emoji=$(unzip -l "$out/play.epub" | awk '/NotoColorEmoji/ { print $1 }')
[ -n "$emoji" ] && [ "$emoji" -lt 50000 ] || fail "the emoji face is ${emoji:-missing} bytes"
size=$(wc -c <"$out/play.epub")
echo "a book with one emoji: $size bytes, the emoji face $emoji"
[ "$size" -lt 300000 ] || fail "a book with one emoji is $size bytes"

# The language: --lang as a tag in its usual case, else the locale's, en
# for C; in the package, on every page and on the web page.
lang_of() { unzip -p "$1" EPUB/package.opf | sed -n 's:.*<dc\:language>\(.*\)</dc\:language>.*:\1:p'; }
while read -r how want; do
    case $how in
    --lang=*) env LANGUAGE= LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8 "$tool" export "$out/play.xml" "$out/lang.epub" "$how" || fail "export $how" ;;
    *) env LANGUAGE= LC_ALL= LC_MESSAGES= LANG= "$how" "$tool" export "$out/play.xml" "$out/lang.epub" || fail "export with $how" ;;
    esac
    [ "$(lang_of "$out/lang.epub")" = "$want" ] || fail "$how: the book says $(lang_of "$out/lang.epub"), not $want"
    unzip -p "$out/lang.epub" EPUB/page-001.xhtml | grep -q "xml:lang=\"$want\" lang=\"$want\"" || fail "$how: page 1 is not in $want"
done <<'CASES'
--lang=fr fr
--lang=pt_br pt-BR
--lang=SR-latn-rs sr-Latn-RS
--lang=zh-Hans zh-Hans
LANG=fr_CA.UTF-8 fr-CA
LANG=sr_RS@latin sr-Latn-RS
LC_ALL=it_IT.UTF-8 it-IT
LC_MESSAGES=es_MX es-MX
LANGUAGE=nl:de nl
LANG=C en
LANG=C.UTF-8 en
LANG=POSIX en
LANG= en
CASES
check "$out/lang.epub" "lang"
env LANGUAGE= LC_ALL= LC_MESSAGES= LANG=es_ES.UTF-8 "$tool" export "$out/play.xml" "$out/lang.html" || fail "export to HTML with LANG"
grep -q '<html lang="es-ES">' "$out/lang.html" || fail "the web page is not in es-ES"
"$tool" export "$out/play.xml" "$out/lang.html" --lang=cy || fail "export to HTML with --lang"
grep -q '<html lang="cy">' "$out/lang.html" || fail "the web page is not in cy"
# What is no language is refused, and nothing is written.
for bad in "" "e" "english language" "en-" "<b>" "12" "en--GB"; do
    rc=0
    "$tool" export "$out/play.xml" "$out/bad.epub" --lang="$bad" 2>"$out/err" || rc=$?
    [ "$rc" = 2 ] || fail "--lang '$bad' gave exit $rc"
    grep -q 'a language is a tag' "$out/err" || fail "--lang '$bad' said: $(cat "$out/err")"
    [ ! -e "$out/bad.epub" ] || fail "--lang '$bad' wrote an EPUB"
done
rc=0
"$tool" export "$out/play.xml" "$out/play.pdf" --lang=fr 2>/dev/null || rc=$?
[ "$rc" = 1 ] || fail "--lang on a PDF gave exit $rc"
echo "epub: all checks passed"
