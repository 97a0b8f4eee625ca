// The push-button family: face colours by class and state, the rounded
// corners of CZEXRoundButton, forwarding to the parent, and the drop-down
// release that dialogs drop as a click.
#include <gtest/gtest.h>

#include <vector>

#include "ZEButton.h"
#include "ZEButtonFaces.h"
#include "ZEDialog.h"
#include "ZEUIResources.h"
#include "ui/DialogTemplates.h"
#include "ui/Input.h"
#include "ZEBtnContents.h"
#include "ZEToolTipCtrl.h"
#include "ui/testkit/Clock.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;
using kit::ButtonPaint;

// Builds the paint state from a word. "pushed" sets hot as well, as for a button pressed under the
// pointer, so the pushed rows also prove that pushed wins over hot. A word not compared here, such
// as "normal", leaves these five flags false.
ButtonPaint State(const char* name)
{
    ButtonPaint s;
    const std::string n = name;
    s.pushed = n == "pushed";
    s.held = n == "held";
    s.hot = n == "hot" || n == "pushed";
    s.captured = n == "captured";
    s.disabled = n == "disabled";
    return s;
}

// No button here gets a window: FaceColor works from the colours and the given state alone. The
// calls go through the common base pointer, so a row also covers what a derived class changes.
TEST(ButtonFaces, FaceColourByClassAndState)
{
    CZESegBGButton plain(0x222222, false);
    // The last argument is the pushed face; the hot row shows that the other colours stay at their
    // defaults.
    CZERoundButton pushedFace(0x222222, false, false, 0x123456);
    CZEXRoundButton xround(15, true, true, 0x222222);
    CZESegBGButton noFaces(0x222222, false);
    // ZE_NO_COLOR falls back to 0x353535, or 0x444444 when pushed. The disabled row therefore
    // gives 0x353535, where the plain button has a disabled colour of its own, 0x2D2D2D.
    noFaces.SetFaceColors(ZE_NO_COLOR, ZE_NO_COLOR, ZE_NO_COLOR, ZE_NO_COLOR, false);
    CZEXRoundImgButton xroundImage(15, true, true, 0x222222);
    // The one class in the table whose held face is 0x444444; elsewhere the held rows give
    // 0x2D2D2D.
    CZEXRDropImgButton drop(0x222222);
    CZERoundMultiTextButton multi;
    CZERoundIconTextButton roundIcon(0x222222, false, 0x101010);
    CZERoundBDerIconTextButton bordered;
    struct Case {
        CZESegBGButton* button;
        const char* state;
        gdi::COLORREF face;
    } const cases[] = {
        {&plain, "normal", 0x353535},   {&plain, "hot", 0x444444},      {&plain, "pushed", 0x444444},
        {&plain, "held", 0x2D2D2D},     {&plain, "captured", 0x353535}, {&plain, "disabled", 0x2D2D2D},
        {&pushedFace, "pushed", 0x123456}, {&pushedFace, "hot", 0x444444},
        {&xround, "pushed", 0x444444},  {&xround, "normal", 0x353535},
        {&noFaces, "normal", 0x353535}, {&noFaces, "pushed", 0x444444}, {&noFaces, "disabled", 0x353535},
        {&xroundImage, "normal", 0x2D2D2D}, {&xroundImage, "hot", 0x444444}, {&xroundImage, "held", 0x2D2D2D},
        {&drop, "normal", 0x353535},    {&drop, "held", 0x444444},      {&drop, "pushed", 0x444444},
        {&multi, "normal", 0x353535},   {&multi, "pushed", 0x444444},   {&multi, "held", 0x2D2D2D},
        {&roundIcon, "pushed", 0x101010}, {&roundIcon, "captured", 0x353535},
        {&bordered, "hot", 0x444444},   {&bordered, "disabled", 0x2D2D2D},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.button->FaceColor(State(c.state)), c.face) << c.state;
    // The glyph tint follows the text colours.
    EXPECT_EQ(plain.GlyphTint(State("held")), 0x666666u);
    // The pointer brightens the glyph to white, while held and disabled dim it to two different
    // greys.
    EXPECT_EQ(plain.GlyphTint(State("hot")), 0xFFFFFFu);
    EXPECT_EQ(plain.GlyphTint(State("disabled")), 0x444444u);
}

// The resources are set up before a test body runs, and buttons made in the body are destroyed
// before both members.
class ButtonTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void TearDown() override { testkit::DrainPosted(); }
    CZEUIResources m_resources;
    testkit::SpyParent m_parent;
};

