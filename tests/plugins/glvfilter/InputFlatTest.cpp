// Flat RGB(A) frames into a chain: byte order, alpha types and the output
// flip, read back from real renders.
#include <gtest/gtest.h>

#include <framework/mlt.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "MltPropertiesPtr.h"
#include "VXGLVFChain.h"
#include "VXGLVFEFData.h"
#include "VXGLVFFFixEffect.h"
#include "VXGLVFImgData.h"

namespace vxtest {
namespace {

constexpr int kFlatWidth = 8;
constexpr int kFlatHeight = 4;

class FlatInputs : public GLChainTest {
protected:
    // The record for bytes of format with the frame's "rgb_corder" and
    // "premtp_alpha"; the bytes must outlive the render.
    std::unique_ptr<CVXGLVFImgData> Record(int format, int bgr, int premultiplied, const std::vector<uint8_t>& bytes)
    {
        PropertiesPtr properties(mlt_properties_new());
        mlt_properties_set_int(properties.get(), "rgb_corder", bgr);
        mlt_properties_set_int(properties.get(), "premtp_alpha", premultiplied);
        std::unique_ptr<CVXGLVFImgData> record(
            VXGLVF_CreateImgDataOn(Manager()->GetRendPool(), properties.get(), format, kFlatWidth, kFlatHeight));
        if (record)
            record->SetImage(bytes.data());
        return record;
    }
    // Renders the record's input (plus a flip when asked) at the BT.709
    // curve, postmultiplied; the rows as GL reads them (bottom first).
    std::vector<uint8_t> Render(CVXGLVFImgData& record, bool flip = false)
    {
        CVXGLVFChain chain(kFlatWidth, kFlatHeight, Manager()->GetRendPool(), Manager()->GetProgramCache());
        chain.AddInput(record.GiveInputToChain());
        if (flip)
            chain.AddOutputEffect(new CVXGLVFFFixEffect());
        EXPECT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr));
        RenderTarget target(kFlatWidth, kFlatHeight);
        EXPECT_TRUE(chain.RenderToTarget(target.FrameBuffer(), 0, 0, kFlatWidth, kFlatHeight));
        return target.Read();
    }
    static std::vector<uint8_t> Fill(int channels, std::vector<uint8_t> pixel)
    {
        std::vector<uint8_t> bytes;
        for (int i = 0; i < kFlatWidth * kFlatHeight; ++i)
            bytes.insert(bytes.end(), pixel.begin(), pixel.begin() + channels);
        return bytes;
    }
    static void ExpectEvery(const std::vector<uint8_t>& pixels, const std::vector<int>& rgba, int tolerance = 1)
    {
        ASSERT_EQ(pixels.size(), static_cast<size_t>(kFlatWidth * kFlatHeight * 4));
        for (size_t i = 0; i < pixels.size(); ++i)
            ASSERT_NEAR(pixels[i], rgba[i % 4], tolerance) << "byte " << i;
    }
};

struct OrderCase {
    int format;
    int bgr;
    std::vector<uint8_t> bytes; // one pixel as stored
    const char* keyPart;
};

class FlatByteOrder : public FlatInputs, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(FlatByteOrder, ComesOutAsRedGreenBlue)
{
    const OrderCase& c = GetParam();
    const int channels = c.format == mlt_image_rgb ? 3 : 4;
    const std::vector<uint8_t> bytes = Fill(channels, c.bytes);
    auto record = Record(c.format, c.bgr, 0, bytes);
    ASSERT_NE(record, nullptr);
    std::string key;
    ASSERT_NE(record->GetInput()->GetShaderSource(key), nullptr);
    EXPECT_NE(key.find(c.keyPart), std::string::npos) << key;
    ExpectEvery(Render(*record), {200, 100, 30, 255});
}

INSTANTIATE_TEST_SUITE_P(Table, FlatByteOrder,
                         ::testing::Values(OrderCase{mlt_image_rgb, 0, {200, 100, 30}, "12 (cn)"},
                                           OrderCase{mlt_image_rgb, 1, {30, 100, 200}, "12 (crgb)"},
                                           OrderCase{mlt_image_rgba, 0, {200, 100, 30, 255}, "12 (cn)"},
                                           OrderCase{mlt_image_rgba, 1, {30, 100, 200, 255}, "12 (crgb)"}));

