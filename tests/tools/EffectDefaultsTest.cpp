// The defaults tables of contact sheets and look tests: what a line holds,
// and the malformed lines that must stop a sheet rather than render wrong.
#include <gtest/gtest.h>

#include <string>

#include "EffectDefaults.h"

namespace {

// The text mixes line ends, puts a space after a tab, and leaves blanks around '=' and at the end
// of a line, so " u_amount = 0.25 " must still give the name "u_amount" and the number 0.25.
TEST(EffectDefaultsTest, ReadsValuesPerClassSkippingCommentsAndBlanks)
{
    CVXEffectDefaults defaults;
    std::string error;
    ASSERT_TRUE(defaults.Parse("# comment\n\nBlur\tu_intensity=4\r\nTint\tu_color=1,0.5,0,1\t u_amount = 0.25 \n",
                               "t.tsv", error))
        << error;
    EXPECT_EQ(defaults.Size(), 2u);
    const VXEffectValues& tint = defaults.Of("Tint");
    ASSERT_EQ(tint.size(), 2u);
    EXPECT_EQ(tint[0].name, "u_color");
    EXPECT_EQ(tint[0].numbers, (std::vector<float>{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(tint[1].name, "u_amount");
    EXPECT_EQ(tint[1].numbers, std::vector<float>{0.25f});
    // A class without a line gives an empty list, not an error.
    EXPECT_TRUE(defaults.Of("Unknown").empty());
}

TEST(EffectDefaultsTest, MalformedLinesNameFileAndLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"Blur\tu_intensity\n", "t.tsv:1: 'u_intensity' is not name=value"},
        {"Blur\tu_intensity=four\n", "not a number"},
        {"Blur\tu_v=1,2,3,4,5\n", "1 to 4 numbers"},
        {"Blur\tu_v=1\n\nBlur\tu_v=2\n", "t.tsv:3: Blur is given twice"},
        {"\tu_v=1\n", "no class key"},
    };
    for (const auto& c : cases) {
        CVXEffectDefaults defaults;
        std::string error;
        EXPECT_FALSE(defaults.Parse(c.text, "t.tsv", error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

} // namespace
