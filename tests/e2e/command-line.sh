#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# fablewick's command line: help, version and mistakes without a display;
# then, in a real window under an Xvfb of its own, a book given on the
# command line opens in the reader and a file that is not a book leaves the
# menu up, under a message that says so.
#
#   command-line.sh FABLEWICK_BINARY BOOK.xml
#
# Exits 77 (skipped) where Xvfb or ImageMagick is missing.
set -euo pipefail

app=$1
book=$2
work=$(mktemp -d)
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs the app with arguments; checks the exit code and that stdout ($3) or
# stderr ($4) holds a text.
expect() {
  local want=$1 out_has=$2 err_has=$3 rc=0
  shift 3
  QT_QPA_PLATFORM=offscreen "$app" "$@" >"$work/out" 2>"$work/err" || rc=$?
  [ "$rc" = "$want" ] || fail "fablewick $*: exit $rc, expected $want"
  [ -z "$out_has" ] || grep -qF -- "$out_has" "$work/out" || fail "fablewick $*: stdout lacks \"$out_has\""
  [ -z "$err_has" ] || grep -qF -- "$err_has" "$work/err" || fail "fablewick $*: stderr lacks \"$err_has\""
}
while IFS='|' read -r code out err args; do
  # shellcheck disable=SC2086
  expect "$code" "$out" "$err" $args
done <<EOT
0|Usage:||--help
0|--screenshot <SCREEN>||-h
0|fablewick 0.||--version
0|fablewick 0.||-v
2||Unknown option 'bogus'.|--bogus
2||Usage:|--bogus
2||Usage:|-x
2||needs one OUT.png|--screenshot menu
2||needs a number above 0|--screenshot menu $work/m.png --scale zero
2||One book at a time.|a.xml b.xml
2||Missing value after '--books'.|--books
0|--keyboard <on||--help
2||--keyboard takes on, off or auto.|--keyboard maybe
2||unknown screen "nope"|--screenshot nope $work/m.png
2||needs a SCREEN.|--screenshot= $work/m.png
0|||--screenshot menu $work/menu.png --scale 0.5
0|||-platform offscreen --screenshot menu $work/menu2.png
EOT
[ -s "$work/menu.png" ] || fail "--screenshot wrote no PNG"

for tool in Xvfb xwd convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (Debian: xvfb, x11-apps, imagemagick)"
    exit 77
  fi
done
. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb 1024x600 "$work"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Given to the app alone, so that what it leaves running is found by it.
mark="FABLEWICK_LEFT_BEHIND_MARK=$work"

# The colour at a screen position, as "R,G,B".
pixel() {
  xwd -root -silent | convert xwd:- -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$1+$2" info:
}
# Starts the app on a file and waits, up to 20 s, for its first frame and
# then for its word that the screen has settled (FABLEWICK_REPORT_SETTLED,
# asked by SIGUSR1); then an awk condition must hold on the pixel at (x, y).
opens() {
  local what=$1 file=$2 x=$3 y=$4 cond=$5 rgb="" settled=0
  env FABLEWICK_REPORT_FIRST_FRAME=1 FABLEWICK_REPORT_SETTLED=1 QT_QPA_PLATFORM=xcb "$mark" "$app" "$file" >"$work/app.log" 2>&1 &
  app_pid=$!
  for _ in $(seq 200); do grep -q first-frame-painted "$work/app.log" && break; sleep 0.1; done
  grep -q first-frame-painted "$work/app.log" || { fail "$what: no frame painted"; cat "$work/app.log"; }
  kill -USR1 "$app_pid"
  for _ in $(seq 200); do
    grep -qx "screen-settled 1" "$work/app.log" && settled=1 && break
    sleep 0.1
  done
  [ "$settled" = 1 ] || fail "$what: the screen did not settle"
  rgb=$(pixel "$x" "$y")
  echo "$rgb" | awk -F, "{ r = \$1; g = \$2; b = \$3; exit !($cond) }" || fail "$what: the pixel at ($x, $y) is $rgb"
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}
# The reader's cover: the blue book's spine. Over the menu, the message's
# cream panel where the Create button would be.
opens "a book" "$book" 80 200 "b > r + 80 && b > 120"
printf 'not a book\n' >"$work/notes.xml"
opens "a file that is not a book" "$work/notes.xml" 240 320 "r > 250 && g > 240 && b > 225"
# A FIFO that no one writes is no file: the message says so, at once.
mkfifo "$work/fifo.xml"
opens "a FIFO with no writer" "$work/fifo.xml" 240 320 "r > 250 && g > 240 && b > 225"

# With no session bus (a kiosk's plain X session), nothing that the app
# starts outlives it: the D-Bus library would launch a bus of its own for
# the accessibility bridge. What the app left is found by the mark in its
# environment, and ended.
(unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  opens "the app without a session bus" "$book" 80 200 "b > r + 80 && b > 120"
  [ "$failures" = 0 ]) || fail "the app without a session bus"
sleep 0.5
left=""
for e in /proc/[0-9]*/environ; do
  # Not grep -q: tr would end on a closed pipe, and the pipe fail.
  if { tr '\0' '\n' <"$e"; } 2>/dev/null | grep -xF "$mark" >/dev/null; then
    pid=${e#/proc/}
    pid=${pid%/environ}
    left="$left $pid:$(cat "/proc/$pid/comm" 2>/dev/null)"
    kill "$pid" 2>/dev/null || true
  fi
done
[ -z "$left" ] || fail "left running after the app ended:$left"

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "command line: all good"
