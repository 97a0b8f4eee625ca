// A layered image and a sticker on V1 edited in their panes, in the
// program's frame over the real engine, one table over both: command 11 on
// the clip (Edit Properties…) shows the kind's pane in the edit view with
// the object's frame over the player; a drag the player reports reaches the
// unit and the boxes; playing leaves the edit view and stopping returns to
// it; OK is one undo step that Ctrl+Z and Ctrl+Y replay on the saved form,
// Cancel puts the opening form back. Edit on a layered image in the bin
// opens its pane too; the sticker pane's Save opens the stickers page's
// save dialog.
#include <memory>
#include <string>

#include <QKeyEvent>
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "../FrameKeyInput.h"
#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "MainFrm.h"
#include "VXIFObjUnit.h"
#include "VXMltTest.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEContentsWnd.h"
#include "ZEEIFGPUnit.h"
#include "ZEFrameCommands.h"
#include "ZEGPObject.h"
#include "ZELogGCUnit.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaData.h"
#include "ZEObjFrame.h"
#include "ZEObjectContentWnd.h"
#include "ZEPictureAttDlg.h"
#include "ZEPicturePropertyDlg.h"
#include "ZEProjElement.h"
#include "ZESaveUserPresetDlg.h"
#include "ZETrackData.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/testkit/TestKit.h"

namespace frame_picture_pane { // named: the engine tests share unity batches

struct Kind {
    const char* name;
    bool sticker;
};
constexpr Kind kKinds[] = {{"layered image", false}, {"sticker", true}};

class FramePicturePane : public frametest::EngineFrameTest<frametest::TimelineFrame, true> {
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
    CZEPicturePropertyDlg* Pane(const Kind& kind) const
    {
        return dynamic_cast<CZEPicturePropertyDlg*>(
            Contents()->GetPane(kind.sticker ? CZEMainContentsWnd::PANE_STICKER : CZEMainContentsWnd::PANE_IMAGE));
    }
    const SZE_PICTURE_VALUE_IDS& Ids(const Kind& kind) const
    {
        return kind.sticker ? ZE_STICKER_VALUES : ZE_MTIMG_VALUES;
    }
    // A new bin item of the kind showing a 64 x 48 picture.
    CZEMediaData* NewItem(const Kind& kind)
    {
        const CVXWString path = ZE_FromUtf8(vxtest::Media::Still("frame-picture.png", 64, 48).c_str());
        if (!kind.sticker)
            return m_manager->LoadUnitFile(path.GetString(), -1, -1);
        int index = -1;
        CZEMediaData* sticker = m_manager->CreateOwnedUnitData(13, 0, -1, u"Sticker", 50, index);
        std::unique_ptr<CZEEIFClipUnit> unit(
            sticker ? ZE_NewClipUnitOf(m_manager->Engine(), sticker->GetProducer(nullptr)) : nullptr);
        auto* picture = dynamic_cast<CZEEIFGPClipUnit*>(unit.get());
        if (!picture)
            return nullptr;
        CZEGPImg image;
        auto* source = new CZELogGCImg;
        source->m_strPath = path;
        image.GetImgAtt()->SetUnit(7, source);
        return picture->LoadEngineObject(image) == 1 ? sticker : nullptr;
    }
    // The item on V1 and its Edit Properties…, as the clip menu sends it.
    void EditOnTimeline(const Kind& kind)
    {
        m_media = NewItem(kind);
        ASSERT_NE(m_media, nullptr);
        Window()->SetActiveTrackAt(0, 1);
        ASSERT_TRUE(m_frame->AddMediaToTimeline({m_media}, 0));
        ui::testkit::DrainPosted();
        ASSERT_NE(Clip(), nullptr);
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_EDIT_CONTENTS_UNIT,
                             reinterpret_cast<ui::LPARAM>(Clip()));
        ui::testkit::DrainPosted();
        ASSERT_EQ(Contents()->GetShownPane(), Pane(kind));
    }
    // The timeline clip of the item.
    CZETrackData* Clip() const
    {
        for (int i = 0; i < Row()->GetItemCount(); ++i)
            if (CZETrackData* unit = Row()->GetTrackItem(i)->GetUnit(); unit && unit->m_pMedia == m_media)
                return unit;
        return nullptr;
    }
    int Int(int id) const
    {
        std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(m_manager->Engine(), m_media->GetProducer(nullptr)));
        int32_t v = 0;
        unit->GetUnit()->GetValue(id, &v, 0);
        return v;
    }
    float First(int id) const
    {
        std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(m_manager->Engine(), m_media->GetProducer(nullptr)));
        float v[2] = {0, 0};
        unit->GetUnit()->GetValue(id, v, 0);
        return v[0];
    }
    std::string Saved() const
    {
        std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(m_manager->Engine(), m_media->GetProducer(nullptr)));
        tinyxml2::XMLDocument doc;
        CZEProjElement element(doc.NewElement("Unit"));
        doc.InsertEndChild(element.GetElement());
        EXPECT_EQ(unit->SaveXml(&element), 1);
        tinyxml2::XMLPrinter out;
        doc.Print(&out);
        return out.CStr();
    }
    void Click(ui::Wnd* target, int id)
    {
        target->SendMessage(ui::WM_COMMAND, (ui::WPARAM(ui::BN_CLICKED) << 16) | ui::WPARAM(id), 0);
        ui::testkit::DrainPosted();
    }

    CZEMediaData* m_media = nullptr;
};

