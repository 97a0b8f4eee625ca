// The object pages' add mark over the real engine and the real frame: a
// text item of the shipped databases (copied into a private data folder)
// goes onto the active track at the cursor as one object clip in one undo
// step; Ctrl+Z takes it off, Ctrl+Y puts it back.
#include <filesystem>
#include <memory>
#include <string>

#include <QKeyEvent>
#include <QString>
#include <gtest/gtest.h>

#include "TrackSectionText.h"
#include "../FrameKeyInput.h"
#include "EngineFrame.h"
#include "MainFrm.h"
#include "ShippedAssets.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEContentsWnd.h"
#include "ZEDBMgr.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaData.h"
#include "ZEMediaPools.h"
#include "ZEObjectCategoryWnd.h"
#include "ZEObjectContentWnd.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/Input.h"
#include "ui/testkit/TestKit.h"

namespace {

namespace fs = std::filesystem;

class ObjectFrame : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    CZETrackDockWnd* Dock() const { return m_pDock; }
    CZEMainContentsWnd* Contents() const { return m_pContents; }
};

class FrameObjectClips : public frametest::EngineFrameTest<ObjectFrame, true> {
protected:
    void SetUp() override
    {
        m_assets = std::make_unique<vxtest::ShippedAssets>();
        ASSERT_TRUE(m_assets->IsOpen());
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        ui::SetFocus(*m_frame);
    }
    void TearDown() override
    {
        if (m_plant)
            m_plant->ShowProducer(nullptr);
        ui::testkit::DrainPosted();
        EngineFrameTest::TearDown();
        m_assets.reset();
    }
    void Key(int key, Qt::KeyboardModifiers mods)
    {
        auto send = [&](QEvent::Type type, int k, Qt::KeyboardModifiers m) {
            frametest::SendKey(m_frame.get(), type, k, m);
        };
        send(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
        send(QEvent::KeyPress, key, mods);
        send(QEvent::KeyRelease, key, mods);
        send(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
        ui::testkit::DrainPosted();
    }
    std::string Section() const
    {
        return vxtest::SavedTrackSection(m_frame->Dock());
    }
    CZEObjectContentWnd* TextPage() const
    {
        CZEContentsWnd* contents = m_frame->Contents() ? m_frame->Contents()->GetContentsWnd() : nullptr;
        return contents ? dynamic_cast<CZEObjectContentWnd*>(contents->GetTabDlg()->GetPage(1)) : nullptr;
    }
    CZETrackListCtrl* Row() const { return m_frame->TimelineWindow()->GetTrackRow(0, 1); }

    std::unique_ptr<vxtest::ShippedAssets> m_assets;
};

TEST_F(FrameObjectClips, TheAddMarkPutsATextOnTheTimelineAsOneUndoStep)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    m_frame->TimelineWindow()->SetActiveTrackAt(0, 1);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    m_frame->Dock()->SetPlayCursorPos(20, true);
    ui::testkit::DrainPosted();
    CZEObjectContentWnd* page = TextPage();
    ASSERT_NE(page, nullptr);
    CZEObjectContentListDlg* list = page->GetListDlg();
    ASSERT_EQ(list->GetClipMgr(), m_manager) << "the page took the program's clip manager";
    ASSERT_GT(list->GetList()->GetItemCount(), 0);

    CZEUndoMgr* history = ZE_GetUndoHistory();
    const int done = history->GetDoneCount();
    const std::string before = Section();
    const int items = Row()->GetItemCount();
    // The add mark of the first item, not selected before.
    list->GetList()->GetItem(0)->m_nHitPart = ZE_OBJ_HIT_BADGE2;
    list->GetList()->SelectItem(0, 0x22, false);
    list->SendMessage(ui::ZE_CTRL_NOTIFY, 20, reinterpret_cast<ui::LPARAM>(list->GetList()));
    ui::testkit::DrainPosted();

    // Inserted at the cursor: the video split around the text.
    ASSERT_EQ(Row()->GetItemCount(), items + 2);
    EXPECT_EQ(m_manager->GetOwnedPool()->GetCount(), 1);
    bool text = false;
    for (int i = 0; i < Row()->GetItemCount(); ++i)
        if (CZETrackData* unit = Row()->GetTrackItem(i)->GetUnit(); unit && unit->m_pMedia)
            text = text || unit->m_pMedia->GetKind() == 12;
    EXPECT_TRUE(text) << "a text object clip";
    // The unit's creation and the insert, chained: one Ctrl+Z takes both.
    EXPECT_EQ(history->GetDoneCount(), done + 2);
    const std::string after = Section();
    EXPECT_NE(after, before);

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Row()->GetItemCount(), items);
    EXPECT_EQ(Section(), before);
    EXPECT_EQ(history->GetDoneCount(), done);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Row()->GetItemCount(), items + 2);
    EXPECT_EQ(Section(), after);
}

} // namespace
