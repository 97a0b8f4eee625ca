// Lanczos weights of the resampling passes: loop structure, tap counts before
// combining, normalised rows after.
#include <gtest/gtest.h>

#include <cmath>

#include "VXGLVFResampleWeights.h"

namespace {

// A typical llvmpipe subtexel precision (8 bits between texels).
constexpr float kPrecision = 1.0f / 256.0f;

// In each table row loops times rows equals destination. At zoom 1, 1920 to 1280 share the divisor
// 640, giving 640 loops of 2 rows; at zoom 1.5 the pattern does not repeat, so one loop holds 1280
// rows.
struct WeightCase {
    int source;
    int destination;
    float zoom;
    int loops;
    int rows;
    int rawTaps;
};

class ResampleWeights : public ::testing::TestWithParam<WeightCase> {};

// A template because half and float taps are different types; each weight is converted to float
// before summing.
template <class Tap>
void ExpectRowsSumToOne(const std::vector<Tap>& taps, int rows, int samples, double tolerance)
{
    // Stops here on a wrong size, since the loops below index rows times samples entries.
    ASSERT_EQ(taps.size(), static_cast<size_t>(rows) * samples);
    for (int y = 0; y < rows; ++y) {
        double sum = 0.0;
        for (int i = 0; i < samples; ++i)
            sum += static_cast<float>(taps[static_cast<size_t>(y) * samples + i].weight);
        EXPECT_NEAR(sum, 1.0, tolerance) << "row " << y;
    }
}

TEST_P(ResampleWeights, HaveTheStatedShape)
{
    const WeightCase& c = GetParam();
    // allowHalf only permits half storage, so the checks below ask UsesHalf which list was filled.
    // Half weights carry about three decimal digits, hence their looser tolerance.
    for (bool allowHalf : {true, false}) {
        CVXGLVFResampleWeights weights;
        ASSERT_TRUE(weights.Compute(c.source, c.destination, c.zoom, 0.0f, kPrecision, allowHalf));
        EXPECT_EQ(weights.GetLoops(), c.loops);
        EXPECT_EQ(weights.GetRows(), c.rows);
        EXPECT_EQ(weights.GetRawTaps(), c.rawTaps);
        EXPECT_GE(weights.GetSamples(), 1);
        EXPECT_LE(weights.GetSamples(), c.rawTaps);
        if (weights.UsesHalf())
            ExpectRowsSumToOne(weights.GetHalf(), c.rows, weights.GetSamples(), 2e-3);
        else
            ExpectRowsSumToOne(weights.GetFloat(), c.rows, weights.GetSamples(), 1e-5);
        if (!allowHalf) {
            EXPECT_FALSE(weights.UsesHalf());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ResampleWeights,
                         ::testing::Values(WeightCase{640, 1280, 1.0f, 640, 2, 7},
                                           WeightCase{1920, 1280, 1.0f, 640, 2, 9},
                                           WeightCase{640, 1280, 1.5f, 1, 1280, 7},
                                           WeightCase{1280, 1280, 1.0f, 1280, 1, 7}));

TEST(ResampleWeights, UpscaleCombinesTapsIntoBilinearFetches)
{
    CVXGLVFResampleWeights weights;
    ASSERT_TRUE(weights.Compute(640, 1280, 1.0f, 0.0f, kPrecision, true));
    // Strictly fewer, so at least one pair of the 7 raw taps must have merged into a single fetch
    // between two texels.
    EXPECT_LT(weights.GetSamples(), weights.GetRawTaps());
}

TEST(ResampleWeights, IdentityPassKeepsTheSourcePixel)
{
    CVXGLVFResampleWeights weights;
    ASSERT_TRUE(weights.Compute(64, 64, 1.0f, 0.0f, kPrecision, false));
    ASSERT_EQ(weights.GetRows(), 1);
    // One row whose whole weight lands on pixel 0's centre.
    double atCentre = 0.0;
    // Summed because several taps may sit on the centre, 0.5 / 64 = 0.0078125; the position
    // tolerance is far below the texel step of 1 / 64.
    for (const auto& tap : weights.GetFloat())
        if (std::fabs(tap.pos - 0.5f / 64.0f) < 1e-6f)
            atCentre += tap.weight;
    EXPECT_NEAR(atCentre, 1.0, 1e-4);
}

TEST(ResampleWeights, KernelFollowsLanczosThree)
{
    EXPECT_FLOAT_EQ(CVXGLVFResampleWeights::Kernel(0.0f), 1.0f);
    EXPECT_NEAR(CVXGLVFResampleWeights::Kernel(1.0f), 0.0f, 1e-5f);
    // sinc(0.5) * sinc(0.5 / 3) = 0.63662 * 0.95493 = 0.60793.
    EXPECT_NEAR(CVXGLVFResampleWeights::Kernel(0.5f), 0.6079271f, 1e-4f);
    // Exact zero, unlike the rounded one at 1: the kernel is cut off from 3 outwards.
    EXPECT_EQ(CVXGLVFResampleWeights::Kernel(3.0f), 0.0f);
    EXPECT_EQ(CVXGLVFResampleWeights::Kernel(3.5f), 0.0f);
}

TEST(ResampleWeights, BadSizesFailCleanly)
{
    CVXGLVFResampleWeights weights;
    EXPECT_FALSE(weights.Compute(0, 1280, 1.0f, 0.0f, kPrecision, true));
    EXPECT_FALSE(weights.Compute(640, -1, 1.0f, 0.0f, kPrecision, true));
    EXPECT_FALSE(weights.Compute(640, 1280, 0.0f, 0.0f, kPrecision, true));
    // Holds for an object that has never computed successfully.
    EXPECT_EQ(weights.GetSamples(), 0);
}

} // namespace
