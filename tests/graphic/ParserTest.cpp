/*
 * Feeds short effect-language texts to the shader-dialect parser and checks what it collects:
 * parameters with their default values, structures, samplers and functions, or else the recorded
 * errors with their places. The fixture holds one parser, and its helpers initialise it, hand it a
 * text and turn stored defaults and errors into values that compare easily. Results are read from
 * the parser after Parse returns, in the order of declaration. The order of calls is Init, one
 * Parse, then the lookups; the last test shows what happens when it is broken.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "GraphicTestSupport.h"
#include "VXGLSDParser.h"
#include "VXGLTables.h"
#include "VXGLTokenStream.h"

using vxtest::Text;

namespace {

// A shader-dialect parser over one text, for the rules both dialects share.
class VXGLParserTest : public ::testing::Test {
protected:
    bool Parse(const std::string& text)
    {
        m_parser.Init();
        // The block is freed when this function returns, while tests go on to read names and
        // semantics from the parser. Whatever the parser keeps must therefore not point into the
        // caller's text.
        auto block = vxtest::Unterminated(text);
        return m_parser.Parse(block.get(), int(text.size()));
    }
    std::vector<std::string> Errors() const
    {
        return vxtest::Errors(m_parser.GetStream()->GetErrors());
    }
    std::vector<std::string> Messages() const
    {
        return vxtest::Messages(m_parser.GetStream()->GetErrors());
    }
    // The number of values follows from the stored byte length, so a float4 of 16 bytes gives four
    // floats. Call it only for a parameter with an initialiser, since the default is null without
    // one.
    std::vector<float> Floats(int i) const
    {
        const CVXGLParamData& param = *m_parser.GetParams()[i];
        std::vector<float> values(size_t(param.GetDefaultLength()) / sizeof(float));
        std::memcpy(values.data(), param.GetDefault(), values.size() * sizeof(float));
        return values;
    }
    int32_t Int(int i) const
    {
        int32_t value = 0;
        // Copies the bytes because the default is raw storage, which need not be aligned or typed
        // as an integer. The parameter must have a default of at least four bytes.
        std::memcpy(&value, m_parser.GetParams()[i]->GetDefault(), sizeof(value));
        return value;
    }

    CVXGLSDParser m_parser;
};

} // namespace

TEST_F(VXGLParserTest, InitialisersStoreTheirValues)
{
    // Covers the number forms: a leading minus, a bare fraction, an exponent and an f suffix. The
    // value is stored in the declared type, so 1.5 for an int becomes 1, and -1.5e1 in a float2
    // becomes -15.
    ASSERT_TRUE(Parse("float4 color = {1, 0, 0, 1};\n"
                      "float width = -2;\n"
                      "int height = 1.5;\n"
                      "float2 width_i = { .5, -1.5e1 };\n"
                      "float height_i = 1.0f;\n"
                      "float3 color_matrix;\n"))
        << ::testing::PrintToString(Errors());
    ASSERT_EQ(m_parser.GetParams().GetCount(), 6);
    EXPECT_EQ(Floats(0), (std::vector<float>{1, 0, 0, 1}));
    EXPECT_EQ(Floats(1), std::vector<float>{-2.0f});
    EXPECT_EQ(Int(2), 1);
    EXPECT_EQ(Floats(3), (std::vector<float>{0.5f, -15.0f}));
    EXPECT_EQ(Floats(4), std::vector<float>{1.0f});
    // Without an initialiser there is no default at all, which differs from a default of zeros.
    EXPECT_EQ(m_parser.GetParams()[5]->GetDefault(), nullptr);
    EXPECT_EQ(m_parser.GetParams()[0]->m_nId, EVXGL_PARAM_COLOR);
    EXPECT_EQ(m_parser.GetParams()[0]->m_nType, EVXGL_TYPE_FLOAT4);
}

TEST_F(VXGLParserTest, AMatrixTakesSixteenFloats)
{
    // Builds "1, 2, ..., 16". Sixteen different values show that the flat list is stored in the
    // order written, with no transposing.
    std::string list = "1";
    for (int i = 2; i <= 16; ++i)
        list += ", " + std::to_string(i);
    ASSERT_TRUE(Parse("float4x4 ViewProj = {" + list + "};"));
    std::vector<float> expected;
    for (int i = 1; i <= 16; ++i)
        expected.push_back(float(i));
    EXPECT_EQ(Floats(0), expected);
}

// Numbers are read the same way whatever the user's locale says.
TEST_F(VXGLParserTest, NumbersIgnoreTheLocale)
{
    // Copied into a string because setlocale returns a pointer to storage that the next setlocale
    // call may overwrite.
    const std::string old = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    // The result is kept and checked only after the locale is restored, because a failing ASSERT
    // returns at once and would leave the German locale to the tests that follow. In that locale
    // the decimal sign is a comma, so a locale-aware reader would stop at the 1 of 1.5.
    const bool parsed = Parse("float width = 1.5; float2 color = {2.25, -0.5};");
    std::setlocale(LC_NUMERIC, old.c_str());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(Floats(0), std::vector<float>{1.5f});
    EXPECT_EQ(Floats(1), (std::vector<float>{2.25f, -0.5f}));
}

TEST_F(VXGLParserTest, FailuresGiveTheirMessages)
{
    struct SCase {
        std::string source;
        std::vector<std::string> errors;
    };
    // Places are line:column, both counted from 1, and point at the token that did not fit: in the
    // first row the closing brace is character 24. An error at the end of the text points one past
    // its last character. A failed initialiser records two errors, the exact one and then the type
    // it was meant for. In the last row \r\n counts as one line break, so the comment opens at
    // 2:3.
    const SCase cases[] = {
        {"float4 color = {1, 0, 0};",
         {"1:24 Expected ','", "1:24 Invalid type 'float4' used for assignment"}},
        {"float2 color = {1, 0, 0};",
         {"1:21 Expected '}'", "1:21 Invalid type 'float2' used for assignment"}},
        {"float4 color = 1;", {"1:17 Expected '{'", "1:17 Invalid type 'float4' used for assignment"}},
        {"bool color = 1;", {"1:12 Invalid type 'bool' used for assignment"}},
        {"float width = ;", {"1:15 Expected 'num value'", "1:15 Invalid type 'float' used for assignment"}},
        {"float width = x y;", {"1:15 Expected 'num value'", "1:18 Invalid type 'float' used for assignment"}},
        {"float width = 1 x;", {"1:18 Expected ';'"}},
        {"texture image = \"a.png\";", {"1:15 Invalid type 'texture' used for assignment"}},
        {"float width[4;", {"1:14 Expected ']'"}},
        {"float width[x];", {"1:13 Syntax error"}},
        {"float width x;", {"1:13 Syntax error"}},
        {"{ float x; }", {"1:1 Unexpected code segment"}},
        {"float 5;", {"1:7 Expected 'name value'"}},
        {"struct VertInOut { float4 ; float4 pos; };", {"1:27 Syntax error"}},
        {"struct VertInOut { float4 pos }", {"1:32 Unexpected EOF"}},
        {"struct VertInOut { 5 x; float4 pos; } x;", {"1:20 Expected 'name value'", "1:40 Expected ';'"}},
        {"sampler_state def_sampler Filter = Linear; };", {"1:42 Expected '{'"}},
        {"float4 f(float2 uv float2 x) { }", {"1:20 Syntax error"}},
        {"float4 f(float2 uv) return", {"1:27 Unexpected EOF"}},
        {"technique Draw { pass { } }", {"1:1 Syntax error"}},
        {"", {"1:1 Nothing to parse"}},
        {"  /* only a comment */ ", {"1:24 Nothing to parse"}},
        {"/*", {"1:1 Unterminated comment"}},
        {"float x;\r\n  /* open * /", {"2:3 Unterminated comment"}},
    };
    for (const SCase& c : cases) {
        // Each row gets its own parser, so the errors compared belong to that row alone.
        CVXGLSDParser parser;
        parser.Init();
        auto block = vxtest::Unterminated(c.source);
        EXPECT_FALSE(parser.Parse(block.get(), int(c.source.size()))) << c.source;
        EXPECT_EQ(vxtest::Errors(parser.GetStream()->GetErrors()), c.errors) << c.source;
    }
}

