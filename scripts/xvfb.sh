# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the app in a real window. start_xvfb SIZE
# DIR starts an X server of its own at SIZE (WIDTHxHEIGHT) and exports its
# DISPLAY; x_pid is its process, which the caller ends (kill "$x_pid") when
# it is done. Returns 1 if the server did not come up within 10 s.
# await_settled PID LOG N SECONDS asks the app (started with
# FABLEWICK_REPORT_SETTLED=1, its output in LOG) for its Nth answer and
# waits for "screen-settled N": its screen at rest and taking presses.
# Returns 1 if the answer did not come within SECONDS.
# private_session SIZE DIR starts the X server as start_xvfb does and gives
# the app a home and a runtime folder of its own under DIR; end_xvfb ends
# the server, if one was started.
#
# Xvfb picks a free display itself and names it once it listens (-displayfd):
# walks of other builds may run at the same time, each with its own server.
# Without -noreset it starts afresh whenever its last client leaves, and a
# client that comes meanwhile (the app, right after the geometry is read) is
# refused now and then.
start_xvfb() {
  local size=$1 dir=$2
  Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
  x_pid=$!
  for _ in $(seq 100); do
    grep -q '^[0-9]' "$dir/display" 2>/dev/null && break
    kill -0 "$x_pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q '^[0-9]' "$dir/display" 2>/dev/null || { echo "FAIL: Xvfb did not start" >&2; return 1; }
  DISPLAY=:$(head -n 1 "$dir/display")
  export DISPLAY
}

private_session() {
  local dir=$2
  start_xvfb "$@" || return 1
  export HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
}

end_xvfb() {
  if [ -n "${x_pid:-}" ]; then
    kill "$x_pid" 2>/dev/null || true
    wait "$x_pid" 2>/dev/null || true
  fi
  x_pid=""
}

await_settled() {
  local pid=$1 log=$2 n=$3 seconds=$4
  kill -USR1 "$pid"
  for _ in $(seq $((seconds * 50))); do
    grep -qx "screen-settled $n" "$log" && return 0
    sleep 0.02
  done
  return 1
}
