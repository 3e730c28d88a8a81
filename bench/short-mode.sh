# Shared by the bench scripts (sourced, not run). QEL_BENCH_SHORT=1 is the short run the
# test command makes of every benchmark (ctest label "bench"): each script then measures
# briefly and fails only when it measured nothing (exit 1) or broke; whether a short run
# meets the target is printed, not judged, since a few seconds on a machine busy with the
# rest of the tests say nothing about it.
bench_short=${QEL_BENCH_SHORT:-0}

# Ends the script with a measurement's exit status; in a short run a missed target
# (status 3) is told and passes.
bench_exit() {
  local status=$1 name=$2
  if [ "$status" -eq 3 ] && [ "$bench_short" = 1 ]; then
    echo "$name: short run: the target was missed, which a short run does not judge" >&2
    exit 0
  fi
  exit "$status"
}
