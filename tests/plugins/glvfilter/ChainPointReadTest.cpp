// A 4:2:0 frame's luma plane is read nearest when every effect of its phase
// reads at the pixel it draws and the phase draws at the plane's size: the
// same bytes as a linear read (whose weights at a texel centre are 0 and 1),
// for a quarter of the fetches. An effect reading between texels keeps the
// linear read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "Yuv420EffectDraw.h"

namespace vxtest {
namespace {

// Passes its input through, read at tc (at the pixel it draws), on encoded
// values with the input's alpha, so no conversion joins the phase; with
// atPixel it says so (as the one-to-one conversions do), without it the
// chain cannot know.
class PassTestEffect : public SourceTestEffect {
public:
    PassTestEffect(int typeId, bool atPixel, const std::string& read = "INPUT(tc)")
        : SourceTestEffect(typeId, "vec4 FUNCNAME(vec2 tc)\n{\n\treturn " + read + ";\n}\n")
    {
        AddFlags(VXGLVF_EF_GAMMA_ENCODED | (atPixel ? VXGLVF_EF_STRONG_ONE_TO_ONE : 0u));
    }
    int GetAlphaHandling() const override { return VXGLVF_ALPHA_KEEP; }
};

class ChainPointRead : public GLChainTest {
protected:
    struct Drawn {
        std::vector<uint8_t> pixels;
        GLint lumaFilter = 0; // the luma plane's filter after the draw
    };

    Drawn Draw(int width, int height, const std::vector<uint8_t>& bytes, CVXGLVFEffect* effect)
    {
        Drawn drawn;
        // The luma plane is the phase's first texture (no phase inputs).
        Yuv420Drawn yuv = DrawYuv420Through(Manager(), width, height, bytes, effect, [&] {
            glActiveTexture(GL_TEXTURE0);
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &drawn.lumaFilter);
        });
        EXPECT_EQ(yuv.phases, 1u);
        drawn.pixels = std::move(yuv.pixels);
        return drawn;
    }
};

// Every sample a different pseudo-random level, so a read one texel off
// shows.
std::vector<uint8_t> Noise(int width, int height)
{
    std::vector<uint8_t> bytes(size_t(width) * height * 3 / 2);
    uint32_t state = uint32_t(width * 31 + height);
    for (uint8_t& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = uint8_t(16 + (state >> 16) % 220);
    }
    return bytes;
}

TEST_F(ChainPointRead, ALumaPlaneReadAtItsTexelCentresGivesTheLinearReadsBytes)
{
    const struct {
        int width, height;
    } sizes[] = {{64, 36}, {90, 50}, {640, 360}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const std::vector<uint8_t> bytes = Noise(size.width, size.height);
        const Drawn nearest = Draw(size.width, size.height, bytes, new PassTestEffect(9101, true));
        const Drawn linear = Draw(size.width, size.height, bytes, new PassTestEffect(9102, false));
        EXPECT_EQ(nearest.lumaFilter, GL_NEAREST);
        EXPECT_EQ(linear.lumaFilter, GL_LINEAR);
        EXPECT_EQ(nearest.pixels, linear.pixels);
    }
}

TEST_F(ChainPointRead, AnEffectReadingBetweenLumaTexelsGetsThemBlended)
{
    // Columns of limited-range black and white, neutral chroma; the effect
    // reads half a texel to the right of its pixel: grey, from both.
    constexpr int kW = 32, kH = 18;
    std::vector<uint8_t> bytes(size_t(kW) * kH * 3 / 2, 128);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            bytes[size_t(y) * kW + x] = x % 2 ? 235 : 16;
    const Drawn drawn =
        Draw(kW, kH, bytes, new PassTestEffect(9103, false, "INPUT(tc + vec2(0.5 / " + std::to_string(kW) + ".0, 0.0))"));
    EXPECT_EQ(drawn.lumaFilter, GL_LINEAR);
    for (int x = 0; x < kW - 1; ++x) {
        const uint8_t* p = &drawn.pixels[(size_t(kH / 2) * kW + x) * 4];
        EXPECT_NEAR(p[1], 128, 6) << "column " << x;
    }
}

} // namespace
} // namespace vxtest
