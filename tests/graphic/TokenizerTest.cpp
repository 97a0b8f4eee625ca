/*
 * Runs CVXGPTokenizer over short texts and checks the kind and text of each token. A tokenizer
 * takes one text in its life; Tokenize fills an array that closes with an end token, also when it
 * fails in the middle of a text. Each token has two texts: m_text, with comments and continuations
 * folded away, and m_source, its place in the caller's text, which GetPosition turns into line and
 * column. The table covers the token rules, and the tests after it cover limits, refusals, open
 * comments, buffer growth and positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphicTestSupport.h"
#include "VXGPTokenizer.h"

using vxtest::Text;

namespace {

struct SToken {
    int32_t kind;
    std::string text;

    bool operator==(const SToken&) const = default;
};

void PrintTo(const SToken& token, std::ostream* os) { *os << token.kind << ":'" << token.text << "'"; }

// Short aliases keep the rows of kTokenCases readable.
constexpr int32_t N = EVXGP_TOKEN_NAME;
constexpr int32_t D = EVXGP_TOKEN_NUMBER;
constexpr int32_t B = EVXGP_TOKEN_BLANK;
constexpr int32_t L = EVXGP_TOKEN_NEWLINE;
constexpr int32_t S = EVXGP_TOKEN_STRING;
constexpr int32_t O = EVXGP_TOKEN_SYMBOL;

// The tokens before the end token; the text is read from an exactly sized block.
std::vector<SToken> Tokens(const std::string& source, CVXGPTokenizer& tokenizer)
{
    auto block = vxtest::Unterminated(source);
    EXPECT_TRUE(tokenizer.Tokenize(block.get(), int(source.size())));
    std::vector<SToken> tokens;
    const CVXGPTokenArray& array = tokenizer.GetTokens();
    EXPECT_FALSE(array.IsEmpty());
    for (const CVXGPCToken& token : array) {
        // Tokens point back to their tokenizer, so it has to outlive them.
        EXPECT_EQ(token.m_pTokenizer, &tokenizer);
        if (token.IsEnd())
            break;
        // The text is copied, which lets the overload below return tokens after its local
        // tokenizer is gone.
        tokens.push_back({token.m_nKind, Text(token.m_text)});
    }
    // Together with the break above, this shows that the array has an end token as its last
    // element.
    EXPECT_TRUE(array[array.GetCount() - 1].IsEnd());
    return tokens;
}

std::vector<SToken> Tokens(const std::string& source)
{
    CVXGPTokenizer tokenizer;
    return Tokens(source, tokenizer);
}

struct TokenCase {
    const char* name;
    std::string source;
    std::vector<SToken> tokens;
};

const TokenCase kTokenCases[] = {
    {"comment merges with blanks", "a /* c */ b", {{N, "a"}, {B, "   "}, {N, "b"}}},
    {"continuation joins a name", "ab\\\ncd", {{N, "abcd"}}},
    {"continuation with CR LF", "ab\\\r\ncd", {{N, "abcd"}}},
    {"leading dot number", ".5", {{D, ".5"}}},
    {"member access", "a.b", {{N, "a"}, {O, "."}, {N, "b"}}},
    {"numbers take letters and dots",
     "1.5e3 0x1F 1.0f",
     {{D, "1.5e3"}, {B, " "}, {D, "0x1F"}, {B, " "}, {D, "1.0f"}}},
    {"a signed exponent is three tokens", "1e-5", {{D, "1e"}, {O, "-"}, {D, "5"}}},
    {"underscores belong to names", "_x1 __y", {{N, "_x1"}, {B, " "}, {N, "__y"}}},
    {"spaces and tabs join", "a\t \tb", {{N, "a"}, {B, "\t \t"}, {N, "b"}}},
    {"line comment ends before the break",
     "x // note\ny",
     {{N, "x"}, {B, "  "}, {L, "\n"}, {N, "y"}}},
    {"line comment continues over a continuation", "// a\\\nb\nc", {{B, " "}, {L, "\n"}, {N, "c"}}},
    {"line break pairs", "\r\n\n\r\r", {{L, "\r\n"}, {L, "\n\r"}, {L, "\r"}}},
    {"blank before a break stays apart", " \n", {{B, " "}, {L, "\n"}}},
    {"escaped quote inside a string", "\"a\\\"b\" c", {{S, "\"a\\\"b\""}, {B, " "}, {N, "c"}}},
    {"single-quoted string", "'x'", {{S, "'x'"}}},
    {"string ends unterminated at a line break", "\"abc\nx", {{S, "\"abc"}, {L, "\n"}, {N, "x"}}},
    {"angle string on an include line",
     "#include <a/b.h>",
     {{O, "#"}, {N, "include"}, {B, " "}, {S, "<a/b.h>"}}},
    {"import line too", " # import <x>", {{B, " "}, {O, "#"}, {B, " "}, {N, "import"}, {B, " "}, {S, "<x>"}}},
    {"less-than elsewhere", "a < b", {{N, "a"}, {B, " "}, {O, "<"}, {B, " "}, {N, "b"}}},
    {"no escapes on an include line",
     "#include \"a\\\" x",
     {{O, "#"}, {N, "include"}, {B, " "}, {S, "\"a\\\""}, {B, " "}, {N, "x"}}},
    {"include must start a line", "x #include <y>", {{N, "x"}, {B, " "}, {O, "#"}, {N, "include"}, {B, " "}, {O, "<"}, {N, "y"}, {O, ">"}}},
    {"bytes above 0x7F are symbols", "\xC3\xA9", {{O, "\xC3"}, {O, "\xA9"}}},
    {"a lone slash", "a/b", {{N, "a"}, {O, "/"}, {N, "b"}}},
    {"empty text", "", {}},
};

