#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them; extra arguments go to each.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
VX_BENCH=ON "$root/scripts/setup.sh"

build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_TESTS=OFF -DVX_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"
for b in "$build"/bin/*Bench; do "$b" "$@"; done
