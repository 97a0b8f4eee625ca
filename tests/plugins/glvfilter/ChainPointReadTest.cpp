// A 4:2:0 frame's luma plane is read nearest when every effect of its phase
// reads at the pixel it draws and the phase draws at the plane's size: the
// same bytes as a linear read (whose weights at a texel centre are 0 and 1),
// for a quarter of the fetches. An effect reading between texels keeps the
// linear read. So is an earlier phase's picture: its texel itself, where a
// linear read at a side that is no power of two mixes in a trace of the
// neighbour (the interpolated coordinate misses the centre by a rounding).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ChainTestEffects.h"
#include "ColorEffectLookSupport.h"
#include "FloatTarget.h"
#include "GLChainTest.h"
#include "VXGLVFPhase.h"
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

// The readers of an earlier phase's picture: a pass-through at its pixel, the
// overlay of two phases (the tracks of a timeline), and a pass-through half
// a texel off.
enum PhaseReader { kPassAtPixel, kOverlay, kBetweenTexels };

struct PhaseReadCase {
    const char* name;
    PhaseReader reader;
    int width, height;
};

class PhaseTexelRead : public EffectLookTest, public ::testing::WithParamInterface<PhaseReadCase> {
protected:
    struct Drawn {
        std::vector<float> values;
        bool folded = false;
    };

    // A flat input through a multiply that ends its phase: the picture the
    // reader's phase reads (or, folding, draws inside itself).
    CVXGLVFNode* OwnPhase(CVXGLVFChain& chain, const LookPicture& in, float factor)
    {
        auto* input = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                           GL_UNSIGNED_BYTE, in.width, in.height, Manager()->GetRendPool());
        input->SetPixelData(in.rgba.data());
        CVXGLVFNode* multiply = chain.AddEffect(
            new MultiplyTestEffect(factor, VXGLVF_EF_STRONG_ONE_TO_ONE | VXGLVF_EF_OWN_PHASE, VXGLVF_ALPHA_KEEP));
        CVXGLVFNode::Connect(chain.AddInput(input), multiply);
        return multiply;
    }

    Drawn Draw(const PhaseReadCase& c, const LookPicture& bottom, const LookPicture& top, bool folds)
    {
        Drawn drawn;
        CVXGLVFChain chain(static_cast<float>(c.width), static_cast<float>(c.height), Manager()->GetRendPool(),
                           &m_cache);
        chain.SetFoldsPhases(folds);
        CVXGLVFNode* first = OwnPhase(chain, bottom, 0.75f);
        CVXGLVFEffect* reader = nullptr;
        if (c.reader == kOverlay) {
            const STVXGLVF_EFFECT_ROW* row = FindRow("Overlay");
            EXPECT_NE(row, nullptr);
            if (!row)
                return drawn;
            m_stores.push_back(std::make_unique<CVXGLVFEFParam>());
            auto* overlay = new CVXGLVFCatalogEffect(*row, m_stores.back().get());
            overlay->SetFlags(row->flags);
            overlay->BindUniforms();
            reader = overlay;
        } else {
            reader = new PassTestEffect(c.reader == kPassAtPixel ? 9104 : 9105, c.reader == kPassAtPixel,
                                        c.reader == kPassAtPixel ? "INPUT(tc)"
                                                                 : "INPUT(tc + vec2(0.5 / " + std::to_string(c.width) +
                                                                       ".0, 0.0))");
        }
        CVXGLVFNode* node = chain.AddEffect(reader);
        CVXGLVFNode::Connect(first, node);
        if (c.reader == kOverlay)
            CVXGLVFNode::Connect(OwnPhase(chain, top, 0.9f), node);
        FloatTarget target(c.width, c.height);
        EXPECT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr) &&
                    chain.RenderToTarget(target.FrameBuffer(), 0, 0, c.width, c.height));
        for (const auto& phase : chain.GetPhases())
            drawn.folded = drawn.folded || phase->m_pFolded != nullptr;
        drawn.values = target.Read();
        return drawn;
    }
};

