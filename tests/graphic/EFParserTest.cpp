/*
 * Runs short effect texts through the parser and checks the tables it fills, the shader texts it
 * builds from them and the errors it reports. A text goes in through Parse, Pass then picks the
 * token list of one shader assignment, and Build turns that list into a complete shader text with
 * the ids of its uniforms. All of these work on the one parser of the fixture, so Parse has to
 * come first. Errors are read from the parser's token stream, which also lets a failed parse
 * explain itself in the test output. The table of failing texts uses a parser of its own for each
 * case instead.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EffectSamples.h"
#include "GraphicTestSupport.h"
#include "VXGLEFFuncData.h"
#include "VXGLEFParser.h"
#include "VXGLTables.h"
#include "VXGLTokenStream.h"

using vxtest::Text;

namespace {

class VXGLEFParserTest : public ::testing::Test {
protected:
    // Gives the length along with the text, so the end comes from the count. The block is local to
    // this call while Pass and Build read the parser later, so what they read must not depend on
    // it.
    bool Parse(const std::string& text)
    {
        m_parser.Init();
        auto block = vxtest::Unterminated(text);
        return m_parser.Parse(block.get(), int(text.size()));
    }
    std::vector<std::string> Messages() const
    {
        return vxtest::Messages(m_parser.GetStream()->GetErrors());
    }
    // Indexes without a range check, so a test first asserts that the parse succeeded. The
    // defaults pick the first pass of the first technique.
    const CVXGLEFPassData& Pass(int technique = 0, int pass = 0) const
    {
        return *m_parser.GetTechniques()[technique]->m_arrPasses[pass];
    }
    // The shader text of one expression and its uniform ids.
    std::string Build(const CVXGPTokenArray& expression, std::vector<int32_t>* ids = nullptr,
                      bool expectBuilt = true)
    {
        // A test that expects no shader passes expectBuilt as false, and the same check then
        // demands the refusal. The ids replace what the caller's vector held, so one vector can
        // serve several builds.
        CVXString text;
        CVXArray<int32_t> uniformIds;
        EXPECT_EQ(m_parser.BuildShaderSource(text, expression, uniformIds), expectBuilt);
        if (ids)
            ids->assign(uniformIds.begin(), uniformIds.end());
        return Text(text);
    }

    // Pass returns references into this object. Each test gets a new fixture and with it a new
    // parser.
    CVXGLEFParser m_parser;
};

// Texts around one pass over the VertInOut structure.
std::string Effect(const std::string& declarations, const std::string& pass)
{
    return "struct VertInOut { float4 pos : POSITION; float2 uv : TEXCOORD0; };\n" + declarations +
           "\ntechnique Draw { pass { " + pass + " } }\n";
}

} // namespace

TEST_F(VXGLEFParserTest, BuildsSelfContainedShaderTexts)
{
    ASSERT_TRUE(Parse(vxtest::kDrawEffect)) << ::testing::PrintToString(Messages());
    ASSERT_EQ(m_parser.GetTechniques().GetCount(), 1);
    EXPECT_EQ(m_parser.GetTechniques()[0]->m_nId, EVXGL_TECHNIQUE_DRAW);
    // The token list keeps the closing semicolon of the assignment.
    EXPECT_EQ(vxtest::Join(Pass().m_arrVertex), "VSDefault ( vert_in ) ;");
    EXPECT_EQ(m_parser.GetParams().GetCount(), 4);
    EXPECT_EQ(m_parser.GetParams()[2]->m_nQualifiers, EVXGL_QUALIFIER_PROPERTY);

    std::vector<int32_t> ids;
    // Compared in full, since order matters: uniforms, structures, the function and last a main
    // that forwards to it. Of the four parameters only ViewProj is written, being the one
    // VSDefault uses.
    EXPECT_EQ(Build(Pass().m_arrVertex, &ids),
              "uniform float4x4 ViewProj;\n"
              "\n\n"
              "struct VertInOut {\n"
              "\tfloat4 pos : POSITION;\n"
              "\tfloat2 uv : TEXCOORD0;\n"
              "};\n\n\n"
              "VertInOut VSDefault(VertInOut vert_in)\n"
              "{\n"
              "\tVertInOut vert_out;\n"
              "\tvert_out.pos = mul(float4(vert_in.pos.xyz, 1.0), ViewProj);\n"
              "\tvert_out.uv = vert_in.uv;\n"
              "\treturn vert_out;\n"
              "}\n"
              "\n"
              "VertInOut main(VertInOut vert_in)\n"
              "{\n"
              "\treturn VSDefault(vert_in);\n"
              "}\n");
    // The ids match the uniform lines of the text, here one of each.
    EXPECT_EQ(ids, std::vector<int32_t>{EVXGL_PARAM_VIEWPROJ});

    // The pixel text starts afresh: the structure is written again.
    EXPECT_EQ(Build(Pass().m_arrPixel, &ids),
              "uniform texture2d image;\n"
              "\n\n"
              "sampler_state def_sampler {\n"
              "\tFilter = Linear;\n\n"
              "\tAddressU = Clamp;\n\n"
              "};\n\n"
              "struct VertInOut {\n"
              "\tfloat4 pos : POSITION;\n"
              "\tfloat2 uv : TEXCOORD0;\n"
              "};\n\n\n"
              "float4 PSDraw(VertInOut vert_in)\n"
              "{\n"
              "\treturn image.Sample(def_sampler, vert_in.uv);\n"
              "}\n"
              "\n"
              "float4 main(VertInOut vert_in) : TARGET\n"
              "{\n"
              "\treturn PSDraw(vert_in);\n"
              "}\n");
    // The sampler is written into the text but adds no id; only the texture does.
    EXPECT_EQ(ids, std::vector<int32_t>{EVXGL_PARAM_IMAGE});
}

TEST_F(VXGLEFParserTest, DefaultValuesAndQualifiers)
{
    // The C++ literal leaves a backslash and a t in the effect text, so the parser has to resolve
    // the escape itself.
    ASSERT_TRUE(Parse("texture image = \"a\\tb\";\n"
                      "const float width = 2;\n"
                      "uniform float height;\n"
                      "property float color_matrix;\n"
                      "const uniform float input_width;\n"
                      "float4 PS() : TARGET { return width + height + color_matrix + input_width; }\n"
                      "technique Draw { pass { pixel_shader = PS(); } }\n"))
        << ::testing::PrintToString(Messages());
    const CVXGLParamData& image = *m_parser.GetParams()[0];
    // The length counts the closing zero: a, tab, b and the terminator make 4. The comparison
    // below covers that zero too.
    ASSERT_EQ(image.GetDefaultLength(), 4);
    EXPECT_EQ(std::memcmp(image.GetDefault(), "a\tb", 4), 0);

    std::vector<int32_t> ids;
    const std::string text = Build(Pass().m_arrPixel, &ids);
    // Default values are not written, so width appears without its 2. The word uniform survives
    // only where it stands alone: property is dropped, and so are both words of const uniform.
    EXPECT_NE(text.find("const float width;\nuniform float height;\nfloat color_matrix;\nfloat input_width;\n"),
              std::string::npos)
        << text;
    // Only a parameter written as uniform gets an id, so input_width has none although its
    // declaration contains the word.
    EXPECT_EQ(ids, std::vector<int32_t>{EVXGL_PARAM_HEIGHT});
}

TEST_F(VXGLEFParserTest, TechniquesAndPasses)
{
    ASSERT_TRUE(Parse(Effect("float4 A(VertInOut v) : TARGET { return v.pos; }\n"
                             "float4 B(VertInOut v) : TARGET { return v.pos; }\n",
                             "vertex_shader = A(v); vertex_shader = B(v); pixel_shader = B(v);") +
                      "technique Unknown { pass first { pixel_shader = A(v); } pass { } pass { "
                      "pixel_shader = B(v); } }\n"))
        << ::testing::PrintToString(Messages());
    ASSERT_EQ(m_parser.GetTechniques().GetCount(), 2);
    // A second assignment lands behind the first one's end token.
    EXPECT_EQ(vxtest::Join(Pass().m_arrVertex), "A ( v ) ;");
    // A ( v ) ; is five tokens and an end token makes six, so two assignments give 12. Building
    // stops at the first end token, which is why B is absent from the text.
    EXPECT_EQ(Pass().m_arrVertex.GetCount(), 12);
    const std::string text = Build(Pass().m_arrVertex);
    EXPECT_NE(text.find("float4 A(VertInOut v)"), std::string::npos);
    EXPECT_EQ(text.find("float4 B("), std::string::npos);

    // An unknown technique keeps id 0; an empty pass ends the pass list.
    const CVXGLEFMethodData& unknown = *m_parser.GetTechniques()[1];
    EXPECT_EQ(unknown.m_nId, 0);
    // The third pass has a shader but lies behind the empty one, so it is not in the list.
    ASSERT_EQ(unknown.m_arrPasses.GetCount(), 1);
    EXPECT_EQ(Text(unknown.m_arrPasses[0]->m_strName), "first");
    EXPECT_EQ(unknown.m_arrPasses[0]->m_arrVertex.GetCount(), 0);
}

TEST_F(VXGLEFParserTest, TheWrapperTakesOnlyParametersWithSemantics)
{
    ASSERT_TRUE(Parse(Effect("float4 PS(VertInOut v, float k, float2 uv : TEXCOORD1) : TARGET { return v.pos * k; }",
                             "pixel_shader = PS(v, 2.0, uv);")));
    const std::string text = Build(Pass().m_arrPixel);
    // The wrapper keeps v, whose structure carries the semantics, and uv, which has its own. It
    // drops k, because the pass supplies 2.0 and that argument goes straight into the call.
    EXPECT_NE(text.find("float4 main(VertInOut v, float2 uv : TEXCOORD1) : TARGET\n{\n\treturn PS(v,2.0,uv);\n}\n"),
              std::string::npos)
        << text;
}

TEST_F(VXGLEFParserTest, WritesEachUsedDeclarationOnce)
{
    // PS reaches image and def_sampler twice, directly and through Fetch, so a writer that did not
    // remember what it had written would repeat them.
    ASSERT_TRUE(Parse(Effect("uniform texture2d image;\n"
                             "sampler_state def_sampler { Filter = Point; };\n"
                             "float4 color_fn() { return float4(1, 1, 1, 1); }\n"
                             "float4 Fetch(float2 uv) { return image.Sample(def_sampler, uv); }\n"
                             "float4 PS(VertInOut v) : TARGET { float4 c = Fetch(v.uv); "
                             "return c * image.Sample(def_sampler, v.uv); }\n"
                             "VertInOut VS(VertInOut v) { return v; }\n",
                             "vertex_shader = VS(v); pixel_shader = PS(v);")));
    const std::string pixel = Build(Pass().m_arrPixel);
    // Resumes one character after each hit, so the search moves on and overlapping hits would
    // count too.
    auto count = [&](const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count(pixel, "sampler_state def_sampler"), 1) << pixel;
    EXPECT_EQ(count(pixel, "uniform texture2d image;"), 1) << pixel;
    EXPECT_EQ(count(pixel, "float4 Fetch(float2 uv)"), 1) << pixel;
    // A called function has to stand before its caller, or the shader would use an undeclared
    // name.
    EXPECT_LT(pixel.find("float4 Fetch("), pixel.find("float4 PS("));
    // A body name "c" is not the function "color_fn".
    EXPECT_EQ(count(pixel, "color_fn"), 0) << pixel;

    const std::string vertex = Build(Pass().m_arrVertex);
    // Built after the pixel text from the same parser, so this also shows that nothing carries
    // over from one build to the next.
    EXPECT_EQ(count(vertex, "sampler_state"), 0) << vertex;
    EXPECT_EQ(count(vertex, "image"), 0) << vertex;
}

// A pass naming a function the text does not have is refused where it
// names it; the shader of an empty expression builds nothing.
TEST_F(VXGLEFParserTest, APassNamingAMissingFunctionIsRefused)
{
    EXPECT_FALSE(Parse(Effect("uniform float width;\nfloat4 PS() : TARGET { return width; }",
                              "pixel_shader = Missing(width); vertex_shader = PS();")));
    // The valid vertex_shader assignment after the bad one adds no message.
    ASSERT_EQ(Messages(), std::vector<std::string>{"Unknown function 'Missing'"});
    const SVX_ERR_DATA* error = m_parser.GetStream()->GetErrors()->GetAt(0);
    EXPECT_EQ(error->nLine, 4);
    EXPECT_EQ(error->nColumn, 40);
    EXPECT_EQ(Build(CVXGPTokenArray(), nullptr, false), "");
}

TEST_F(VXGLEFParserTest, FailuresGiveTheirMessages)
{
    const std::string kPS = "float4 PS(VertInOut v) : TARGET { return v.pos; }";
    struct SCase {
        std::string source;
        std::vector<std::string> messages;
    };
    // The whole list has to match, in order, so an extra follow-up message fails a case too. An
    // unknown function does not end the parse: the unclosed technique with PS(v) reports it and
    // then the end of the text.
    const SCase cases[] = {
        {Effect(kPS, "pixel_shader = compile PS(v);"), {"compile keyword not necessary"}},
        {Effect(kPS, "pixel_shader PS(v);"), {"Expected '='"}},
        {Effect(kPS, "geometry_shader = PS(v);"), {"Syntax error"}},
        {Effect(kPS, "pixel_shader = PS(v)"), {"Expected ';'"}},
        {Effect("", "pixel_shader = PS(v);"), {"Unknown function 'PS'"}},
        {"technique 5 { };", {"Expected 'name value'"}},
        {"technique Draw pass { }; }", {"Expected '{'"}},
        {"technique Draw { pass { pixel_shader = PS(v);", {"Unknown function 'PS'", "Unexpected EOF"}},
        {"texture image = 5;", {"Expected 'string'", "Invalid type 'texture' used for assignment"}},
        {"sampler_state def_sampler { 5 = x; };", {"Expected 'name value'"}},
        {"sampler_state def_sampler { Filter Linear; };", {"Expected '='"}},
        {"float4 PS() { return 1;", {"Unexpected EOF"}},
        // Steps that stopped without a word of their own.
        {"", {"Nothing to parse"}},
        {"float width[x];", {"Syntax error"}},
        {"float width += 1;", {"Syntax error"}},
        {"float4 PS(float2 uv : register s0) { return 1; }", {"Expected '('"}},
        {"struct S { float4 a; }", {"Unexpected EOF"}},
        {"/*", {"Unterminated comment"}},
    };
    for (const SCase& c : cases) {
        // A new parser for each case, so messages cannot pile up from one to the next.
        CVXGLEFParser parser;
        parser.Init();
        EXPECT_FALSE(parser.Parse(c.source.c_str(), int(c.source.size()))) << c.source;
        EXPECT_EQ(vxtest::Messages(parser.GetStream()->GetErrors()), c.messages) << c.source;
        // Each message says where: lines and columns count from 1.
        const CVXErrorData* errors = parser.GetStream()->GetErrors();
        // The empty source is skipped, since it has no line or column to point at.
        for (int i = 0; c.source.size() && i < errors->GetCount(); ++i) {
            EXPECT_GE(errors->GetAt(i)->nLine, 1) << c.source;
            EXPECT_GE(errors->GetAt(i)->nColumn, 1) << c.source;
        }
    }
}

// Direct3D register bindings on variables and parameters parse and are
// passed over: the GL side binds by name.
TEST_F(VXGLEFParserTest, RegisterBindingsArePassedOver)
{
    ASSERT_TRUE(Parse(Effect("uniform float4 tint : register(c0);\n"
                             "uniform texture2d image : register(t1);\n"
                             "float4 PS(VertInOut v, uniform float k : register(c2)) : TARGET { return tint * k; }",
                             "pixel_shader = PS(v, 2.0);")))
        << ::testing::PrintToString(Messages());
    // Counts tint and image only; k belongs to the function, not to the effect's parameters.
    ASSERT_EQ(m_parser.GetParams().GetCount(), 2);
    const std::string text = Build(Pass().m_arrPixel);
    EXPECT_EQ(text.find("register"), std::string::npos) << text;
    // Neither uniform nor a register binding makes k an input of the wrapper.
    EXPECT_NE(text.find("float4 main(VertInOut v) : TARGET"), std::string::npos) << text;
}

TEST_F(VXGLEFParserTest, SamplerValuesJoinTheirTokens)
{
    ASSERT_TRUE(Parse("sampler_state def_sampler { BorderColor = #FF 00 ; Empty = ; MaxAnisotropy = 4; };"))
        << ::testing::PrintToString(Messages());
    const CVXGLSamplerData& sampler = *m_parser.GetSamplers()[0];
    // Three entries are written but the one without a value is not stored, so MaxAnisotropy moves
    // up to index 1. Keys and values share their index.
    ASSERT_EQ(sampler.GetCount(), 2);
    EXPECT_EQ(Text(sampler.m_arrKeys[0]), "BorderColor");
    // The space between the two tokens is lost in joining, so #FF 00 becomes #FF00.
    EXPECT_EQ(Text(sampler.m_arrValues[0]), "#FF00");
    EXPECT_EQ(Text(sampler.m_arrValues[1]), "4");
}
