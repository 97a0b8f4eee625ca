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
  echo "QorVantel: the program was not built ($program is missing)." >&2
  exit 1
fi
# Without a display the program runs on a virtual one (1920 x 1080).
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb "$program" "$@"
fi
exec "$program" "$@"
