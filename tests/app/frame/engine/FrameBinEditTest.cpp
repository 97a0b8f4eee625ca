// The frame's edit keys while the media bin is the active part, over the
// real engine and the real shortcut filter: Ctrl+C and Ctrl+V copy and paste
// the bin's generated items, duplicate pastes them as new items (not while
// an edit is open), Ctrl+A leaves the one-item list as it is, Delete removes
// the bin's selection, Ctrl+Z and Ctrl+Y undo and redo each as one step; with
// the timeline shown the keys leave the bin alone.
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "../FrameKeyInput.h"
#include "EngineFrame.h"
#include "MainFrm.h"
#include "PrivateHome.h"
#include "ZEAppState.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEFrameCommands.h"
#include "ZEItemData.h"
#include "ZEMediaData.h"
#include "ZEMediaDlg.h"
#include "ZEMenuCommands.h"
#include "ZEObjListCtrl.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/MessageLoop.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace {

class FrameBinEdit : public frametest::EngineFrameTest<CMainFrame, true> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        ASSERT_NE(m_frame->MediaBin(), nullptr);
        ui::SetFocus(*m_frame);
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        frametest::TypeKey(m_frame.get(), key, mods);
    }
    CZEMediaDlg* Bin() const { return m_frame->MediaBin(); }
    int PoolCount() const { return m_manager->GetNormalPool()->GetCount(); }
    void SelectOnly(int index)
    {
        Bin()->GetMediaList()->SelectItem(index, 0x22, false);
        Bin()->UpdateSelectionState();
        ui::testkit::DrainPosted();
    }
};

TEST_F(FrameBinEdit, TheEditKeysReachTheBinWhileItIsTheActivePart)
{
    for (const char16_t* title : {u"Back A", u"Back B"}) {
        CZEMediaData* unit = m_manager->CreateNormalUnitData(8, 0, nullptr, 1, title, 0, 50, -1);
        ASSERT_NE(unit, nullptr);
        ASSERT_GE(Bin()->AddMediaItem(unit, false, false, true), 0);
    }
    SelectOnly(0);
    ASSERT_EQ(m_manager->GetPlant()->GetPreviewMode(), ZE_PREVIEW_PRODUCER);
    CZEUndoMgr* history = ZE_GetUndoHistory();
    ASSERT_NE(history, nullptr);
    const int done = history->GetDoneCount();

    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(PoolCount(), 3);
    EXPECT_EQ(std::u16string(m_manager->GetNormalPool()->GetAt(2)->GetName()), u"Back A");
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    // Duplicate (the Edit menu's) of the pasted copy.
    m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_DUPLICATE);
    ui::testkit::DrainPosted();
    ASSERT_EQ(PoolCount(), 4);
    // Not while an edit is open.
    ZE_GetAppState()->ChangeState(ZE_WORD_DOCUMENT, ZE_DOC_EDIT_OPEN, 0);
    EXPECT_FALSE(m_frame->PasteMediaAsNew());
    ZE_GetAppState()->ChangeState(ZE_WORD_DOCUMENT, 0, ZE_DOC_EDIT_OPEN);
    EXPECT_EQ(PoolCount(), 4);

    // Delete removes the bin's selection (the duplicate); undo and redo.
    Key(Qt::Key_Delete);
    EXPECT_EQ(PoolCount(), 3);
    EXPECT_EQ(Bin()->GetMediaList()->GetItemCount(), 3);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PoolCount(), 4);
    EXPECT_EQ(Bin()->GetMediaList()->GetItemCount(), 4);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(PoolCount(), 3);
    // Undo all the way back: the paste and the duplicate go too.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PoolCount(), 2);
    EXPECT_EQ(Bin()->GetMediaList()->GetItemCount(), 2);

    // Ctrl+A: the media list takes one item at a time, so its selection
    // stays as it is.
    SelectOnly(1);
    Key(Qt::Key_A, Qt::ControlModifier);
    std::vector<int> selected;
    Bin()->GetMediaList()->GetSelectedIndices(selected);
    EXPECT_EQ(selected, (std::vector<int>{1}));

    // With the timeline shown the keys are the timeline's.
    SelectOnly(0);
    m_manager->SetPreviewMode(ZE_PREVIEW_TIMELINE, nullptr, nullptr);
    ui::testkit::DrainPosted();
    ASSERT_EQ(m_manager->GetPlant()->GetPreviewMode(), ZE_PREVIEW_TIMELINE);
    Key(Qt::Key_Delete);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(PoolCount(), 2);
}

// Closing the program while an import pumps its messages: the import runs
// under the busy cover and keeps the program busy, so the quit only marks
// itself pending; the bin lives until the import has returned, and the quit
// the import asks for again then ends the program.
TEST_F(FrameBinEdit, AQuitDuringAnImportWaitsUntilTheImportHasReturned)
{
    bool covered = false;
    bool busy = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            covered = m_frame->IsInputCovered();
            busy = ZE_GetAppState()->IsBusy();
            ui::PostMessage(m_frame->GetSafeHwnd(), ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_QUIT, 0);
        },
        Qt::QueuedConnection);
    ASSERT_TRUE(Bin()->ImportMedia(ZE_FromUtf8(vxtest::Media::Clip("red").c_str()).GetString(), true));
    EXPECT_TRUE(covered);
    EXPECT_TRUE(busy);
    ASSERT_TRUE(ui::IsWindow(m_frame->GetSafeHwnd()));
    EXPECT_EQ(PoolCount(), 1);
    EXPECT_FALSE(ZE_GetAppState()->IsBusy());
    EXPECT_FALSE(m_frame->IsInputCovered());

    ui::testkit::MessageBoxAnswers answers({7}); // no save
    ui::testkit::DrainPosted();
    EXPECT_FALSE(ui::IsWindow(m_frame->GetSafeHwnd()));
}

} // namespace
