// A media tile of the bin dragged onto the timeline through the main frame's
// drop handler, over the real engine: the frame hands the drag to the dock
// over the rows, the clip lands on the row under the pointer as one undo
// step, and nothing takes it below the rows.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "MainFrm.h"
#include "TrackSectionText.h"
#include "ZEClipMgr.h"
#include "ZEDataSource.h"
#include "ZEMediaDataArray.h"
#include "ZETrackDockWnd.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ZEUndoRun.h"
#include "ui/kit/DragDrop.h"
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
