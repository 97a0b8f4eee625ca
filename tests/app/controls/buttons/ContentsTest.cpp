// Button contents and the tooltip: the state image choice and its veil, the
// tooltip's tabs, wrapped size and its place inside the work area.
#include <gtest/gtest.h>

#include <vector>

#include <QPainter>

#include "ZEBtnContents.h"
#include "ZEToolTipCtrl.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Screen.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

class ContentsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void TearDown() override
    {
        // TearDown also runs after a failed ASSERT, so a screen override set by a test never
        // outlasts it.
        Screen::ClearOverride();
        testkit::DrainPosted();
    }
    CZEUIResources m_resources;
    testkit::SpyParent m_parent;
};

TEST_F(ContentsTest, TheStateImageAndTheDisabledVeil)
{
    CZEImageButton button;
    // 617 normal, 616 hot, 618 as the held picture; no disabled or pressed one.
    button.SetImages(617, 616, 0, 618, 0);
    struct Case {
        uint32_t state;
        int image; // index: 0 normal, 1 hot, 3 held
        bool veiled;
    } const cases[] = {
        {0, 0, false},
        {ZE_CONTENT_HOT, 1, false},
        {ZE_CONTENT_HELD, 3, false},
        {ZE_CONTENT_PUSHED | ZE_CONTENT_HOT, 1, false}, // no pressed picture: hot
        {ZE_CONTENT_DISABLED | ZE_CONTENT_HOT, 0, true},
    };
    // The array is indexed by Case::image. Slots 2 and 4 stay null because this button has no
    // pressed or disabled picture, and no case refers to them.
    const QImage* pictures[5] = {};
    {
        bool veil = false;
        // These pointers are the reference for the table below, which compares addresses and not
        // pixels.
        pictures[0] = button.ChooseImage(0, &veil);
        pictures[1] = button.ChooseImage(ZE_CONTENT_HOT, &veil);
        pictures[3] = button.ChooseImage(ZE_CONTENT_HELD, &veil);
    }
    // If the normal picture were the same object as the hot or held one, the address comparisons
    // could not tell a wrong choice from a right one.
    ASSERT_NE(pictures[0], pictures[1]);
    ASSERT_NE(pictures[0], pictures[3]);
    for (const Case& c : cases) {
        // Starts afresh for each case, so a veil reported for one state can't carry over to the
        // next.
        bool veiled = false;
        EXPECT_EQ(button.ChooseImage(c.state, &veiled), pictures[c.image]) << c.state;
        EXPECT_EQ(veiled, c.veiled) << c.state;
    }
    // Only a normal picture: it shows in every state.
    CZEImageButton single;
    single.SetImages(617, 0, 0, 0, 0);
    for (uint32_t state : {0u, ZE_CONTENT_HOT, ZE_CONTENT_HELD, ZE_CONTENT_PUSHED})
        EXPECT_NE(single.ChooseImage(state, nullptr), nullptr);
    EXPECT_EQ(single.m_imageSize.cx, 16);
}

TEST_F(ContentsTest, ADisabledImageButtonIsVeiledOnlyWithAFaceColour)
{
    CZEImageButton button;
    ASSERT_TRUE(button.Create(u"", WS_VISIBLE, RECT{0, 0, 16, 16}, &m_parent, 1));
    button.SetImages(616, 0, 0, 0, 0); // a 0x444444 square with a white cross
    EnableWindow(button, FALSE);
    QImage plain = testkit::Render(button);
    const QRgb corner = plain.pixel(1, 1);
    EXPECT_EQ(corner & 0xFFFFFF, 0x444444u); // face colours -1: no veil
    // A COLORREF keeps red in its low byte, so 0x0000FF is red and matches QColor(0xFF, 0, 0) in
    // the expected pixel below.
    button.m_clrDisabledFace = 0x0000FF;
    // Writing the field directly marks nothing for repainting, so the window is invalidated before
    // it is rendered again.
    button.Invalidate();
    const QImage veiled = testkit::Render(button);
    // The veil is blended over the plain corner colour by a QPainter on a single pixel, which
    // gives the expected value with the painter's own rounding instead of a number worked out by
    // hand.
    QImage expected(1, 1, QImage::Format_ARGB32_Premultiplied);
    expected.setPixel(0, 0, corner);
    {
        QPainter painter(&expected);
        painter.fillRect(0, 0, 1, 1, QColor(0xFF, 0, 0, ZE_DISABLED_VEIL_ALPHA));
    }
    EXPECT_EQ(veiled.pixel(1, 1), expected.pixel(0, 0));
}

