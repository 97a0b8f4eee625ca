// CZEWorkProc's step/park/stop protocol and CZETrigger's periodic thread.
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "ZETrigger.h"
#include "ZEWorkProc.h"

namespace {

using namespace std::chrono_literals;

// Counts steps; answers what the test sets (1 keeps the thread).
struct StepCounter {
    // The worker thread raises the count while the test thread reads it, hence the atomics.
    std::atomic<int> steps {0};
    std::atomic<int> answer {1};

    static int Step(void* data)
    {
        auto* self = static_cast<StepCounter*>(data);
        self->steps.fetch_add(1);
        return self->answer.load();
    }
};

// Polls about once a millisecond, up to 1000 times, so a condition that never comes true fails the
// test instead of hanging it. The condition is asked once more at the end, so a change during the
// last sleep still counts.
template <class Pred>
bool WaitFor(Pred pred)
{
    for (int i = 0; i < 1000 && !pred(); ++i)
        std::this_thread::sleep_for(1ms);
    return pred();
}

TEST(WorkProc, StartRunsAFirstStepAndEachWakeOneMore)
{
    StepCounter counter;
    CZEWorkProc worker(&StepCounter::Step, &counter);
    ASSERT_EQ(worker.Start(), 1);
    EXPECT_EQ(worker.DoneEvent().WaitForObject(2000), EVX_WAIT_SIGNALED);
    // The done event follows the step, so the count can be read at once without polling.
    EXPECT_EQ(counter.steps.load(), 1);
    EXPECT_EQ(worker.Start(), 0) << "a running worker gets no second thread";

    worker.Wake();
    // This wait proves something only if the first signal no longer stands. A leftover signal
    // would let the test read the count before the second step had run.
    EXPECT_EQ(worker.DoneEvent().WaitForObject(2000), EVX_WAIT_SIGNALED);
    EXPECT_EQ(counter.steps.load(), 2);
    EXPECT_TRUE(worker.IsRunning());

    worker.Stop();
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_FALSE(worker.HasThread());
    EXPECT_EQ(worker.GetFlags(), 0);
    EXPECT_EQ(counter.steps.load(), 2) << "a stop runs no further step";
}

TEST(WorkProc, AStepAnswering0EndsTheThreadButKeepsItsHandleUntilStop)
{
    StepCounter counter;
    counter.answer = 0;
    CZEWorkProc worker(&StepCounter::Step, &counter);
    ASSERT_EQ(worker.Start(), 1);
    // The thread ends in its own time, so the test has to poll for it before it can look at the
    // state left behind.
    ASSERT_TRUE(WaitFor([&] { return !worker.IsRunning(); }));
    EXPECT_EQ(counter.steps.load(), 1);
    EXPECT_EQ(worker.Start(), 0) << "the ended thread's handle is still held";
    EXPECT_EQ(counter.steps.load(), 1);

    worker.Stop();
    // Stop has returned, so no thread reads the answer while it changes. The new thread's first
    // step then answers 1 and parks.
    counter.answer = 1;
    EXPECT_EQ(worker.Start(), 1) << "after Stop a new thread starts";
    EXPECT_EQ(worker.DoneEvent().WaitForObject(2000), EVX_WAIT_SIGNALED);
    EXPECT_EQ(counter.steps.load(), 2);
}

TEST(WorkProc, StopAndRequestStopWithoutThreadLeaveNoBitSet)
{
    CZEWorkProc worker(nullptr, nullptr);
    worker.RequestStop();
    EXPECT_EQ(worker.GetFlags(), 0) << "RequestStop only acts on a thread";
    // The bit is set by hand, with no thread there to act on it, so clearing it is up to Stop
    // itself.
    worker.SetFlag(CZEWorkProc::FLAG_STOP);
    worker.Stop();
    EXPECT_EQ(worker.GetFlags(), 0) << "Stop always ends with bit 0 cleared";
    EXPECT_FALSE(worker.IsRunning());
}

TEST(WorkProc, WithoutWorkFunctionTheFirstStepEndsTheThread)
{
    CZEWorkProc worker(nullptr, nullptr);
    ASSERT_EQ(worker.Start(), 1);
    EXPECT_TRUE(WaitFor([&] { return !worker.IsRunning(); }));
}

// A long step that polls the interrupt bit, as steps must.
struct InterruptibleStep {
    CZEWorkProc* worker = nullptr;
    std::atomic<bool> sawInterrupt {false};
    std::atomic<bool> running {false};

