// The timeline's thumbnail maker on the real engine with ffmpeg-made media:
// its request, re-target, cancel and load-mode rules, results named by owner
// id, and cancel and stop under load.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

#include <filesystem>

#include <gtest/gtest.h>

#include "EngineSuite.h"
#include "VXInterface.h"
#include "ZEBitmap.h"
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZEMediaData.h"
#include "ZEMediaThumb.h"
#include "ZENotify.h"
#include "ZEThumbMaker.h"
#include "ZETrackData.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using plantest::TestMedia;

class ThumbMaker : public plantest::EngineSuite {
protected:
    void SetUp() override
    {
        EngineSuite::SetUp();
        ZE_InstallMediaThumbMaker();
        m_spy = std::make_unique<ui::testkit::SpyParent>();
        m_spy->SetValueSize(26, 2, sizeof(SZE_THUMB_NOTIFY));
        m_maker = std::make_unique<CZEThumbMaker>(m_spy->GetSafeHwnd());
        m_video = LoadVideo();
        m_tone = m_mgr->LoadMediaFile(ZE_FromUtf8(TestMedia::Wav().c_str()).GetString(), -1, -1);
        ASSERT_NE(m_video, nullptr);
        ASSERT_NE(m_tone, nullptr);
    }
    void TearDown() override
    {
        m_maker.reset();
        for (CVXIFObject* clip : m_clips)
            Engine()->ReleaseObject(&clip);
        ui::testkit::DrainPosted();
        m_spy.reset();
        EngineSuite::TearDown();
    }

    std::unique_ptr<CZETrackData> Owner(CZEMediaData* media, int trackKind)
    {
        return std::make_unique<CZETrackData>(media, trackKind);
    }
    // A clip of media's object cut to in..out (the maker's clip argument).
    CVXIFObject* Cut(CZEMediaData* media, int in, int out)
    {
        CVXIFObject* clip = Engine()->DuplicateObject(media->GetProducer(nullptr));
        EXPECT_NE(clip, nullptr);
        Engine()->SetSection(clip, in, out);
        m_clips.push_back(clip);
        return clip;
    }
    // The owner ids of the result notifications so far.
    std::vector<uint64_t> Posted() const
    {
        std::vector<uint64_t> ids;
        for (const ui::testkit::SpyMessage& m : m_spy->Of(ui::ZE_CTRL_NOTIFY)) {
            EXPECT_EQ(m.wParam, 26u);
            EXPECT_EQ(m.kind, 2);
            SZE_THUMB_NOTIFY value;
            EXPECT_EQ(m.value.size(), sizeof value);
            std::memcpy(&value, m.value.data(), sizeof value);
            ids.push_back(value.ownerId);
        }
        return ids;
    }
    bool WasPosted(uint64_t id) const
    {
        const auto ids = Posted();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // Drains the queue until cond holds (a long bound only against a hang).
    template <class Cond> bool WaitFor(Cond cond)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!cond()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            ui::testkit::DrainPosted();
            std::this_thread::yield();
        }
        return true;
    }
    bool WaitPosted(uint64_t id)
    {
        return WaitFor([&] { return WasPosted(id); });
    }
    // Holds the worker at its next job: the job lock, taken once the worker
    // made owner's job current.
    std::unique_lock<std::mutex> HoldRunning(CZETrackData* owner, CVXIFObject* clip)
    {
        std::unique_lock<std::mutex> hold(m_maker->GetJobLock());
        m_maker->AddJob(owner, clip);
        EXPECT_TRUE(WaitFor([&] { return m_maker->GetQueuedCount(CZEThumbMaker::QUEUE_NORMAL) == 0; }));
        return hold;
    }

    std::unique_ptr<ui::testkit::SpyParent> m_spy;
    std::unique_ptr<CZEThumbMaker> m_maker;
    CZEMediaData* m_video = nullptr;
    CZEMediaData* m_tone = nullptr;
    std::vector<CVXIFObject*> m_clips;
};

