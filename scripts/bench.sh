#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them; extra arguments go to each.
# Runs to its end on a machine without a display: Qt's offscreen platform
# (the launch benchmark starts an Xvfb of its own), MLT on the build's module
# folder, no sound device, a private runtime folder. The programs over the
# program's windows (QV*) run one case family per process, as the engine
# loads once per process and some cases start the main window over an engine
# of their own; the library programs run whole (the export cases alternate
# ours and the peers' with --benchmark_enable_random_interleaving=true).
# With a --benchmark_filter argument every program runs whole. A program
# that fails, stops at a box or reports a case's error is named at the end,
# and the command exits 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
VX_BENCH=ON "$root/scripts/setup.sh"

build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_TESTS=OFF -DVX_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"

runtime=$(mktemp -d /tmp/qorvantel-bench.XXXXXX)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export MLT_REPOSITORY="${MLT_REPOSITORY:-$build/bin/modules}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

whole=0
for arg in "$@"; do
    case "$arg" in --benchmark_filter*) whole=1 ;; esac
done

# One run: its output as it comes, and a failure when it exits non-zero or
# a case reports an error.
run() {
    local status=0
    "$@" 2>&1 | tee "$runtime/run.log" || status=1
    grep -q "ERROR OCCURRED" "$runtime/run.log" && status=1
    return $status
}

failed=()
for b in "$build"/bin/*Bench; do
    name=$(basename "$b")
    if [ "$whole" = 1 ] || [[ "$name" != QV* ]]; then
        run "$b" "$@" || failed+=("$name")
        continue
    fi
    # Each family (the name before its first "/") in a process of its own.
    while read -r family; do
        run "$b" --benchmark_filter="^${family}(/|\$)" "$@" </dev/null || failed+=("$name $family")
    done < <("$b" --benchmark_list_tests | sed 's|/.*||' | awk '!seen[$0]++')
done

if [ ${#failed[@]} -gt 0 ]; then
    printf 'bench.sh: failed: %s\n' "${failed[@]}" >&2
    exit 1
fi
