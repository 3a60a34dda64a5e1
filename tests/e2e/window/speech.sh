#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Reading aloud through the platform's real speech: a speech-dispatcher of
# the test's own, with espeak-ng's voices played into libao's null device
# (no sound card needed), and the runtime's speech test that needs it
# (SpeechTest.DISABLED_*). The server's log must then show that the first
# text and the one read after a stop reached the voice (the text stopped
# at once may be cancelled before the server hands it on, or not).
#
#   speech.sh RUNTIME_TESTS_BINARY
#
# Exits 77 (skipped) where speech-dispatcher or espeak-ng is missing, but
# never in CI (CI=true), where scripts/install-deps.sh installs them.
set -euo pipefail
tests=$1
if ! command -v speech-dispatcher >/dev/null 2>&1 || [ ! -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ]; then
  echo "missing: speech-dispatcher or its espeak-ng output (Debian: speech-dispatcher, speech-dispatcher-espeak-ng)"
  if [ "${CI:-}" = true ]; then
    echo "FAIL: CI has them (scripts/install-deps.sh)"
    exit 1
  fi
  echo "SKIP"
  exit 77
fi

work=$(mktemp -d)
sd_pid=""
cleanup() {
  if [ -n "$sd_pid" ]; then
    kill -TERM "$sd_pid" 2>/dev/null || true
    for _ in $(seq 30); do kill -0 "$sd_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$sd_pid" 2>/dev/null || true
    wait "$sd_pid" 2>/dev/null || true
  fi
  [ "${keep:-0}" = 1 ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/conf" "$work/log"
chmod 700 "$XDG_RUNTIME_DIR"
echo "default_driver=null" >"$HOME/.libao"
cat >"$work/conf/speechd.conf" <<CONF
LogLevel 4
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" ""
DefaultModule espeak-ng
CONF
sock="$work/run/speechd.sock"
speech-dispatcher --run-single --timeout 0 --config-dir "$work/conf" --communication-method unix_socket \
  --socket-path "$sock" --log-dir "$work/log" >"$work/speechd.out" 2>&1 &
sd_pid=$!
for _ in $(seq 100); do [ -S "$sock" ] && break; sleep 0.1; done
[ -S "$sock" ] || { echo "FAIL: speech-dispatcher did not start"; cat "$work/speechd.out"; exit 1; }

SPEECHD_ADDRESS="unix_socket:$sock" QT_QPA_PLATFORM=offscreen "$tests" \
  --gtest_also_run_disabled_tests --gtest_filter='SpeechTest.DISABLED_*'
log="$work/log/speech-dispatcher.log"
# The server writes its log as it goes: the last text's line may come a
# moment after the test has seen the text end.
spoke=0
for _ in $(seq 50); do
  spoke=$(grep -c "Module speak!" "$log" 2>/dev/null || true)
  [ "$spoke" -ge 2 ] && break
  sleep 0.1
done
echo "the server gave $spoke texts to the voice"
[ "$spoke" -ge 2 ] || { echo "FAIL: the texts did not reach the voice"; tail -n 30 "$log"; exit 1; }
