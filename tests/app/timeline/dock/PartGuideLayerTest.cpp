// The part range's handles over the rows and the ruler on the real engine:
// a handle dragged by pointer messages to the layer moves its end onto the
// first pixel of a frame, changes nothing within a frame, stops a frame
// short of the other end and at the project's length, shows its play
// information while it moves and is one undo step at the release; presses
// off the handles reach the row beneath.
#include <utility>

#include "TimelineSuite.h"
#include "ZEPlayInfo.h"
#include "ZETrackPartGuideLayer.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/Input.h"

namespace {

using Range = std::pair<int, int>;

class PartGuideLayer : public timelinetest::TimelineSuite {
protected:
    void SetUp() override
    {
        TimelineSuite::SetUp();
        ZE_SetUndoHistory(&m_history);
        m_mgr->SetWindows(m_dock.get(), nullptr, nullptr);
        CZEMediaData* video = LoadVideo();
        ASSERT_NE(video, nullptr);
        AddClip(0, 0, video, 0, 49, false);
        s_plant->ShowTimelineAt(0);
        Ruler()->SetZoom(40, false); // 4 pixels a frame
        ASSERT_FLOAT_EQ(Ruler()->GetPixelsPerFrame(), 4.0f);
        ui::testkit::DrainPosted();
        m_dock->UpdateHScroll();
        Rows()->RecalcAllRows();
        m_dock->SetHScrollPos(0, true);
        ui::testkit::DrainPosted();
        ASSERT_EQ(m_dock->GetPlayLength(), 50);
    }
    void TearDown() override
    {
        ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        ZE_SetUndoHistory(nullptr);
        TimelineSuite::TearDown();
    }
    CZETrackPartGuideLayer* Layer() const { return Rows()->GetPartGuideLayer(); }
    Range Guide() const
    {
        Range range{-1, -1};
        Rows()->GetPartRange(range.first, range.second);
        return range;
    }
    // The layer's client x of a frame's first pixel.
    int X(int frame) const
    {
        ui::POINT at{Ruler()->FrameToPixel(frame, 1), 0};
        ui::MapWindowPoints(Ruler()->GetSafeHwnd(), Layer()->GetSafeHwnd(), &at, 1);
        return at.x;
    }
    // A point on a handle: just left of the start line, just right of the end
    // line, in the ruler strip.
    ui::POINT OnHandle(bool start) const
    {
        const Range range = Guide();
        return start ? ui::POINT{X(range.first) - 2, 4} : ui::POINT{X(range.second) + 2, 4};
    }
    void Send(ui::UINT message, ui::WPARAM flags, ui::POINT point)
    {
        Layer()->SendMessage(message, flags, ui::MAKELPARAM(point.x, point.y));
    }
    // Hovers, presses and moves the handle by dx pixels, then releases.
    void DragHandle(bool start, int dx)
    {
        const ui::POINT from = OnHandle(start);
        Send(ui::WM_MOUSEMOVE, 0, from);
        ui::detail::SetKeyDown(ui::VK_LBUTTON, true);
        Send(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, from);
        Send(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::POINT{from.x + dx, from.y});
        ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
        Send(ui::WM_LBUTTONUP, 0, ui::POINT{from.x + dx, from.y});
        ui::testkit::DrainPosted();
    }

