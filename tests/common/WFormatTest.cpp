/*
 * Compares the wide string's formatter with the narrow one by running the same format and
 * arguments through both and widening the narrow result. Tables pair every format with every value
 * of one type, so adding an entry to either side widens the coverage by a whole row. The later
 * tests cover what the narrow string cannot serve as a model for: wide arguments, refused formats,
 * very long results and the user's locale.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <string>

#include "TextCases.h"
#include "VXString.h"
#include "VXWString.h"

// The wide formatter must print what the C library prints for the narrow
// string, for every format and value of these tables.
namespace {

// Narrow arguments, and their wide counterparts (texts widened, kept alive).
class Widener {
public:
    template <class T>
    T operator()(T value) { return value; }
    // Overload resolution prefers this to the template for a const char*, so texts are widened
    // while numbers pass through unchanged. Null stays null, which lets the wide formatter meet a
    // null text as well.
    const char16_t* operator()(const char* text)
    {
        return text ? m_kept.emplace_back(Widen(text)).c_str() : nullptr;
    }

private:
    // A deque, because emplace_back leaves existing elements where they are. In a vector, growth
    // would move the strings, and the pointers already handed out for short texts kept inside the
    // string object would dangle.
    std::deque<std::u16string> m_kept;
};

template <class... A>
void ExpectSameAsNarrow(const char* format, A... arguments)
{
    CVXString narrow;
    narrow.Format(format, arguments...);
    ASSERT_NE(narrow.GetString(), nullptr) << format;
    Widener widen;
    CVXWString wide;
    // The widener must outlive this call, since the format arguments point into the strings it
    // keeps.
    wide.Format(Widen(format).c_str(), widen(arguments)...);
    EXPECT_EQ(TextOf(wide), Widen(TextOf(narrow).c_str())) << "format " << format;
}

// Each format of a table against each value of its type.
template <class T, size_t F, size_t V>
void ExpectTable(const char* const (&formats)[F], const T (&values)[V])
{
    for (const char* format : formats) {
        for (const T& value : values) {
            // Reports the position instead of the value, so a null text or a NaN can be traced in
            // the same way as the rest.
            SCOPED_TRACE(::testing::Message() << "value index " << (&value - values));
            ExpectSameAsNarrow(format, value);
        }
    }
}

} // namespace

TEST(WideFormat, IntegersMatchTheCLibrary)
{
    const char* const formats[] = {
        "%d",   "%i",    "%5d",    "%-5d|", "%05d",  "%+d",    "% d",   "%+05d", "%-+6d|", "%.3d",
        "%8.3d", "%-8.3d|", "%08.3d", "%.0d", "%5.0d", "%u",    "%10u",  "%x",    "%X",     "%08X",
        "%.6x", "%-6x|", "%hd",    "%hu",   "%hhd",  "%hhx",
        "%%%d%%",
    };
    // Several values overflow the short conversions: 70000 under %hd keeps its low 16 bits and
    // prints 4464, and 255 under %hhd prints -1.
    const int values[] = {0, 1, -1, 7, -42, 65, 255, 65535, 70000, INT_MAX, INT_MIN};
    ExpectTable(formats, values);

    const char* const charFormats[] = {"%c", "[%3c]", "[%-3c]", "%c!"};
    const int chars[] = {'a', ' ', '~'};
    ExpectTable(charFormats, chars);
}

TEST(WideFormat, WideIntegersMatchTheCLibrary)
{
    const char* const longFormats[] = {"%lld", "%llu", "%llx", "%20lld", "%-+22lld|", "%.20lld"};
    const long long longValues[] = {0, -1, 1LL << 40, LLONG_MAX, LLONG_MIN};
    ExpectTable(longFormats, longValues);

    const char* const sizeFormats[] = {"%zu", "%zx", "%12zu", "%zd"};
    const size_t sizeValues[] = {0, 4096, SIZE_MAX};
    ExpectTable(sizeFormats, sizeValues);
}

TEST(WideFormat, FloatsMatchTheCLibrary)
{
    const char* const formats[] = {
        "%f",  "%.0f",  "%.1f",  "%.2f", "%10.3f", "%-10.3f|", "%010.3f", "%+f", "% f",  "%F",
        "%e",  "%.3e",  "%E",    "%g",   "%G",     "%12g",     "%.3g",    "%.0g", "%-+12.4e|",
        "%lf", "%.15f",
    };
    // Covers signed zero, the smallest denormal, infinities and NaN. Values such as 2.5 under %.0f
    // and 0.125 under %.2f are exact ties, so the rounding rule shows in the output.
    const double values[] = {
        0.0,  -0.0, 1.5,    -1.5,   0.1,   2.5,    0.125, 123456.789, 1e20, -1e-5,
        1e300, 5e-324, std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
    };
    ExpectTable(formats, values);
}

TEST(WideFormat, TextsMatchTheCLibrary)
{
    const char* const formats[] = {"%s", "[%10s]", "[%-10s]", "%.2s", "[%10.2s]", "[%.7s]"};
    const char* const values[] = {"", "abc", "hello world", nullptr};
    ExpectTable(formats, values);
}

TEST(WideFormat, MixedFormatsMatchTheCLibrary)
{
    ExpectSameAsNarrow("%s_(%dx%d)%04d", "clip", 1920, 1080, 7);
    ExpectSameAsNarrow("%f:%f", 0.5, -12.25);
    ExpectSameAsNarrow("%d:%d:%d", 1, -2, 3);
    ExpectSameAsNarrow("%s=%.*f (%c)", "gain", 3, 0.0625, 'x');
    // A negative star width means left alignment and a negative star precision counts as none
    // given, so the expected text is "[    42|42    |7|     3.14]".
    ExpectSameAsNarrow("[%*d|%-*d|%.*d|%*.*f]", 6, 42, -6, 42, -1, 7, 9, 2, 3.14159);
    ExpectSameAsNarrow("no conversions at all");
}

TEST(WideFormat, WideArguments)
{
    CVXWString s;
    // In the wide formatter a plain %s takes wide text, just as %ls does. The width counts code
    // units, so one character under %5s gets four spaces before it.
    s.Format(u"%ls|%5s|%c|%lc", u"\u00E9t\u00E9", u"\u4E2D", int(u'\u00E9'), int(u'\U0000FFFD'));
    EXPECT_EQ(TextOf(s), u"\u00E9t\u00E9|    \u4E2D|\u00E9|\uFFFD");

    // A precision bounds the reading of an unterminated text.
    const char16_t unterminated[] = {u'a', u'b', u'c'};
    s.Format(u"%.2s", unterminated);
    EXPECT_EQ(TextOf(s), u"ab");

    // l is a 32-bit long, as the format strings were written for.
    s.Format(u"%ld/%lx", int32_t(-5), uint32_t(0xFFFFFFFF));
    EXPECT_EQ(TextOf(s), u"-5/ffffffff");
}

// A conversion it does not support fails as a whole and keeps the text.
TEST(WideFormat, RefusedFormatsKeepTheText)
{
    int written = 0;
    const char16_t* refused[] = {u"%n",  u"%p",    u"%q",  u"abc%", u"%hs",   u"%S",
                                 u"%#x", u"%Lf",  u"%lld%", u"%99999999999d"};
    for (const char16_t* format : refused) {
        CVXWString s(u"kept");
        // The pointer gives %n somewhere to write; written staying 0 shows that the refusal came
        // before any store. Formats such as "abc%" and "%lld%" begin well and fail at the end, so
        // no partial output may reach the string.
        s.Format(format, &written);
        EXPECT_EQ(TextOf(s), u"kept") << std::string(format, format + std::char_traits<char16_t>::length(format));
    }
    EXPECT_EQ(written, 0);
}

TEST(WideFormat, LongResultsAreMeasuredFirst)
{
    const std::u16string word(70000, u'w');
    CVXWString s;
    s.Format(u"%s%d%s", word.c_str(), 123, word.c_str());
    // Two words of 70000 units and the three digits of 123 make 140003.
    EXPECT_EQ(s.GetLength(), 140003);
    EXPECT_EQ(TextOf(s), word + u"123" + word);

    // The width alone makes this long: 9999 spaces, then the digit at index 9999.
    s.Format(u"%*d", 10000, 5);
    EXPECT_EQ(s.GetLength(), 10000);
    EXPECT_EQ(s.GetAt(9999), u'5');
}

TEST(WideFormat, FloatsIgnoreTheUserLocale)
{
    // German writes the decimal sign as a comma, so a formatter that followed the locale would
    // print 1,500000 here.
    const NumericLocale german("de_DE.UTF-8");
    if (!german.Active())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    CVXWString s;
    s.Format(u"%f:%.2f", 1.5, 2.25);
    EXPECT_EQ(TextOf(s), u"1.500000:2.25");
}
