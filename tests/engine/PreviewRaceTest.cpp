// The preview driven from the test (user-interface) thread while its consumer
// plays: the consumer's threads read the shown producer, the play state and
// the frame-position record under the controller lock, so every seek and
// every switch of what is shown changes them under it too. A stress test, run
// under ThreadSanitizer by scripts/tsan-preview.sh; here it checks the
// preview ends where the last request put it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "InterfaceTestSupport.h"
#include "VXRTRTorProcucer.h"

namespace {

using vxtest::Handle;

class PreviewRaceTest : public vxtest::EngineInterfaceTest {};

// Reads what the frame-shown handler reads, as it does (under the controller
// lock), as fast as it can until stopped: the consumer's own threads meet
// the user-interface thread's writes only now and then, between the framework's
// locks.
class ShownReader {
public:
    explicit ShownReader(CVXXController* controller)
        : m_thread([this, controller] {
              while (!m_stop.load()) {
                  {
                      CVXControllerLock lock(controller->GetMutex());
                      m_sum += controller->GetPlayState() + (controller->GetShownProducer() ? 1 : 0) +
                               controller->GetFrmPosition()->GetRangeOut() + controller->GetFrmPosition()->IsLoop();
                  }
                  std::this_thread::yield();
              }
          })
    {
    }
    ~ShownReader()
    {
        m_stop = true;
        m_thread.join();
    }
    ShownReader(const ShownReader&) = delete;
    ShownReader& operator=(const ShownReader&) = delete;

private:
    std::atomic<bool> m_stop{false};
    long m_sum = 0;
    std::thread m_thread;
};

bool AnyFrameShown(const std::vector<vxtest::HostCall>& calls)
{
    for (const vxtest::HostCall& call : calls)
        if (call.type == EVX_HOST_FRAME_SHOWN)
            return true;
    return false;
}

TEST_F(PreviewRaceTest, SeeksAndModeSwitchesWhileTheConsumerPlays)
{
    Handle track = VideoTrack();
    Handle red = Clip("red");
    ASSERT_EQ(m_if->InsertClip(track.get(), red.get(), 0, 24, -1), 0);
    Handle blue = Clip("blue");
    ASSERT_TRUE(blue);

    m_if->PreviewTimeline(0);
    s_host->ClearCalls();
    m_if->Play();
    ASSERT_TRUE(s_host->WaitFor(&AnyFrameShown)) << "the timeline showed no frame";

    // Bounded: each switch stops and starts the consumer; a seek is cheap,
    // and a race shows only when a read falls between a write and the next
    // lock both threads take.
    constexpr int kRounds = 6;
    constexpr int kSeeks = 40;
    const ShownReader reader(Controller());
    for (int round = 0; round < kRounds; ++round) {
        m_if->Play();
        for (int seek = 0; seek < kSeeks; ++seek) {
            m_if->Seek(seek % 25);
            m_if->PreviewTimeline((seek * 7) % 25); // already in the mode: a seek
        }
        m_if->PreviewClip(blue.get());
        m_if->Play();
        m_if->PreviewTimeline((round * 3) % 25);
    }
    m_if->PreviewTimeline(5);
    EXPECT_EQ(m_if->GetEngineMode(), EVX_ENGINE_MODE_TIMELINE);
    EXPECT_EQ(Controller()->GetShownProducer(), CVXRTRTorProcucer::GetTractorProducer(Tractor()));
    EXPECT_EQ(Controller()->GetPlayState(), EVX_PLAY_STATE_PAUSED);
    EXPECT_EQ(Tractor()->GetPosition(), 5);
    // The suites after this one find the preview at rest, its consumer
    // stopped, as after a load.
    m_if->StopPreview();
}

} // namespace
