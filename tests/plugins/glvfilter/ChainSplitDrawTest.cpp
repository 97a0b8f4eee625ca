// A phase overlaying pictures that are transparent black outside a box (a
// logo, a title) draws its whole program only in those boxes and, around
// them, the program without their reads: the picture must be the whole
// draw's (VXGLVF_WHOLE_PHASES) to the last bit, in a float target where no
// output rounding hides a difference, into the chain's target and into a
// phase's own texture, with one box or two (apart, overlapping, against the
// frame's edges), premultiplied or not, read from a texture or drawn inside
// the reader, and frame after frame while a box moves. The pictures are 256 pixels a side (see ChainFoldTest).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ColorEffectLookSupport.h"
#include "FloatTarget.h"
#include "VXGLVFCatalogIdentity.h"
#include "VXGLVFPhase.h"

namespace vxtest {
// Named after the file: its helpers share unity batches with other tests.
namespace chainsplit {

constexpr int kSide = 256;

using Box = std::array<int, 4>; // left, top, right, bottom

// A clip under everything: every level and alpha in turn, green a pattern.
LookPicture Under()
{
    LookPicture p(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            p.Set(x, y, x, (x * 7 + y * 13) & 255, y, 255 - (x + y) / 4);
    return p;
}

// Transparent black but in box, where the colours and alphas vary (some
// pixels transparent there too).
LookPicture Boxed(const Box& box)
{
    LookPicture p(kSide, kSide);
    std::fill(p.rgba.begin(), p.rgba.end(), uint8_t{0});
    for (int y = box[1]; y < box[3]; ++y)
        for (int x = box[0]; x < box[2]; ++x)
            p.Set(x, y, (x * 5) & 255, 255 - y, (x * y) & 255, (x * 3 + y * 11) & 255);
    return p;
}

struct SplitCase {
    const char* name;
    std::vector<std::vector<Box>> frames; // per frame, the box of each overlay
    bool premultiplied;
    bool ownPhase; // the overlays end their phase, which draws into a texture
    bool flatUnder = false; // under everything one colour (a constant): the first overlay draws its box's phase inside
};

class SplitDraw : public EffectLookTest, public ::testing::WithParamInterface<SplitCase> {
protected:
    CVXGLVFEffect* Overlay(bool ownPhase)
    {
        const STVXGLVF_EFFECT_ROW* row = FindRow("Overlay");
        EXPECT_NE(row, nullptr);
        if (!row)
            return nullptr;
        m_stores.push_back(std::make_unique<CVXGLVFEFParam>());
        auto* effect = new CVXGLVFCatalogEffect(*row, m_stores.back().get());
        effect->SetFlags(row->flags | (ownPhase ? static_cast<uint32_t>(VXGLVF_EF_OWN_PHASE) : 0u));
        effect->BindUniforms();
        effect->AppendServiceSamplers();
        return effect;
    }

    struct Drawn {
        std::vector<std::vector<float>> frames;
        std::vector<uint32_t> split; // the inputs each frame's splitting phase took as clear
    };

    // The case's frames through one chain: under, each overlay in turn, a
    // multiply; whole or split.
    Drawn Draw(const SplitCase& c, bool whole)
    {
        if (whole)
            setenv("VXGLVF_WHOLE_PHASES", "1", 1);
        Drawn drawn;
        LookPicture under = Under();
        if (c.flatUnder)
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x)
                    under.Set(x, y, 255, 0, 255, 255);
        const int32_t format =
            c.premultiplied ? CVXGLVFFlatInput::kRGBAPremultiplied : CVXGLVFFlatInput::kRGBAPostmultiplied;
        CVXGLVFChain chain(kSide, kSide, Manager()->GetRendPool(), &m_cache);
        auto* base = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                          GL_UNSIGNED_BYTE, kSide, kSide, Manager()->GetRendPool());
        base->SetPixelData(under.rgba.data(), 1);
        CVXGLVFNode* last = chain.AddInput(base);
        std::vector<CVXGLVFFlatInput*> tops;
        for (size_t i = 0; i < c.frames.front().size(); ++i) {
            tops.push_back(new CVXGLVFFlatInput(format, CVXGLVFFlatInput::kFixNone, GL_UNSIGNED_BYTE, kSide, kSide,
                                                Manager()->GetRendPool()));
            CVXGLVFNode* overlay = chain.AddEffect(Overlay(c.ownPhase));
            CVXGLVFNode::Connect(last, overlay);
            CVXGLVFNode::Connect(chain.AddInput(tops.back()), overlay);
            last = overlay;
        }
        CVXGLVFNode::Connect(last, chain.AddEffect(new MultiplyTestEffect(0.9f, VXGLVF_EF_STRONG_ONE_TO_ONE)));
        EXPECT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr));
        std::vector<LookPicture> pictures;
        uint64_t serial = 10;
        for (const std::vector<Box>& boxes : c.frames) {
            pictures.clear();
            for (const Box& box : boxes)
                pictures.push_back(Boxed(box));
            for (size_t i = 0; i < tops.size(); ++i)
                tops[i]->SetPixelData(pictures[i].rgba.data(), ++serial);
            FloatTarget target(kSide, kSide);
            EXPECT_TRUE(chain.RenderToTarget(target.FrameBuffer(), 0, 0, kSide, kSide));
            uint32_t split = 0;
            for (const auto& phase : chain.GetPhases())
                split |= phase->SplitInputsNow();
            drawn.split.push_back(split);
            if (c.flatUnder && !whole) {
                size_t folded = 0;
                for (const auto& phase : chain.GetPhases())
                    folded += phase->m_pFolded != nullptr ? 1 : 0;
                EXPECT_GT(folded, 0u) << "a box's phase is drawn inside its reader";
            }
            drawn.frames.push_back(target.Read());
        }
        unsetenv("VXGLVF_WHOLE_PHASES");
        return drawn;
    }
};

