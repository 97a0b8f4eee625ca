// The typed value list and its text form, written and read under a German
// locale (decimal comma) to show the text never follows the user's locale.
#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "ZEItemData.h"
#include "ZEValueData.h"

namespace {

// Switches the process-wide locale before each test and puts the saved one back afterwards. The
// tests fill a CZEValueData through its typed setters, turn it into text with ToText, read text
// back with FromText and inspect the entries by position (GetAt) or by key (Find). In the text, a
// prefix names the type, the key follows the underscore and the value stands in quotes.
// GetValueAddress gives an untyped address, so the cast at each use has to match the entry's type.
class ValueText : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A null locale only queries. The answer is copied into a std::string because a later
        // setlocale call may overwrite the returned buffer.
        m_saved = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "no de_DE.UTF-8 locale";
    }
    void TearDown() override { std::setlocale(LC_ALL, m_saved.c_str()); }
    std::string m_saved;
};

TEST_F(ValueText, TheExampleListIsWrittenInTheCLocale)
{
    CZEValueData list;
    // The old content shows that ToText empties its output even when it returns false for an empty
    // list.
    std::string text = "stale";
    EXPECT_FALSE(list.ToText(text));
    EXPECT_TRUE(text.empty());
    list.SetInt(101, 7);
    const float size[2] = {1.5f, 2.0f};
    list.SetFSize(3, size);
    ASSERT_TRUE(list.ToText(text));
    // Floats carry six decimals and a point, the halves of a pair are joined by a colon, and a
    // space follows the last pair too.
    EXPECT_EQ(text, "IUID_101=\"7\" FSZUID_3=\"1.500000:2.000000\" ");

    CZEValueData back;
    ASSERT_TRUE(back.FromText(text.c_str()));
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.GetAt(0)->GetType(), ZE_VALUE_INT);
    EXPECT_EQ(*static_cast<const int32_t*>(back.Find(101)->GetValueAddress()), 7);
    const auto* pair = static_cast<const SZE_FLOAT_PAIR*>(back.Find(3)->GetValueAddress());
    EXPECT_FLOAT_EQ(pair->a, 1.5f);
    EXPECT_FLOAT_EQ(pair->b, 2.0f);
}

TEST_F(ValueText, EveryKindRoundTrips)
{
    CZEValueData list;
    list.SetByte(1, 255);
    list.SetInt(2, -123456);
    list.SetFloat(3, -0.25f);
    const int32_t p[2] = {-4, 5};
    list.SetPoint(4, p);
    list.SetSize(5, p);
    // Both values are exact in binary and fit in six decimals, so writing them as text loses
    // nothing.
    const float f[2] = {0.125f, -3.5f};
    list.SetFPoint(6, f);
    list.SetFSize(7, f);
    // The list owns the string from here on, so the test does not delete it. The quotes and
    // backslashes must be escaped in the text to come back unchanged.
    list.SetObjectString(8, new CVXWString(u"Grüße \"quoted\" C:\\path"));
    list.SetObjectString(9, new CVXWString(u""));
    std::string text;
    ASSERT_TRUE(list.ToText(text));
    CZEValueData back;
    ASSERT_TRUE(back.FromText(text.c_str())) << text;
    ASSERT_EQ(back.GetCount(), 9);
    std::string again;
    back.ToText(again);
    // Comparing the two texts checks type, key, value and order of all nine entries at once.
    EXPECT_EQ(again, text);
    const auto* s = static_cast<CZESOPTRValue*>(back.Find(8));
    ASSERT_NE(s->GetString(), nullptr);
    EXPECT_EQ(std::u16string(s->GetString()->GetString()), u"Grüße \"quoted\" C:\\path");
    EXPECT_TRUE(static_cast<CZESOPTRValue*>(back.Find(9))->GetString()->IsEmpty());
}

