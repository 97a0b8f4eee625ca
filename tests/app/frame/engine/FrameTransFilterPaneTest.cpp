// The trans-filter pane over the real engine: a trans-filter at the end of
// the first of two clips opened in its edit, its placements enabled by the
// room its length leaves, a placement and a length reaching the engine at
// once, a refusal leaving the pane as it was (the length's with its
// message), OK one step that Ctrl+Z and Ctrl+Y replay, Cancel the opening
// place, the kept place read back from a saved project, and the keys of a
// length being typed kept from the timeline's shortcuts.
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../FrameKeyInput.h"
#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "MainFrm.h"
#include "TrackSectionText.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZEEIFWrappers.h"
#include "ZEMainContentsWnd.h"
#include "ZEPropertyPaneDlg.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoMgr.h"
#include "ui/Messages.h"
#include "ui/Window.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace {

std::u16string FilterPaneText(int id)
{
    const CVXWString text = ZE_LoadString(id);
    return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
}

class FrameTransFilterPane : public frametest::EngineFrameTest<frametest::TimelineFrame, true> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EngineFrameTest::SetUp());
        ui::SetFocus(*m_frame);
        CZEMediaData* video = frametest::LoadSmallVideo(m_manager);
        ASSERT_NE(video, nullptr);
        Window()->SetActiveTrackAt(0, 1);
        ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
        ASSERT_TRUE(m_frame->AddMediaToTimeline({video}, 0));
        ASSERT_EQ(Row()->GetItemCount(), 2);
        m_nCut = Row()->GetTrackItem(1)->m_nStart;
        ASSERT_GT(m_nCut, 40);
        // A push at the end of the first clip, its two seconds at 25 frames.
        Row()->SelectItem(0, 0x22, false);
        ASSERT_NE(Window()->AddTransFilterToSelectedClip(0, 3, false), nullptr);
        ui::testkit::DrainPosted();
        ASSERT_EQ(Track()->m_transFilters.GetCount(), 1);
        ASSERT_EQ(Filter()->GetSectionEnd(), m_nCut);
    }
    void TearDown() override
    {
        frametest::StopPreview(m_plant);
        ui::testkit::DrainPosted();
        EngineFrameTest::TearDown();
    }
    static std::vector<ui::kit::ShownMessageBox> Boxes(const std::function<void()>& step)
    {
        ui::testkit::MessageBoxAnswers answers({});
        step();
        ui::testkit::DrainPosted();
        return answers.Shown();
    }
    void Key(int key, Qt::KeyboardModifiers mods)
    {
        EXPECT_TRUE(Boxes([&] { frametest::TypeKey(m_frame.get(), key, mods); }).empty());
    }
    std::string Section() const { return vxtest::SavedTrackSection(m_frame->Dock()); }
    CZETrackWnd* Window() const { return m_frame->TimelineWindow(); }
    CZETrackListCtrl* Row() const { return Window()->GetTrackRow(0, 1); }
    CZEClipTrack* Track() const { return m_manager->GetClipTrack(0, 1); }
    CZEEIFTransFilter* Filter() const { return Track()->GetTransFilter(0); }
    CZEMainContentsWnd* Contents() const { return m_frame->m_pContents; }
    CZETransFilterPropertyDlg* Pane() const
    {
        return static_cast<CZETransFilterPropertyDlg*>(Contents()->GetPane(CZEMainContentsWnd::PANE_TRANSFILTER));
    }
    bool Shown() const { return Contents()->GetShownPane() == Pane(); }
    // The trans-filter selected and its edit asked for, as its double click does.
    void Open()
    {
        Row()->SelectTransFilter(0);
        ui::testkit::DrainPosted();
        Window()->EnterTransFilterEditMode();
        ui::testkit::DrainPosted();
        ASSERT_TRUE(Shown());
        EXPECT_EQ(m_manager->GetEditAnchor()->GetEditKind(), 4);
        ASSERT_EQ(Pane()->GetTransFilter(), Filter());
    }
    void Click(ui::UINT id)
    {
        EXPECT_TRUE(Boxes([&] { Pane()->SendMessage(ui::WM_COMMAND, ui::WPARAM(id), 0); }).empty());
    }
    std::vector<ui::kit::ShownMessageBox> CommitLength(int frames)
    {
        return Boxes([&] {
            Pane()->GetLengthButton().SetFrame(frames);
            Pane()->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_TIME_COMMITTED,
                                reinterpret_cast<ui::LPARAM>(&Pane()->GetLengthButton()));
        });
    }
    // Which of the buttons of states 0, 1, 2 are enabled and which is selected.
    std::string Buttons()
    {
        std::string shown;
        for (int state = 0; state < 3; ++state) {
            CZEIconTextButton& button = Pane()->GetPositionButton(state);
            shown += button.IsSelected() ? 'S' : ui::IsWindowEnabled(button.GetSafeHwnd()) ? 'E' : '-';
        }
        return shown;
    }
    // The engine's section [first, last + 1) and the clips the row links.
    std::string Place() const
    {
        int first = 0, last = 0;
        Filter()->GetSection(first, last);
        const CZETrackData* before = Row()->GetTrackItem(0)->GetUnit();
        const CZETrackData* after = Row()->GetTrackItem(1)->GetUnit();
        return std::to_string(first) + "-" + std::to_string(last + 1) + (before->m_pEndTransFilter ? " end" : "") +
               (after->m_pStartTransFilter ? " start" : "");
    }
    std::string Range(int a, int b, const char* links) const
    {
        return std::to_string(a) + "-" + std::to_string(b) + links;
    }

    int m_nCut = 0;
};