TEST_P(SplitDraw, ThePictureIsTheWholeDraws)
{
    const SplitCase& c = GetParam();
    const Drawn whole = Draw(c, true);
    const Drawn split = Draw(c, false);
    ASSERT_EQ(split.frames.size(), c.frames.size());
    ASSERT_EQ(whole.frames.size(), c.frames.size());
    for (size_t f = 0; f < c.frames.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(whole.split[f], 0u);
        EXPECT_NE(split.split[f], 0u) << "the draw was split";
        const std::vector<float>& a = whole.frames[f];
        const std::vector<float>& b = split.frames[f];
        ASSERT_EQ(a.size(), b.size());
        size_t differ = 0, first = a.size();
        for (size_t i = 0; i < a.size(); ++i)
            if (std::memcmp(&a[i], &b[i], sizeof(float)) != 0) {
                first = std::min(first, i);
                ++differ;
            }
        EXPECT_EQ(differ, 0u) << "first at pixel " << first / 4 % kSide << "," << first / 4 / kSide;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitDraw,
    ::testing::Values(SplitCase{"OneBox", {{{96, 64, 160, 128}}}, false, false},
                      SplitCase{"OneBoxPremultiplied", {{{96, 64, 160, 128}}}, true, false},
                      SplitCase{"OneBoxOwnPhase", {{{96, 64, 160, 128}}}, false, true},
                      SplitCase{"TwoBoxesAtTheEdges", {{{0, 0, 40, 30}, {200, 220, 256, 256}}}, false, false},
                      SplitCase{"TwoBoxesOverlapping", {{{50, 40, 120, 100}, {90, 70, 170, 150}}}, true, false},
                      SplitCase{"TwoBoxesOwnPhase", {{{0, 100, 256, 140}, {30, 0, 60, 256}}}, false, true},
                      SplitCase{"FoldedBoxes", {{{96, 64, 160, 128}, {10, 200, 60, 250}}}, true, false, true},
                      SplitCase{"MovingBox",
                                {{{10, 10, 60, 50}}, {{120, 90, 180, 140}}, {{200, 180, 256, 256}}, {{0, 200, 50, 256}}},
                                false, false}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

} // namespace chainsplit
} // namespace vxtest
