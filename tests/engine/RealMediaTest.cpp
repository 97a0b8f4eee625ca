// Everyday media through the engine interface, as a host opens them: upright
// phone video (rotation tags), NTSC, film and variable frame rates, 5.1 sound,
// no sound, three frames, PCM in MOV and a WebM without a duration in its
// header. The first queries after CreateClip answer the displayed size, the
// source's rate and frame count, the duration and the PCM flag; the whole clip
// inserts, re-times its length for another speed and exports. Media are made
// with ffmpeg once per program.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ExportTestSupport.h"
#include "InterfaceTestSupport.h"
#include "TempDir.h"
#include "VXIFAVProperty.h"
#include "VXIFFrame.h"
#include "VXMIDefs.h"
#include "VXRTrackClip.h"

namespace {

using vxtest::Handle;

struct MediaCase {
    const char* name;
    const char* file;
    std::vector<std::string> args; // ffmpeg's, between its common head and the file
    bool piped;                    // written through a pipe: no duration in the header
    int rotate;                    // a rotation tag the upright picture gets afterwards
    int width, height;             // as displayed
    double rate;                   // the source's own frame rate
    double rateTolerance;
    int frames;                    // at that rate
    double seconds;
    int channels; // 0: no sound
    int pcm;
    int thumbWidth; // of a 90-high thumbnail
};

// Most media last a second, so that the export of them all stays a few
// hundred frames; the variable rate keeps two, since its rate is averaged
// from the first frame to the last (over one second it reads 20.7, not 20).
std::vector<std::string> Tone(const std::string& duration = "1")
{
    return {"-f", "lavfi", "-i", "sine=frequency=440:duration=" + duration + ":sample_rate=48000"};
}
const std::vector<std::string> kTone = Tone();
using vxtest::kH264;

using vxtest::Join;

std::vector<std::string> Testsrc(const std::string& rate, const std::string& duration = "1")
{
    return {"-f", "lavfi", "-i", "testsrc2=s=320x180:d=" + duration + ":r=" + rate};
}

const std::vector<MediaCase>& Cases()
{
    static const std::vector<MediaCase> cases = {
        // Phones tag the picture; ffmpeg writes the tag only on a copy.
        {"rotate 90", "rot90.mp4", {}, false, 90, 180, 320, 25, 0.01, 25, 1, 1, 0, 51},
        {"rotate 180", "rot180.mp4", {}, false, 180, 320, 180, 25, 0.01, 25, 1, 1, 0, 160},
        {"rotate 270", "rot270.mp4", {}, false, 270, 180, 320, 25, 0.01, 25, 1, 1, 0, 51},
        {"29.97 fps", "ntsc.mp4", Join({Testsrc("30000/1001"), kTone, kH264, {"-c:a", "aac"}}), false, 0, 320, 180,
         30000.0 / 1001, 0.01, 30, 1, 1, 0, 160},
        {"24 fps", "film.mp4", Join({Testsrc("24"), kTone, kH264, {"-c:a", "aac"}}), false, 0, 320, 180, 24, 0.01, 24,
         1, 1, 0, 160},
        // Every third frame of 30 dropped: about 20 frames a second, averaged
        // over the span from the first frame to the last.
        {"variable rate", "vfr.mp4",
         Join({Testsrc("30", "2"), Tone("2"), kH264,
               {"-vf", "select='not(eq(mod(n\\,3)\\,2))'", "-vsync", "vfr", "-c:a", "aac"}}),
         false, 0, 320, 180, 20, 0.5, 40, 2, 1, 0, 160},
        {"5.1 at 48 kHz", "surround.mp4", Join({Testsrc("25"), kTone, kH264, {"-c:a", "aac", "-ac", "6"}}), false, 0,
         320, 180, 25, 0.01, 25, 1, 6, 0, 160},
        {"no sound", "silent.mp4", Join({Testsrc("25"), kH264}), false, 0, 320, 180, 25, 0.01, 25, 1, 0, 0, 160},
        {"three frames", "three.mp4", Join({Testsrc("25", "0.12"), kH264}), false, 0, 320, 180, 25, 0.01, 3, 0.12, 0, 0,
         160},
        {"PCM in MOV", "pcm.mov", Join({Testsrc("25"), kTone, kH264, {"-c:a", "pcm_s16le"}}), false, 0, 320, 180, 25,
         0.01, 25, 1, 1, 1, 160},
        {"WebM without a duration", "live.webm",
         Join({Testsrc("25"), kTone,
               {"-c:v", "libvpx", "-deadline", "realtime", "-b:v", "300k", "-c:a", "libopus", "-f", "webm"}}),
         true, 0, 320, 180, 25, 0.01, 25, 1, 1, 0, 160},
    };
    return cases;
}

std::string MakeMedia(const MediaCase& c)
{
    if (c.rotate) {
        const std::string upright =
            vxtest::Media::Make("upright.mp4", Join({Testsrc("25"), kTone, kH264, {"-c:a", "aac"}}));
        return vxtest::Media::Make(c.file,
                                   {"-i", upright, "-c", "copy", "-metadata:s:v:0", "rotate=" + std::to_string(c.rotate)});
    }
    if (!c.piped)
        return vxtest::Media::Make(c.file, c.args);
    const std::string file = vxtest::Media::Folder() + "/" + c.file;
    if (!std::filesystem::exists(file)) {
        std::vector<std::string> args = {VX_FFMPEG_PROGRAM, "-v", "error", "-y"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back("pipe:1");
        EXPECT_TRUE(vxtest::RunProgram(args, file)) << "ffmpeg could not make " << c.name;
    }
    return file;
}

int FramesOf(const SVX_MTIME& time, double rate)
{
    return static_cast<int>(((time.hours * 60 + time.minutes) * 60 + time.seconds) * std::lround(rate)) +
           time.frames;
}

class RealMediaTest : public vxtest::EngineInterfaceTest {
protected:
    Handle Open(const std::string& file, int type)
    {
        return Handle(m_if->CreateClip(file.c_str(), type, 0, 0.0f, -1, 0, 0));
    }
    double ProjectRate() { return Controller()->GetPreviewProfile()->GetFPS(); }
};

TEST_F(RealMediaTest, FirstQueriesAnswerTheMediasOwnFacts)
{
    for (const MediaCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Handle clip = Open(MakeMedia(c), EVX_OBJ_VIDEO);
        ASSERT_TRUE(clip);

        int width = 0, height = 0;
        m_if->GetClipResolution(clip.get(), &width, &height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);

        const int length = m_if->GetClipLength(clip.get());
        EXPECT_NEAR(length, c.seconds * ProjectRate(), 1.0);
        EXPECT_EQ(m_if->GetClipOriginalFrames(clip.get()), c.frames);
        SVX_MTIME duration;
        EXPECT_EQ(m_if->GetDurationTime(clip.get(), &duration), length);
        EXPECT_NEAR(FramesOf(duration, ProjectRate()), length, 1);

        SVX_CLIP_PROXY_INFO proxy;
        m_if->GetClipProxyInfo(clip.get(), &proxy);
        EXPECT_EQ(proxy.valid, 1);
        EXPECT_EQ(proxy.isPCM, c.pcm);

        CVXIFAVProperty* property = m_if->GetClipAVProperty(clip.get(), 0, 0);
        ASSERT_NE(property, nullptr);
        SVX_AV_PROPERTY info;
        ASSERT_EQ(property->GetInfo(&info), 1);
        ASSERT_NE(info.pVideo, nullptr);
        EXPECT_NEAR(info.pVideo->fFrameRate, c.rate, c.rateTolerance);
        EXPECT_EQ(info.pVideo->nWidth, c.width);
        EXPECT_EQ(info.pVideo->nHeight, c.height);
        if (c.channels) {
            ASSERT_NE(info.pAudio, nullptr);
            EXPECT_EQ(info.pAudio->nChannels, c.channels);
            EXPECT_EQ(info.pAudio->nSampleRate, 48000);
        } else {
            EXPECT_EQ(info.pAudio, nullptr);
        }
        m_if->ReleaseAVProperty(&property);

        SVX_IMGDATA thumb;
        Handle image(m_if->RenderFrameImage(clip.get(), 0, EVX_FRAME_FORMAT_RGBA, &thumb));
        ASSERT_TRUE(image);
        EXPECT_EQ(thumb.width, c.thumbWidth);
        EXPECT_EQ(thumb.height, 90);
    }
}

TEST_F(RealMediaTest, WholeClipsInsertRetimeAndExport)
{
    SetSmallVideoExport();
    SVX_EXPORT_FORMAT both;
    m_if->SetExportSettings(EVX_EXPORT_FORMAT, &both);
    Handle track = VideoTrack();
    std::vector<Handle> clips;
    int total = 0;
    for (const MediaCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        clips.push_back(Open(MakeMedia(c), EVX_OBJ_VIDEO));
        ASSERT_TRUE(clips.back());
        const int length = m_if->GetClipLength(clips.back().get());
        const int index = m_if->InsertClip(track.get(), clips.back().get(), 0, -1, -1);
        ASSERT_GE(index, 0);
        total += length;
        EXPECT_EQ(m_if->GetLength(track.get()), total);

        // The length the clip would last at 200 % and 50 %.
        Handle view(m_if->GetTrackClip(track.get(), index));
        ASSERT_TRUE(view);
        auto* cut = static_cast<CVXRTrackClip*>(view.get()->GetObject());
        EXPECT_NEAR(cut->GetDurationByWrapSpeed(200), length / 2.0, 1.0);
        EXPECT_NEAR(cut->GetDurationByWrapSpeed(50), length * 2.0, 1.0);
        EXPECT_EQ(cut->GetDurationByWrapSpeed(100), length);
    }
    m_if->PreviewTimeline(0);

    TempDir dir;
    const std::string file = dir.File("everyday.mp4");
    vxtest::FFmpegErrors errors;
    m_if->StartExport(file.c_str());
    // 278 frames: about 550 s for the sanitizer build under a heavy load.
    EXPECT_TRUE(vxtest::WaitForExportEnd(std::chrono::seconds(1800)));
    m_if->StopExport();
    EXPECT_EQ(vxtest::FFmpegErrors::Take(), std::vector<std::string>{});
    const vxtest::ProbeResult probe = vxtest::Probe(file);
    using Stream = std::pair<std::string, std::string>;
    EXPECT_EQ(probe.streams, (std::vector<Stream>{{"video", "h264"}, {"audio", "aac"}}));
    EXPECT_EQ(probe.videoFrames, total);
}

// A clip opened for speed changes plays through the time-warp producer: at
// 200 % its whole length halves, at 50 % it doubles, each within a frame of
// the source.
TEST_F(RealMediaTest, WarpedClipsChangeSpeedOnTheTrack)
{
    const auto setSpeed = [&](const Handle& track, int percent) {
        VXValue arguments = VXValue::Array(6);
        arguments.array[0] = VXValue::Object(track.get());
        arguments.array[1] = VXValue::Int(0);
        arguments.array[2] = VXValue::Int(percent);
        arguments.array[3] = VXValue::Int(-1);
        arguments.array[4] = VXValue::Bool(false);
        arguments.array[5] = VXValue::Bool(false);
        return m_if->CallNamedCommand("SetClipWarpSpeed", std::move(arguments)).boolValue;
    };
    for (const MediaCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Handle clip(m_if->CreateClip(MakeMedia(c).c_str(), EVX_OBJ_VIDEO, 0, 1.0f, -1, 0, 0));
        ASSERT_TRUE(clip);
        const int length = m_if->GetClipLength(clip.get());
        EXPECT_NEAR(length, c.seconds * ProjectRate(), 1.0);
        Handle track = VideoTrack();
        ASSERT_EQ(m_if->InsertClip(track.get(), clip.get(), 0, -1, -1), 0);
        EXPECT_EQ(setSpeed(track, 200), 1);
        EXPECT_EQ(m_if->GetTrackClipWarpSpeed(track.get(), 0), 200);
        EXPECT_NEAR(m_if->GetLength(track.get()), length / 2.0, 1.0);
        EXPECT_EQ(setSpeed(track, 50), 1);
        EXPECT_EQ(m_if->GetTrackClipWarpSpeed(track.get(), 0), 50);
        // Lengths follow the picture stream's duration, which may be a source
        // frame shorter than the clip's (variable rate, WebM): one frame
        // there is two here.
        EXPECT_NEAR(m_if->GetLength(track.get()), length * 2.0, 2.0);
    }
}

TEST_F(RealMediaTest, WrongKindsAndBrokenFilesAnswerWithoutHarm)
{
    TempDir dir;
    const MediaCase& video = Cases()[3];
    const std::string mp4 = MakeMedia(video);

    // A picture-less sound file as a video clip, and a video file as an audio
    // clip (its sound only): neither has a picture size; only a video clip
    // has proxy facts.
    const std::string wav = dir.File("tone.wav");
    ASSERT_TRUE(vxtest::RunProgram(Join({{VX_FFMPEG_PROGRAM, "-v", "error", "-y"}, kTone, {wav}})));
    struct Kind {
        const std::string& file;
        int type;
        int proxyValid, pcm;
    };
    for (const Kind& k : {Kind{wav, EVX_OBJ_VIDEO, 1, 1}, Kind{mp4, EVX_OBJ_AUDIO, 0, 0}}) {
        SCOPED_TRACE(k.file);
        Handle clip = Open(k.file, k.type);
        ASSERT_TRUE(clip);
        int width = -1, height = -1;
        m_if->GetClipResolution(clip.get(), &width, &height);
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, 0);
        SVX_CLIP_PROXY_INFO proxy;
        m_if->GetClipProxyInfo(clip.get(), &proxy);
        EXPECT_EQ(proxy.valid, k.proxyValid);
        EXPECT_EQ(proxy.isPCM, k.pcm);
        EXPECT_NEAR(m_if->GetClipLength(clip.get()), ProjectRate(), 1.0);
    }

    // Files that hold no media open as no clip.
    const std::string empty = dir.File("empty.mp4");
    std::ofstream(empty).close();
    const std::string truncated = dir.File("truncated.mp4");
    {
        std::ifstream in(mp4, std::ios::binary);
        std::vector<char> head(2048);
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(truncated, std::ios::binary).write(head.data(), in.gcount());
    }
    const std::string text = dir.File("notes.mp4");
    std::ofstream(text) << "not a media file\n";
    const std::string subtitles = dir.File("subtitles.mkv");
    const std::string srt = dir.File("lines.srt");
    std::ofstream(srt) << "1\n00:00:00,000 --> 00:00:01,000\nHello\n";
    ASSERT_TRUE(vxtest::RunProgram({VX_FFMPEG_PROGRAM, "-v", "error", "-y", "-i", srt, subtitles}));
    for (const std::string& file : {empty, truncated, text, subtitles}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(Open(file, EVX_OBJ_VIDEO));
    }

    // A section wholly past a clip's end inserts nothing.
    Handle three = Open(MakeMedia(Cases()[8]), EVX_OBJ_VIDEO);
    ASSERT_TRUE(three);
    Handle track = VideoTrack();
    ASSERT_EQ(m_if->InsertClip(track.get(), three.get(), 0, -1, -1), 0);
    EXPECT_EQ(m_if->InsertClip(track.get(), three.get(), 3, 9, -1), -1);
    EXPECT_EQ(m_if->InsertClip(track.get(), three.get(), 5, 9, 0), -1);
    EXPECT_EQ(m_if->GetLength(track.get()), 3);
    EXPECT_FALSE(Handle(m_if->GetTrackClip(track.get(), 1)));
}

} // namespace
