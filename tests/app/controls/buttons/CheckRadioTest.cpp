// Check boxes, radio buttons and the chain link: the picture of each state,
// custom pictures, the disabled label colour, and the box column at 1.5.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QPainter>

#include "ZECheckRadioButton.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ui/DialogTemplates.h"
#include "ui/Screen.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;
using kit::ButtonPaint;

// Turns four flags into the paint state that ImageForState and GetStateTextColor take, so a case
// can be written as plain booleans. check gets only 0 or 1, and pushed may be left out by cases
// that don't hold the button down.
ButtonPaint Paint(bool checked, bool hot, bool disabled, bool pushed = false)
{
    ButtonPaint s;
    s.check = checked ? 1 : 0;
    s.hot = hot;
    s.disabled = disabled;
    s.pushed = pushed;
    return s;
}

class CheckRadioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    // Runs while m_parent still exists, so messages posted by one test are delivered before the
    // fixture goes and can't reach the next test.
    void TearDown() override { testkit::DrainPosted(); }
    CZEUIResources m_resources;
    testkit::SpyParent m_parent;
};

TEST_F(CheckRadioTest, EachStateShowsItsPicture)
{
    CZECheckRadioButton check, radio;
    CZEChainRadioButton chain;
    ASSERT_TRUE(check.Create(u"Check", BS_AUTOCHECKBOX | WS_VISIBLE, RECT{0, 0, 120, 20}, &m_parent, 1));
    ASSERT_TRUE(radio.Create(u"Radio", BS_AUTORADIOBUTTON | WS_VISIBLE, RECT{0, 30, 120, 50}, &m_parent, 2));
    ASSERT_TRUE(chain.Create(u"", BS_AUTOCHECKBOX | WS_VISIBLE, RECT{0, 60, 20, 80}, &m_parent, 3));
    // Each row names the control, the flags handed to Paint and the picture id expected back.
    // ImageForState gets the state as an argument, so no window has to be hovered or disabled for
    // these cases.
    struct Case {
        CZECheckRadioButton* button;
        bool checked, hot, disabled;
        int image;
    } const cases[] = {
        {&check, false, false, false, 742}, {&check, false, true, false, 741}, {&check, false, false, true, 740},
        {&check, true, false, false, 743},  {&check, true, true, false, 745},  {&check, true, false, true, 744},
        {&check, true, true, true, 744}, // hot counts only when enabled
        {&radio, false, false, false, 748}, {&radio, true, true, false, 751}, {&radio, true, false, true, 750},
        {&chain, true, true, false, 3419},  {&chain, false, false, true, 3422}, {&chain, true, false, false, 3420},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.button->ImageForState(Paint(c.checked, c.hot, c.disabled)), c.image) << c.image;
    // The disabled label is dark grey, every other state the same grey.
    EXPECT_EQ(check.GetStateTextColor(Paint(true, false, true)), 0x444444u);
    EXPECT_EQ(check.GetStateTextColor(Paint(true, true, false)), 0xAAAAAAu);
    EXPECT_EQ(check.GetStateTextColor(Paint(false, false, false, true)), 0xAAAAAAu);
    // The picture 744 is what a disabled checked box shows.
    check.SetCheck(1);
    // Until here the state was passed in. Now the window itself is checked and disabled, so the
    // drawing has to arrive at the state that Paint(true, false, true) describes.
    EnableWindow(check, FALSE);
    const QImage shown = testkit::Render(check);
    ZEImagePtr expected = ZE_LoadScaledPngResource(744);
    // Must stop the test on a null or empty picture, because *expected is dereferenced below.
    ASSERT_TRUE(expected && !expected->isNull());
    // The expected box is the picture drawn over the 0x353535 ground, so its translucent pixels
    // blend as on the control. QImage equality also compares the format, which therefore has to
    // match that of the rendered image.
    QImage composed(20, 20, QImage::Format_ARGB32_Premultiplied);
    composed.fill(QColor(0x35, 0x35, 0x35));
    {
        // The inner block ends the painter before composed is compared.
        QPainter painter(&composed);
        painter.drawImage(0, 0, *expected);
    }
    EXPECT_EQ(shown.copy(0, 0, 20, 20), composed);
}

TEST_F(CheckRadioTest, CustomPicturesFollowTheirRules)
{
    CZECheckRadioButton check;
    ASSERT_TRUE(check.Create(u"", BS_AUTOCHECKBOX | WS_VISIBLE, RECT{0, 0, 20, 20}, &m_parent, 1));
    // Only the returned ids are compared and nothing is drawn, so 10 to 14 serve as plain markers.
    check.m_nCustomNormal = 10;
    check.m_nCustomHot = 11;
    check.m_nCustomPressed = 12;
    struct Case {
        ButtonPaint state;
        int image;
    } const cases[] = {
        {Paint(false, false, true), 10},       {Paint(false, true, false), 11}, {Paint(false, true, false, true), 12},
        {Paint(true, false, false), 10}, // no checked picture: the normal one
        {Paint(false, false, false), 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check.ImageForState(c.state), c.image);
    check.m_nCustomChecked = 13;
    check.m_nCustomDisabled = 14;
    // With all five set, the order of precedence shows: checked beats hot (13, not 11), and
    // disabled beats checked (14, not 13).
    EXPECT_EQ(check.ImageForState(Paint(true, true, false)), 13);
    EXPECT_EQ(check.ImageForState(Paint(true, false, true)), 14);
}

// The factor is set once per process: this runs in its own (VX_WND_TEST_DPI).
TEST(CheckRadioScaled, TheBoxColumnIsThirtyAndTheLabelStartsAtThirtySix)
{
    const char* dpi = std::getenv("VX_WND_TEST_DPI");
    if (!dpi)
        GTEST_SKIP() << "runs in its own process with VX_WND_TEST_DPI=144";
    testkit::EnsureApp();
    ScreenOverride screen;
    screen.dpi = std::atoi(dpi);
    screen.monitors.push_back({RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}});
    // The override has to be in place before info.Init(), since the factor comes from its dpi: 144
    // / 96 = 1.5.
    Screen::SetOverride(screen);
    CZEScaleInfo info;
    info.Init();
    ASSERT_DOUBLE_EQ(ZE_GetScaleFactor(), 1.5);
    CZEUIResources resources;
    testkit::SpyParent parent;
    CZECheckRadioButton check;
    ASSERT_TRUE(check.Create(u"", BS_AUTOCHECKBOX | WS_VISIBLE, RECT{0, 0, 100, 30}, &parent, 1));
    EXPECT_EQ(ZE_ScaleInt(CZECheckRadioButton::kBox), 30);
    EXPECT_EQ(check.LabelLeft(), 36);
    // The 20 x 20 picture is drawn at 30 x 30.
    const QImage shown = testkit::Render(check);
    // Row 15 is the middle of the 30-pixel window, and the loop keeps the last x that differs from
    // the ground. An unscaled picture would end at 19 at the latest, so passing 20 proves the
    // enlargement. If nothing is drawn, right stays -1 and the check fails.
    int right = -1;
    for (int x = 0; x < 40; ++x)
        if ((shown.pixel(x, 15) & 0xFFFFFF) != 0x353535u)
            right = x;
    EXPECT_GT(right, 20);
    EXPECT_LT(right, 30);
    Screen::ClearOverride();
}

} // namespace
