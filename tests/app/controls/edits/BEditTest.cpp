// The base of the program's edits: the button strip and margins, the in-line
// buttons' places and click reporting, the first click selecting all, the
// frame colours, the state text colours and the refused undo.
#include <gtest/gtest.h>

#include "ZEBEditCtrl.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Fixture for an edit that sits as control 7 inside a recording parent. Make must run first in a
// test, because the buttons have no places until the parent has been rendered. The edit is
// destroyed before its parent, and the posted queue is drained last so that one test's click
// message cannot turn up in the next.
class BEditTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override { spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{}, 300, 100); }
    void TearDown() override
    {
        edit.reset();
        spy.reset();
        testkit::DrainPosted();
    }
    void Make(uint8_t flags, uint32_t style = 0)
    {
        edit = std::make_unique<CZEBEditCtrl>(0x222222, flags);
        ASSERT_TRUE(edit->CreateEx(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE | style, 10, 10, 200, 30, *spy, 7));
        testkit::Render(*spy); // the frame paint places the buttons
    }
    // A window point of the edit on the screen.
    POINT Screen(POINT windowPoint) const
    {
        RECT w;
        GetWindowRect(*edit, &w);
        return POINT{w.left + windowPoint.x, w.top + windowPoint.y};
    }
    // Packs a window point as the client coordinates a mouse message carries. Button rectangles
    // are kept in window coordinates, so the border comes off: with a border of 2 the reset
    // button's centre (180, 15) becomes (178, 13), which lies right of the 137 wide client area.
    LPARAM Client(POINT windowPoint) const
    {
        const int border = edit->m_nBorder;
        return MAKELPARAM(windowPoint.x - border, windowPoint.y - border);
    }
    POINT Centre(const RECT& r) const { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    // The spy's log is not cleared between presses, so a later count includes clicks from the
    // earlier ones.
    std::vector<testkit::SpyMessage> Clicks() const { return spy->Of(ZE_EDIT_BUTTON_CLICK); }

    CZEUIResources resources;
    std::unique_ptr<testkit::SpyParent> spy;
    std::unique_ptr<CZEBEditCtrl> edit;
};

TEST_F(BEditTest, TheStripAndTheMarginsFollowTheButtons)
{
    Make(ZE_EDIT_BTN_RESET | ZE_EDIT_BTN_FOLDER);
    EXPECT_EQ(edit->m_nStripWidth, 59); // 12 + 2 x 16 - 2 + 17
    EXPECT_EQ(edit->m_nRightMargin, 10);
    RECT client;
    edit->GetClientRect(&client);
    // The border takes 2 on each side and the strip another 59, so the client area ends at window
    // x 2 + 137 = 139, exactly the folder button's left edge.
    EXPECT_EQ(client, (RECT{0, 0, 200 - 4 - 59, 26}));
    // The reset button is the rightmost, 12 from the right edge; the folder 33 further left.
    ASSERT_EQ(edit->m_buttons.size(), 2u);
    EXPECT_EQ(edit->m_buttons[0].nKind, ZE_EDIT_KIND_RESET);
    // 200 - 12 = 188 is the right edge and 16 less the left; vertically (30 - 16) / 2 = 7 centres
    // it.
    EXPECT_EQ(edit->m_buttons[0].rect, (RECT{172, 7, 188, 23}));
    EXPECT_EQ(edit->m_buttons[1].rect, (RECT{139, 7, 155, 23}));
    edit.reset();
    Make(0);
    EXPECT_EQ(edit->m_nStripWidth, 0);
    EXPECT_EQ(edit->m_nRightMargin, 8);
    RECT format;
    edit->GetRect(&format);
    // The text rectangle is in client coordinates: 196 by 26 without a strip, inset by 8 at the
    // sides and 6 above and below.
    EXPECT_EQ(format, (RECT{8, 6, 196 - 8, 26 - 6}));
}

