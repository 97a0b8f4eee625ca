// A background's clip on the timeline edited in its pane, in the program's
// frame over the real engine: the clip edit the timeline opens shows the
// background pane with the clip's panel; a thumbnail's preset changes the
// unit the clip shows at once; OK keeps it as one undo step that Ctrl+Z and
// Ctrl+Y replay on the unit.
#include <memory>
#include <string>

#include <QKeyEvent>
#include <gtest/gtest.h>

#include "../FrameKeyInput.h"
#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "MainFrm.h"
#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "VXMltTest.h"
#include "ZEAppState.h"
#include "ZEBaseUnitAdjust.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZEEIFClipUnit.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaData.h"
#include "ZEObjEditModeData.h"
#include "ZEPreviewWnd.h"
#include "ZETrackData.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ZEUnitPropertyDlg.h"
#include "ZEUnitPropertyWnd.h"
#include "ui/testkit/TestKit.h"

namespace frame_unit_panes { // named: the engine tests share unity batches

class FrameUnitPanes : public frametest::EngineFrameTest<frametest::TimelineFrame, true> {
protected:
    void TearDown() override
    {
        frametest::StopPreview(m_plant);
        ui::testkit::DrainPosted();
        EngineFrameTest::TearDown();
    }
    CZETrackWnd* Window() const { return m_frame->TimelineWindow(); }
    CZEMainContentsWnd* Contents() const { return m_frame->m_pContents; }
    CZETrackListCtrl* Row() const { return Window()->GetTrackRow(0, 1); }
    // A value of the unit the first clip on the row shows (its media's).
    int ClipValue(int id) const
    {
        CZEMediaData* media = Row()->GetTrackItem(0)->GetUnit()->m_pMedia;
        std::unique_ptr<CZEEIFClipUnit> unit{ZE_NewClipUnitOf(m_manager->Engine(), media->GetProducer(nullptr))};
        int32_t value = -1;
        if (unit)
            unit->GetUnit()->GetValue(id, &value, 0);
        return value;
    }
};

TEST_F(FrameUnitPanes, ABackgroundClipsEditIsOneUndoStepOnTheClip)
{
    CZEMediaData* background = m_manager->CreateNormalUnitData(8, 1, nullptr, 1, u"Gradient", 0, 50, -1);
    ASSERT_NE(background, nullptr);
    Window()->SetActiveTrackAt(0, 1);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({background}, 0));
    ui::testkit::DrainPosted();
    ASSERT_GT(Row()->GetItemCount(), 0);
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const int done = history->GetDoneCount();
    ASSERT_EQ(ClipValue(100), 0x00FFF7);

    CZEClipTrack* track = m_manager->GetClipTrack(0, 1);
    CVXIFObject* trackClip = m_manager->Engine()->GetTrackClip(track->m_pTrack, 0);
    m_manager->BeginClipEdit(nullptr, new CZETClipEditModeData(m_manager->Engine(), 0, Row()->GetTrackItem(0)->GetUnit(),
                                                               trackClip, 0, 0, 1, 2));
    auto* pane = dynamic_cast<CZEBackgroundPropertyDlg*>(Contents()->GetPane(CZEMainContentsWnd::PANE_BACKGROUND));
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(Contents()->GetShownPane(), pane);
    ASSERT_NE(pane->GetUnitWnd()->GetPanel(), nullptr);
    EXPECT_STREQ(pane->GetUnitWnd()->GetPanel()->GetClassName(), "CZEColorLinear2Bkgd");
    ASSERT_NE(pane->GetPresetWnd(), nullptr);

    // The player shows the clip; a preset repaints it at once, in the
    // preset's colours (no seek asked).
    const QImage shown = frametest::ShownPicture(m_frame.get(), 0);
    ASSERT_FALSE(shown.isNull());
    CZEPreviewWnd* preview = m_frame->Player()->GetPreviewWnd();
    const int painted = preview->GetPaintedCount();
    pane->GetUnitWnd()->ApplyPreset(1210);
    EXPECT_EQ(ClipValue(100), 0x72C3FF);
    ASSERT_TRUE(vxtest::WaitFor(
        [&] {
            ui::testkit::DrainPosted();
            return preview->GetPaintedCount() > painted;
        },
        std::chrono::seconds(60)))
        << "the player did not repaint after the preset";
    const QImage changed = ui::testkit::Render(preview->GetSafeHwnd()).convertToFormat(QImage::Format_RGBA8888);
    EXPECT_NE(changed, shown);
    EXPECT_EQ(ClipValue(101), 0x6F5FFF);
    {
        ui::testkit::MessageBoxAnswers none({});
        pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_OK_ID, 0);
        ui::testkit::DrainPosted();
        EXPECT_TRUE(none.Shown().empty());
    }
    EXPECT_EQ(Contents()->GetShownPane(), Contents()->GetContentsWnd());
    EXPECT_EQ(m_manager->GetEditAnchor()->GetEditKind(), 0);
    EXPECT_EQ(history->GetDoneCount(), done + 1);

    frametest::TypeKey(m_frame.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ClipValue(100), 0x00FFF7);
    frametest::TypeKey(m_frame.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(ClipValue(100), 0x72C3FF);
}

} // namespace frame_unit_panes
