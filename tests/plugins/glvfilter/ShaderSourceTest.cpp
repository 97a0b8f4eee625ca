// The shader pack's own texts in their roles: the vertex shader, fragment
// header and footer around a generated node, the probe program, the compute
// header, the colour-space conversion and the text and picture motion
// sources, each compiled and drawn on Mesa's software renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GLChainTest.h"
#include "ShaderTestSupport.h"
#include "VXGLVFEase.h"

namespace {

using vxtest::GeneratedProgram;
using vxtest::GLChainTest;
using vxtest::Text;

using Uniforms = std::vector<std::pair<std::string, std::string>>;

class ShaderSourceTest : public GLChainTest {
protected:
    void TearDown() override
    {
        for (GLuint texture : m_textures)
            glDeleteTextures(1, &texture);
        for (GLuint program : m_programs)
            glDeleteProgram(program);
        GLChainTest::TearDown();
    }

    std::string Load(const char* name)
    {
        std::string text;
        EXPECT_EQ(ShaderLib()->LoadSource(text, name, 0), 1) << name;
        return text;
    }
    // Links the chain's vertex shader with fragment; 0 (test failed) on error.
    GLuint Link(const std::string& fragment)
    {
        std::string log;
        GLuint program = LinkProgram(Text(ShaderLib()->GetVertexShader()), fragment, &log);
        EXPECT_NE(program, 0u) << log << "\n--- program ---\n" << fragment;
        if (program)
            m_programs.push_back(program);
        return program;
    }
    // A width x height texture of one colour, on unit.
    void Fill(int width, int height, std::vector<uint8_t> rgba, GLenum unit)
    {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < width * height; ++i)
            pixels.insert(pixels.end(), rgba.begin(), rgba.end());
        m_textures.push_back(MakeTexture(width, height, pixels, unit));
    }
    static GLint At(GLuint program, const std::string& name) { return glGetUniformLocation(program, name.c_str()); }

    std::vector<GLuint> m_textures;
    std::vector<GLuint> m_programs;
};

// Pixel (x, y) of a bottom-row-first read-back of a width-wide picture.
std::vector<uint8_t> Pixel(const std::vector<uint8_t>& pixels, int width, int x, int y)
{
    const auto at = pixels.begin() + (static_cast<long>(y) * width + x) * 4;
    return {at, at + 4};
}

TEST_F(ShaderSourceTest, ProbeProgramShowsItsTexture)
{
    GLuint program = Link(ShaderLib()->GetTexture1DSource());
    ASSERT_NE(program, 0u);
    m_textures.push_back(MakeTexture(2, 1, {10, 20, 30, 40, 200, 210, 220, 230}));
    glUseProgram(program);
    glUniform1i(At(program, "tex"), 0);
    const std::vector<uint8_t> pixels = DrawProgram(program, 2, 1);
    EXPECT_EQ(Pixel(pixels, 2, 0, 0), (std::vector<uint8_t>{10, 20, 30, 40}));
    EXPECT_EQ(Pixel(pixels, 2, 1, 0), (std::vector<uint8_t>{200, 210, 220, 230}));
}

// A node between the header's tex2D and the footer: the quad covers the whole
// target, "VXPFIX" names the node's uniforms, and texture coordinate (0, 0)
// (the input's first row) lands on the target's last row.
TEST_F(ShaderSourceTest, GeneratedNodeReachesTheOutput)
{
    const std::string node = "vec4 FUNCNAME(vec2 tc)\n{\n\treturn INPUT(tc) * VXPFIX_Gain;\n}\n";
    GLuint program = Link(GeneratedProgram(*ShaderLib(), {{"float", "Gain"}}, node));
    ASSERT_NE(program, 0u);
    m_textures.push_back(MakeTexture(2, 2, {200, 0, 0, 200, 0, 200, 0, 200, 0, 0, 200, 200, 100, 100, 100, 200}));
    glUseProgram(program);
    glUniform1i(At(program, "tex_LKvID0"), 0);
    glUniform1f(At(program, "vID0_Gain"), 0.5f);
    const std::vector<uint8_t> pixels = DrawProgram(program, 2, 2);
    EXPECT_EQ(Pixel(pixels, 2, 0, 1), (std::vector<uint8_t>{100, 0, 0, 100}));
    EXPECT_EQ(Pixel(pixels, 2, 1, 1), (std::vector<uint8_t>{0, 100, 0, 100}));
    EXPECT_EQ(Pixel(pixels, 2, 0, 0), (std::vector<uint8_t>{0, 0, 100, 100}));
    EXPECT_EQ(Pixel(pixels, 2, 1, 0), (std::vector<uint8_t>{50, 50, 50, 100}));
}

