// The flat edit: code 9 for typed characters, characters without the focus
// dropped, the selecting first click, the frame following the focus, the
// text kept at focus loss and the state text colours.
#include <gtest/gtest.h>

#include "ZEEdit.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Checks a flat edit through the message loop, its reports to a spy parent and the pixels and
// colours it produces. A test first settles who has the focus, because typing, clicking, the frame
// and the text colour depend on it. PostChar queues a character and runs the loop, and Nines
// counts the code 9 notices that came from this edit. Painting causes the same code, so the queue
// is drained and the spy cleared before a count.
class ZEEditTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void SetUp() override
    {
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{}, 300, 100);
        edit = std::make_unique<CZEEdit>();
        ASSERT_TRUE(edit->CreateEx(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 24, *spy, 4));
    }
    void TearDown() override
    {
        edit.reset();
        spy.reset();
        testkit::DrainPosted();
    }
    size_t Nines() const
    {
        size_t n = 0;
        for (const auto& m : spy->Of(ZE_CTRL_NOTIFY))
            n += m.wParam == 9 && reinterpret_cast<Wnd*>(m.lParam) == edit.get();
        return n;
    }
    void PostChar(char16_t c)
    {
        // Posted and not sent: the focus check and the notice belong to pre-translation, which a
        // direct send would bypass.
        PostMessage(*edit, WM_CHAR, c, 0);
        testkit::DrainPosted();
    }

    std::unique_ptr<testkit::SpyParent> spy;
    std::unique_ptr<CZEEdit> edit;
};

TEST_F(ZEEditTest, TypedCharactersPostCodeNineAndNeedTheFocus)
{
    SetFocus(*spy);
    testkit::DrainPosted(); // queued paints post code 9 too
    spy->Clear();
    PostChar(u'a');
    EXPECT_EQ(edit->GetWindowText(), u"");
    EXPECT_EQ(Nines(), 0u);
    edit->SetFocus();
    testkit::DrainPosted();
    spy->Clear();
    // The character posts code 9 as it passes pre-translation; the repaint
    // that follows posts another.
    PostChar(u'a');
    EXPECT_EQ(edit->GetWindowText(), u"a");
    // At least one, since the number of repaints is not fixed.
    EXPECT_GE(Nines(), 1u);
    EXPECT_TRUE(spy->Of(ZE_CTRL_NOTIFY).front().posted);
}

TEST_F(ZEEditTest, TheFirstClickSelectsAllAndTheSecondPlacesTheCaret)
{
    edit->SetWindowText(u"hello");
    // With the focus elsewhere, the next press counts as the first click.
    SetFocus(*spy);
    MSG click;
    click.hwnd = *edit;
    click.message = WM_LBUTTONDOWN;
    click.wParam = MK_LBUTTON;
    click.lParam = MAKELPARAM(3, 5);
    PreTranslateAndDispatch(&click);
    int a = -1, b = -1;
    edit->GetSel(a, b);
    EXPECT_EQ(std::pair(a, b), std::pair(0, 5));
    EXPECT_EQ(GetCapture(), nullptr); // the click was eaten
    // The edit has the focus now, so the same press gets through and sets the caret; the release
    // then ends the mouse action, leaving an empty selection.
    PreTranslateAndDispatch(&click);
    MSG up = click;
    up.message = WM_LBUTTONUP;
    PreTranslateAndDispatch(&up);
    edit->GetSel(a, b);
    EXPECT_EQ(a, b);
}

TEST_F(ZEEditTest, FrameTextAndColoursFollowTheFocus)
{
    edit->m_bFocusFrame = true;
    edit->m_clrFrame = 0x0000FF;
    const auto frame = [&] {
        // The border lies outside the client area, so the frame has to be invalidated explicitly.
        // The pixel read is in the leftmost column, below the corner.
        RedrawWindow(*edit, nullptr, RDW_FRAME | RDW_INVALIDATE);
        return testkit::Render(*edit).pixel(0, 5) & 0xFFFFFF;
    };
    EXPECT_EQ(frame(), 0xFF0000u); // COLORREF 0x0000FF is red
    edit->SetFocus();
    EXPECT_EQ(frame(), 0x444444u);
    edit->SetWindowText(u"kept");
    SetFocus(*spy);
    EXPECT_EQ(edit->m_strTextAtFocusLoss, u"kept");
    QImage picture(2, 2, QImage::Format_ARGB32_Premultiplied);
    // Nothing is drawn on this small picture; it only gives the device context something to stand
    // on while the handler sets the text colour.
    gdi::Dc dc(&picture, QPoint(0, 0), QRegion(0, 0, 2, 2));
    const auto text = [&] {
        edit->SendMessage(kit::OCM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(&dc), 0);
        return dc.GetTextColor();
    };
    EXPECT_EQ(text(), 0xAAAAAAu);
    edit->SetFocus();
    EXPECT_EQ(text(), 0xFFFFFFu);
    // The states pile up from here: read-only wins over the focus, and disabled wins over
    // read-only. Another order would test other combinations.
    edit->SetReadOnly();
    EXPECT_EQ(text(), 0x666666u);
    edit->EnableWindow(FALSE);
    EXPECT_EQ(text(), 0x555555u);
}

} // namespace
