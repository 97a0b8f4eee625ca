// The clip manager on the real engine: tracks and their deferred deletion,
// media shared between tracks, clips inserted, split, re-timed and removed,
// transitions and trans-filters placed, and an edit session end to end.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include <gtest/gtest.h>

#include "EngineSuite.h"
#include "VXShownRecord.h"

using namespace plantest;

namespace {

// FrameShown hands the plant the engine's event directly, so a test can step through deferred work
// without playing anything. Tests that use it read m_events only after the Take that follows the
// event.
class ClipMgrEngine : public EngineSuite {
protected:
    // A frame-shown callback as the consumer thread makes it.
    void FrameShown()
    {
        SVX_SHOWN_POSITION record {0, {}};
        int32_t playing = 0;
        s_plant->OnEngineEvent(EVX_HOST_FRAME_SHOWN, &record, &playing);
        s_frame->Take();
    }
    // The result of GetClipTrack is used unchecked, so the track must exist. The engine object
    // returned here also serves as the key under which a media counts its users.
    CVXIFObject* Track(int kind, int i) { return m_mgr->GetClipTrack(kind, i)->m_pTrack; }
};

TEST_F(ClipMgrEngine, RemovedTracksWaitForTheNextShownFrame)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(m_mgr->AppendTrack(0), nullptr);
    // Position -1 is accepted and 0 inserts at the front, while -2 and a position past the end add
    // nothing and answer null.
    ASSERT_NE(m_mgr->AddTrack(1, -1), nullptr);
    ASSERT_NE(m_mgr->AddTrack(1, 0), nullptr);
    EXPECT_EQ(m_mgr->GetAudioTracks().GetCount(), 2);
    EXPECT_EQ(m_mgr->AddTrack(1, 5), nullptr); // past the end
    EXPECT_EQ(m_mgr->AddTrack(0, -2), nullptr);

    // Four removals are asked for and two take effect: the first video track by index and the
    // second audio track by its engine object. The null object and index 7 match no track and
    // leave the lists alone.
    m_mgr->RemoveTrack(m_mgr->GetVideoTracks(), 0, 0);
    m_mgr->RemoveItemByData(m_mgr->GetAudioTracks(), Track(1, 1), m_mgr->GetVideoTracks().GetCount());
    m_mgr->RemoveItemByData(m_mgr->GetAudioTracks(), nullptr, 0);
    m_mgr->RemoveTrack(m_mgr->GetVideoTracks(), 7, 0);
    // A removed track leaves its list at once but waits among the removed ones, with the plant's
    // flag set, until a frame has been shown. Code that runs in between must expect the track
    // object to be still there.
    EXPECT_TRUE(s_plant->HasFlags(ZE_PLANT_TRACKS_REMOVED));
    EXPECT_EQ(m_mgr->GetRemovedTracks().GetCount(), 2);
    EXPECT_EQ(m_mgr->GetVideoTracks().GetCount(), 2);
    EXPECT_EQ(m_mgr->GetAudioTracks().GetCount(), 1);

    // Both waiting tracks go with a single event 5, which empties the list and clears the flag.
    // The second frame finds nothing waiting, so the count stays at 1.
    FrameShown();
    EXPECT_EQ(m_events[5], 1);
    EXPECT_EQ(m_mgr->GetRemovedTracks().GetCount(), 0);
    EXPECT_FALSE(s_plant->HasFlags(ZE_PLANT_TRACKS_REMOVED));
    FrameShown();
    EXPECT_EQ(m_events[5], 1);
}

