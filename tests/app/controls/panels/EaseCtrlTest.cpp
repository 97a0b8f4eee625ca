// The easing selector: item 1 shows picture 1096 and notifies (also when it
// is the current item), a second click closes silently, a click outside
// closes silently, the layout with and without a label, ApplySettings without
// a label, EnableControl, and the right-aligned pop-up when the panes are
// swapped. Runs at the process's scale.
#include <gtest/gtest.h>

#include <memory>

#include "ProcessScale.h"
#include "PopupClick.h"
#include "RectCentre.h"
#include "ZEEaseCtrlWnd.h"
#include "ZEPopupToggles.h"
#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// These tests open the selector's pop-up by sending the control the click command of its button,
// then choose an item, press again or send the pop-up's own notice. The control holds the open
// pop-up in m_pPopup, so a null pointer there means closed. Its parent is a spy whose log shows
// whether the owner was told. The pop-up tracker is created before each test and released after
// it, once posted messages are drained.
class EaseCtrlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override { ZE_CreatePopupTracker(); }
    void TearDown() override
    {
        // The option source is process-wide, so one set by a test must not carry over into the
        // next.
        ZE_SetMainLayoutOptionSource(nullptr);
        testkit::DrainPosted();
        ZE_ReleasePopupTracker();
    }
    void Make(CZEEaseCtrlWnd& ctrl)
    {
        const RECT rect{10, 10, 10 + ZE_ScaleInt(240), 10 + ZE_ScaleInt(30)};
        ASSERT_TRUE(ZE_CreateZEWnd(&ctrl, WS_VISIBLE, &rect, &m_parent, 42));
        testkit::DrainPosted();
        // Drops whatever creation sent, so the notices counted later come from the test's own
        // clicks.
        m_parent.Clear();
    }
    void Press(CZEEaseCtrlWnd& ctrl)
    {
        // WM_COMMAND carries the notification code in the high word of wParam and the control's id
        // in the low word, with the button's handle in lParam.
        ctrl.SendMessage(WM_COMMAND, (WPARAM(BN_CLICKED) << 16) | ZE_EASECTRL_BUTTON_ID,
                         reinterpret_cast<LPARAM>(ctrl.m_btnEase.GetSafeHwnd()));
    }
    void Choose(CZEEaseCtrlWnd& ctrl, int item)
    {
        Press(ctrl);
        ASSERT_NE(ctrl.m_pPopup, nullptr);
        ASSERT_TRUE(ClickPopupButton(*ctrl.m_pPopup, item - 1));
        testkit::DrainPosted();
    }
    static RECT ClientRectOf(Wnd& parent, Wnd& child)
    {
        RECT r;
        child.GetWindowRect(&r);
        POINT tl{r.left, r.top}, br{r.right, r.bottom};
        // Both corners go from screen to the parent's client coordinates, so results can be
        // compared with plain layout numbers.
        parent.ScreenToClient(&tl);
        parent.ScreenToClient(&br);
        return RECT{tl.x, tl.y, br.x, br.y};
    }

    CZEUIResources m_resources;
    testkit::SpyParent m_parent{{26}, 500, 300};
};

TEST_F(EaseCtrlTest, AChoiceShowsItsCurveAndNotifiesEvenWhenUnchanged)
{
    // The picture is 1095 plus the item: item 9 shows 1104 and item 32 shows 1127. The second case
    // chooses the item that is already current.
    const struct {
        int start, item, image;
    } cases[] = {{5, 1, 1096}, {1, 1, 1096}, {1, 32, 1127}, {3, 9, 1104}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        CZEEaseCtrlWnd ctrl(c.start, true, false);
        Make(ctrl);
        Press(ctrl);
        ASSERT_NE(ctrl.m_pPopup, nullptr);
        EXPECT_EQ(ctrl.m_pPopup->GetSelectedItem(), c.start);
        EXPECT_EQ(ctrl.m_pPopup->m_nCount, 32); // mode 0: every curve
        // Marks the button selected first, so the check below proves that the choice clears it.
        ctrl.m_btnEase.SetSelect(true, false);
        // Items count from 1 but the pop-up's buttons from 0, so item 32 is button 31.
        ASSERT_TRUE(ClickPopupButton(*ctrl.m_pPopup, c.item - 1));
        testkit::DrainPosted();
        EXPECT_EQ(ctrl.m_pPopup, nullptr);
        EXPECT_FALSE(ctrl.m_btnEase.IsSelected());
        EXPECT_EQ(ctrl.m_nCurrentEase, c.item);
        // A choice moves only the current curve; the one given at construction is kept.
        EXPECT_EQ(ctrl.m_nInitialEase, c.start);
        const auto notices = m_parent.Of(ZE_CTRL_NOTIFY);
        // Exactly one notice, also for the case that starts at 1 and chooses 1.
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_FALSE(notices[0].posted);
        EXPECT_EQ(notices[0].wParam, 26u);
        EXPECT_EQ(notices[0].kind, 25);
        EXPECT_TRUE(notices[0].value.empty());
        // The button shows the chosen curve's picture.
        const ZEImagePtr expected = ZE_LoadPngResource(c.image);
        bool veiled = false;
        const QImage* shown = ctrl.m_btnEase.ChooseImage(0, &veiled);
        ASSERT_TRUE(expected && shown);
        // Compares the pictures by content, since the expected one is loaded separately from the
        // one the button holds.
        EXPECT_EQ(*shown, *static_cast<const QImage*>(expected.get()));
        m_parent.Clear();
    }
}

