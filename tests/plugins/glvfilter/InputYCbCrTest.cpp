// YCbCr frames into a chain: known colours in BT.601 and BT.709, full and
// limited range, planar 4:2:0 and MLT's packed 4:2:2; how the frame's colour
// properties choose the input; chroma siting.
#include <gtest/gtest.h>

#include <framework/mlt.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "MltPropertiesPtr.h"
#include "VXGLVFChain.h"
#include "VXGLVFImgData.h"
#include "VXGLVFYCbCrInput.h"

namespace vxtest {
namespace {

constexpr int kYCbCrWidth = 16;
constexpr int kYCbCrHeight = 8;

PropertiesPtr FrameProperties(int colorspace, int fullRange)
{
    PropertiesPtr properties(mlt_properties_new());
    mlt_properties_set_int(properties.get(), "colorspace", colorspace);
    mlt_properties_set_int(properties.get(), "full_range", fullRange);
    return properties;
}

// A frame of one YCbCr colour in MLT's layout for format.
std::vector<uint8_t> FrameBytes(int format, uint8_t y, uint8_t cb, uint8_t cr)
{
    std::vector<uint8_t> bytes;
    if (format == mlt_image_yuv420p) {
        bytes.assign(kYCbCrWidth * kYCbCrHeight, y);
        bytes.insert(bytes.end(), kYCbCrWidth * kYCbCrHeight / 4, cb);
        bytes.insert(bytes.end(), kYCbCrWidth * kYCbCrHeight / 4, cr);
    } else {
        for (int i = 0; i < kYCbCrWidth * kYCbCrHeight / 2; ++i)
            bytes.insert(bytes.end(), {y, cb, y, cr});
    }
    return bytes;
}

struct ColourCase {
    int colorspace; // 601 or 709
    int fullRange;
    uint8_t y, cb, cr;
    int rgb[3];
};

// Code values from the standards' equations (R'G'B' 0..255 expected).
const ColourCase kColours[] = {
    {601, 0, 81, 90, 240, {254, 0, 0}},
    {601, 0, 145, 54, 34, {0, 255, 1}},
    {601, 0, 41, 240, 110, {0, 0, 255}},
    {601, 0, 126, 128, 128, {128, 128, 128}},
    {601, 1, 76, 85, 255, {254, 0, 0}},
    {601, 1, 29, 255, 107, {0, 0, 254}},
    {709, 0, 63, 102, 240, {255, 1, 0}},
    {709, 0, 173, 42, 26, {0, 255, 1}},
    {709, 0, 32, 240, 118, {1, 0, 255}},
    {709, 1, 54, 99, 255, {254, 0, 0}},
    {709, 1, 182, 30, 12, {0, 255, 0}},
    {709, 1, 200, 128, 128, {200, 200, 200}},
};

class YCbCrColours : public GLChainTest, public ::testing::WithParamInterface<std::tuple<ColourCase, int>> {};

TEST_P(YCbCrColours, ConvertToTheRightRgb)
{
    const auto& [c, format] = GetParam();
    PropertiesPtr properties = FrameProperties(c.colorspace, c.fullRange);
    std::unique_ptr<CVXGLVFImgData> record(
        VXGLVF_CreateImgDataOn(Manager()->GetRendPool(), properties.get(), format, kYCbCrWidth, kYCbCrHeight));
    ASSERT_NE(record, nullptr);
    const std::vector<uint8_t> bytes = FrameBytes(format, c.y, c.cb, c.cr);
    record->SetImage(bytes.data());

    // The input's own curve out: no gamma work, only the dither.
    CVXGLVFChain chain(kYCbCrWidth, kYCbCrHeight, Manager()->GetRendPool(), Manager()->GetProgramCache());
    chain.AddInput(record->GiveInputToChain());
    ASSERT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr));
    RenderTarget target(kYCbCrWidth, kYCbCrHeight);
    ASSERT_TRUE(chain.RenderToTarget(target.FrameBuffer(), 0, 0, kYCbCrWidth, kYCbCrHeight));
    const std::vector<uint8_t> pixels = target.Read();
    for (size_t i = 0; i < pixels.size(); i += 4) {
        for (int channel = 0; channel < 3; ++channel)
            ASSERT_NEAR(pixels[i + channel], c.rgb[channel], 2)
                << "pixel " << i / 4 << " channel " << channel << " of Y'CbCr " << int(c.y) << ","
                << int(c.cb) << "," << int(c.cr);
        ASSERT_EQ(pixels[i + 3], 255);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, YCbCrColours,
                         ::testing::Combine(::testing::ValuesIn(kColours),
                                            ::testing::Values(int(mlt_image_yuv420p), int(mlt_image_yuv422))));

// An odd size has a last chroma sample of its own, as FFmpeg and the
// framework's converter lay the planes out: (width + 1) / 2 x (height + 1)
// / 2 for 4:2:0, rows of (width + 1) / 2 pairs for packed 4:2:2. Red but for
// a blue last chroma column: the columns it covers alone come out blue, the
// others red (a plane read with rows of half the width rounded down, or the
// Cr plane started inside the Cb plane, gives other colours).
using YCbCrOddSizes = GLChainTest;

TEST_F(YCbCrOddSizes, TheLastChromaColumnIsItsOwn)
{
    struct Case {
        int format, width, height;
    };
    const Case cases[] = {{mlt_image_yuv420p, 5, 3}, {mlt_image_yuv420p, 1, 1}, {mlt_image_yuv420p, 7, 4},
                          {mlt_image_yuv422, 5, 3}, {mlt_image_yuv422, 1, 2}};
    const uint8_t red[3] = {63, 102, 240}, blue[3] = {32, 240, 118}; // BT.709 video range
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.format) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        const int chromaWidth = (c.width + 1) / 2;
        const auto colour = [&](int chromaColumn) { return chromaColumn == chromaWidth - 1 ? blue : red; };
        std::vector<uint8_t> bytes;
        if (c.format == mlt_image_yuv420p) {
            const int chromaHeight = (c.height + 1) / 2;
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    bytes.push_back(colour(x / 2)[0]);
            for (int plane = 1; plane < 3; ++plane)
                for (int y = 0; y < chromaHeight; ++y)
                    for (int x = 0; x < chromaWidth; ++x)
                        bytes.push_back(colour(x)[plane]);
        } else {
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < chromaWidth; ++x)
                    bytes.insert(bytes.end(), {colour(x)[0], colour(x)[1], colour(x)[0], colour(x)[2]});
        }
        PropertiesPtr properties = FrameProperties(709, 0);
        std::unique_ptr<CVXGLVFImgData> record(
            VXGLVF_CreateImgDataOn(Manager()->GetRendPool(), properties.get(), c.format, c.width, c.height));
        ASSERT_NE(record, nullptr);
        record->SetImage(bytes.data());
        CVXGLVFChain chain(c.width, c.height, Manager()->GetRendPool(), Manager()->GetProgramCache());
        chain.AddInput(record->GiveInputToChain());
        ASSERT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr));
        RenderTarget target(c.width, c.height);
        ASSERT_TRUE(chain.RenderToTarget(target.FrameBuffer(), 0, 0, c.width, c.height));
        const std::vector<uint8_t> pixels = target.Read();
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                // A column between a red and the blue chroma sample is a mix.
                if (x % 2 == 1 && x / 2 + 1 == chromaWidth - 1)
                    continue;
                const bool isBlue = x / 2 == chromaWidth - 1;
                const uint8_t* pixel = &pixels[(size_t(y) * c.width + x) * 4];
                EXPECT_NEAR(pixel[0], isBlue ? 1 : 255, 3) << "x " << x << " y " << y;
                EXPECT_NEAR(pixel[2], isBlue ? 255 : 0, 3) << "x " << x << " y " << y;
            }
    }
}

