// Effects through the engine interface: making and releasing filters,
// attaching them to the clips of a track with the clip's section and facts,
// their order behind an audio clip's leading filter, detaching, key-frame
// handles, and key-frame changes waiting for the clip's readers.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "FilterTestSupport.h"
#include "InterfaceTestSupport.h"
#include "VXRTrackClip.h"

namespace vxtest {
namespace {

// Drives filters through the engine interface, the way a host does, on a track holding one clip
// with section 5 to 19. Calls go in with track, clip or view handles; the results are read back
// from the framework filters attached to the clip, found through a fresh view each time. Expected
// positions are offset by the clip's leading filter, which is there only when the clip has audio.
// The last test runs a reader thread against a key-frame change to show that the change waits for
// the clip's service lock.
class FilterInterfaceTest : public EngineInterfaceTest {
protected:
    void SetUp() override
    {
        // The interface used below for the track and the clip comes from the base, so this has to
        // run first.
        EngineInterfaceTest::SetUp();
        // The engine's preview profile makes the framework filters.
        m_catalogue = std::make_unique<TestCatalogue>(nullptr);
        m_track = VideoTrack();
        m_clip = Clip();
        ASSERT_EQ(m_if->InsertClip(m_track.get(), m_clip.get(), 5, 19, -1), 0);
    }
    void TearDown() override
    {
        // The handles go while the engine is still set up; then the catalogue and last the base,
        // the reverse of the set-up.
        m_clip = Handle();
        m_track = Handle();
        m_catalogue.reset();
        EngineInterfaceTest::TearDown();
    }

    // The default pair is one the test catalogue has a class for.
    FilterPtr Make(int category = 0, int kind = 1) { return FilterPtr(m_if->CreateFilter(category, kind)); }
    // The clip at index 0 of the track, as a view.
    Handle View() { return Handle(m_if->GetTrackClip(m_track.get(), 0)); }
    static CVXRTrackClip* ViewOf(const Handle& handle)
    {
        // Callers keep the handle in a local for as long as they use this pointer.
        return static_cast<CVXRTrackClip*>(handle.get()->GetObject(EVX_IFOBJ_TRACK_CLIP));
    }
    // The positions of filters among the clip's framework filters (-1: absent).
    std::vector<int> Positions(std::initializer_list<CVXIFFilter*> filters)
    {
        Handle view = View();
        std::vector<int> positions;
        for (CVXIFFilter* filter : filters) {
            int at = -1;
            for (int i = 0; i < ViewOf(view)->GetFilterCount(); ++i) {
                // Each call hands out a wrapper that the caller must free, hence the unique_ptr.
                std::unique_ptr<CVXMIFilter> attached(ViewOf(view)->GetFilter(i));
                // The wrappers are separate objects even for the same filter, so comparing their
                // addresses would never match.
                if (attached->IsEqual(Framework(filter)))
                    at = i;
            }
            positions.push_back(at);
        }
        return positions;
    }
    // Index of the first host filter among the framework filters: 1 behind the leading filter of a
    // clip with audio, otherwise 0.
    int Lead()
    {
        Handle view = View();
        return ViewOf(view)->IsHasAudio() ? 1 : 0;
    }

