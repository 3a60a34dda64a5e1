#!/bin/sh
# SPDX-License-Identifier: MIT
# fablewick-book info reads through the book format alone and says what the
# app's own read says: on every test book, in both modes, its output, its
# messages and its exit status are those of the tool with the app inside
# (fablewick-book-app, beside it), and it starts no GUI: no platform plugin
# is wanted (one that does not exist stops any GUI) and Qt's GUI library is
# never loaded.
# Usage: info-agrees-test.sh FABLEWICK_BOOK DATA_DIR
. "$(dirname "$0")/common.sh"
app="$(dirname "$tool")/fablewick-book-app"
[ -x "$app" ] || fail "no $app beside $tool"

for book in "$data"/*.xml "$data/no-such-book.xml"; do
    for mode in cover read; do
        rc=0
        QT_QPA_PLATFORM=no-such-platform "$tool" info "$book" --mode $mode >"$out/ours" 2>"$out/ours-err" || rc=$?
        want=0
        "$app" info "$book" --mode $mode >"$out/app" 2>"$out/app-err" || want=$?
        [ "$rc" = "$want" ] || fail "info --mode $mode $book: exit $rc, the app's read $want: $(cat "$out/ours-err")"
        cmp -s "$out/ours" "$out/app" || fail "info --mode $mode $book differs from the app's read: $(cat "$out/ours") / $(cat "$out/app")"
        cmp -s "$out/ours-err" "$out/app-err" || fail "info --mode $mode $book says otherwise: $(cat "$out/ours-err") / $(cat "$out/app-err")"
    done
done

LD_DEBUG=libs "$tool" info "$data/book-sample.xml" >/dev/null 2>"$out/libs" || fail "info on the sample"
grep -q 'libQt6Core' "$out/libs" || fail "the loader's list does not show Qt Core: $(head -3 "$out/libs")"
if grep -q 'libQt6Gui' "$out/libs"; then fail "info loads Qt's GUI library"; fi

# Every other command is the other program's, as before.
"$tool" --version | grep -q '^fablewick-book ' || fail "--version"
rc=0
"$tool" info >/dev/null 2>"$out/err" || rc=$?
[ "$rc" = 1 ] && grep -q '^usage: fablewick-book' "$out/err" || fail "info without a file: exit $rc, $(cat "$out/err")"
echo ok