TEST_F(FramePicturePane, EditPropertiesOpensThePaneWithTheFrameAndOkIsOneUndoStep)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        ASSERT_NO_FATAL_FAILURE(EditOnTimeline(kind));
        CZEPicturePropertyDlg* pane = Pane(kind);
        const SZE_PICTURE_VALUE_IDS& ids = Ids(kind);
        CZEClipEditAnchor* anchor = m_manager->GetEditAnchor();
        EXPECT_EQ(Int(ids.editMode), 1) << "the edit view";
        ASSERT_NE(anchor->GetFrameData(), nullptr) << "the object's frame is on the player";
        auto* info = static_cast<CZERectFrameInfo*>(anchor->GetFrameData()->m_pInfo);
        EXPECT_EQ(info->m_nStyle & 7, 7);
        const std::string opening = Saved();

        // The player's drag, relayed by the contents window.
        info->m_position[0] = 0.25f;
        info->m_position[1] = 0.375f;
        info->m_nChanged = 0x02;
        anchor->NotifyPartersChanged(nullptr, 2);
        ui::testkit::DrainPosted();
        EXPECT_FLOAT_EQ(First(ids.position), 0.25f);
        EXPECT_EQ(Int(ids.anchor), 0);
        EXPECT_FLOAT_EQ(pane->GetAttDlg()->GetBox(CZEPictureAttDlg::ID_X).m_fValue, 0.25f);

        // Playing leaves the edit view; stopping returns to it.
        Contents()->SetPlayState(ZE_PLAY_PLAYING);
        EXPECT_EQ(Int(ids.editMode), 0);
        Contents()->SetPlayState(ZE_PLAY_NONE);
        EXPECT_EQ(Int(ids.editMode), 1);
        EXPECT_EQ(pane->GetEditMode(), 1);

        // W 200 with fixed ratio on, then OK: one undo step.
        if (!pane->GetAttDlg()->IsFixedRatio())
            Click(pane->GetAttDlg(), CZEPictureAttDlg::ID_FIXED_RATIO);
        pane->GetAttDlg()->GetBox(CZEPictureAttDlg::ID_W).CommitEditText(u"200.0");
        ui::testkit::DrainPosted();
        EXPECT_FLOAT_EQ(info->m_size[1], 2.0f);
        CZEUndoMgr* history = ZE_GetUndoHistory();
        const int done = history->GetDoneCount();
        Click(pane, CZEPicturePropertyDlg::ID_OK);
        EXPECT_EQ(Contents()->GetShownPane(), Contents()->GetContentsWnd());
        EXPECT_EQ(anchor->GetFrameData(), nullptr) << "the frame goes with the edit";
        EXPECT_EQ(Int(ids.editMode), 0);
        EXPECT_EQ(history->GetDoneCount(), done + 1);
        const std::string edited = Saved();
        EXPECT_NE(edited, opening);
        frametest::TypeKey(m_frame.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Saved(), opening);
        frametest::TypeKey(m_frame.get(), Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Saved(), edited);

        // Reopened: the kept values; Cancel after a change puts them back.
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_EDIT_CONTENTS_UNIT,
                             reinterpret_cast<ui::LPARAM>(Clip()));
        ui::testkit::DrainPosted();
        ASSERT_EQ(Contents()->GetShownPane(), pane);
        EXPECT_FLOAT_EQ(pane->GetAttDlg()->GetBox(CZEPictureAttDlg::ID_W).m_fValue, 2.0f);
        pane->GetAttDlg()->GetBox(CZEPictureAttDlg::ID_Y).CommitEditText(u"-50.0");
        ui::testkit::DrainPosted();
        Click(pane, CZEPicturePropertyDlg::ID_CANCEL);
        EXPECT_EQ(Contents()->GetShownPane(), Contents()->GetContentsWnd());
        EXPECT_EQ(Saved(), edited);
        EXPECT_EQ(history->GetDoneCount(), done + 1);
    }
}

// Edit on a layered image in the bin opens its pane on the bin item.
TEST_F(FramePicturePane, EditOnABinLayeredImageOpensItsPane)
{
    const Kind& image = kKinds[0];
    m_media = NewItem(image);
    ASSERT_NE(m_media, nullptr);
    m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_EDIT_CONTENTS_UNIT, reinterpret_cast<ui::LPARAM>(m_media));
    ui::testkit::DrainPosted();
    CZEPicturePropertyDlg* pane = Pane(image);
    ASSERT_EQ(Contents()->GetShownPane(), pane);
    EXPECT_EQ(pane->GetObject(), m_media);
    EXPECT_EQ(Int(ZE_MTIMG_VALUES.editMode), 1);
    Click(pane, CZEPicturePropertyDlg::ID_CANCEL);
    EXPECT_EQ(Contents()->GetShownPane(), Contents()->GetContentsWnd());
    EXPECT_EQ(Int(ZE_MTIMG_VALUES.editMode), 0);
}

// The sticker pane's Save opens the stickers page's save dialog for the
// clip's sticker, the pane staying; storing the item is the page's (its
// own tests, with their user database).
TEST_F(FramePicturePane, TheStickerPanesSaveOpensTheStickersPagesSaveDialog)
{
    const Kind& sticker = kKinds[1];
    ASSERT_NO_FATAL_FAILURE(EditOnTimeline(sticker));
    CZEPicturePropertyDlg* pane = Pane(sticker);
    int asked = 0;
    ui::testkit::OnNextModal([&](ui::HWND dialog) {
        ++asked;
        EXPECT_NE(dynamic_cast<CZESaveUserPresetDlg*>(ui::Wnd::FromHandle(dialog)), nullptr);
    });
    Click(pane, CZEPicturePropertyDlg::ID_SAVE);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Contents()->GetShownPane(), pane) << "the pane stays";
    Click(pane, CZEPicturePropertyDlg::ID_CANCEL);
}

} // namespace frame_picture_pane
