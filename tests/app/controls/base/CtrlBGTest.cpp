// The skinned controls' mix-ins: the chevron's room and state table, and the
// non-client frame from the background and frame records.
#include <gtest/gtest.h>

#include <memory>

#include "ZECtrlBG.h"
#include "ZEUIResources.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"
#include "ui/Window.h"

namespace {

using namespace ui;

class CtrlBGTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testkit::EnsureApp(); }
    void TearDown() override { testkit::DrainPosted(); }
    CZEUIResources m_resources; // the generated PNGs of the data folder
};

TEST_F(CtrlBGTest, TheChevronTakesSevenSixteenSevenFromTheRight)
{
    QImage surface(200, 40, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    gdi::Dc dc(&surface, QPoint(0, 0), QRegion(0, 0, 200, 40));
    CZECtrlDrapOper arrow;
    gdi::RECT rect{10, 0, 110, 30};
    arrow.Draw(&dc, rect, 0);
    EXPECT_EQ(rect, (gdi::RECT{10, 0, 80, 30})); // 100 - 7 - 16 - 7 = 70
    // The arrow stands in its box, vertically centred.
    bool drawn = false;
    for (int x = 87; x < 103; ++x)
        for (int y = 7; y < 23; ++y)
            drawn = drawn || qAlpha(surface.pixel(x, y)) > 0;
    EXPECT_TRUE(drawn);
    EXPECT_EQ(qAlpha(surface.pixel(85, 15)), 0);
    // A picture that cannot be loaded leaves the rectangle alone.
    arrow.m_nNormalImage = 99999;
    gdi::RECT untouched{0, 0, 100, 30};
    arrow.Draw(&dc, untouched, 0);
    EXPECT_EQ(untouched, (gdi::RECT{0, 0, 100, 30}));
}

TEST(CtrlExtOper, StateBitsPickTheImage)
{
    CZECtrlExtOper arrow(880);
    struct Case {
        uint32_t state;
        int image;
    } const cases[] = {
        {0, 873}, {ZE_EXT_DISABLED | ZE_EXT_HOT, 3342}, {ZE_EXT_HOT | ZE_EXT_HOT2, 872}, {ZE_EXT_HOT2, 872},
        {ZE_EXT_OPEN, 880}, {ZE_EXT_OPEN | ZE_EXT_HOT, 880},
    };
    for (const Case& c : cases)
        EXPECT_EQ(arrow.ImageForState(c.state), c.image) << c.state;
    // A rule without an image gives way to the next one.
    arrow.m_nDisabledImage = 0;
    EXPECT_EQ(arrow.ImageForState(ZE_EXT_DISABLED | ZE_EXT_OPEN), 880);
    EXPECT_EQ(arrow.ImageForState(ZE_EXT_DISABLED), 873);
    EXPECT_EQ(CZECtrlDrapOper().m_nOpenImage, 880);
}

TEST_F(CtrlBGTest, SettersDropTheFrameAndTheFrameShowsTheRecords)
{
    CZECtrlBG bg(0xFF0000);
    bg.SetDefaultBackground();
    bg.m_pFrameImage = std::make_unique<CZE1SegImgData>();
    bg.SetBackgroundImage(3333, 5);
    EXPECT_EQ(bg.m_pFrameImage, nullptr);
    EXPECT_NE(dynamic_cast<CZE1SegImgXWayData*>(bg.m_pBGImage.get()), nullptr);
    const int three[] = {3334, 3335, 3334};
    bg.m_pFrameImage = std::make_unique<CZE1SegImgData>();
    bg.SetBackground3Seg(three, true);
    EXPECT_EQ(bg.m_pFrameImage, nullptr);
    EXPECT_NE(dynamic_cast<CZEVert3SegImgData*>(bg.m_pBGImage.get()), nullptr);

    testkit::SpyParent parent;
    const HWND control = CreateWindowEx(WS_EX_CLIENTEDGE, u"STATIC", u"", WS_CHILD | WS_VISIBLE, 10, 10, 60, 30,
                                        parent, 1, nullptr);
    ASSERT_NE(control, nullptr);
    // Without a background record the whole frame takes the colour.
    CZECtrlBG plain(0xFF0000);
    plain.DrawNcFrame(control, 0x00FF00, 0xFFFFFFFFu);
    const QImage* surface = GetWindowSurface(control);
    EXPECT_EQ(surface->pixel(0, 0) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(surface->pixel(1, 15) & 0xFFFFFF, 0x00FF00u);
    // With the rounded default the corner outside the shape shows the outer
    // colour and the edges the tint.
    CZECtrlBG rounded(0xFF0000);
    rounded.SetDefaultBackground();
    rounded.DrawNcFrame(control, 0x00FF00, 0xFFFFFFFFu);
    EXPECT_EQ(surface->pixel(0, 0) & 0xFFFFFF, 0x0000FFu); // COLORREF 0xFF0000 is blue
    EXPECT_EQ(surface->pixel(0, 15) & 0xFFFFFF, 0x00FF00u);
    DestroyWindow(control);
}

} // namespace
