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

// Draws its input, whose phase it asks to draw halved (halvings 1) or at a
// quarter (2), at a quarter of the input's size: read at its pixels, a
// quarter input gives its own texels, a halved one the means of each 2 x 2
// of them (the 4 x 4 means of the whole either way).
class QuarterReaderEffect : public SourceTestEffect {
public:
    explicit QuarterReaderEffect(int halvings)
        : SourceTestEffect(9022, "vec4 FUNCNAME(vec2 tc)\n{\n\treturn INPUT(tc);\n}\n"), m_nAsked(halvings)
    {
        AddFlags(VXGLVF_EF_TEX_INPUTS | VXGLVF_EF_CHANGES_SIZE);
    }
    int GetAlphaHandling() const override { return VXGLVF_ALPHA_KEEP; }
    void InformInputSize(int index, const STVXGLVF_SIZE& size) override
    {
        if (index == 0)
            m_input = size;
    }
    void GetOutputSize(STVXGLVF_SIZE& real, STVXGLVF_SIZE& virtualSize) const override
    {
        real = virtualSize = {m_input.width / 4, m_input.height / 4};
    }
    int ReadsInputHalved(int index, const STVXGLVF_SIZE& size) const override
    {
        (void)size;
        return index == 0 ? m_nAsked : 0;
    }
    void SetInputHalved(int index, int halved) override
    {
        if (index == 0)
            m_nHalvings = halved;
    }
    int ReadsInputAtTexelCentres(int index) const override { return index == 0 && m_nHalvings == 2 ? 1 : 0; }
    int Halvings() const { return m_nHalvings; }

private:
    const int m_nAsked;
    int m_nHalvings = -1;
    STVXGLVF_SIZE m_input;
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
        CVXGLVFNode* last = AddInput(chain, in, planes, split, together);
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

    // in (or planes) -> front -> a reader asking for halvings, drawn at a
    // quarter of in's size; the reader's input phase drew at inputSize,
    // halved `halved` times.
    LookPicture Quarter(const LookPicture& in, int halvings, Front front, const Planes420* planes, bool split,
                        STVXGLVF_SIZE& inputSize, int& halved)
    {
        auto* reader = new QuarterReaderEffect(halvings);
        LookPicture out(in.width / 4, in.height / 4);
        CVXGLVFChain chain(static_cast<float>(in.width), static_cast<float>(in.height), Manager()->GetRendPool(),
                           &m_cache);
        CVXGLVFNode* input = AddInput(chain, in, planes, split, false);
        CVXGLVFNode* last = chain.AddEffect(front == kSaturation
                                                ? static_cast<CVXGLVFEffect*>(Catalogued("Saturation", {{"Level", "1.5"}}))
                                                : new MultiplyTestEffect(1.0f, VXGLVF_EF_STRONG_ONE_TO_ONE));
        CVXGLVFNode::Connect(input, last);
        CVXGLVFNode::Connect(last, chain.AddEffect(reader));
        RenderTarget target(out.width, out.height);
        EXPECT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr) &&
                    chain.RenderToTarget(target.FrameBuffer(), 0, 0, out.width, out.height));
        // The reader's input phase: the one whose picture is drawn halved.
        for (const auto& phase : chain.GetPhases()) {
            if (phase->m_bHalved)
                inputSize = phase->m_outputSize;
        }
        halved = reader->Halvings();
        out.rgba = target.Read();
        return out;
    }

private:
    CVXGLVFNode* AddInput(CVXGLVFChain& chain, const LookPicture& in, const Planes420* planes, bool split, bool together)
    {
        if (planes)
            return chain.AddInput(planes->MakeInput(Manager()->GetRendPool(), split, together));
        auto* input = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                           GL_UNSIGNED_BYTE, in.width, in.height, Manager()->GetRendPool());
        input->SetPixelData(in.rgba.data());
        return chain.AddInput(input);
    }
};

