#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each one for a
# short time. FUZZ_SECONDS sets the time per target (default 15).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QEL_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-15}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DQEL_FUZZ=ON -DQEL_SANITIZE=ON -DBUILD_TESTING=OFF -DQEL_BUILD_BENCH=OFF > /dev/null
cmake --build "$build" --target fuzz_all ${QEL_JOBS:+--parallel "$QEL_JOBS"}
shopt -s nullglob
status=0
for target in "$build"/fuzz/*_fuzz; do
  name=$(basename "$target")
  corpus="$root/fuzz/corpus/$name"
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "fuzz: $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$work" > "$work.log" 2>&1; then
    tail -50 "$work.log"; status=1
  fi
  rm -rf "$work" "$work.log"
done
exit $status
