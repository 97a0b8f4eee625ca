// Surface materials shared by the seamless tiles, the text fills, the
// marble backgrounds and the duotone pictures: each colours a point (u, v)
// of a unit square from a seed and a palette. With wrap set, every noise
// and pattern repeats over the unit square, so a picture of one square
// tiles without a seam.
#pragma once

#include <cmath>

#include "GeneratorArt.h"

namespace effectart::gen {

// Three colours a material shades between: dark, middle, light.
struct Palette {
    Rgb dark, mid, light;
};

inline Rgb Ramp(const Palette& p, float t)
{
    t = Clamp01(t);
    return t < 0.5f ? Mix(p.dark, p.mid, t * 2.0f) : Mix(p.mid, p.light, t * 2.0f - 1.0f);
}

// Fractal noise at frequency f over the unit square (wrapping when wrap).
VX_GEN_FAST inline float Noise(float u, float v, uint32_t seed, int f, int octaves, bool wrap)
{
    return Fbm(u * f, v * f, seed, octaves, wrap ? f : 0);
}

// Marble: soft clouds crossed by veins bent by turbulence.
VX_GEN_FAST inline Rgb Marble(float u, float v, uint32_t s, const Palette& p, bool wrap, float veins = 1.0f)
{
    const float wu = Noise(u, v, s + 1u, 3, 4, wrap), wv = Noise(u, v, s + 2u, 3, 4, wrap);
    const float n = Noise(u + 0.25f * wu, v + 0.25f * wv, s, 4, 6, wrap);
    // Veins along a diagonal that wraps: whole turns across the square.
    const float phase = (u * 2.0f + v * 1.0f) + n * 3.5f;
    const float vein = std::pow(1.0f - std::fabs(std::sin(phase * 3.14159265f)), 10.0f * veins);
    const float fineVein = std::pow(1.0f - std::fabs(std::sin((u * 3.0f - v * 2.0f + n * 5.0f) * 3.14159265f)), 30.0f);
    const float cloud = Noise(u, v, s + 3u, 2, 5, wrap);
    Rgb c = Ramp(p, 0.55f + 0.35f * (cloud - 0.5f) * 2.0f);
    c = Mix(c, p.dark, Clamp01(vein * 0.85f + fineVein * 0.45f));
    return c;
}

// Leather: pebbled grain with fine creases.
VX_GEN_FAST inline Rgb Leather(float u, float v, uint32_t s, const Palette& p, bool wrap)
{
    const int f = 24;
    const Cells c = Cellular(u * f, v * f, s, wrap ? f : 0);
    const float pebble = Smooth(0.0f, 0.25f, c.f2 - c.f1) * (0.8f + 0.2f * c.id);
    const float crease = Smooth(0.72f, 0.76f, Noise(u, v, s + 4u, 6, 4, wrap));
    const float tone = 0.35f + 0.45f * pebble + 0.15f * Noise(u, v, s + 5u, 3, 4, wrap) - 0.2f * crease;
    return Ramp(p, tone);
}

// Cork: packed granules of differing shade.
VX_GEN_FAST inline Rgb Cork(float u, float v, uint32_t s, const Palette& p, bool wrap)
{
    const int f = 40;
    const Cells c = Cellular(u * f, v * f, s, wrap ? f : 0);
    const float gap = Smooth(0.0f, 0.12f, c.f2 - c.f1);
    const float tone = 0.25f + 0.6f * c.id * gap + 0.15f * Noise(u, v, s + 1u, 8, 3, wrap);
    return Ramp(p, tone);
}

// Brushed metal: long streaks along u.
VX_GEN_FAST inline Rgb Brushed(float u, float v, uint32_t s, const Palette& p, bool wrap)
{
    const float streak = Fbm(u * 2.0f, v * 256.0f, s, 3, wrap ? 2 : 0);
    const float sheen = 0.5f + 0.5f * std::cos((v + 0.15f * Noise(u, v, s + 2u, 2, 3, wrap)) * 6.2831853f);
    return Ramp(p, 0.3f + 0.35f * streak + 0.3f * sheen);
}

// Crumpled foil: facets catching the light.
VX_GEN_FAST inline Rgb Foil(float u, float v, uint32_t s, const Palette& p, bool wrap)
{
    const int f = 9;
    const Cells c = Cellular(u * f, v * f, s, wrap ? f : 0);
    const Cells d = Cellular(u * f * 2, v * f * 2, s + 3u, wrap ? f * 2 : 0);
    const float facet = 0.6f * c.id + 0.4f * d.id;
    const float crease = Smooth(0.06f, 0.0f, c.f2 - c.f1);
    const float glint = std::pow(facet, 6.0f);
    return Mix(Ramp(p, 0.15f + 0.75f * facet - 0.3f * crease), Rgb{1.0f, 1.0f, 0.95f}, glint * 0.5f);
}

// Glitter: tiny flakes, each its own brightness.
VX_GEN_FAST inline Rgb Glitter(float u, float v, uint32_t s, const Palette& p, bool wrap)
{
    const int f = 96;
    const Cells c = Cellular(u * f, v * f, s, wrap ? f : 0);
    const float flake = std::pow(c.id, 3.0f) * Smooth(0.0f, 0.08f, c.f2 - c.f1);
    return Mix(Ramp(p, 0.25f + 0.5f * Noise(u, v, s + 1u, 4, 3, wrap)), p.light, flake * 1.4f);
}

// Wood grain running along u, boards across v (boards whole per square).
VX_GEN_FAST inline Rgb Wood(float u, float v, uint32_t s, const Palette& p, bool wrap, int boards = 4)
{
    const float board = std::floor(v * boards);
    const float along = u + Hash2(static_cast<int>(board), 1, s);
    const float n = Noise(along - std::floor(along), v, s + static_cast<uint32_t>(board), 4, 4, wrap);
    const float rings = 0.5f + 0.5f * std::sin((v * boards * 6.0f + n * 6.0f) * 3.14159265f);
    const float fine = Fbm(u * 64.0f, v * 4.0f, s + 9u, 2, wrap ? 4 : 0);
    const float bv = v * boards - board;
    const float seam = Smooth(0.0f, 0.03f, std::min(bv, 1.0f - bv));
    const float tone = (0.35f + 0.3f * rings + 0.2f * fine) * (0.85f + 0.25f * Hash2(static_cast<int>(board), 2, s));
    return Scale(Ramp(p, tone), 0.55f + 0.45f * seam);
}

} // namespace effectart::gen