TEST_F(ShaderSourceTest, ComputeHeaderStartsAComputeShader)
{
    const std::string body =
        "layout(local_size_x = 8, local_size_y = 8) in;\n"
        "layout(rgba8) uniform writeonly image2D tex_outbuf;\n"
        "uniform sampler2D tex_LKvID0;\n"
        "void main()\n{\n\tivec2 at = ivec2(gl_GlobalInvocationID.xy);\n"
        "\timageStore(tex_outbuf, at, tex2D(tex_LKvID0, vec2(at) / 8.0));\n}\n";
    std::string log;
    GLuint shader = CompileShader(GL_COMPUTE_SHADER, Text(ShaderLib()->GetComputeHeader()) + body, &log);
    EXPECT_NE(shader, 0u) << log;
    glDeleteShader(shader);
}

TEST_F(ShaderSourceTest, ColourSpaceConversionAppliesItsMatrix)
{
    // Red and blue swapped, columns in order as the effect writes them.
    const std::string matrix = "const mat3 VXPFIX_ConvMatrix = mat3(\n    0.0, 0.0, 1.0,\n"
                               "    0.0, 1.0, 0.0,\n    1.0, 0.0, 0.0);\n\n";
    GLuint program = Link(GeneratedProgram(*ShaderLib(), {}, matrix + Load("colorspace_convt.frag")));
    ASSERT_NE(program, 0u);
    Fill(1, 1, {250, 128, 10, 255}, GL_TEXTURE0);
    glUseProgram(program);
    glUniform1i(At(program, "tex_LKvID0"), 0);
    EXPECT_EQ(DrawProgram(program, 1, 1), (std::vector<uint8_t>{10, 128, 250, 255}));
}

// The text effect's node and its uniform table; the picture motion adds two.
class TextSourceTest : public ShaderSourceTest {
protected:
    static constexpr int kSize = 4;
    static constexpr float kDuration = 5.0f;

    static Uniforms TextUniforms(bool motion)
    {
        Uniforms uniforms = {
            {"int", "u_enter_movement_type"}, {"int", "u_enter_ease_func_type"}, {"bool", "u_used_enter_fade"},
            {"int", "u_out_movement_type"},   {"int", "u_out_ease_func_type"},   {"bool", "u_used_out_fade"},
            {"int", "u_max_rotate_angle"},    {"int", "u_angle"},                {"bool", "u_edit_mode"},
            {"float", "u_end_pos_x"},         {"float", "u_end_pos_y"},          {"float", "u_maximum_resize"},
            {"float", "u_enter_effect_duration"}, {"float", "u_out_effect_duration"}, {"float", "iTime"},
            {"float", "u_duration"},          {"vec2", "u_resolution"},          {"bool", "u_preview"},
            {"sampler2D", "Tex"},                 {"int", "u_flip_rows"},
        };
        if (motion) {
            uniforms.push_back({"int", "u_opacity"});
            uniforms.push_back({"vec2", "u_out"});
        }
        return uniforms;
    }

    // The node as the effect writes it: header, enter, exit, footer.
    std::string Node(const std::string& enter, const std::string& out, bool motion)
    {
        std::string text = motion ? "\n#define MOTION_EFFECT\n" : "";
        text += Load("text/header.frag") + Load(("text/enter/" + enter + ".frag").c_str()) +
                Load(("text/out/" + out + ".frag").c_str()) + Load("text/footer.frag");
        if (motion)
            text += "\n#undef MOTION_EFFECT\n";
        return text;
    }

