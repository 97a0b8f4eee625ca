// The main frame's timeline edits over the real engine: media added from the
// frame onto the active track, then Ctrl+K, Delete, Ctrl+Delete, Ctrl+Z,
// Ctrl+Y, Ctrl+C, Ctrl+V and Ctrl+X through the real shortcut filter reach
// the timeline window and the undo history; a refused add explains itself;
// Ctrl+A selects every clip; the first video or picture asks whether the
// project takes its picture size (and a video's frame rate).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "../FrameKeyInput.h"
#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "VXGeometry.h"
#include "VXInterface.h"
#include "VXMltTest.h"
#include "ZEClipMgr.h"
#include "ZEAppState.h"
#include "ZEClipPlant.h"
#include "ZEQtText.h"
#include "ZETrackDockWnd.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/Input.h"
#include "ui/kit/Dialog.h"
#include "ui/MessageLoop.h"
#include "ui/Window.h"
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

// Ctrl+A with the timeline in the preview selects every clip of the
// unlocked rows; Delete then lifts them all as one undo step, which Ctrl+Z
// takes back whole.
TEST_F(FrameEdits, CtrlASelectsEveryClipOfTheUnlockedRows)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    CZEMediaData* sound = m_manager->LoadMediaFile(ZE_FromUtf8(vxtest::Media::Tone().c_str()).GetString(), -1, -1);
    ASSERT_NE(sound, nullptr);
    CZETrackWnd* window = m_frame->TimelineWindow();
    CZETrackListCtrl* audio = window->GetTrackRow(1, 0);
    ASSERT_NE(audio, nullptr);
    window->SetActiveTrackAt(0, 0);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    window->SetActiveTrackAt(1, 0);
    m_frame->Dock()->SetPlayCursorPos(0, true);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({sound}, 0));
    m_manager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, nullptr);
    ui::testkit::DrainPosted();
    const Rows videoBefore = Items(), audioBefore = frametest::RowItems(audio);

    // A locked row keeps out.
    window->SetTrackLocked(true, 1, 0);
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Row()->GetSelectedClipIndices(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(audio->GetSelectedClipIndices().empty());
    window->SetTrackLocked(false, 1, 0);

    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Row()->GetSelectedClipIndices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(audio->GetSelectedClipIndices(), (std::vector<int>{0}));
    ASSERT_TRUE(window->HasMultiSelection());

    CZEUndoMgr* history = ZE_GetUndoHistory();
    ASSERT_NE(history, nullptr);
    const int done = history->GetDoneCount();
    Key(Qt::Key_Delete);
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    for (CZETrackListCtrl* row : {Row(), audio})
        for (const std::vector<int>& item : frametest::RowItems(row))
            EXPECT_EQ(item[2], 1) << "only blanks stay";
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Items(), videoBefore);
    EXPECT_EQ(frametest::RowItems(audio), audioBefore);
}

