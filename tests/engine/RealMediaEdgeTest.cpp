// Media a host opens at the edges of what they hold, through the engine
// interface: the last frame of a clip rendered as a thumbnail just before the
// clip is previewed (a picture is only ever read at the size and format it
// has), a file cut at half with its header kept, and a still picture opened
// as a video clip (its length, its duration text and its audio levels).
// Media are made with ffmpeg once per program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterfaceTestSupport.h"
#include "VXAudioLevelData.h"
#include "VXIFAVProperty.h"
#include "VXFrmPosition.h"
#include "VXMIDefs.h"

namespace {

using vxtest::Handle;
using vxtest::Media;

const std::vector<std::string> kPattern640 = {"-f", "lavfi", "-i", "testsrc2=s=640x360:r=30000/1001:d=2"};
using vxtest::kH264;

using vxtest::Join;

// 640 x 360 H.264 at 29.97 without sound, its header in front.
std::string Ntsc640()
{
    return Media::Make("ntsc640.mp4", Join({kPattern640, kH264, {"-movflags", "+faststart"}}));
}

class RealMediaEdgeTest : public vxtest::EngineInterfaceTest {
protected:
    Handle Open(const std::string& file) { return Handle(m_if->CreateClip(file.c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0)); }

    // Waits until the preview reported a frame as shown.
    static bool Shown()
    {
        return s_host->WaitFor([](const std::vector<vxtest::HostCall>& calls) {
            for (const vxtest::HostCall& call : calls)
                if (call.type == EVX_HOST_FRAME_SHOWN)
                    return true;
            return false;
        });
    }
};

// A thumbnail of the last frame, then the clip in the preview: the preview reads each picture only as far as it reaches (the
// address checker stops the program on any read past one).
TEST_F(RealMediaEdgeTest, PreviewAfterTheLastFramesThumbnailReadsOnlyRealPictures)
{
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"640 x 360 H.264 at 29.97 without sound", Ntsc640()},
        {"three frames of MOV with PCM",
         Media::Make("three_pcm.mov",
                     Join({{"-f", "lavfi", "-i", "testsrc2=s=320x240:r=25:d=0.12", "-f", "lavfi", "-i",
                            "sine=frequency=440:duration=0.12:sample_rate=48000"},
                           kH264,
                           {"-c:a", "pcm_s16le", "-shortest"}}))},
        {"an MP4 cut at half, its header kept", Media::CutAtHalf(Ntsc640())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Handle clip = Open(c.file);
        ASSERT_TRUE(clip);
        const int length = m_if->GetClipLength(clip.get());
        ASSERT_GT(length, 0);
        {
            Handle frame(m_if->GetClipFrame(clip.get(), length - 1));
            ASSERT_TRUE(frame);
            SVX_IMGDATA image;
            m_if->RenderFrameImage(frame.get(), 0, 2, &image);
        }
        s_host->ClearCalls();
        m_if->PreviewClip(clip.get());
        // The consumer renders the clip's frame on its own thread and tells
        // the host; a read past a picture stops the program before that.
        EXPECT_TRUE(Shown());
        m_if->StopPreview();
    }
}

// A still picture opened as a video clip, under a picture's name and renamed
// ".mp4": both have a still picture's length, a duration text of that
// length, and no audio levels (there is no sound to read).
TEST_F(RealMediaEdgeTest, AStillPictureOpenedAsVideoHasAStillsLengthAndNoLevels)
{
    int stillLength = -1;
    for (const char* name : {"still.png", "still.mp4"}) {
        SCOPED_TRACE(name);
        Handle clip = Open(Media::Still(name));
        ASSERT_TRUE(clip);
        const int length = m_if->GetClipLength(clip.get());
        if (stillLength < 0)
            stillLength = length;
        EXPECT_EQ(length, stillLength);
        EXPECT_GT(length, 0);
        SVX_MTIME duration;
        EXPECT_EQ(m_if->GetDurationTime(clip.get(), &duration), length);
        const double rate = Controller()->GetPreviewProfile()->GetFPS();
        EXPECT_NEAR(((duration.hours * 60 + duration.minutes) * 60 + duration.seconds) * rate + duration.frames,
                    length, 1.0);

        SVX_AUDIO_LEVEL_DATA record;
        EXPECT_FALSE(Handle(m_if->CreateAudioLevel(clip.get(), 0, &record, 0, 0)));
        EXPECT_EQ(record.pLevels, nullptr);
        EXPECT_EQ(record.nLevelCount, 0);
    }
}

