// Row layout at a UI scale factor of 1.25: the factor is set once per
// process, so this runs in a process of its own (VX_WND_TEST_DPI=120, see
// CMakeLists.txt) and is skipped elsewhere.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/Screen.h"
#include "ui/testkit/SpyParent.h"
#include "WindowTestApp.h"
#include "ZERowLayout.h"
#include "ZEScale.h"
#include "ZEWnd.h"

namespace {

using namespace ui;

TEST(RowLayoutScaled, LengthsRoundHalfUpAtTheFactor)
{
    const char* dpi = std::getenv("VX_WND_TEST_DPI");
    if (!dpi)
        GTEST_SKIP() << "runs in its own process with VX_WND_TEST_DPI=120";
    ScreenOverride screen;
    screen.dpi = std::atoi(dpi);
    screen.monitors.push_back({RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}});
    Screen::SetOverride(screen);
    CZEScaleInfo info;
    info.Init();
    ASSERT_DOUBLE_EQ(ZE_GetScaleFactor(), 1.25);

    testkit::SpyParent parent;
    CZEWnd control;
    ASSERT_TRUE(ZE_CreateZEWnd(&control, WS_CHILD, nullptr, &parent, 1));
    RECT row{0, 0, 500, 400};
    ZE_PlaceTypedButton(2, &control, &row, 40);
    EXPECT_EQ(row, (RECT{0, 0, 74 + 40, 38}));
    row = RECT{0, 0, 200, 40};
    ZE_PlaceLabeledCtrlInRow(&control, &row, 1, 0, false);
    RECT placed;
    GetWindowRect(control, &placed);
    EXPECT_EQ(placed.Height(), 11); // 9 × 1.25 = 11.25
    Screen::ClearOverride();
}

} // namespace
