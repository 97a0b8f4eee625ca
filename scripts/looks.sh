#!/usr/bin/env bash
# Renders the effect goldens (at full precision, not the golden test's
# tolerance) and every contact sheet the tests draw, and compares them byte
# for byte with a reference folder: for refactors that must not change a look.
#   scripts/looks.sh DIR   DIR absent: renders the reference into it.
#                          DIR present: renders into DIR.new and compares;
#                          exit 1 and the differing files named on a difference.
# Uses the sanitizer build (build/asan: VXGLVFilterTests and qvcontactsheet);
# BUILD=folder names another.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/asan}
[ $# -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
ref=$1
out=$ref
[ -d "$ref" ] && out=$ref.new
rm -rf "$out"
mkdir -p "$out/golden" "$out/sheets"

runtime=$(mktemp -d /tmp/qorvantel-looks.XXXXXX)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0

VX_GOLDEN_OUT="$out/golden" "$build/bin/VXGLVFilterTests" --gtest_filter='Families/EffectGolden.*' >"$out/golden.log" 2>&1 ||
    { echo "the golden test failed (see $out/golden.log)" >&2; exit 1; }

# The sheets of tests/tools/CMakeLists.txt, with the same options.
sheet() { "$build/tools/qvcontactsheet" "$@" 2>>"$out/sheets.log" >/dev/null || { echo "a sheet failed: $*" >&2; exit 1; }; }
sheet --prefix core --out "$out/sheets/core.png" --cell 64x36
for p in effects/transform/ overlays/; do
    sheet --prefix $p --out "$out/sheets/further-$(echo $p | tr / _).png" --cell 96x54 --time 0.45 --further 1
done
for p in transitions/ backgrounds/ shapes/ effects/alpha_crop_mask/ effects/art/ effects/color_adjust/ \
    effects/distortion/ effects/figure/ effects/image_adjust/ effects/lut/ effects/property/ effects/video/ color/; do
    sheet --prefix $p --out "$out/sheets/sheet-$(echo $p | tr / _).png" --cell 64x36 --further 1
done

if [ "$out" = "$ref" ]; then
    echo "reference: $(ls "$ref"/golden "$ref"/sheets | grep -c png) pictures in $ref"
    exit 0
fi
differ=0
for f in "$ref"/golden/*.png "$ref"/sheets/*.png; do
    rel=${f#"$ref"/}
    cmp -s "$f" "$out/$rel" || { echo "differs: $rel"; differ=1; }
done
[ "$(ls "$ref"/golden "$ref"/sheets | grep -c png)" = "$(ls "$out"/golden "$out"/sheets | grep -c png)" ] ||
    { echo "the number of pictures differs"; differ=1; }
[ $differ = 0 ] && echo "identical: $(ls "$out"/golden "$out"/sheets | grep -c png) pictures"
exit $differ
