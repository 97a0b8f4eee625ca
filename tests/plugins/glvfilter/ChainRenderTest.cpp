// The effect chain end to end on Mesa: graph fix-up (alpha, gamma, dither),
// phases, rendering into a target, per-frame rendering of a chain compiled
// once, and chains that must fail without drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ChainTestEffects.h"
#include "GLChainTest.h"
#include "VXGLVFCSConvtEffect.h"
#include "VXGLVFChain.h"
#include "VXGLVFInput.h"
#include "VXGLVFPhase.h"
#include "VXGLVFProgramCache.h"
#include "VXGLVFRendPool.h"

namespace vxtest {
namespace {

constexpr uint32_t kChainWidth = 32;
constexpr uint32_t kChainHeight = 16;

class ChainRender : public GLChainTest {
protected:
    std::unique_ptr<CVXGLVFChain> MakeChain(uint32_t width = kChainWidth, uint32_t height = kChainHeight)
    {
        return std::make_unique<CVXGLVFChain>(static_cast<float>(width), static_cast<float>(height),
                                              Manager()->GetRendPool(), Manager()->GetProgramCache());
    }
    // input -> multiply(factor) -> output at curve; the chain owns both.
    std::unique_ptr<CVXGLVFChain> MultiplyChain(const FlatPicture& picture, MultiplyTestEffect* effect)
    {
        auto chain = MakeChain(picture.width, picture.height);
        CVXGLVFNode* input = chain->AddInput(picture.MakeInput(Manager()->GetRendPool()));
        CVXGLVFNode::Connect(input, chain->AddEffect(effect));
        return chain;
    }
    static std::vector<int> NodeTypes(const CVXGLVFChain& chain)
    {
        std::vector<int> types;
        for (const auto& node : chain.GetNodes())
            types.push_back(node->GetTypeId());
        return types;
    }
    // Every pixel within 1 of the expected RGBA.
    static void ExpectFlat(const std::vector<uint8_t>& pixels, const int expected[4])
    {
        int worst = 0;
        for (size_t i = 0; i < pixels.size(); ++i)
            worst = std::max(worst, std::abs(pixels[i] - expected[i % 4]));
        EXPECT_LE(worst, 1) << "expected " << expected[0] << "," << expected[1] << "," << expected[2] << ","
                            << expected[3] << " got " << int(pixels[0]) << "," << int(pixels[1]) << ","
                            << int(pixels[2]) << "," << int(pixels[3]);
    }
};

struct CurveCase {
    uint8_t rgb[3];
    uint8_t alpha;
    float factor;
    int outputCurve;
    uint32_t effectFlags; // 0x2: the effect works on gamma-encoded values
};

// What the chain must produce: the input's BT.709 curve expanded to linear
// light (unless the effect takes encoded values), multiplied, compressed to
// the output curve; alpha passes (postmultiplied output).
int ExpectedLevel(const CurveCase& c, int channel)
{
    if (channel == 3)
        return c.alpha;
    const double encoded = c.rgb[channel] / 255.0;
    const double linear = (c.effectFlags & VXGLVF_EF_GAMMA_ENCODED) ? Rec709ToLinear(encoded * c.factor)
                                                                     : Rec709ToLinear(encoded) * c.factor;
    return ToByte(c.outputCurve == VXGLVF_GAMMA_SRGB ? LinearToSrgb(linear) : LinearToRec709(linear));
}

class ChainCurves : public ChainRender, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(ChainCurves, FlatInputThroughEffectFollowsTheCurves)
{
    const CurveCase& c = GetParam();
    FlatPicture picture(kChainWidth, kChainHeight, c.rgb[0], c.rgb[1], c.rgb[2], c.alpha);
    // An effect on encoded values keeps the alpha type, so nothing linear is
    // put in front of it.
    const bool encoded = c.effectFlags & VXGLVF_EF_GAMMA_ENCODED;
    auto chain = MultiplyChain(picture, new MultiplyTestEffect(c.factor, c.effectFlags,
                                                               encoded ? VXGLVF_ALPHA_KEEP : VXGLVF_ALPHA_PREMULTIPLIED));
    ASSERT_TRUE(chain->SetOutput(c.outputCurve, nullptr));

