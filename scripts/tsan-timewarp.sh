#!/usr/bin/env bash
# Builds the time-warp producer's tests under ThreadSanitizer in a build
# folder of their own (outside the ASan build and CI) and runs its race
# tests: property changes and messages on other threads while the consumer's
# thread re-times the clip.
#   scripts/tsan-timewarp.sh [build folder, default build/tsan]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$root/build/tsan}"
flags=-fsanitize=thread
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
# Tools that run during the build (pack makers over Qt, which is not
# instrumented) would stop it on reports that are not ours.
TSAN_OPTIONS=report_bugs=0 cmake --build "$build" --parallel 6 --target VXGLVFServiceTests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$root/tests/tsan.supp" QT_QPA_PLATFORM=offscreen \
  "$build/bin/VXGLVFServiceTests" --gtest_filter='TimeWarpTest.*Thread*:TimeWarpTest.*WhileARetiming*'
