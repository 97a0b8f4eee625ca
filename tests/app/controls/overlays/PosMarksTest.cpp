// The position marks: the position bar's range, repeated and forced
// positions, the owner's hold, its colours and key hook; the guide's span and
// its single paint; the select bar's colours. Runs at the process's scale.
#include <gtest/gtest.h>

#include "ProcessScale.h"
#include "ZEPosMarks.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

class PosMarksTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override { m_host.SetWindowPos(nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); }
    void TearDown() override { testkit::DrainPosted(); }

    static int Left(Wnd& w)
    {
        RECT r;
        w.GetWindowRect(&r);
        return r.left;
    }
    static bool Visible(Wnd& w) { return IsWindowVisible(w.GetSafeHwnd()); }

    CZEUIResources m_resources;
    testkit::SpyParent m_host{{}, 800, 200};
};

TEST_F(PosMarksTest, ThePositionBarShowsOnlyWithinItsRange)
{
    CZEPosBar bar;
    ASSERT_TRUE(bar.Create(&m_host));
    EXPECT_FALSE(Visible(bar));
    bar.m_nRangeStart = 100;
    bar.m_nRangeEnd = 600;
    const int lineX = (ZE_ScaleInt(7) - 1) / 2;
    POINT host{0, 0};
    ClientToScreen(m_host.GetSafeHwnd(), &host);
    ASSERT_GT(host.x, 0);
    const struct {
        int position;
        bool force, answer, visible;
    } steps[] = {
        {250, false, true, true}, {250, false, false, true}, // the same position: nothing
        {250, true, true, true},  {501, false, true, false}, {500, false, true, true},
        {-1, false, true, false}, {500, false, true, true},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(bar.SetPosition(s.position, s.force), s.answer) << s.position;
        EXPECT_EQ(Visible(bar), s.visible) << s.position;
    }
    EXPECT_EQ(Left(bar), host.x + 500 + 100 - lineX);
    EXPECT_FALSE(bar.m_nFlags & ZE_POSBAR_OUT_OF_RANGE);
    // Held hidden: it moves but stays hidden, and a refresh does not show it.
    bar.Show(false);
    bar.m_nFlags |= ZE_POSBAR_HELD_HIDDEN;
    EXPECT_TRUE(bar.SetPosition(40, false));
    EXPECT_EQ(Left(bar), host.x + 40 + 100 - lineX);
    bar.Refresh();
    EXPECT_FALSE(Visible(bar));
    bar.m_nFlags &= ~ZE_POSBAR_HELD_HIDDEN;
    bar.Refresh();
    EXPECT_TRUE(Visible(bar));
}

TEST_F(PosMarksTest, ThePositionBarDrawsItsHeadAndLineAndGreysWhenInactive)
{
    CZEPosBar bar;
    ASSERT_TRUE(bar.Create(&m_host));
    bar.m_nRangeEnd = 500;
    bar.SetPosition(10, true);
    ASSERT_TRUE(Visible(bar));
    const int lineX = bar.m_nLineX;
    QImage shown = testkit::Render(bar.GetSafeHwnd());
    ASSERT_EQ(shown.width(), ZE_ScaleInt(7));
    EXPECT_EQ(shown.pixel(lineX, ZE_ScaleInt(25)) & 0xFFFFFF, 0xF23656u); // the line (COLORREF 0x5636F2)
    EXPECT_EQ(qAlpha(shown.pixel(0, ZE_ScaleInt(25))), 0);                // clear beside it
    EXPECT_EQ(shown.pixel(lineX, 1) & 0xFFFFFF, 0xF23656u);               // the head
    bar.m_nFlags |= ZE_POSBAR_INACTIVE;
    bar.Refresh();
    shown = testkit::Render(bar.GetSafeHwnd());
    EXPECT_EQ(shown.pixel(lineX, ZE_ScaleInt(25)) & 0xFFFFFF, 0x666666u);
    // Keys go to the owner's hook, which may eat them.
    int seen = 0;
    bar.m_pKeyContext = &seen;
    bar.m_pKeyProc = [](int kind, MSG* message, void* context) {
        *static_cast<int*>(context) = kind * 1000 + int(message->wParam);
        return true;
    };
    EXPECT_EQ(bar.SendMessage(WM_KEYDOWN, VK_LEFT, 0), 0);
    EXPECT_EQ(seen, 1000 + VK_LEFT);
}

TEST_F(PosMarksTest, AGuideHidesOutsideItsSpanAndPaintsOnce)
{
    CZEPosGuideCtrl guide(0x00FF00);
    ASSERT_TRUE(guide.CreateLayer(&m_host));
    guide.SetWindowPos(nullptr, 0, 0, 5, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    guide.m_nLineX = 2;
    // Without a span it is only moved.
    guide.MoveTo(50);
    EXPECT_FALSE(Visible(guide));
    guide.SetSpan(100, 300);
    const struct {
        int x;
        bool visible;
    } moves[] = {{150, true}, {300, true}, {310, false}, {20, false}, {98, true}};
    for (const auto& m : moves) {
        guide.MoveTo(m.x);
        EXPECT_EQ(Visible(guide), m.visible) << m.x;
    }
    POINT host{0, 0};
    ClientToScreen(m_host.GetSafeHwnd(), &host);
    EXPECT_EQ(Left(guide), host.x + 98 - 2);
    EXPECT_TRUE(guide.m_nFlags & 0x01);
    // The surface's pixel on the line (B, G, R, A bytes; the line spans every row).
    const auto line = [&] {
        const uint8_t* p = guide.m_surface.pixels + (20 * 5 + 2) * 4;
        return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    };
    EXPECT_EQ(line(), 0x00FF00u); // COLORREF green
    // Later moves and shows do not repaint: a new colour stays unseen.
    guide.m_clrColor = 0x0000FF;
    guide.MoveTo(400);
    guide.MoveTo(200);
    EXPECT_EQ(line(), 0x00FF00u);
}

TEST_F(PosMarksTest, AGuideLeavesItsGapUndrawn)
{
    CZEPosGuideCtrl guide(0xFFFFFF);
    ASSERT_TRUE(guide.CreateLayer(&m_host));
    guide.SetWindowPos(nullptr, 0, 0, 10, 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    guide.m_nHeadHeight = 4;
    guide.m_nLeftGap = 3;
    guide.SetSpan(0, 500);
    guide.MoveTo(100);
    const QImage shown = testkit::Render(guide.GetSafeHwnd());
    EXPECT_EQ(qAlpha(shown.pixel(1, 1)), 0);   // the gap
    EXPECT_EQ(qAlpha(shown.pixel(5, 1)), 255); // the head block
    EXPECT_EQ(qAlpha(shown.pixel(5, 20)), 0);  // beside the line (x 0)
}

TEST_F(PosMarksTest, TheSelectBarFillsTheAccentWhileSelected)
{
    CZESelectBar bar;
    const RECT rect{0, 0, 200, 4};
    ASSERT_TRUE(ZE_CreateZEWnd(&bar, WS_CHILD | WS_VISIBLE, &rect, &m_host, 5));
    EXPECT_EQ(testkit::Render(bar).pixel(100, 2) & 0xFFFFFF, 0x111111u);
    bar.m_bSelected = 1;
    bar.Invalidate();
    EXPECT_EQ(testkit::Render(bar).pixel(100, 2) & 0xFFFFFF, 0xF23656u);
    bar.m_bSelected = 0;
    bar.m_clrColor = 0x2D2D2D;
    bar.Invalidate();
    EXPECT_EQ(testkit::Render(bar).pixel(100, 2) & 0xFFFFFF, 0x2D2D2Du);
}

} // namespace
