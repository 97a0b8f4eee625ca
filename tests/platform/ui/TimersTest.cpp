// Timers through the hand clock: firing, one pending per timer, replacing,
// killing, procedures, destruction.
#include "UiTestSupport.h"
#include "ui/Timers.h"
#include "ui/Window.h"
#include "ui/testkit/Clock.h"

namespace uitest {
namespace {

using TimersTest = UiTest;

// Drives timers by hand: each test builds a Clock and then a Probe window, sets timers, moves the
// clock, and reads the outcome from the probe's message log or from a counting procedure. Advance
// delivers what has fallen due, while Move only shifts the time so that a test can peek for
// itself. The two globals carry what the procedure saw, so the tests that use it zero the count
// first.
TEST_F(TimersTest, FireThroughTheClockAtMostOncePerAdvance)
{
    testkit::Clock clock;
    Probe target;
    ASSERT_TRUE(target.CreateTop(0, 0, 10, 10));
    ASSERT_EQ(SetTimer(target, 10007, 100, nullptr), 10007u);
    clock.Advance(99);
    EXPECT_TRUE(target.Of(WM_TIMER).empty());
    clock.Advance(1);
    ASSERT_EQ(target.Of(WM_TIMER).size(), 1u);
    EXPECT_EQ(target.Of(WM_TIMER)[0].wParam, 10007u);
    // Ten periods at once still give one WM_TIMER: one may be pending.
    clock.Advance(1000);
    EXPECT_EQ(target.Of(WM_TIMER).size(), 2u);
    clock.Advance(100);
    EXPECT_EQ(target.Of(WM_TIMER).size(), 3u);
}

// Loops that peek before they remove (the pump of long operations) must see
// a due timer; the peek leaves it for the remove.
TEST_F(TimersTest, APeekThatLeavesADueTimerSeesIt)
{
    testkit::Clock clock;
    Probe target;
    ASSERT_TRUE(target.CreateTop(0, 0, 10, 10));
    testkit::DrainPosted();
    ASSERT_EQ(SetTimer(target, 3, 10, nullptr), 3u);
    MSG msg{};
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_NOYIELD));
    // Move reaches the due time without dispatching, so the timer is still waiting when the loop
    // below peeks; Advance would have delivered it already.
    clock.Move(10);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_NOYIELD)) << i;
        EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
        EXPECT_EQ(msg.wParam, 3u);
    }
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_NOYIELD)) << "one per period";
    EXPECT_TRUE(KillTimer(target, 3));
}

TEST_F(TimersTest, ResettingReplacesAndKillingStops)
{
    testkit::Clock clock;
    Probe target;
    ASSERT_TRUE(target.CreateTop(0, 0, 10, 10));
    SetTimer(target, 2, 100, nullptr);
    clock.Advance(50);
    SetTimer(target, 2, 300, nullptr); // restarts with the new period
    // The time is now 150. The first period would have fired at 100; the replacement set at 50 is
    // due at 350, which the advance by 200 just reaches.
    clock.Advance(100);
    EXPECT_TRUE(target.Of(WM_TIMER).empty());
    clock.Advance(200);
    EXPECT_EQ(target.Of(WM_TIMER).size(), 1u);
    EXPECT_TRUE(KillTimer(target, 2));
    EXPECT_FALSE(KillTimer(target, 2));
    clock.Advance(1000);
    EXPECT_EQ(target.Of(WM_TIMER).size(), 1u);
}

int g_procCalls = 0;
HWND g_procWindow = nullptr;
void CountingProc(HWND hwnd, UINT message, uintptr_t id, uint32_t)
{
    // Calls with another message or id are not counted, so the count also checks the arguments the
    // timer passes.
    if (message == WM_TIMER && id == 2) {
        ++g_procCalls;
        g_procWindow = hwnd;
    }
}

TEST_F(TimersTest, TimerProcedureRunsInsteadOfTheWindow)
{
    testkit::Clock clock;
    Probe target;
    ASSERT_TRUE(target.CreateTop(0, 0, 10, 10));
    g_procCalls = 0;
    SetTimer(target, 2, 100, &CountingProc);
    clock.Advance(100);
    EXPECT_EQ(g_procCalls, 1);
    EXPECT_EQ(g_procWindow, target.GetSafeHwnd());
    EXPECT_TRUE(target.Of(WM_TIMER).empty());
}

TEST_F(TimersTest, DestroyingTheWindowKillsItsTimers)
{
    testkit::Clock clock;
    g_procCalls = 0;
    HWND stale;
    {
        Probe target;
        ASSERT_TRUE(target.CreateTop(0, 0, 10, 10));
        SetTimer(target, 2, 100, &CountingProc);
        clock.Advance(100);
        EXPECT_EQ(g_procCalls, 1);
        // The handle is copied while the window lives. After the block it names a destroyed
        // window, for which SetTimer must answer 0.
        stale = target;
    }
    clock.Advance(500);
    EXPECT_EQ(g_procCalls, 1);
    EXPECT_EQ(SetTimer(stale, 2, 100, nullptr), 0u);
}

TEST_F(TimersTest, TimersOfSeveralWindowsFireInDueOrder)
{
    testkit::Clock clock;
    Probe a, b;
    ASSERT_TRUE(a.CreateTop(0, 0, 10, 10));
    ASSERT_TRUE(b.CreateTop(0, 0, 10, 10));
    std::vector<HWND> order;
    auto note = [&order](HWND hwnd) {
        return [&order, hwnd](UINT message, WPARAM, LPARAM, LRESULT*) {
            if (message == WM_TIMER)
                order.push_back(hwnd);
            // False lets the probe's normal handling go on after the note is taken.
            return false;
        };
    };
    a.handler = note(a);
    b.handler = note(b);
    SetTimer(a, 1, 30, nullptr);
    SetTimer(b, 1, 20, nullptr);
    // b is due at 20 and a at 30, the reverse of the order in which they were created and set.
    clock.Advance(20);
    clock.Advance(10);
    EXPECT_EQ(order, (std::vector<HWND>{b, a}));
}

} // namespace
} // namespace uitest