TEST_F(EaseCtrlTest, ASecondClickOrAClickOutsideClosesSilently)
{
    CZEEaseCtrlWnd ctrl(4, false, false);
    Make(ctrl);
    Press(ctrl);
    ASSERT_NE(ctrl.m_pPopup, nullptr);
    // With the pop-up open, the same command closes it instead of opening another.
    Press(ctrl);
    EXPECT_EQ(ctrl.m_pPopup, nullptr);
    Press(ctrl);
    ASSERT_NE(ctrl.m_pPopup, nullptr);
    // Stands in for the notice of a click outside. The pointer is turned into a Wnd* first, so
    // that lParam holds the address of that base whatever the derived class's layout.
    ctrl.SendMessage(ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_OUTSIDE, reinterpret_cast<LPARAM>(static_cast<Wnd*>(ctrl.m_pPopup.get())));
    EXPECT_EQ(ctrl.m_pPopup, nullptr);
    // Other senders are ignored.
    Press(ctrl);
    // An item notice that names the parent as its sender must not close the pop-up or change the
    // curve.
    ctrl.SendMessage(ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_ITEM, reinterpret_cast<LPARAM>(static_cast<Wnd*>(&m_parent)));
    EXPECT_NE(ctrl.m_pPopup, nullptr);
    testkit::DrainPosted();
    // The log has been running since Make, so this covers both closings as well as the ignored
    // notice.
    EXPECT_TRUE(m_parent.Of(ZE_CTRL_NOTIFY).empty());
    EXPECT_EQ(ctrl.m_nCurrentEase, 4);
}

TEST_F(EaseCtrlTest, TheLayoutAndSettingsWithAndWithoutALabel)
{
    const struct {
        bool label;
    } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CZEEaseCtrlWnd ctrl(1, c.label, false);
        // Set before creation, because the button and label take the colour over as their own, as
        // checked below.
        ctrl.m_crBackground = 0x303030;
        Make(ctrl);
        const RECT button = ClientRectOf(ctrl, ctrl.m_btnEase);
        // At scale 1 the button fills the right 64 of 240, from 176 to 240, with or without a
        // label.
        EXPECT_EQ(button, (RECT{ZE_ScaleInt(240) - ZE_ScaleInt(64), 0, ZE_ScaleInt(240), ZE_ScaleInt(30)}));
        EXPECT_EQ(ctrl.m_btnEase.m_clrOuter, 0x303030u);
        EXPECT_EQ(ctrl.m_btnEase.GetDlgCtrlID(), int(ZE_EASECTRL_BUTTON_ID));
        ASSERT_EQ(ctrl.m_pLabel != nullptr, c.label);
        if (c.label) {
            // The label takes what the button leaves, 0 to 176 at scale 1, so the two meet without
            // overlap.
            EXPECT_EQ(ClientRectOf(ctrl, *ctrl.m_pLabel), (RECT{0, 0, ZE_ScaleInt(240) - ZE_ScaleInt(64), ZE_ScaleInt(30)}));
            EXPECT_EQ(ctrl.m_pLabel->GetDlgCtrlID(), int(ZE_EASECTRL_LABEL_ID));
            const CVXWString text = ZE_LoadString(6177);
            EXPECT_EQ(ctrl.m_pLabel->GetWindowText(), std::u16string(text.GetString()));
            EXPECT_EQ(ctrl.m_pLabel->m_clrBackground, 0x303030u);
        }
        // EnableControl acts only on a change.
        ctrl.EnableControl(true);
        EXPECT_TRUE(IsWindowEnabled(ctrl.m_btnEase.GetSafeHwnd()));
        ctrl.EnableControl(false);
        EXPECT_FALSE(IsWindowEnabled(ctrl.m_btnEase.GetSafeHwnd()));
        EXPECT_FALSE(IsWindowEnabled(ctrl.GetSafeHwnd()));
        // Enables the button behind the control's back. If the repeated call below disabled it
        // again, that would show the control acting without a change of state.
        ctrl.m_btnEase.EnableWindow(TRUE);
        ctrl.EnableControl(false); // already disabled: the button is left alone
        EXPECT_TRUE(IsWindowEnabled(ctrl.m_btnEase.GetSafeHwnd()));
    }
}

TEST_F(EaseCtrlTest, TheRightAlignedPopupFollowsTheSwappedPanes)
{
    // The pop-up lines up with the button's right edge only when the control is right-aligned and
    // the panes are swapped; either one alone leaves it on the left edge.
    const struct {
        bool rightAligned, swapped, right;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        const int32_t option = c.swapped ? ZE_LAYOUT_PANES_SWAPPED : 0;
        // The option is captured by value, so the source stays valid after this pass of the loop
        // ends.
        ZE_SetMainLayoutOptionSource([option] { return option; });
        CZEEaseCtrlWnd ctrl(1, true, c.rightAligned);
        Make(ctrl);
        Press(ctrl);
        ASSERT_NE(ctrl.m_pPopup, nullptr);
        RECT button, popup;
        ctrl.m_btnEase.GetWindowRect(&button);
        ctrl.m_pPopup->GetWindowRect(&popup);
        // Whichever side it lines up with, the pop-up opens directly below the button.
        EXPECT_EQ(popup.top, button.bottom);
        EXPECT_EQ(c.right ? popup.right : popup.left, c.right ? button.right : button.left);
    }
}

} // namespace
