/*
 * Checks a mutex that locks nothing until Init has succeeded and that its owner may enter
 * repeatedly, with one Leave owed for each entry.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "VXMutex.h"

TEST(Mutex, DoesNothingBeforeInit)
{
    CVXMutex mutex;
    mutex.Enter();
    mutex.Leave();
    mutex.Leave();
    // Enter returns silently without Init, so TryEnter's 0 is the visible sign that no lock is
    // held.
    EXPECT_EQ(mutex.TryEnter(), 0);
}

TEST(Mutex, KeepsCountersExactAcrossThreads)
{
    CVXMutex mutex;
    ASSERT_EQ(mutex.Init(), 1);
    EXPECT_EQ(mutex.Init(), 1);
    constexpr int kThreads = 4;
    constexpr int kIncrements = 20000;
    int counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kIncrements; ++i) {
                // The plain increment relies on this lock. Lost updates would leave the counter
                // below 4 * 20000 = 80000.
                CVXMutexLock lock(mutex);
                ++counter;
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(counter, kThreads * kIncrements);
}

TEST(Mutex, OwnerReentersWhileOthersAreKeptOut)
{
    CVXMutex mutex;
    ASSERT_EQ(mutex.Init(), 1);
    mutex.Enter();
    mutex.Enter();
    // A successful TryEnter counts as an entry, making three in all, so three calls of Leave must
    // follow.
    EXPECT_EQ(mutex.TryEnter(), 1);

    auto tryFromOtherThread = [&] {
        int answer = -1;
        // A new thread is needed because the owner would get in again. It leaves what it entered,
        // and join comes before answer is read.
        std::thread([&] {
            answer = mutex.TryEnter();
            if (answer)
                mutex.Leave();
        }).join();
        return answer;
    };
    EXPECT_EQ(tryFromOtherThread(), 0);
    mutex.Leave();
    mutex.Leave();
    EXPECT_EQ(tryFromOtherThread(), 0); // still entered once
    mutex.Leave();
    EXPECT_EQ(tryFromOtherThread(), 1);
}
