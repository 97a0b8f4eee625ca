/*
 * Tests a job plant that runs keyed jobs on a worker thread, the plain worker beneath it, and the
 * job processor that forwards requests to a plant. A job goes from waiting through processing to a
 * pool of completed jobs, from which a test takes it and then owns it. TestPlant adds a gate that
 * holds a job inside the work step, so tests can look at states that would otherwise pass too
 * quickly. Tests wait on started keys and processed counts before they check results, because
 * registration returns before the work is done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "VXJobProcessor.h"
#include "VXWorkPlant.h"

using namespace std::chrono_literals;

namespace {

// Atomic because jobs are created and deleted on both the test thread and the worker thread.
std::atomic<int> g_liveJobs{0};

class KeyJob : public CVXJob {
public:
    explicit KeyJob(uint32_t key) : CVXJob(key) { ++g_liveJobs; }
    // Clone goes through this constructor; without its own increment, deleting a clone would push
    // the count below the true number.
    KeyJob(const KeyJob& other) : CVXJob(other) { ++g_liveJobs; }
    ~KeyJob() override { --g_liveJobs; }

    CVXJob* Clone() const override { return new KeyJob(*this); }
};

// Processes one job at a time. While gated, each job waits in the step until
// Open, so a test can look at a job being processed.
class TestPlant : public CVXWorkPlant {
public:
    explicit TestPlant(int limit = -1) : CVXWorkPlant(limit) {}
    // Open comes first, since End waits for the thread and a gated step would never finish. Both
    // run here and not in a base destructor, because the thread calls this class's WorkProcess and
    // uses its mutex, which must still exist.
    ~TestPlant() override
    {
        Open();
        End();
    }

    using CVXWorkPlant::CloneFixCompFrame;
    using CVXWorkPlant::GetRegJob;
    using CVXWorkPlant::ReArrangeByHit;
    using CVXWorkPlant::RegFixCompFrame;
    using CVXWorkPlant::ReleaseRegJob;

    CVXJob* TakeJob(uint32_t key) override { return TakeCompletedJob(key); }
    int AddJob(CVXJobParam* param, int flag) override { return RegJob(param, flag); }
    CVXJob* CopyFixJob(CVXJobParam* param, int) override
    {
        return param ? CloneFixCompFrame(static_cast<int>(param->m_nKey)) : nullptr;
    }

    // The parameter lives on the stack for the length of the call; the job that stays behind is
    // the one CreateJob makes from its key.
    int Reg(uint32_t key, int toFront = 0)
    {
        CVXJobParam param(key);
        return RegJob(&param, toFront);
    }

    void Gate()
    {
        std::lock_guard lock(m_mutex);
        m_bGated = true;
    }
    void Open()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bGated = false;
        }
        // Notifying after the lock is released lets the woken step take the mutex without first
        // blocking on this thread.
        m_changed.notify_all();
    }
    // Generous bounds: a failure shows as false, never as a hang.
    bool WaitStarted(uint32_t key)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 10s, [&] {
            return std::find(m_started.begin(), m_started.end(), key) != m_started.end();
        });
    }
    // The count runs over the plant's whole life, so a test that has already seen one job
    // processed waits for 2 after the next, even across End and Begin.
    bool WaitProcessed(int count)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 10s, [&] { return m_nProcessed >= count; });
    }
    // The end of the thread signals nothing on m_changed, so this polls: 2000 rounds of 5 ms,
    // about 10 seconds at most.
    bool WaitThreadEnded()
    {
        for (int i = 0; i < 2000 && IsRun(); ++i)
            std::this_thread::sleep_for(5ms);
        return !IsRun();
    }

    // What the step returns to the worker loop: 1 keeps the thread alive for more jobs, 0 lets it
    // end.
    std::atomic<int> m_nStepAnswer{1};
    std::atomic<int> m_nCreated{0};
    std::atomic<bool> m_bSawCancel{false};

protected:
    CVXJob* CreateJob(CVXJobParam* param) override
    {
        ++m_nCreated;
        // Jobs registered through Reg carry the plain parameter, so the cast yields null and the
        // recorded flag and processor keep their earlier values.
        if (auto* frame = dynamic_cast<CVXFrmJobParam*>(param)) {
            m_nLastFlag = frame->m_nFlag;
            m_pLastProcessor = frame->m_pProcessor;
        }
        return new KeyJob(param->m_nKey);
    }

    // Empties the waiting queue in one call: each pass announces the job's key, waits at the gate,
    // completes the job and then counts it. It answers when no current job is left.
    int WorkProcess() override
    {
        while (CVXJob* job = GetCurrentJob()) {
            {
                std::unique_lock lock(m_mutex);
                m_started.push_back(job->GetKey());
                m_changed.notify_all();
                m_changed.wait(lock, [&] { return !m_bGated; });
                // Checked after the gate opens, so a cancel requested while the job was held is
                // seen.
                if (IsSetCancel())
                    m_bSawCancel = true;
            }
            // Called without holding m_mutex. From here on the job may belong to the pool or be
            // deleted, so the loop does not touch it again.
            CompleteCurrentJob();
            {
                std::lock_guard lock(m_mutex);
                // Counted after completion, so once WaitProcessed returns, the job has already
                // been filed or deleted.
                ++m_nProcessed;
            }
            m_changed.notify_all();
        }
        return m_nStepAnswer;
    }

public:
    // What the last job was made from, when a job processor made it.
    int m_nLastFlag = 0;
    CVXJobProcessor* m_pLastProcessor = nullptr;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bGated = false;
    std::vector<uint32_t> m_started;
    int m_nProcessed = 0;
};

// Completed keys, oldest first; empties the pool.
std::vector<uint32_t> DrainCompleted(TestPlant& plant)
{
    std::vector<uint32_t> keys;
    // Each popped job belongs to the caller; without the delete the live count would not return to
    // zero.
    while (CVXJob* job = plant.PopCompletedHeadJob()) {
        keys.push_back(job->GetKey());
        delete job;
    }
    return keys;
}

class WorkPlantTest : public ::testing::Test {
protected:
    // Runs after the test body, when its local plants, fixed jobs and clones are gone, so a count
    // above zero means a leaked job.
    void TearDown() override { EXPECT_EQ(g_liveJobs, 0); }
};

} // namespace

TEST_F(WorkPlantTest, RegistrationAnswersByWhereTheKeyIs)
{
    TestPlant plant;
    EXPECT_EQ(plant.RegJob(nullptr, 0), 0);
    plant.Gate();
    EXPECT_EQ(plant.Reg(1), 1);
    // Without this wait, key 1 might still be in the queue, and the second registration would
    // answer 0 for a waiting key instead of 1.
    ASSERT_TRUE(plant.WaitStarted(1));
    EXPECT_EQ(plant.Reg(1), 1); // being processed
    EXPECT_EQ(plant.Reg(2), 1);
    EXPECT_EQ(plant.Reg(2), 0); // already waiting
    EXPECT_EQ(plant.Reg(3), 1);
    EXPECT_EQ(plant.Reg(4, 1), 1); // to the front
    EXPECT_EQ(plant.GetWiatJobCount(), 3);
    EXPECT_EQ(plant.GetRegState(1), EVXWORK_JOB_PROCESSING);
    EXPECT_EQ(plant.GetRegState(2), EVXWORK_JOB_WAITING);
    EXPECT_EQ(plant.GetRegState(9), EVXWORK_JOB_NONE);

    plant.Open();
    ASSERT_TRUE(plant.WaitProcessed(4));
    EXPECT_EQ(plant.GetRegState(2), EVXWORK_JOB_COMPLETED);
    EXPECT_EQ(plant.Reg(2), 1); // completed
    // Keys 1 to 4 each made one job; the repeated and null registrations made none.
    EXPECT_EQ(plant.m_nCreated, 4);
    EXPECT_EQ(plant.GetWiatJobCount(), 0);
    // Key 1 was already in the step when 4 was put ahead of 2 and 3, hence 1, 4, 2, 3.
    EXPECT_EQ(DrainCompleted(plant), (std::vector<uint32_t>{1, 4, 2, 3}));
}

TEST_F(WorkPlantTest, LimitDropsTheOldestUnlessItIsHeld)
{
    const struct {
        bool holdOldest;
        // With a limit of 2, completing key 3 drops key 1. If key 1 is held at that moment it
        // stays, and the pool goes over its limit to three.
        std::vector<uint32_t> kept;
    } cases[] = {{false, {2, 3}}, {true, {1, 2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holdOldest ? "held" : "not held");
        TestPlant plant(2);
        EXPECT_EQ(plant.GetMaxCompLen(), 2);
        plant.Reg(1);
        plant.Reg(2);
        ASSERT_TRUE(plant.WaitProcessed(2));
        EVXWORK_JOB_STATE state = EVXWORK_JOB_NONE;
        CVXJob* held = c.holdOldest ? plant.GetRegJob(1, state) : nullptr;
        plant.Reg(3);
        ASSERT_TRUE(plant.WaitProcessed(3));
        // Releasing comes after key 3 completes, so the hold covers the moment when the limit is
        // applied. In the case that holds nothing, this passes null.
        plant.ReleaseRegJob(held);
        EXPECT_EQ(DrainCompleted(plant), c.kept);
    }
}

TEST_F(WorkPlantTest, HitJobIsDroppedLast)
{
    TestPlant plant(2);
    plant.Reg(1);
    plant.Reg(2);
    ASSERT_TRUE(plant.WaitProcessed(2));
    // The hit moves key 1 behind key 2, so the order becomes 2, 1. Completing key 3 then drops 2
    // as the oldest and leaves 1, 3.
    plant.ReArrangeByHit(plant.GetCompletedJob(1));
    plant.Reg(3);
    ASSERT_TRUE(plant.WaitProcessed(3));
    EXPECT_EQ(DrainCompleted(plant), (std::vector<uint32_t>{1, 3}));
}

TEST_F(WorkPlantTest, UnregisteringTheCurrentJobDeletesItWhenItCompletes)
{
    TestPlant plant;
    plant.Gate();
    plant.Reg(5);
    ASSERT_TRUE(plant.WaitStarted(5));
    plant.Reg(6);
    // The step is still using job 5, so it cannot be deleted yet. It is marked instead, still
    // reports as processing, and goes away on completion without entering the pool.
    plant.UnRegJob(5);
    plant.UnRegJob(6); // waiting: deleted at once
    EXPECT_EQ(plant.GetRegState(5), EVXWORK_JOB_PROCESSING);
    EXPECT_EQ(plant.GetRegState(6), EVXWORK_JOB_NONE);
    // Just job 5 remains, as job 6 was deleted while it waited.
    EXPECT_EQ(g_liveJobs, 1);

    plant.Open();
    ASSERT_TRUE(plant.WaitProcessed(1));
    EXPECT_EQ(plant.GetRegState(5), EVXWORK_JOB_NONE);
    EXPECT_EQ(plant.TakeCompletedJob(5), nullptr);
    EXPECT_EQ(g_liveJobs, 0);

    plant.Reg(7);
    ASSERT_TRUE(plant.WaitProcessed(2));
    plant.UnRegJob(7); // completed
    EXPECT_EQ(plant.GetRegState(7), EVXWORK_JOB_NONE);
    EXPECT_EQ(g_liveJobs, 0);
}

TEST_F(WorkPlantTest, EndRefusesRegistrationUntilBeginStartsANewThread)
{
    TestPlant plant;
    plant.Reg(1);
    ASSERT_TRUE(plant.WaitProcessed(1));
    // Ends the thread and empties the completed pool, and the exit request stays set, which is why
    // registration is refused until Begin.
    plant.End();
    EXPECT_EQ(plant.IsRun(), 0);
    EXPECT_EQ(plant.GetRegState(1), EVXWORK_JOB_NONE); // cleared
    EXPECT_EQ(plant.Reg(2), 0);
    // Ending again, with no thread left, keeps refusing.
    plant.End();
    EXPECT_EQ(plant.IsSetExit(), 1);
    EXPECT_EQ(plant.Reg(2), 0);
    // The refused registrations must not create a job, so the count stays at the one made for key
    // 1.
    EXPECT_EQ(plant.m_nCreated, 1);

    EXPECT_EQ(plant.Begin(), 1);
    // A second Begin answers 0, because the thread started by the first is still there.
    EXPECT_EQ(plant.Begin(), 0);
    EXPECT_EQ(plant.Reg(2), 1);
    ASSERT_TRUE(plant.WaitProcessed(2));
    EXPECT_EQ(plant.GetRegState(2), EVXWORK_JOB_COMPLETED);
}

namespace {

// A worker with only its work step: it serves no job processor.
class StepWorker : public CVXWorkProc {
public:
    using CVXWorkProc::CVXWorkProc;
    // Ends the thread while this object is still whole, since the base class cannot safely do so
    // once the overrides are gone.
    ~StepWorker() override { End(); }

    CVXJob* TakeJob(uint32_t) override { return nullptr; }
    int AddJob(CVXJobParam*, int) override { return 0; }
    CVXJob* CopyFixJob(CVXJobParam*, int) override { return nullptr; }
    void ClearAllComplete() override {}
    int GetWiatJobCount() override { return 0; }
    int GetMaxCompLen() override { return 0; }
};

} // namespace

// A plain worker keeps nothing of End: no request stays set, and Start runs
// its step on a new thread at once.
TEST(WorkProcTest, PlainWorkerStartsAgainAfterEnd)
{
    struct Steps {
        std::atomic<int> runs{0};
        std::atomic<int> exitsSeen{0};
        CVXWorkProc* worker = nullptr;
    } steps;
    const VXWorkFunction step = [](void* data) -> uint32_t {
        auto* s = static_cast<Steps*>(data);
        // Adds 1 for a run that sees an exit request, so a zero total shows that none was left
        // over from the earlier End.
        s->exitsSeen += s->worker->IsSetExit();
        ++s->runs;
        // A nonzero answer keeps the thread, which is why IsRun is still 1 after the second run
        // below.
        return 1;
    };
    auto waitRuns = [&](int count) {
        for (int i = 0; i < 2000 && steps.runs < count; ++i)
            std::this_thread::sleep_for(5ms);
        return steps.runs >= count;
    };
    // Declared after steps and so destroyed before it, which means the thread has ended before the
    // data it uses goes away.
    StepWorker worker(step, &steps);
    // Must be set before Start, since the step reads this pointer on the new thread.
    steps.worker = &worker;
    ASSERT_EQ(worker.Start(), 1);
    ASSERT_TRUE(waitRuns(1));
    worker.End();
    EXPECT_EQ(worker.IsRun(), 0);
    EXPECT_EQ(worker.IsSetExit(), 0);
    EXPECT_EQ(worker.IsSetCancel(), 0);

    EXPECT_EQ(worker.Start(), 1);
    ASSERT_TRUE(waitRuns(2));
    EXPECT_EQ(worker.IsRun(), 1);
    EXPECT_EQ(steps.exitsSeen, 0);
    worker.End();
    EXPECT_EQ(worker.IsSetExit(), 0);
}

TEST_F(WorkPlantTest, StopCancelsTheStepAndWaitsForIt)
{
    TestPlant plant;
    plant.Gate();
    plant.Reg(1);
    ASSERT_TRUE(plant.WaitStarted(1));
    // Stop blocks until the step returns, and the step waits at the gate, so calling it on this
    // thread would never reach Open.
    std::thread stopper([&] { plant.Stop(); });
    // The gate may open only once the cancel request is visible, otherwise the step could finish
    // without seeing it.
    for (int i = 0; i < 2000 && !plant.IsSetCancel(); ++i)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(plant.IsSetCancel(), 1);
    plant.Open();
    stopper.join();
    EXPECT_TRUE(plant.m_bSawCancel);
    EXPECT_EQ(plant.IsSetCancel(), 0);
    // Cancelling is a request that this step merely records, so the job still completes and enters
    // the pool.
    EXPECT_EQ(plant.GetRegState(1), EVXWORK_JOB_COMPLETED);
}

TEST_F(WorkPlantTest, StopTwiceReturnsWhateverStateTheThreadIsIn)
{
    {
        SCOPED_TRACE("idle");
        TestPlant plant;
        plant.Reg(1);
        ASSERT_TRUE(plant.WaitProcessed(1));
        plant.Stop();
        plant.Stop();
        EXPECT_EQ(plant.IsRun(), 1);
    }
    {
        SCOPED_TRACE("step answered 0");
        TestPlant plant;
        // Set before the first registration, so the first answer already ends the thread.
        plant.m_nStepAnswer = 0;
        plant.Reg(1);
        ASSERT_TRUE(plant.WaitThreadEnded());
        // Neither call may wait for an answer from the step, because its thread has gone.
        plant.Stop();
        plant.Stop();
        // The ended thread is still held: Start only wakes it, Begin refuses.
        EXPECT_EQ(plant.Begin(), 0);
    }
    {
        SCOPED_TRACE("after PreEnd");
        TestPlant plant;
        plant.Reg(1);
        ASSERT_TRUE(plant.WaitProcessed(1));
        // Asks for the end without waiting: new jobs are refused at once, while the thread may
        // still be on its way out.
        plant.PreEnd();
        EXPECT_EQ(plant.Reg(2), 0);
        plant.Stop();
        plant.Stop();
        EXPECT_TRUE(plant.WaitThreadEnded());
    }
    {
        SCOPED_TRACE("no thread");
        TestPlant plant;
        plant.Stop();
        plant.Stop();
    }
}

TEST_F(WorkPlantTest, FixedJobIsClonedByKeyAndClearedWithTheCompleted)
{
    TestPlant plant;
    const KeyJob fixed(9);
    plant.RegFixCompFrame(nullptr);
    // The fixed job stays on this stack, so the plant must not delete it; the cast is needed
    // because the parameter is not const.
    plant.RegFixCompFrame(const_cast<KeyJob*>(&fixed));
    CVXJob* copy = plant.CloneFixCompFrame(9);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &fixed);
    EXPECT_EQ(copy->GetKey(), 9u);
    delete copy;
    EXPECT_EQ(plant.CloneFixCompFrame(8), nullptr);

    plant.Reg(1);
    ASSERT_TRUE(plant.WaitProcessed(1));
    // Drops the fixed job together with the completed ones, so key 9 can no longer be cloned.
    plant.ClearAllComplete();
    EXPECT_EQ(plant.CloneFixCompFrame(9), nullptr);
    EXPECT_EQ(plant.GetRegState(1), EVXWORK_JOB_NONE);
}

namespace {

class Owner : public CVXJobProcOwner {
public:
    // Stores the address as a sign that the call came. The tests compare it with null and do not
    // follow it, since the processor is being destroyed.
    void OnJobProcessorDestroy(CVXJobProcessor* processor) override { m_pGone = processor; }
    CVXJobProcessor* m_pGone = nullptr;
};

} // namespace

TEST_F(WorkPlantTest, JobProcessorForwardsToItsWorker)
{
    Owner owner;
    TestPlant plant;
    {
        CVXJobProcessor processor(&owner);
        processor.SetWorkProc(&plant);
        EXPECT_EQ(processor.Add(1, 3), 1);
        EXPECT_EQ(plant.m_pLastProcessor, &processor);
        EXPECT_EQ(plant.m_nLastFlag, 3);
        ASSERT_TRUE(plant.WaitProcessed(1));
        CVXJob* job = processor.Take(1);
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(job->GetKey(), 1u);
        // Masks out the one flag under test, so other flags on the job do not matter.
        EXPECT_EQ(job->GetFlags() & CVXJob::kCompleted, CVXJob::kCompleted);
        plant.RegFixCompFrame(job);
        // Deleting the original before asking for the copy shows that the plant does not depend on
        // the registered object staying alive.
        delete job;

        CVXJob* copy = processor.CopyFixCompFrame(1, 0);
        ASSERT_NE(copy, nullptr);
        delete copy;
        processor.ClearAllComplete();
        EXPECT_EQ(processor.CopyFixCompFrame(1, 0), nullptr);
        EXPECT_EQ(owner.m_pGone, nullptr);
    }
    EXPECT_NE(owner.m_pGone, nullptr);
}

// Without a worker (never given one, or had it taken away) every operation
// answers its failure value and reaches no plant; an owner hears of the end,
// and a processor without one goes quietly.
TEST_F(WorkPlantTest, JobProcessorWithoutWorkerAnswersNothing)
{
    // A plant that would answer otherwise: key 1 completed and fixed, 2 being
    // processed, 3 waiting.
    TestPlant plant;
    plant.Reg(1);
    ASSERT_TRUE(plant.WaitProcessed(1));
    const KeyJob fixed(1);
    plant.RegFixCompFrame(const_cast<KeyJob*>(&fixed));
    // Gated only after key 1 has completed; closing the gate earlier would hold key 1 in the step
    // and make the wait above fail.
    plant.Gate();
    plant.Reg(2);
    ASSERT_TRUE(plant.WaitStarted(2));
    plant.Reg(3);

    const struct {
        const char* name;
        bool owned;
        bool workerTakenAway;
    } cases[] = {{"orphan", false, false}, {"owned", true, false}, {"worker taken away", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Owner owner;
        {
            CVXJobProcessor processor(c.owned ? &owner : nullptr);
            if (c.workerTakenAway) {
                processor.SetWorkProc(&plant);
                // Clearing the worker must cut the link completely, so the calls below should
                // behave as if no plant had ever been set.
                processor.SetWorkProc(nullptr);
            }
            EXPECT_EQ(processor.Add(4, 0), 0);
            EXPECT_EQ(processor.CopyFixCompFrame(1, 0), nullptr);
            EXPECT_EQ(processor.Take(1), nullptr);
            EXPECT_EQ(processor.GetWaitCount(), 0);
            processor.ClearAllComplete();
            EXPECT_EQ(owner.m_pGone, nullptr);
        }
        EXPECT_EQ(owner.m_pGone != nullptr, c.owned);

        // Keys 1, 2 and 3 made three jobs; an Add that got through would have made a fourth for
        // key 4.
        EXPECT_EQ(plant.m_nCreated, 3);
        EXPECT_EQ(plant.GetWiatJobCount(), 1);
        EXPECT_EQ(plant.GetRegState(1), EVXWORK_JOB_COMPLETED);
        // The clone is owned here and freed at the end of each round, which keeps the live count
        // right for TearDown.
        std::unique_ptr<CVXJob> copy(plant.CloneFixCompFrame(1));
        EXPECT_NE(copy, nullptr);
    }
}
