#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A tablet three times slower than this machine: a command, or the
# benchmarks that time what a child waits for, run pinned to one CPU
# (taskset) with at most 3 ms of CPU in every 10 ms.
#
#   bench/slow-tablet.sh [BUILD_DIR]          the benchmarks (build/bench)
#   bench/slow-tablet.sh -- COMMAND [ARG...]  any command, the app too
#
# The limit is the first of these that the machine allows, and the script
# says which it used:
#   cgroup2   a child cgroup of our own with cpu.max "3000 10000"
#   cgroup1   the same in the cpu controller of cgroup v1
#             (cpu.cfs_quota_us 3000, cpu.cfs_period_us 10000)
#   duty      no writable cgroup: the command's process group is stopped
#             (SIGSTOP) for 7 ms of every 10 and let go (SIGCONT) for 3,
#             which allows no more CPU, but cannot lend a quiet moment's
#             share to the next
# The limit is a ceiling: on a machine that others use, the cgroup also gets
# the highest weight, so that their work on the CPU does not take the share
# that a tablet of its own would have (the duty cycle cannot do that: run it
# on a quiet CPU). SLOW_CPU picks the CPU (default: the last one),
# SLOW_QUOTA_US and SLOW_PERIOD_US the limit.
#
# Without a command it runs, in one run each: OpenBook (every frame of both
# opening clips), FirstFrameAgainstSteady (the editor's first frame from a cold start), and
# the reader's page turns (TurnPage, ReadAlong), and prints
# their counters; each frame must fit in a tick of 41.7 ms and a page must
# be complete within 4 ticks of its first frame.
set -euo pipefail
set +m
cd "$(dirname "$0")/.."

cpu=${SLOW_CPU:-$(($(nproc) - 1))}
quota=${SLOW_QUOTA_US:-3000}
period=${SLOW_PERIOD_US:-10000}

cg=""
method=""
# Whether a cgroup v2 hierarchy with the cpu controller takes a child of
# ours: under our own cgroup, or else at the hierarchy's root.
try_cgroup2() {
  local root own base
  root=$(awk '$9 == "cgroup2" { print $5; exit }' /proc/self/mountinfo)
  [ -n "$root" ] && [ -r "$root/cgroup.controllers" ] || return 1
  grep -qw cpu "$root/cgroup.controllers" || return 1
  own=$(awk -F: '$1 == "0" { print $3 }' /proc/self/cgroup)
  for base in "${root%/}${own%/}" "$root"; do
    [ -d "$base" ] && [ -w "$base" ] || continue
    grep -qw cpu "$base/cgroup.subtree_control" 2>/dev/null || echo +cpu >"$base/cgroup.subtree_control" 2>/dev/null || continue
    mkdir "$base/fablewick-slow-$$" 2>/dev/null || continue
    if echo "$quota $period" >"$base/fablewick-slow-$$/cpu.max" 2>/dev/null; then
      cg="$base/fablewick-slow-$$"
      echo 10000 >"$cg/cpu.weight" 2>/dev/null || true
      method="cgroup2 ($cg/cpu.max \"$quota $period\")"
      return 0
    fi
    rmdir "$base/fablewick-slow-$$" 2>/dev/null || true
  done
  return 1
}
try_cgroup1() {
  local root own base
  # A cgroup v1 mount whose options name the cpu controller.
  root=$(awk '$9 == "cgroup" && $NF ~ /(^|,)cpu(,|$)/ { print $5; exit }' /proc/self/mountinfo)
  [ -n "$root" ] || return 1
  own=$(awk -F: '$2 ~ /(^|,)cpu(,|$)/ { print $3; exit }' /proc/self/cgroup)
  for base in "${root%/}${own%/}" "$root"; do
    [ -d "$base" ] || continue
    mkdir "$base/fablewick-slow-$$" 2>/dev/null || continue
    if echo "$period" >"$base/fablewick-slow-$$/cpu.cfs_period_us" 2>/dev/null \
      && echo "$quota" >"$base/fablewick-slow-$$/cpu.cfs_quota_us" 2>/dev/null; then
      cg="$base/fablewick-slow-$$"
      echo 262144 >"$cg/cpu.shares" 2>/dev/null || true
      method="cgroup1 ($cg: cpu.cfs_quota_us $quota, cpu.cfs_period_us $period)"
      return 0
    fi
    rmdir "$base/fablewick-slow-$$" 2>/dev/null || true
  done
  return 1
}
try_cgroup2 || try_cgroup1 || method="duty (SIGSTOP/SIGCONT: ${quota} us running in every ${period} us)"

cmd_pid=""
cleanup() {
  if [ -n "$cmd_pid" ] && kill -0 "$cmd_pid" 2>/dev/null; then
    kill -CONT -- "-$cmd_pid" 2>/dev/null || true
    kill -TERM -- "-$cmd_pid" 2>/dev/null || true
    wait "$cmd_pid" 2>/dev/null || true
  fi
  # The cgroup goes once nothing is left in it.
  if [ -n "$cg" ]; then
    for _ in $(seq 50); do rmdir "$cg" 2>/dev/null && break; sleep 0.1; done
  fi
}
trap cleanup EXIT

# Runs COMMAND under the limit, pinned, and returns its exit status.
limited() {
  local rc=0
  if [ -n "$cg" ]; then
    # A subshell joins the cgroup, then becomes the command.
    (echo "$BASHPID" >"$cg/cgroup.procs" && exec taskset -c "$cpu" "$@") || rc=$?
    if [ -r "$cg/cpu.stat" ]; then
      echo "slow-tablet: $(tr '\n' ' ' <"$cg/cpu.stat")" >&2
    fi
    return "$rc"
  fi
  # The duty cycle: the command in a process group of its own, which the
  # loop below stops and lets go; it ends when the command does.
  setsid taskset -c "$cpu" "$@" &
  cmd_pid=$!
  local run stop
  run=$(echo "scale=6; $quota / 1000000" | bc -l)
  stop=$(echo "scale=6; ($period - $quota) / 1000000" | bc -l)
  while kill -0 "$cmd_pid" 2>/dev/null; do
    sleep "$run"
    kill -STOP -- "-$cmd_pid" 2>/dev/null || break
    sleep "$stop"
    kill -CONT -- "-$cmd_pid" 2>/dev/null || break
  done
  wait "$cmd_pid" || rc=$?
  cmd_pid=""
  return "$rc"
}

echo "slow-tablet: CPU $cpu, limit by $method" >&2
if [ "${1:-}" = -- ]; then
  shift
  limited "$@"
  exit $?
fi

build=${1:-build/bench}
[ -x "$build/bench/ClipBench" ] || { echo "No benchmarks in $build: cmake --preset bench && cmake --build --preset bench" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
limited "$build/bench/ClipBench" --benchmark_filter='OpenBook'
limited "$build/bench/PaintBench" --benchmark_filter='FirstFrameAgainstSteady'
limited "$build/bench/ReaderBench" --benchmark_filter='TurnPage/|ReadAlong'
