# Shared by bench/idle-cpu and bench/graph-cpu (sourced, not run): Qel Monitor as a user
# runs it, on an X server of its own (Xvfb), against the emulator, its processor time
# read from /proc over a window of the run.
#
# The caller sets `build` and `work` (a fresh folder it removes) and calls, in order:
#   pc_start_x                      an X server on a free display (DISPLAY set)
#   pc_start_emulator CONFIG_TEXT   the emulator with that system file, logging its commands
#   pc_program_folder               a copy of the program folder, English, graph control registered
#   pc_run VIEW_TEXT WARMUP SECONDS [START]
#                                   Qel Monitor started with that view file; after WARMUP
#                                   seconds (and, with START, the graph's Start pressed)
#                                   prints "cpu=<percent of one core> reads=<F0 reads>
#                                   seconds=<window>"
#   pc_cleanup                      ends what was started (the caller's trap)

pc_xvfb=""
pc_sim=""
pc_app=""
pc_path=""

pc_cleanup() {
  if [ -n "$pc_app" ]; then kill "$pc_app" 2> /dev/null || true; wait "$pc_app" 2> /dev/null || true; fi
  if [ -n "$pc_sim" ]; then kill "$pc_sim" 2> /dev/null || true; wait "$pc_sim" 2> /dev/null || true; fi
  if [ -n "$pc_xvfb" ]; then kill "$pc_xvfb" 2> /dev/null || true; wait "$pc_xvfb" 2> /dev/null || true; fi
  pc_app=""; pc_sim=""; pc_xvfb=""
}

pc_start_x() {
  if ! command -v Xvfb > /dev/null; then
    echo "$pc_name: Xvfb is not installed (scripts/setup.sh installs it)" >&2
    return 1
  fi
  # Xvfb picks a free display and writes its number.
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.err" &
  pc_xvfb=$!
  local n=""
  for _ in $(seq 1 100); do
    n=$(head -n 1 "$work/display" 2> /dev/null || true)
    [ -n "$n" ] && break
    sleep 0.05
  done
  if [ -z "$n" ]; then
    echo "$pc_name: the X server did not start" >&2
    cat "$work/xvfb.err" >&2
    return 1
  fi
  export DISPLAY=":$n"
  unset QT_QPA_PLATFORM
}

pc_start_emulator() {
  printf '%b' "$1" > "$work/system.ini"
  "$build/bin/ampsim" --config "$work/system.ini" --log "$work/ampsim.log" \
    > "$work/ampsim.out" 2> "$work/ampsim.err" &
  pc_sim=$!
  for _ in $(seq 1 200); do
    pc_path=$(head -n 1 "$work/ampsim.out" 2> /dev/null || true)
    [ -n "$pc_path" ] && break
    sleep 0.05
  done
  if [ -z "$pc_path" ]; then
    echo "$pc_name: the emulator did not start" >&2
    cat "$work/ampsim.err" >&2
    return 1
  fi
}

pc_program_folder() {
  mkdir -p "$work/prog" "$work/docs" "$work/run"
  cp -r "$build/bin/." "$work/prog/"
  printf '[OPERATION]\r\nLanguage=English\r\n' > "$work/prog/Setting.INI"
  # The graph control registered in the copy as scripts/run.sh does, in a registry of
  # this run only: without it the program stops at the "not registered" box.
  export QEL_REGISTRY="$work/registry.reg"
  QEL_PROGRAM_DIR="$work/prog" "$work/prog/regsvr" "$work/prog/libQuillet.so" > /dev/null
}

pc_count() { grep -c "$1" "$work/ampsim.log" 2> /dev/null || true; }


# Presses the graph's Start picture in the graph settings panel, which the graph screen
# places at the right of the main window, below its menu and tool bars. The graph has
# started when the emulator sees live-value reads again (the graph screen reads nothing
# until then).
pc_press_start() {
  local win="" w best=0 size width
  for w in $(xdotool search --pid "$pc_app" --name '.' 2> /dev/null); do
    size=$(xdotool getwindowgeometry "$w" 2> /dev/null | awk '/Geometry/ { split($2, g, "x"); print g[1] * g[2], g[1] }')
    [ -n "$size" ] || continue
    if [ "${size% *}" -gt "$best" ]; then best=${size% *}; width=${size#* }; win=$w; fi
  done
  [ -n "$win" ] || return 1
  local reads y
  reads=$(pc_count '0101F0')
  for y in 225 215 235; do
    xdotool mousemove --window "$win" $((width - 155)) "$y" click 1 2> /dev/null || true
    sleep 3
    [ "$(pc_count '0101F0')" -gt "$reads" ] && return 0
  done
  return 1
}

pc_run() {
  local view=$1 warmup=$2 seconds=$3 start=${4:-}
  printf '%b' "$view" > "$work/prog/ObjectInfoLast.ini"
  QEL_COM1="$pc_path" QEL_PROGRAM_DIR="$work/prog" QEL_DOCUMENTS_DIR="$work/docs" QEL_RUNTIME_DIR="$work/run" \
    "$work/prog/QelMonitor" > "$work/app.out" 2> "$work/app.err" &
  pc_app=$!
  sleep "$warmup"
  if ! kill -0 "$pc_app" 2> /dev/null; then
    echo "$pc_name: Qel Monitor ended during start-up" >&2
    cat "$work/app.err" >&2
    return 1
  fi
  if [ -n "$start" ] && ! pc_press_start; then
    echo "$pc_name: the graph did not start" >&2
    return 1
  fi
  [ -n "$start" ] && sleep 5
  local ticks cpu0 cpu1 reads0 reads1 t0 t1
  ticks=$(getconf CLK_TCK)
  cpu0=$(awk '{ print $14 + $15 }' "/proc/$pc_app/stat"); reads0=$(pc_count '0101F0')
  t0=$(date +%s.%N)
  sleep "$seconds"
  cpu1=$(awk '{ print $14 + $15 }' "/proc/$pc_app/stat"); reads1=$(pc_count '0101F0')
  t1=$(date +%s.%N)
  kill "$pc_app" 2> /dev/null || true
  wait "$pc_app" 2> /dev/null || true
  pc_app=""
  awk -v c0="$cpu0" -v c1="$cpu1" -v r0="$reads0" -v r1="$reads1" -v t0="$t0" -v t1="$t1" -v hz="$ticks" \
    'BEGIN { w = t1 - t0; printf "cpu=%.3f reads=%d seconds=%.1f\n", 100 * (c1 - c0) / hz / w, r1 - r0, w }'
}
