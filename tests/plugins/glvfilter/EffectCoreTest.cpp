// The chain's own effects: gamma curve constants and shaders, dither noise,
// colour-space matrices, motion and text source selection, resampling and
// padding rendered on Mesa.
#include <gtest/gtest.h>

#include <framework/mlt.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "VXGLVFCSConvtEffect.h"
#include "VXGLVFChain.h"
#include "VXGLVFDitherEffect.h"
#include "VXGLVFEFParam.h"
#include "VXGLVFGammaEffect.h"
#include "VXGLVFMotionEffect.h"
#include "VXGLVFPassEffect.h"
#include "VXGLVFResizeEffect.h"
#include "VXGLVFScaleEffect.h"
#include "VXGLVFTextEffect.h"

namespace vxtest {
namespace {

// Checks the effects of a GL render chain at two levels. Some tests create an effect on its own
// and compare its constants, noise, matrices, shader names or stored fields with expected values.
// The others render a small picture through a chain into a target and read the pixels back: input
// and effects are added first, then the output curve is set, then the chain renders. Effects that
// share a parameter store pass values through it: one effect writes its fields, and a second one
// reads them back with RefreshParams.
double Rec2020_12ToLinear(double v)
{
    constexpr double alpha = 1.0993, beta = 0.0181;
    return v < 4.5 * beta ? v / 4.5 : std::pow((v + alpha - 1.0) / alpha, 1.0 / 0.45);
}
// Below the break the curve is a straight line, since a pure power curve would be infinitely steep
// at black when inverted. At v = 0.04045 the line gives about 0.00313, and the power branch meets
// it there.
double SrgbToLinear(double v)
{
    return v < 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double LinearToRec2020_12(double l)
{
    constexpr double alpha = 1.0993, beta = 0.0181;
    return l < beta ? 4.5 * l : alpha * std::pow(l, 0.45) - (alpha - 1.0);
}

// One curve in one direction. With compress set, reference must map linear light to coded values;
// otherwise it maps coded values to linear light.
struct GammaCase {
    int curve;
    bool compress;
    double (*reference)(double);
};

class GammaConstants : public ::testing::TestWithParam<GammaCase> {};

// The shader's formula on the CPU: the fitted constants follow the curve.
TEST_P(GammaConstants, FollowTheCurve)
{
    const GammaCase& c = GetParam();
    CVXGLVFGammaEffect effect(c.curve, c.compress);
    EXPECT_EQ(effect.GetTypeId(), c.compress ? 13 : 14);
    EXPECT_EQ(effect.GetAlphaHandling(), c.compress ? VXGLVF_ALPHA_POSTMULTIPLIED : VXGLVF_ALPHA_KEEP);
    const float* k = effect.GetCoefficients();
    // The samples crowd towards black, where the linear segment hands over to the polynomial and a
    // poor fit shows first.
    for (double x : {0.001, 0.01, 0.05, 0.1, 0.25, 0.5, 0.75, 0.9, 1.0}) {
        // Compression fits its polynomial in the square root of x, which tames the steep rise near
        // black: x = 0.25 is evaluated at p = 0.5. The threshold below is still compared with x
        // itself, not with p.
        const double p = c.compress ? std::sqrt(x) : x;
        const double fitted = x <= effect.GetThreshold()
                                  ? x * effect.GetFactor()
                                  : k[0] + (k[1] + (k[2] + (k[3] + k[4] * p) * p) * p) * p;
        // The tolerance is about 0.38 of an 8-bit step (0.0015 * 255), so a fit that passes stays
        // under half a code value from the curve at these samples.
        EXPECT_NEAR(fitted, c.reference(x), 1.5e-3) << "x = " << x;
    }
}

// Both directions of a curve are listed because they carry separate constants. The flag and the
// function must agree: true goes with a LinearTo function.
INSTANTIATE_TEST_SUITE_P(Table, GammaConstants,
                         ::testing::Values(GammaCase{VXGLVF_GAMMA_SRGB, true, LinearToSrgb},
                                           GammaCase{VXGLVF_GAMMA_SRGB, false, SrgbToLinear},
                                           GammaCase{VXGLVF_GAMMA_REC709, true, LinearToRec709},
                                           GammaCase{VXGLVF_GAMMA_REC709, false, Rec709ToLinear},
                                           GammaCase{VXGLVF_GAMMA_REC2020_12, true, LinearToRec2020_12},
                                           GammaCase{VXGLVF_GAMMA_REC2020_12, false, Rec2020_12ToLinear}));

// The linear curve needs no fitted segment, so the zeros are compared exactly.
TEST(GammaConstantsLinear, StayZero)
{
    CVXGLVFGammaEffect effect(VXGLVF_GAMMA_LINEAR, true);
    EXPECT_EQ(effect.GetFactor(), 0.0f);
    EXPECT_EQ(effect.GetThreshold(), 0.0f);
}

// Noise is a tile of at most 128 texels a side; a smaller output side keeps its own length, so
// 64x200 gives 64x128. For 8 bits the values stay within half of 1/256 on either side of zero.
TEST(DitherNoise, SizeAndAmplitude)
{
    const STVXGLVF_SIZE output{1920, 1080};
    EXPECT_EQ(CVXGLVFDitherEffect::NoiseSize(output), (STVXGLVF_SIZE{128, 128}));
    EXPECT_EQ(CVXGLVFDitherEffect::NoiseSize({64, 200}), (STVXGLVF_SIZE{64, 128}));
    const std::vector<float> noise = CVXGLVFDitherEffect::MakeNoise(output, 8);
    ASSERT_EQ(noise.size(), 128u * 128u);
    // Both start outside the permitted range, so the first sample replaces them.
    float low = 1.0f, high = -1.0f;
    for (float v : noise) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, -0.5f / 256.0f);
    EXPECT_LE(high, 0.5f / 256.0f);
    EXPECT_LT(low, -0.45f / 256.0f); // spread over the whole range
    EXPECT_GT(high, 0.45f / 256.0f);
    // The noise is repeatable for equal arguments, yet depends on the output size itself: 1280x720
    // also exceeds 128 on both sides, and its values must still differ.
    EXPECT_EQ(noise, CVXGLVFDitherEffect::MakeNoise(output, 8));
    EXPECT_NE(noise, CVXGLVFDitherEffect::MakeNoise({1280, 720}, 8));
}

TEST(ColorSpaceMatrix, SameSpaceIsIdentity)
{
    const CVXGLVFMatrix3 m = CVXGLVFCSConvtEffect::ConversionMatrix(0, 0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(m.At(r, c), r == c ? 1.0 : 0.0, 1e-12);
    // The identity reads the same by rows and by columns, so this text pins the name, the eight
    // decimals and the closing blank line, but not the element order.
    const std::string text = CVXGLVFCSConvtEffect::MatrixText(CVXGLVFMatrix3::Identity());
    EXPECT_EQ(text, "const mat3 VXPFIX_ConvMatrix = mat3(\n"
                    "    1.00000000e+00, 0.00000000e+00, 0.00000000e+00,\n"
                    "    0.00000000e+00, 1.00000000e+00, 0.00000000e+00,\n"
                    "    0.00000000e+00, 0.00000000e+00, 1.00000000e+00);\n\n");
}

TEST(ColorSpaceMatrix, ConversionsInvertAndKeepWhite)
{
    for (int space = 1; space <= 3; ++space) {
        const CVXGLVFMatrix3 there = CVXGLVFCSConvtEffect::ConversionMatrix(space, 0);
        const CVXGLVFMatrix3 back = CVXGLVFCSConvtEffect::ConversionMatrix(0, space);
        // Swapping the two arguments must give the inverse matrix, so the product is the identity
        // up to rounding.
        const CVXGLVFMatrix3 product = there * back;
        for (int r = 0; r < 3; ++r) {
            double white = 0.0;
            for (int c = 0; c < 3; ++c) {
                EXPECT_NEAR(product.At(r, c), r == c ? 1.0 : 0.0, 1e-9);
                // A row sum is that row applied to (1, 1, 1), so a sum of 1 in all three rows
                // means white maps to white.
                white += there.At(r, c);
            }
            EXPECT_NEAR(white, 1.0, 1e-9) << "space " << space; // D65 stays white
        }
    }
}

// A movement type with the shader files expected for entering and leaving. Neighbouring types can
// share a file, and the two sides need not match: type 31 has an entering source of its own group
// but leaves with the 00 file, which also serves 35 and -3.
struct SourceCase {
    int type;
    const char* enter;
    const char* out;
};

class MotionSources : public ::testing::TestWithParam<SourceCase> {};

TEST_P(MotionSources, PickTheSharedSource)
{
    EXPECT_STREQ(CVXGLVFBitmapEffect::EnterSourceName(GetParam().type), GetParam().enter);
    EXPECT_STREQ(CVXGLVFBitmapEffect::OutSourceName(GetParam().type), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Table, MotionSources,
                         ::testing::Values(SourceCase{0, "text/enter/00.frag", "text/out/00.frag"},
                                           SourceCase{1, "text/enter/01.frag", "text/out/01.frag"},
                                           SourceCase{2, "text/enter/02_09.frag", "text/out/02_09.frag"},
                                           SourceCase{17, "text/enter/10_17.frag", "text/out/10_17.frag"},
                                           SourceCase{18, "text/enter/18.frag", "text/out/18.frag"},
                                           SourceCase{26, "text/enter/26.frag", "text/out/26.frag"},
                                           SourceCase{27, "text/enter/27_30.frag", "text/out/27_30.frag"},
                                           SourceCase{31, "text/enter/27_30.frag", "text/out/00.frag"},
                                           SourceCase{35, "text/enter/00.frag", "text/out/00.frag"},
                                           SourceCase{-3, "text/enter/00.frag", "text/out/00.frag"}));

// With no exit movement the variant equals the enter movement, 3. Adding exit 4 must yield a
// different number, 42, so that the pair is told apart from entering alone.
TEST(MotionVariant, CombinesEnterAndExit)
{
    CVXGLVFMotionEffect motion;
    motion.GetFields().enterMovement = 3;
    EXPECT_EQ(motion.GetVariant(), 3);
    motion.GetFields().outMovement = 4;
    EXPECT_EQ(motion.GetVariant(), 42);
}

TEST(MotionStore, RefreshReadsWhatTheServiceWrote)
{
    CVXGLVFEFParam store;
    CVXGLVFMotionEffect written(&store);
    written.GetFields().enterMovement = 5;
    written.GetFields().opacity = 70;
    written.GetFields().duration = 2.5f;
    written.GetFields().outVector[1] = -1.0f;
    // Puts the fields into the store. The second effect shares nothing else with this one, so
    // without this call it would have nothing to read.
    written.BindUniforms();
    CVXGLVFMotionEffect cached(&store);
    EXPECT_EQ(cached.RefreshParams(), 1);
    EXPECT_EQ(cached.GetFields().enterMovement, 5);
    EXPECT_EQ(cached.GetFields().opacity, 70);
    // Exact comparison is fine here: 2.5 and -1.0 have exact float representations, so a plain
    // copy keeps them unchanged.
    EXPECT_EQ(cached.GetFields().duration, 2.5f);
    EXPECT_EQ(cached.GetFields().outVector[1], -1.0f);
    // A text effect on a motion-sized store reads its nine ints only.
    CVXGLVFTextEffect text(&store);
    text.RefreshParams();
    // The 70 stored as the motion's opacity must not turn up here.
    EXPECT_EQ(text.GetFields().opacity, 0);
}

class CoreEffects : public GLChainTest {
protected:
    // Makes a new chain owned by the caller. It uses the manager's render pool, the same one the
    // tests pass to MakeInput, and the manager's program cache.
    std::unique_ptr<CVXGLVFChain> Chain(uint32_t width, uint32_t height)
    {
        return std::make_unique<CVXGLVFChain>(static_cast<float>(width), static_cast<float>(height),
                                              Manager()->GetRendPool(), Manager()->GetProgramCache());
    }
};

TEST_F(CoreEffects, MotionSourceAndKey)
{
    CVXGLVFMotionEffect motion;
    motion.GetFields().enterMovement = 27;
    motion.GetFields().outMovement = 2;
    std::string key;
    const std::string* source = motion.GetShaderSource(key);
    ASSERT_NE(source, nullptr);
    // The key holds the effect's number, then the enter and exit movements, so effects with
    // different movements get different keys. The trailing space is part of it.
    EXPECT_EQ(key, "26 (27:2) ");
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(source->rfind("\n#define MOTION_EFFECT\n", 0), 0u);
    EXPECT_NE(source->find("#undef MOTION_EFFECT"), std::string::npos);
    CVXGLVFTextEffect text;
    // Emptied so that the next comparison sees the text effect's key alone.
    key.clear();
    ASSERT_NE(text.GetShaderSource(key), nullptr);
    EXPECT_EQ(key, "25 (0:0) ");
}

TEST_F(CoreEffects, PreviewModesOfTheProducer)
{
    ProfilePtr profile = SmallProfile();
    // A bare producer: its frames name it as their original producer.
    struct mlt_producer_s base {};
    ASSERT_EQ(mlt_producer_init(&base, nullptr), 0);
    mlt_producer producer = &base;
    // The null destructor leaves the profile with its smart pointer, which outlives the producer
    // closed at the end of the test.
    mlt_properties_set_data(MLT_PRODUCER_PROPERTIES(producer), "_profile", profile.get(), 0, nullptr, nullptr);
    struct Mode {
        int svMode;
        int enter;
        int preview;
    };
    // Modes 1 and 2 drop the enter movement and its duration and leave preview alone. Modes 3 and
    // 0 keep the movement and set preview to 1 and 0.
    for (const Mode& mode : {Mode{2, 0, 7}, Mode{1, 0, 7}, Mode{3, 4, 1}, Mode{0, 4, 0}}) {
        mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(producer), "SVMode", mode.svMode);
        mlt_frame frame = nullptr;
        ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0), 0);
        // A new effect for each mode, because SetFrame changes the fields and one mode's result
        // would leak into the next.
        CVXGLVFMotionEffect motion;
        motion.GetFields().enterMovement = 4;
        motion.GetFields().enterDuration = 1.0f;
        // 7 is a marker that SetFrame does not produce in these cases, so finding it afterwards
        // proves the field was left untouched.
        motion.GetFields().preview = 7;
        motion.SetFrame(frame);
        EXPECT_EQ(motion.GetFields().enterMovement, mode.enter) << mode.svMode;
        EXPECT_EQ(motion.GetFields().enterDuration, mode.enter ? 1.0f : 0.0f) << mode.svMode;
        EXPECT_EQ(motion.GetFields().preview, mode.preview) << mode.svMode;
        mlt_frame_close(frame);
    }
    mlt_producer_close(producer);
}

TEST_F(CoreEffects, DitherScalesNoiseOverTheOutput)
{
    CVXGLVFDitherEffect dither(8);
    // The output size must be known before SetGLState, since the noise and its scale derive from
    // it.
    dither.SetOutputSize(0, {1920, 1080});
    int unit = 2;
    dither.SetGLState(nullptr, &unit);
    // The effect takes one texture unit and moves the counter on for whatever binds next.
    EXPECT_EQ(unit, 3);
    // The factor is how often the 128-texel tile repeats: 1920 / 128 = 15 across and 1080 / 128 =
    // 8.4375 down. The rounding factor is the largest 8-bit code, 2^8 - 1.
    EXPECT_FLOAT_EQ(dither.GetFactor()[0], 15.0f);
    EXPECT_FLOAT_EQ(dither.GetFactor()[1], 8.4375f);
    EXPECT_FLOAT_EQ(dither.GetRoundFactor(), 255.0f);
}

TEST_F(CoreEffects, GammaShadersConvertBetweenCurves)
{
    // BT.709-coded input to an sRGB output: expansion, then compression.
    FlatPicture picture(8, 4, 200, 100, 30, 255);
    auto chain = Chain(8, 4);
    chain->AddInput(picture.MakeInput(Manager()->GetRendPool()));
    ASSERT_TRUE(chain->SetOutput(VXGLVF_GAMMA_SRGB, nullptr));
    RenderTarget target(8, 4);
    ASSERT_TRUE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, 8, 4));
    const std::vector<uint8_t> pixels = target.Read();
    // Red 200 becomes about 206, so a chain that skipped the conversion would miss the tolerance
    // of 1. The first pixel is enough, as the picture is flat.
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(pixels[channel], ToByte(LinearToSrgb(Rec709ToLinear(picture.pixels[channel] / 255.0))), 1);
}

