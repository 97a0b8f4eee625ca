// The selected clip's edit modes and its length and speed dialogs on the real
// engine: the rows' edit-mode requests reach the window (a picture has no
// media attributes; the property panel is asked of the main frame with the
// clip under the cursor first, and no edit begins), the dialogs get the clip's
// room, and what they answer is one undo step whose undo gives back the saved
// track section before it and whose redo the one after it; bad input in a
// dialog is refused with a message and changes nothing.
#include "ClipEditFixture.h"
#include "ModalRun.h"
#include "TrackSectionText.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipEditLengthDlg.h"
#include "ZEClipEditSpeedDlg.h"
#include "ZEFrameCommands.h"
#include "ZENotify.h"
#include "ZEThreadMainWindow.h"
#include "ZEWnd.h"
#include "ZETrackRulerWnd.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/SpyParent.h"

namespace clipedit {
namespace {

class ClipEditModes : public ClipEdits {
protected:
    void SetUp() override
    {
        ClipEdits::SetUp();
        LoadPictureHoldingThumbnails();
        // The main frame: the commands it is sent, with the cursor when each
        // arrived.
        m_frame = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, 200, 100);
        m_frame->onMessage = [this](const ui::testkit::SpyMessage& m) {
            if (m.message == ui::ZE_FRAME_COMMAND && m.wParam == ZE_FRAME_CMD_EDIT_CONTENTS_UNIT)
                m_panels.push_back({m.lParam, Ruler()->GetCursorFrame()});
        };
        ZE_SetThreadMainWindow(m_frame->GetSafeHwnd());
    }
    void TearDown() override
    {
        ZE_SetThreadMainWindow(nullptr);
        m_frame.reset();
        ClipEdits::TearDown();
    }
    // Runs the dialog the window opens for the selected clip with act
    // inside; the window's answer.
    int RunDialog(const std::function<void(CZEClipEditDlg&)>& act)
    {
        bool ran = false;
        ui::testkit::OnNextModal([&](ui::HWND window) {
            ui::testkit::DrainPosted();
            ran = true;
            auto* dialog = dynamic_cast<CZEClipEditDlg*>(ui::Wnd::FromHandle(window));
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        const int done = Rows()->EditClipLengthOrSpeed();
        EXPECT_TRUE(ran) << "no dialog ran";
        return done;
    }
    // A left click on the first row at frame: the row and the
    // multi-selection select the unit there.
    void Click(int frame)
    {
        ui::RECT client;
        Row()->GetClientRect(&client);
        const ui::LPARAM at = ui::MAKELPARAM(Row()->FrameToPixel(frame, 1) + 1, client.Height() / 2);
        Row()->SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, at);
        Row()->SendMessage(ui::WM_LBUTTONUP, 0, at);
        ui::testkit::DrainPosted();
    }
    static void Press(ui::Wnd& dialog, int id)
    {
        dialog.SendMessage(ui::WM_COMMAND, ui::WPARAM(id), reinterpret_cast<ui::LPARAM>(dialog.GetDlgItem(id)));
    }
    // Moves the speed control to percent (in tenths of the factor), as a
    // user's change reports it.
    static void SetSpeed(CZEClipEditSpeedDlg& dialog, int percent)
    {
        dialog.m_speed.SetValue(percent / 10);
        dialog.m_speed.NotifyValueChanged();
    }
    // Sets a speed and presses OK.
    static void AnswerSpeed(CZEClipEditDlg& base, int percent)
    {
        auto* dialog = dynamic_cast<CZEClipEditSpeedDlg*>(&base);
        ASSERT_NE(dialog, nullptr) << "the speed dialog";
        SetSpeed(*dialog, percent);
        Press(*dialog, ui::kit::IDOK);
    }
    // Sets the full length in frames and presses OK.
    static void AnswerLength(CZEClipEditDlg& base, int frames)
    {
        auto* dialog = dynamic_cast<CZEClipEditLengthDlg*>(&base);
        ASSERT_NE(dialog, nullptr) << "the length dialog";
        dialog->m_btnLength.SetFrame(frames);
        Press(*dialog, ui::kit::IDOK);
    }
    // The edit through the dialog is one undo step: undo gives back the
    // saved track section before it, redo the one after, twice.
    void DialogStep(const std::function<void(CZEClipEditDlg&)>& act, const std::function<void()>& check)
    {
        const auto saved = [this] { return vxtest::SavedTrackSection(m_dock.get()); };
        const std::string before = saved();
        OneStep([&] { return RunDialog(act); },
                [&] {
                    check();
                    EXPECT_NE(saved(), before);
                },
                saved);
    }

    struct Panel {
        ui::LPARAM unit;
        int cursor;
    };
    std::unique_ptr<ui::testkit::SpyParent> m_frame;
    std::vector<Panel> m_panels;
};

// A row's edit-mode request (posted, as its menu does) reaches the window:
// the property panel is the main frame's code 11 with the clip's record,
// asked once the cursor stands on the clip; media attributes need a media
// clip. No edit begins and nothing is recorded in any case.
TEST_F(ClipEditModes, RequestsFromTheRow)
{
    struct Case {
        const char* name;
        bool picture; // a picture of 100 frames first, else two video clips
        int select;   // -1: none
        int cursor;
        int type;
        bool locked;
        int panelCursor; // the cursor the panel was asked at; -1 no panel
    };
    const Case cases[] = {
        {"type 0 on a picture does nothing", true, 0, 40, 0, false, -1},
        {"type 3 away from the cursor seeks first", false, 1, 10, 3, false, 100},
        {"type 3 at the cursor asks at once", false, 1, 100, 3, false, 100},
        {"type 3 on a picture's start", true, 0, 70, 3, false, 0},
        {"type 3 without a selection", false, -1, 10, 3, false, -1},
        {"type 3 on a locked row", false, 1, 10, 3, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.picture)
            BuildPicture(100, {C(100, 199)});
        else
            Rebuild({C(0, 99), C(100, 199)});
        Row()->DropAllSelection(false, true);
        if (c.select >= 0)
            Select(c.select);
        m_dock->SetPlayCursorPos(c.cursor, true);
        ui::testkit::DrainPosted();
        Rows()->SetTrackLocked(c.locked, 0, 0);
        m_panels.clear();
        const std::string before = Snapshot();
        const int32_t type = c.type;
        ASSERT_TRUE(ZE_PostNotifyToParent(Row(), 11, 0, 4, &type));
        ui::testkit::DrainPosted();
        if (c.panelCursor < 0) {
            EXPECT_TRUE(m_panels.empty());
            EXPECT_EQ(Ruler()->GetCursorFrame(), c.cursor) << "no seek";
        } else {
            ASSERT_EQ(m_panels.size(), 1u);
            EXPECT_EQ(m_panels[0].unit, reinterpret_cast<ui::LPARAM>(Row()->GetTrackItem(c.select)->GetUnit()));
            EXPECT_EQ(m_panels[0].cursor, c.panelCursor);
        }
        EXPECT_EQ(m_mgr->GetEditAnchor()->GetEditKind(), 0) << "no edit record";
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(m_history.GetDoneCount(), 0);
        Rows()->SetTrackLocked(false, 0, 0);
    }
}

// The dialog a clip gets and the room it is given: a clip of free length the
// length dialog, a media clip the speed dialog; the limit is the next clip's
// start, the frame after a following blank, none for the last clip.
TEST_F(ClipEditModes, DialogsGetTheClipsRoom)
{
    struct Case {
        const char* name;
        bool picture;
        std::vector<Span> after; // after a first clip of 100 frames
        int limit;
    };
    const Case cases[] = {
        {"a media clip before a clip", false, {C(100, 199)}, 100},
        {"a media clip before a blank", false, {B(100, 149), C(150, 199)}, 150},
        {"the last media clip", false, {}, -1},
        {"a picture before a blank", true, {B(100, 119), C(120, 159)}, 120},
        {"a picture before a clip", true, {C(100, 199)}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.picture) {
            BuildPicture(100, c.after);
        } else {
            std::vector<Span> row = {C(0, 99)};
            row.insert(row.end(), c.after.begin(), c.after.end());
            Rebuild(row);
        }
        Click(10);
        // The row's menu offers Length for the picture, Speed for the media.
        EXPECT_EQ(Rows()->ComputeEditCommandBits() & (ZE_EDITCMD_ONE_FREE | ZE_EDITCMD_ONE_AV),
                  c.picture ? ZE_EDITCMD_ONE_FREE : ZE_EDITCMD_ONE_AV);
        const std::string before = vxtest::SavedTrackSection(m_dock.get());
        EXPECT_EQ(RunDialog([&](CZEClipEditDlg& dialog) {
                      EXPECT_EQ(dynamic_cast<CZEClipEditLengthDlg*>(&dialog) != nullptr, c.picture);
                      EXPECT_EQ(dialog.GetRange().limit, c.limit);
                      EXPECT_EQ(dialog.GetRange().start, 0);
                      EXPECT_EQ(dialog.GetRange().unlimited != 0, c.picture);
                      EXPECT_EQ(dialog.GetRange().maxLength, Ruler()->GetMaxFrames());
                      EXPECT_NE(dialog.GetRange().clip, nullptr);
                      EXPECT_EQ(dialog.m_timing.SectionLength(), 100);
                      Press(dialog, ui::kit::IDCANCEL);
                  }),
                  0);
        EXPECT_EQ(vxtest::SavedTrackSection(m_dock.get()), before) << "Cancel changes nothing";
        EXPECT_EQ(m_history.GetDoneCount(), 0);
    }
}

// A speed through the dialog: 50 % slows the clip into the blank after it,
// to the 200 frames the dialog shows for its 100;
// 100 % forwards is the source's own speed again (no speed copy); 100 %
// backwards stays a speed copy played backwards.
TEST_F(ClipEditModes, SpeedThroughTheDialog)
{
    Rebuild({C(0, 99), B(100, 299), C(300, 349)});
    Select(0);
    DialogStep(
        [](CZEClipEditDlg& dialog) {
            // 8 s at 25 fps, shown as the clip gets them.
            auto* speed = dynamic_cast<CZEClipEditSpeedDlg*>(&dialog);
            ASSERT_NE(speed, nullptr);
            SetSpeed(*speed, 50);
            EXPECT_EQ(speed->LengthAtSpeed(speed->GetSpeed()), 200);
            EXPECT_EQ(speed->m_btnLength.GetFrame(), 200);
            EXPECT_EQ(speed->m_btnLength.m_shown.seconds, 8);
            EXPECT_EQ(speed->m_btnLength.m_shown.frames, 0);
            AnswerSpeed(dialog, 50);
        },
        [&] {
        EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 199), B(200, 299), C(300, 349)}));
        EXPECT_EQ(Row()->GetTrackItem(0)->m_nSpeed, 50);
    });

    struct Case {
        const char* name;
        bool reverse;
        int speed; // the item's speed after
    };
    const Case cases[] = {
        {"100 % forwards is the source's speed", false, -1},
        {"100 % backwards", true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild({C(0, 99), B(100, 299)});
        Select(0);
        // The dialog keeps the clip's own direction.
        ASSERT_EQ(Rows()->SetClipSpeed(200, c.reverse ? 1 : 0), 1);
        m_history.Clear();
        Select(0);
        DialogStep([&](CZEClipEditDlg& dialog) { AnswerSpeed(dialog, 100); },
                   [&] { EXPECT_EQ(Row()->GetTrackItem(0)->m_nSpeed, c.speed); });
    }
}