// The buttons follow the room the length leaves (a cut needs two frames),
// each placement and length reaches the engine and the row at once, the
// cut raises the length's minimum to 2 and the other forms lower it again.
TEST_F(FrameTransFilterPane, ThePlacementsFollowTheRoomAndReachTheEngineAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const int n = Pane()->GetLength();
    ASSERT_EQ(n, 50);
    EXPECT_EQ(Pane()->GetPositionState(), 1);
    EXPECT_EQ(Buttons(), "ESE");
    // The push's library page ("Slide") and variant.
    EXPECT_EQ(Pane()->GetTitleStatic().GetWindowText(), FilterPaneText(6454));
    EXPECT_EQ(Pane()->GetDescriptionStatic().GetWindowText(), FilterPaneText(6119));
    struct Step {
        const char* what;
        int state;  // -1: the length below
        int length;
        std::string place, buttons;
        int minimum;
    };
    const Step steps[] = {
        {"1 frame leaves no cut", -1, 1, Range(m_nCut - 1, m_nCut, " end"), "ES-", 1},
        {"back to 50", -1, 50, Range(m_nCut - 50, m_nCut, " end"), "ESE", 1},
        {"across the cut", 2, 50, Range(m_nCut - 25, m_nCut + 25, " end start"), "EES", 2},
        {"an odd length keeps its extra frame before the cut", -1, 7, Range(m_nCut - 4, m_nCut + 3, " end start"),
         "EES", 2},
        {"the start of the next clip", 0, 7, Range(m_nCut, m_nCut + 7, " start"), "SEE", 1},
        {"the end of the first again", 1, 7, Range(m_nCut - 7, m_nCut, " end"), "ESE", 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.state >= 0)
            Click(step.state == 0 ? ZE_TFPANE_POSITION0_ID
                                  : step.state == 1 ? ZE_TFPANE_POSITION1_ID : ZE_TFPANE_POSITION2_ID);
        else
            EXPECT_TRUE(CommitLength(step.length).empty());
        EXPECT_EQ(Pane()->GetLength(), step.length);
        EXPECT_EQ(Place(), step.place);
        EXPECT_EQ(Buttons(), step.buttons);
        EXPECT_EQ(Pane()->GetLengthButton().m_nMinFrame, step.minimum);
    }
    // A disabled form's command changes nothing.
    ASSERT_TRUE(CommitLength(1).empty());
    Click(ZE_TFPANE_POSITION2_ID);
    EXPECT_EQ(Place(), Range(m_nCut - 1, m_nCut, " end"));
    EXPECT_EQ(Pane()->GetPositionState(), 1);
    Click(ZE_TFPANE_CANCEL_ID);
    EXPECT_FALSE(Shown());
}

