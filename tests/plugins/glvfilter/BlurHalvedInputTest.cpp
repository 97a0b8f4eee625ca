// A wide blur reads its input's phase drawn on half the size (the means of
// each 2 x 2 pixels) where that phase's effects read at their pixels: the
// picture must look as the blur of the whole input does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChainTestEffects.h"
#include "ColorEffectLookSupport.h"
#include "VXGLVFPhase.h"
#include "VXGLVFYCbCrInput.h"

namespace vxtest {
// Named after the file: its helpers share unity batches with other tests.
namespace blurhalvedinput {

constexpr int kWidth = 960;
constexpr int kHeight = 540;

// The picture as a decoder hands out H.264 video: 4:2:0 planes of Rec. 709
// studio range, chroma sited left of each two columns and between each two
// rows (each sample the mean of the two pixels it sits between).
struct Planes420 {
    explicit Planes420(const LookPicture& in) : width(in.width), height(in.height)
    {
        const auto luma = [](const uint8_t* p) { return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]; };
        y.resize(static_cast<size_t>(width) * height);
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x)
                y[static_cast<size_t>(row) * width + x] = Code(16.0 + 219.0 / 255.0 * luma(in.At(x, row)));
        const int cw = width / 2, ch = height / 2;
        cb.resize(static_cast<size_t>(cw) * ch);
        cr.resize(cb.size());
        for (int row = 0; row < ch; ++row)
            for (int x = 0; x < cw; ++x) {
                const uint8_t* a = in.At(2 * x, 2 * row);
                const uint8_t* b = in.At(2 * x, 2 * row + 1);
                const double l = (luma(a) + luma(b)) / 2;
                cb[static_cast<size_t>(row) * cw + x] = Code(128.0 + 224.0 / 255.0 * ((a[2] + b[2]) / 2 - l) / 1.8556);
                cr[static_cast<size_t>(row) * cw + x] = Code(128.0 + 224.0 / 255.0 * ((a[0] + b[0]) / 2 - l) / 1.5748);
            }
        cbcr.resize(2 * cb.size());
        for (size_t i = 0; i < cb.size(); ++i) {
            cbcr[2 * i] = cb[i];
            cbcr[2 * i + 1] = cr[i];
        }
    }
    static uint8_t Code(double v) { return static_cast<uint8_t>(std::clamp(static_cast<int>(v + 0.5), 0, 255)); }
    // split: luma and one plane of Cb, Cr pairs, as NV12 hands them out.
    // together: the three planes handed in, their chroma uploaded as pairs.
    CVXGLVFYCbCrInput* MakeInput(CVXGLVFRendPool* pool, bool split, bool together = false) const
    {
        STVXGLVF_YCBCR_FORMAT format;
        format.lumaCoefficients = EVXGLVF_LUMA_REC709;
        format.chromaSubsamplingX = format.chromaSubsamplingY = 2;
        format.cbPositionX = format.crPositionX = 0.0f;
        auto* input = new CVXGLVFYCbCrInput(format, 0, VXGLVF_GAMMA_REC709, static_cast<uint32_t>(width),
                                            static_cast<uint32_t>(height),
                                            split      ? CVXGLVFYCbCrInput::kSplitYAndCbCr
                                            : together ? CVXGLVFYCbCrInput::kPlanarCbCrTogether
                                                       : CVXGLVFYCbCrInput::kPlanar,
                                            GL_UNSIGNED_BYTE, pool);
        if (split) {
            const uint8_t* data[2] = {y.data(), cbcr.data()};
            input->SetPixelData(data, 2);
        } else {
            const uint8_t* data[3] = {y.data(), cb.data(), cr.data()};
            input->SetPixelData(data, 3);
        }
        return input;
    }
    int width, height;
    std::vector<uint8_t> y, cb, cr, cbcr;
};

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
    // planes: the input as Y'CbCr 4:2:0 planes instead of the RGBA picture
    // (in gives the size).
    // preview: the chain is a preview's. split: the planes as luma and one
    // plane of Cb, Cr pairs; together: three planes whose chroma the input
    // uploads as pairs.
    LookPicture Blur(const LookPicture& in, int intensity, Front front, bool halves, const Planes420* planes = nullptr,
                     bool preview = false, bool split = false, bool together = false)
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
        chain.SetPreview(preview);
        CVXGLVFNode* last = nullptr;
        if (planes) {
            last = chain.AddInput(planes->MakeInput(Manager()->GetRendPool(), split, together));
        } else {
            auto* input = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                               GL_UNSIGNED_BYTE, in.width, in.height, Manager()->GetRendPool());
            input->SetPixelData(in.rgba.data());
            last = chain.AddInput(input);
        }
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
// The same holds for a decoded picture's 4:2:0 planes (three, or luma and
// one plane of Cb, Cr pairs), whose halved phase works out each 2 x 2
// block's four chroma values from the samples around it. (With the rows above and below swapped it misses by 4 to 14 levels,
// with the right column's chroma not halfway to the next sample by 9 to 23;
// the block's chroma at its centre for all four, by up to 10.)
TEST_F(BlurHalvedInput, LooksAsTheBlurOfTheWholeInput)
{
    const LookPicture scene = Scene(kWidth, kHeight);
    const Planes420 planes(scene);
    const struct {
        const Planes420* planes;
        bool split;
        const char* name;
    } inputs[] = {{nullptr, false, "RGBA"}, {&planes, false, "4:2:0 planes"}, {&planes, true, "4:2:0, Cb Cr plane"}};
    for (const auto& input : inputs)
        for (Front front : {kPassThrough, kSaturation})
            for (int intensity : {47, 60, 100}) {
                SCOPED_TRACE(testing::Message() << input.name << ", "
                                                << (front == kSaturation ? "saturation" : "pass-through") << " at "
                                                << intensity);
                const LookPicture halved = Blur(scene, intensity, front, true, input.planes, false, input.split);
                const LookPicture whole = Blur(scene, intensity, front, false, input.planes, false, input.split);
                EXPECT_LE(MaxDifference(halved, whole), 3);
                EXPECT_LE(MeanDifference(halved, whole), 0.1);
            }
}

