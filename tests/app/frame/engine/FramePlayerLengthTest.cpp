// The player's length in the main frame over the real engine: a project
// opened (as the recent list and the backup list open it) is shown from the
// timeline's first frame with its length, ready to play; every edit that
// changes where the timeline's clips end (a trim of the last clip, a title
// added at the cursor, their undo) moves the player's end with it, and the
// player's cursor never stays past the end.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEDocumentServices.h"
#include "ZEPlayerCtrlPanel.h"
#include "ZEPlayerWnd.h"
#include "ZEProjectFlows.h"
#include "ZEQtText.h"
#include "ZETrackDockWnd.h"
#include "ZETrackWnd.h"
#include "ZEFrameCommands.h"
#include "ZEUndoRun.h"
#include "ui/testkit/TestKit.h"

namespace {

class FramePlayerLength : public frametest::EngineFrameTest<frametest::TimelineFrame> {
protected:
    void TearDown() override
    {
        frametest::StopPreview(m_plant);
        EngineFrameTest::TearDown();
    }
    CZEPlayerCtrlPanel* Panel() const { return m_frame->Player()->GetCtrlPanel(); }
    template <typename Done>
    bool PumpUntil(Done done)
    {
        return vxtest::WaitFor([&] {
            ui::testkit::DrainPosted();
            return done();
        }, std::chrono::seconds(60));
    }
    // The player shows the timeline with `length` frames: its bar ends at
    // the last one and its duration reads the length.
    bool ShowsTimelineOf(int length)
    {
        return PumpUntil([&] {
            const CZEPlayerCtrlPanel* panel = Panel();
            return m_plant->GetPreviewMode() == ZE_PREVIEW_TIMELINE && panel->m_section.m_nMax == length - 1 &&
                   panel->m_duration.m_nSeconds * 25 + panel->m_duration.m_nFrames == length;
        });
    }
    // Two 60-frame clips on the main video track.
    void AddTwoClips()
    {
        CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
        ASSERT_NE(video, nullptr);
        m_frame->TimelineWindow()->SetActiveTrackAt(0, 0);
        ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
        ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
        ASSERT_EQ(frametest::RowItems(m_frame->TimelineWindow()->GetTrackRow(0, 0)),
                  (frametest::Rows{{0, 60, 0}, {60, 60, 0}}));
    }
};

TEST_F(FramePlayerLength, AnOpenedProjectIsShownFromItsFirstFrameReadyToPlay)
{
    ASSERT_NO_FATAL_FAILURE(AddTwoClips());
    const std::string path = m_home.File("opened.qvxp");
    ASSERT_TRUE(m_frame->SaveProject(ZE_FromQString(QString::fromStdString(path)).GetString()));
    // Before the open the player shows a bin item, elsewhere than frame 0.
    m_manager->SetPreviewMode(ZE_PREVIEW_PRODUCER, nullptr, nullptr);
    m_manager->SeekTo(30, 2, false);
    ui::testkit::DrainPosted();

    for (const bool backup : {false, true}) {
        SCOPED_TRACE(backup ? "the backup list" : "the recent list");
        if (backup) {
            ASSERT_TRUE(ZE_GetDocumentServices()->Projects().OpenBackupProject(
                ZE_FromQString(QString::fromStdString(path)).GetString()));
        } else {
            m_frame->m_strPendingProject = ZE_FromQString(QString::fromStdString(path));
            ui::testkit::MessageBoxAnswers answers({ui::kit::IDNO});
            m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_OPEN_PENDING, 0);
        }
        ASSERT_TRUE(ShowsTimelineOf(120)) << "mode " << m_plant->GetPreviewMode() << ", bar to "
                                          << Panel()->m_section.m_nMax;
        EXPECT_EQ(m_plant->GetPlayTarget()->GetPosition(), 0);
        EXPECT_EQ(m_frame->Dock()->GetCursor(), 0);
        EXPECT_EQ(m_frame->Player()->GetPos(), 0);
        EXPECT_TRUE(Panel()->IsButtonEnabled(ZE_PLAYER_ID_PLAY)) << "the play button";
        EXPECT_TRUE(Panel()->IsButtonEnabled(ZE_PLAYER_ID_END)) << "the end button";
        // Play (Space's command) plays the timeline.
        Panel()->OnPlayPause();
        EXPECT_TRUE(PumpUntil([&] { return m_plant->GetPlayTarget()->GetPosition() > 0; })) << "nothing played";
        Panel()->OnPlayPause();
        ui::testkit::DrainPosted();
        m_manager->SeekTo(30, 2, false);
        ui::testkit::DrainPosted();
    }
}

TEST_F(FramePlayerLength, ThePlayersEndFollowsTrimsTitlesAndTheirUndo)
{
    ASSERT_NO_FATAL_FAILURE(AddTwoClips());
    const int start = 0;
    m_manager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, &start);
    ASSERT_TRUE(ShowsTimelineOf(120));
    CZETrackWnd* window = m_frame->TimelineWindow();

    // The cursor on the last frame, then the last clip trimmed by 20: the
    // player ends 20 frames earlier and its cursor stays on the timeline.
    m_manager->SeekTo(119, 2, false);
    ASSERT_TRUE(PumpUntil([&] { return m_plant->GetPlayTarget()->GetPosition() == 119; }));
    window->SetActiveTrackAt(0, 0);
    ASSERT_NE(window->TrimTClipEnd(1, 20, false), 0);
    EXPECT_TRUE(ShowsTimelineOf(100)) << "after the trim the bar ends at " << Panel()->m_section.m_nMax;
    EXPECT_TRUE(PumpUntil([&] { return m_plant->GetPlayTarget()->GetPosition() == 99; }))
        << "the cursor past the end at " << m_plant->GetPlayTarget()->GetPosition();
    EXPECT_EQ(m_frame->Dock()->GetCursor(), 99);

    // Undone, the clip ends where it did.
    ZE_Undo();
    EXPECT_TRUE(ShowsTimelineOf(120)) << "after the undo the bar ends at " << Panel()->m_section.m_nMax;

    // A title added at the end grows the timeline by its length.
    m_manager->SeekTo(119, 2, false);
    m_frame->Dock()->SetPlayCursorPos(120, true);
    ui::testkit::DrainPosted();
    int index = -1;
    CZEMediaData* title = m_manager->CreateOwnedUnitData(12, 0, -1, u"Title", 50, index);
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({title}, 0));
    EXPECT_TRUE(ShowsTimelineOf(170)) << "after the title the bar ends at " << Panel()->m_section.m_nMax;
}

} // namespace