TEST_F(ClipMgrEngine, AVideoOnThreeTracksBorrowsItsOwnProducerFirst)
{
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->GetKind(), 3);
    EXPECT_EQ(video->GetStoreKind(), ZE_STORE_NORMAL);
    EXPECT_EQ(m_mgr->GetPoolMediaAt(0, false), video);
    EXPECT_EQ(m_mgr->GetPoolMediaAt(1, false), nullptr);
    for (int i = 0; i < 4; ++i)
        m_mgr->AppendTrack(0);
    // A null key asks for the media's own producer. GetProducerFor lends that one to the first
    // track that asks and gives the second and third tracks producers of their own, so no two of
    // these tracks share one.
    CVXIFObject* own = video->GetProducer(nullptr);
    CVXIFObject* first = video->GetProducerFor(Track(0, 0));
    CVXIFObject* second = video->GetProducerFor(Track(0, 1));
    CVXIFObject* third = video->GetProducerFor(Track(0, 2));
    EXPECT_EQ(first, own);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_NE(second, own);
    EXPECT_NE(third, own);
    EXPECT_NE(second, third);
    // Asking with a key that already has a producer finds the same one again, so the lookup agrees
    // with what GetProducerFor handed out.
    EXPECT_EQ(video->GetProducer(Track(0, 1)), second);
    EXPECT_TRUE(video->HasRefClips());
    EXPECT_TRUE(video->IsUsedMoreThanOnce());

    // ReleaseRefClipUse answers the uses left under that key. At 0 the key is no longer a referrer
    // and the media's own producer is free again, which is why the fourth track receives it rather
    // than a further one.
    EXPECT_EQ(video->ReleaseRefClipUse(Track(0, 0)), 0);
    EXPECT_FALSE(video->HasReferrer(Track(0, 0)));
    EXPECT_EQ(video->GetProducerFor(Track(0, 3)), own);

    // Tracks 1 to 3 hold one use each, as track 0 has already given its use back, so each release
    // reaches 0 and the last one leaves the media without referrers.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(video->ReleaseRefClipUse(Track(0, i)), 0);
    EXPECT_FALSE(video->IsReferenced());
}

TEST_F(ClipMgrEngine, AnImageAskedThreeTimesByOneKeyCountsThree)
{
    CZEMediaData* image = m_mgr->LoadMediaFile(ZE_FromUtf8(TestMedia::Png().c_str()).GetString(), -1, -1);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetKind(), 2);
    m_mgr->AppendTrack(0);
    // Each call adds a use even though the key and the producer stay the same, so every
    // GetProducerFor needs its own release. After three calls the releases below answer 2, 1 and
    // 0, and only the last one frees the image.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(image->GetProducerFor(Track(0, 0)), image->GetProducer(nullptr));
    EXPECT_EQ(image->GetReferrerUseCount(Track(0, 0)), 3);
    for (int i = 3; i > 0; --i)
        EXPECT_EQ(image->ReleaseRefClipUse(Track(0, 0)), i - 1);
    EXPECT_FALSE(image->IsReferenced());
}

// A 16-bit mono WAV with a header and no samples: the decoder opens it but
// knows no duration.
std::string EmptyWav()
{
    const std::string path = ::testing::TempDir() + "/no-samples.wav";
    const unsigned char header[44] = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                      16, 0, 0, 0, 1, 0, 1, 0, 0x80, 0xBB, 0, 0, 0, 0x77, 1, 0,
                                      2, 0, 16, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0};
    // The stream is a temporary that closes the file at the end of this statement, so the bytes
    // are on disk before the path reaches the loader.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
    return path;
}

TEST_F(ClipMgrEngine, FilesThatAreNoMediaAddNothing)
{
    EXPECT_EQ(m_mgr->LoadMediaFile(u"/nonexistent/clip.mp4", -1, -1), nullptr);
    EXPECT_EQ(m_mgr->LoadMediaFile(nullptr, -1, -1), nullptr);
    EXPECT_EQ(m_mgr->LoadMediaFile(ZE_FromUtf8(EmptyWav().c_str()).GetString(), -1, -1), nullptr)
        << "a file without duration";
    // The refused files must also leave no entry behind: the empty WAV can be opened and is turned
    // down only for its duration, so a null result alone would not show that the pool stayed
    // empty.
    EXPECT_EQ(m_mgr->GetNormalPool()->GetCount(), 0);
}

