#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The book type claims books and nothing else, as gio types files through
# private MIME databases in the two layouts that installs make:
#   one     the package's type compiled into one database with the system's
#           (Debian's update-mime-database after the package is installed)
#   prefix  `cmake --install --prefix P`: the type alone in P's database,
#           searched ahead of the system's
# Books must be typed as books; every other file keeps the type it has
# without the book type, in the same layout, or (a .xml file now being
# sniffed) the type the system itself reads from its content.
#
#   mime-types.sh TYPE.xml
set -euo pipefail

type_xml=$1
book=application/x-fablewick-book
system=/usr/share/mime
[ -f "$system/packages/freedesktop.org.xml" ] || { echo "no system MIME database" >&2; exit 77; }
command -v gio >/dev/null && command -v update-mime-database >/dev/null || exit 77

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
files=$work/files
mkdir "$files"

# name, and whether it is a book; each file's content follows in the case.
bom=$'\xef\xbb\xbf'
printf '<book>\n  <title>A</title>\n  <color>blue</color>\n</book>\n' >"$files/saved.xml"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<book>\n  <title>A</title>\n</book>\n' >"$files/declared.xml"
printf '%s<?xml version="1.0"?>\n<book><title>B</title></book>\n' "$bom" >"$files/bom.xml"
printf '%s<book><title>B</title></book>\n' "$bom" >"$files/bom-bare.xml"
printf '<!-- made by hand -->\n<book><title>C</title></book>\n' >"$files/comment.xml"
printf '<?xml version="1.0"?>\n<!-- one -->\n<?pi here?>\n  <!-- two -->\n<book>\n</book>\n' >"$files/prolog.xml"
printf '<?xml version="1.0"?>\n<note><to>A</to><body>Hi</body></note>\n' >"$files/note.xml"
printf '<note><to>A</to></note>\n' >"$files/note-bare.xml"
printf '<?xml version="1.0"?>\n<catalog>\n  <book id="1"><title>T</title></book>\n</catalog>\n' >"$files/catalog.xml"
printf '<catalog><book>T</book></catalog>\n' >"$files/catalog-bare.xml"
printf '<?xml version="1.0"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>\n' >"$files/picture.svg"
printf '<?xml version="1.0"?>\n<svg xmlns="http://www.w3.org/2000/svg"><text>book</text></svg>\n' >"$files/picture.xml"
printf '<?xml version="1.0"?>\n<!DOCTYPE book PUBLIC "-//OASIS//DTD DocBook XML V4.5//EN" "http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd">\n<book><title>D</title></book>\n' >"$files/docbook4.xml"
cp "$files/docbook4.xml" "$files/manual.docbook"
printf '<?xml version="1.0"?>\n<book xmlns="http://docbook.org/ns/docbook" version="5.0"><title>D</title></book>\n' >"$files/docbook5.xml"
printf '<?xml version="1.0"?>\n<html xmlns="http://www.w3.org/1999/xhtml"><head><title>book</title></head><body><p>&lt;book&gt;</p></body></html>\n' >"$files/page.xhtml"
printf '<?xml version="1.0"?>\n<html xmlns="http://www.w3.org/1999/xhtml"><body><book/></body></html>\n' >"$files/page.xml"
cp "$system/packages/freedesktop.org.xml" "$files/freedesktop.org.xml"
printf 'A shopping list:\n<book>, milk, bread\n' >"$files/notes.txt"
printf "Not XML: a <book> here is only words.\n" >"$files/words.xml"
printf 'plain words\n' >"$files/words"
printf '<book>\n  <title>No name</title>\n</book>\n' >"$files/untitled"
books="saved.xml declared.xml bom.xml bom-bare.xml comment.xml prolog.xml untitled"

# A database of `packages`, compiled in DIR/share/mime.
database() {
  local dir=$1
  shift
  mkdir -p "$dir/share/mime/packages"
  [ $# -eq 0 ] || cp "$@" "$dir/share/mime/packages/"
  update-mime-database "$dir/share/mime" 2>/dev/null
}

typeof() {
  # $1: XDG_DATA_DIRS; $2: the file.
  XDG_DATA_DIRS=$1 XDG_DATA_HOME=$work/nohome gio info -a standard::content-type "$2" 2>/dev/null |
    sed -n 's/^ *standard::content-type: //p'
}

database "$work/one" "$system/packages/freedesktop.org.xml" "$type_xml"
database "$work/one-before" "$system/packages/freedesktop.org.xml"
cp "$type_xml" "$work/org.fablewick.fablewick.xml"
database "$work/prefix" "$work/org.fablewick.fablewick.xml"

fail=0
for layout in "one:$work/one/share:$work/one-before/share" "prefix:$work/prefix/share:/usr/share:/usr/share"; do
  IFS=: read -r name with dirs_rest <<<"$layout"
  if [ "$name" = one ]; then
    dirs=$with before=$dirs_rest
  else
    dirs="$with:/usr/share" before=/usr/share
  fi
  for f in "$files"/*; do
    base=${f##*/}
    got=$(typeof "$dirs" "$f")
    if [[ " $books " == *" $base "* ]]; then
      want=$book
    else
      want=$(typeof "$before" "$f")
    fi
    if [ "$got" != "$want" ] && [ "$got" != "$book" ]; then
      cp "$f" "$work/content"
      [ "$got" != "$(typeof "$before" "$work/content")" ] || continue
    fi
    if [ "$got" != "$want" ]; then
      echo "$name: $base is $got, expected $want" >&2
      fail=1
    fi
  done
done
exit $fail