    RenderTarget target(kChainWidth, kChainHeight);
    ASSERT_TRUE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, kChainWidth, kChainHeight));
    const int expected[4] = {ExpectedLevel(c, 0), ExpectedLevel(c, 1), ExpectedLevel(c, 2), ExpectedLevel(c, 3)};
    ExpectFlat(target.Read(), expected);

    // Linear light only where the effect needs it.
    const std::vector<int> types = NodeTypes(*chain);
    const bool expands = std::count(types.begin(), types.end(), 14) > 0;
    EXPECT_EQ(expands, !encoded);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChainCurves,
                         ::testing::Values(CurveCase{{200, 100, 30}, 255, 0.5f, VXGLVF_GAMMA_SRGB, 0},
                                           CurveCase{{200, 100, 30}, 255, 1.0f, VXGLVF_GAMMA_REC709, 0},
                                           CurveCase{{250, 128, 10}, 255, 0.25f, VXGLVF_GAMMA_REC709, 0},
                                           CurveCase{{180, 90, 45}, 128, 0.5f, VXGLVF_GAMMA_SRGB, 0},
                                           CurveCase{{200, 100, 30}, 255, 0.5f, VXGLVF_GAMMA_REC709,
                                                     VXGLVF_EF_GAMMA_ENCODED}));

TEST_F(ChainRender, FixUpInsertsConversionsAndEndsWithDither)
{
    FlatPicture picture(kChainWidth, kChainHeight, 10, 20, 30, 128);
    auto chain = MultiplyChain(picture, new MultiplyTestEffect(0.5f));
    ASSERT_TRUE(chain->SetOutput(VXGLVF_GAMMA_SRGB, nullptr));

    // input, expansion, alpha multiplication, effect, alpha division,
    // compression, dither, in dependency order.
    EXPECT_EQ(NodeTypes(*chain), (std::vector<int>{12, 14, 2, MultiplyTestEffect::kTypeId, 1, 13, 10}));
    // The input (0x200) has a phase of its own; the rest is one program.
    ASSERT_EQ(chain->GetPhases().size(), 2u);
    EXPECT_EQ(chain->GetPhases()[0]->m_nodes.size(), 1u);
    EXPECT_EQ(chain->GetPhases()[1]->m_nodes.size(), 6u);
    EXPECT_NE(chain->GetPhases()[1]->GetSource().find("#define INPUT LKvID0"), std::string::npos);
}

TEST_F(ChainRender, TransparentPixelsStayTransparentBlack)
{
    // Premultiplied in the middle, divided at the end: alpha 0 must not
    // divide by zero.
    FlatPicture picture(kChainWidth, kChainHeight, 200, 100, 50, 0);
    auto chain = MultiplyChain(picture, new MultiplyTestEffect(0.5f));
    ASSERT_TRUE(chain->SetOutput(VXGLVF_GAMMA_SRGB, nullptr));
    RenderTarget target(kChainWidth, kChainHeight);
    ASSERT_TRUE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, kChainWidth, kChainHeight));
    const int expected[4] = {0, 0, 0, 0};
    ExpectFlat(target.Read(), expected);
}

TEST_F(ChainRender, EffectWithOwnPhaseIsReadThroughATexture)
{
    FlatPicture picture(kChainWidth, kChainHeight, 10, 20, 30, 255);
    auto chain = MultiplyChain(picture, new MultiplyTestEffect(1.0f, VXGLVF_EF_OWN_PHASE));
    ASSERT_TRUE(chain->SetOutput(VXGLVF_GAMMA_REC709, nullptr));
    ASSERT_EQ(chain->GetPhases().size(), 3u);
    EXPECT_EQ(chain->GetPhases()[1]->m_pOutput->GetTypeId(), MultiplyTestEffect::kTypeId);

    RenderTarget target(kChainWidth, kChainHeight);
    ASSERT_TRUE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, kChainWidth, kChainHeight));
    const int expected[4] = {10, 20, 30, 255};
    ExpectFlat(target.Read(), expected);
    EXPECT_FALSE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, 0, kChainHeight));
}

