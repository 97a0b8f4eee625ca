// The audio pane over the real engine: Alt+D on a clip with sound opens its
// attribute edit in the pane; mute, level and Reset reach the clip at once,
// OK keeps them as one undo step that Ctrl+Z and Ctrl+Y replay, Cancel puts
// the opening ones back. The title shows the clip's name on one line.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../FrameKeyInput.h"
#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "MainFrm.h"
#include "TrackSectionText.h"
#include "VXInterface.h"
#include "VXMltTest.h"
#include "ZEAppState.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZEEIFClipUnit.h"
#include "ZEMainContentsWnd.h"
#include "ZEMenuCommands.h"
#include "ZEPropertyPaneDlg.h"
#include "ZETrackDockWnd.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUIResources.h"
#include "ZEUndoMgr.h"
#include "ui/Messages.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace {

class FrameAudioPane : public frametest::EngineFrameTest<frametest::TimelineFrame, true> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        ui::SetFocus(*m_frame);
        const int size[2] = {160, 90};
        m_manager->ChangeProfile(size, 25, false);
        const std::string clip = vxtest::Media::Pattern(2);
        CZEMediaData* media = m_manager->LoadMediaFile(ZE_FromUtf8(clip.c_str()).GetString(), -1, -1);
        ASSERT_NE(media, nullptr);
        Window()->SetActiveTrackAt(0, 1);
        ASSERT_TRUE(m_frame->AddMediaToTimeline({media}, 0));
        ui::testkit::DrainPosted();
    }
    void TearDown() override
    {
        frametest::StopPreview(m_plant);
        ui::testkit::DrainPosted();
        EngineFrameTest::TearDown();
    }
    void Quiet(const std::function<void()>& step)
    {
        ui::testkit::MessageBoxAnswers none({});
        step();
        ui::testkit::DrainPosted();
        for (const ui::kit::ShownMessageBox& shown : none.Shown())
            ADD_FAILURE() << "a message box: " << testing::PrintToString(shown.text);
    }
    void Key(int key, Qt::KeyboardModifiers mods)
    {
        Quiet([&] { frametest::TypeKey(m_frame.get(), key, mods); });
    }
    std::string Section() const { return vxtest::SavedTrackSection(m_frame->Dock()); }
    CZETrackWnd* Window() const { return m_frame->TimelineWindow(); }
    CZEMainContentsWnd* Contents() const { return m_frame->m_pContents; }
    CZETrackListCtrl* Row() const { return Window()->GetTrackRow(0, 1); }
    CZEAudioPropertyDlg* Pane() const
    {
        return static_cast<CZEAudioPropertyDlg*>(Contents()->GetPane(CZEMainContentsWnd::PANE_AUDIO));
    }
    bool Shown() const { return Contents()->GetShownPane() == Pane(); }
    // The clip's level and mute as the engine holds them.
    std::pair<int, int> ClipLevel() const
    {
        CVXInterface* engine = m_manager->Engine();
        CVXIFObject* clip = engine->GetTrackClip(m_manager->GetClipTrack(0, 1)->m_pTrack, 0);
        std::pair<int, int> values{-1000, -1};
        if (const std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(engine, clip)); unit)
            values = {unit->GetLevel(), unit->GetMute()};
        engine->ReleaseObject(&clip);
        return values;
    }
    void Open()
    {
        Row()->SelectItem(0, 0x22, false);
        ui::testkit::DrainPosted();
        // "Edit Clip Attributes…", the command Alt+D gives.
        Quiet([&] { m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MENU, ZE_MENU_CMD_EDIT_MEDIA_ATTRIBUTES); });
        ASSERT_TRUE(Shown());
        ASSERT_NE(Pane()->GetPanel(), nullptr);
        EXPECT_EQ(m_manager->GetEditAnchor()->GetEditKind(), 2);
    }
    void SetLevel(int level)
    {
        Pane()->GetPanel()->GetLevelCtrl().SetValue(level);
        Pane()->GetPanel()->GetLevelCtrl().NotifyValueChanged();
    }
    void Mute() { Pane()->GetPanel()->SendMessage(ui::WM_COMMAND, ui::WPARAM(ZE_CLIPVOLUME_MUTE_ID), 0); }
    bool SliderEnabled() { return ui::IsWindowEnabled(Pane()->GetPanel()->GetLevelCtrl().m_slider.GetSafeHwnd()) != ui::FALSE; }
    void Click(ui::UINT id)
    {
        Quiet([&] { Pane()->SendMessage(ui::WM_COMMAND, ui::WPARAM(id), 0); });
    }
};

// What the title makes of a name: "&" shows as itself, line ends as blanks.
TEST(AudioPaneTitle, ShowsTheNameOnOneLine)
{
    const std::u16string title = ZE_AudioPaneTitle(nullptr);
    const struct {
        const char16_t* name;
        std::u16string shown;
    } cases[] = {
        {u"Rock & Roll", title + u" - Rock && Roll"},
        {u"one\r\ntwo", title + u" - one two"},
        {u"one\ntwo\n", title + u" - one two "},
        {u"", title},
        {nullptr, title},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZE_AudioPaneTitle(c.name), c.shown);
}

