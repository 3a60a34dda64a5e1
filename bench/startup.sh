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
# painted. Installs tuxpaint, gcompris-qt (with the Qt 5 SVG plugin its menu
# icons need), x11-apps, xvfb and xdotool when they are missing.
set -euo pipefail
set +m
cd "$(dirname "$0")/.."
runs=${1:-5}
build=${2:-build/release}
settle=${SETTLE_SECONDS:-12}

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
need=()
for p in tuxpaint gcompris-qt libqt5svg5 x11-apps xvfb xdotool bc; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}" >&2
  if [ -n "$sudo" ] && ! command -v sudo >/dev/null 2>&1; then
    echo "Missing, and no sudo to install them: ${need[*]}" >&2
    exit 1
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
if [ ! -x "$build/fablewick" ]; then
  if [ "$build" = build/release ]; then
    cmake --preset release >/dev/null && cmake --build --preset release --target fablewick
  else
    echo "No fablewick in $build: build it there first" >&2
    exit 1
  fi
fi

work=$(mktemp -d)
x_pid=""
app_pid=""
# Ends what this script started and nothing else: the measured app's process
# group, and our Xvfb.
cleanup() {
  if [ -n "$app_pid" ]; then
    kill -KILL -- "-$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  end_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
. scripts/xvfb.sh
private_session 1024x600 "$work"

now_ms() { date +%s%3N; }
read -r sw sh < <(xdotool getdisplaygeometry)
pixels=$((sw * sh * 4))

# The processes of the group $1, as "PID STATE" lines (read from /proc with
# the shell's own read, so that a scan starts no processes of its own).
group_members() {
  local stat line pid
  local -a f
  for stat in /proc/[0-9]*/stat; do
    read -r line 2>/dev/null <"$stat" || continue
    pid=${stat#/proc/}
    pid=${pid%/stat}
    # After the command's name: state ppid pgrp ...
    line=${line##*) }
    read -r -a f <<<"$line"
    [ "${f[2]}" = "$1" ] && echo "$pid ${f[0]}"
  done
  return 0
}

# Whether a process of the group $1 still runs (zombies aside).
group_alive() {
  group_members "$1" | awk '$2 != "Z" { found = 1 } END { exit !found }'
}

# The peak resident memory (kB) of the group $1: the sum of the peaks of its
# processes.
group_peak_kb() {
  local total=0 pid state kb
  while read -r pid state; do
    kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    total=$((total + ${kb:-0}))
  done < <(group_members "$1")
  echo "$total"
}

# One run: prints "MS PEAK_KB". Runs in the script's own shell (not in a
# subshell), so that the exit trap knows the app it has to stop.
measure() {
  local -a cmd=("$@")
  local start t0 hash
  start=$(now_ms)
  # Each run is a session and a process group of its own, so that whatever
  # the app forks or execs is stopped with it. The script runs without job
  # control, so the background job shares our group and setsid turns it into
  # the group's leader itself rather than forking: its pid is the group's id.
  setsid "${cmd[@]}" >"$work/out" 2>"$work/err" &
  app_pid=$!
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
  peak=$(group_peak_kb "$app_pid")
  # Some apps ask before they quit: a moment's grace, then they are stopped.
  # The leader is only reaped at the end, so its pid (the group's id) is not
  # given to another process meanwhile.
  kill -TERM -- "-$app_pid" 2>/dev/null || true
  for _ in 1 2 3 4 5 6 7 8 9 10; do group_alive "$app_pid" || break; sleep 0.2; done
  kill -KILL -- "-$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  sleep 0.5
  local final
  final=$(tail -n 1 "$work/trace" | cut -d' ' -f2)
  # The first moment from which the screen stays as it ends.
  local ms
  ms=$(awk -v f="$final" '{ if ($2 == f) { if (!seen) { t = $1; seen = 1 } } else seen = 0 } END { print t }' "$work/trace")
  echo "$ms ${peak:-0}"
}

# GCompris starts on its menu (not its first-run dialogs) with its software
# renderer; written before each run, since it counts its starts there.
gcompris_config() {
  mkdir -p "$HOME/.config/gcompris"
  cat >"$HOME/.config/gcompris/gcompris-qt.conf" <<'CONF'
[Internal]
exeCount=10
lastGCVersionRan=30100

[Admin]
renderer=software
CONF
}

stats() { # prints "median min max" of the numbers on stdin
  sort -n | awk '{ a[NR] = $1 } END { m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; print m, a[1], a[NR] }'
}

declare -A label=([fablewick]="Fablewick" [tuxpaint]="Tux Paint" [gcompris]="GCompris")
declare -A command=(
  [fablewick]="$build/fablewick"
  [tuxpaint]="tuxpaint --windowed --1024x600 --nosound --nolockfile --startblank --nosysconfig"
  [gcompris]="/usr/games/gcompris-qt --software-renderer --mute --fullscreen"
)
printf '| app | start-up median (ms) | range (ms) | peak RSS at rest (MB) |\n|---|---|---|---|\n'
for app in fablewick tuxpaint gcompris; do
  : >"$work/times"; : >"$work/peaks"
  for i in $(seq "$runs"); do
    [ "$app" = gcompris ] && gcompris_config
    measure ${command[$app]} >"$work/run-result"
    read -r ms kb <"$work/run-result"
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
