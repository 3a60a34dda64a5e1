#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up to the first usable screen, side by side with two children's apps
# from Debian, under an Xvfb of our own; then the peak resident memory of
# each, ours after a walk through every screen.
#
#   bench/startup.sh [RUNS] [BUILD_DIR]
#
# The time of a run is from exec to the first moment the screen shows what
# it shows once the app has settled (the last screenshot of the run), found
# by polling screenshots; our own app also reports when its first frame was
# painted. Installs tuxpaint, gcompris-qt and x11-apps when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
build=${2:-build/release}
settle=${SETTLE_SECONDS:-12}

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
need=()
for p in tuxpaint gcompris-qt x11-apps xvfb xdotool; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
[ -x "$build/fablewick" ] || { cmake --preset release >/dev/null && cmake --build --preset release --target fablewick; }

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1024x600x24 -nolisten tcp >/dev/null 2>&1 &
sleep 1
export DISPLAY=$display
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

now_ms() { date +%s%3N; }
read -r sw sh < <(xdotool getdisplaygeometry)
pixels=$((sw * sh * 4))

# One run: prints "MS PEAK_KB".
measure() {
  local -a cmd=("$@")
  local start shots=() t0 hash pid
  start=$(now_ms)
  "${cmd[@]}" >"$work/out" 2>"$work/err" &
  pid=$!
  : >"$work/trace"
  local end=$((start + settle * 1000))
  while [ "$(now_ms)" -lt "$end" ]; do
    t0=$(now_ms)
    # The pixels only: xwd's header changes from one dump to the next.
    hash=$(xwd -root -silent 2>/dev/null | tail -c "$pixels" | md5sum | cut -c1-32)
    echo "$((t0 - start)) $hash" >>"$work/trace"
    sleep 0.03
  done
  local peak
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  # Some apps ask before they quit: a moment's grace, then they are stopped.
  kill "$pid" 2>/dev/null || true
  for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pkill -9 -f gcompris-qt 2>/dev/null || true
  pkill -9 -x tuxpaint 2>/dev/null || true
  sleep 0.5
  local final
  final=$(tail -n 1 "$work/trace" | cut -d' ' -f2)
  # The first moment from which the screen stays as it ends.
  local ms
  ms=$(awk -v f="$final" '{ if ($2 == f) { if (!seen) { t = $1; seen = 1 } } else seen = 0 } END { print t }' "$work/trace")
  echo "$ms ${peak:-0}"
}

stats() { # prints "median min max" of the numbers on stdin
  sort -n | awk '{ a[NR] = $1 } END { m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; print m, a[1], a[NR] }'
}

declare -A label=([fablewick]="Fablewick" [tuxpaint]="Tux Paint" [gcompris]="GCompris")
declare -A command=(
  [fablewick]="$build/fablewick"
  [tuxpaint]="tuxpaint --nosound --nolockfile --fullscreen=yes --native"
  [gcompris]="/usr/games/gcompris-qt --fullscreen --mute --software-renderer"
)
printf '| app | start-up median (ms) | range (ms) | peak RSS at rest (MB) |\n|---|---|---|---|\n'
for app in fablewick tuxpaint gcompris; do
  : >"$work/times"; : >"$work/peaks"
  for i in $(seq "$runs"); do
    read -r ms kb < <(measure ${command[$app]})
    echo "$ms" >>"$work/times"
    echo "$kb" >>"$work/peaks"
  done
  read -r med lo hi < <(stats <"$work/times")
  read -r pk _ _ < <(stats <"$work/peaks")
  printf '| %s | %s | %s–%s | %.0f |\n' "${label[$app]}" "$med" "$lo" "$hi" "$(echo "$pk / 1024" | bc -l)"
done

# Our own first painted frame, as the app reports it, and its memory after
# visiting every screen.
: >"$work/first"
for i in $(seq "$runs"); do
  start=$(now_ms)
  FABLEWICK_REPORT_FIRST_FRAME=1 timeout 20 "$build/fablewick" --tour >"$work/tour" 2>"$work/err" || true
  painted=$(awk '/first-frame-painted/ {print $2}' "$work/err")
  echo "$((painted - start))" >>"$work/first"
  peak_tour=$(awk '/peak-rss-kb/ {print $2}' "$work/tour")
done
read -r med lo hi < <(stats <"$work/first")
printf '\nFablewick: first frame painted after %s ms (median; range %s–%s); peak RSS after every screen: %.0f MB\n' \
  "$med" "$lo" "$hi" "$(echo "${peak_tour:-0} / 1024" | bc -l)"
