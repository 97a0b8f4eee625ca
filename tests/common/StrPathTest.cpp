/*
 * Checks how text becomes outlines. CVXPath turns a string in a font into one outline and reports
 * its bounds, CVXGPPath holds such a path, and CVXStrPath splits a text into lines, each with its
 * own path, and works out the box around them. The first tests use a real font and need the GUI
 * application. The box tests replace the font and the lines with fixed numbers so that the
 * arithmetic can be checked exactly.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "GuiApp.h"
#include "VXFont.h"
#include "VXGPPath.h"
#include "VXLogFont.h"
#include "VXPath.h"
#include "VXStrMeasure.h"
#include "VXStrPath.h"

namespace {

class PathTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vxtest::EnsureGuiApp(); }
    // gtest builds a new fixture for each test, so a test may recreate the font with another
    // family without disturbing the rest. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        CVXLogFont logical(u"DejaVu Sans", 0, 40);
        ASSERT_EQ(m_pFont->Create(&logical), 1);
    }

    std::unique_ptr<CVXFont> m_pFont{VXI_CreateFont()};
};

TEST_F(PathTest, OutlineHasTheGlyphsSize)
{
    std::unique_ptr<CVXPath> path(VXI_CreatePath());
    ASSERT_EQ(path->SetString(m_pFont.get(), u"H", 1), 1);
    ST_SIZE size;
    path->GetBoundSize(size);
    std::unique_ptr<CVXStrMeasure> measure(VXI_CreateStrMeasure(m_pFont.get()));
    // "H" is as high as DejaVu's cap height (1493 of 2048 units per em);
    // where it lies is checked by drawing it (DeviceContextTest).
    EXPECT_GT(size.width, 20);
    // The outline leaves out the space beside the glyph, so it must fit in the advance width; the
    // 2 allows for whole-pixel bounds.
    EXPECT_LT(size.width, int(measure->GetStrWidth(u"H", 1)) + 2);
    // The expected height is 40 * 1493 / 2048, about 29.2 pixels.
    EXPECT_NEAR(size.height, 40 * 1493 / 2048.0f, 2.0f);
}

TEST_F(PathTest, SetStringReplacesAndAddStringAdds)
{
    std::unique_ptr<CVXPath> path(VXI_CreatePath());
    ST_SIZE one, two;
    ASSERT_EQ(path->SetString(m_pFont.get(), u"i", 1), 1);
    path->GetBoundSize(one);
    ASSERT_EQ(path->SetString(m_pFont.get(), u"i", 1), 1);
    path->GetBoundSize(two);
    EXPECT_EQ(one.width, two.width);
    // "W" is laid over the "i" rather than after it, so the bounds grow only because "W" is the
    // wider glyph.
    ASSERT_EQ(path->AddString(m_pFont.get(), u"W", 1), 1); // also at the origin
    path->GetBoundSize(two);
    EXPECT_GT(two.width, one.width);
    path->Reset();
    path->GetBoundSize(two);
    EXPECT_EQ(two.width, 0);
    EXPECT_EQ(two.height, 0);
}

TEST_F(PathTest, BadInputAnswersZeroAndUnknownFamilyGivesEmptyOutline)
{
    std::unique_ptr<CVXPath> path(VXI_CreatePath());
    EXPECT_EQ(path->SetString(nullptr, u"A", 1), 0);
    EXPECT_EQ(path->SetString(m_pFont.get(), nullptr, 1), 0);
    EXPECT_EQ(path->SetString(m_pFont.get(), u"A", 0), 0);
    EXPECT_EQ(path->AddString(m_pFont.get(), u"A", -2), 0);

    // An unknown family is not an error: Create and SetString both answer 1, and the outline is
    // just empty. The size starts at 5 x 5 to show that it gets overwritten.
    CVXLogFont unknown(u"No Such Family Anywhere", 0, 30);
    ASSERT_EQ(m_pFont->Create(&unknown), 1);
    ASSERT_EQ(path->SetString(m_pFont.get(), u"A", 1), 1);
    ST_SIZE size{5, 5};
    path->GetBoundSize(size);
    EXPECT_EQ(size.width, 0);
    EXPECT_EQ(size.height, 0);
}

TEST_F(PathTest, HolderOwnsItsPath)
{
    // The new path is handed to the holder and is not deleted here. A default holder has none.
    CVXGPPath holder(VXI_CreatePath());
    ASSERT_NE(holder.GetPath(), nullptr);
    EXPECT_EQ(CVXGPPath().GetPath(), nullptr);
}

// Lines: lengths in order, 0 for an empty line (no path, no text, width 0).
struct LineCase {
    const char16_t* text;
    std::vector<int> lengths;
};

TEST_F(PathTest, LinesBreakAtCrLfAndCrLfPairs)
{
    // A CR LF pair is one break, while two CRs are two breaks with an empty line between them,
    // hence 2, 0, 2. A break at the end opens no further line, but one at the start leaves an
    // empty first line. Empty text has no lines.
    const LineCase cases[] = {
        {u"AB\r\nCD", {2, 2}},
        {u"AB\r\rCD", {2, 0, 2}},
        {u"AB\n", {2}},
        {u"\nA", {0, 1}},
        {u"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::u16string(c.text).size());
        CVXStrPath text(m_pFont.get());
        ASSERT_EQ(text.SetString(c.text, int(std::u16string(c.text).size())), 1);
        // Starts at -1, a value no count can have, so the check proves that the call wrote it.
        int count = -1;
        CVXStrLinePath** lines = text.GetStrLinePath(count);
        ASSERT_EQ(count, int(c.lengths.size()));
        // With no lines the result is a null pointer, not an empty array.
        EXPECT_EQ(lines == nullptr, c.lengths.empty());
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(lines[i]->length, c.lengths[size_t(i)]);
            EXPECT_EQ(lines[i]->path == nullptr, c.lengths[size_t(i)] == 0);
            EXPECT_EQ(lines[i]->text == nullptr, c.lengths[size_t(i)] == 0);
            EXPECT_EQ(lines[i]->width > 0.0f, c.lengths[size_t(i)] > 0);
        }
    }
}

TEST_F(PathTest, WithoutFontNothingIsBuilt)
{
    // Without a font SetString answers 0, while with a font even an empty text is accepted.
    CVXStrPath text(nullptr);
    EXPECT_EQ(text.SetString(u"AB", 2), 0);
    EXPECT_EQ(text.UpdateData(), 0);
    EXPECT_EQ(text.GetLineHeight(), 0.0f);
    EXPECT_EQ(text.GetLeftMargin(), 0.0f);
    int count = -1;
    EXPECT_EQ(text.GetStrLinePath(count), nullptr);
    EXPECT_EQ(count, 0);
}

// A font with set metrics, so the box rule can be checked with the numbers
// h = 20, m = 7.4.
class FixedFont final : public CVXFont {
public:
    // Reads a public field so that a test can change the height after the font was created.
    float GetPixelHeight() override { return m_fHeight; }
    // Stands in for building a real font and only sets the margin, so these tests need neither Qt
    // nor an installed family.
    int CreateFontObject(int, const VXWChar*, float, uint8_t) override
    {
        m_fMargin = 7.4f;
        return 1;
    }
    float m_fHeight = 20.0f;
};

// Derives from CVXStrPath to fill its lines and width directly, without outlines or a real font.
class BoxProbe : public CVXStrPath {
public:
    using CVXStrPath::CVXStrPath;
    // Two lines of widths 100 and 80, as built lines would leave them.
    void SetTwoLines()
    {
        m_lines.DeleteAll();
        m_lines.Add(new CVXStrLinePath());
        m_lines.Add(new CVXStrLinePath());
        // The lines keep their default fields; the box tests need only their number and this
        // widest width, 100.
        m_fWidth = 100.0f;
    }
};

TEST(StrPathBoxTest, BoxRuleWithTheWorkedNumbers)
{
    for (uint8_t style : {uint8_t(0), uint8_t(EVX_FONT_ITALIC)}) {
        FixedFont font;
        CVXLogFont logical(u"Any", style, 20);
        ASSERT_EQ(font.Create(&logical), 1);
        BoxProbe text(&font);
        text.SetTwoLines();
        // Needed because the probe changed the members directly, and the box is worked out here
        // from the new values.
        text.RecalcBound();
        ST_SIZE box;
        text.GetBoxSize(box);
        // Upright: trunc(100 + 7.4) + 1 = 108. The italic style makes the box 4 wider at this font
        // height.
        EXPECT_EQ(box.width, style ? 112 : 108);
        EXPECT_EQ(box.height, 42);

        // Two lines with 5 more apiece raise the box from 42 to 52, without RecalcBound being
        // called here. The line height becomes 20 + 5 = 25, and the left margin is half the font's
        // margin, 7.4 / 2 = 3.7.
        text.SetLineMagin(5.0f); // five more per line
        text.GetBoxSize(box);
        EXPECT_EQ(box.height, 52);
        EXPECT_FLOAT_EQ(text.GetLineHeight(), 25.0f);
        EXPECT_FLOAT_EQ(text.GetLeftMargin(), 3.7f);
    }
}

TEST(StrPathBoxTest, EmptyTextGivesOneLineBox)
{
    FixedFont font;
    CVXLogFont logical(u"Any", 0, 20);
    ASSERT_EQ(font.Create(&logical), 1);
    // Set after Create and before the text, so the box is built with 25. An odd result is needed
    // to see the height being rounded up to an even number.
    font.m_fHeight = 25.0f;
    BoxProbe text(&font);
    // Null text of length 0 is accepted as empty text, and its box still has the height of one
    // line.
    ASSERT_EQ(text.SetString(nullptr, 0), 1);
    ST_SIZE box;
    text.GetBoxSize(box);
    EXPECT_EQ(box.width, 8); // trunc(0 + 7.4) + 1 = 8
    EXPECT_EQ(box.height, 28); // trunc(25 + 2.5) = 27, made even
}

} // namespace
