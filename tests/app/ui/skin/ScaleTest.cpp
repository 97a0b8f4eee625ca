// The UI scale factor and the default window metrics for one screen per
// process: VX_TEST_SCREEN names the case (96dpi when unset), because the
// factor is set once per process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ui/Screen.h"
#include "ZEScale.h"

namespace {

struct ScreenCase {
    const char* name;
    int dpi;
    int monitorWidth, monitorHeight;
    double factor;
    int scaled18, scaled7;
    int windowWidth, windowHeight, fitFlags, lowerPane, paneWidth, paneHeight;
};

// Window sizes are less twice the fixed frame (3 pixels). A window made lower
// than its default lowers the upper panes in proportion; the timeline keeps
// its minimum (the height of its default tracks).
constexpr ScreenCase kCases[] = {
    {"96dpi", 96, 1920, 1080, 1.0, 18, 7, 1274, 889, 0, 315, 577, 448},
    {"100dpi", 100, 1920, 1080, 1.0, 18, 7, 1274, 889, 0, 315, 577, 448}, // 1.0417 is taken as 1
    {"120dpi", 120, 1920, 1080, 1.25, 23, 9, 1594, 1074, 2, 394, 721, 540},
    {"144dpi", 144, 1920, 1080, 1.5, 27, 11, 1914, 1074, 2, 473, 866, 540},
    {"1366x768", 96, 1366, 768, 1.0, 18, 7, 1274, 762, 2, 315, 577, 384},
    {"800x600", 96, 800, 600, 1.0, 18, 7, 1274, 714, 1, 315, 577, 360},
};

const ScreenCase& CurrentCase()
{
    const char* name = std::getenv("VX_TEST_SCREEN");
    for (const ScreenCase& c : kCases)
        if (name && std::string(name) == c.name)
            return c;
    return kCases[0];
}

class UIScale : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const ScreenCase& c = CurrentCase();
        ui::ScreenOverride screen;
        screen.dpi = c.dpi;
        screen.monitors.push_back({gdi::RECT{0, 0, c.monitorWidth, c.monitorHeight}, gdi::RECT{0, 0, c.monitorWidth, c.monitorHeight - 40}});
        ui::Screen::SetOverride(screen);
        s_info.Init();
    }

    static CZEScaleInfo s_info;
};

CZEScaleInfo UIScale::s_info;

TEST_F(UIScale, FactorAndScaledLengths)
{
    const ScreenCase& c = CurrentCase();
    EXPECT_EQ(ZE_GetScaleFactor(), c.factor) << c.name;
    EXPECT_EQ(s_info.m_dScale, c.factor);
    EXPECT_EQ(ZE_ScaleInt(18), c.scaled18);
    EXPECT_EQ(ZE_ScaleInt(7), c.scaled7);
    EXPECT_FLOAT_EQ(ZE_ScaleFloat(10.0f), static_cast<float>(10.0 * c.factor));
    gdi::RECT rect{18, 7, 18, 7};
    ZE_ScaleRect(rect);
    EXPECT_EQ(rect, (gdi::RECT{c.scaled18, c.scaled7, c.scaled18, c.scaled7}));
    gdi::SIZE size{7, 18};
    ZE_ScaleSize(size);
    EXPECT_EQ(size.cx, c.scaled7);
    EXPECT_EQ(size.cy, c.scaled18);
}

TEST_F(UIScale, DefaultWindowMetrics)
{
    const ScreenCase& c = CurrentCase();
    EXPECT_EQ(s_info.m_nWindowWidth, c.windowWidth) << c.name;
    EXPECT_EQ(s_info.m_nWindowHeight, c.windowHeight);
    EXPECT_EQ(s_info.m_nFitFlags, c.fitFlags);
    EXPECT_EQ(s_info.m_nLowerPaneHeight, c.lowerPane);
    EXPECT_EQ(s_info.m_nPaneWidth, c.paneWidth);
    EXPECT_EQ(s_info.m_nPaneHeight, c.paneHeight);
    EXPECT_FLOAT_EQ(s_info.m_fPaneWidthRatio, float(c.paneWidth) / float(c.windowWidth));
    EXPECT_FLOAT_EQ(s_info.m_fPaneHeightRatio, float(c.paneHeight) / float(c.windowHeight));
}

TEST_F(UIScale, ScreenReportsTheOverride)
{
    const ScreenCase& c = CurrentCase();
    EXPECT_EQ(ui::Screen::GetDeviceCaps(ui::LOGPIXELSX), c.dpi);
    EXPECT_EQ(ui::Screen::GetDeviceCaps(ui::LOGPIXELSY), c.dpi);
    EXPECT_EQ(ui::Screen::GetSystemMetrics(ui::SM_CXSCREEN), c.monitorWidth);
    EXPECT_EQ(ui::Screen::GetSystemMetrics(ui::SM_CYFIXEDFRAME), ui::kFixedFrame);
    EXPECT_EQ(ui::Screen::GetSystemMetrics(ui::SM_CMONITORS), 1);
    ui::Monitor found;
    ASSERT_TRUE(ui::Screen::MonitorFromPoint(gdi::POINT{-50, 20}, found)); // nearest
    EXPECT_EQ(found.whole.right, c.monitorWidth);
    EXPECT_EQ(found.work.bottom, c.monitorHeight - 40);
}

} // namespace
