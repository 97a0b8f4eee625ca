// The colour button and the labelled colour row: a click opens the palette
// under the button and a second one closes it, neither reaching the parent;
// a choice in the palette gives the row's parent exactly one code 26, a
// close without one none; the extended-dialog choice runs the extended
// dialog once, then its flag is clear; the row's layout and enabling; the
// swatch and the styled bar as drawn. Run at 1.0 and, in a process of its
// own, at 1.5.
#include <gtest/gtest.h>

#include "ProcessScale.h"
#include "ZEColorButton.h"
#include "ZEColorExtDlg.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ui/kit/Dialog.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

class ColorButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureProcessScale();
        ASSERT_TRUE(row.Create(&parent, RECT{10, 10, 10 + S(200), 10 + S(30)}, 77));
        testkit::DrainPosted();
        parent.Clear();
    }
    void TearDown() override
    {
        row.m_button.ClosePopup();
        testkit::DrainPosted();
    }
    void ClickButton()
    {
        row.m_button.SendMessage(WM_LBUTTONDOWN, 1, MAKELPARAM(5, 5));
        row.m_button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        testkit::DrainPosted();
    }
    // Clicks the palette's swatch and lets the posted choice arrive.
    void Choose(CZEColorCtrl& swatch)
    {
        CZEColorPaletteDlg* popup = row.m_button.GetPopup();
        const POINT p{swatch.m_rect.left + 2, swatch.m_rect.top + 2};
        popup->SendMessage(WM_LBUTTONDOWN, 1, MAKELPARAM(p.x, p.y));
        popup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        testkit::DrainPosted();
    }
    std::vector<testkit::SpyMessage> Changes() const
    {
        std::vector<testkit::SpyMessage> out;
        for (const auto& m : parent.Of(ZE_CTRL_NOTIFY))
            if (m.wParam == 26)
                out.push_back(m);
        return out;
    }

    CZEUIResources resources;
    testkit::SpyParent parent;
    CZEColorCtrlWnd row;
};

TEST_F(ColorButton, TheRowLaysOutAndEnables)
{
    RECT button, label;
    row.m_button.GetWindowRect(&button);
    row.m_label.GetWindowRect(&label);
    EXPECT_EQ(button.right - button.left, S(59));
    EXPECT_EQ(button.bottom - button.top, S(30));
    RECT whole;
    row.GetWindowRect(&whole);
    EXPECT_EQ(button.right, whole.right);
    EXPECT_EQ(label.left, whole.left);
    EXPECT_EQ(label.right, button.left);
    EXPECT_EQ(row.m_label.GetWindowText(), u"Color");
    row.EnableControl(false);
    EXPECT_EQ(row.m_label.m_clrText, 0x444444u);
    EXPECT_FALSE(IsWindowEnabled(row.m_button.GetSafeHwnd()));
    row.EnableControl(true);
    EXPECT_EQ(row.m_label.m_clrText, 0xAAAAAAu);
    EXPECT_TRUE(IsWindowEnabled(row.m_button.GetSafeHwnd()));
}

TEST_F(ColorButton, AClickOpensThePaletteAndASecondClosesItSilently)
{
    row.m_button.SetColor(0x3539E5);
    ClickButton();
    CZEColorPaletteDlg* popup = row.m_button.GetPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(IsWindowVisible(popup->GetSafeHwnd()));
    RECT b, p;
    row.m_button.GetWindowRect(&b);
    popup->GetWindowRect(&p);
    EXPECT_EQ(p.left, b.left);
    EXPECT_EQ(p.top, b.bottom);
    EXPECT_EQ(popup->m_nSelectedColor, 0x3539E5u);
    EXPECT_TRUE(row.m_button.IsSelected()); // drawn pushed while open
    ClickButton();
    EXPECT_EQ(row.m_button.GetPopup(), nullptr);
    EXPECT_FALSE(row.m_button.IsSelected());
    EXPECT_TRUE(parent.Of(ZE_CTRL_NOTIFY).empty());
    EXPECT_TRUE(parent.Of(WM_COMMAND).empty());
}

