/*
 * Checks the effect-language preprocessor by loading texts into a token stream, which tokenizes
 * and preprocesses in one step. A table of small cases compares the surviving tokens and the
 * recorded errors, each case running as a test of its own. Separate tests cover macro lookup, the
 * limits on nesting and growth, and the blanks and line breaks that the table's comparison leaves
 * out. Load succeeds even when the text has errors, so a test must read the error list to learn of
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphicTestSupport.h"
#include "VXGLTokenStream.h"
#include "VXGPPreprocessor.h"

namespace {

struct SResult {
    std::string output;
    std::vector<std::string> errors;
};

// Tokenizes and preprocesses the text as a parse does (from an exactly sized
// block); the solid output tokens joined by spaces and the errors with places.
SResult Preprocess(const std::string& text)
{
    CVXGLTokenStream stream;
    auto block = vxtest::Unterminated(text);
    EXPECT_TRUE(stream.Load(block.get(), int(text.size())));
    const CVXGPTokenArray& output = stream.GetPreprocessor()->GetOutput();
    // The output ends with an end token even after an error cut the text short, and readers such
    // as Join rely on it to stop.
    EXPECT_TRUE(output[output.GetCount() - 1].IsEnd());
    // Texts and errors are copied into strings here, because the stream that holds them is
    // destroyed on return.
    return {vxtest::Join(output), vxtest::Errors(stream.GetErrors())};
}

// The name becomes part of the test's name through CaseName, so it must stay unique after its
// punctuation is replaced.
struct SCase {
    const char* name;
    std::string source;
    std::string output;
    std::vector<std::string> errors;
};

const SCase kCases[] = {
    {"function-like macro", "#define F(x) x+1\nF(2)", "2 + 1", {}},
    {"blanks before the parameter list", "#define F (x) x+1\nF(2)", "2 + 1", {}},
    {"function-like macro without a call", "#define F(x) x\nF;", "F ;", {"2:2 Expected '('"}},
    {"too many arguments", "#define F(x) x\nF(1,2)", "", {"2:1 Mismatching number of macro parameters"}},
    {"first definition wins", "#define A 1\n#define A 2\nA", "1", {}},
    {"undef uncovers the second", "#define A 1\n#define A 2\n#undef A\nA", "2", {}},
    {"undef of an unknown name", "#undef Q\nQ", "Q", {}},
    {"quoted include", "#include \"x.h\"\ny", "y", {"1:10 not supprt include process"}},
    {"angle include is dropped", "#include <x.h>\ny", "y", {}},
    {"single-quoted include", "#include 'x'", "", {"1:10 Invalid or incomplete string"}},
    {"include without a name", "#include x", "", {"1:10 Expected string"}},
    {"import is not a directive", "#import <x>", "", {"1:9 Unexpected token after preprocessor, expected newline"}},
    {"ifdef without endif", "#ifdef A\nx", "", {"2:2 Unexpected end of file before #endif"}},
    // A condition is not evaluated: the text stops there, with one message.
    {"if is not supported", "a\n#if A\nx\n#else\ny\n#endif\nz", "a", {"2:2 #if is not supported (only #ifdef and #ifndef)"}},
    {"elif is not supported",
     "#ifdef A\nx\n#elif B\ny\n#endif",
     "",
     {"3:2 #elif is not supported (only #ifdef and #ifndef)"}},
    {"else outside a conditional", "a\n#else\nb", "a", {"2:2 #else outside of #if/#ifdef/#ifndef block"}},
    {"ifdef of a defined name", "#define A\n#ifdef A\nyes\n#else\nno\n#endif\nend", "yes end", {}},
    {"ifdef of an undefined name", "#ifdef A\nyes\n#else\nno\n#endif", "no", {}},
    {"ifndef", "#ifndef A\nyes\n#endif", "yes", {}},
    {"nested conditionals",
     "#ifdef A\n#ifdef B\nx\n#else\ny\n#endif\n#else\nz\n#endif",
     "z",
     {}},
    {"skipped defines do not define", "#ifdef A\n#define B 1\n#endif\nB", "B", {}},
    {"directive on the first line", "#define X 7\nX", "7", {}},
    {"directive after blanks", "  \t#define X 7\nX", "7", {}},
    {"hash inside a line is a token", "a # b", "a # b", {}},
    {"lone hash", "#\nx", "x", {}},
    {"define without a name", "#define\nx", "x", {"1:8 Expected identifier"}},
    {"bad parameter", "#define F(1) x", "", {"1:11 Expected identifier"}},
    {"missing separator", "#define F(a b) x", "", {"1:13 Expected ',' or ')'"}},
    {"undef without a name", "#undef 3", "", {"1:8 Expected identifier"}},
    {"ifdef without a name skips to endif", "#ifdef\nx\n#endif\ny", "y", {"1:7 Expected identifier"}},
    {"pragma arguments", "#pragma once", "", {"1:9 Unexpected token after preprocessor, expected newline"}},
    {"text after endif", "#ifdef A\n#endif x", "", {"2:8 Unexpected token after preprocessor, expected newline"}},
    {"second else", "#ifdef A\n#else\n#else\n#endif", "", {"3:2 #else after #else"}},
    {"macro names in a body expand where used", "#define B 2\n#define A B\nA", "2", {}},
    {"function-like macro in a body takes arguments from the body",
     "#define F(x) [x]\n#define G(y) F(y)\nG(3)",
     "[ 3 ]",
     {}},
    {"nested calls in arguments", "#define F(x) (x)\nF(F(1))", "( ( 1 ) )", {}},
    {"parentheses inside an argument", "#define F(x) x\nF((a,b))", "( a , b )", {}},
    {"empty argument", "#define F(x) [x]\nF()", "[ ]", {}},
    {"argument named like the parameter", "#define F(x) x\nF(x)", "x", {}},
    {"argument ends the text", "#define F(x) x\nF(1", "", {"2:4 Unexpected end of file"}},
    {"self-reference", "#define A A+1\nA", "A + 1", {"1:11 Macro 'A' expands itself"}},
    {"mutual reference", "#define A B\n#define B A\nA", "A", {"2:11 Macro 'A' expands itself"}},
    {"recursive call", "#define F(x) F(x)\nF(1)", "F ( 1 )", {"1:14 Macro 'F' expands itself"}},
};

class VXGPPreprocessorCases : public ::testing::TestWithParam<SCase> {};

// Test names may hold only letters, digits and underscores, so "if is not supported" becomes
// if_is_not_supported.
std::string CaseName(const char* text)
{
    std::string name;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // have.
    for (const char* p = text; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

} // namespace

TEST_P(VXGPPreprocessorCases, GivesTheOutputAndMessages)
{
    const SResult result = Preprocess(GetParam().source);
    EXPECT_EQ(result.output, GetParam().output);
    EXPECT_EQ(result.errors, GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(VXGPPreprocessorTest, VXGPPreprocessorCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(VXGPPreprocessorTest, FindMacroMatchesWholeNames)
{
    CVXGLTokenStream stream;
    const std::string text = "#define AB 1\n#define A 2\n";
    ASSERT_TRUE(stream.Load(text.c_str(), int(text.size())));
    const CVXGPPreprocessor& preprocessor = *stream.GetPreprocessor();
    // The result is the index in order of definition, so AB is 0 and A is 1, and -1 means not
    // found. A prefix comparison would stop at AB when asked for A.
    EXPECT_EQ(preprocessor.FindMacro(CVXGPStrLexer("A", 1)), 1);
    EXPECT_EQ(preprocessor.FindMacro(CVXGPStrLexer("AB", 2)), 0);
    EXPECT_EQ(preprocessor.FindMacro(CVXGPStrLexer("ABC", 3)), -1);
    EXPECT_EQ(preprocessor.FindMacro(CVXGPStrLexer()), -1);
}

// Deep or exploding input ends with one recorded error instead of a stack
// overflow or a hang.
TEST(VXGPPreprocessorTest, BoundsNestingAndGrowth)
{
    // Goes 20 past the limit: the messages name 128, so the inputs nest 148 deep.
    const int deep = CVXGPPreprocessor::kMaxNesting + 20;
    struct SCase {
        std::string source;
        std::string message;
    } cases[3];

    // A is never defined, so these levels open inside skipped text. They must count towards the
    // limit all the same.
    for (int i = 0; i < deep; ++i)
        cases[0].source += "#ifdef A\n";
    cases[0].message = "Conditionals nested more than 128 deep";

    // Makes a chain in which M0 expands to M1, M1 to M2 and so on. No macro repeats, so the
    // self-reference check cannot end it and only the depth limit can.
    for (int i = 0; i < deep; ++i)
        cases[1].source += "#define M" + std::to_string(i) + " M" + std::to_string(i + 1) + "\n";
    cases[1].source += "M0\n";
    cases[1].message = "Macro expansion nested more than 128 deep";

    // Each macro uses the preceding one twice, which doubles the result: X0 gives 2 tokens, X1
    // gives 4, and X23 would give 2 to the power 24, over 16 million. The nesting is only 24
    // levels, so the depth limit does not step in first.
    cases[2].source = "#define X0 x x\n";
    for (int i = 1; i < 24; ++i)
        cases[2].source += "#define X" + std::to_string(i) + " X" + std::to_string(i - 1) + " X" +
                           std::to_string(i - 1) + "\n";
    cases[2].source += "X23\n";
    cases[2].message = "Macro expansion makes more than " +
                       std::to_string(CVXGPPreprocessor::kMaxExpandedTokens) + " tokens";

    for (const SCase& c : cases) {
        CVXGLTokenStream stream;
        ASSERT_TRUE(stream.Load(c.source.c_str(), int(c.source.size())));
        const std::vector<std::string> messages = vxtest::Messages(stream.GetErrors());
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front(), c.message);
        // One further message may follow the first. An error for each level on the way out would
        // give a far longer list.
        EXPECT_LE(messages.size(), 2u) << c.message;
    }

    // Nests calls inside arguments, F(F(...1...)), which recurses through argument expansion and
    // not through macro bodies. The parentheses balance, so exactly one message is expected.
    std::string calls = "#define F(x) x\n";
    for (int i = 0; i < deep; ++i)
        calls += "F(";
    calls += "1";
    for (int i = 0; i < deep; ++i)
        calls += ")";
    CVXGLTokenStream stream;
    ASSERT_TRUE(stream.Load(calls.c_str(), int(calls.size())));
    EXPECT_EQ(vxtest::Messages(stream.GetErrors()),
              std::vector<std::string>{"Macro expansion nested more than 128 deep"});
}

TEST(VXGPPreprocessorTest, BlanksAndLineBreaksReachTheOutput)
{
    CVXGLTokenStream stream;
    const std::string text = "a b\n#define X\nc";
    ASSERT_TRUE(stream.Load(text.c_str(), int(text.size())));
    // With blanks included, the blank token between a and b stands between two joining blanks,
    // which makes three. The #define line leaves only its line break, so c still comes two breaks
    // after b, as in the source.
    EXPECT_EQ(vxtest::Join(stream.GetPreprocessor()->GetOutput(), false), "a   b \n \n c");
    EXPECT_TRUE(vxtest::Messages(stream.GetErrors()).empty());
}
