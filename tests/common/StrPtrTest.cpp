/*
 * Checks CVXStrPtr, a slice made of a pointer and a length over text that need not end where the
 * slice does. The tests cover the integer check, reading numbers, and comparison with
 * zero-terminated text and with other slices. A null pointer or a length of 0 makes an empty
 * slice. The length bounds comparisons and IsIntStr, but not the reading of numbers.
 */
#include <gtest/gtest.h>

#include <climits>

#include "TextCases.h"
#include "VXStrPtr.h"

TEST(TextSlice, IsIntStr)
{
    // IsIntStr looks at the characters, not at the form of a number: "12+3" passes with its sign
    // in the middle, while a point or a space fails. Length 4 keeps the 'x' of "12+3x" out of
    // sight, length 5 takes it in.
    struct Case {
        const char* text;
        int length, result;
    } cases[] = {
        {"12+3x", 4, 1}, {"12+3x", 5, 0}, {"1.5", 3, 0}, {"-7", 2, 1}, {"", 0, 0},
        {"5", 0, 0},     {nullptr, 3, 0}, {" 1", 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVXStrPtr(c.text, c.length).IsIntStr(), c.result) << (c.text ? c.text : "null");
}

// Numbers read as strtol/strtod read them, past the slice while digits follow.
TEST(TextSlice, ReadsNumbers)
{
    // "12345" with length 2 still reads as 12345, as the digits go on past the slice. Values too
    // large for int stop at INT_MAX or INT_MIN instead of wrapping.
    struct IntCase {
        const char* text;
        int length, value;
    } ints[] = {
        {"42", 2, 42},         {"-17;", 3, -17},        {"  +8", 4, 8},       {"12345", 2, 12345},
        {"7abc", 4, 7},        {"abc", 3, 0},           {"99999999999", 11, INT_MAX},
        {"-99999999999", 12, INT_MIN}, {nullptr, 2, 0},
    };
    for (const IntCase& c : ints)
        EXPECT_EQ(CVXStrPtr(c.text, c.length).GetInt(), c.value) << (c.text ? c.text : "null");

    struct FloatCase {
        const char* text;
        int length;
        float value;
    } floats[] = {
        {"1.5", 3, 1.5f}, {"-0.25)", 5, -0.25f}, {"1e3", 3, 1000.0f}, {"3.75", 1, 3.75f},
        {"x", 1, 0.0f},   {nullptr, 1, 0.0f},
    };
    for (const FloatCase& c : floats)
        EXPECT_EQ(CVXStrPtr(c.text, c.length).GetFloat(), c.value) << (c.text ? c.text : "null");
}

TEST(TextSlice, ReadsNumbersWhateverTheUserLocale)
{
    // German writes the decimal point as a comma. A reader that followed the locale would stop
    // "1.5" after the 1 and take "1,5" as 1.5, so the last check expects 1.0.
    const NumericLocale german("de_DE.UTF-8");
    if (!german.Active())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(CVXStrPtr("1.5", 3).GetFloat(), 1.5f);
    EXPECT_EQ(CVXStrPtr("-2.25e1", 7).GetFloat(), -22.5f);
    EXPECT_EQ(CVXStrPtr("1,5", 3).GetFloat(), 1.0f);
}

// Signed bytes, as if the slice ended in a zero; empty slices sort first.
TEST(TextSlice, CompareWithText)
{
    // 0xE9 is -23 as a signed byte and so sorts before 'z' (122). Against empty text it still
    // gives 1, because the rule that empty comes first is applied before bytes are compared.
    struct Case {
        const char* slice;
        int length;
        const char* text;
        int result;
    } cases[] = {
        {"abc", 2, "abc", -1}, {"abc", 2, "ab", 0},  {"abc", 2, "a", 1},  {"\xE9", 1, "z", -1},
        {"z", 1, "\xE9", 1},   {"ab", 0, "a", -1},   {"ab", 0, "", 0},    {"ab", 0, nullptr, 0},
        {nullptr, 2, "a", -1}, {"\xE9", 1, "", 1},   {"\xE9", 1, nullptr, 1},
    };
    for (const Case& c : cases) {
        const CVXStrPtr slice(c.slice, c.length);
        EXPECT_EQ(slice.Comp(c.text), c.result) << c.length << (c.text ? c.text : "null");
        // IsEqual has to agree with Comp: 1 exactly where Comp gives 0.
        EXPECT_EQ(slice.IsEqual(c.text), c.result == 0 ? 1 : 0);
    }
}

TEST(TextSlice, CompareSlices)
{
    // The rows name slices of this one text by start and length. {0, 3} against {3, 2} is "abc"
    // against "ab" and gives 1, but {3, 3} against {0, 2} gives -1: its third byte, -23, is below
    // the zero that ends the shorter slice.
    const char text[] = "abcab\xE9";
    struct Case {
        int a, na, b, nb, result;
    } cases[] = {
        {0, 2, 3, 2, 0}, {0, 3, 3, 2, 1}, {3, 2, 0, 3, -1}, {0, 0, 3, 2, -1},
        {0, 2, 0, 0, 1}, {0, 0, 1, 0, 0}, {5, 1, 0, 1, -1}, {3, 3, 0, 2, -1},
    };
    for (const Case& c : cases) {
        const CVXStrPtr a(text + c.a, c.na), b(text + c.b, c.nb);
        EXPECT_EQ(a.Comp(&b), c.result) << c.a << "," << c.na << " ? " << c.b << "," << c.nb;
        EXPECT_EQ(a.IsEqual(&b), c.result == 0 ? 1 : 0);
    }
    // A null slice pointer counts as an empty slice.
    const CVXStrPtr empty, some("a", 1);
    EXPECT_EQ(empty.Comp(static_cast<const CVXStrPtr*>(nullptr)), 0);
    EXPECT_EQ(some.Comp(static_cast<const CVXStrPtr*>(nullptr)), 1);
}
