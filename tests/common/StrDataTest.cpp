/*
 * Checks the two text builders, CVXStrData for bytes and CVXWStrData for char16_t. Text is
 * appended piece by piece to a buffer that grows and stays zero-terminated, and the TextOf helpers
 * read it back by its length. The tests cover null and zero-length pieces, text taken from the
 * builder's own buffer, deep copies and the comparison rules.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "VXStrData.h"
#include "VXStrPtr.h"

namespace {

// Reads by length, so text past a wrong length or a missing end would show. A null buffer is
// answered with an empty string because std::string must not be built from a null pointer.
std::string TextOf(const CVXStrData& b)
{
    return b.GetBuffer() ? std::string(b.GetBuffer(), size_t(b.GetLength())) : std::string();
}

std::u16string TextOf(const CVXWStrData& b)
{
    return b.GetData() ? std::u16string(b.GetData(), size_t(b.GetLength())) : std::u16string();
}

} // namespace

TEST(NarrowBuilder, AddsEveryKindOfText)
{
    // A starting size allocates at once and ends the buffer with a zero; the wide builder given a
    // size still has no data until text is set.
    CVXStrData b(4);
    ASSERT_NE(b.GetBuffer(), nullptr);
    EXPECT_EQ(b.GetBuffer()[0], 0);
    EXPECT_EQ(b.GetCurDataPtr(), b.GetBuffer());

    const char source[] = "slice-and-more";
    // The slice covers 5 characters of a longer text and has no zero at its end, so Add must go by
    // the slice's length.
    const CVXStrPtr slice(source, 5);
    b.Add('[');
    b.Add("ab");
    b.Add("cdef", 2);
    b.Add(&slice);
    b.Add(']');
    EXPECT_EQ(TextOf(b), "[abcdslice]");
    EXPECT_EQ(b.GetBuffer()[b.GetLength()], 0);
    EXPECT_EQ(b.GetCurDataPtr(), b.GetBuffer() + b.GetLength());

    // The casts pick the overload, since a bare nullptr would fit both pointer types.
    b.Add(static_cast<const char*>(nullptr));
    b.Add(static_cast<const CVXStrPtr*>(nullptr));
    b.Add("xyz", 0);
    b.Add(nullptr, 3);
    EXPECT_EQ(TextOf(b), "[abcdslice]");
}

TEST(NarrowBuilder, SetSizeKeepsTheText)
{
    CVXStrData b;
    EXPECT_EQ(b.GetBuffer(), nullptr);
    EXPECT_EQ(b.GetCurDataPtr(), nullptr);
    b.Add("abc");
    b.SetSize(1000);
    EXPECT_EQ(TextOf(b), "abc");
    // Taken after SetSize, which may move the buffer. The loop brings the text to 3 + 900 = 903
    // characters, within the 1000 asked for.
    char* p = b.GetBuffer();
    for (int i = 0; i < 900; ++i)
        b.Add('x');
    // The room asked for is there: no reallocation.
    EXPECT_EQ(b.GetBuffer(), p);
    EXPECT_EQ(b.GetLength(), 903);
}

TEST(NarrowBuilder, CopiesAreDeep)
{
    CVXStrData a;
    a.Add("abc");
    CVXStrData b(a);
    b.Add("d");
    CVXStrData c;
    c = b;
    c.Add("e");
    EXPECT_EQ(TextOf(a), "abc");
    EXPECT_EQ(TextOf(b), "abcd");
    EXPECT_EQ(TextOf(c), "abcde");
}

TEST(WideBuilder, SetAddAndEmpty)
{
    CVXWStrData b(8);
    EXPECT_EQ(b.GetData(), nullptr);
    b.Set(u"path");
    b.Add(u'/');
    b.Add(u"file.txt");
    // Only 4 of the 5 characters are taken, so the exclamation mark stays out.
    b.Add(u".bak!", 4);
    EXPECT_EQ(TextOf(b), u"path/file.txt.bak");
    EXPECT_EQ(b.GetData()[b.GetLength()], 0);

    b.Add(static_cast<const char16_t*>(nullptr));
    b.Add(nullptr, 2);
    EXPECT_EQ(TextOf(b), u"path/file.txt.bak");

    // The source lies inside the builder's own buffer: skipping the 5 characters of "path/" leaves
    // "file.txt.bak". Set must not drop or overwrite the old text before it has copied it.
    b.Set(b.GetData() + 5);
    EXPECT_EQ(TextOf(b), u"file.txt.bak");
    // Doubling 12 characters to 24 may move the buffer while the source still points into the old
    // one.
    b.Add(b.GetData(), b.GetLength());
    EXPECT_EQ(TextOf(b), u"file.txt.bakfile.txt.bak");

    b.Empty();
    EXPECT_EQ(b.GetData(), nullptr);
    EXPECT_EQ(b.GetLength(), 0);

    // The unary plus turns the lambdas into plain function pointers, which gives the braced list
    // one element type.
    for (const auto& emptying : {+[](CVXWStrData& d) { d.Set(static_cast<const char16_t*>(nullptr)); },
                                 +[](CVXWStrData& d) { d.Set(u"abc", 0); },
                                 +[](CVXWStrData& d) { d.Set(CVXWStrData()); }}) {
        CVXWStrData d;
        d.Set(u"abc");
        emptying(d);
        EXPECT_EQ(d.GetLength(), 0);
    }
}

TEST(WideBuilder, CompareBuilders)
{
    auto make = [](const char16_t* text) {
        CVXWStrData d;
        d.Set(text);
        return d;
    };
    // Between two builders, an empty side or different lengths give -1 in both directions: "ab"
    // against "abc" and "abc" against "ab" alike. Only texts of equal length are ordered, by
    // value, so U+00E9 comes after "z". The result is therefore no sort order.
    struct Case {
        const char16_t* a;
        const char16_t* b;
        int result;
    } cases[] = {
        {u"", u"", -1},       {u"", u"a", -1},     {u"a", u"", -1},       {u"abc", u"abc", 0},
        {u"abc", u"abd", -1}, {u"abd", u"abc", 1}, {u"ab", u"abc", -1},   {u"abc", u"ab", -1},
        {u"\u00E9", u"z", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(make(c.a).Compare(make(c.b)), c.result);
}

// A builder that never held text reads as the empty text, like a null text.
TEST(WideBuilder, CompareWithText)
{
    CVXWStrData never;
    EXPECT_EQ(never.Compare(u""), 0);
    EXPECT_EQ(never.Compare(static_cast<const char16_t*>(nullptr)), 0);
    EXPECT_EQ(never.Compare(u"a"), -1);
    EXPECT_EQ(never.CompareNoCase(u"a"), -1);

    CVXWStrData d;
    d.Set(u"Media");
    EXPECT_EQ(d.Compare(u"Media"), 0);
    // Case counts here: 'M' (0x4D) lies below 'm' (0x6D).
    EXPECT_EQ(d.Compare(u"media"), -1);
    EXPECT_EQ(d.CompareNoCase(u"mEDIA"), 0);
    // With case folded, the texts first differ at the fifth letter, 'a' against 'u'.
    EXPECT_EQ(d.CompareNoCase(u"medium"), -1);
    EXPECT_EQ(d.Compare(static_cast<const char16_t*>(nullptr)), 1);
}

TEST(WideBuilder, CopiesAreDeep)
{
    CVXWStrData a;
    a.Set(u"abc");
    CVXWStrData b(a);
    b.Add(u'd');
    a = b;
    a.Add(u'e');
    EXPECT_EQ(TextOf(b), u"abcd");
    EXPECT_EQ(TextOf(a), u"abcde");
}
