// The transition pane over the real engine: a transition tried from the
// library at the cursor (its rows by id, its variant written to the engine,
// a refused length, Cancel taking it off and OK keeping it as one step) and
// a transition on the effect row opened by a double click (its changes kept
// as one step that Ctrl+Z and Ctrl+Y replay, or put back by Cancel).
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../FrameKeyInput.h"
#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "MainFrm.h"
#include "TrackSectionText.h"
#include "VXIFFeatureUnit.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZEDB.h"
#include "ZEEIFEffectRecords.h"
#include "ZEEIFWrappers.h"
#include "ZEMainContentsWnd.h"
#include "ZEPlayInfo.h"
#include "ZEPropertyPaneDlg.h"
#include "ZEScale.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUIResources.h"
#include "ZEUndoMgr.h"
#include "ui/Messages.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace {

// A transition of the library as its page holds it.
struct TransitionItem {
    explicit TransitionItem(int id) : row(nullptr)
    {
        row.m_nType = 0;
        row.m_nSubType = int16_t(id);
        item = std::make_unique<CZEExtraRegObjData>(0, 0, &row);
    }
    ~TransitionItem() { item->m_pRow = nullptr; }
    CZEDBTUnitData row;
    std::unique_ptr<CZEExtraRegObjData> item;
};

std::u16string PaneText(int id)
{
    const CVXWString text = ZE_LoadString(id);
    return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
}

class FrameTransitionPane : public frametest::EngineFrameTest<frametest::TimelineFrame, true> {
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
        m_frame->Dock()->SetPlayCursorPos(40, true);
        ui::testkit::DrainPosted();
    }
    void TearDown() override
    {
        frametest::StopPreview(m_plant);
        ui::testkit::DrainPosted();
        EngineFrameTest::TearDown();
    }
    // Runs step; every message box it opens is closed and kept in shown.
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
    CZEMainContentsWnd* Contents() const { return m_frame->m_pContents; }
    CZETransitionPropertyDlg* Pane() const
    {
        return static_cast<CZETransitionPropertyDlg*>(Contents()->GetPane(CZEMainContentsWnd::PANE_TRANSITION));
    }
    bool Shown() const { return Contents()->GetShownPane() == Pane(); }
    CZEClipTrack* Track() const { return m_manager->GetClipTrack(0, 1); }
    // The library's tile: the pane tries the transition at the cursor.
    void Try(const TransitionItem& item)
    {
        EXPECT_TRUE(Boxes([&] {
                        m_frame->PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_SHOW_TRANSITION_PANE,
                                             reinterpret_cast<ui::LPARAM>(item.item.get()));
                    }).empty());
    }
    void Click(ui::UINT id)
    {
        EXPECT_TRUE(Boxes([&] { Pane()->SendMessage(ui::WM_COMMAND, ui::WPARAM(id), 0); }).empty());
    }
    void ChooseVariant(int entry)
    {
        Pane()->GetVariantList().SetCurSel(entry);
        Pane()->SendMessage(ui::WM_COMMAND, ui::WPARAM((ui::kit::CBN_SELCHANGE << 16) | ZE_TRANSPANE_VARIANTS_ID), 0);
    }
    int Value(int id) const
    {
        int value = -1;
        Pane()->GetTransition()->GetTransition()->GetValue(id, &value);
        return value;
    }
    // Types a length into the length button and commits it.
    std::vector<ui::kit::ShownMessageBox> CommitLength(int frames)
    {
        return Boxes([&] {
            Pane()->GetLengthButton().SetFrame(frames);
            Pane()->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_TIME_COMMITTED,
                                reinterpret_cast<ui::LPARAM>(&Pane()->GetLengthButton()));
        });
    }
    static bool Visible(ui::Wnd& w) { return (w.GetStyle() & ui::WS_VISIBLE) != 0; }
};

