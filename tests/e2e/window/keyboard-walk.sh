#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The app's own keyboard in a real window: with no keyboard of the
# platform's on the screen (an Xvfb of its own, no input method), a tap on
# the title brings it up, and a title, a name and a story are typed by taps
# on its keys alone, then saved; the saved file holds them.
#
#   keyboard-walk.sh FABLEWICK_BINARY [WIDTHxHEIGHT]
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

# The stage centre of a key of the Latin letters, as the keyboard lays
# them out: four rows 66 apart from 8 below its top (326), 87 a key width
# (the widest row, 11.5 keys, across 1010), each row centred.
key_at() {
  awk -v want="$1" 'BEGIN {
    rows[0] = "q w e r t y u i o p Backspace:1.5"
    rows[1] = "a s d f g h j k l Enter:2"
    rows[2] = "Shift:1.5 z x c v b n m Accents:1.5"
    rows[3] = "Numbers:1.5 Alphabet:1 Space:5 , . Hide:1.5"
    slot = 87
    for (r = 0; r < 4; r++) {
      n = split(rows[r], keys, " ")
      units = 0
      for (i = 1; i <= n; i++) { m = split(keys[i], part, ":"); units += m > 1 ? part[2] : 1 }
      x = int((1024 - units * slot) / 2 + 0.5)
      for (i = 1; i <= n; i++) {
        m = split(keys[i], part, ":"); u = m > 1 ? part[2] : 1
        if (part[1] == want) { printf "%.0f %.0f\n", x + u * slot / 2, 326 + 8 + r * 66 + 30; exit 0 }
        x += u * slot
      }
    }
    exit 1
  }'
}
tap_key() {
  local x y
  read -r x y < <(key_at "$1") || fail "no key $1"
  tap "$x" "$y"
}
# Each letter by its key; a capital after Shift, a space by Space.
tap_text() {
  local text=$1 i c lower
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    lower=$(printf '%s' "$c" | tr 'A-Z' 'a-z')
    if [ "$c" = " " ]; then tap_key Space
    elif [ "$c" != "$lower" ]; then tap_key Shift; tap_key "$lower"
    else tap_key "$c"; fi
  done
}
# The keyboard's tray shows at the left edge of the stage, beside its keys.
keyboard_up() { wait_pixel "the keyboard" 6 450 "r < 160 && g > 160 && b > 170 && b > r + 40"; }
keyboard_gone() { wait_pixel "the keyboard gone" 6 450 "!(r < 160 && g > 160 && b > 170 && b > r + 40)"; }

step "start ($size, scale $scale)"
# Its first alphabet follows the language: Latin, for the keys below.
LANGUAGE=en FABLEWICK_REPORT_SETTLED=1 "$app" --books "$work/books" >"$work/app.log" 2>&1 &
app_pid=$!
for _ in $(seq 100); do xdotool search --onlyvisible --name Fablewick >/dev/null 2>&1 && break; sleep 0.1; done
wait_pixel "the menu" 140 335 "r > 220 && g > 170 && g < 235 && b > 140 && b < 215"

step "Create: a tap on the title brings the keyboard up"
tap 220 345
wait_pixel "the cover form" 250 137 "r > 245 && g > 245 && b > 245"
tap 522 137
keyboard_up
shot keyboard-title
# The title field stays in sight above the keys.
[ "$(pixel keyboard-title 250 137)" = "255,255,255" ] || fail "the title field is covered"

step "the title and the name, by taps alone"
tap_text "Dragons"
tap_key Enter
tap_text "Mia"
tap_key Enter
keyboard_gone
tap 272 520 # the green box
wait_pixel "the green cover" 80 300 "g > r + 40 && g > b"

step "OPEN, Save on the sheet"
tap 790 125 0.1
settle
xdotool key Return
expect_file "$work/books/Dragons.xml"
expect_in "$work/books/Dragons.xml" "<title>Dragons</title>"
expect_in "$work/books/Dragons.xml" "<author>Mia</author>"
wait_pixel "the page editor" 40 44 "r > 215 && r < 245 && g > 205 && g < 235 && b > 238"

step "the story, by taps alone; Hide; Save"
tap 154 534 # Dog
tap 697 272
keyboard_up
shot keyboard-story
tap_text "Once upon a time"
tap_key Enter
tap_text "a dragon"
tap_key .
tap_key Hide
keyboard_gone
tap 542 44 0.1
expect_soon "$work/books/Dragons.xml" "Once upon a time"
expect_in "$work/books/Dragons.xml" "a dragon."
echo "1 passed, 0 failed"
