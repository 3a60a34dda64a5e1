#!/bin/sh
# SPDX-License-Identifier: MIT
# What fablewick-book meets at the edges, with real files: a FIFO with no
# writer, a device node of the test's own, a folder, chains and loops of
# links, another user's link in a shared sticky folder, a read-only and a
# hard-linked book, the book itself as the output. Each read or write ends
# (a hang is a failure), names its real reason and leaves what stands at
# the path as it was. Then the exports: characters XML cannot hold, a
# cover line past the limit, a size limit, the PNGs whole or not at all,
# zip dates past the format's years.
# Usage: edges-test.sh FABLEWICK_BOOK DATA_DIR
. "$(dirname "$0")/common.sh"
root=no
[ "$(id -u)" -eq 0 ] && root=yes

run() {
    status=0
    timeout 120 "$tool" "$@" >"$out/stdout" 2>"$out/stderr" || status=$?
    [ "$status" -ne 124 ] || fail "$*: never returned"
}
expect() { # STATUS TEXT WHAT
    [ "$status" -eq "$1" ] || fail "$3: status $status, not $1 ($(cat "$out/stderr"))"
    grep -qF -- "$2" "$out/stderr" || fail "$3: said \"$(cat "$out/stderr")\", not \"$2\""
}

book="$out/book.xml"
cp "$data/book-three-saves.xml" "$book"
cp "$book" "$out/book.before"

# Reading: only a regular file, refused at once otherwise.
mkfifo "$out/fifo.xml"
mkdir "$out/folder.xml"
paths="fifo.xml folder.xml"
if [ "$root" = yes ]; then
    mknod "$out/device.xml" c 1 5
    paths="$paths device.xml"
fi
for p in $paths; do
    for command in info compact export; do
        case $command in
        info) run info "$out/$p" ;;
        compact) run compact "$out/$p" "$out/compacted.xml" ;;
        export) run export "$out/$p" "$out/exported.pdf" ;;
        esac
        expect 2 "not a book: cannot read $out/$p: This is not a file." "$command $p"
        [ ! -e "$out/compacted.xml" ] && [ ! -e "$out/exported.pdf" ] || fail "$command $p: something was written"
    done
done
[ -p "$out/fifo.xml" ] || fail "the FIFO is gone"

# Writing: what stands at the output, and what must be said about it.
mkfifo "$out/out-fifo"
ln -s "$out/out-fifo" "$out/link-to-fifo"
ln -s loop-b "$out/loop-a"
ln -s loop-a "$out/loop-b"
mkdir "$out/a-folder"
ln -s a-folder "$out/link-to-folder"
printf 'kept\n' >"$out/read-only.xml"
chmod 444 "$out/read-only.xml"
printf 'kept\n' >"$out/linked.xml"
ln "$out/linked.xml" "$out/second-name.xml"
ln -s book.xml "$out/link-to-book.pdf"
targets="out-fifo|This is not a file
link-to-fifo|This is not a file
loop-a|This name leads round in a circle
link-to-folder|This link leads to a folder
read-only.xml|This book is read-only.
linked.xml|This file has other names (hard links)"
if [ "$root" = yes ]; then
    mknod "$out/out-device" c 1 3
    mkdir -m 1777 "$out/shared"
    chmod 755 "$out"
    printf 'kept\n' >"$out/victim.xml"
    su nobody -s /bin/sh -c "ln -s '$out/victim.xml' '$out/shared/book.xml'" || fail "no link as nobody"
    targets="$targets
out-device|This is not a file
shared/book.xml|This link belongs to someone else"
fi
echo "$targets" | while IFS='|' read -r target says; do
    for command in compact export; do
        run "$command" "$book" "$out/$target"
        expect 1 "cannot write $out/$target: $says" "$command to $target"
    done
