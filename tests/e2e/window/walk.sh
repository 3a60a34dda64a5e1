#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole app in a real window, driven by real input: starts the app under
# an Xvfb of its own, clicks at stage positions (scaled to the screen), types
# into the fields, the text box and the real file dialogs, and checks the
# saved files and screenshots.
#
#   walk.sh FABLEWICK_BINARY [WIDTHxHEIGHT]
#
# Exits 77 (skipped) where Xvfb or xdotool is missing.
set -euo pipefail

app=$1
size=${2:-1024x600}
for tool in Xvfb xdotool xwd convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (Debian: xvfb, xdotool, x11-apps, imagemagick)"
    exit 77
  fi
done

. "$(dirname "$0")/window-support.sh"

drag() {
  local x0 y0 x1 y1
  read -r x0 y0 < <(at "$1" "$2")
  read -r x1 y1 < <(at "$3" "$4")
  xdotool mousemove "$x0" "$y0" mousedown 1
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((x0 + (x1 - x0) * i / 8)) $((y0 + (y1 - y0) * i / 8))
    sleep 0.03
  done
  xdotool mouseup 1
  settle
}
type_text() { xdotool type --delay 30 "$1"; settle; }

# Two taps on one stage position, as a child's double tap gives them,
# 120 ms apart. Sets double_tap_ms to how long xdotool took: on a loaded
# machine it may be put off between the taps, past the 300 ms that make a
# double tap.
double_tap() {
  local x y started
  read -r x y < <(at "$1" "$2")
  started=$(date +%s%N)
  xdotool mousemove "$x" "$y" sleep 0.05 click --repeat 2 --delay 120 1
  double_tap_ms=$((($(date +%s%N) - started) / 1000000))
  settle
}
# The pointer somewhere it lights up no button.
rest_pointer() { xdotool mousemove 1 1; settle; }

# The window of the dialog titled $1, once it is up.
dialog_window() {
  local win=""
  for _ in $(seq 60); do
    win=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || return 1
  echo "$win"
}
# Waits until no dialog titled $1 is up.
dialog_gone() {
  for _ in $(seq 40); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the dialog \"$1\" stayed open"
}

# Answers the file dialog titled $1 with the path $2; with no path, takes
# the name it proposes.
dialog() {
  local win
  win=$(dialog_window "$1") || fail "no dialog \"$1\""
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  sleep 0.3
  if [ -n "${2:-}" ]; then
    xdotool key ctrl+a
    xdotool type --delay 10 "$2"
  fi
  # The first Return may only close the name completer's popup.
  for _ in 1 2 3; do
    sleep 0.3
    win=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || break
    [ -n "$win" ] || break
    xdotool key Return 2>/dev/null || true
    for _ in $(seq 20); do
      xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || break 2
      sleep 0.1
    done
  done
  xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && fail "the dialog \"$1\" stayed open"
  sleep 0.3
}

# Read and Load show the shelf of the books folder; its "Another place..."
# opens the platform's dialog.
shelf_up() { wait_pixel "the shelf" 250 553 "r > 240 && g > 200 && b > 180"; }
another_place() {
  shelf_up
  tap 158 553 0.1
}

# The save sheet's "Another place…", which opens the platform's dialog.
# The save sheet's Another place, once the sheet has come.
sheet_another_place() { settle; tap 580 481 0.1; }

step "start ($size, scale $scale)"
FABLEWICK_REPORT_SETTLED=1 "$app" --books "$work/books" >"$work/app.log" 2>&1 &
app_pid=$!
for _ in $(seq 100); do xdotool search --onlyvisible --name Fablewick >/dev/null 2>&1 && break; sleep 0.1; done
wait_pixel "the menu" 140 335 "r > 220 && g > 170 && g < 235 && b > 140 && b < 215"
rest_pointer
shot menu

