// Texts of a service copied on one thread while the framework's frame fetch
// sets them anew on another.
#include <atomic>
#include <thread>
#include <vector>

#include "ObjectLayerTest.h"
#include "VXMIProducer.h"

namespace {

using ServiceTextTest = vxtest::ObjectLayerTest;

// A time-warp clip re-times inside its frame fetch (the consumer's thread in
// the program) and sets its "warp_resource" anew, freeing the text it had;
// a copy taken under the clip's lock (the thumbnail and waveform readers')
// is always whole.
TEST_F(ServiceTextTest, ACopyUnderTheLockSurvivesARetimingInTheFetch)
{
    const std::string media = vxtest::Media::Clip("red");
    CVXMIProducer clip(m_profile.get(), "VXSERVICE.TimeWarp", ("2:" + media).c_str());
    ASSERT_NE(clip.GetProducerHandle(), nullptr);
    mlt_producer warp = clip.GetProducerHandle();
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(warp);
    std::atomic<bool> stop{false};
    std::thread fetcher([&] {
        for (int i = 0; i < 16; ++i) {
            mlt_properties_set_int(properties, "set_warp_speed_value", i % 2 ? 200 : 50);
            mlt_properties_set_int(properties, "set_warp_speed", 1);
            mlt_producer_seek(warp, 0);
            mlt_frame frame = nullptr;
            mlt_service_get_frame(MLT_PRODUCER_SERVICE(warp), &frame, 0);
            if (frame)
                mlt_frame_close(frame);
        }
        stop = true;
    });
    // Readers on three threads, so that the short windows meet the sets.
    std::atomic<int> copies{0};
    std::atomic<int> whole{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r)
        readers.emplace_back([&] {
            while (!stop.load()) {
                const std::optional<std::string> text = clip.CopyText("warp_resource");
                whole += text && *text == media;
                ++copies;
                std::this_thread::yield(); // the fetch waits for the lock too
            }
        });
    fetcher.join();
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_GT(copies, 0);
    EXPECT_EQ(whole.load(), copies.load());
    EXPECT_EQ(clip.CopyText("no such name"), std::nullopt);
}

} // namespace
