// An effect that reads its input at many points around each pixel (a blur's
// taps) gets a 4:2:0 frame drawn into a texture first, in its own phase, and
// keeps the conversions between with it: the same picture as when it samples
// the planes and converts again at every read (within the planes' rounding),
// for one fetch per read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "Yuv420EffectDraw.h"

namespace vxtest {
namespace {

// Averages its input at its pixel and four points off the texel centres, in
// linear light (so the chain puts the curve's expansion in front of it); with
// many it says that it reads many times.
class SpreadTestEffect : public SourceTestEffect {
public:
    SpreadTestEffect(int typeId, bool many)
        : SourceTestEffect(typeId, "vec4 FUNCNAME(vec2 tc)\n"
                                   "{\n"
                                   "\tvec2 px = vec2(dFdx(tc.x), dFdy(tc.y));\n"
                                   "\tvec4 sum = INPUT(tc);\n"
                                   "\tsum += INPUT(tc + vec2(0.6, 0.3) * px);\n"
                                   "\tsum += INPUT(tc + vec2(-0.3, 0.6) * px);\n"
                                   "\tsum += INPUT(tc + vec2(-0.6, -0.3) * px);\n"
                                   "\tsum += INPUT(tc + vec2(0.3, -0.6) * px);\n"
                                   "\treturn sum * 0.2;\n"
                                   "}\n")
    {
        if (many)
            AddFlags(VXGLVF_EF_MANY_READS);
    }
    int GetAlphaHandling() const override { return VXGLVF_ALPHA_KEEP; }
};

class ChainManyReads : public GLChainTest {
protected:
    using Drawn = Yuv420Drawn;

    Drawn Draw(int width, int height, const std::vector<uint8_t>& bytes, CVXGLVFEffect* effect)
    {
        return DrawYuv420Through(Manager(), width, height, bytes, effect);
    }
};

// Luma of pseudo-random levels (so a read a fraction of a texel off shows),
// chroma in smooth ramps across the frame.
std::vector<uint8_t> Frame(int width, int height)
{
    std::vector<uint8_t> bytes(size_t(width) * height * 3 / 2);
    uint32_t state = uint32_t(width * 31 + height);
    for (size_t i = 0; i < size_t(width) * height; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = uint8_t(16 + (state >> 16) % 220);
    }
    const int cw = width / 2, ch = height / 2;
    uint8_t* cb = &bytes[size_t(width) * height];
    uint8_t* cr = cb + size_t(cw) * ch;
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            cb[size_t(y) * cw + x] = uint8_t(64 + 2 * x);
            cr[size_t(y) * cw + x] = uint8_t(192 - 2 * y);
        }
    return bytes;
}

TEST_F(ChainManyReads, TheFrameIsDrawnOnceAndTheReadsGiveTheSamePicture)
{
    const struct {
        int width, height;
    } sizes[] = {{64, 36}, {90, 50}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const std::vector<uint8_t> bytes = Frame(size.width, size.height);
        const Drawn once = Draw(size.width, size.height, bytes, new SpreadTestEffect(9111, true));
        const Drawn again = Draw(size.width, size.height, bytes, new SpreadTestEffect(9112, false));
        // The frame's own phase, then the reads with the expansion.
        EXPECT_EQ(once.phases, 2u);
        EXPECT_EQ(again.phases, 1u);
        ASSERT_EQ(once.pixels.size(), again.pixels.size());
        // Llvmpipe blends the 8-bit planes with 8-bit weights, the drawn
        // frame in float: beside the noise's steepest steps a few pixels
        // round to the next level but one.
        int most = 0;
        size_t offByTwo = 0;
        for (size_t i = 0; i < once.pixels.size(); ++i) {
            const int d = std::abs(int(once.pixels[i]) - int(again.pixels[i]));
            most = std::max(most, d);
            offByTwo += d > 1;
        }
        EXPECT_LE(most, 2);
        EXPECT_LE(offByTwo * 1000, once.pixels.size());
    }
}

} // namespace
} // namespace vxtest