struct ScaleCase {
    uint32_t inWidth, inHeight, outWidth, outHeight;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the one from CoreEffects.
class Resampling : public CoreEffects, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(Resampling, KeepsAFlatColourFlat)
{
    const ScaleCase& c = GetParam();
    FlatPicture picture(c.inWidth, c.inHeight, 180, 90, 40, 255);
    CVXGLVFEFParam store;
    // The chain receives this raw pointer through AddEffect and the test never deletes it, so it
    // is used only while the chain lives.
    auto* scale = new CVXGLVFScaleEffect(&store);
    scale->SetOutput(c.outWidth, c.outHeight);
    auto chain = Chain(c.outWidth, c.outHeight);
    CVXGLVFNode::Connect(chain->AddInput(picture.MakeInput(Manager()->GetRendPool())), chain->AddEffect(scale));
    ASSERT_TRUE(chain->SetOutput(VXGLVF_GAMMA_REC709, nullptr));
    RenderTarget target(static_cast<int>(c.outWidth), static_cast<int>(c.outHeight));
    for (int frame = 0; frame < 2; ++frame) { // weights stay valid on the second frame
        ASSERT_TRUE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, c.outWidth, c.outHeight));
        const std::vector<uint8_t> pixels = target.Read();
        for (size_t i = 0; i < pixels.size(); i += 4) {
            // A flat colour survives only if the weights for a pixel add up to 1: a sum 1% too
            // high would turn 180 into about 182.
            ASSERT_NEAR(pixels[i], 180, 1) << "pixel " << i / 4;
            ASSERT_NEAR(pixels[i + 1], 90, 1) << "pixel " << i / 4;
            ASSERT_NEAR(pixels[i + 2], 40, 1) << "pixel " << i / 4;
        }
    }
    EXPECT_TRUE(scale->GetHorizontalPass()->WeightsValid());
    // The positions of output pixels between input pixels repeat, so one row per distinct position
    // is enough. From 16 to 32 the greatest common divisor is 16, giving 2 rows; from 20 to 13 it
    // is 1, giving 13.
    EXPECT_EQ(scale->GetHorizontalPass()->GetWeights().GetRows(),
              static_cast<int>(c.outWidth / std::gcd(c.inWidth, c.outWidth)));
    EXPECT_EQ(scale->GetVerticalPass()->GetWeights().GetRows(),
              static_cast<int>(c.outHeight / std::gcd(c.inHeight, c.outHeight)));
}

