// Small procedural toolkit of the generator families (grunge, seamless
// tiles, text fills, marble, duotone): integer hashes, value and cellular
// noise that can wrap with a period (for tiles that repeat without a seam),
// fractal sums, and filling a QImage from a per-pixel function. Pure
// functions, safe on the drawing threads.
#pragma once

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdint>
#include <string>

#include <QImage>

// The pictures are drawn at build time in every build type; the per-pixel
// noise would be slow unoptimised (and instrumented), so the families that
// include this are compiled optimised and without sanitizer checks.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O2")
#endif
#define VX_GEN_FAST __attribute__((no_sanitize("address", "undefined")))

namespace effectart::gen {

VX_GEN_FAST inline uint32_t Hash(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// 0..1 from two lattice coordinates and a seed.
VX_GEN_FAST inline float Hash2(int x, int y, uint32_t seed)
{
    return static_cast<float>(Hash(static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                                   (seed * 2654435761u + 0x9e3779b9u))) /
           4294967295.0f;
}

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline float Smooth(float e0, float e1, float x)
{
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}
inline int Wrap(int v, int period) { return period > 0 ? ((v % period) + period) % period : v; }

// Smooth value noise, 0..1; with period > 0 it repeats every period units.
VX_GEN_FAST inline float ValueNoise(float x, float y, uint32_t seed, int period = 0)
{
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float ux = x - fx, uy = y - fy;
    ux = ux * ux * (3.0f - 2.0f * ux);
    uy = uy * uy * (3.0f - 2.0f * uy);
    const int x0 = Wrap(ix, period), x1 = Wrap(ix + 1, period);
    const int y0 = Wrap(iy, period), y1 = Wrap(iy + 1, period);
    const float a = Hash2(x0, y0, seed), b = Hash2(x1, y0, seed);
    const float c = Hash2(x0, y1, seed), d = Hash2(x1, y1, seed);
    return Mix(Mix(a, b, ux), Mix(c, d, ux), uy);
}

// Fractal sum, 0..1. A period wraps the first octave; each octave doubles
// it, so the sum wraps too.
VX_GEN_FAST inline float Fbm(float x, float y, uint32_t seed, int octaves, int period = 0, float gain = 0.5f)
{
    float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * ValueNoise(x, y, seed + static_cast<uint32_t>(i) * 1013u, period);
        total += amplitude;
        x *= 2.0f;
        y *= 2.0f;
        period *= 2;
        amplitude *= gain;
    }
    return sum / total;
}

// Cellular noise: distances to the nearest and second nearest feature
// point (one per cell), in cell units; wraps with period > 0.
struct Cells {
    float f1;
    float f2;
    float id; // 0..1 of the nearest cell
};
VX_GEN_FAST inline Cells Cellular(float x, float y, uint32_t seed, int period = 0)
{
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    Cells out{1e9f, 1e9f, 0.0f};
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const int cx = Wrap(ix + i, period), cy = Wrap(iy + j, period);
            // One hash per cell: its low and high halves place the point.
            const uint32_t h = Hash(static_cast<uint32_t>(cx) * 73856093u ^ static_cast<uint32_t>(cy) * 19349663u ^ Hash(seed));
            const float px = static_cast<float>(ix + i) + static_cast<float>(h & 0xFFFFu) / 65535.0f;
            const float py = static_cast<float>(iy + j) + static_cast<float>(h >> 16) / 65535.0f;
            const float d = std::hypot(px - x, py - y);
            if (d < out.f1) {
                out.f2 = out.f1;
                out.f1 = d;
                out.id = static_cast<float>(Hash(h)) / 4294967295.0f;
            } else if (d < out.f2) {
                out.f2 = d;
            }
        }
    return out;
}

struct Rgb {
    float r, g, b;
};
inline Rgb Mix(const Rgb& a, const Rgb& b, float t) { return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)}; }
inline Rgb Scale(const Rgb& a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb FromBytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

// An 8-bit grey picture of w x h from f(x, y) in 0..1 (x, y in pixels).
template <typename F>
QImage GreyImage(int w, int h, F f)
{
    QImage image(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < w; ++x)
            line[x] = static_cast<uchar>(std::lround(Clamp01(f(static_cast<float>(x), static_cast<float>(y))) * 255.0f));
    }
    return image;
}

// An opaque RGB picture of w x h from f(x, y) giving an Rgb in 0..1 (sRGB).
template <typename F>
QImage ColourImage(int w, int h, F f)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const Rgb c = f(static_cast<float>(x), static_cast<float>(y));
            line[x] = qRgb(static_cast<int>(std::lround(Clamp01(c.r) * 255.0f)),
                           static_cast<int>(std::lround(Clamp01(c.g) * 255.0f)),
                           static_cast<int>(std::lround(Clamp01(c.b) * 255.0f)));
        }
    }
    return image;
}

// The number after the last '/' of a pack path ("texture/seamless/gold/02.png"
// gives 2), 0 when there is none.
inline int PathNumber(const std::string& path)
{
    const size_t slash = path.rfind('/');
    int n = 0;
    for (size_t i = slash == std::string::npos ? 0 : slash + 1; i < path.size() && std::isdigit(static_cast<unsigned char>(path[i])); ++i)
        n = n * 10 + (path[i] - '0');
    return n;
}

// The folder just above the file ("texture/seamless/gold/02.png" gives "gold").
inline std::string PathFolder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    const size_t before = path.rfind('/', slash - 1);
    return path.substr(before == std::string::npos ? 0 : before + 1, slash - (before == std::string::npos ? 0 : before + 1));
}

} // namespace effectart::gen
