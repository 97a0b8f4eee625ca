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
# Each line's sample count (-n), not its share: the shares print rounded to
# 0.01 %, and the shaders' thousands of JIT addresses each fall below that
# (summed shares missed a quarter of the samples).
# The benchmark makes its media with ffmpeg (and runs the peers) as child
# processes, which perf follows: their samples are no part of the export.
perf report -i "$data" --stdio --no-children -n --sort comm,dso,sym --percent-limit 0 -g none 2>/dev/null |
    python3 -c '
import re, sys
rate, frames = int(sys.argv[1]), int(sys.argv[2])
stages = ["decode", "CPU conversion", "GL shading", "GL compile", "copies", "encode", "kernel", "other"]
samples = dict.fromkeys(stages, 0)
children = 0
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
    # "share%  samples  command  object  [.] symbol", columns two spaces
    # apart; the command and the object may hold spaces ("Thread (pooled)",
    # "[JIT] tid 42").
    m = re.match(r"\s*[\d.]+%\s+(\d+)\s+(.+?)\s{2,}(.*?)\s+\[[.k]\]\s+(.*)", line)
    if not m:
        continue
    if m.group(2) in ("ffmpeg", "melt"):
        children += int(m.group(1))
    else:
        samples[stage(m.group(3).strip(), m.group(4))] += int(m.group(1))
total = sum(samples.values())
if not total:
    sys.exit("export-profile: perf recorded no samples of the export")
seconds = total / rate
print(f"CPU {seconds:.1f} s over {frames} frames ({1000 * seconds / frames:.1f} ms a frame); "
      f"{children / rate:.1f} s more in ffmpeg making the media or running a peer")
for s in stages:
    print(f"  {s:15s} {1000 * samples[s] / rate / frames:7.1f} ms/frame  {100 * samples[s] / total:5.1f} %")
' "$rate" "$frames"