    GLuint LinkNode(const std::string& enter, const std::string& out, bool motion)
    {
        return Link(GeneratedProgram(*ShaderLib(), TextUniforms(motion), Node(enter, out, motion)));
    }

    // A blue input on unit 0 and an opaque red bitmap of the output's size on
    // unit 1; one second in, one second out of five, centred, fades off; at
    // iTime now.
    void SetUp() override
    {
        ShaderSourceTest::SetUp();
        Fill(kSize, kSize, {0, 0, 255, 255}, GL_TEXTURE0);
        Fill(kSize, kSize, {255, 0, 0, 255}, GL_TEXTURE1);
    }
    void Prepare(GLuint program, int enterType, int outType, float now, bool motion)
    {
        glUseProgram(program);
        glUniform1i(At(program, "tex_LKvID0"), 0);
        glUniform1i(At(program, "vID0_Tex"), 1);
        glUniform1i(At(program, "vID0_u_enter_movement_type"), enterType);
        glUniform1i(At(program, "vID0_u_out_movement_type"), outType);
        glUniform1f(At(program, "vID0_u_end_pos_x"), 0.5f);
        glUniform1f(At(program, "vID0_u_end_pos_y"), 0.5f);
        glUniform1f(At(program, "vID0_u_maximum_resize"), 1.0f);
        glUniform1f(At(program, "vID0_u_enter_effect_duration"), 1.0f);
        glUniform1f(At(program, "vID0_u_out_effect_duration"), 1.0f);
        glUniform1f(At(program, "vID0_u_duration"), kDuration);
        glUniform1f(At(program, "vID0_iTime"), now);
        glUniform2f(At(program, "vID0_u_resolution"), kSize, kSize);
        // The picture's scaled size covers the output, as the text bitmap's does.
        if (motion) {
            glUniform1i(At(program, "vID0_u_opacity"), 100);
            glUniform2f(At(program, "vID0_u_out"), kSize, kSize);
        }
    }
    // Whether every pixel shows the bitmap (red) or every one the input (blue).
    static bool All(const std::vector<uint8_t>& pixels, uint8_t red, uint8_t blue)
    {
        for (size_t i = 0; i < pixels.size(); i += 4)
            if (pixels[i] != red || pixels[i + 2] != blue)
                return false;
        return true;
    }
    static bool ShowsBitmap(const std::vector<uint8_t>& pixels) { return All(pixels, 255, 0); }
    static bool ShowsInput(const std::vector<uint8_t>& pixels) { return All(pixels, 0, 255); }
};

const char* const kSources[] = {"00", "01", "02_09", "10_17", "18", "19", "20",
                                "21", "22", "23", "24", "25", "26", "27_30"};

// The source of a movement type, as the effects pick it.
std::string EnterSource(int type)
{
    if (type == 1)
        return "01";
    if (type >= 2 && type <= 9)
        return "02_09";
    if (type >= 10 && type <= 17)
        return "10_17";
    if (type >= 18 && type <= 26)
        return std::to_string(type);
    if (type >= 27 && type <= 34)
        return "27_30";
    return "00";
}

TEST_F(TextSourceTest, EverySourceLinksInItsRole)
{
    for (bool motion : {false, true}) {
        for (const char* name : kSources) {
            EXPECT_NE(LinkNode(name, "00", motion), 0u) << "enter " << name << (motion ? " motion" : "");
            EXPECT_NE(LinkNode("00", name, motion), 0u) << "out " << name << (motion ? " motion" : "");
        }
    }
}