TEST_F(ClipMgrEngine, ASpeedOfOneHundredReversedIsACopyPlayingBackwards)
{
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    m_mgr->AppendTrack(0);
    // At 100 percent forwards a clip can play its source directly. Here the reverse flag alone
    // calls for a speed copy, which lives in the refine pool and keeps a link to the media it was
    // made from.
    SZE_TRACK_CLIP_OPT options;
    options.clipIndex.m_nType = 1;
    options.in = 0;
    options.out = 49;
    options.speedPercent = 100;
    options.reverse = 1;
    int index = 0;
    CZETrackData* clip = m_mgr->InsertTrackMediaWithOptions(m_mgr->GetVideoTracks(), 0, video, 0, index, &options);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(clip->m_pMedia->GetStoreKind(), ZE_STORE_SPEED_COPY);
    EXPECT_EQ(clip->m_pMedia->GetSourceMedia(), video);
    EXPECT_EQ(Engine()->GetTrackClipWarpSpeed(Track(0, 0), 0), 100);
    EXPECT_EQ(Engine()->GetTrackClipWarpReverse(Track(0, 0), 0), 1);
    // Removing the clip takes its speed copy along: the refine pool is empty again and the source
    // has lost the reference held for the copy.
    EXPECT_EQ(m_mgr->RemoveTrackClip(0, 0, clip), 0);
    EXPECT_EQ(m_mgr->GetRefinePool()->GetCount(), 0);
    EXPECT_FALSE(video->IsReferenced());
}

TEST_F(ClipMgrEngine, SplittingASpeedCopiedClipGivesEachPartItsOwnCopy)
{
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    m_mgr->AppendTrack(0);
    SZE_TRACK_CLIP_OPT options;
    options.clipIndex.m_nType = 1;
    options.in = 0;
    options.out = 39;
    options.speedPercent = 50;
    int index = 0;
    CZETrackData* first = m_mgr->InsertTrackMediaWithOptions(m_mgr->GetVideoTracks(), 0, video, 0, index, &options);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->m_pMedia->GetStoreKind(), ZE_STORE_SPEED_COPY);
    // Each part needs a copy of its own because speed is set per clip. With a shared copy, putting
    // the second part back to normal speed further down would also change the first.
    CZETrackData* second = m_mgr->SplitTrackClip(m_mgr->GetVideoTracks(), 0, 0, 20, first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_pMedia->GetStoreKind(), ZE_STORE_SPEED_COPY);
    EXPECT_NE(second->m_pMedia, first->m_pMedia);
    EXPECT_EQ(second->m_pMedia->GetSourceMedia(), video);
    EXPECT_EQ(m_mgr->GetRefinePool()->GetCount(), 2);
    // The split must also carry the speed over to the engine's clips: both parts report 50 percent
    // forwards, not just the records that refer to the copies.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Engine()->GetTrackClipWarpSpeed(Track(0, 0), i), 50);
        EXPECT_EQ(Engine()->GetTrackClipWarpReverse(Track(0, 0), i), 0);
    }

    // 0.5 on a copy changes nothing; 1.0 puts the source back.
    EXPECT_EQ(m_mgr->SetTrackClipSpeed(Track(0, 0), 1, second, 0.5f, 0), second->m_pMedia);
    // Going back to 1.0 drops the second part's copy, so the refine pool falls from 2 to 1 while
    // the first part keeps its own. The clip's media pointer changes with the call, so a pointer
    // read from it earlier must not be used afterwards.
    EXPECT_EQ(m_mgr->SetTrackClipSpeed(Track(0, 0), 1, second, 1.0f, 0), video);
    EXPECT_EQ(second->m_pMedia, video);
    EXPECT_EQ(m_mgr->GetRefinePool()->GetCount(), 1);

    // The later clip goes first, so that index 0 still names the first clip for the second call.
    m_mgr->RemoveTrackClip(0, 1, second);
    m_mgr->RemoveTrackClip(0, 0, first);
    EXPECT_EQ(m_mgr->GetRefinePool()->GetCount(), 0);
    EXPECT_EQ(video->GetReferrerCount(), 0);
}