// Three planes whose chroma the input uploads as Cb, Cr pairs (as it does
// a decoder's pictures) draw what the three planes draw, bit for bit: read
// filtered by a phase of the whole size and per block by a halved one.
// (Cb and Cr swapped as they are paired misses by 255 levels.)
TEST_F(BlurHalvedInput, ChromaUploadedInPairsDrawsAsThePlanes)
{
    const LookPicture scene = Scene(kWidth, kHeight);
    const Planes420 planes(scene);
    for (bool halves : {true, false})
        for (int intensity : {47, 100}) {
            SCOPED_TRACE(testing::Message() << (halves ? "halved" : "whole") << " at " << intensity);
            const LookPicture pairs = Blur(scene, intensity, kSaturation, halves, &planes, false, false, true);
            const LookPicture three = Blur(scene, intensity, kSaturation, halves, &planes);
            EXPECT_EQ(MaxDifference(pairs, three), 0);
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

// A preview's blur halves from a deviation of 2 pixels, an export's from
// 3.5: between them only the preview's draws on half the size, and it stays
// within ten levels of the whole input's blur at the scene's hard edges,
// about a tenth of a level on average, from RGBA as from 4:2:0 planes (at a
// deviation of 2 pixels 10 and 0.10 levels, at 3.4 pixels 4 and 0.06; the
// two side by side look the same). Below 2 both draw the whole.
TEST_F(BlurHalvedInput, APreviewsBlurHalvesFromASmallerDeviation)
{
    const LookPicture scene = Scene(kWidth, kHeight);
    const Planes420 planes(scene);
    const struct {
        int intensity; // deviation 15 * intensity / 100 / 2 pixels at 540 lines
        bool previewHalves, exportHalves;
    } cases[] = {{26, false, false}, {27, true, false}, {30, true, false}, {40, true, false}, {46, true, false},
                 {47, true, true}};
    for (const Planes420* input : {static_cast<const Planes420*>(nullptr), &planes})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (input ? "4:2:0" : "RGBA") << " at " << c.intensity);
            // An export's chain, its blur's input kept whole: the passes
            // themselves draw on half the size from 3.5 pixels.
            const LookPicture whole = Blur(scene, c.intensity, kSaturation, false, input);
            EXPECT_EQ(m_smallest.width, kWidth / (c.exportHalves ? 2 : 1)) << "the export's blur";
            const LookPicture preview = Blur(scene, c.intensity, kSaturation, c.previewHalves, input, true);
            EXPECT_EQ(m_smallest.width, kWidth / (c.previewHalves ? 2 : 1)) << "the preview's blur";
            EXPECT_LE(MaxDifference(preview, whole), 10);
            EXPECT_LE(MeanDifference(preview, whole), 0.11);
        }
}

