// The balance control (value text with tenths, box and slider in step, one
// notice per scroll message, layout) and the numeric edit with a suffix
// (digits only, a suffix Backspace and Delete cannot erase, ClampText's
// table with saturating digit runs, drag steps every second pixel, the wheel
// and the focus taken away after a drag).
#include <gtest/gtest.h>

#include <memory>

#include "ZEEditCenter.h"
#include "ZEEditCenterCtrlWnd.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Drives two child controls with window messages under a recording parent and checks what they
// show, what value they hold and what the parent hears. The fixture makes a new parent before a
// test; the test then creates its own control on it, a balance or, through MakeEdit, a numeric
// edit. CountingBalance sits in the balance's message path and tallies WM_HSCROLL, so that the
// tally can be compared with the notices the parent recorded. The queue is drained before those
// records are read, and the controls are destroyed before their parent.
class CountingBalance : public CZEEditCenterCtrlWnd {
public:
    using CZEEditCenterCtrlWnd::CZEEditCenterCtrlWnd;
    int scrolls = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_HSCROLL)
            ++scrolls;
        return CZEEditCenterCtrlWnd::WindowProc(message, wParam, lParam);
    }
};

class EditCenterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override
    {
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{26}, 400, 200);
        spy->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // A test that stops halfway through a drag would otherwise leave the mouse captured for
        // the next one.
        if (GetCapture())
            ReleaseCapture();
        // The controls are children of the spy's window, so they go first. The queue is drained
        // last, so that nothing posted during the teardown waits for the next test.
        balance.reset();
        edit.reset();
        spy.reset();
        testkit::DrainPosted();
    }
    void MakeEdit(const char16_t* text, const char16_t* suffix)
    {
        edit = std::make_unique<CZEEditNumExtra>();
        // The suffix is set before the window exists and before the text, which callers pass with
        // the suffix already on, as in "75 %".
        edit->m_strSuffix = suffix;
        ASSERT_TRUE(edit->Create(WS_VISIBLE | WS_CHILD, RECT{10, 10, 110, 40}, spy.get(), 9));
        edit->SetWindowText(text);
    }
    std::unique_ptr<testkit::SpyParent> spy;
    std::unique_ptr<CountingBalance> balance;
    std::unique_ptr<CZEEditNumExtra> edit;
};

TEST_F(EditCenterTest, TheBalanceShowsTenthsAndKeepsBoxAndSliderInStep)
{
    balance = std::make_unique<CountingBalance>(6000, 6001);
    balance->m_bTenths = true;
    ASSERT_TRUE(ZE_CreateZEWnd(balance.get(), WS_CHILD | WS_VISIBLE, nullptr, spy.get(), 4));
    balance->MoveWindow(0, 0, 200, 40);
    // 35 counts tenths: the box writes 3.5, while its m_nValue and the slider both hold the whole
    // number 35.
    balance->SetValue(35);
    EXPECT_EQ(balance->m_box.GetWindowText(), u"3.5");
    EXPECT_EQ(balance->m_box.m_nValue, 35);
    EXPECT_EQ(balance->m_slider.GetPos(), 35);
    RECT box;
    balance->m_box.GetWindowRect(&box);
    POINT origin{0, 0};
    balance->ClientToScreen(&origin);
    // GetWindowRect answers in screen coordinates, so the client origin is taken off. In a client
    // 200 wide, a box of 32 centred at 100 has its left edge at 84.
    EXPECT_EQ(box.left - origin.x, 100 - 16);
    EXPECT_EQ(box.Width(), 32);
    EXPECT_EQ(box.Height(), 18);
    EXPECT_EQ(balance->m_box.m_nMin, -100);

    // The slider dragged to its left end.
    RECT slider;
    balance->m_slider.GetClientRect(&slider);
    const int y = slider.Height() / 2;
    balance->m_slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(slider.Width() / 2, y));
    balance->m_slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-50, y));
    balance->m_slider.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(-50, y));
    testkit::DrainPosted();
    EXPECT_EQ(balance->GetValue(), -100);
    EXPECT_EQ(balance->m_box.GetWindowText(), u"-100");
    const auto notes = spy->Of(ZE_CTRL_NOTIFY);
    ASSERT_GT(balance->scrolls, 0);
    // The number of scrolls depends on how the slider handles the gesture, so it is compared and
    // not fixed. The check above rules out a match of 0 with 0.
    EXPECT_EQ(int(notes.size()), balance->scrolls);
    for (const auto& n : notes) {
        EXPECT_EQ(n.wParam, 26u);
        EXPECT_EQ(n.kind, 25);
    }
}

