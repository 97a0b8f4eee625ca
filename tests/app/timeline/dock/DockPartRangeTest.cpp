// The dock's part range: the range the cursor makes with or without an
// active one, and on the real engine its activation, change, reset and
// closing by call and by the control bar's buttons, each one undo step.
#include <functional>
#include <utility>

#include "TimelineSuite.h"
#include "ZETrackCtrlBar.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"

namespace {

using Range = std::pair<int, int>;

// Forward at or past the play length and backward at 0 make no range.
TEST(PartRangeRule, TheCursorMakesTheRangeOfTheTable)
{
    constexpr int L = 100;
    struct Row {
        Range active; // {-1, -1}: none
        int cursor;
        bool forward;
        Range expected; // {-1, -1}: none
    };
    const Row rows[] = {
        {{-1, -1}, 30, true, {30, 100}},  {{-1, -1}, 100, true, {-1, -1}}, {{-1, -1}, 120, true, {-1, -1}},
        {{-1, -1}, 30, false, {0, 31}},   {{-1, -1}, 0, false, {-1, -1}},  {{-1, -1}, 150, false, {0, 100}},
        {{20, 60}, 30, true, {30, 60}},   {{20, 60}, 70, true, {70, 100}}, {{20, 60}, 100, true, {-1, -1}},
        {{20, 60}, 40, false, {20, 41}},  {{20, 60}, 10, false, {0, 11}},  {{20, 60}, 0, false, {-1, -1}},
        {{20, 60}, 200, false, {20, 100}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.active.first << "," << r.active.second << " cursor " << r.cursor
                                        << (r.forward ? " forward" : " backward"));
        Range made{-7, -7};
        const bool any =
            CZETrackDockWnd::ComputePartRange(r.active.first, r.active.second, r.cursor, L, r.forward, made.first, made.second);
        EXPECT_EQ(any, r.expected.first != -1);
        EXPECT_EQ(made, r.expected);
    }
    int s = 0, e = 0;
    EXPECT_FALSE(CZETrackDockWnd::ComputePartRange(-1, -1, 10, 0, true, s, e)) << "an empty timeline";
}

class DockPartRange : public timelinetest::TimelineSuite {
protected:
    void SetUp() override
    {
        TimelineSuite::SetUp();
        ZE_SetUndoHistory(&m_history);
        m_mgr->SetWindows(m_dock.get(), nullptr, nullptr);
        CZEMediaData* video = LoadVideo();
        ASSERT_NE(video, nullptr);
        AddClip(0, 0, video, 0, 49);
        s_plant->ShowTimelineAt(0);
        ui::testkit::DrainPosted();
        ASSERT_EQ(m_dock->GetPlayLength(), 50);
    }
    void TearDown() override
    {
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        ZE_SetUndoHistory(nullptr);
        TimelineSuite::TearDown();
    }
    Range Guide() const
    {
        Range range{-1, -1};
        Rows()->GetPartRange(range.first, range.second);
        return range;
    }
    void Cursor(int frame) { m_dock->SetPlayCursorPos(frame, true); }
    void Press(ui::UINT id) { ui::SendMessage(m_dock->GetCtrlBar()->GetSafeHwnd(), ui::WM_COMMAND, id, 0); }