// The first video put on an empty timeline offers its frame rate: declined,
// the project keeps its own and the clip goes on; accepted (after the
// timeline was emptied again), the project takes 60 for the 120 fps video.
// A second clip asks nothing.
TEST_F(FrameEdits, TheFirstVideoOffersItsProfile)
{
    ASSERT_NE(frametest::LoadSmallVideo(m_manager), nullptr); // the project: 160 x 90 at 25
    const std::string path = vxtest::Media::Make(
        "testsrc2_120fps.mp4", {"-f", "lavfi", "-i", "testsrc2=size=160x90:rate=120", "-frames:v", "120", "-c:v",
                                "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    CZEMediaData* fast = m_manager->LoadMediaFile(ZE_FromUtf8(path.c_str()).GetString(), -1, -1);
    ASSERT_NE(fast, nullptr);
    CZETrackWnd* window = m_frame->TimelineWindow();
    window->SetActiveTrackAt(0, 0);
    CVXInterface* engine = m_manager->GetPlant()->GetEngine();
    {
        ui::testkit::MessageBoxAnswers answers({ui::kit::IDCANCEL});
        ASSERT_TRUE(m_frame->AddMediaToTimeline({fast}, 0));
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_NE(answers.Shown()[0].text.find(u"160 x 90 at 60 fps"), std::u16string::npos);
        EXPECT_DOUBLE_EQ(engine->GetFPS(), 25);
    }
    {
        ui::testkit::MessageBoxAnswers answers({ui::kit::IDOK});
        ASSERT_TRUE(m_frame->AddMediaToTimeline({fast}, 0));
        EXPECT_TRUE(answers.Shown().empty()) << "the timeline holds a clip";
        ZE_Undo();
        ZE_Undo();
        ASSERT_TRUE(Items().empty());
        ASSERT_TRUE(m_frame->AddMediaToTimeline({fast}, 0));
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_DOUBLE_EQ(engine->GetFPS(), 60);
    }
}

// The first picture put on an empty timeline offers its size at the
// project's rate: declined, the project keeps its size; accepted, it takes
// the picture's. The picture goes on either way; once the project has its
// size, nothing is asked.
TEST_F(FrameEdits, TheFirstPictureOffersItsSize)
{
    const int size[2] = {160, 90};
    m_manager->ChangeProfile(size, 25, false);
    const std::string path = vxtest::Media::Still("offered_64x48.png", 64, 48);
    CZEMediaData* picture = m_manager->LoadMediaFile(ZE_FromUtf8(path.c_str()).GetString(), -1, -1);
    ASSERT_NE(picture, nullptr);
    m_frame->TimelineWindow()->SetActiveTrackAt(0, 0);
    CVXInterface* engine = m_manager->GetPlant()->GetEngine();
    const auto project = [engine] {
        ST_SIZE shown{};
        engine->GetProjectSize(&shown);
        return std::pair{shown.width, shown.height};
    };
    const struct {
        int answer;
        size_t asked;
        std::pair<int, int> size;
    } cases[] = {
        {ui::kit::IDCANCEL, 1, {160, 90}},
        {ui::kit::IDOK, 1, {64, 48}},
        {ui::kit::IDOK, 0, {64, 48}}, // the project has the picture's size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ui::testkit::MessageBoxAnswers answers({c.answer});
        ASSERT_TRUE(m_frame->AddMediaToTimeline({picture}, 0));
        ASSERT_EQ(answers.Shown().size(), c.asked);
        if (c.asked) {
            EXPECT_NE(answers.Shown()[0].text.find(u"64 x 48 at 25 fps"), std::u16string::npos);
        }
        EXPECT_EQ(project(), c.size);
        EXPECT_DOUBLE_EQ(engine->GetFPS(), 25) << "a picture keeps the project's rate";
        EXPECT_EQ(Items().size(), 1u);
        ZE_Undo();
        ASSERT_TRUE(Items().empty());
    }
}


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

// A key typed into the editor while a project opens (the read lets messages
// through) is an edit of the opened project: Shift+M's bookmark is there, the
// project is changed (its save offered, its close asking) and the edit can
// be undone. It once ran half way through the read, and the read's end then
// made the project unchanged, with no history.
TEST_F(FrameEdits, AKeyTypedWhileAProjectOpensEditsTheOpenedProject)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    m_frame->TimelineWindow()->SetActiveTrackAt(0, 0);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    const std::string project = m_home.File("typed.qvxp");
    ASSERT_TRUE(m_frame->SaveProject(ZE_FromUtf8(project.c_str()).GetString()));
    const Rows clips = Items();
    // Typed as the open starts: Qt hands the keys over while the read runs.
    const ui::HWND to = ui::GetFocus() ? ui::GetFocus() : m_frame->GetSafeHwnd();
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(ui::GetWindowWidget(to), new QKeyEvent(type, Qt::Key_M, Qt::ShiftModifier));
    ASSERT_TRUE(m_frame->LoadProject(ZE_FromUtf8(project.c_str()).GetString()));
    ui::testkit::DrainPosted();
    EXPECT_EQ(Items(), clips);
    EXPECT_EQ(m_manager->GetBookmarks()->GetCount(), 1);
    const CZEAppState* state = ZE_GetAppState();
    EXPECT_TRUE(state->GetDocumentWord() & ZE_DOC_MODIFIED) << "the bookmark left the project unchanged";
    EXPECT_TRUE(state->GetDocumentWord() & ZE_DOC_UNDO) << "the bookmark cannot be undone";
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_manager->GetBookmarks()->GetCount(), 0);
}

} // namespace
