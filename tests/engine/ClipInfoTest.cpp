// What the engine interface tells of clips, track clips and the timeline:
// lengths, positions, sections, times, speeds, frames and audio levels, and
// the failure values of every such operation for wrong handles.
#include <gtest/gtest.h>

#include <memory>

#include "InterfaceTestSupport.h"
#include "VXAudioLevelData.h"
#include "VXFrame.h"
#include "VXMIDefs.h"
#include "VXTextFunc.h"

namespace {

using vxtest::Handle;

// Drives the engine interface m_if with clips, track clips and the timeline, and compares every
// answer with frame counts worked out by hand at 25 fps. Most tests make a clip, put it on a track
// where one is needed, and read it back through handles. Frame counts come back as return values,
// while times are written to a caller's SVX_MTIME that ExpectTime compares. Position checks need a
// preview first, since the position read is that of the running preview. TearDown takes the added
// tracks off before the base fixture ends.
class ClipInfoTest : public vxtest::EngineInterfaceTest {
protected:
    void TearDown() override
    {
        // Removes from index 0 until a single track is left, so a test may add any number of
        // tracks without removing them itself. The null check covers a test that has no tractor.
        // This must come before the base TearDown, as it still calls m_if.
        while (Tractor() && Tractor()->GetCount() > 1)
            m_if->RemoveTrack(0);
        EngineInterfaceTest::TearDown();
    }