// Mute and level reach the clip at once; OK is one step, Cancel puts back.
TEST_F(FrameAudioPane, LevelAndMuteReachTheClipAndOkIsOneStep)
{
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const std::string opening = Section();
    const std::pair<int, int> start = ClipLevel();
    ASSERT_EQ(start.second, 0);

    // Cancel: the opening level and mute come back, no step.
    int done = history->GetDoneCount();
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Pane()->GetTitleStatic().GetWindowText().rfind(std::u16string(ZE_LoadString(7364).GetString()), 0), 0u);
    EXPECT_TRUE(SliderEnabled());
    Mute();
    EXPECT_FALSE(SliderEnabled());
    EXPECT_EQ(ClipLevel().second, 1);
    Mute();
    EXPECT_TRUE(SliderEnabled());
    EXPECT_EQ(ClipLevel().second, 0);
    SetLevel(-9);
    EXPECT_EQ(ClipLevel().first, -9);
    Mute();
    Click(ZE_AUDIOPANE_RESET_ID);
    EXPECT_EQ(ClipLevel(), std::make_pair(0, 0));
    EXPECT_TRUE(SliderEnabled());
    SetLevel(-6);
    Mute();
    Click(ZE_AUDIOPANE_CANCEL_ID);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(ClipLevel(), start);
    EXPECT_EQ(history->GetDoneCount(), done);
    EXPECT_EQ(Section(), opening);

    // OK: one step, replayed by Ctrl+Z and Ctrl+Y; reopened the same.
    ASSERT_NO_FATAL_FAILURE(Open());
    SetLevel(-6);
    Mute();
    Click(ZE_AUDIOPANE_OK_ID);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(ClipLevel(), std::make_pair(-6, 1));
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    const std::string kept = Section();
    EXPECT_NE(kept, opening);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ClipLevel(), start);
    EXPECT_EQ(Section(), opening);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(ClipLevel(), std::make_pair(-6, 1));
    EXPECT_EQ(Section(), kept);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(Pane()->GetPanel()->IsMuted());
    EXPECT_EQ(Pane()->GetPanel()->GetLevelCtrl().m_nValue, -6);
    EXPECT_FALSE(SliderEnabled());
    // OK without a change records nothing.
    done = history->GetDoneCount();
    Click(ZE_AUDIOPANE_OK_ID);
    EXPECT_EQ(history->GetDoneCount(), done);
}

// The level row's label ("Levels") and number box are painted when the pane
// first shows, muted or not: the row placed them without a repaint, and
// under X they stayed black boxes.
TEST_F(FrameAudioPane, TheLevelRowsLabelAndBoxArePaintedWhenItOpens)
{
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "not muted");
        ASSERT_NO_FATAL_FAILURE(Open());
        if (muted != Pane()->GetPanel()->IsMuted()) {
            Mute();
            Click(ZE_AUDIOPANE_OK_ID);
            ASSERT_NO_FATAL_FAILURE(Open());
        }
        ASSERT_EQ(Pane()->GetPanel()->IsMuted(), muted);
        ui::testkit::DrainPosted();
        CZECommonCtrlWnd& row = Pane()->GetPanel()->GetLevelCtrl();
        const QImage picture = ui::testkit::Render(row.GetSafeHwnd()).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(picture.isNull());
        for (ui::Wnd* part : {static_cast<ui::Wnd*>(&row.m_label), static_cast<ui::Wnd*>(row.GetNumCtrl())}) {
            ui::RECT box;
            part->GetWindowRect(&box);
            ui::POINT corner{box.left, box.top};
            row.ScreenToClient(&corner);
            ASSERT_GT(box.Width(), 0);
            ASSERT_GT(box.Height(), 0);
            // Every pixel painted (the faces are dark grey, not black), some
            // in the text's grey.
            int unpainted = 0, text = 0;
            for (int y = corner.y; y < corner.y + box.Height(); ++y)
                for (int x = corner.x; x < corner.x + box.Width(); ++x) {
                    const QRgb p = picture.pixel(x, y);
                    unpainted += qAlpha(p) < 255 || (qRed(p) < 0x0C && qGreen(p) < 0x0C && qBlue(p) < 0x0C);
                    text += qRed(p) > 0x2A;
                }
            EXPECT_EQ(unpainted, 0) << (part == &row.m_label ? "the label" : "the number box") << " is not painted";
            EXPECT_GT(text, 0) << (part == &row.m_label ? "the label" : "the number box") << " shows no text";
        }
        Click(ZE_AUDIOPANE_CANCEL_ID);
        ASSERT_FALSE(Shown());
    }
}

} // namespace
