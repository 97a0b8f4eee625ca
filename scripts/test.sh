#!/usr/bin/env bash
# Sets up the machine, builds every library and test under AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs the whole test suite with CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Each phase's wall time, for the log (CI's time is limited).
phase_start=$SECONDS
phase() { echo "test.sh: $1 took $((SECONDS - phase_start)) s"; phase_start=$SECONDS; }

"$root/scripts/setup.sh"
phase "set-up"

build="$root/build/asan"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE=ON -DVX_TESTS=ON >/dev/null
phase "configuring"
cmake --build "$build" --parallel "$(nproc)"
phase "building"

runtime=$(mktemp -d /tmp/qorvantel-test.XXXXXX)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
export QT_QPA_PLATFORM=offscreen
# use_tls=0: GCC 12's LeakSanitizer crashes ("Tracer caught signal 11") on the
# dynamic thread-local storage of some libraries that Qt and MLT load at run
# time; the blocks only thread-local storage holds are suppressed by library.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0:use_tls=0"
# malloc_context_size=16: the programs on MLT walk the whole stack at every
# allocation (tests/support/VXMltTest.h says why); sixteen frames still reach
# the libraries tests/lsan.supp names and cut a fifth of the tests' time.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:malloc_context_size=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# The time-out only catches a hung process: a shard of the engine's tests
# (real playback and exports, an engine load per suite) runs for minutes on
# a small, busy machine.
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 2400 || status=$?
phase "the tests"
# The program-level tests drive the real program under ASan on an X server
# through real input; on a crowded machine one can miss a mark it waited
# minutes for. A test that fails is run again once, alone, its first
# failure's output kept above: a fault fails both times.
if [ "$status" -ne 0 ]; then
    echo "test.sh: the failed tests again, one at a time (their first output is above)"
    ctest --test-dir "$build" --rerun-failed --output-on-failure --timeout 2400
    phase "the failed tests again"
fi