    // The casts narrow to eight bits, so an expected field above 255 would wrap silently.
    static SVX_MTIME Time(int h, int m, int s, int f)
    {
        SVX_MTIME time{};
        time.hours = static_cast<uint8_t>(h);
        time.minutes = static_cast<uint8_t>(m);
        time.seconds = static_cast<uint8_t>(s);
        time.frames = static_cast<uint8_t>(f);
        return time;
    }
    // Pass the measured time first. The checks are EXPECT, not ASSERT, so one wrong time reports
    // each of its differing fields.
    static void ExpectTime(const SVX_MTIME& time, const SVX_MTIME& expected)
    {
        EXPECT_EQ(time.hours, expected.hours);
        EXPECT_EQ(time.minutes, expected.minutes);
        EXPECT_EQ(time.seconds, expected.seconds);
        EXPECT_EQ(time.frames, expected.frames);
    }
};

// Every operation of this area with handles it does not take: null, empty,
// and handles of other kinds; each answers its failure value.
TEST_F(ClipInfoTest, WrongHandlesAnswerTheFailureValues)
{
    Handle track = VideoTrack();
    Handle clip = Clip("red");
    ASSERT_EQ(m_if->InsertClip(track.get(), clip.get(), 0, 24, -1), 0);
    Handle trackClip(m_if->GetTrackClip(track.get(), 0));
    CVXIFObject empty;
    SVX_MTIME time = Time(1, 2, 3, 4);
    SVX_CLIP_PROXY_INFO proxy{};
    SVX_AUDIO_LEVEL_INFO levels{};
    SVX_AUDIO_LEVEL_DATA record;
    // Frame numbers and lengths are not negative here, so -7 shows up any write made by a call
    // that should have failed.
    int in = -7;
    int out = -7;
    int length = -7;

    // Each column groups operations that accept the same handle kinds. One object can therefore be
    // wrong in one column and right in another: in the last row the clip stands in the track clip
    // column, and the track clip in the clip column.
    struct Handles {
        const char* what;
        CVXIFObject* forClip;      // not kind 1
        CVXIFObject* forProducer;  // not kind 1 or 5
        CVXIFObject* forTrackClip; // not kind 5
        CVXIFObject* forTimes;     // not kind 1, 5 or 6
        CVXIFObject* forPosition;  // not kind 1 or 6
    };
    const Handles cases[] = {
        {"null", nullptr, nullptr, nullptr, nullptr, nullptr},
        {"empty", &empty, &empty, &empty, &empty, &empty},
        {"other kinds", trackClip.get(), track.get(), clip.get(), track.get(), trackClip.get()},
    };
    for (const Handles& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(m_if->IsUnlimitedClip(c.forClip), 0);
        EXPECT_EQ(m_if->GetClipFrame(c.forClip, 0), nullptr);
        EXPECT_EQ(m_if->GetClipOriginalFrames(c.forClip), 0);
        m_if->GetClipProxyInfo(c.forClip, &proxy);
        m_if->ReCalcClipDuration(c.forClip);
        EXPECT_EQ(m_if->GetClipLength(c.forProducer), 0);
        EXPECT_EQ(m_if->GetPositionAndLength(c.forProducer, &length), 0);
        EXPECT_EQ(m_if->GetSection(c.forProducer, &in, &out), 0);
        // Has no result to check here; the section read after the loop shows that the real clip
        // was not changed to 3..4.
        m_if->SetSection(c.forProducer, 3, 4);
        m_if->GetClipResolution(c.forProducer, &in, &out);
        EXPECT_EQ(m_if->GetAudioLevelInfo(c.forProducer, &levels), 0);
        EXPECT_EQ(m_if->CreateAudioLevel(c.forProducer, 0, &record, 0, 0), nullptr);
        // The same -1 is the answer for a valid track clip without a warp, as a later test shows,
        // so it does not by itself mean a wrong handle.
        EXPECT_EQ(m_if->GetClipWarpSpeed(c.forTrackClip), -1);
        EXPECT_EQ(m_if->GetClipWarpReverse(c.forTrackClip), 0);
        EXPECT_EQ(m_if->GetDurationTime(c.forTimes, &time), 0);
        EXPECT_EQ(m_if->GetPlayTimeAt(c.forTimes, 5, &time), 0);
        // Fails with -1 rather than 0, because 0 is a real position.
        EXPECT_EQ(m_if->GetPosition(c.forPosition, &time), -1);
        EXPECT_EQ(m_if->GetPlayTime(c.forPosition, &time), 0);
    }
    // The variables live outside the loop, so these checks cover all three rows at once.
    EXPECT_EQ(in, -7);
    EXPECT_EQ(out, -7);
    EXPECT_EQ(length, -7);
    ExpectTime(time, Time(1, 2, 3, 4));
    EXPECT_EQ(record.pLevels, nullptr);
    // The clip kept its section.
    EXPECT_EQ(m_if->GetSection(clip.get(), &in, &out), 1);
    EXPECT_EQ(out, 24);

    // Good handles with null out pointers write nothing and do not crash.
    EXPECT_EQ(m_if->GetSection(clip.get(), nullptr, &out), 0);
    EXPECT_EQ(m_if->GetDurationTime(clip.get(), nullptr), 0);
    EXPECT_EQ(m_if->GetAudioLevelInfo(clip.get(), nullptr), 0);
    EXPECT_EQ(m_if->CreateAudioLevel(clip.get(), 0, nullptr, 0, 0), nullptr);
    m_if->GetClipResolution(clip.get(), nullptr, nullptr);
    m_if->GetClipProxyInfo(clip.get(), nullptr);
}

TEST_F(ClipInfoTest, ClipsAnswerLengthsSectionsPositionsAndTimes)
{
    Handle clip = Clip("blue"); // 1 s at 25 fps, 64 x 48
    EXPECT_EQ(m_if->IsUnlimitedClip(clip.get()), 0);
    EXPECT_EQ(m_if->GetClipLength(clip.get()), 25);
    EXPECT_EQ(m_if->GetClipOriginalFrames(clip.get()), 25);
    int width = 0;
    int height = 0;
    m_if->GetClipResolution(clip.get(), &width, &height);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);

    // Both ends of a section are inclusive: 5..14 is ten frames, and the whole clip is 0..24.
    m_if->SetSection(clip.get(), 5, 14);
    int in = -1;
    int out = -1;
    EXPECT_EQ(m_if->GetSection(clip.get(), &in, &out), 1);
    EXPECT_EQ(in, 5);
    EXPECT_EQ(out, 14);
    // Puts the full range back, so that the checks below work on all 25 frames.
    m_if->SetSection(clip.get(), 0, 24);