TEST_F(ButtonTest, XRoundMaskThreeRoundsOnlyTheTopCorners)
{
    // Mask 3 stands for the two top corners. The colour is a COLORREF, with blue in the high byte,
    // so it is read back from the image as 0x0000FF.
    CZEXRoundButton button(3, true, true, 0xFF0000);
    ASSERT_TRUE(button.Create(u"", WS_VISIBLE, RECT{0, 0, 60, 30}, &m_parent, 5));
    // No frame record is made although both flags are true: there is none for two round corners
    // above two square ones.
    EXPECT_EQ(button.m_pFrame, nullptr);
    EXPECT_EQ(button.m_nHorzInset, 7);
    const QImage picture = testkit::Render(button);
    EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);   // the outer colour (COLORREF blue)
    EXPECT_EQ(picture.pixel(59, 0) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(picture.pixel(0, 29) & 0xFFFFFF, 0x353535u);  // square bottom corners
    EXPECT_EQ(picture.pixel(59, 29) & 0xFFFFFF, 0x353535u);
}

TEST_F(ButtonTest, ForwardedPressesReachTheParentFirstInItsCoordinates)
{
    CZEButton button;
    // Only the press is to be forwarded, which is why the release at the end must not reach the
    // parent.
    button.m_nForwardBits = ZE_FWD_DOWN;
    ASSERT_TRUE(button.Create(u"Go", WS_VISIBLE, RECT{20, 30, 80, 60}, &m_parent, 5));
    // Starts as true, so the later check for false also fails if the parent's handler never ran.
    bool pushedWhenForwarded = true;
    // Reads the button's state while the forwarded message is being handled; after SendMessage
    // returns, the order could no longer be seen.
    m_parent.onMessage = [&](const testkit::SpyMessage& m) {
        if (m.message == WM_LBUTTONDOWN)
            pushedWhenForwarded = button.IsPushed();
    };
    // Drops the messages recorded while the button was created.
    m_parent.Clear();
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
    ASSERT_EQ(m_parent.Of(WM_LBUTTONDOWN).size(), 1u);
    // The button's origin (20, 30) is added to the point: (5, 6) arrives as (25, 36).
    EXPECT_EQ(m_parent.Of(WM_LBUTTONDOWN)[0].lParam, MAKELPARAM(25, 36));
    EXPECT_FALSE(pushedWhenForwarded);
    EXPECT_TRUE(button.IsPushed());
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 6));
    EXPECT_TRUE(m_parent.Of(WM_LBUTTONUP).empty()); // bit 4 not set
}

// Counts instead of calling the base OnOK, so the dialog is not ended by the first click and can
// receive the second.
class CountingDialog : public CZEDialog {
public:
    CountingDialog() : CZEDialog(9801, nullptr) {}
    int oks = 0;
    void OnOK() override { ++oks; }
};

TEST_F(ButtonTest, TheDropDownReleaseIsDroppedByTheDialog)
{
    DialogTemplate tmpl;
    tmpl.id = 9801;
    tmpl.style = WS_POPUP;
    tmpl.units = RECT{0, 0, 100, 60};
    tmpl.file = "test";
    // The template has to be registered before Create looks it up by its id.
    DialogTemplates::Add(tmpl);
    CountingDialog dialog;
    ASSERT_TRUE(dialog.Create(9801, nullptr));
    CZEButton button;
    button.m_nStyle |= ZE_BTN_STYLE_DROPDOWN;
    // With the id IDOK, a click that the dialog accepts arrives in OnOK, where it can be counted.
    ASSERT_TRUE(button.Create(u"Menu", WS_VISIBLE, RECT{0, 0, 60, 20}, &dialog, kit::IDOK));
    // An ordinary click is a command.
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    // The drop-down style alone does not swallow a click; the button must already be down when it
    // is pressed.
    EXPECT_EQ(button.GetDropState(), 0u);
    EXPECT_EQ(dialog.oks, 1);
    // Pressed again while pushed (its menu open): the release closes it and
    // carries the swallow-click mark, so the dialog drops the click.
    button.SendMessage(kit::BM_SETSTATE, 1, 0);
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // The press on a button that was already down is remembered here, so the release can tell it
    // from an ordinary one.
    EXPECT_EQ(button.GetDropState(), 0x1u);
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(button.GetDropState(), ZE_DROP_STATE_CLOSING);
    // Still 1, the count from the first click: the second release added nothing.
    EXPECT_EQ(dialog.oks, 1);
}

} // namespace

