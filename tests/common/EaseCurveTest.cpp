// The easing curves shared by key-frame interpolation and the GL
// transitions: each against its formula at a quarter, a half and three
// quarters of the way, and at both ends.
#include <gtest/gtest.h>

#include "VXEaseCurve.h"

namespace {

namespace ease = vx::ease;

// The table holds about seven significant digits, close to what a float can carry, so an exact
// comparison would fail on rounding alone.
constexpr float kRounding = 1e-6f;

// Each row holds the curve's values at 0.25, 0.5 and 0.75. QuadIn gives 0.25 * 0.25 = 0.0625 and
// CubicOut gives 1 - 0.75^3 = 0.578125. In the InOut rows the outer two values add up to 1, a
// quick check when adding one.
const struct {
    const char* name;
    float (*curve)(float);
    float at[3];
} kCases[] = {
    {"SineOut", ease::SineOut, {0.3826834f, 0.7071068f, 0.9238795f}},
    {"SineInOut", ease::SineInOut, {0.1464466f, 0.5f, 0.8535534f}},
    {"QuadIn", ease::QuadIn, {0.0625f, 0.25f, 0.5625f}},
    {"QuadOut", ease::QuadOut, {0.4375f, 0.75f, 0.9375f}},
    {"CubicIn", ease::CubicIn, {0.015625f, 0.125f, 0.421875f}},
    {"CubicOut", ease::CubicOut, {0.578125f, 0.875f, 0.984375f}},
    {"CubicInOut", ease::CubicInOut, {0.0625f, 0.5f, 0.9375f}},
    {"QuartIn", ease::QuartIn, {0.00390625f, 0.0625f, 0.3164062f}},
    {"QuartOut", ease::QuartOut, {0.6835938f, 0.9375f, 0.9960938f}},
    {"QuartInOut", ease::QuartInOut, {0.03125f, 0.5f, 0.96875f}},
    {"QuintIn", ease::QuintIn, {0.0009765625f, 0.03125f, 0.2373047f}},
    {"QuintOut", ease::QuintOut, {0.7626953f, 0.96875f, 0.9990234f}},
    {"QuintInOut", ease::QuintInOut, {0.015625f, 0.5f, 0.984375f}},
    {"ExpoIn", ease::ExpoIn, {0.005524272f, 0.03125f, 0.1767767f}},
    {"ExpoOut", ease::ExpoOut, {0.8232233f, 0.96875f, 0.9944757f}},
    {"CircIn", ease::CircIn, {0.03175416f, 0.1339746f, 0.3385622f}},
    {"BounceIn", ease::BounceIn, {0.02734375f, 0.234375f, 0.5273438f}},
    {"BounceOut", ease::BounceOut, {0.4726562f, 0.765625f, 0.9726562f}},
    {"BounceInOut", ease::BounceInOut, {0.1171875f, 0.5f, 0.8828125f}},
};

} // namespace

TEST(EaseCurve, EachCurveFollowsItsFormula)
{
    for (const auto& c : kCases) {
        // Adds the curve's name to a failure message, which would otherwise only show the shared
        // loop.
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve(0.0f), 0.0f, kRounding);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(c.curve(0.25f * float(i + 1)), c.at[i], kRounding) << "at " << 0.25f * float(i + 1);
        EXPECT_NEAR(c.curve(1.0f), 1.0f, kRounding);
    }
}

TEST(EaseCurve, ExpoEndsAreExactAndNothingIsClamped)
{
    // The plain formula 2^(10 * (t - 1)) gives about 0.001 at 0, so this end needs a case of its
    // own; ExpoOut mirrors it at 1.
    EXPECT_EQ(ease::ExpoIn(0.0f), 0.0f);
    EXPECT_EQ(ease::ExpoOut(1.0f), 1.0f);
    // Input outside 0 to 1 simply runs on through the formula: 2^2 = 4, 1 + (2 - 1)^3 = 2 and
    // (-1)^4 = 1.
    EXPECT_EQ(ease::QuadIn(2.0f), 4.0f);
    EXPECT_EQ(ease::CubicOut(2.0f), 2.0f);
    EXPECT_EQ(ease::QuartIn(-1.0f), 1.0f);
}