TEST_F(ClipMgrEngine, TransitionsGoWhereThereIsRoom)
{
    m_mgr->AppendTrack(0);
    m_mgr->AppendTrack(0);
    CZEClipTrack* track = m_mgr->GetClipTrack(0, 1);
    int index = -1;
    // The index is passed in as -1 and comes back as the place taken: 0 to 10 lands at 0 and 30 to
    // 40 behind it at 1.
    ASSERT_NE(track->AddTransition(1, false, 1, index, 0, 10), nullptr);
    EXPECT_EQ(index, 0);
    index = -1;
    ASSERT_NE(track->AddTransition(1, false, 1, index, 30, 40), nullptr);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(track->AddTransition(1, true, 1, index, 50, 60), nullptr); // no-create

    // The cases build on each other. Start 15 would run 30 frames to 44 but is cut at 29, before
    // the section that begins at 30. Start 5 lies inside 0 to 10 and is refused. Start 40 is
    // accepted although 30 to 40 ends on that frame, and it gets its full 30 frames, 40 to 69, at
    // index 3 because the first case has added an entry.
    const struct {
        int start;
        int index;
        int in, out;
    } cases[] = {{15, 1, 15, 29}, {5, -1, 0, 0}, {40, 3, 40, 69}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // The value 7 is none of the expected answers, so a call that left the index untouched
        // would show up, also for the refused start.
        int at = 7;
        CZEEIFTransition* t = track->AddTransitionAtPos(1, c.start, false, 1, at);
        EXPECT_EQ(at, c.index);
        ASSERT_EQ(t != nullptr, c.index >= 0);
        if (!t)
            continue;
        int in = 0, out = 0;
        t->GetSection(in, out);
        EXPECT_EQ(in, c.in);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(track->GetTransition(c.index), t);
    }
    EXPECT_EQ(track->m_transitions.GetCount(), 4);
    // Taking out 15 to 29 leaves three transitions at indexes 0 to 2, which makes index 3 in the
    // next removal the first one past the end.
    m_mgr->RemoveTrackTransition(false, 1, 1);
    EXPECT_EQ(track->m_transitions.GetCount(), 3);
    m_mgr->RemoveTrackTransition(false, 1, 3); // past the end
    m_mgr->RemoveAllTrackTransitions(false, 1);
    EXPECT_TRUE(track->m_transitions.IsEmpty());
}

TEST_F(ClipMgrEngine, ATransFilterFitsOnlyWhereNothingOverlaps)
{
    m_mgr->AppendTrack(0);
    CZEClipTrack* track = m_mgr->GetClipTrack(0, 0);
    CZEMediaData* video = LoadVideo();
    int clip = 0;
    CZETrackData* record = m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 0, video, 0, clip, 0, 99);
    ASSERT_NE(record, nullptr);
    int index = -1;
    ASSERT_NE(track->AddTransFilter(20, 30, false, 1, index), nullptr);
    EXPECT_EQ(index, 0);
    // The place is the index at which a new section would go. 10 to 20 fits before 20 to 30
    // although both hold frame 20, so touching by one frame is no overlap, and 31 to 40 goes
    // behind it at 1.
    EXPECT_EQ(track->FindTransFilterPlace(10, 20), 0);
    EXPECT_EQ(track->FindTransFilterPlace(31, 40), 1);
    // The first filter has to go before the next is added, because 15 to 26 would overlap 20 to
    // 30. With 15 to 26 in place, 10 to 20 overlaps by several frames and finds no place.
    m_mgr->RemoveTrackTransFilter(false, 0, 0);
    ASSERT_NE(track->AddTransFilter(15, 26, false, 1, index), nullptr);
    EXPECT_EQ(track->FindTransFilterPlace(10, 20), -1);
    EXPECT_EQ(track->AddTransFilter(10, 20, false, 1, index), nullptr);
    EXPECT_EQ(index, -1);
    // The filter is attached to the clip's end by hand. Removing the clip then also deletes the
    // attached filter from the row, so a pointer to it must not be kept past that call.
    record->m_pEndTransFilter = track->GetTransFilter(0);
    m_mgr->RemoveTrackClip(0, 0, record);
    EXPECT_TRUE(track->m_transFilters.IsEmpty());
}