TEST_F(ThumbMaker, VideoAndAudioRequestsPostPicturesTheOwnerTakesUp)
{
    auto video = Owner(m_video, 0);
    auto audio = Owner(m_tone, 1);
    m_maker->AddJob(video.get(), Cut(m_video, 0, 100));
    m_maker->AddJob(audio.get(), Cut(m_tone, 5, 44));
    ASSERT_TRUE(WaitPosted(video->m_nOwnerId));
    ASSERT_TRUE(WaitPosted(audio->m_nOwnerId));
    std::unique_ptr<CZEBitmap> frame(m_maker->TakeResult(video->m_nOwnerId));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetSize().cx, 142) << "a 160 x 90 frame fills the video box's width";
    EXPECT_EQ(frame->GetSize().cy, 80);
    // The window resolves the id to its record.
    ui::testkit::SpyMessage message = m_spy->Of(ui::ZE_CTRL_NOTIFY).back();
    SZE_THUMB_NOTIFY value;
    std::memcpy(&value, message.value.data(), sizeof value);
    EXPECT_EQ(value.ownerKind, 1);
    const std::unique_ptr<ui::SZE_NOTIFY_DATA, decltype(&std::free)> record(ZE_NewNotifyData(2, 3, &value, m_maker.get()),
                                                                           &std::free);
    const auto resolve = [&](uint64_t id) { return id == audio->m_nOwnerId ? audio.get() : nullptr; };
    CZETrackData* taken = m_maker->DeliverResult(record.get(), resolve);
    EXPECT_EQ(taken, audio.get());
    CZEBitmap* wave = audio->GetThumbImage();
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->GetSize().cx, 40) << "one pixel per frame of 5..44";
    EXPECT_EQ(wave->GetSize().cy, 54);
    std::lock_guard<std::mutex> lock(m_maker->GetLock());
    const CZEAudioThumbData* levels = m_maker->FindThumbData(m_tone);
    ASSERT_NE(levels, nullptr);
    EXPECT_TRUE(levels->Covers(5, 44, 100));
    EXPECT_GE(levels->m_levels.GetCount(), 50);
}

TEST_F(ThumbMaker, ResultsOfARemovedOwnerAreDropped)
{
    auto video = Owner(m_video, 0);
    const uint64_t id = video->m_nOwnerId;
    m_maker->AddJob(video.get(), Cut(m_video, 0, 100));
    ASSERT_TRUE(WaitPosted(id));
    video.reset(); // the row went before the window took the picture up
    const ui::testkit::SpyMessage message = m_spy->Of(ui::ZE_CTRL_NOTIFY).back();
    SZE_THUMB_NOTIFY value;
    std::memcpy(&value, message.value.data(), sizeof value);
    const std::unique_ptr<ui::SZE_NOTIFY_DATA, decltype(&std::free)> record(ZE_NewNotifyData(2, 3, &value, m_maker.get()),
                                                                           &std::free);
    EXPECT_EQ(m_maker->DeliverResult(record.get(), [](uint64_t) -> CZETrackData* { return nullptr; }), nullptr);
    EXPECT_EQ(m_maker->TakeResult(id), nullptr) << "the picture went with its owner";
    // A cancelled owner's finished picture is dropped too.
    auto other = Owner(m_video, 0);
    m_maker->AddJob(other.get(), Cut(m_video, 0, 100));
    ASSERT_TRUE(WaitPosted(other->m_nOwnerId));
    m_maker->CancelOwner(other->m_nOwnerId);
    EXPECT_EQ(m_maker->TakeResult(other->m_nOwnerId), nullptr);
}

TEST_F(ThumbMaker, TwoRequestsOfOneAudioOwnerLeaveOneJobWithTheSecondRange)
{
    auto busy = Owner(m_video, 0);
    auto audio = Owner(m_tone, 1);
    {
        auto hold = HoldRunning(busy.get(), Cut(m_video, 0, 100));
        m_maker->AddJob(audio.get(), Cut(m_tone, 0, 9));
        m_maker->AddJob(audio.get(), Cut(m_tone, 10, 29));
        EXPECT_EQ(m_maker->GetQueuedCount(CZEThumbMaker::QUEUE_NORMAL), 1);
    }
    ASSERT_TRUE(WaitPosted(audio->m_nOwnerId));
    std::unique_ptr<CZEBitmap> wave(m_maker->TakeResult(audio->m_nOwnerId));
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->GetSize().cx, 20) << "the second request's range 10..29";
}

