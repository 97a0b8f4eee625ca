// Texts by id and their widths for labels and buttons; texts cut into plain
// and emphasised runs at a marker, and drawing them centred.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "GuiApp.h"
#include "TempDir.h"
#include "ui/Screen.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZETextLines.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"

namespace {

// SetUp writes texts for the first two ids; 7999 stays out of the module, so it loads as an empty
// text and measures 0 wide.
constexpr int kShortId = 7001;
constexpr int kLongId = 7002;
constexpr int kMissingId = 7999;

// An English language module with two texts in a data folder of its own, and
// the UI font cache.
class TextsById : public ::testing::Test {
protected:
    void SetUp() override
    {
        vxtest::EnsureGuiApp();
        // The stream is a temporary, destroyed at the end of this statement, so the module is
        // flushed and closed before the resources object is made.
        std::ofstream(m_data.File("ZEResENU.txt"), std::ios::binary)
            << "ZERes\t1\tENU\n7001\tOK\n7002\tA label long enough for any button\n";
        // The variable belongs to the whole process, so TearDown unsets it. It is set before
        // CZEUIResources is constructed.
        setenv("VX_DATA_PATH", m_data.Path().c_str(), 1);
        m_resources = std::make_unique<CZEUIResources>();
        ZE_CreateUIFontCache();
    }
    // Undoes SetUp. ButtonWidthsKeepTheirMinimum has already released the font cache by the time
    // this runs, so ZE_ReleaseUIFontCache has to bear a second call.
    void TearDown() override
    {
        ZE_ReleaseUIFontCache();
        m_resources.reset();
        unsetenv("VX_DATA_PATH");
    }
    // Width of the text of id with the button font (base size 0 + 10).
    static int ButtonTextWidth(int id) { return ZE_GetTextWidth(ZE_LoadString(id).GetString(), ZE_GetUIFont(10, 0)); }

    TempDir m_data;
    std::unique_ptr<CZEUIResources> m_resources;
};

TEST_F(TextsById, LoadedTextsAndTheirWidths)
{
    EXPECT_EQ(ZE_ToUtf8(ZE_LoadString(kShortId)), "OK");
    EXPECT_TRUE(ZE_LoadString(kMissingId).IsEmpty());

    gdi::HFONT font = ZE_GetUIFont(9, ZE_FONT_BOLD);
    const int shortWidth = ZE_GetTextWidth(u"OK", font);
    const int longWidth = ZE_GetTextWidth(u"A label long enough for any button", font);
    // Without these two checks the maximum tests below would prove little: equal or zero widths
    // would let a wrong pick pass.
    ASSERT_GT(longWidth, shortWidth);
    ASSERT_GT(shortWidth, 0);

    // The widest text stands second, so a count of 3 must look past the first entry, while a count
    // of 1 must stop at it. The missing id adds 0.
    const int ids[] = {kShortId, kLongId, kMissingId};
    EXPECT_EQ(ZE_GetMaxTextWidthById(ids, 3, font), longWidth);
    EXPECT_EQ(ZE_GetMaxTextWidthById(ids, 1, font), shortWidth);
    EXPECT_EQ(ZE_GetMaxTextWidthById(ids, 0, font), 0);
    EXPECT_EQ(ZE_GetMaxTextWidthById(nullptr, 3, font), 0);

    // The padding is added to the text width and the minimum applied to the sum: the short text
    // plus 8 is raised to 100, the missing one gives 0 + 5 = 5.
    EXPECT_EQ(ZE_GetLabelWidthById(kLongId, 8, 0, font), longWidth + 8);
    EXPECT_EQ(ZE_GetLabelWidthById(kShortId, 8, 100, font), 100) << "at least the minimum";
    EXPECT_EQ(ZE_GetLabelWidthById(kMissingId, 5, 0, font), 5);
}

TEST_F(TextsById, ButtonWidthsKeepTheirMinimum)
{
    // The 20 of padding and the default minimum of 90 expected below are unscaled values, so they
    // hold just at a factor of 1.
    ASSERT_EQ(ZE_GetScaleFactor(), 1.0);
    const int longText = ButtonTextWidth(kLongId);
    const int shortText = ButtonTextWidth(kShortId);
    // These bounds decide which side wins in the table: the long text must exceed the default 90,
    // the short one must stay under 60. The case with a minimum of 400 also needs the long text
    // plus 20 to be no wider than 400.
    ASSERT_GT(longText + 20, 200);
    ASSERT_LT(shortText + 20, 60);
    // A minimum of -1 asks for the default, whereas 0 is a real minimum that leaves text plus
    // padding as the width.
    struct Case {
        int id;
        int minimum;
        int width;
    };
    const Case cases[] = {
        {kLongId, -1, longText + 20},
        {kShortId, -1, 90},             // the default minimum
        {kShortId, 60, 60},             // a given minimum
        {kShortId, 0, shortText + 20},
        {kLongId, 400, 400},
        {kMissingId, 0, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZE_GetButtonWidthById(c.id, c.minimum), c.width) << c.id << " " << c.minimum;

    // Before the font cache exists the text counts as 0 wide.
    ZE_ReleaseUIFontCache();
    // With the text at 0 the padding alone is left: 20 is raised to the default 90 here, and stays
    // 20 when the minimum is 0.
    EXPECT_EQ(ZE_GetButtonWidthById(kLongId), 90);
    EXPECT_EQ(ZE_GetButtonWidthById(kLongId, 0), 20);
}

// The scaled default minimum and padding: see RowLayoutScaleTest.cpp.
TEST(RowLayoutScaledButtons, DefaultMinimumAndPaddingAreScaled)
{
    const char* dpi = std::getenv("VX_WND_TEST_DPI");
    if (!dpi)
        GTEST_SKIP() << "runs in its own process with VX_WND_TEST_DPI=120";
    vxtest::EnsureGuiApp();
    ui::ScreenOverride screen;
    // The expected widths are worked out for 120 dpi, where 120 / 96 = 1.25; a different number in
    // the variable stops the test at the scale factor check.
    screen.dpi = std::atoi(dpi);
    screen.monitors.push_back({gdi::RECT{0, 0, 1920, 1080}, gdi::RECT{0, 0, 1920, 1040}});
    // The override goes in before info.Init(), and the factor read after it is the one for the
    // overridden dpi.
    ui::Screen::SetOverride(screen);
    CZEScaleInfo info;
    info.Init();
    ASSERT_DOUBLE_EQ(ZE_GetScaleFactor(), 1.25);
    EXPECT_EQ(ZE_GetButtonWidthById(kMissingId), 113); // 90 × 1.25 = 112.5
    // The missing text is 0 wide, so the scaled padding of 20 × 1.25 = 25 beats the minimum of 10.
    // In the next check 30 beats 25, and would have become 38 had it been scaled.
    EXPECT_EQ(ZE_GetButtonWidthById(kMissingId, 10), 25) << "20 scaled";
    EXPECT_EQ(ZE_GetButtonWidthById(kMissingId, 30), 30) << "a given minimum is not scaled";
    ui::Screen::ClearOverride();
}

// Supplies a plain font and a larger bold one, so a run measured with the wrong font shows up as a
// wrong width. The handles are fetched after the cache is created.
class TextRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        vxtest::EnsureGuiApp();
        ZE_CreateUIFontCache();
        m_plain = ZE_GetUIFont(10, 0);
        m_bold = ZE_GetUIFont(14, ZE_FONT_BOLD);
    }
    void TearDown() override { ZE_ReleaseUIFontCache(); }