// Load, place on two tracks, split, re-time, plant a transition, remove two
// of three tracks: the engine's next shown frame posts one event 5, which
// deletes both; every clip removed leaves no referrer.
TEST_F(ClipMgrEngine, AnEditSessionEndToEnd)
{
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    for (int i = 0; i < 3; ++i)
        m_mgr->AppendTrack(0);
    int a = 0, b = 0;
    // Both clips are 60 frames long and use the same media on different tracks at once, so each
    // track must be given a producer of its own.
    CZETrackData* top = m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 2, video, 0, a, 0, 59);
    CZETrackData* below = m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 1, video, 0, b, 10, 69);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(below, nullptr);
    EXPECT_NE(top->m_pMedia->GetProducer(Track(0, 2)), top->m_pMedia->GetProducer(Track(0, 1)));
    CZETrackData* tail = m_mgr->SplitTrackClip(m_mgr->GetVideoTracks(), 2, 0, 30, top);
    ASSERT_NE(tail, nullptr);
    // The split adds a second use under the same track key, one for each part. Both uses must be
    // given back before the media is free, although the track counts as a single referrer.
    EXPECT_EQ(video->GetReferrerUseCount(Track(0, 2)), 2);
    ASSERT_NE(m_mgr->SetTrackClipSpeed(Track(0, 2), 1, tail, 2.0f, 0), nullptr);
    EXPECT_EQ(tail->m_pMedia->GetStoreKind(), ZE_STORE_SPEED_COPY);
    int index = -1;
    ASSERT_NE(m_mgr->GetClipTrack(0, 2)->AddTransitionAtPos(2, 20, false, 1, index), nullptr);

    // Within a row the later index is removed first, since the earlier one does not move. The tail
    // also takes its double-speed copy with it, which is why the refine pool is empty afterwards.
    m_mgr->RemoveTrackClip(2, 1, tail);
    m_mgr->RemoveTrackClip(2, 0, top);
    m_mgr->RemoveTrackClip(1, 0, below);
    EXPECT_EQ(video->GetReferrerCount(), 0);
    EXPECT_EQ(m_mgr->GetRefinePool()->GetCount(), 0);
    // The clips are already gone when their tracks are removed, and the higher track goes first so
    // that index 1 still names the middle one.
    m_mgr->RemoveTrack(m_mgr->GetVideoTracks(), 2, 0);
    m_mgr->RemoveTrack(m_mgr->GetVideoTracks(), 1, 0);
    EXPECT_EQ(m_mgr->GetRemovedTracks().GetCount(), 2);

    // Removing tracks posts nothing by itself; the event has to wait for a shown frame, which the
    // next call requests from the engine.
    EXPECT_EQ(m_events[5], 0);
    s_plant->ShowTimelineAt(5);
    // The engine shows the frame in its own time, so the test has to keep taking messages until
    // the event arrives instead of checking once.
    ASSERT_TRUE(vxtest::WaitFor([&] {
        s_frame->Take();
        return m_events[5] > 0;
    }));
    // One further Take picks up what may have been posted since the wait ended, so a second event
    // for the same two tracks would raise the count above 1.
    s_frame->Take();
    EXPECT_EQ(m_events[5], 1);
    EXPECT_EQ(m_mgr->GetRemovedTracks().GetCount(), 0);
    EXPECT_EQ(m_mgr->GetVideoTracks().GetCount(), 1);
}