TEST_F(ThumbMaker, ARequestInsideTheRunningAudioRangeIsIgnoredOneOutsideRestartsIt)
{
    auto audio = Owner(m_tone, 1);
    std::thread wider;
    {
        auto hold = HoldRunning(audio.get(), Cut(m_tone, 0, 29));
        m_maker->AddJob(audio.get(), Cut(m_tone, 5, 20));
        EXPECT_EQ(m_maker->GetQueuedCount(CZEThumbMaker::QUEUE_NORMAL), 0) << "covered by the running job";
        // Outside the range: the request cancels the running job and waits
        // for it (so it runs beside this thread, which holds the job).
        CVXIFObject* outside = Cut(m_tone, 0, 44);
        wider = std::thread([&] { m_maker->AddJob(audio.get(), outside); });
        EXPECT_TRUE(WaitFor([&] { return m_maker->IsCancelling(); }));
    }
    wider.join();
    ASSERT_TRUE(WaitPosted(audio->m_nOwnerId));
    EXPECT_EQ(Posted().size(), 1u) << "the cancelled job posted nothing";
    std::unique_ptr<CZEBitmap> wave(m_maker->TakeResult(audio->m_nOwnerId));
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->GetSize().cx, 45);
    std::lock_guard<std::mutex> lock(m_maker->GetLock());
    const CZEAudioThumbData* levels = m_maker->FindThumbData(m_tone);
    ASSERT_NE(levels, nullptr);
    EXPECT_TRUE(levels->Covers(0, 44, 100)) << "the media's data was read again for the new range";
}

TEST_F(ThumbMaker, CancelAllInLoadModeDropsEveryJobAndLeavesLoadMode)
{
    auto first = Owner(m_video, 0), second = Owner(m_video, 0), audio = Owner(m_tone, 1), after = Owner(m_video, 0);
    ASSERT_TRUE(m_maker->SetLoadMode(true));
    {
        std::lock_guard<std::mutex> hold(m_maker->GetJobLock());
        m_maker->AddJob(first.get(), Cut(m_video, 0, 100));
        m_maker->AddJob(second.get(), Cut(m_video, 0, 100));
        m_maker->AddJob(audio.get(), Cut(m_tone, 0, 49));
        EXPECT_EQ(m_maker->GetQueuedCount(CZEThumbMaker::QUEUE_NORMAL), 1) << "audio waits for the load's end";
    }
    m_maker->CancelAll();
    EXPECT_FALSE(m_maker->IsLoadMode());
    EXPECT_EQ(m_maker->GetQueuedCount(CZEThumbMaker::QUEUE_NORMAL), 0);
    EXPECT_EQ(m_maker->GetQueuedCount(CZEThumbMaker::QUEUE_LOAD), 0);
    m_maker->AddJob(after.get(), Cut(m_video, 0, 100));
    ASSERT_TRUE(WaitPosted(after->m_nOwnerId)) << "a later request runs in normal mode";
    EXPECT_EQ(Posted(), std::vector<uint64_t> {after->m_nOwnerId});
}

TEST_F(ThumbMaker, AnAudioRequestInLoadModeWaitsForTheLoadsEnd)
{
    auto video = Owner(m_video, 0), audio = Owner(m_tone, 1);
    ASSERT_TRUE(m_maker->SetLoadMode(true));
    m_maker->AddJob(audio.get(), Cut(m_tone, 0, 49));
    m_maker->AddJob(video.get(), Cut(m_video, 0, 100));
    ASSERT_TRUE(WaitFor([&] { return m_maker->GetPendingLoadJobs() == 0; }));
    EXPECT_EQ(m_maker->GetQueuedCount(CZEThumbMaker::QUEUE_NORMAL), 1);
    const std::vector<CZEThumbImgData> loaded = m_maker->TakeLoadResults();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].ownerId, video->m_nOwnerId);
    EXPECT_TRUE(Posted().empty()) << "load mode posts nothing";
    EXPECT_FALSE(m_maker->SetLoadMode(false)) << "the batch is not marked done";
    m_maker->SetBatchDone();
    EXPECT_TRUE(m_maker->SetLoadMode(false));
    ASSERT_TRUE(WaitPosted(audio->m_nOwnerId));
}

TEST_F(ThumbMaker, APictureFinishedAfterItsOwnerCancelledIsFreedNotPosted)
{
    auto video = Owner(m_video, 0), next = Owner(m_video, 0);
    std::thread cancel;
    {
        auto hold = HoldRunning(video.get(), Cut(m_video, 0, 100));
        cancel = std::thread([&] { m_maker->CancelOwner(video->m_nOwnerId); });
        EXPECT_TRUE(WaitFor([&] { return m_maker->IsCancelling(); }));
    }
    cancel.join();
    m_maker->AddJob(next.get(), Cut(m_video, 0, 100));
    ASSERT_TRUE(WaitPosted(next->m_nOwnerId));
    EXPECT_FALSE(WasPosted(video->m_nOwnerId));
    EXPECT_EQ(m_maker->TakeResult(video->m_nOwnerId), nullptr);
}

