// A media tile of the bin dragged onto the timeline through the main frame's
// drop handler, over the real engine: the frame hands the drag to the dock
// over the rows, the clip lands on the row under the pointer as one undo
// step, and nothing takes it below the rows. The first clip's size question
// of a project never given a size.
#include <memory>
#include <string>

#include <QString>
#include <gtest/gtest.h>

#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "MainFrm.h"
#include "TrackSectionText.h"
#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEDataSource.h"
#include "ZEMediaDataArray.h"
#include "ZETrackDockWnd.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ZEUndoRun.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/DragDrop.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace {

class FrameDropOnTimeline : public frametest::EngineFrameTest<frametest::TimelineFrame> {
protected:
    // The frame's client point over frame of a row, in the row's middle.
    ui::POINT At(CZETrackListCtrl* row, int frame) const
    {
        ui::RECT client;
        row->GetClientRect(&client);
        ui::POINT point{row->FrameToPixel(frame, 1), client.Height() / 2};
        row->ClientToScreen(&point);
        ui::ScreenToClient(m_frame->GetSafeHwnd(), &point);
        return point;
    }
};

} // namespace

TEST_F(FrameDropOnTimeline, ABinTileDraggedOntoARowLandsThereAsOneStep)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    CZETrackWnd* rows = m_frame->Dock()->GetTrackWnd();
    ASSERT_NE(rows, nullptr);
    CZETrackListCtrl* row = rows->GetTrackRow(0, 0);
    CZETrackListCtrl* audio = rows->GetTrackRow(1, 0);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(ui::IsWindowVisible(row->GetSafeHwnd()));
    // The bin's drag of its selected tile.
    CZEDataSource source(4);
    CZEMediaDataArray media;
    media.Add(video, 0);
    source.CacheMediaClip(media);
    ASSERT_NE(source.GetCache(), nullptr);

    const std::string before = vxtest::SavedTrackSection(m_frame->Dock());
    // Below the rows nothing takes it.
    ui::POINT below = At(audio, 10);
    below.y += 200;
    EXPECT_EQ(ui::testkit::ScriptDrag(m_frame->GetSafeHwnd(), below, *source.GetCache()), ui::kit::DROPEFFECT_NONE);
    EXPECT_EQ(vxtest::SavedTrackSection(m_frame->Dock()), before);
    const int frame = 25;
    EXPECT_EQ(ui::testkit::ScriptDrag(m_frame->GetSafeHwnd(), At(row, frame), *source.GetCache()),
              ui::kit::DROPEFFECT_COPY);
    ui::testkit::DrainPosted();
    EXPECT_EQ(frametest::RowItems(row), (frametest::Rows{{0, frame, 1}, {frame, 60, 0}}));
    const std::string after = vxtest::SavedTrackSection(m_frame->Dock());
    ZE_Undo();
    ui::testkit::DrainPosted();
    EXPECT_EQ(vxtest::SavedTrackSection(m_frame->Dock()), before);
    ZE_Redo();
    ui::testkit::DrainPosted();
    EXPECT_EQ(vxtest::SavedTrackSection(m_frame->Dock()), after);
    frametest::StopPreview(m_plant);
}

// The first clip on the timeline of a project never given a size (the frame
// as it starts, no new-project form): the question names the clip's size
// and says the project has none, never "0 x 0". Declined, the project stays
// without a size and is shown as before; accepted, it takes the clip's size.
TEST_F(FrameDropOnTimeline, TheFirstClipOfAProjectNeverGivenASizeOffersItsSizeWithoutA0x0)
{
    CVXInterface* engine = m_manager->Engine();
    ASSERT_NE(engine, nullptr);
    ST_SIZE project{};
    engine->GetProjectSize(&project);
    ASSERT_EQ(project.width, 0) << "a project given a size";
    int shown[2] = {0, 0};
    engine->GetProfileSize(shown);
    ASSERT_GT(shown[0], 0);
    ASSERT_GT(shown[1], 0);
    // A picture of another size than the one shown.
    const int side = shown[0] == 200 ? 300 : 200;
    const std::string file = vxtest::Media::Still("first_clip.png", side, side / 2);
    CZEMediaData* picture = m_manager->LoadMediaFile(ZE_FromUtf8(file.c_str()).GetString(), -1, -1);
    ASSERT_NE(picture, nullptr);
    CZETrackWnd* rows = m_frame->Dock()->GetTrackWnd();
    rows->SetActiveTrackAt(0, 0);
    const std::u16string offered = QString("the clip is %1 x %2 at 25 fps").arg(side).arg(side / 2).toStdU16String();
    for (const int answer : {ui::kit::IDCANCEL, ui::kit::IDOK}) {
        SCOPED_TRACE(answer == ui::kit::IDOK ? "accepted" : "declined");
        ui::testkit::MessageBoxAnswers answers({answer});
        ASSERT_TRUE(m_frame->AddMediaToTimeline({picture}, 0));
        ui::testkit::DrainPosted();
        ASSERT_EQ(answers.Shown().size(), 1u) << "no size question";
        const std::u16string& text = answers.Shown()[0].text;
        EXPECT_EQ(text.find(u"0 x 0"), std::u16string::npos) << QString::fromStdU16String(text).toStdString();
        EXPECT_NE(text.find(u"The project has no picture size yet"), std::u16string::npos)
            << QString::fromStdU16String(text).toStdString();
        EXPECT_NE(text.find(offered), std::u16string::npos) << QString::fromStdU16String(text).toStdString();
        int now[2] = {0, 0};
        engine->GetProfileSize(now);
        engine->GetProjectSize(&project);
        if (answer == ui::kit::IDOK) {
            EXPECT_EQ(project.width, side);
            EXPECT_EQ(project.height, side / 2);
        } else {
            EXPECT_EQ(project.width, 0);
            EXPECT_EQ(now[0], shown[0]);
            EXPECT_EQ(now[1], shown[1]);
            // Off again: the next add is a first clip too.
            ZE_Undo();
            ui::testkit::DrainPosted();
            ASSERT_EQ(rows->GetTrackRow(0, 0)->GetItemCount(), 0);
        }
    }
    frametest::StopPreview(m_plant);
}