TEST_F(VXGLParserTest, AnArraySizeIsWrittenWithTheName)
{
    ASSERT_TRUE(Parse("uniform float width[4];\nconst float4 color;\nfloat height;\n"));
    const CVXGLParamData& width = *m_parser.GetParams()[0];
    EXPECT_EQ(width.m_nArraySize, 4);
    EXPECT_EQ(width.m_nQualifiers, EVXGL_QUALIFIER_UNIFORM);
    CVXString text;
    CVXArray<int32_t> ids;
    // The qualified call runs CVXGLParamData's own WriteDecl, so no override in a derived class
    // takes part. It appends to the text and the id list, which is why one pair collects all three
    // declarations.
    for (CVXGLParamData* param : m_parser.GetParams())
        param->CVXGLParamData::WriteDecl(text, &ids);
    EXPECT_EQ(Text(text), "uniform float width[4];\nconst vec4 color;\nfloat height;\n");
    // Only the uniform declaration adds its id to the list; the const one and the unqualified one
    // are written out but leave no id.
    ASSERT_EQ(ids.GetCount(), 1);
    EXPECT_EQ(ids[0], EVXGL_PARAM_WIDTH);
}

TEST_F(VXGLParserTest, StructuresSamplersAndFunctions)
{
    // Two oddities in the structure are accepted: the word after the TEXCOORD0 semantic is
    // skipped, and the lone semicolon adds no member, so two members remain.
    ASSERT_TRUE(Parse("struct VertInOut {\n"
                      "\tfloat4 pos : POSITION;\n"
                      "\tfloat2 uv : TEXCOORD0 extra;\n"
                      "\t;\n"
                      "};\n"
                      "sampler_state def_sampler { Filter = Linear; AddressU = Clamp; };\n"
                      "VertInOut main(VertInOut vert_in, uniform float4 tint : COLOR) : TARGET\n"
                      "{ return vert_in; }\n"))
        << ::testing::PrintToString(Errors());
    ASSERT_EQ(m_parser.GetStructs().GetCount(), 1);
    const CVXGLStructData& structure = *m_parser.GetStructs()[0];
    EXPECT_EQ(structure.m_nName, EVXGL_TYPE_VERTINOUT);
    ASSERT_EQ(structure.m_arrMembers.GetCount(), 2);
    EXPECT_EQ(Text(structure.m_arrMembers[1]->m_strName), "uv");
    EXPECT_EQ(Text(structure.m_arrMembers[1]->m_strSemantic), "TEXCOORD0");

    ASSERT_EQ(m_parser.GetSamplers().GetCount(), 1);
    const CVXGLSamplerData& sampler = *m_parser.GetSamplers()[0];
    EXPECT_EQ(sampler.m_nName, EVXGL_TYPE_DEF_SAMPLER);
    ASSERT_EQ(sampler.GetCount(), 2);
    EXPECT_EQ(Text(sampler.m_arrKeys[1]), "AddressU");
    EXPECT_EQ(Text(sampler.m_arrValues[1]), "Clamp");

    ASSERT_EQ(m_parser.GetFuncs().GetCount(), 1);
    const CVXGLFuncData& func = *m_parser.GetFuncs()[0];
    EXPECT_EQ(func.m_nReturnType, EVXGL_TYPE_VERTINOUT);
    EXPECT_EQ(Text(func.m_strSemantic), "TARGET");
    ASSERT_EQ(func.m_arrParams.GetCount(), 2);
    EXPECT_EQ(func.m_arrParams[1]->m_bUniform, 1);
    EXPECT_EQ(Text(func.m_arrParams[1]->m_strSemantic), "COLOR");
    CVXString header;
    // The header is written under the name passed in, not the parsed one. It starts with a blank,
    // as no return type is written, and both semantics are left out. Built-in types are
    // translated, float4 to vec4, while the structure name stays.
    func.WriteHeader(header, "_main_wrap");
    EXPECT_EQ(Text(header), " _main_wrap(VertInOut vert_in, uniform vec4 tint)\n");
}