// The codes' range is the picture's: a full-range source ("full_luma") whose
// decoder delivered video-range codes ("full_range" 0) is read in video
// range, and the forcing flag and "full_range" mean full range.
TEST(YCbCrProperties, TheRangeIsThatOfTheCodes)
{
    struct Case {
        const char* flag;
        int fullRange;
    };
    const Case cases[] = {{nullptr, 0}, {"full_luma", 0}, {"full_range", 1}, {"force_full_luma", 1}};
    for (const Case& c : cases) {
        PropertiesPtr properties(mlt_properties_new());
        if (c.flag)
            mlt_properties_set_int(properties.get(), c.flag, 1);
        std::unique_ptr<CVXGLVFImgData> record(
            VXGLVF_CreateImgDataOn(nullptr, properties.get(), mlt_image_yuv420p, kYCbCrWidth, kYCbCrHeight));
        ASSERT_NE(record, nullptr);
        auto* input = static_cast<CVXGLVFYCbCrInput*>(record->GetInput());
        EXPECT_EQ(input->GetFormat().fullRange, c.fullRange) << (c.flag ? c.flag : "none");
    }
}

TEST(YCbCrProperties, ChooseCoefficientsPrimariesAndCurve)
{
    PropertiesPtr properties(mlt_properties_new());
    mlt_properties_set_int(properties.get(), "colorspace", 709);
    mlt_properties_set_int(properties.get(), "color_trc", 13);
    mlt_properties_set_int(properties.get(), "color_primaries", 601625);
    mlt_properties_set_int(properties.get(), "force_full_luma", 1);
    std::unique_ptr<CVXGLVFImgData> record(
        VXGLVF_CreateImgDataOn(nullptr, properties.get(), mlt_image_yuv420p, 1920, 1080));
    ASSERT_NE(record, nullptr);
    auto* input = static_cast<CVXGLVFYCbCrInput*>(record->GetInput());
    EXPECT_EQ(input->GetFormat().lumaCoefficients, EVXGLVF_LUMA_REC709);
    EXPECT_EQ(input->GetFormat().fullRange, 1);
    EXPECT_EQ(input->GetFormat().chromaSubsamplingY, 2);
    EXPECT_EQ(input->GetGammaCurve(), VXGLVF_GAMMA_SRGB);
    EXPECT_EQ(input->GetColorSpace(), 2);
    // Luma, and Cb and Cr uploaded together as pairs.
    EXPECT_EQ(input->GetTextureCount(), 2);
    EXPECT_EQ(input->GetAlphaHandling(), VXGLVF_ALPHA_BLANK);
}