TEST_F(FlatInputs, BgrPostmultipliedFrameKeepsItsAlphaType)
{
    const std::vector<uint8_t> bytes = Fill(4, {30, 100, 200, 128});
    auto record = Record(mlt_image_rgba, 1, 0, bytes);
    ASSERT_NE(record, nullptr);
    auto* input = static_cast<CVXGLVFFlatInput*>(record->GetInput());
    EXPECT_EQ(input->GetPixelFormat(), CVXGLVFFlatInput::kRGBAPostmultiplied);
    EXPECT_EQ(input->GetFixup(), CVXGLVFFlatInput::kFixSwapRB);
    EXPECT_EQ(input->GetAlphaHandling(), VXGLVF_ALPHA_POSTMULTIPLIED);
    ExpectEvery(Render(*record), {200, 100, 30, 128});
}

// A premultiplied frame with real transparency must reach a postmultiplied
// output divided by its alpha, not be taken for opaque. The frame was
// premultiplied in its encoded values, so the division is exact there.
TEST_F(FlatInputs, PremultipliedFrameIsDividedForPostmultipliedOutput)
{
    const std::vector<uint8_t> bytes = Fill(4, {64, 32, 16, 128});
    auto record = Record(mlt_image_rgba, 0, 1, bytes);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetInput()->GetAlphaHandling(), VXGLVF_ALPHA_POSTMULTIPLIED);
    std::string key;
    ASSERT_NE(record->GetInput()->GetShaderSource(key), nullptr);
    EXPECT_EQ(key, "12 (cn)(unpm)");
    ExpectEvery(Render(*record), {128, 64, 32, 128}, 1);
}

TEST_F(FlatInputs, FullyTransparentPremultipliedPixelStaysTransparent)
{
    const std::vector<uint8_t> bytes = Fill(4, {0, 0, 0, 0});
    auto record = Record(mlt_image_rgba, 0, 1, bytes);
    ASSERT_NE(record, nullptr);
    ExpectEvery(Render(*record), {0, 0, 0, 0}, 0);
}

TEST_F(FlatInputs, OutputFlipReversesTheRows)
{
    // Top half red, bottom half blue.
    std::vector<uint8_t> bytes;
    for (int y = 0; y < kFlatHeight; ++y)
        for (int x = 0; x < kFlatWidth; ++x)
            bytes.insert(bytes.end(), y < kFlatHeight / 2 ? std::initializer_list<uint8_t>{255, 0, 0, 255}
                                                      : std::initializer_list<uint8_t>{0, 0, 255, 255});
    auto plain = Record(mlt_image_rgba, 0, 0, bytes);
    auto flipped = Record(mlt_image_rgba, 0, 0, bytes);
    ASSERT_TRUE(plain && flipped);
    const std::vector<uint8_t> a = Render(*plain);
    const std::vector<uint8_t> b = Render(*flipped, true);
    const size_t row = kFlatWidth * 4;
    EXPECT_NE(a[0], a[(kFlatHeight - 1) * row]); // the two halves differ
    for (int y = 0; y < kFlatHeight; ++y)
        for (size_t i = 0; i < row; ++i)
            ASSERT_EQ(b[y * row + i], a[(kFlatHeight - 1 - y) * row + i]) << "row " << y;
}

TEST_F(FlatInputs, OneChannelRequestShowsGrey)
{
    CVXGLVFImgData record(kFlatWidth, kFlatHeight, mlt_image_rgb, Manager()->GetRendPool());
    ASSERT_TRUE(record.CreateFlatInput(CVXGLVFImgData::kRequestGrey));
    const std::vector<uint8_t> bytes(kFlatWidth * kFlatHeight, 90);
    record.SetImage(bytes.data());
    ExpectEvery(Render(record), {90, 90, 90, 255});
}