TEST_F(ChainRender, CompiledOnceAndRenderedPerFrame)
{
    CVXGLVFProgramCache* cache = Manager()->GetProgramCache();
    CVXGLVFRendPool* pool = Manager()->GetRendPool();
    FlatPicture picture(kChainWidth, kChainHeight, 200, 100, 50, 255);
    auto* effect = new MultiplyTestEffect(1.0f);
    auto chain = MakeChain();
    auto* input = picture.MakeInput(pool);
    CVXGLVFNode::Connect(chain->AddInput(input), chain->AddEffect(effect));
    ASSERT_TRUE(chain->SetOutput(VXGLVF_GAMMA_REC709, nullptr));
    const size_t programs = cache->GetProgramCount();
    const CVXGLVFMDObject* program = chain->GetPhases().back()->GetProgram();

    RenderTarget target(kChainWidth, kChainHeight);
    uint32_t warmObjects = 0;
    struct Frame {
        uint8_t value;
        float factor;
    };
    for (const Frame& frame : {Frame{200, 1.0f}, Frame{100, 1.0f}, Frame{60, 1.0f}, Frame{240, 1.0f}}) {
        FlatPicture next(kChainWidth, kChainHeight, frame.value, frame.value, frame.value, 255);
        input->SetPixelData(next.pixels.data());
        effect->SetFactor(frame.factor);
        ASSERT_TRUE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, kChainWidth, kChainHeight));
        const int expected[4] = {frame.value, frame.value, frame.value, 255};
        ExpectFlat(target.Read(), expected);
        // Once warm, a frame makes no GL object.
        if (warmObjects) {
            EXPECT_EQ(pool->GetObjectCount(), warmObjects);
        }
        warmObjects = pool->GetObjectCount();
    }
    EXPECT_EQ(cache->GetProgramCount(), programs);
    EXPECT_EQ(chain->GetPhases().back()->GetProgram(), program);
}

TEST_F(ChainRender, UniformChangesReachTheNextFrame)
{
    FlatPicture picture(kChainWidth, kChainHeight, 200, 200, 200, 255);
    auto* effect = new MultiplyTestEffect(1.0f, VXGLVF_EF_GAMMA_ENCODED, VXGLVF_ALPHA_KEEP);
    auto chain = MultiplyChain(picture, effect);
    ASSERT_TRUE(chain->SetOutput(VXGLVF_GAMMA_REC709, nullptr));
    RenderTarget target(kChainWidth, kChainHeight);
    for (float factor : {1.0f, 0.5f, 0.25f}) {
        effect->SetFactor(factor);
        ASSERT_TRUE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, kChainWidth, kChainHeight));
        const int v = ToByte(200.0 / 255.0 * factor);
        const int expected[4] = {v, v, v, 255};
        ExpectFlat(target.Read(), expected);
    }
}

// Chains that cannot be built fail at SetOutput and draw nothing after.
struct BrokenCase {
    const char* name;
    CVXGLVFEffect* (*make)();
};

class ChainFailure : public ChainRender, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(ChainFailure, FailsAndDrawsNothing)
{
    CVXGLVFProgramCache* cache = Manager()->GetProgramCache();
    const size_t programs = cache->GetProgramCount();
    FlatPicture picture(kChainWidth, kChainHeight, 10, 20, 30, 255);
    auto chain = MakeChain();
    CVXGLVFNode::Connect(chain->AddInput(picture.MakeInput(Manager()->GetRendPool())),
                         chain->AddEffect(GetParam().make()));
    EXPECT_FALSE(chain->SetOutput(VXGLVF_GAMMA_SRGB, nullptr));

    RenderTarget target(kChainWidth, kChainHeight);
    EXPECT_FALSE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, kChainWidth, kChainHeight));
    const int untouched[4] = {255, 0, 255, 255};
    ExpectFlat(target.Read(), untouched);
    // The input's program may be new; the broken one is never kept.
    EXPECT_LE(cache->GetProgramCount(), programs + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainFailure,
    ::testing::Values(BrokenCase{"MissingSource", [] { return static_cast<CVXGLVFEffect*>(new PackTestEffect("effects/none/missing.frag")); }},
                      BrokenCase{"BrokenSource",
                                 [] {
                                     return static_cast<CVXGLVFEffect*>(new SourceTestEffect(
                                         9003, "vec4 FUNCNAME(vec2 tc)\n{\n\treturn INPUT(tc) +;\n}\n"));
                                 }},
                      BrokenCase{"UndeclaredName",
                                 [] {
                                     return static_cast<CVXGLVFEffect*>(new SourceTestEffect(
                                         9004, "vec4 FUNCNAME(vec2 tc)\n{\n\treturn INPUT(tc) * VXPFIX_Nothing;\n}\n"));
                                 }}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// A source that is not an input (no incoming links) cannot have its colour
// space fixed: the fix-up gives up instead of looping.
class OrphanSource : public SourceTestEffect {
public:
    OrphanSource() : SourceTestEffect(9005, "vec4 FUNCNAME(vec2 tc)\n{\n\treturn vec4(1.0);\n}\n") {}
    int GetInputCount() const override { return 0; }
};

TEST_F(ChainRender, UnfixableGraphEndsTheFixUp)
{
    auto chain = MakeChain();
    CVXGLVFNode::Connect(chain->AddEffect(new OrphanSource()), chain->AddEffect(new MultiplyTestEffect(1.0f)));
    EXPECT_FALSE(chain->SetOutput(VXGLVF_GAMMA_SRGB, nullptr));
    RenderTarget target(kChainWidth, kChainHeight);
    EXPECT_FALSE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, kChainWidth, kChainHeight));
}

