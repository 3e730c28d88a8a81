#!/usr/bin/env bash
# Set-up, build (warnings as errors), then every test offscreen: each test case in a
# process of its own, each test program once whole, and the kept fuzz inputs replayed.
# QEL_JOBS limits the parallel compiles and tests. QEL_SANITIZE=1 builds and tests with
# AddressSanitizer and UndefinedBehaviorSanitizer (in build-asan/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
sanitize=OFF
build=${QEL_BUILD_DIR:-$root/build}
if [ "${QEL_SANITIZE:-0}" = "1" ]; then sanitize=ON; build=${QEL_BUILD_DIR:-$root/build-asan}; fi
QEL_BUILD_DIR="$build" bash "$root/scripts/build.sh" -DQEL_SANITIZE=$sanitize
ctest --test-dir "$build" --output-on-failure -j"${QEL_JOBS:-$(nproc)}" --timeout 300
echo "all tests passed"
