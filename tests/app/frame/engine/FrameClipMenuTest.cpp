// The clip row's right-button menu in the main frame over the real engine: a
// right click on a clip of the frame's timeline opens the clip menu; its
// Delete reaches the frame's command and lifts the clip as one undo step;
// the part-range items make and remove a range through the frame; Speed
// opens the speed dialog through the frame, whose answer is one undo step.
// "Make Voice from Text" on a title opens the AI voice window with the
// title's words.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "VXIFObjUnit.h"
#include "MainFrm.h"
#include "ZEClipEditSpeedDlg.h"
#include "ZEAIVoiceMainDlg.h"
#include "ZEClipMgr.h"
#include "ZEEIFGPUnit.h"
#include "ZETrackDockWnd.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackListCtrlMenu.h"
#include "ZETrackWnd.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/Input.h"
#include "ui/kit/PopupMenu.h"
#include "ui/testkit/TestKit.h"

namespace {

class FrameClipMenu : public frametest::EngineFrameTest<frametest::TimelineFrame, true> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        ASSERT_NE(m_frame->Dock(), nullptr);
    }
    void TearDown() override
    {
        ui::kit::PopupMenu::CloseActive();
        ui::testkit::DrainPosted();
        EngineFrameTest::TearDown();
    }
    CZETrackListCtrl* Row() const { return m_frame->TimelineWindow()->GetTrackRow(0, 0); }
    frametest::Rows Items() const { return frametest::RowItems(Row()); }
    // A right click at frame of the first video row; the menu it opened.
    ui::kit::PopupMenu* RightClick(int frame)
    {
        ui::RECT client;
        Row()->GetClientRect(&client);
        const ui::POINT p{Row()->FrameToPixel(frame, 1) + 1, client.Height() / 2};
        Row()->SendMessage(ui::WM_RBUTTONDOWN, ui::MK_RBUTTON, ui::MAKELPARAM(p.x, p.y));
        Row()->SendMessage(ui::WM_RBUTTONUP, 0, ui::MAKELPARAM(p.x, p.y));
        ui::testkit::DrainPosted();
        return ui::kit::PopupMenu::GetActive();
    }
    static bool Choose(unsigned id) { return ui::testkit::ChooseMenuCommand(id); }
};

using frametest::Rows;

TEST_F(FrameClipMenu, TheClipMenuDeletesAndMarksThePartRangeThroughTheFrame)
{
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    CZETrackWnd* window = m_frame->TimelineWindow();
    window->SetActiveTrackAt(0, 0);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ASSERT_EQ(Items(), (Rows{{0, 60, 0}, {60, 60, 0}}));
    CZEUndoMgr* history = ZE_GetUndoHistory();
    ASSERT_NE(history, nullptr);
    const int done = history->GetDoneCount();

    // The first clip's menu: Delete leaves a blank of its length.
    ui::kit::PopupMenu* popup = RightClick(10);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Row()->GetContextMenuId(), ZE_ROWMENU_CLIP);
    ASSERT_TRUE(Choose(ZE_CMD_ROW_DELETE));
    EXPECT_EQ(Items(), (Rows{{0, 60, 1}, {60, 60, 0}}));
    EXPECT_EQ(history->GetDoneCount(), done + 1) << "one undo step";
    ZE_Undo();
    EXPECT_EQ(Items(), (Rows{{0, 60, 0}, {60, 60, 0}}));

    // A range from the cursor forward, then removed.
    m_frame->Dock()->SetPlayCursorPos(30, true);
    ui::testkit::DrainPosted();
    ASSERT_NE(RightClick(70), nullptr);
    ASSERT_TRUE(Choose(ZE_CMD_ROW_PART_START));
    int start = -1, end = -1;
    ASSERT_TRUE(window->GetPartRange(start, end));
    EXPECT_EQ(start, 30);
    EXPECT_EQ(end, 120);
    ASSERT_NE(RightClick(70), nullptr);
    ASSERT_TRUE(Choose(ZE_CMD_ROW_PART_OFF));
    EXPECT_FALSE(window->GetPartRange(start, end));

    // Speed on the second clip: the frame runs the dialog; 200 % halves it.
    ASSERT_NE(RightClick(70), nullptr);
    const int before = history->GetDoneCount();
    bool ran = false;
    ui::testkit::OnNextModal([&](ui::HWND handle) {
        ui::testkit::DrainPosted();
        auto* dialog = dynamic_cast<CZEClipEditSpeedDlg*>(ui::Wnd::FromHandle(handle));
        ASSERT_NE(dialog, nullptr);
        ran = true;
        dialog->m_speed.SetValue(20);
        dialog->m_speed.NotifyValueChanged();
        dialog->SendMessage(ui::WM_COMMAND, ui::kit::IDOK, 0);
    });
    ASSERT_TRUE(Choose(ZE_CMD_ROW_SPEED));
    ui::testkit::DrainPosted();
    EXPECT_TRUE(ran);
    EXPECT_EQ(Items(), (Rows{{0, 60, 0}, {60, 30, 0}}));
    EXPECT_EQ(history->GetDoneCount(), before + 1) << "one undo step";
    ZE_Undo();
    EXPECT_EQ(Items(), (Rows{{0, 60, 0}, {60, 60, 0}}));
}