// While a field of the length is typed, Home, End and the arrows choose its
// fields: the timeline's shortcuts of those keys (its start and end, a
// frame back and on) leave the cursor where it is. Ended, the keys are the
// shortcuts again.
TEST_F(FrameTransFilterPane, TheKeysOfATypedLengthStayWithIt)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    m_frame->Dock()->SetPlayCursorPos(20, true);
    ui::testkit::DrainPosted();
    CZETimeButton& length = Pane()->GetLengthButton();
    const ui::RECT seconds = length.FieldRect(2);
    length.SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON,
                       ui::MAKELPARAM((seconds.left + seconds.right) / 2, (seconds.top + seconds.bottom) / 2));
    ui::testkit::DrainPosted();
    ASSERT_EQ(ui::GetFocus(), length.GetSafeHwnd());
    ASSERT_EQ(length.m_nField, 2);
    const struct {
        int key;
        int field;
    } keys[] = {{Qt::Key_End, 3}, {Qt::Key_Home, 0}, {Qt::Key_Left, 3}, {Qt::Key_Right, 0}, {Qt::Key_Right, 1}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        Key(k.key, Qt::NoModifier);
        EXPECT_EQ(length.m_nField, k.field);
        EXPECT_EQ(m_frame->Dock()->GetCursor(), 20);
    }
    // Enter commits and ends the typing: End is the timeline's again.
    Key(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(length.m_nField, -1);
    ui::SetFocus(*m_frame);
    Key(Qt::Key_End, Qt::NoModifier);
    EXPECT_NE(m_frame->Dock()->GetCursor(), 20);
    Click(ZE_TFPANE_CANCEL_ID);
}

// On a row locked while the pane is open, a length is refused with message
// 7367 after the button showed the old length again, and a placement
// leaves the buttons as they were.
TEST_F(FrameTransFilterPane, ARefusedChangeLeavesThePaneAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::string opening = Place();
    Row()->SetFlag(ZE_ROW_LOCKED, true);
    const auto refused = CommitLength(20);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].text, FilterPaneText(7367));
    EXPECT_EQ(Pane()->GetLengthButton().GetFrame(), 50);
    EXPECT_EQ(Pane()->GetLength(), 50);
    Click(ZE_TFPANE_POSITION0_ID);
    EXPECT_EQ(Buttons(), "ESE");
    EXPECT_EQ(Place(), opening);
    Row()->SetFlag(ZE_ROW_LOCKED, false);
    Click(ZE_TFPANE_CANCEL_ID);
}

// OK keeps a new placement and length as one step (Ctrl+Z the opening
// place with its clips, Ctrl+Y the kept one); Cancel puts the opening one
// back and records nothing; a saved project reads the kept place back.
TEST_F(FrameTransFilterPane, OkIsOneStepCancelPutsBackAndTheProjectKeepsIt)
{
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const std::string opening = Section();
    const std::string openingPlace = Place();
    for (const int result : {1, 0}) {
        SCOPED_TRACE(result == 0 ? "OK" : "Cancel");
        const int done = history->GetDoneCount();
        ASSERT_NO_FATAL_FAILURE(Open());
        Click(ZE_TFPANE_POSITION0_ID);
        EXPECT_TRUE(CommitLength(30).empty());
        EXPECT_EQ(Place(), Range(m_nCut, m_nCut + 30, " start"));
        Click(result == 0 ? ZE_TFPANE_OK_ID : ZE_TFPANE_CANCEL_ID);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(m_manager->GetEditAnchor()->GetEditKind(), 0);
        if (result == 1) {
            EXPECT_EQ(history->GetDoneCount(), done);
            EXPECT_EQ(Place(), openingPlace);
            EXPECT_EQ(Section(), opening);
            continue;
        }
        EXPECT_EQ(history->GetDoneCount(), done + 1);
        const std::string kept = Section();
        EXPECT_NE(kept, opening);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Place(), openingPlace);
        EXPECT_EQ(Section(), opening);
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Section(), kept);
        EXPECT_EQ(Place(), Range(m_nCut, m_nCut + 30, " start"));
    }
    const std::string kept = Section();
    const std::string project = m_home.File("transfilter.qvxp");
    ASSERT_TRUE(m_frame->SaveProject(ZE_FromUtf8(project.c_str()).GetString()));
    ASSERT_TRUE(m_frame->LoadProject(ZE_FromUtf8(project.c_str()).GetString()));
    ui::testkit::DrainPosted();
    ASSERT_EQ(Track()->m_transFilters.GetCount(), 1);
    EXPECT_EQ(Section(), kept);
    EXPECT_EQ(Place(), Range(m_nCut, m_nCut + 30, " start"));
    // Reopened, the pane shows the kept form.
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Pane()->GetPositionState(), 0);
    EXPECT_EQ(Pane()->GetLength(), 30);
    EXPECT_EQ(Buttons(), "SEE");
    Click(ZE_TFPANE_CANCEL_ID);
}

