// Effects that leave the picture as it is one second in, at their defaults,
// because they act in a window of time (an enter effect whose window is that
// second, a sweep or ring that has left the frame by then) or swing on a
// wave that crosses zero there: each shows itself inside its window or off
// the crossing, and is the input again after it. The contact sheets draw at
// one second, where these cells look like their input.
#include <gtest/gtest.h>

#include <string>

#include "ColorEffectLookSupport.h"

namespace vxtest {
namespace {

class EffectTimeWindow : public EffectLookTest {};

// Squares of two colours with a ramp across: any move, wobble or cover shows.
LookPicture Squares(int w, int h)
{
    LookPicture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool light = ((x / 10) + (y / 10)) % 2 == 0;
            p.Set(x, y, light ? 220 : 40, x * 255 / (w - 1), light ? 60 : 200);
        }
    return p;
}

TEST_F(EffectTimeWindow, EffectsQuietAtOneSecondShowThemselvesInTheirWindow)
{
    struct Case {
        const char* key;
        const char* family;
        float inside; // a time the effect shows
        float quiet;  // one second in: nothing shows
    };
    const Case cases[] = {
        // Enter windows of one second.
        {"CheckerboardFade", "video-b", 0.5f, 1.0f},
        {"FadeInFromColor", "video-b", 0.5f, 1.0f},
        {"GridFlipFade", "video-b", 0.5f, 1.0f},
        {"NoiseFade", "video-b", 0.5f, 1.0f},
        {"StretchingFade", "video-b", 0.5f, 1.0f},
        {"SwirlFade", "video-b", 0.5f, 1.0f},
        {"InkSplatter", "video-b", 0.5f, 1.0f},
        {"PerlinWaterColor", "video-b", 0.5f, 1.0f},
        {"ConcentricCircle4", "video-b", 0.5f, 1.0f},
        // The exit window: the last second of five.
        {"FadeOutToColor", "video-b", 4.5f, 1.0f},
        // A sweep across in 2 / speed seconds, a ring out of the frame in one.
        {"DiagonalSlopeSliding01", "video-b", 0.5f, 1.0f},
        {"DiagonalSlopeSliding02", "video-b", 0.5f, 1.0f},
        {"ShockWave", "video-b", 0.5f, 1.0f},
        // Three swings a second cross the middle at one second; the wobble
        // starts again at every second of its repeat.
        {"Shake02", "video-a", 1.08f, 1.0f},
        {"Wiggle", "video-a", 0.15f, 1.0f},
    };
    constexpr int w = 160, h = 90;
    const LookPicture in = Squares(w, h);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LookValues values = ReadLookDefaults(c.family)[c.key];
        ASSERT_FALSE(values.empty()) << "no sheet defaults";
        // A thin bar of light shows as a large local change, a cover or move
        // as a large mean one; the quiet picture is the input within the
        // chain's dither.
        const LookPicture shown = Render(c.key, values, in, c.inside);
        const LookPicture quiet = Render(c.key, values, in, c.quiet);
        EXPECT_GT(MaxDifference(shown, in), 60) << "at " << c.inside << " s";
        EXPECT_LT(MeanDifference(quiet, in), 1.0) << "at " << c.quiet << " s";
        EXPECT_LE(MaxDifference(quiet, in), 4) << "at " << c.quiet << " s";
    }
}

} // namespace
} // namespace vxtest
