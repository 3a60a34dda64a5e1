#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The app as a blind reader hears it: Orca itself, in a private session
# (Xvfb, a session bus with the AT-SPI bus on it, speech-dispatcher with
# its dummy output), its debug log holding every line it speaks. The app is
# driven by keys alone, as a switch user drives it, and the log must hold:
# the menu's buttons as Tab reaches them, the first page's text once the
# book opens and the next pages' after Page next, and a failed save's
# message.
#
#   orca.sh FABLEWICK_BINARY
#
# Exits 77 (skipped) where a tool is missing, but never in CI (CI=true),
# where scripts/install-deps.sh has installed them all: there a missing
# tool fails the test.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = --inside ]; then
  # On the private session bus: speech-dispatcher, Orca, then the app, each
  # ended here by its own PID.
  app=$2 work=$3
  sd_pid="" orca_pid="" app_pid=""
  # await_settled
  . "$here/../../../scripts/xvfb.sh"
  end() {
    local pid
    # Orca itself, then the terminal it writes to.
    [ -n "$orca_pid" ] && orca_pid="$(pgrep -P "$orca_pid" | tr '\n' ' ')$orca_pid"
    for pid in "$app_pid" $orca_pid "$sd_pid"; do
      [ -n "$pid" ] || continue
      kill -TERM "$pid" 2>/dev/null || true
      for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    done
  }
  trap end EXIT
  fail() {
    echo "FAIL: $*"
    echo "-- what Orca spoke:"
    grep -a "SPEECH OUTPUT" "$work/orca.log" | tail -n 40 || true
    exit 1
  }

  # speech-dispatcher on a socket of our own, in the foreground (it would
  # leave the session as a daemon).
  sock="$work/run/speechd.sock"
  speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" \
    --communication-method unix_socket --socket-path "$sock" --log-dir "$work/speechd-log" \
    >"$work/speechd.out" 2>&1 &
  sd_pid=$!
  for _ in $(seq 100); do [ -S "$sock" ] && break; sleep 0.1; done
  [ -S "$sock" ] || fail "speech-dispatcher did not start: $(cat "$work/speechd.out")"
  export SPEECHD_ADDRESS="unix_socket:$sock"

  # Orca writes its debug log in blocks, but a line at a time to a
  # terminal: it writes to one that script(1) copies to the log.
  orca=(/usr/bin/orca --debug-file /dev/stdout --user-prefs "$work/orca-prefs" -e speech -d braille)
  script -qfec "$(printf '%q ' "${orca[@]}")" "$work/orca.log" </dev/null >"$work/orca.out" 2>&1 &
  orca_pid=$!
  # Its greeting comes once its listeners are registered: an app that
  # starts after it sends what it listens for.
  for _ in $(seq 300); do
    grep -aq "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" 2>/dev/null && break
    kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended: $(tail -n 20 "$work/orca.log")"
    sleep 0.1
  done
  grep -aq "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" || fail "Orca did not start speaking"
  # The server handed it to its output (its log at level 4 says so).
  for _ in $(seq 50); do grep -aq "Module speak!" "$work/speechd-log/speech-dispatcher.log" 2>/dev/null && break; sleep 0.1; done
  grep -aq "Module speak!" "$work/speechd-log/speech-dispatcher.log" || fail "Orca's speech did not reach speech-dispatcher's output"

  FABLEWICK_REPORT_SETTLED=1 "$app" --books "$work/books" >"$work/app.log" 2>&1 &
  app_pid=$!
  asked=0
  settle() {
    asked=$((asked + 1))
    await_settled "$app_pid" "$work/app.log" "$asked" 20 || fail "the screen did not settle"
  }
  # Its window shows once its signal handler is set.
  for _ in $(seq 200); do xdotool search --onlyvisible --name Fablewick >/dev/null 2>&1 && break; sleep 0.1; done
  settle
  # Keys go to the window under the pointer: no window manager here.
  xdotool mousemove 512 20
  heard_from=0
  # From here on, what Orca speaks is the step's.
  mark() { heard_from=$(wc -l <"$work/orca.log"); }
  spoken() { tail -n +"$((heard_from + 1))" "$work/orca.log" | grep -a "SPEECH OUTPUT: " | grep -aqF -- "$1"; }
  expect_spoken() {
    for _ in $(seq 200); do spoken "$1" && { echo "ok: Orca spoke \"$1\""; return 0; }; sleep 0.1; done
    fail "Orca did not speak \"$1\""
  }
  key() { xdotool key "$1"; settle; }
  # Tab, one press at a time as a switch gives them (Orca speaks the last
  # of a quick run alone), until Orca speaks the control named.
  tab_to() {
    local i
    for i in $(seq "${2:-8}"); do
      mark
      key Tab
      for _ in $(seq 30); do spoken "$1" && { echo "ok: Tab reached \"$1\", spoken"; return 0; }; sleep 0.1; done
    done
    fail "Tab did not reach \"$1\" as Orca speaks it"
  }
  passed=0
  expect() { expect_spoken "$1"; passed=$((passed + 1)); }

  # The menu: its first control is spoken as it comes; Tab goes round it,
  # each button spoken by its name.
  expect "Create push button"
  mark
  key Tab
  key Tab
  expect "Load push button"
  mark
  key Tab
  expect "Read push button"

  # Read: the shelf's book, its cover's OPEN, then the page as it opens.
  mark
  key Return
  expect "Moon, by Ada"
  key Tab
  mark
  key Return
  expect "OPEN"
  mark
  key Return
  expect "The moon came up over the hill."
  # Page next: the next page is read, and read again at the next Return
  # (the same field, with the page's text: a new name).
  tab_to "Page push button" 3
  mark
  key Return
  expect "The owl said goodnight."
  mark
  key Return
  expect "And the sun came back."

  # Main Menu, Load the book again, OPEN, and the editor. Its file then
  # becomes a folder, and Save into it fails.
  tab_to "Main Menu" 4
  key Return
  tab_to "Load push button" 3
  key Return
  key Tab
  key Return
  key Return
  settle
  rm "$work/books/moon.xml"
  mkdir "$work/books/moon.xml"
  tab_to "Save push button" 6
  mark
  key Return
  # Spoken as an alert, headline and reason.
  expect "alert Your book could not be saved. A folder has this name"
  # OK takes the message away, and the editor is there again.
  mark
  key Return
  expect "Save push button"
  echo "$passed passed, 0 failed"
  exit 0