// The cached chain data keeps the record; every later frame only refreshes
// the pixels of the input the chain owns.
TEST_F(FlatInputs, CachedChainTakesNewPixelsThroughItsRecord)
{
    std::vector<uint8_t> first = Fill(4, {10, 20, 30, 255});
    std::vector<uint8_t> second = Fill(4, {40, 50, 60, 255});
    auto record = Record(mlt_image_rgba, 0, 0, first);
    ASSERT_NE(record, nullptr);
    auto chain = std::make_unique<CVXGLVFChain>(kFlatWidth, kFlatHeight, Manager()->GetRendPool(),
                                                Manager()->GetProgramCache());
    chain->AddInput(record->GiveInputToChain());
    EXPECT_EQ(record->GiveInputToChain(), nullptr); // given once
    ASSERT_TRUE(chain->SetOutput(VXGLVF_GAMMA_REC709, nullptr));
    CVXGLVFEFData data("input", std::move(chain));
    const CVXGLVFEFData::ImageKey key{nullptr, 1000};
    data.SetImage(key, record.release());

    RenderTarget target(kFlatWidth, kFlatHeight);
    ASSERT_TRUE(data.GetChain()->RenderToTarget(target.FrameBuffer(), 0, 0, kFlatWidth, kFlatHeight));
    ExpectEvery(target.Read(), {10, 20, 30, 255});
    ASSERT_NE(data.FindImage(key), nullptr);
    data.FindImage(key)->SetImage(second.data());
    ASSERT_TRUE(data.GetChain()->RenderToTarget(target.FrameBuffer(), 0, 0, kFlatWidth, kFlatHeight));
    ExpectEvery(target.Read(), {40, 50, 60, 255});
    EXPECT_EQ(data.FindImage({nullptr, 1001}), nullptr);
}

// A frame's picture that its maker names by a serial is uploaded once: the
// same bytes under the same serial keep the texture; a new serial, no
// serial or other bytes upload again. The bytes change in place between the
// renders, so a kept texture still shows the first picture.
struct SerialCase {
    const char* name;
    uint64_t first, second;
    bool sameBytes;
    bool kept;
};

class FlatSerials : public FlatInputs, public ::testing::WithParamInterface<SerialCase> {};

TEST_P(FlatSerials, KeepTheTextureOnlyForTheSamePicture)
{
    const SerialCase& c = GetParam();
    std::vector<uint8_t> bytes = Fill(4, {10, 20, 30, 255});
    std::vector<uint8_t> other = Fill(4, {40, 50, 60, 255});
    auto record = Record(mlt_image_rgba, 0, 0, bytes);
    ASSERT_NE(record, nullptr);
    record->SetImage(bytes.data(), c.first);
    CVXGLVFChain chain(kFlatWidth, kFlatHeight, Manager()->GetRendPool(), Manager()->GetProgramCache());
    chain.AddInput(record->GiveInputToChain());
    ASSERT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr));
    RenderTarget target(kFlatWidth, kFlatHeight);
    ASSERT_TRUE(chain.RenderToTarget(target.FrameBuffer(), 0, 0, kFlatWidth, kFlatHeight));
    ExpectEvery(target.Read(), {10, 20, 30, 255});

    if (c.sameBytes)
        std::copy(other.begin(), other.end(), bytes.begin()); // in place
    record->SetImage(c.sameBytes ? bytes.data() : other.data(), c.second);
    ASSERT_TRUE(chain.RenderToTarget(target.FrameBuffer(), 0, 0, kFlatWidth, kFlatHeight));
    if (c.kept)
        ExpectEvery(target.Read(), {10, 20, 30, 255});
    else
        ExpectEvery(target.Read(), {40, 50, 60, 255});
}

INSTANTIATE_TEST_SUITE_P(Table, FlatSerials,
                         ::testing::Values(SerialCase{"SameSerial", 7, 7, true, true},
                                           SerialCase{"NewSerial", 7, 8, true, false},
                                           SerialCase{"NoSerial", 0, 0, true, false},
                                           SerialCase{"SerialLost", 7, 0, true, false},
                                           SerialCase{"OtherBytes", 7, 7, false, false}),
                         [](const ::testing::TestParamInfo<SerialCase>& info) { return info.param.name; });

} // namespace
} // namespace vxtest
