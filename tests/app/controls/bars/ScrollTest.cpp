// Scrolling: the scroll state's bars from the client size (proportional
// position on a page change, content no larger than the client), ScrollTo's
// one pixel beyond stepping, steps and wheel turns within the content, the
// scroll into view; the stand-alone bar's notices (none at the end, forced
// end-scroll). Runs at the process's scale.
#include <gtest/gtest.h>

#include "ProcessScale.h"
#include "ZEScrollWnd.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/kit/ScrollBars.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

class ScrollTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override { ZE_SetWheelScrollLinesForTest(3); }
    void TearDown() override
    {
        ZE_SetWheelScrollLinesForTest(0);
        testkit::DrainPosted();
    }

    // A 200 x 100 scroll window over a 200 x 400 content (vertical only).
    void Make(CZEScrollWnd& wnd, int contentW = 200, int contentH = 400)
    {
        ASSERT_TRUE(wnd.Create(WS_VISIBLE, RECT{0, 0, 200, 100}, &m_parent, 5));
        const RECT content{0, 0, contentW, contentH};
        wnd.m_scroll.SetScrollSizes(nullptr, &content, nullptr);
    }
    static int BarMax(Wnd& wnd, int bar)
    {
        int lo = 0, hi = 0;
        GetScrollRange(wnd.GetSafeHwnd(), bar, &lo, &hi);
        return hi;
    }

    testkit::SpyParent m_parent{{}, 400, 300};
};

TEST_F(ScrollTest, AContentNoLargerThanTheClientDoesNotScroll)
{
    CZEScrollWnd wnd;
    Make(wnd, 150, 80);
    EXPECT_EQ(wnd.m_scroll.m_sizePage.cx, 0);
    EXPECT_EQ(wnd.m_scroll.m_sizePage.cy, 0);
    EXPECT_EQ(wnd.m_scroll.m_ptPos.y, 0);
    EXPECT_EQ(BarMax(wnd, SB_VERT), 0);
    EXPECT_EQ(BarMax(wnd, SB_HORZ), 0);
    EXPECT_FALSE(wnd.GetStyle() & WS_VSCROLL);
    // A taller content scrolls on that axis only, the shown bar giving its
    // room back to the available height and width.
    const RECT content{0, 0, 200, 400};
    wnd.m_scroll.SetScrollSizes(nullptr, &content, nullptr);
    EXPECT_EQ(wnd.m_scroll.m_sizePage.cy, 100);
    EXPECT_EQ(wnd.m_scroll.m_sizePage.cx, 0);
    EXPECT_EQ(BarMax(wnd, SB_VERT), 399);
    EXPECT_TRUE(wnd.GetStyle() & WS_VSCROLL);
}

