/*
 * Checks how a text measures its runs, adds them up to lines and a box, and lowers a font height
 * until the text stays within the page limit. SetLines replaces the line array, and expected sizes
 * are worked out from smaller measures of the same text, so they don't depend on exact font
 * metrics. The box is cached, so a direct change to the lines needs InvalidData before the next
 * reading. FitFontHeight answers 0 when the wanted height fits, 4 when it was lowered and 3 when
 * no height can be given.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TextObjectTest.h"
#include "VXGCUnitMgr.h"
#include "VXGPText.h"
#include "VXLogFont.h"
#include "VXRGPStrAtt.h"
#include "VXWString.h"

namespace {

// A text on a 1920x1080 page (ratio 0.7) whose lines are built run by run;
// maxPage 4096 gives the page limit L = 1920, 1024 gives 480.
class GPTextLayoutTest : public vxtest::TextObjectTest {
protected:
    // Line 0 exists after Create; runs after the first take other heights.
    void SetLines(const std::vector<std::vector<std::u16string>>& lines, const std::vector<int>& heights = {})
    {
        CVXGPStrLineArray& array = *m_text.GetLines();
        CVXGPString& model = *array.Get(0)->Get(0);
        std::vector<std::unique_ptr<CVXGPStrLine>> built;
        // Counts runs through all the lines, not per line: with two runs in each line, heights[2]
        // goes to the first run of the second. Runs beyond the list keep the model's font.
        size_t n = 0;
        for (const auto& texts : lines) {
            auto line = std::make_unique<CVXGPStrLine>();
            for (const auto& text : texts) {
                CVXGPString* run = m_text.CopyRun(model, 0);
                ASSERT_NE(run, nullptr);
                run->m_strText.SetString(text.c_str(), int(text.size()));
                if (n < heights.size()) {
                    CVXLogFont font(u"DejaVu Sans", 0, heights[n]);
                    m_text.ApplyPart(*run, 1, &font);
                }
                ++n;
                line->Add(run);
            }
            built.push_back(std::move(line));
        }
        array.DeleteAll();
        for (auto& line : built)
            array.Add(line.release());
        // The array was changed behind the text's back, so a box computed earlier would still
        // count as valid without this call.
        m_text.InvalidData();
    }
    CVXGPStrLine& Line(int i) { return *m_text.GetLines()->Get(i); }
    CVXGPString& Run(int line, int run) { return *Line(line).Get(run); }
    float Width(int line, int run) { return m_text.GetRunWidth(Run(line, run)); }
};

TEST_F(GPTextLayoutTest, RunMeasuresFollowTheFontAndEmptyTextMeasuresA)
{
    SetLines({{u"Hello"}});
    CVXGPString& run = Run(0, 0);
    ST_FSIZE size;
    m_text.MeasureRun(run, u"Hello", 5, size);
    EXPECT_GT(size.width, 0.0f);
    EXPECT_FLOAT_EQ(m_text.GetRunWidth(run), size.width);
    EXPECT_GT(m_text.GetRunAscent(run), 0.0f);
    EXPECT_GT(m_text.GetRunDescent(run), 0.0f);

    ST_FSIZE a;
    m_text.MeasureRun(run, u"A", 1, a);
    ST_FSIZE empty;
    m_text.MeasureRun(run, nullptr, 0, empty);
    EXPECT_EQ(empty.width, 0.0f);
    EXPECT_FLOAT_EQ(empty.height, a.height);

    run.m_strText.Empty();
    EXPECT_EQ(m_text.GetRunWidth(run), 0.0f);
    EXPECT_FLOAT_EQ(m_text.GetRunHeight(run), a.height);

    // A larger measuring height gives a wider string.
    ST_FSIZE small, large;
    m_text.MeasureRunAt(run, 20, u"Hello", 5, small);
    m_text.MeasureRunAt(run, 80, u"Hello", 5, large);
    EXPECT_GT(large.width, small.width);
}

TEST_F(GPTextLayoutTest, RunWithoutAttributeMeasuresZero)
{
    CVXGPString bare(nullptr);
    bare.m_strText.SetString(u"abc");
    // Starting at 5 shows that MeasureRun writes the zeroes itself and doesn't just leave the size
    // untouched.
    ST_FSIZE size{5.0f, 5.0f};
    m_text.MeasureRun(bare, u"abc", 3, size);
    EXPECT_EQ(size.width, 0.0f);
    EXPECT_EQ(size.height, 0.0f);
    EXPECT_EQ(m_text.GetRunWidth(bare), 0.0f);
    EXPECT_EQ(m_text.GetRunHeight(bare), 0.0f);
    EXPECT_EQ(m_text.GetRunAscent(bare), 0.0f);
    EXPECT_EQ(m_text.GetRunDescent(bare), 0.0f);
}

TEST_F(GPTextLayoutTest, LineSizeSumsWidthsAndBoundComesFromTheTallestRun)
{
    // The tallest run stands in the middle, so taking the first or the last run's height would
    // fail the test.
    SetLines({{u"ab", u"CD", u"ef"}}, {40, 80, 60});
    ST_FSIZE bound;
    const ST_FSIZE size = m_text.GetLineSize(Line(0), &bound);
    EXPECT_NEAR(size.width, Width(0, 0) + Width(0, 1) + Width(0, 2), 0.01f);
    CVXGPString& tall = Run(0, 1);
    EXPECT_FLOAT_EQ(size.height, m_text.GetRunAscent(tall) + m_text.GetRunDescent(tall));
    // Half the tallest font height times the page ratio, 0.5 x 80 x 0.7 = 28, is added once to the
    // width and once to the height.
    const float margin = 0.5f * 80 * 0.7f;
    EXPECT_NEAR(bound.width, size.width + margin, 0.01f);
    ST_FSIZE tallSize;
    m_text.MeasureRun(tall, u"CD", 2, tallSize);
    EXPECT_NEAR(bound.height, tallSize.height + margin, 0.01f);

    CVXGPStrLine empty;
    const ST_FSIZE none = m_text.GetLineSize(empty, &bound);
    EXPECT_EQ(none.width, 0.0f);
    EXPECT_EQ(none.height, 0.0f);
    EXPECT_EQ(bound.height, 0.0f);
}

TEST_F(GPTextLayoutTest, LineExtentAddsHalfTheBoundAtTheEdgesAndAllOfItForOneLine)
{
    SetLines({{u"one"}, {u"two"}, {u"three"}});
    ST_FSIZE bound;
    const ST_FSIZE size = m_text.GetLineSize(Line(0), &bound);
    ASSERT_GT(bound.height, size.height);
    // An outer line gets half the surplus of bound over size. With a size of 50 and a bound of 80
    // that makes 65, while a sole line gets the full 80 and a middle one just 50.
    const float half = (bound.height - size.height) * 0.5f + size.height;
    struct Case {
        int index;
        int count;
        float expected;
    };
    for (const Case& c : {Case{0, 1, bound.height}, Case{0, 3, half}, Case{2, 3, half}}) {
        SCOPED_TRACE(c.index * 10 + c.count);
        ST_FSIZE own;
        const ST_FSIZE line = m_text.GetLineSize(Line(c.index), &own);
        const float expected = c.index == 0 ? c.expected : (own.height - line.height) * 0.5f + line.height;
        EXPECT_NEAR(m_text.GetLineExtent(c.index, c.count).height, expected, 0.01f);
    }
    EXPECT_NEAR(m_text.GetLineExtent(1, 3).height, m_text.GetLineSize(Line(1), nullptr).height, 0.01f);
    EXPECT_EQ(m_text.GetLineExtent(5, 3).height, 0.0f);
}

TEST_F(GPTextLayoutTest, TextBoxAndBoundAreEvenAndKeptUntilInvalidated)
{
    SetLines({{u"short"}, {u"a longer line"}, {u"mid"}});
    EXPECT_EQ(m_text.IsValidTextBox(), 0);
    const CVXSize box = m_text.GetTextBox();
    EXPECT_EQ(m_text.IsValidTextBox(), 1);

    float sumHeight = 0, sumExtent = 0;
    for (int i = 0; i < 3; ++i) {
        sumHeight += m_text.GetLineSize(Line(i), nullptr).height;
        sumExtent += m_text.GetLineExtent(i, 3).height;
    }
    ST_FSIZE widestBound;
    const float widest = m_text.GetLineSize(Line(1), &widestBound).width;
    // Cuts the fraction, then lifts an odd number by one: 101.9 gives 101 and then 102, but 100.9
    // gives 100. It is applied to the sums, not to each line.
    const auto even = [](float v) { return int(v) + int(v) % 2; };
    EXPECT_EQ(box.width, even(widest + 2 * 14 * 0.7f));
    EXPECT_EQ(box.height, even(sumHeight));
    const CVXSize bound = m_text.GetBoundSize();
    EXPECT_EQ(bound.width, even(widestBound.width));
    EXPECT_EQ(bound.height, even(sumExtent));
    EXPECT_EQ(box.width % 2, 0);
    EXPECT_EQ(bound.height % 2, 0);

    // Kept while valid, recomputed after an invalidation.
    Run(1, 0).m_strText.SetString(u"x");
    // Writing to the run directly invalidates nothing, so the old width is answered although the
    // line is now just "x".
    EXPECT_EQ(m_text.GetTextBox().width, box.width);
    m_text.InvalidData();
    EXPECT_LT(m_text.GetTextBox().width, box.width);
}

TEST_F(GPTextLayoutTest, PageLenIsStrictlyBelowTheLimit)
{
    // L = 4096 x 1920 / 4096.
    CVXGPTextLinker& linker = *m_text.GetLinker();
    EXPECT_EQ(linker.FitsPageLen(1918.5f), 1);
    EXPECT_EQ(linker.FitsPageLen(1919.0f), 1);
    // This length is below 1920 and is refused all the same, as if it were rounded up to 1920
    // before a strict comparison; 1919.0 still fits.
    EXPECT_EQ(linker.FitsPageLen(1919.2f), 0);
    EXPECT_EQ(linker.FitsPageLen(1920.0f), 0);

    CVXGPText unlimited(nullptr);
    ASSERT_EQ(unlimited.Create(&m_font), 1);
    EXPECT_EQ(unlimited.GetLinker()->FitsPageLen(1.0f), 0);
    int height = 40;
    EXPECT_EQ(unlimited.FitFontHeight(ST_GPTEXT_SEL::Caret(0, 0, 0), height), 3);
    EXPECT_EQ(height, 40);
}

// A fitted height fits and the next one up does not.
void ExpectFitted(CVXGPText& text, const ST_GPTEXT_SEL& sel, int wanted)
{
    int height = wanted;
    ASSERT_EQ(text.FitFontHeight(sel, height), 4);
    EXPECT_LT(height, wanted);
    int same = height;
    EXPECT_EQ(text.FitFontHeight(sel, same), 0);
    EXPECT_EQ(same, height);
    int above = height + 1;
    EXPECT_NE(text.FitFontHeight(sel, above), 0);
}

TEST_F(GPTextLayoutTest, FontHeightFitsAtACaretOrAnswersThree)
{
    SetLines({{u"Title text"}, {u"second"}});
    m_text.SetMaxPageSize(1024); // L = 480
    const ST_GPTEXT_SEL inside = ST_GPTEXT_SEL::Caret(0, 0, 3);
    int height = 40;
    EXPECT_EQ(m_text.FitFontHeight(inside, height), 0);
    EXPECT_EQ(height, 40);
    ExpectFitted(m_text, inside, 400);
    ExpectFitted(m_text, ST_GPTEXT_SEL::Caret(0, 0, -1), 400);

    // Nothing between the run's own height and the one wanted.
    height = 41;
    SetLines({{u"a very long line of text that is much too wide for the page"}});
    EXPECT_EQ(m_text.FitFontHeight(ST_GPTEXT_SEL::Caret(0, 0, 2), height), 3);
    EXPECT_EQ(height, 41);
}

TEST_F(GPTextLayoutTest, FontHeightFitsOverARange)
{
    SetLines({{u"ab", u"cdef"}, {u"middle"}, {u"gh", u"ij"}, {u"after"}});
    m_text.SetMaxPageSize(1024);
    const ST_GPTEXT_SEL range{0, 1, 2, 2, 0, 1};
    int height = 40;
    EXPECT_EQ(m_text.FitFontHeight(range, height), 0);
    ExpectFitted(m_text, range, 500);
    // A range within one run.
    ExpectFitted(m_text, ST_GPTEXT_SEL{1, 0, 1, 1, 0, 4}, 500);
}

TEST_F(GPTextLayoutTest, BadSelectionsAnswerThree)
{
    int height = 40;
    EXPECT_EQ(m_text.FitFontHeight(ST_GPTEXT_SEL{}, height), 3);
    EXPECT_EQ(m_text.FitFontHeight(ST_GPTEXT_SEL::Caret(7, 0, 0), height), 3);
    EXPECT_EQ(m_text.FitFontHeight(ST_GPTEXT_SEL{0, 5, 9, 0, 9, 9}, height), 0);
    EXPECT_EQ(height, 40);
}

} // namespace
