// Ray strips of the halo effects: 512 x 128 pictures whose width runs around
// a circle (so they repeat seamlessly across) and whose height runs outward.
// Each holds streaks of light of its own count, width, spread and colour,
// brightest half-way up and fading to both ends.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QColor>

#include "FamilyOverlayArt.h"

namespace effectart {

namespace rays {

constexpr int kWidth = 512;
constexpr int kHeight = 128;
constexpr double kPi = 3.14159265358979;

struct RayLook {
    int streaks; // how many around the strip
    double width; // streak half width in pixels
    double spread; // 0 all alike .. 1 very uneven lengths and strengths
    int tint; // 0 white, 1 gold, 2 blue, 3 pink, 4 rainbow, 5 warm white
    double sparkle; // share of small bright points
};

constexpr RayLook kLooks[20] = {
    {24, 5.0, 0.5, 0, 0.0},  {64, 2.0, 0.8, 0, 0.2}, {12, 12.0, 0.3, 5, 0.0}, {120, 1.2, 0.9, 0, 0.4},
    {36, 4.0, 0.6, 1, 0.1},  {18, 8.0, 0.4, 1, 0.0}, {48, 3.0, 0.7, 2, 0.2},  {96, 1.5, 0.9, 2, 0.5},
    {30, 5.0, 0.5, 3, 0.1},  {8, 20.0, 0.2, 5, 0.0}, {60, 2.5, 0.8, 4, 0.2},  {20, 9.0, 0.5, 4, 0.0},
    {40, 3.5, 0.9, 5, 0.3},  {16, 6.0, 0.1, 0, 0.0}, {80, 1.8, 0.6, 1, 0.6},  {28, 7.0, 0.7, 2, 0.1},
    {140, 1.0, 0.95, 5, 0.7}, {10, 14.0, 0.6, 3, 0.0}, {54, 2.8, 0.5, 0, 0.3}, {32, 4.5, 0.85, 4, 0.4},
};

// A small integer hash to 0..1.
double Hash(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x / 4294967295.0;
}

void Tint(int tint, double at, double& r, double& g, double& b)
{
    switch (tint) {
    case 1: r = 1.0, g = 0.82, b = 0.45; return;
    case 2: r = 0.6, g = 0.8, b = 1.0; return;
    case 3: r = 1.0, g = 0.65, b = 0.85; return;
    case 4: {
        const double h = at * 6.0;
        r = std::clamp(std::fabs(h - 3.0) - 1.0, 0.0, 1.0) * 0.6 + 0.4;
        g = std::clamp(2.0 - std::fabs(h - 2.0), 0.0, 1.0) * 0.6 + 0.4;
        b = std::clamp(2.0 - std::fabs(h - 4.0), 0.0, 1.0) * 0.6 + 0.4;
        return;
    }
    case 5: r = 1.0, g = 0.95, b = 0.85; return;
    default: r = g = b = 1.0; return;
    }
}

} // namespace rays

QImage DrawRays(const ArtEntry& entry)
{
    using namespace rays;
    const int k = entry.index - 326;
    if (k < 0 || k > 19)
        return {};
    const RayLook& look = kLooks[k];
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    std::vector<double> light(static_cast<size_t>(kWidth) * kHeight * 3, 0.0);
    const uint32_t seed = static_cast<uint32_t>(k) * 1000u + 17u;
    for (int s = 0; s < look.streaks; ++s) {
        const double x0 = (s + 0.5 + (Hash(seed + s * 7u) - 0.5) * 0.8) * kWidth / look.streaks;
        const double len = 1.0 - look.spread * Hash(seed + s * 7u + 1u) * 0.8;
        const double strength = 1.0 - look.spread * Hash(seed + s * 7u + 2u) * 0.7;
        const double w = look.width * (0.6 + 0.8 * Hash(seed + s * 7u + 3u));
        double r, g, b;
        Tint(look.tint, x0 / kWidth, r, g, b);
        for (int y = 0; y < kHeight; ++y) {
            // Brightest half-way up, tapering to both ends over the streak's length.
            const double v = (y + 0.5) / kHeight;
            const double along = std::fabs(v - 0.5) * 2.0 / std::max(len, 0.05);
            if (along >= 1.0)
                continue;
            const double profile = std::pow(std::cos(along * kPi * 0.5), 1.5) * strength;
            // The streak narrows toward its ends.
            const double ww = w * (0.4 + 0.6 * (1.0 - along));
            for (int dx = -static_cast<int>(ww * 3.0) - 1; dx <= static_cast<int>(ww * 3.0) + 1; ++dx) {
                const int xi = static_cast<int>(std::floor(x0)) + dx;
                const double d = (xi + 0.5) - x0;
                const double f = std::exp(-d * d / (ww * ww)) * profile;
                const int x = ((xi % kWidth) + kWidth) % kWidth; // wraps: seamless across
                double* px = &light[(static_cast<size_t>(y) * kWidth + x) * 3];
                px[0] += f * r, px[1] += f * g, px[2] += f * b;
            }
        }
    }
    // Sparkles: small bright points scattered along the middle.
    const int sparkles = static_cast<int>(look.sparkle * 60.0);
    for (int s = 0; s < sparkles; ++s) {
        const double cx = Hash(seed + 5000u + s * 3u) * kWidth;
        const double cy = kHeight * (0.3 + 0.4 * Hash(seed + 5001u + s * 3u));
        const double rad = 1.5 + 2.5 * Hash(seed + 5002u + s * 3u);
        for (int y = std::max(0, int(cy - rad * 3)); y < std::min(kHeight, int(cy + rad * 3) + 1); ++y)
            for (int dx = -int(rad * 3) - 1; dx <= int(rad * 3) + 1; ++dx) {
                const int xi = int(cx) + dx;
                const double ex = xi + 0.5 - cx, ey = y + 0.5 - cy;
                const double f = std::exp(-(ex * ex + ey * ey) / (rad * rad)) * 0.9;
                const int x = ((xi % kWidth) + kWidth) % kWidth;
                double* px = &light[(static_cast<size_t>(y) * kWidth + x) * 3];
                px[0] += f, px[1] += f, px[2] += f;
            }
    }
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const double* px = &light[(static_cast<size_t>(y) * kWidth + x) * 3];
            // Soft roll-off instead of clipping where streaks overlap.
            auto level = [](double v) { return static_cast<int>(std::lround(255.0 * (1.0 - std::exp(-1.6 * v)))); };
            row[x] = qRgba(level(px[0]), level(px[1]), level(px[2]), 255);
        }
    }
    return image;
}

} // namespace effectart
