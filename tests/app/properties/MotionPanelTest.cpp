// The motion rows on a real title: the row rules over every entrance type
// with the exit types 0, 1 and 2 (and each choice written to the unit), an
// easing chosen again writes nothing, a typed duration past 5.0 writes 5.0,
// the fades, and stored values out of their lists clamped on binding.
#include <gtest/gtest.h>

#include <set>

#include "PropertiesSuite.h"
#include "ZEEaseCtrlWnd.h"
#include "ZEGPMotionDataDlg.h"
#include "ui/kit/ComboBox.h"

using namespace proptest;

namespace {

// Fixture for the motion rows: it owns one panel, drives its entrance and exit rows through window
// messages as a user's pick or click would, and reads back which controls are enabled. The tests
// then compare that with the values stored in the title.
class MotionPanel : public PropertiesSuite {
protected:
    void TearDown() override
    {
        // A test that stopped before Open() has no panel. One that exists is a child of m_parent,
        // so it is destroyed before the base class tears down its own state.
        if (m_panel) {
            m_panel->DestroyWindow();
            m_panel.reset();
        }
        PropertiesSuite::TearDown();
    }
    // Returns null when the window can't be created, so callers assert on the result. The unit is
    // bound here, so a test that wants odd stored values must set them before calling this.
    CZEGPMotionDataDlg* Open(CZEEIFGPClipUnit* unit)
    {
        m_panel = std::make_unique<CZEGPMotionDataDlg>(463, m_parent.get());
        if (!m_panel->Create(463, m_parent.get()))
            return nullptr;
        m_panel->InitControls();
        m_panel->BindUnit(unit);
        m_panel->RefreshControls();
        ui::RECT row{0, 0, 400, 0};
        m_panel->LayoutEffectRow(ZE_MOTION_ENTER, row);
        m_panel->LayoutEffectRow(ZE_MOTION_EXIT, row);
        m_panel->MoveWindow(0, 0, 400, 200, ui::TRUE);
        m_panel->ShowWindow(ui::SW_SHOW);
        return m_panel.get();
    }
    // The user picks item of a row's list.
    void Choose(int row, int item)
    {
        CZEGPMotionDataDlg::Row& r = m_panel->GetRow(row);
        // Setting the selection is followed by an explicit CBN_SELCHANGE, with the code in the
        // high word and the list's id in the low word, so the panel handles it as a user's choice.
        r.list.SetCurSel(item);
        m_panel->SendMessage(ui::WM_COMMAND, (ui::WPARAM(ui::kit::CBN_SELCHANGE) << 16) | ZE_MOTION_ROWS[row].listId,
                             reinterpret_cast<ui::LPARAM>(r.list.GetSafeHwnd()));
    }
    SZE_MOTION_ROW_STATE Shown(int row)
    {
        CZEGPMotionDataDlg::Row& r = m_panel->GetRow(row);
        const auto on = [](ui::Wnd& w) { return ui::IsWindowEnabled(w.GetSafeHwnd()) != ui::FALSE; };
        // Order is list, easing, duration, fade, the same as in Expected(). The easing counts as
        // on when both the control and its inner button are enabled.
        return {on(r.list), on(*r.ease) && on(r.ease->m_btnEase), on(r.duration), on(r.fade)};
    }