// The rows each id shows and the entry it selects; a chosen entry is the
// engine's value 1, and the wrapper then answers the group's id of it.
// Cancel takes every tried transition off again without an undo step.
TEST_F(FrameTransitionPane, EachIdShowsItsRowsAndAnEntryBecomesTheVariant)
{
    struct Case {
        int id;
        bool list, reverse, intensity;
        int selected, label;
        int choose, chosenId; // -1: no list to choose from
        int title;
    };
    const Case cases[] = {
        {80, false, false, false, -1, 0, -1, -1, 6214},  {92, false, true, true, -1, 0, -1, -1, 6214},
        {56, true, true, false, 2, 6214, 25, 87, 6214},  {89, true, true, false, 27, 6214, 3, 57, 6214},
        {3, true, true, false, 2, 6035, 0, 1, 6453},     {95, true, true, false, 2, 6035, 7, 100, 6453},
        {0, false, true, false, -1, 0, -1, -1, 6452},    {118, false, true, false, -1, 0, -1, -1, 7097},
        {27, true, true, false, 1, 6035, 3, 29, 6455},   {138, true, true, false, 1, 6035, 0, 137, 6454},
        {14, true, true, false, 1, 6035, 0, 13, 6453},   {122, true, true, false, 1, 6035, 3, 124, 6456},
    };
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const std::string opening = Section();
    const int done = history->GetDoneCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const TransitionItem item(c.id);
        Try(item);
        ASSERT_TRUE(Shown());
        ASSERT_EQ(Track()->m_transitions.GetCount(), 1);
        ASSERT_NE(Pane()->GetTransition(), nullptr);
        EXPECT_EQ(Pane()->GetTransition()->GetId(), c.id);
        EXPECT_EQ(Visible(Pane()->GetVariantList()), c.list);
        EXPECT_EQ(Visible(Pane()->GetVariantLabel()), c.list);
        EXPECT_EQ(Visible(Pane()->GetReverseCheck()), c.reverse);
        EXPECT_EQ(Visible(Pane()->GetIntensity(0)), c.intensity);
        EXPECT_EQ(Visible(Pane()->GetIntensity(1)), c.intensity);
        EXPECT_EQ(Visible(Pane()->GetWrapCheck()), c.intensity);
        EXPECT_EQ(Pane()->GetTitleStatic().GetWindowText(), PaneText(c.title));
        // The preview fills the icon box (96 x 54, scaled).
        const gdi::Image* icon = Pane()->GetIconStatic().m_pImage.get();
        ASSERT_NE(icon, nullptr) << "no preview";
        EXPECT_EQ(icon->width(), ZE_ScaleInt(96));
        EXPECT_EQ(icon->height(), ZE_ScaleInt(54));
        const QImage opened = icon->copy();
        if (c.list) {
            EXPECT_EQ(Pane()->GetVariantList().GetCurSel(), c.selected);
            // The open list shows six entries, or all of a shorter list.
            CZEComboBox& list = Pane()->GetVariantList();
            list.ShowDropDown(ui::TRUE);
            ui::RECT open{};
            ui::GetWindowRect(list.GetListWindow(), &open);
            list.ShowDropDown(ui::FALSE);
            const int rows = std::min(list.GetCount(), 6);
            EXPECT_GE(open.Height(), rows * int(list.SendMessage(ui::kit::CB_GETITEMHEIGHT, 0, 0)));
            EXPECT_EQ(Pane()->GetVariantLabel().GetWindowText(), PaneText(c.label));
            if (c.label == 6214) {
                // The blend list: "none" first, then the 28 modes.
                EXPECT_EQ(Pane()->GetVariantList().GetCount(), 29);
                EXPECT_EQ(Pane()->GetVariantList().GetLBText(0), PaneText(7223));
                // Each blend id's name is the mode of the entry its variant
                // selects ("None", then "01 : Normal" ...).
                for (const SZE_TRANSITION_RUN& run : kZETransitionRuns)
                    for (int k = 0; run.classId == 54 && k < run.count; ++k) {
                        const std::u16string entry = Pane()->GetVariantList().GetLBText(run.firstVariant + k);
                        const std::u16string name = PaneText(run.nameText + k);
                        EXPECT_TRUE(entry.ends_with(name)) << "id " << run.firstId + k << ": \""
                                                           << QString::fromStdU16String(name).toStdString()
                                                           << "\" against entry \""
                                                           << QString::fromStdU16String(entry).toStdString() << '"';
                    }
            }
            ChooseVariant(c.choose);
            EXPECT_EQ(Value(1), c.choose);
            EXPECT_EQ(Pane()->GetTransition()->GetId(), c.chosenId);
            // The variant's own preview.
            ASSERT_NE(Pane()->GetIconStatic().m_pImage, nullptr);
            EXPECT_NE(Pane()->GetIconStatic().m_pImage->copy(), opened);
        }
        if (c.intensity) {
            // The intensities and Wrap reach values 2, 3 and 4.
            Pane()->GetIntensity(0).SetValue(-40);
            Pane()->GetIntensity(0).NotifyValueChanged();
            Pane()->GetIntensity(1).SetValue(70);
            Pane()->GetIntensity(1).NotifyValueChanged();
            Click(ZE_TRANSPANE_WRAP_ID);
            EXPECT_EQ(Value(2), -40);
            EXPECT_EQ(Value(3), 70);
            EXPECT_EQ(Value(4), 1);
        }
        if (c.reverse) {
            const int reverse = Value(0);
            Click(ZE_TRANSPANE_REVERSE_ID);
            EXPECT_EQ(Value(0), reverse ? 0 : 1);
        }
        Click(ZE_TRANSPANE_CANCEL_ID);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Track()->m_transitions.GetCount(), 0) << "Cancel takes the tried transition off";
        EXPECT_EQ(m_manager->GetPresetAnchor(), nullptr);
    }
    EXPECT_EQ(history->GetDoneCount(), done);
    EXPECT_EQ(Section(), opening);
}

