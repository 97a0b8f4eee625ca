/*
 * Exercises the text helpers: conversion between UTF-8 and UTF-16, copying and appending C
 * strings, splitting lines, reading and writing time fields, and debug output. ToUtf8 and ToUtf16
 * call the allocating converters, copy the returned block into a standard string and release it
 * with VXI_Free, so the conversion tests can compare plain values. The converters count the
 * terminator in their answer, which is why the wrappers subtract one and the tests add one. Most
 * tests walk a table of inputs with the exact results expected.
 */
#include <gtest/gtest.h>

#include <QString>

#include <cstring>
#include <string>
#include <vector>

#include "VXMemory.h"
#include "VXTextFunc.h"

namespace {

std::u16string Wide(const CVXWString& s)
{
    // A null GetString is mapped to the empty text, so a blank line compares equal to u"" whether
    // or not the string holds a buffer.
    return s.GetString() ? std::u16string(s.GetString(), size_t(s.GetLength())) : u"";
}

std::string ToUtf8(const std::u16string& text)
{
    char* out = nullptr;
    const int n = VXI_UnicodeToUTF8(text.c_str(), &out);
    // EXPECT is used because the fatal ASSERT form needs a function that returns void. The test of
    // out on the next line then keeps a null block from being read.
    EXPECT_GT(n, 0);
    std::string s = out ? std::string(out, size_t(n - 1)) : "";
    VXI_Free(out);
    return s;
}

std::u16string ToUtf16(const std::string& text)
{
    VXWChar* out = nullptr;
    const int n = VXI_UTF8ToUnicode(text.c_str(), &out);
    EXPECT_GT(n, 0);
    std::u16string s = out ? std::u16string(out, size_t(n - 1)) : u"";
    VXI_Free(out);
    return s;
}

} // namespace