fi

app=$1
missing=()
for tool in Xvfb dbus-run-session xdotool orca speech-dispatcher; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi-bus-launcher)
[ -x /usr/lib/speech-dispatcher-modules/sd_dummy ] || missing+=(sd_dummy)
if [ ${#missing[@]} -gt 0 ]; then
  echo "missing: ${missing[*]} (Debian: xvfb, dbus, xdotool, orca, speech-dispatcher, at-spi2-core)"
  if [ "${CI:-}" = true ]; then
    echo "FAIL: CI has them all (scripts/install-deps.sh)"
    exit 1
  fi
  echo "SKIP"
  exit 77
fi

work=$(mktemp -d)
x_pid="" session=""
cleanup() {
  # The session's own process group: the bus and what it started.
  if [ -n "$session" ]; then
    kill -TERM -- "-$session" 2>/dev/null || true
    for _ in $(seq 30); do kill -0 -- "-$session" 2>/dev/null || break; sleep 0.1; done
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
# A home, settings and a language of the test's own.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Orca's settings backend, without dconf.
export GSETTINGS_BACKEND=memory
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/orca-prefs" "$work/speechd/modules" "$work/speechd-log" "$work/books"
chmod 700 "$XDG_RUNTIME_DIR"
# speech-dispatcher's dummy output, played through libao's null device:
# a CI machine has no sound card, and a server whose output cannot open
# one ends.
cat >"$work/speechd/speechd.conf" <<EOF
LogLevel 4
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
EOF
echo "default_driver=null" >"$HOME/.libao"
cat >"$work/books/moon.xml" <<'EOF'
<book><title>Moon</title><author>Ada</author><color>green</color><pages>
<1><Text><x>519</x><y>25</y><text>The moon came up over the hill.</text></Text></1>
<2><Text><x>519</x><y>25</y><text>The owl said goodnight.</text></Text></2>
<3><Text><x>519</x><y>25</y><text>And the sun came back.</text></Text></3>
</pages></book>
EOF

setsid dbus-run-session -- bash "$0" --inside "$app" "$work" &
session=$!
rc=0
wait "$session" || rc=$?
if [ "$rc" != 0 ]; then
  echo "-- the app's output:"
  cat "$work/app.log" 2>/dev/null || true
  keep=1
fi
exit "$rc"
