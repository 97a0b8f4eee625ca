// The section header: its layout with and without the check box, arrow and
// caption clicks toggling it with value 0, check-box clicks with value 1,
// the bar painted round on its background. The item notice: lines, size and
// hidden labels by the item's details, label texts, the notice made for an
// item. The message bubble: sized to its text, drawn, and asking the main
// frame once, 5 s after it was first shown, to take it away.
#include <gtest/gtest.h>

#include "ProcessScale.h"
#include "ZEExtendCtrlWnd.h"
#include "ZEItemPopupDlg.h"
#include "ZEPopupMsgLayerWnd.h"
#include "ZEScale.h"
#include "ZEThreadMainWindow.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/testkit/Clock.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

class SectionHeaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override
    {
        // The font cache has to exist before a test makes a header or measures text. TearDown
        // releases it only after the posted messages have been delivered.
        ZE_CreateUIFontCache();
        m_spy.ShowWindow(SW_SHOW);
        // Copies the int out while the notice is being handled. The three conditions keep out
        // other messages, other wParam values and notices without a value, so m_values holds one
        // entry for each matching notice.
        m_spy.onMessage = [this](const testkit::SpyMessage& m) {
            if (m.message == ZE_CTRL_NOTIFY && m.wParam == 26 && m.valuePointer)
                m_values.push_back(*static_cast<const int*>(m.valuePointer)); // valid only now
        };
    }
    void TearDown() override
    {
        testkit::DrainPosted();
        ZE_ReleaseUIFontCache();
    }
    // Puts a 300 x 30 header on the spy and expands it, so the tests share a known starting state;
    // the click table below depends on it.
    void Make(CZEExtendCtrlWnd& header)
    {
        const RECT rect{0, 0, 300, 30};
        ASSERT_TRUE(ZE_CreateZEWnd(&header, WS_CHILD | WS_VISIBLE, &rect, &m_spy, 5));
        header.SetExpanded(true);
    }
    // Gives a child's rectangle in its own parent's client area, whichever window that is. Only
    // the top left corner is mapped; width and height are added, as they do not change between the
    // two systems.
    static RECT Place(Wnd& child)
    {
        RECT r;
        child.GetWindowRect(&r);
        POINT topLeft{r.left, r.top};
        ScreenToClient(GetParent(child.GetSafeHwnd()), &topLeft);
        return RECT{topLeft.x, topLeft.y, topLeft.x + r.Width(), topLeft.y + r.Height()};
    }
    // Press and release land on the same point of the same window, which makes a full click. The
    // release carries no MK_LBUTTON because the button is up by then.
    static void Click(Wnd& window)
    {
        window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        window.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    }

    CZEUIResources m_resources;
    testkit::SpyParent m_spy{{26}, 400, 200};
    std::vector<int> m_values;
};

TEST_F(SectionHeaderTest, TheCaptionFollowsTheArrowOrTheCheckBox)
{
    const struct {
        bool check;
        int captionX;
    } cases[] = {{false, 16 + 5 + 6}, {true, 16 + 20 + 5 + 8 + 6}};
    for (const auto& c : cases) {
        CZEExtendCtrlWnd header(6140, c.check);
        Make(header);
        const RECT arrow = Place(header.m_arrow);
        EXPECT_EQ(arrow.left, S(5));
        // The arrow is centred over the height of 30: at scale 1 it starts at (30 - 16) / 2 = 7.
        EXPECT_EQ(arrow.top, (30 - S(16)) / 2);
        EXPECT_EQ(arrow.Width(), S(16));
        const RECT caption = Place(header.m_caption);
        // The x at which the parts before the caption end. At scale 1 that is 21 without the check
        // box, so the caption starts at 27 and is 300 - 21 - 6 - 5 = 268 wide; with it x is 49,
        // the caption starts at 55 and is 240 wide.
        const int x = c.check ? S(16) + S(20) + S(5) + S(8) : S(16) + S(5);
        EXPECT_EQ(caption.left, x + S(6)) << c.check;
        EXPECT_EQ(caption.Width(), 300 - x - S(6) - S(5)) << c.check;
        EXPECT_EQ(caption.Height(), S(20));
        EXPECT_EQ(bool(IsWindowVisible(header.m_check.GetSafeHwnd())), c.check);
        if (c.check) {
            const RECT check = Place(header.m_check);
            // At scale 1 the box starts at 29 and is 20 wide, so it ends at 49, the same x the
            // caption is counted from.
            EXPECT_EQ(check.left, S(16) + S(5) + S(8));
            EXPECT_EQ(check.top, (30 - S(20)) / 2);
        }
        EXPECT_EQ(header.m_caption.GetWindowText(), u"Colors"); // its text id's text
    }
}