// A length through the dialog: a picture of 100 frames before a clip made
// 60 frames long leaves a blank of 40; allowed to run over, 150 frames push
// the clip after it.
TEST_F(ClipEditModes, LengthThroughTheDialog)
{
    BuildPicture(100, {C(100, 199)});
    Select(0);
    DialogStep([](CZEClipEditDlg& dialog) { AnswerLength(dialog, 60); },
               [&] { EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 59), B(60, 99), C(100, 199)})); });

    BuildPicture(100, {C(100, 199)});
    Select(0);
    ui::testkit::MessageBoxAnswers answers({ui::kit::IDYES});
    DialogStep([](CZEClipEditDlg& dialog) { AnswerLength(dialog, 150); },
               [&] { EXPECT_EQ(Spans(), (std::vector<Span>{C(0, 149), C(150, 249)})); });
    ASSERT_EQ(answers.Shown().size(), 1u) << "asked before running over";
    EXPECT_EQ(answers.Shown()[0].text, std::u16string(ZE_GetResText(6952).GetString()));
}

// The speed dialog's controls stay in range: a 7-frame clip's length runs
// from 1 frame (10.0) to 70 (0.1), a length typed below it is 1 frame, its
// own length shows 1.0, and Reset gives 1.0 and the length back; a speed
// moved gives the length at it.
TEST_F(ClipEditModes, TheSpeedDialogsSpeedAndLengthFollowEachOther)
{
    Rebuild({C(0, 6), B(7, 99)});
    Select(0);
    EXPECT_EQ(RunDialog([&](CZEClipEditDlg& base) {
                  auto* dialog = dynamic_cast<CZEClipEditSpeedDlg*>(&base);
                  ASSERT_NE(dialog, nullptr);
                  EXPECT_EQ(dialog->m_btnLength.m_nMinFrame, 1);
                  EXPECT_EQ(dialog->m_btnLength.m_nMaxFrame, 70);
                  EXPECT_EQ(dialog->m_speed.m_nValue, 10);
                  const auto commit = [&](int frames) {
                      dialog->m_btnLength.SetFrame(frames);
                      dialog->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_TIME_COMMITTED,
                                          reinterpret_cast<ui::LPARAM>(&dialog->m_btnLength));
                  };
                  const struct {
                      int typed, frames, tenths;
                  } lengths[] = {{0, 1, 70}, {70, 70, 1}, {7, 7, 10}, {14, 14, 5}};
                  for (const auto& l : lengths) {
                      SCOPED_TRACE(l.typed);
                      commit(l.typed);
                      EXPECT_EQ(dialog->m_btnLength.GetFrame(), l.frames);
                      EXPECT_EQ(dialog->m_speed.m_nValue, l.tenths);
                  }
                  Press(*dialog, CZEClipEditSpeedDlg::ID_RESET);
                  EXPECT_EQ(dialog->m_speed.m_nValue, 10);
                  EXPECT_EQ(dialog->m_btnLength.GetFrame(), 7);
                  SetSpeed(*dialog, 200);
                  EXPECT_EQ(dialog->m_btnLength.GetFrame(), dialog->LengthAtSpeed(200));
                  Press(*dialog, ui::kit::IDCANCEL);
              }),
              0);
    EXPECT_EQ(m_history.GetDoneCount(), 0);
}

