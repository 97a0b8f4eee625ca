/*
 * Checks the easing curves, which map a share of the way t to a share of the change. Ease picks
 * the curve by its type number. The tests look at the ends, the middle, the direction and sample
 * values, and compare shared curves with the base library. Curves are called directly, without a
 * key-frame list.
 */
#include <gtest/gtest.h>

#include "VXEaseCurve.h"
#include "VXIFDKFrameInfo.h"
#include "VXMIEase.h"

namespace {

// Several times the spacing of floats near 1, so it forgives rounding but not a wrong formula.
constexpr float kRounding = 1e-6f;

} // namespace

TEST(Ease, EveryCurveRunsFromZeroToOne)
{
    // The loop relies on the type numbers being consecutive from sine in to bounce in-out.
    for (int type = EVX_KEYFRM_SINE_IN; type <= EVX_KEYFRM_BOUNCE_INOUT; ++type) {
        // Elastic in starts and elastic out ends a swing short of the end.
        const float start = type == EVX_KEYFRM_ELASTIC_IN ? 0.001f : kRounding;
        const float end = type == EVX_KEYFRM_ELASTIC_OUT ? 0.001f : kRounding;
        EXPECT_NEAR(Ease(type, 0.0f), 0.0f, start) << "type " << type;
        EXPECT_NEAR(Ease(type, 1.0f), 1.0f, end) << "type " << type;
    }
    // These ends must be exact. Expo in follows 2^(10 * (t - 1)), which alone would give about
    // 0.00098 at t = 0, so the ends need their own case.
    EXPECT_EQ(Ease(EVX_KEYFRM_EXPO_IN, 0.0f), 0.0f);
    EXPECT_EQ(Ease(EVX_KEYFRM_EXPO_OUT, 1.0f), 1.0f);
    EXPECT_EQ(Ease(EVX_KEYFRM_EXPO_INOUT, 0.0f), 0.0f);
    EXPECT_EQ(Ease(EVX_KEYFRM_EXPO_INOUT, 1.0f), 1.0f);
}

TEST(Ease, InOutCurvesPassTheMiddle)
{
    // Types come in threes, in, out and in-out, so a step of 3 visits only the in-out curves.
    for (int type = EVX_KEYFRM_SINE_INOUT; type <= EVX_KEYFRM_BOUNCE_INOUT; type += 3)
        EXPECT_NEAR(Ease(type, 0.5f), 0.5f, kRounding) << "type " << type;
}

TEST(Ease, LinearHoldAndUnknownTypesAnswerT)
{
    // Hold also answers t here, so a list that holds has to do so itself. 32 and -1 lie outside
    // the known numbers, and t is returned unchanged even below 0 or above 1.
    for (int type : {int{EVX_KEYFRM_LINEAR}, int{EVX_KEYFRM_HOLD}, 32, -1})
        for (float t : {-0.5f, 0.0f, 0.3f, 1.0f, 2.0f})
            EXPECT_EQ(Ease(type, t), t) << "type " << type << " t " << t;
}

TEST(Ease, SineToCircNeverTurnBack)
{
    // Back, elastic and bounce come after circ and are left out, since they swing or fall back on
    // the way.
    for (int type = EVX_KEYFRM_SINE_IN; type <= EVX_KEYFRM_CIRC_INOUT; ++type) {
        float previous = Ease(type, 0.0f);
        for (int i = 1; i <= 1000; ++i) {
            const float value = Ease(type, static_cast<float>(i) / 1000.0f);
            // Neighbouring steps can be almost equal on flat stretches, so a drop within rounding
            // is allowed.
            ASSERT_GE(value, previous - kRounding) << "type " << type << " step " << i;
            previous = value;
        }
    }
}

