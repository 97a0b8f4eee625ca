#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "VXMltTest.h"

namespace {

using vxtest::RunProgram;

// The media of the table, made with ffmpeg once per program.
class FactsMedia {
public:
    using Maker = std::function<bool(const std::string& file)>;

    static std::string Get(const std::string& name, const Maker& make)
    {
        const std::string file = Dir().File(name);
        if (!std::filesystem::exists(file)) {
            EXPECT_TRUE(make(file)) << "could not make " << name;
        }
        return file;
    }

    // ffmpeg with the arguments, writing file.
    static bool Ffmpeg(std::vector<std::string> args, const std::string& file)
    {
        args.insert(args.begin(), {VX_FFMPEG_PROGRAM, "-v", "error", "-y"});
        args.push_back(file);
        return RunProgram(args);
    }

    // Two seconds of a 160 × 90 test picture at rate, as ffmpeg input.
    static std::vector<std::string> Picture(const std::string& rate, const std::string& seconds = "2")
    {
        return {"-f", "lavfi", "-i", "testsrc=s=160x90:r=" + rate + ":d=" + seconds};
    }

    // Two seconds of a tone, as ffmpeg input.
    static std::vector<std::string> Tone(const std::string& rate = "48000")
    {
        return {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=" + rate + ":duration=2"};
    }

    static std::vector<std::string> Join(std::vector<std::vector<std::string>> parts)
    {
        std::vector<std::string> all;
        for (auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    // The H.264 clip the rotated ones are remuxed from.
    static std::string Upright()
    {
        return Get("upright.mp4", [](const std::string& file) {
            return Ffmpeg(Join({Picture("25"), {"-c:v", "libx264", "-preset", "ultrafast"}}), file);
        });
    }

    // The upright clip tagged with a rotation (the tag becomes a display matrix).
    static bool Rotated(const std::string& degrees, const std::string& file)
    {
        return Ffmpeg({"-i", Upright(), "-c", "copy", "-metadata:s:v", "rotate=" + degrees}, file);
    }

    // A copy of source cut a number of bytes past the first occurrence of
    // marker, or at its middle without one.
    static bool Cut(const std::string& source, const std::string& marker, size_t past,
                    const std::string& file)
    {
        std::ifstream in(source, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        size_t at = marker.empty() ? bytes.size() / 2 : bytes.find(marker);
        if (bytes.empty() || at == std::string::npos || (at += past) > bytes.size())
            return false;
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(at));
        return true;
    }

    static const TempDir& Dir()
    {
        static TempDir dir;
        return dir;
    }
};

using M = FactsMedia;

// WebM written where the muxer cannot seek back: no duration, no cues.
bool StreamedWebm(const std::string& file)
{
    return M::Ffmpeg(M::Join({M::Picture("25"), M::Tone(),
                              {"-c:v", "libvpx", "-deadline", "realtime", "-c:a", "libopus", "-f",
                               "webm", "-seekable", "0"}}),
                     file);
}

struct Case {
    const char* name;
    M::Maker make;
    bool opens;
    const char* format = nullptr;     // "avfmt_name"
    int width = 0, height = 0;        // the displayed size; 0 without video
    int alpha = 0;                    // "avfmt_has_alpha"
    const char* audioCodec = nullptr; // "avfmt_acodec_name"; null without audio
    int rateNum = 0, rateDen = 1;     // the source rate when constant; 0 otherwise
    int frames = 0;                   // pictures in the source
    double seconds = 0;               // "strm_duration"
    int length = 0;                   // frames at the profile's 25 per second
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const char* const kMp4 = "mov,mp4,m4a,3gp,3g2,mj2";
const char* const kWebm = "matroska,webm";
const std::vector<std::string> kH264 = {"-c:v", "libx264", "-preset", "ultrafast"};

const Case kCases[] = {
    {"rotate90.mp4", [](auto& f) { return M::Rotated("90", f); }, true, kMp4, 90, 160, 0, nullptr,
     25, 1, 50, 2.0, 50},
    {"rotate180.mp4", [](auto& f) { return M::Rotated("180", f); }, true, kMp4, 160, 90, 0,
     nullptr, 25, 1, 50, 2.0, 50},
    {"rotate270.mp4", [](auto& f) { return M::Rotated("270", f); }, true, kMp4, 90, 160, 0,
     nullptr, 25, 1, 50, 2.0, 50},
    {"ntsc.mp4",
     [](auto& f) {
         return M::Ffmpeg(M::Join({M::Picture("30000/1001"), M::Tone(), kH264, {"-c:a", "aac"}}), f);
     },
     true, kMp4, 160, 90, 0, "aac", 30000, 1001, 60, 2.002, 50},
    {"film.mp4",
     [](auto& f) {
         return M::Ffmpeg(M::Join({M::Picture("24"), M::Tone(), kH264, {"-c:a", "aac"}}), f);
     },
     true, kMp4, 160, 90, 0, "aac", 24, 1, 48, 2.0, 50},
    // 30 pictures a second for one second, then 15: 45 pictures over two seconds.
    {"variable.mp4",
     [](auto& f) {
         return M::Ffmpeg(M::Join({M::Picture("30", "1.5"), kH264,
                                   {"-vf", "setpts='if(lt(N,30),N/30,1+(N-30)/15)/TB'",
                                    "-fps_mode", "vfr"}}),
                          f);
     },
     true, kMp4, 160, 90, 0, nullptr, 0, 1, 45, 2.0, 50},
    {"surround.m4a",
     [](auto& f) {
         return M::Ffmpeg(M::Join({M::Tone(), {"-af", "pan=5.1|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0",
                                               "-c:a", "aac"}}),
                          f);
     },
     true, kMp4, 0, 0, 0, "aac", 0, 1, 0, 2.0, 50},
    {"silent.mp4", [](auto& f) { return M::Ffmpeg(M::Join({M::Picture("25"), kH264}), f); }, true,
     kMp4, 160, 90, 0, nullptr, 25, 1, 50, 2.0, 50},
    {"three.mp4",
     [](auto& f) { return M::Ffmpeg(M::Join({M::Picture("25", "0.12"), kH264}), f); }, true, kMp4,
     160, 90, 0, nullptr, 25, 1, 3, 0.12, 3},
    {"pcm.mov",
     [](auto& f) {
         return M::Ffmpeg(M::Join({M::Picture("25"), M::Tone(), kH264, {"-c:a", "pcm_s16le"}}), f);
     },
     true, kMp4, 160, 90, 0, "pcm_s16le", 25, 1, 50, 2.0, 50},
    {"streamed.webm", StreamedWebm, true, kWebm, 160, 90, 0, "opus", 25, 1, 50, 2.0, 50},
    // No duration either; the sound ends before the last picture.
    {"streamed74.webm",
     [](auto& f) {
         return M::Ffmpeg(M::Join({M::Picture("25", "2.96"), M::Tone(),
                                   {"-c:v", "libvpx", "-deadline", "realtime", "-c:a", "libopus", "-f", "webm",
                                    "-seekable", "0"}}),
                          f);
     },
     true, kWebm, 160, 90, 0, "opus", 25, 1, 74, 2.96, 74},
    // One picture and no duration: MLT takes the scan's out point 0 for an
    // unknown one when it reopens the file.
    {"one.webm",
     [](auto& f) {
         return M::Ffmpeg(M::Join({M::Picture("25"), {"-frames:v", "1", "-c:v", "libvpx", "-deadline", "realtime",
                                                      "-f", "webm", "-seekable", "0"}}),
                          f);
     },
     true, kWebm, 160, 90, 0, nullptr, 25, 1, 1, 0.04, 1},
    // VP8 and VP9 keep their alpha beside the picture; the header says so.
    {"alpha.vp8.webm",
     [](auto& f) {
         return M::Ffmpeg(M::Join({M::Picture("25"), {"-c:v", "libvpx", "-pix_fmt", "yuva420p", "-auto-alt-ref",
                                                      "0", "-deadline", "realtime"}}),
                          f);
     },
     true, kWebm, 160, 90, 1, nullptr, 25, 1, 50, 2.0, 50},
    {"alpha.vp9.webm",
     [](auto& f) {
         return M::Ffmpeg(M::Join({M::Picture("25"), {"-c:v", "libvpx-vp9", "-pix_fmt", "yuva420p",
                                                      "-deadline", "realtime", "-cpu-used", "8"}}),
                          f);
     },
     true, kWebm, 160, 90, 1, nullptr, 25, 1, 50, 2.0, 50},
    {"alpha.mov",
     [](auto& f) {
         return M::Ffmpeg(M::Join({M::Picture("25"), {"-c:v", "png", "-pix_fmt", "rgba"}}), f);
     },
     true, kMp4, 160, 90, 1, nullptr, 25, 1, 50, 2.0, 50},
    // No duration in its header: MLT's probe estimates it (for all streams).
    {"broadcast.ts",
     [](auto& f) { return M::Ffmpeg(M::Join({M::Picture("25"), kH264, {"-f", "mpegts"}}), f); },
     true, "mpegts", 160, 90, 0, nullptr, 25, 1, 50, 2.0, 50},
    // What cannot be played is no producer.
    {"empty.mp4", [](auto& f) { return static_cast<bool>(std::ofstream(f)); }, false},
    // Its index (at the end) is lost.
    {"truncated.mp4", [](auto& f) { return M::Cut(M::Upright(), "", 0, f); }, false},
    // Cut 8 bytes into its first cluster (EBML id 1F 43 B6 75): tracks, no
    // packets and no duration; MLT's own producer takes it for an endless stream.
    {"header.webm",
     [](auto& f) {
         const std::string streamed = M::Get("streamed.webm", StreamedWebm);
         return M::Cut(streamed, "\x1F\x43\xB6\x75", 8, f);
     },
     false},
    {"nostreams.txt",
     [](auto& f) { return M::Ffmpeg(M::Join({M::Tone(), {"-t", "0.1", "-f", "ffmetadata"}}), f); },
     false},
    {"subtitles.mkv",
     [](auto& f) {
         const std::string srt = M::Dir().File("subtitles.srt");
         std::ofstream(srt) << "1\n00:00:00,000 --> 00:00:01,000\nhello\n\n";
         return M::Ffmpeg({"-i", srt}, f);
     },
     false},
};

class AvformatFactsTest : public vxtest::MltTest, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override
    {
        if (m_producer)
            mlt_producer_close(m_producer);
    }

    vxtest::ProfilePtr m_profile = vxtest::SmallProfile(); // 25 frames a second
    mlt_producer m_producer = nullptr;
};

// Every fact is there as the producer is made, before a frame is fetched,
// and agrees with what the frames later show.
TEST_P(AvformatFactsTest, FactsAtOpenMatchTheMedia)
{
    const Case& c = GetParam();
    const std::string file = M::Get(c.name, c.make);
    m_producer = mlt_factory_producer(m_profile.get(), "VXCORE.avformat", file.c_str());
    if (!c.opens) {
        EXPECT_EQ(m_producer, nullptr);
        return;
    }
    ASSERT_NE(m_producer, nullptr);
    mlt_properties p = MLT_PRODUCER_PROPERTIES(m_producer);

    EXPECT_STREQ(mlt_properties_get(p, "avfmt_name"), c.format);
    EXPECT_EQ(mlt_properties_get_int(p, "avfmt_has_alpha"), c.alpha);
    EXPECT_STREQ(mlt_properties_get(p, "avfmt_acodec_name"), c.audioCodec);
    if (c.width) {
        EXPECT_EQ(mlt_properties_get_int(p, "width"), c.width);
        EXPECT_EQ(mlt_properties_get_int(p, "height"), c.height);
    }

    const double rate = mlt_properties_get_double(p, "src_fps");
    const double seconds = mlt_properties_get_int64(p, "strm_duration") / 1e6;
    if (c.rateNum) {
        EXPECT_NEAR(rate, double(c.rateNum) / c.rateDen, 1e-9);
    }
    if (c.frames) {
        // What the object layer makes of them: the pictures in the source.
        EXPECT_EQ(std::llround(seconds * rate), c.frames) << rate << " " << seconds;
        EXPECT_NEAR(seconds, c.seconds, 1.0 / rate);
    } else {
        EXPECT_EQ(rate, 0.0);
        EXPECT_NEAR(seconds, c.seconds, 0.05);
    }
    const int length = mlt_producer_get_length(m_producer);
    // A length the scan of a file without a duration found is exact.
    if (c.format == kWebm)
        EXPECT_EQ(length, c.length);
    else
        EXPECT_NEAR(length, c.length, 1);
    EXPECT_EQ(mlt_producer_get_out(m_producer), length - 1);
    EXPECT_STREQ(mlt_properties_get(p, "eof"), "pause");

    const int rateNum = mlt_properties_get_int(p, "meta.media.frame_rate_num");
    const int rateDen = mlt_properties_get_int(p, "meta.media.frame_rate_den");
    if (c.rateNum) {
        EXPECT_EQ(rateNum, c.rateNum);
        EXPECT_EQ(rateDen, c.rateDen);
    }

    // The first frame: its picture has the producer's size (MLT turns rotated
    // pictures upright); the rate MLT reports once decoding is the one given.
    mlt_frame frame = nullptr;
    ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(m_producer), &frame, 0), 0);
    mlt_image_format format = mlt_image_rgba;
    int width = 0;
    int height = 0;
    uint8_t* image = nullptr;
    EXPECT_EQ(mlt_frame_get_image(frame, &image, &format, &width, &height, 0), 0);
    mlt_frame_close(frame);
    if (c.width) {
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(mlt_properties_get_int(p, "width"), c.width);
        EXPECT_EQ(mlt_properties_get_int(p, "height"), c.height);
        EXPECT_EQ(mlt_properties_get_int(p, "meta.media.frame_rate_num"), rateNum);
        EXPECT_EQ(mlt_properties_get_int(p, "meta.media.frame_rate_den"), rateDen);
    }
    EXPECT_EQ(mlt_producer_get_length(m_producer), length);
    // MLT reopened the file for the frame: the real length stands.
    EXPECT_EQ(mlt_producer_get_out(m_producer), length - 1);
    EXPECT_STREQ(mlt_properties_get(p, "eof"), "pause");
}

INSTANTIATE_TEST_SUITE_P(Media, AvformatFactsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// A clip's decoder gets one thread per core the opening thread may run on
// (at most 16), not FFmpeg's automatic one more, each holding a decoded
// picture in flight; the clip still decodes.
class AvformatDecoderThreads : public vxtest::MltTest {};

TEST_F(AvformatDecoderThreads, OnePerCoreTheProcessMayUse)
{
    cpu_set_t all;
    CPU_ZERO(&all);
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    const int cores = CPU_COUNT(&all);
    cpu_set_t some;
    CPU_ZERO(&some);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
        if (CPU_ISSET(cpu, &all))
            CPU_SET(cpu, &some), ++taken;
    const std::string file = vxtest::Media::Pattern();
    vxtest::ProfilePtr profile = vxtest::SmallProfile();
    struct Row {
        const cpu_set_t* set;
        int threads;
    };
    for (const Row& row : {Row{&some, std::min(cores, 2)}, Row{&all, std::min(cores, 16)}}) {
        ASSERT_EQ(sched_setaffinity(0, sizeof *row.set, row.set), 0);
        mlt_producer producer = mlt_factory_producer(profile.get(), "VXCORE.avformat", file.c_str());
        ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
        ASSERT_NE(producer, nullptr);
        EXPECT_EQ(mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(producer), "threads"), row.threads);
        mlt_frame frame = nullptr;
        ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0), 0);
        mlt_image_format format = mlt_image_yuv420p;
        int width = 0, height = 0;
        uint8_t* image = nullptr;
        EXPECT_EQ(mlt_frame_get_image(frame, &image, &format, &width, &height, 0), 0);
        EXPECT_NE(image, nullptr);
        EXPECT_EQ(width, 160);
        mlt_frame_close(frame);
        mlt_producer_close(producer);
    }
}

} // namespace
