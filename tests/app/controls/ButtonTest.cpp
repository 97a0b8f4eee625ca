// The push-button family: face colours by class and state, the rounded
// corners of CZEXRoundButton, forwarding to the parent, and the drop-down
// release that dialogs drop as a click.
#include <gtest/gtest.h>

#include "ZEButton.h"
#include "ZEButtonFaces.h"
#include "ZEDialog.h"
#include "ZEUIResources.h"
#include "ui/DialogTemplates.h"
#include "ui/Input.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;
using kit::ButtonPaint;

// Turns a state name into the paint flags that the face and tint checks pass in. A name that
// matches none of the five, such as "normal", leaves all these flags false, so a misspelt state
// would silently test the normal look.
ButtonPaint State(const char* name)
{
    ButtonPaint s;
    // Copied into a string so that == compares the text; on two char pointers it would compare
    // addresses.
    const std::string n = name;
    s.pushed = n == "pushed";
    s.held = n == "held";
    // "pushed" sets hot as well, so the pushed cases also check which face wins when both flags
    // are set: pushedFace must give 0x123456 there, not its hot 0x444444.
    s.hot = n == "hot" || n == "pushed";
    s.captured = n == "captured";
    s.disabled = n == "disabled";
    return s;
}

TEST(ButtonFaces, FaceColourByClassAndState)
{
    CZESegBGButton plain(0x222222, false);
    CZERoundButton pushedFace(0x222222, false, false, 0x123456);
    CZEXRoundButton xround(15, true, true, 0x222222);
    CZESegBGButton noFaces(0x222222, false);
    // With all four colours withdrawn, normal and pushed must still give 0x353535 and 0x444444,
    // but disabled gives the normal 0x353535 instead of plain's 0x2D2D2D.
    noFaces.SetFaceColors(ZE_NO_COLOR, ZE_NO_COLOR, ZE_NO_COLOR, ZE_NO_COLOR, false);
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
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.button->FaceColor(State(c.state)), c.face) << c.state;
    // The glyph tint follows the text colours.
    EXPECT_EQ(plain.GlyphTint(State("held")), 0x666666u);
    EXPECT_EQ(plain.GlyphTint(State("hot")), 0xFFFFFFu);
    EXPECT_EQ(plain.GlyphTint(State("disabled")), 0x444444u);
}

// The application is set up once per suite, before any fixture object exists, because the
// resources and the spy parent are members and are built before SetUp could run. TearDown drains
// posted messages while both are still alive; buttons local to a test are already gone by then.
class ButtonTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void TearDown() override { testkit::DrainPosted(); }
    CZEUIResources m_resources;
    testkit::SpyParent m_parent;
};

TEST_F(ButtonTest, XRoundMaskThreeRoundsOnlyTheTopCorners)
{
    // Mask 3 leaves bits 4 and 8 clear, and the two bottom corners must then show the face colour
    // right to the edge. The outer colour differs strongly from the face, so one corner pixel
    // tells rounded from square.
    CZEXRoundButton button(3, true, true, 0xFF0000);
    ASSERT_TRUE(button.Create(u"", WS_VISIBLE, RECT{0, 0, 60, 30}, &m_parent, 5));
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
    button.m_nForwardBits = ZE_FWD_DOWN;
    ASSERT_TRUE(button.Create(u"Go", WS_VISIBLE, RECT{20, 30, 80, 60}, &m_parent, 5));
    // Starts true so that the check below fails if the handler never runs; only a forward that
    // arrives before the button is pushed makes it false.
    bool pushedWhenForwarded = true;
    m_parent.onMessage = [&](const testkit::SpyMessage& m) {
        if (m.message == WM_LBUTTONDOWN)
            pushedWhenForwarded = button.IsPushed();
    };
    // Drops what the parent recorded during creation, so the count below covers this press alone.
    m_parent.Clear();
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
    ASSERT_EQ(m_parent.Of(WM_LBUTTONDOWN).size(), 1u);
    // The button's origin (20, 30) is added to the press at (5, 6), giving (25, 36) in the parent.
    EXPECT_EQ(m_parent.Of(WM_LBUTTONDOWN)[0].lParam, MAKELPARAM(25, 36));
    EXPECT_FALSE(pushedWhenForwarded);
    EXPECT_TRUE(button.IsPushed());
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 6));
    EXPECT_TRUE(m_parent.Of(WM_LBUTTONUP).empty()); // bit 4 not set
}

