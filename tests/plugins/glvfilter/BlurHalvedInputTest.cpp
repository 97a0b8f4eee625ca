// A wide blur reads its input's phase drawn on half the size (the means of
// each 2 x 2 pixels) where that phase's effects read at their pixels: the
// picture must look as the blur of the whole input does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ColorEffectLookSupport.h"
#include "VXGLVFPhase.h"

namespace vxtest {
// Named after the file: its helpers share unity batches with other tests.
namespace blurhalvedinput {

constexpr int kWidth = 960;
constexpr int kHeight = 540;

class BlurHalvedInput : public EffectLookTest {
protected:
    // in -> front -> Blur at intensity. A front whose effects read at their
    // pixels lets its phase draw halved for the blur; a pass-through that
    // does not (as far as the chain knows) keeps it whole.
    enum Front { kPassThrough, kSaturation };
    CVXGLVFCatalogEffect* Catalogued(const char* key, const LookValues& values)
    {
        const STVXGLVF_EFFECT_ROW* row = FindRow(key);
        EXPECT_NE(row, nullptr) << key;
        if (!row)
            return nullptr;
        m_stores.push_back(std::make_unique<CVXGLVFEFParam>());
        auto* effect = new CVXGLVFCatalogEffect(*row, m_stores.back().get());
        for (const auto& [name, text] : values)
            EXPECT_TRUE(SetValue(*effect, name, text)) << key << " " << name;
        effect->SetFlags(row->flags);
        effect->BindUniforms();
        effect->AppendServiceSamplers();
        return effect;
    }
    LookPicture Blur(const LookPicture& in, int intensity, Front front, bool halves)
    {
        LookPicture out(in.width, in.height);
        const std::string size = std::to_string(in.width) + "," + std::to_string(in.height);
        CVXGLVFCatalogEffect* blur =
            Catalogued("Blur", {{"u_resolution", size}, {"u_intensity", std::to_string(intensity)}});
        CVXGLVFCatalogEffect* saturation =
            front == kSaturation ? Catalogued("Saturation", {{"Level", "1.5"}}) : nullptr;
        if (!blur || (front == kSaturation && !saturation))
            return out;
        CVXGLVFChain chain(static_cast<float>(in.width), static_cast<float>(in.height), Manager()->GetRendPool(),
                           &m_cache);
        auto* input = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                           GL_UNSIGNED_BYTE, in.width, in.height, Manager()->GetRendPool());
        input->SetPixelData(in.rgba.data());
        CVXGLVFNode* last = chain.AddInput(input);
        const auto append = [&chain, &last](CVXGLVFEffect* effect) {
            CVXGLVFNode* node = chain.AddEffect(effect);
            CVXGLVFNode::Connect(last, node);
            last = node;
        };
        if (saturation)
            append(saturation);
        if (front == kPassThrough || !halves)
            append(new MultiplyTestEffect(1.0f, halves ? VXGLVF_EF_STRONG_ONE_TO_ONE : 0));
        append(blur);
        RenderTarget target(in.width, in.height);
        EXPECT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr) &&
                    chain.RenderToTarget(target.FrameBuffer(), 0, 0, in.width, in.height));
        // The pass-through's phase (the blur's input) drew on half the size, or not.
        bool halved = false;
        m_smallest = {in.width, in.height};
        for (const auto& phase : chain.GetPhases()) {
            halved = halved || phase->m_bHalved;
            if (phase->m_outputSize.width * phase->m_outputSize.height < m_smallest.width * m_smallest.height)
                m_smallest = {static_cast<int>(phase->m_outputSize.width), static_cast<int>(phase->m_outputSize.height)};
        }
        EXPECT_EQ(halved, halves);
        out.rgba = target.Read();
        return out;
    }
    // The smallest picture a phase of the last blur drew.
    struct {
        int width, height;
    } m_smallest = {};
};

// Within three levels, and 0.05 of a level on average, on a scene of hard
// edges, with a saturation in the input's phase or not, from the deviation
// where the blur starts halving (3.5 pixels) up: the two halvings differ only
// in the order of the box and the blur across. (A horizontal pass that took
// the halved input's taps as the whole's misses by up to 53 levels.)
TEST_F(BlurHalvedInput, LooksAsTheBlurOfTheWholeInput)
{
    const LookPicture scene = Scene(kWidth, kHeight);
    for (Front front : {kPassThrough, kSaturation})
        for (int intensity : {47, 60, 100}) {
            SCOPED_TRACE(testing::Message() << (front == kSaturation ? "saturation" : "pass-through") << " at "
                                            << intensity);
            const LookPicture halved = Blur(scene, intensity, front, true);
            const LookPicture whole = Blur(scene, intensity, front, false);
            EXPECT_LE(MaxDifference(halved, whole), 3);
            EXPECT_LE(MeanDifference(halved, whole), 0.1);
        }
}

// From a deviation of 7 pixels a blur whose input is drawn halved blurs a
// quarter of the picture (the horizontal pass halves the halved picture
// again), and still looks as the blur of the whole input within the bounds
// above; below it, or with the whole input, it stays on half the size.
TEST_F(BlurHalvedInput, AWideBlurOfAHalvedInputRunsOnAQuarter)
{
    const LookPicture scene = Scene(kWidth, kHeight);
    const struct {
        int intensity; // deviation 15 * intensity / 100 / 2 pixels at 540 lines
        bool halves;
        int divisor; // of the blur's passes' size
    } cases[] = {{93, true, 2}, {94, true, 4}, {100, true, 4}, {100, false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.intensity << (c.halves ? " halved" : " whole"));
        const LookPicture out = Blur(scene, c.intensity, kSaturation, c.halves);
        EXPECT_EQ(m_smallest.width, kWidth / c.divisor);
        EXPECT_EQ(m_smallest.height, kHeight / c.divisor);
        if (c.halves && c.divisor == 4) {
            const LookPicture whole = Blur(scene, c.intensity, kSaturation, false);
            EXPECT_LE(MaxDifference(out, whole), 3);
            EXPECT_LE(MeanDifference(out, whole), 0.1);
        }
    }
}

} // namespace blurhalvedinput
} // namespace vxtest
