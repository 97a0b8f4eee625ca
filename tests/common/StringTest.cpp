/*
 * Checks CVXString and CVXWString, the owned byte and char16_t strings, by running the same typed
 * tests over both. The fixture turns ASCII tables into the character type under test. Two states
 * matter throughout: a string that was never set has no buffer and compares equal to anything,
 * while an emptied one keeps its buffer and compares as empty text. The other tests cover growth,
 * clamped positions, arguments that point into the string itself, and formatting. The last three
 * tests are for the narrow string alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <cwchar>

#include "TextCases.h"
#include "VXMemory.h"
#include "VXString.h"
#include "VXWString.h"

// The narrow and the wide string share every behaviour but their character
// type, so each case runs over both.
template <class S>
class TextString : public ::testing::Test {
protected:
    using Char = std::remove_cv_t<std::remove_pointer_t<decltype(std::declval<S>().GetString())>>;
    using Text = std::basic_string<Char>;

    // A table literal in this string's character type; null stays null.
    const Char* C(const char* ascii)
    {
        // Kept apart because a standard string cannot be built from null, and the tests need a
        // null of the right character type.
        if (!ascii)
            return nullptr;
        // A deque does not move its elements when one is added at the end, so pointers returned
        // earlier stay valid. In a vector, short texts stored inside the string objects would move
        // with them.
        return m_kept.emplace_back(Units<Char>(ascii)).c_str();
    }
    Text U(const char* ascii) { return Units<Char>(ascii); }
    S Make(const char* ascii) { return S(C(ascii)); }

private:
    // Keeps the converted texts alive until the test ends.
    std::deque<Text> m_kept;
};

using StringTypes = ::testing::Types<CVXString, CVXWString>;
// The tests reach the fixture's members through this-> because the base class depends on the type
// parameter.
TYPED_TEST_SUITE(TextString, StringTypes);

TYPED_TEST(TextString, NeverSetStringHasNoBuffer)
{
    // Building from "" or from null gives the same state as the default constructor: no buffer at
    // all. That matters for comparisons, where such a string matches anything.
    const TypeParam s;
    EXPECT_EQ(s.GetString(), nullptr);
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_EQ(s.IsEmpty(), 1);
    EXPECT_EQ(s.GetAt(0), 0);
    EXPECT_EQ(s.CopyString(), nullptr);
    EXPECT_EQ(TypeParam(this->C("")).GetString(), nullptr);
    EXPECT_EQ(TypeParam(this->C(nullptr)).GetString(), nullptr);
}

TYPED_TEST(TextString, GrowsByHalfTheLength)
{
    TypeParam s;
    s.SetString(this->C("abc"));
    // Setting three characters into a new string makes a capacity of 3 + 1. Appending two more
    // needs 5 + 1 = 6, which is above 3 plus half of 3.
    EXPECT_EQ(s.GetCapacity(), 4);
    EXPECT_EQ(s.GetLength(), 3);
    s.Append(this->C("de"));
    EXPECT_EQ(s.GetCapacity(), 6);
    EXPECT_EQ(TextOf(s), this->U("abcde"));

    // GetBuffer(n) on a text of the given length, whose capacity is length + 1.
    struct Case {
        int length, n, capacity;
    } cases[] = {{3, 3, 4}, {3, 4, 5}, {3, 5, 6}, {100, 100, 101}, {100, 101, 150}, {100, 200, 201}};
    // The buffer grows once n reaches the capacity, to the larger of n + 1 and the length plus
    // half of it. With length 100, n = 100 keeps 101, n = 101 gives 150, and n = 200 gives 201.
    for (const Case& c : cases) {
        TypeParam t;
        t.SetString(this->C(std::string(size_t(c.length), 'x').c_str()));
        ASSERT_EQ(t.GetCapacity(), c.length + 1);
        t.GetBuffer(c.n);
        EXPECT_EQ(t.GetCapacity(), c.capacity) << c.length << " / " << c.n;
        // Growing changes neither the text nor its length, and the ending zero moves along with
        // it.
        EXPECT_EQ(t.GetLength(), c.length);
        EXPECT_EQ(t.GetString()[c.length], 0);
    }
}

TYPED_TEST(TextString, EmptyKeepsTheBuffer)
{
    TypeParam s = this->Make("abc");
    s.Empty();
    ASSERT_NE(s.GetString(), nullptr);
    EXPECT_EQ(s.GetString()[0], 0);
    EXPECT_EQ(s.GetLength(), 0);
    // The constructor allocates for exactly the text, 3, unlike SetString with its 4. Empty keeps
    // that.
    EXPECT_EQ(s.GetCapacity(), 3);
}

// Callers rely on this: a string that never held text matches anything.
TYPED_TEST(TextString, NeverSetStringEqualsAnyText)
{
    // The rule works in both directions and also for a null argument. So equality cannot tell
    // whether a string is empty; IsEmpty can.
    const TypeParam never;
    const TypeParam abc = this->Make("abc");
    EXPECT_TRUE(never == this->C("abc"));
    EXPECT_TRUE(never == abc);
    EXPECT_TRUE(abc == never);
    EXPECT_EQ(never.Compare(this->C("abc")), 0);
    EXPECT_EQ(never != this->C("abc"), 0);
    EXPECT_TRUE(abc == this->C(nullptr));
    EXPECT_EQ(abc.Compare(this->C(nullptr)), 0);
}

TYPED_TEST(TextString, CompareIsUnsigned)
{
    // Characters compare as unsigned values in both types: 0xE9 is 233 and comes after 'z' (122).
    // CVXStrPtr orders the same bytes the other way round.
    struct Case {
        const char* text;
        const char* other;
        int result;
    } cases[] = {
        {"abc", "abc", 0}, {"abc", "abd", -1}, {"abd", "abc", 1},  {"ab", "abc", -1},
        {"abc", "ab", 1},  {"\xE9", "z", 1},   {"z", "\xE9", -1}, {"", "a", -1},
    };
    for (const Case& c : cases) {
        TypeParam s;
        s.SetString(this->C(c.text), int(std::strlen(c.text)));
        // Without a buffer the string would count as never set and match "a" with 0 instead of
        // giving -1.
        s.GetBuffer(0); // "" too gets a buffer
        EXPECT_EQ(s.Compare(this->C(c.other)), c.result) << c.text << " ? " << c.other;
        // operator!= passes on the three-way result of Compare, so it gives -1 or 1 for different
        // texts and not just 1.
        EXPECT_EQ(s != this->C(c.other), c.result) << c.text << " ? " << c.other;
        EXPECT_EQ(s == this->C(c.other), c.result == 0) << c.text << " ? " << c.other;
    }
}

// Only ASCII letters fold; other characters compare by value.
TYPED_TEST(TextString, CompareNoCaseFoldsAsciiLetters)
{
    // The row "_" against "A" shows that letters fold to lower case: '_' is 0x5F, below 'a' (0x61)
    // but above 'A' (0x41). The pair 0xC9 and 0xE9 differs only in case in Latin-1 and still
    // counts as different.
    struct Case {
        const char* text;
        const char* other;
        int result;
    } cases[] = {
        {"Hello", "hELLO", 0}, {"abc", "ABD", -1}, {"ABD", "abc", 1},     {"_", "A", -1},
        {"\xC9", "\xE9", -1},  {"ab", "AB\xE9", -1}, {"a1", "A1", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(this->Make(c.text).CompareNoCase(this->C(c.other)), c.result)
            << c.text << " ? " << c.other;
    EXPECT_EQ(this->Make("abc").CompareNoCase(this->C(nullptr)), 0);
    EXPECT_EQ(TypeParam().CompareNoCase(this->C("abc")), 0);
}

TYPED_TEST(TextString, FindStartsAtTheGivenIndex)
{
    // The result is an index into the whole text, not one counted from the start. A start of -1 or
    // one at the length finds nothing, and an empty search text is found right at the start, here
    // 2.
    struct Case {
        const char* text;
        const char* find;
        int start, result;
    } cases[] = {
        {"abcb", "b", 1, 1},   {"abcb", "b", 2, 3},   {"abcb", "b", 4, -1},  {"abcb", "b", -1, -1},
        {"abcb", "cb", 0, 2},  {"abcb", "x", 0, -1},  {"abcb", nullptr, 0, -1}, {"abcb", "", 2, 2},
        {"", "a", 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(this->Make(c.text).Find(this->C(c.find), c.start), c.result)
            << c.text << " / " << (c.find ? c.find : "null") << " @" << c.start;

    // The search ends at the first zero character.
    const typename TestFixture::Char withZero[] = {'a', 0, 'b'};
    // The string holds all three characters, but the 'b' lies behind the zero and is not found.
    EXPECT_EQ(TypeParam(withZero, 3).Find(this->C("b")), -1);
}

TYPED_TEST(TextString, ReplaceText)
{
    // Matches are taken from the left and do not overlap, so "aaa" has one "aa" and becomes "ba".
    // An empty replacement deletes the matches, while a null one, like a null or empty search
    // text, changes nothing and counts 0.
    struct Case {
        const char* text;
        const char* find;
        const char* with;
        int count;
        const char* result;
    } cases[] = {
        {"ababab", "ab", "x", 3, "xxx"},
        {"aaa", "aa", "b", 1, "ba"},
        {"abc", "", "x", 0, "abc"},
        {"abab", "ab", "", 2, ""},
        {"abc", "abcd", "x", 0, "abc"},
        {"abc", "x", "y", 0, "abc"},
        {"a.b.c", ".", "::", 2, "a::b::c"},
        {"xaxbx", "x", "XYZ", 3, "XYZaXYZbXYZ"},
        {"abc", nullptr, "x", 0, "abc"},
        {"abc", "a", nullptr, 0, "abc"},
    };
    for (const Case& c : cases) {
        TypeParam s = this->Make(c.text);
        EXPECT_EQ(s.Replace(this->C(c.find), this->C(c.with)), c.count) << c.text;
        EXPECT_EQ(TextOf(s), this->U(c.result)) << c.text;
        // Holds for the row that ends up empty as well: the buffer stays, so the string does not
        // turn into one that matches anything.
        EXPECT_EQ(s.GetString()[s.GetLength()], 0);
    }
}

TYPED_TEST(TextString, ReplaceCharacter)
{
    TypeParam s = this->Make("banana");
    EXPECT_EQ(s.Replace('a', 'b'), 3);
    EXPECT_EQ(TextOf(s), this->U("bbnbnb"));
    // Replacing a character by itself counts as no replacement, though three are there.
    EXPECT_EQ(s.Replace('b', 'b'), 0);
    EXPECT_EQ(TypeParam().Replace('a', 'b'), 0);
}

TYPED_TEST(TextString, InsertClampsThePosition)
{
    // The position is clamped to 0 through 4, so -5 inserts in front and 99 at the end. The result
    // is the new length, which is the old one when the text is null or the count is not positive.
    struct Case {
        int pos;
        const char* text;
        int n, length;
        const char* result;
    } cases[] = {
        {2, "XY", 2, 6, "abXYcd"}, {-5, "XY", 2, 6, "XYabcd"}, {99, "XY", 2, 6, "abcdXY"},
        {1, "XYZ", 1, 5, "aXbcd"}, {1, "XY", 0, 4, "abcd"},    {1, nullptr, 3, 4, "abcd"},
        {1, "XY", -2, 4, "abcd"},
    };
    for (const Case& c : cases) {
        TypeParam s = this->Make("abcd");
        EXPECT_EQ(s.Insert(c.pos, this->C(c.text), c.n), c.length) << c.pos;
        EXPECT_EQ(TextOf(s), this->U(c.result)) << c.pos;
    }
    TypeParam s = this->Make("ad");
    EXPECT_EQ(s.Insert(1, this->C("bc")), 4);
    EXPECT_EQ(s.Insert(0, this->C(nullptr)), 4);
    EXPECT_EQ(TextOf(s), this->U("abcd"));
    TypeParam never;
    // With no text yet, position 3 is clamped to 0.
    EXPECT_EQ(never.Insert(3, this->C("x")), 1);
    EXPECT_EQ(TextOf(never), this->U("x"));
}

TYPED_TEST(TextString, DeleteCutsAtTheEnd)
{
    // A negative position moves to 0 but the count stays whole, so (-1, 2) removes "ab" and not
    // just "a". A count past the end is cut, and a position at or past the end removes nothing.
    // The result is the length that remains.
    struct Case {
        int pos, n, length;
        const char* result;
    } cases[] = {
        {1, 100, 1, "a"}, {4, 1, 4, "abcd"}, {1, 2, 2, "ad"},   {-1, 2, 2, "cd"},
        {1, -3, 4, "abcd"}, {0, 4, 0, ""},   {9, 1, 4, "abcd"},
    };
    for (const Case& c : cases) {
        TypeParam s = this->Make("abcd");
        EXPECT_EQ(s.Delete(c.pos, c.n), c.length) << c.pos << "," << c.n;
        EXPECT_EQ(TextOf(s), this->U(c.result)) << c.pos << "," << c.n;
        EXPECT_EQ(s.GetString()[s.GetLength()], 0);
    }
    EXPECT_EQ(TypeParam().Delete(0, 1), 0);
}

TYPED_TEST(TextString, SlicesStayInsideTheText)
{
    enum Op { Left, Right, Mid };
    // Left and Right ignore b. Mid moves a negative start to 0 and keeps the count, so (-3, 6)
    // gives all six characters. Counts are cut at the end of the text, and negative ones give an
    // empty slice.
    struct Case {
        Op op;
        int a, b;
        const char* result;
    } cases[] = {
        {Left, 2, 0, "ab"},   {Left, -1, 0, ""},    {Left, 99, 0, "abcdef"}, {Right, 2, 0, "ef"},
        {Right, 99, 0, "abcdef"}, {Right, -1, 0, ""}, {Mid, 2, 10, "cdef"}, {Mid, -3, 6, "abcdef"},
        {Mid, 7, 2, ""},      {Mid, 1, 2, "bc"},    {Mid, 6, 1, ""},         {Mid, 2, -1, ""},
    };
    const TypeParam s = this->Make("abcdef");
    for (const Case& c : cases) {
        const TypeParam r = c.op == Left ? s.Left(c.a) : c.op == Right ? s.Right(c.a) : s.Mid(c.a, c.b);
        EXPECT_EQ(TextOf(r), this->U(c.result)) << int(c.op) << " " << c.a << "," << c.b;
        // A slice is a copy of exactly its characters.
        EXPECT_EQ(r.GetCapacity(), r.GetLength());
    }
    // Slicing a string that was never set gives another one without a buffer.
    EXPECT_EQ(TypeParam().Left(3).GetString(), nullptr);
}

TYPED_TEST(TextString, ReleaseBufferFindsTheEnd)
{
    TypeParam s;
    // The caller writes straight into the buffer, so the string does not know the new length until
    // ReleaseBuffer is called.
    auto* p = s.GetBuffer(10);
    ASSERT_NE(p, nullptr);
    p[0] = 'h';
    p[1] = 'i';
    p[2] = 0;
    // -1 asks for the length up to the first zero, which the caller must have written: 2 for "hi".
    s.ReleaseBuffer(-1);
    EXPECT_EQ(s.GetLength(), 2);
    EXPECT_EQ(TextOf(s), this->U("hi"));

    // An explicit length cuts the text there without looking for a zero.
    s.ReleaseBuffer(1);
    EXPECT_EQ(TextOf(s), this->U("h"));
    // Lengths beyond the capacity are refused.
    s.ReleaseBuffer(s.GetCapacity() + 1);
    EXPECT_EQ(s.GetLength(), 1);
    // Must do nothing when there is no buffer to search.
    TypeParam().ReleaseBuffer(-1);
}

TYPED_TEST(TextString, CopyStringIsAnOwnedBlock)
{
    const TypeParam s = this->Make("abc");
    auto* copy = s.CopyString();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, s.GetString());
    // The copy is aligned to 32 bytes and goes back through VXI_Free, not through delete.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(copy) % 32, 0u);
    EXPECT_EQ(typename TestFixture::Text(copy), this->U("abc"));
    VXI_Free(copy);
    TypeParam emptied = this->Make("abc");
    emptied.Empty();
    // The buffer is still there, but with length 0 there is nothing to copy and the answer is
    // null.
    EXPECT_EQ(emptied.CopyString(), nullptr);
}

TYPED_TEST(TextString, GetAtAndSetAtIgnoreOutOfRange)
{
    TypeParam s = this->Make("abc");
    EXPECT_EQ(s.GetAt(1), 'b');
    // Index 3 is the place of the ending zero and already counts as out of range. SetAt must leave
    // it alone, or the text would lose its end.
    EXPECT_EQ(s.GetAt(3), 0);
    EXPECT_EQ(s.GetAt(-1), 0);
    s.SetAt(1, 'X');
    s.SetAt(3, 'Y');
    s.SetAt(-1, 'Y');
    EXPECT_EQ(TextOf(s), this->U("aXc"));
    TypeParam().SetAt(0, 'a');
}

// A null text with a length copies nothing and sets no length over garbage.
TYPED_TEST(TextString, NullTextWithLengthCopiesNothing)
{
    const TypeParam constructed(this->C(nullptr), 5);
    EXPECT_EQ(constructed.GetLength(), 0);
    EXPECT_EQ(constructed.GetString(), nullptr);

    TypeParam s = this->Make("abc");
    s.Append(this->C(nullptr), 3);
    EXPECT_EQ(TextOf(s), this->U("abc"));
    s.SetString(this->C(nullptr), 5);
    EXPECT_EQ(s.GetLength(), 0);
    // The old buffer is kept but must start with a zero, so that no part of "abc" can still be
    // read.
    EXPECT_EQ(s.GetString()[0], 0);

    TypeParam set = this->Make("abc");
    set.SetString(this->C("xyz"), 0);
    EXPECT_EQ(set.GetLength(), 0);
    set = this->C(nullptr);
    EXPECT_EQ(set.GetLength(), 0);
}

// Text taken from the string itself stays valid while the string grows.
TYPED_TEST(TextString, OwnTextAsArgument)
{
    TypeParam s = this->Make("abc");
    s.Append(s);
    EXPECT_EQ(TextOf(s), this->U("abcabc"));
    s.Append(s.GetString(), 2);
    EXPECT_EQ(TextOf(s), this->U("abcabcab"));
    // Moves the text within its own buffer: from index 2, "abcabcab" leaves "cabcab".
    s.SetString(s.GetString() + 2);
    EXPECT_EQ(TextOf(s), this->U("cabcab"));
    // The source is "cab", the first three characters, and the insertion at 1 falls inside it. It
    // must be saved before the tail moves; the result is "c" + "cab" + "abcab".
    s.Insert(1, s.GetString(), 3);
    EXPECT_EQ(TextOf(s), this->U("ccababcab"));
    s.SetString(this->C("xy"));
    // The replacement is the string's own text "xy", which must stay whole while the result is
    // written: "xy" for the "x", then the old "y".
    s.Replace(this->C("x"), s.GetString());
    EXPECT_EQ(TextOf(s), this->U("xyy"));
    // Both arguments point into the buffer that receives the result, so the old text has to last
    // until formatting is done.
    s.Format(this->C("%s/%s"), s.GetString(), s.GetString());
    EXPECT_EQ(TextOf(s), this->U("xyy/xyy"));
    s = s;
    EXPECT_EQ(TextOf(s), this->U("xyy/xyy"));
}

TYPED_TEST(TextString, CopiesAreDeep)
{
    TypeParam a = this->Make("abc");
    a.GetBuffer(50);
    TypeParam b(a);
    // A copy takes room for the text only, not the spare capacity of its source.
    EXPECT_EQ(b.GetCapacity(), 3);
    EXPECT_NE(b.GetString(), a.GetString());
    b.SetAt(0, 'X');
    EXPECT_EQ(TextOf(a), this->U("abc"));

    TypeParam c;
    c = a;
    c.Append(this->C("d"));
    EXPECT_EQ(TextOf(a), this->U("abc"));
    EXPECT_EQ(TextOf(c), this->U("abcd"));
    EXPECT_EQ(TypeParam(TypeParam()).GetString(), nullptr);
}

TYPED_TEST(TextString, AppendOperators)
{
    TypeParam s;
    s += this->C("ab");
    s += this->C(nullptr);
    s += this->Make("cd");
    s += static_cast<unsigned char>('e');
    s.AppendChar('f');
    EXPECT_EQ(TextOf(s), this->U("abcdef"));

    // One character at a time grows by half the length, not by one.
    TypeParam t;
    int reallocations = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto* before = t.GetString();
        const int capacity = t.GetCapacity();
        t.AppendChar('x');
        // Counts a growth when the capacity changes or an existing buffer moves.
        reallocations += t.GetCapacity() != capacity || (before && t.GetString() != before);
    }
    EXPECT_EQ(t.GetLength(), 1000);
    // Growing by half reaches 1000 characters in some 17 steps after a few small ones. Growing by
    // one each time would take hundreds.
    EXPECT_LT(reallocations, 25);
}

TYPED_TEST(TextString, FormatMeasuresFirst)
{
    TypeParam s = this->Make("old");
    // Long enough that a small fixed buffer could not hold the result.
    const std::string word(5000, 'w');
    const auto* wide = this->C(word.c_str());
    // For both types %s takes text of the string's own characters, so the wide string expects
    // char16_t text here.
    s.Format(this->C("%s_(%dx%d)%04d"), wide, 1920, 1080, 7);
    EXPECT_EQ(TextOf(s), this->U((word + "_(1920x1080)0007").c_str()));
    s.Format(this->C(""));
    // An empty format leaves an emptied string with its buffer, while a null format below leaves
    // the old text as it was.
    EXPECT_EQ(s.GetLength(), 0);
    ASSERT_NE(s.GetString(), nullptr);

    TypeParam kept = this->Make("kept");
    kept.Format(this->C(nullptr));
    EXPECT_EQ(TextOf(kept), this->U("kept"));
}

// Narrow only: numbers use '.' whatever LC_NUMERIC says.
TEST(NarrowString, FormatIgnoresTheUserLocale)
{
    // The German locale would print a comma, as in 1,500000. The test is skipped where that locale
    // is not installed, since it would prove nothing.
    const NumericLocale german("de_DE.UTF-8");
    if (!german.Active())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    CVXString s;
    s.Format("%f:%f", 1.5, -0.25);
    EXPECT_STREQ(s.GetString(), "1.500000:-0.250000");
}

TEST(NarrowString, FailedFormatKeepsTheText)
{
    // The failure shows up only while formatting, so the old text must not be given up before the
    // outcome is known.
    CVXString s("kept");
    // The C locale has no byte for the euro sign: vsnprintf fails. (GCC
    // cannot see that and warns of the multibyte output it would need.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-overflow"
    s.Format("x%lcy", wint_t(0x20AC));
#pragma GCC diagnostic pop
    EXPECT_STREQ(s.GetString(), "kept");
}

TEST(NarrowString, ByteOperatorsAppendTheByte)
{
    CVXString s;
    // 0xE9 must go in as one raw byte, not as a number or a two-byte UTF-8 sequence. It is cast
    // back when read because a signed char would give -23.
    s += static_cast<unsigned char>(0xE9);
    s += 'a';
    EXPECT_EQ(s.GetLength(), 2);
    EXPECT_EQ(static_cast<unsigned char>(s.GetAt(0)), 0xE9);
}
