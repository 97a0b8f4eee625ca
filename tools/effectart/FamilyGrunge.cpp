// Grunge pictures (texture/grunge/...): grey 512 x 288 textures of dirt on
// light ground, for the grunge background (mapped to two colours) and the
// bump-mapping effects (read as height). brush/NN are ten kinds of marks
// (dry brush, splatter, scratches, stains, crackle, halftone dirt, rust,
// distress, rough strokes, dust) in four variants each; brush/NN_bg sets
// brush NN on a mottled paper ground; concrete, metal, vignette and other
// are the surfaces their names say.
#include <cmath>
#include <string>

#include "ArtFamily.h"
#include "GeneratorArt.h"

namespace effectart {

namespace grunge {

using namespace gen;

// The 16:9 shape is built into the marks and surfaces: 0.889 in Vignette and 0.89 in the strokes
// are half of 512 / 288 = 1.778, the middle of u. A sheet of another shape needs those constants
// changed too.
constexpr int kWidth = 512;
constexpr int kHeight = 288;

// Each mark function answers the darkness (0 clean .. 1 full ink) at (u, v),
// u across 0..16/9 and v down 0..1, for a variant seed s.

VX_GEN_FAST float DryBrush(float u, float v, uint32_t s)
{
    // Dry strokes dragged across the whole sheet, overlapping, each broken
    // into bristle streaks with ragged edges and ends, over fine dry specks:
    // marks at every scale, all crisp.
    float ink = 0.0f;
    // One ragged noise value serves the nine strokes at this point, roughening their sides and
    // ends alike, so it is worked out once before the loop.
    const float rag = Fbm(u * 30.0f, v * 30.0f, s + 7u, 3) - 0.5f;
    for (int k = 0; k < 9; ++k) {
        // Each stroke gets its own ninth of the height, jittered inside it, so the sheet is
        // covered without large gaps. The tilt turns about u = 0.89, which keeps a stroke's height
        // at mid-sheet while its ends swing. With k = 4 and a first hash of 0.5 the line lies near
        // 0.5.
        const float centre = -0.05f + 1.1f * (k + Hash2(k, 1, s)) / 9.0f + (Hash2(k, 6, s) - 0.5f) * 0.3f * (u - 0.89f) +
                             0.03f * std::sin(u * (2.0f + k) + Hash2(k, 2, s) * 6.0f);
        const float width = 0.03f + 0.07f * Hash2(k, 3, s);
        const float band = Smooth(width + 0.01f, width - 0.01f, std::fabs(v - centre) + rag * 0.05f);
        // With both hashes at 0.5 the stroke runs from 0.25 to 1.45. A start below 0 or an end
        // past 1.78 simply leaves that end off the sheet.
        const float start = -0.2f + 0.9f * Hash2(k, 4, s), end = start + 0.7f + 1.0f * Hash2(k, 5, s);
        const float along = Smooth(start, start + 0.05f, u + rag * 0.2f) * Smooth(end, end - 0.05f, u + rag * 0.2f);
        // Streaks along the stroke; the paint runs out toward its end.
        const float bristles = Fbm(u * 4.0f, v * 70.0f, s + k, 3);
        const float fade = Clamp01((u - start) / std::max(end - start, 0.1f));
        // The threshold climbs along the stroke, from 0.38..0.46 at its start to 0.58..0.66 at its
        // end, so fewer bristle streaks pass and the paint seems to run out.
        const float dry = Smooth(0.38f + 0.2f * fade, 0.46f + 0.2f * fade, bristles);
        // The maximum, not a sum, joins overlapping strokes, so crossings don't build up past full
        // ink.
        ink = std::max(ink, band * along * dry * (0.75f + 0.25f * Hash2(k, 7, s)));
    }
    const float specks = Smooth(0.71f, 0.75f, Fbm(u * 40.0f, v * 40.0f, s + 11u, 2));
    return std::max(ink, specks * 0.8f);
}

// Lays three grids of cells over each other, at 3, 10 and 17 cells per unit, each cell holding at
// most one drop. The darkest layer wins.
VX_GEN_FAST float Splatter(float u, float v, uint32_t s)
{
    float ink = 0.0f;
    // Big drops with ragged rims, small satellites around.
    for (int scale = 0; scale < 3; ++scale) {
        const float density = 3.0f + 7.0f * scale;
        const Cells c = Cellular(u * density, v * density, s + scale * 31u);
        // The keep-or-drop choice hangs on the cell's id, not on the point, so every point of a
        // cell agrees and no drop is cut in half. Scaling by 1e6 turns the fractional id into
        // distinct integer keys for the hash.
        const float keep = Hash2(static_cast<int>(c.id * 1e6f), scale, s) < (scale == 0 ? 0.35f : 0.5f) ? 1.0f : 0.0f;
        // The radius is in cell units. An id of 0.5 gives 0.245 * 1.4 = 0.343 of a cell in the
        // coarsest layer, about 0.11 of the picture height after dividing by the density of 3.
        const float radius = (0.12f + 0.25f * c.id) * (scale == 0 ? 1.4f : 0.8f);
        const float rag = (Fbm(u * 40.0f, v * 40.0f, s + 5u, 3) - 0.5f) * 0.25f;
        ink = std::max(ink, keep * Smooth(radius + 0.03f, radius - 0.03f, c.f1 + rag));
    }
    return ink;
}

// The scratches of one seed, worked out once per picture and thread.
struct ScratchSet {
    static constexpr int kCount = 70;
    uint32_t seed = 0;
    // Needed beside the seed because 0 is a valid seed and also the initial value; without the
    // flag, a first request for seed 0 would return unfilled arrays.
    bool made = false;
    float x0[kCount], y0[kCount], dx[kCount], dy[kCount], len[kCount], width[kCount], strength[kCount];
};

// Returns this thread's single set, refilled only when the seed changes. The reference stays
// valid, but its contents change at the next call with another seed on the same thread, so finish
// with one set before asking for the next. Alternating two seeds per pixel would rebuild 70
// scratches each time.
const ScratchSet& ScratchesOf(uint32_t s)
{
    thread_local ScratchSet set;
    if (!set.made || set.seed != s) {
        for (int k = 0; k < ScratchSet::kCount; ++k) {
            set.x0[k] = Hash2(k, 1, s) * 1.9f - 0.1f;
            set.y0[k] = Hash2(k, 2, s) * 1.2f - 0.1f;
            // Scratches lean slightly around the horizontal; each third one is turned by a further
            // 1.4 radians, about 80 degrees, so steep lines cross the flat ones.
            const float a = (Hash2(k, 3, s) - 0.5f) * 1.2f + (k % 3 == 0 ? 1.4f : 0.0f);
            set.dx[k] = std::cos(a);
            set.dy[k] = std::sin(a);
            set.len[k] = 0.1f + 0.5f * Hash2(k, 4, s);
            set.width[k] = 0.0008f + 0.002f * Hash2(k, 5, s);
            set.strength[k] = 0.5f + 0.5f * Hash2(k, 6, s);
        }
        set.seed = s;
        set.made = true;
    }
    return set;
}

// Turns the point into each scratch's own frame, along and across the line, and leaves early when
// it is out of reach. The costlier distance is taken only for the few scratches close by.
VX_GEN_FAST float Scratches(float u, float v, uint32_t s)
{
    const ScratchSet& set = ScratchesOf(s);
    float ink = 0.0f;
    for (int k = 0; k < ScratchSet::kCount; ++k) {
        const float rx = u - set.x0[k], ry = v - set.y0[k];
        const float w = set.width[k];
        // Quick reject: farther from the line's box than its width.
        const float along = rx * set.dx[k] + ry * set.dy[k];
        // The margin of 2w equals the outer limit of the falloff used for the ink below. Widening
        // that falloff means widening both rejects, or the scratches get clipped edges.
        if (along < -2.0f * w || along > set.len[k] + 2.0f * w)
            continue;
        const float across = std::fabs(-rx * set.dy[k] + ry * set.dx[k]);
        if (across > 2.0f * w)
            continue;
        const float t = Clamp01(along / set.len[k]);
        const float d = std::hypot(rx - set.dx[k] * set.len[k] * t, ry - set.dy[k] * set.len[k] * t);
        // The sine tapers the ink to nothing at both ends and peaks halfway, so a scratch has no
        // blunt tips.
        ink = std::max(ink, Smooth(w * 2.0f, w * 0.5f, d) * std::sin(t * 3.14159f) * set.strength[k]);
    }
    return ink;
}

VX_GEN_FAST float Stains(float u, float v, uint32_t s)
{
    float ink = 0.0f;
    for (int k = 0; k < 5; ++k) {
        const float cx = 0.2f + 1.4f * Hash2(k, 1, s), cy = 0.15f + 0.7f * Hash2(k, 2, s);
        const float r = 0.1f + 0.2f * Hash2(k, 3, s);
        const float a = std::atan2(v - cy, u - cx);
        // The noise is read on a circle, through the cosine and sine of the angle. Reading it by
        // the angle itself would leave a visible jump where atan2 wraps from pi to -pi.
        const float wobble = (Fbm(std::cos(a) * 2.0f + k, std::sin(a) * 2.0f, s + 9u, 3) - 0.5f) * r * 0.5f;
        // Signed distance to the wobbling rim: negative inside, zero on the rim. The ring uses its
        // absolute value, the fill its sign.
        const float d = std::hypot(u - cx, v - cy) - r - wobble;
        const float ring = Smooth(0.02f, 0.0f, std::fabs(d)) * 0.8f; // the dried rim
        const float fill = Smooth(0.01f, -0.02f, d) * (0.15f + 0.15f * Fbm(u * 8.0f, v * 8.0f, s, 3));
        ink = std::max(ink, std::max(ring, fill));
    }
    return ink;
}

VX_GEN_FAST float Crackle(float u, float v, uint32_t s)
{
    const float density = 6.0f + 6.0f * Hash2(1, 1, s);
    const float wu = u + 0.04f * Fbm(u * 5.0f, v * 5.0f, s + 1u, 3);
    const float wv = v + 0.04f * Fbm(u * 5.0f + 9.0f, v * 5.0f, s + 2u, 3);
    const Cells c = Cellular(wu * density, wv * density, s);
    // The nearest and second nearest cell points are equally far on a cell's border, so f2 - f1
    // falls to 0 there and draws the cracks.
    const float edge = Smooth(0.06f, 0.0f, c.f2 - c.f1);
    // A second net, three times finer and half as dark, shows only in patches chosen by
    // low-frequency noise.
    const Cells f = Cellular(wu * density * 3.0f, wv * density * 3.0f, s + 7u);
    const float fine = Smooth(0.05f, 0.0f, f.f2 - f.f1) * 0.5f;
    return std::max(edge, fine * Smooth(0.4f, 0.7f, Fbm(u * 3.0f, v * 3.0f, s + 3u, 3)));
}

VX_GEN_FAST float Halftone(float u, float v, uint32_t s)
{
    const float cells = 60.0f;
    const float a = 0.785f;
    const float ru = u * std::cos(a) - v * std::sin(a), rv = u * std::sin(a) + v * std::cos(a);
    const float gu = ru * cells, gv = rv * cells;
    // Position inside the dot's cell, measured from its centre, so each axis runs from -0.5 to
    // 0.5.
    const float fu = gu - std::floor(gu) - 0.5f, fv = gv - std::floor(gv) - 0.5f;
    const float tone = Smooth(0.3f, 0.75f, Fbm(u * 2.5f, v * 2.5f, s, 4));
    // The square root makes a dot's area, not its radius, follow the tone: a tone of 0.25 gives
    // half the full radius. At full tone 0.55 passes the half cell of 0.5, so neighbouring dots
    // merge, while the cell corners at 0.707 stay light.
    const float r = 0.55f * std::sqrt(tone);
    return Smooth(r + 0.06f, r - 0.06f, std::hypot(fu, fv)) * (0.6f + 0.4f * tone);
}

VX_GEN_FAST float Rust(float u, float v, uint32_t s)
{
    const float wu = Fbm(u * 3.0f, v * 3.0f, s + 4u, 4), wv = Fbm(u * 3.0f + 5.0f, v * 3.0f, s + 5u, 4);
    // Two other noises shift the place where this one is read, which bends round blobs into
    // flowing, eaten-away shapes.
    const float n = Fbm(u * 4.0f + wu * 2.0f, v * 4.0f + wv * 2.0f, s, 6);
    const float pits = Smooth(0.62f, 0.75f, Fbm(u * 30.0f, v * 30.0f, s + 6u, 3));
    // The clamp matters where pits fall on heavy rust: 0.85 + 0.4 would pass full ink.
    return Clamp01(Smooth(0.45f, 0.7f, n) * 0.85f + pits * 0.4f);
}

VX_GEN_FAST float Distress(float u, float v, uint32_t s)
{
    const float grain = Fbm(u * 120.0f, v * 120.0f, s, 2);
    const float blotch = Smooth(0.5f, 0.72f, Fbm(u * 2.0f, v * 2.0f, s + 1u, 5));
    const float flakes = Smooth(0.66f, 0.7f, Fbm(u * 9.0f, v * 9.0f, s + 2u, 4));
    return Clamp01(blotch * 0.6f + flakes * 0.8f + (grain - 0.5f) * 0.5f);
}

VX_GEN_FAST float RoughStroke(float u, float v, uint32_t s)
{
    // One broad stroke across, ragged at its edges and ends.
    const float tilt = (Hash2(1, 1, s) - 0.5f) * 0.5f;
    const float centre = 0.5f + tilt * (u - 0.89f) + 0.05f * std::sin(u * 3.0f + s);
    const float width = 0.18f + 0.12f * Hash2(1, 2, s);
    const float rag = (Fbm(u * 25.0f, v * 25.0f, s, 4) - 0.5f) * 0.12f;
    const float body = Smooth(width + 0.01f, width - 0.01f, std::fabs(v - centre) + rag);
    // The fades lie inside the sheet, at 0.1..0.3 and 1.5..1.7 of 1.78, so both ragged ends stay
    // in view.
    const float ends = Smooth(0.1f, 0.3f, u + rag) * Smooth(1.7f, 1.5f, u + rag);
    const float streaks = 0.75f + 0.25f * Fbm(u * 2.0f, v * 60.0f, s + 3u, 3);
    return body * ends * streaks;
}

VX_GEN_FAST float Dust(float u, float v, uint32_t s)
{
    float ink = 0.0f;
    for (int scale = 0; scale < 2; ++scale) {
        const float density = 40.0f + 80.0f * scale;
        const Cells c = Cellular(u * density, v * density, s + scale * 13u);
        const float keep = c.id < 0.25f ? 1.0f : 0.0f;
        // Kept ids lie below 0.25, so multiplying by 4 stretches them over 0..1: an id of 0.2
        // gives a strength of 0.88.
        ink = std::max(ink, keep * Smooth(0.18f, 0.08f, c.f1) * (0.4f + 0.6f * c.id * 4.0f));
    }
    // A few hairs.
    for (int k = 0; k < 8; ++k) {
        const float cx = Hash2(k, 1, s) * 1.78f, cy = Hash2(k, 2, s);
        const float a = Hash2(k, 3, s) * 6.28f;
        const float t = (u - cx) * std::cos(a) + (v - cy) * std::sin(a);
        // Limits a hair to 0.08 on either side of its centre; the bend below makes roughly one
        // full wave over that length.
        if (std::fabs(t) > 0.08f)
            continue;
        const float bend = 0.02f * std::sin(t * 40.0f + k);
        const float d = std::fabs(-(u - cx) * std::sin(a) + (v - cy) * std::cos(a) - bend);
        ink = std::max(ink, Smooth(0.002f, 0.0005f, d) * 0.8f);
    }
    return ink;
}

using Mark = float (*)(float, float, uint32_t);
// The order is the brush numbering: brush 1 takes the first entry. Vignette also picks from this
// table by position, so reordering or adding entries changes both, and the literal 10 in their
// index sums must match the count.
constexpr Mark kMarks[] = {DryBrush, Splatter, Scratches, Stains, Crackle, Halftone, Rust, Distress, RoughStroke, Dust};

// Light paper ground, mottled.
VX_GEN_FAST float Paper(float u, float v, uint32_t s)
{
    return 0.62f + 0.16f * Fbm(u * 3.0f, v * 3.0f, s, 5) + 0.05f * (Fbm(u * 80.0f, v * 80.0f, s + 1u, 2) - 0.5f);
}

VX_GEN_FAST float Concrete(float u, float v, uint32_t s, int kind)
{
    // 01 smooth and light, 02 coarse and darker with larger pores, old and
    // wall weathered.
    const float coarse = kind == 1 ? 1.0f : 0.0f;
    const float base = 0.55f - 0.15f * coarse + (0.25f + 0.1f * coarse) * Fbm(u * (4.0f - 2.0f * coarse), v * (4.0f - 2.0f * coarse), s, 6);
    const Cells pores = Cellular(u * (70.0f - 35.0f * coarse), v * (70.0f - 35.0f * coarse), s + 3u);
    // Coarse concrete keeps pores in more of its cells, below 0.5 instead of 0.3, and its cells
    // are twice as wide.
    const float pore = pores.id < 0.3f + 0.2f * coarse ? Smooth(0.25f, 0.12f, pores.f1) * (0.5f + 0.3f * coarse) : 0.0f;
    float g = base - pore - 0.08f * (Fbm(u * 150.0f, v * 150.0f, s + 4u, 2) - 0.5f);
    if (kind >= 2) // old and wall: stains and cracks
        g -= 0.3f * Stains(u, v, s + 11u) + 0.5f * Smooth(0.015f, 0.0f, Cellular(u * 2.5f, v * 2.5f, s + 5u).f2 -
                                                                           Cellular(u * 2.5f, v * 2.5f, s + 5u).f1) *
                                                   Smooth(0.45f, 0.6f, Fbm(u * 2.0f, v * 2.0f, s + 6u, 3));
    if (kind == 3) { // wall: block joints
        // Every second course is shifted by half a block, as in brickwork. At v = 0.3 the course
        // is 1, so its upright joints move by 0.5.
        const float bu = u * 4.0f + (static_cast<int>(std::floor(v * 4.0f)) % 2) * 0.5f, bv = v * 4.0f;
        const float jd = std::min(std::fabs(bu - std::round(bu)), std::fabs(bv - std::round(bv)));
        g -= 0.35f * Smooth(0.03f, 0.01f, jd);
    }
    return g;
}

VX_GEN_FAST float Metal(float u, float v, uint32_t s, int kind)
{
    // The noise changes 300 times faster down than across, which draws it out into horizontal
    // brushed streaks.
    float g = 0.6f + 0.2f * Fbm(u * 0.5f, v * 150.0f, s, 3) + 0.08f * Fbm(u * 3.0f, v * 3.0f, s + 1u, 4);
    g -= 0.45f * Scratches(u, v, s + 2u);
    if (kind == 2) // rusty
        g -= 0.5f * Rust(u, v, s + 3u) * Smooth(0.4f, 0.7f, Fbm(u * 1.5f, v * 1.5f, s + 4u, 4));
    return g;
}

VX_GEN_FAST float Vignette(float u, float v, uint32_t s, int kind)
{
    const float du = (u - 0.889f) / 0.889f, dv = (v - 0.5f) / 0.5f;
    // Gives 0 in the centre, about 0.89 at the side middles, 0.95 at top and bottom and 1.30 in
    // the corners, so corners darken first.
    const float r = std::sqrt(du * du * 0.8f + dv * dv * 0.9f);
    const float rough = Fbm(u * 5.0f, v * 5.0f, s, 6);
    const float edge = Smooth(0.55f + 0.1f * kind, 1.25f, r + (rough - 0.5f) * 0.6f);
    // Steps of three through the table give kinds 0 to 3 dry brush, stains, rust and dust. The
    // kind must not be negative, since the remainder would be too.
    const float dirt = kMarks[(kind * 3) % 10](u, v, s + 1u) * Smooth(0.4f, 1.0f, r);
    return 0.95f - 0.85f * edge - 0.4f * dirt;
}

VX_GEN_FAST float Other(float u, float v, uint32_t s, int n)
{
    switch (n) {
    case 1: { // paper fibres
        float g = 0.82f + 0.08f * Fbm(u * 6.0f, v * 6.0f, s, 4);
        for (int k = 0; k < 3; ++k)
            g -= 0.06f * Smooth(0.7f, 0.8f, Fbm(u * 20.0f + k * 7.0f, v * 20.0f * (k + 1), s + k, 3));
        return g;
    }
    case 2: { // crumpled paper: faceted light
        const Cells c = Cellular(u * 6.0f, v * 6.0f, s);
        return 0.55f + 0.3f * c.id + 0.15f * Smooth(0.0f, 0.1f, c.f2 - c.f1) - 0.1f * Fbm(u * 30.0f, v * 30.0f, s, 2);
    }
    case 3: { // coarse canvas weave, light
        const float a = std::sin(u * 300.0f) * std::sin(v * 300.0f);
        return 0.8f + 0.15f * a + 0.2f * (Fbm(u * 4.0f, v * 4.0f, s, 4) - 0.5f);
    }
    case 4: // old film: scratches and dust on a dark, uneven frame
        // Squeezing u to 0.6..1.13 stretches the scratches sideways to over three times their
        // length.
        return 0.3f + 0.25f * Fbm(u * 2.0f, v * 2.0f, s + 2u, 4) + 0.6f * Scratches(u * 0.3f + 0.6f, v, s) + 0.5f * Dust(u, v, s + 1u);
    case 5: { // water stains
        return 0.85f - 0.5f * Stains(u, v, s) - 0.3f * Stains(u, v, s + 5u);
    }
    case 6: { // peeling paint
        const float flake = Smooth(0.55f, 0.57f, Fbm(u * 5.0f, v * 5.0f, s, 6));
        // 0.56 is the middle of the flake's own threshold band, and the noise is the same, so the
        // dark rim follows the flake's edge exactly.
        const float rim = Smooth(0.03f, 0.0f, std::fabs(Fbm(u * 5.0f, v * 5.0f, s, 6) - 0.56f));
        return 0.8f - 0.35f * flake - 0.3f * rim + 0.05f * Fbm(u * 60.0f, v * 60.0f, s + 1u, 2);
    }
    case 7: { // bark
        const float n = Fbm(u * 4.0f, v * 0.8f, s, 5);
        const float ridges = std::fabs(std::sin((u * 14.0f + n * 5.0f) * 3.14159f));
        return 0.25f + 0.55f * std::pow(ridges, 0.6f) * (0.7f + 0.3f * Fbm(u * 30.0f, v * 6.0f, s + 1u, 3));
    }
    case 8: { // sand
        return 0.6f + 0.25f * Fbm(u * 200.0f, v * 200.0f, s, 2) + 0.1f * std::sin(u * 30.0f + 6.0f * Fbm(u * 2.0f, v * 2.0f, s + 1u, 3));
    }
    case 9: // stone
        return Concrete(u, v, s, 1) * 0.6f + 0.35f * Cellular(u * 5.0f, v * 5.0f, s + 8u).f1;
    case 10: // halftone over smudges
        return 0.9f - 0.6f * Halftone(u, v, s) - 0.2f * Rust(u, v, s + 2u);
    default: // grunge collage
        return 0.85f - 0.4f * Distress(u, v, s) - 0.4f * Scratches(u, v, s + 1u) - 0.3f * Splatter(u, v, s + 2u);
    }
}

} // namespace grunge

QImage DrawGrunge(const ArtEntry& entry)
{
    using namespace grunge;
    const std::string folder = PathFolder(entry.path);
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is taken as the
    // file name.
    const std::string file = entry.path.substr(entry.path.rfind('/') + 1);
    const int n = PathNumber(entry.path);
    const uint32_t seed = Hash(static_cast<uint32_t>(entry.index) * 7919u);
    const float aspect = static_cast<float>(kWidth) / kHeight;
    auto uv = [aspect](float x, float y) { return std::pair<float, float>(x / kWidth * aspect, y / kHeight); };
    if (folder == "brush") {
        const bool onPaper = file.find("_bg") != std::string::npos;
        // Numbers past 10 run through the kinds again: 11 is dry brush, 23 is scratches. Adding 10
        // keeps the index in range when the number is 0.
        const Mark mark = kMarks[(n - 1 + 10) % 10];
        // Seeded by the brush number rather than the entry's index, so pictures sharing a number
        // show the same marks, while the paper ground varies with the entry.
        const uint32_t brushSeed = Hash(static_cast<uint32_t>(n) * 104729u);
        return GreyImage(kWidth, kHeight, [&](float x, float y) {
            const auto [u, v] = uv(x, y);
            const float ink = mark(u, v, brushSeed);
            // Ink multiplies the paper, so its mottling still shows through: full ink leaves 15
            // percent of it. On the plain ground full ink leaves 0.08.
            return onPaper ? Paper(u, v, seed) * (1.0f - 0.85f * ink) : 1.0f - 0.92f * ink;
        });
    }
    return GreyImage(kWidth, kHeight, [&](float x, float y) {
        const auto [u, v] = uv(x, y);
        if (folder == "concrete")
            return Concrete(u, v, seed, file == "old.png" ? 2 : (file == "wall.png" ? 3 : n - 1));
        if (folder == "metal")
            return Metal(u, v, seed, n);
        if (folder == "vignette")
            return Vignette(u, v, seed, n - 1);
        // Any folder not matched above lands here, and numbers outside 1 to 10 get the collage.
        return Other(u, v, seed, n);
    });
}

} // namespace effectart