step "Read: while its dialog is up, a press on Create does nothing"
tap 804 345 0.1
another_place
win=$(dialog_window "Open a book") || fail "no dialog \"Open a book\""
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$win")"
# A point of Create that the dialog leaves in sight.
press=""
for p in "105 345" "110 305" "110 385" "335 305" "335 385" "220 303" "220 387"; do
  read -r px py < <(at $p)
  if [ "$px" -lt "$X" ] || [ "$px" -ge $((X + WIDTH)) ] || [ "$py" -lt "$Y" ] || [ "$py" -ge $((Y + HEIGHT)) ]; then
    press=$p
    break
  fi
done
[ -n "$press" ] || fail "the dialog ($WIDTH x $HEIGHT at $X,$Y) hides all of Create"
# The dialog lies inside the app's window, centred on it.
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$sw" ] && [ $((Y + HEIGHT)) -le "$sh" ] || fail "the dialog is not inside the window"
tap $press
xdotool search --onlyvisible --name "Open a book" >/dev/null 2>&1 || fail "the press behind the dialog closed it"
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key Escape
dialog_gone "Open a book"
rest_pointer
shot menu-after-cancel
changed=$(compare -metric AE "$work/menu.png" "$work/menu-after-cancel.png" null: 2>&1 || true)
[ "$changed" = 0 ] || fail "the menu changed behind the dialog ($changed pixels)"

step "Create: a double tap on a colour box shows its cover, and the cover stays"
for attempt in 1 2 3; do
  tap 220 345
  wait_pixel "the cover form" 250 137 "r > 245 && g > 245 && b > 245"
  double_tap 912 520 # the rainbow box, where Back comes
  shot double-tap
  changed=$(compare -metric AE "$work/menu.png" "$work/double-tap.png" null: 2>&1 || true)
  [ "$changed" != 0 ] && break
  # Taps that came more than 300 ms apart were no double tap: again.
  [ "$double_tap_ms" -gt 350 ] && [ "$attempt" -lt 3 ] || fail "the second tap went Back to the menu (the taps took $double_tap_ms ms)"
  echo "   the taps took $double_tap_ms ms: again"
done
wait_pixel "the rainbow cover's preview, still up" 250 137 "!(r > 245 && g > 245 && b > 245)"
tap 790 295 # EDIT COVER
wait_pixel "the cover form again" 250 137 "r > 245 && g > 245 && b > 245"

step "Create: title, author, colour"
tap 522 137
type_text "Moon Cat"
tap 522 340
type_text "Ada"
tap 582 520 # the red box
wait_pixel "the red cover" 80 300 "r > 150 && g < 110 && b < 110"
shot preview

step "OPEN, and save the cover through the sheet's Another place"
tap 790 125 0.1
sheet_another_place
dialog "Save your book" "$work/books/cover.xml"
expect_file "$work/books/cover.xml"
expect_in "$work/books/cover.xml" "<title>Moon Cat</title>"
expect_in "$work/books/cover.xml" "<author>Ada</author>"
expect_in "$work/books/cover.xml" "<color>red</color>"
wait_pixel "the page editor" 40 44 "r > 215 && r < 245 && g > 205 && g < 235 && b > 238"

step "page 1: a dog and a lion, drag, Plus, Rotate, text"
tap 154 534 # Dog
tap 414 534 # Lion
drag 210 288 320 300 # the lion, on top, moves right
tap 939 369 # Plus
tap 939 427 # Rotate
tap 697 272
type_text "The cat looked at the moon."
shot page1

step "page 2: a rocket"
tap 745 44 # Page next
tap 963 159 # Technology
tap 681 534 # Rocket
tap 697 272
type_text "Up she went!"

step "Save: into the book's own file, at once"
tap 542 44 0.1
expect_soon "$work/books/cover.xml" "<RocketIcon>"
for want in "<1>" "<2>" "<DogIcon>" "<LionIcon>" "<RocketIcon>" "The cat looked at the moon." "Up she went!" "<rotation>15</rotation>" "<scaleX>0.85</scaleX>"; do
  expect_in "$work/books/cover.xml" "$want"
done
xdotool search --onlyvisible --name "Save your book" >/dev/null 2>&1 && fail "a dialog came for a book with its file"
cp "$work/books/cover.xml" "$work/book.xml"

