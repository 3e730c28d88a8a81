#!/usr/bin/env bash
# Set-up, build of the program folder only, then Qel Monitor on COM1 connected to the
# amplifier emulator. Arguments go to the emulator (--baud N, --latency MS, --config FILE).
# The emulator runs until Qel Monitor and a Sondrel it started have both ended.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Qel Monitor opens windows: without a display there is nothing to build for.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no graphical display (DISPLAY is not set): start it from a desktop session," >&2
  echo "        or use scripts/test.sh, which needs none." >&2
  exit 1
fi
bash "$root/scripts/setup.sh"
QEL_TARGETS="program_folder" bash "$root/scripts/build.sh" -DQEL_SANITIZE=OFF
bin=${QEL_BUILD_DIR:-$root/build}/bin
[ -x "$bin/regsvr" ] && QEL_PROGRAM_DIR="$bin" "$bin/regsvr" "$bin/libQuillet.so" > /dev/null
sim_pid=""
lock=""
cleanup() {
  [ -n "$lock" ] && rm -f "$lock"
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true
}
trap cleanup EXIT
if [ -x "$bin/ampsim" ]; then
  fifo=$(mktemp -u); mkfifo "$fifo"
  "$bin/ampsim" "$@" > "$fifo" &
  sim_pid=$!
  exec 3< "$fifo"; rm -f "$fifo"
  read -r pty <&3
  export QEL_COM1="$pty"
  echo "amplifier emulator on $pty (COM1)"
fi
# Qel Monitor hands a firmware update over to Sondrel and ends; Sondrel runs in a session
# of its own. Every program Qel Monitor starts inherits a lock this script takes, so the
# lock is free again once the last of them has ended: the emulator stays until then.
lock=$(mktemp)
exec {lock_fd}> "$lock"
flock -x "$lock_fd"
status=0
"$bin/QelMonitor" || status=$?
exec {lock_fd}>&-
if ! flock -n "$lock" true; then
  echo "Sondrel (or another program Qel Monitor started) is running: the emulator stays until it ends"
  flock "$lock" true
fi
exit "$status"
