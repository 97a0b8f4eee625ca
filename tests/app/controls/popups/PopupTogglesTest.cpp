// The pop-up toggles under a button: the easing pop-up's grid per mode, its
// place under the button (left edge, or right edge with the panes swapped
// and the align flag; the style pop-up right-aligned whenever they are
// swapped), a second open that makes no second pop-up, closing that empties
// the slot and lets the button go, and a choice in the grid stored 1-based;
// the extended colour dialog of a colour button, whose colour changes only on
// OK. Runs at the process's scale.
#include <gtest/gtest.h>

#include <memory>

#include "ProcessScale.h"
#include "PopupClick.h"
#include "RectCentre.h"
#include "ZEBtnContents.h"
#include "ZEColorButton.h"
#include "ZEColorExtDlg.h"
#include "ZEPopupToggles.h"
#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

class PopupTogglesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override
    {
        ZE_CreatePopupTracker();
        const RECT rect{300, 20, 300 + ZE_ScaleInt(64), 20 + ZE_ScaleInt(30)};
        ASSERT_TRUE(m_button.Create(u"", WS_VISIBLE, rect, &m_parent, 10536));
        m_button.GetWindowRect(&m_anchor);
    }
    void TearDown() override
    {
        ZE_SetMainLayoutOptionSource(nullptr);
        testkit::DrainPosted();
        ZE_ReleasePopupTracker();
    }
    static RECT WindowRect(Wnd& w)
    {
        RECT r;
        w.GetWindowRect(&r);
        return r;
    }

    CZEUIResources m_resources;
    testkit::SpyParent m_parent{{}, 600, 400};
    CZEXRDropImgButton m_button{0x222222};
    RECT m_anchor{};
};

TEST_F(PopupTogglesTest, TheEasingGridOfEachModeHasItsSizeAndSelection)
{
    const struct {
        int mode, selected, count, width, height, highlight;
    } cases[] = {
        {0, 1, 32, 322, 298, 1},
        {1, 32, 32, 322, 298, 32},
        {3, 2, 2, 114, 58, 2},
        {3, 5, 2, 114, 58, -1}, // a selection the mode lacks highlights nothing
        {9, 4, 32, 322, 298, 4}, // an unknown mode shows the full set
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        std::unique_ptr<CZEEaseGraphPopupWnd> slot;
        ZE_ToggleEaseGraphPopup(true, slot, &m_button, &m_parent, c.selected, c.mode, false);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->m_nCount, c.count);
        EXPECT_EQ(slot->m_nFirstId, 1096);
        EXPECT_EQ(SelectedButtons(*slot),
                  c.highlight > 0 ? std::vector<int>{c.highlight - 1} : std::vector<int>{});
        EXPECT_EQ(slot->GetSelectedItem(), c.selected);
        const RECT popup = WindowRect(*slot);
        EXPECT_EQ(popup.Width(), ZE_ScaleInt(c.width));
        EXPECT_EQ(popup.Height(), ZE_ScaleInt(c.height));
        EXPECT_TRUE(slot->IsWindowVisible());
        EXPECT_TRUE(slot->IsArmed());
        ZE_ToggleEaseGraphPopup(false, slot, &m_button, &m_parent, 0, 0, false);
        EXPECT_EQ(slot, nullptr);
    }
}

TEST_F(PopupTogglesTest, EachPopupOpensUnderTheButtonOnTheSideThePanesAsk)
{
    // right: the pop-up's right edge on the button's right edge.
    const struct {
        int kind; // 0 easing, 1 style, 2 colour presets
        bool swapped, align, right;
    } cases[] = {
        {0, false, false, false}, {0, false, true, false}, {0, true, false, false}, {0, true, true, true},
        {1, false, false, false}, {1, true, false, true},
        {2, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " swapped " << c.swapped << " align " << c.align);
        const int32_t option = c.swapped ? ZE_LAYOUT_PANES_SWAPPED | 0x01 : 0x01;
        ZE_SetMainLayoutOptionSource([option] { return option; });
        std::unique_ptr<CZEEaseGraphPopupWnd> ease;
        std::unique_ptr<CZEStylePopupWnd> style;
        std::unique_ptr<CZEColorPresetPopupWnd> colour;
        CZEXLayWnd* popup = nullptr;
        if (c.kind == 0) {
            ZE_ToggleEaseGraphPopup(true, ease, &m_button, &m_parent, 1, 0, c.align);
            popup = ease.get();
        } else if (c.kind == 1) {
            ZE_ToggleStylePopup(true, style, &m_button, &m_parent);
            ASSERT_NE(style, nullptr);
            EXPECT_EQ(style->m_nSelection, -1);
            popup = style.get();
        } else {
            ZE_ToggleColorPresetPopup(true, colour, &m_button, &m_parent, 77);
            ASSERT_NE(colour, nullptr);
            EXPECT_EQ(colour->m_nValue, 77);
            popup = colour.get();
        }
        ASSERT_NE(popup, nullptr);
        const RECT r = WindowRect(*popup);
        EXPECT_EQ(r.top, m_anchor.bottom);
        if (c.right)
            EXPECT_EQ(r.right, m_anchor.right);
        else
            EXPECT_EQ(r.left, m_anchor.left);
    }
}

