// The skinned combo: face and text colours by state, the wheel over a closed
// combo, Esc kept from the dialog, the taller list and its drawn items, the
// marker image on items of kind 1 (also at 1.5).
#include <gtest/gtest.h>

#include "ProcessScale.h"
#include "ZEComboBox.h"
#include "ZEItemData.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Window.h"
#include "ui/kit/ListBox.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Counts the key presses that get as far as the parent's PreTranslateMessage. Returning FALSE
// leaves the message to its normal handling, so counting does not change the outcome.
class KeyedParent : public testkit::SpyParent {
public:
    KeyedParent() : SpyParent({}, 300, 200) {}
    int keys = 0;
    BOOL PreTranslateMessage(MSG* msg) override
    {
        keys += msg->message == WM_KEYDOWN;
        return FALSE;
    }
};

class ZEComboTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override
    {
        spy = std::make_unique<KeyedParent>();
        combo = std::make_unique<CZEComboBox>(20, 0x222222);
        ASSERT_TRUE(combo->Create(WS_VISIBLE | kit::CBS_DROPDOWNLIST, RECT{10, 10, 210, 150}, spy.get(), 3));
        for (const char16_t* t : {u"One", u"Two", u"Three"})
            combo->AddString(t);
        // The middle item is selected, so a wheel turn in either direction would have somewhere to
        // go.
        combo->SetCurSel(1);
    }
    void TearDown() override
    {
        combo.reset();
        spy.reset();
        testkit::DrainPosted();
    }
    // Reads one pixel of the face near the top-left corner; the mask removes the alpha byte.
    uint32_t Face() { return testkit::Render(*combo).pixel(6, 3) & 0xFFFFFF; }

    CZEUIResources resources;
    std::unique_ptr<KeyedParent> spy;
    std::unique_ptr<CZEComboBox> combo;
};

// The states are bits that can be combined, and disabled wins over hot. The second half checks
// that mouse moves and EnableWindow lead the painted face to the same colours.
TEST_F(ZEComboTest, FaceAndTextColoursByState)
{
    struct Case {
        uint32_t state, face, text;
    } cases[] = {{0, 0x353535, 0xAAAAAA},
                 {ZE_COMBO_HOT, 0x444444, 0xFFFFFF},
                 {ZE_COMBO_OPEN, 0x444444, 0xFFFFFF},
                 {ZE_COMBO_DISABLED | ZE_COMBO_HOT, 0x2D2D2D, 0x444444}};
    for (const Case& c : cases) {
        EXPECT_EQ(CZEComboBox::FaceColor(c.state), c.face) << c.state;
        EXPECT_EQ(CZEComboBox::TextColor(c.state), c.text) << c.state;
    }
    EXPECT_EQ(Face(), 0x353535u);
    combo->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(Face(), 0x444444u);
    // x = 500 is outside the 200-pixel combo and ends the hot state. The move after disabling then
    // shows that a disabled combo keeps its own colour under the mouse.
    combo->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(500, 5));
    combo->EnableWindow(FALSE);
    combo->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(Face(), 0x2D2D2Du);
}

TEST_F(ZEComboTest, TheWheelOverAClosedComboKeepsTheSelection)
{
    // Two notches down. The delta goes through uint16_t so that its sign bits do not spill past
    // the high word of wParam.
    combo->SendMessage(WM_MOUSEWHEEL, WPARAM(uint16_t(int16_t(-240))) << 16, 0);
    EXPECT_EQ(combo->GetCurSel(), 1);
    // Other commands may have arrived, but the last must not report a selection change; the empty
    // check guards back().
    EXPECT_TRUE(spy->Of(WM_COMMAND).empty() || HIWORD(spy->Of(WM_COMMAND).back().wParam) != kit::CBN_SELCHANGE);
}

