// Timeline edits against the preview consumer's frame fetch: while the
// consumer pulls frames from the shown timeline on its own thread, the host's
// edits (clips appended, inserted, moved, trimmed and removed, blanks, filters,
// tracks) never run in the middle of a fetch. A probe filter on the timeline's
// tractor marks each fetch; a listener on the edited play list, called inside
// each edit, counts the edits that found a fetch under way.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "InterfaceTestSupport.h"
#include "VXMIEditLock.h"
#include "VXMIFilter.h"
#include "VXRTRTorProcucer.h"

namespace {

using vxtest::Handle;

std::atomic<int> g_fetching{0};
std::atomic<int> g_fetches{0};
std::atomic<int> g_overlaps{0};
std::atomic<int> g_edits{0};

mlt_frame Probe(mlt_filter, mlt_frame frame)
{
    g_fetching = 1;
    ++g_fetches;
    // A fetch long enough that an edit running beside it is seen.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    g_fetching = 0;
    return frame;
}

void OnEdited(mlt_properties, void*, mlt_event_data)
{
    ++g_edits;
    if (g_fetching.load())
        ++g_overlaps;
}

class EditLockTest : public vxtest::EngineInterfaceTest {
protected:
    void SetUp() override
    {
        EngineInterfaceTest::SetUp();
        m_clip = Clip("red");
        ASSERT_TRUE(m_clip);
        m_track = VideoTrack();
        ASSERT_TRUE(m_track);
        ASSERT_EQ(m_if->InsertClip(m_track.get(), m_clip.get(), 0, 19, -1), 0);
        m_if->PreviewTimeline(0);
        ASSERT_EQ(m_if->GetEngineMode(), EVX_ENGINE_MODE_TIMELINE);

        mlt_filter probe = mlt_filter_new();
        ASSERT_NE(probe, nullptr);
        probe->process = Probe;
        m_probe = std::make_unique<CVXMIFilter>(probe);
        mlt_filter_close(probe);
        ASSERT_EQ(Tractor()->Attach(m_probe.get()), 1);
        auto* track = static_cast<CVXTrack*>(m_track.get()->GetObject(EVX_IFOBJ_TRACK));
        m_edited = MLT_PLAYLIST_PROPERTIES(track->GetPlayListHandle());
        ASSERT_NE(mlt_events_listen(m_edited, this, "producer-changed", OnEdited), nullptr);
        g_fetches = 0;
        g_overlaps = 0;
        g_edits = 0;
    }
    void TearDown() override
    {
        m_if->Pause();
        if (m_edited)
            mlt_events_disconnect(m_edited, this);
        if (m_probe)
            Tractor()->Detach(m_probe.get());
        m_probe.reset();
        m_track = Handle();
        m_clip = Handle();
        while (Tractor() && Tractor()->GetCount() > 1)
            m_if->RemoveTrack(0);
        EngineInterfaceTest::TearDown();
    }

    Handle m_clip;
    Handle m_track;
    std::unique_ptr<CVXMIFilter> m_probe;
    mlt_properties m_edited = nullptr; // the track's, listened to
};

// The timeline plays; each round waits for a fetch to begin and edits the
// track at once, as a user trimming and moving clips during playback.
TEST_F(EditLockTest, EditsNeverRunInTheMiddleOfAFrameFetch)
{
    // Long enough to play through every round.
    ASSERT_EQ(m_if->InsertBlank(m_track.get(), -1, 3000), 1);
    m_if->Play();
    constexpr int kRounds = 50;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(vxtest::WaitFor([] { return g_fetching.load() == 1; }));
        ASSERT_EQ(m_if->InsertClip(m_track.get(), m_clip.get(), 0, 9, 1), 1);
        ASSERT_EQ(m_if->InsertClip(m_track.get(), m_clip.get(), 5, 14, 0), 0);
        ASSERT_EQ(m_if->SetClipSection(m_track.get(), 0, 2, 12), 1);
        ASSERT_EQ(m_if->MoveClip(m_track.get(), 0, 2), 1);
        ASSERT_EQ(m_if->InsertBlank(m_track.get(), 1, 5), 1);
        ASSERT_EQ(m_if->RemoveClip(m_track.get(), 1), 1);
        ASSERT_EQ(m_if->RemoveClip(m_track.get(), 2), 1);
        ASSERT_EQ(m_if->RemoveClip(m_track.get(), 1), 1);
        ASSERT_EQ(m_if->GetLength(m_track.get()), 3020);
    }
    m_if->Pause();
    EXPECT_GE(g_fetches.load(), kRounds);
    EXPECT_GT(g_edits.load(), kRounds);
    EXPECT_EQ(g_overlaps.load(), 0) << "edits that ran during a frame fetch, of " << g_edits.load();
}

// A track added or removed while the timeline plays stops the consumer around
// the change; an edit lock held by the caller meanwhile neither deadlocks the
// stop nor stays let go after it.
TEST_F(EditLockTest, TrackChangesUnderAnEditLockStillStopAndRestartThePreview)
{
    m_if->Play();
    {
        CVXMIEditLock edit;
        EXPECT_EQ(CVXMIEditLock::IsHeld(), 1);
        Handle second = VideoTrack();
        ASSERT_TRUE(second);
        EXPECT_EQ(CVXMIEditLock::IsHeld(), 1);
        ASSERT_EQ(m_if->InsertClip(second.get(), m_clip.get(), 0, 9, -1), 0);
    }
    EXPECT_EQ(CVXMIEditLock::IsHeld(), 0);
    const int before = g_fetches.load();
    EXPECT_TRUE(vxtest::WaitFor([&] { return g_fetches.load() > before; }));
    m_if->Pause();
}

} // namespace
