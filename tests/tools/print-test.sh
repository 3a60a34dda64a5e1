#!/bin/sh
# SPDX-License-Identifier: MIT
# The PDF prints the book, not the screen: its second page, rasterised by
# poppler at the screen's own size, is the reader's page 1 as the PNG export
# paints it without its buttons, and in the row of buttons it is far from
# the same page with them (--screen).
# Usage: print-test.sh FABLEWICK_BOOK DATA_DIR
. "$(dirname "$0")/common.sh"

# The root mean square difference of two pictures, or of one band of them,
# from 0 (the same) to 1.
rmse() {
    convert "$1" -crop "$3" +repage "$out/a.png"
    convert "$2" -crop "$3" +repage "$out/b.png"
    compare -metric RMSE "$out/a.png" "$out/b.png" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/'
}
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

"$tool" export "$data/reader-three.xml" "$out/book.pdf" || fail "export to PDF"
"$tool" export "$data/reader-three.xml" "$out/book" --png || fail "export to PNG"
"$tool" export "$data/reader-three.xml" "$out/screen" --png --screen || fail "export to PNG with --screen"
pdftoppm -r 96 -f 2 -l 2 -png "$out/book.pdf" "$out/pdf"
page=$(ls "$out"/pdf*.png)
[ "$(identify -format '%wx%h' "$page")" = 1024x600 ] || fail "the PDF's page is $(identify -format '%wx%h' "$page"), not 1024x600"

whole=$(rmse "$page" "$out/book/page-001.png" 1024x600+0+0)
# The row below the open book, where Main Menu, Page back, Page next and
# Finish stand on the screen.
row=$(rmse "$page" "$out/book/page-001.png" 1024x76+0+524)
withButtons=$(rmse "$page" "$out/screen/page-001.png" 1024x76+0+524)
echo "PDF page against the page without buttons: $whole (whole), $row (row of buttons); with buttons: $withButtons"
# Poppler smooths the page's gradients otherwise than Qt's raster does.
below "$whole" 0.06 || fail "the PDF's page differs from the reader's page: $whole"
below "$row" 0.02 || fail "the PDF's row of buttons is not empty: $row"
below 0.08 "$withButtons" || fail "the page with buttons looks like the one without: $withButtons"
# The cover too, without OPEN and Back.
pdftoppm -r 96 -f 1 -l 1 -png "$out/book.pdf" "$out/cover"
cover=$(rmse "$(ls "$out"/cover*.png)" "$out/book/cover.png" 1024x600+0+0)
below "$cover" 0.06 || fail "the PDF's cover differs from the reader's cover without buttons: $cover"
echo "print: all checks passed"
