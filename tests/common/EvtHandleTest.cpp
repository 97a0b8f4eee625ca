/*
 * Checks that CVXEvtHandle behaves as an auto-reset event: a signal is remembered until a wait
 * takes it, and that wait clears it again. A wait of 0 is used to poll the state without blocking,
 * and worker threads cover the blocking waits.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "VXEvtHandle.h"

using namespace std::chrono_literals;

TEST(EvtHandle, EveryWaitResetsTheEvent)
{
    CVXEvtHandle event;
    EXPECT_EQ(event.IsRun(), 1);
    event.SetEvent();
    EXPECT_EQ(event.WaitForObject(0), EVX_WAIT_SIGNALED);
    EXPECT_EQ(event.WaitForObject(0), EVX_WAIT_TIMEOUT);

    event.SetEvent();
    event.ResetEvent();
    EXPECT_EQ(event.WaitForObject(0), EVX_WAIT_TIMEOUT);
}

TEST(EvtHandle, TimedWaitWaitsItsTime)
{
    CVXEvtHandle event;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(event.WaitForObject(30), EVX_WAIT_TIMEOUT);
    // Only a lower bound is checked, since a busy machine may wake the thread much later.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);
}

TEST(EvtHandle, SignalGivenBeforeAnyWaitWakesTheNextWaiterOnce)
{
    CVXEvtHandle event;
    event.SetEvent();
    EVX_WAIT_RESULT first = EVX_WAIT_NONE;
    EVX_WAIT_RESULT second = EVX_WAIT_NONE;
    std::thread([&] {
        first = event.WaitForObject(VX_INFINITE);
        // The first wait has used up the signal, so this one must be limited in time or the thread
        // would never end.
        second = event.WaitForObject(20);
    }).join();
    EXPECT_EQ(first, EVX_WAIT_SIGNALED);
    EXPECT_EQ(second, EVX_WAIT_TIMEOUT);
}

TEST(EvtHandle, EachSignalWakesOneWaiter)
{
    CVXEvtHandle event;
    std::atomic<int> woken{0};
    auto waiter = [&] {
        if (event.WaitForObject(VX_INFINITE) == EVX_WAIT_SIGNALED)
            ++woken;
    };
    std::thread a(waiter);
    std::thread b(waiter);

    event.SetEvent();
    // Polls for up to about 1000 * 5 ms = 5 s and stops as soon as one waiter has woken.
    for (int i = 0; i < 1000 && woken == 0; ++i)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(woken, 1);
    std::this_thread::sleep_for(50ms); // room for a wrong second wake-up
    EXPECT_EQ(woken, 1);

    // Releases the other waiter from its endless wait; without a second signal one of the joins
    // would hang.
    event.SetEvent();
    a.join();
    b.join();
    EXPECT_EQ(woken, 2);
}
