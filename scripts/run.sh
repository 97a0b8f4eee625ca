#!/usr/bin/env bash
# Sets up the machine, builds the program and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

program="$build/bin/QorVantel"
if [ ! -x "$program" ]; then
  echo "QorVantel: the program itself is not built yet; only its base libraries exist." >&2
  echo "Run scripts/test.sh to build and test them." >&2
  exit 1
fi
exec "$program" "$@"