// Bad input keeps the dialog open with a message and changes nothing: a
// length that would carry the clip to the timeline's maximum.
TEST_F(ClipEditModes, BadInputIsRefused)
{
    struct Case {
        const char* name;
        bool picture;
        std::function<void(CZEClipEditDlg&)> answer;
        int message;
    };
    const Case cases[] = {
        {"a length to the maximum", true,
         [&](CZEClipEditDlg& d) { AnswerLength(d, Ruler()->GetMaxFrames()); }, 7374},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.picture)
            BuildPicture(100, {C(100, 199)});
        else
            Rebuild({C(0, 99), C(100, 199)});
        Select(0);
        const std::string before = vxtest::SavedTrackSection(m_dock.get());
        ui::testkit::MessageBoxAnswers answers({ui::kit::IDOK});
        bool stayedOpen = false;
        EXPECT_EQ(RunDialog([&](CZEClipEditDlg& dialog) {
                      c.answer(dialog);
                      stayedOpen = ui::IsWindow(dialog.GetSafeHwnd()) && ui::IsWindowVisible(dialog.GetSafeHwnd());
                      Press(dialog, ui::kit::IDCANCEL);
                  }),
                  0);
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(answers.Shown().size(), 1u);
        const std::u16string expected = ZE_GetResText(c.message).GetString();
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(answers.Shown()[0].text, expected);
        EXPECT_EQ(vxtest::SavedTrackSection(m_dock.get()), before);
        EXPECT_EQ(m_history.GetDoneCount(), 0);
    }
}

} // namespace
} // namespace clipedit