// Between the animations every movement rests: the bitmap drawn as it is.
// At the very start and end a movement with its fade shows nothing, and the
// movements that carry the object off the picture show nothing even unfaded.
TEST_F(TextSourceTest, MovementsRestBetweenAndLeaveThePictureAtTheEnds)
{
    const std::vector<int> visibleUnfaded = {0, 11, 17, 18};
    for (bool motion : {false, true}) {
        for (int type = 0; type <= (motion ? 34 : 30); ++type) {
            const std::string source = EnterSource(type);
            const std::string outSource = type <= 30 ? source : "00";
            GLuint program = LinkNode(source, outSource, motion);
            ASSERT_NE(program, 0u);
            const std::string what = "type " + std::to_string(type) + (motion ? " motion" : "");

            Prepare(program, type, type, kDuration / 2, motion);
            EXPECT_TRUE(ShowsBitmap(DrawProgram(program, kSize, kSize))) << what << " at rest";

            const bool leaves = std::find(visibleUnfaded.begin(), visibleUnfaded.end(), type) == visibleUnfaded.end();
            Prepare(program, type, type, 0.0f, motion);
            EXPECT_EQ(ShowsInput(DrawProgram(program, kSize, kSize)), leaves) << what << " entering";
            if (type <= 30) {
                Prepare(program, type, type, kDuration, motion);
                EXPECT_EQ(ShowsInput(DrawProgram(program, kSize, kSize)), leaves) << what << " leaving";
            }

            glUseProgram(program);
            glUniform1i(At(program, "vID0_u_used_enter_fade"), 1);
            glUniform1i(At(program, "vID0_u_used_out_fade"), 1);
            glUniform1f(At(program, "vID0_iTime"), 0.0f);
            EXPECT_TRUE(ShowsInput(DrawProgram(program, kSize, kSize))) << what << " faded in";
            glUseProgram(program);
            glUniform1f(At(program, "vID0_iTime"), kDuration);
            EXPECT_TRUE(ShowsInput(DrawProgram(program, kSize, kSize))) << what << " faded out";

            // Edit mode shows the resting object whatever the time.
            glUseProgram(program);
            glUniform1i(At(program, "vID0_u_edit_mode"), 1);
            glUniform1f(At(program, "vID0_iTime"), 0.0f);
            EXPECT_TRUE(ShowsBitmap(DrawProgram(program, kSize, kSize))) << what << " in edit mode";
            glDeleteProgram(program);
            m_programs.pop_back();
        }
    }
}

TEST_F(TextSourceTest, PictureOpacityScalesTheBitmap)
{
    GLuint program = LinkNode("00", "00", true);
    ASSERT_NE(program, 0u);
    Prepare(program, 0, 0, 2.0f, true);
    glUniform1i(At(program, "vID0_u_opacity"), 0);
    EXPECT_TRUE(ShowsInput(DrawProgram(program, kSize, kSize)));
    glUseProgram(program);
    glUniform1i(At(program, "vID0_u_opacity"), 50);
    const std::vector<uint8_t> half = DrawProgram(program, kSize, kSize);
    EXPECT_NEAR(half[0], 128, 1);
    EXPECT_NEAR(half[2], 128, 1);
}

// The animations' easing follows the chain's easing ids (0-30).
TEST_F(TextSourceTest, EasingMatchesTheChainsCurves)
{
    const std::string node = Load("text/header.frag") +
                             "vec4 FUNCNAME(vec2 tc)\n{\n\tfloat x = floor(tc.x * 8.0) / 7.0;\n"
                             "\treturn vec4((VXPFIX_Ease(VXPFIX_u_enter_ease_func_type, x) + 1.0) / 3.0);\n}\n";
    GLuint program = Link(GeneratedProgram(*ShaderLib(), TextUniforms(false), node));
    ASSERT_NE(program, 0u);
    for (int id = -1; id <= 31; ++id) {
        glUseProgram(program);
        glUniform1i(At(program, "vID0_u_enter_ease_func_type"), id);
        const std::vector<uint8_t> pixels = DrawProgram(program, 8, 1);
        for (int i = 0; i < 8; ++i) {
            const float x = static_cast<float>(i) / 7.0f;
            const float expected = std::clamp((VXGLVF_Ease(id, x) + 1.0f) / 3.0f, 0.0f, 1.0f);
            EXPECT_NEAR(pixels[static_cast<size_t>(i) * 4] / 255.0f, expected, 0.006f) << "id " << id << " x " << x;
        }
    }
}

} // namespace