    gdi::HFONT m_plain = nullptr;
    gdi::HFONT m_bold = nullptr;
};

TEST_F(TextRuns, MarkersCutTheTextIntoPlainAndEmphasisedRuns)
{
    struct Run {
        bool emphasised;
        std::u16string text;
    };
    struct Case {
        const char16_t* text;
        const char16_t* marker;
        std::vector<Run> runs;
    };
    // Text between a pair of markers is emphasised, and a marker without a partner still cuts but
    // leaves what follows plain, as with "d" in "a|b|c|d". An empty run before or between markers
    // is kept, but nothing is added for an empty rest after the last marker.
    const Case cases[] = {
        {u"one##two##three", u"##", {{false, u"one"}, {true, u"two"}, {false, u"three"}}},
        {u"one##two", u"##", {{false, u"one"}, {false, u"two"}}}, // a single marker emphasises nothing
        {u"plain", u"##", {{false, u"plain"}}},
        {u"a####b", u"##", {{false, u"a"}, {true, u""}, {false, u"b"}}}, // adjacent markers: an empty run
        {u"##lead##", u"##", {{false, u""}, {true, u"lead"}}},
        {u"a|b|c|d", u"|", {{false, u"a"}, {true, u"b"}, {false, u"c"}, {false, u"d"}}},
        {u"", u"|", {}},
        {u"abc", u"", {{false, u"abc"}}}, // an empty marker marks nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ZE_ToUtf8(c.text));
        CVXArray<STZE_TEXT_RUN> runs;
        // The old run and the size of 7 by 3 show what the split does to its outputs: the array is
        // replaced, the summed widths are added to cx, and cy is left alone.
        runs.Add(STZE_TEXT_RUN{true, 5, CVXWString(u"old")});
        gdi::SIZE size{7, 3};
        ASSERT_EQ(ZE_SplitTextToLines(c.text, c.marker, m_plain, m_bold, &size, runs), int(c.runs.size()));
        ASSERT_EQ(runs.GetCount(), int(c.runs.size()));
        int sum = 0;
        for (int i = 0; i < runs.GetCount(); ++i) {
            const STZE_TEXT_RUN& run = runs[i];
            EXPECT_EQ(run.emphasised, c.runs[i].emphasised) << i;
            EXPECT_EQ(ZE_ToUtf8(run.text), ZE_ToUtf8(c.runs[i].text.c_str())) << i;
            EXPECT_EQ(run.width, ZE_GetTextWidth(run.text.GetString(), run.emphasised ? m_bold : m_plain)) << i;
            sum += run.width;
        }
        EXPECT_EQ(size.cx, 7 + sum);
        EXPECT_EQ(size.cy, 3);
    }
    // The emphasis font measures the emphasised run.
    CVXArray<STZE_TEXT_RUN> runs;
    // The size pointer may be null when the caller needs just the runs.
    ZE_SplitTextToLines(u"x|WIDE|x", u"|", m_plain, m_bold, nullptr, runs);
    ASSERT_EQ(runs.GetCount(), 3);
    EXPECT_GT(runs[1].width, ZE_GetTextWidth(u"WIDE", m_plain));

    // A null text or marker gives 0 runs, unlike an empty marker, which gives the whole text as
    // one plain run.
    EXPECT_EQ(ZE_SplitTextToLines(nullptr, u"|", m_plain, m_bold, nullptr, runs), 0);
    EXPECT_EQ(ZE_SplitTextToLines(u"a|b", nullptr, m_plain, m_bold, nullptr, runs), 0);
}