TEST(YCbCrProperties, ChromaSitingOffsets)
{
    EXPECT_FLOAT_EQ(CVXGLVFYCbCrInput::ChromaOffset(0.0f, 2, 960), 0.25f / 960.0f);
    const float centred = CVXGLVFYCbCrInput::ChromaOffset(0.5f, 2, 960);
    EXPECT_EQ(centred, 0.0f);
    EXPECT_TRUE(std::signbit(centred));
    EXPECT_TRUE(std::signbit(CVXGLVFYCbCrInput::ChromaOffset(0.0f, 1, 960)));
}

struct SplittingCase {
    int32_t splitting;
    float crX;
    const char* key;
    int textures;
};

class YCbCrSplitting : public GLChainTest, public ::testing::WithParamInterface<SplittingCase> {};

TEST_P(YCbCrSplitting, KeysTheTextureLayout)
{
    const SplittingCase& c = GetParam();
    STVXGLVF_YCBCR_FORMAT format;
    format.chromaSubsamplingX = 2;
    format.cbPositionX = 0.0f;
    format.crPositionX = c.crX;
    CVXGLVFYCbCrInput input(format, 0, VXGLVF_GAMMA_REC709, 64, 32, c.splitting, GL_UNSIGNED_BYTE, nullptr);
    std::string key;
    ASSERT_NE(input.GetShaderSource(key), nullptr);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(input.GetTextureCount(), c.textures);
    EXPECT_EQ(input.CanSupplyMipmaps(), c.splitting == CVXGLVFYCbCrInput::kInterleaved ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, YCbCrSplitting,
                         ::testing::Values(SplittingCase{0, 0.0f, "20 ", 3}, SplittingCase{1, 0.0f, "20 (equal_tex:1)", 2},
                                           SplittingCase{1, 0.5f, "20 (equal_tex:0)", 2},
                                           SplittingCase{2, 0.0f, "20 (same_tex)", 1},
                                           SplittingCase{3, 0.0f, "20 (packed)", 1},
                                           SplittingCase{4, 0.0f, "20 (equal_tex:1)", 2}));

TEST(YCbCrProperties, TextureNamesAreNotPixels)
{
    // MLT's format 6 is a GL texture name; it must never be read as RGBA.
    PropertiesPtr properties(mlt_properties_new());
    EXPECT_EQ(VXGLVF_CreateImgDataOn(nullptr, properties.get(), mlt_image_opengl_texture, 64, 64), nullptr);
    EXPECT_EQ(VXGLVF_CreateImgDataOn(nullptr, properties.get(), mlt_image_none, 64, 64), nullptr);
    EXPECT_EQ(VXGLVF_CreateImgDataOn(nullptr, properties.get(), mlt_image_rgba, 0, 64), nullptr);
}

} // namespace
} // namespace vxtest