TEST_F(ZEComboTest, EscClosesTheListUnseenAndTheListIsTallerAndDrawn)
{
    RECT dropped;
    // Asked before opening, this gives the size the list would normally have; the real list must
    // be 20 pixels taller.
    combo->SendMessage(kit::CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    combo->ShowDropDown();
    ASSERT_TRUE(combo->GetDroppedState());
    RECT list;
    GetWindowRect(combo->GetListWindow(), &list);
    RECT face;
    combo->GetWindowRect(&face);
    EXPECT_EQ(list.Height(), dropped.bottom - face.bottom + 20);
    // The selected item is drawn in the highlight, 10 pixels in.
    const QImage shot = testkit::Render(combo->GetListWindow());
    const int itemHeight = int(combo->SendMessage(kit::CB_GETITEMHEIGHT, 0));
    // Item 1 is selected, so the point lies past a 1-pixel border and one whole item, in the
    // middle of the second.
    EXPECT_EQ(shot.pixel(4, 1 + itemHeight + itemHeight / 2) & 0xFFFFFF,
              QColor(gdi::QColorFromColorRef(kit::kListHighlight)).rgb() & 0xFFFFFF);
    combo->SetFocus();
    MSG esc;
    esc.hwnd = *combo;
    esc.message = WM_KEYDOWN;
    esc.wParam = VK_ESCAPE;
    // The key goes through the message loop's pre-translate step, which SendMessage would skip.
    // That is where a dialog would catch Esc, so a count of 0 shows that the combo took the key
    // first.
    PreTranslateAndDispatch(&esc);
    EXPECT_FALSE(combo->GetDroppedState());
    EXPECT_EQ(spy->keys, 0);
}

// Runs at 1.5 as well (QVControlsTests.bars150).
class ZEComboMarkerTest : public ZEComboTest {
protected:
    // Hides the base fixture's function of the same name; GoogleTest calls this one for the marker
    // tests, so the process scale is set up here.
    static void SetUpTestSuite() { EnsureProcessScale(); }
};

TEST_F(ZEComboMarkerTest, KindOneItemsShowTheMarkerAndTheirTextMovesPastIt)
{
    // Item 1 gets no data at all, so the cases cover the marked kind, missing data and another
    // kind.
    CZEItemData marked(1), other(3);
    combo->SetItemData(0, reinterpret_cast<uintptr_t>(&marked));
    combo->SetItemData(2, reinterpret_cast<uintptr_t>(&other));
    const int textMargin = 10; // not scaled
    // At scale 1 the text of item 0 starts at 10 + 16 + 5 = 31. At 1.5 the marker is 24 wide, but
    // the margin stays 10.
    const int marker = ZE_ScaleInt(16);
    struct Case {
        int index;
        int textLeft;
    } cases[] = {{0, textMargin + marker + ZE_ScaleInt(5)}, {1, textMargin}, {2, textMargin}};
    for (const Case& c : cases) {
        RECT rect{0, 0, 200, 30};
        // The rectangle is passed by reference and its left edge moves to where the text begins.
        // No painter is needed to measure that.
        combo->DrawItemContent(nullptr, c.index, rect, 0xFFFFFF, combo->GetItemData(c.index));
        EXPECT_EQ(rect.left, c.textLeft) << c.index;
    }
    // Drawn: the gold crown at the text start of item 0, none on item 2.
    combo->ShowDropDown();
    ASSERT_TRUE(combo->GetDroppedState());
    const HWND list = combo->GetListWindow();
    const QImage shot = testkit::Render(list);
    for (int index : {0, 2}) {
        RECT item;
        SendMessage(list, kit::LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&item));
        const int top = item.top + (item.Height() - marker) / 2;
        // Samples the marker halfway across and 10/16 down, so the point stays on the same part of
        // the picture at any scale.
        const QColor at(shot.pixel(item.left + textMargin + marker / 2, top + marker * 10 / 16));
        // Gold means strong red and green with little blue. Item 2 is sampled at the same place
        // and must fail the test, which rules out a colour that is there anyway.
        EXPECT_EQ(at.red() > 0xC0 && at.green() > 0x90 && at.blue() < 0x80, index == 0)
            << index << " " << std::hex << at.rgb();
    }
}

} // namespace
