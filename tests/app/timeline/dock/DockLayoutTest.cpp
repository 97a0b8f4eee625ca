// The dock's layout as one table of child rectangles, at the process's UI
// scale (1.0 here, 1.5 in a process of its own): the lengths the design
// gives at 1.0, scaled, and the system's scroll-bar sizes.
#include <cstdlib>

#include "TimelineSuite.h"
#include "ZETrackCtrlBar.h"
#include "ZETrackHeader.h"
#include "ZETrackHeaderCtrlBar.h"
#include "ZEZoomCtrlBar.h"
#include "ui/Screen.h"

namespace {

class DockLayout : public timelinetest::TimelineSuite {
protected:
    ui::RECT InDock(const ui::Wnd& child) const
    {
        ui::RECT rect;
        child.GetWindowRect(&rect);
        ui::POINT corner{rect.left, rect.top};
        ui::ScreenToClient(m_dock->GetSafeHwnd(), &corner);
        return ui::RECT{corner.x, corner.y, corner.x + rect.Width(), corner.y + rect.Height()};
    }
};

TEST_F(DockLayout, EachChildTakesItsRectangle)
{
    const double factor = ZE_GetScaleFactor();
    if (const char* dpi = std::getenv("VX_WND_TEST_DPI"); dpi && std::atoi(dpi) == 144) {
        EXPECT_EQ(factor, 1.5);
    }
    // The scaled lengths as the design states them at 1.0 and 1.5.
    struct Lengths {
        int s1, s7, s24, s32, s40, s177;
    };
    const Lengths l = factor == 1.5   ? Lengths{2, 11, 36, 48, 60, 266}
                      : factor == 1.0 ? Lengths{1, 7, 24, 32, 40, 177}
                                      : Lengths{ZE_ScaleInt(1),  ZE_ScaleInt(7),  ZE_ScaleInt(24),
                                                ZE_ScaleInt(32), ZE_ScaleInt(40), ZE_ScaleInt(177)};
    EXPECT_EQ(ZE_ScaleInt(1), l.s1);
    EXPECT_EQ(ZE_ScaleInt(7), l.s7);
    EXPECT_EQ(ZE_ScaleInt(177), l.s177);
    const int w = kDockWidth, h = kDockHeight;
    const int v = ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
    const int a = ui::Screen::GetSystemMetrics(ui::SM_CYHSCROLL);
    const int b = (l.s24 - a) / 2 + a; // the bottom strip
    if (factor == 1.0 && a == 17) {
        EXPECT_EQ(b, 20);
    }
    const int t1 = 2 * l.s1 + l.s40, t2 = t1 + l.s32 + l.s1, left = l.s1 + l.s177;
    const struct {
        const char* name;
        const ui::Wnd* child;
        ui::RECT rect;
    } table[] = {
        {"control bar", m_dock->GetCtrlBar(), {0, l.s1, w, l.s1 + l.s40}},
        {"header bar", m_dock->GetHeaderBar(), {0, t1, l.s177, t1 + l.s32}},
        {"ruler", Ruler(), {left, t1, w, t1 + l.s32}},
        {"header column", m_dock->GetHeaderColumn(), {0, t2, l.s177, h - b - l.s1}},
        {"rows", Rows(), {left, t2, w - v, h - b - l.s1}},
        {"horizontal bar", &m_dock->GetHScrollBar(), {left, h - b, w - v, h}},
        {"vertical bar", &m_dock->GetVScrollBar(), {w - v, t2, w, h - b}},
        {"zoom bar", m_dock->GetZoomBar(), {0, h - b, l.s177, h - b + l.s24}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(InDock(*row.child), row.rect);
    }
    // The recorded rectangles: the bar, the ruler, the column and the rows
    // widened over both scroll bars.
    const std::vector<ui::RECT> recorded = {table[0].rect, table[2].rect, table[3].rect,
                                            {left, t2, w, h - l.s1}};
    EXPECT_EQ(m_dock->GetLayoutRects(), recorded);
}

// The header bar's buttons: the menu at 10, snap 25 and drop mode 53 from
// the right edge (at 1.0).
TEST_F(DockLayout, TheHeaderBarsButtonsSitAtTheDesignsPlaces)
{
    if (ZE_GetScaleFactor() != 1.0)
        GTEST_SKIP() << "the design's places are at 1.0";
    CZETrackHeaderCtrlBar* bar = m_dock->GetHeaderBar();
    ui::RECT client;
    bar->GetClientRect(&client);
    const auto leftOf = [bar](const ui::Wnd& child) {
        ui::RECT rect;
        child.GetWindowRect(&rect);
        ui::POINT corner{rect.left, rect.top};
        ui::ScreenToClient(bar->GetSafeHwnd(), &corner);
        return int(corner.x);
    };
    EXPECT_EQ(leftOf(bar->m_btnMenu), 10);
    EXPECT_EQ(leftOf(bar->m_btnSnap), client.right - 25);
    EXPECT_EQ(leftOf(bar->m_btnDropMode), client.right - 53);
}

} // namespace