// A frame-rate round trip (25 -> 29.97 -> 25) brings every clip back to its
// length at 25, at normal and at half speed, however many rounds are made.
TEST_F(ClipMgrEngine, FrameRateRoundTripsBringClipsAtAnySpeedBackToTheirLength)
{
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    ASSERT_NE(m_mgr->AppendTrack(0), nullptr);
    const int size[2] = {160, 90};
    // The rate is fixed before anything is inserted, so that the sections count frames at 25: 0 to
    // 24 is 25 frames, one second. Half speed later stretches the second clip to about 50.
    m_mgr->ChangeProfile(size, 25.0, false);
    int first = 0, second = 1;
    CZETrackData* normal = m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 0, video, 0, first, 0, 24);
    CZETrackData* slow = m_mgr->InsertTrackMedia(m_mgr->GetVideoTracks(), 0, video, 0, second, 0, 24);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(slow, nullptr);
    ASSERT_NE(m_mgr->SetTrackClipSpeed(Track(0, 0), 1, slow, 0.5f, 0), nullptr);
    CVXInterface* engine = m_mgr->Engine();
    // Lengths are read from the engine's clips, not from the records. A clip that is not found
    // reports -1, which matches no expected length, and the clip object is released in each pass.
    auto lengths = [&] {
        std::vector<int> result;
        for (int i = 0; i < 2; ++i) {
            CVXIFObject* clip = engine->GetTrackClip(Track(0, 0), i);
            int length = -1;
            if (clip)
                engine->GetPositionAndLength(clip, &length);
            engine->ReleaseObject(&clip);
            result.push_back(length);
        }
        return result;
    };
    const std::vector<int> atPal = lengths();
    ASSERT_EQ(atPal[0], 25);
    ASSERT_NEAR(atPal[1], 50, 1) << "twice as long at half speed";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // One second becomes 29.97 frames and rounds to 30, and two seconds become 59.94, about
        // 60. The slowed clip may be off by one frame here.
        m_mgr->ChangeProfile(size, 30000.0 / 1001.0, false);
        const std::vector<int> atNtsc = lengths();
        EXPECT_EQ(atNtsc[0], 30);
        EXPECT_NEAR(atNtsc[1], 60, 1);
        m_mgr->ChangeProfile(size, 25.0, false);
        // The way back allows no tolerance: the lengths must equal those measured before the first
        // round, so a rounding error that grows by a frame per round would fail here.
        EXPECT_EQ(lengths(), atPal) << lengths()[0] << " " << lengths()[1];
    }
    m_mgr->RemoveTrackClip(0, 1, slow);
    m_mgr->RemoveTrackClip(0, 0, normal);
}

TEST_F(ClipMgrEngine, ClipFiltersFollowTheEngineOrder)
{
    CZEMediaData* tone = m_mgr->LoadMediaFile(ZE_FromUtf8(TestMedia::Wav().c_str()).GetString(), -1, -1);
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->GetKind(), 4);
    m_mgr->AppendTrack(1);
    CVXIFObject* track = Track(1, 0);
    int index = 0;
    CZETrackData* clip = m_mgr->InsertTrackMedia(m_mgr->GetAudioTracks(), 0, tone, 1, index, 0, 24);
    ASSERT_NE(clip, nullptr);
    CZEEIFFilter* filters[3] = {};
    for (int i = 0; i < 3; ++i) {
        filters[i] = m_mgr->AddClipFilter(track, index, clip, 2, i + 1);
        ASSERT_NE(filters[i], nullptr) << i;
    }
    // A filter of kind 7 cannot be made, so the answer is null and the list keeps its three
    // entries.
    EXPECT_EQ(m_mgr->AddClipFilter(track, index, clip, 7, 1), nullptr);
    ASSERT_EQ(clip->m_pFilters->GetCount(), 3);
    EXPECT_EQ(clip->m_pFilters->FindIndex(2, 2), 1);
    EXPECT_EQ(clip->m_pFilters->FindIndex(0, 2), -1);

    // Moving index 0 to 2 closes the gap and turns the order 0, 1, 2 into 1, 2, 0. The switching
    // below follows this new order: up to filter 2 means filters 1 and 2 are on and filter 0 is
    // off.
    ASSERT_EQ(m_mgr->MoveClipFilter(track, index, clip, 0, 2), 1);
    EXPECT_EQ(clip->GetFilterAt(2), filters[0]);
    EXPECT_EQ(clip->GetFilterAt(0), filters[1]);

    // Switching: on up to the given filter, off after it.
    EXPECT_TRUE(clip->m_pFilters->EnableUpTo(filters[2]));
    EXPECT_TRUE(filters[1]->IsEnabled());
    EXPECT_TRUE(filters[2]->IsEnabled());
    EXPECT_FALSE(filters[0]->IsEnabled());
    // The result tells whether a filter had to be switched. The first call turns filter 0 back on,
    // and the second finds all three on already and answers false.
    EXPECT_TRUE(clip->m_pFilters->EnableAll());
    EXPECT_FALSE(clip->m_pFilters->EnableAll());

    // Index 0 is right in each round because the list closes up after a removal. With the last
    // filter the list itself is deleted and the clip's pointer becomes null, so it must be checked
    // before use.
    for (int i = 0; i < 3; ++i)
        m_mgr->RemoveClipFilter(track, index, clip, 0);
    EXPECT_EQ(clip->m_pFilters, nullptr);
    m_mgr->RemoveClipFilter(track, index, clip, 0); // no list: nothing
    m_mgr->RemoveTrackClip(0, index, clip);
    EXPECT_FALSE(tone->IsReferenced());
}

