// The splash on the real layered window: its size and place at the process's
// scale, the pump (one at a time, stopped by flag, wake-up and join), the
// mouse capture following the program's activation.
#include <chrono>

#include "HomeFixture.h"
#include "ZESplashLayerWnd.h"
#include "ui/Input.h"

namespace {

class Splash : public HomeFixture {};

// Drains posted messages until done() or five seconds passed.
template <class Done>
bool WaitFor(Done done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < until)
        ui::testkit::DrainPosted();
    return done();
}

TEST_F(Splash, ShowsCentredPumpsOnceAndStopsItsPump)
{
    CZESplashLayerWnd splash;
    ASSERT_TRUE(splash.Create());
    ui::RECT rect;
    splash.GetWindowRect(&rect);
    const ui::SIZE size = CZESplashLayerWnd::ScaledSize();
    EXPECT_EQ(size.cx, ZE_GetScaleFactor() == 1.0 ? 382 : 573);
    EXPECT_EQ(size.cy, ZE_GetScaleFactor() == 1.0 ? 229 : 344);
    EXPECT_EQ(rect.Width(), size.cx);
    EXPECT_EQ(rect.Height(), size.cy);
    EXPECT_EQ(rect.left, (ui::Screen::GetSystemMetrics(ui::SM_CXSCREEN) - size.cx) / 2);
    EXPECT_EQ(rect.top, (ui::Screen::GetSystemMetrics(ui::SM_CYSCREEN) - size.cy) / 2);

    splash.Show(true);
    EXPECT_TRUE(splash.IsWindowVisible());
    EXPECT_TRUE(splash.IsPumping());
    EXPECT_EQ(ui::GetCapture(), splash.GetSafeHwnd());
    // The first picture is pushed before Show returns, enlarged at 1.5.
    const QImage first = ui::testkit::Render(splash.GetSafeHwnd());
    ASSERT_FALSE(first.isNull());
    EXPECT_NE(first.pixel(size.cx - 3, size.cy / 2) & 0xFFFFFF, 0u) << "the picture reaches the right edge";
    ASSERT_TRUE(WaitFor([&] { return splash.FramesDrawn() >= 3; }));

    // A second show starts no pump (the state stays as it is).
    splash.Show(true);
    EXPECT_TRUE(splash.IsPumping());

    // Switching programs gives the capture back and takes it again.
    splash.SendMessage(ui::WM_ACTIVATEAPP, 0, 0);
    EXPECT_NE(ui::GetCapture(), splash.GetSafeHwnd());
    splash.SendMessage(ui::WM_ACTIVATEAPP, 1, 0);
    EXPECT_EQ(ui::GetCapture(), splash.GetSafeHwnd());

    splash.Show(false);
    EXPECT_FALSE(splash.IsWindowVisible());
    EXPECT_FALSE(splash.IsPumping());
    EXPECT_NE(ui::GetCapture(), splash.GetSafeHwnd());
    EXPECT_EQ(splash.m_nState, 0);

    // Shown again, the pump ended first: hiding only hides.
    splash.Show(true);
    splash.StopPump();
    EXPECT_FALSE(splash.IsPumping());
    splash.Show(false);
    EXPECT_FALSE(splash.IsWindowVisible());
    // Hidden, activation changes nothing.
    splash.SendMessage(ui::WM_ACTIVATEAPP, 1, 0);
    EXPECT_NE(ui::GetCapture(), splash.GetSafeHwnd());
}

} // namespace
