// Number boxes: the shown number (cut after removing float noise), drags,
// wheel steps, SetValue's answers and clamping, and the in-place editor:
// opening on a click, refused typing, commit and discard.
#include <gtest/gtest.h>

#include <QPoint>

#include "ZENumCtrl.h"
#include "ZEUIResources.h"
#include "ui/DialogTemplates.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Window.h"
#include "ui/kit/ScrollBars.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Works number boxes of three kinds (whole, fraction and percent) through presses, moves, wheel
// turns and their in-place editor. A test makes the box itself and hands it to Make, which creates
// it on the fixture's spy parent. Drag presses and moves without letting go, Release ends it, and
// the two together with no distance form the click that opens the editor. Scrolls reads back the
// WM_HSCROLL codes the parent got since the last Clear, so tests that check them clear the spy
// first.
class NumCtrlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override { spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{}, 300, 100); }
    void TearDown() override
    {
        spy.reset();
        testkit::DrainPosted();
    }
    void Make(CZENumCtrl& box)
    {
        ASSERT_TRUE(box.Create(u"", WS_VISIBLE | SS_RIGHT, RECT{10, 10, 110, 34}, spy.get(), 21));
    }
    static void Drag(CZENumCtrl& box, int dx)
    {
        // The press is at x = 40, so dx is the whole distance. The button stays down afterwards,
        // and a test can go on moving before it calls Release.
        box.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 10));
        box.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40 + dx, 10));
    }
    static void Release(CZENumCtrl& box, int x) { box.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, 10)); }
    std::vector<WPARAM> Scrolls()
    {
        // Scroll notices may still be queued, so they are delivered before the records are read.
        testkit::DrainPosted();
        std::vector<WPARAM> codes;
        for (const auto& m : spy->Of(WM_HSCROLL))
            codes.push_back(m.wParam);
        return codes;
    }
    // The delta passes through 16 bits so that its sign survives in the high word: -240 becomes
    // 0xFF10 and then 0xFF100000.
    static void Wheel(CZENumCtrl& box, int delta) { box.SendMessage(WM_MOUSEWHEEL, WPARAM(uint16_t(int16_t(delta))) << 16, 0); }

    CZEUIResources resources;
    std::unique_ptr<testkit::SpyParent> spy;
};

TEST(NumShown, CutAfterRemovingFloatNoise)
{
    struct Case {
        float value, scale;
        // 0.29 gives 0.2, so the second decimal is cut and not rounded, toward zero for negatives
        // too. As a float 0.7 is about 0.69999999, and a bare cut would show 0.6; that noise has
        // to go before the cut.
        double shown;
    } cases[] = {{0.29f, 1, 0.2}, {-0.29f, 1, -0.2}, {0.7f, 1, 0.7}, {359.9f, 1, 359.9}, {0.25f, 100, 25.0},
                 {1.0f, 100, 100.0}, {0.001f, 100, 0.1}, {2.5f, 1, 2.5}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ZE_NumShownValue(c.value, c.scale), c.shown) << c.value << " x " << c.scale;
}

TEST_F(NumCtrlTest, ADragOf25PixelsAndBack)
{
    CZEIntNumCtrl whole(0x222222);
    CZEFloatNumCtrl fraction(0x222222, 1);
    CZEPercentNumCtrl percent(0x222222, 1000);
    Make(whole);
    Make(fraction);
    Make(percent);
    // The same 25 pixels give 25 in the whole box, 2.5 in the fraction box and 0.25 in the percent
    // box, which shows it times 100.
    Drag(whole, 25);
    EXPECT_EQ(whole.m_nValue, 25);
    Drag(fraction, 25);
    EXPECT_FLOAT_EQ(fraction.m_fValue, 2.5f);
    EXPECT_EQ(fraction.GetWindowText(), u"2.5");
    Drag(percent, 25);
    EXPECT_FLOAT_EQ(percent.m_fValue, 0.25f);
    EXPECT_EQ(percent.GetWindowText(), u"25.0");
    // Back to the press point: the start again (the press stays where it was).
    percent.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 10));
    EXPECT_FLOAT_EQ(percent.m_fValue, 0.0f);
    Release(percent, 40);
    testkit::DrainPosted();
    spy->Clear();
    // This box has been held since its press at 40. Moving to 50 gives 10, not 25 + 10, because
    // the distance is measured from the press and not from the last move.
    whole.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 10));
    Release(whole, 50);
    EXPECT_EQ(whole.m_nValue, 10);
    EXPECT_EQ(Scrolls(), (std::vector<WPARAM>{SB_THUMBTRACK, SB_ENDSCROLL}));
    EXPECT_FALSE(whole.IsEditing());
}

