// The main frame's timeline edits over the real engine: media added from the
// frame onto the active track, then Ctrl+K, Delete, Ctrl+Delete, Ctrl+Z,
// Ctrl+Y, Ctrl+C, Ctrl+V and Ctrl+X through the real shortcut filter reach the timeline window and the
// undo history; a refused add explains itself. One test: the frame and its
// engine are slow to make.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QKeyEvent>
#include <gtest/gtest.h>

#include "../FrameKeyInput.h"
#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "VXMltTest.h"
#include "ZEClipMgr.h"
#include "ZETrackDockWnd.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace {

class FrameEdits : public frametest::EngineFrameTest<frametest::TimelineFrame, true> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        ASSERT_NE(m_frame->Dock(), nullptr);
        ui::SetFocus(*m_frame);
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) { frametest::TypeKey(m_frame.get(), key, mods); }
    CZETrackListCtrl* Row() const { return m_frame->TimelineWindow()->GetTrackRow(0, 0); }
    frametest::Rows Items() const { return frametest::RowItems(Row()); }
};

using frametest::Rows;

TEST_F(FrameEdits, TheEditKeysSplitLiftRemoveAndUndoOnTheTimeline)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    CZETrackWnd* window = m_frame->TimelineWindow();
    window->SetActiveTrackAt(0, 0);
    // A refused add explains itself: no selected clip for mode 3, a locked
    // track.
    {
        ui::testkit::MessageBoxAnswers answers({1});
        EXPECT_FALSE(m_frame->AddMediaToTimeline({video}, 3));
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_NE(answers.Shown()[0].text.find(u"Select a clip"), std::u16string::npos) << "6775";
    }
    window->SetTrackLocked(true, 0, 0);
    {
        ui::testkit::MessageBoxAnswers answers({1});
        EXPECT_FALSE(m_frame->AddMediaToTimeline({video}, 0));
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_NE(answers.Shown()[0].text.find(u"locked"), std::u16string::npos) << "6773";
    }
    window->SetTrackLocked(false, 0, 0);
    EXPECT_FALSE(m_frame->AddMediaToTimeline({}, 0)) << "nothing to add, nothing shown";
    EXPECT_TRUE(Items().empty());

    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ASSERT_EQ(Items(), (Rows{{0, 60, 0}, {60, 60, 0}}));
    CZEUndoMgr* history = ZE_GetUndoHistory();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->GetDoneCount(), 2);

    // Ctrl+K at frame 80 splits the selected second clip there.
    m_frame->Dock()->SetPlayCursorPos(80, true);
    ui::testkit::DrainPosted();
    Key(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(Items(), (Rows{{0, 60, 0}, {60, 20, 0}, {80, 40, 0}}));
    // Delete lifts the selected tail (the last clip leaves no blank), then
    // the first clip: a blank of its length stays.
    Key(Qt::Key_Delete);
    EXPECT_EQ(Items(), (Rows{{0, 60, 0}, {60, 20, 0}}));
    Row()->SelectItem(0, 0x22, false);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Items(), (Rows{{0, 60, 1}, {60, 20, 0}}));
    // Ctrl+Delete removes the selected clip, the gap closes.
    Row()->SelectItem(1, 0x22, false);
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Items(), Rows{});
    EXPECT_EQ(history->GetDoneCount(), 6);

    // Ctrl+Z walks back through every step, Ctrl+Y forward again.
    const std::vector<Rows> back = {
        {{0, 60, 1}, {60, 20, 0}},
        {{0, 60, 0}, {60, 20, 0}},
        {{0, 60, 0}, {60, 20, 0}, {80, 40, 0}},
        {{0, 60, 0}, {60, 60, 0}},
    };
    for (const Rows& expected : back) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Items(), expected);
    }
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Items(), Rows{});

    // Ctrl+C copies the selected clip, Ctrl+V inserts it at the cursor,
    // Ctrl+X cuts the pasted one, leaving a blank.
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    Key(Qt::Key_C, Qt::ControlModifier);
    m_frame->Dock()->SetPlayCursorPos(30, true);
    ui::testkit::DrainPosted();
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Items(), (Rows{{0, 30, 0}, {30, 60, 0}, {90, 30, 0}}));
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Items(), (Rows{{0, 30, 0}, {30, 60, 1}, {90, 30, 0}}));
}

