// A geometry write in a paused preview: the framework filter publishes its
// pairs as data properties pointing at the live fields, so the next redraw of
// the paused position sees the new box without any further property write. A
// probe filter on the same clip reads the CropRect's "offset" pair the way
// the effects module's services do (under the cut parent's service lock) each
// time a frame is fetched.
#include <gtest/gtest.h>

#include <framework/mlt.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "EffectTestSupport.h"
#include "VXIEFilter.h"
#include "VXMIFilter.h"
#include "VXMIService.h"
#include "VXRTrackClip.h"

namespace vxtest {
namespace {

struct Seen {
    int position;
    float offset[2];
};

// What the probe saw, one entry per frame fetch (consumer thread).
class ProbeLog {
public:
    void Add(const Seen& seen)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_seen.push_back(seen);
    }
    std::vector<Seen> Take()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return std::exchange(m_seen, {});
    }

private:
    std::mutex m_lock;
    std::vector<Seen> m_seen;
};

ProbeLog g_log;

constexpr const char* kProbe = "vxtest.geometry.pair.probe";

// The probe's data: "watched" (the CropRect's mlt_properties) and "parent"
// (the CVXMIService whose lock the services take).
mlt_frame ProbeProcess(mlt_filter probe, mlt_frame frame)
{
    mlt_properties own = MLT_FILTER_PROPERTIES(probe);
    auto watched = static_cast<mlt_properties>(mlt_properties_get_data(own, "watched", nullptr));
    auto* parent = static_cast<CVXMIService*>(mlt_properties_get_data(own, "parent", nullptr));
    if (watched && parent) {
        Seen seen{int(mlt_frame_get_position(frame)), {-1.0f, -1.0f}};
        parent->LockService();
        if (const auto* pair = static_cast<const float*>(mlt_properties_get_data(watched, "offset", nullptr))) {
            seen.offset[0] = pair[0];
            seen.offset[1] = pair[1];
        }
        parent->UnLockService();
        g_log.Add(seen);
    }
    return frame;
}

void* MakeProbe(mlt_profile, mlt_service_type, const char*, const void*)
{
    mlt_filter filter = mlt_filter_new();
    if (filter)
        filter->process = ProbeProcess;
    return filter;
}

class GeometryPausedRedrawTest : public EffectEngineTest {
protected:
    static void SetUpTestSuite()
    {
        EffectEngineTest::SetUpTestSuite();
        mlt_repository repository = mlt_factory_repository();
        if (!mlt_properties_get_data(mlt_repository_filters(repository), kProbe, nullptr))
            mlt_repository_register(repository, mlt_service_filter_type, kProbe, MakeProbe);
    }
    void TearDown() override
    {
        while (Tractor() && Tractor()->GetCount() > 1)
            m_if->RemoveTrack(0);
        EffectEngineTest::TearDown();
    }

    // Waits until the preview shows position, paused.
    static bool ShownPausedAt(int position)
    {
        return s_host->WaitFor([position](const std::vector<HostCall>& calls) {
            return !calls.empty() && calls.back().type == EVX_HOST_FRAME_SHOWN && calls.back().position == position &&
                   calls.back().playing == 0;
        });
    }
    // The fetches the probe saw since the last call, once there are some
    // (empty after 10 s without one).
    static std::vector<Seen> NextFetches()
    {
        std::vector<Seen> seen;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((seen = g_log.Take()).empty() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return seen;
    }
};

TEST_F(GeometryPausedRedrawTest, AWriteReachesTheServiceAtTheNextRedrawOfThePausedPosition)
{
    Handle track = VideoTrack();
    Handle clip = Clip();
    ASSERT_EQ(m_if->InsertClip(track.get(), clip.get(), 0, 24, -1), 0);
    FilterPtr crop = Make(1, 65);
    ASSERT_EQ(m_if->AttachFilterAt(track.get(), 0, crop.get()), 1);
    auto* engine = static_cast<CVXIEFilter*>(crop.get());
    ASSERT_NE(engine->GetClipParent(), nullptr);

    CVXMIFilter probe(Controller()->GetPreviewProfile(), kProbe);
    ASSERT_NE(probe.GetFilterHandle(), nullptr);
    mlt_properties props = MLT_FILTER_PROPERTIES(probe.GetFilterHandle());
    mlt_properties_set_data(props, "watched", MLT_FILTER_PROPERTIES(engine->GetFilter()->GetFilterHandle()), 0,
                            nullptr, nullptr);
    mlt_properties_set_data(props, "parent", engine->GetClipParent(), 0, nullptr, nullptr);
    Handle view(m_if->GetTrackClip(track.get(), 0));
    ASSERT_TRUE(view);
    auto* trackClip = static_cast<CVXRTrackClip*>(view.get()->GetObject(EVX_IFOBJ_TRACK_CLIP));
    ASSERT_NE(trackClip, nullptr);
    ASSERT_TRUE(trackClip->Attach(&probe));

    m_if->PreviewTimeline(0);
    s_host->ClearCalls();
    m_if->Seek(5);
    ASSERT_TRUE(ShownPausedAt(5));
    const std::vector<Seen> before = NextFetches();
    ASSERT_FALSE(before.empty());
    const int paused = before.back().position;
    EXPECT_FLOAT_EQ(before.back().offset[0], 0.359f);
    EXPECT_FLOAT_EQ(before.back().offset[1], 0.25f);

    // One write, then a redraw: no property of the framework filter is set
    // again, yet the fetch of the paused position sees the new pair.
    const float offset[2] = {0.1f, 0.2f};
    ASSERT_EQ(crop->SetValue(14, offset), 1);
    g_log.Take();
    crop->Refresh();
    const std::vector<Seen> after = NextFetches();
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back().position, paused);
    EXPECT_FLOAT_EQ(after.back().offset[0], 0.1f);
    EXPECT_FLOAT_EQ(after.back().offset[1], 0.2f);

    trackClip->Detach(&probe);
    m_if->DetachFilterAt(track.get(), 0, crop.get());
}

} // namespace
} // namespace vxtest
