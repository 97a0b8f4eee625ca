/*
 * Checks the system helpers against the live machine: memory figures, the processor count, and a
 * wait that a flag can stop. Expected values are relations, lower bounds or a count taken from
 * sched_getaffinity, so nothing depends on the size of the host. Durations use the steady clock
 * and are checked from below, because a busy scheduler can lengthen a sleep.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <sched.h>

#include "VXSysFunc.h"

namespace {

int64_t ElapsedMs(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since).count();
}

} // namespace

TEST(SysMemoryTest, ReadsTheMachineAndTheProcess)
{
    uint64_t withSwap = 0;
    const uint64_t physical = VXI_GetAvailMem(&withSwap);
    EXPECT_GT(physical, 0u);
    EXPECT_GE(withSwap, physical);
    EXPECT_GT(VXI_GetAvailMem(nullptr), 0u);
    EXPECT_GT(VXI_GetProcessUsageMem(), 0u);
}

TEST(SysMemoryTest, VariationCountsFromTheBaseline)
{
    // The baseline has to be taken before the block exists; otherwise the new pages would already
    // be part of it and the variation would stay near zero.
    const uint64_t baseline = VXI_SetPreProcessUsageMem();
    EXPECT_GT(baseline, 0u);
    // 64 MiB written page by page become resident.
    std::vector<char> block(64u << 20);
    for (size_t i = 0; i < block.size(); i += 4096)
        block[i] = 1;
    EXPECT_GE(VXI_GetVariationProcessUsageMem(), 32u);
    EXPECT_GE(VXI_GetProcessUsageMem(), baseline + 32u);
}

TEST(SysProcessorTest, CountsTheProcessorsOfTheThreadsAffinity)
{
    cpu_set_t all;
    CPU_ZERO(&all);
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(VXI_GetMaxThreadsPerProcess(), CPU_COUNT(&all));
    // Narrowed to one of them (as taskset does), the count follows.
    int first = 0;
    // The search ends because a successful sched_getaffinity reports at least one processor.
    while (!CPU_ISSET(first, &all))
        ++first;
    // Pid 0 means the calling thread, so narrowing in a thread of its own leaves the mask of the
    // test runner's thread whole for later tests.
    std::thread([first] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
        EXPECT_EQ(VXI_GetMaxThreadsPerProcess(), 1);
    }).join();
}

TEST(WaitTest, SleepsTheWholeTimeWithoutAStop)
{
    struct Case {
        int ms;
        int minimumMs;
    };
    const Case cases[] = {{5, 5}, {35, 35}, {0, 0}, {-5, 0}};
    for (const Case& c : cases) {
        int stop = 0;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(VXI_WaitToExpireTimeMS(c.ms, &stop), 1) << c.ms;
        EXPECT_GE(ElapsedMs(start), c.minimumMs) << c.ms;
        EXPECT_EQ(VXI_WaitToExpireTimeMS(c.ms, nullptr), 1) << c.ms;
    }
}

TEST(WaitTest, StopSeenAfterTheFirstStepStillSleepsTheRemainder)
{
    int stop = 1;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(VXI_WaitToExpireTimeMS(35, &stop), 0);
    // The bound of 15 matches one step of 10 ms plus the 5 ms left over when 35 is divided by 10.
    EXPECT_GE(ElapsedMs(start), 15);
    // A flag at or below 10 ms is not looked at.
    EXPECT_EQ(VXI_WaitToExpireTimeMS(10, &stop), 1);
}

TEST(WaitTest, AnotherThreadCanStopALongWait)
{
    int stop = 0;
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // The flag is a plain int that the waiting thread reads meanwhile, hence the atomic store.
        std::atomic_ref<int>(stop).store(1);
    });
    // Without the stop this would sleep a minute.
    EXPECT_EQ(VXI_WaitToExpireTimeMS(60000, &stop), 0);
    stopper.join();
}