    CZEUndoMgr m_history;
};

TEST_F(PartGuideLayer, ComesAndGoesWithTheRange)
{
    EXPECT_EQ(Layer(), nullptr);
    ASSERT_EQ(Rows()->ShowPartGuideLayer(10, 40), 1);
    ASSERT_NE(Layer(), nullptr);
    EXPECT_EQ(Layer()->HitHandle(OnHandle(true)), 1);
    EXPECT_EQ(Layer()->HitHandle(OnHandle(false)), 2);
    const ui::POINT start = OnHandle(true);
    EXPECT_EQ(Layer()->HitHandle(ui::POINT{X(25), start.y}), 0) << "between the handles";
    ui::RECT client;
    Layer()->GetClientRect(&client);
    EXPECT_EQ(Layer()->HitHandle(ui::POINT{start.x, client.bottom - 2}), 0) << "below the ruler strip";
    Rows()->ClosePartGuideLayer(nullptr);
    EXPECT_EQ(Layer(), nullptr);
}

// Each drag starts from [10, 40); dx in pixels at 4 pixels a frame.
TEST_F(PartGuideLayer, HandlesMoveByWholeFramesWithinTheirBounds)
{
    struct Case {
        const char* name;
        bool start;
        int dx;
        Range after;
    };
    const Case cases[] = {
        {"the start 5 frames right", true, 20, {15, 40}},
        {"the start 3 frames left", true, -12, {7, 40}},
        {"the start within its frame", true, 1, {10, 40}},
        {"the start stops a frame short of the end", true, 400, {39, 40}},
        {"the start stops at the view's left edge", true, -400, {0, 40}},
        {"the end 6 frames left", false, -24, {10, 34}},
        {"the end within its frame", false, 1, {10, 40}},
        {"the end stops a frame after the start", false, -400, {10, 11}},
        {"the end stops at the project's length", false, 400, {10, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Rows()->ShowPartGuideLayer(10, 40), 1);
        m_history.Clear();
        DragHandle(c.start, c.dx);
        EXPECT_EQ(Guide(), c.after);
        EXPECT_EQ(Layer()->GetDragHandle(), 0);
        const bool moved = c.after != Range{10, 40};
        EXPECT_EQ(m_history.GetDoneCount(), moved ? 1 : 0) << "one undo step, none without a change";
        // The moved end's line stands on its frame's first pixel.
        const int edge = c.start ? c.after.first : c.after.second;
        EXPECT_EQ(Ruler()->ContentPixelToFrame(Ruler()->FrameToContentPixel(edge, 1, 0)), edge);
        if (moved) {
            ZE_Undo();
            EXPECT_EQ(Guide(), Range(10, 40));
            ZE_Redo();
            EXPECT_EQ(Guide(), c.after);
        }
    }
}

// The range's play information follows the handle and ends at the release.
struct LastPlayInfo : CZEPlayInfoListener {
    LastPlayInfo() { ZE_GetPlayInfoPool().AddListener(this, 1); }
    ~LastPlayInfo() override { ZE_GetPlayInfoPool().RemoveListener(this); }
    int OnPlayInfo(const CZEPlayInfo& info, uint32_t) override
    {
        last = info;
        ++count;
        return 0;
    }
    CZEPlayInfo last;
    int count = 0;
};

TEST_F(PartGuideLayer, AHandleDragShowsTheRangesPlayInformation)
{
    ASSERT_EQ(Rows()->ShowPartGuideLayer(10, 40), 1);
    LastPlayInfo info;
    const ui::POINT from = OnHandle(false);
    Send(ui::WM_MOUSEMOVE, 0, from);
    ui::detail::SetKeyDown(ui::VK_LBUTTON, true);
    Send(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, from);
    ASSERT_NE(Rows()->GetTrimPlayInfo(), nullptr);
    Send(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::POINT{from.x + 4 * 5, from.y});
    EXPECT_EQ(Rows()->GetTrimPlayInfo()->GetCurrentEnd(), 45);
    EXPECT_EQ(info.last.sign, 1) << "the range grows";
    EXPECT_GE(info.count, 2);
    ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
    Send(ui::WM_LBUTTONUP, 0, ui::POINT{from.x + 4 * 5, from.y});
    EXPECT_EQ(Rows()->GetTrimPlayInfo(), nullptr);
    EXPECT_EQ(Guide(), Range(10, 45));
}

// A press between the handles reaches the clip row beneath: it selects the
// clip there and changes no range.
TEST_F(PartGuideLayer, PressesOffTheHandlesReachTheRowBeneath)
{
    ASSERT_EQ(Rows()->ShowPartGuideLayer(10, 40), 1);
    CZETrackListCtrl* row = Rows()->GetTrackRow(0, 0);
    ui::RECT client;
    row->GetClientRect(&client);
    ui::POINT point{row->FrameToPixel(25, 1), client.Height() / 2};
    row->ClientToScreen(&point);
    Layer()->ScreenToClient(&point);
    EXPECT_EQ(Layer()->HitHandle(point), 0);
    {
        ui::POINT screen = point;
        Layer()->ClientToScreen(&screen);
        EXPECT_EQ(Rows()->GetWindowAt(screen), static_cast<ui::Wnd*>(row));
    }
    ui::detail::SetKeyDown(ui::VK_LBUTTON, true);
    Send(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, point);
    ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
    row->SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(row->FrameToPixel(25, 1), client.Height() / 2));
    ui::testkit::DrainPosted();
    std::vector<int> selected;
    row->GetSelectedIndices(selected);
    EXPECT_EQ(selected, std::vector<int>{0});
    EXPECT_EQ(Guide(), Range(10, 40));
    EXPECT_EQ(m_history.GetDoneCount(), 0);
}

} // namespace