// Counts OK commands without calling the base handler, so the dialog does nothing else on OK and
// both clicks of the test meet it in the same state.
class CountingDialog : public CZEDialog {
public:
    CountingDialog() : CZEDialog(9801, nullptr) {}
    int oks = 0;
    void OnOK() override { ++oks; }
};

TEST_F(ButtonTest, TheDropDownReleaseIsDroppedByTheDialog)
{
    // The template is registered under 9801 before the dialog is created, since Create is given
    // only that id.
    DialogTemplate tmpl;
    tmpl.id = 9801;
    tmpl.style = WS_POPUP;
    tmpl.units = RECT{0, 0, 100, 60};
    tmpl.file = "test";
    DialogTemplates::Add(tmpl);
    CountingDialog dialog;
    ASSERT_TRUE(dialog.Create(9801, nullptr));
    CZEButton button;
    button.m_nStyle |= ZE_BTN_STYLE_DROPDOWN;
    // The IDOK id routes the button's click to OnOK, which makes the counter show whether a click
    // got through.
    ASSERT_TRUE(button.Create(u"Menu", WS_VISIBLE, RECT{0, 0, 60, 20}, &dialog, kit::IDOK));
    // An ordinary click is a command.
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(button.GetDropState(), 0u);
    EXPECT_EQ(dialog.oks, 1);
    // Pressed again while pushed (its menu open): the release closes it and
    // carries the swallow-click mark, so the dialog drops the click.
    button.SendMessage(kit::BM_SETSTATE, 1, 0);
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // The press only records that the menu was open; the state moves on to closing at the release.
    EXPECT_EQ(button.GetDropState(), 0x1u);
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(button.GetDropState(), ZE_DROP_STATE_CLOSING);
    // Still 1 from the ordinary click: the second release added nothing.
    EXPECT_EQ(dialog.oks, 1);
}

} // namespace

namespace {

// Two buttons share the size 90 x 26 and the third is 120 wide, so the test can tell faces made
// for each size from one face used for all. The buttons are created first, which gives them their
// sizes before the faces are set.
TEST_F(ButtonTest, ABatchOfButtonsGetsTheRoundedFacesBySize)
{
    ui::kit::Button a, b, c;
    ASSERT_TRUE(a.Create(u"A", WS_VISIBLE, RECT{0, 0, 90, 26}, &m_parent, 1));
    ASSERT_TRUE(b.Create(u"B", WS_VISIBLE, RECT{0, 30, 90, 56}, &m_parent, 2));
    ASSERT_TRUE(c.Create(u"C", WS_VISIBLE, RECT{0, 60, 120, 86}, &m_parent, 3));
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
    // Compares the pixels, so it holds whether the two buttons share one image or have equal
    // copies.
    EXPECT_EQ(face, b.GetBGImage(kit::Button::kImageNormal));
    EXPECT_EQ(c.GetBGImage(kit::Button::kImageNormal).size(), QSize(120, 26));
    // The rounded corner shows the background, the middle the face colours.
    EXPECT_EQ(face.pixel(0, 0) & 0xFFFFFF, 0x222222u);
    // (45, 13) is the middle of the 90 x 26 face, well away from the rounded corners.
    EXPECT_EQ(face.pixel(45, 13) & 0xFFFFFF, 0x353535u);
    EXPECT_EQ(a.GetBGImage(kit::Button::kImageHot).pixel(45, 13) & 0xFFFFFF, 0x444444u);
}

} // namespace
