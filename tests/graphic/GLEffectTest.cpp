/*
 * Builds small effects from text, draws a quad with them through real OpenGL and judges the
 * outcome by one pixel read back. The text goes through Load, then DrawSolid runs the Solid
 * technique over a black target, so opaque black means that nothing was drawn. Parameter values
 * belong between Begin and End, because End drops the current ones and leaves the defaults.
 * Loading and drawing both need the graphics context, which the helpers enter for themselves and
 * the tests enter for direct calls.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include <glad/gl.h>

#include "GLTestSupport.h"
#include "VXGLEffect.h"
#include "VXGLRendDevice.h"
#include "VXGLTables.h"
#include "VXGLTexture.h"

using vxtest::CContextScope;

namespace {

// An effect of one Solid technique around the given vertex input structure,
// vertex body and pass list.
std::string SolidEffect(const std::string& members, const std::string& position,
                        const std::string& techniqueBody)
{
    // VSSolid copies the whole input, so extra members reach the output unchanged and only pos is
    // recomputed. The position text must give three components, as the fourth is supplied here.
    // PSSolid returns the color uniform, green by default, while PSRed ignores it, so the pixel
    // tells which shader ran.
    return "uniform float4x4 ViewProj;\nuniform float4 color = {0.0, 1.0, 0.0, 1.0};\n"
           "struct SolidVertInOut { " +
           members +
           " };\n"
           "SolidVertInOut VSSolid(SolidVertInOut vert_in)\n{\n\tSolidVertInOut vert_out = "
           "vert_in;\n"
           "\tvert_out.pos = mul(float4(" +
           position +
           ", 1.0), ViewProj);\n\treturn vert_out;\n}\n"
           "float4 PSSolid(SolidVertInOut vert_in) : TARGET\n{\n\treturn color;\n}\n"
           "float4 PSRed(SolidVertInOut vert_in) : TARGET\n{\n\treturn float4(1.0, 0.0, 0.0, "
           "1.0);\n}\n"
           "technique Solid\n{\n" +
           techniqueBody + "\n}\n";
}

const char* const kOnePass =
    "pass { vertex_shader = VSSolid(vert_in); pixel_shader = PSSolid(vert_in); }";
const char* const kPosition = "float4 pos : POSITION;";

class VXGLEffectTest : public vxtest::GraphicSuite {
protected:
    bool Load(CVXGLEffect& effect, const std::string& text)
    {
        // The scope lasts until after the return value is computed, so the whole load runs with
        // the context held.
        CContextScope context;
        return effect.Load(text.c_str(), int(text.size()));
    }

    // Draws an 8 x 8 quad with the Solid technique of effect into a texture
    // cleared to black; the centre pixel as 0xAARRGGBB.
    uint32_t DrawSolid(CVXGLEffect& effect, const std::function<void()>& setParams = {})
    {
        CContextScope context;
        CVXGraphic& graphic = *Graphic();
        // As a window device's frame does before drawing: the quad faces away.
        graphic.GetRendDevice()->DisableCulling();
        CVXGLTexture target;
        // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function
        // returning void.
        EXPECT_EQ(target.CreateTexture({8, 8}, EVXGL_TEX_FORMAT_RGBA, 0), 1);
        EXPECT_EQ(graphic.SetRenderTarget(&target, 0), 1);
        graphic.GetRendDevice()->SetViewport({0, 0, 8, 8});
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        graphic.SetOrtho(0.0f, 0.0f, 8.0f, 8.0f, -100.0f, 100.0f);
        // An effect that failed to load must come through here too: with no technique, or a Begin
        // that refuses, the quad is skipped and the clear colour is what gets read.
        CVXGLEffectMethod* technique = effect.GetTechnique(EVXGL_TECHNIQUE_SOLID);
        if (technique && technique->Begin()) {
            // Set after Begin and before the quad, while the values are still current; End would
            // discard them.
            if (setParams)
                setParams();
            graphic.DrawQuad(nullptr, 8, 8);
            technique->End();
        }
        // glReadPixels reads from the read framebuffer, so the one bound for drawing is looked up
        // and bound for reading as well.
        GLint drawn = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(drawn));
        unsigned char rgba[4] = {};
        glReadPixels(4, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        // The target is taken off the device before its texture is destroyed, so the device is not
        // left pointing at a dead local object.
        graphic.SetRenderTarget(nullptr, 0);
        target.DestroyTexture();
        // Reorders the bytes from R, G, B, A to 0xAARRGGBB: opaque green is read as 0, 255, 0, 255
        // and becomes 0xFF00FF00.
        return uint32_t(rgba[3]) << 24 | uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
    }
};

} // namespace

TEST_F(VXGLEffectTest, DrawsWithTheFirstPassAndItsParameters)
{
    CVXGLEffect effect(Graphic());
    // The second pass would paint the same quad red, so a green pixel shows that only the first
    // was drawn although both were loaded.
    const std::string twoPasses =
        std::string(kOnePass) +
        " pass { vertex_shader = VSSolid(vert_in); pixel_shader = PSRed(vert_in); }";
    ASSERT_TRUE(Load(effect, SolidEffect(kPosition, "vert_in.pos.xyz", twoPasses)));
    EXPECT_EQ(effect.GetTechnique(EVXGL_TECHNIQUE_SOLID)->m_passes.GetCount(), 2);
    EXPECT_EQ(DrawSolid(effect), 0xFF00FF00u) << "the default colour of the first pass";
    const float blue[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    EXPECT_EQ(DrawSolid(effect,
                        [&] { effect.GetParam(EVXGL_PARAM_COLOR)->SetValue(blue, sizeof(blue)); }),
              0xFF0000FFu);
}

TEST_F(VXGLEffectTest, SolidDrawEffectFillsWithItsColour)
{
    // This effect comes from the graphics object, which keeps it; the test only borrows the
    // pointer.
    CVXGLEffect* solid = Graphic()->GetDrawEffect(EVX_DRAW_EFFECT_SOLID);
    ASSERT_NE(solid, nullptr);
    const float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(
        DrawSolid(*solid, [&] { solid->GetParam(EVXGL_PARAM_COLOR)->SetValue(red, sizeof(red)); }),
        0xFFFF0000u);
}

// A vertex input the quad has no buffer for (NORMAL) draws nothing.
TEST_F(VXGLEffectTest, UnfedVertexInputDrawsNothing)
{
    // The normal goes into the position so that the GLSL compiler cannot drop the input as unused,
    // which would let the quad be drawn after all.
    CVXGLEffect effect(Graphic());
    ASSERT_TRUE(Load(effect, SolidEffect("float4 pos : POSITION; float3 nrm : NORMAL;",
                                         "vert_in.pos.xyz + vert_in.nrm * 0.5", kOnePass)));
    EXPECT_EQ(DrawSolid(effect), 0xFF000000u);
}

// Texts that cannot be built leave the effect empty and are never drawn with.
TEST_F(VXGLEffectTest, FailedBuildsLeaveTheEffectEmpty)
{
    // Each text fails at a different stage, from an effect without globals to programs that will
    // not link. In the link case the Solid technique is valid by itself and only Draw is broken,
    // yet the whole effect has to end up empty, so Solid must not draw either.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"no global variable", "struct SolidVertInOut { float4 pos : POSITION; };\n"},
        {"parse error", SolidEffect(kPosition, "vert_in.pos.xyz", kOnePass) + "{"},
        {"GLSL compile error",
         SolidEffect(kPosition, "vert_in.pos.xyz + undefined_name", kOnePass)},
        {"pass without pixel shader",
         SolidEffect(kPosition, "vert_in.pos.xyz", "pass { vertex_shader = VSSolid(vert_in); }")},
        {"entry that is not a function",
         SolidEffect(kPosition, "vert_in.pos.xyz",
                     "pass { vertex_shader = VSSolid(vert_in); pixel_shader = NoSuch(vert_in); }")},
        // The fragment input at the first place is a float2, the vertex output a float4.
        {"link error",
         SolidEffect(kPosition, "vert_in.pos.xyz", kOnePass) +
             "float4 PSUv(float2 uv : TEXCOORD0) : TARGET { return float4(uv, 0.0, 1.0); }\n"
             "technique Draw { pass { vertex_shader = VSSolid(vert_in); pixel_shader = PSUv(uv); } "
             "}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CVXGLEffect effect(Graphic());
        EXPECT_FALSE(Load(effect, c.text));
        EXPECT_FALSE(effect.IsLoaded());
        EXPECT_TRUE(effect.m_params.IsEmpty());
        EXPECT_EQ(DrawSolid(effect), 0xFF000000u);
    }
    // Called directly because the helper takes a string and cannot pass null. The length of 10
    // makes the null pointer, not an empty text, the reason for refusal.
    CVXGLEffect effect(Graphic());
    CContextScope context;
    EXPECT_FALSE(effect.Load(nullptr, 10));
}

TEST_F(VXGLEffectTest, CurrentValuesLastFromSetToEnd)
{
    CVXGLEffect effect(Graphic());
    // width is declared but used by no shader: the effect still loads.
    ASSERT_TRUE(Load(effect, "uniform float width = 3.0;\n" +
                                 SolidEffect(kPosition, "vert_in.pos.xyz", kOnePass)));
    CVXGLEffectParam* width = effect.GetParam(EVXGL_PARAM_WIDTH);
    ASSERT_NE(width, nullptr);
    // The value is set before Begin and has to survive until End, which is where the checks below
    // expect it to be gone.
    effect.SetFloat(EVXGL_PARAM_WIDTH, 2.0f);
    EXPECT_EQ(width->m_bChanged, 1);
    // Clearing the flag by hand lets the next SetFloat show whether it compares values: 2.0 over
    // 2.0 must leave it at 0.
    width->m_bChanged = 0; // as an upload leaves it
    effect.SetFloat(EVXGL_PARAM_WIDTH, 2.0f);
    EXPECT_EQ(width->m_bChanged, 0) << "the same value again is no change";

    CContextScope context;
    CVXGLEffectMethod* technique = effect.GetTechnique(EVXGL_TECHNIQUE_SOLID);
    ASSERT_TRUE(technique->Begin());
    EXPECT_EQ(Graphic()->GetCurrentEffect(), &effect);
    technique->End();
    EXPECT_EQ(Graphic()->GetCurrentEffect(), nullptr);
    // With the current value gone, GetValue falls back to the default from the text, so 3.0 is
    // read and not the 2.0 set above.
    EXPECT_FALSE(width->m_current.HasValue());
    float value = 0.0f;
    ASSERT_NE(width->GetValue(), nullptr);
    std::memcpy(&value, width->GetValue()->Get(), sizeof(value));
    EXPECT_EQ(value, 3.0f) << "the default stays";
}