namespace {

// Two buttons share a size and the third is wider, which shows both that equal sizes get equal
// faces and that a face is made to fit its button.
TEST_F(ButtonTest, ABatchOfButtonsGetsTheRoundedFacesBySize)
{
    ui::kit::Button a, b, c;
    ASSERT_TRUE(a.Create(u"A", WS_VISIBLE, RECT{0, 0, 90, 26}, &m_parent, 1));
    ASSERT_TRUE(b.Create(u"B", WS_VISIBLE, RECT{0, 30, 90, 56}, &m_parent, 2));
    ASSERT_TRUE(c.Create(u"C", WS_VISIBLE, RECT{0, 60, 120, 86}, &m_parent, 3));
    // Called after Create, as the faces are made from the buttons' sizes.
    ZE_SetButtonFaceImages({&a, &b, &c});
    for (ui::kit::Button* button : {&a, &b, &c}) {
        EXPECT_EQ(button->m_clrText, 0xAAAAAAu);
        EXPECT_EQ(button->m_clrActiveText, 0xFFFFFFu);
        EXPECT_EQ(button->m_clrHeldText, 0x666666u);
        ASSERT_FALSE(button->GetBGImage(kit::Button::kImageNormal).isNull());
        ASSERT_FALSE(button->GetBGImage(kit::Button::kImageHot).isNull());
    }
    const QImage& face = a.GetBGImage(kit::Button::kImageNormal);
    EXPECT_EQ(face.size(), QSize(90, 26));
    // QImage compares contents, so this holds whether or not the two buttons share one image.
    EXPECT_EQ(face, b.GetBGImage(kit::Button::kImageNormal));
    EXPECT_EQ(c.GetBGImage(kit::Button::kImageNormal).size(), QSize(120, 26));
    // The rounded corner shows the background, the middle the face colours.
    EXPECT_EQ(face.pixel(0, 0) & 0xFFFFFF, 0x222222u);
    // The middle of 90 x 26, far from the rounded corners.
    EXPECT_EQ(face.pixel(45, 13) & 0xFFFFFF, 0x353535u);
    EXPECT_EQ(a.GetBGImage(kit::Button::kImageHot).pixel(45, 13) & 0xFFFFFF, 0x444444u);
}

} // namespace

namespace {

// A frame record can describe one segment for the corners on the left and one for those on the
// right. Mask 3 would need a round and a square corner on the same side, so it gets no record.
TEST(ButtonFaces, XRoundPressedFramesByMask)
{
    // Rounded corners take the round segment 3336, square ones 3338; sides
    // 3340 and top 3334. One corner segment: the three-image record.
    struct Case {
        // One bit for each corner: 1 top left, 2 top right, 4 bottom left, 8 bottom right. So 5
        // rounds the left side and 10 the right one.
        int mask;
        // Both flags have to be true; the last two rows turn one of them off with masks that
        // otherwise get a frame.
        bool framed, wanted;
        int left, right; // right 0: the three-image record; left 0: no frame
    } const cases[] = {
        {15, true, true, 3336, 0}, {0, true, true, 3338, 0},      {5, true, true, 3336, 3338},
        {10, true, true, 3338, 3336}, {3, true, true, 0, 0},      {5, false, true, 0, 0},
        {10, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        CZEXRoundButton button(c.mask, c.framed, c.wanted, 0x222222);
        // Adds the mask to failure messages, as the checks below do not name their row.
        SCOPED_TRACE(c.mask);
        if (!c.left) {
            EXPECT_EQ(button.m_pFrame, nullptr);
            continue;
        }
        EXPECT_EQ(button.m_clrFrame, 0x444444u);
        // The record's type is part of the result: equal sides give the three-image record,
        // different sides the one with separate left and right corners. The cast yields null for
        // the wrong type, and the assertion stops before it is used.
        if (!c.right) {
            const auto* frame = dynamic_cast<const CZECNLTSegFrameImgData*>(button.m_pFrame.get());
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->m_nCornerId, c.left);
            EXPECT_EQ(frame->m_nSideId, 3340);
            EXPECT_EQ(frame->m_nTopId, 3334);
        } else {
            const auto* frame = dynamic_cast<const CZEClCrLTSegFrameImgData*>(button.m_pFrame.get());
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->m_nLeftCornerId, c.left);
            EXPECT_EQ(frame->m_nRightCornerId, c.right);
            EXPECT_EQ(frame->m_nSideId, 3340);
            EXPECT_EQ(frame->m_nTopId, 3334);
        }
    }
}

