#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A soak of the first frame in a real window: starts the app COUNT times,
# PARALLEL at once, each under an Xvfb of its own, and checks that the menu's
# Create button shows within a few seconds. Many launches at once load the
# machine as a busy build does; a prefix such as `taskset -c 0 nice` squeezes
# each app further. Not run by ctest (it takes minutes); run it by hand after
# a change to how the window paints.
#
#   first-frame.sh FABLEWICK_BINARY [COUNT [PARALLEL [WIDTHxHEIGHT [PREFIX...]]]]
#
# Screenshots of failed launches are kept in a folder that is named at the end.
set -euo pipefail

if [ "${1:-}" = --one ]; then
  shift
  app=$1 size=$2 out=$3
  shift 3
  work=$(mktemp -d)
  x_pid="" app_pid=""
  trap '[ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null; [ -n "$x_pid" ] && kill "$x_pid" 2>/dev/null; rm -rf "$work"' EXIT
  . "$(dirname "$0")/../../../scripts/xvfb.sh"
  start_xvfb "$size" "$work"
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  read -r sw sh < <(xdotool getdisplaygeometry)
  # The Create button's stage position (140, 335) on the screen.
  read -r x y < <(echo "s = $sw / 1024; t = $sh / 600; if (t < s) s = t; ($sw - 1024 * s) / 2 + 140 * s; ($sh - 600 * s) / 2 + 335 * s" | bc -l | xargs printf '%.0f %.0f\n')
  "$@" "$app" >"$work/app.log" 2>&1 &
  app_pid=$!
  for _ in $(seq 100); do xdotool search --onlyvisible --name Fablewick >/dev/null 2>&1 && break; sleep 0.1; done
  for _ in $(seq 25); do
    xwd -root -silent >"$work/screen.xwd"
    rgb=$(convert "$work/screen.xwd" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$x+$y" info:)
    if echo "$rgb" | awk -F, '{ exit !($1 > 220 && $2 > 170 && $2 < 235 && $3 > 140 && $3 < 215) }'; then
      echo "ok"
      exit 0
    fi
    sleep 0.2
  done
  shot=$(mktemp "$out/failed-XXXXXX.png")
  convert "$work/screen.xwd" "$shot"
  echo "failed: the button's pixel stayed $rgb ($shot)"
  exit 0
fi

for tool in Xvfb xdotool xwd convert bc; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (Debian: xvfb, xdotool, x11-apps, imagemagick, bc)"
    exit 77
  fi
done
app=$1
count=${2:-100}
parallel=${3:-10}
size=${4:-1920x1080}
shift $(($# < 4 ? $# : 4))
out=$(mktemp -d)
results=$(seq "$count" | xargs -P "$parallel" -I{} bash "$0" --one "$app" "$size" "$out" "$@")
passed=$(grep -c '^ok' <<<"$results" || true)
failed=$(grep -c '^failed' <<<"$results" || true)
if [ "$failed" = 0 ]; then
  rmdir "$out"
else
  grep '^failed' <<<"$results"
  echo "screenshots of failures: $out"
fi
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
