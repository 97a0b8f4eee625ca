/*
 * Plays a small two-track timeline through real consumers and checks which frames came out. The
 * fixture builds the timeline from one clip, and Render connects it to a consumer, runs it to its
 * end and collects the shown positions as bits of one 64-bit number. A full run therefore equals
 * one constant, and a dropped frame shows up as a missing bit.
 */
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ObjectLayerTest.h"
#include "VXMIConsumer.h"
#include "VXMIEvent.h"
#include "VXMIPlayList.h"
#include "VXMITractor.h"
#include "VXMITransition.h"

namespace {

// Positions 0 to 49, one bit each.
constexpr uint64_t kFiftyFrames = (uint64_t{1} << 50) - 1;

class RenderTractor : public CVXMITractor {
public:
    using CVXMITractor::CVXMITractor;
    using CVXMITractor::PlantTransition;
};

// A timeline of two tracks, 50 frames long: a play list of a clip, a blank
// and another clip under a play list of one clip, mixed by a transition.
class RenderTest : public vxtest::ObjectLayerTest {
protected:
    void SetUp() override
    {
        ObjectLayerTest::SetUp();
        ASSERT_EQ(m_clip.Open(m_profile.get(), vxtest::Media::Pattern().c_str(), EVX_OBJ_VIDEO), 1);
        m_bottom = std::make_unique<CVXMIPlayList>(m_profile.get());
        // In and out points are both inclusive: 0 to 19 is 20 frames, the blank's 9 makes 10, and
        // 20 to 39 is 20, together 50. The answers 0, 1 and 2 are the indexes of the new entries.
        ASSERT_EQ(m_bottom->Add(&m_clip, 0, 19), 0);
        ASSERT_EQ(m_bottom->AddBlank(9), 1);
        ASSERT_EQ(m_bottom->Add(&m_clip, 20, 39), 2);
        m_top = std::make_unique<CVXMIPlayList>(m_profile.get());
        ASSERT_EQ(m_top->Add(&m_clip, 0, 49), 0);
        m_tractor = std::make_unique<RenderTractor>(m_profile.get());
        ASSERT_EQ(m_tractor->SetTrack(m_bottom->GetProducerHandle(), 0), 1);
        ASSERT_EQ(m_tractor->SetTrack(m_top->GetProducerHandle(), 1), 1);
        m_mix = std::make_unique<CVXMITransition>(m_profile.get(), "mix", nullptr);
        m_tractor->PlantTransition(m_mix.get(), 0, 1);
    }
    void TearDown() override
    {
        // The tractor goes first, as it uses the transition and both play lists.
        m_tractor.reset();
        m_mix.reset();
        m_top.reset();
        m_bottom.reset();
    }

    // Plays the timeline through consumer until it ends; answers the
    // positions of the frames it showed, one bit each.
    uint64_t Render(CVXMIConsumer& consumer)
    {
        // Atomic because the event may arrive on the consumer's thread, and declared before the
        // listener so that it outlives it.
        std::atomic<uint64_t> shown{0};
        auto note = [](mlt_properties, void* positions, mlt_event_data data) {
            const int position = mlt_frame_get_position(mlt_event_data_to_frame(data));
            // Shifting a 64-bit value by a negative amount or by 64 and more is undefined, so such
            // positions are left out.
            if (position >= 0 && position < 64)
                *static_cast<std::atomic<uint64_t>*>(positions) |= uint64_t{1} << position;
        };
        std::unique_ptr<CVXMIEvent> listener(consumer.SetEvtListener("consumer-frame-show", &shown, note));
        // Makes the consumer stop by itself when the timeline ends; the wait below depends on it.
        consumer.Set("terminate_on_pause", 1);
        // With 0 the consumer drops no frames to keep time, so a full set of positions can be
        // expected.
        consumer.Set("real_time", 0);
        EXPECT_EQ(consumer.Connect(m_tractor.get()), 1);
        m_tractor->Seek(0);
        // Speed 1 must be set before Start: a tractor at speed 0 counts as paused, which would end
        // the run at once.
        m_tractor->SetRun(1);
        EXPECT_EQ(consumer.Start(), 1);
        EXPECT_TRUE(vxtest::WaitFor([&] { return consumer.IsStopped() == 1; }));
        consumer.Stop();
        return shown;
    }

    CVXMIProducer m_clip;
    std::unique_ptr<CVXMIPlayList> m_bottom;
    std::unique_ptr<CVXMIPlayList> m_top;
    std::unique_ptr<CVXMITransition> m_mix;
    std::unique_ptr<RenderTractor> m_tractor;
};

TEST_F(RenderTest, TheTimelineHasFiftyFramesOnTwoTracks)
{
    // The blank is an entry of its own, hence 3 and not 2.
    EXPECT_EQ(m_bottom->GetCount(), 3);
    EXPECT_EQ(m_bottom->GetLength(), 50);
    EXPECT_EQ(m_tractor->GetCount(), 2);
    EXPECT_EQ(m_tractor->GetLength(), 50);
}

TEST_F(RenderTest, RendersFiftyFramesThroughTheNullConsumer)
{
    CVXMIConsumer consumer(m_profile.get(), "null", nullptr);
    ASSERT_NE(consumer.GetConsumerHandle(), nullptr);
    EXPECT_EQ(Render(consumer), kFiftyFrames);
}

TEST_F(RenderTest, RendersAnMP4ThroughTheAvformatConsumer)
{
    TempDir dir;
    const std::string target = dir.File("timeline.mp4");
    CVXMIConsumer consumer(m_profile.get(), "avformat", target.c_str());
    ASSERT_NE(consumer.GetConsumerHandle(), nullptr);
    consumer.Set("f", "mp4");
    consumer.Set("vcodec", "mpeg4");
    consumer.Set("acodec", "aac");
    EXPECT_EQ(Render(consumer), kFiftyFrames);
    consumer.Close();

    // The bits only tell which frames were shown; the probe counts what reached the file, which is
    // read after the consumer is closed.
    const vxtest::ProbeResult probe = vxtest::Probe(target);
    using Stream = std::pair<std::string, std::string>;
    EXPECT_EQ(probe.streams, (std::vector<Stream>{{"video", "mpeg4"}, {"audio", "aac"}}));
    EXPECT_EQ(probe.videoFrames, 50);
}

} // namespace