// The title's words go to the AI voice window as the text of its create
// page (cut there to the page's 120 characters); a clip without words
// offers no such command. Making or counting a voice waits for a choice.
TEST_F(FrameClipMenu, MakeVoiceFromTextOpensTheVoiceWindowWithTheTitlesWords)
{
    const std::u16string longText(130, u'a');
    const struct {
        std::u16string words, shown;
    } cases[] = {
        {u"Read this aloud", u"Read this aloud"},
        {longText, longText.substr(0, 120)},
    };
    CZETrackWnd* window = m_frame->TimelineWindow();
    window->SetActiveTrackAt(0, 0);
    for (const auto& c : cases) {
        int index = -1;
        CZEMediaData* title = m_manager->CreateOwnedUnitData(12, 0, -1, u"Title", 50, index);
        ASSERT_NE(title, nullptr);
        {
            std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(m_manager->Engine(), title->GetProducer(nullptr)));
            auto* feature = unit ? dynamic_cast<CVXIFGPTextUnitFeature*>(unit->GetFeature()) : nullptr;
            ASSERT_NE(feature, nullptr);
            feature->InputString(c.words.c_str(), -1);
        }
        const Rows before = Items();
        const int at = before.empty() ? 0 : before.back()[0] + before.back()[1];
        ASSERT_TRUE(m_frame->AddMediaToTimeline({title}, 0));
        ui::testkit::DrainPosted();
        ASSERT_NE(RightClick(at + 10), nullptr);
        EXPECT_TRUE(Row()->IsContextCommandEnabled(ZE_CMD_ROW_VOICE_FROM_TEXT));
        std::u16string shown;
        bool ran = false;
        ui::testkit::OnNextModal([&](ui::HWND handle) {
            ui::testkit::DrainPosted();
            auto* dialog = dynamic_cast<CZEAIVoiceMainDlg*>(ui::Wnd::FromHandle(handle));
            ASSERT_NE(dialog, nullptr);
            ran = true;
            shown = dialog->GetCreate()->GetText();
            EXPECT_TRUE(dialog->GetContents()->IsWindowVisible()) << "the window opens on the voice list";
            dialog->EndDialog(2);
        });
        ASSERT_TRUE(Choose(ZE_CMD_ROW_VOICE_FROM_TEXT));
        ui::testkit::DrainPosted();
        ui::testkit::OnNextModal(nullptr);
        EXPECT_TRUE(ran) << "no AI voice window";
        EXPECT_EQ(shown, c.shown);
    }

    // A video clip after the titles: the command is there but off.
    CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
    ui::testkit::DrainPosted();
    ASSERT_NE(RightClick(Items().back()[0] + 10), nullptr);
    EXPECT_FALSE(Row()->IsContextCommandEnabled(ZE_CMD_ROW_VOICE_FROM_TEXT));
}

} // namespace
