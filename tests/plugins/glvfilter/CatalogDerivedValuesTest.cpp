// The values the vignette, the white balance and the shapes that draw in and
// out derive on the CPU once per draw (VXGLVFCatalogDerived.h): each named value the class says it reads
// changes the derived array, and a kept chain whose values change between
// draws (as a service's do from frame to frame) draws the new values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <span>
#include <string>
#include <vector>

#include "ChainTestEffects.h"
#include "EffectRender.h"
#include "FloatTarget.h"
#include "GLChainTest.h"
#include "VXGLVFCatalogEffect.h"
#include "VXGLVFChain.h"
#include "CatalogRowByKey.h"
#include "VXGLVFEFParam.h"
#include "VXGLVFNode.h"
#include "VXGLVFPhase.h"
#include "VXGLVFProgramCache.h"

namespace vxtest {
namespace {

void Set(CVXGLVFCatalogEffect& effect, const STVXEFFECT_VALUE& value)
{
    if (int32_t* i = effect.Int(value.name.c_str()))
        *i = static_cast<int32_t>(value.numbers[0]);
    else if (float* f = effect.Float(value.name.c_str()))
        *f = value.numbers[0];
    else if (float* v = effect.Vec(value.name.c_str()))
        std::copy(value.numbers.begin(), value.numbers.end(), v);
    else
        ADD_FAILURE() << value.name;
}

// A class, values where every read value matters, and one changed value.
struct DerivedCase {
    const char* key;
    VXEffectValues base;
    STVXEFFECT_VALUE changed;
};

const VXEffectValues kVignette = {{"u_radius", {40}}, {"u_blur_intensity", {50}}, {"u_pos_x", {500}},
    {"u_pos_y", {500}}, {"u_use_ellipse", {0}}, {"u_resolution", {64, 36}}, {"u_color1", {0.1f, 0.1f, 0.1f, 1}},
    {"u_color2", {0.5f, 0.4f, 0.3f, 1}}};
const VXEffectValues kWhiteBalance = {{"u_kelvin_temp", {5000}}, {"u_WB_tint_Q", {10}}, {"u_WB_tint_I", {10}},
    {"u_contrast", {10}}, {"u_temperature_intensity", {50}}};

// Half-way in (a 2 s entry at 1 s) and a quarter out (a 2 s exit ending at 2.5 s),
// eased out of the sine.
const VXEffectValues kShape = {{"u_ease_func_type", {2}}, {"iTime", {1}}, {"u_duration", {2.5f}},
    {"u_enter_effect_duration", {2}}, {"u_out_effect_duration", {2}}};
// A 2 s burst at 0.8 s, the inner line 30 % behind, in a 5 s clip (a clip
// ending at 0.5 s ends the spark circle's burst).
const VXEffectValues kSpark = {{"u_ease_func_type", {2}}, {"iTime", {0.8f}}, {"u_effect_duration", {2}},
    {"u_inner_line_delay_pct", {30}}, {"u_duration", {5}}};

const DerivedCase kCases[] = {
    {"VignetteCircle", kVignette, {"u_radius", {60}}},
    {"VignetteCircle", kVignette, {"u_blur_intensity", {20}}},
    {"VignetteCircle", kVignette, {"u_pos_x", {300}}},
    {"VignetteCircle", kVignette, {"u_pos_y", {300}}},
    {"VignetteCircle", kVignette, {"u_use_ellipse", {1}}},
    {"VignetteCircle", kVignette, {"u_resolution", {64, 64}}},
    {"VignetteCircle", kVignette, {"u_color1", {0.9f, 0.1f, 0.1f, 1}}},
    {"VignetteCircle", kVignette, {"u_color2", {0.1f, 0.4f, 0.3f, 1}}},
    {"WhiteBalance", kWhiteBalance, {"u_kelvin_temp", {9000}}},
    {"WhiteBalance", kWhiteBalance, {"u_WB_tint_Q", {-20}}},
    {"WhiteBalance", kWhiteBalance, {"u_WB_tint_I", {-20}}},
    {"WhiteBalance", kWhiteBalance, {"u_contrast", {-20}}},
    {"WhiteBalance", kWhiteBalance, {"u_temperature_intensity", {100}}},
    {"ShapeRect", kShape, {"u_ease_func_type", {4}}},
    {"ShapeRect", kShape, {"iTime", {5}}},
    {"ShapeRect", kShape, {"u_duration", {5}}},
    {"ShapeRect", kShape, {"u_enter_effect_duration", {3}}},
    {"ShapeRect", kShape, {"u_out_effect_duration", {3}}},
    {"ShapeSparkLine", kSpark, {"u_ease_func_type", {4}}},
    {"ShapeSparkLine", kSpark, {"iTime", {0.9f}}},
    {"ShapeSparkLine", kSpark, {"u_effect_duration", {3}}},
    {"ShapeSparkLine", kSpark, {"u_inner_line_delay_pct", {40}}},
    {"ShapeSparkCircle", kSpark, {"u_ease_func_type", {4}}},
    {"ShapeSparkCircle", kSpark, {"iTime", {0.9f}}},
    {"ShapeSparkCircle", kSpark, {"u_effect_duration", {3}}},
    {"ShapeSparkCircle", kSpark, {"u_inner_line_delay_pct", {40}}},
    {"ShapeSparkCircle", kSpark, {"u_duration", {0.5f}}},
};

std::vector<float> Derived(const DerivedCase& c, bool changed)
{
    const STVXGLVF_EFFECT_ROW& row = RowOf(c.key);
    CVXGLVFEFParam store;
    CVXGLVFCatalogEffect effect(row, &store);
    for (const STVXEFFECT_VALUE& value : c.base)
        Set(effect, value);
    if (changed)
        Set(effect, c.changed);
    effect.DeriveValues({64, 36});
    const STVXGLVF_DERIVED_ROW* derived = VXGLVF_FindDerivedRow(row.typeId);
    return derived ? std::vector<float>(effect.DerivedValues(), effect.DerivedValues() + derived->count)
                   : std::vector<float>();
}

TEST(CatalogDerivedValues, EveryValueReadChangesTheDerivedValues)
{
    std::vector<std::string> covered;
    for (const DerivedCase& c : kCases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.changed.name);
        const std::vector<float> before = Derived(c, false);
        ASSERT_FALSE(before.empty());
        EXPECT_NE(before, Derived(c, true));
        covered.push_back(std::string(c.key) + " " + c.changed.name);
    }
    // The table names every value each derived class reads.
    for (const char* key : {"VignetteCircle", "WhiteBalance", "ShapeRect", "ShapeSparkLine", "ShapeSparkCircle"}) {
        const STVXGLVF_DERIVED_ROW* derived = VXGLVF_FindDerivedRow(RowOf(key).typeId);
        ASSERT_NE(derived, nullptr) << key;
        for (const char* name : std::span(derived->reads, size_t(derived->readCount)))
            EXPECT_NE(std::find(covered.begin(), covered.end(), std::string(key) + " " + name), covered.end())
                << key << " " << name;
    }
}

// The shapes' easing on the CPU follows the shaders' own curves
// (lib/shapes2d.glsl's VXPFIX_gen_ease) for every id, in and out of range,
// across the whole 0..1 run: the GL side drawn into a float target, one row
// per id and one column per point.
class CatalogDerivedEase : public GLChainTest {};

TEST_F(CatalogDerivedEase, TheCpuEasingIsTheShadersEasing)
{
    constexpr int kPoints = 16, kIds = 33; // ids 0..32: 0 and 31, 32 fall back to linear
    std::ifstream file(std::string(VX_SOURCE_DIR) + "/resources/VXESCData/lib/shapes2d.glsl");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    std::string lib = text.str();
    for (size_t at = lib.find("VXPFIX"); at != std::string::npos; at = lib.find("VXPFIX", at))
        lib.replace(at, 6, "n0");
    const std::string vertex = "#version 150\nvoid main()\n{\n\tvec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);\n"
                               "\tgl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);\n}\n";
    const std::string fragment = "#version 150\nout vec4 FragColor;\n" + lib +
                                 "\nvoid main()\n{\n\tfloat x = (gl_FragCoord.x - 0.5) / " + std::to_string(kPoints - 1) +
                                 ".0;\n\tFragColor = vec4(n0_gen_ease(int(gl_FragCoord.y), x), 0.0, 0.0, 1.0);\n}\n";
    std::string log;
    const GLuint program = LinkProgram(vertex, fragment, &log);
    ASSERT_NE(program, 0u) << log;
    GLuint texture = 0, frameBuffer = 0, vertexArray = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kPoints, kIds, 0, GL_RGBA, GL_FLOAT, nullptr);
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glViewport(0, 0, kPoints, kIds);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    std::vector<float> gpu(size_t(kPoints) * kIds * 4);
    glReadPixels(0, 0, kPoints, kIds, GL_RGBA, GL_FLOAT, gpu.data());
    glUseProgram(0);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteFramebuffers(1, &frameBuffer);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);

    // The CPU side: ShapeRect's entry over one second, read at x seconds.
    CVXGLVFEFParam store;
    CVXGLVFCatalogEffect effect(RowOf("ShapeRect"), &store);
    *effect.Float("u_enter_effect_duration") = 1.0f;
    *effect.Float("u_duration") = 0.0f;
    for (int id = 0; id < kIds; ++id)
        for (int i = 0; i < kPoints; ++i) {
            *effect.Int("u_ease_func_type") = id;
            *effect.Float("iTime") = float(i) / float(kPoints - 1);
            effect.DeriveValues({64, 36});
            EXPECT_NEAR(effect.DerivedValues()[0], gpu[(size_t(id) * kPoints + i) * 4], 2.0e-4f)
                << "id " << id << " at " << float(i) / float(kPoints - 1);
        }
}

