// What belongs to the desktop: the monitor enumeration with monitor handles,
// the foreground window, and the system input requests that are taken and do
// nothing under Qt.
#include <vector>

#include "ui/Screen.h"
#include "ui/SystemInput.h"
#include "UiTestSupport.h"

namespace {

using namespace uitest;

// Two monitors stand side by side and meet at x = 1920. Their work areas end 40 and 24 pixels
// above the bottom edge, so a mix-up of monitor and work rectangles shows up in either one.
class DesktopTest : public UiTest {
protected:
    void SetUp() override
    {
        ScreenOverride screen;
        screen.monitors = {{RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}},
                           {RECT{1920, 0, 3200, 1024}, RECT{1920, 0, 3200, 1000}}};
        Screen::SetOverride(screen);
    }
    void TearDown() override
    {
        // The layout was set by a static call and is not held by the fixture, so it has to be
        // removed here and does not go away with the test object.
        Screen::ClearOverride();
        UiTest::TearDown();
    }
};

struct Visit {
    HMONITOR monitor;
    RECT rect;
};

struct Visits {
    std::vector<Visit> seen;
    // Larger than the two monitors of the fixture, so by default Record lets the enumeration run
    // to its end.
    size_t stopAfter = 99;
};

// The enumeration callback. It gets its Visits through the LPARAM and answers FALSE once stopAfter
// visits are stored: with stopAfter 1 the first call stores one, and 1 < 1 ends the run.
BOOL Record(HMONITOR monitor, HDC dc, RECT* rect, LPARAM data)
{
    auto* visits = reinterpret_cast<Visits*>(data);
    EXPECT_EQ(dc, nullptr);
    // Copies the rectangle, so the tests can compare it after the enumeration has returned.
    visits->seen.push_back({monitor, *rect});
    return visits->seen.size() < visits->stopAfter;
}

TEST_F(DesktopTest, MonitorsAreEnumeratedPrimaryFirstAndClipped)
{
    Visits all;
    EXPECT_TRUE(EnumDisplayMonitors(nullptr, nullptr, &Record, LPARAM(&all)));
    ASSERT_EQ(all.seen.size(), 2u);
    EXPECT_EQ(all.seen[1].rect, (RECT{1920, 0, 3200, 1024}));
    MONITORINFO info;
    ASSERT_TRUE(GetMonitorInfo(all.seen[0].monitor, &info));
    EXPECT_EQ(info.rcMonitor, (RECT{0, 0, 1920, 1080}));
    EXPECT_EQ(info.rcWork, (RECT{0, 0, 1920, 1040}));
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
    ASSERT_TRUE(GetMonitorInfo(all.seen[1].monitor, &info));
    EXPECT_EQ(info.rcWork, (RECT{1920, 0, 3200, 1000}));
    EXPECT_EQ(info.dwFlags, 0u);

    // A clip across the seam gives each monitor its part; one inside the
    // second monitor leaves the first out.
    Visits clipped;
    // Of the 200 pixels across, 1800 to 1920 fall on the first monitor and 1920 to 2000 on the
    // second.
    const RECT seam{1800, 100, 2000, 200};
    EXPECT_TRUE(EnumDisplayMonitors(nullptr, &seam, &Record, LPARAM(&clipped)));
    ASSERT_EQ(clipped.seen.size(), 2u);
    EXPECT_EQ(clipped.seen[0].rect, (RECT{1800, 100, 1920, 200}));
    EXPECT_EQ(clipped.seen[1].rect, (RECT{1920, 100, 2000, 200}));
    // The same record is used again, and without this the two visits across the seam would be
    // counted too.
    clipped.seen.clear();
    const RECT inside{2000, 0, 2100, 50};
    EXPECT_TRUE(EnumDisplayMonitors(nullptr, &inside, &Record, LPARAM(&clipped)));
    ASSERT_EQ(clipped.seen.size(), 1u);
    // Compares handles from two separate enumerations: a monitor must keep its handle from one to
    // the next while the layout stays the same.
    EXPECT_EQ(clipped.seen[0].monitor, all.seen[1].monitor);

    Visits first;
    first.stopAfter = 1;
    EXPECT_FALSE(EnumDisplayMonitors(nullptr, nullptr, &Record, LPARAM(&first))) << "stopped by the callback";
    EXPECT_EQ(first.seen.size(), 1u);
    Visits none;
    // A call with a device context is refused outright. That none stays empty further down shows
    // the callback was not run for it.
    gdi::Dc* dc = gdi::Dc::CreateCompatibleDC(nullptr);
    EXPECT_FALSE(EnumDisplayMonitors(dc, nullptr, &Record, LPARAM(&none)));
    gdi::Dc::DeleteDC(dc);
    EXPECT_FALSE(EnumDisplayMonitors(nullptr, nullptr, nullptr, 0));
    EXPECT_TRUE(none.seen.empty());

    // Neither null nor a small number cast to a handle may be taken for a monitor.
    for (HMONITOR bad : {HMONITOR(nullptr), reinterpret_cast<HMONITOR>(3)})
        EXPECT_FALSE(GetMonitorInfo(bad, &info));
    EXPECT_FALSE(GetMonitorInfo(all.seen[0].monitor, nullptr));
    // With no monitors the enumeration still succeeds, and the handle kept from the old layout no
    // longer answers.
    Screen::SetOverride(ScreenOverride{});
    EXPECT_TRUE(EnumDisplayMonitors(nullptr, nullptr, &Record, LPARAM(&none)));
    EXPECT_TRUE(none.seen.empty()) << "no monitor, no call";
    EXPECT_FALSE(GetMonitorInfo(all.seen[0].monitor, &info));
}