// Values of the formulas at a quarter, a half and three quarters of the way:
// each curve is the one its number names, overshoot included.
TEST(Ease, CurvesFollowTheirFormulas)
{
    // An out curve mirrors its in curve: quad in gives 0.25 * 0.25 = 0.0625 at a quarter, and quad
    // out gives 1 - 0.75 * 0.75 = 0.4375. Back in dips to -0.375 at a half, so back out rises to
    // 1.375.
    const struct {
        int type;
        float at[3];
    } cases[] = {
        {EVX_KEYFRM_SINE_IN, {0.0761205f, 0.2928932f, 0.6173166f}},
        {EVX_KEYFRM_SINE_OUT, {0.3826834f, 0.7071068f, 0.9238795f}},
        {EVX_KEYFRM_QUAD_IN, {0.0625f, 0.25f, 0.5625f}},
        {EVX_KEYFRM_QUAD_OUT, {0.4375f, 0.75f, 0.9375f}},
        {EVX_KEYFRM_CUBIC_INOUT, {0.0625f, 0.5f, 0.9375f}},
        {EVX_KEYFRM_QUART_OUT, {0.6835938f, 0.9375f, 0.9960938f}},
        {EVX_KEYFRM_QUINT_IN, {0.0009766f, 0.03125f, 0.2373047f}},
        {EVX_KEYFRM_EXPO_IN, {0.0055243f, 0.03125f, 0.1767767f}},
        {EVX_KEYFRM_CIRC_IN, {0.0317542f, 0.1339746f, 0.3385622f}},
        {EVX_KEYFRM_CIRC_INOUT, {0.0669873f, 0.5f, 0.9330127f}},
        {EVX_KEYFRM_BACK_IN, {-0.1611517f, -0.375f, -0.1084551f}},
        {EVX_KEYFRM_BACK_OUT, {1.1084551f, 1.375f, 1.1611517f}},
        {EVX_KEYFRM_ELASTIC_IN, {0.0063093f, -0.0191613f, -0.153657f}},
        {EVX_KEYFRM_ELASTIC_OUT, {1.153657f, 1.0191613f, 0.9936907f}},
        {EVX_KEYFRM_ELASTIC_INOUT, {-0.0110485f, 0.5f, 1.0110485f}},
        {EVX_KEYFRM_BOUNCE_IN, {0.0273438f, 0.234375f, 0.5273438f}},
        {EVX_KEYFRM_BOUNCE_OUT, {0.4726562f, 0.765625f, 0.9726562f}},
    };
    for (const auto& c : cases)
        for (int i = 0; i < 3; ++i) {
            const float t = 0.25f * static_cast<float>(i + 1);
            // The table is rounded to seven decimals, so the tolerance is wider than kRounding.
            EXPECT_NEAR(Ease(c.type, t), c.at[i], 1e-5f) << "type " << c.type << " t " << t;
        }
    // t is not clamped, and callers clamp nothing.
    EXPECT_EQ(Ease(EVX_KEYFRM_QUAD_IN, 2.0f), 4.0f);
}

// The curves the GL transitions define alike are the base library's, each
// under this layer's own type number.
TEST(Ease, SharedCurvesAreTheBaseLibrarys)
{
    namespace ease = vx::ease;
    // Only curves defined alike are listed. Others, such as sine in and the back and elastic
    // curves, are not held to the base library.
    const struct {
        int type;
        float (*curve)(float);
    } cases[] = {
        {EVX_KEYFRM_SINE_OUT, ease::SineOut},       {EVX_KEYFRM_SINE_INOUT, ease::SineInOut},
        {EVX_KEYFRM_QUAD_IN, ease::QuadIn},         {EVX_KEYFRM_QUAD_OUT, ease::QuadOut},
        {EVX_KEYFRM_CUBIC_IN, ease::CubicIn},       {EVX_KEYFRM_CUBIC_OUT, ease::CubicOut},
        {EVX_KEYFRM_CUBIC_INOUT, ease::CubicInOut}, {EVX_KEYFRM_QUART_IN, ease::QuartIn},
        {EVX_KEYFRM_QUART_OUT, ease::QuartOut},     {EVX_KEYFRM_QUART_INOUT, ease::QuartInOut},
        {EVX_KEYFRM_QUINT_IN, ease::QuintIn},       {EVX_KEYFRM_QUINT_OUT, ease::QuintOut},
        {EVX_KEYFRM_QUINT_INOUT, ease::QuintInOut}, {EVX_KEYFRM_EXPO_IN, ease::ExpoIn},
        {EVX_KEYFRM_EXPO_OUT, ease::ExpoOut},       {EVX_KEYFRM_CIRC_IN, ease::CircIn},
        {EVX_KEYFRM_BOUNCE_IN, ease::BounceIn},     {EVX_KEYFRM_BOUNCE_OUT, ease::BounceOut},
        {EVX_KEYFRM_BOUNCE_INOUT, ease::BounceInOut},
    };
    // Equality is exact, so a second copy of a formula that rounds differently would fail. The
    // sample at -0.5 checks that both sides also agree outside the range.
    for (const auto& c : cases)
        for (float t : {-0.5f, 0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.0f})
            EXPECT_EQ(Ease(c.type, t), c.curve(t)) << "type " << c.type << " t " << t;
}