TEST_F(PopupTogglesTest, OpeningTwiceKeepsOnePopupAndClosingLetsTheButtonGo)
{
    std::unique_ptr<CZEEaseGraphPopupWnd> slot;
    ZE_ToggleEaseGraphPopup(true, slot, &m_button, &m_parent, 3, 0, false);
    ASSERT_NE(slot, nullptr);
    CZEEaseGraphPopupWnd* first = slot.get();
    const HWND window = first->GetSafeHwnd();
    ZE_ToggleEaseGraphPopup(true, slot, &m_button, &m_parent, 7, 3, false);
    EXPECT_EQ(slot.get(), first);
    EXPECT_EQ(slot->GetSafeHwnd(), window);
    EXPECT_EQ(slot->GetSelectedItem(), 3); // the second call's values are not taken
    EXPECT_TRUE(slot->IsWindowVisible());

    m_button.SetSelect(true, false);
    ZE_ToggleEaseGraphPopup(false, slot, &m_button, &m_parent, 0, 0, false);
    EXPECT_EQ(slot, nullptr);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(m_button.IsSelected());
    EXPECT_EQ(ZE_GetPopupTracker()->m_pCurrent, nullptr);

    // Closing an empty slot only turns the button's selected look off.
    m_button.SetSelect(true, false);
    ZE_ToggleEaseGraphPopup(false, slot, &m_button, &m_parent, 0, 0, false);
    EXPECT_EQ(slot, nullptr);
    EXPECT_FALSE(m_button.IsSelected());
    ZE_ToggleEaseGraphPopup(false, slot, nullptr, &m_parent, 0, 0, false); // no button: nothing
}

TEST_F(PopupTogglesTest, AChosenCurveIsStoredOneBasedAndPostedAsCodeFive)
{
    std::unique_ptr<CZEEaseGraphPopupWnd> slot;
    ZE_ToggleEaseGraphPopup(true, slot, &m_button, &m_parent, 4, 0, false);
    ASSERT_NE(slot, nullptr);
    testkit::DrainPosted();
    m_parent.Clear();
    for (int index : {0, 0, 31}) {
        ASSERT_TRUE(ClickPopupButton(*slot, index));
        EXPECT_EQ(slot->GetSelectedItem(), index + 1);
    }
    testkit::DrainPosted();
    const auto notices = m_parent.Of(ZE_CTRL_NOTIFY);
    ASSERT_EQ(notices.size(), 3u); // the same item chosen twice is reported twice
    for (const auto& n : notices) {
        EXPECT_EQ(n.wParam, 5u);
        EXPECT_EQ(n.lParam, reinterpret_cast<LPARAM>(static_cast<Wnd*>(slot.get())));
    }
    // A press outside the items keeps the selection.
    slot->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    slot->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
    EXPECT_EQ(slot->GetSelectedItem(), 32);
    ZE_ToggleEaseGraphPopup(false, slot, &m_button, &m_parent, 0, 0, false);
}

TEST_F(PopupTogglesTest, TheExtendedColourDialogStartsFromTheButtonAndSetsItOnlyOnOK)
{
    CZEColorButton button(0, 0x222222);
    ASSERT_TRUE(button.Create(u"", WS_VISIBLE, RECT{20, 20, 20 + ZE_ScaleInt(59), 20 + ZE_ScaleInt(30)}, &m_parent,
                              ZE_COLOR_ROW_BUTTON_ID));
    const struct {
        int answer;
        bool picked;
        uint32_t colour; // the button's afterwards
    } cases[] = {{kit::IDOK, true, 0x302010}, {kit::IDCANCEL, false, 0x445566}};
    for (const auto& c : cases) {
        button.SetColor(0x445566);
        int runs = 0;
        uint32_t started = 0;
        HWND owner = nullptr;
        testkit::OnNextModal([&](HWND dialog) {
            ++runs;
            auto* ext = static_cast<CZEColorExtDlg*>(Wnd::FromHandle(dialog));
            started = ext->GetColor();
            owner = GetParent(dialog);
            ext->SetRGB(0x10, 0x20, 0x30, true);
            ext->SendMessage(WM_COMMAND, WPARAM(c.answer), 0);
        });
        EXPECT_EQ(ZE_PickColorExt(&button, &m_parent), c.picked) << c.answer;
        EXPECT_EQ(runs, 1) << c.answer;
        EXPECT_EQ(started, 0x445566u) << c.answer;
        EXPECT_EQ(owner, m_parent.GetSafeHwnd()) << c.answer;
        EXPECT_EQ(button.GetColor(), c.colour) << c.answer;
    }
    // No button: no dialog and no choice.
    EXPECT_FALSE(ZE_PickColorExt(nullptr, &m_parent));
}

} // namespace
