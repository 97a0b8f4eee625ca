// Grunge vignettes: 640 x 360 grey pictures, black in the clear middle and
// white at battered edges, each worn its own way (blotches, scratches,
// splatter, torn paper, burnt film, dust), for the grunge-vignette effect.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QColor>

#include "FamilyOverlayArt.h"

namespace effectart {

namespace grunge_vignettes {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

double Hash(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x / 4294967295.0;
}

double Hash2(int x, int y, uint32_t seed)
{
    return Hash(static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^ seed * 83492791u);
}

double ValueNoise(double x, double y, uint32_t seed)
{
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    const double ux = fx * fx * (3.0 - 2.0 * fx), uy = fy * fy * (3.0 - 2.0 * fy);
    const double a = Hash2(ix, iy, seed), b = Hash2(ix + 1, iy, seed);
    const double c = Hash2(ix, iy + 1, seed), d = Hash2(ix + 1, iy + 1, seed);
    return (a + (b - a) * ux) * (1.0 - uy) + (c + (d - c) * ux) * uy;
}

double Fbm(double x, double y, uint32_t seed, int octaves)
{
    double sum = 0.0, amp = 0.5, total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * ValueNoise(x, y, seed + i * 101u);
        total += amp;
        x *= 2.03, y *= 2.03;
        amp *= 0.5;
    }
    return sum / total;
}

struct GrungeLook {
    double inner; // where the border starts (0 centre .. 1 corner)
    double roughness; // how far the noise moves the edge
    double scale; // noise features across the frame
    double scratches; // share of scratch lines
    double speckles; // share of speckles and splatter
    double hardness; // 0 soft edge .. 1 hard broken edge
};

constexpr GrungeLook kLooks[6] = {
    {0.86, 0.26, 6.0, 0.0, 0.2, 0.6},  // blotchy
    {0.88, 0.16, 10.0, 0.8, 0.1, 0.4}, // scratched
    {0.86, 0.24, 4.0, 0.0, 0.9, 0.7},  // splattered
    {0.90, 0.24, 16.0, 0.1, 0.0, 1.0}, // torn paper
    {0.80, 0.22, 3.0, 0.2, 0.3, 0.2},  // burnt film
    {0.89, 0.12, 8.0, 0.3, 0.6, 0.3},  // dusty
};

} // namespace grunge_vignettes

QImage DrawGrungeVignettes(const ArtEntry& entry)
{
    using namespace grunge_vignettes;
    const int k = entry.index - 382;
    if (k < 0 || k > 5)
        return {};
    const GrungeLook& look = kLooks[k];
    const uint32_t seed = 900u + static_cast<uint32_t>(k) * 31u;
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    // Scratches: a few long thin lines near the edges.
    const int lines = static_cast<int>(look.scratches * 40.0);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const double u = (x + 0.5) / kWidth * 2.0 - 1.0, v = (y + 0.5) / kHeight * 2.0 - 1.0;
            // A rounded-rectangle distance: 0 centre, 1 at the edges' middles.
            const double d = std::pow(std::pow(std::fabs(u), 4.0) + std::pow(std::fabs(v), 4.0), 0.25);
            const double nx = u * look.scale * 0.5 * 16.0 / 9.0, ny = v * look.scale * 0.5;
            const double n = Fbm(nx + 10.0, ny + 10.0, seed, 6);
            const double edge = d - look.inner - (n - 0.5) * look.roughness;
            const double softness = 0.02 + 0.25 * (1.0 - look.hardness);
            double level = std::clamp(edge / softness + 0.5, 0.0, 1.0);
            level = level * level * (3.0 - 2.0 * level);
            // Speckles and splatter, thicker toward the edges.
            if (look.speckles > 0.0) {
                const double s = ValueNoise(x * 0.35, y * 0.35, seed + 7u);
                const double reach = std::clamp((d - look.inner * 0.6) * 2.5, 0.0, 1.0);
                if (s > 1.0 - look.speckles * 0.12 * reach)
                    level = std::max(level, 0.85);
            }
            for (int i = 0; i < lines; ++i) {
                const double a = Hash(seed + 300u + i) * 3.14159265;
                const double off = (Hash(seed + 400u + i) * 2.0 - 1.0) * 1.2;
                const double dist = std::fabs(u * std::cos(a) + v * std::sin(a) - off) * kHeight * 0.5;
                if (dist < 0.8 && d > look.inner * 0.7)
                    level = std::max(level, 0.7 * (1.0 - dist / 0.8));
            }
            // Burnt film: a warm-free, uneven glow along the edges.
            if (k == 4)
                level = std::max(level, std::clamp((d - 0.55) * 1.6, 0.0, 1.0) * (0.5 + 0.5 * n));
            const int g = static_cast<int>(std::lround(level * 255.0));
            row[x] = qRgba(g, g, g, 255);
        }
    }
    return image;
}

} // namespace effectart
