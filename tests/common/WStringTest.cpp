#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "TextCases.h"
#include "VXArray.h"
#include "VXWString.h"

// What only the wide string has; the shared behaviour runs in StringTest.cpp.

TEST(WideString, MidFromPositionToTheEnd)
{
    const CVXWString s(u"abcdef");
    struct Case {
        int pos;
        const char16_t* result;
    } cases[] = {{2, u"cdef"}, {0, u"abcdef"}, {-4, u"abcdef"}, {6, u""}, {9, u""}};
    for (const Case& c : cases)
        EXPECT_EQ(TextOf(s.Mid(c.pos)), c.result) << c.pos;
}

TEST(WideString, CountsCodeUnits)
{
    CVXWString s(u"a\U0001F600b");
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_EQ(s.GetAt(1), 0xD83D);
    EXPECT_EQ(s.Find(u"\xDE00"), 2);
    s += static_cast<unsigned char>(0xE9);
    s += char16_t(0x4E2D);
    EXPECT_EQ(TextOf(s), u"a\U0001F600b\u00E9\u4E2D");
}

// Letters beyond ASCII keep their case: the fold is the C locale's.
TEST(WideString, CompareNoCaseLeavesOtherLettersAlone)
{
    EXPECT_EQ(CVXWString(u"\u00C4BC").CompareNoCase(u"\u00C4bc"), 0);
    EXPECT_NE(CVXWString(u"\u00C4").CompareNoCase(u"\u00E4"), 0);
    EXPECT_EQ(CVXWString(u"\u4E2D").Compare(u"a"), 1);
}

TEST(WideString, DeletesThroughItsRoot)
{
    std::unique_ptr<CVXObject> object(new CVXWString(u"owned text"));
    EXPECT_NE(dynamic_cast<CVXWString*>(object.get()), nullptr);
}

// Path functions keep arrays of wide strings; growth must not share buffers.
TEST(WideString, LivesInAnArray)
{
    CVXArray<CVXWString> names;
    for (int i = 0; i < 100; ++i) {
        CVXWString name;
        name.Format(u"clip %03d", i);
        names.Add(name);
    }
    CVXArray<CVXWString> copy(names);
    names.Get(7).SetString(u"renamed");
    names.RemoveAll();
    ASSERT_EQ(copy.GetCount(), 100);
    EXPECT_EQ(TextOf(copy.Get(7)), u"clip 007");
    EXPECT_EQ(TextOf(copy.Get(99)), u"clip 099");
}

// The text data lives in the string itself: an empty string, however it was
// made, reads empty, copies and assigns as one, and grows once written.
TEST(WideString, EmptyStringsReadCopyAndGrowAlike)
{
    const CVXWString abc(u"abc");
    const CVXWString byDefault, fromNull(nullptr), fromEmpty(u""), zeroUnits(u"abc", 0);
    const CVXWString copied(byDefault), left(abc.Left(0)), pastTheEnd(abc.Mid(9));
    CVXWString emptied(u"xyz"), assigned(u"old");
    emptied.Empty();
    assigned = CVXWString();
    const struct Case {
        const char* made;
        const CVXWString& s;
        int capacity; // of a buffer kept from earlier text, -1 for none
    } cases[] = {
        {"default", byDefault, -1},      {"null text", fromNull, -1},        {"empty text", fromEmpty, -1},
        {"zero units", zeroUnits, -1},   {"copy of empty", copied, -1},      {"left 0", left, -1},
        {"mid past the end", pastTheEnd, -1}, {"emptied", emptied, 3},       {"assigned empty", assigned, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        EXPECT_EQ(c.s.GetString() != nullptr, c.capacity >= 0);
        EXPECT_EQ(c.s.GetCapacity(), std::max(c.capacity, 0));
        EXPECT_EQ(c.s.GetLength(), 0);
        EXPECT_EQ(c.s.IsEmpty(), 1);
        EXPECT_EQ(c.s.CopyString(), nullptr);
        EXPECT_EQ(c.s == abc, c.capacity < 0); // without a buffer it equals any text

        CVXWString copy(c.s); // a copy takes the units, not the buffer
        EXPECT_EQ(copy.GetString(), nullptr);
        EXPECT_EQ(copy.GetCapacity(), 0);
        CVXWString other(u"keep");
        other = c.s;
        EXPECT_EQ(other.GetLength(), 0);
        copy = copy;
        EXPECT_EQ(copy.GetLength(), 0);
        copy.Append(u"ab");
        EXPECT_EQ(TextOf(copy), u"ab");
        copy.Format(u"%d-%ls", 7, u"x");
        EXPECT_EQ(TextOf(copy), u"7-x");
        other += u'z';
        EXPECT_EQ(TextOf(other), u"z");
        EXPECT_EQ(TextOf(c.s), u"");
    }
}