// A file with two sound streams, the first stereo AAC (the default, which
// plays) and the second mono Opus, lasting a little longer than its 50
// frames of video: the clip's facts are those of the streams that play.
TEST_F(RealMediaEdgeTest, TheFactsOfAFileWithTwoSoundsAreThoseThatPlay)
{
    for (const char* name : {"two_sounds.mp4", "two_sounds.mkv"}) {
        SCOPED_TRACE(name);
        const std::string file = Media::Make(
            name, {"-f", "lavfi", "-i", "testsrc2=s=160x90:r=25:d=2", "-f", "lavfi", "-i",
                   "sine=frequency=440:duration=2:sample_rate=48000", "-f", "lavfi", "-i",
                   "sine=frequency=880:duration=2.1:sample_rate=48000", "-map", "0:v", "-map", "1:a", "-map", "2:a",
                   "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a:0", "aac", "-ac:a:0", "2",
                   "-c:a:1", "libopus", "-ac:a:1", "1", "-disposition:a:0", "default", "-disposition:a:1", "0"});
        Handle clip = Open(file);
        ASSERT_TRUE(clip);
        EXPECT_EQ(m_if->GetClipOriginalFrames(clip.get()), 50);
        CVXIFAVProperty* property = m_if->GetClipAVProperty(clip.get(), 0, 0);
        ASSERT_NE(property, nullptr);
        SVX_AV_PROPERTY info;
        ASSERT_EQ(property->GetInfo(&info), 1);
        ASSERT_NE(info.pAudio, nullptr);
        EXPECT_EQ(info.pAudio->nChannels, 2);
        EXPECT_EQ(info.pAudio->nSampleRate, 48000);
        m_if->ReleaseAVProperty(&property);
    }
}

// A sound shorter than one frame opened as audio lasts one frame and goes on
// an audio track; a still picture opened as audio is refused (it has no
// sound), opened as an image object it lasts one frame, as it does opened as
// video. None keeps the framework's endless length.
TEST_F(RealMediaEdgeTest, ShortSoundsAndStillsOpenWithLengthsTheyHave)
{
    const std::string sound =
        Media::Make("sound_19ms.flac", {"-f", "lavfi", "-i", "sine=frequency=440:duration=0.019", "-c:a", "flac"});
    const std::string still = Media::Still("still.mp4");
    struct Case {
        const char* name;
        std::string file;
        int type;
        int length; // -1: refused
    };
    const Case cases[] = {
        {"19 ms of FLAC as audio", sound, EVX_OBJ_AUDIO, 1},
        {"19 ms of FLAC as video", sound, EVX_OBJ_VIDEO, 1},
        {"a PNG named .mp4 as audio", still, EVX_OBJ_AUDIO, -1},
        {"a PNG named .mp4 as an image", still, EVX_OBJ_IMAGE, 1},
        {"a PNG named .mp4 as video", still, EVX_OBJ_VIDEO, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Handle clip(m_if->CreateClip(c.file.c_str(), c.type, 0, 0.0f, -1, 0, 0));
        if (c.length < 0) {
            EXPECT_FALSE(clip);
            continue;
        }
        ASSERT_TRUE(clip);
        EXPECT_EQ(m_if->GetClipLength(clip.get()), c.length);
        SVX_MTIME duration;
        EXPECT_EQ(m_if->GetDurationTime(clip.get(), &duration), c.length);
        EXPECT_EQ(duration.hours * 3600 + duration.minutes * 60 + duration.seconds, 0);
        int in = -1, out = -1;
        m_if->GetSection(clip.get(), &in, &out);
        EXPECT_EQ(in, 0);
        EXPECT_EQ(out, c.length - 1);
        Handle track(m_if->AddTrack(c.type == EVX_OBJ_AUDIO ? 0 : 1));
        ASSERT_TRUE(track);
        EXPECT_GE(m_if->InsertClip(track.get(), clip.get(), 0, -1, -1), 0);
        EXPECT_EQ(m_if->GetLength(track.get()), c.length);
    }
    while (Tractor() && Tractor()->GetCount() > 1)
        m_if->RemoveTrack(0);
}

} // namespace
