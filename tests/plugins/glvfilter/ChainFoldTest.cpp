// A phase that only its reader reads, at its pixels, is drawn inside the
// reader's program instead of into a texture of its own: the picture must be
// the one of the two draws to the last bit (the folded pixel is rounded to
// the half floats the texture held), in a float target where no output
// rounding hides a difference, and where the reads fall elsewhere the phase
// keeps its texture. The pictures are 256 pixels a side: there a linear read
// of the texture at a texel centre takes that texel alone; at other sizes the
// interpolated coordinate misses the centre by a rounding and the read mixes
// in a trace of the neighbour, which the folded read does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ColorEffectLookSupport.h"
#include "FloatTarget.h"
#include "MltPropertiesPtr.h"
#include "VXGLVFCatalogIdentity.h"
#include "VXGLVFImgData.h"
#include "VXGLVFPhase.h"

namespace vxtest {
// Named after the file: its helpers share unity batches with other tests.
namespace chainfold {

constexpr int kSide = 256;

// Every pair of a level and an alpha (red the column, blue and alpha the
// row), green a pattern that differs in neighbours: a premultiplied input's
// division and a read one texel off show.
LookPicture Levels()
{
    LookPicture p(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            p.Set(x, y, x, (x * 7 + y * 13) & 255, y, y);
    return p;
}

// The chains of the cases: each starts at a flat input, whose phase (with
// what joins it) the next phase reads.
enum Shape {
    kMultiply,        // input -> multiply: the last phase folds the input's
    kGradeThenSature, // input -> lift/gain/gamma (a phase of its own) -> saturation
    kBeforeOwnPhase,  // input -> multiply ending its phase -> multiply: a middle phase folds
    kBeforeWideBlur,  // input -> saturation -> wide blur: the folding phase draws halved
    kBetweenTexels,   // input -> multiply reading half a texel off: no fold
    kFlatColour,      // input of one colour (drawn by a clear) -> multiply: no fold
    kOwnPhasesInLine, // input -> three multiplies ending their phases -> multiply: all fold, level on level
    kGradesInLine,    // input -> lift/gain/gamma, brightness, exposure (a phase each) -> saturation
    kLineBroken,      // input -> multiply (own) -> half a texel off (own) -> multiply (own) -> multiply:
                      // only the input folds; what reads a texture is never folded
};

struct FoldCase {
    const char* name;
    Shape shape;
    bool premultiplied;
    size_t folded; // phases drawn inside another's program
};

// Chains drawn with folding on and off, into a float target.
class FoldTest : public EffectLookTest {
protected:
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

    struct Drawn {
        std::vector<float> values;
        size_t folded = 0;
    };

    Drawn Draw(const FoldCase& c, const LookPicture& in, bool folds)
    {
        Drawn drawn;
        CVXGLVFChain chain(static_cast<float>(in.width), static_cast<float>(in.height), Manager()->GetRendPool(),
                           &m_cache);
        chain.SetFoldsPhases(folds);
        auto* input = new CVXGLVFFlatInput(c.premultiplied ? CVXGLVFFlatInput::kRGBAPremultiplied
                                                           : CVXGLVFFlatInput::kRGBAPostmultiplied,
                                           CVXGLVFFlatInput::kFixNone, GL_UNSIGNED_BYTE, in.width, in.height,
                                           Manager()->GetRendPool());
        input->SetPixelData(in.rgba.data());
        CVXGLVFNode* last = chain.AddInput(input);
        const auto append = [&chain, &last](CVXGLVFEffect* effect) {
            CVXGLVFNode* node = chain.AddEffect(effect);
            CVXGLVFNode::Connect(last, node);
            last = node;
        };
        const std::string size = std::to_string(in.width) + "," + std::to_string(in.height);
        switch (c.shape) {
        case kMultiply:
        case kFlatColour: append(new MultiplyTestEffect(0.75f, VXGLVF_EF_STRONG_ONE_TO_ONE)); break;
        case kGradeThenSature:
            append(Catalogued("LiftGainGamma", {{"u_lift", "60"}, {"u_gain", "45"}, {"u_gamma", "1.3"}}));
            append(Catalogued("Saturation", {{"Level", "1.5"}}));
            break;
        case kBeforeOwnPhase:
            append(new MultiplyTestEffect(0.75f, VXGLVF_EF_STRONG_ONE_TO_ONE | VXGLVF_EF_OWN_PHASE));
            append(new MultiplyTestEffect(0.9f, VXGLVF_EF_STRONG_ONE_TO_ONE));
            break;
        case kBeforeWideBlur:
            append(Catalogued("Saturation", {{"Level", "1.5"}}));
            append(Catalogued("Blur", {{"u_resolution", size}, {"u_intensity", "60"}}));
            break;
        case kBetweenTexels: append(BetweenTexels(in.width, 0)); break;
        case kOwnPhasesInLine:
            for (float factor : {0.75f, 1.25f, 0.6f})
                append(new MultiplyTestEffect(factor, VXGLVF_EF_STRONG_ONE_TO_ONE | VXGLVF_EF_OWN_PHASE));
            append(new MultiplyTestEffect(0.9f, VXGLVF_EF_STRONG_ONE_TO_ONE));
            break;
        case kGradesInLine:
            append(Catalogued("LiftGainGamma", {{"u_lift", "60"}, {"u_gain", "45"}, {"u_gamma", "1.3"}}));
            append(Catalogued("Brightness", {{"u_brightness", "20"}}));
            append(Catalogued("Exposure", {{"u_intensity", "30"}}));
            append(Catalogued("Saturation", {{"Level", "1.5"}}));
            break;
        case kLineBroken:
            append(new MultiplyTestEffect(0.75f, VXGLVF_EF_STRONG_ONE_TO_ONE | VXGLVF_EF_OWN_PHASE));
            append(BetweenTexels(in.width, VXGLVF_EF_OWN_PHASE));
            append(new MultiplyTestEffect(1.25f, VXGLVF_EF_STRONG_ONE_TO_ONE | VXGLVF_EF_OWN_PHASE));
            append(new MultiplyTestEffect(0.9f, VXGLVF_EF_STRONG_ONE_TO_ONE));
            break;
        }
        FloatTarget target(in.width, in.height);
        EXPECT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr) &&
                    chain.RenderToTarget(target.FrameBuffer(), 0, 0, in.width, in.height));
        for (const auto& phase : chain.GetPhases())
            drawn.folded += phase->m_pFolded != nullptr ? 1 : 0;
        drawn.values = target.Read();
        return drawn;
    }

