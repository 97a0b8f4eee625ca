// The screen without an override: Qt's offscreen screen at a device pixel
// ratio of 1 reads as one 96 DPI monitor.
#include <gtest/gtest.h>

#include "GuiApp.h"
#include "ui/Screen.h"

namespace {

TEST(ScreenFromQt, OffscreenIsOneMonitorAt96Dpi)
{
    vxtest::EnsureGuiApp();
    ui::Screen::ClearOverride();
    EXPECT_EQ(ui::Screen::GetDeviceCaps(ui::LOGPIXELSX), 96);
    EXPECT_EQ(ui::Screen::GetDeviceCaps(ui::LOGPIXELSY), 96);
    EXPECT_EQ(ui::Screen::GetDeviceCaps(2), 0); // an index the program does not read
    EXPECT_GT(ui::Screen::GetDeviceCaps(ui::BITSPIXEL), 8); // never the plain display mode offscreen
    const std::vector<ui::Monitor> monitors = ui::Screen::Monitors();
    ASSERT_FALSE(monitors.empty());
    EXPECT_FALSE(monitors[0].whole.IsEmpty());
    EXPECT_EQ(ui::Screen::GetSystemMetrics(ui::SM_CXSCREEN), monitors[0].whole.Width());
    EXPECT_EQ(ui::Screen::GetSystemMetrics(ui::SM_CXFIXEDFRAME), 3);
    EXPECT_EQ(ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL), 17);
    EXPECT_EQ(ui::Screen::GetSystemMetrics(9999), 0);
}

TEST(ScreenFromQt, NoMonitorAnswersFalse)
{
    ui::Screen::SetOverride(ui::ScreenOverride{});
    ui::Monitor monitor;
    EXPECT_FALSE(ui::Screen::PrimaryMonitor(monitor));
    EXPECT_FALSE(ui::Screen::MonitorFromPoint(gdi::POINT{0, 0}, monitor));
    EXPECT_EQ(ui::Screen::GetSystemMetrics(ui::SM_CYSCREEN), 0);
    ui::Screen::ClearOverride();
}

} // namespace