    CZEUndoMgr m_history;
};

// Each change is one step: undone the guide holds the range before (or
// none, with the state bit off), redone the range after.
TEST_F(DockPartRange, EachChangeUndoesAndRedoesTheGuidesRange)
{
    struct Case {
        const char* name;
        Range start; // {-1, -1}: none
        int cursor;
        std::function<int(CZETrackDockWnd&)> change;
        Range after;
    };
    const Case cases[] = {
        {"activate forward", {-1, -1}, 20, [](CZETrackDockWnd& d) { return d.ActivatePartRange(1); }, {20, 50}},
        {"activate backward", {-1, -1}, 20, [](CZETrackDockWnd& d) { return d.ActivatePartRange(0); }, {0, 21}},
        {"activate whole", {-1, -1}, 20, [](CZETrackDockWnd& d) { return d.ActivateWholePartRange(); }, {0, 50}},
        {"change the start", {10, 40}, 20, [](CZETrackDockWnd& d) { return d.ChangePartRange(1); }, {20, 40}},
        {"change the end", {10, 40}, 30, [](CZETrackDockWnd& d) { return d.ChangePartRange(0); }, {10, 31}},
        {"reset to whole", {10, 40}, 30, [](CZETrackDockWnd& d) { return d.ResetPartRangeToWhole(); }, {0, 50}},
        {"deactivate", {10, 40}, 30, [](CZETrackDockWnd& d) { return d.DeactivatePartRange(), 1; }, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows()->ClosePartGuideLayer(nullptr);
        if (c.start.first != -1) {
            ASSERT_EQ(Rows()->ShowPartGuideLayer(c.start.first, c.start.second), 1);
        }
        m_history.Clear();
        Cursor(c.cursor);
        EXPECT_EQ(c.change(*m_dock), 1);
        EXPECT_EQ(Guide(), c.after);
        EXPECT_EQ(m_history.GetDoneCount(), 1);
        for (int round = 0; round < 2; ++round) {
            ZE_Undo();
            EXPECT_EQ(Guide(), c.start);
            EXPECT_EQ((EditWord() & ZE_EDITCMD_PART_RANGE) != 0, c.start.first != -1);
            ZE_Redo();
            EXPECT_EQ(Guide(), c.after);
            EXPECT_EQ((EditWord() & ZE_EDITCMD_PART_RANGE) != 0, c.after.first != -1);
        }
    }
}

// The player's marks drag the active range through the timeline's hooks:
// however many moves, one undo step from the range before to the last; a
// drag without a range, or one that ends where it began, records nothing.
TEST_F(DockPartRange, AMarkDragFromThePlayerIsOneUndoStep)
{
    CZETimelineSeam& seam = *m_dock;
    EXPECT_FALSE(seam.BeginPartRangeDrag(10, 40)) << "no active range";
    seam.EndPartRangeDrag(true);
    EXPECT_EQ(m_history.GetDoneCount(), 0);

    ASSERT_EQ(Rows()->ShowPartGuideLayer(10, 40), 1);
    m_history.Clear();
    ASSERT_TRUE(seam.BeginPartRangeDrag(10, 40));
    seam.MovePartRangeDrag(4, 15, 40);
    seam.MovePartRangeDrag(4, 20, 40);
    seam.MovePartRangeDrag(5, 20, 35);
    seam.EndPartRangeDrag(true);
    EXPECT_EQ(Guide(), Range(20, 35));
    int start = -1, end = -1;
    EXPECT_TRUE(seam.GetPartRange(start, end));
    EXPECT_EQ(Range(start, end), Range(20, 35));
    EXPECT_EQ(m_history.GetDoneCount(), 1);
    ZE_Undo();
    EXPECT_EQ(Guide(), Range(10, 40));
    ZE_Redo();
    EXPECT_EQ(Guide(), Range(20, 35));

    m_history.Clear();
    ASSERT_TRUE(seam.BeginPartRangeDrag(20, 35));
    seam.MovePartRangeDrag(4, 25, 35);
    seam.MovePartRangeDrag(4, 20, 35);
    seam.EndPartRangeDrag(true);
    EXPECT_EQ(m_history.GetDoneCount(), 0) << "back where it began";
}

// What makes no range answers 0 and records nothing.
TEST_F(DockPartRange, NoRangeRecordsNothing)
{
    Cursor(50);
    EXPECT_EQ(m_dock->ActivatePartRange(1), 0) << "forward at the play length";
    Cursor(0);
    EXPECT_EQ(m_dock->ActivatePartRange(0), 0) << "backward at 0";
    EXPECT_EQ(m_dock->ChangePartRange(1), 0) << "no active range";
    EXPECT_EQ(m_dock->ResetPartRangeToWhole(), 0);
    m_dock->DeactivatePartRange();
    EXPECT_EQ(Guide(), Range(-1, -1));
    EXPECT_EQ(m_history.GetDoneCount(), 0);
}

// The bar's part-range buttons activate a range and, once one is active,
// change its start (forward button) or end (backward button).
TEST_F(DockPartRange, TheBarsButtonsActivateThenChange)
{
    Cursor(10);
    Press(ZE_TRACKBAR_PART_FORWARD);
    EXPECT_EQ(Guide(), Range(10, 50));
    Cursor(30);
    Press(ZE_TRACKBAR_PART_BACKWARD);
    EXPECT_EQ(Guide(), Range(10, 31));
    Cursor(20);
    Press(ZE_TRACKBAR_PART_FORWARD);
    EXPECT_EQ(Guide(), Range(20, 31));
    EXPECT_EQ(m_history.GetDoneCount(), 3);
    ZE_Undo();
    ZE_Undo();
    ZE_Undo();
    EXPECT_EQ(Guide(), Range(-1, -1));
}

} // namespace
