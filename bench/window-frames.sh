#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The gaps between frames in a real window, on a tablet three times slower
# than this machine: the app under an Xvfb of its own, run through
# bench/slow-tablet.sh, driven by taps (xdotool) through the editor (a new
# book, pictures put on the page, one dragged, enlarged and turned, the
# next page) and the reader (a book of pages of 200 pictures: its cover,
# the opening clip, every page turned, "The End"), each in a run of its own
# that logs its ticks and paints (FABLEWICK_FRAME_LOG).
#
#   bench/window-frames.sh [BUILD_DIR]     (default build/release)
#
# Prints a line a run: the ticks that came one after the other (not after a
# sleep), the largest gap between two of them and its ratio to the tick
# (41.7 ms), how many gaps passed one and a half ticks (a frame missed), and
# the slowest tick and paint. With LOGS=DIR, keeps the frame logs there.
# Needs xvfb, xdotool and bc.
set -euo pipefail
set +m
cd "$(dirname "$0")/.."
build=${1:-build/release}
app=$build/fablewick
[ -x "$app" ] || { echo "No fablewick in $build: build it there first" >&2; exit 1; }
for tool in Xvfb xdotool bc python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "Missing $tool (Debian: xvfb, xdotool, bc, python3)" >&2; exit 1; }
done

work=$(mktemp -d)
x_pid=""
run_pid=""
app_pid=""
# Ends what this script started and nothing else: the app (the limit's
# script then ends of itself), and our Xvfb.
stop_app() {
  if [ -z "$app_pid" ] && [ -n "$run_pid" ]; then
    app_pid=$(ps -o pid= --ppid "$run_pid" | tr -d ' ' | head -n 1 || true)
  fi
  if [ -n "$app_pid" ]; then
    kill "$app_pid" 2>/dev/null || true
  fi
  if [ -n "$run_pid" ]; then
    wait "$run_pid" 2>/dev/null || true
  fi
  app_pid=""
  run_pid=""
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

# A book of four pages of 200 pictures each, scaled and turned in the
# editor's steps.
python3 - "$work/books/Big.xml" <<'EOF'
import random, sys
names = [l.split('\t')[0] for l in open('assets/pictures.tsv') if l[:1].isalpha()]
r = random.Random(11)
out = ['<book><title>Big</title><author>Bench</author><color>blue</color><pages>']
for n in range(1, 5):
    out.append('<%d><Text><x>519</x><y>25</y><text>Page %d.</text></Text>' % (n, n))
    for _ in range(200):
        s = 0.5 + 0.1 * r.randrange(11)
        out.append('<%sIcon><x>%g</x><y>%g</y><scaleX>%g</scaleX><scaleY>%g</scaleY><rotation>%d</rotation></%sIcon>'
                   % ((p := r.choice(names)), r.uniform(0, 460), r.uniform(0, 380), s, s, 15 * (r.randrange(24) - 11), p))
    out.append('</%d>' % n)
out.append('</pages></book>')
open(sys.argv[1], 'w').write(''.join(out))
EOF

asked=0
# Starts the app under the limit, logging its frames into LOG.
start_app() {
  local log=$1
  shift
  asked=0
  FABLEWICK_REPORT_SETTLED=1 FABLEWICK_FRAME_LOG="$log" bench/slow-tablet.sh -- "$app" --books "$work/books" "$@" >"$work/app.log" 2>&1 &
  run_pid=$!
  # The app is the limit's command: the child that the script's subshell
  # became.
  for _ in $(seq 100); do
    app_pid=$(ps -o pid= --ppid "$run_pid" | tr -d ' ' | head -n 1 || true)
    [ -n "$app_pid" ] && [ "$(readlink "/proc/$app_pid/exe" 2>/dev/null)" = "$(readlink -f "$app")" ] && break
    app_pid=""
    sleep 0.1
  done
  [ -n "$app_pid" ] || { echo "FAIL: the app did not start" >&2; exit 1; }
  for _ in $(seq 100); do xdotool search --onlyvisible --name Fablewick >/dev/null 2>&1 && break; sleep 0.1; done
  xdotool mousemove 1 1
  settle
}
settle() {
  asked=$((asked + 1))
  await_settled "$app_pid" "$work/app.log" "$asked" 60 || { echo "FAIL: the screen did not settle" >&2; exit 1; }
}
tap() {
  xdotool mousemove "$1" "$2" sleep 0.05 click 1 sleep 0.05 mousemove 1 1
  settle
}
# A tap that does not wait for the screen to settle: a child who goes on.
tap_on() {
  xdotool mousemove "$1" "$2" sleep 0.05 click 1 sleep "${3:-0.3}"
}
drag() {
  xdotool mousemove "$1" "$2" mousedown 1
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $(($1 + ($3 - $1) * i / 8)) $(($2 + ($4 - $2) * i / 8))
    sleep 0.04
  done
  xdotool mouseup 1
  settle
}

# "NAME: ..." from a frame log.
report() {
  awk -v name="$1" -v tick="$(echo "scale=4; 1000 / 24" | bc -l)" '
    $1 == "wake" { last = -1; next }
    $1 == "tick" {
      if (last >= 0) {
        gap = $2 - last; ++gaps
        if (gap > worst) worst = gap
        if (gap > 1.5 * tick) ++missed
      }
      last = $2
      if ($3 > slowTick) slowTick = $3
      next
    }
    $1 == "paint" { if ($3 > slowPaint) slowPaint = $3 }
    END {
      printf "%-8s %5d gaps, largest %6.1f ms (%.2f ticks), %d over 1.5 ticks; slowest tick %.1f ms, paint %.1f ms\n",
        name, gaps, worst, worst / tick, missed, slowTick, slowPaint
    }' "$2"
}

# The editor: a new book, pictures on its first page, one dragged, Plus,
# Rotate, the next page.
start_app "$work/editor.log"
tap 220 345
tap 522 137
xdotool type --delay 30 "Moon"
settle
tap 582 520
tap 790 125
xdotool key Return
settle
for x in 154 283 414 543 681 154 283 414; do tap_on "$x" 534 0.2; done
settle
drag 210 288 320 300
tap 939 369
tap 939 427
tap 745 44
stop_app

# The reader: the book's cover, OPEN (the opening clip), every page, Finish
# ("The End" slides in).
start_app "$work/reader.log" "$work/books/Big.xml"
tap 790 125
for _ in 1 2 3; do tap_on 917 560 0.4; done
settle
tap 917 560
stop_app

report editor "$work/editor.log"
report reader "$work/reader.log"
if [ -n "${LOGS:-}" ]; then
  mkdir -p "$LOGS"
  cp "$work/editor.log" "$work/reader.log" "$LOGS/"
fi
