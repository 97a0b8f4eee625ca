// The skinned combo: face and text colours by state, the wheel over a closed
// combo, Esc kept from the dialog, the taller list and its drawn items.
#include <gtest/gtest.h>

#include "ZEComboBox.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Stands in for the dialog: it counts the key presses that reach its PreTranslateMessage and
// returns FALSE, so it never consumes one itself.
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
        // The parent must exist first, because Create takes it; item 1 of the three is selected so
        // that a step either way would show.
        spy = std::make_unique<KeyedParent>();
        combo = std::make_unique<CZEComboBox>(20, 0x222222);
        ASSERT_TRUE(combo->Create(WS_VISIBLE | kit::CBS_DROPDOWNLIST, RECT{10, 10, 210, 150}, spy.get(), 3));
        for (const char16_t* t : {u"One", u"Two", u"Three"})
            combo->AddString(t);
        combo->SetCurSel(1);
    }
    void TearDown() override
    {
        // The child goes before its parent, and messages still posted are drained so that none
        // reach the next test.
        combo.reset();
        spy.reset();
        testkit::DrainPosted();
    }
    // QImage::pixel returns alpha in the top byte; the mask leaves 0xRRGGBB to compare.
    uint32_t Face() { return testkit::Render(*combo).pixel(6, 3) & 0xFFFFFF; }

    CZEUIResources resources;
    std::unique_ptr<KeyedParent> spy;
    std::unique_ptr<CZEComboBox> combo;
};

TEST_F(ZEComboTest, FaceAndTextColoursByState)
{
    // The last row sets both bits: disabled wins over hot.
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
    // x = 500 is outside the 200-wide combo, so the pointer has left before the combo is disabled;
    // moving back in must then give the disabled face, not the hot one.
    combo->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(500, 5));
    combo->EnableWindow(FALSE);
    combo->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(Face(), 0x2D2D2Du);
}

TEST_F(ZEComboTest, TheWheelOverAClosedComboKeepsTheSelection)
{
    // The wheel delta sits in the high word of wParam. The casts keep -240, two notches, to 16
    // bits, so its sign does not fill the bits above.
    combo->SendMessage(WM_MOUSEWHEEL, WPARAM(uint16_t(int16_t(-240))) << 16, 0);
    EXPECT_EQ(combo->GetCurSel(), 1);
    // The emptiness test comes first because back() needs an element; only the last command is
    // examined.
    EXPECT_TRUE(spy->Of(WM_COMMAND).empty() || HIWORD(spy->Of(WM_COMMAND).back().wParam) != kit::CBN_SELCHANGE);
}

TEST_F(ZEComboTest, EscClosesTheListUnseenAndTheListIsTallerAndDrawn)
{
    RECT dropped;
    // Taken before the list opens, as the base for the height compared below.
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
    // Item 1 is the second row: one pixel of offset, one whole row, then half a row. With a height
    // of 20 that is y = 31. x = 4 lies left of the text.
    EXPECT_EQ(shot.pixel(4, 1 + itemHeight + itemHeight / 2) & 0xFFFFFF,
              QColor(gdi::QColorFromColorRef(kit::kListHighlight)).rgb() & 0xFFFFFF);
    combo->SetFocus();
    MSG esc;
    esc.hwnd = *combo;
    esc.message = WM_KEYDOWN;
    esc.wParam = VK_ESCAPE;
    // Goes through pre-translation, unlike SendMessage, so an Esc the combo did not take would be
    // counted by the parent.
    PreTranslateAndDispatch(&esc);
    EXPECT_FALSE(combo->GetDroppedState());
    EXPECT_EQ(spy->keys, 0);
}

} // namespace
