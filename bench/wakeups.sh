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
  end_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
. scripts/xvfb.sh
private_session 1024x600 "$work"
mkdir -p "$work/books"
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
  await_settled "$app_pid" "$work/app.log" "$asked" 30 || { echo "FAIL: the screen did not settle" >&2; exit 1; }
}
tap() {
  xdotool mousemove "$1" "$2" sleep 0.05 click 1 sleep 0.05 mousemove 1 1
  settle
}

# The context switches of each thread of the app so far, as "TID COUNT".
switches() {
  local f tid key n total
  for f in /proc/"$app_pid"/task/*/status; do
    tid=${f%/status}
    tid=${tid##*/}
    total=0
    while read -r key n _; do
      case $key in voluntary_ctxt_switches: | nonvoluntary_ctxt_switches:) total=$((total + n)) ;; esac
    done <"$f" 2>/dev/null || continue
    echo "$tid $total"
  done
}
worst=0
# Watches the app for SECONDS. Threads may come and go meanwhile (Qt's own
# workers end a while after their last job): the counts are read once a
# second, a thread's switches are counted from when it was first seen, and
# one that has gone counted once more, for its last wake-up.
watch() {
  # A moment for what the settled screen still finishes ("Saved!" fades).
  sleep 2
  if [ -n "${SHOTS:-}" ]; then
    mkdir -p "$SHOTS"
    xwd -root -silent | convert xwd:- "$SHOTS/$1.png"
  fi
  local -A first=() last=()
  local tid n woke=0 rate
  while read -r tid n; do first[$tid]=$n; last[$tid]=$n; done < <(switches)
  for _ in $(seq "$seconds"); do
    sleep 1
    local -A now=()
    while read -r tid n; do now[$tid]=$n; done < <(switches)
    for tid in "${!last[@]}"; do
      [ -n "${now[$tid]:-}" ] || { woke=$((woke + last[$tid] - first[$tid] + 1)); unset "first[$tid]" "last[$tid]"; }
    done
    for tid in "${!now[@]}"; do
      [ -n "${first[$tid]:-}" ] || first[$tid]=${now[$tid]}
      last[$tid]=${now[$tid]}
    done
    unset now
  done
  for tid in "${!last[@]}"; do woke=$((woke + last[$tid] - first[$tid])); done
  rate=$(echo "scale=2; $woke / $seconds" | bc -l)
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