class VXGPTokenizerCases : public ::testing::TestWithParam<TokenCase> {};

} // namespace

TEST_P(VXGPTokenizerCases, GivesTheTokens)
{
    EXPECT_EQ(Tokens(GetParam().source), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(VXGPTokenizerTest, VXGPTokenizerCases, ::testing::ValuesIn(kTokenCases),
                         [](const auto& info) {
                             // googletest allows only letters, digits and underscores here and
                             // wants unique names, so two case names must not differ in
                             // punctuation alone.
                             std::string name;
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(VXGPTokenizerTest, ReadsAtMostTheLengthAndStopsAtAZeroByte)
{
    {
        const std::string text = "abcdef";
        CVXGPTokenizer tokenizer;
        ASSERT_TRUE(tokenizer.Tokenize(text.c_str(), 3));
        EXPECT_EQ(Text(tokenizer.GetTokens()[0].m_text), "abc");
        // Two tokens: the name and the end token.
        EXPECT_EQ(tokenizer.GetTokens().GetCount(), 2);
    }
    {
        // The zero byte at index 2 ends the text although the length says 5, so "cd" is never
        // read.
        const char text[] = {'a', 'b', 0, 'c', 'd'};
        CVXGPTokenizer tokenizer;
        ASSERT_TRUE(tokenizer.Tokenize(text, int(sizeof(text))));
        EXPECT_EQ(Text(tokenizer.GetTokens()[0].m_text), "ab");
        EXPECT_EQ(tokenizer.GetTokens().GetCount(), 2);
    }
    // Every construct that scans ahead stops at the length.
    for (const std::string text : {"\"abc", "/* x", "// x", "a\\", "1.5e", "#include <x", "\r"}) {
        CVXGPTokenizer tokenizer;
        auto block = vxtest::Unterminated(text);
        tokenizer.Tokenize(block.get(), int(text.size()));
        EXPECT_TRUE(tokenizer.GetTokens()[tokenizer.GetTokens().GetCount() - 1].IsEnd()) << text;
    }
}

TEST(VXGPTokenizerTest, RefusesBadInputAndASecondText)
{
    CVXGPTokenizer tokenizer;
    EXPECT_FALSE(tokenizer.Tokenize(nullptr, 4));
    EXPECT_FALSE(tokenizer.Tokenize("abc", -1));
    ASSERT_TRUE(tokenizer.Tokenize("abc", 3));
    // Keeps the address to show below that the refused second text neither replaced nor moved the
    // first one.
    const char* first = tokenizer.GetTokens()[0].m_text.m_pStr;
    EXPECT_FALSE(tokenizer.Tokenize("xyz", 3));
    EXPECT_EQ(tokenizer.GetTokens()[0].m_text.m_pStr, first);
    EXPECT_EQ(Text(tokenizer.GetTokens()[0].m_text), "abc");

    CVXGPCToken token;
    CVXGPTokenizer fresh;
    // Without a loaded text there is no token to give, not even an end token.
    EXPECT_FALSE(fresh.NextToken(token));
}

TEST(VXGPTokenizerTest, AnUnterminatedBlockCommentFails)
{
    const char* text = "a /* b";
    CVXGPTokenizer tokenizer;
    EXPECT_FALSE(tokenizer.Tokenize(text, 6));
    EXPECT_EQ(tokenizer.OpenComment(), text + 2);
    CVXGPTokenizer closed;
    // A continuation between * and / doesn't keep the comment open, because the two characters
    // still join to close it.
    EXPECT_TRUE(closed.Tokenize("a /* b *\\\n/", 11));
    EXPECT_EQ(closed.OpenComment(), nullptr);
}

// Tokens point into one buffer that is filled while they are made; a long
// text with comments and continuations must leave every text readable.
TEST(VXGPTokenizerTest, TokenTextsStayValidOverALongText)
{
    std::string text;
    // Each line gives six tokens: name, blank, xy, blank, string and line break. That puts xy at
    // index 2. Counted from the end, after the end token and the last break, the string is third
    // and xy fifth.
    for (int i = 0; i < 2000; ++i)
        text += "name" + std::to_string(i) + " /* c */ x\\\ny \"s\"\n";
    CVXGPTokenizer tokenizer;
    auto block = vxtest::Unterminated(text);
    ASSERT_TRUE(tokenizer.Tokenize(block.get(), int(text.size())));
    const CVXGPTokenArray& tokens = tokenizer.GetTokens();
    EXPECT_EQ(Text(tokens[0].m_text), "name0");
    EXPECT_EQ(Text(tokens[2].m_text), "xy");
    EXPECT_EQ(Text(tokens[tokens.GetCount() - 5].m_text), "xy");
    EXPECT_EQ(Text(tokens[tokens.GetCount() - 3].m_text), "\"s\"");
}

TEST(VXGPTokenizerTest, PositionsCountLinesAndColumnsFromOne)
{
    const std::string text = "a\r\n  b\n\rc\rd\r\n\r\ne";
    CVXGPTokenizer tokenizer;
    ASSERT_TRUE(tokenizer.Tokenize(text.c_str(), int(text.size())));
    struct SPlace {
        const char* name;
        int line;
        int column;
    };
    const SPlace places[] = {{"a", 1, 1}, {"b", 2, 3}, {"c", 3, 1}, {"d", 4, 1}, {"e", 6, 1}};
    for (const SPlace& place : places) {
        const CVXGPCToken* found = nullptr;
        for (const CVXGPCToken& token : tokenizer.GetTokens())
            if (token.Is(place.name))
                found = &token;
        ASSERT_NE(found, nullptr) << place.name;
        int line = -1;
        int column = -1;
        // Uses m_source, not m_text, because a position can only be counted within the original
        // text.
        tokenizer.GetPosition(found->m_source.m_pStr, &line, &column);
        EXPECT_EQ(line, place.line) << place.name;
        EXPECT_EQ(column, place.column) << place.name;
    }
    int line = -1;
    int column = -1;
    // A null place gives 0 and 0, which no real token has, since counting starts from one.
    tokenizer.GetPosition(nullptr, &line, &column);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(column, 0);
}