TEST_F(ColorButton, AChoiceNotifiesOnceAndClosingWithoutOneNever)
{
    ClickButton();
    CZEColorPaletteDlg* popup = row.m_button.GetPopup();
    ASSERT_NE(popup, nullptr);
    Choose(*popup->m_groupA[2]);
    EXPECT_EQ(row.m_button.GetColor(), 0x3643F4u);
    ASSERT_EQ(Changes().size(), 1u);
    EXPECT_TRUE(Changes()[0].hasRecord);
    EXPECT_EQ(Changes()[0].kind, 25);
    EXPECT_EQ(Changes()[0].sender, &row);
    EXPECT_EQ(row.m_button.GetPopup(), popup); // the palette stays open
    // The palette asks to close: its colour stays, nothing more is sent.
    popup->m_nSelectedColor = 0x00FF00;
    row.m_button.SendMessage(ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_CLOSE, 0);
    testkit::DrainPosted();
    EXPECT_EQ(row.m_button.GetPopup(), nullptr);
    EXPECT_EQ(row.m_button.GetColor(), 0x00FF00u);
    EXPECT_EQ(Changes().size(), 1u);
}

TEST_F(ColorButton, TheExtendedChoiceRunsTheDialogOnceThenItsFlagIsClear)
{
    ClickButton();
    ASSERT_NE(row.m_button.GetPopup(), nullptr);
    int runs = 0;
    testkit::OnNextModal([&](HWND dialog) {
        ++runs;
        auto* ext = static_cast<CZEColorExtDlg*>(Wnd::FromHandle(dialog));
        ext->SetRGB(0x10, 0x20, 0x30, true);
        ext->SendMessage(WM_COMMAND, kit::IDOK, 0);
    });
    row.m_button.GetPopup()->SendMessage(WM_COMMAND, ZE_PALETTE_MORE_COLORS, 0);
    testkit::DrainPosted();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(row.m_button.GetColor(), 0x302010u);
    ASSERT_EQ(row.m_button.m_bExtendedChoice, 0); // else the next choice would run the dialog again
    EXPECT_EQ(Changes().size(), 1u);
    // A plain choice afterwards opens no dialog.
    if (!row.m_button.GetPopup())
        ClickButton();
    ASSERT_NE(row.m_button.GetPopup(), nullptr);
    Choose(*row.m_button.GetPopup()->m_groupA[0]);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(row.m_button.GetColor(), 0xFFFFFFu);
    EXPECT_EQ(Changes().size(), 2u);
}

// The owners show their colours again on each refresh: the colour the
// button shows leaves it valid, another one invalidates it.
TEST_F(ColorButton, OnlyANewColourInvalidatesTheButton)
{
    struct Step {
        COLORREF colour;
        bool invalid;
    };
    const Step steps[] = {{0x123456, true}, {0x123456, false}, {0x654321, true}, {0x654321, false}};
    for (const Step& step : steps) {
        testkit::DrainPosted();
        row.m_button.SetColor(step.colour);
        EXPECT_EQ(GetUpdateRect(row.m_button.GetSafeHwnd(), nullptr, FALSE) != FALSE, step.invalid) << step.colour;
    }
}

TEST_F(ColorButton, TheSwatchAndTheStyledBarAreDrawnInTheColour)
{
    const struct {
        int style;
        int height; // the swatch's height
    } cases[] = {{0, 16}, {2, 4}};
    for (const auto& c : cases) {
        CZEColorButton button(c.style, 0x1C1C1C);
        ASSERT_TRUE(button.Create(u"", WS_VISIBLE, RECT{0, 0, S(59), S(40)}, &parent, 5));
        button.SetColor(0x2157FD);
        const QImage shot = testkit::Render(button.GetSafeHwnd());
        RECT client;
        button.GetClientRect(&client);
        // The contents rectangle: right of the arrow, left of the margin.
        RECT probe{0, 0, 0, 0};
        for (int y = 0; y < shot.height() && !probe.right; ++y)
            for (int x = 0; x < shot.width(); ++x)
                if ((shot.pixel(x, y) & 0xFFFFFF) == 0xFD5721) { // COLORREF 0x2157FD as RGB
                    probe = RECT{x, y, x + 1, y + 1};
                    break;
                }
        ASSERT_NE(probe.right, 0) << c.style;
        int h = 0;
        while (probe.top + h < shot.height() && (shot.pixel(probe.left, probe.top + h) & 0xFFFFFF) == 0xFD5721)
            ++h;
        EXPECT_EQ(h, S(c.height)) << c.style;
        if (c.style) { // a black edge above the bar, the icon above that
            EXPECT_EQ(shot.pixel(probe.left, probe.top - 1) & 0xFFFFFF, 0u);
            EXPECT_EQ(probe.top, S(4) + S(16) + S(2));
        }
        button.DestroyWindow();
    }
}

} // namespace