    static int Step(void* data)
    {
        auto* self = static_cast<InterruptibleStep*>(data);
        self->running = true;
        // Nothing but the interrupt bit ends this loop. If Stop waited for the thread before
        // raising the bit, both would wait forever.
        while (!(self->worker->GetFlags() & CZEWorkProc::FLAG_INTERRUPT))
            std::this_thread::sleep_for(1ms);
        self->sawInterrupt = true;
        return 1;
    }
};

TEST(WorkProc, StopInterruptsARunningStepAndWaitsForIt)
{
    InterruptibleStep step;
    CZEWorkProc worker(&InterruptibleStep::Step, &step);
    // The worker needs the step's address when it is built, so the way back is set afterwards. It
    // must be set before Start, because the step reads it on the other thread.
    step.worker = &worker;
    ASSERT_EQ(worker.Start(), 1);
    // Without this wait Stop could come before the first step, and sawInterrupt would stay false.
    ASSERT_TRUE(WaitFor([&] { return step.running.load(); })) << "the step is under way";
    worker.Stop();
    EXPECT_TRUE(step.sawInterrupt.load());
    EXPECT_FALSE(worker.HasThread());
    EXPECT_EQ(worker.GetFlags(), 0) << "the interrupt bit is cleared again";
}

TEST(WorkProc, RequestStopEndsTheThreadAtItsNextCheck)
{
    StepCounter counter;
    CZEWorkProc worker(&StepCounter::Step, &counter);
    ASSERT_EQ(worker.Start(), 1);
    ASSERT_EQ(worker.DoneEvent().WaitForObject(2000), EVX_WAIT_SIGNALED);
    worker.RequestStop();
    EXPECT_EQ(worker.GetFlags(), CZEWorkProc::FLAG_STOP);
    // The thread is parked after its first step. Once awake it has to check the stop bit before it
    // steps, which is why the count stays at 1.
    worker.Wake();
    EXPECT_TRUE(WaitFor([&] { return !worker.IsRunning(); }));
    EXPECT_EQ(counter.steps.load(), 1);
}

TEST(WorkProc, DestroyingARunningWorkerJoinsIt)
{
    StepCounter counter;
    {
        // The inner block runs the worker's destructor before the count is read. The counter lives
        // outside it, because the thread may use it until the join.
        CZEWorkProc worker(&StepCounter::Step, &counter);
        ASSERT_EQ(worker.Start(), 1);
        ASSERT_EQ(worker.DoneEvent().WaitForObject(2000), EVX_WAIT_SIGNALED);
    }
    // The parked thread was woken and joined: no further step ran.
    EXPECT_EQ(counter.steps.load(), 1);
}

TEST(ZEThread, ClosingARunningThreadWaitsForItInsteadOfKillingIt)
{
    std::atomic<bool> finished {false};
    CZEThread thread;
    // The sleep makes it likely that the thread is still at work when its handle is closed. The
    // flag is set last, so it is true afterwards only if the close waited for the thread.
    ASSERT_TRUE(thread.Start([&] {
        std::this_thread::sleep_for(20ms);
        finished = true;
    }, "test"));
    EXPECT_FALSE(thread.Start([] {}, "second")) << "one thread per handle";
    ZE_CloseThreadHandle(thread);
    EXPECT_TRUE(finished.load());
    EXPECT_FALSE(thread.HasHandle());
}

class CountingTrigger : public CZETrigger {
public:
    CountingTrigger(uint32_t intervalMs, int limit) : CZETrigger(nullptr, intervalMs), m_limit(limit) {}
    // The thread calls the virtual Fire, so it has to end while this class is still whole. Left to
    // the base destructor, the stop would come after fired, m_limit and this override are gone.
    ~CountingTrigger() override { Shutdown(); }
    // With a limit of 3 the answers are 1, 1 and 0, so the third call ends the thread.
    int Fire() override { return ++fired < m_limit ? 1 : 0; }
    std::atomic<int> fired {0};

private:
    int m_limit;
};

TEST(Trigger, FiresAtOnceThenEveryIntervalUntilFireAnswers0)
{
    CountingTrigger trigger(1, 3);
    ASSERT_TRUE(trigger.Start());
    ASSERT_TRUE(WaitFor([&] { return !trigger.IsRunning(); }));
    EXPECT_EQ(trigger.fired.load(), 3);
}

TEST(Trigger, WakeFiresEarlyAndDestructionStopsALongInterval)
{
    // The interval of a minute is far longer than WaitFor's patience, so a second firing in time
    // can come only from Wake.
    auto trigger = std::make_unique<CountingTrigger>(60000, 1000);
    ASSERT_TRUE(trigger->Start());
    ASSERT_TRUE(WaitFor([&] { return trigger->fired.load() == 1; }));
    trigger->Wake();
    ASSERT_TRUE(WaitFor([&] { return trigger->fired.load() == 2; }));
    trigger.reset(); // would hang for a minute if the stop did not wake it
    SUCCEED();
}

} // namespace
