// The section and range bars: value-to-pixel arithmetic (float, halves to
// even; empty ranges never divided), the handle and cursor drags and their
// records (phase 0 on the first move, 1 after and for a press jump, 2 on
// release), the empty and unset ranges, the cursor kept inside the section,
// and the range bar's auto-repeat by timer 10002. Runs at the process's scale.
#include <gtest/gtest.h>

#include "ProcessScale.h"
#include "ZEScale.h"
#include "ZESectionCtrl.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/testkit/Clock.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// A receiver's copy of a record (which it deletes at once).
struct Record {
    int kind, handle, phase, value, value2;
    bool operator==(const Record&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Record& r)
{
    return out << "{" << r.kind << "," << r.handle << "," << r.phase << "," << r.value << "," << r.value2 << "}";
}

class BarTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override
    {
        m_parent.onMessage = [this](const testkit::SpyMessage& m) {
            if (m.message != ZE_CTRL_NOTIFY2)
                return;
            EXPECT_EQ(m.wParam, 1u);
            auto* record = reinterpret_cast<CZECNotifyData*>(m.lParam);
            if (auto* s = dynamic_cast<CZENotifySectionData*>(record))
                m_records.push_back({s->m_nKind, s->m_nHandle, s->m_nPhase, s->m_nValue, s->m_nValue2});
            else if (auto* k = dynamic_cast<CZENotifySeekData*>(record))
                m_records.push_back({k->m_nKind, 0, k->m_nValue2, k->m_nValue, 0});
            EXPECT_EQ(record->m_pSender, m_sender);
            delete record;
        };
    }
    void TearDown() override { testkit::DrainPosted(); }