TEST_F(SectionHeaderTest, ArrowAndCaptionToggleWithValueZeroAndTheCheckBoxReportsOne)
{
    CZEExtendCtrlWnd header(6140, true);
    Make(header);
    EXPECT_EQ(header.m_caption.m_clrText, 0xFFFFFFu);
    // The rows run in order on one header and each builds on the state the last one left:
    // expanded, then closed, open, closed, still closed after the check box, and open again.
    const struct {
        Wnd* target;
        bool expandedAfter;
        int value;
    } clicks[] = {
        {&header.m_arrow, false, 0}, {&header.m_caption, true, 0}, {&header.m_caption, false, 0},
        {&header.m_check, false, 1}, {&header.m_arrow, true, 0},
    };
    for (const auto& c : clicks) {
        m_spy.Clear();
        m_values.clear();
        Click(*c.target);
        const auto notices = m_spy.Of(ZE_CTRL_NOTIFY);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].wParam, 26u);
        EXPECT_FALSE(notices[0].posted);
        EXPECT_EQ(notices[0].kind, ZE_EXTEND_NOTIFY_KIND);
        EXPECT_EQ(notices[0].sender, static_cast<void*>(static_cast<Wnd*>(&header)));
        // Comparing the whole vector checks the count as well as the value: a second value from
        // the same click would fail here.
        EXPECT_EQ(m_values, std::vector<int>{c.value});
        EXPECT_EQ(header.IsExpanded(), c.expandedAfter);
        // The caption colour follows the expanded state and not the click: the check-box row
        // leaves the header closed, so the grey stays.
        EXPECT_EQ(header.m_caption.m_clrText, c.expandedAfter ? 0xFFFFFFu : 0xAAAAAAu);
    }
    // One click set it, and the arrow click that followed did not touch it.
    EXPECT_EQ(header.m_check.GetCheck(), 1); // the check box keeps its own state
}

TEST_F(SectionHeaderTest, TheBarIsARoundedRectangleOnTheBackground)
{
    CZEExtendCtrlWnd header(6140, false);
    Make(header);
    const QImage shot = testkit::Render(header.GetSafeHwnd());
    // The mask removes the alpha byte, leaving plain red, green and blue. The corner pixel shows
    // the background because the bar's rounding cuts it off.
    EXPECT_EQ(shot.pixel(0, 0) & 0xFFFFFF, 0x222222u);   // outside the round corner
    EXPECT_EQ(shot.pixel(S(3), 15) & 0xFFFFFF, 0x353535u); // the bar, left of the arrow
    EXPECT_EQ(shot.pixel(150, 1) & 0xFFFFFF, 0x353535u);   // its top edge
}

// ---- the item notice ----

class DetailedItem : public CZEItemData, public CZEItemDetailSource {
public:
    DetailedItem(std::u16string first, std::u16string second) : CZEItemData(1), m_first(first), m_second(second) {}
    std::u16string GetDetailText(int line) const override { return line == 0 ? m_first : m_second; }
    std::u16string m_first, m_second;
};

