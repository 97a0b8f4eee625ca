/*
 * Checks the measuring of text in a font: widths, line heights, ascent, descent and margin. A
 * CVXFont is created from a logical font, VXI_CreateStrMeasure builds a measure on it, and the
 * results are compared with each other or with the metrics of DejaVu Sans, which must therefore be
 * installed. Without a usable font the measures answer zero. CVXGPStrMeasure wraps another measure
 * and forwards to it.
 */
#include <memory>

#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "GuiApp.h"
#include "VXFont.h"
#include "VXGPStrMeasure.h"
#include "VXLogFont.h"
#include "VXStrMeasure.h"
#include "VXWString.h"

namespace {

class StrMeasureTest : public ::testing::Test {
protected:
    // Qt needs a GUI application object before fonts can be used, so it is set up ahead of the
    // suite's first test.
    static void SetUpTestSuite() { vxtest::EnsureGuiApp(); }

    // Creates the fixture's font anew and returns a measure on it that the caller owns. The check
    // is an EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<CVXStrMeasure> Measure(const VXWChar* family, int height)
    {
        CVXLogFont logical(family, 0, height);
        EXPECT_EQ(m_pFont->Create(&logical), 1);
        return std::unique_ptr<CVXStrMeasure>(VXI_CreateStrMeasure(m_pFont.get()));
    }

    // As a fixture member the font outlives the measures, which are locals of the test bodies.
    std::unique_ptr<CVXFont> m_pFont{VXI_CreateFont()};
};

TEST_F(StrMeasureTest, WidthsGrowWithTextAndCountTrailingSpaces)
{
    auto measure = Measure(u"DejaVu Sans", 40);
    const float a = measure->GetStrWidth(u"A", 1);
    const float ab = measure->GetStrWidth(u"AB", 2);
    const float space = measure->GetStrWidth(u" ", 1);
    EXPECT_GT(a, 10.0f);
    EXPECT_GT(ab, a);
    EXPECT_GT(space, 5.0f); // a lone space is measured, not dropped
    EXPECT_NEAR(measure->GetStrWidth(u"A ", 2), a + space, 0.5f);
    EXPECT_FLOAT_EQ(measure->GetCharWidth(u'A'), a);
}

TEST_F(StrMeasureTest, ZeroWidthAnswersHalfAnUnderscore)
{
    // A text without any width is not answered with 0 but with half the width of "_".
    auto measure = Measure(u"DejaVu Sans", 40);
    const float underscore = measure->GetStrWidth(u"_", 1);
    EXPECT_FLOAT_EQ(measure->GetStrWidth(u"\u200B", 1), underscore * 0.5f); // zero-width space
}

TEST_F(StrMeasureTest, HeightsAreLineSpacingsPerLine)
{
    auto measure = Measure(u"DejaVu Sans", 40);
    const float line = measure->GetStrHeight(u"A", 1);
    EXPECT_NEAR(line, m_pFont->GetPixelHeight(), 0.01f);
    ST_FSIZE size;
    // The CR LF pair is a single break, so these 5 characters make two lines. The width is that of
    // the wider line, "AB", and not a sum.
    ASSERT_EQ(measure->GetStrSize(u"AB\r\nA", 5, size), 1);
    EXPECT_NEAR(size.height, 2 * line, 0.01f);
    EXPECT_NEAR(size.width, measure->GetStrWidth(u"AB", 2), 0.01f);
}

// At a height of 40 the expected sum is 40 * 2384 / 2048, about 46.6, so the height given is the
// em size and not the height of the cell.
TEST_F(StrMeasureTest, AscentAndDescentSpanTheFontCell)
{
    auto measure = Measure(u"DejaVu Sans", 40);
    // DejaVu Sans: ascent 1901 and descent 483 of 2048 units per em.
    EXPECT_NEAR(measure->GetAscent() + measure->GetDescent(), 40.0f * (1901 + 483) / 2048, 1.0f);
    EXPECT_FLOAT_EQ(measure->GetFontMargin(), m_pFont->GetFontMargin());
}

TEST_F(StrMeasureTest, NoTextOrNoFontMeasuresNothing)
{
    auto measure = Measure(u"DejaVu Sans", 40);
    // Starts at 1 x 1 so that the zeros checked below prove the output was written even though the
    // call answered 0.
    ST_FSIZE size{1, 1};
    EXPECT_EQ(measure->GetStrSize(nullptr, 3, size), 0);
    EXPECT_EQ(measure->GetStrSize(u"A", 0, size), 0);
    EXPECT_EQ(measure->GetStrSize(u"A", -1, size), 0);
    CVXWString empty;
    EXPECT_EQ(measure->GetStrSize(&empty, size), 0);
    EXPECT_EQ(size.width, 0.0f);
    EXPECT_EQ(size.height, 0.0f);

    // Runs once with no font and once with a font of an unknown family. Create still answers 1 for
    // the latter, so the missing family shows only in the zero measurements.
    for (auto* font : {static_cast<CVXFont*>(nullptr), m_pFont.get()}) {
        if (font) {
            CVXLogFont unknown(u"No Such Family Anywhere", 0, 30);
            ASSERT_EQ(font->Create(&unknown), 1);
        }
        std::unique_ptr<CVXStrMeasure> none(VXI_CreateStrMeasure(font));
        EXPECT_EQ(none->GetStrWidth(u"AB", 2), 0.0f);
        EXPECT_EQ(none->GetStrHeight(u"AB", 2), 0.0f);
        EXPECT_EQ(none->GetCharWidth(u'A'), 0.0f);
        EXPECT_EQ(none->GetAscent(), 0.0f);
        EXPECT_EQ(none->GetDescent(), 0.0f);
    }
}

TEST_F(StrMeasureTest, HolderForwardsOrAnswersZero)
{
    // A holder without an inner measure still clears the size it is given.
    CVXGPStrMeasure empty;
    ST_FSIZE size{1, 1};
    EXPECT_EQ(empty.GetStrSize(u"A", 1, size), 0);
    EXPECT_EQ(size.width, 0.0f);
    EXPECT_EQ(empty.GetAscent(), 0.0f);

    auto inner = Measure(u"DejaVu Sans", 40);
    const float width = inner->GetStrWidth(u"AB", 2);
    // release gives up ownership, so the unique_ptr does not delete the measure that the holder
    // now uses.
    CVXGPStrMeasure holder(inner.release());
    EXPECT_FLOAT_EQ(holder.GetStrWidth(u"AB", 2), width);
}

} // namespace
