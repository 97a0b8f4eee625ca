/*
 * Checks the token stream that the parsers read from: unescaping of quoted literals, stepping
 * between tokens, and recovery after an error. A stream is loaded once; Is and Peek look without
 * moving, while the other calls move and answer with a step code. Errors collect in the stream
 * with line and column, so each test compares the whole list at its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "GraphicTestSupport.h"
#include "VXGLTokenStream.h"
#include "VXMemory.h"
#include "VXString.h"

namespace {

// The unescaped text of a single token, or "<null>".
std::string Unescaped(const std::string& literal)
{
    // Built by hand, since Unescape works from the kind and the text without a loaded stream.
    CVXGPCToken token;
    token.m_nKind = EVXGP_TOKEN_STRING;
    token.m_text = CVXGPStrLexer(literal.data(), int(literal.size()));
    int length = -1;
    char* bytes = CVXGLTokenStream::Unescape(token, &length);
    if (!bytes)
        return "<null>";
    EXPECT_EQ(bytes[length], 0);
    // The length is used because an escape can put a zero byte inside the text.
    std::string text(bytes, size_t(length));
    // The caller owns the returned block and releases it with VXI_Free.
    VXI_Free(bytes);
    return text;
}

} // namespace

TEST(VXGLTokenStreamTest, UnescapeAppliesCEscapes)
{
    struct SCase {
        std::string literal;
        std::string text;
    };
    // An octal escape takes at most three digits: \1234 is octal 123, which is 83 or 'S', followed
    // by "4". \x needs two hex digits, so \x4 loses only its "\x". An unknown escape such as \q
    // vanishes completely. The last quote closes the literal even after a backslash, and quotes
    // that are missing or don't match give null.
    const SCase cases[] = {
        {"\"plain\"", "plain"},
        {"'single'", "single"},
        {"\"\"", ""},
        {"\"a\\nb\\tc\"", "a\nb\tc"},
        {"\"\\\"\\'\\?\\\\\"", "\"'?\\"},
        {"\"\\a\\b\\f\\r\\v\"", "\a\b\f\r\v"},
        {"\"\\x41\\x4a\"", "AJ"},
        {"\"\\x4\"", "4"},
        {"\"\\101\\7\"", "A\7"},
        {"\"\\1234\"", "S4"},
        {std::string("\"a\\0b\""), std::string("a\0b", 3)},
        {"\"\\q!\"", "!"},
        {"\"a\\\"", "a"},
        {"\"abc", "<null>"},
        {"'a\"", "<null>"},
        {"\"", "<null>"},
        {"x", "<null>"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Unescaped(c.literal), c.text) << c.literal;
}

TEST(VXGLTokenStreamTest, StepsOverBlanksAndReportsTheEnd)
{
    CVXGLTokenStream stream;
    const std::string text = "a /* x */ b\n  { c { d } e } ; f";
    ASSERT_TRUE(stream.Load(text.c_str(), int(text.size())));
    EXPECT_TRUE(stream.Is("a"));
    CVXGPCToken next;
    ASSERT_TRUE(stream.Peek(next));
    EXPECT_TRUE(next.Is("b"));
    EXPECT_TRUE(stream.Is("a"));
    // A mismatch in Accept leaves the stream in place and reports nothing.
    EXPECT_EQ(stream.Accept("b"), EVXGL_STEP_OTHER);
    EXPECT_EQ(stream.Accept("a"), EVXGL_STEP_DONE);
    EXPECT_TRUE(stream.Is("b"));

    // SkipTo jumps over whole blocks.
    EXPECT_TRUE(stream.SkipTo(";", "d", true));
    // The stop text "d" lies inside the skipped block, so it isn't seen.
    EXPECT_TRUE(stream.Is(";"));
    // Expect moves on first and then compares, whereas Accept compares the current token and then
    // moves.
    EXPECT_EQ(stream.Expect("f", ";"), EVXGL_STEP_DONE);
    EXPECT_FALSE(stream.Advance(true));
    EXPECT_TRUE(stream.AtEnd());
    EXPECT_FALSE(stream.Advance(false));
    // Only Advance(true) reports the end, so there is one message. Column 20 is just behind the f
    // in column 19.
    EXPECT_EQ(vxtest::Errors(stream.GetErrors()), std::vector<std::string>{"2:20 Unexpected EOF"});
}

TEST(VXGLTokenStreamTest, RecoveryReportsAtTheStopText)
{
    CVXGLTokenStream stream;
    const std::string text = "x y z ; w";
    ASSERT_TRUE(stream.Load(text.c_str(), int(text.size())));
    // The token after x is y, not "(", so the stream skips to ";" and reports there, in column 7.
    EXPECT_EQ(stream.Expect("(", ";"), EVXGL_STEP_ERROR);
    EXPECT_TRUE(stream.Is(";"));
    CVXString name;
    EXPECT_EQ(stream.ReadName(name, ";"), EVXGL_STEP_DONE);
    EXPECT_EQ(vxtest::Text(name), "w");
    EXPECT_EQ(stream.Expect("(", ";"), EVXGL_STEP_EOF);
    EXPECT_EQ(vxtest::Errors(stream.GetErrors()),
              (std::vector<std::string>{"1:7 Expected '('", "1:10 Unexpected EOF"}));
}

TEST(VXGLTokenStreamTest, RefusesASecondTextAndWorksEmpty)
{
    CVXGLTokenStream stream;
    EXPECT_FALSE(stream.Advance(true));
    EXPECT_EQ(stream.Current(), nullptr);
    ASSERT_TRUE(stream.Load("a", 1));
    // The refused second text leaves the first one readable.
    EXPECT_FALSE(stream.Load("b", 1));
    EXPECT_TRUE(stream.Is("a"));
    CVXGLTokenStream nothing;
    EXPECT_FALSE(nothing.Load(nullptr, 3));
}