TEST_F(ContentsTest, IconAndTextLayouts)
{
    CZEIconTextButton button;
    button.SetImages(617, 0, 0, 0, 0); // 16 x 16
    const RECT rect{0, 0, 100, 30};
    // Expected rectangles for a 16 x 16 icon, a text 40 wide and a 4-pixel gap in 100 x 30. The
    // icon's top is (30 - 16) / 2 = 7 and the text starts at 16 + 4 = 20. Centred, the content
    // takes 16 + 4 + 40 = 60, so the icon starts at (100 - 60) / 2 = 20. The badge starts 3 pixels
    // after the text: 20 + 40 + 3 = 63. The 8-pixel mark sits at the right edge, its top at (30 -
    // 8) / 2 = 11.
    struct Case {
        uint32_t flags;
        RECT icon, text, badge, mark;
    } const cases[] = {
        {0, {0, 7, 16, 23}, {20, 0, 100, 30}, {}, {}},
        {ZE_BTN_ICON_RIGHT, {84, 7, 100, 23}, {0, 0, 80, 30}, {}, {}},
        {ZE_BTN_ICON_TEXT_CENTRED, {20, 7, 36, 23}, {40, 0, 100, 30}, {}, {}},
        {ZE_BTN_ICON_ABOVE, {42, 0, 58, 16}, {0, 20, 100, 30}, {}, {}},
        {ZE_BTN_BADGE, {0, 7, 16, 23}, {20, 0, 100, 30}, {63, 0, 71, 8}, {}},
        {ZE_BTN_RIGHT_MARK, {0, 7, 16, 23}, {20, 0, 100, 30}, {}, {92, 11, 100, 19}},
    };
    for (const Case& c : cases) {
        button.m_nContentFlags = c.flags;
        const CZEIconTextContents::Layout layout = button.Measure(rect, 40);
        EXPECT_EQ(layout.icon, c.icon) << c.flags;
        EXPECT_EQ(layout.text, c.text) << c.flags;
        EXPECT_EQ(layout.badge, c.badge) << c.flags;
        EXPECT_EQ(layout.mark, c.mark) << c.flags;
    }
    // Drawn in a window with every part.
    button.m_nContentFlags = ZE_BTN_BADGE | ZE_BTN_RIGHT_MARK;
    ASSERT_TRUE(button.Create(u"Text", WS_VISIBLE, RECT{0, 0, 140, 30}, &m_parent, 4));
    const QImage picture = testkit::Render(button);
    EXPECT_NE(qAlpha(picture.pixel(7 + 8, 15)), 0); // the icon, after the 7-pixel inset
}

TEST_F(ContentsTest, TooltipTabsWrappingAndTheWorkAreaEdge)
{
    ZE_CreateUIFontCache();
    ScreenOverride screen;
    // The work area ends at 1000 while the monitor goes on to 1024, so the right edge checked
    // below shows which of the two limits the tip.
    screen.monitors.push_back({RECT{0, 0, 1024, 768}, RECT{0, 0, 1000, 740}});
    Screen::SetOverride(screen);
    CZEToolTipCtrl tip;
    ASSERT_TRUE(tip.CreateTip(m_parent));
    tip.SetText(u"a\tb");
    EXPECT_EQ(tip.DisplayText(), u"a    b");
    tip.Popup(POINT{100, 100});
    RECT one;
    tip.GetWindowRect(&one);
    EXPECT_EQ(one.left, 100);
    // The width is that of the text with its tab already expanded, plus 20 pixels in all for the
    // margins.
    EXPECT_EQ(one.Width(), ZE_GetTextWidth(u"a    b", ZE_GetUIFont(9, 0)) + 20);
    // Near the right edge the tip moves left, one pixel inside.
    tip.SetText(u"A rather long tooltip text");
    // From x = 990 only 10 pixels are left in the work area, so the tip can't keep its left edge.
    // Its right edge lands on 1000 - 1 = 999.
    tip.Popup(POINT{990, 100});
    RECT edge;
    tip.GetWindowRect(&edge);
    EXPECT_EQ(edge.right, 999);
    EXPECT_TRUE(tip.IsWindowVisible());
    // A line break wraps, and the height follows the lines.
    tip.SetText(u"first line\nsecond line");
    tip.SetMaxTipWidth(300);
    tip.Popup(POINT{100, 100});
    RECT two;
    tip.GetWindowRect(&two);
    // The first popup had a single line, so its height is the base here. More than 8 extra pixels
    // means that a second line was given room.
    EXPECT_GT(two.Height(), one.Height() + 8);
    tip.Pop();
    EXPECT_FALSE(tip.IsWindowVisible());
    ZE_ReleaseUIFontCache();
}