step "Main Menu, Load, OPEN, one more picture, Save"
tap 117 44
tap 512 345 0.1
another_place
dialog "Open a book" "$work/books/cover.xml"
wait_pixel "the loaded cover" 80 300 "r > 150 && g < 110 && b < 110"
tap 790 125
wait_pixel "the loaded book's editor" 40 44 "r > 215 && r < 245 && g > 205 && g < 235 && b > 238"
tap 283 534 # Cat
tap 542 44 0.1
# A loaded book saves into the file it came from.
expect_soon "$work/books/cover.xml" "<CatIcon>"
# OPEN of a loaded book starts the document afresh from its cover.
[ "$(grep -c '<pages>' "$work/books/cover.xml")" = 1 ] || fail "the save after a load should hold one pages element"
tap 117 44

step "Read it through to The End"
tap 804 345 0.1
another_place
dialog "Open a book" "$work/books/cover.xml"
wait_pixel "the reader's cover" 80 300 "r > 150 && g < 110 && b < 110"
shot reader-cover
tap 790 125
wait_pixel "the reader's first page" 40 560 "r > 215 && r < 245 && g > 205 && g < 235 && b > 238"
shot reader-page1
tap 917 560 # Page next
tap 917 560 # Finish
# The red page's frame has faded to the sky behind it once "The End" is at rest.
wait_pixel "the faded page" 990 300 "g > 180 && b > 180"
wait_pixel "the end" 40 560 "r > 215 && r < 245 && g > 205 && g < 235 && b > 238"
shot the-end
tap 117 560 # Main Menu
wait_pixel "the menu again" 140 335 "r > 220 && g > 170 && g < 235 && b > 140 && b < 215"
shot menu-again

step "a book whose title is cleared saves as My Book.xml from the sheet's Return, which Load opens"
tap 220 345
wait_pixel "the cover form" 250 137 "r > 245 && g > 245 && b > 245"
tap 522 137 # the first tap clears the title, and it stays empty
tap 582 520 # the red box
wait_pixel "the red cover" 80 300 "r > 150 && g < 110 && b < 110"
tap 790 125 0.1
settle
xdotool key Return
expect_file "$work/books/My Book.xml"
expect_in "$work/books/My Book.xml" "<title></title>"
[ -z "$(ls -A "$work/books" | grep '^\.')" ] || fail "a hidden file was saved: $(ls -A "$work/books")"
wait_pixel "the page editor" 40 44 "r > 215 && r < 245 && g > 205 && g < 235 && b > 238"
tap 117 44
tap 512 345 0.1
another_place
dialog "Open a book" "$work/books/My Book.xml"
wait_pixel "the untitled book's cover" 80 300 "r > 150 && g < 110 && b < 110"
tap 885 525 # Back
wait_pixel "the menu" 140 335 "r > 220 && g > 170 && g < 235 && b > 140 && b < 215"

step "the shelf: Escape closes it, a tap on a cover reads it, Tab and Return load it"
tap 804 345
shelf_up
shot shelf
xdotool key Escape
wait_pixel "the menu" 250 553 "g > r"
tap 804 345
shelf_up
tap 152 186 # the first cover, the newest book: My Book.xml
wait_pixel "the book from the shelf" 80 300 "r > 150 && g < 110 && b < 110"
tap 885 525 # Back
wait_pixel "the menu" 140 335 "r > 220 && g > 170 && g < 235 && b > 140 && b < 215"
tap 512 345
shelf_up
xdotool key Tab Return
wait_pixel "the book chosen by keys" 80 300 "r > 150 && g < 110 && b < 110"

step "the end of the session writes the change first"
tap 790 125
wait_pixel "the untitled book's editor" 40 44 "r > 215 && r < 245 && g > 205 && g < 235 && b > 238"
tap 154 534 # Dog
kill -TERM "$app_pid"
rc=0
wait "$app_pid" 2>/dev/null || rc=$?
app_pid=""
[ "$rc" = 0 ] || fail "the app ended with $rc on SIGTERM"
expect_in "$work/books/My Book.xml" "<DogIcon>"
echo "1 passed, 0 failed"