TEST_F(DesktopTest, ForegroundActivatesTheTopLevelAndToTopRestacks)
{
    Probe lower, upper;
    ASSERT_TRUE(lower.CreateTop(0, 0, 100, 100));
    ASSERT_TRUE(upper.CreateTop(50, 50, 100, 100));
    Probe child;
    ASSERT_TRUE(child.CreateChild(lower, 10, 10, 20, 20));
    // The point lies in both windows, 0 to 100 and 50 to 150, so it tells which one is on top; at
    // first that is the one created later.
    ASSERT_EQ(WindowFromPoint(POINT{60, 60}), upper.m_hWnd);

    EXPECT_TRUE(BringWindowToTop(lower));
    EXPECT_EQ(WindowFromPoint(POINT{60, 60}), lower.m_hWnd);
    // The child itself cannot become the active window; its top-level parent is activated in its
    // place.
    EXPECT_TRUE(SetForegroundWindow(child));
    EXPECT_EQ(GetActiveWindow(), lower.m_hWnd);
    ASSERT_FALSE(lower.Of(WM_ACTIVATE).empty());
    EXPECT_EQ(lower.Of(WM_ACTIVATE).back().wParam, WA_ACTIVE);

    // Kept apart from the Probe, so the old handle value can still be passed in after the window
    // is destroyed.
    const HWND stale = upper.m_hWnd;
    upper.DestroyWindow();
    EXPECT_FALSE(SetForegroundWindow(stale));
    EXPECT_FALSE(SetForegroundWindow(nullptr));
    // The two refused calls must leave the activation where it was.
    EXPECT_EQ(GetActiveWindow(), lower.m_hWnd);
    SetActiveWindow(nullptr);
}

TEST_F(DesktopTest, SystemInputRequestsAreCheckedAndTaken)
{
    INPUT keys[3];
    // The answer is the number of inputs taken. A wrong structure size or a null array gives 0,
    // not a part of the three.
    EXPECT_EQ(SendInput(3, keys, sizeof(INPUT)), 3u);
    EXPECT_EQ(SendInput(3, keys, sizeof(INPUT) + 4), 0u);
    EXPECT_EQ(SendInput(3, nullptr, sizeof(INPUT)), 0u);

    Probe window;
    ASSERT_TRUE(window.CreateTop(0, 0, 50, 50));
    const HWND live = window.m_hWnd;
    struct Case {
        uint32_t flags;
        HWND target;
        BOOL answer;
    };
    const Case cases[] = {
        {RIDEV_INPUTSINK, live, TRUE},
        {0, nullptr, TRUE},             // follows the keyboard focus
        {RIDEV_REMOVE, nullptr, TRUE},
        {RIDEV_REMOVE, live, FALSE},    // a removal names no window
        {RIDEV_INPUTSINK, nullptr, FALSE},
    };
    for (const Case& c : cases) {
        // The first entry is the same good one in each case, so the answer turns on the second:
        // one bad entry fails the whole call.
        const RAWINPUTDEVICE devices[2] = {{1, 6, 0, nullptr}, {1, 2, c.flags, c.target}};
        EXPECT_EQ(RegisterRawInputDevices(devices, 2, sizeof(RAWINPUTDEVICE)), c.answer) << c.flags;
    }
    const RAWINPUTDEVICE keyboard{1, 6, RIDEV_INPUTSINK, live};
    // The device is good here, so the refusals come from the count of zero and from the size that
    // is one byte short.
    EXPECT_FALSE(RegisterRawInputDevices(&keyboard, 0, sizeof(RAWINPUTDEVICE)));
    EXPECT_FALSE(RegisterRawInputDevices(&keyboard, 1, sizeof(RAWINPUTDEVICE) - 1));
    window.DestroyWindow();
    EXPECT_FALSE(RegisterRawInputDevices(&keyboard, 1, sizeof(RAWINPUTDEVICE))) << "a stale sink";
}

} // namespace
