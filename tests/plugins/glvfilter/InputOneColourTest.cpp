// A flat picture of one colour (a background track) is not uploaded and
// drawn: its phase clears its target to the colour. The scan that tells such
// a picture, and the clear against the draw of the same picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include <glad/gl.h>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "VXGLVFChain.h"
#include "VXGLVFFlatInput.h"
#include "VXGLVFOneColour.h"

namespace vxtest {
// Named after the file: its helpers share unity batches with other tests.
namespace inputonecolour {

// Rows of width pixels of bytes, rowBytes apart (the padding 0xEE).
std::vector<uint8_t> Picture(const std::vector<uint8_t>& pixel, uint32_t width, uint32_t height, size_t rowBytes)
{
    std::vector<uint8_t> bytes(rowBytes * height, 0xEE);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            std::copy(pixel.begin(), pixel.end(), bytes.begin() + y * rowBytes + x * pixel.size());
    return bytes;
}

TEST(OneColourScan, AnyOtherByteMakesTwoColours)
{
    struct Case {
        std::vector<uint8_t> pixel;
        uint32_t width, height;
        size_t padding;
    };
    for (const Case& c : {Case{{7}, 5, 3, 0}, Case{{1, 2, 3}, 4, 4, 0}, Case{{0, 0, 0, 255}, 6, 5, 0},
                          Case{{0, 0, 0, 255}, 6, 5, 8}, Case{{9, 9, 9, 9}, 1, 1, 0}}) {
        const size_t rowBytes = c.pixel.size() * c.width + c.padding;
        SCOPED_TRACE(testing::Message() << c.pixel.size() << " bytes a pixel, " << c.width << "x" << c.height
                                        << ", padding " << c.padding);
        std::vector<uint8_t> bytes = Picture(c.pixel, c.width, c.height, rowBytes);
        EXPECT_TRUE(VXGLVF_IsOneColour(bytes.data(), c.pixel.size(), c.width, c.height, rowBytes));
        // Each byte of each pixel in turn (the padding is no pixel).
        for (uint32_t y = 0; y < c.height; ++y)
            for (size_t x = 0; x < c.pixel.size() * c.width; ++x) {
                uint8_t& byte = bytes[y * rowBytes + x];
                byte ^= 0x10;
                EXPECT_EQ(VXGLVF_IsOneColour(bytes.data(), c.pixel.size(), c.width, c.height, rowBytes),
                          c.width * c.height == 1)
                    << "row " << y << " byte " << x;
                byte ^= 0x10;
            }
    }
    const uint8_t one[4] = {};
    EXPECT_FALSE(VXGLVF_IsOneColour(nullptr, 4, 2, 2, 8));
    EXPECT_FALSE(VXGLVF_IsOneColour(one, 4, 2, 1, 4)); // rows shorter than their pixels
}

constexpr uint32_t kWidth = 16;
constexpr uint32_t kHeight = 8;

struct ColourCase {
    int32_t pixelFormat;
    int32_t fixup;
    std::vector<uint8_t> pixel;
};

class OneColourDraw : public GLChainTest, public ::testing::WithParamInterface<ColourCase> {
protected:
    // The picture through a phase of its own into the next, which passes it
    // on (the encoded values, so no curve stands between), read from a float
    // target.
    std::vector<float> Render(CVXGLVFFlatInput* input)
    {
        CVXGLVFChain chain(kWidth, kHeight, Manager()->GetRendPool(), Manager()->GetProgramCache());
        CVXGLVFNode* node = chain.AddInput(input);
        CVXGLVFNode::Connect(node, chain.AddEffect(new MultiplyTestEffect(1.0f, VXGLVF_EF_GAMMA_ENCODED,
                                                                          VXGLVF_ALPHA_KEEP)));
        EXPECT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr));
        EXPECT_GE(chain.GetPhases().size(), 2u); // the input draws in a phase of its own
        GLuint texture = 0, frameBuffer = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kWidth, kHeight, 0, GL_RGBA, GL_FLOAT, nullptr);
        glGenFramebuffers(1, &frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        EXPECT_TRUE(chain.RenderToTarget(frameBuffer, 0, 0, kWidth, kHeight));
        std::vector<float> pixels(kWidth * kHeight * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_FLOAT, pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &frameBuffer);
        glDeleteTextures(1, &texture);
        return pixels;
    }
};

// The clear gives what the draw gives, to the bit: the same picture with one
// other pixel (its last) is drawn, and every other pixel must agree.
TEST_P(OneColourDraw, ClearEqualsTheDrawnPicture)
{
    const ColourCase& c = GetParam();
    const size_t rowBytes = c.pixel.size() * kWidth;
    const std::vector<uint8_t> flat = Picture(c.pixel, kWidth, kHeight, rowBytes);
    std::vector<uint8_t> spotted = flat;
    spotted.back() ^= 0x40;
    auto* flatInput = new CVXGLVFFlatInput(c.pixelFormat, c.fixup, GL_UNSIGNED_BYTE, kWidth, kHeight,
                                           Manager()->GetRendPool());
    auto* spottedInput = new CVXGLVFFlatInput(c.pixelFormat, c.fixup, GL_UNSIGNED_BYTE, kWidth, kHeight,
                                              Manager()->GetRendPool());
    flatInput->SetPixelData(flat.data());
    spottedInput->SetPixelData(spotted.data());
    float colour[4];
    EXPECT_TRUE(flatInput->GetOneColour(colour));
    EXPECT_FALSE(spottedInput->GetOneColour(colour));
    const std::vector<float> cleared = Render(flatInput);
    const std::vector<float> drawn = Render(spottedInput);
    ASSERT_EQ(cleared.size(), drawn.size());
    // GL reads the rows bottom first: the picture's last pixel comes last.
    const size_t spot = (kWidth * kHeight - 1) * 4;
    EXPECT_FALSE(std::equal(drawn.begin() + spot, drawn.end(), cleared.begin() + spot));
    int wrong = 0;
    for (size_t i = 0; i < spot; i += 4)
        if (!std::equal(drawn.begin() + i, drawn.begin() + i + 4, cleared.begin() + i) && wrong++ < 3)
            ADD_FAILURE() << "pixel " << i / 4 << ": drawn " << drawn[i] << "," << drawn[i + 1] << ","
                          << drawn[i + 2] << "," << drawn[i + 3] << " cleared " << cleared[i] << ","
                          << cleared[i + 1] << "," << cleared[i + 2] << "," << cleared[i + 3];
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, OneColourDraw,
    ::testing::Values(
        ColourCase{CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone, {0, 0, 0, 255}},
        ColourCase{CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone, {200, 100, 30, 128}},
        ColourCase{CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixSwapRB, {30, 101, 200, 255}},
        ColourCase{CVXGLVFFlatInput::kRGB, CVXGLVFFlatInput::kFixNone, {17, 180, 254}},
        ColourCase{CVXGLVFFlatInput::kRGB, CVXGLVFFlatInput::kFixSwapRB, {17, 180, 254}},
        ColourCase{CVXGLVFFlatInput::kRGBAPremultiplied, CVXGLVFFlatInput::kFixNone, {64, 32, 16, 128}},
        ColourCase{CVXGLVFFlatInput::kRGBAPremultiplied, CVXGLVFFlatInput::kFixNone, {0, 0, 0, 0}},
        ColourCase{CVXGLVFFlatInput::kRed, CVXGLVFFlatInput::kFixNone, {90}},
        ColourCase{CVXGLVFFlatInput::kRed, CVXGLVFFlatInput::kFixRedToGrey, {90}}));

} // namespace inputonecolour
} // namespace vxtest