// A clip deleted from its track while its picture is made: the cancel
// does not wait for the running job, which holds its own view of the clip;
// the clip and its media go at once and the job posts nothing. Then the
// same with the cancel landing at any point of the job (ASan: nothing the
// job reads is freed under it).
TEST_F(ThumbMaker, ADeletedTrackClipsRunningJobIsNotWaitedFor)
{
    CZEClipTrackArray& tracks = m_mgr->GetVideoTracks();
    const int track = tracks.GetCount();
    ASSERT_NE(m_mgr->AddTrack(0, track), nullptr);
    CVXIFObject* engineTrack = m_mgr->GetClipTrack(0, track)->m_pTrack;
    // A clip of a media of its own on the track, and the view a row asks with.
    const auto putClip = [&](CZEMediaData*& media, CZETrackData*& record, CVXIFObject*& view) {
        media = LoadVideo();
        ASSERT_NE(media, nullptr);
        int index = 0;
        record = m_mgr->InsertTrackMedia(tracks, track, media, 0, index, 0, 100);
        ASSERT_NE(record, nullptr);
        view = Engine()->GetTrackClip(engineTrack, 0);
        ASSERT_NE(view, nullptr);
    };
    const auto deleteClip = [&](CZEMediaData* media, CZETrackData* record, CVXIFObject* view) {
        Engine()->ReleaseObject(&view);
        m_mgr->RemoveTrackClipAt(tracks, track, 0, record);
        m_mgr->ReleaseMedia(media);
    };
    CZEMediaData* media = nullptr;
    CZETrackData* record = nullptr;
    CVXIFObject* view = nullptr;
    putClip(media, record, view);
    const uint64_t id = record->m_nOwnerId;
    {
        auto hold = HoldRunning(record, view);
        auto cancel = std::async(std::launch::async, [&] { m_maker->CancelOwner(id); });
        const bool waited = cancel.wait_for(std::chrono::seconds(20)) != std::future_status::ready;
        hold.unlock(); // a waiting cancel ends
        ASSERT_FALSE(waited) << "the cancel waited for the running job";
        deleteClip(media, record, view);
    }
    EXPECT_TRUE(WaitFor([&] { return m_maker->GetPendingLoadJobs() == 0; }));
    ui::testkit::DrainPosted();
    EXPECT_FALSE(WasPosted(id));
    for (int round = 0; round < 4; ++round) {
        putClip(media, record, view);
        const uint64_t owner = record->m_nOwnerId;
        m_maker->AddJob(record, view);
        std::this_thread::sleep_for(std::chrono::milliseconds(round * 4));
        m_maker->CancelOwner(owner);
        deleteClip(media, record, view);
        EXPECT_TRUE(WaitFor([&] { return m_maker->GetPendingLoadJobs() == 0; }));
        ui::testkit::DrainPosted();
        EXPECT_EQ(m_maker->TakeResult(owner), nullptr) << round;
    }
    m_mgr->RemoveTrack(tracks, track, 0);
}

// A hold waits for the job lock (a job under way ends first), and while it
// lasts no job runs: the job the worker had taken but not begun goes back to
// its queue, requests queue, a queued job's owner cancels without waiting,
// and the held requests are made once the hold is released.
TEST_F(ThumbMaker, AHeldWorkerRunsNoJobUntilReleased)
{
    auto taken = Owner(m_video, 0), queued = Owner(m_video, 0), cancelled = Owner(m_tone, 1);
    std::future<void> hold;
    {
        auto job = HoldRunning(taken.get(), Cut(m_video, 0, 100));
        hold = std::async(std::launch::async, [&] { m_maker->Hold(); });
        EXPECT_EQ(hold.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout)
            << "the hold did not wait for the job lock";
    }
    hold.get();
    // The worker saw the hold before it began the taken job.
    EXPECT_TRUE(WaitFor([&] { return m_maker->GetQueuedCount(CZEThumbMaker::QUEUE_NORMAL) == 1; }));
    m_maker->AddJob(queued.get(), Cut(m_video, 0, 100));
    m_maker->AddJob(cancelled.get(), Cut(m_tone, 0, 49));
    m_maker->CancelOwner(cancelled->m_nOwnerId);
    {
        // A second hold nests; the job lock is free, so nothing runs.
        CZEThumbMaker::Held nested(*m_maker);
        std::unique_lock<std::mutex> free(m_maker->GetJobLock(), std::try_to_lock);
        EXPECT_TRUE(free.owns_lock());
    }
    ui::testkit::DrainPosted();
    EXPECT_EQ(m_maker->GetQueuedCount(CZEThumbMaker::QUEUE_NORMAL), 2);
    EXPECT_FALSE(WasPosted(taken->m_nOwnerId));
    EXPECT_FALSE(WasPosted(queued->m_nOwnerId));
    m_maker->ReleaseHold();
    ASSERT_TRUE(WaitPosted(taken->m_nOwnerId));
    ASSERT_TRUE(WaitPosted(queued->m_nOwnerId));
    EXPECT_FALSE(WasPosted(cancelled->m_nOwnerId));
    EXPECT_NE(std::unique_ptr<CZEBitmap>(m_maker->TakeResult(queued->m_nOwnerId)), nullptr);
}