    std::unique_ptr<CZEGPMotionDataDlg> m_panel;
};

// The rules as the dialog's tables give them, written out by type.
SZE_MOTION_ROW_STATE Expected(int row, int enter, int exit)
{
    // Types whose fade box stays off although their duration can be edited; the same set serves
    // entrances and exits.
    const std::set<int> plain{1, 6, 7, 8, 9, 27, 28, 29, 30};
    if (row == ZE_MOTION_ENTER) {
        if (enter == 0)
            return {true, false, false, false};
        if (enter >= 31)
            return {true, true, false, false};
        return {true, true, true, !plain.count(enter)};
    }
    // The entrance is checked before the exit's own type: entrance 32 with exit 2 gives a row that
    // is wholly off, while entrance 3 with exit 2 gives all four controls on.
    if (enter >= 31)
        return {false, false, false, false};
    if (exit == 0)
        return {true, false, false, false};
    return {true, true, true, !plain.count(exit)};
}

TEST_F(MotionPanel, TheRowRulesFollowEveryEntranceWithEachExitAndEachChoiceIsWritten)
{
    SpyUnit* spy = nullptr;
    CZEEIFGPTextUnit* title = NewSpiedTitle(&spy);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(Open(title), nullptr);
    for (int exit : {0, 1, 2}) {
        Choose(ZE_MOTION_EXIT, exit);
        EXPECT_EQ(IntOf(title, 509), exit);
        for (int enter = 0; enter <= 34; ++enter) {
            SCOPED_TRACE(testing::Message() << "entrance " << enter << ", exit " << exit);
            // Cleared for each pass so that the ids and the refresh count below belong to this one
            // choice.
            spy->calls.clear();
            Choose(ZE_MOTION_ENTER, enter);
            EXPECT_EQ(IntOf(title, 505), enter);
            // Holds for an unchanged choice too: on the passes for exits 1 and 2 the entrance is
            // already 0 when 0 is chosen, and 505 is still written once.
            EXPECT_EQ(spy->WrittenIds(), std::vector<int>{505});
            EXPECT_EQ(spy->Refreshes(), 1);
            EXPECT_TRUE(Shown(ZE_MOTION_ENTER) == Expected(ZE_MOTION_ENTER, enter, exit));
            EXPECT_TRUE(Shown(ZE_MOTION_EXIT) == Expected(ZE_MOTION_EXIT, enter, exit));
        }
        // The pass ends on entrance 34, which turns the exit row off; going back to 0 frees it
        // before the next exit is chosen.
        Choose(ZE_MOTION_ENTER, 0);
    }
    // An exit chosen after a held entrance is freed again by another entrance.
    Choose(ZE_MOTION_ENTER, 32);
    Choose(ZE_MOTION_ENTER, 3);
    EXPECT_TRUE(Shown(ZE_MOTION_EXIT) == Expected(ZE_MOTION_EXIT, 3, 2));
}

TEST_F(MotionPanel, AnEasingChosenAgainWritesNothingAndAnotherIsWrittenOnce)
{
    SpyUnit* spy = nullptr;
    CZEEIFGPTextUnit* title = NewSpiedTitle(&spy);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(Open(title), nullptr);
    const struct {
        int row, valueId;
    } rows[] = {{ZE_MOTION_ENTER, 506}, {ZE_MOTION_EXIT, 510}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.valueId);
        CZEEaseCtrlWnd& ease = *m_panel->GetRow(r.row).ease;
        const int stored = IntOf(title, r.valueId);
        spy->calls.clear();
        ease.m_nCurrentEase = stored;
        ZE_NotifyParent(&ease, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, 0, nullptr);
        EXPECT_TRUE(spy->calls.empty());
        // Picks a value sure to differ from the stored one: 7 becomes 8, anything else becomes 7.
        ease.m_nCurrentEase = stored == 7 ? 8 : 7;
        ZE_NotifyParent(&ease, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, 0, nullptr);
        EXPECT_EQ(spy->WrittenIds(), std::vector<int>{r.valueId});
        EXPECT_EQ(spy->Refreshes(), 1);
        EXPECT_EQ(IntOf(title, r.valueId), ease.m_nCurrentEase);
    }
}

TEST_F(MotionPanel, DurationsAreWrittenWithinFiveSecondsAndFadesFlip)
{
    CZEEIFGPTextUnit* title = NewTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(Open(title), nullptr);
    const struct {
        int row, durationId, fadeId;
    } rows[] = {{ZE_MOTION_ENTER, 507, 508}, {ZE_MOTION_EXIT, 511, 512}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.durationId);
        CZEGPMotionDataDlg::Row& row = m_panel->GetRow(r.row);
        for (const auto& [typed, written] : {std::pair{u"6.0", 5.0f}, std::pair{u"2.5", 2.5f}, std::pair{u"0", 0.0f}}) {
            row.duration.CommitEditText(typed);
            ui::testkit::DrainPosted();
            EXPECT_FLOAT_EQ(FloatOf(title, r.durationId), written);
        }
        // The expected flip is taken from the stored value, so the test doesn't depend on a new
        // title's default.
        const int before = IntOf(title, r.fadeId);
        m_panel->SendMessage(ui::WM_COMMAND, (ui::WPARAM(ui::BN_CLICKED) << 16) | ZE_MOTION_ROWS[r.row].fadeId,
                             reinterpret_cast<ui::LPARAM>(row.fade.GetSafeHwnd()));
        EXPECT_EQ(IntOf(title, r.fadeId), before ? 0 : 1);
        EXPECT_EQ(row.fade.GetCheck() == ui::kit::BST_CHECKED, before == 0);
    }
}

TEST_F(MotionPanel, StoredValuesOutOfTheirListsAreClampedWhenBound)
{
    CZEEIFGPTextUnit* title = NewTitle();
    ASSERT_NE(title, nullptr);
    // The value's address is passed on, so the literal's type matters: ints for types and easings,
    // a float for the duration.
    const auto set = [&](int id, auto value) { title->GetUnit()->SetValue(id, &value, 0); };
    set(505, 99);
    set(509, 31);
    set(506, 0);
    set(510, 40);
    set(507, 9.0f);
    ASSERT_NE(Open(title), nullptr);
    EXPECT_EQ(m_panel->GetRow(ZE_MOTION_ENTER).list.GetCurSel(), 34);
    EXPECT_EQ(m_panel->GetRow(ZE_MOTION_EXIT).list.GetCurSel(), 30);
    EXPECT_EQ(m_panel->GetRow(ZE_MOTION_ENTER).ease->m_nCurrentEase, 1);
    EXPECT_EQ(m_panel->GetRow(ZE_MOTION_EXIT).ease->m_nCurrentEase, 32);
    EXPECT_FLOAT_EQ(m_panel->GetRow(ZE_MOTION_ENTER).duration.m_fValue, 5.0f);
    // Shown clamped, kept until moved.
    EXPECT_FLOAT_EQ(FloatOf(title, 507), 9.0f);
    // The entrance 99 clamps to 34, which is past 30, so the exit row is wholly off even though
    // its own type clamps to a valid 30.
    EXPECT_TRUE(Shown(ZE_MOTION_EXIT) == Expected(ZE_MOTION_EXIT, 34, 30));
}

} // namespace