// The phase's picture read from its texture holds every bit of the one the
// reader computes drawing that phase inside itself, which is each value
// rounded as the half-float texture keeps it; a read between texels blends
// its two neighbours.
TEST_P(PhaseTexelRead, AtItsTexelCentresTheReaderGetsTheTexelsThemselves)
{
    const PhaseReadCase& c = GetParam();
    // Neighbours differ in every channel; the top's alpha runs over the rows
    // (transparent to opaque), as a logo's edge does.
    LookPicture bottom(c.width, c.height), top(c.width, c.height);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            bottom.Set(x, y, x % 2 ? 230 : 20, (x * 7 + y * 13) & 255, y * 5 & 255, 255);
            top.Set(x, y, (x * 29) & 255, y % 2 ? 40 : 210, (x + y) & 255, y * 255 / (c.height - 1));
        }
    const Drawn apart = Draw(c, bottom, top, false);
    ASSERT_FALSE(apart.folded);
    if (c.reader == kBetweenTexels) {
        // Red of the row in the middle: each pixel the mean of a dark and a
        // light column, far from both.
        const size_t row = size_t(c.height / 2) * c.width;
        for (int x = 0; x + 1 < c.width; ++x) {
            const float red = apart.values[(row + x) * 4];
            EXPECT_GT(red, 0.3f) << "column " << x;
            EXPECT_LT(red, 0.7f) << "column " << x;
        }
        return;
    }
    const Drawn folded = Draw(c, bottom, top, true);
    EXPECT_TRUE(folded.folded);
    ASSERT_EQ(folded.values.size(), apart.values.size());
    size_t differ = 0, first = folded.values.size();
    for (size_t i = 0; i < folded.values.size(); ++i)
        if (std::memcmp(&folded.values[i], &apart.values[i], sizeof(float)) != 0) {
            first = std::min(first, i);
            ++differ;
        }
    EXPECT_EQ(differ, 0u) << "first at value " << first << ": " << (differ ? apart.values[first] : 0.0f)
                          << " read, " << (differ ? folded.values[first] : 0.0f) << " as the texture held it";
    // Something was drawn (the target holds -1 elsewhere).
    EXPECT_GE(*std::min_element(apart.values.begin(), apart.values.end()), -0.5f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PhaseTexelRead,
                         ::testing::Values(PhaseReadCase{"PassAt90x50", kPassAtPixel, 90, 50},
                                           PhaseReadCase{"PassAt160x90", kPassAtPixel, 160, 90},
                                           PhaseReadCase{"OverlayAt90x50", kOverlay, 90, 50},
                                           PhaseReadCase{"OverlayAt160x90", kOverlay, 160, 90},
                                           PhaseReadCase{"BetweenTexelsAt90x50", kBetweenTexels, 90, 50}),
                         [](const ::testing::TestParamInfo<PhaseReadCase>& info) {
                             return std::string(info.param.name);
                         });

// A picture of one colour under an overlay, as a timeline's empty
// background is: drawn by a clear into its own phase and read by the
// overlay at its texels.
struct OneColourCase {
    const char* name;
    uint8_t rgba[4];
    bool constant; // read as a constant (every channel 0 or 1)
};

constexpr OneColourCase kOneColours[] = {
    {"OpaqueBlack", {0, 0, 0, 255}, true},  {"Transparent", {0, 0, 0, 0}, true},
    {"White", {255, 255, 255, 255}, true},  {"OpaqueBlue", {0, 0, 255, 255}, true},
    {"Grey", {128, 128, 128, 255}, false},  {"HalfRed", {255, 0, 0, 128}, false},
};

class OneColourRead : public EffectLookTest, public ::testing::WithParamInterface<OneColourCase> {
protected:
    static constexpr int kW = 90, kH = 50;

