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
cleanup() { [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true; }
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
status=0
"$bin/QelMonitor" || status=$?
# Qel Monitor hands a firmware update over to Sondrel and ends: the emulator stays while
# a Sondrel of this program folder runs.
sondrel=$(readlink -f "$bin/Sondrel" 2> /dev/null || true)
sondrel_running() {
  local exe
  for exe in /proc/[0-9]*/exe; do
    [ "$(readlink "$exe" 2> /dev/null)" = "$sondrel" ] && return 0
  done
  return 1
}
if [ -n "$sondrel" ] && sondrel_running; then
  echo "Sondrel is running: the emulator stays until it ends"
  while sondrel_running; do sleep 1; done
fi
exit "$status"