TEST_F(ClipMgrEngine, FilterElementsOfUnknownKindsAreSkipped)
{
    CZEMediaData* tone = m_mgr->LoadMediaFile(ZE_FromUtf8(TestMedia::Wav().c_str()).GetString(), -1, -1);
    m_mgr->AppendTrack(1);
    int index = 0;
    CZETrackData* clip = m_mgr->InsertTrackMedia(m_mgr->GetAudioTracks(), 0, tone, 1, index, 0, 24);
    ASSERT_NE(clip, nullptr);
    tinyxml2::XMLDocument doc;
    // Type and ID decide, not the element's name: Any with type 2 and ID 2 is loaded, while type 3
    // and the unknown ID 999 are skipped. Two filters result although Count says 4.
    ASSERT_EQ(doc.Parse("<CRFilterArr Count=\"4\"><CRFilter Type=\"2\" ID=\"1\"/><CRFilter Type=\"3\" ID=\"1\"/>"
                        "<Other Type=\"2\" ID=\"999\"/><Any Type=\"2\" ID=\"2\"/></CRFilterArr>"),
              tinyxml2::XML_SUCCESS);
    clip->m_pFilters = new CZEFilterData;
    EXPECT_EQ(clip->m_pFilters->LoadXML(doc.RootElement(), Track(1, 0), index), 1);
    ASSERT_EQ(clip->m_pFilters->GetCount(), 2);
    EXPECT_EQ(clip->m_pFilters->GetAt(1)->GetEffectId(), 2);
    // A null element also answers 1, so the result does not tell whether a filter was loaded; the
    // list's count does.
    EXPECT_EQ(clip->m_pFilters->LoadXML(nullptr, nullptr, 0), 1);
    m_mgr->RemoveTrackClip(0, index, clip);
}

} // namespace