TEST_F(NumCtrlTest, WheelNotchesAndSetValue)
{
    CZEIntNumCtrl box(0x222222);
    Make(box);
    // Half a notch does nothing and is not carried over: with 60 kept, the next -240 would leave
    // -180 and only one step instead of two.
    Wheel(box, 60);
    EXPECT_EQ(box.m_nValue, 0);
    Wheel(box, -240);
    EXPECT_EQ(box.m_nValue, -2);
    testkit::DrainPosted();
    spy->Clear();
    // The same value answers false and sends no scroll even with true; a changed one answers true
    // and stays silent with false. 99999 is held at the default maximum of 10000.
    EXPECT_FALSE(box.SetValue(-2, true));
    EXPECT_TRUE(Scrolls().empty());
    EXPECT_TRUE(box.SetValue(99999, false));
    EXPECT_EQ(box.GetWindowText(), u"10000");
    EXPECT_TRUE(Scrolls().empty());
    CZEPercentNumCtrl percent(0x222222, 1000);
    Make(percent);
    Wheel(percent, 120);
    EXPECT_EQ(percent.GetWindowText(), u"0.1");
}

TEST_F(NumCtrlTest, AClickOpensTheEditorAndTypingIsChecked)
{
    CZEFloatNumCtrl box(0x222222, 1);
    Make(box);
    box.SetValue(1.5f, false);
    Drag(box, 0);
    Release(box, 40);
    ASSERT_TRUE(box.IsEditing());
    CZERoundNumEditCtrl* editor = box.GetEditor();
    int a = -1, b = -1;
    editor->GetSel(a, b);
    EXPECT_EQ(std::pair(a, b), std::pair(0, 3));
    EXPECT_EQ(GetFocus(), editor->GetSafeHwnd());
    // The number edit drops letters itself; a text set with one is put back.
    editor->SetWindowText(u"1.5a");
    EXPECT_EQ(editor->GetWindowText(), u"1.5");
    // A refused text is replaced by the last accepted one, so "1.5" is back before "3.2" is tried.
    editor->SetWindowText(u"2.75"); // a second decimal digit
    EXPECT_EQ(editor->GetWindowText(), u"1.5");
    editor->SetWindowText(u"3.2");
    // Enter goes through pre-translation like a key from the message loop, instead of straight to
    // the editor's window procedure.
    MSG enter;
    enter.hwnd = *editor;
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    PreTranslateAndDispatch(&enter);
    EXPECT_FALSE(box.IsEditing());
    EXPECT_FLOAT_EQ(box.m_fValue, 3.2f);
    EXPECT_EQ(box.GetWindowText(), u"3.2");
}

TEST_F(NumCtrlTest, EscapeAndFocusChangesDiscardAnOutsidePressCommits)
{
    CZEIntNumCtrl box(0x222222);
    box.m_nMin = 1;
    box.m_nMax = 100;
    Make(box);
    box.SetValue(7, false);
    // A press and release on one spot opens an editor. The pointer is good only until that editor
    // closes, so it is fetched anew after each discard.
    const auto open = [&] {
        Drag(box, 0);
        Release(box, 40);
        return box.GetEditor();
    };
    CZERoundNumEditCtrl* editor = open();
    ASSERT_NE(editor, nullptr);
    editor->SetWindowText(u"42");
    MSG esc;
    esc.hwnd = *editor;
    esc.message = WM_KEYDOWN;
    esc.wParam = VK_ESCAPE;
    PreTranslateAndDispatch(&esc);
    EXPECT_EQ(box.m_nValue, 7);
    editor = open();
    editor->SetWindowText(u"42");
    // Moving the focus to the parent closes the editor without taking over its 42.
    SetFocus(*spy);
    EXPECT_FALSE(box.IsEditing());
    EXPECT_EQ(box.m_nValue, 7);
    editor = open();
    editor->SetWindowText(u"");
    // The outside press is reported by a direct call, with a point far from the box.
    box.OnOutsideClick(1, QPoint(-500, -500), 0);
    EXPECT_FALSE(box.IsEditing());
    EXPECT_EQ(box.m_nValue, 1); // empty gives 0, clamped into 1..100
}

} // namespace
