/*
 * Checks how CVXThread starts, reports, ends and replaces a thread. Worker supplies the thread
 * function, which can block on an event until the test releases it and then raises an atomic flag
 * for the test to read. The fixture opens a fresh log at warning level for each test, so a test
 * can assert from the file's text whether a path warned or stayed silent. Run holds a bare pointer
 * to its Worker, so the Worker must outlive the thread's use of it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "TempDir.h"
#include "VXEvtHandle.h"
#include "VXLog.h"
#include "VXThread.h"

using namespace std::chrono_literals;

namespace {

// What a test thread sees and does: it may wait for a release and reports
// when its function has run to the end.
struct Worker {
    CVXEvtHandle release;
    // Read once when the function starts, so it has to be set before Begin.
    std::atomic<bool> waits{false};
    std::atomic<bool> finished{false};

    static uint32_t Run(void* self)
    {
        auto* worker = static_cast<Worker*>(self);
        if (worker->waits)
            worker->release.WaitForObject(VX_INFINITE);
        // Set just before the return, so a true flag does not yet mean that the thread has ended;
        // WaitUntilEnded asks IsRun for that.
        worker->finished = true;
        return 7;
    }
};

// Spins until the thread's function has returned; generous, never timed.
void WaitUntilEnded(const CVXThread& thread)
{
    // At most 2000 sleeps of 5 ms, about 10 seconds. Running out is not reported here; the
    // assertions after the call catch it.
    for (int i = 0; i < 2000 && thread.IsRun(); ++i)
        std::this_thread::sleep_for(5ms);
}

// Each test writes warnings into its own log.
class ThreadTest : public ::testing::Test {
protected:
    void SetUp() override { CVXLog::Open(m_log.c_str(), EVX_LOG_WARNING); }
    void TearDown() override { CVXLog::Close(); }

    std::string LogText() const
    {
        std::ifstream in(m_log);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempDir m_dir;
    // Initialised from m_dir, which therefore has to stay declared before it.
    std::string m_log = m_dir.File("thread.log");
};

} // namespace

TEST_F(ThreadTest, HoldsAnEndedThreadUntilEnd)
{
    CVXThread thread;
    EXPECT_EQ(thread.IsBegin(), 0);
    EXPECT_EQ(thread.IsRun(), 0);
    EXPECT_EQ(thread.Begin(nullptr, nullptr), 0);
    // Ending a thread that never began must be harmless and silent; the empty log checked at the
    // end of the test covers this call too.
    thread.End(100);

    Worker worker;
    ASSERT_EQ(thread.Begin(&Worker::Run, &worker), 1);
    WaitUntilEnded(thread);
    EXPECT_TRUE(worker.finished);
    EXPECT_EQ(thread.IsBegin(), 1);
    EXPECT_EQ(thread.IsRun(), 0);

    thread.End(100);
    EXPECT_EQ(thread.IsBegin(), 0);
    EXPECT_EQ(LogText(), "");
}

TEST_F(ThreadTest, EndWaitsForAThreadThatRunsOnAndWarns)
{
    Worker worker;
    worker.waits = true;
    CVXThread thread;
    ASSERT_EQ(thread.Begin(&Worker::Run, &worker), 1);
    EXPECT_EQ(thread.IsRun(), 1);

    // Released only once End has given up waiting.
    std::thread releaser([&] {
        std::this_thread::sleep_for(300ms);
        worker.release.SetEvent();
    });
    const auto start = std::chrono::steady_clock::now();
    // The limit of 100 ms passes well before the release at 300 ms. Since the worker has finished
    // when End returns, the limit decides when to warn, not when to abandon the thread.
    thread.End(100);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
    EXPECT_TRUE(worker.finished);
    EXPECT_EQ(thread.IsBegin(), 0);
    releaser.join();
    EXPECT_NE(LogText().find("[WARNING] CVXThread::End"), std::string::npos);
}

TEST_F(ThreadTest, DestructorWaitsForTheThread)
{
    Worker worker;
    worker.waits = true;
    std::thread releaser;
    {
        // The inner scope runs the destructor before the flag is read. The releaser lives outside
        // it, because it must still be joinable afterwards.
        CVXThread thread;
        ASSERT_EQ(thread.Begin(&Worker::Run, &worker), 1);
        releaser = std::thread([&] {
            std::this_thread::sleep_for(50ms);
            worker.release.SetEvent();
        });
    }
    EXPECT_TRUE(worker.finished);
    releaser.join();
}

TEST_F(ThreadTest, BeginJoinsAFinishedThreadSilently)
{
    Worker first, second;
    CVXThread thread;
    ASSERT_EQ(thread.Begin(&Worker::Run, &first), 1);
    // Without this wait the second Begin could meet a thread that is still running and take the
    // path that warns.
    WaitUntilEnded(thread);
    ASSERT_EQ(thread.Begin(&Worker::Run, &second), 1);
    thread.End(VX_INFINITE);
    EXPECT_TRUE(second.finished);
    EXPECT_EQ(LogText(), "");
}

TEST_F(ThreadTest, BeginLetsARunningThreadGoWithAWarning)
{
    Worker running, next;
    running.waits = true;
    CVXThread thread;
    ASSERT_EQ(thread.Begin(&Worker::Run, &running), 1);
    ASSERT_EQ(thread.Begin(&Worker::Run, &next), 1);
    // Waits for the second thread alone; the first is still blocked on its event, so waiting for
    // it here would never end.
    thread.End(VX_INFINITE);
    EXPECT_TRUE(next.finished);
    EXPECT_FALSE(running.finished);
    EXPECT_NE(LogText().find("[WARNING] CVXThread::Begin"), std::string::npos);

    // The let-go thread still runs and ends once released.
    running.release.SetEvent();
    // The thread object no longer tracks the first thread, so its own flag is polled. This also
    // keeps the worker from going out of scope while that thread still needs it.
    for (int i = 0; i < 2000 && !running.finished; ++i)
        std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(running.finished);
}