// From a deviation of 7 pixels (intensity 94 at 540 lines) the blur's input
// phase draws at a quarter: its means are those of its codes (a decoded
// picture's luma, a picture's own curve), not of the light, which a hard
// edge darkens (APhaseDrawnAtAQuarterTakesTheMeansOfEach4x4), and the blur
// samples it every four columns as it always did every four rows. Against
// the blur of the whole input that costs up to 11 levels at the scene's hard
// edges, 0.21 of a level on average (at 100: RGBA 6 without a saturation
// and 10 with, 4:2:0 6 and 7); the two side by side look the same.
constexpr int kQuartersFrom = 94;
constexpr int kQuarterMost = 12;
constexpr double kQuarterMean = 0.25;

// Within three levels, and 0.05 of a level on average, on a scene of hard
// edges, with a saturation in the input's phase or not, from the deviation
// where the blur starts halving (3.5 pixels) up to where it quarters (within
// the quarter's bounds from there): the two halvings differ only in the
// order of the box and the blur across. (A horizontal pass that took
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
                const bool quarters = intensity >= kQuartersFrom;
                EXPECT_LE(MaxDifference(halved, whole), quarters ? kQuarterMost : 3);
                EXPECT_LE(MeanDifference(halved, whole), quarters ? kQuarterMean : 0.1);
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

// From a deviation of 7 pixels a blur whose input can be drawn smaller blurs
// a quarter of the picture (its input's phase drawn at a quarter), and still
// looks as the blur of the whole input within the quarter's bounds above;
// below it, or with the whole input, it stays on half the size.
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
            EXPECT_LE(MaxDifference(out, whole), kQuarterMost);
            EXPECT_LE(MeanDifference(out, whole), kQuarterMean);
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

// A phase drawn at a quarter (four filtered reads a pixel) draws the 4 x 4
// means a halved phase read between its texels gives, but in the picture's
// own curve: its filtered reads take the mean of the codes (a decoded
// picture's luma, an RGBA picture before its expansion), not of the light,
// which at the scene's hard edges darkens a quarter pixel (a 2 x 2 block
// half black, half white takes the light of the code 0.5, about a quarter,
// for a half). Measured: RGBA up to 33 and 36 levels (without and with the
// saturation), 0.13 and 0.14 on average; 4:2:0 up to 27 and 47, 0.24 and
// 0.25 on average. (With the halved phase's chroma per block it misses by
// 28 to 44 levels on average; with its reads a texel nearer the centre,
// the 2 x 2 means in the middle, by 0.26 to 0.39.)
TEST_F(BlurHalvedInput, APhaseDrawnAtAQuarterTakesTheMeansOfEach4x4)
{
    const LookPicture scene = Scene(kWidth, kHeight);
    const Planes420 planes(scene);
    const struct {
        const Planes420* planes;
        bool split;
        const char* name;
        int most;
        double mean;
    } inputs[] = {{nullptr, false, "RGBA", 40, 0.2}, {&planes, false, "4:2:0 planes", 48, 0.3},
                  {&planes, true, "4:2:0, Cb Cr plane", 48, 0.3}};
    for (const auto& input : inputs)
        for (Front front : {kPassThrough, kSaturation}) {
            SCOPED_TRACE(testing::Message() << input.name << ", " << (front == kSaturation ? "saturation" : "pass-through"));
            STVXGLVF_SIZE quarterSize, halvedSize;
            int quarterings = 0, halvings = 0;
            const LookPicture quarter =
                Quarter(scene, 2, front, input.planes, input.split, quarterSize, quarterings);
            EXPECT_EQ(quarterings, 2);
            EXPECT_EQ(quarterSize, (STVXGLVF_SIZE{kWidth / 4, kHeight / 4}));
            const LookPicture halved = Quarter(scene, 1, front, input.planes, input.split, halvedSize, halvings);
            EXPECT_EQ(halvings, 1);
            EXPECT_EQ(halvedSize, (STVXGLVF_SIZE{kWidth / 2, kHeight / 2}));
            EXPECT_LE(MaxDifference(quarter, halved), input.most);
            EXPECT_LE(MeanDifference(quarter, halved), input.mean);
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