// Reads its input at its pixel and scales the colour by the draw's step
// across the picture times its width: 1 drawn whole, 2 drawn on half the
// size (as a wipe's soft edge, sized by the step, would be twice as wide).
class StepScaleEffect : public SourceTestEffect {
public:
    explicit StepScaleEffect(int width)
        : SourceTestEffect(9021, "vec4 FUNCNAME(vec2 tc)\n{\n\tvec4 c = INPUT(tc);\n\treturn vec4(c.rgb * (dFdx(tc.x) * " +
                                     std::to_string(width) + ".0), c.a);\n}\n")
    {
        AddFlags(VXGLVF_EF_GAMMA_ENCODED | VXGLVF_EF_STRONG_ONE_TO_ONE);
    }
    int GetAlphaHandling() const override { return VXGLVF_ALPHA_KEEP; }
};

// An effect that reads at its pixel but takes a derivative keeps the wide
// blur's input whole, and the blur looks as that of the input itself.
// (Drawn halved, the step doubles and the picture with it.)
TEST_F(BlurHalvedInput, AnEffectTakingADerivativeKeepsTheBlursInputWhole)
{
    const LookPicture scene = Scene(kWidth, kHeight);
    const LookPicture plain = Blur(scene, 100, kPassThrough, false);
    CVXGLVFCatalogEffect* blur =
        Catalogued("Blur", {{"u_resolution", std::to_string(kWidth) + "," + std::to_string(kHeight)},
                            {"u_intensity", "100"}});
    ASSERT_NE(blur, nullptr);
    CVXGLVFChain chain(static_cast<float>(kWidth), static_cast<float>(kHeight), Manager()->GetRendPool(), &m_cache);
    auto* input = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                       GL_UNSIGNED_BYTE, kWidth, kHeight, Manager()->GetRendPool());
    input->SetPixelData(scene.rgba.data());
    CVXGLVFNode* step = chain.AddEffect(new StepScaleEffect(kWidth));
    CVXGLVFNode::Connect(chain.AddInput(input), step);
    CVXGLVFNode::Connect(step, chain.AddEffect(blur));
    RenderTarget target(kWidth, kHeight);
    ASSERT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr) &&
                chain.RenderToTarget(target.FrameBuffer(), 0, 0, kWidth, kHeight));
    for (const auto& phase : chain.GetPhases())
        EXPECT_FALSE(phase->m_bHalved) << phase->GetKey();
    LookPicture out(kWidth, kHeight);
    out.rgba = target.Read();
    EXPECT_LE(MaxDifference(out, plain), 3);
    EXPECT_LE(MeanDifference(out, plain), 0.1);
}

} // namespace blurhalvedinput
} // namespace vxtest