// Text without any pair succeeds with an empty list, while a malformed pair or an unaccepted
// prefix fails and also drops the good pairs read before it.
TEST_F(ValueText, ReadingCases)
{
    const struct {
        const char* text;
        bool ok;
        int count;
    } cases[] = {
        {"IUID_5=\"12\"", true, 1},
        {"IUID_5=\"12\" FOO_6=\"1\"", false, 0},
        {"no equals sign at all", true, 0},
        {"", true, 0},
        {"IUID_5=\"12\" SOUKUID_7=\"\"", false, 0},
        {"IUID_5=\"12\" OPTRUID_7=\"\"", false, 0},
        {"IUID5=\"12\"", false, 0},
        {"iuid_5=\"12\"", false, 0},
        // A pair that cannot be read after the first fails the whole text.
        {"IUID_5=\"12\" IUID_6=\"13", false, 0},
        {"IUID_5=\"12\" IUID_6=13", false, 0},
        {"IUID_5=\"12\"    ", true, 1},
        // A crafted string cannot close early and add keys of its own.
        {"SOSTRUID_1=\"a\\\" IUID_99=\\\"1\" ", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CZEValueData list;
        list.SetInt(1000, 1); // emptied by every read
        EXPECT_EQ(list.FromText(c.text), c.ok);
        EXPECT_EQ(list.GetCount(), c.count);
        // Key 99 occurs inside the quoted string of the last case, so finding it would mean that
        // an escaped quote had ended the value.
        EXPECT_EQ(list.Find(99), nullptr);
    }
    CZEValueData list;
    EXPECT_FALSE(list.FromText(nullptr));
}

// Numbers are read leniently: 300 as a byte keeps its low eight bits (300 - 256 = 44), "  +17abc"
// stops at the letter and gives 17, and "x" gives 0. Integers out of range, keys included, clamp
// to the int32_t limits.
TEST_F(ValueText, NumbersOfAnyContent)
{
    const struct {
        const char* text;
        int key;
        int32_t value;
    } ints[] = {
        {"BUID_1=\"300\"", 1, 44},
        {"IUID_ -2=\"  +17abc\"", -2, 17},
        {"IUID_3=\"99999999999999999999\"", 3, INT32_MAX},
        {"IUID_4=\"-99999999999999999999\"", 4, INT32_MIN},
        {"IUID_99999999999=\"x\"", INT32_MAX, 0},
    };
    for (const auto& c : ints) {
        SCOPED_TRACE(c.text);
        CZEValueData list;
        ASSERT_TRUE(list.FromText(c.text));
        ASSERT_EQ(list.GetCount(), 1);
        const CZETypeValue* v = list.GetAt(0);
        EXPECT_EQ(v->m_nKey, c.key);
        // The read has to be as wide as the stored type, hence the separate branch for a byte.
        const int32_t read = v->GetType() == ZE_VALUE_BYTE ? *static_cast<const uint8_t*>(v->GetValueAddress())
                                                          : *static_cast<const int32_t*>(v->GetValueAddress());
        EXPECT_EQ(read, c.value);
    }
    CZEValueData list;
    // The comma ends the number in "1,5", giving 1.0; parsing by the German locale would give 1.5.
    // In the pair, "junk" reads as 0 without failing the text.
    ASSERT_TRUE(list.FromText("FUID_1=\" 2.5\" FPTUID_2=\"1e99:junk\" FUID_3=\"1,5\""));
    EXPECT_FLOAT_EQ(*static_cast<const float*>(list.Find(1)->GetValueAddress()), 2.5f);
    const auto* pair = static_cast<const SZE_FLOAT_PAIR*>(list.Find(2)->GetValueAddress());
    // A lower bound accepts either infinity or the largest float for a number beyond the float
    // range.
    EXPECT_GT(pair->a, 1e38f);
    EXPECT_EQ(pair->b, 0.0f);
    EXPECT_FLOAT_EQ(*static_cast<const float*>(list.Find(3)->GetValueAddress()), 1.0f);
}

TEST_F(ValueText, SettersReplaceInPlace)
{
    CZEValueData list;
    list.SetInt(1, 1);
    list.SetInt(2, 2);
    // Set by hand so that the reset to -1 shows; replacing a value resets the cursor although
    // count and order stay the same.
    list.m_nCursor = 1;
    list.SetInt(1, 10);
    EXPECT_EQ(list.m_nCursor, -1);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetAt(0)->m_nKey, 1);
    EXPECT_EQ(*static_cast<const int32_t*>(list.GetAt(0)->GetValueAddress()), 10);
    list.SetObjectString(3, new CVXWString(u"a"));
    list.SetObjectString(3, new CVXWString(u"b")); // the first string is freed
    EXPECT_EQ(list.GetCount(), 3);
}

// A key set again as another kind holds the new kind in the old place: the
// held value is never written (or freed) as if it were the new kind's.
TEST_F(ValueText, ASetOfAnotherKindReplacesTheValue)
{
    CZEValueData list;
    list.SetInt(1, 7);
    list.SetObjectString(2, new CVXWString(u"text"));
    list.SetFloat(3, 0.5f);
    list.SetObjectString(1, new CVXWString(u"now a text")); // the int goes
    list.SetInt(2, 99);                                   // the text is freed
    const float pair[2] = {1.5f, 2.5f};
    list.SetFPoint(3, pair);
    // A null reference still counts as a value: key 3 keeps its entry, now of the object pointer
    // type.
    list.SetObjectRef(3, nullptr);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(0)->m_nKey, 1);
    ASSERT_EQ(list.GetAt(0)->GetType(), ZE_VALUE_SOPTR);
    EXPECT_EQ(*static_cast<CZESOPTRValue*>(list.GetAt(0))->GetString(), CVXWString(u"now a text"));
    EXPECT_EQ(list.GetAt(1)->m_nKey, 2);
    ASSERT_EQ(list.GetAt(1)->GetType(), ZE_VALUE_INT);
    EXPECT_EQ(*static_cast<const int32_t*>(list.GetAt(1)->GetValueAddress()), 99);
    EXPECT_EQ(list.GetAt(2)->GetType(), ZE_VALUE_OBJPTR);

    // As a stored text unit's values give it: one id as a text and an int.
    CZEValueData read;
    // Reading replaces repeated keys as the setters do: key 200 goes from text to int to text,
    // leaving one entry with the last value.
    ASSERT_TRUE(read.FromText(R"(SOSTRUID_200="Hi" IUID_200="7" SOSTRUID_200="again")"));
    ASSERT_EQ(read.GetCount(), 1);
    ASSERT_EQ(read.GetAt(0)->GetType(), ZE_VALUE_SOPTR);
    EXPECT_EQ(*static_cast<CZESOPTRValue*>(read.GetAt(0))->GetString(), CVXWString(u"again"));
}

} // namespace
