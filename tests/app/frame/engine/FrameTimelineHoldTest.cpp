// The frame's hold around a timeline edit over the real engine: frame command
// 2 pauses a playing timeline and sets the document word's layout-frozen bit,
// command 3 clears it and leaves playback paused; a clip dragged on the real
// row holds the frame while it moves and lets go after the release, whether
// the release made an edit or not.
#include <memory>

#include <gtest/gtest.h>

#include "EngineFrame.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "VXMltTest.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/testkit/TestKit.h"

namespace {

class HoldFrame : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    CZETrackDockWnd* Dock() const { return m_pDock; }
};

class FrameTimelineHold : public frametest::EngineFrameTest<HoldFrame> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
        ASSERT_NE(video, nullptr);
        m_frame->TimelineWindow()->SetActiveTrackAt(0, 0);
        ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
        ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
        ui::testkit::DrainPosted();
    }
    void TearDown() override
    {
        ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
        EngineFrameTest::TearDown();
    }
    static bool Frozen() { return (ZE_GetAppState()->GetDocumentWord() & ZE_DOC_LAYOUT_FROZEN) != 0; }
    CZETrackListCtrl* Row() const { return m_frame->TimelineWindow()->GetTrackRow(0, 0); }
    void Send(ui::UINT message, ui::WPARAM flags, ui::POINT point)
    {
        Row()->SendMessage(message, flags, ui::MAKELPARAM(point.x, point.y));
    }
};

TEST_F(FrameTimelineHold, CommandsTwoAndThreePauseAndFreezeTheLayout)
{
    // Played or not, command 2 leaves playback paused or as it was, and
    // command 3 never resumes it.
    struct Case {
        bool playing;
        int stateDuring;
    };
    for (const Case& c : {Case{true, ZE_PLAY_PAUSED}, Case{false, ZE_PLAY_NONE}}) {
        SCOPED_TRACE(c.playing ? "playing" : "stopped");
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, c.playing ? ZE_PLAY_PLAYING : -1);
        ASSERT_EQ(m_plant->GetPlayState(), c.playing ? ZE_PLAY_PLAYING : ZE_PLAY_NONE);
        ASSERT_FALSE(Frozen());
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_TIMELINE_FREEZE, 1);
        EXPECT_EQ(m_plant->GetPlayState(), c.stateDuring);
        EXPECT_TRUE(Frozen());
        // Sent again on every step of a drag: still one hold.
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_TIMELINE_FREEZE, 1);
        EXPECT_TRUE(Frozen());
        ui::PostMessage(*m_frame, ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_TIMELINE_THAW, 1);
        ui::testkit::DrainPosted();
        EXPECT_FALSE(Frozen());
        EXPECT_EQ(m_plant->GetPlayState(), c.stateDuring);
    }
}

TEST_F(FrameTimelineHold, ADraggedClipHoldsTheFrameUntilItsRelease)
{
    // The second clip (frames 60-119) dragged by its middle: back onto its
    // own place (no edit) and 20 frames to the right (one undo step).
    struct Case {
        const char* name;
        int frames;
        bool edited;
    };
    CZEUndoMgr* history = ZE_GetUndoHistory();
    ASSERT_NE(history, nullptr);
    for (const Case& c : {Case{"unchanged", 0, false}, Case{"moved", 20, true}}) {
        SCOPED_TRACE(c.name);
        const int done = history->GetDoneCount();
        const int y = 10;
        const int from = (Row()->FrameToPixel(60, 1) + Row()->FrameToPixel(120, 1)) / 2;
        const int shift = Row()->FrameToPixel(60 + c.frames, 1) - Row()->FrameToPixel(60, 1);
        ui::detail::SetKeyDown(ui::VK_LBUTTON, true);
        Send(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::POINT{from, y});
        Send(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::POINT{from + 30, y});
        EXPECT_TRUE(Frozen()) << "the drag holds the frame";
        Send(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::POINT{from + shift, y});
        ui::detail::SetKeyDown(ui::VK_LBUTTON, false);
        Send(ui::WM_LBUTTONUP, 0, ui::POINT{from + shift, y});
        ui::testkit::DrainPosted();
        EXPECT_FALSE(Frozen()) << "the release lets go";
        EXPECT_EQ(history->GetDoneCount(), done + (c.edited ? 1 : 0));
    }
}

// The frame's cut of a clip while the timeline plays pauses first; its copy
// and paste of clips selected on two rows reach the timeline's
// multi-selection (one undo step).
TEST_F(FrameTimelineHold, EditCommandsPauseAndReachTheMultiSelection)
{
    Row()->SelectItem(1, 0x22, false);
    m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_PLAY_STATE, ZE_PLAY_PLAYING);
    ASSERT_EQ(m_plant->GetPlayState(), ZE_PLAY_PLAYING);
    ASSERT_TRUE(m_frame->CutSelection());
    EXPECT_EQ(m_plant->GetPlayState(), ZE_PLAY_PAUSED) << "paused before the clip left";
    ASSERT_EQ(Row()->GetItemCount(), 1);

    // The clip on V1 and a copy of it on V2, both selected: copy, paste at
    // the end of V1, one step for both rows.
    CZETrackWnd* window = m_frame->TimelineWindow();
    window->SetActiveTrackAt(0, 1);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({Row()->GetTrackItem(0)->GetUnit()->m_pMedia}, 0));
    CZETrackListCtrl* v2 = window->GetTrackRow(0, 1);
    ASSERT_EQ(v2->GetItemCount(), 1);
    Row()->SelectItem(0, 0x22, false);
    window->GetMultiSel()->Clear();
    Row()->SelectItem(0, 0x44, false);
    v2->SelectItem(0, 0x44, false);
    window->GetMultiSel()->AddTrackRow(Row());
    window->GetMultiSel()->AddTrackRow(v2);
    ASSERT_TRUE(window->HasMultiSelection());
    ASSERT_TRUE(m_frame->CopySelection());
    window->SetActiveTrackAt(0, 0);
    // The cut paused the engine, which shows one more frame after the pause
    // returned (under load, once the cursor is placed here): the placement
    // stands against it.
    m_frame->Dock()->SetPlayCursorPos(60, true);
    ui::testkit::DrainPosted();
    EXPECT_EQ(m_frame->Dock()->GetCursor(), 60);
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const int done = history->GetDoneCount();
    ASSERT_TRUE(m_frame->PasteClipboard());
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    EXPECT_EQ(Row()->GetItemCount(), 2);
    EXPECT_EQ(v2->GetItemCount(), 2);
}

} // namespace
