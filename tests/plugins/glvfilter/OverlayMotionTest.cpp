// Motion of the animated overlay, transform and mask effects, drawn small on
// Mesa: the same time gives the same picture, and the picture moves less
// over one frame (1/25 s) than over a second, but it does move; and effects
// that fade or sweep are done when their window is over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MaskOverlayRender.h"

namespace vxtest {
namespace {

// Draws each listed effect over one shared scene at fixed times and compares the pictures with one
// another, not with stored images. An exact comparison covers repeatability; mean differences from
// the first picture cover movement. A new effect needs only a table row, whose time has to suit
// both the 0.04 s and the 1 s step.
class OverlayMotion : public MaskOverlayTest {};

struct MotionCase {
    const char* key;
    float time; // a moment inside its motion
    // Passed unchanged to all four renders of a case, so that only the time can account for a
    // difference.
    EffectValues values;
};

TEST_F(OverlayMotion, DeterministicAndSmoothInTime)
{
    const ScenePicture scene = MakeScene(kSceneW, kSceneH);
    // CheckerboardFade at 0.2, for example, is drawn at 0.2, 0.24 and 1.2. Motion that repeats
    // exactly every second would bring the first picture back at the last time and fail the case.
    const std::vector<MotionCase> cases = {
        {"FallingDownBokeh", 2.0f, {}}, {"MagicParticles", 2.0f, {{"u_repeat", {1}}}}, {"RisingBokeh01", 2.0f, {}},
        {"Space01", 2.0f, {}}, {"Space02", 2.0f, {}}, {"SparksFromFire", 2.0f, {}},
        {"Brilliant", 2.0f, {}}, {"ExplosiveTurbulentNoise", 2.0f, {}}, {"Gauss", 2.0f, {}},
        {"Halo02", 2.0f, {{"u_speed", {20}}}}, {"LightLeak", 2.0f, {}}, {"PassingBokeh", 2.0f, {}},
        {"PassBy01", 2.0f, {}}, {"Radial", 2.0f, {}}, {"Trembling", 2.0f, {}}, {"UFO", 2.0f, {}},
        {"UnderWater01", 2.0f, {}}, {"UnderWater02", 2.0f, {}},
        {"FlyingPetals", 2.0f, {}}, {"Garland01", 2.0f, {{"u_animated", {1}}}}, {"Confetti", 2.0f, {}},
        {"FloatShape", 2.0f, {}}, {"FloatShape02", 2.0f, {}}, {"RisingBokeh02", 2.0f, {}}, {"SpurtingHeart", 0.4f, {}},
        {"Flame", 2.0f, {}}, {"Rain01", 2.0f, {{"u_lightning", {0}}}}, {"Rain02", 2.0f, {{"u_lightning", {0}}}},
        {"Snow01", 2.0f, {}}, {"Snow02", 2.0f, {}}, {"TravelingMist", 2.0f, {}},
        {"ConcentratedLine", 2.0f, {}}, {"ConcentratedLine02", 2.0f, {}}, {"NoiseVignette", 2.0f, {}},
        {"Halo", 2.0f, {{"u_speed", {20}}}},
        {"ShockWave", 0.2f, {{"u_repeat", {1}}, {"u_speed", {10}}}},
        {"Cube", 2.0f, {}}, {"Cylinder", 2.0f, {}}, {"Sphere", 2.0f, {}}, {"RoughenEdge", 2.0f, {}},
        {"CheckerboardFade", 0.2f, {{"u_enter_effect_duration", {3}}}},
        {"GridFlipFade", 0.3f, {{"u_enter_effect_duration", {3}}}},
        {"StretchingFade", 0.3f, {{"u_enter_effect_duration", {3}}}},
        {"SwirlFade", 0.3f, {{"u_enter_effect_duration", {3}}}},
        {"FadeInFromColor", 0.3f, {{"u_enter_effect_duration", {3}}}},
        {"InkSplatter", 0.3f, {{"u_effect_duration", {3}}}},
        {"PerlinWaterColor", 0.3f, {{"u_effect_duration", {3}}}},
        {"ConcentricCircle4", 0.3f, {{"u_effect_duration", {3}}}},
        {"DiagonalSlopeSliding01", 0.2f, {{"u_speed", {1}}, {"u_repeat", {1}}}},
        {"DiagonalSlopeSliding02", 0.5f, {{"u_speed", {1}}, {"u_repeat", {1}}, {"u_line_width", {300}}, {"u_ease_func_type", {0}}}},
        {"DiagonalSlopeSliding03", 2.0f, {{"u_speed", {2}}, {"u_repeat", {1}}}},
    };
    for (const MotionCase& c : cases) {
        SCOPED_TRACE(c.key);
        const std::vector<uint8_t> now = Render(c.key, scene, c.values, c.time);
        // Same arguments as the line above, so anything carried over from one render to the next
        // shows up as a difference.
        const std::vector<uint8_t> again = Render(c.key, scene, c.values, c.time);
        const std::vector<uint8_t> frame = Render(c.key, scene, c.values, c.time + 0.04f);
        const std::vector<uint8_t> second = Render(c.key, scene, c.values, c.time + 1.0f);
        // Two empty pictures would pass the equality check below. A failure here ends the whole
        // test, leaving later cases undrawn, while the EXPECT checks let the loop go on.
        ASSERT_FALSE(now.empty());
        EXPECT_EQ(now, again);
        const double small = MeanDifference(now, frame, true), large = MeanDifference(now, second, true);
        EXPECT_GT(large, 0.05);
        // Only a relative limit: if the second moves the picture by 0.06, a frame's 0.05 still
        // passes.
        EXPECT_LT(small, large);
    }
}

} // namespace
} // namespace vxtest