TEST_F(ContentsTest, MultiTextTitleOnTopDescriptionALineGapBelowInTheStateColour)
{
    ZE_CreateUIFontCache();
    CZERoundMultiTextButton button;
    EXPECT_EQ(button.m_nLineGap, 10);
    EXPECT_EQ(button.m_nHorzInset, 20);
    EXPECT_EQ(button.m_clrOuter, 0x353535u);
    EXPECT_EQ(button.m_clrPushedFace, 0x444444u);
    // Colours by state: held, then pushed or hot, else normal.
    button.SetTextColors(0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF);
    EXPECT_EQ(button.TextColor(0), 0x0000FFu);
    EXPECT_EQ(button.TextColor(ZE_CONTENT_HOT), 0x00FF00u);
    EXPECT_EQ(button.TextColor(ZE_CONTENT_PUSHED | ZE_CONTENT_HOT), 0x00FF00u);
    EXPECT_EQ(button.TextColor(ZE_CONTENT_HELD), 0xFF0000u);
    EXPECT_EQ(button.TextColor(ZE_CONTENT_DISABLED), 0x0000FFu);
    // Drawn: the title's rows, then a clear gap, then the description in
    // the second font, wrapped into several lines.
    const gdi::HFONT title = ZE_GetUIFont(9, 0);
    button.SetDescription(u"one two three four five six seven eight nine ten eleven twelve");
    button.m_hSecondFont = ZE_GetUIFont(8, 0);
    ASSERT_TRUE(button.Create(u"Title", WS_VISIBLE, RECT{0, 0, 200, 120}, &m_parent, 3));
    button.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(title), 0);
    QImage picture(160, 120, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    {
        // Draws straight into a picture 160 wide with a known black ground instead of rendering
        // the 200-wide window. State 0 selects the normal colour 0x0000FF, which is red as a
        // COLORREF and so shows up in the red channel.
        gdi::Dc dc(&picture, QPoint(0, 0), QRegion(0, 0, 160, 120));
        dc.SelectObject(title);
        button.Draw(&dc, RECT{0, 0, 160, 120}, 0);
    }
    std::vector<int> rows; // rows holding text
    for (int y = 0; y < 120; ++y) {
        bool ink = false;
        // The limit of 60 lies above 0x35 (53), so a ground in m_clrOuter doesn't count as text.
        // The loop leaves the row at its first text pixel.
        for (int x = 0; x < 160 && !ink; ++x)
            ink = qRed(picture.pixel(x, y)) > 60 || qGreen(picture.pixel(x, y)) > 60;
        if (ink)
            rows.push_back(y);
    }
    ASSERT_FALSE(rows.empty());
    const int titleHeight = ZE_GetFontLineHeight(title);
    int gapStart = -1, gapEnd = -1;
    // Neighbouring text rows differ by 1, so a larger step means blank rows. Rows 11, 12, 25 would
    // give gapStart 12 and gapEnd 25. Only the first gap is kept, because the wrapped description
    // may have gaps between its own lines.
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i] - rows[i - 1] > 1 && gapStart < 0) {
            gapStart = rows[i - 1];
            gapEnd = rows[i];
        }
    ASSERT_GT(gapStart, 0);
    // The title has to end within its own line height, and the description may begin only after
    // that height plus the m_nLineGap of 10.
    EXPECT_LT(gapStart, titleHeight);
    EXPECT_GE(gapEnd, titleHeight + 10);
    EXPECT_GT(rows.back() - gapEnd, ZE_GetFontLineHeight(button.m_hSecondFont)); // wrapped: two lines or more
    ZE_ReleaseUIFontCache();
}

TEST_F(ContentsTest, WhilePushedTheIconAboveTextFrameAndTheUnderlineBar)
{
    struct Case {
        uint32_t flags;
        bool pushed;
        bool frame, bar;
    } const cases[] = {
        {ZE_BTN_FRAME | ZE_BTN_ICON_ABOVE | ZE_BTN_PRESSED_BAR, true, true, true},
        {ZE_BTN_FRAME | ZE_BTN_ICON_ABOVE | ZE_BTN_PRESSED_BAR, false, false, false},
        {ZE_BTN_FRAME | ZE_BTN_PRESSED_BAR, true, false, true}, // the frame is for icon above text only
    };
    int id = 20;
    for (const Case& c : cases) {
        CZEIconTextButton button;
        button.m_nContentFlags = c.flags;
        ASSERT_TRUE(button.Create(u"", WS_VISIBLE, RECT{0, 0, 60, 40}, &m_parent, id++));
        // Sets the pushed state directly, without a mouse press, so no click or capture is
        // involved.
        button.SendMessage(kit::BM_SETSTATE, c.pushed ? 1 : 0, 0);
        const QImage picture = testkit::Render(button);
        // The sample at x = 0 lies on the left edge, where a frame would run, and (30, 38) lies
        // near the bottom centre of the 60 x 40 button, where the bar would be. Comparing against
        // a bool also makes the test fail when a part is drawn that should be absent.
        EXPECT_EQ((picture.pixel(0, 15) & 0xFFFFFF) == 0xF23656u, c.frame) << c.flags << c.pushed;
        EXPECT_EQ((picture.pixel(30, 38) & 0xFFFFFF) == 0xFFFFFFu, c.bar) << c.flags << c.pushed;
    }
}

} // namespace
