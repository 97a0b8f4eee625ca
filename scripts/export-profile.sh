#!/usr/bin/env bash
# Where an export's CPU goes, per frame: runs one case of the export
# benchmark (Release tree, build/bench) under perf and sums its samples by
# stage: decode, CPU conversion, GL shading (llvmpipe's compiled shaders and
# rasteriser), GL shader compiles, copies (upload, read-back, frame moves),
# encode, kernel and the rest. Prints CPU milliseconds per frame and the
# share of each; the benchmark's own line gives the wall time.
#   scripts/export-profile.sh [bench program] [case regex] [frames]
# e.g. scripts/export-profile.sh /work/main/build/bench/bin/VXEngineBench 'BM_ExportEngine/' 250
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench=$(realpath "${1:-$root/build/bench/bin/VXEngineBench}")
case=${2:-BM_ExportEngine/}
frames=${3:-250}
rate=499
data=${PROFILE_DATA:-$(mktemp --suffix=.perf)}
[ -n "${PROFILE_DATA:-}" ] || trap 'rm -f "$data"' EXIT
# One export: the cases fix their own repetitions (VX_BENCH_REPEATS), which
# --benchmark_repetitions does not override. The program runs in its own
# folder (the modules lie beside it), so its path is made absolute above.
(cd "$(dirname "$bench")" && VX_BENCH_REPEATS=1 perf record -q -F "$rate" -o "$data" -- "$bench" \
    --benchmark_filter="$case" 2>&1 | grep -E "^BM_|Error" || true)
# Percentages alone lose the sample count: read it from the header.
count=$(perf report -i "$data" --stdio --no-children --sort dso -g none 2>/dev/null | sed -n "s/^# Samples: \([0-9]*\)\([KM]\?\).*/\1 \2/p" | head -1)
[ -n "$count" ] || { echo "export-profile: perf recorded no samples" >&2; exit 1; }
perf report -i "$data" --stdio --no-children --sort dso,sym --percent-limit 0 -g none 2>/dev/null |
    python3 -c '
import re, sys
rate, frames = int(sys.argv[1]), int(sys.argv[2])
number, unit = (sys.argv[3].split() + [""])[:2]
count = float(number) * {"": 1, "K": 1e3, "M": 1e6}[unit]
stages = ["decode", "CPU conversion", "GL shading", "GL compile", "copies", "encode", "kernel", "other"]
shares = dict.fromkeys(stages, 0.0)
def stage(dso, sym):
    if dso.startswith("libx264"): return "encode"
    if dso.startswith("libavcodec"): return "encode" if "aac" in sym.lower() else "decode"
    if dso.startswith("libavformat"): return "decode"
    if dso.startswith(("libswscale", "libswresample")): return "CPU conversion"
    if dso.startswith("libLLVM"): return "GL compile"
    if any(k in sym for k in ("memcpy", "memmove", "memset", "util_format", "clear_page", "copy_user")): return "copies"
    if dso.startswith("[kernel"): return "kernel"
    if dso.startswith(("[unknown]", "[JIT]", "perf-", "//anon", "[anon", "swrast", "libgallium", "libLLVM")):
        return "GL shading"
    return "other"
for line in sys.stdin:
    # "share%  object  [.] symbol"; the object may hold spaces ("[JIT] tid 42").
    m = re.match(r"\s*([\d.]+)%\s+(.*?)\s+\[[.k]\]\s+(.*)", line)
    if m:
        shares[stage(m.group(2).strip(), m.group(3))] += float(m.group(1))
seconds = count / rate
print(f"CPU {seconds:.1f} s over {frames} frames ({1000 * seconds / frames:.1f} ms a frame)")
print(f"  (samples read: {sum(shares.values()):.1f} %)")
for s in stages:
    print(f"  {s:15s} {shares[s] * seconds * 1000 / 100 / frames:7.1f} ms/frame  {shares[s]:5.1f} %")
' "$rate" "$frames" "$count"