    std::unique_ptr<TestCatalogue> m_catalogue;
    Handle m_track;
    Handle m_clip;
};

TEST_F(FilterInterfaceTest, CreateAndReleaseFilters)
{
    CVXIFFilter* filter = m_if->CreateFilter(1, 1);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(Framework(filter)->GetData("CBOwnerCMD.Owner"), filter);
    // Takes the address of the pointer and nulls it, which makes the repeated call below a
    // harmless one on null.
    m_if->ReleaseFilter(&filter);
    EXPECT_EQ(filter, nullptr);
    m_if->ReleaseFilter(&filter);
    m_if->ReleaseFilter(nullptr);
    EXPECT_EQ(m_if->CreateFilter(3, 1), nullptr);
    EXPECT_EQ(m_if->CreateFilter(0, 7), nullptr);
}

TEST_F(FilterInterfaceTest, AttachingFitsTheFilterToTheClip)
{
    FilterPtr filter = Make();
    EXPECT_EQ(m_if->AttachFilterAt(m_track.get(), 0, filter.get()), 1);
    int in = -1;
    int out = -1;
    filter->GetSection(&in, &out);
    EXPECT_EQ(in, 5);
    EXPECT_EQ(out, 19);
    Handle view = View();
    // The length is that of the whole parent, not of the 15 frames from 5 to 19; the next check
    // makes sure the two differ.
    EXPECT_EQ(Framework(filter.get())->GetInt("OCLIP_Len"), ViewOf(view)->GetCutParentLength());
    EXPECT_GT(ViewOf(view)->GetCutParentLength(), 19);
    EXPECT_EQ(Framework(filter.get())->GetInt("OCLIP_Speed"), -1);
    EXPECT_GT(Framework(filter.get())->GetInt("OCLIP_Width"), 0);
    // Attaching must update the filter exactly once, after a fresh start at zero.
    EXPECT_EQ(static_cast<TestFilter*>(filter.get())->updates, 1);
    EXPECT_EQ(Positions({filter.get()}), (std::vector<int>{Lead()}));

    // A split half keeps its own section and gets the clip's as its range.
    FilterPtr tail(filter->SplitAt(4));
    EXPECT_EQ(m_if->AttachClipFilter(view.get(), tail.get()), 1);
    tail->GetSection(&in, &out);
    // The split point counts from the start of the section: 5 + 4 = 9, so the tail runs from 9 to
    // 19.
    EXPECT_EQ(in, 9);
    EXPECT_EQ(out, 19);
    EXPECT_EQ(Framework(tail.get())->GetInt("min"), 5);
    EXPECT_EQ(Framework(tail.get())->GetInt("max"), 19);
    EXPECT_EQ(static_cast<TestFilter*>(tail.get())->updates, 1);
}

TEST_F(FilterInterfaceTest, WrongHandlesAndFiltersAttachNothing)
{
    FilterPtr filter = Make();
    EXPECT_EQ(m_if->AttachFilterAt(m_track.get(), 3, filter.get()), 0);
    // A clip handle where a track is wanted; further down a track handle stands in for a clip
    // view.
    EXPECT_EQ(m_if->AttachFilterAt(m_clip.get(), 0, filter.get()), 0);
    EXPECT_EQ(m_if->AttachFilterAt(nullptr, 0, filter.get()), 0);
    EXPECT_EQ(m_if->AttachFilterAt(m_track.get(), 0, nullptr), 0);
    EXPECT_EQ(m_if->AttachClipFilter(m_track.get(), filter.get()), 0);
    EXPECT_EQ(m_if->InsertFilterAt(m_track.get(), 2, filter.get(), 0), 0);
    EXPECT_EQ(m_if->MoveClipFilter(m_track.get(), 0, 0, 1), 0);
    // The detach calls return nothing, so all they can show is that wrong arguments are survived.
    m_if->DetachFilterAt(m_track.get(), 0, filter.get());
    m_if->DetachClipFilter(nullptr, filter.get());
    EXPECT_EQ(Positions({filter.get()}), (std::vector<int>{-1}));
}

TEST_F(FilterInterfaceTest, HostOrderCountsBehindTheLeadingFilter)
{
    FilterPtr a = Make();
    FilterPtr b = Make();
    FilterPtr c = Make();
    ASSERT_EQ(m_if->AttachFilterAt(m_track.get(), 0, a.get()), 1);
    ASSERT_EQ(m_if->AttachFilterAt(m_track.get(), 0, b.get()), 1);
    const int lead = Lead();
    // Host position 0 lands at framework index lead, pushing a and b back by one.
    EXPECT_EQ(m_if->InsertFilterAt(m_track.get(), 0, c.get(), 0), 1);
    EXPECT_EQ(Positions({c.get(), a.get(), b.get()}), (std::vector<int>{lead, lead + 1, lead + 2}));
    // Moves the filter at host index 2 to 0: the order c, a, b becomes b, c, a.
    EXPECT_EQ(m_if->MoveClipFilter(m_track.get(), 0, 2, 0), 1);
    EXPECT_EQ(Positions({b.get(), c.get(), a.get()}), (std::vector<int>{lead, lead + 1, lead + 2}));
    // At the end already: nothing moves.
    FilterPtr d = Make();
    // Three host filters are attached by now, so position 3 is the end.
    EXPECT_EQ(m_if->InsertFilterAt(m_track.get(), 0, d.get(), 3), 1);
    EXPECT_EQ(Positions({d.get()}), (std::vector<int>{lead + 3}));
}

TEST_F(FilterInterfaceTest, DetachingTakesTheFilterOffItsClipOnly)
{
    FilterPtr filter = Make();
    FilterPtr other = Make();
    ASSERT_EQ(m_if->AttachFilterAt(m_track.get(), 0, filter.get()), 1);
    Handle view = View();
    // This one was never attached; the call must pass without upsetting the real detach after it.
    m_if->DetachClipFilter(view.get(), other.get());
    m_if->DetachClipFilter(view.get(), filter.get());
    EXPECT_EQ(Positions({filter.get()}), (std::vector<int>{-1}));
    // Detaching puts the clip facts back: the length to 0 and the speed from -1 to 100.
    EXPECT_EQ(Framework(filter.get())->GetInt("OCLIP_Len"), 0);
    EXPECT_EQ(Framework(filter.get())->GetInt("OCLIP_Speed"), 100);
}

TEST_F(FilterInterfaceTest, KeyFrameHandlesAreReleasedThroughTheInterface)
{
    VX_SKIP_UNLESS_KEYFRAME_HANDLES_OWN();
    FilterPtr mask = Make(1, 1);
    ASSERT_EQ(m_if->AttachFilterAt(m_track.get(), 0, mask.get()), 1);
    mask->AddKeyFrame(0);
    mask->AddKeyFrame(10);
    // Taken with two key frames in place, before the third is added, so the undo object has an
    // earlier state to be made from.
    CVXIFObject* before = mask->GetKeyFrameObject();
    mask->AddKeyFrame(12);
    CVXIFObject* undo = mask->MakeKeyFrameUndo(before);
    ASSERT_NE(undo, nullptr);
    // An undo object cannot be duplicated; the interface answers null.
    EXPECT_EQ(m_if->DuplicateObject(undo), nullptr);
    m_if->ReleaseObject(&before);
    m_if->ReleaseObject(&undo);
    EXPECT_EQ(before, nullptr);
    EXPECT_EQ(undo, nullptr);
}

// Consumer threads read "ani_kfrm" holding the service lock of the clip's
// parent; the list must not go while one does.
TEST_F(FilterInterfaceTest, KeyFramesGoOnlyWhenTheClipsReadersLetGo)
{
    FilterPtr mask = Make(1, 1);
    ASSERT_EQ(m_if->AttachFilterAt(m_track.get(), 0, mask.get()), 1);
    mask->AddKeyFrame(0);
    mask->AddKeyFrame(10);
    CVXMIAniKeyFrame* list = static_cast<TestMaskFilter*>(mask.get())->GetKeyFrameList();
    ASSERT_NE(list, nullptr);

    Handle view = View();
    // Wraps the service whose lock the clip's readers hold, so the thread below can act as one of
    // them.
    CVXMIService parent(MLT_PRODUCER_SERVICE(ViewOf(view)->GetCutParent()));
    std::mutex mutex;
    std::condition_variable changed;
    bool reading = false;
    bool done = false;
    float read = -1.0f;
    std::thread reader([&] {
        // The lock is taken before reading is set, so the main thread starts the clearing only
        // once the reader holds it.
        parent.LockService();
        auto* published = static_cast<CVXMIAniKeyFrame*>(Framework(mask.get())->GetData("ani_kfrm"));
        {
            std::lock_guard<std::mutex> lock(mutex);
            reading = true;
        }
        changed.notify_all();
        {
            std::unique_lock<std::mutex> lock(mutex);
            // Waits with the service lock still held, which is what keeps the clearing blocked.
            changed.wait(lock, [&] { return done; });
        }
        // Still the same list: it was not freed under the reader.
        read = published->GetKeyFrameFloatValue("pos_x", 0);
        parent.UnLockService();
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return reading; });
    }
    // Runs on its own thread because it is expected to block, and this thread must stay free to
    // let the reader go.
    std::future<void> clear = std::async(std::launch::async, [&] { mask->ClearKeyFrames(); });
    // Still unfinished after 200 ms: the clearing is waiting for the reader's lock.
    EXPECT_EQ(clear.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    changed.notify_all();
    // Returns only after the reader has unlocked the service, so done has to be set before this.
    clear.get();
    reader.join();
    // The start value was -1, so 0 proves that the reader got its value from the list.
    EXPECT_FLOAT_EQ(read, 0.0f);
    EXPECT_EQ(mask->HasKeyFrames(), 0);
    EXPECT_EQ(Framework(mask.get())->GetData("ani_kfrm"), nullptr);
}

} // namespace
} // namespace vxtest
