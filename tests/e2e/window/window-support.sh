# SPDX-License-Identifier: MIT
# Sourced by the window walks: a work folder and an Xvfb of their own at
# $size, the stage's place on the screen, and the verbs that tap at stage
# positions, wait for the app's "screen-settled" answers, look at the
# screen's pixels and at the files written. The walk starts the app itself
# and sets app_pid.

work=$(mktemp -d)
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
  if [ "${keep:-0}" = 1 ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
. "$(dirname "$0")/../../../scripts/xvfb.sh"
start_xvfb "$size" "$work"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME/Documents" "$XDG_RUNTIME_DIR" "$work/books"
chmod 700 "$XDG_RUNTIME_DIR"

read -r sw sh < <(xdotool getdisplaygeometry)
scale=$(echo "s = $sw / 1024; t = $sh / 600; if (t < s) s = t; s" | bc -l)
ox=$(echo "($sw - 1024 * $scale) / 2" | bc -l)
oy=$(echo "($sh - 600 * $scale) / 2" | bc -l)

fail() {
  echo "FAIL: $*"
  xwd -root -silent | convert xwd:- "$work/failure.png" 2>/dev/null && echo "screenshot: $work/failure.png"
  keep=1
  exit 1
}
step() { echo "-- $*"; }

# Waits until the app answers that its screen has settled: nothing has
# changed for a few frames since the ask, and no button that has just come
# up still refuses presses (FABLEWICK_REPORT_SETTLED, SIGUSR1).
asked=0
settle() {
  asked=$((asked + 1))
  await_settled "$app_pid" "$work/app.log" "$asked" 12 || fail "the screen did not settle"
}

# A stage position on the screen.
at() { printf '%.0f %.0f\n' "$(echo "$ox + $1 * $scale" | bc -l)" "$(echo "$oy + $2 * $scale" | bc -l)"; }
tap() {
  local x y
  read -r x y < <(at "$1" "$2")
  xdotool mousemove "$x" "$y" sleep 0.05 click 1
  # A tap that brings up a file dialog does not wait for the stage.
  if [ -n "${3:-}" ]; then sleep "$3"; else settle; fi
}

# A screenshot once the screen has settled.
shot() {
  settle
  xwd -root -silent | convert xwd:- "$work/$1.png"
}
# The colour of a stage pixel in the last screenshot $1, as "R,G,B".
pixel() {
  local x y
  read -r x y < <(at "$2" "$3")
  convert "$work/$1.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$x+$y" info:
}
# Waits until the screen's pixel at a stage position satisfies an awk
# condition on r, g and b (0-255): the app, a slow build above all, may
# still be painting. A screen just come up refuses presses for its first
# moments, and the pixel may be its first frame: the walk goes on only once
# the screen has settled, so that its next tap is taken however late the
# frame came.
wait_pixel() {
  local what=$1 x=$2 y=$3 cond=$4 rgb
  for _ in $(seq 100); do
    shot_now probe
    rgb=$(pixel probe "$x" "$y")
    if echo "$rgb" | awk -F, "{ r = \$1; g = \$2; b = \$3; exit !($cond) }"; then
      settle
      return 0
    fi
    sleep 0.2
  done
  fail "$what: the pixel at ($x, $y) stayed $rgb"
}
shot_now() { xwd -root -silent | convert xwd:- "$work/$1.png"; }

expect_file() {
  for _ in $(seq 40); do [ -s "$1" ] && return 0; sleep 0.1; done
  fail "$1 was not written"
}
expect_in() { grep -q -- "$2" "$1" || fail "$1 does not hold $2"; }
# Waits until the file holds $2: a save into the book's own file.
expect_soon() {
  for _ in $(seq 40); do grep -q -- "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  fail "$1 does not hold $2"
}
