// Duotone pictures (bg/duotone/01.png ... 30.png): grey 512 x 288 images
// with a full range of tones, which the duotone background maps onto its
// two colours: halftones, ripples, contour lines, mosaics, clouds, stone,
// wood, paper, bokeh, sunbursts, smoke and other graphic surfaces.
#include <cmath>

#include "ArtFamily.h"
#include "GeneratorMaterials.h"

namespace effectart {

namespace duotone {

using namespace gen;

// The two sizes fix the literals in Tone: 512 / 288 is 1.78, the width of the picture in heights,
// and 0.889 is half of it. A change of shape has to change those literals too.
constexpr int kWidth = 512;
constexpr int kHeight = 288;

// One call gives the grey of one point, so everything random in a pattern must come from s and
// fixed counters, never from state kept between calls. Numbers outside 1 to 29, and so picture 30,
// take the default branch.
VX_GEN_FAST float Tone(int n, float u, float v, uint32_t s)
{
    // u 0..1.78 across, v 0..1 down.
    const float cu = u - 0.889f, cv = v - 0.5f;
    // Distance from the centre reaches about 1.02 in the corners. The angle jumps between -pi and
    // pi on the left, so patterns built on it multiply it by whole numbers (24, 9) to close
    // without a seam.
    const float r = std::hypot(cu, cv), a = std::atan2(cv, cu);
    switch (n) {
    case 1: { // halftone over a diagonal ramp
        const float g = Clamp01((u / 1.78f + v) * 0.5f + 0.2f * (Fbm(u * 2.0f, v * 2.0f, s, 3) - 0.5f));
        // Forty cells to a height make each 7.2 pixels wide; the offsets run from -0.5 to 0.5
        // around the cell's middle.
        const float fu = std::fmod(u * 40.0f, 1.0f) - 0.5f, fv = std::fmod(v * 40.0f, 1.0f) - 0.5f;
        // The square root makes a dot's area, not its radius, follow the ramp: g = 0.75 gives
        // radius 0.31, while g = 0 gives 0.62, past the half cell of 0.5, so neighbouring dots
        // merge.
        return Smooth(0.05f, -0.05f, std::hypot(fu, fv) - 0.62f * std::sqrt(1.0f - g));
    }
    case 2: return 0.5f + 0.5f * std::cos(r * 70.0f - 8.0f * Fbm(u * 2.0f, v * 2.0f, s, 3)) * std::exp(-r * 1.2f);
    case 3: { // contour lines
        const float h = Fbm(u * 2.5f, v * 2.5f, s, 5) * 14.0f;
        // Distance to the nearest whole height, at most 0.5: h = 3.9 gives 0.1. A line therefore
        // runs wherever h crosses a whole number.
        const float d = std::fabs(h - std::round(h));
        return 0.85f - 0.65f * Smooth(0.12f, 0.04f, d) + 0.1f * (h / 14.0f - 0.5f);
    }
    case 4: { // hexagon-ish mosaic
        const Cells c = Cellular(u * 12.0f, v * 12.0f, s);
        return (0.15f + 0.8f * c.id) * Smooth(0.0f, 0.08f, c.f2 - c.f1);
    }
    case 5: { // low-poly facets
        const Cells c = Cellular(u * 5.0f, v * 5.0f, s);
        return 0.2f + 0.6f * c.id + 0.2f * (1.0f - v);
    }
    case 6: return Smooth(0.25f, 0.8f, Fbm(u * 2.0f, v * 2.0f, s, 7));
    // The palette is neutral grey, so one channel is enough for the tone.
    case 7: { const Rgb m = Marble(u * 0.7f, v * 0.7f, s, {Rgb{0, 0, 0}, Rgb{0.6f, 0.6f, 0.6f}, Rgb{1, 1, 1}}, false); return m.r; }
    case 8: { const Rgb w = Wood(u * 0.6f, v, s, {Rgb{0, 0, 0}, Rgb{0.5f, 0.5f, 0.5f}, Rgb{1, 1, 1}}, false, 3); return w.r; }
    case 9: { // crumpled paper
        const Cells c = Cellular(u * 7.0f, v * 7.0f, s);
        return 0.45f + 0.45f * c.id + 0.1f * Smooth(0.0f, 0.06f, c.f2 - c.f1);
    }
    case 10: { // broad brush strokes
        float t = 0.9f;
        for (int k = 0; k < 5; ++k) {
            const float centre = 0.1f + 0.2f * k + 0.05f * std::sin(u * 3.0f + k);
            const float rag = (Fbm(u * 20.0f, v * 20.0f, s + k, 3) - 0.5f) * 0.06f;
            const float body = Smooth(0.07f, 0.05f, std::fabs(v - centre) + rag);
            // Each stroke is mixed over the result of the earlier ones, so the loop order decides
            // which lies on top; the base tone rises from 0.15 to 0.63.
            t = Mix(t, 0.15f + 0.15f * Fbm(u * 2.0f, v * 50.0f, s + k, 3) + 0.12f * k, body);
        }
        return t;
    }
    case 11: return 0.5f + 0.5f * std::sin(v * 60.0f + 3.0f * std::sin(u * 6.0f) + 4.0f * Fbm(u * 1.5f, v * 1.5f, s, 3));
    case 12: { // bokeh
        float t = 0.12f + 0.2f * (1.0f - r);
        for (int k = 0; k < 40; ++k) {
            // The second argument keeps the draws for place, radius and brightness apart. They
            // depend on k and s only, so every pixel sees the same forty discs.
            const float bx = Hash2(k, 1, s) * 1.78f, by = Hash2(k, 2, s), br = 0.03f + 0.08f * Hash2(k, 3, s);
            const float d = std::hypot(u - bx, v - by);
            t += (0.25f + 0.35f * Hash2(k, 4, s)) * Smooth(br, br * 0.85f, d) * (0.8f + 0.2f * Smooth(br * 0.7f, br, d));
        }
        return t;
    }
    case 13: { // terrazzo
        const Cells c = Cellular(u * 18.0f, v * 18.0f, s);
        return c.id > 0.5f ? (c.f1 < 0.28f ? 0.1f + 0.5f * c.id : 0.85f) : 0.85f - 0.05f * Fbm(u * 40.0f, v * 40.0f, s, 2);
    }
    // The rays' contrast fades towards the centre, where they crowd together: at r = 0.02 one
    // period is only about 1.5 pixels.
    case 14: return 0.5f + 0.5f * std::sin((u + v) * 25.0f + 2.0f * Fbm(u, v, s, 3));
    case 15: return 0.5f + 0.35f * std::cos(a * 24.0f) * Smooth(0.02f, 0.2f, r) + 0.15f * (1.0f - r);
    case 16: { // leaf veins
        const Cells c = Cellular(u * 9.0f + 0.4f * Fbm(u * 3.0f, v * 3.0f, s, 3), v * 9.0f, s + 1u);
        return 0.35f + 0.4f * Fbm(u * 6.0f, v * 6.0f, s + 2u, 4) + 0.35f * Smooth(0.08f, 0.0f, c.f2 - c.f1);
    }
    case 17: return 0.45f + 0.3f * Fbm(u * 5.0f, v * 5.0f, s, 6) - 0.2f * (Cellular(u * 60.0f, v * 60.0f, s).id < 0.2f ? 1.0f : 0.0f);
    case 18: return 0.5f + 0.45f * std::sin(u * 9.0f + 5.0f * Fbm(u * 0.8f, v * 2.0f, s, 4)) * (0.8f + 0.2f * Fbm(u * 80.0f, v * 80.0f, s, 1));
    case 19: {
        const Cells c = Cellular(u * 7.0f + 0.4f * Fbm(u * 2.0f, v * 2.0f, s, 3), v * 7.0f, s);
        return 0.2f + 0.8f * std::pow(Clamp01(1.0f - (c.f2 - c.f1) * 3.0f), 3.0f);
    }
    case 20: {
        const Cells c = Cellular(u * 8.0f, v * 8.0f, s);
        return 0.8f - 0.7f * Smooth(0.05f, 0.0f, c.f2 - c.f1) - 0.15f * c.id;
    }
    case 21: return 0.5f + 0.25f * std::sin(u * 500.0f) * std::sin(v * 500.0f) + 0.25f * (Fbm(u * 3.0f, v * 3.0f, s, 4) - 0.5f) * 2.0f;
    // The noise varies with r alone, so all nine rays bend together; the cube narrows them,
    // turning 0.5 into 0.125.
    case 22: return Clamp01(0.3f + 0.7f * std::pow(0.5f + 0.5f * std::cos(a * 9.0f + Fbm(r * 4.0f, 0.0f, s, 3) * 4.0f), 3.0f) * Smooth(1.0f, 0.0f, r));
    case 23: { // bubbles
        const Cells c = Cellular(u * 8.0f, v * 8.0f, s);
        const float rim = Smooth(0.08f, 0.0f, std::fabs(c.f1 - 0.35f * (0.5f + c.id)));
        return 0.25f + 0.65f * rim + 0.1f * v;
    }
    case 24: { // plaid
        const float x = std::fmod(u * 6.0f, 1.0f), y = std::fmod(v * 6.0f, 1.0f);
        return 0.2f + 0.3f * (x < 0.3f ? 1.0f : 0.0f) + 0.3f * (y < 0.3f ? 1.0f : 0.0f) + 0.2f * (std::fabs(x - 0.65f) < 0.03f || std::fabs(y - 0.65f) < 0.03f ? 1.0f : 0.0f);
    }
    case 25: { // nested squares
        // The larger of the two offsets is constant along a square, which makes the rings square.
        const float d = std::max(std::fabs(cu), std::fabs(cv));
        return 0.5f + 0.5f * std::cos(d * 60.0f);
    }
    case 26: { // smoke
        // Two noise fields displace the lookup of a third. Their different seeds and offset keep
        // the two displacements from being equal, which would smear along one diagonal.
        const float wu = Fbm(u * 2.0f, v * 2.0f, s + 1u, 4), wv = Fbm(u * 2.0f + 4.0f, v * 2.0f, s + 2u, 4);
        return Smooth(0.3f, 0.75f, Fbm(u * 2.0f + wu * 3.0f, v * 2.0f + wv * 3.0f, s, 6));
    }
    case 27: return 0.5f + 0.4f * std::sin(v * 40.0f + 6.0f * Fbm(u * 1.5f, v * 1.5f, s, 5)) * Fbm(u * 4.0f, v * 20.0f, s + 1u, 3) * 1.5f;
    case 28: { // dots of varying size
        const float fu = std::fmod(u * 24.0f, 1.0f) - 0.5f, fv = std::fmod(v * 24.0f, 1.0f) - 0.5f;
        const float size = 0.45f * Fbm(u * 1.5f, v * 1.5f, s, 4);
        return 0.9f - 0.8f * Smooth(size + 0.05f, size - 0.05f, std::hypot(fu, fv));
    }
    case 29: { // light leaks
        float t = 0.1f;
        for (int k = 0; k < 4; ++k) {
            const float bx = Hash2(k, 1, s) * 1.78f, by = Hash2(k, 2, s);
            t += 0.6f * std::exp(-std::pow(std::hypot(u - bx, v - by) / (0.3f + 0.3f * Hash2(k, 3, s)), 2.0f));
        }
        return t + 0.05f * (Fbm(u * 100.0f, v * 100.0f, s, 1) - 0.5f);
    }
    default: { // chevrons with grain
        // A triangle wave from 0.25 down to 0 and back over a quarter height; times 4 it shifts
        // the bands by up to one full period.
        const float z = std::fabs(std::fmod(u * 8.0f, 2.0f) - 1.0f) * 0.25f;
        const float k = std::fmod(v * 8.0f + z * 4.0f, 1.0f);
        return (k < 0.5f ? 0.8f : 0.25f) + 0.1f * (Fbm(u * 60.0f, v * 60.0f, s, 2) - 0.5f);
    }
    }
}

} // namespace duotone

QImage DrawDuotone(const ArtEntry& entry)
{
    using namespace duotone;
    const int n = PathNumber(entry.path);
    // Seeding from the index gives each picture its own noise and the same picture on every build.
    // The unsigned product may wrap.
    const uint32_t s = Hash(static_cast<uint32_t>(entry.index) * 2246822519u);
    // Both axes are divided by the height, so patterns keep their proportions and u ends near
    // 1.78.
    return GreyImage(kWidth, kHeight, [&](float x, float y) { return Tone(n, x / kHeight, y / kHeight, s); });
}

} // namespace effectart
