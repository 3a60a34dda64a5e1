#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The app as a screen reader sees it: starts an Xvfb and a private session
# bus of its own (on which the AT-SPI bus and registry start when the app's
# bridge asks for them), runs the app there in a real window, and through
# pyatspi finds the menu's buttons, presses Create through its action, and
# finds the form's title field (atspi.py).
#
#   atspi.sh FABLEWICK_BINARY
#
# Exits 77 (skipped) where Xvfb, dbus-run-session, the AT-SPI bus or
# pyatspi is missing (Debian: xvfb, dbus, at-spi2-core, python3-pyatspi).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# pyatspi is Debian's: the system's own Python, whatever else is on PATH.
python=/usr/bin/python3

if [ "${1:-}" = --inside ]; then
  # On the private session bus; atspi.py starts the app and ends it.
  app=$2 work=$3
  exec "$python" "$here/atspi.py" "$app" "$work/app.log"
fi

app=$1
for tool in Xvfb dbus-run-session; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (Debian: xvfb, dbus)"
    exit 77
  fi
done
if [ ! -x /usr/libexec/at-spi-bus-launcher ] || ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: the AT-SPI bus or pyatspi is missing (Debian: at-spi2-core, python3-pyatspi)"
  exit 77
fi

work=$(mktemp -d)
x_pid="" session=""
cleanup() {
  # The session's own process group: the bus, what it started, the app.
  if [ -n "$session" ]; then
    kill -TERM -- "-$session" 2>/dev/null || true
    for _ in $(seq 20); do kill -0 -- "-$session" 2>/dev/null || break; sleep 0.1; done
    kill -KILL -- "-$session" 2>/dev/null || true
  fi
  if [ -n "$x_pid" ]; then
    kill "$x_pid" 2>/dev/null || true
    wait "$x_pid" 2>/dev/null || true
  fi
  if [ "${keep:-0}" = 1 ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

. "$here/../../../scripts/xvfb.sh"
start_xvfb 1024x600 "$work"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb
# The bridge is on whether or not a desktop setting asks for it.
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# A process group of its own (not a leader here, setsid runs in place), so
# that everything the session starts ends with it.
setsid dbus-run-session -- bash "$0" --inside "$app" "$work" &
session=$!
rc=0
wait "$session" || rc=$?
if [ "$rc" != 0 ]; then
  echo "-- the app's output:"
  cat "$work/app.log"
  keep=1
fi
exit "$rc"
