// Mipmaps in the effect chain on Mesa: an effect that needs mipmaps reads a
// fine checkerboard scaled down 16 times and sees its average, where plain
// linear filtering aliases to one colour; phases made inside the chain get
// their mipmaps each frame; requirements that differ split phases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "VXGLVFChain.h"
#include "VXGLVFPhase.h"
#include "VXGLVFYCbCrInput.h"

namespace vxtest {
namespace {

constexpr uint32_t kSource = 256;
constexpr uint32_t kOutput = 16;
constexpr int kGrey = 128;

enum : int { kNeeds = 0, kDoesNotCare = 1, kCannotAccept = 2 };

// Black and white cells of 2 x 2 texels, shifted by one texel: the output
// pixel centres of a 16-times downscale fall between texels 16i+7 and 16i+8,
// which share a cell, so linear filtering without mipmaps returns that one
// colour everywhere, while every mipmap level averages to half.
uint8_t Cell(uint32_t x, uint32_t y)
{
    return (((x + 1) >> 1) + ((y + 1) >> 1)) & 1 ? 255 : 0;
}

FlatPicture Checkerboard()
{
    FlatPicture picture(kSource, kSource, 0, 0, 0, 255);
    for (uint32_t y = 0; y < kSource; ++y)
        for (uint32_t x = 0; x < kSource; ++x) {
            uint8_t* p = &picture.pixels[(static_cast<size_t>(y) * kSource + x) * 4];
            p[0] = p[1] = p[2] = Cell(x, y);
        }
    return picture;
}

// The checkerboard as full-range Y'CbCr 4:4:4 without chroma: one plane of
// Y', Cb, Cr texels, or three planes.
struct YCbCrCheckerboard {
    explicit YCbCrCheckerboard(int32_t splitting)
    {
        const size_t count = static_cast<size_t>(kSource) * kSource;
        if (splitting == CVXGLVFYCbCrInput::kInterleaved) {
            planes[0].resize(count * 3, 128);
            for (size_t i = 0; i < count; ++i)
                planes[0][i * 3] = Cell(i % kSource, static_cast<uint32_t>(i / kSource));
        } else {
            planes[0].resize(count);
            for (size_t i = 0; i < count; ++i)
                planes[0][i] = Cell(i % kSource, static_cast<uint32_t>(i / kSource));
            planes[1].assign(count, 128);
            planes[2].assign(count, 128);
        }
    }
    CVXGLVFYCbCrInput* MakeInput(int32_t splitting, CVXGLVFRendPool* pool) const
    {
        STVXGLVF_YCBCR_FORMAT format;
        format.fullRange = 1;
        auto* input = new CVXGLVFYCbCrInput(format, 0, VXGLVF_GAMMA_REC709, kSource, kSource, splitting,
                                            GL_UNSIGNED_BYTE, pool);
        const uint8_t* data[3] = {planes[0].data(), planes[1].data(), planes[2].data()};
        input->SetPixelData(data, 3);
        return input;
    }

    std::vector<uint8_t> planes[3];
};

class ChainMipmap : public GLChainTest {
protected:
    std::unique_ptr<CVXGLVFChain> MakeChain()
    {
        return std::make_unique<CVXGLVFChain>(1.0f, 1.0f, Manager()->GetRendPool(), Manager()->GetProgramCache());
    }
    // input [-> producer] -> a 16 x 16 downscale with the given requirement;
    // the output keeps the input's curve, so only the dither follows.
    static void Downscale(CVXGLVFChain& chain, CVXGLVFNode* input, int consumer, const int* producer = nullptr)
    {
        CVXGLVFNode* last = input;
        if (producer) {
            CVXGLVFNode* node = chain.AddEffect(new MipmapTestEffect(*producer));
            CVXGLVFNode::Connect(last, node);
            last = node;
        }
        CVXGLVFNode::Connect(last, chain.AddEffect(new MipmapTestEffect(consumer, {kOutput, kOutput})));
        ASSERT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr));
    }
    // The grey channels of one rendered frame.
    static std::vector<int> Render(CVXGLVFChain& chain)
    {
        RenderTarget target(kOutput, kOutput);
        EXPECT_TRUE(chain.RenderToTarget(target.FrameBuffer(), 0, 0, kOutput, kOutput));
        const std::vector<uint8_t> pixels = target.Read();
        std::vector<int> values;
        for (size_t i = 0; i < pixels.size(); i += 4)
            values.insert(values.end(), {pixels[i], pixels[i + 1], pixels[i + 2]});
        return values;
    }
    // Every value within tolerance of expected.
    static void ExpectAll(const std::vector<int>& values, int expected, int tolerance)
    {
        ASSERT_FALSE(values.empty());
        int worst = 0;
        for (int v : values)
            worst = std::max(worst, std::abs(v - expected));
        EXPECT_LE(worst, tolerance) << "expected " << expected << ", first value " << values[0];
    }
    // Averaged to grey, or aliased: every value far from grey.
    static void ExpectAveraged(const std::vector<int>& values, bool averaged)
    {
        if (averaged) {
            ExpectAll(values, kGrey, 4);
            return;
        }
        ASSERT_FALSE(values.empty());
        const int nearest =
            *std::min_element(values.begin(), values.end(),
                              [](int a, int b) { return std::abs(a - kGrey) < std::abs(b - kGrey); });
        EXPECT_GT(std::abs(nearest - kGrey), 100) << "aliasing expected, got " << nearest;
    }
};