// A hundred makers cancelled in each way and destroyed with work under way:
// a cancel leaves nothing of what it cancelled (no queued job, no result, no
// notification), and every maker's worker is gone with it.
TEST_F(ThumbMaker, CancelAndStopRunAHundredTimes)
{
    auto video = Owner(m_video, 0), audio = Owner(m_tone, 1), other = Owner(m_video, 0);
    CVXIFObject* frame = Cut(m_video, 0, 100);
    CVXIFObject* tone = Cut(m_tone, 0, 49);
    const auto threads = [] {
        size_t count = 0;
        for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
            ++count;
        return count;
    };
    const size_t before = threads();
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        m_spy->Clear();
        auto maker = std::make_unique<CZEThumbMaker>(m_spy->GetSafeHwnd());
        if (i % 3 == 0)
            maker->SetLoadMode(true);
        maker->AddJob(video.get(), frame);
        maker->AddJob(audio.get(), tone);
        maker->AddJob(other.get(), frame);
        switch (i % 4) {
        case 0:
            maker->CancelAll();
            EXPECT_FALSE(maker->IsLoadMode());
            EXPECT_EQ(maker->GetQueuedCount(CZEThumbMaker::QUEUE_NORMAL), 0);
            EXPECT_EQ(maker->GetQueuedCount(CZEThumbMaker::QUEUE_LOAD), 0);
            EXPECT_EQ(maker->GetPendingLoadJobs(), 0);
            break;
        case 1: maker->CancelCurrent(); break;
        case 2:
            maker->CancelOwner(audio->m_nOwnerId);
            EXPECT_EQ(maker->TakeJob(CZEThumbMaker::QUEUE_NORMAL, audio->m_nOwnerId), nullptr);
            EXPECT_EQ(maker->TakeJob(CZEThumbMaker::QUEUE_LOAD, audio->m_nOwnerId), nullptr);
            break;
        default: break; // destroyed with its work under way
        }
        if (i % 4 == 2 && maker->IsLoadMode()) {
            // The load's pictures are collected; the cancelled owner's is not.
            EXPECT_TRUE(WaitFor([&] { return maker->GetPendingLoadJobs() == 0; }));
            for (const CZEThumbImgData& result : maker->TakeLoadResults())
                EXPECT_NE(result.ownerId, audio->m_nOwnerId);
        } else if (i % 4 == 2) {
            // The other owners' pictures come; the cancelled one's never.
            EXPECT_TRUE(WaitFor([&] { return WasPosted(video->m_nOwnerId) && WasPosted(other->m_nOwnerId); }));
            EXPECT_EQ(std::unique_ptr<CZEBitmap>(maker->TakeResult(audio->m_nOwnerId)), nullptr);
            EXPECT_FALSE(WasPosted(audio->m_nOwnerId));
        }
        maker.reset(); // stops and joins its worker
        ui::testkit::DrainPosted(); // notifications of a gone maker find nothing to take
    }
    // A thread started beside the makers (a decoder's) may end a moment
    // after them, and threads an earlier test left (an idle pool's) may end
    // during the run: the count is waited for, then checked not to exceed
    // the start's. A worker left by each maker would add a hundred.
    WaitFor([&] { return threads() <= before; });
    EXPECT_LE(threads(), before) << "a destroyed maker's worker is gone";
}

TEST_F(ThumbMaker, MediaThumbImageFollowsTheKindsBoxes)
{
    CVXIFObject* clip = m_video->GetProducer(nullptr);
    EXPECT_EQ(ZE_GetMediaThumbImage(clip, 1), nullptr);
    EXPECT_EQ(ZE_GetMediaThumbImage(clip, 10), nullptr);
    std::unique_ptr<CZEBitmap> video(ZE_GetMediaThumbImage(clip, 3));
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->GetSize().cx, 142);
    std::unique_ptr<CZEBitmap> other(ZE_GetMediaThumbImage(clip, 8));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetSize().cx, 96) << "other kinds fit the 96 x 54 box";
    std::unique_ptr<CZEBitmap> placeholder(ZE_GetMediaThumbImage(nullptr, 5));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->GetSize().cx, 96);
    EXPECT_EQ(placeholder->GetSize().cy, 54);
}

} // namespace
