// Values come unchecked from project files: every mask, crop, transform and
// overlay effect fed 0, -1, 100000 or -100000 in all its values at once (a
// frame size of 0 x 0 included) draws in bounded time and gives finite
// colours with alpha in 0..1, read back as floats. And every value of their
// rows is used: each uniform stays active in the linked program.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MaskOverlayRender.h"
#include "VXGLVFCatalogDerived.h"
#include "VXResDataLoader.h"

namespace vxtest {
namespace {

// A small frame keeps the many draws cheap: one read-back is 16 * 9 * 4 = 576 floats.
constexpr int kBadInputW = 16;
constexpr int kBadInputH = 9;

// RenderFloat builds a fresh effect and chain for each draw. An empty result means the chain could
// not be finished or drawn, so callers must check for it before looking at the pixels.
class MaskOverlayBadInput : public MaskOverlayTest {
protected:
    // Draws the effect with every value set to v into a float target.
    std::vector<float> RenderFloat(const STVXGLVF_EFFECT_ROW& row, float v, const ScenePicture& picture)
    {
        // The effect is given a bare pointer to its parameter store, so the fixture keeps the
        // store in m_stores, which outlives the chain local to this call.
        m_stores.push_back(std::make_unique<CVXGLVFEFParam>());
        auto* effect = new CVXGLVFCatalogEffect(row, m_stores.back().get());
        for (int k = 0; k < static_cast<int>(row.uniforms.size()); ++k) {
            const STVXGLVF_UNIFORM_ROW& value = row.uniforms[k];
            if (value.kind == EVXGLVF_U_SAMPLER)
                continue;
            // The three lookups are tried in turn and the first that knows the name takes the
            // value. A vec2 has two lanes written, the other vector kinds four.
            if (int32_t* i = effect->Int(value.name))
                *i = static_cast<int32_t>(v);
            else if (float* f = effect->Float(value.name))
                *f = v;
            else if (float* lanes = effect->Vec(value.name))
                for (int lane = 0; lane < 4 && lane < (value.kind == EVXGLVF_U_VEC2 ? 2 : 4); ++lane)
                    lanes[lane] = v;
        }
        effect->SetFlags(row.flags);
        effect->BindUniforms();
        effect->AppendServiceSamplers();
        auto chain = std::make_unique<CVXGLVFChain>(static_cast<float>(kBadInputW), static_cast<float>(kBadInputH),
                                                    Manager()->GetRendPool(), &m_cache);
        CVXGLVFNode* node = chain->AddEffect(effect);
        auto* input = new CVXGLVFFlatInput(CVXGLVFFlatInput::kRGBAPostmultiplied, CVXGLVFFlatInput::kFixNone,
                                           GL_UNSIGNED_BYTE, kBadInputW, kBadInputH, Manager()->GetRendPool());
        input->SetPixelData(picture.rgba.data());
        CVXGLVFNode::Connect(chain->AddInput(input), node);
        // Leaving here needs no clean-up, because the texture and frame buffer are made only
        // afterwards.
        if (!chain->SetOutput(VXGLVF_GAMMA_SRGB, nullptr))
            return {};
        GLuint texture = 0, frameBuffer = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // A float target is essential: an 8-bit one would clamp to 0..1 on writing and hide the
        // very overshoots and non-finite values the test looks for.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kBadInputW, kBadInputH, 0, GL_RGBA, GL_FLOAT, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        std::vector<float> pixels;
        if (chain->RenderToTarget(frameBuffer, 0, 0, kBadInputW, kBadInputH)) {
            pixels.resize(static_cast<size_t>(kBadInputW) * kBadInputH * 4);
            // glReadPixels reads from whatever is bound, so the target is bound again here instead
            // of relying on the state RenderToTarget leaves.
            glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
            glReadPixels(0, 0, kBadInputW, kBadInputH, GL_RGBA, GL_FLOAT, pixels.data());
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        // Reached after a failed draw too, so both objects are freed either way.
        glDeleteFramebuffers(1, &frameBuffer);
        glDeleteTextures(1, &texture);
        return pixels;
    }
};

TEST_F(MaskOverlayBadInput, ExtremeValuesGiveFiniteColoursAndAlphaInRange)
{
    const ScenePicture scene = MakeScene(kBadInputW, kBadInputH);
    int rows = 0;
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows()) {
        if (!IsMaskOverlayRow(row))
            continue;
        ++rows;
        for (float v : {0.0f, -1.0f, 100000.0f, -100000.0f}) {
            SCOPED_TRACE(std::string(row.key) + " at " + std::to_string(v));
            const std::vector<float> out = RenderFloat(row, v, scene);
            // A failed draw ends the whole test here, since an empty vector would otherwise count
            // zero bad values and pass.
            ASSERT_FALSE(out.empty());
            int bad = 0;
            for (size_t i = 0; i < out.size(); ++i) {
                // Channels are interleaved RGBA, so i = 3, 7, 11 are alphas.
                const bool alpha = i % 4 == 3;
                // The isfinite test is needed beside the range test: comparisons with NaN are
                // false, so a NaN alpha would slip through the range alone. Colours may leave 0..1
                // as long as they are finite; alpha gets a tolerance of 0.0001 at both ends.
                if (!std::isfinite(out[i]) || (alpha && (out[i] < -1.0e-4f || out[i] > 1.0001f)))
                    ++bad;
            }
            EXPECT_EQ(bad, 0);
        }
    }
    // Guards against a filter that matches too few rows and passes without testing them; adding or
    // removing a mask or overlay row means changing this number.
    EXPECT_EQ(rows, 86);
}

const char* GlslType(EVXGLVF_UNIFORM kind)
{
    switch (kind) {
    case EVXGLVF_U_BOOL: return "bool";
    case EVXGLVF_U_INT: return "int";
    case EVXGLVF_U_FLOAT: return "float";
    case EVXGLVF_U_VEC2: return "vec2";
    case EVXGLVF_U_VEC3: return "vec3";
    case EVXGLVF_U_VEC4: return "vec4";
    default: return "sampler2D";
    }
}

std::string Renamed(std::string text)
{
    // Searching on from the same position is enough, as the inserted "n0" cannot begin another
    // match. "VXPFIX_size" becomes "n0_size", matching the prefix of the uniforms declared by the
    // test below.
    for (size_t at = text.find("VXPFIX"); at != std::string::npos; at = text.find("VXPFIX", at))
        text.replace(at, 6, "n0");
    return text;
}

// Each source alone in a program of its own, its values declared as the
// chain declares them: a value the source never reads has no location. A
// class that derives values on the CPU (VXGLVFCatalogDerived.h) has its array
// declared too, and a value it derives from counts as read
// (CatalogDerivedValues checks that each one changes the array).
TEST_F(MaskOverlayBadInput, EveryValueOfTheRowIsActiveInTheProgram)
{
    CVXResDataLoader* loader = VXI_CreateResLoader();
    ASSERT_NE(loader, nullptr);
    // Positions run 0..1 and double as texture coordinates; the scaling maps 0 to -1 and 1 to 1 in
    // clip space.
    const std::string vertex = "#version 150\nin vec2 position;\nout vec2 tc;\nvoid main()\n{\n\ttc = position;\n"
                               "\tgl_Position = vec4(position * 2.0 - 1.0, 0.0, 1.0);\n}\n";
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows()) {
        if (!IsMaskOverlayRow(row))
            continue;
        SCOPED_TRACE(row.key);
        CVXData data;
        ASSERT_TRUE(loader->LoadStream(EVX_RES_TYPE_SHADER, row.shader, &data));
        // The core profile of GLSL 1.50 has no tex2D, so a wrapper over texture() supplies it to
        // sources that call it.
        std::string fragment = "#version 150\nin vec2 tc;\nout vec4 FragColor;\nuniform sampler2D n0_picture;\n"
                               "vec4 tex2D(sampler2D s, vec2 c)\n{\n\treturn texture(s, c);\n}\n";
        for (const STVXGLVF_UNIFORM_ROW& value : row.Values())
            if (value.bound)
                fragment += std::string("uniform ") + GlslType(value.kind) + " n0_" + value.name + ";\n";
        const STVXGLVF_DERIVED_ROW* derived = VXGLVF_FindDerivedRow(row.typeId);
        if (derived)
            fragment += std::string("uniform float n0_") + kVXGLVFDerivedName + "[" + std::to_string(derived->count) +
                        "];\n";
        // Without a derived row the loop never runs and every name gives false, so all bound
        // values are then checked.
        const auto derivedFrom = [derived](const char* name) {
            for (int k = 0; derived && k < derived->readCount; ++k)
                if (std::string(derived->reads[k]) == name)
                    return true;
            return false;
        };
        // The macros must precede the source that uses them: FUNCNAME names its entry function
        // n0_main, and INPUT samples the one picture.
        fragment += "#define FUNCNAME n0_main\n#define INPUT(c) texture(n0_picture, (c))\n";
        // The string is built with the explicit length, so the loaded bytes need no terminating
        // zero.
        fragment += Renamed(std::string(reinterpret_cast<const char*>(data.m_pData), data.m_nLength));
        // The result must reach FragColor, otherwise the linker could drop the whole effect and
        // its uniforms with it.
        fragment += "\nvoid main()\n{\n\tFragColor = n0_main(tc);\n}\n";
        std::string log;
        const GLuint program = LinkProgram(vertex, fragment, &log);
        ASSERT_NE(program, 0u) << log;
        // An inactive uniform gives location -1. EXPECT lets the loop go on, so one run names all
        // unused values of a row.
        for (const STVXGLVF_UNIFORM_ROW& value : row.Values())
            if (value.bound && !derivedFrom(value.name))
                EXPECT_GE(glGetUniformLocation(program, (std::string("n0_") + value.name).c_str()), 0) << value.name;
        // The bare array name yields the location of its first element; this shows the array is
        // used, not that each element is.
        if (derived)
            EXPECT_GE(glGetUniformLocation(program, (std::string("n0_") + kVXGLVFDerivedName).c_str()), 0);
        glDeleteProgram(program);
    }
}

} // namespace
} // namespace vxtest
