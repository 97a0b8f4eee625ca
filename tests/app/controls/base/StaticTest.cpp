// CZEStatic and CZETimeStatic: the picture fit (with pictures of no size),
// drawing into the window, not-owned bitmaps, the tooltip while the pointer
// rests on the label, the three time formats and the ideal size.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ZEStatic.h"
#include "ZEToolTipCtrl.h"
#include "ui/DialogTemplates.h"
#include "ZEUIFont.h"
#include "ui/Input.h"
#include "ui/testkit/Clock.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

// Labels are locals of the tests and m_parent is a member, so the parent outlives its children.
class StaticTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void TearDown() override { testkit::DrainPosted(); }
    testkit::SpyParent m_parent;
};

// The fit takes the tighter side, rounds the other down to an even number and centres it. For 30 x
// 10 in a 100 x 50 area at (10, 10), the width limits: 100 * 10 / 30 = 33, made 32, and the top is
// 10 + (50 - 32) / 2 = 19, the bottom 51. For 100 x 51 in 101 x 50, the height limits: the width
// is 98 and the left edge 1.
TEST(StaticFit, AspectFitsAreEvenCentredAndSkipEmptyPictures)
{
    struct Case {
        RECT area;
        int w, h;
        bool keep;
        // An all-zero rectangle stands for nothing to draw; it is also the answer without the
        // aspect fit when the picture has no size.
        RECT drawn;
    } const cases[] = {
        {{0, 0, 100, 50}, 200, 200, true, {25, 0, 75, 50}},
        {{0, 0, 101, 50}, 100, 51, true, {1, 0, 99, 50}},
        {{10, 10, 110, 60}, 30, 10, true, {10, 19, 110, 51}},
        {{0, 0, 100, 50}, 200, 200, false, {0, 0, 100, 50}},
        {{0, 0, 10, 50}, 1, 50, true, {4, 0, 5, 50}}, // a width of 1 stays odd
        // A picture without width or height is not drawn (no 0/0 fit).
        {{0, 0, 100, 50}, 0, 0, true, {}},
        {{0, 0, 100, 50}, 0, 20, true, {}},
        {{0, 0, 100, 50}, 20, 0, true, {}},
        {{0, 0, 100, 50}, 0, 0, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZE_FitStaticPicture(c.area, c.w, c.h, c.keep), c.drawn) << c.w << "x" << c.h << " " << c.keep;
}

TEST_F(StaticTest, APictureIsDrawnFittedAndAnEmptyOneNotAtAll)
{
    CZEStatic label;
    ASSERT_TRUE(label.Create(u"", WS_VISIBLE, RECT{0, 0, 100, 50}, &m_parent, 1));
    auto red = std::make_unique<QImage>(200, 200, QImage::Format_ARGB32_Premultiplied);
    red->fill(QColor(255, 0, 0));
    // The label takes the image over, so red is null after this call.
    label.SetImage(std::move(red), true);
    // Green is the middle byte, so the value reads the same as a COLORREF and as an image pixel.
    label.m_clrBackground = 0x00FF00;
    QImage picture = testkit::Render(label);
    EXPECT_EQ(picture.pixel(50, 25) & 0xFFFFFF, 0xFF0000u);
    // The 50 x 50 fit covers columns 25 to 74.
    EXPECT_EQ(picture.pixel(10, 25) & 0xFFFFFF, 0x00FF00u); // outside the 50 x 50 fit
    // A default QImage is an object without size, not a null pointer, so this goes through the fit
    // with 0 x 0 and leaves the background showing.
    label.SetImage(std::make_unique<QImage>(), true);
    label.Invalidate();
    picture = testkit::Render(label);
    EXPECT_EQ(picture.pixel(50, 25) & 0xFFFFFF, 0x00FF00u);
}

TEST_F(StaticTest, CentreImageStyleCentresTheTextLineVertically)
{
    const struct {
        uint32_t style;
        bool centred;
    } cases[] = {{WS_VISIBLE, false}, {WS_VISIBLE | SS_CENTERIMAGE, true}};
    for (const auto& c : cases) {
        CZEStatic label;
        ASSERT_TRUE(label.Create(u"Mg", c.style, RECT{0, 0, 120, 80}, &m_parent, 1));
        label.m_clrBackground = 0x000000;
        label.m_clrText = 0xFFFFFF;
        const QImage picture = testkit::Render(label);
        // -1 means that no text row has been found yet. The scan then keeps the first and the last
        // row holding a bright pixel, white text on black.
        int top = -1, bottom = -1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGreen(picture.pixel(x, y)) > 128) {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
        // Stops here if no text was drawn, since the distances below would mean nothing with top
        // at -1.
        ASSERT_GE(top, 0) << c.centred;
        const int above = top, below = picture.height() - 1 - bottom;
        // The style centres the line box, not the ink of the letters, so the two margins may
        // differ by a few rows.
        if (c.centred)
            EXPECT_LE(std::abs(above - below), 8) << above << " " << below;
        else
            EXPECT_GT(below - above, 30) << above << " " << below;
        label.DestroyWindow();
    }
}

TEST_F(StaticTest, ReleasingANotOwnedBitmapLeavesItToItsGiver)
{
    // The test owns this bitmap throughout and has to delete it itself at the end.
    gdi::HBITMAP bitmap = gdi::CreateBitmap32(10, 10);
    ASSERT_NE(bitmap, nullptr);
    {
        // The inner scope makes the destructor run before the bitmap is read again.
        CZEStatic label;
        // The second argument says whether the label owns the bitmap, the third whether it keeps
        // the aspect; together they give the two flags checked next.
        label.SetBitmap(bitmap, false, true);
        EXPECT_EQ(label.m_nPictureFlags, ZE_STATIC_NOT_OWNED | ZE_STATIC_KEEP_ASPECT);
        label.ReleaseImage();
        EXPECT_EQ(label.m_nPictureFlags, 0);
        EXPECT_EQ(label.m_hBitmap, nullptr);
        label.SetBitmap(bitmap, false, false);
    } // the destructor releases it too, still without deleting
    EXPECT_EQ(bitmap->Width(), 10);
    gdi::DeleteObject(bitmap);
}

TEST_F(StaticTest, TheTooltipShowsWhileThePointerRestsOnTheLabel)
{
    // Declared before the labels, so it is still there when they are destroyed.
    testkit::Clock clock;
    CZEStatic early;
    early.SetTooltipText(u"Tip");
    EXPECT_EQ(early.GetToolTip(), nullptr); // no window yet
    CZEStatic label;
    ASSERT_TRUE(label.Create(u"/media/a.mp4", WS_VISIBLE, RECT{0, 0, 100, 20}, &m_parent, 1));
    // Without a tooltip the label has no need to notice the pointer leaving, so it must not take
    // the mouse capture.
    label.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)); // no tooltip: nothing held
    EXPECT_EQ(GetCapture(), nullptr);
    label.SetTooltipText(u"/media/long & path/a.mp4");
    ASSERT_NE(label.GetToolTip(), nullptr);
    EXPECT_EQ(label.GetToolTip()->GetText(), u"/media/long & path/a.mp4");
    label.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(label.GetToolTip()->IsWindowVisible());
    // The move only starts the delay; passing it on the test clock is what shows the tooltip.
    clock.Advance(CZEStatic::kTooltipDelay + 10);
    EXPECT_TRUE(label.GetToolTip()->IsWindowVisible());
    // x = 150 is beyond the 100 wide label. Such a move hides the tooltip and must also give the
    // capture back, or other windows would get no mouse input.
    label.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(150, 5)); // left the label
    EXPECT_FALSE(label.GetToolTip()->IsWindowVisible());
    EXPECT_EQ(GetCapture(), nullptr);
    // Leaving before the delay shows nothing.
    label.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    label.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 40));
    // The full delay passes after the pointer has left below the 20 high label, which shows that
    // the pending tooltip was cancelled and not merely late.
    clock.Advance(CZEStatic::kTooltipDelay + 10);
    EXPECT_FALSE(label.GetToolTip()->IsWindowVisible());
    // An empty text removes the tooltip object itself, so a pointer from GetToolTip must not be
    // kept across this call.
    label.SetTooltipText(u"");
    EXPECT_EQ(label.GetToolTip(), nullptr);
}