    // Reads its input half a texel to the right.
    static CVXGLVFEffect* BetweenTexels(int width, uint32_t flags)
    {
        auto* effect = new SourceTestEffect(9010, "vec4 FUNCNAME(vec2 tc)\n{\n\treturn INPUT(tc + vec2(0.5 / " +
                                                      std::to_string(width) + ".0, 0.0));\n}\n");
        effect->AddFlags(flags);
        return effect;
    }
};

class ChainFold : public FoldTest, public ::testing::WithParamInterface<FoldCase> {};

TEST_P(ChainFold, TheFoldedPhaseDrawsThePictureOfItsOwnDraw)
{
    const FoldCase& c = GetParam();
    const LookPicture in = c.shape == kFlatColour ? Flat(kSide, kSide, 200, 90, 30, 128) : Levels();
    const Drawn apart = Draw(c, in, false);
    const Drawn folded = Draw(c, in, true);
    EXPECT_EQ(apart.folded, 0u);
    EXPECT_EQ(folded.folded, c.folded);
    ASSERT_EQ(folded.values.size(), apart.values.size());
    size_t differ = 0, first = folded.values.size();
    for (size_t i = 0; i < folded.values.size(); ++i)
        if (std::memcmp(&folded.values[i], &apart.values[i], sizeof(float)) != 0) {
            first = std::min(first, i);
            ++differ;
        }
    EXPECT_EQ(differ, 0u) << "first at value " << first << ": " << (differ ? folded.values[first] : 0.0f) << " against "
                          << (differ ? apart.values[first] : 0.0f);
    // Something was drawn.
    EXPECT_GE(*std::min_element(folded.values.begin(), folded.values.end()), -0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainFold,
    ::testing::Values(FoldCase{"Multiply", kMultiply, false, 1}, FoldCase{"MultiplyPremultiplied", kMultiply, true, 1},
                      FoldCase{"GradeThenSaturate", kGradeThenSature, false, 2},
                      FoldCase{"BeforeOwnPhase", kBeforeOwnPhase, true, 2},
                      FoldCase{"BeforeWideBlur", kBeforeWideBlur, false, 1},
                      FoldCase{"BetweenTexels", kBetweenTexels, false, 0},
                      FoldCase{"FlatColour", kFlatColour, false, 0},
                      FoldCase{"OwnPhasesInLine", kOwnPhasesInLine, false, 4},
                      FoldCase{"OwnPhasesInLinePremultiplied", kOwnPhasesInLine, true, 4},
                      FoldCase{"GradesInLine", kGradesInLine, false, 4},
                      FoldCase{"LineBroken", kLineBroken, true, 1}),
    [](const ::testing::TestParamInfo<FoldCase>& info) { return std::string(info.param.name); });

// The rows that claim to read their input only at their pixel, by key.
std::vector<std::string> PointReadRows()
{
    std::vector<std::string> keys;
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows())
        if (row.pointReads)
            keys.emplace_back(row.key);
    return keys;
}

// Each such row, given a phase of its own on its full source and values away
// from neutral, is drawn with its inputs' phases inside its program and
// inside its reader's to the same bits as drawn apart: a row whose source reads between the input's
// texels or elsewhere than its pixel differs, as the folded read does not
// interpolate.
class RowFold : public FoldTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        FoldTest::SetUp();
        VXGLVF_SetPassThroughSources(false);
    }
    void TearDown() override
    {
        VXGLVF_SetPassThroughSources(true);
        FoldTest::TearDown();
    }

    // The picture (a transition's second input the other), and how many
    // phases were drawn inside another's program.
    Drawn DrawRow(const STVXGLVF_EFFECT_ROW& row, const LookPicture& in, const LookPicture& second, bool folds)
    {
        Drawn drawn;
        LookValues values{{"u_resolution", std::to_string(in.width) + "," + std::to_string(in.height)},
                          {"iTime", "1.3"}};
        for (const STVXGLVF_UNIFORM_ROW& value : row.Values()) {
            const std::string name = value.name;
            if (!value.bound || name == "u_resolution" || name == "iTime")
                continue;
            switch (value.kind) {
            case EVXGLVF_U_BOOL: values[name] = "1"; break;
            // Choices (a type, a mode, an entry) take their second; amounts 30.
            case EVXGLVF_U_INT:
                values[name] = name.find("type") != std::string::npos || name.find("mode") != std::string::npos ||
                                       name.find("entry") != std::string::npos
                                   ? "1"
                                   : "30";
                break;
            case EVXGLVF_U_FLOAT: values[name] = "0.6"; break;
            case EVXGLVF_U_VEC2:
            case EVXGLVF_U_VEC3:
            case EVXGLVF_U_VEC4: values[name] = "0.4,0.3,0.7,1"; break;
            default: break;
            }
        }
        CVXGLVFEffect* effect = Catalogued(row.key, {});
        if (!effect)
            return drawn;
        for (const auto& [name, text] : values)
            SetValue(*static_cast<CVXGLVFCatalogEffect*>(effect), name, text);
        effect->AddFlags(VXGLVF_EF_OWN_PHASE);
        CVXGLVFChain chain(static_cast<float>(in.width), static_cast<float>(in.height), Manager()->GetRendPool(),
                           &m_cache);
        chain.SetFoldsPhases(folds);
        CVXGLVFNode* node = chain.AddEffect(effect);
        const LookPicture* pictures[] = {&in, &second};
        for (int i = 0; i < row.inputs && i < 2; ++i) {
            auto* input = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                               GL_UNSIGNED_BYTE, in.width, in.height, Manager()->GetRendPool());
            input->SetPixelData(pictures[i]->rgba.data());
            CVXGLVFNode::Connect(chain.AddInput(input), node);
        }
        CVXGLVFNode::Connect(node, chain.AddEffect(new MultiplyTestEffect(0.9f, VXGLVF_EF_STRONG_ONE_TO_ONE)));
        FloatTarget target(in.width, in.height);
        EXPECT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr) &&
                    chain.RenderToTarget(target.FrameBuffer(), 0, 0, in.width, in.height));
        for (const auto& phase : chain.GetPhases())
            drawn.folded += phase->m_pFolded != nullptr ? 1 : 0;
        drawn.values = target.Read();
        return drawn;
    }
};