    // A section bar whose pixel span (highest − lowest) is 200.
    void Make(CZESectionCtrl& bar)
    {
        ASSERT_TRUE(bar.m_nFlags & ZE_SECTION_PICTURES);
        const int width = 200 + 2 * bar.m_nHandleWidth + 1;
        ASSERT_TRUE(bar.Create(u"", WS_VISIBLE, RECT{10, 10, 10 + width, 10 + ZE_ScaleInt(24)}, &m_parent, 3));
        m_sender = static_cast<Wnd*>(&bar);
        ASSERT_EQ(bar.m_nHighPixel - bar.m_nLowPixel, 200);
    }
    void Press(Wnd& w, int x, int y) { w.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
    void Move(Wnd& w, int x, int y) { w.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
    void Release(Wnd& w, int x, int y) { w.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }

    CZEUIResources m_resources;
    testkit::SpyParent m_parent;
    std::vector<Record> m_records;
    void* m_sender = nullptr;
};

TEST_F(BarTest, SectionValuesAndPixelsMapBothWays)
{
    CZESectionCtrl bar;
    Make(bar);
    const int L = bar.m_nLowPixel;
    const struct {
        int minimum, maximum, value, pixel;
    } toPixel[] = {
        {0, 100, 50, L + 100}, {0, 100, -5, L},       {0, 100, 100, L + 200}, {0, 200, 37, L + 37}, // scale 1
        {0, 400, 1, L + 0},    {0, 400, 3, L + 2},    {0, 400, 5, L + 2},     {0, 400, 7, L + 4},   // halves to even
        {10, 10, 10, L},       {10, 10, 99, L + 200}, // an empty range: the ends
    };
    for (const auto& c : toPixel) {
        bar.SetRange(c.minimum, c.maximum, -1, false);
        EXPECT_EQ(bar.ValueToPixel(c.value), c.pixel) << c.minimum << ".." << c.maximum << " " << c.value;
    }
    const struct {
        int minimum, maximum, pixel, value;
    } toValue[] = {
        {0, 100, L + 100, 50}, {0, 100, L + 1, 0}, {0, 100, L + 3, 1}, {0, 400, L + 3, 6}, {0, 100, L + 250, 100},
        {0, 0, L + 50, 0},     {7, 7, L + 120, 7}, // an empty range: every point is the minimum
    };
    for (const auto& c : toValue) {
        bar.SetRange(c.minimum, c.maximum, -1, false);
        EXPECT_EQ(bar.PixelToValue(c.pixel), c.value) << c.minimum << ".." << c.maximum << " " << c.pixel - L;
    }
    // Negative bounds count as 0; the end limit stays within the maximum.
    bar.SetRange(-20, 80, 500, false);
    EXPECT_EQ(bar.m_nMin, 0);
    EXPECT_EQ(bar.m_nEndLimit, 80);
}

TEST_F(BarTest, TheStartDraggedPastTheEndStopsOnIt)
{
    CZESectionCtrl bar;
    bar.m_nFlags |= ZE_SECTION_HANDLES;
    Make(bar);
    bar.SetRange(0, 100, -1, false);
    bar.Layout();
    EXPECT_TRUE(bar.MoveHandle(ZE_SECTION_START, bar.m_nStartPixel, bar.m_nStart, 20));
    EXPECT_TRUE(bar.MoveHandle(ZE_SECTION_END, bar.m_nEndPixel, bar.m_nEnd, 60));
    EXPECT_FALSE(bar.MoveHandle(ZE_SECTION_END, bar.m_nEndPixel, bar.m_nEnd, 60));
    const RECT grip = bar.GetPartRect(ZE_SECTION_START);
    const int y = (grip.top + grip.bottom) / 2, x = grip.left + 1;
    Press(bar, x, y);
    EXPECT_EQ(bar.m_nDragKind, ZE_SECTION_START);
    Move(bar, x + 40, y);
    Move(bar, x + 400, y);
    Release(bar, x + 400, y);
    EXPECT_EQ(bar.m_nStart, 60);
    EXPECT_EQ(bar.m_nStartPixel, bar.m_nEndPixel);
    EXPECT_EQ(m_records, (std::vector<Record>{{2, 1, 0, 40, 60}, {2, 1, 1, 60, 60}, {2, 1, 2, 60, 60}}));
    // The end handle cannot pass the start either.
    m_records.clear();
    const RECT endGrip = bar.GetPartRect(ZE_SECTION_END);
    Press(bar, endGrip.right - 1, y);
    EXPECT_EQ(bar.m_nDragKind, ZE_SECTION_END);
    Move(bar, 0, y);
    Release(bar, 0, y);
    EXPECT_EQ(bar.m_nEnd, 60);
}

TEST_F(BarTest, APressOnTheBarJumpsTheCursorAndTheReleaseEndsTheDrag)
{
    CZESectionCtrl bar;
    Make(bar);
    bar.SetRange(0, 100, -1, false);
    bar.Layout();
    const int L = bar.m_nLowPixel;
    Press(bar, L + 150, ZE_ScaleInt(20));
    EXPECT_EQ(bar.m_nCursor, 75);
    Move(bar, L + 160, ZE_ScaleInt(20));
    Release(bar, L + 160, ZE_ScaleInt(20));
    EXPECT_EQ(m_records, (std::vector<Record>{{2, 3, 1, 75, 0}, {2, 3, 0, 80, 0}, {2, 3, 2, 80, 0}}));
    // With the cursor kept inside the section, a jump outside it is refused.
    m_records.clear();
    bar.m_nFlags |= ZE_SECTION_CURSOR_INSIDE;
    bar.MoveHandle(ZE_SECTION_START, bar.m_nStartPixel, bar.m_nStart, 20);
    bar.MoveHandle(ZE_SECTION_END, bar.m_nEndPixel, bar.m_nEnd, 60);
    bar.SetPos(30);
    Press(bar, L + 180, ZE_ScaleInt(20));
    Move(bar, L + 190, ZE_ScaleInt(20));
    EXPECT_EQ(bar.m_nCursor, 30);
    Move(bar, L + 100, ZE_ScaleInt(20));
    EXPECT_EQ(bar.m_nCursor, 50);
    Release(bar, L + 100, ZE_ScaleInt(20));
    EXPECT_EQ(m_records, (std::vector<Record>{{2, 3, 0, 50, 0}, {2, 3, 2, 50, 0}}));
}

TEST_F(BarTest, EqualBoundsDrawOnlyTheBarAndIgnorePresses)
{
    CZESectionCtrl bar;
    bar.m_nFlags |= ZE_SECTION_HANDLES;
    Make(bar);
    bar.SetRange(50, 50, -1, false);
    EXPECT_TRUE(bar.m_nFlags & ZE_SECTION_EMPTY);
    Press(bar, bar.m_nLowPixel + 100, ZE_ScaleInt(20));
    Release(bar, bar.m_nLowPixel + 100, ZE_ScaleInt(20));
    EXPECT_TRUE(m_records.empty());
    const QImage shown = testkit::Render(bar);
    // No cursor at the top and no handles: background above, bar below.
    for (int x = 0; x < shown.width(); ++x)
        ASSERT_EQ(shown.pixel(x, 1) & 0xFFFFFF, 0x1C1C1Cu) << x;
    EXPECT_EQ(shown.pixel(bar.m_nLowPixel + 5, shown.height() - 2) & 0xFFFFFF, 0x111111u);
    // A range again: the cursor is drawn.
    bar.SetRange(0, 100, -1, true);
    const QImage again = testkit::Render(bar);
    EXPECT_NE(again.pixel(bar.m_nCursorPixel, 1) & 0xFFFFFF, 0x1C1C1Cu);
}

TEST_F(BarTest, AnUnsetRangeDrawsOnlyBackgroundAndBar)
{
    CZERangeCtrl range;
    ASSERT_TRUE(range.m_nFlags & 0x01);
    ASSERT_TRUE(range.Create(u"", WS_VISIBLE, RECT{0, 0, 300, ZE_ScaleInt(24)}, &m_parent, 4));
    m_sender = static_cast<Wnd*>(&range);
    const int pair[2] = {range.m_nMin, range.m_nMax};
    EXPECT_TRUE(ZE_IsIndexRangeEmpty(pair));
    EXPECT_EQ(range.m_fPixelsPerUnit, 0.0f);
    const QImage shown = testkit::Render(range);
    for (int x = 0; x < shown.width(); ++x)
        ASSERT_EQ(shown.pixel(x, 1) & 0xFFFFFF, 0x111111u) << x;
    EXPECT_EQ(shown.pixel(150, shown.height() - 2) & 0xFFFFFF, 0x353535u);
    Press(range, 100, 5);
    Release(range, 100, 5);
    EXPECT_EQ(range.PixelToValue(120), -1);
}

TEST_F(BarTest, ARangePressReportsTheJumpThenTheReleaseAndRepeatsAtTheEdge)
{
    testkit::Clock clock;
    CZERangeCtrl range;
    const int half = range.m_nHalfHandle;
    ASSERT_TRUE(range.Create(u"", WS_VISIBLE, RECT{0, 0, 2 * half + 1 + 300, ZE_ScaleInt(24)}, &m_parent, 4));
    m_sender = static_cast<Wnd*>(&range);
    EXPECT_EQ(range.m_nVisibleWidth, 300);
    range.SetRange(100); // 3 pixels per unit at least: 300 content pixels
    EXPECT_EQ(range.m_nContentWidth, 300);
    EXPECT_EQ(range.m_fPixelsPerUnit, 3.0f);
    testkit::Render(range); // lays the position out
    Press(range, half + 60, 5);
    Release(range, half + 60, 5);
    EXPECT_EQ(range.GetPos(), 20);
    EXPECT_EQ(m_records, (std::vector<Record>{{3, 0, 1, 20, 0}, {3, 0, 2, 20, 0}}));
    // A press on the handle itself changes nothing: only the release.
    m_records.clear();
    Press(range, half + 60, 5);
    Release(range, half + 60, 5);
    EXPECT_EQ(m_records, (std::vector<Record>{{3, 0, 2, 20, 0}}));

    // Zoomed: 1000 units over 3000 pixels, scrolled to 1500.
    range.SetRange(1000);
    EXPECT_EQ(range.m_nContentWidth, 3000);
    EXPECT_TRUE(range.SetScrollOffset(1500));
    EXPECT_FALSE(range.SetScrollOffset(1500));
    EXPECT_TRUE(range.SetScrollOffset(2900)); // limited to content − visible
    EXPECT_EQ(range.m_nScroll, 2700);
    range.SetScrollOffset(1500);
    testkit::Render(range);
    m_records.clear();
    Press(range, half + 150, 5);
    Move(range, -4, 5); // left of the bar: the timer keeps going
    const int reached = range.GetPos();
    EXPECT_EQ(reached, (1500 - 4 - half) / 3); // the pixels per unit divide without rounding up
    // The owner scrolls in answer; each repeat moves further.
    range.SetScrollOffset(1200);
    clock.Advance(100);
    EXPECT_EQ(range.GetPos(), (1200 - 4 - half) / 3);
    range.SetScrollOffset(900);
    clock.Advance(100);
    EXPECT_EQ(range.GetPos(), (900 - 4 - half) / 3);
    Release(range, -4, 5);
    range.SetScrollOffset(600);
    clock.Advance(200); // stopped by the release
    EXPECT_EQ(range.GetPos(), (900 - 4 - half) / 3);
    ASSERT_GE(m_records.size(), 4u);
    EXPECT_EQ(m_records.back().phase, 2);
}

} // namespace