TEST_F(ButtonTest, ThePressedBarShowsOnlyWhileDown)
{
    // The same button with and without the flag: they differ only in the
    // bottom rows, and only while down.
    CZEButton barred, plain;
    // Set before the first rendering; otherwise the two buttons are the same in size, text and
    // style.
    barred.m_nContentFlags = ZE_BTN_PRESSED_BAR;
    ASSERT_TRUE(barred.Create(u"", WS_VISIBLE, RECT{0, 0, 60, 24}, &m_parent, 6));
    ASSERT_TRUE(plain.Create(u"", WS_VISIBLE, RECT{0, 30, 60, 54}, &m_parent, 7));
    // Lists the rows in which the pictures differ, in rising order and once each, since the inner
    // loop stops at the first difference.
    const auto differingRows = [&] {
        const QImage a = testkit::Render(barred), b = testkit::Render(plain);
        std::vector<int> rows;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 60; ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    };
    EXPECT_TRUE(differingRows().empty());
    // Both buttons go down together, so the pushed face is the same in both pictures and only the
    // bar is left as a difference.
    barred.SendMessage(kit::BM_SETSTATE, 1, 0);
    plain.SendMessage(kit::BM_SETSTATE, 1, 0);
    const std::vector<int> rows = differingRows();
    ASSERT_FALSE(rows.empty());
    // The rows are in rising order, so checking the first is enough: the differences lie within
    // rows 20 to 23.
    EXPECT_GE(rows.front(), 24 - 4);
    barred.SendMessage(kit::BM_SETSTATE, 0, 0);
    plain.SendMessage(kit::BM_SETSTATE, 0, 0);
    EXPECT_TRUE(differingRows().empty());
}

TEST_F(ButtonTest, TheTooltipComesWithATextAndAWindowAndShowsWhileHot)
{
    // Declared before the buttons, so it outlives them, and the delay passes without real waiting.
    testkit::Clock clock;
    CZEButton early;
    early.SetTooltipText(u"Tip");
    EXPECT_EQ(early.GetToolTip(), nullptr); // no window yet
    CZEButton button;
    ASSERT_TRUE(button.Create(u"B", WS_VISIBLE, RECT{0, 0, 60, 24}, &m_parent, 7));
    // An empty text on a live window makes no tooltip object either, so callers have to expect
    // null from GetToolTip.
    button.SetTooltipText(u"");
    EXPECT_EQ(button.GetToolTip(), nullptr);
    button.SetTooltipText(u"Cut the clip");
    ASSERT_NE(button.GetToolTip(), nullptr);
    EXPECT_EQ(button.GetToolTip()->GetText(), u"Cut the clip");
    // A second text has to replace the first one on the tooltip.
    button.SetTooltipText(u"Split the clip");
    EXPECT_EQ(button.GetToolTip()->GetText(), u"Split the clip");
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    // The highlight comes with the move itself, the tooltip only after the delay.
    ASSERT_TRUE(button.IsHighlighted());
    EXPECT_FALSE(button.GetToolTip()->IsWindowVisible());
    clock.Advance(CZEButton::kTooltipDelay + 10);
    EXPECT_TRUE(button.GetToolTip()->IsWindowVisible());
    // x = 200 is beyond the 60 wide button, so one move ends the highlight and hides the tooltip.
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(200, 5));
    EXPECT_FALSE(button.IsHighlighted());
    EXPECT_FALSE(button.GetToolTip()->IsWindowVisible());
}

