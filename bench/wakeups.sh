#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How often the app wakes at rest, in a real window under an Xvfb of its
# own: on the menu, in the editor with no field focused, on a reader page
# and on "The End" after its slide. Each screen is reached by taps, left to
# settle (FABLEWICK_REPORT_SETTLED), and then watched for SECONDS: the
# context switches of all the app's threads (voluntary and not, from
# /proc/PID/task/*/status) divided by the time. A sleeping app wakes at
# most once a second.
#
#   bench/wakeups.sh [SECONDS] [BUILD_DIR]
#
# Prints one line a screen, "SCREEN WAKEUPS_PER_SECOND", and exits 1 if a
# screen woke more than once a second. With SHOTS=DIR, keeps a screenshot
# of each screen watched there (DIR/SCREEN.png). Needs xvfb and xdotool
# (and imagemagick for SHOTS).
set -euo pipefail
set +m
cd "$(dirname "$0")/.."
seconds=${1:-30}
build=${2:-build/release}
app=$build/fablewick
[ -x "$app" ] || { echo "No fablewick in $build: build it there first" >&2; exit 1; }
for tool in Xvfb xdotool bc; do
  command -v "$tool" >/dev/null 2>&1 || { echo "Missing $tool (Debian: xvfb, xdotool, bc)" >&2; exit 1; }
done

work=$(mktemp -d)
x_pid=""
app_pid=""
# Ends what this script started and nothing else: the app, and our Xvfb.
stop_app() {
  if [ -n "$app_pid" ]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  app_pid=""
}
cleanup() {
  stop_app
  if [ -n "$x_pid" ]; then
    kill "$x_pid" 2>/dev/null || true
    wait "$x_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
. scripts/xvfb.sh
start_xvfb 1024x600 "$work"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/books"
chmod 700 "$XDG_RUNTIME_DIR"
cp tests/data/book-sample.xml "$work/books/Sample.xml"

# The screen is 1024x600: stage positions are screen positions.
asked=0
start_app() {
  asked=0
  FABLEWICK_REPORT_SETTLED=1 "$app" --books "$work/books" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  for _ in $(seq 100); do xdotool search --onlyvisible --name Fablewick >/dev/null 2>&1 && break; sleep 0.1; done
  xdotool mousemove 1 1
  settle
}
settle() {
  asked=$((asked + 1))
  kill -USR1 "$app_pid"
  for _ in $(seq 1500); do
    grep -qx "screen-settled $asked" "$work/app.log" && return 0
    sleep 0.02
  done
  echo "FAIL: the screen did not settle" >&2
  exit 1
}
tap() {
  xdotool mousemove "$1" "$2" sleep 0.05 click 1 sleep 0.05 mousemove 1 1
  settle
}

# The context switches of every thread of the app so far.
switches() {
  local total=0 f n
  for f in /proc/"$app_pid"/task/*/status; do
    while read -r key n; do
      case $key in voluntary_ctxt_switches: | nonvoluntary_ctxt_switches:) total=$((total + n)) ;; esac
    done <"$f" 2>/dev/null || true
  done
  echo "$total"
}
worst=0
watch() {
  if [ -n "${SHOTS:-}" ]; then
    mkdir -p "$SHOTS"
    xwd -root -silent | convert xwd:- "$SHOTS/$1.png"
  fi
  # A moment for what the settled screen still finishes (a last refine).
  sleep 1
  local before after rate
  before=$(switches)
  sleep "$seconds"
  after=$(switches)
  rate=$(echo "scale=2; ($after - $before) / $seconds" | bc -l)
  printf '%-14s %6.2f wake-ups/s\n' "$1" "$rate"
  if [ "$(echo "$rate > 1" | bc -l)" = 1 ]; then worst=1; fi
}

start_app
watch menu

# Create: title, a colour, OPEN, Save on the sheet: the editor, nothing focused.
tap 220 345
tap 522 137
xdotool type --delay 30 "Moon"
settle
tap 582 520
tap 790 125
xdotool key Return
settle
xdotool mousemove 1 1
watch editor
stop_app

# The sample book in the reader: its cover, OPEN, its page, Finish.
start_app "$work/books/Sample.xml"
tap 790 125
watch reader-page
tap 917 560
watch the-end
stop_app
exit "$worst"