    SVX_MTIME time{};
    EXPECT_EQ(m_if->GetDurationTime(clip.get(), &time), 25);
    ExpectTime(time, Time(0, 0, 1, 0));
    EXPECT_EQ(m_if->GetPlayTime(clip.get(), &time), 25);
    // Returns 1 for success, not a frame count. Frame 30 lies past the clip's end but is still
    // converted: 30 = 25 + 5, so one second and five frames.
    EXPECT_EQ(m_if->GetPlayTimeAt(clip.get(), 30, &time), 1);
    ExpectTime(time, Time(0, 0, 1, 5));

    // The clip must be in the preview before the seek, since the positions below are read from
    // there.
    m_if->PreviewClip(clip.get());
    m_if->Seek(7);
    int length = 0;
    EXPECT_EQ(m_if->GetPositionAndLength(clip.get(), &length), 7);
    EXPECT_EQ(length, 25);
    // The length pointer is optional here, unlike the pointers of GetSection, where a null makes
    // the call fail.
    EXPECT_EQ(m_if->GetPositionAndLength(clip.get(), nullptr), 7);
    EXPECT_EQ(m_if->GetPosition(clip.get(), &time), 7);
    ExpectTime(time, Time(0, 0, 0, 7));
    EXPECT_EQ(m_if->GetPosition(clip.get(), nullptr), 7);

    // A frame of the clip as a kind-2 handle, read through RenderFrameImage;
    // taking it leaves the preview where it was.
    Handle frame(m_if->GetClipFrame(clip.get(), 3));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame.get()->GetKind(), EVX_IFOBJ_FRAME);
    EXPECT_EQ(static_cast<CVXFrame*>(frame.get()->GetObject(EVX_IFOBJ_FRAME))->GetPosition(), 3);
    EXPECT_EQ(m_if->GetPosition(clip.get(), nullptr), 7);
    SVX_IMGDATA image;
    // Answers the very handle passed in, so the result is compared and not put into a second
    // Handle.
    EXPECT_EQ(m_if->RenderFrameImage(frame.get(), 0, 2, &image), frame.get());
    ASSERT_NE(image.pixels, nullptr);
    EXPECT_GT(image.pixels[2], 200); // blue
    EXPECT_LT(image.pixels[0], 40);
}

TEST_F(ClipInfoTest, TrackClipsAnswerTheirCutsSectionAndSpeed)
{
    Handle track = VideoTrack();
    Handle clip = Clip("green");
    // Inclusive ends again: 5..19 gives 19 - 5 + 1 = 15 frames, the length expected below.
    ASSERT_EQ(m_if->InsertClip(track.get(), clip.get(), 5, 19, -1), 0);
    Handle trackClip(m_if->GetTrackClip(track.get(), 0));
    ASSERT_TRUE(trackClip);
    // The framework length of a cut is its source's; the clip's is its section.
    EXPECT_EQ(m_if->GetClipLength(trackClip.get()), 25);
    // GetLength counts the 15 frames of the cut, where GetClipLength just above still answers the
    // 25 of the source.
    EXPECT_EQ(m_if->GetLength(trackClip.get()), 15);
    int in = -1;
    int out = -1;
    EXPECT_EQ(m_if->GetSection(trackClip.get(), &in, &out), 1);
    EXPECT_EQ(in, 5);
    EXPECT_EQ(out, 19);
    EXPECT_EQ(m_if->GetClipWarpSpeed(trackClip.get()), -1);
    EXPECT_EQ(m_if->GetClipWarpReverse(trackClip.get()), 0);
    SVX_MTIME time{};
    EXPECT_EQ(m_if->GetDurationTime(trackClip.get(), &time), 15);
    ExpectTime(time, Time(0, 0, 0, 15));
    int width = 0;
    int height = 0;
    m_if->GetClipResolution(trackClip.get(), &width, &height);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);
}