// A kept chain, its values changed between draws through the store as the
// service changes them: each draw shows the values of its own frame.
class CatalogDerivedDraw : public GLChainTest {
protected:
    static constexpr int kW = 32, kH = 18;

    std::vector<uint8_t> Draw(STVXEFFECT_CHAIN& built)
    {
        RenderTarget target(kW, kH);
        EXPECT_TRUE(built.chain->RenderToTarget(target.FrameBuffer(), 0, 0, kW, kH));
        return target.Read();
    }
    // Writes value into the store and refreshes the effect, as a service's
    // kept effect is refreshed for the next frame.
    static void Change(STVXEFFECT_CHAIN& built, const STVXGLVF_EFFECT_ROW& row, const STVXEFFECT_VALUE& value)
    {
        for (const STVXGLVF_UNIFORM_ROW& uniform : row.Values())
            if (value.name == uniform.name && uniform.at == VXGLVF_AT_INT)
                built.store->SetInt(uniform.slot, static_cast<int32_t>(value.numbers[0]));
            else if (value.name == uniform.name && uniform.at == VXGLVF_AT_FLOAT)
                built.store->SetFloat(uniform.slot, value.numbers[0]);
        int refreshed = 0;
        for (const auto& node : built.chain->GetNodes())
            if (auto* effect = dynamic_cast<CVXGLVFCatalogEffect*>(node->GetEffect()))
                refreshed += effect->RefreshParams();
        EXPECT_EQ(refreshed, 1);
    }