done
[ -p "$out/out-fifo" ] && [ -L "$out/link-to-fifo" ] && [ -L "$out/loop-a" ] && [ -L "$out/loop-b" ] || fail "a FIFO or a link was replaced"
[ -z "$(ls -A "$out/a-folder")" ] || fail "something was written into the folder"
[ "$(cat "$out/read-only.xml")" = kept ] && [ "$(cat "$out/linked.xml")" = kept ] && [ "$(cat "$out/second-name.xml")" = kept ] || fail "a kept file changed"
if [ "$root" = yes ]; then
    [ -c "$out/out-device" ] || fail "the device node was replaced"
    [ "$(cat "$out/victim.xml")" = kept ] || fail "another user's link was followed"
    [ "$(ls -A "$out/shared")" = book.xml ] || fail "something was left in the shared folder"
fi
# The book itself, by its name or through a link, is never an export's output.
for target in book.xml link-to-book.pdf; do
    run export "$book" "$out/$target"
    expect 1 "This is the book itself" "export to $target"
done
cmp -s "$book" "$out/book.before" || fail "the book changed"
[ "$(ls -A "$out" | grep -c '^\.')" -eq 0 ] || fail "something was left beside the files: $(ls -A "$out" | grep '^\.')"

# A chain of links: its last file is written, the links stay links.
printf 'old\n' >"$out/real.xml"
ln -s real.xml "$out/chain-2"
ln -s chain-2 "$out/chain-1"
run compact "$book" "$out/chain-1"
[ "$status" -eq 0 ] || fail "compact through a chain: $(cat "$out/stderr")"
[ -L "$out/chain-1" ] && [ -L "$out/chain-2" ] || fail "a link of the chain was replaced"
grep -q '<book>' "$out/real.xml" || fail "the chain's last file was not written"
# A user's book compacted by root stays the user's, with its rights.
if [ "$root" = yes ]; then
    cp "$book" "$out/users.xml"
    chown nobody "$out/users.xml"
    chmod 600 "$out/users.xml"
    run compact "$out/users.xml"
    [ "$status" -eq 0 ] || fail "compact of a user's book: $(cat "$out/stderr")"
    [ "$(stat -c '%U %a' "$out/users.xml")" = "nobody 600" ] || fail "the user's book is now $(stat -c '%U %a' "$out/users.xml")"
fi

# Characters XML cannot hold in the title, the author and a text still give
# a valid EPUB, named as the app names a book without a title.
printf '<book><title>&#x1;&#xFFFE;\002</title><author>&#x1;\003</author><color>blue</color><pages><1><Text><x>1</x><y>2</y><text>&#x1;\003 hi &#xFFFF;</text></Text><DogIcon><x>200</x><y>200</y><scaleX>1</scaleX><scaleY>1</scaleY><rotation>0</rotation></DogIcon></1></pages></book>' >"$out/control.xml"
run export "$out/control.xml" "$out/control.epub"
[ "$status" -eq 0 ] || fail "export of control characters: $(cat "$out/stderr")"
java -jar /usr/share/java/epubcheck.jar "$out/control.epub" >"$out/check" 2>&1 || true
grep -q 'Messages: 0 fatals / 0 errors / 0 warnings' "$out/check" || fail "epubcheck on control characters: $(cat "$out/check")"
unzip -p "$out/control.epub" EPUB/package.opf | grep -q '<dc:title>My Book</dc:title>' || fail "the title is not the app's own for a book without one"
run export "$out/control.xml" "$out/control.html"
[ "$status" -eq 0 ] || fail "export of control characters to HTML: $(cat "$out/stderr")"
grep -q '<title>My Book</title>' "$out/control.html" || fail "the web page has no title"

# A cover line past the limit is refused for that, in the words of info.
long=$(head -c 1001 /dev/zero | tr '\0' a)
printf '<book><title>%s</title><author>A</author><color>red</color></book>' "$long" >"$out/long.xml"
run info "$out/long.xml" --mode read
limit=$(sed 's/.*"limit": "\([^"]*\)".*/\1/' "$out/stdout")
[ -n "$limit" ] || fail "info names no limit: $(cat "$out/stdout")"
for ext in pdf epub html; do
    run export "$out/long.xml" "$out/long.$ext"
    expect 2 "not a book: it goes past a book's limits: $limit" "a 1,001-letter title to .$ext"
done

