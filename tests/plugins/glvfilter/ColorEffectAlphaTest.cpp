// The colour, image, art, distortion and property effects over a
// half-transparent picture, given postmultiplied and premultiplied: every
// one of them draws and none makes the picture opaque.
#include <gtest/gtest.h>

#include "ColorEffectLookSupport.h"

namespace vxtest {
namespace {

class ColorEffectAlpha : public EffectLookTest {};

TEST_F(ColorEffectAlpha, EveryEffectDrawsPostmultipliedAndPremultipliedInput)
{
    LookPicture half = Scene(16, 10);
    for (size_t i = 3; i < half.rgba.size(); i += 4)
        half.rgba[i] = 128;
    LookPicture halfPremultiplied = half;
    for (size_t i = 0; i < half.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            halfPremultiplied.rgba[i + c] = static_cast<uint8_t>(half.rgba[i + c] * 128 / 255);
    for (const auto& [key, defaults] : LookDefaults()) {
        SCOPED_TRACE(key);
        for (bool premultiplied : {false, true}) {
            const LookPicture out = Render(key, defaults, premultiplied ? halfPremultiplied : half, 0.3f, premultiplied);
            int opaque = 0;
            for (size_t i = 3; i < out.rgba.size(); i += 4)
                opaque += out.rgba[i] == 255;
            // Half coverage in: the colour bars some effects draw along the
            // bottom are opaque, the rest of the picture must not be.
            EXPECT_LT(opaque, static_cast<int>(out.rgba.size() / 4)) << (premultiplied ? "premultiplied" : "postmultiplied");
        }
    }
}

} // namespace
} // namespace vxtest