namespace {

// Generated units copy into the pool of their store kind with a producer of
// their own; an owned background and media that are no units do not copy.
TEST_F(ClipMgrEngine, UnitsDuplicateIntoThePoolOfTheirStoreKind)
{
    CZEMediaData* background = m_mgr->CreateNormalUnitData(8, 0, nullptr, 1, u"Back", 0, 50, -1);
    ASSERT_NE(background, nullptr);
    // The producer is made first and then handed to the owned pool. Without a producer no unit is
    // created, and the null result stops the test at the checks below.
    auto owned = [&](int kind) -> CZEMediaData* {
        int index = -1;
        CVXIFObject* producer = s_plant->CreateUnitProducer(kind, 0, nullptr, 0, 40);
        return producer ? m_mgr->GetOwnedPool()->NewUnit(producer, kind, 2, u"Owned", index) : nullptr;
    };
    CZEMediaData* ownedShape = owned(9);
    CZEMediaData* ownedBackground = owned(8);
    ASSERT_NE(ownedShape, nullptr);
    ASSERT_NE(ownedBackground, nullptr);
    CZEMediaData* picture = m_mgr->LoadMediaFile(ZE_FromUtf8(TestMedia::Png().c_str()).GetString(), -1, -1);
    ASSERT_NE(picture, nullptr);

    // A length of -1 keeps the source's length, so the background's copy has 50 frames, while 30
    // replaces it. A null pool marks the media that must give no copy: the owned background and
    // the picture.
    const struct {
        const char* name;
        CZEMediaData* media;
        int length;
        CZEMediaDataPool* pool; // null: no copy
        int copyLength;
    } cases[] = {
        {"background, its own length", background, -1, m_mgr->GetNormalPool(), 50},
        {"background, a given length", background, 30, m_mgr->GetNormalPool(), 30},
        {"owned shape", ownedShape, -1, m_mgr->GetOwnedPool(), 40},
        {"owned background", ownedBackground, -1, nullptr, 0},
        {"picture", picture, -1, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZEMediaData* copy = m_mgr->DuplicateMedia(c.media, c.length);
        ASSERT_EQ(copy != nullptr, c.pool != nullptr);
        if (!copy)
            continue;
        EXPECT_TRUE(c.pool->Contains(copy));
        EXPECT_EQ(copy->GetKind(), c.media->GetKind());
        EXPECT_EQ(copy->GetStoreKind(), c.media->GetStoreKind());
        EXPECT_EQ(copy->GetUnitNumber(), c.media->GetUnitNumber());
        ASSERT_NE(copy->GetProducer(nullptr), nullptr);
        // The copy must not play through the source's producer, or a change to one unit would show
        // in the other. The length is therefore read from the copy's own producer.
        EXPECT_NE(copy->GetProducer(nullptr), c.media->GetProducer(nullptr));
        EXPECT_EQ(Engine()->GetLength(copy->GetProducer(nullptr)), c.copyLength);
    }
}

} // namespace

namespace {

// A duplicated track-clip record plays the media the copy of the clip
// should: the same normal media, the source of a speed copy, a new owned
// unit of its own. An empty filter list goes when it is asked for.
TEST_F(ClipMgrEngine, ADuplicatedTrackClipPlaysWhatItsCopyShould)
{
    CZEMediaData* video = LoadVideo();
    ASSERT_NE(video, nullptr);
    m_mgr->AppendTrack(0);
    int index = -1;
    CVXIFObject* producer = s_plant->CreateUnitProducer(9, 0, nullptr, 0, 40);
    ASSERT_NE(producer, nullptr);
    CZEMediaData* owned = m_mgr->GetOwnedPool()->NewUnit(producer, 9, 2, u"Owned", index);
    ASSERT_NE(owned, nullptr);
    SZE_TRACK_CLIP_OPT options;
    options.clipIndex.m_nType = 1;
    options.in = 0;
    options.out = 19;
    options.speedPercent = 200;
    int at = 0;
    CZETrackData* copied = m_mgr->InsertTrackMediaWithOptions(m_mgr->GetVideoTracks(), 0, video, 0, at, &options);
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->m_pMedia->GetStoreKind(), ZE_STORE_SPEED_COPY);
    // These two records sit on the stack and were never inserted into a track, so they show what
    // Duplicate does with a record alone.
    CZETrackData plain(video, 0);
    CZETrackData unit(owned, 0);

    const struct {
        const char* name;
        CZETrackData* record;
        CZEMediaData* plays; // null: a new media of the same kind and store
    } cases[] = {
        {"normal media", &plain, video},
        {"speed copy", copied, video},
        {"owned unit", &unit, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CZETrackData> twin(c.record->Duplicate(false));
        ASSERT_NE(twin, nullptr);
        if (c.plays) {
            EXPECT_EQ(twin->m_pMedia, c.plays);
        } else {
            EXPECT_NE(twin->m_pMedia, c.record->m_pMedia);
            EXPECT_EQ(twin->m_pMedia->GetKind(), c.record->m_pMedia->GetKind());
            EXPECT_TRUE(m_mgr->GetOwnedPool()->Contains(twin->m_pMedia));
        }
        twin->m_pMedia = nullptr; // the record only refers to its media
    }
    // The duplicate of the speed copy plays the source, so the refine pool still holds just the
    // original copy. The owned pool has grown to 2, because the owned unit was duplicated for its
    // record.
    EXPECT_EQ(m_mgr->GetRefinePool()->GetCount(), 1);
    EXPECT_EQ(m_mgr->GetOwnedPool()->GetCount(), 2);

    plain.m_pFilters = new CZEFilterData;
    // This getter changes the record: asked on an empty list, it deletes the list and clears the
    // pointer. A list pointer taken before the call must not be used after it.
    EXPECT_EQ(plain.GetFilterAt(0), nullptr);
    EXPECT_EQ(plain.m_pFilters, nullptr);
    plain.m_pMedia = unit.m_pMedia = nullptr;
    m_mgr->RemoveTrackClip(0, at, copied);
    EXPECT_EQ(m_mgr->GetRefinePool()->GetCount(), 0);
}

} // namespace
