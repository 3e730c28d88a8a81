#!/usr/bin/env bash
# Configures and builds into build/ (or QEL_BUILD_DIR). Extra arguments go to cmake.
# Every script configures with the same flags (warnings as errors), so that one build
# after another only builds what is still missing. QEL_TARGETS (names separated by
# blanks) limits the build to those targets; QEL_JOBS limits the parallel compiles.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QEL_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${QEL_BUILD_TYPE:-RelWithDebInfo} -DQEL_WERROR=ON "$@" > /dev/null
args=()
[ -n "${QEL_JOBS:-}" ] && args+=(--parallel "$QEL_JOBS")
for target in ${QEL_TARGETS:-}; do args+=(--target "$target"); done
cmake --build "$build" "${args[@]}"
