// The bounded wait for the preview consumer's thread: a consumer that starts
// but whose thread never reports in makes the start answer 0 after the wait
// (logged), and leaves the stopped bit set so that the next start tries again.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <cstdlib>
#include <memory>

#include <framework/mlt.h>

#include "PreviewTestSupport.h"
#include "VXMIConsumer.h"
#include "VXXController.h"

namespace {

constexpr const char* kSilentConsumer = "vxtest.silentstart";
std::atomic<int> g_starts{0};
// Run by the stop while it is under way (another thread's start, say).
std::function<void()> g_duringStop;

// A consumer that starts no thread: nothing ever fires
// "consumer-thread-started".
int SilentStart(mlt_consumer consumer)
{
    ++g_starts;
    mlt_properties_set_int(MLT_CONSUMER_PROPERTIES(consumer), "_running", 1);
    return 0;
}
int SilentStop(mlt_consumer consumer)
{
    mlt_properties_set_int(MLT_CONSUMER_PROPERTIES(consumer), "_running", 0);
    if (g_duringStop)
        g_duringStop();
    return 0;
}
int SilentIsStopped(mlt_consumer consumer)
{
    return !mlt_properties_get_int(MLT_CONSUMER_PROPERTIES(consumer), "_running");
}
void SilentClose(mlt_consumer consumer)
{
    consumer->close = nullptr;
    mlt_consumer_close(consumer);
    free(consumer);
}
mlt_consumer SilentInit(mlt_profile profile, mlt_service_type, const char*, const void*)
{
    auto* consumer = static_cast<mlt_consumer>(calloc(1, sizeof(struct mlt_consumer_s)));
    if (!consumer || mlt_consumer_init(consumer, nullptr, profile) != 0) {
        free(consumer);
        return nullptr;
    }
    consumer->start = SilentStart;
    consumer->stop = SilentStop;
    consumer->is_stopped = SilentIsStopped;
    consumer->close = SilentClose;
    return consumer;
}

class SilentStartController : public CVXXController {
public:
    // The consumer starts no thread: the whole limit would pass in every
    // start that waits for one.
    explicit SilentStartController(CVXPreviewEngine* engine) : CVXXController(engine) { m_nStartLimitMs = 300; }
    ~SilentStartController() override { Stop(1); }

    int CreateConsumer(IVXHostTarget* window) override
    {
        if (!m_pConsumer) {
            m_pConsumer = std::make_unique<CVXMIFilterConsumer>(m_pProfile.get(), kSilentConsumer);
            if (!m_pConsumer->GetConsumerHandle()) {
                m_pConsumer.reset();
                return 0;
            }
        }
        m_pWindow = window;
        return 1;
    }
    void OnFrameShow(mlt_frame) override {}
    // What the consumer's thread would say once it runs.
    void ReportThreadStarted()
    {
        mlt_events_fire(MLT_CONSUMER_PROPERTIES(m_pConsumer->GetConsumerHandle()), "consumer-thread-started",
                        mlt_event_data_none());
    }
};

class ConsumerStartTest : public vxtest::PreviewTest {
protected:
    void SetUp() override
    {
        vxtest::PreviewTest::SetUp();
        mlt_repository_register(mlt_factory_repository(), mlt_service_consumer_type, kSilentConsumer,
                                reinterpret_cast<mlt_register_callback>(SilentInit));
        g_starts = 0;
    }
    void TearDown() override
    {
        g_duringStop = nullptr;
        vxtest::PreviewTest::TearDown();
    }
};

TEST_F(ConsumerStartTest, AThreadThatNeverReportsEndsTheWaitAndTheNextStartTriesAgain)
{
    SilentStartController controller(&m_host);
    CVXRProducer* clip = NewClip("color:#00ff00", 10);
    {
        CVXControllerLock lock(controller.GetMutex());
        EXPECT_EQ(controller.SetProducer(clip, nullptr, 0), 0) << "the start itself is the result";
        EXPECT_EQ(g_starts.load(), 1);
        EXPECT_TRUE(controller.GetFlags() & CVXXController::kFlagConsumerStopped);
        EXPECT_FALSE(controller.GetFlags() & CVXXController::kFlagThreadRunning);

        // The stopped bit stayed set: the next start waits again, and a thread
        // that reports in late is heard.
        EXPECT_EQ(controller.StartConsumer(), 0);
        controller.ReportThreadStarted();
        EXPECT_EQ(controller.StartConsumer(), 1);
        EXPECT_FALSE(controller.GetFlags() & CVXXController::kFlagConsumerStopped);
        EXPECT_EQ(g_starts.load(), 1) << "a running consumer is not started twice";
        controller.Stop(1);
    }
    clip->Release();
}

// The stop lets the controller's lock go while it joins the consumer's
// thread; a start from another thread then (a seek, say) must not set the
// consumer running again, or the woken thread carries on and the join waits
// for ever.
TEST_F(ConsumerStartTest, AStartWhileAStopIsUnderWayLeavesTheConsumerStopped)
{
    SilentStartController controller(&m_host);
    CVXRProducer* clip = NewClip("color:#00ff00", 10);
    {
        CVXControllerLock lock(controller.GetMutex());
        controller.SetProducer(clip, nullptr, 0);
        controller.ReportThreadStarted();
        ASSERT_EQ(controller.StartConsumer(), 1);
        ASSERT_EQ(g_starts.load(), 1);
        int answer = -1;
        g_duringStop = [&] {
            std::thread other([&] {
                CVXControllerLock otherLock(controller.GetMutex());
                answer = controller.StartConsumer();
            });
            other.join();
        };
        controller.StopConsumer();
        g_duringStop = nullptr;
        EXPECT_EQ(answer, 0) << "no start while stopping";
        EXPECT_EQ(g_starts.load(), 1) << "the consumer was not started again";
        EXPECT_TRUE(controller.GetFlags() & CVXXController::kFlagConsumerStopped);
        EXPECT_FALSE(controller.GetFlags() & CVXXController::kFlagStopping);
        // Once stopped, a start starts it again.
        controller.ReportThreadStarted();
        EXPECT_EQ(controller.StartConsumer(), 1);
        EXPECT_EQ(g_starts.load(), 2);
        controller.Stop(1);
    }
    clip->Release();
}

} // namespace
