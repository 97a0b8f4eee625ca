// The four settings a contact sheet shows each class at, on real catalogue
// rows: the defaults, then what the class's kind calls for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EffectDefaults.h"
#include "SheetSettings.h"
#include "VXGLVFCatalogRow.h"

namespace {

const STVXGLVF_EFFECT_ROW& Row(const std::string& key)
{
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows())
        if (key == row.key)
            return row;
    ADD_FAILURE() << key;
    return VXGLVF_EffectRows()[0];
}

const STVXEFFECT_VALUE* Value(const STVXSHEET_SETTING& s, const std::string& name)
{
    for (const STVXEFFECT_VALUE& v : s.values)
        if (v.name == name)
            return &v;
    return nullptr;
}

VXEffectValues Parse(const std::string& line)
{
    CVXEffectDefaults d;
    std::string error;
    EXPECT_TRUE(d.Parse(line + "\n", "t.tsv", error)) << error;
    return d.Of(line.substr(0, line.find('\t')));
}

TEST(SheetSettingsTest, DefaultsFirstThenThreeFurther)
{
    for (const std::string line : {"TRWipeCircle\tu_reverse=1\tu_direction_type=0", "Blur\tu_intensity=50",
                                   "ShapeStar01\tu_pos_x=100\tu_pos_y=100", "Halo\tchoice=1\tu_outer_radius=1000"}) {
        const auto settings = VXSheetSettings(Row(line.substr(0, line.find('\t'))), Parse(line));
        ASSERT_EQ(settings.size(), 4u) << line;
        EXPECT_TRUE(settings[0].caption.empty()) << line;
        EXPECT_EQ(settings[0].moment.progress, 0.5f);
        EXPECT_EQ(settings[0].moment.time, 1.0f);
    }
}

TEST(SheetSettingsTest, TransitionsAtQuarterPointsAndAnotherVariant)
{
    const auto s = VXSheetSettings(Row("TRWipeCircle"), Parse("TRWipeCircle\tu_reverse=1\tu_direction_type=0"));
    EXPECT_EQ(s[1].moment.progress, 0.25f);
    EXPECT_EQ(s[2].moment.progress, 0.75f);
    ASSERT_NE(Value(s[3], "u_direction_type"), nullptr);
    EXPECT_EQ(Value(s[3], "u_direction_type")->numbers[0], 1.0f);
    EXPECT_EQ(Value(s[3], "u_reverse")->numbers[0], 1.0f); // the direction of play is not a variant
}

TEST(SheetSettingsTest, AnimatedClassesAtOtherTimes)
{
    const auto s = VXSheetSettings(Row("Halo"), Parse("Halo\tchoice=1\tu_outer_radius=1000"));
    for (int i = 1; i < 4; ++i) {
        EXPECT_NE(s[size_t(i)].moment.time, 1.0f);
        EXPECT_EQ(Value(s[size_t(i)], "u_outer_radius")->numbers[0], 1000.0f);
    }
}

// The other times are no rest position of a motion with a period of 1/2,
// 1, 2 or 4 seconds: such a motion is well away from its start there.
TEST(SheetSettingsTest, OtherTimesMissTheRestPositionsOfCommonPeriods)
{
    const auto s = VXSheetSettings(Row("Halo"), Parse("Halo\tchoice=1\tu_outer_radius=1000"));
    for (int i = 1; i < 4; ++i)
        for (double period : {0.5, 1.0, 2.0, 4.0}) {
            const double t = s[size_t(i)].moment.time;
            EXPECT_GT(std::fabs(std::sin(2.0 * 3.14159265358979 * t / period)), 0.25) << t << " s, period " << period;
        }
}

TEST(SheetSettingsTest, StillClassesMoveTheirValuesToTheScaleEnds)
{
    const auto s = VXSheetSettings(Row("Blur"), Parse("Blur\tu_intensity=50"));
    EXPECT_EQ(Value(s[1], "u_intensity")->numbers[0], 0.0f);
    EXPECT_EQ(Value(s[2], "u_intensity")->numbers[0], 100.0f);
    EXPECT_EQ(s[1].caption, "u_intensity=0");
}

// A still class's cells never repeat its defaults or each other (a time
// changes nothing there): a value at an end of its scale is not moved to
// that end again, and a single value fills the row halfway to its ends.
TEST(SheetSettingsTest, StillClassesRepeatNoCell)
{
    const struct {
        const char* line;
        size_t cells;
    } cases[] = {
        {"Blur\tu_intensity=50", 4}, {"Blur\tu_intensity=0", 4}, {"Mosaic\tu_pixel_size=100", 4},
        {"Sharpen\tu_intensity=100", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto s = VXSheetSettings(Row(std::string(c.line).substr(0, std::string(c.line).find('\t'))), Parse(c.line));
        EXPECT_EQ(s.size(), c.cells);
        for (size_t i = 0; i < s.size(); ++i)
            for (size_t j = i + 1; j < s.size(); ++j) {
                bool same = s[i].values.size() == s[j].values.size();
                for (size_t k = 0; same && k < s[i].values.size(); ++k)
                    same = s[i].values[k].numbers == s[j].values[k].numbers;
                EXPECT_FALSE(same) << "cells " << i << " and " << j << " (" << s[i].caption << ", " << s[j].caption << ")";
            }
    }
}

} // namespace