INSTANTIATE_TEST_SUITE_P(Table, Resampling,
                         ::testing::Values(ScaleCase{16, 8, 32, 16}, ScaleCase{48, 24, 32, 16}, ScaleCase{20, 10, 13, 7}));

TEST_F(CoreEffects, ResamplingSharpEdgeStaysInPlace)
{
    // Left half black, right half white, doubled: the edge lands mid-picture.
    FlatPicture picture(16, 4, 0, 0, 0, 255);
    for (uint32_t y = 0; y < 4; ++y)
        for (uint32_t x = 8; x < 16; ++x)
            std::fill_n(picture.pixels.begin() + (y * 16 + x) * 4, 3, uint8_t{255});
    auto* scale = new CVXGLVFScaleEffect(nullptr);
    scale->SetOutput(32, 4);
    auto chain = Chain(32, 4);
    CVXGLVFNode::Connect(chain->AddInput(picture.MakeInput(Manager()->GetRendPool())), chain->AddEffect(scale));
    ASSERT_TRUE(chain->SetOutput(VXGLVF_GAMMA_REC709, nullptr));
    RenderTarget target(32, 4);
    ASSERT_TRUE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, 32, 4));
    const std::vector<uint8_t> pixels = target.Read();
    EXPECT_NEAR(pixels[0], 0, 1);
    EXPECT_NEAR(pixels[31 * 4], 255, 1);
    // The edge at input column 8 belongs at output column 16. The centres of pixels 13 and 18 lie
    // 2.5 pixels on either side of it, so a shift in either direction eats into one of the limits,
    // while the filter's own ramp has room.
    EXPECT_LT(pixels[13 * 4], 20);
    EXPECT_GT(pixels[18 * 4], 235);
}