    CVXGLVFProgramCache m_cache;
};

TEST_F(CatalogDerivedDraw, AKeptChainDrawsTheValuesOfEachFrame)
{
    STVXEFFECT_PICTURE grey{kW, kH, std::vector<uint8_t>(size_t(kW) * kH * 4, 160)};
    for (size_t i = 3; i < grey.rgba.size(); i += 4)
        grey.rgba[i] = 255;
    const auto pixel = [](const std::vector<uint8_t>& p, int x, int y) { return &p[(size_t(y) * kW + x) * 4]; };
    std::string error;

    // White balance: neutral, then light of 3000 K (cooled: blue over red),
    // then neutral again.
    const STVXGLVF_EFFECT_ROW& balance = RowOf("WhiteBalance");
    STVXEFFECT_CHAIN wb = VXBuildCatalogChain(Manager()->GetRendPool(), &m_cache, balance,
        {{"u_kelvin_temp", {6600}}, {"u_temperature_intensity", {100}}}, std::span(&grey, 1), kW, kH, {}, 0, error);
    ASSERT_TRUE(wb.chain) << error;
    const std::vector<uint8_t> neutral = Draw(wb);
    EXPECT_EQ(pixel(neutral, 5, 5)[0], pixel(neutral, 5, 5)[2]);
    Change(wb, balance, {"u_kelvin_temp", {3000}});
    const std::vector<uint8_t> cooled = Draw(wb);
    EXPECT_GT(pixel(cooled, 5, 5)[2], pixel(cooled, 5, 5)[0] + 40);
    Change(wb, balance, {"u_kelvin_temp", {6600}});
    EXPECT_EQ(Draw(wb), neutral);

    // Vignette: a radius past the corners leaves them, a radius of 0 with
    // the hardest edge turns them to Color1 (black).
    const STVXGLVF_EFFECT_ROW& vignette = RowOf("VignetteCircle");
    STVXEFFECT_CHAIN vg = VXBuildCatalogChain(Manager()->GetRendPool(), &m_cache, vignette,
        {{"u_radius", {300}}, {"u_blur_intensity", {0}}, {"u_pos_x", {500}}, {"u_pos_y", {500}},
            {"u_use_ellipse", {0}}, {"u_color1", {0, 0, 0, 1}}, {"u_color2", {0.5f, 0.5f, 0.5f, 1}}},
        std::span(&grey, 1), kW, kH, {}, 0, error);
    ASSERT_TRUE(vg.chain) << error;
    const std::vector<uint8_t> open = Draw(vg);
    EXPECT_EQ(pixel(open, 0, 0)[1], pixel(open, kW / 2, kH / 2)[1]);
    Change(vg, vignette, {"u_radius", {0}});
    EXPECT_LE(pixel(Draw(vg), 0, 0)[1], 2);
    EXPECT_LE(pixel(Draw(vg), kW - 1, kH - 1)[1], 2);
}