TEST_F(SectionHeaderTest, TheItemNoticeShowsTheNameAndTheDetailsItHas)
{
    // The expected sizes must be measured with the font the notice itself uses, the base size plus
    // 9; another font would give other widths and line heights.
    const gdi::HFONT font = ZE_GetUIFont(m_resources.GetFontSizeBase() + 9, 0);
    ASSERT_NE(font, nullptr);
    const int h = ZE_GetFontLineHeight(font), gap = S(5), a = S(10), b = S(10);
    // The line count follows the last detail that has text. With only the second one present it is
    // 3 and not 2, because the empty first line keeps its row.
    const struct {
        const char16_t *first, *second;
        int lines;
        bool firstShown, secondShown;
    } cases[] = {{u"", u"", 1, false, false},
                 {u"1920 x 1080", u"", 2, true, false},
                 {u"", u"00:00:12", 3, false, true},
                 {u"A much longer first detail line", u"00:00:12", 3, true, true}};
    for (const auto& c : cases) {
        CZEPopupWnd notice(true, 0x222222, 0x111111, 0xAAAAAA);
        DetailedItem item(c.first, c.second);
        item.SetName(u"Beach & sea");
        ASSERT_TRUE(notice.Create(&m_spy, SZE_POPUP_PARAMS{}, nullptr, POINT{300, 200}, &item));
        auto* dlg = dynamic_cast<CZEItemPopupDlg*>(notice.m_pDlg.get());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->m_nLines, c.lines) << c.lines;
        // In label text a single ampersand underlines the next character, so it is doubled to be
        // drawn as itself. The expected width below is measured on the doubled text as well.
        EXPECT_EQ(dlg->m_name.GetWindowText(), u"Beach && sea");
        int w = ZE_GetTextWidth(u"Beach && sea", font);
        if (c.lines >= 2)
            w = std::max(w, ZE_GetTextWidth(c.first, font));
        if (c.lines == 3)
            w = std::max(w, ZE_GetTextWidth(c.second, font));
        EXPECT_EQ(dlg->GetDlgSize().cx, w + 2 * a);
        // At scale 1, with line height h, one line gives h + 20 and three lines give 2 * 5 + 3h +
        // 20 = 3h + 30. The width is the widest counted line plus both side margins.
        EXPECT_EQ(dlg->GetDlgSize().cy, (c.lines - 1) * gap + c.lines * h + 2 * b);
        EXPECT_EQ(bool(IsWindowVisible(dlg->m_details[0].GetSafeHwnd())), c.firstShown);
        EXPECT_EQ(bool(IsWindowVisible(dlg->m_details[1].GetSafeHwnd())), c.secondShown);
        // The second detail has a fixed place in the third row and the full text width in every
        // case, even when it is hidden and lies below the notice's edge.
        const RECT second = Place(dlg->m_details[1]);
        EXPECT_EQ(second.top, b + 2 * h + 2 * gap);
        EXPECT_EQ(second.left, a);
        EXPECT_EQ(second.Width(), w);
    }
    // The carriage return and the line feed each become one space, hence the two spaces before c.
    EXPECT_EQ(CZEItemPopupDlg::LabelText(u"a&b\r\nc"), u"a&&b  c");
}

// ---- the message bubble ----

class PopupMsgTest : public SectionHeaderTest {
protected:
    // The base set-up comes first because it makes the font cache and shows the spy. The spy is
    // then registered as the thread's main window, so the bubble's request arrives where the test
    // can count it.
    void SetUp() override
    {
        SectionHeaderTest::SetUp();
        ZE_SetThreadMainWindow(m_spy.GetSafeHwnd());
    }
    // Undone in reverse: the registration goes while the spy window still exists.
    void TearDown() override
    {
        ZE_SetThreadMainWindow(nullptr);
        SectionHeaderTest::TearDown();
    }
    // Counts only posted requests with the message-bubble command, each true result adding 1. It
    // does not run the queue itself, so a request counts once it has reached the spy.
    int HideRequests() const
    {
        int count = 0;
        for (const auto& m : m_spy.Of(ZE_FRAME_COMMAND))
            count += m.wParam == ZE_FRAME_CMD_POPUP_MSG && m.posted;
        return count;
    }
    // Font and text are set before LayoutText because the bubble's size is worked out from both.
    void Make(CZEPopupMsgLayerWnd& bubble)
    {
        ASSERT_TRUE(bubble.CreateLayer(&m_spy));
        bubble.m_hFont = ZE_GetUIFont(m_resources.GetFontSizeBase() + 9, 0);
        bubble.m_strText = u"The file is missing.";
        bubble.LayoutText();
    }
};