TEST_F(CoreEffects, PaddingPlacesTheInputInsideABorder)
{
    FlatPicture picture(8, 4, 200, 100, 30, 255);
    CVXGLVFEFParam store;
    auto* resize = new CVXGLVFResizeEffect(&store);
    resize->BindUniforms();
    // Puts the 8x4 input at offset (4, 2) in a 16x8 output, leaving 4 columns on both sides and 2
    // rows above and below. Whole offsets keep pixels aligned, so none is a blend of picture and
    // border.
    resize->SetPlacement(16, 8, 4.0f, 2.0f, false);
    auto chain = Chain(16, 8);
    CVXGLVFNode::Connect(chain->AddInput(picture.MakeInput(Manager()->GetRendPool())), chain->AddEffect(resize));
    ASSERT_TRUE(chain->SetOutput(VXGLVF_GAMMA_REC709, nullptr));
    RenderTarget target(16, 8);
    ASSERT_TRUE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, 16, 8));
    const std::vector<uint8_t> pixels = target.Read();
    int inside = 0, border = 0;
    // A pixel that is neither full picture nor fully transparent is counted nowhere, so a blurred
    // edge makes the totals below fall short of 32 and 96.
    for (size_t i = 0; i < pixels.size(); i += 4) {
        if (std::abs(pixels[i] - 200) <= 1 && std::abs(pixels[i + 3] - 255) <= 1)
            ++inside;
        else if (pixels[i + 3] == 0)
            ++border;
    }
    EXPECT_EQ(inside, 8 * 4);
    EXPECT_EQ(border, 16 * 8 - 8 * 4);
    // Centred horizontally: columns 4..11 of any covered row.
    EXPECT_EQ(pixels[3], 0);
    // The cached effect reads the placement back from the store.
    CVXGLVFResizeEffect cached(&store);
    cached.RefreshParams();
    STVXGLVF_SIZE real, virtualSize;
    cached.GetOutputSize(real, virtualSize);
    EXPECT_EQ(real, (STVXGLVF_SIZE{16, 8}));
}

} // namespace
} // namespace vxtest