# A size limit names what is too big.
for ext in pdf epub html; do
    status=0
    (ulimit -f 4 && exec "$tool" export "$data/reader-three.xml" "$out/limited.$ext") 2>"$out/stderr" || status=$?
    case $ext in pdf) what="The PDF" ;; epub) what="The EPUB" ;; html) what="The web page" ;; esac
    expect 1 "$what is too big" "over the size limit to .$ext"
done

# PNGs: whole or not at all. An earlier export stays as it was when a new
# one fails on the way; a new one takes its place whole, the pages it no
# longer has gone, what else the folder holds kept.
run export "$data/reader-three.xml" "$out/pngs" --png
[ "$status" -eq 0 ] || fail "export to PNGs: $(cat "$out/stderr")"
[ "$(stat -c '%a' "$out/pngs")" != 700 ] || fail "the new folder is private"
[ "$(ls "$out/pngs" | tr '\n' ' ')" = "cover.png page-001.png page-002.png page-003.png the-end.png " ] || fail "the PNGs: $(ls "$out/pngs")"
printf 'mine\n' >"$out/pngs/notes.txt"
cp -r "$out/pngs" "$out/pngs.before"
status=0
# Room for the cover and a page (55 and 38 kB), not for the end's picture
# (150 kB), whether a block is 512 bytes or 1024.
(ulimit -f 120 && exec "$tool" export "$data/book-sample.xml" "$out/pngs" --png) 2>"$out/stderr" || status=$?
expect 1 "cannot write $out/pngs/the-end.png: The picture the-end.png is too big" "PNGs over the size limit"
diff -r "$out/pngs" "$out/pngs.before" >/dev/null || fail "a failed export changed the earlier PNGs"
[ "$(ls -A "$out/pngs" | grep -c '^\.')" -eq 0 ] && [ "$(ls -A "$out" | grep -c '^\.')" -eq 0 ] || fail "a failed export left something behind"
run export "$data/book-sample.xml" "$out/pngs" --png
[ "$status" -eq 0 ] || fail "export over earlier PNGs: $(cat "$out/stderr")"
[ "$(ls "$out/pngs" | tr '\n' ' ')" = "cover.png notes.txt page-001.png the-end.png " ] || fail "over earlier PNGs: $(ls "$out/pngs")"
# A picture's name taken by something that is no picture stops the whole.
cp "$out/pngs/cover.png" "$out/cover.sample"
mkfifo "$out/pngs/page-001.png.fifo"
rm "$out/pngs/page-001.png"
ln -s page-001.png.fifo "$out/pngs/page-001.png"
run export "$data/reader-three.xml" "$out/pngs" --png
expect 1 "cannot write $out/pngs/page-001.png: This is not a file" "PNGs over a link to a FIFO"
[ -L "$out/pngs/page-001.png" ] && [ -p "$out/pngs/page-001.png.fifo" ] && cmp -s "$out/pngs/cover.png" "$out/cover.sample" || fail "PNGs over a link to a FIFO: the folder changed"
[ "$(ls -A "$out/pngs" | grep -c '^\.')" -eq 0 ] || fail "PNGs over a link to a FIFO: something was left behind"
run export "$data/book-sample.xml" "$out/no/such/pngs" --png
[ "$status" -eq 0 ] && [ -f "$out/no/such/pngs/the-end.png" ] || fail "export into new folders: $(cat "$out/stderr")"

# Zip dates: a book dated past 2107 or before 1980 is held at the ends.
cp "$data/book-sample.xml" "$out/dated.xml"
for when in "2300-06-01 12:00|21071231" "1970-01-02 00:00|19800101"; do
    touch -d "${when%|*}" "$out/dated.xml"
    run export "$out/dated.xml" "$out/dated.epub"
    [ "$status" -eq 0 ] || fail "export of a book dated ${when%|*}: $(cat "$out/stderr")"
    zipinfo -T "$out/dated.epub" mimetype | grep -q " ${when#*|}\." || fail "dated ${when%|*}: $(zipinfo -T "$out/dated.epub" mimetype)"
done

echo "edges: all checks passed"