// A tried transition: 1 frame is refused with the message after the button
// shows the old length again, a longer one is taken; OK keeps it as one
// step that Ctrl+Z takes off and Ctrl+Y puts back with its variant.
TEST_F(FrameTransitionPane, ATriedTransitionsLengthIsCheckedAndOkKeepsItAsOneStep)
{
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const std::string opening = Section();
    const int done = history->GetDoneCount();
    const TransitionItem item(2);
    Try(item);
    ASSERT_TRUE(Shown());
    const int length = Pane()->GetLength();
    ASSERT_GT(length, 2);
    const auto refused = CommitLength(1);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].text, PaneText(7368));
    EXPECT_EQ(Pane()->GetLengthButton().GetFrame(), length);
    EXPECT_EQ(Track()->GetTransition(0)->GetLength(), length);
    EXPECT_TRUE(CommitLength(length + 5).empty());
    EXPECT_EQ(Track()->GetTransition(0)->GetLength(), length + 5);
    EXPECT_EQ(Track()->GetTransition(0)->GetSectionStart(), 40);
    ChooseVariant(3);
    // The timeline's drag reaches the length button.
    CZEPlayInfo info;
    info.sign = 1;
    info.length = 12 << 24;
    ZE_NotifyPlayInfo(info, 1);
    EXPECT_EQ(Pane()->GetLengthButton().GetFrame(), 12);
    Pane()->GetLengthButton().SetFrame(length + 5);
    Click(ZE_TRANSPANE_OK_ID);
    EXPECT_FALSE(Shown());
    ASSERT_EQ(Track()->m_transitions.GetCount(), 1);
    EXPECT_EQ(Track()->GetTransition(0)->GetId(), 4);
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    const std::string kept = Section();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Track()->m_transitions.GetCount(), 0);
    EXPECT_EQ(Section(), opening);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Section(), kept);
}

// A double click on the effect row's transition opens its edit in the pane;
// OK keeps the variant, Reverse and length as one step, Cancel puts the
// opening ones back and records nothing.
TEST_F(FrameTransitionPane, ATimelineTransitionsEditIsOneStepOrPutBack)
{
    const TransitionItem fade(1);
    EXPECT_TRUE(Boxes([&] {
                    m_frame->PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_ADD_TRANSITION,
                                         reinterpret_cast<ui::LPARAM>(fade.item.get()));
                }).empty());
    ASSERT_EQ(Track()->m_transitions.GetCount(), 1);
    CZETrackEffectListCtrl* effects = Window()->GetEffectRow(0, 1);
    ASSERT_NE(effects, nullptr);
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const auto open = [&] {
        effects->SelectUnit(0);
        ui::testkit::DrainPosted();
        effects->SendMessage(ui::WM_LBUTTONDBLCLK, 0, ui::MAKELPARAM(1, 1));
        ui::testkit::DrainPosted();
        ASSERT_TRUE(Shown());
        EXPECT_EQ(m_manager->GetEditAnchor()->GetEditKind(), 3);
        ASSERT_EQ(Pane()->GetTransition(), Track()->GetTransition(0));
    };
    for (const int result : {1, 0}) {
        SCOPED_TRACE(result == 0 ? "OK" : "Cancel");
        const std::string opening = Section();
        const int done = history->GetDoneCount();
        const int length = Track()->GetTransition(0)->GetLength();
        ASSERT_NO_FATAL_FAILURE(open());
        EXPECT_EQ(Pane()->GetVariantList().GetCurSel(), 0);
        ChooseVariant(2);
        Click(ZE_TRANSPANE_REVERSE_ID);
        EXPECT_TRUE(CommitLength(length + 3).empty());
        EXPECT_EQ(Track()->GetTransition(0)->GetLength(), length + 3);
        EXPECT_EQ(Track()->GetTransition(0)->GetId(), 3);
        Click(result == 0 ? ZE_TRANSPANE_OK_ID : ZE_TRANSPANE_CANCEL_ID);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(m_manager->GetEditAnchor()->GetEditKind(), 0);
        if (result == 1) {
            EXPECT_EQ(history->GetDoneCount(), done);
            EXPECT_EQ(Section(), opening);
            EXPECT_EQ(Track()->GetTransition(0)->GetLength(), length);
            EXPECT_EQ(Track()->GetTransition(0)->GetId(), 1);
            continue;
        }
        EXPECT_EQ(history->GetDoneCount(), done + 1);
        const std::string kept = Section();
        EXPECT_NE(kept, opening);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Section(), opening);
        EXPECT_EQ(Track()->GetTransition(0)->GetId(), 1);
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Section(), kept);
        EXPECT_EQ(Track()->GetTransition(0)->GetId(), 3);
        // Reopened, the pane shows what was kept.
        ASSERT_NO_FATAL_FAILURE(open());
        EXPECT_EQ(Pane()->GetVariantList().GetCurSel(), 2);
        EXPECT_EQ(Pane()->GetLength(), length + 3);
        Click(ZE_TRANSPANE_CANCEL_ID);
    }
}

} // namespace
