// The blur (catalogue class Blur) through the real chain on Mesa: a flat
// picture stays the same flat picture at every intensity, and a step edge
// along either axis spreads symmetrically over the width of a Gaussian of
// the intensity's deviation (15 pixels at a shorter side of 1080 at 100),
// measured in linear light, where the blur works. A pass on the wrong axis,
// twice on one axis, or taps at wrong offsets or weights change the width,
// the symmetry or the flat level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ColorEffectLookSupport.h"

namespace vxtest {
namespace {

constexpr int kSpreadWidth = 960;
constexpr int kSpreadHeight = 540;

class BlurSpread : public EffectLookTest {
protected:
    LookPicture Blur(const LookPicture& in, int intensity)
    {
        return Render("Blur", {{"u_intensity", std::to_string(intensity)}}, in);
    }
};

TEST_F(BlurSpread, FlatPictureStaysFlat)
{
    const LookPicture flat = Flat(kSpreadWidth, kSpreadHeight, 200, 120, 40);
    for (int intensity : {0, 1, 20, 50, 100}) {
        SCOPED_TRACE(intensity);
        EXPECT_LE(MaxDifference(Blur(flat, intensity), flat), 1);
    }
}

// Green in linear light at position i along the axis (across: x), averaged
// over the middle half of the other axis, which evens out the output's
// dither.
double SpreadMean(const LookPicture& p, bool across, int i)
{
    const int length = across ? p.height : p.width;
    double sum = 0.0;
    for (int j = length / 4; j < length * 3 / 4; ++j)
        sum += LevelToLinear((across ? p.At(i, j) : p.At(j, i))[1]);
    return sum / (length * 3 / 4 - length / 4);
}

TEST_F(BlurSpread, StepEdgeSpreadsSymmetricallyByTheDeviation)
{
    const struct {
        bool across; // the edge between the left and right halves, else top and bottom
        int intensity;
    } cases[] = {{true, 40}, {true, 100}, {false, 40}, {false, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.across ? "left to right" : "top to bottom") + " at " +
                     std::to_string(c.intensity));
        LookPicture step(kSpreadWidth, kSpreadHeight);
        for (int y = 0; y < kSpreadHeight; ++y)
            for (int x = 0; x < kSpreadWidth; ++x) {
                const int v = (c.across ? x >= kSpreadWidth / 2 : y >= kSpreadHeight / 2) ? 255 : 0;
                step.Set(x, y, v, v, v);
            }
        const LookPicture out = Blur(step, c.intensity);
        const int edge = (c.across ? kSpreadWidth : kSpreadHeight) / 2; // the first bright line
        const double sigma = 15.0 * c.intensity / 100.0 * kSpreadHeight / 1080.0;
        // The rise between neighbours is the kernel's weight at that
        // distance from the edge: its spread is the deviation, with the
        // tent of the linear filter between texels (a variance of 1/6).
        const double spread = std::sqrt(sigma * sigma + 1.0 / 6.0);
        const int reach = static_cast<int>(std::ceil(4.0 * sigma)) + 2;
        double sum = 0.0, moment = 0.0;
        for (int d = -reach; d <= reach; ++d) {
            const double rise = SpreadMean(out, c.across, edge + d) - SpreadMean(out, c.across, edge + d - 1);
            sum += rise;
            moment += rise * d * d;
        }
        EXPECT_NEAR(sum, 1.0, 0.01);
        EXPECT_NEAR(std::sqrt(moment / sum), spread, spread * 0.06);
        // Either side mirrors the other about the edge.
        for (int d = 0; d <= reach; ++d)
            EXPECT_NEAR(SpreadMean(out, c.across, edge + d) + SpreadMean(out, c.across, edge - 1 - d), 1.0, 0.01) << d;
    }
}

} // namespace
} // namespace vxtest