TEST_F(TextRuns, DrawnCentredWithEmphasisBrighter)
{
    QImage surface(300, 40, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::black);
    gdi::Dc dc(&surface, QPoint(0, 0), QRegion(surface.rect()));
    // The brightest channel in columns [from, to).
    auto brightest = [&surface](int from, int to) {
        // The bounds are clamped to the surface, so a range reaching outside reads no foreign
        // pixels, and an empty range answers 0. The maximum is taken because smoothed glyph edges
        // are darker than the text colour.
        int value = 0;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = std::max(from, 0); x < std::min(to, surface.width()); ++x) {
                const QRgb p = surface.pixel(x, y);
                value = std::max({value, qRed(p), qGreen(p), qBlue(p)});
            }
        return value;
    };

    // No marker: nothing is drawn and the context is untouched.
    gdi::RECT rect{0, 0, 300, 40};
    // Here drawing differs from splitting, which returns one plain run for a text without a
    // marker. The unchanged rectangle and background mode confirm that nothing was set up either.
    ZE_DrawTextLinesCentered(&dc, &rect, u"nothing marked", u"|", m_plain, m_bold);
    EXPECT_EQ(brightest(0, 300), 0);
    EXPECT_EQ(rect, (gdi::RECT{0, 0, 300, 40}));
    EXPECT_EQ(dc.GetBkMode(), gdi::OPAQUE);

    CVXArray<STZE_TEXT_RUN> runs;
    gdi::SIZE total;
    ASSERT_EQ(ZE_SplitTextToLines(u"left|MID|right", u"|", m_plain, m_bold, &total, runs), 3);
    // Uses the same integer halving the drawing is expected to use, so an odd remainder puts the
    // extra pixel on the right.
    const int start = (300 - total.cx) / 2;
    const int midStart = start + runs[0].width, midEnd = midStart + runs[1].width;
    ZE_DrawTextLinesCentered(&dc, &rect, u"left|MID|right", u"|", m_plain, m_bold);
    // The drawing leaves its traces: the background mode stays transparent and the rectangle ends
    // up as the cell of the last run. A caller that draws again must set the rectangle anew, as is
    // done below.
    EXPECT_EQ(dc.GetBkMode(), gdi::TRANSPARENT);
    EXPECT_EQ(rect, (gdi::RECT{midEnd, 0, midEnd + runs[2].width, 40})) << "the last run's cell";
    EXPECT_EQ(brightest(0, start), 0) << "nothing left of the text";
    EXPECT_EQ(brightest(start + total.cx, 300), 0) << "nothing right of it";
    EXPECT_GT(brightest(start, midStart), 0x80);
    EXPECT_LE(brightest(start, midStart), 0xAA) << "plain runs in 0xAAAAAA";
    EXPECT_LE(brightest(midEnd, start + total.cx), 0xAA);
    EXPECT_GT(brightest(midStart, midEnd), 0xAA) << "the emphasised run in 0xFFFFFF";

    // A rectangle away from x 0 centres the text in it all the same.
    surface.fill(Qt::black);
    rect = gdi::RECT{100, 0, 300, 40};
    ZE_DrawTextLinesCentered(&dc, &rect, u"left|MID|right", u"|", m_plain, m_bold);
    // The rectangle is 200 wide from x 100, so half of what the text leaves free is counted from
    // 100 and not from 0.
    const int shifted = 100 + (200 - total.cx) / 2;
    EXPECT_EQ(brightest(0, shifted), 0);
    EXPECT_EQ(rect.right, shifted + total.cx);
}

} // namespace
