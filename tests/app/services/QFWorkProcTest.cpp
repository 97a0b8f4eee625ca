// The framework worker: its stop word, Start answers and the end of a thread.
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "QFWorkProc.h"

namespace {

struct Work {
    std::atomic<int> steps {0};
    std::atomic<int> answer {1};
    std::atomic<bool> sawStop {false};
    std::atomic<bool> longStep {false};
};

int Step(void* data, const std::atomic<int32_t>* stopWord, intptr_t, intptr_t)
{
    auto* work = static_cast<Work*>(data);
    ++work->steps;
    // A long step (a download) ends early once the stop word is 1.
    while (work->longStep && *stopWord == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (*stopWord == 1)
        work->sawStop = true;
    return work->answer;
}

} // namespace

TEST(QFWorkProc, StopWordStartAndEnd)
{
    Work work;
    {
        CQFWorkProc never(Step, &work);
        never.SetFlag(CZEWorkProc::FLAG_STOP);
        never.Stop(); // never started: the bit is cleared at once
        EXPECT_EQ(never.GetFlags() & CZEWorkProc::FLAG_STOP, 0);
        EXPECT_FALSE(never.IsRunning());
    }

    work.longStep = true;
    CQFWorkProc worker(Step, &work);
    EXPECT_EQ(worker.Start(), 1);
    EXPECT_EQ(worker.Start(), 1); // one thread
    while (work.steps == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(worker.IsRunning());
    worker.Stop(); // the long step sees the stop word and returns
    EXPECT_TRUE(work.sawStop);
    EXPECT_EQ(worker.StopWord().load(), 0);
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(work.steps, 1);

    // A step answering 0 ends the thread by itself.
    Work once;
    once.answer = 0;
    CQFWorkProc ending(Step, &once);
    ASSERT_EQ(ending.Start(), 1);
    for (int i = 0; i < 2000 && ending.IsRunning(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(ending.IsRunning());
    EXPECT_EQ(once.steps, 1);

    // Woken steps run one by one; the destructor stops a parked thread.
    Work many;
    auto parked = std::make_unique<CQFWorkProc>(Step, &many);
    ASSERT_EQ(parked->Start(), 1);
    while (many.steps < 1)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    parked->Wake();
    while (many.steps < 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    parked.reset();
    EXPECT_EQ(many.steps, 2);
}
