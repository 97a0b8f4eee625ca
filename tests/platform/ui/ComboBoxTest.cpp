// The kit's combo box: the face and list heights from the made height, item
// messages through the list, opening and choosing or cancelling with the
// CBN_ sequence, Esc kept from the dialog, wheel and keys on a closed combo,
// the hot face, owner-drawn faces, and destruction while open.
#include "UiTestSupport.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/kit/ComboBox.h"
#include "ui/testkit/SpyParent.h"

namespace uitest {
namespace {

using namespace kit;

// A dialog-like parent that records the keys its pre-translation sees.
class KeyedParent : public testkit::SpyParent {
public:
    KeyedParent() : SpyParent({}, 400, 300) {}
    std::vector<WPARAM> keys;
    // Records just the keys that reach the parent's turn, so an empty list after a key shows that
    // the combo consumed it first. Returning FALSE leaves the message unhandled, so recording
    // doesn't change where it goes.
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN)
            keys.push_back(msg->wParam);
        return FALSE;
    }
};

// Each test calls Make itself to choose the style and height, then sends messages straight to the
// combo or its list and reads the result from the combo's state and from what the parent recorded.
class ComboBoxTest : public UiTest {
protected:
    void SetUp() override { spy = std::make_unique<KeyedParent>(); }
    void TearDown() override
    {
        // The combo goes while its parent still exists, since it is a child of the spy's window.
        // The destruction test has already destroyed it by then, so this call also runs on a combo
        // without a window.
        combo.DestroyWindow();
        spy.reset();
        UiTest::TearDown();
    }
    // The height covers the face and the open list together, and the width is 150. Nothing is
    // selected afterwards. It returns void because ASSERT_TRUE needs that.
    void Make(uint32_t style = CBS_DROPDOWNLIST, int height = 200)
    {
        ASSERT_TRUE(combo.Create(style | WS_VISIBLE, RECT{10, 10, 160, 10 + height}, spy.get(), 5));
        // Index 0 sets the row height of the list, while the face has its own height under index
        // -1. With rows fixed at 20, the tests can turn mouse positions into items.
        combo.SendMessage(CB_SETITEMHEIGHT, 0, MAKELPARAM(20, 0));
        for (const char16_t* t : {u"one", u"two", u"three", u"four"})
            combo.AddString(t);
    }
    // Gives the notification codes in the order of arrival since the spy was last cleared. The low
    // word of wParam is the control id, 5 as given in Make, and the high word is the code.
    std::vector<WPARAM> Codes() const
    {
        std::vector<WPARAM> codes;
        for (const auto& m : spy->Of(WM_COMMAND))
            if (LOWORD(m.wParam) == 5)
                codes.push_back(HIWORD(m.wParam));
        return codes;
    }
    RECT Rect(HWND h) const
    {
        RECT r;
        GetWindowRect(h, &r);
        return r;
    }
    // The point lies within the face, and the press alone opens the list; no button-up follows.
    void PressFace() { combo.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 5)); }

    std::unique_ptr<KeyedParent> spy;
    ComboBox combo;
};