// Whole names only: "main" finds main, not an earlier "mainx" or "mai".
TEST_F(VXGLParserTest, FindFunctionMatchesWholeNames)
{
    ASSERT_TRUE(Parse("float4 mainx() { }\nfloat4 mai() { }\nfloat4 main() { }\n"));
    // The length counts, not just the leading characters. A prefix comparison would return mainx
    // here, since it is declared first.
    const CVXGLFuncData* main = m_parser.FindFunction("main", 4);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Text(main->m_strName), "main");
    EXPECT_EQ(m_parser.FindFunction("ma", 2), nullptr);
    EXPECT_EQ(m_parser.FindFunction("mainxy", 6), nullptr);
    EXPECT_EQ(m_parser.FindFunction(nullptr, 4), nullptr);
    EXPECT_EQ(m_parser.FindFunction("main", 0), nullptr);
}

// The search goes by built-in id. foo parses without error but has no such id, so it cannot be
// found by name, and height is not found because this text does not declare it.
TEST_F(VXGLParserTest, FindParamKnowsOnlyBuiltInNames)
{
    ASSERT_TRUE(Parse("float foo;\nfloat width;\n"));
    ASSERT_NE(m_parser.FindParam("width", 5), nullptr);
    EXPECT_EQ(m_parser.FindParam("width", 5)->m_nId, EVXGL_PARAM_WIDTH);
    EXPECT_EQ(m_parser.FindParam("foo", 3), nullptr);
    EXPECT_EQ(m_parser.FindParam("height", 6), nullptr);
}

TEST_F(VXGLParserTest, ParseNeedsInitAndOneText)
{
    CVXGLSDParser parser;
    // Refused because Init has not run. The text and its length of 12 are valid, as the same call
    // succeeds further down.
    EXPECT_FALSE(parser.Parse("float width;", 12));
    parser.Init();
    EXPECT_FALSE(parser.Parse(nullptr, 12));
    EXPECT_FALSE(parser.Parse("float width;", -1));
    CVXGLSDParser once;
    once.Init();
    EXPECT_TRUE(once.Parse("float width;", 12));
    // A parser takes one text per Init. A second Parse is refused even though the first succeeded.
    EXPECT_FALSE(once.Parse("float width;", 12));
    once.Clear();
    // Clear drops the stream with the results, so pointers taken from GetStream or GetParams must
    // not be used after it.
    EXPECT_EQ(once.GetStream(), nullptr);
    EXPECT_EQ(once.GetParams().GetCount(), 0);
}
