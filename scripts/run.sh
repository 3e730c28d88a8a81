#!/usr/bin/env bash
# Set-up, build, then Qel Monitor on COM1 connected to the amplifier emulator.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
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
"$bin/QelMonitor"
