// The play-information notice: its place near the pointer (flipped left and
// up at the work area's edges), the content's layout without a picture, the
// name's ampersands, the three time codes from the play-information pool,
// the colours from the notice, and leaving the pool. Runs at the process's
// scale.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ProcessScale.h"
#include "ZEPlayInfo.h"
#include "ZEPopupWnd.h"
#include "ZEScale.h"
#include "ZETrackPopupDlg.h"
#include "ZEUIResources.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

class TrackPopupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        EnsureProcessScale();
        // One 1920 x 1080 monitor with a 40-pixel task bar, at the scale's DPI.
        ScreenOverride screen;
        screen.dpi = Screen::GetDeviceCaps(LOGPIXELSX);
        screen.monitors.push_back({RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}});
        Screen::SetOverride(screen);
    }
    static void TearDownTestSuite()
    {
        if (!std::getenv("VX_WND_TEST_DPI"))
            Screen::ClearOverride();
    }
    void TearDown() override { testkit::DrainPosted(); }

    static int32_t Packed(int h, int m, int s, int f) { return int32_t(h | (m << 8) | (s << 16) | (f << 24)); }

    CZEUIResources m_resources;
    testkit::SpyParent m_owner{{}, 200, 100};
};

TEST_F(TrackPopupTest, TheNoticeStandsBelowRightOfThePointerAndFlipsAtTheEdges)
{
    const int ten = ZE_ScaleInt(10);
    const struct {
        POINT p;
        int x, y;
    } cases[] = {
        {{100, 100}, 100 + ten, 100 + 2 * ten},
        {{1850, 100}, 1850 + ten - 154 - ten, 100 + 2 * ten},  // near the right edge: to the left
        {{100, 1000}, 100 + ten, 1000 + 2 * ten - 124 - 2 * ten}, // near the bottom: above
        {{-50, -50}, 0, 0},                                     // before the work area: its edge
    };
    for (const auto& c : cases) {
        gdi::SIZE size{154, 124};
        const POINT at = ZE_PlacePopupNotice(c.p, size);
        EXPECT_EQ(at.x, c.x) << c.p.x << "," << c.p.y;
        EXPECT_EQ(at.y, c.y) << c.p.x << "," << c.p.y;
    }
    // A notice larger than the work area is limited to it less 2 pixels.
    gdi::SIZE huge{5000, 5000};
    ZE_PlacePopupNotice(POINT{10, 10}, huge);
    EXPECT_EQ(huge.cx, 1920 - ZE_ScaleInt(2));
    EXPECT_EQ(huge.cy, 1040 - ZE_ScaleInt(2));
}

TEST_F(TrackPopupTest, TheContentShowsTheNameAndFollowsThePlayInformation)
{
    const int listeners = ZE_GetPlayInfoPool().GetCount();
    {
        CZEPopupWnd notice(false, 0xFFFFFF, 0x1C1C1C, 0x232323);
        SZE_POPUP_PARAMS params;
        params.strText = u"Rock & Roll";
        ASSERT_TRUE(notice.Create(&m_owner, params, nullptr, POINT{300, 200}, nullptr));
        ASSERT_NE(notice.m_pDlg, nullptr);
        auto& dlg = dynamic_cast<CZETrackPopupDlg&>(*notice.m_pDlg);
        RECT window;
        notice.GetWindowRect(&window);
        EXPECT_EQ(window.Width(), ZE_ScaleInt(154));
        EXPECT_EQ(window.Height(), ZE_ScaleInt(124));
        EXPECT_EQ(window.left, 300 + ZE_ScaleInt(10));
        EXPECT_TRUE(IsWindowVisible(notice.GetSafeHwnd()));
        EXPECT_TRUE(GetWindowLong(notice.GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
        // The ampersand is doubled so that it shows as itself.
        EXPECT_EQ(dlg.m_title.GetWindowText(), u"Rock && Roll");
        // Without a picture the title starts 7 + 3 in.
        RECT title;
        dlg.m_title.GetWindowRect(&title);
        POINT origin{0, 0};
        dlg.ClientToScreen(&origin);
        EXPECT_EQ(title.left - origin.x, ZE_ScaleInt(7) + ZE_ScaleInt(3));
        // The labels in the accent, the values in the notice's text colour.
        EXPECT_EQ(dlg.m_startLabel.m_clrText, 0x5636F2u);
        EXPECT_EQ(dlg.m_endValue.m_clrText, 0xFFFFFFu);
        EXPECT_EQ(ZE_GetPlayInfoPool().GetCount(), listeners + 1);

        CZEPlayInfo info;
        info.start = Packed(0, 1, 2, 3);
        info.end = Packed(1, 22, 33, 29);
        info.length = Packed(12, 0, 59, 4);
        ZE_NotifyPlayInfo(info, 1); // another mask: not heard
        EXPECT_EQ(dlg.m_startValue.GetWindowText(), u"Rock && Roll");
        EXPECT_EQ(ZE_NotifyPlayInfo(info, 2), 1);
        EXPECT_EQ(dlg.m_startValue.GetWindowText(), u"00:01:02;03");
        EXPECT_EQ(dlg.m_endValue.GetWindowText(), u"01:22:33;29");
        EXPECT_EQ(dlg.m_lengthValue.GetWindowText(), u"12:00:59;04");
        EXPECT_EQ(dlg.m_title.GetWindowText(), u"Rock && Roll");
    }
    EXPECT_EQ(ZE_GetPlayInfoPool().GetCount(), listeners); // left the pool
    // An item notice without an item: nothing is made.
    CZEPopupWnd item(true, 0x222222, 0x111111, 0xAAAAAA);
    EXPECT_FALSE(item.Create(&m_owner, SZE_POPUP_PARAMS{}, nullptr, POINT{0, 0}, nullptr));
    EXPECT_EQ(item.GetTextColor(), 0xAAAAAAu);
}

TEST_F(TrackPopupTest, APictureMovesTheTitleRight)
{
    CZEPopupWnd notice(false, 0xFFFFFF, 0x1C1C1C, 0x232323);
    SZE_POPUP_PARAMS params;
    params.nPictureId = 3040; // a 9 x 9 picture
    params.ptContent = POINT{2, 1};
    params.strText = u"Clip";
    ASSERT_TRUE(notice.Create(&m_owner, params, nullptr, POINT{300, 200}, nullptr));
    auto& dlg = dynamic_cast<CZETrackPopupDlg&>(*notice.m_pDlg);
    EXPECT_EQ(dlg.m_rcPicture.left, ZE_ScaleInt(2 + 7));
    EXPECT_EQ(dlg.m_rcPicture.right, ZE_ScaleInt(2 + 9 + 7));
    EXPECT_EQ(dlg.m_rcPicture.top, ZE_ScaleInt(1 + 5));
    EXPECT_EQ(dlg.m_rcContent.right, ZE_ScaleInt(149 - 2));
}

} // namespace