TEST_F(ChainRender, EmptyChainHasNoOutput)
{
    auto chain = MakeChain();
    EXPECT_FALSE(chain->SetOutput(VXGLVF_GAMMA_SRGB, nullptr));
    EXPECT_EQ(chain->AddEffect(nullptr), nullptr);
}

// A flat RGBA8 input that reports primaries and a transfer curve of its own;
// like the flat input it can hand out linear light for the sRGB curve (the
// texture decodes it) and for linear values. Unless own-phase, it is drawn in
// the phase of its consumer.
class ReportingInput : public CVXGLVFFlatInput {
public:
    ReportingInput(const FlatPicture& picture, int colorSpace, int curve, bool ownPhase, CVXGLVFRendPool* pool)
        : CVXGLVFFlatInput(kRGBAPostmultiplied, kFixNone, GL_UNSIGNED_BYTE, picture.width, picture.height, pool),
          m_nColorSpace(colorSpace), m_nCurve(curve)
    {
        SetPixelData(picture.pixels.data());
        if (!ownPhase)
            SetFlags(GetFlags() & ~VXGLVF_EF_OWN_PHASE);
    }
    int GetColorSpace() const override { return m_nColorSpace; }
    int GetGammaCurve() const override { return m_nCurve; }
    int CanOutputLinearGamma() const override
    {
        return m_nCurve == VXGLVF_GAMMA_LINEAR || m_nCurve == VXGLVF_GAMMA_SRGB;
    }

private:
    int m_nColorSpace;
    int m_nCurve;
};

// The mean of two inputs in linear light; keeps their alpha type, so no
// alpha conversion comes between them and it.
class MeanTestEffect : public SourceTestEffect {
public:
    static constexpr int kTypeId = 9007;
    MeanTestEffect()
        : SourceTestEffect(kTypeId, "vec4 FUNCNAME(vec2 tc)\n{\n\treturn 0.5 * (INPUT1(tc) + INPUT2(tc));\n}\n")
    {
    }
    int GetInputCount() const override { return 2; }
    int GetAlphaHandling() const override { return VXGLVF_ALPHA_KEEP; }
};

// Passes its input; accepts no picture size but 64 x 32.
class SizeBoundTestEffect : public MultiplyTestEffect {
public:
    SizeBoundTestEffect() : MultiplyTestEffect(1.0f) {}
    int MatchSize(STVXGLVF_SIZE& size) const override { return size == STVXGLVF_SIZE{64, 32}; }
};

