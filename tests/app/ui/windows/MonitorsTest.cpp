// The program's monitor queries on a desktop of two monitors, and on one
// without any.
#include <gtest/gtest.h>

#include <vector>

#include "GuiApp.h"
#include "ZEMonitors.h"

namespace {

using gdi::POINT;
using gdi::RECT;

// Checks the monitor queries against a made-up desktop, so the results don't depend on the
// machine's real screens. SetUp installs a screen override with a primary monitor and a second one
// to its right, each with a work area that ends above the monitor's bottom edge, and TearDown
// removes it again. The tests call the queries directly or hand the callbacks to
// ui::EnumDisplayMonitors, with the address of their output as the LPARAM.
const RECT kPrimary{0, 0, 1920, 1080}, kPrimaryWork{0, 0, 1920, 1040};
const RECT kSecond{1920, 0, 3200, 1024}, kSecondWork{1920, 0, 3200, 1000};

class Monitors : public ::testing::Test {
protected:
    void SetUp() override
    {
        vxtest::EnsureGuiApp();
        ui::ScreenOverride screen;
        screen.monitors = {{kPrimary, kPrimaryWork}, {kSecond, kSecondWork}};
        ui::Screen::SetOverride(screen);
    }
    void TearDown() override { ui::Screen::ClearOverride(); }
};

TEST_F(Monitors, ThePointsMonitorIsTheOneHoldingItOrTheNearest)
{
    struct Case {
        POINT point;
        RECT monitor;
    };
    // Right and bottom edges are exclusive: x 1919 is the primary's last column and 1920 the
    // second monitor's first. The point {3000, 1050} is in neither; it is about 26 below the
    // second monitor but 1080 right of the primary, so the second is nearer.
    const Case cases[] = {
        {{100, 100}, kPrimary},
        {{1919, 1079}, kPrimary},
        {{1920, 0}, kSecond},
        {{5000, 500}, kSecond},   // right of everything
        {{-300, 2000}, kPrimary}, // below and left
        {{3000, 1050}, kSecond},  // below the lower monitor's edge
    };
    for (const Case& c : cases) {
        // The start values match no monitor, so a query that wrote nothing would fail the
        // comparison.
        RECT rect{1, 2, 3, 4};
        EXPECT_EQ(ZE_GetMonitorRectFromPoint(&rect, c.point), 1);
        EXPECT_EQ(rect, c.monitor) << c.point.x << "," << c.point.y;
    }
    EXPECT_EQ(ZE_GetMonitorRectFromPoint(nullptr, POINT{0, 0}), 0);

    int width = 0, height = 0;
    // The width comes back as the return value too, which is why both output pointers may be null.
    EXPECT_EQ(ZE_GetPrimaryMonitorSize(&width, &height), 1920);
    EXPECT_EQ(height, 1080);
    EXPECT_EQ(ZE_GetPrimaryMonitorSize(nullptr, nullptr), 1920);
}

TEST_F(Monitors, EnumerationCallbacksCollectRectanglesAndFindThePrimary)
{
    for (bool work : {true, false}) {
        SZE_MONITOR_RECTS list;
        list.useWorkArea = work;
        EXPECT_TRUE(ui::EnumDisplayMonitors(nullptr, nullptr, &ZE_CollectMonitorRect, ui::LPARAM(&list)));
        const std::vector<RECT> expected = work ? std::vector<RECT>{kPrimaryWork, kSecondWork}
                                                : std::vector<RECT>{kPrimary, kSecond};
        EXPECT_EQ(list.rects, expected) << work;
    }

    RECT primary{};
    EXPECT_TRUE(ui::EnumDisplayMonitors(nullptr, nullptr, &ZE_FindPrimaryMonitorRect, ui::LPARAM(&primary)));
    EXPECT_EQ(primary, kPrimary);
    // Only the second monitor is enumerated: the output stays as it was.
    const RECT onSecond{2000, 10, 2100, 20};
    RECT untouched{7, 7, 8, 8};
    EXPECT_TRUE(ui::EnumDisplayMonitors(nullptr, &onSecond, &ZE_FindPrimaryMonitorRect, ui::LPARAM(&untouched)));
    EXPECT_EQ(untouched, (RECT{7, 7, 8, 8}));
    // Null contexts are tolerated.
    EXPECT_TRUE(ui::EnumDisplayMonitors(nullptr, nullptr, &ZE_CollectMonitorRect, 0));
    EXPECT_TRUE(ui::EnumDisplayMonitors(nullptr, nullptr, &ZE_FindPrimaryMonitorRect, 0));
}

TEST_F(Monitors, WithoutAMonitorTheAnswersAreEmpty)
{
    ui::Screen::SetOverride(ui::ScreenOverride{});
    // The outputs start non-zero to prove that a query without an answer clears them rather than
    // leaving them alone.
    RECT rect{1, 2, 3, 4};
    EXPECT_EQ(ZE_GetMonitorRectFromPoint(&rect, POINT{10, 10}), 0);
    EXPECT_EQ(rect, RECT{});
    int width = 5, height = 5;
    EXPECT_EQ(ZE_GetPrimaryMonitorSize(&width, &height), 0);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    SZE_MONITOR_RECTS list;
    EXPECT_TRUE(ui::EnumDisplayMonitors(nullptr, nullptr, &ZE_CollectMonitorRect, ui::LPARAM(&list)));
    EXPECT_TRUE(list.rects.empty());
}

} // namespace