// The mean difference of two pictures' colour channels (0-255); 255 when
// either is missing or their sizes differ.
double MeanDifference(const QImage& a, const QImage& b)
{
    if (a.isNull() || a.size() != b.size())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// Each form wipes from its own side at every length: on its first frame the
// picture is the earlier side's (the first clip's frame there, or its last
// frame for the start of the next clip), also for the end of a clip as long
// as the clip, whose section holds the clip's start too. The engine's
// trans-filter is told its side at every link change: the pane's forms,
// Ctrl+Z and Ctrl+Y, and a project read back.
TEST_F(FrameTransFilterPane, EachFormWipesFromItsOwnSideAtEveryLength)
{
    const int clip = m_nCut; // the first clip's length; the second is the same video
    // The picture at position once two showings agree (ShownPicture's).
    const auto settled = [&](int position) { return frametest::ShownPicture(m_frame.get(), position); };
    // Frames of the first clip, as the second clip (no trans-filter there)
    // shows them.
    std::map<int, QImage> plain;
    for (int k : {0, clip - 7, clip - 4, clip - 1}) {
        plain[k] = settled(m_nCut + k);
        ASSERT_FALSE(plain[k].isNull()) << k;
    }
    const auto side = [&] {
        int value = -1;
        EXPECT_EQ(Filter()->GetTransFilter()->GetValue(1, &value), 1);
        return value;
    };
    const auto firstFrameIsEarlierSide = [&](int first, int earlier) {
        return MeanDifference(settled(first), plain[earlier]);
    };
    EXPECT_EQ(side(), 2);
    ASSERT_NO_FATAL_FAILURE(Open());
    struct Step {
        const char* what;
        int state; // the form's button (0 start of the next clip, 1 end of the first, 2 cut); -1 none
        int length;
        int first, earlier; // the section's first frame and the earlier side's frame of the first clip shown there
        int side;
    };
    const Step steps[] = {
        {"the end, as long as the clip", -1, clip, 0, 0, 2},
        {"the end, shorter", -1, 7, m_nCut - 7, m_nCut - 7, 2},
        {"across the cut", 2, 8, m_nCut - 4, m_nCut - 4, 16},
        {"the start of the next clip, shorter", 0, 8, m_nCut, clip - 1, 1},
        {"the start of the next clip, as long as the clip", -1, clip, m_nCut, clip - 1, 1},
        {"the end again, as long as the clip", 1, clip, 0, 0, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.state >= 0)
            Click(step.state == 0 ? ZE_TFPANE_POSITION0_ID
                                  : step.state == 1 ? ZE_TFPANE_POSITION1_ID : ZE_TFPANE_POSITION2_ID);
        if (Pane()->GetLength() != step.length)
            EXPECT_TRUE(CommitLength(step.length).empty());
        ASSERT_EQ(Filter()->GetSectionStart(), step.first);
        ASSERT_EQ(Filter()->GetLength(), step.length);
        EXPECT_EQ(side(), step.side);
        EXPECT_LT(firstFrameIsEarlierSide(step.first, step.earlier), 8.0);
    }
    Click(ZE_TFPANE_OK_ID);
    EXPECT_FALSE(Shown());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Filter()->GetSectionStart(), m_nCut - 50);
    EXPECT_EQ(side(), 2);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Filter()->GetSectionStart(), 0);
    EXPECT_EQ(side(), 2);
    EXPECT_LT(firstFrameIsEarlierSide(0, 0), 8.0) << "after Ctrl+Y";
    const std::string project = m_home.File("whole-clip.qvxp");
    ASSERT_TRUE(m_frame->SaveProject(ZE_FromUtf8(project.c_str()).GetString()));
    ASSERT_TRUE(m_frame->LoadProject(ZE_FromUtf8(project.c_str()).GetString()));
    ui::testkit::DrainPosted();
    ASSERT_EQ(Track()->m_transFilters.GetCount(), 1);
    EXPECT_EQ(Filter()->GetSectionStart(), 0);
    EXPECT_EQ(Filter()->GetLength(), clip);
    EXPECT_EQ(side(), 2);
    EXPECT_LT(firstFrameIsEarlierSide(0, 0), 8.0) << "read back";
}

} // namespace