TEST_F(ScrollTest, APageChangeKeepsThePositionsProportionWithinTheContent)
{
    CZEScrollWnd wnd;
    Make(wnd);
    ASSERT_EQ(wnd.m_scroll.ScrollTo(true, 200), -200);
    const struct {
        int height, position, page;
    } steps[] = {
        {50, 100, 50},  // half the client: 200 x 50 / 100
        {100, 200, 100}, // back
        {160, 240, 160}, // 200 x 160 / 100 = 320, then limited to 400 - 160
    };
    for (const auto& s : steps) {
        wnd.SetWindowPos(nullptr, 0, 0, 200, s.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(wnd.m_scroll.m_ptPos.y, s.position) << s.height;
        EXPECT_EQ(wnd.m_scroll.m_sizePage.cy, s.page) << s.height;
        EXPECT_EQ(GetScrollPos(wnd.GetSafeHwnd(), SB_VERT), s.position) << s.height;
    }
}

TEST_F(ScrollTest, StepsStayInTheContentWhileScrollToReachesOnePixelFurther)
{
    CZEScrollWnd wnd;
    Make(wnd);
    CZEScrollImpl& s = wnd.m_scroll;
    const struct {
        int code, answer, position;
    } steps[] = {
        {int(SB_LINEUP), 0, 0},    {int(SB_LINEDOWN), -10, 10}, {int(SB_PAGEDOWN), -100, 110},
        {int(SB_PAGEDOWN), -100, 210}, {int(SB_PAGEDOWN), -90, 300}, {int(SB_PAGEDOWN), 0, 300},
        {int(SB_TOP), 0, 300},     {int(SB_ENDSCROLL), 0, 300}, {int(SB_PAGEUP), 100, 200},
    };
    for (const auto& st : steps) {
        EXPECT_EQ(s.StepVert(st.code), st.answer) << st.code;
        EXPECT_EQ(s.m_ptPos.y, st.position) << st.code;
    }
    EXPECT_EQ(s.ScrollTo(true, 1000), 200 - 301);
    EXPECT_EQ(s.m_ptPos.y, 301);
    EXPECT_EQ(s.ScrollTo(true, -5), 301);
    EXPECT_EQ(s.m_ptPos.y, 0);
    // The thumb codes take the bar's tracking position.
    SetScrollPos(wnd.GetSafeHwnd(), SB_VERT, 120, FALSE);
    EXPECT_EQ(s.StepVert(int(SB_THUMBPOSITION)), -120);
    EXPECT_EQ(s.m_ptPos.y, 120);
}

TEST_F(ScrollTest, WheelNotchesScrollLinesOrPagesWithinTheContent)
{
    CZEScrollWnd wnd;
    Make(wnd);
    CZEScrollImpl& s = wnd.m_scroll;
    const struct {
        int lines, delta, answer, position;
    } turns[] = {
        {3, -120, -30, 30}, {3, -240, -60, 90}, {3, 120, 30, 60}, {3, 60, 0, 60}, // half a notch
        {3, 1200, 60, 0},   {-1, -120, -100, 100}, {-1, 120, 100, 0},            // page mode
        {3, -2400, -300, 300}, {3, -120, 0, 300},
    };
    for (const auto& t : turns) {
        ZE_SetWheelScrollLinesForTest(t.lines);
        EXPECT_EQ(s.Wheel(SB_VERT, t.delta), t.answer) << t.delta;
        EXPECT_EQ(s.m_ptPos.y, t.position) << t.delta;
    }
    // The window's own wheel message turns the vertical bar.
    ZE_SetWheelScrollLinesForTest(1);
    EXPECT_EQ(wnd.SendMessage(WM_MOUSEWHEEL, WPARAM(uint16_t(120)) << 16, 0), 1);
    EXPECT_EQ(s.m_ptPos.y, 290);
    // An axis that does not scroll ignores the wheel.
    EXPECT_EQ(s.Wheel(SB_HORZ, -120), 0);
}

// A resize that shows or hides the bar resizes the client again inside the
// size message; the contents end laid out for the final client, never for
// the size the outer message carried.
TEST_F(ScrollTest, AResizeThatShowsOrHidesTheBarLaysTheContentsOutForTheFinalClient)
{
    struct Recording : CZEScrollWnd {
        void LayoutContent(int width, int height) override { last = {width, height}; }
        SIZE last{};
    };
    const int bar = Screen::GetSystemMetrics(SM_CXVSCROLL);
    const struct {
        int fromHeight, toHeight;
        bool barAfter;
    } cases[] = {{500, 100, true}, {100, 500, false}};
    for (const auto& c : cases) {
        Recording wnd;
        Make(wnd);
        wnd.SetWindowPos(nullptr, 0, 0, 200, c.fromHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        wnd.SetWindowPos(nullptr, 0, 0, 200, c.toHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_EQ(bool(wnd.GetStyle() & WS_VSCROLL), c.barAfter) << c.toHeight;
        // The layout width never counts the bar's strip, shown or not.
        EXPECT_EQ(wnd.last.cx, 200 - bar) << c.toHeight;
        EXPECT_EQ(wnd.last.cy, c.toHeight) << c.toHeight;
    }
}

TEST_F(ScrollTest, EnsureVisibleScrollsTheFarOrNearEdgeIn)
{
    CZEScrollWnd wnd;
    Make(wnd);
    CZEScrollImpl& s = wnd.m_scroll;
    EXPECT_EQ(s.EnsureVisible(true, RECT{0, -1, 10, 100}), 0); // one pixel above still counts as inside
    EXPECT_EQ(s.EnsureVisible(true, RECT{0, 130, 10, 150}), 1);
    EXPECT_EQ(s.m_ptPos.y, 50);
    EXPECT_EQ(s.EnsureVisible(true, RECT{0, -20, 10, 0}), 1);
    EXPECT_EQ(s.m_ptPos.y, 30);
}

class ScrollBarTest : public ScrollTest {
protected:
    std::vector<testkit::SpyMessage> Notices()
    {
        std::vector<testkit::SpyMessage> out;
        for (const testkit::SpyMessage& m : m_parent.Of(ZE_CTRL_NOTIFY))
            if (m.wParam == ZE_NOTIFY_SCROLL_BAR)
                out.push_back(m);
        return out;
    }
};

TEST_F(ScrollBarTest, TheBarNotifiesChangesOnlyAndAForcedEndScroll)
{
    CZEScrollCtrlBar bar(true, 10);
    ASSERT_TRUE(ZE_CreateZEWnd(&bar, WS_VISIBLE, nullptr, &m_parent, 9));
    bar.MoveWindow(0, 0, 17, 200);
    bar.SetScrollState(500, 100, 0);
    EXPECT_TRUE(bar.m_nBarFlags & ZE_SCROLLBAR_SHOWN);
    m_parent.Clear();
    const struct {
        int code, position;
        bool force;
        BOOL answer;
        int after;
    } steps[] = {
        {int(SB_LINEDOWN), 0, false, TRUE, 10},   {int(SB_PAGEDOWN), 0, false, TRUE, 110},
        {int(SB_THUMBTRACK), 390, false, TRUE, 390}, {int(SB_LINEDOWN), 0, false, TRUE, 400},
        {int(SB_LINEDOWN), 0, false, FALSE, 400}, // at the end: nothing
        {int(SB_BOTTOM), 0, false, FALSE, 400},   {int(SB_ENDSCROLL), 0, false, FALSE, 400},
        {int(SB_ENDSCROLL), 0, true, TRUE, 400},  // forced: the unchanged position is reported
        {9, 0, true, FALSE, 400},                 {int(SB_TOP), 0, false, TRUE, 0},
    };
    int expected = 0;
    for (const auto& st : steps) {
        EXPECT_EQ(bar.ScrollBy(st.code, st.position, st.force), st.answer) << st.code;
        EXPECT_EQ(bar.m_nPos, st.after) << st.code;
        expected += st.answer ? 1 : 0;
        EXPECT_EQ(int(Notices().size()), expected) << st.code;
    }
    for (const testkit::SpyMessage& m : Notices()) {
        EXPECT_FALSE(m.posted);
        EXPECT_EQ(m.lParam, reinterpret_cast<LPARAM>(static_cast<Wnd*>(&bar)));
    }
    // The wheel: a line per turn, nothing at the end.
    bar.ScrollBy(int(SB_BOTTOM), 0, false);
    m_parent.Clear();
    EXPECT_EQ(bar.SendMessage(WM_MOUSEWHEEL, WPARAM(uint16_t(-120)) << 16, 0), 0);
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(bar.SendMessage(WM_MOUSEWHEEL, WPARAM(uint16_t(120)) << 16, 0), 1);
    EXPECT_EQ(bar.m_nPos, 390);
    EXPECT_EQ(Notices().size(), 1u);
    // The window's own scroll message moves it; the other axis does not.
    EXPECT_EQ(bar.SendMessage(WM_HSCROLL, SB_LINEUP, 0), 0);
    EXPECT_EQ(bar.m_nPos, 390);
    bar.SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(bar.m_nPos, 380);
}

TEST_F(ScrollBarTest, TheShownMarkFollowsWhetherTheStateScrolls)
{
    CZEScrollCtrlBar bar(false, 5);
    ASSERT_TRUE(ZE_CreateZEWnd(&bar, WS_VISIBLE, nullptr, &m_parent, 9));
    const struct {
        int range, page;
        bool shown;
        int barMax;
    } states[] = {{100, 100, false, 0}, {300, 100, true, 300}, {300, 50, true, 300}, {0, 0, false, 0},
                  {50, 80, false, 0}};
    for (const auto& st : states) {
        bar.SetScrollState(st.range, st.page, 0);
        EXPECT_EQ(bool(bar.m_nBarFlags & ZE_SCROLLBAR_SHOWN), st.shown) << st.range << "/" << st.page;
        EXPECT_EQ(BarMax(bar, SB_HORZ), st.barMax) << st.range << "/" << st.page;
    }
    bar.SetScrollState(300, 100, 0, -1);
    EXPECT_EQ(bar.m_nLineStep, 5);
    bar.SetScrollState(300, 100, 0, 7);
    EXPECT_EQ(bar.m_nLineStep, 7);
}

} // namespace
