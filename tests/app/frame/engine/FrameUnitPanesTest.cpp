// A background's clip on the timeline edited in its pane, in the program's
// frame over the real engine: the clip edit the timeline opens shows the
// background pane with the clip's panel; a thumbnail's preset changes the
// unit the clip shows at once; OK keeps it as one undo step that Ctrl+Z and
// Ctrl+Y replay on the unit. A shape clip's frame dragged on the player
// moves the shape and its panel, one undo step at OK; so does the frame of a
// shape clip a person double-clicks on the timeline, whose pane edits the
// shape's own unit; the shape pane's Save opens its object page's save
// dialog.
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
#include "ZEContentsWnd.h"
#include "ZEFrameWnd.h"
#include "ZEObjFrame.h"
#include "ZEObjectContentWnd.h"
#include "ZERectFrameUnitAdjust.h"
#include "ZESaveUserPresetDlg.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaData.h"
#include "ZEObjEditModeData.h"
#include "ZEObjFrmHandler.h"
#include "ZEPreviewPanel.h"
#include "ZEPreviewWnd.h"
#include "ZEBitmap.h"
#include "ZETrackData.h"
#include "ZETrackItem.h"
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
    // A value of the unit a clip on the row shows (its media's), the first
    // unless told.
    int ClipValue(int id, int item = 0) const
    {
        int32_t value = -1;
        ClipCell(id, &value, item);
        return value;
    }
    float ClipFloat(int id, int item = 0) const
    {
        float value = -1;
        ClipCell(id, &value, item);
        return value;
    }
    void ClipCell(int id, void* out, int item = 0) const
    {
        CZEMediaData* media = Row()->GetTrackItem(item)->GetUnit()->m_pMedia;
        std::unique_ptr<CZEEIFClipUnit> unit{ZE_NewClipUnitOf(m_manager->Engine(), media->GetProducer(nullptr))};
        if (unit)
            unit->GetUnit()->GetValue(id, out, 0);
    }
    // The row's clip at item opened as a person opens it (the first click
    // selects it, the second's double-click opens it): the shape pane edits
    // the shape's own unit, its frame over the player shown once the player
    // is at the clip's start; frame gets the player's frame window.
    void OpenShapeClip(int item, CZEFrameWnd*& frame)
    {
        frame = nullptr;
        auto* pane = dynamic_cast<CZEShapeClipPropertyDlg*>(Contents()->GetPane(CZEMainContentsWnd::PANE_SHAPE));
        ASSERT_NE(pane, nullptr);
        ui::RECT place;
        Row()->GetItemRect(&place, item);
        const ui::LPARAM at = ui::MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
        Row()->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, at);
        Row()->SendMessage(ui::WM_LBUTTONUP, 0, at);
        ui::testkit::DrainPosted();
        Row()->SendMessage(ui::WM_LBUTTONDBLCLK, ui::MK_LBUTTON, at);
        ui::testkit::DrainPosted();
        ASSERT_EQ(Contents()->GetShownPane(), pane);
        ASSERT_EQ(m_manager->GetEditAnchor()->GetEditKind(), 1) << "the shape's own unit is edited";
        ASSERT_NE(pane->GetUnitWnd()->GetPanel(), nullptr);
        CZEObjFrameData* data = m_manager->GetEditAnchor()->GetFrameData();
        ASSERT_NE(data, nullptr) << "no frame for the player";
        EXPECT_EQ(data->m_pInfo->m_pOwner, pane->GetUnitWnd()->GetPanel()->GetUnit());
        CZEObjFrmHandler* handler = m_frame->Player()->GetPreviewPanel()->GetFrameHandler();
        ASSERT_NE(handler, nullptr) << "the player made no frame";
        ASSERT_NE(handler->GetFrame(), nullptr);
        const int start = Row()->GetTrackItem(item)->m_nStart;
        frame = handler->GetFrame();
        // The consumer thread moves the target and then posts the shown
        // frame's event, which shows the frame: the wait drains until both
        // came, not only the first.
        vxtest::WaitFor(
            [&] {
                ui::testkit::DrainPosted();
                return m_manager->GetPlant()->GetPlayTarget()->GetPosition() == start && frame->IsWindowVisible();
            },
            std::chrono::seconds(60));
        EXPECT_EQ(m_manager->GetPlant()->GetPlayTarget()->GetPosition(), start);
        EXPECT_TRUE(frame->IsWindowVisible()) << "the frame is hidden, reasons " << int(m_frame->Player()->GetFrameHideReasons());
    }
    // A press on the frame window at from (client), dragged to to, released.
    static void DragOnFrame(CZEFrameWnd* frame, ui::POINT from, ui::POINT to)
    {
        ui::RECT place;
        frame->GetWindowRect(&place);
        frame->SendMessage(ui::WM_NCHITTEST, 0, ui::MAKELPARAM(place.left + from.x, place.top + from.y));
        frame->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::MAKELPARAM(from.x, from.y));
        frame->SendMessage(ui::WM_MOUSEMOVE, ui::MK_LBUTTON, ui::MAKELPARAM(to.x, to.y));
        frame->SendMessage(ui::WM_LBUTTONUP, 0, ui::MAKELPARAM(to.x, to.y));
        ui::testkit::DrainPosted();
    }
    // The media on the timeline and the clip edit the timeline opens on it.
    void EditFirstClip(CZEMediaData* media)
    {
        Window()->SetActiveTrackAt(0, 1);
        ASSERT_TRUE(m_frame->AddMediaToTimeline({media}, 0));
        ui::testkit::DrainPosted();
        ASSERT_GT(Row()->GetItemCount(), 0);
        CZEClipTrack* track = m_manager->GetClipTrack(0, 1);
        CVXIFObject* trackClip = m_manager->Engine()->GetTrackClip(track->m_pTrack, 0);
        m_manager->BeginClipEdit(nullptr, new CZETClipEditModeData(m_manager->Engine(), 0,
                                                                   Row()->GetTrackItem(0)->GetUnit(), trackClip, 0, 0,
                                                                   1, 2));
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
    // A paint of the old frame may come first on a busy machine: the wait
    // is for the preset's picture.
    QImage changed;
    ASSERT_TRUE(vxtest::WaitFor(
        [&] {
            ui::testkit::DrainPosted();
            if (preview->GetPaintedCount() <= painted)
                return false;
            changed = ui::testkit::Render(preview->GetSafeHwnd()).convertToFormat(QImage::Format_RGBA8888);
            return changed != shown;
        },
        std::chrono::seconds(60)))
        << "the player did not show the preset's colours";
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

// A background's pictures follow its pane: once OK keeps a preset's colours,
// the bin's picture (its media's) and the timeline clip's show them; Ctrl+Z
// gives both the colours it had again, Ctrl+Y the preset's (they kept the
// colours the background was added with until the project was opened
// again).
TEST_F(FrameUnitPanes, ABackgroundsPicturesInTheBinAndOnTheRowFollowItsEditAndItsUndo)
{
    CZEMediaData* background = m_manager->CreateNormalUnitData(8, 1, nullptr, 1, u"Gradient", 0, 50, -1);
    ASSERT_NE(background, nullptr);
    background->MakeThumbImage();
    ASSERT_NO_FATAL_FAILURE(EditFirstClip(background));
    CZETrackItem* item = Row()->GetTrackItem(0);
    // The pictures' mean colours, once the row's is made.
    const auto colours = [&]() -> std::pair<QColor, QColor> {
        const auto mean = [](const CZEBitmap* bitmap) {
            const QImage picture = ZE_BitmapPicture(bitmap);
            if (picture.isNull())
                return QColor();
            const QImage one = picture.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            return QColor(one.pixel(0, 0));
        };
        if (item->m_nItemFlags & ZE_ITEM_THUMB_WANTED)
            return {};
        return {mean(background->GetThumbImage()), mean(item->GetUnit()->GetThumbImage())};
    };
    const auto near = [](const QColor& a, const QColor& b) {
        return a.isValid() && b.isValid() && std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    };
    // Both pictures near (or, with like false, away from) the pair.
    const auto become = [&](const std::pair<QColor, QColor>& pair, bool like) {
        return vxtest::WaitFor(
            [&] {
                ui::testkit::DrainPosted();
                const std::pair<QColor, QColor> now = colours();
                return now.first.isValid() && now.second.isValid() && near(now.first, pair.first) == like &&
                       near(now.second, pair.second) == like;
            },
            std::chrono::seconds(60));
    };
    std::pair<QColor, QColor> added;
    ASSERT_TRUE(vxtest::WaitFor(
        [&] {
            ui::testkit::DrainPosted();
            added = colours();
            return added.first.isValid() && added.second.isValid();
        },
        std::chrono::seconds(60)))
        << "no pictures of the background";
    auto* pane = dynamic_cast<CZEBackgroundPropertyDlg*>(Contents()->GetPane(CZEMainContentsWnd::PANE_BACKGROUND));
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(Contents()->GetShownPane(), pane);
    pane->GetUnitWnd()->ApplyPreset(1210);
    {
        ui::testkit::MessageBoxAnswers none({});
        pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_OK_ID, 0);
        ui::testkit::DrainPosted();
    }
    ASSERT_EQ(ClipValue(100), 0x72C3FF);
    ASSERT_TRUE(become(added, false)) << "the pictures kept the colours it was added with";
    const std::pair<QColor, QColor> edited = colours();
    frametest::TypeKey(m_frame.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(ClipValue(100), 0x00FFF7);
    EXPECT_TRUE(become(added, true)) << "Ctrl+Z left the pictures in the preset's colours";
    frametest::TypeKey(m_frame.get(), Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(ClipValue(100), 0x72C3FF);
    EXPECT_TRUE(become(edited, true)) << "Ctrl+Y left the pictures in the colours before";
}

// The circle's frame over the player: a drag the player reports moves the
// shape and the panel's pairs; OK keeps it as one undo step.
TEST_F(FrameUnitPanes, AShapesFrameDraggedOnThePlayerMovesTheShape)
{
    CZEMediaData* circle = m_manager->CreateNormalUnitData(9, 2, nullptr, 1, u"Circle", 0, 50, -1);
    ASSERT_NE(circle, nullptr);
    ASSERT_NO_FATAL_FAILURE(EditFirstClip(circle));
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const int done = history->GetDoneCount();
    auto* pane = dynamic_cast<CZEShapeClipPropertyDlg*>(Contents()->GetPane(CZEMainContentsWnd::PANE_SHAPE));
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(Contents()->GetShownPane(), pane);
    auto* panel = dynamic_cast<CZEFixRectFrameUnitAdjust*>(pane->GetUnitWnd()->GetPanel());
    ASSERT_NE(panel, nullptr);
    CZEClipEditAnchor* anchor = m_manager->GetEditAnchor();
    CZEObjFrameData* frame = anchor->GetFrameData();
    ASSERT_NE(frame, nullptr) << "the panel's frame is on the player";
    ASSERT_EQ(frame->m_pInfo->GetFrameKind(), 2);
    EXPECT_EQ(frame->m_pInfo->m_pOwner, panel->GetUnit());
    const float before = ClipFloat(3);

    // The frame window moved the frame: the edit tells its windows.
    auto* info = static_cast<CZERectFrameInfo*>(frame->m_pInfo);
    info->m_position[0] = 0.125f;
    info->m_position[1] = 0.375f;
    info->m_nChanged = 0x02;
    anchor->NotifyPartersChanged(nullptr, 2);
    ui::testkit::DrainPosted();
    EXPECT_FLOAT_EQ(ClipFloat(3), 0.125f);
    EXPECT_FLOAT_EQ(ClipFloat(4), 0.375f);
    EXPECT_FLOAT_EQ(panel->m_position.m_first.m_fValue, 0.125f);

    pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_OK_ID, 0);
    ui::testkit::DrainPosted();
    EXPECT_EQ(anchor->GetFrameData(), nullptr) << "the frame goes with the pane";
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    frametest::TypeKey(m_frame.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(ClipFloat(3), before);
    frametest::TypeKey(m_frame.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(ClipFloat(3), 0.125f);
}

// A shape clip put on the timeline from its page is its own unit: a
// double-click on it (the second clip on the row) opens its pane in an edit
// of that unit, and the circle's frame shows over the player at the clip's
// frames. Its body dragged there moves the shape and the panel's pairs; OK
// is one undo step, and in a second edit Cancel puts the dragged place back.
TEST_F(FrameUnitPanes, AShapeClipDoubleClickedOnTheTimelineShowsItsFrameOnThePlayer)
{
    int index = -1;
    CZEMediaData* before = m_manager->CreateOwnedUnitData(9, 2, -1, u"Circle", 50, index);
    CZEMediaData* circle = m_manager->CreateOwnedUnitData(9, 2, -1, u"Circle", 50, index);
    ASSERT_NE(circle, nullptr);
    Window()->SetActiveTrackAt(0, 1);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({before, circle}, 0));
    ui::testkit::DrainPosted();
    ASSERT_EQ(Row()->GetItemCount(), 2);
    ASSERT_EQ(Row()->GetTrackItem(1)->GetUnit()->m_pMedia, circle);
    const int start = Row()->GetTrackItem(1)->m_nStart;
    ASSERT_GT(start, 0);
    CZEUndoMgr* history = ZE_GetUndoHistory();
    CZEPreviewPanel* player = m_frame->Player()->GetPreviewPanel();
    auto* pane = dynamic_cast<CZEShapeClipPropertyDlg*>(Contents()->GetPane(CZEMainContentsWnd::PANE_SHAPE));
    ASSERT_NE(pane, nullptr);
    CZEFrameWnd* frame = nullptr;
    const auto open = [&] {
        OpenShapeClip(1, frame);
        ASSERT_NE(dynamic_cast<CZEFixRectFrameUnitAdjust*>(pane->GetUnitWnd()->GetPanel()), nullptr);
    };
    // The frame's body dragged 40 pixels to the right, as a person does.
    const auto drag = [&] {
        const ui::POINT a = frame->m_points[0], b = frame->m_points[1];
        const int x = (a.x + b.x) / 2, y = (a.y + b.y) / 2;
        DragOnFrame(frame, ui::POINT{x, y}, ui::POINT{x + 40, y});
    };
    const float place = ClipFloat(3, 1), height = ClipFloat(4, 1);
    const int done = history->GetDoneCount();
    ASSERT_NO_FATAL_FAILURE(open());
    drag();
    const float moved = ClipFloat(3, 1);
    EXPECT_GT(moved, place) << "the drag did not move the shape";
    EXPECT_FLOAT_EQ(ClipFloat(4, 1), height);
    auto* panel = static_cast<CZEFixRectFrameUnitAdjust*>(pane->GetUnitWnd()->GetPanel());
    EXPECT_FLOAT_EQ(panel->m_position.m_first.m_fValue, moved) << "the panel's pair did not follow";
    pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_OK_ID, 0);
    ui::testkit::DrainPosted();
    EXPECT_EQ(player->GetFrameHandler(), nullptr) << "the frame goes with the pane";
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    frametest::TypeKey(m_frame.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(ClipFloat(3, 1), place);
    frametest::TypeKey(m_frame.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(ClipFloat(3, 1), moved);

    ASSERT_NO_FATAL_FAILURE(open());
    drag();
    EXPECT_GT(ClipFloat(3, 1), moved);
    pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_CANCEL_ID, 0);
    ui::testkit::DrainPosted();
    EXPECT_FLOAT_EQ(ClipFloat(3, 1), moved) << "Cancel kept the dragged place";
    EXPECT_EQ(player->GetFrameHandler(), nullptr);
    EXPECT_EQ(history->GetDoneCount(), done + 1);
}

// The frame's own handles on the player, as a person uses them: the pie's
// corner dragged outwards grows the pie and its scale slider follows; the
// line's rotation handle turned a quarter turn writes the angle its angle
// box shows. Each OK is one undo step that Ctrl+Z and Ctrl+Y replay.
TEST_F(FrameUnitPanes, AShapesCornerAndRotationHandlesOnThePlayerReachItsPanel)
{
    int index = -1;
    CZEMediaData* pie = m_manager->CreateOwnedUnitData(9, 3, -1, u"Pie", 50, index);
    CZEMediaData* line = m_manager->CreateOwnedUnitData(9, 0, -1, u"Line", 50, index);
    ASSERT_NE(pie, nullptr);
    ASSERT_NE(line, nullptr);
    Window()->SetActiveTrackAt(0, 1);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({pie, line}, 0));
    ui::testkit::DrainPosted();
    ASSERT_EQ(Row()->GetItemCount(), 2);
    CZEUndoMgr* history = ZE_GetUndoHistory();
    auto* pane = dynamic_cast<CZEShapeClipPropertyDlg*>(Contents()->GetPane(CZEMainContentsWnd::PANE_SHAPE));
    ASSERT_NE(pane, nullptr);
    const auto centre = [](const SZE_RECT& r) { return ui::POINT{r.x + r.width / 2, r.y + r.height / 2}; };

    // The pie: its lower right corner 40 pixels further out.
    const float scale = ClipFloat(2, 0);
    int done = history->GetDoneCount();
    CZEFrameWnd* frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenShapeClip(0, frame));
    auto* square = dynamic_cast<CZEFixRectFrameUnitAdjust*>(pane->GetUnitWnd()->GetPanel());
    ASSERT_NE(square, nullptr);
    ASSERT_FALSE(frame->m_handles.empty());
    ui::POINT corner = centre(frame->m_handles[0]);
    for (const SZE_RECT& handle : frame->m_handles)
        if (centre(handle).x + centre(handle).y > corner.x + corner.y)
            corner = centre(handle);
    DragOnFrame(frame, corner, ui::POINT{corner.x + 40, corner.y + 40});
    const float grown = ClipFloat(2, 0);
    EXPECT_GT(grown, scale) << "the corner did not grow the pie";
    EXPECT_FLOAT_EQ(grown, float(square->m_scaleSlider.m_nValue) / 1000.0f) << "the scale slider did not follow";
    pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_OK_ID, 0);
    ui::testkit::DrainPosted();
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    frametest::TypeKey(m_frame.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(ClipFloat(2, 0), scale);
    frametest::TypeKey(m_frame.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(ClipFloat(2, 0), grown);

    // The line: its rotation handle (above the centre) to the centre's right.
    ASSERT_EQ(ClipValue(100, 1), 0);
    done = history->GetDoneCount();
    ASSERT_NO_FATAL_FAILURE(OpenShapeClip(1, frame));
    auto* rect = dynamic_cast<CZERectFrameUnitAdjust*>(pane->GetUnitWnd()->GetPanel());
    ASSERT_NE(rect, nullptr);
    ASSERT_FALSE(frame->m_rcRotate.IsEmpty()) << "the line's frame has no rotation handle";
    const ui::POINT handle = centre(frame->m_rcRotate);
    const int arm = std::max(40, frame->m_ptCentre.y - handle.y);
    DragOnFrame(frame, handle, ui::POINT{frame->m_ptCentre.x + arm, frame->m_ptCentre.y});
    const int angle = ClipValue(100, 1);
    EXPECT_TRUE(angle == 90 || angle == -270) << angle;
    EXPECT_EQ(rect->Rows().ValueAt(rect->GetRecord()->angleRow), angle) << "the angle box did not follow";
    pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_OK_ID, 0);
    ui::testkit::DrainPosted();
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    frametest::TypeKey(m_frame.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ClipValue(100, 1), 0);
    frametest::TypeKey(m_frame.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(ClipValue(100, 1), angle);
}

// The shape pane's Save opens the shapes' page's save dialog for the clip's
// shape, the pane staying; storing the item is the page's (its own tests,
// with their user database).
TEST_F(FrameUnitPanes, TheShapePanesSaveOpensTheShapePagesSaveDialog)
{
    CZEMediaData* circle = m_manager->CreateNormalUnitData(9, 2, nullptr, 1, u"Circle", 0, 50, -1);
    ASSERT_NE(circle, nullptr);
    ASSERT_NO_FATAL_FAILURE(EditFirstClip(circle));
    auto* pane = dynamic_cast<CZEShapeClipPropertyDlg*>(Contents()->GetPane(CZEMainContentsWnd::PANE_SHAPE));
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(Contents()->GetShownPane(), pane);
    ASSERT_NE(pane->GetItem(), nullptr);
    CZEObjectCategoryDlg* shapes = nullptr;
    for (int index = 1; index <= 3 && !shapes; ++index) {
        auto* page = dynamic_cast<CZEObjectContentWnd*>(Contents()->GetContentsWnd()->GetTabDlg()->GetPage(index));
        CZEObjectCategoryDlg* categories = page ? page->GetCategories() : nullptr;
        if (categories && categories->GetInfo() && categories->GetInfo()->unitKind == 9)
            shapes = categories;
    }
    ASSERT_NE(shapes, nullptr);
    int asked = 0;
    ui::testkit::OnNextModal([&](ui::HWND dialog) {
        ++asked;
        auto* save = dynamic_cast<CZESaveUserPresetDlg*>(ui::Wnd::FromHandle(dialog));
        EXPECT_NE(save, nullptr);
    });
    pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_SAVE_ID, 0);
    ui::testkit::DrainPosted();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Contents()->GetShownPane(), pane) << "the pane stays";
    pane->SendMessage(ui::WM_COMMAND, ZE_UNITPANE_CANCEL_ID, 0);
    ui::testkit::DrainPosted();
}

} // namespace frame_unit_panes