TEST_F(ChainMipmap, DownscaleAveragesOnlyWhenMipmapsAreNeeded)
{
    const FlatPicture picture = Checkerboard();
    for (int requirement : {kNeeds, kDoesNotCare}) {
        SCOPED_TRACE(requirement);
        auto chain = MakeChain();
        Downscale(*chain, chain->AddInput(picture.MakeInput(Manager()->GetRendPool())), requirement);
        // The input, the downscale and the dither each draw a phase.
        ASSERT_EQ(chain->GetPhases().size(), 3u);
        ExpectAveraged(Render(*chain), requirement == kNeeds);
    }
}

TEST_F(ChainMipmap, PhaseMadeInTheChainGetsFreshMipmapsEachFrame)
{
    // The producer cannot accept mipmaps, so the downscale reads its result
    // from a phase of its own, which must then be mipmapped.
    FlatPicture picture = Checkerboard();
    auto chain = MakeChain();
    CVXGLVFFlatInput* input = picture.MakeInput(Manager()->GetRendPool());
    const int producer = kCannotAccept;
    Downscale(*chain, chain->AddInput(input), kNeeds, &producer);
    ASSERT_EQ(chain->GetPhases().size(), 4u);
    EXPECT_EQ(chain->GetPhases()[1]->m_pOutput->m_nMipmapNeed, kCannotAccept);
    ExpectAveraged(Render(*chain), true);

    // Mipmaps of the last frame would still say grey.
    const FlatPicture white(kSource, kSource, 255, 255, 255, 255);
    input->SetPixelData(white.pixels.data());
    ExpectAll(Render(*chain), 255, 1);
    input->SetPixelData(picture.pixels.data());
    ExpectAveraged(Render(*chain), true);
}

// A node takes the requirement of its consumer when it does not care and
// shares its phase; differing requirements cut the phase, and mipmaps come
// from the input upload only when the input can supply them.
struct SplitCase {
    const char* name;
    int input;    // -1 flat, else the Y'CbCr splitting
    int producer; // -1 none
    int consumer;
    size_t phases;
    bool averaged;
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChainMipmapSplit : public ChainMipmap, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(ChainMipmapSplit, SplitsAndAverages)
{
    const SplitCase& c = GetParam();
    const FlatPicture flat = Checkerboard();
    const std::unique_ptr<YCbCrCheckerboard> ycbcr(c.input < 0 ? nullptr : new YCbCrCheckerboard(c.input));
    auto chain = MakeChain();
    CVXGLVFEffect* input = ycbcr ? static_cast<CVXGLVFEffect*>(ycbcr->MakeInput(c.input, Manager()->GetRendPool()))
                                 : flat.MakeInput(Manager()->GetRendPool());
    Downscale(*chain, chain->AddInput(input), c.consumer, c.producer < 0 ? nullptr : &c.producer);
    EXPECT_EQ(chain->GetPhases().size(), c.phases);
    ExpectAveraged(Render(*chain), c.averaged);
}

constexpr int kFlat = -1;
constexpr int kNone = -1;

INSTANTIATE_TEST_SUITE_P(
    Table, ChainMipmapSplit,
    ::testing::Values(
        // Interleaved Y'CbCr shares the phase and uploads with mipmaps.
        SplitCase{"InterleavedInputSuppliesMipmaps", CVXGLVFYCbCrInput::kInterleaved, kNone, kNeeds, 2, true},
        // Planes cannot: the input draws a phase that is then mipmapped.
        SplitCase{"PlanarInputIsSplitOff", CVXGLVFYCbCrInput::kPlanar, kNone, kNeeds, 3, true},
        SplitCase{"PlanarInputWithoutNeed", CVXGLVFYCbCrInput::kPlanar, kNone, kDoesNotCare, 2, false},
        SplitCase{"NeutralProducerTakesTheNeed", kFlat, kDoesNotCare, kNeeds, 3, true},
        SplitCase{"NeutralConsumerKeepsTheProducersNeed", kFlat, kNeeds, kDoesNotCare, 3, true},
        SplitCase{"NeutralProducerTakesTheRefusal", kFlat, kDoesNotCare, kCannotAccept, 3, false},
        // The producer's mipmaps are for its own input, read one to one.
        SplitCase{"NeedBehindRefusalIsSplitOff", kFlat, kNeeds, kCannotAccept, 4, false}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vxtest
