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
    // A black half and a white half, the edge between the left and right
    // halves (across) or the top and bottom ones.
    static LookPicture Step(bool across)
    {
        LookPicture step(kSpreadWidth, kSpreadHeight);
        for (int y = 0; y < kSpreadHeight; ++y)
            for (int x = 0; x < kSpreadWidth; ++x) {
                const int v = (across ? x >= kSpreadWidth / 2 : y >= kSpreadHeight / 2) ? 255 : 0;
                step.Set(x, y, v, v, v);
            }
        return step;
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

struct EdgeSpread {
    double sum = 0.0;      // the rises' total: 1 when the blur keeps the levels
    double spread = 0.0;   // the rises' deviation about the edge, in pixels
    double expected = 0.0; // the deviation with the tent of the linear filter
    int reach = 0;         // how far from the edge the rises were summed
};

// The rise between neighbours is the kernel's weight at that distance from
// the edge: its spread is the deviation, with the tent of the linear filter
// between texels (a variance of 1/6).
EdgeSpread MeasureSpread(const LookPicture& out, bool across, int intensity)
{
    const int edge = (across ? kSpreadWidth : kSpreadHeight) / 2; // the first bright line
    const double sigma = 15.0 * intensity / 100.0 * kSpreadHeight / 1080.0;
    EdgeSpread result;
    result.expected = std::sqrt(sigma * sigma + 1.0 / 6.0);
    result.reach = static_cast<int>(std::ceil(4.0 * sigma)) + 2;
    double moment = 0.0;
    for (int d = -result.reach; d <= result.reach; ++d) {
        const double rise = SpreadMean(out, across, edge + d) - SpreadMean(out, across, edge + d - 1);
        result.sum += rise;
        moment += rise * d * d;
    }
    result.spread = std::sqrt(moment / result.sum);
    return result;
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
        const LookPicture out = Blur(Step(c.across), c.intensity);
        const EdgeSpread measured = MeasureSpread(out, c.across, c.intensity);
        EXPECT_NEAR(measured.sum, 1.0, 0.01);
        EXPECT_NEAR(measured.spread, measured.expected, measured.expected * 0.06);
        const int edge = (c.across ? kSpreadWidth : kSpreadHeight) / 2;
        const int reach = measured.reach;
        // Either side mirrors the other about the edge.
        for (int d = 0; d <= reach; ++d)
            EXPECT_NEAR(SpreadMean(out, c.across, edge + d) + SpreadMean(out, c.across, edge - 1 - d), 1.0, 0.01) << d;
    }
}

// From a deviation of 3.5 pixels the blur draws half the picture's size
// (from 7, a quarter) and enlarges the result; the passes' deviations take
// off what the halving's boxes and the enlargement's tent add, so the edge
// spreads as the full-size blur's within 3 % down to that deviation (the halving left uncorrected
// spreads it 4 % wider there; taps about a texel's centre rather than the
// line between two, 4 to 8 % wider across).
TEST_F(BlurSpread, HalvedBlurSpreadsAsTheFullSizeBlur)
{
    for (bool across : {true, false})
        for (int intensity : {47, 60, 100}) { // deviations 3.5, 4.5 and 7.5 pixels (a quarter)
            SCOPED_TRACE(std::string(across ? "left to right" : "top to bottom") + " at " +
                         std::to_string(intensity));
            const EdgeSpread measured = MeasureSpread(Blur(Step(across), intensity), across, intensity);
            EXPECT_NEAR(measured.sum, 1.0, 0.01);
            EXPECT_NEAR(measured.spread, measured.expected, measured.expected * 0.03);
        }
}

} // namespace
} // namespace vxtest