// A kept chain whose values hold, change from frame to frame and hold
// again (a key-framed effect between its keys) draws each frame bit for bit
// as a fresh chain given that frame's values draws it (its first draw, on
// uniforms): the program holds the values as constants only from the
// second frame with the same ones, and leaves them the frame they change.
// A program that kept the constants of an earlier frame would draw another
// radius, centre or colour.
struct HeldCase {
    const char* name;
    const char* key;
    VXEffectValues base;
    std::vector<VXEffectValues> frames; // each frame's values over the base
    std::vector<bool> held;             // whether its program holds them
};

const VXEffectValues kDarkRed = {{"u_color1", {0.5f, 0.1f, 0.2f, 1}}};
const HeldCase kHeldCases[] = {
    {"VignetteCircle", "VignetteCircle", kVignette,
        {{}, {}, {}, {{"u_radius", {30}}}, {{"u_radius", {20}}}, {{"u_radius", {20}}}, {{"u_radius", {20}}}, {}, {}},
        {false, true, true, false, false, true, true, false, true}},
    {"VignetteEllipseTinted", "VignetteCircle", kVignette,
        {{{"u_use_ellipse", {1}}}, {{"u_use_ellipse", {1}}}, {{"u_use_ellipse", {1}}, {"u_pos_x", {350}}},
            kDarkRed, kDarkRed, {{"u_color1", {0.5f, 0.1f, 0.2f, 1}}, {"u_color2", {0.9f, 0.8f, 0.1f, 1}}}},
        {false, true, false, false, true, false}},
    {"WhiteBalance", "WhiteBalance", kWhiteBalance,
        {{}, {}, {{"u_kelvin_temp", {3000}}}, {{"u_kelvin_temp", {3000}}}, {{"u_kelvin_temp", {3000}}}, {}},
        {false, true, false, true, true, false}},
};

bool Same(const VXEffectValues& a, const VXEffectValues& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const STVXEFFECT_VALUE& x, const STVXEFFECT_VALUE& y) {
        return x.name == y.name && x.numbers == y.numbers;
    });
}

class CatalogDerivedHeld : public GLChainTest, public ::testing::WithParamInterface<HeldCase> {
protected:
    static constexpr int kW = 48, kH = 30;