TEST_F(StaticTest, TimeStaticFormatsAndIdealSize)
{
    CZETimeStatic time;
    ASSERT_TRUE(time.Create(u"", WS_VISIBLE, RECT{0, 0, 120, 20}, &m_parent, 2));
    EXPECT_EQ(time.m_clrText, 0x444444u);
    time.m_nHours = 1;
    time.m_nMinutes = 2;
    time.m_nSeconds = 3;
    time.m_nFrames = 4;
    struct Case {
        int mode;
        std::u16string text;
    } const cases[] = {{1, u"01:02:03;04"}, {2, u"01:02:03.04"}, {0, u"01:02:03"}, {7, u"01:02:03;04"}};
    // The fields are set directly, so UpdateText has to be called to bring them into the window
    // text. Mode 7 shows that an unknown mode is written like mode 1.
    for (const Case& c : cases) {
        time.m_nMode = c.mode;
        time.UpdateText();
        EXPECT_EQ(time.GetWindowText(), c.text) << c.mode;
    }
    gdi::SIZE size{};
    // No font has been set yet, so there is nothing to measure with and the call reports failure.
    EXPECT_FALSE(time.CalcIdealSize(size));
    // The cache has to exist before a font is asked of it.
    ZE_CreateUIFontCache();
    const gdi::HFONT font = ZE_GetUIFont(9, 0);
    time.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    time.m_nMode = 0;
    ASSERT_TRUE(time.CalcIdealSize(size));
    // The size follows m_nMode: mode 0 is measured without frames, though the test has not called
    // UpdateText since mode 7. The margin is 6 in both directions.
    EXPECT_EQ(size.cx, ZE_GetTextWidth(u"00:00:00", font) + 6);
    EXPECT_EQ(size.cy, ZE_GetFontLineHeight(font) + 6);
    // Takes the font out of the label before the cache that supplied it is released, so the label
    // is not left with a stale handle.
    time.SendMessage(WM_SETFONT, 0, 0);
    ZE_ReleaseUIFontCache();
}

} // namespace