TEST_F(ClipInfoTest, TheTimelineAnswersItsLengthsAndTimes)
{
    Handle track = VideoTrack();
    Handle clip = Clip("red");
    ASSERT_EQ(m_if->InsertClip(track.get(), clip.get(), 0, 24, -1), 0);
    // The same clip goes in a second time and the call answers 1, the index of the new track clip;
    // the first answered 0.
    ASSERT_EQ(m_if->InsertClip(track.get(), clip.get(), 0, 24, -1), 1);
    SVX_MTIME time{};
    // The content: two seconds; the duration counts the base track.
    EXPECT_EQ(m_if->GetPlayTime(m_timeline.get(), &time), 50);
    ExpectTime(time, Time(0, 0, 2, 0));
    // The exact figure is not fixed here, only that it agrees with GetLength and is no shorter
    // than the 50 frames of content.
    const int withBase = m_if->GetDurationTime(m_timeline.get(), &time);
    EXPECT_EQ(withBase, m_if->GetLength(m_timeline.get()));
    EXPECT_GE(withBase, 50);
    EXPECT_EQ(m_if->GetPlayTimeAt(m_timeline.get(), 26, &time), 1);
    ExpectTime(time, Time(0, 0, 1, 1));

    // Starts the timeline preview at frame 30, which the next call reads back as 25 + 5 frames.
    m_if->PreviewTimeline(30);
    EXPECT_EQ(m_if->GetPosition(m_timeline.get(), &time), 30);
    ExpectTime(time, Time(0, 0, 1, 5));
}

TEST_F(ClipInfoTest, AudioLevelsAreReadIntoTheHostsRecord)
{
    Handle clip = Clip("red"); // a 440 Hz tone
    SVX_AUDIO_LEVEL_INFO info{};
    EXPECT_EQ(m_if->GetAudioLevelInfo(clip.get(), &info), 1);

    SVX_AUDIO_LEVEL_DATA record;
    Handle levels(m_if->CreateAudioLevel(clip.get(), 0, &record, 0, 10));
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels.get()->GetKind(), EVX_IFOBJ_AUDIO_LEVEL);
    ASSERT_NE(record.pLevels, nullptr);
    // ASSERT, as the read of pLevels[5] below needs at least six levels.
    ASSERT_EQ(record.nLevelCount, 10);
    EXPECT_GT(record.pLevels[5], 0);

    // A track clip reads its whole source.
    Handle track = AudioTrack();
    ASSERT_EQ(m_if->InsertClip(track.get(), clip.get(), 0, 24, -1), 0);
    Handle trackClip(m_if->GetTrackClip(track.get(), 0));
    SVX_AUDIO_LEVEL_DATA cutRecord;
    Handle cutLevels(m_if->CreateAudioLevel(trackClip.get(), 0, &cutRecord, 0, 5));
    ASSERT_TRUE(cutLevels);
    EXPECT_EQ(cutRecord.nLevelCount, 5);
}

TEST_F(ClipInfoTest, ClipDurationFollowsAProfileRateChange)
{
    Handle clip = Clip("yellow");
    CVXMIProfile* profile = Controller()->GetPreviewProfile();
    Controller()->BackupProfile(); // the backup holds 25 fps
    profile->SetFPS(50);
    // Rescales from the backed-up rate to the profile's: 25 frames at 25 fps last one second,
    // which is 50 frames at 50 fps. The backup must therefore be taken before SetFPS.
    m_if->ReCalcClipDuration(clip.get());
    EXPECT_EQ(m_if->GetClipLength(clip.get()), 50);
    profile->SetFPS(25);
    // Returns the engine to 25 fps, and the backup after it makes the stored profile agree again.
    m_if->ApplyProfileFPS(0);
    Controller()->BackupProfile();
}

} // namespace