// The output rectangle, inputs of different transfer curves and inputs of
// other primaries, on a 32 x 16 picture drawn into a 48 x 24 target: the
// nodes the fix-up adds, the inputs it switches to linear output, where the
// picture lands and its grey value (the curves undone and, for sRGB output,
// applied; primaries keep a grey) on transparent black.
TEST_F(ChainRender, OutputRectangleCurvesAndPrimaries)
{
    struct Input {
        int colorSpace, curve;
        uint8_t grey;
        bool ownPhase = true; // else drawn in the last phase, which then has no input phase
    };
    struct Row {
        const char* what;
        std::vector<Input> inputs;   // two feed a mean, one a pass-through effect
        bool sizeBound;              // the pass-through accepts 64 x 32 only
        STVXGLVF_RECT rect;
        int conversions, expansions, linearInputs;
        STVXGLVF_RECT drawn;         // where the picture lands, GL rows
    };
    const STVXGLVF_RECT whole{0, 0, 32, 16};
    const Input rec709{VXGLVF_CS_REC709, VXGLVF_GAMMA_REC709, 128};
    const Input inPhase{VXGLVF_CS_REC709, VXGLVF_GAMMA_REC709, 128, false};
    const Row rows[] = {
        {"a rectangle of the picture's size is used", {rec709}, false, {8, 4, 40, 20}, 0, 1, 0, {8, 4, 40, 20}},
        {"a rectangle of the picture's size is used, the input in the last phase", {inPhase}, false,
         {8, 4, 40, 20}, 0, 1, 0, {8, 4, 40, 20}},
        {"a rectangle of zero width is ignored", {inPhase}, false, {8, 4, 8, 20}, 0, 1, 0, whole},
        {"a rectangle of zero height is ignored", {inPhase}, false, {8, 4, 40, 4}, 0, 1, 0, whole},
        {"a rectangle of no size is ignored", {inPhase}, false, {8, 4, 8, 4}, 0, 1, 0, whole},
        {"a rectangle of another size than the input's is not used", {rec709}, false, {8, 4, 24, 12}, 0, 1, 0,
         whole},
        {"a rectangle a node does not accept is not used", {rec709}, true, {8, 4, 40, 20}, 0, 1, 0, whole},
        {"different curves, one input bound to its curve: each expanded",
         {{VXGLVF_CS_REC709, VXGLVF_GAMMA_REC709, 100}, {VXGLVF_CS_REC709, VXGLVF_GAMMA_SRGB, 200}}, false, {}, 0,
         2, 0, whole},
        {"different curves, both inputs able to give linear light: switched, nothing inserted",
         {{VXGLVF_CS_REC709, VXGLVF_GAMMA_SRGB, 100}, {VXGLVF_CS_REC709, VXGLVF_GAMMA_LINEAR, 200}}, false, {}, 0,
         0, 1, whole},
        {"other primaries before an effect that needs sRGB's: one conversion",
         {{VXGLVF_CS_REC601_625, VXGLVF_GAMMA_REC709, 128}}, false, {}, 1, 1, 0, whole},
    };
    auto toLinear = [](const Input& input) {
        const double v = input.grey / 255.0;
        return input.curve == VXGLVF_GAMMA_SRGB     ? SrgbToLinear(v)
               : input.curve == VXGLVF_GAMMA_REC709 ? Rec709ToLinear(v)
                                                     : v;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<FlatPicture> pictures; // the inputs read them while the chain renders
        pictures.reserve(row.inputs.size());
        auto chain = MakeChain();
        std::vector<ReportingInput*> inputs;
        double linear = 0;
        for (const Input& in : row.inputs) {
            pictures.emplace_back(kChainWidth, kChainHeight, in.grey, in.grey, in.grey, 255);
            inputs.push_back(new ReportingInput(pictures.back(), in.colorSpace, in.curve, in.ownPhase,
                                                Manager()->GetRendPool()));
            linear += toLinear(in) / double(row.inputs.size());
        }
        CVXGLVFEffect* effect = inputs.size() == 2 ? static_cast<CVXGLVFEffect*>(new MeanTestEffect)
                                : row.sizeBound    ? new SizeBoundTestEffect
                                                   : new MultiplyTestEffect(1.0f);
        CVXGLVFNode* node = chain->AddEffect(effect);
        for (ReportingInput* input : inputs)
            CVXGLVFNode::Connect(chain->AddInput(input), node);
        ASSERT_TRUE(chain->SetOutput(VXGLVF_GAMMA_SRGB, &row.rect));

        const std::vector<int> types = NodeTypes(*chain);
        EXPECT_EQ(std::count(types.begin(), types.end(), CVXGLVFCSConvtEffect::kTypeId), row.conversions);
        EXPECT_EQ(std::count(types.begin(), types.end(), 14), row.expansions);
        // Conversions come before the effect that needs them.
        const auto at = [&types](int type) { return std::find(types.begin(), types.end(), type) - types.begin(); };
        if (row.conversions) {
            EXPECT_LT(at(CVXGLVFCSConvtEffect::kTypeId), at(effect->GetTypeId()));
        }
        int switched = 0;
        for (const ReportingInput* input : inputs)
            switched += input->GetOutputLinearGamma();
        EXPECT_EQ(switched, row.linearInputs);

        RenderTarget target(48, 24);
        ASSERT_TRUE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, 48, 24));
        const CVXGLVFPhase& last = *chain->GetPhases().back();
        EXPECT_EQ(last.m_rect[0], row.drawn.left);
        EXPECT_EQ(last.m_rect[1], row.drawn.top);
        EXPECT_EQ(last.m_rect[2], row.drawn.right);
        EXPECT_EQ(last.m_rect[3], row.drawn.bottom);
        const int grey = ToByte(LinearToSrgb(linear));
        const std::vector<uint8_t> pixels = target.Read();
        int wrong = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 48; ++x) {
                const bool inside = x >= row.drawn.left && x < row.drawn.right && y >= row.drawn.top &&
                                    y < row.drawn.bottom;
                // The last phase clears the whole target first.
                const int expected[4] = {inside ? grey : 0, inside ? grey : 0, inside ? grey : 0, inside ? 255 : 0};
                const uint8_t* p = &pixels[(static_cast<size_t>(y) * 48 + x) * 4];
                for (int c = 0; c < 4; ++c)
                    wrong += std::abs(p[c] - expected[c]) > 1;
            }
        EXPECT_EQ(wrong, 0) << "grey " << grey << ", bottom left " << int(pixels[0]);
    }
}