    // The overlay's chain: the bottom a flat input in its own phase, the top
    // a picture whose alpha runs from transparent to opaque.
    class Overlaid {
    public:
        Overlaid(OneColourRead& test) : m_chain(float(kW), float(kH), test.Manager()->GetRendPool(), &test.m_cache)
        {
            m_bottom = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                            GL_UNSIGNED_BYTE, kW, kH, test.Manager()->GetRendPool());
            m_bottom->AddFlags(VXGLVF_EF_OWN_PHASE);
            LookPicture top(kW, kH);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    top.Set(x, y, (x * 29) & 255, y % 2 ? 40 : 210, (x + y) & 255, y * 255 / (kH - 1));
            m_top = top.rgba;
            auto* input = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                               GL_UNSIGNED_BYTE, kW, kH, test.Manager()->GetRendPool());
            input->SetPixelData(m_top.data());
            input->AddFlags(VXGLVF_EF_OWN_PHASE);
            const STVXGLVF_EFFECT_ROW* row = FindRow("Overlay");
            EXPECT_NE(row, nullptr);
            test.m_stores.push_back(std::make_unique<CVXGLVFEFParam>());
            auto* overlay = new CVXGLVFCatalogEffect(*row, test.m_stores.back().get());
            overlay->SetFlags(row->flags);
            overlay->BindUniforms();
            CVXGLVFNode* node = m_chain.AddEffect(overlay);
            CVXGLVFNode::Connect(m_chain.AddInput(m_bottom), node);
            CVXGLVFNode::Connect(m_chain.AddInput(input), node);
            m_ready = m_chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr);
        }

        // The bottom all of rgba, its first pixel one code off if marked.
        std::vector<float> Render(const uint8_t rgba[4], bool marked = false)
        {
            m_pixels.resize(size_t(kW) * kH * 4);
            for (size_t i = 0; i < m_pixels.size(); ++i)
                m_pixels[i] = rgba[i % 4];
            if (marked)
                m_pixels[3] = uint8_t(m_pixels[3] ? m_pixels[3] - 1 : 1);
            m_bottom->SetPixelData(m_pixels.data());
            FloatTarget target(kW, kH);
            EXPECT_TRUE(m_ready && m_chain.RenderToTarget(target.FrameBuffer(), 0, 0, kW, kH));
            return target.Read();
        }

        // Whether the overlay's program took the bottom as a constant.
        bool ReadAsConstant() const
        {
            return m_chain.GetPhases().back()->GetKey().find("(one") != std::string::npos;
        }

    private:
        CVXGLVFChain m_chain;
        CVXGLVFFlatInput* m_bottom = nullptr; // owned by the chain
        std::vector<uint8_t> m_top, m_pixels;
        bool m_ready = false;
    };

    // The pixels whose values differ in any bit.
    static size_t DifferentPixels(const std::vector<float>& a, const std::vector<float>& b)
    {
        EXPECT_EQ(a.size(), b.size());
        size_t differ = 0;
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
            differ += std::memcmp(&a[i], &b[i], 4 * sizeof(float)) != 0;
        return differ;
    }
};

// The constant is every bit of what the clear left in the texture: the
// picture equals the texture read's (a bottom one code off in one pixel,
// so not one colour) everywhere but that pixel, on the first frame and on
// the next, whose bottom is the kept clear.
TEST_P(OneColourRead, TheConstantIsTheTexelTheClearHolds)
{
    const OneColourCase& c = GetParam();
    Overlaid read(*this);
    const std::vector<float> texels = read.Render(c.rgba, true);
    EXPECT_FALSE(read.ReadAsConstant());
    Overlaid one(*this);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const std::vector<float> drawn = one.Render(c.rgba);
        EXPECT_EQ(one.ReadAsConstant(), c.constant);
        EXPECT_LE(DifferentPixels(drawn, texels), 1u);
        EXPECT_GE(*std::min_element(drawn.begin(), drawn.end()), -0.5f); // drawn everywhere
    }
}

// One chain whose bottom changes colour from frame to frame takes each
// frame's colour, not the program of the last.
TEST_F(OneColourRead, EachFrameTakesItsOwnColour)
{
    Overlaid chain(*this);
    for (int round = 0; round < 2; ++round)
        for (const OneColourCase& c : kOneColours) {
            SCOPED_TRACE(std::string(c.name) + " round " + std::to_string(round));
            const std::vector<float> drawn = chain.Render(c.rgba);
            EXPECT_EQ(chain.ReadAsConstant(), c.constant);
            Overlaid fresh(*this);
            EXPECT_EQ(DifferentPixels(drawn, fresh.Render(c.rgba)), 0u);
        }
}

INSTANTIATE_TEST_SUITE_P(Colours, OneColourRead, ::testing::ValuesIn(kOneColours),
                         [](const ::testing::TestParamInfo<OneColourCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace vxtest