TEST_P(RowFold, TheRowsPhaseFoldsToTheBitsOfItsOwnDraw)
{
    const STVXGLVF_EFFECT_ROW* row = FindRow(GetParam());
    ASSERT_NE(row, nullptr);
    const LookPicture in = Levels();
    LookPicture second(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            second.Set(x, y, y, (x * 11 + y * 5) & 255, 255 - x, 255 - y);
    const Drawn apart = DrawRow(*row, in, second, false);
    const Drawn folded = DrawRow(*row, in, second, true);
    EXPECT_EQ(apart.folded, 0u);
    // One input: it is drawn inside the row's phase, and that inside its
    // reader; two: one of them inside the row's phase, which reads the
    // other's texture.
    EXPECT_EQ(folded.folded, row->inputs == 1 ? 2u : 1u);
    ASSERT_EQ(folded.values.size(), apart.values.size());
    size_t differ = 0, first = folded.values.size();
    for (size_t i = 0; i < folded.values.size(); ++i)
        if (std::memcmp(&folded.values[i], &apart.values[i], sizeof(float)) != 0) {
            first = std::min(first, i);
            ++differ;
        }
    EXPECT_EQ(differ, 0u) << "first at value " << first << ": " << (differ ? folded.values[first] : 0.0f) << " against "
                          << (differ ? apart.values[first] : 0.0f);
    EXPECT_GE(*std::min_element(folded.values.begin(), folded.values.end()), -0.5f);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowFold, ::testing::ValuesIn(PointReadRows()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Writes values over the half floats' whole range and past it from its
// position (under their smallest step, their subnormal steps, their normal
// range, past their largest, both signs; alpha too, which no dither
// touches), on encoded values with the input's alpha, in a phase of its own.
class SpanEffect : public SourceTestEffect {
public:
    SpanEffect()
        : SourceTestEffect(9011, "vec4 FUNCNAME(vec2 tc)\n{\n\tvec4 c = INPUT(tc);\n"
                                 "\tfloat v = exp2(mix(-30.0, 20.0, tc.x)) * (1.0 + tc.y) * (c.g > 0.5 ? -1.0 : 1.0);\n"
                                 "\treturn vec4(v, v * 0.37, -v, v * 1.9);\n}\n")
    {
        SetFlags(VXGLVF_EF_GAMMA_ENCODED | VXGLVF_EF_STRONG_ONE_TO_ONE | VXGLVF_EF_OWN_PHASE);
    }
    int GetAlphaHandling() const override { return VXGLVF_ALPHA_KEEP; }
};

// A 4:2:0 frame (an input drawn in the phase that reads it) through the
// span, read by a pass at its pixel: the folded values are the texture's.
TEST_F(ChainFold, RoundsAsTheTextureDoesOverTheWholeRange)
{
    std::vector<uint8_t> bytes(size_t(kSide) * kSide * 3 / 2);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(16 + (i * 37) % 220);
    const auto draw = [this, &bytes](bool folds) {
        Drawn drawn;
        PropertiesPtr properties(mlt_properties_new());
        mlt_properties_set_int(properties.get(), "colorspace", 709);
        std::unique_ptr<CVXGLVFImgData> record(VXGLVF_CreateImgDataOn(Manager()->GetRendPool(), properties.get(),
                                                                      mlt_image_yuv420p, kSide, kSide));
        EXPECT_NE(record, nullptr);
        if (!record)
            return drawn;
        record->SetImage(bytes.data());
        CVXGLVFChain chain(static_cast<float>(kSide), static_cast<float>(kSide), Manager()->GetRendPool(), &m_cache);
        chain.SetFoldsPhases(folds);
        CVXGLVFNode* span = chain.AddEffect(new SpanEffect);
        CVXGLVFNode::Connect(chain.AddInput(record->GiveInputToChain()), span);
        CVXGLVFNode::Connect(span, chain.AddEffect(new MultiplyTestEffect(
                                       1.0f, VXGLVF_EF_GAMMA_ENCODED | VXGLVF_EF_STRONG_ONE_TO_ONE, VXGLVF_ALPHA_KEEP)));
        FloatTarget target(kSide, kSide);
        EXPECT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr) &&
                    chain.RenderToTarget(target.FrameBuffer(), 0, 0, kSide, kSide));
        EXPECT_EQ(chain.GetPhases().size(), 2u);
        for (const auto& phase : chain.GetPhases())
            drawn.folded += phase->m_pFolded != nullptr ? 1 : 0;
        drawn.values = target.Read();
        return drawn;
    };
    const Drawn apart = draw(false);
    const Drawn folded = draw(true);
    EXPECT_EQ(apart.folded, 0u);
    EXPECT_EQ(folded.folded, 1u);
    ASSERT_EQ(folded.values.size(), apart.values.size());
    size_t differ = 0;
    for (size_t i = 0; i < folded.values.size(); ++i)
        if (std::memcmp(&folded.values[i], &apart.values[i], sizeof(float)) != 0) {
            if (differ < 12)
                ADD_FAILURE() << "value " << i << " (x " << (i / 4) % kSide << "): " << folded.values[i]
                              << " against " << apart.values[i];
            ++differ;
        }
    EXPECT_EQ(differ, 0u);
}

// Values a float picture hands a phase of its own, and what its half-float
// texture keeps of each (Mesa's software renderer: toward zero, the sign of
// a zero kept, past the largest half clamped to it, NaNs made quiet).
struct KeptValue {
    const char* name;
    uint32_t value;
    uint32_t kept;
};

constexpr KeptValue kKeptValues[] = {
    {"one", 0x3f800000, 0x3f800000},
    {"tie between halves", 0x3f801000, 0x3f800000},
    {"over a tie", 0x3f801001, 0x3f800000},
    {"tie above an odd half", 0x3f803000, 0x3f802000},
    {"under the next half", 0x3f803fff, 0x3f802000},
    {"largest half", 0x477fe000, 0x477fe000},
    {"past the largest half", 0x477fefff, 0x477fe000},
    {"tie past the largest half", 0x477ff000, 0x477fe000},
    {"2^16", 0x47800000, 0x477fe000},
    {"largest float", 0x7f7fffff, 0x477fe000},
    {"infinity", 0x7f800000, 0x7f800000},
    {"quiet NaN", 0x7fc00000, 0x7fc00000},
    {"quiet NaN with payload", 0x7fc12345, 0x7fc12000},
    {"signalling NaN", 0x7f812345, 0x7fc12000},
    {"signalling NaN, payload under a half's", 0x7f800001, 0x7fc00000},
    {"signalling NaN, payload just under a half's", 0x7f801fff, 0x7fc00000},
    {"smallest normal half", 0x38800000, 0x38800000},
    {"under the smallest normal half", 0x387fffff, 0x387fc000},
    {"a step under the smallest normal half", 0x387fe000, 0x387fc000},
    {"smallest subnormal half", 0x33800000, 0x33800000},
    {"a step and a half", 0x33c00000, 0x33800000},
    {"under the smallest step", 0x337fffff, 0},
    {"half a step", 0x33000000, 0},
    {"smallest float", 0x00000001, 0},
    {"zero", 0, 0},
};

// Passes its input through, encoded values, alpha as it comes.
class PassEffect : public SourceTestEffect {
public:
    explicit PassEffect(uint32_t flags) : SourceTestEffect(9012, "vec4 FUNCNAME(vec2 tc)\n{\n\treturn INPUT(tc);\n}\n")
    {
        SetFlags(VXGLVF_EF_GAMMA_ENCODED | VXGLVF_EF_STRONG_ONE_TO_ONE | flags);
    }
    int GetAlphaHandling() const override { return VXGLVF_ALPHA_KEEP; }
};

// A float picture of the values (each in two pixels, as it is and negated)
// through a pass in a phase of its own, read by a pass at its pixel: drawn
// apart and folded, each alpha is what the texture kept, and the colours,
// which the output's dither moves, are the same bits in both.
TEST_F(ChainFold, KeepsEachValueAsTheHalfFloatTextureDoes)
{
    constexpr int kPicture = 16;
    constexpr size_t kCases = std::size(kKeptValues);
    std::vector<uint32_t> bits(size_t(kPicture) * kPicture * 4);
    for (size_t pixel = 0; pixel < bits.size() / 4; ++pixel) {
        const uint32_t value = kKeptValues[pixel / 2 % kCases].value | (pixel % 2 ? 0x80000000u : 0u);
        std::fill_n(bits.begin() + static_cast<std::ptrdiff_t>(pixel * 4), 4, value);
    }
    const auto draw = [this, &bits](bool folds) {
        Drawn drawn;
        CVXGLVFChain chain(static_cast<float>(kPicture), static_cast<float>(kPicture), Manager()->GetRendPool(),
                           &m_cache);
        chain.SetFoldsPhases(folds);
        auto* input = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone, GL_FLOAT,
                                           kPicture, kPicture, Manager()->GetRendPool());
        input->SetPixelData(bits.data());
        CVXGLVFNode* own = chain.AddEffect(new PassEffect(VXGLVF_EF_OWN_PHASE));
        CVXGLVFNode::Connect(chain.AddInput(input), own);
        CVXGLVFNode::Connect(own, chain.AddEffect(new PassEffect(0)));
        FloatTarget target(kPicture, kPicture);
        EXPECT_TRUE(chain.SetOutput(VXGLVF_GAMMA_REC709, nullptr) &&
                    chain.RenderToTarget(target.FrameBuffer(), 0, 0, kPicture, kPicture));
        for (const auto& phase : chain.GetPhases())
            drawn.folded += phase->m_pFolded != nullptr ? 1 : 0;
        drawn.values = target.Read();
        return drawn;
    };
    const Drawn apart = draw(false);
    const Drawn folded = draw(true);
    EXPECT_EQ(apart.folded, 0u);
    EXPECT_EQ(folded.folded, 2u); // the input's phase inside the pass's, that inside its reader's
    ASSERT_EQ(apart.values.size(), bits.size());
    ASSERT_EQ(folded.values.size(), bits.size());
    const auto bitsAt = [](const Drawn& drawn, size_t i) {
        uint32_t value = 0;
        std::memcpy(&value, &drawn.values[i], sizeof value);
        return value;
    };
    for (size_t pixel = 0; pixel < 2 * kCases; ++pixel) {
        const KeptValue& c = kKeptValues[pixel / 2];
        const char* sign = pixel % 2 ? ", negated" : "";
        const uint32_t kept = c.kept | (pixel % 2 ? 0x80000000u : 0u);
        EXPECT_EQ(bitsAt(apart, pixel * 4 + 3), kept) << c.name << sign << ", drawn apart";
        EXPECT_EQ(bitsAt(folded, pixel * 4 + 3), kept) << c.name << sign << ", folded";
        for (size_t channel = 0; channel < 3; ++channel)
            EXPECT_EQ(bitsAt(folded, pixel * 4 + channel), bitsAt(apart, pixel * 4 + channel))
                << c.name << sign << ", channel " << channel;
    }
}

} // namespace chainfold
} // namespace vxtest