TEST_F(BEditTest, AClickIsPostedOnlyWhenReleasedOverThePressedButton)
{
    Make(ZE_EDIT_BTN_RESET | ZE_EDIT_BTN_FOLDER);
    const POINT reset = Centre(edit->m_buttons[0].rect);
    const POINT off{60, 15};
    const POINT screen = Screen(reset);
    // The strip is not client area, so hovering arrives as a nonclient move in screen coordinates.
    // That move takes the capture, and from then on the mouse messages come in client coordinates
    // even over the strip.
    EXPECT_EQ(edit->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)), HTBORDER);
    edit->SendMessage(WM_NCMOUSEMOVE, HTBORDER, MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(edit->m_nHovered, 0);
    EXPECT_EQ(GetCapture(), edit->GetSafeHwnd());
    EXPECT_EQ(edit->ButtonImage(0), 3028);
    // Press, drag off, release: nothing.
    edit->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Client(reset));
    EXPECT_EQ(edit->ButtonImage(0), 3030);
    // x 60 is left of both buttons, so the hover index falls back to -1 although the button is
    // still down.
    edit->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Client(off));
    EXPECT_EQ(edit->m_nHovered, -1);
    edit->SendMessage(WM_LBUTTONUP, 0, Client(off));
    testkit::DrainPosted();
    EXPECT_TRUE(Clicks().empty());
    EXPECT_EQ(GetCapture(), nullptr);
    // Press, drag off and back, release: the folder's kind is posted.
    const POINT folder = Centre(edit->m_buttons[1].rect);
    const POINT folderScreen = Screen(folder);
    // The release gave up the capture, so the second round starts with a nonclient move again.
    edit->SendMessage(WM_NCMOUSEMOVE, HTBORDER, MAKELPARAM(folderScreen.x, folderScreen.y));
    edit->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Client(folder));
    edit->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Client(off));
    edit->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Client(folder));
    edit->SendMessage(WM_LBUTTONUP, 0, Client(folder));
    EXPECT_TRUE(Clicks().empty()); // posted, not sent
    testkit::DrainPosted();
    ASSERT_EQ(Clicks().size(), 1u);
    EXPECT_TRUE(Clicks()[0].posted);
    EXPECT_EQ(Clicks()[0].wParam, reinterpret_cast<WPARAM>(edit.get()));
    // The message carries the button's kind, not its index in m_buttons.
    EXPECT_EQ(Clicks()[0].lParam, ZE_EDIT_KIND_FOLDER);
}

TEST_F(BEditTest, TheFocusingClickSelectsAllUnlessReadOnly)
{
    Make(0);
    edit->SetWindowText(u"hello");
    // The focus has to be elsewhere first, or the click would not be the one that brings it.
    SetFocus(*spy);
    edit->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 10));
    edit->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(30, 10));
    int a = -1, b = -1;
    edit->GetSel(a, b);
    EXPECT_EQ(GetFocus(), edit->GetSafeHwnd());
    EXPECT_EQ(std::pair(a, b), std::pair(0, 5));
    // A click into the focused edit places the caret.
    edit->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(9, 10));
    edit->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(9, 10));
    edit->GetSel(a, b);
    EXPECT_EQ(a, b);
    // Read-only: the caret too.
    edit->SetReadOnly();
    // The parent takes the focus back so that this is a focusing click again, and only the
    // read-only state can explain the missing selection.
    SetFocus(*spy);
    edit->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(9, 10));
    edit->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(9, 10));
    edit->GetSel(a, b);
    EXPECT_EQ(a, b);
}

TEST_F(BEditTest, UndoIsRefused)
{
    Make(0);
    // Typing gives the edit something to undo, so the kept text shows a refusal and not an empty
    // undo history.
    edit->SendMessage(WM_CHAR, 'x', 0);
    EXPECT_EQ(edit->SendMessage(kit::EM_UNDO), 0);
    EXPECT_EQ(edit->GetWindowText(), u"x");
}

TEST_F(BEditTest, FrameAndTextColoursFollowTheState)
{
    Make(0, WS_BORDER);
    // Reads the left edge halfway down the 30 high edit and masks the alpha away. It renders
    // afresh on each call.
    const auto edge = [&] { return testkit::Render(*edit).pixel(0, 15) & 0xFFFFFF; };
    edit->m_clrFrame = 0x111111; // the background colour: no frame
    edit->Invalidate();
    // Writing the member repaints nothing by itself, so the frame is invalidated by hand after
    // each change.
    RedrawWindow(*edit, nullptr, RDW_FRAME | RDW_INVALIDATE);
    EXPECT_EQ(edge(), 0x111111u);
    edit->m_clrFrame = 0x00FF00;
    RedrawWindow(*edit, nullptr, RDW_FRAME | RDW_INVALIDATE);
    EXPECT_EQ(edge(), 0x00FF00u);
    edit->SetFocus();
    RedrawWindow(*edit, nullptr, RDW_FRAME | RDW_INVALIDATE);
    // The focus colour wins over m_clrFrame, which is still green here.
    EXPECT_EQ(edge(), 0x444444u);
    // Text colours by state, through the reflected colour question.
    QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
    gdi::Dc dc(&picture, QPoint(0, 0), QRegion(0, 0, 4, 4));
    const auto text = [&] {
        // Sends the edit the question its parent would reflect back to it. The device context
        // travels as a pointer in wParam, and the answer is read from its text colour.
        edit->SendMessage(kit::OCM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(&dc), 0);
        return dc.GetTextColor();
    };
    EXPECT_EQ(text(), 0xFFFFFFu); // focused
    SetFocus(*spy);
    EXPECT_EQ(text(), 0xAAAAAAu);
    edit->SetReadOnly();
    EXPECT_EQ(text(), 0x666666u);
    // The edit is still read-only here, so this also shows that disabled takes precedence.
    edit->EnableWindow(FALSE);
    EXPECT_EQ(text(), 0x444444u);
}

} // namespace
