// The blur's passes read a texel a fetch, unfiltered, where the kernel fits
// their taps, and take the number of taps as a constant of their program: the
// kernel must be the one the paired, filtered fetches read, and a kept chain
// whose intensity changes must draw with its new number of taps.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "ColorEffectLookSupport.h"
#include "VXGLVFBlurTaps.h"

namespace vxtest {
// Named after the file: its helpers share unity batches with other tests.
namespace blurtaps {

// The weight each texel gets, at its signed distance from the pixel drawn
// (in halves of a texel, so the between-texels taps stay whole), from the
// fetches the taps describe as linear filtering reads them.
std::map<int, double> TexelWeights(const STVXGLVF_BLUR_TAPS& taps, bool betweenTexels)
{
    std::map<int, double> weights;
    if (!betweenTexels)
        weights[0] += taps.values[0];
    for (int i = 0; i < taps.count; ++i) {
        const double offset = taps.values[1 + 2 * i];
        const double weight = taps.values[2 + 2 * i];
        // Texel centres at whole texels, or half a texel off between texels.
        const double shift = betweenTexels ? 0.5 : 0.0;
        const double below = std::floor(offset - shift) + shift;
        const double fraction = offset - below;
        for (int side : {1, -1}) {
            weights[static_cast<int>(std::lround(2.0 * side * below))] += weight * (1.0 - fraction);
            if (fraction > 0.0)
                weights[static_cast<int>(std::lround(2.0 * side * (below + 1.0)))] += weight * fraction;
        }
    }
    return weights;
}

// A fetch a texel where the kernel's texels fit the taps (up to a deviation
// of about 7.6 texels), the same weight on every texel as the paired fetches
// put there; wider kernels and the between-texels taps keep their pairs.
TEST(BlurTaps, OneFetchATexelReadsThePairedKernel)
{
    struct Case {
        float sigma;
        bool betweenTexels;
        bool wholeTexels;
    };
    for (const Case& c : {Case{0.6f, false, true}, Case{1.5f, false, true}, Case{3.7f, false, true},
                          Case{7.5f, false, true}, Case{8.0f, false, false}, Case{40.0f, false, false},
                          Case{3.7f, true, false}}) {
        SCOPED_TRACE(testing::Message() << "sigma " << c.sigma << (c.betweenTexels ? " between texels" : ""));
        STVXGLVF_BLUR_TAPS paired, single;
        VXGLVF_BlurTaps(c.sigma, paired, c.betweenTexels, false);
        VXGLVF_BlurTaps(c.sigma, single, c.betweenTexels, true);
        EXPECT_FALSE(paired.wholeTexels);
        ASSERT_EQ(single.wholeTexels, c.wholeTexels);
        for (int i = 0; c.wholeTexels && i < single.count; ++i) {
            EXPECT_EQ(single.values[1 + 2 * i], static_cast<float>(i + 1)) << "tap " << i;
        }
        const std::map<int, double> expected = TexelWeights(paired, c.betweenTexels);
        const std::map<int, double> actual = TexelWeights(single, c.betweenTexels);
        double total = 0.0;
        for (const auto& [at, weight] : expected) {
            const auto found = actual.find(at);
            EXPECT_NEAR(found == actual.end() ? 0.0 : found->second, weight, 1e-6) << "texel " << at / 2.0;
            total += weight;
        }
        EXPECT_EQ(actual.size(), expected.size());
        EXPECT_NEAR(total, 1.0, 1e-5);
    }
}

// The texels read lie within the kernel's radius of the pixel (three
// deviations and a texel, rounded up), each of them with a weight, on a
// texel as between texels. (Between texels a last texel half a texel past
// the radius cost a pass of a wide blur one fetch in seven.)
TEST(BlurTaps, ReadTheTexelsWithinTheRadius)
{
    for (float sigma : {1.8f, 3.634f, 5.0f, 7.45f, 20.0f})
        for (bool betweenTexels : {false, true}) {
            SCOPED_TRACE(testing::Message() << "sigma " << sigma << (betweenTexels ? " between texels" : ""));
            STVXGLVF_BLUR_TAPS taps;
            VXGLVF_BlurTaps(sigma, taps, betweenTexels, false);
            const double radius = std::ceil(3.0 * sigma) + 1.0;
            const std::map<int, double> weights = TexelWeights(taps, betweenTexels);
            ASSERT_FALSE(weights.empty());
            EXPECT_LE(weights.rbegin()->first / 2.0, radius);
            EXPECT_GT(weights.rbegin()->first / 2.0, radius - 1.0);
            EXPECT_EQ(-weights.begin()->first, weights.rbegin()->first);
            for (const auto& [at, weight] : weights)
                EXPECT_GT(weight, 0.0) << "texel " << at / 2.0;
        }
}

constexpr int kWidth = 480;
constexpr int kHeight = 270;

class BlurKeptChain : public EffectLookTest {
protected:
    // in -> Blur, on a chain kept while the intensity changes.
    struct Kept {
        std::unique_ptr<CVXGLVFEFParam> store = std::make_unique<CVXGLVFEFParam>();
        std::unique_ptr<CVXGLVFChain> chain;
        CVXGLVFCatalogEffect* blur = nullptr;
    };
    void Build(Kept& kept, const LookPicture& in, int intensity)
    {
        const STVXGLVF_EFFECT_ROW* row = FindRow("Blur");
        ASSERT_NE(row, nullptr);
        kept.blur = new CVXGLVFCatalogEffect(*row, kept.store.get());
        EXPECT_TRUE(SetValue(*kept.blur, "u_resolution", std::to_string(in.width) + "," + std::to_string(in.height)));
        EXPECT_TRUE(SetValue(*kept.blur, "u_intensity", std::to_string(intensity)));
        kept.blur->SetFlags(row->flags);
        kept.blur->BindUniforms();
        kept.blur->AppendServiceSamplers();
        kept.chain = std::make_unique<CVXGLVFChain>(static_cast<float>(in.width), static_cast<float>(in.height),
                                                    Manager()->GetRendPool(), &m_cache);
        CVXGLVFNode* node = kept.chain->AddEffect(kept.blur);
        auto* input = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                           GL_UNSIGNED_BYTE, in.width, in.height, Manager()->GetRendPool());
        input->SetPixelData(in.rgba.data());
        CVXGLVFNode::Connect(kept.chain->AddInput(input), node);
        EXPECT_TRUE(kept.chain->SetOutput(VXGLVF_GAMMA_REC709, nullptr));
    }
    LookPicture Draw(Kept& kept, int width, int height)
    {
        RenderTarget target(width, height);
        LookPicture out(width, height);
        EXPECT_TRUE(kept.chain->RenderToTarget(target.FrameBuffer(), 0, 0, width, height));
        out.rgba = target.Read();
        return out;
    }
};

// From no blur through narrow, halving and wide kernels and back: each frame
// of the kept chain looks as a chain made for its intensity draws it, which
// blurs. (A program kept with the first intensity's number of taps misses
// by up to 30 levels.)
TEST_F(BlurKeptChain, DrawsEachIntensityWithItsTaps)
{
    const LookPicture scene = Scene(kWidth, kHeight);
    Kept kept;
    Build(kept, scene, 20);
    for (int intensity : {20, 100, 47, 5, 0, 60}) {
        SCOPED_TRACE(intensity);
        EXPECT_TRUE(SetValue(*kept.blur, "u_intensity", std::to_string(intensity)));
        const LookPicture again = Draw(kept, kWidth, kHeight);
        Kept fresh;
        Build(fresh, scene, intensity);
        const LookPicture made = Draw(fresh, kWidth, kHeight);
        EXPECT_LE(MaxDifference(again, made), 1);
        // And the chain made for it blurs the scene's edges, or leaves them.
        if (intensity > 0)
            EXPECT_GT(MaxDifference(made, scene), 20);
        else
            EXPECT_LE(MaxDifference(made, scene), 1);
    }
}

} // namespace blurtaps
} // namespace vxtest
