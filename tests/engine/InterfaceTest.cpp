/*
 * Drives the engine through its host interface and checks the outcome twice where it can: by the
 * interface's own answers and by the tractor, controller and timeline objects behind them. Tests
 * take handles for tracks and clips, place the clips by track and index, and start a preview only
 * where the consumer or a seek matters. The engine and its timeline outlive a single test, so user
 * tracks are removed after each one and a changed project size is put back. Indexes given to the
 * interface count user tracks from 0, whereas tractor indexes are one higher because the base
 * track comes first.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "InterfaceTestSupport.h"
#include "VXIFObject.h"
#include "VXMIConsumer.h"
#include "VXRTRTorProcucer.h"
#include "VXRTrackClip.h"
#include "VXVirtualTractor.h"

namespace {

using vxtest::Handle;

// The suite's engine with every user track taken out after each test.
class InterfaceTest : public vxtest::EngineInterfaceTest {
protected:
    void TearDown() override
    {
        // The base track is the one that remains. Removing user track 0 repeatedly works because
        // the others move down after each removal. This comes before the base tear-down, while the
        // interface and tractor can still be used.
        while (Tractor() && Tractor()->GetCount() > 1)
            m_if->RemoveTrack(0);
        EngineInterfaceTest::TearDown();
    }

    // Answers -1 for an index past the last entry, which the tests use to find the end of a track.
    int Start(const Handle& track, int index) { return m_if->GetClipStartPosition(track.get(), index); }
    int ClipLength(const Handle& track, int index)
    {
        // The handle belongs to this call alone. An index without a clip gives -1, so it cannot be
        // mistaken for a length.
        Handle clip(m_if->GetTrackClip(track.get(), index));
        return clip ? m_if->GetLength(clip.get()) : -1;
    }
};

TEST_F(InterfaceTest, TracksLandAtTheTractorIndexes)
{
    // Handles keep naming their own track while its index shifts, which is why the same three are
    // asked again after each insertion.
    Handle video1 = VideoTrack();
    EXPECT_EQ(TractorIndex(video1), 1);
    Handle audio = AudioTrack();
    EXPECT_EQ(TractorIndex(audio), 2);
    // Video tracks stay one block below the audio tracks.
    Handle video2 = VideoTrack();
    // The new video track goes in above the first one but below the audio track, pushing the
    // latter from 2 to 3.
    EXPECT_EQ(TractorIndex(video2), 2);
    EXPECT_EQ(TractorIndex(audio), 3);
    // Position 0 is the lowest user track, tractor index 1, so all the tracks above move up by
    // one.
    Handle video0(m_if->InsertTrack(1, 0));
    EXPECT_EQ(TractorIndex(video0), 1);
    EXPECT_EQ(TractorIndex(video1), 2);
    EXPECT_EQ(TractorIndex(audio), 4);

    // Every track names the blank producer.
    auto* track = static_cast<CVXTrack*>(video1.get()->GetObject());
    // Compared by framework handle, so the track must refer to this very producer and not to an
    // equal one.
    EXPECT_EQ(track->GetData("blank_clip"), Timeline()->GetBlankProducer()->GetProducerHandle());

    // The removed track's handle still exists but no longer has a place in the tractor, hence -1;
    // the tracks above it close the gap.
    m_if->RemoveTrack(0);
    EXPECT_EQ(TractorIndex(video0), -1);
    EXPECT_EQ(TractorIndex(video1), 1);
    EXPECT_EQ(TractorIndex(audio), 3);
}

TEST_F(InterfaceTest, ClipsAndBlanksGoInReadAndComeOut)
{
    Handle track = VideoTrack();
    Handle red = Clip("red");
    Handle blue = Clip("blue");
    // In and out points are both included, so 0..9 is 10 frames. The answer is the index where the
    // clip landed, and index -1 appends.
    EXPECT_EQ(m_if->InsertClip(track.get(), red.get(), 0, 9, -1), 0);
    EXPECT_EQ(m_if->InsertBlank(track.get(), -1, 5), 1);
    EXPECT_EQ(m_if->InsertClip(track.get(), blue.get(), 0, 4, 0), 0); // first
    // blue 5 | red 10 | blank 5
    EXPECT_EQ(Start(track, 0), 0);
    EXPECT_EQ(Start(track, 1), 5);
    EXPECT_EQ(Start(track, 2), 15);
    EXPECT_EQ(Start(track, 3), -1);
    EXPECT_EQ(m_if->GetLength(track.get()), 20);
    EXPECT_EQ(ClipLength(track, 1), 10);
    Handle trackClip(m_if->GetTrackClip(track.get(), 1));
    ASSERT_TRUE(trackClip);
    EXPECT_EQ(trackClip.get()->GetKind(), EVX_IFOBJ_TRACK_CLIP);
    // A clip without a warp answers -1, the same value a wrong handle gets, so the answer alone
    // does not tell the two apart.
    EXPECT_EQ(m_if->GetTrackClipWarpSpeed(track.get(), 1), -1);
    EXPECT_EQ(m_if->InsertClip(track.get(), red.get(), 0, 1, 3), 3); // index = count appends

    // A blank as long as the clip takes its place.
    EXPECT_EQ(m_if->ReplaceClipWithBlank(track.get(), 0), 1);
    // The next clip still starts at 5 because the blank has the replaced clip's length. Taking the
    // blank out is what moves red to the start.
    EXPECT_EQ(Start(track, 1), 5);
    EXPECT_EQ(m_if->RemoveClip(track.get(), 0), 1);
    EXPECT_EQ(Start(track, 0), 0);
    EXPECT_EQ(ClipLength(track, 0), 10);

    // Cutting red at 4: 0..3 stays, 4..9 follows.
    EXPECT_EQ(m_if->SplitClip(track.get(), 0, 4), 1);
    EXPECT_EQ(ClipLength(track, 0), 4);
    EXPECT_EQ(ClipLength(track, 1), 6);
    EXPECT_EQ(Start(track, 1), 4);
    // A cut at frame 0 would leave an empty first part, so it is refused and the track stays as it
    // was.
    EXPECT_EQ(m_if->SplitClip(track.get(), 0, 0), 0); // nothing to cut off

    // The section counts from the cut piece's own frames: 2..4 leaves 3 of its 6. Moving it to the
    // front is then visible by that length at index 0.
    EXPECT_EQ(m_if->SetClipSection(track.get(), 1, 2, 4), 1);
    EXPECT_EQ(ClipLength(track, 1), 3);
    EXPECT_EQ(m_if->MoveClip(track.get(), 1, 0), 1);
    EXPECT_EQ(ClipLength(track, 0), 3);

    // A detached clip leaves the track and can go back in.
    const int before = m_if->GetLength(track.get());
    Handle detached(m_if->DetachClip(track.get(), 0));
    ASSERT_TRUE(detached);
    // The track closes up by the 3 detached frames instead of leaving a blank. Inserting 0..2 puts
    // the same 3 back.
    EXPECT_EQ(m_if->GetLength(track.get()), before - 3);
    EXPECT_EQ(m_if->InsertTrackClip(track.get(), detached.get(), 0, 2, 0), 0);
    EXPECT_EQ(m_if->GetLength(track.get()), before);
    // The handle is let go before the clip is fetched again, so what follows rests on the track's
    // hold on the clip alone.
    detached = Handle();
    // Back in, the clip keeps its unit without the handle.
    Handle again(m_if->GetTrackClip(track.get(), 0));
    ASSERT_TRUE(again);
    EXPECT_NE(static_cast<CVXRTrackClip*>(again.get()->GetObject())->GetObjUnit(), nullptr);
}

TEST_F(InterfaceTest, WrongHandlesAnswerTheFailureValues)
{
    Handle track = VideoTrack();
    Handle clip = Clip();
    ST_RANGE range;
    int size[2] = {0, 0};
    // Two ways to be wrong: no object at all, and a live object of another kind. Calls that give
    // an index or position fail with -1, actions with 0 and calls that give an object with null;
    // the proxy question answers 1.
    for (CVXIFObject* wrong : {static_cast<CVXIFObject*>(nullptr), m_timeline.get()}) {
        SCOPED_TRACE(wrong ? "the timeline handle" : "null");
        EXPECT_EQ(m_if->InsertClip(wrong, clip.get(), 0, 1, -1), -1);
        EXPECT_EQ(m_if->InsertClip(track.get(), wrong, 0, 1, -1), -1);
        EXPECT_EQ(m_if->InsertBlank(wrong, -1, 5), -1);
        EXPECT_EQ(m_if->SplitClip(wrong, 0, 1), 0);
        EXPECT_EQ(m_if->RemoveClip(wrong, 0), 0);
        EXPECT_EQ(m_if->MoveClip(wrong, 0, 1), 0);
        EXPECT_EQ(m_if->GetTrackClip(wrong, 0), nullptr);
        EXPECT_EQ(m_if->DetachClip(wrong, 0), nullptr);
        EXPECT_EQ(m_if->GetClipStartPosition(wrong, 0), -1);
        EXPECT_EQ(m_if->GetTrackClipWarpSpeed(wrong, 0), -1);
        EXPECT_EQ(m_if->GetTrackClipWarpReverse(wrong, 0), 0);
        EXPECT_EQ(m_if->GetClipPlayPosRange(wrong, 0, &range), 0);
        EXPECT_EQ(m_if->IsNotUseProxyClip(wrong), 1);
        EXPECT_EQ(m_if->ShowClip(wrong), 0);
        EXPECT_EQ(m_if->SetClipProxy(wrong, "/nonexistent", 1), 0);
        EXPECT_EQ(m_if->CreateProxyClip(wrong, 0, 0), nullptr);
        // Has no answer to check; it passes by returning.
        m_if->SetTrackHide(wrong, 0, 1);
    }
    EXPECT_EQ(m_if->GetLength(nullptr), 0);
    // A track cannot be duplicated, unlike the clip further down.
    EXPECT_EQ(m_if->DuplicateObject(track.get()), nullptr);
    EXPECT_EQ(m_if->OpenPreviewClip(nullptr, EVX_OBJ_VIDEO), nullptr);
    EXPECT_EQ(m_if->OpenPreviewClip("/nonexistent.mp4", EVX_OBJ_VIDEO), nullptr);
    EXPECT_EQ(m_if->InsertBlank(track.get(), -1, 0), -1);
    // These take null for every pointer and must simply return.
    m_if->GetPreviewSize(nullptr, nullptr);
    m_if->FitSize(nullptr, nullptr);
    m_if->ReleaseObject(nullptr);
    m_if->ReleaseObjectValue(nullptr);
    EXPECT_EQ(m_if->Reserved121(), 0);
    EXPECT_EQ(m_if->GetMaxTimelineSeconds(), 86399);
    m_if->GetProfileSize(size);
    EXPECT_GT(size[0], 0);

    // A duplicate holds its own reference.
    CVXIFObject* copy = m_if->DuplicateObject(clip.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetObject(), clip.get()->GetObject());
    m_if->ReleaseObject(&copy);
    EXPECT_EQ(copy, nullptr);
    EXPECT_GT(m_if->GetLength(clip.get()), 0);
}

TEST_F(InterfaceTest, TimelineLengthFollowsItsRules)
{
    // Lengths are set in frames but the limits are in seconds, so the expected values are built
    // from the engine's own rate.
    const int fps = int(m_if->GetFPS());
    ASSERT_GT(fps, 0);
    Handle track = VideoTrack();
    ASSERT_EQ(m_if->GetTimelineLength(), 300 * fps);

    struct Case {
        const char* what;
        int frames;
        int expected;
    };
    const Case cases[] = {
        {"below 300 seconds is ignored", 299 * fps, 300 * fps},
        {"above is taken", 400 * fps, 400 * fps},
        {"the same length changes nothing", 400 * fps, 400 * fps},
    };
    // The rows build on each other: the last one repeats the length that the row before it set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_if->SetTimelineLength(c.frames);
        EXPECT_EQ(m_if->GetTimelineLength(), c.expected);
    }
    EXPECT_EQ(m_if->GetTimelineSeconds(), 400);
    m_if->ResetTimelineLength();
    EXPECT_EQ(m_if->GetTimelineLength(), 300 * fps);

    // Content reaching past length - 60 s grows the timeline to content + 60 s.
    ASSERT_EQ(m_if->InsertBlank(track.get(), -1, 280 * fps), 0);
    EXPECT_EQ(m_if->SetFixedTimelineLength(1), 1);
    EXPECT_EQ(m_if->GrowTimelineLength(), 0);
    EXPECT_EQ(m_if->SetFixedTimelineLength(0), 1);
    EXPECT_EQ(m_if->GrowTimelineLength(), 1);
    EXPECT_EQ(m_if->GetTimelineLength(), 340 * fps);
    EXPECT_EQ(m_if->GrowTimelineLength(), 0);
    EXPECT_EQ(m_if->GetLength(m_timeline.get()), 340 * fps); // the base track is counted
    // Below content + 60 s is ignored.
    m_if->SetTimelineLength(330 * fps);
    // 330 s would leave only 50 s after the content.
    EXPECT_EQ(m_if->GetTimelineLength(), 340 * fps);
    m_if->ResetTimelineLength(); // content + 60 s is above 300 s: stays
    EXPECT_EQ(m_if->GetTimelineLength(), 340 * fps);
}

TEST_F(InterfaceTest, SizesAndTimes)
{
    // The first argument is the number of time units in a second: 5000 at 1000 per second is 5 s.
    EXPECT_EQ(m_if->TimeToFrames(1000.0f, 5000), 5 * int(m_if->GetFPS()));

    const ST_SIZE limit = g_pVXEngine->GetPreviewLimit();
    struct Case {
        ST_SIZE project;
        ST_SIZE preview;
    };
    // The limit box, turned for portrait sizes; widths from the aspect even.
    const Case cases[] = {
        {{1920, 1080}, {limit.width, limit.height}},
        {{1440, 1080}, {limit.height * 4 / 3 / 2 * 2, limit.height}},
        {{1080, 1920}, {limit.height, limit.width}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project.width);
        ST_SIZE project = c.project;
        m_if->SetProjectSize(&project);
        ST_SIZE stored;
        const int64_t packed = m_if->GetProjectSize(&stored);
        EXPECT_EQ(stored.width, c.project.width);
        EXPECT_EQ(stored.height, c.project.height);
        EXPECT_EQ(packed, int64_t(c.project.width) | (int64_t(c.project.height) << 32));
        int size[2] = {0, 0};
        m_if->GetPreviewSize(size, nullptr);
        EXPECT_EQ(size[0], c.preview.width);
        EXPECT_EQ(size[1], c.preview.height);
    }
    // 0 x 0 takes the size away (a project never given one) and leaves the
    // preview as it is; a size with one side 0 changes nothing.
    int before[2] = {0, 0};
    m_if->GetPreviewSize(before, nullptr);
    for (const ST_SIZE& given : {ST_SIZE{0, 1080}, ST_SIZE{-5, -5}, ST_SIZE{0, 0}}) {
        ST_SIZE project = given;
        m_if->SetProjectSize(&project);
        ST_SIZE stored;
        m_if->GetProjectSize(&stored);
        const bool cleared = given.width == 0 && given.height == 0;
        EXPECT_EQ(stored.width, cleared ? 0 : 1080) << given.width << " x " << given.height;
        EXPECT_EQ(stored.height, cleared ? 0 : 1920);
        int size[2] = {0, 0};
        m_if->GetPreviewSize(size, nullptr);
        EXPECT_EQ(size[0], before[0]);
        EXPECT_EQ(size[1], before[1]);
    }
    ST_SIZE project{1920, 1080};
    m_if->SetProjectSize(&project);
}

TEST_F(InterfaceTest, TrackChangesRestartOnlyARunningConsumer)
{
    Handle track = VideoTrack();
    Handle clip = Clip();
    ASSERT_EQ(m_if->InsertClip(track.get(), clip.get(), 0, 24, -1), 0);
    m_if->PreviewTimeline(0);
    ASSERT_EQ(m_if->GetEngineMode(), EVX_ENGINE_MODE_TIMELINE);
    const auto running = [] {
        const uint8_t flags = Controller()->GetFlags();
        return (flags & CVXXController::kFlagThreadRunning) &&
               !(flags & CVXXController::kFlagConsumerStopped);
    };
    ASSERT_TRUE(running());
    Handle audio = AudioTrack();
    EXPECT_TRUE(audio);
    EXPECT_TRUE(running());
    m_if->RemoveTrack(1);
    EXPECT_TRUE(running());
    // A consumer the host stopped stays stopped.
    m_if->StopPreview();
    Handle third = VideoTrack();
    EXPECT_TRUE(Controller()->GetFlags() & CVXXController::kFlagConsumerStopped);
}

// A hold keeps the consumer stopped across track changes, which would each
// stop and start it again, and starts it once at the last release; one the
// host had stopped stays stopped.
TEST_F(InterfaceTest, AConsumerHoldSpansTrackChangesAndNests)
{
    Handle track = VideoTrack();
    Handle clip = Clip();
    ASSERT_EQ(m_if->InsertClip(track.get(), clip.get(), 0, 24, -1), 0);
    m_if->PreviewTimeline(0);
    ASSERT_EQ(m_if->GetEngineMode(), EVX_ENGINE_MODE_TIMELINE);
    const auto stopped = [] { return (Controller()->GetFlags() & CVXXController::kFlagConsumerStopped) != 0; };
    ASSERT_FALSE(stopped());
    m_if->HoldPreviewConsumer(1);
    EXPECT_TRUE(stopped());
    Handle audio = AudioTrack();
    EXPECT_TRUE(audio);
    EXPECT_TRUE(stopped()) << "a track change under the hold started the consumer";
    m_if->HoldPreviewConsumer(1);
    m_if->RemoveTrack(1);
    m_if->HoldPreviewConsumer(0);
    EXPECT_TRUE(stopped()) << "an inner release started the consumer";
    m_if->HoldPreviewConsumer(0);
    EXPECT_FALSE(stopped());
    EXPECT_FALSE(Controller()->GetConsumer()->IsStopped());
    m_if->HoldPreviewConsumer(0); // one release too many changes nothing
    EXPECT_FALSE(stopped());

    m_if->StopPreview();
    m_if->HoldPreviewConsumer(1);
    Handle third = VideoTrack();
    m_if->HoldPreviewConsumer(0);
    EXPECT_TRUE(stopped());
}

TEST_F(InterfaceTest, SeekDuringAPlacementCountsFromItsStart)
{
    Handle track = VideoTrack();
    ASSERT_EQ(m_if->InsertBlank(track.get(), -1, 200), 0);
    m_if->PreviewTimeline(100);
    Handle clip = Clip(); // 25 frames: the placement covers 100 .. 124
    m_if->PreviewOverlay(clip.get(), nullptr, 0);
    ASSERT_EQ(m_if->GetEngineMode(), EVX_ENGINE_MODE_PLACEMENT);
    CVXVirtualTractor* placement = g_pVXEngine->GetActivePlacement();
    ASSERT_NE(placement, nullptr);
    ASSERT_EQ(placement->GetStart(), 100);
    const int end = placement->GetEnd();

    m_if->Seek(10);
    EXPECT_EQ(Controller()->GetShownProducer()->GetPosition(), 110);
    m_if->Seek(50);
    EXPECT_EQ(Controller()->GetShownProducer()->GetPosition(), end);
    m_if->PreviewTimeline(-1);
    EXPECT_EQ(g_pVXEngine->GetActivePlacement(), nullptr);
}

// A loop range from the host arms the timeline's view whole and shows it; a
// pause disarms it, and the range stays until the host clears it.
TEST_F(InterfaceTest, LoopRangeIsArmedUntilAPauseAndGoneOnceCleared)
{
    Handle track = VideoTrack();
    ASSERT_EQ(m_if->InsertBlank(track.get(), -1, 200), 0);
    m_if->PreviewTimeline(0);
    ASSERT_EQ(m_if->GetEngineMode(), EVX_ENGINE_MODE_TIMELINE);
    CVXRTRTorProcucer* view = CVXRTRTorProcucer::GetTractorProducer(Tractor());
    ASSERT_NE(view, nullptr);

    ST_RANGE range{20, 80};
    m_if->SetPlayLoopRange(&range, 1);
    EXPECT_TRUE(view->HasRange());
    EXPECT_TRUE(view->IsArmed());
    EXPECT_EQ(Controller()->GetShownProducer(), view);

    m_if->Pause();
    EXPECT_FALSE(view->IsArmed());
    EXPECT_TRUE(view->HasRange());

    m_if->ClearPlayLoopRange();
    EXPECT_FALSE(view->HasRange());
    EXPECT_EQ(Controller()->GetShownProducer(), view);
}

} // namespace