TEST_F(PopupMsgTest, TheBubbleIsSizedToItsTextAndDrawsIt)
{
    CZEPopupMsgLayerWnd bubble;
    Make(bubble);
    const int t = ZE_GetTextWidth(bubble.m_strText.c_str(), bubble.m_hFont);
    const int h = ZE_GetFontLineHeight(bubble.m_hFont);
    RECT window;
    bubble.GetWindowRect(&window);
    // At scale 1 the width is t + 14 + 20 = t + 34 and the height h + 14. The text therefore
    // starts 7 + 10 = 17 inside the body, which is the offset checked below.
    EXPECT_EQ(window.Width(), t + 2 * S(7) + 2 * S(10));
    EXPECT_EQ(window.Height(), h + 2 * S(7));
    EXPECT_EQ(bubble.m_rcText.left, bubble.m_rcBody.left + S(17));
    EXPECT_EQ(bubble.m_rcText.Width(), t);
    EXPECT_EQ(bubble.m_rcText.top, bubble.m_rcBody.top + S(7));
    EXPECT_EQ(bubble.m_rcText.Height(), h);
    bubble.Show(true);
    const QImage shot = testkit::Render(bubble.GetSafeHwnd());
    // Counts pixels clearly brighter than the body. The low limit of 10 shows that text was drawn
    // without depending on the exact glyph shapes or their smoothing.
    int text = 0;
    for (int y = bubble.m_rcText.top; y < bubble.m_rcText.bottom; ++y)
        for (int x = bubble.m_rcText.left; x < bubble.m_rcText.right; ++x)
            text += qRed(shot.pixel(x, y)) > 0x60; // lighter than the 0x2D2D2D body
    EXPECT_GT(text, 10);
    EXPECT_EQ(shot.pixel(S(6), window.Height() / 2) & 0xFFFFFF, 0x2D2D2Du); // the body, left of the text
}

TEST_F(PopupMsgTest, TheBubbleAsksOnceFiveSecondsAfterItWasFirstShown)
{
    // Time moves only through Advance here, so the five seconds can be checked to the millisecond
    // without waiting.
    testkit::Clock clock;
    CZEPopupMsgLayerWnd bubble;
    Make(bubble);
    bubble.Show(true);
    clock.Advance(3000);
    bubble.Show(true); // shown again: the first timer stays
    // 3000 + 1999 = 4999 ms since the first show, one short of the limit. Had the second Show
    // restarted the timer, the request would come at 8000 and the next check would fail.
    clock.Advance(1999);
    EXPECT_EQ(HideRequests(), 0);
    clock.Advance(1);
    EXPECT_EQ(HideRequests(), 1);
    // Four more periods pass with the bubble still shown, so a repeating timer would be caught
    // here.
    clock.Advance(20000);
    EXPECT_EQ(HideRequests(), 1);
    // Hidden before its time: nothing is asked.
    m_spy.Clear();
    // Ends the first showing, so the next Show begins a new one; hiding it again has to cancel the
    // timer that showing started.
    bubble.Show(false);
    bubble.Show(true);
    bubble.Show(false);
    EXPECT_FALSE(IsWindowVisible(bubble.GetSafeHwnd()));
    clock.Advance(10000);
    EXPECT_EQ(HideRequests(), 0);
}

} // namespace