TEST_F(ComboBoxTest, TheMadeHeightIsTheFacePlusTheList)
{
    Make();
    const RECT face = Rect(combo);
    const int faceHeight = int(combo.SendMessage(CB_GETITEMHEIGHT, WPARAM(-1))) + 6;
    EXPECT_EQ(face.Height(), faceHeight);
    RECT dropped;
    combo.SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_EQ(dropped.bottom, face.bottom + 4 * 20 + 2); // four items fit in what the height leaves
    EXPECT_EQ(combo.SetCurSel(2), 2);
    EXPECT_EQ(combo.GetWindowText(), u"three");
    // An index past the four items fails and also clears the selection, so the earlier choice of
    // "three" doesn't survive it.
    EXPECT_EQ(combo.SetCurSel(9), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(combo.GetWindowText(), u"");
    EXPECT_EQ(combo.GetLBText(1), u"two");
    EXPECT_EQ(combo.SendMessage(CB_GETLBTEXTLEN, 7), CB_ERR);
}

TEST_F(ComboBoxTest, TheListShowsAtLeastTheRowsAskedForButNoMoreThanItHas)
{
    // Made with room for one row below the face, as resource templates often are.
    Make(CBS_DROPDOWNLIST, 30);
    for (const char16_t* t : {u"five", u"six", u"seven", u"eight"})
        combo.AddString(t);
    const auto listRows = [&] {
        RECT dropped;
        combo.SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
        // Takes off the 2 pixels the list has beyond its rows, then divides by the row height: a
        // list 122 high gives (122 - 2) / 20 = 6.
        return (dropped.bottom - Rect(combo).bottom - 2) / 20;
    };
    EXPECT_EQ(listRows(), 1) << "the made height";
    EXPECT_EQ(combo.SendMessage(CB_SETMINVISIBLE, 0), FALSE);
    EXPECT_EQ(combo.SendMessage(CB_GETMINVISIBLE), 0);
    EXPECT_EQ(combo.SendMessage(CB_SETMINVISIBLE, 6), TRUE);
    EXPECT_EQ(combo.SendMessage(CB_GETMINVISIBLE), 6);
    EXPECT_EQ(listRows(), 6);
    combo.SendMessage(CB_SHOWDROPDOWN, TRUE);
    RECT shown;
    GetWindowRect(combo.GetListWindow(), &shown);
    EXPECT_EQ(shown.Height(), 6 * 20 + 2) << "the open list";
    combo.SendMessage(CB_SHOWDROPDOWN, FALSE);
    // Asking for 30 rows with eight items gives eight, so the item count caps the minimum.
    combo.SendMessage(CB_SETMINVISIBLE, 30);
    EXPECT_EQ(listRows(), 8) << "every row, no more";
}

TEST_F(ComboBoxTest, ChoosingAnItemClosesWithTheNotificationsInOrder)
{
    Make();
    combo.SetCurSel(0);
    spy->Clear();
    PressFace();
    ASSERT_TRUE(combo.GetDroppedState());
    const HWND list = combo.GetListWindow();
    EXPECT_TRUE(IsWindowVisible(list));
    // The list holds the capture while open, which is how it gets to see presses outside itself.
    EXPECT_EQ(GetCapture(), list);
    EXPECT_EQ(Rect(list).top, Rect(combo).bottom);
    // Moving highlights, releasing on the third item chooses it.
    SendMessage(list, WM_MOUSEMOVE, 0, MAKELPARAM(20, 45));
    EXPECT_EQ(ListGetHotItem(list), 2);
    EXPECT_EQ(combo.GetCurSel(), 0);
    SendMessage(list, WM_LBUTTONUP, 0, MAKELPARAM(20, 45));
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Codes(), (std::vector<WPARAM>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
}

TEST_F(ComboBoxTest, APressOutsideCancelsWithoutAChange)
{
    Make();
    combo.SetCurSel(1);
    PressFace();
    // Cleared after the press, so the focus and drop-down codes of opening aren't in the sequence
    // compared below.
    spy->Clear();
    const HWND list = combo.GetListWindow();
    SendMessage(list, WM_MOUSEMOVE, 0, MAKELPARAM(20, 65));
    // The position is relative to the list, so -50 is above it and 400 is to its right. Row 3 was
    // highlighted by the move before, yet the selection stays at 1.
    SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(400, -50));
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(Codes(), (std::vector<WPARAM>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
    // Losing the mouse to another window cancels too.
    PressFace();
    SetCapture(*spy);
    EXPECT_FALSE(combo.GetDroppedState());
    // The spy took the capture above, so it is given back before the fixture destroys that window.
    ReleaseCapture();
}

TEST_F(ComboBoxTest, EscClosesTheOpenListBeforeTheDialogSeesIt)
{
    Make();
    PressFace();
    // Focus stays on the combo while its list is open, which is why the key messages below are
    // addressed to the combo.
    ASSERT_EQ(GetFocus(), combo.GetSafeHwnd());
    MSG esc;
    esc.hwnd = combo;
    esc.message = WM_KEYDOWN;
    esc.wParam = VK_ESCAPE;
    PreTranslateAndDispatch(&esc);
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_TRUE(spy->keys.empty());
    // Closed, Esc goes its ordinary way.
    PreTranslateAndDispatch(&esc);
    EXPECT_EQ(spy->keys, (std::vector<WPARAM>{WPARAM(VK_ESCAPE)}));
    // Enter chooses the highlighted item.
    PressFace();
    MSG down = esc;
    down.wParam = VK_DOWN;
    // Nothing is selected yet, so the first Down highlights item 0 and the second item 1, which
    // Enter then chooses.
    PreTranslateAndDispatch(&down);
    PreTranslateAndDispatch(&down);
    MSG enter = esc;
    enter.wParam = VK_RETURN;
    PreTranslateAndDispatch(&enter);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_FALSE(combo.GetDroppedState());
}

TEST_F(ComboBoxTest, WheelAndArrowsStepAClosedCombo)
{
    Make();
    combo.SetCurSel(1);
    spy->Clear();
    // A notch is 120, so -240 is two steps down, from 1 to 3. The casts keep the negative delta
    // within 16 bits (0xFF10) before it moves to the high word.
    combo.SendMessage(WM_MOUSEWHEEL, WPARAM(uint16_t(int16_t(-240))) << 16, 0);
    EXPECT_EQ(combo.GetCurSel(), 3);
    combo.SendMessage(WM_MOUSEWHEEL, WPARAM(uint16_t(int16_t(60))) << 16, 0); // below a notch
    EXPECT_EQ(combo.GetCurSel(), 3);
    combo.SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(combo.GetCurSel(), 2);
    // Two notches in one message report two changes, the half notch none, and Up one.
    EXPECT_EQ(Codes(), (std::vector<WPARAM>{CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELCHANGE}));
    combo.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    combo.SendMessage(WM_KEYDOWN, VK_DOWN, 0); // already the last
    EXPECT_EQ(Codes().size(), 4u);
}

TEST_F(ComboBoxTest, TheFaceTurnsHotUnderThePointerUnlessDisabled)
{
    Make();
    // The face is drawn by the current (here the plain) manager: its field
    // shows white, or the face grey when disabled; its drop button the face
    // grey, lighter when hot, darker when dropped.
    const auto pixel = [&](int x) { return testkit::Render(combo).pixel(x, 4) & 0xFFFFFF; };
    // The combo is 150 wide, so this is the middle of the drop button moved 6 to the left. A
    // scroll bar width of 17 would give 150 - 8 - 6 = 136.
    const int button = 150 - Screen::GetSystemMetrics(SM_CXVSCROLL) / 2 - 6; // clear of the arrow image
    struct Look {
        QRgb field, button;
    };
    const auto expect = [&](const char* what, Look look) {
        EXPECT_EQ(pixel(6), look.field) << what;
        EXPECT_EQ(pixel(button), look.button) << what;
    };
    expect("idle", {0xFFFFFF, 0xD4D4D4});
    combo.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(combo.IsHot());
    EXPECT_EQ(GetCapture(), combo.GetSafeHwnd());
    expect("hot", {0xFFFFFF, 0xE5E5E5});
    // The capture taken on turning hot lets the combo receive this move beyond its edge, where it
    // cools and releases the mouse.
    combo.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(500, 5));
    EXPECT_FALSE(combo.IsHot());
    EXPECT_EQ(GetCapture(), nullptr);
    PressFace();
    ASSERT_TRUE(combo.GetDroppedState());
    expect("dropped", {0xFFFFFF, 0xA0A0A0});
    combo.ShowDropDown(FALSE);
    combo.EnableWindow(FALSE);
    combo.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(combo.IsHot());
    expect("disabled", {0xD4D4D4, 0xD4D4D4});
    // A sent message reaches even a disabled window, so the combo itself has to ignore the press.
    PressFace();
    EXPECT_FALSE(combo.GetDroppedState());
}

TEST_F(ComboBoxTest, OwnerDrawnFacesAndItemsAreAskedOfTheParent)
{
    // Without CBS_HASSTRINGS an owner-drawn combo would keep the added strings as plain item data,
    // not as text.
    Make(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
    combo.SetCurSel(1);
    spy->SetAnswer(WM_DRAWITEM, TRUE);
    std::vector<std::pair<UINT, UINT>> asked; // item, state bits of interest
    spy->onMessage = [&](const testkit::SpyMessage& m) {
        if (m.message == WM_DRAWITEM) {
            const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(m.lParam);
            EXPECT_EQ(d->CtlType, ODT_COMBOBOX);
            EXPECT_EQ(d->hwndItem, combo.GetSafeHwnd());
            // The mask drops the other state bits, such as selection and focus, leaving the one
            // that tells the face from a list row.
            asked.push_back({d->itemID, d->itemState & ODS_COMBOBOXEDIT});
        }
    };
    testkit::Render(combo);
    EXPECT_EQ(asked, (std::vector<std::pair<UINT, UINT>>{{1u, ODS_COMBOBOXEDIT}}));
    asked.clear();
    PressFace();
    testkit::Render(combo.GetListWindow());
    // One request for each of the four rows, starting at item 0 without the face bit. The checks
    // in the handler also require list rows to name the combo, not the list, as their window.
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked.front(), (std::pair<UINT, UINT>{0u, 0u}));
    // The handler refers to locals of this test, while the spy lives on into TearDown.
    spy->onMessage = nullptr;
}

TEST_F(ComboBoxTest, DestroyingAnOpenComboTakesItsListAlong)
{
    Make();
    PressFace();
    // Fetched first, as the handle is needed once the combo is gone.
    const HWND list = combo.GetListWindow();
    combo.DestroyWindow();
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ComboBoxTest, AnEditableComboReportsItsEdit)
{
    Make(CBS_DROPDOWN);
    COMBOBOXINFO info;
    ASSERT_TRUE(combo.SendMessage(CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info)));
    ASSERT_NE(info.hwndItem, nullptr);
    EXPECT_EQ(info.hwndList, combo.GetListWindow());
    spy->Clear();
    // The character goes to the inner edit, yet the combo's own text follows and the parent hears
    // of it under the combo's id.
    SendMessage(info.hwndItem, WM_CHAR, 'x', 0);
    EXPECT_EQ(combo.GetWindowText(), u"x");
    EXPECT_EQ(Codes(), (std::vector<WPARAM>{CBN_EDITUPDATE, CBN_EDITCHANGE}));
    // The other direction: selecting an item writes its text into the edit, replacing the typed
    // "x".
    combo.SetCurSel(3);
    EXPECT_EQ(GetWindowText(info.hwndItem), u"four");
}

} // namespace
} // namespace uitest
