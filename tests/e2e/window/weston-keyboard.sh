#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The platform's keyboard, where there is one: under weston (its X11 backend
# in an Xvfb of its own, with weston-keyboard as its input method), a tap on
# the title asks the compositor for its input panel, its keys type into the
# field (the input method's preedit and commit), the app's own keyboard stays
# away, and a tap beside the field lets the panel go.
#
#   weston-keyboard.sh FABLEWICK_BINARY
#
# Exits 77 (skipped) where weston, its keyboard, Qt's Wayland platform, Xvfb
# or xdotool is missing.
set -euo pipefail

app=$1
for tool in Xvfb xdotool xwd convert weston; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (Debian: xvfb, xdotool, x11-apps, imagemagick, weston)"
    exit 77
  fi
done
keyboard=$(dpkg -L weston 2>/dev/null | grep '/weston-keyboard$' | head -n 1 || true)
plugin=$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' 2>/dev/null | head -n 1 || true)
if [ -z "$keyboard" ] || [ -z "$plugin" ]; then
  echo "SKIP: weston-keyboard or Qt's Wayland platform is not installed (Debian: weston, qt6-wayland)"
  exit 77
fi

work=$(mktemp -d)
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${weston_pid:-}" ] && kill "$weston_pid" 2>/dev/null || true
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
  if [ "${keep:-0}" = 1 ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  xwd -root -silent | convert xwd:- "$work/failure.png" 2>/dev/null && echo "screenshot: $work/failure.png"
  keep=1
  exit 1
}
step() { echo "-- $*"; }

. "$(dirname "$0")/../../../scripts/xvfb.sh"
start_xvfb 1280x800 "$work"
mkdir -p "$work/run" "$work/home" "$work/books"
chmod 700 "$work/run"
printf '[core]\nshell=desktop-shell.so\n[shell]\npanel-position=none\n[input-method]\npath=%s\n' "$keyboard" >"$work/weston.ini"
# The compositor's output: 1200x760 at the top left of the X screen.
XDG_RUNTIME_DIR="$work/run" weston --backend=x11-backend.so --config="$work/weston.ini" --socket=fablewick-check \
  --width=1200 --height=760 --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$work/run/fablewick-check" ] && break; sleep 0.1; done
[ -S "$work/run/fablewick-check" ] || fail "weston did not start"

# Full screen on the output: the stage scaled to 1200x760 and centred.
scale=$(echo "s = 1200 / 1024; t = 760 / 600; if (t < s) s = t; s" | bc -l)
ox=$(echo "(1200 - 1024 * $scale) / 2" | bc -l)
oy=$(echo "(760 - 600 * $scale) / 2" | bc -l)
at() { printf '%.0f %.0f\n' "$(echo "$ox + $1 * $scale" | bc -l)" "$(echo "$oy + $2 * $scale" | bc -l)"; }
# weston's X11 backend hears the pointer once it enters its window: the
# pointer comes in from outside the output, then goes there in steps.
press() {
  local x=$1 y=$2
  xdotool mousemove 1260 790 sleep 0.2 mousemove $((x - 40)) $((y - 40)) sleep 0.2 mousemove $((x - 10)) $((y - 10)) sleep 0.2 \
    mousemove "$x" "$y" sleep 0.2 click 1
  sleep 1
}
tap() {
  local x y
  read -r x y < <(at "$1" "$2")
  press "$x" "$y"
}
# The app's Wayland requests and events (WAYLAND_DEBUG), waited for.
expect_log() {
  for _ in $(seq 100); do grep -q -- "$1" "$work/app.log" && return 0; sleep 0.1; done
  fail "the app's Wayland log has no $1"
}

step "start under weston"
XDG_RUNTIME_DIR="$work/run" WAYLAND_DISPLAY=fablewick-check QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 HOME="$work/home" \
  FABLEWICK_REPORT_FIRST_FRAME=1 \
  "$app" --books "$work/books" >"$work/app.log" 2>&1 &
app_pid=$!
expect_log "zwp_text_input_manager_v1"
expect_log "first-frame-painted"
# The menu's buttons refuse presses for their first moments.
sleep 1

# The colour of a stage pixel on the screen now, as "R,G,B".
pixel_now() {
  local x y
  read -r x y < <(at "$1" "$2")
  xwd -root -silent | convert xwd:- -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$x+$y" info:
}
# The compositor may take the pointer's first moves for its entry into the
# output: a tap that did not take is given again.
for attempt in 1 2 3 4; do
  tap 220 345 # Create
  [ "$(pixel_now 250 137)" = "255,255,255" ] && break
  [ "$attempt" -lt 4 ] || fail "Create did not take"
done

step "a tap on the title asks for the compositor's keyboard"
for attempt in 1 2 3 4; do
  tap 522 137 # the title
  grep -q "zwp_text_input_v1@[0-9]*\.activate(" "$work/app.log" && break
  [ "$attempt" -lt 4 ] || fail "the app's Wayland log has no activate("
done
expect_log "zwp_text_input_v1@[0-9]*\.show_input_panel()"
expect_log "zwp_text_input_v1@[0-9]*\.set_content_type("

step "its keys type into the field; the app's own keyboard stays away"
# weston-keyboard's first row, centred under the output: q, then w.
press 270 585
press 330 585
expect_log "preedit_string(0, \"qw\""
xwd -root -silent | convert xwd:- "$work/panel.png"
read -r x y < <(at 6 450)
rgb=$(convert "$work/panel.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$x+$y" info:)
echo "$rgb" | awk -F, '{ exit !($1 < 160 && $2 > 160 && $3 > 170 && $3 > $1 + 40) }' && fail "the app's own keyboard came up too ($rgb)"

step "a tap beside the field lets the panel go"
tap 40 200
expect_log "zwp_text_input_v1@[0-9]*\.hide_input_panel()"
echo "1 passed, 0 failed"