TEST_F(EditCenterTest, ClampTextKeepsTheRangeAndTheSuffix)
{
    MakeEdit(u"", u" %");
    edit->m_nMin = 1;
    // A maximum of -1 leaves the top open, so 99999 passes. "abc" reads as 0 and is lifted to the
    // minimum 1; the long digit run saturates first and is then cut to 100.
    const struct {
        int max;
        const char16_t* typed;
        const char16_t* shown;
    } cases[] = {
        {-1, u"0", u"1 %"},     {-1, u"99999", u"99999 %"}, {100, u"250", u"100 %"},
        {-1, u"abc", u"1 %"},   {100, u"99999999999999", u"100 %"}, {-1, u"-99999999999", u"1 %"},
        {100, u"42", u"42 %"},
    };
    for (const auto& c : cases) {
        edit->m_nMax = c.max;
        edit->ClampText(c.typed, true);
        EXPECT_EQ(edit->GetWindowText(), c.shown) << std::string(c.typed, c.typed + 0);
    }
    // Reads what the last row of the table left in the edit, so that row has to stay last.
    EXPECT_EQ(edit->GetTextWithoutSuffix(), u"42");
    EXPECT_EQ(ZE_LeadingInt(u"99999999999"), INT32_MAX);
    EXPECT_EQ(ZE_LeadingInt(u"  -12x"), -12);
}

TEST_F(EditCenterTest, OnlyDigitsAreTypedAndTheSuffixStays)
{
    MakeEdit(u"75 %", u" %");
    edit->SetFocus();
    // Position 4 is behind the "%". A real Backspace arrives as a key and as a character, so both
    // are sent.
    edit->SetSel(4, 4);
    edit->SendMessage(WM_KEYDOWN, VK_BACK, 0);
    edit->SendMessage(WM_CHAR, 0x08, 0);
    EXPECT_EQ(edit->GetWindowText(), u"75 %");
    edit->SetSel(2, 3);
    edit->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(edit->GetWindowText(), u"75 %");
    for (char16_t c : {u'a', u'-', u'.'})
        edit->SendMessage(WM_CHAR, c, 0);
    EXPECT_EQ(edit->GetWindowText(), u"75 %");
    edit->SetSel(2, 2);
    edit->SendMessage(WM_CHAR, 0x08, 0); // a digit before the caret goes
    EXPECT_EQ(edit->GetWindowText(), u"7 %");
    edit->SetSel(0, -1);
    edit->SendMessage(WM_CHAR, u'8', 0); // the suffix goes with the selection...
    EXPECT_EQ(edit->GetWindowText(), u"8");
    edit->ClampText(edit->GetTextWithoutSuffix(), true); // ...until the owner clamps
    EXPECT_EQ(edit->GetWindowText(), u"8 %");
}

TEST_F(EditCenterTest, DragsStepEverySecondPixelAndReleaseTheFocus)
{
    MakeEdit(u"10 %", u" %");
    edit->m_nMin = 0;
    edit->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
    // Ten moves of one pixel make five steps, so 10 becomes 15.
    for (int x = 21; x <= 30; ++x)
        edit->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, 10));
    EXPECT_EQ(edit->GetWindowText(), u"15 %");
    EXPECT_EQ(GetFocus(), edit->GetSafeHwnd());
    edit->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(30, 10));
    EXPECT_EQ(GetFocus(), nullptr);
    // The wheel distance travels in the high word of wParam, which MAKELPARAM(0, -120) fills; -120
    // is one notch down.
    edit->SendMessage(WM_MOUSEWHEEL, MAKELPARAM(0, -120), 0);
    EXPECT_EQ(edit->GetWindowText(), u"14 %");
    edit->SendMessage(WM_MOUSEWHEEL, MAKELPARAM(0, 120), 0);
    EXPECT_EQ(edit->GetWindowText(), u"15 %");
    EXPECT_GE(edit->GetVerticalMargin(), 2); // centred in its frame
}

} // namespace
