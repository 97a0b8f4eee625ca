/*
 * Feeds shader texts to CVXGLSDParser and checks the GLSL it writes, the attribute and parameter
 * lists it fills, and the messages it leaves. Most tests go through the fixture's Glsl helper,
 * which resets one shared parser, parses and writes, so the lists and messages read afterwards
 * belong to the latest call. Single expressions go through Translated, which wraps them in a small
 * fragment shader with a parser of its own. The first test starts one stage earlier, with an
 * effect text that CVXGLEFParser splits into a vertex and a pixel text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EffectSamples.h"
#include "GraphicTestSupport.h"
#include "VXGLEFParser.h"
#include "VXGLSDParamData.h"
#include "VXGLSDParser.h"

using vxtest::Text;

namespace {

// Holds copies in std::string, so whole lists compare with == and stay usable after the parser is
// cleared.
struct SAttribute {
    std::string name;
    std::string semantic;

    bool operator==(const SAttribute&) const = default;
};

// googletest finds this through argument-dependent lookup, so it has to stay in the namespace of
// SAttribute. Without it a failed comparison would print raw bytes.
void PrintTo(const SAttribute& a, std::ostream* os) { *os << a.name << "(" << a.semantic << ")"; }

std::vector<SAttribute> Attributes(const CVXOBJArray<CVXGLSDAtt>& list)
{
    std::vector<SAttribute> result;
    for (const CVXGLSDAtt* att : list)
        result.push_back({Text(att->m_strName), att->m_pSemantic ? att->m_pSemantic : "<none>"});
    return result;
}

class VXGLSDParserTest : public ::testing::Test {
protected:
    // Parses a shader text and writes its GLSL ("<failed>" when writing fails).
    std::string Glsl(const std::string& source, int32_t kind, bool expectParsed = true)
    {
        // The order matters: tests call this helper several times on the same parser, so the
        // earlier text has to go before Init, and the kind is set before parsing because it
        // decides names such as InpAtt0 or PSDAtt0.
        m_parser.Clear();
        m_parser.Init();
        m_parser.SetKind(kind);
        // Parse gets the length separately and must not count on a closing zero byte after the
        // text.
        auto block = vxtest::Unterminated(source);
        // EXPECT is used because the ASSERT macros need a function that returns void. Execution
        // therefore goes on to WriteGLSL after a refused parse, and the caller still gets
        // "<failed>".
        EXPECT_EQ(m_parser.Parse(block.get(), int(source.size())), expectParsed)
            << ::testing::PrintToString(vxtest::Messages(m_parser.GetStream()->GetErrors()));
        CVXString text;
        if (!m_parser.WriteGLSL(text)) {
            // A failed write must leave nothing behind, so a caller can't mistake half a shader
            // for a whole one.
            EXPECT_EQ(text.GetLength(), 0);
            return "<failed>";
        }
        return Text(text);
    }
    // Reads the fixture's parser, so it is meaningful only after a call to Glsl, and it doesn't
    // see the errors of parsers local to a test.
    std::vector<std::string> Messages() const
    {
        return vxtest::Messages(m_parser.GetStream()->GetErrors());
    }

    // googletest builds a new fixture for each test, so this parser is shared by the Glsl calls
    // inside one test but not between tests.
    CVXGLSDParser m_parser;
};

// Ends with a line break, so more declarations can be appended directly.
const char* const kVertInOut =
    "struct VertInOut {\n\tfloat4 pos : POSITION;\n\tfloat2 uv : TEXCOORD0;\n};\n";

// The body line "return <expression>;" of the entry after translation.
std::string Translated(const std::string& expression)
{
    CVXGLSDParser parser;
    parser.Init();
    parser.SetKind(EVXGL_SHADER_FRAGMENT);
    // The declarations around the expression matter to the sampling cases: image is a texture,
    // color is a plain vector and def_sampler is a declared sampler state. Any other name in an
    // expression is undeclared.
    const std::string source = "uniform texture2d image;\nfloat4 color;\n"
                               "sampler_state def_sampler { Filter = Linear; };\n"
                               "float4 main(float2 uv : TEXCOORD0) : TARGET\n{\n\treturn " +
                               expression + ";\n}\n";
    EXPECT_TRUE(parser.Parse(source.c_str(), int(source.size()))) << source;
    CVXString text;
    EXPECT_TRUE(parser.WriteGLSL(text));
    const std::string glsl = Text(text);
    // The entry is renamed to _main_wrap and its definition comes before the generated main that
    // calls it. The first match is therefore the definition, and the next "\treturn " is its body
    // line.
    const size_t wrap = glsl.find("_main_wrap(");
    const size_t begin = glsl.find("\treturn ", wrap);
    if (wrap == std::string::npos || begin == std::string::npos)
        return "<missing>";
    // Skips the 8 characters of "\treturn ": one tab, six letters and one space. The result ends
    // before the next ";\n".
    const size_t start = begin + 8;
    return glsl.substr(start, glsl.find(";\n", start) - start);
}

} // namespace

// The vertex and pixel texts the effect-file parser writes for one pass
// become GLSL whose attributes meet by position.
TEST_F(VXGLSDParserTest, WritesTheShadersOfAPass)
{
    CVXGLEFParser effect;
    effect.Init();
    ASSERT_TRUE(effect.Parse(vxtest::kDrawEffect, int(std::strlen(vxtest::kDrawEffect))));
    // This reference points into the effect parser, which has to live as long as pass is used.
    const CVXGLEFPassData& pass = *effect.GetTechniques()[0]->m_arrPasses[0];
    CVXString vertexText;
    CVXString pixelText;
    CVXArray<int32_t> ids;
    ASSERT_TRUE(effect.BuildShaderSource(vertexText, pass.m_arrVertex, ids));
    ASSERT_TRUE(effect.BuildShaderSource(pixelText, pass.m_arrPixel, ids));

    // The position is written twice, to VSDAtt0 for the next stage and to gl_Position for the
    // rasterizer. The structure result needs the local outputval, because each member goes to its
    // own output.
    EXPECT_EQ(Glsl(Text(vertexText), EVXGL_SHADER_VERTEX),
              "#version 150\n\n"
              "uniform mat4x4 ViewProj;\n\n"
              "in vec4 InpAtt0;\n"
              "in vec2 InpAtt1;\n\n"
              "out vec4 VSDAtt0;\n"
              "out vec2 VSDAtt1;\n\n"
              "out gl_PerVertex {\n\tvec4 gl_Position;\n};\n\n"
              "struct VertInOut {\n\tvec4 pos;\n\tvec2 uv;\n};\n\n"
              "VertInOut VSDefault(VertInOut vert_in)\n"
              "{\n"
              "\tVertInOut vert_out;\n"
              "\tvert_out.pos = ((vec4(vert_in.pos.xyz, 1.0)) * (ViewProj));\n"
              "\tvert_out.uv = vert_in.uv;\n"
              "\treturn vert_out;\n"
              "}\n\n"
              "VertInOut _main_wrap(VertInOut vert_in)\n"
              "{\n"
              "\treturn VSDefault(vert_in);\n"
              "}\n\n"
              "void main(void)\n"
              "{\n"
              "\tVertInOut vert_in;\n"
              "\tVertInOut outputval; \n\n"
              "\tvert_in.pos = InpAtt0;\n"
              "\tvert_in.uv = InpAtt1;\n"
              "\n"
              "\toutputval = _main_wrap(vert_in);\n"
              "\tVSDAtt0 = outputval.pos;\n"
              "\tgl_Position = outputval.pos;\n"
              "\tVSDAtt1 = outputval.uv;\n"
              "}\n");
    // Read before anything else calls Glsl, which would clear these lists.
    EXPECT_EQ(Attributes(m_parser.GetInputs()),
              (std::vector<SAttribute>{{"InpAtt0", "POSITION"}, {"InpAtt1", "TEXCOORD0"}}));
    EXPECT_EQ(Attributes(m_parser.GetOutputs()),
              (std::vector<SAttribute>{{"VSDAtt0", "POSITION"}, {"VSDAtt1", "TEXCOORD0"}}));

    // A separate parser keeps the vertex results in m_parser intact. The pixel text goes in
    // straight from its CVXString.
    CVXGLSDParser pixel;
    pixel.Init();
    pixel.SetKind(EVXGL_SHADER_FRAGMENT);
    ASSERT_TRUE(pixel.Parse(pixelText.GetString(), pixelText.GetLength()));
    CVXString glsl;
    ASSERT_TRUE(pixel.WriteGLSL(glsl));
    // The inputs carry the names VSDAtt0 and VSDAtt1 that the vertex shader gave its outputs, in
    // the same order. The prefix and the running number are what tie the two stages together, so a
    // change of numbering in one stage breaks the other.
    EXPECT_EQ(Text(glsl),
              "#version 150\n\n"
              "uniform sampler2D image;\n\n"
              "in vec4 VSDAtt0;\n"
              "in vec2 VSDAtt1;\n\n"
              "out vec4 PSDAtt0;\n\n"
              "struct VertInOut {\n\tvec4 pos;\n\tvec2 uv;\n};\n\n"
              "vec4 PSDraw(VertInOut vert_in)\n"
              "{\n"
              "\treturn texture(image, vert_in.uv);\n"
              "}\n\n"
              "vec4 _main_wrap(VertInOut vert_in)\n"
              "{\n"
              "\treturn PSDraw(vert_in);\n"
              "}\n\n"
              "void main(void)\n"
              "{\n"
              "\tVertInOut vert_in;\n"
              "\tvert_in.pos = VSDAtt0;\n"
              "\tvert_in.uv = VSDAtt1;\n"
              "\n"
              "\tPSDAtt0 = _main_wrap(vert_in);\n"
              "}\n");
    EXPECT_EQ(Attributes(pixel.GetInputs()),
              (std::vector<SAttribute>{{"VSDAtt0", "POSITION"}, {"VSDAtt1", "TEXCOORD0"}}));
    EXPECT_EQ(Attributes(pixel.GetOutputs()), (std::vector<SAttribute>{{"PSDAtt0", "TARGET"}}));
    EXPECT_EQ(static_cast<const CVXGLSDParamData*>(pixel.GetParams()[0])->m_nSampler, 0);
}

TEST_F(VXGLSDParserTest, BodiesAreTranslated)
{
    struct SCase {
        const char* source;
        const char* glsl;
    };
    // Operands such as a, b and m are undeclared and still pass, so the translation doesn't depend
    // on their types. Nested calls are rewritten from the inside too: in saturate(mul(a, b)) the
    // product becomes ((a) * (b)) and then the first argument of clamp. The brackets around each
    // factor keep an argument like x + y together. A sampling call changes only when the object is
    // a texture, the method is a known one and the sampler is declared; otherwise the whole call
    // stays as written, even int3 inside Load.
    const SCase cases[] = {
        {"saturate(x * 2)", "clamp(x * 2, 0.0, 1.0)"},
        {"lerp(a, b, t)", "mix(a, b, t)"},
        {"atan2(y, x)", "atan2(y, x)"},
        {"mul(a, b)", "((a) * (b))"},
        {"mul(m, float4(p, 1))", "((m) * (vec4(p, 1)))"},
        {"saturate(mul(a, b))", "clamp(((a) * (b)), 0.0, 1.0)"},
        {"ddx(v) + ddy(v) + frac(v) + fmod(v, 2) + rsqrt(v)",
         "dFdx(v) + dFdy(v) + fract(v) + mod(v, 2) + inversesqrt(v)"},
        {"float2(1, 2).xyxy * float3x3(m)[0].x * float3x4(n)[0].x * float4x4(o)[0]",
         "vec2(1, 2).xyxy * mat3x3(m)[0].x * mat3x4(n)[0].x * mat4x4(o)[0]"},
        {"image.Sample(def_sampler, uv)", "texture(image, uv)"},
        {"image.SampleLevel(def_sampler, uv * 2, 0)", "textureLod(image, uv * 2, 0)"},
        {"image.SampleGrad(def_sampler, uv, ddx(uv), ddy(uv))",
         "textureGrad(image, uv, dFdx(uv), dFdy(uv))"},
        {"image.Load(int3(0, 0, 0))", "image.Load(int3(0, 0, 0))"},
        {"image.Sample(other, uv)", "image.Sample(other, uv)"},
        {"color.Sample(def_sampler, uv)", "color.Sample(def_sampler, uv)"},
        {"f(a, (b, c))", "f(a, (b, c))"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Translated(c.source), c.glsl) << c.source;
}

TEST_F(VXGLSDParserTest, SamplingMarksTheTextureWithItsSampler)
{
    const std::string source = "uniform texture2d image;\n"
                               "sampler_state def_sampler { Filter = Point; };\n"
                               "float4 main(float2 uv : TEXCOORD0) : TARGET { return image.Sample(def_sampler, uv); }\n";
    ASSERT_NE(Glsl(source, EVXGL_SHADER_FRAGMENT), "<failed>");
    // With a single sampler state declared, sampling through it stores 0 in the texture's
    // parameter.
    EXPECT_EQ(static_cast<const CVXGLSDParamData*>(m_parser.GetParams()[0])->m_nSampler, 0);

    // SetKind is left out here; parsing and writing succeed without it.
    CVXGLSDParser unsampled;
    unsampled.Init();
    const std::string plain = "uniform texture2d image;\nfloat4 main() : TARGET { return image.Load(0); }\n";
    ASSERT_TRUE(unsampled.Parse(plain.c_str(), int(plain.size())));
    CVXString glsl;
    ASSERT_TRUE(unsampled.WriteGLSL(glsl));
    // Load names no sampler, so the parameter keeps -1, which can't be confused with sampler 0.
    EXPECT_EQ(static_cast<const CVXGLSDParamData*>(unsampled.GetParams()[0])->m_nSampler, -1);
}

TEST_F(VXGLSDParserTest, TheEntryIsTheFunctionNamedMain)
{
    // The text parses, since Glsl expects that by default, but mainx only begins with "main".
    // Without an entry the write fails and no outputs are listed.
    EXPECT_EQ(Glsl("float4 mainx() : TARGET { return 1; }\n", EVXGL_SHADER_FRAGMENT), "<failed>");
    EXPECT_TRUE(m_parser.GetOutputs().IsEmpty());

    const std::string glsl = Glsl("float4 mainx() { return 1; }\nfloat4 main() : TARGET { return mainx(); }\n",
                                  EVXGL_SHADER_FRAGMENT);
    // Only the exact name main turns into _main_wrap. Both the definition of mainx and the call to
    // it inside the entry keep their name.
    EXPECT_NE(glsl.find("vec4 mainx()\n{ return 1; }\n\nvec4 _main_wrap()\n{ return mainx(); }\n"),
              std::string::npos)
        << glsl;
}

// Attribute names are replaced as whole identifiers: renaming inputval_v_uv
// must leave inputval_v_uv2 alone.
TEST_F(VXGLSDParserTest, RenamingKeepsNamesThatShareAPrefix)
{
    // uv is a prefix of the member uv2 and of the parameter uvx. Members of the structure are
    // numbered first, from 0 to 2, and the following parameter takes 3.
    const std::string glsl = Glsl(std::string("struct VertInOut { float4 pos : POSITION; float2 uv : TEXCOORD0; "
                                              "float2 uv2 : TEXCOORD1; };\n") +
                                      "VertInOut main(VertInOut v, float2 uvx : TEXCOORD2) { return v; }\n",
                                  EVXGL_SHADER_VERTEX);
    EXPECT_NE(glsl.find("in vec4 InpAtt0;\nin vec2 InpAtt1;\nin vec2 InpAtt2;\nin vec2 InpAtt3;\n"),
              std::string::npos)
        << glsl;
    // A plain text replacement of inputval_v_uv by InpAtt1 would turn inputval_v_uv2 into
    // InpAtt12. The expected InpAtt2 rules that out.
    EXPECT_NE(glsl.find("\tv.uv = InpAtt1;\n\tv.uv2 = InpAtt2;\n"), std::string::npos) << glsl;
    EXPECT_NE(glsl.find("\tVSDAtt1 = outputval.uv;\n\tVSDAtt2 = outputval.uv2;\n"), std::string::npos)
        << glsl;
    // The temporary inputval names must all have been replaced.
    EXPECT_EQ(glsl.find("inputval"), std::string::npos) << glsl;
    EXPECT_EQ(Attributes(m_parser.GetInputs()).back(), (SAttribute{"InpAtt3", "TEXCOORD2"}));
}

// A result that is neither a structure nor marked goes straight to its
// output: no local of the same name shadows it.
TEST_F(VXGLSDParserTest, APlainResultGoesStraightToItsOutput)
{
    const std::string glsl = Glsl("float4 main(float4 p : POSITION) { return p; }\n", EVXGL_SHADER_VERTEX);
    EXPECT_NE(glsl.find("in vec4 InpAtt0;\n\nout vec4 VSDAtt0;\n"), std::string::npos) << glsl;
    EXPECT_NE(glsl.find("void main(void)\n{\n\tvec4 p;\n\tp = InpAtt0;\n\n\tVSDAtt0 = _main_wrap(p);\n}\n"),
              std::string::npos)
        << glsl;
    // The result has no semantic in the source, yet it still gets an output.
    EXPECT_EQ(Attributes(m_parser.GetOutputs()), (std::vector<SAttribute>{{"VSDAtt0", "<none>"}}));
}

TEST_F(VXGLSDParserTest, NestedStructuresFlatten)
{
    const std::string glsl =
        Glsl("struct SolidVertInOut { float4 pos : POSITION; };\n"
             "struct VertInOut { SolidVertInOut inner; float2 uv : TEXCOORD0; };\n"
             "VertInOut main(VertInOut v) { return v; }\n",
             EVXGL_SHADER_VERTEX);
    // Members are reached by their full path, and numbering runs on across nesting levels:
    // inner.pos takes 0 and uv takes 1.
    EXPECT_NE(glsl.find("\tv.inner.pos = InpAtt0;\n\tv.uv = InpAtt1;\n"), std::string::npos) << glsl;
    // The position is still found when it sits inside a nested structure.
    EXPECT_NE(glsl.find("\tVSDAtt0 = outputval.inner.pos;\n\tgl_Position = outputval.inner.pos;\n"),
              std::string::npos)
        << glsl;

    // A structure that contains itself cannot be flattened, nor one that
    // flattens to more attributes than a shader can have.
    EXPECT_EQ(Glsl("struct VertInOut { float4 pos : POSITION; VertInOut next; };\n"
                   "VertInOut main(VertInOut v) { return v; }\n",
                   EVXGL_SHADER_VERTEX),
              "<failed>");
    std::string wide;
    const char* names[] = {"VertInOut", "SolidVertInOut", "SolidColoredVertInOut"};
    // Counts down so that the innermost structure is declared before the ones that use it. Level 2
    // has 20 float4 members, and levels 1 and 0 each hold 20 copies of the level below, so
    // VertInOut flattens to 20 * 20 * 20 = 8000 attributes.
    for (int level = 2; level >= 0; --level) {
        wide += std::string("struct ") + names[level] + " {";
        for (int i = 0; i < 20; ++i)
            wide += std::string(level == 2 ? " float4" : " ") + (level == 2 ? "" : names[level + 1]) +
                    " m" + std::to_string(i) + ";";
        wide += " };\n";
    }
    EXPECT_EQ(Glsl(wide + "VertInOut main(VertInOut v) { return v; }\n", EVXGL_SHADER_VERTEX),
              "<failed>");
    // The list may be partly filled after the failure, but it must not have grown past the limit.
    EXPECT_LE(m_parser.GetInputs().GetCount(), CVXGLSDParser::kMaxAttributes);
}

TEST_F(VXGLSDParserTest, DeepBracketsFailWithAMessage)
{
    std::string expression;
    // 200 levels are well past the limit of 128 that the message names.
    for (int i = 0; i < 200; ++i)
        expression += "(";
    expression += "1";
    for (int i = 0; i < 200; ++i)
        expression += ")";
    // Parsing accepts the text; the depth limit shows up only when the body is translated.
    EXPECT_EQ(Glsl("float4 main() : TARGET { return " + expression + "; }\n", EVXGL_SHADER_FRAGMENT),
              "<failed>");
    // One message for the whole expression, not one for each bracket beyond the limit.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Brackets nested more than 128 deep"});
    EXPECT_TRUE(m_parser.GetInputs().IsEmpty());
}

TEST_F(VXGLSDParserTest, TechniquesAreRefused)
{
    // Here Parse itself has to return false, hence the last argument. The valid main after the
    // technique doesn't rescue the text.
    EXPECT_EQ(Glsl(std::string(kVertInOut) + "technique Draw { pass { } }\n"
                                              "float4 main() : TARGET { return 1; }\n",
                   EVXGL_SHADER_FRAGMENT, false),
              "<failed>");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Syntax error"});
}