TEST_F(ButtonTest, TheDropImageButtonDrawsItsArrowAndGivesTheRestToTheImage)
{
    CZEXRDropImgButton button(0x222222);
    EXPECT_EQ(button.m_clrNormalFace, 0x353535u);
    EXPECT_EQ(button.m_clrHeldFace, 0x444444u);
    // The class sets the drop-down style itself; a plain CZEButton has to be given it by hand.
    EXPECT_TRUE(button.m_nStyle & ZE_BTN_STYLE_DROPDOWN);
    ASSERT_NE(button.m_pExtraPainter, nullptr);
    EXPECT_EQ(button.m_pExtraPainter->m_nOpenImage, 880);
    ASSERT_TRUE(button.Create(u"", WS_VISIBLE, RECT{0, 0, 100, 30}, &m_parent, 8));
    const QImage picture = testkit::Render(button);
    // The chevron's box: 16 wide, 7 in from the right, vertically centred.
    int marked = 0;
    // The box is columns 77 to 92 and rows 7 to 22, since (30 - 16) / 2 = 7. A pixel that differs
    // from the normal face counts as part of the arrow.
    for (int y = 7; y < 23; ++y)
        for (int x = 100 - 7 - 16; x < 100 - 7; ++x)
            marked += (picture.pixel(x, y) & 0xFFFFFF) != 0x353535u;
    // A low bound, so the check asks for a visible mark and not for an exact shape.
    EXPECT_GT(marked, 4);
    // The image button without the painter keeps that box plain.
    CZEXRoundImgButton plain(15, true, true, 0x222222);
    EXPECT_EQ(plain.m_clrNormalFace, 0x2D2D2Du);
    // The class starts with the normal face 0x2D2D2D. Giving it 0x353535 lets the same box be
    // compared with the same colour as before.
    plain.SetFaceColors(0x353535, 0x444444, 0x2D2D2D, 0x2D2D2D, false);
    ASSERT_TRUE(plain.Create(u"", WS_VISIBLE, RECT{0, 40, 100, 70}, &m_parent, 9));
    const QImage bare = testkit::Render(plain);
    // Here a single differing pixel ends the test, so the mark counted above must come from the
    // extra painter and not from the face.
    for (int y = 7; y < 23; ++y)
        for (int x = 100 - 7 - 16; x < 100 - 7; ++x)
            ASSERT_EQ(bare.pixel(x, y) & 0xFFFFFF, 0x353535u) << x << "," << y;
}

TEST_F(ButtonTest, TheRoundedIconTextRowsShowTheirOuterColourAndPressedFrame)
{
    CZERoundBDerIconTextButton bordered;
    // Red is the low byte of a COLORREF, so the outer colour 0x0000FF is read back from the image
    // as 0xFF0000.
    CZERoundIconTextButton round(0x0000FF, false);
    EXPECT_EQ(bordered.m_nHorzInset, 7);
    EXPECT_EQ(round.m_nHorzInset, 7);
    ASSERT_TRUE(bordered.Create(u"", WS_VISIBLE, RECT{0, 0, 80, 30}, &m_parent, 10));
    ASSERT_TRUE(round.Create(u"", WS_VISIBLE, RECT{0, 40, 80, 70}, &m_parent, 11));
    const QImage idle = testkit::Render(bordered);
    EXPECT_EQ(idle.pixel(0, 0) & 0xFFFFFF, 0x222222u);           // outside the rounded corner
    EXPECT_EQ(idle.pixel(40, 15) & 0xFFFFFF, 0x353535u);         // the face
    EXPECT_EQ(testkit::Render(round).pixel(0, 0) & 0xFFFFFF, 0xFF0000u); // COLORREF blue
    // Pushed: the frame record is drawn over the edge, which a frameless
    // twin leaves as it is.
    CZERoundBDerButton frameless(0x222222, false, false);
    // The same size as the bordered button, so the two pictures can be compared pixel by pixel.
    ASSERT_TRUE(frameless.Create(u"", WS_VISIBLE, RECT{0, 80, 80, 110}, &m_parent, 12));
    // (A pushed face of its own, since the frame's 0x444444 is also the
    // default pushed face.)
    for (CZESegBGButton* b : {static_cast<CZESegBGButton*>(&bordered), static_cast<CZESegBGButton*>(&frameless)}) {
        // Written straight to the field, which leaves the other face colours alone, and done
        // before the push is rendered.
        b->m_clrPushedFace = 0x101010;
        // Pushes the button without mouse input, so no pointer position is involved in what is
        // drawn.
        b->SendMessage(kit::BM_SETSTATE, 1, 0);
    }
    const QImage pushed = testkit::Render(bordered), twin = testkit::Render(frameless);
    // Confirms that the new pushed face is in use before the edges are compared; it differs from
    // the frame's 0x444444.
    EXPECT_EQ(pushed.pixel(40, 15) & 0xFFFFFF, 0x101010u);
    int framed = 0;
    // Compares the two outermost columns on both sides. Rows 8 to 21 keep clear of the rounded
    // corners, so a difference there comes from the frame's sides.
    for (int y = 8; y < 22; ++y)
        for (int x : {0, 1, 78, 79})
            framed += pushed.pixel(x, y) != twin.pixel(x, y);
    EXPECT_GT(framed, 0);
}

} // namespace