// Every code point but the surrogates (and U+0000, the terminator) in one text.
TEST(UtfConvTest, EveryCodePointRoundTrips)
{
    std::u16string all;
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        if (c < 0x10000) {
            all += char16_t(c);
        } else {
            // A code point above U+FFFF is split into two halves of 10 bits. For U+1F600 the
            // offset is 0xF600: the upper bits are 0x3D, giving 0xD83D, and the lower bits are
            // 0x200, giving 0xDE00.
            all += char16_t(0xD800 + ((c - 0x10000) >> 10));
            all += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    const std::string utf8 = ToUtf8(all);
    // Qt acts as an independent reference. The round trip alone would pass if both directions
    // shared the same mistake.
    EXPECT_EQ(utf8, QString::fromStdU16String(all).toStdString());
    EXPECT_EQ(ToUtf16(utf8), all);

    // The measuring forms agree with what the allocating forms wrote.
    EXPECT_EQ(VXI_UnicodeToUTF8(all.c_str(), nullptr, 0), int(utf8.size()) + 1);
    std::vector<VXWChar> units(all.size() + 1);
    EXPECT_EQ(VXI_UTF8ToUnicode(utf8.c_str(), units.data(), int(units.size())), int(all.size()) + 1);
    // Building the string from the bare pointer stops at the first zero, so this also proves that
    // the terminator was written in the right place.
    EXPECT_EQ(std::u16string(units.data()), all);
}

TEST(UtfConvTest, UnpairedSurrogatesAndInvalidBytesBecomeReplacements)
{
    struct Wide8 {
        std::u16string wide;
        std::string utf8;
    };
    // Literals are split where a hex digit follows an escape: in one piece, \xD800a would be read
    // as a single longer escape. In the last case the surrogates stand in reverse order, so they
    // form no pair and each becomes its own three-byte replacement.
    const Wide8 surrogates[] = {
        {u"\xD800" u"a", "\xEF\xBF\xBD" "a"},
        {u"a\xDC00", "a\xEF\xBF\xBD"},
        {u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Wide8& c : surrogates)
        EXPECT_EQ(ToUtf8(c.wide), c.utf8);

    // One U+FFFD per maximal ill-formed part, the good text after it kept.
    const Wide8 invalid[] = {
        {u"\xFFFD", "\x80"},
        {u"\xFFFD\xFFFD", "\xC0\xAF"},                 // overlong '/'
        {u"\xFFFD\xFFFD\xFFFD", "\xE0\x80\x80"},       // overlong
        {u"\xFFFD\xFFFD\xFFFD", "\xED\xA0\x80"},       // a surrogate
        {u"\xFFFD\xFFFD\xFFFD\xFFFD", "\xF4\x90\x80\x80"}, // past U+10FFFF
        {u"\xFFFD" u"A", "\xE2\x82" "A"},              // cut short
        {u"\xFFFD" u"A", "\xF0\x9F\x98" "A"},
        {u"\xFFFD", "\xFF"},
    };
    // The number of replacements depends on where a sequence stops being possible. E2 82 is a
    // valid beginning, so both bytes share one replacement when A cuts them short. E0 cannot be
    // followed by 80, so E0 and the two stray 80 bytes count separately, which makes three.
    for (const Wide8& c : invalid)
        EXPECT_EQ(ToUtf16(c.utf8), c.wide) << c.utf8;
}

TEST(UtfConvTest, BuffersTooSmallAreLeftUntouched)
{
    char out[2] = {'x', 'y'};
    // The answer is the size needed, three characters and the terminator, not the number written.
    // An answer above the capacity passed in therefore tells the caller that the buffer was not
    // filled.
    EXPECT_EQ(VXI_UnicodeToUTF8(u"abc", out, 2), 4);
    EXPECT_EQ(out[0], 'x');
    EXPECT_EQ(out[1], 'y');

    char16_t wide[2] = {u'x', u'y'};
    EXPECT_EQ(VXI_UTF8ToUnicode("abc", wide, 2), 4);
    EXPECT_EQ(wide[0], u'x');

    // Four is the exact fit, the boundary at which the text must be written.
    char fits[4];
    EXPECT_EQ(VXI_UnicodeToUTF8(u"abc", fits, 4), 4);
    EXPECT_STREQ(fits, "abc");
}

TEST(UtfConvTest, NullArgumentsAnswerZero)
{
    // A marker that is neither null nor ever dereferenced: if the failing calls stored anything in
    // the output pointer, even null, the comparison below would notice.
    char* narrow = reinterpret_cast<char*>(1);
    EXPECT_EQ(VXI_UnicodeToUTF8(nullptr, nullptr, 10), 0);
    EXPECT_EQ(VXI_UnicodeToUTF8(nullptr, &narrow), 0);
    EXPECT_EQ(VXI_UnicodeToUTF8(u"a", nullptr), 0);
    EXPECT_EQ(narrow, reinterpret_cast<char*>(1));
    VXWChar wide[4];
    VXWChar* block = nullptr;
    EXPECT_EQ(VXI_UTF8ToUnicode("abc", nullptr, 10), 0);
    EXPECT_EQ(VXI_UTF8ToUnicode(nullptr, wide, 4), 0);
    EXPECT_EQ(VXI_UTF8ToUnicode(nullptr, &block), 0);
    EXPECT_EQ(VXI_UTF8ToUnicode("a", nullptr), 0);

    // The empty text is one terminator long.
    EXPECT_EQ(VXI_UnicodeToUTF8(u"", nullptr, 0), 1);
    EXPECT_EQ(VXI_UTF8ToUnicode("", wide, 4), 1);
    EXPECT_EQ(wide[0], 0);
}

TEST(StrCopyTest, CopiesWithAnOptionalPrefix)
{
    struct Case {
        const char* text;
        const char* prefix;
        const char* expected; // null: no block
    };
    // A null prefix means a plain copy, but an empty prefix gives no block at all, as does a null
    // or empty text.
    const Case cases[] = {
        {"name", "inputval_", "inputval_name"}, {"name", nullptr, "name"}, {"", nullptr, nullptr},
        {nullptr, "x", nullptr},                {"a", "", nullptr},
    };
    for (const Case& c : cases) {
        char* copy = VXI_StrCopy(c.text, c.prefix);
        if (c.expected)
            EXPECT_STREQ(copy, c.expected);
        else
            EXPECT_EQ(copy, nullptr);
        VXI_Free(copy);
    }
}

TEST(StrCopyTest, StrCatAnswersTheGrownBlock)
{
    char* block = VXI_StrCopy("ab", nullptr);
    // The block may move as it grows, so the result has to replace the old pointer; the old one
    // must not be used or freed afterwards.
    block = VXI_StrCat(block, std::string(1000, 'c').c_str()); // large enough to move
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::strlen(block), 1002u);
    EXPECT_EQ(std::string(block, 3), "abc");
    // Appending nothing hands back the same block, so assigning the result never loses it. A null
    // block stays null instead of becoming a fresh copy of the text.
    EXPECT_EQ(VXI_StrCat(block, ""), block);
    EXPECT_EQ(VXI_StrCat(block, nullptr), block);
    EXPECT_EQ(VXI_StrCat(nullptr, "x"), nullptr);
    VXI_Free(block);
}

TEST(LineStringTest, SplitsAtEveryKindOfBreak)
{
    struct Case {
        const char16_t* text;
        std::vector<std::u16string> lines;
    };
    // \r\n is one break, while \n\r is two. A text with n breaks gives n + 1 lines, so a trailing
    // break adds an empty last line; the empty text is the exception and gives none.
    const Case cases[] = {
        {u"a\r\nb\rc", {u"a", u"b", u"c"}},
        {u"a\nb", {u"a", u"b"}},
        {u"a\n", {u"a", u""}},
        {u"a", {u"a"}},
        {u"\r\n\r\n", {u"", u"", u""}},
        {u"\n\r", {u"", u"", u""}},
        {u"", {}},
        {nullptr, {}},
    };
    for (const Case& c : cases) {
        CVXArray<CVXWString> lines;
        // The leftover entry shows that the list is emptied first, even when the text is null or
        // empty.
        lines.Add(CVXWString(u"stale"));
        EXPECT_EQ(VXI_GetLineString(c.text, lines), int(c.lines.size()));
        // Fatal on a mismatch, because the loop below indexes the expected lines by the actual
        // count.
        ASSERT_EQ(lines.GetCount(), int(c.lines.size()));
        for (int i = 0; i < lines.GetCount(); ++i)
            EXPECT_EQ(Wide(lines.Get(i)), c.lines[size_t(i)]);
    }
}

TEST(TimeTextTest, ReadsOneToFourFields)
{
    struct Case {
        const char* text;
        int h, m, s, f;
    };
    // Two fields are minutes and seconds, three begin with the hours, and the frames need all
    // four; a single field or a fifth one leaves everything zero. Values are cut to a byte: 300 -
    // 256 = 44, and -1 becomes 255.
    const Case cases[] = {
        {"01:02:03:04", 1, 2, 3, 4}, {"1:2:3", 1, 2, 3, 0},     {"5:10", 0, 5, 10, 0},
        {"123", 0, 0, 0, 0},         {"1:2:3:4:5", 0, 0, 0, 0}, {":7", 0, 0, 7, 0},
        {"1::3", 1, 0, 3, 0},        {"1:2:", 1, 2, 0, 0},      {" 7: x9:+3", 7, 0, 3, 0},
        {"300:-1:0:0", 44, 255, 0, 0}, // low bytes
        {"99999999999:1", 0, 255, 1, 0}, // saturates like atoi
        {"", 0, 0, 0, 0},            {nullptr, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The nines make an untouched field visible: every case, null text included, must
        // overwrite all four.
        SVX_MTIME time{9, 9, 9, 9};
        VXI_StringToTime(c.text, time);
        EXPECT_EQ(time.hours, c.h) << (c.text ? c.text : "null");
        EXPECT_EQ(time.minutes, c.m) << (c.text ? c.text : "null");
        EXPECT_EQ(time.seconds, c.s) << (c.text ? c.text : "null");
        EXPECT_EQ(time.frames, c.f) << (c.text ? c.text : "null");
    }
}

TEST(TimeTextTest, WritesBlankPaddedFields)
{
    // Sixteen is the exact size for the widest text: four fields of three digits, three colons and
    // the terminator.
    char buffer[16];
    const SVX_MTIME time{1, 2, 3, 4};
    EXPECT_EQ(VXI_TimeToString(buffer, &time), 1);
    EXPECT_STREQ(buffer, " 1: 2: 3: 4");
    const SVX_MTIME widest{255, 255, 255, 255};
    EXPECT_EQ(VXI_TimeToString(buffer, &widest), 1);
    EXPECT_STREQ(buffer, "255:255:255:255");
    EXPECT_EQ(VXI_TimeToString(nullptr, &time), 0);
    EXPECT_EQ(VXI_TimeToString(buffer, nullptr), 0);

    SVX_MTIME back;
    VXI_StringToTime(" 1: 2: 3: 4", back);
    EXPECT_EQ(back.frames, 4);
}

TEST(DebugOutTest, GoesToStandardError)
{
    testing::internal::CaptureStderr();
    VXI_DebugStringOut("to the debugger\n");
    VXI_DebugStringOut(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "to the debugger\n");
}