    CatalogDerivedHeld()
    {
        m_picture = {kW, kH, std::vector<uint8_t>(size_t(kW) * kH * 4)};
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                uint8_t* p = &m_picture.rgba[(size_t(y) * kW + x) * 4];
                p[0] = uint8_t(40 + x * 4), p[1] = uint8_t(230 - y * 6), p[2] = uint8_t((x * 7 + y * 11) & 255);
                p[3] = 255;
            }
    }

    STVXEFFECT_CHAIN Build(const HeldCase& c)
    {
        std::string error;
        STVXEFFECT_CHAIN built = VXBuildCatalogChain(Manager()->GetRendPool(), &m_cache, RowOf(c.key), c.base,
            std::span(&m_picture, 1), kW, kH, {}, 0, error);
        EXPECT_TRUE(built.chain) << error;
        return built;
    }

    static void SetValues(STVXEFFECT_CHAIN& built, const HeldCase& c, const VXEffectValues& frame)
    {
        for (const auto& node : built.chain->GetNodes())
            if (auto* effect = dynamic_cast<CVXGLVFCatalogEffect*>(node->GetEffect())) {
                for (const STVXEFFECT_VALUE& value : c.base)
                    Set(*effect, value);
                for (const STVXEFFECT_VALUE& value : frame)
                    Set(*effect, value);
            }
    }

    static std::vector<float> Draw(STVXEFFECT_CHAIN& built)
    {
        FloatTarget target(kW, kH);
        EXPECT_TRUE(built.chain->RenderToTarget(target.FrameBuffer(), 0, 0, kW, kH));
        return target.Read();
    }

    // Whether the last phase's program holds the derived values as constants.
    static bool Holds(const STVXEFFECT_CHAIN& built)
    {
        const std::string& source = built.chain->GetPhases().back()->GetSource();
        const size_t at = source.find(std::string("_") + kVXGLVFDerivedName + "[");
        const size_t line = at == std::string::npos ? 0 : source.rfind('\n', at) + 1;
        EXPECT_NE(at, std::string::npos);
        return at != std::string::npos && source.compare(line, 12, "const float ") == 0;
    }

    CVXGLVFProgramCache m_cache;
    STVXEFFECT_PICTURE m_picture;
};

TEST_P(CatalogDerivedHeld, EachFrameDrawsAsAFreshChainOfItsValues)
{
    const HeldCase& c = GetParam();
    ASSERT_EQ(c.frames.size(), c.held.size());
    STVXEFFECT_CHAIN kept = Build(c);
    ASSERT_TRUE(kept.chain);
    std::vector<float> last;
    for (size_t f = 0; f < c.frames.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        SetValues(kept, c, c.frames[f]);
        const std::vector<float> drawn = Draw(kept);
        EXPECT_EQ(Holds(kept), c.held[f]);
        STVXEFFECT_CHAIN fresh = Build(c);
        ASSERT_TRUE(fresh.chain);
        SetValues(fresh, c, c.frames[f]);
        const std::vector<float> expected = Draw(fresh);
        EXPECT_FALSE(Holds(fresh));
        ASSERT_EQ(drawn.size(), expected.size());
        // Held as constants, the compiler may regroup the arithmetic of a
        // value and a constant ((a + b) * c as a * c + b * c, fused): the
        // values then agree within a few float steps, far under an 8-bit
        // level; on uniforms every bit.
        float most = 0.0f;
        for (size_t i = 0; i < drawn.size(); ++i)
            most = std::max(most, std::abs(drawn[i] - expected[i]));
        if (c.held[f])
            EXPECT_LE(most, 1.0e-6f);
        else
            EXPECT_EQ(std::memcmp(drawn.data(), expected.data(), drawn.size() * sizeof(float)), 0);
        EXPECT_GE(*std::min_element(drawn.begin(), drawn.end()), -0.5f); // drawn everywhere
        // Each change of the values shows in the picture.
        if (f > 0 && !Same(c.frames[f], c.frames[f - 1]))
            EXPECT_NE(drawn, last);
        last = drawn;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, CatalogDerivedHeld, ::testing::ValuesIn(kHeldCases),
    [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vxtest