// A flat input read where it is drawn keeps its rows the right way up, in the
// last phase alone and beside the picture of an earlier phase (which that
// phase reads in GL's row order): the same picture as through a phase of its own.
TEST_F(ChainRender, FlatInputReadWhereDrawnKeepsItsRows)
{
    FlatPicture striped(kChainWidth, kChainHeight, 0, 0, 0, 255);
    std::fill(striped.pixels.begin(), striped.pixels.begin() + striped.pixels.size() / 4, 255); // top rows white
    const FlatPicture black(kChainWidth, kChainHeight, 0, 0, 0, 255);
    const auto render = [&](bool besideAPhase, bool ownPhase) {
        auto chain = MakeChain();
        const int curve = VXGLVF_GAMMA_SRGB;
        CVXGLVFNode* node = chain->AddEffect(besideAPhase ? static_cast<CVXGLVFEffect*>(new MeanTestEffect)
                                                          : new MultiplyTestEffect(1.0f));
        CVXGLVFNode::Connect(
            chain->AddInput(new ReportingInput(striped, VXGLVF_CS_REC709, curve, ownPhase, Manager()->GetRendPool())),
            node);
        if (besideAPhase)
            CVXGLVFNode::Connect(
                chain->AddInput(new ReportingInput(black, VXGLVF_CS_REC709, curve, true, Manager()->GetRendPool())),
                node);
        EXPECT_TRUE(chain->SetOutput(VXGLVF_GAMMA_SRGB, nullptr));
        RenderTarget target(kChainWidth, kChainHeight);
        EXPECT_TRUE(chain->RenderToTarget(target.FrameBuffer(), 0, 0, kChainWidth, kChainHeight));
        return target.Read();
    };
    for (bool besideAPhase : {false, true}) {
        SCOPED_TRACE(besideAPhase ? "beside an earlier phase" : "alone in the last phase");
        const std::vector<uint8_t> through = render(besideAPhase, true);
        const std::vector<uint8_t> direct = render(besideAPhase, false);
        ASSERT_EQ(direct.size(), through.size());
        ASSERT_NE(through.front(), through[through.size() - 4]); // the stripe shows: first and last red differ
        int wrong = 0;
        for (size_t i = 0; i < direct.size(); ++i)
            wrong += std::abs(direct[i] - through[i]) > 1;
        EXPECT_EQ(wrong, 0);
    }
}

// Fitting keeps the side that is wide for the aspect and derives the other.
TEST_F(ChainRender, FitSizeKeepsTheAspect)
{
    CVXGLVFChain chain(16.0f, 9.0f, Manager()->GetRendPool(), Manager()->GetProgramCache());
    struct Case {
        STVXGLVF_SIZE start, to, fitted;
    };
    for (const Case& c : {Case{{}, {1920, 1080}, {1920, 1080}}, Case{{}, {1440, 1080}, {1920, 1080}},
                          Case{{}, {1920, 800}, {1920, 1080}}, Case{{3840, 2160}, {1920, 1080}, {3840, 2160}}}) {
        STVXGLVF_SIZE size = c.start;
        chain.FitSize(size, c.to);
        EXPECT_EQ(size, c.fitted) << c.to.width << "x" << c.to.height;
    }
}

} // namespace
} // namespace vxtest