// A sound added while the audio track is the active one lands on that track
// at the cursor, with no message.
TEST_F(FrameEdits, ASoundGoesOntoTheActiveAudioTrack)
{
    ASSERT_NE(frametest::LoadSmallVideo(m_manager), nullptr);
    CZEMediaData* sound = m_manager->LoadMediaFile(ZE_FromUtf8(vxtest::Media::Tone().c_str()).GetString(), -1, -1);
    ASSERT_NE(sound, nullptr);
    CZETrackWnd* window = m_frame->TimelineWindow();
    window->SetActiveTrackAt(1, 0);
    CZETrackListCtrl* audio = window->GetTrackRow(1, 0);
    ASSERT_NE(audio, nullptr);
    ui::testkit::MessageBoxAnswers answers({1});
    ASSERT_TRUE(m_frame->AddMediaToTimeline({sound}, 0));
    EXPECT_TRUE(answers.Shown().empty());
    ASSERT_EQ(audio->GetItemCount(), 1);
    EXPECT_EQ(audio->GetTrackItem(0)->m_nStart, 0);
    EXPECT_EQ(audio->GetTrackItem(0)->GetLength(), 50) << "two seconds at 25 fps";
    EXPECT_EQ(window->GetTrackRow(0, 0)->GetItemCount(), 0) << "nothing on the video track";
}

} // namespace

// The part-range keys through the real shortcut filter: S and F make a
// range from the cursor or move its start and end there, D widens a shown
// range over the whole timeline and otherwise makes a whole one, Shift+D and
// Esc close it; each press one undo step. Delete on the ruler takes its
// bookmark. The frame then closes with a range shown: the dock's closing
// range reaches no freed pane (ASan).
TEST_F(FrameEdits, ThePartRangeKeysMakeWidenAndCloseTheRange)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    m_frame->TimelineWindow()->SetActiveTrackAt(0, 0);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    CZETrackDockWnd* dock = m_frame->Dock();
    ASSERT_EQ(dock->GetPlayLength(), 120);
    const auto range = [&] {
        std::pair<int, int> r{-1, -1};
        m_frame->TimelineWindow()->GetPartRange(r.first, r.second);
        return r;
    };
    CZEUndoMgr* history = ZE_GetUndoHistory();
    ASSERT_NE(history, nullptr);
    const int done = history->GetDoneCount();
    const struct {
        int cursor;
        int key;
        Qt::KeyboardModifiers mods;
        std::pair<int, int> after;
    } presses[] = {
        {30, Qt::Key_S, Qt::NoModifier, {30, 120}}, {60, Qt::Key_F, Qt::NoModifier, {30, 61}},
        {60, Qt::Key_D, Qt::NoModifier, {0, 120}},  {60, Qt::Key_D, Qt::ShiftModifier, {-1, -1}},
        {60, Qt::Key_D, Qt::NoModifier, {0, 120}},  {60, Qt::Key_Escape, Qt::NoModifier, {-1, -1}},
    };
    int steps = 0;
    for (const auto& p : presses) {
        dock->SetPlayCursorPos(p.cursor, true);
        ui::testkit::DrainPosted();
        Key(p.key, p.mods);
        EXPECT_EQ(range(), p.after) << p.key << " at " << p.cursor;
        EXPECT_EQ(history->GetDoneCount(), done + ++steps);
    }
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(range(), (std::pair<int, int>{0, 120}));
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(range(), (std::pair<int, int>{30, 61})) << "before the first D";

    // Shift+M puts a bookmark at the cursor and the focus on the ruler:
    // Delete then takes the bookmark, not the selected clip.
    const Rows clips = Items();
    dock->SetPlayCursorPos(90, true);
    ui::testkit::DrainPosted();
    Key(Qt::Key_M, Qt::ShiftModifier);
    ASSERT_EQ(m_manager->GetBookmarks()->GetCount(), 1);
    Key(Qt::Key_Delete);
    EXPECT_EQ(m_manager->GetBookmarks()->GetCount(), 0);
    EXPECT_EQ(Items(), clips);
}
