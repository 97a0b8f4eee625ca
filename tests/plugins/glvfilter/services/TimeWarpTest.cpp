// The time-warp producer "VXSERVICE.TimeWarp" from the module in the test
// module folder, over a real clip: speeds and clip frame rates, pictures and
// audio forwards, faster and backwards, the pitch filter, re-timing through
// properties, message 2, failures, and message 2 and property changes on
// another thread while the consumer thread re-times.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "VXMIProducer.h"
#include "VXMltTest.h"

namespace {

using vxtest::Picture;

constexpr int kFrequency = 48000;

// 2 s of testsrc2 (every frame differs) at 30 fps, 160 × 90, with a 1 kHz
// tone; every frame a key frame, so seeking is exact. Made once per program.
const std::string& Clip()
{
    static TempDir dir;
    static const std::string file = [] {
        const std::string path = dir.File("clip.mp4");
        const bool made = vxtest::RunProgram(
            {VX_FFMPEG_PROGRAM, "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=s=160x90:r=30:d=2", "-f",
             "lavfi", "-i", "sine=frequency=1000:sample_rate=48000:duration=2", "-c:v", "mpeg4", "-q:v", "2",
             "-g", "1", "-c:a", "aac", "-ac", "2", "-shortest", path});
        EXPECT_TRUE(made) << "ffmpeg could not make " << path;
        return path;
    }();
    return file;
}

// 2 s of a 1 kHz tone at 48 kHz, stereo PCM: an audio clip as the engine
// names it, by its path alone. Made once per program.
const std::string& AudioClip()
{
    static TempDir dir;
    static const std::string file = [] {
        const std::string path = dir.File("tone.wav");
        const bool made =
            vxtest::RunProgram({VX_FFMPEG_PROGRAM, "-v", "error", "-y", "-f", "lavfi", "-i",
                                "sine=frequency=1000:sample_rate=48000:duration=2", "-ac", "2", "-c:a",
                                "pcm_s16le", path});
        EXPECT_TRUE(made) << "ffmpeg could not make " << path;
        return path;
    }();
    return file;
}

// The clips' own stream duration: 2 s.
constexpr int64_t kClipDuration = 2000000;

// A stand-in for media that reports its stream duration ("strm_duration"):
// MLT's avformat producer of the resource with a duration of 3 s, longer than
// the clip's 2 s, so a length taken from the duration shows where it came from.
constexpr int64_t kTimedDuration = 3000000;

void* TimedMediaInit(mlt_profile profile, mlt_service_type, const char*, const void* resource)
{
    mlt_producer producer = mlt_factory_producer(profile, "avformat", static_cast<const char*>(resource));
    if (producer)
        mlt_properties_set_int64(MLT_PRODUCER_PROPERTIES(producer), "strm_duration", kTimedDuration);
    return producer;
}

vxtest::ProfilePtr ProjectProfile()
{
    vxtest::ProfilePtr profile = vxtest::SmallProfile();
    profile->width = 160;
    profile->height = 90;
    profile->frame_rate_num = 30;
    profile->frame_rate_den = 1;
    profile->display_aspect_num = 16;
    profile->display_aspect_den = 9;
    return profile;
}

// Mean absolute difference of two pictures of one size, over colour channels.
double Difference(const Picture& a, const Picture& b)
{
    if (a.empty() || a.size() != b.size())
        return 1e9;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (i % 4 != 3)
            sum += std::abs(int(a[i]) - int(b[i]));
    return sum / (a.size() / 4 * 3);
}

struct Audio {
    int error = 1;
    int frequency = 0;
    int channels = 0;
    int samples = 0;
    std::vector<int16_t> data; // interleaved
};

Audio AudioOf(mlt_frame frame, int fps)
{
    Audio audio;
    mlt_audio_format format = mlt_audio_s16;
    void* buffer = nullptr;
    audio.frequency = kFrequency;
    audio.channels = 2;
    audio.samples = mlt_audio_calculate_frame_samples(fps, kFrequency, mlt_frame_get_position(frame));
    audio.error = mlt_frame_get_audio(frame, &buffer, &format, &audio.frequency, &audio.channels, &audio.samples);
    if (audio.error == 0 && buffer && format == mlt_audio_s16) {
        auto* samples = static_cast<int16_t*>(buffer);
        audio.data.assign(samples, samples + size_t(audio.samples) * audio.channels);
    }
    return audio;
}

// Sign changes of the first channel per second of audio.
double Crossings(const Audio& audio)
{
    int crossings = 0;
    for (int i = 1; i < audio.samples; ++i) {
        const int16_t a = audio.data[size_t(i - 1) * audio.channels];
        const int16_t b = audio.data[size_t(i) * audio.channels];
        if ((a < 0) != (b < 0))
            ++crossings;
    }
    return audio.frequency ? crossings * double(audio.frequency) / audio.samples : 0.0;
}

class TimeWarpTest : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        MltTest::SetUp();
        static const bool registered = [] {
            mlt_repository_register(mlt_factory_repository(), mlt_service_producer_type, "VXTEST.TimedMedia",
                                    TimedMediaInit);
            return true;
        }();
        (void)registered;
        m_profile = ProjectProfile();
    }
    void TearDown() override
    {
        for (mlt_producer producer : m_producers)
            mlt_producer_close(producer);
    }

    // A time-warp producer for "<speed>:<media>", closed after the test.
    mlt_producer Warp(const std::string& argument)
    {
        mlt_producer producer = mlt_factory_producer(m_profile.get(), "VXSERVICE.TimeWarp", argument.c_str());
        if (producer)
            m_producers.push_back(producer);
        return producer;
    }

    // The clip's own producer at the project rate, closed after the test.
    mlt_producer Plain()
    {
        mlt_producer producer = mlt_factory_producer(m_profile.get(), "abnormal", Clip().c_str());
        EXPECT_NE(producer, nullptr);
        if (producer)
            m_producers.push_back(producer);
        return producer;
    }

    Picture PictureAt(mlt_producer producer, int position)
    {
        return vxtest::PictureAt(producer, position, m_profile.get());
    }

    static mlt_frame FrameAt(mlt_producer producer, int position)
    {
        mlt_producer_seek(producer, position);
        mlt_frame frame = nullptr;
        mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0);
        return frame;
    }

    vxtest::ProfilePtr m_profile;
    std::vector<mlt_producer> m_producers;
};

// The clip producer's profile, seen through a frame it made.
mlt_profile ClipProfileOf(mlt_frame frame)
{
    auto clip = static_cast<mlt_service>(mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "_producer", nullptr));
    return clip ? mlt_service_profile(clip) : nullptr;
}

mlt_producer ClipOf(mlt_frame frame)
{
    return static_cast<mlt_producer>(mlt_properties_get_data(MLT_FRAME_PROPERTIES(frame), "_producer", nullptr));
}

PVX_PDC_CALLBACK MessageOf(mlt_producer producer)
{
    return reinterpret_cast<PVX_PDC_CALLBACK>(
        mlt_properties_get_data(MLT_PRODUCER_PROPERTIES(producer), "HPDCBack", nullptr));
}

// Message 2 for a position at a rate (the producer's own when null); nullopt
// when the producer does not answer.
std::optional<int> MediaPosition(mlt_producer producer, int position, const double* rate)
{
    PVX_PDC_CALLBACK callback = MessageOf(producer);
    int result = -1;
    if (!callback || !callback(producer, 2, &position, const_cast<double*>(rate), &result))
        return std::nullopt;
    return result;
}

struct SpeedCase {
    const char* what;
    const char* prefix; // before the media
    bool timed;         // the media through the stand-in that knows its duration
    double speed;
    int clipRateNum;
    int clipRateDen;
    int length;
    int mediaLength;
};

// The clip runs at the project's 30 fps divided by the speed; 2 s of media.
const SpeedCase kSpeedCases[] = {
    {"double speed", "2:", true, 2.0, 15000, 1000, 30, 90},
    {"normal speed takes the clip's own length", "1:", true, 1.0, 30000, 1000, 60, 60},
    {"half speed", "0.5:", true, 0.5, 60000, 1000, 120, 90},
    {"backwards", "-1:", true, -1.0, 30000, 1000, 60, 90},
    {"digits as the engine writes them", "1.500000:", true, 1.5, 20000, 1000, 40, 90},
    {"without a colon the argument is the media", "", false, 1.0, 30000, 1000, 60, 60},
    {"no leading number", "x:", false, 1.0, 30000, 1000, 60, 60},
    {"zero counts as normal", "0:", false, 1.0, 30000, 1000, 60, 60},
    {"not a number counts as normal", "nan:", false, 1.0, 30000, 1000, 60, 60},
    {"infinite counts as normal", "inf:", false, 1.0, 30000, 1000, 60, 60},
};

TEST_F(TimeWarpTest, SpeedSetsTheClipRateAndTheLengths)
{
    for (const SpeedCase& c : kSpeedCases) {
        SCOPED_TRACE(c.what);
        const std::string media = (c.timed ? "VXTEST.TimedMedia:" : "") + Clip();
        const std::string argument = c.prefix + media;
        mlt_producer warp = Warp(argument);
        ASSERT_NE(warp, nullptr);
        mlt_properties properties = MLT_PRODUCER_PROPERTIES(warp);
        EXPECT_STREQ(mlt_properties_get(properties, "resource"), argument.c_str());
        EXPECT_DOUBLE_EQ(mlt_properties_get_double(properties, "warp_speed"), c.speed);
        EXPECT_STREQ(mlt_properties_get(properties, "warp_resource"), media.c_str());
        EXPECT_EQ(mlt_properties_get_int(properties, "length"), c.length);
        EXPECT_EQ(mlt_properties_get_int(properties, "out"), c.length - 1);
        EXPECT_EQ(mlt_properties_get_int(properties, "media_len"), c.mediaLength);
        EXPECT_EQ(mlt_properties_get_int64(properties, "strm_duration"), c.timed ? kTimedDuration : kClipDuration);
        EXPECT_STREQ(mlt_properties_get(properties, "width"), "160");
        EXPECT_STREQ(mlt_properties_get(properties, "height"), "90");
        EXPECT_NE(MessageOf(warp), nullptr);

        mlt_frame frame = FrameAt(warp, 0);
        mlt_profile clipProfile = ClipProfileOf(frame);
        ASSERT_NE(clipProfile, nullptr);
        EXPECT_EQ(clipProfile->frame_rate_num, c.clipRateNum);
        EXPECT_EQ(clipProfile->frame_rate_den, c.clipRateDen);
        // The project's profile stays as it is.
        EXPECT_EQ(m_profile->frame_rate_num, 30);
        mlt_frame_close(frame);
    }
}

// An audio clip named by its path alone carries its stream duration as a
// video clip does, so its length in frames at the project rate is known at
// every speed.
TEST_F(TimeWarpTest, AnAudioClipKnowsItsMediaLengthAtEverySpeed)
{
    const struct {
        const char* prefix;
        int length;
    } cases[] = {{"2:", 30}, {"0.5:", 120}, {"-1:", 60}, {"1:", 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        mlt_producer warp = Warp(c.prefix + AudioClip());
        ASSERT_NE(warp, nullptr);
        mlt_properties properties = MLT_PRODUCER_PROPERTIES(warp);
        EXPECT_EQ(mlt_properties_get_int64(properties, "strm_duration"), kClipDuration);
        EXPECT_EQ(mlt_properties_get_int(properties, "media_len"), 60);
        EXPECT_EQ(mlt_properties_get_int(properties, "length"), c.length);
        mlt_frame frame = FrameAt(warp, 3);
        EXPECT_EQ(AudioOf(frame, 30).error, 0);
        mlt_frame_close(frame);
    }
}

struct PictureCase {
    const char* prefix;
    std::vector<std::pair<int, int>> frames; // frame of the warped clip → source frame
};

const PictureCase kPictureCases[] = {
    {"2:", {{0, 0}, {5, 10}, {14, 28}, {29, 58}}},
    {"-1:", {{0, 59}, {10, 49}, {59, 0}}},
    {"0.5:", {{0, 0}, {10, 5}, {40, 20}, {118, 59}}},
};

TEST_F(TimeWarpTest, FrameKShowsTheSourceFrameAtKTimesTheSpeed)
{
    mlt_producer plain = Plain();
    for (const PictureCase& c : kPictureCases) {
        mlt_producer warp = Warp(c.prefix + Clip());
        ASSERT_NE(warp, nullptr);
        for (const auto& [k, source] : c.frames) {
            SCOPED_TRACE(std::string(c.prefix) + " frame " + std::to_string(k));
            // Neighbouring source frames differ by about 4.5.
            EXPECT_LT(Difference(PictureAt(warp, k), PictureAt(plain, source)), 1.0);
        }
    }
}

struct AudioCase {
    const char* prefix;
    int frequency; // declared for 48 kHz asked
    int samples;   // the clip's samples of one of its frames
};

const AudioCase kAudioCases[] = {
    {"2:", 96000, 3200},
    {"0.5:", 24000, 800},
    {"-1:", 48000, 1600},
    {"1:", 48000, 1600},
};

TEST_F(TimeWarpTest, AudioIsDeclaredAtTheSpeed)
{
    for (const AudioCase& c : kAudioCases) {
        SCOPED_TRACE(c.prefix);
        mlt_producer warp = Warp(c.prefix + Clip());
        ASSERT_NE(warp, nullptr);
        mlt_frame frame = FrameAt(warp, 3);
        const Audio audio = AudioOf(frame, 30);
        EXPECT_EQ(audio.error, 0);
        EXPECT_EQ(audio.frequency, c.frequency);
        EXPECT_EQ(audio.samples, c.samples);
        EXPECT_DOUBLE_EQ(mlt_properties_get_double(MLT_FRAME_PROPERTIES(frame), "warp_speed"),
                         mlt_properties_get_double(MLT_PRODUCER_PROPERTIES(warp), "warp_speed"));
        mlt_frame_close(frame);
    }
}

TEST_F(TimeWarpTest, BackwardsTheSourceSamplesPlayReversed)
{
    // Frame 10 backwards shows source frame 49; each producer is fresh and
    // seeks once, so the decoder gives both the same samples.
    mlt_producer backwards = Warp("-1:" + Clip());
    mlt_producer forwards = Warp("1:" + Clip());
    ASSERT_NE(backwards, nullptr);
    ASSERT_NE(forwards, nullptr);
    mlt_frame backFrame = FrameAt(backwards, 10);
    mlt_frame foreFrame = FrameAt(forwards, 49);
    const Audio back = AudioOf(backFrame, 30);
    const Audio fore = AudioOf(foreFrame, 30);
    mlt_frame_close(backFrame);
    mlt_frame_close(foreFrame);
    ASSERT_EQ(back.samples, fore.samples);
    ASSERT_EQ(back.channels, fore.channels);
    ASSERT_EQ(back.data.size(), size_t(back.samples) * back.channels);
    ASSERT_EQ(fore.data.size(), back.data.size());
    EXPECT_NE(back.data, fore.data);
    for (int i = 0; i < back.samples; ++i)
        for (int c = 0; c < back.channels; ++c)
            ASSERT_EQ(back.data[size_t(i) * back.channels + c],
                      fore.data[size_t(back.samples - 1 - i) * back.channels + c])
                << "sample " << i << " channel " << c;
}

struct PitchCase {
    const char* prefix;
    bool filtered; // the pitch filter runs
    double ratio;  // tone frequency with "warp_pitch" over that without
};

// At half speed the tone plays an octave down; the pitch filter ("pitchscale"
// 2.0) lifts it back. Below a tenth of the speed there is no pitch filter.
const PitchCase kPitchCases[] = {
    {"0.5:", true, 2.0},
    {"0.05:", false, 1.0},
};

TEST_F(TimeWarpTest, WarpPitchKeepsThePitchFromATenthOfTheSpeed)
{
    for (const PitchCase& c : kPitchCases) {
        SCOPED_TRACE(c.prefix);
        std::vector<double> tones[2];
        std::vector<int16_t> samples[2];
        for (int pitch : {0, 1}) {
            mlt_producer warp = Warp(c.prefix + Clip());
            ASSERT_NE(warp, nullptr);
            mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(warp), "warp_pitch", pitch);
            // In order: the stretcher starts late and wavers.
            for (int k = 0; k < 12; ++k) {
                mlt_frame frame = nullptr;
                mlt_service_get_frame(MLT_PRODUCER_SERVICE(warp), &frame, 0);
                const Audio audio = AudioOf(frame, 30);
                mlt_frame_close(frame);
                if (k < 4)
                    continue;
                tones[pitch].push_back(Crossings(audio));
                samples[pitch].insert(samples[pitch].end(), audio.data.begin(), audio.data.end());
            }
        }
        auto median = [](std::vector<double> v) {
            std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
            return v[v.size() / 2];
        };
        ASSERT_GT(median(tones[0]), 0.0);
        EXPECT_NEAR(median(tones[1]) / median(tones[0]), c.ratio, 0.1 * c.ratio);
        EXPECT_EQ(samples[1] == samples[0], !c.filtered);
    }
}

TEST_F(TimeWarpTest, SetWarpSpeedRetimesAtTheNextFrame)
{
    mlt_producer plain = Plain();
    mlt_producer warp = Warp("2:" + Clip());
    ASSERT_NE(warp, nullptr);
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(warp);
    mlt_frame_close(FrameAt(warp, 0));

    mlt_properties_set_int(properties, "set_warp_speed_value", 150);
    mlt_properties_set_int(properties, "set_warp_speed", 1);
    const double rate = 30.0;
    // Pending, message 2 already answers for the new speed: 30 / 20 × 30.
    EXPECT_EQ(MediaPosition(warp, 30, &rate), 45);
    EXPECT_DOUBLE_EQ(mlt_properties_get_double(properties, "warp_speed"), 2.0);

    mlt_frame frame = FrameAt(warp, 10);
    EXPECT_EQ(mlt_properties_get_int(properties, "set_warp_speed"), 0);
    EXPECT_DOUBLE_EQ(mlt_properties_get_double(properties, "warp_speed"), 1.5);
    EXPECT_EQ(mlt_properties_get_int(properties, "length"), 40);
    mlt_profile clipProfile = ClipProfileOf(frame);
    ASSERT_NE(clipProfile, nullptr);
    EXPECT_EQ(clipProfile->frame_rate_num, 20000);
    EXPECT_EQ(clipProfile->frame_rate_den, 1000);
    EXPECT_LT(Difference(vxtest::PictureOf(frame, m_profile.get()), PictureAt(plain, 15)), 1.0);
    mlt_frame_close(frame);
    EXPECT_EQ(MediaPosition(warp, 30, &rate), 45);
    // "media_len" keeps its value from creation: 2 s at 30 fps.
    EXPECT_EQ(mlt_properties_get_int(properties, "media_len"), 60);
}

TEST_F(TimeWarpTest, AFrameMadeBeforeARetimingKeepsItsClipAndSpeed)
{
    mlt_producer plain = Plain();
    mlt_producer warp = Warp("2:" + Clip());
    ASSERT_NE(warp, nullptr);
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(warp);
    mlt_frame early = FrameAt(warp, 3);

    // The re-timing lets go of the clip producer the early frame came from.
    mlt_properties_set_int(properties, "set_warp_speed_value", 100);
    mlt_properties_set_int(properties, "set_warp_speed", 1);
    mlt_frame_close(FrameAt(warp, 4));
    ASSERT_DOUBLE_EQ(mlt_properties_get_double(properties, "warp_speed"), 1.0);

    EXPECT_LT(Difference(vxtest::PictureOf(early, m_profile.get()), PictureAt(plain, 6)), 1.0);
    const Audio audio = AudioOf(early, 30);
    EXPECT_EQ(audio.frequency, 96000);
    EXPECT_EQ(audio.samples, 3200);
    mlt_frame_close(early);
}

TEST_F(TimeWarpTest, AFailedRetimingHandsOutEmptyFramesUntilTheNext)
{
    mlt_producer plain = Plain();
    mlt_producer warp = Warp("2:" + Clip());
    ASSERT_NE(warp, nullptr);
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(warp);

    // 21474836.47 times the speed: 30000 / that truncates to 0.
    mlt_properties_set_int(properties, "set_warp_speed_value", INT32_MAX);
    mlt_properties_set_int(properties, "set_warp_speed", 1);
    mlt_frame frame = FrameAt(warp, 7);
    // The producer's own empty frame.
    EXPECT_EQ(ClipOf(frame), warp);
    EXPECT_TRUE(mlt_frame_is_test_audio(frame));
    EXPECT_EQ(mlt_frame_get_position(frame), 7);
    mlt_frame_close(frame);
    EXPECT_EQ(mlt_producer_position(warp), 8);
    const double rate = 30.0;
    EXPECT_EQ(MediaPosition(warp, 30, &rate), std::nullopt);

    mlt_properties_set_int(properties, "set_warp_speed_value", 100);
    mlt_properties_set_int(properties, "set_warp_speed", 1);
    EXPECT_LT(Difference(PictureAt(warp, 12), PictureAt(plain, 12)), 1.0);
    EXPECT_EQ(MediaPosition(warp, 30, &rate), 30);
}

struct MessageCase {
    const char* what;
    const char* prefix;
    int pending;      // "set_warp_speed"
    int pendingValue; // "set_warp_speed_value"
    int position;
    double rate; // 0: none given
    int answer;
};

const MessageCase kMessageCases[] = {
    {"clip at 15000/1000, rate 30", "2:", 0, 0, 30, 30.0, 60},
    {"no rate: the producer's 30", "2:", 0, 0, 30, 0.0, 60},
    {"at another rate", "2:", 0, 0, 30, 60.0, 120},
    {"half speed", "0.5:", 0, 0, 30, 30.0, 15},
    {"backwards", "-1:", 0, 0, 30, 30.0, 30},
    {"halves round up", "1.5:", 0, 0, 7, 30.0, 11},
    {"a pending speed counts", "2:", 1, 300, 30, 30.0, 90},
    {"a pending speed equal to the current", "2:", 1, 200, 30, 30.0, 60},
    {"a pending 0 counts as normal", "2:", 1, 0, 30, 30.0, 30},
    {"a value without the request is not pending", "2:", 0, 300, 30, 30.0, 60},
};

TEST_F(TimeWarpTest, MessageTwoMapsAWarpedPositionToTheMedia)
{
    for (const MessageCase& c : kMessageCases) {
        SCOPED_TRACE(c.what);
        mlt_producer warp = Warp(c.prefix + Clip());
        ASSERT_NE(warp, nullptr);
        mlt_properties properties = MLT_PRODUCER_PROPERTIES(warp);
        mlt_properties_set_int(properties, "set_warp_speed", c.pending);
        mlt_properties_set_int(properties, "set_warp_speed_value", c.pendingValue);
        EXPECT_EQ(MediaPosition(warp, c.position, c.rate != 0.0 ? &c.rate : nullptr), c.answer);
    }

    mlt_producer warp = Warp("2:" + Clip());
    ASSERT_NE(warp, nullptr);
    int position = 30;
    int result = -1;
    double rate = 30.0;
    EXPECT_EQ(MessageOf(warp)(warp, 3, &position, &rate, &result), 0);
    EXPECT_EQ(MessageOf(warp)(nullptr, 2, &position, &rate, &result), 0);
    EXPECT_EQ(result, -1);
}

struct PassCase {
    const char* name;
    bool toClip;
    bool toProducer;
};

const PassCase kPassCases[] = {
    {"eof", true, true},
    {"ignore_points", true, true},
    {"meta.media.note", true, true},
    {"sv_obj", true, false},
    {"avproxy", true, false},
    {"avproxy_res", true, false},
    {"vx.other", false, false},
};

TEST_F(TimeWarpTest, PropertiesPassBetweenTheProducerAndItsClip)
{
    mlt_producer warp = Warp("2:" + Clip());
    ASSERT_NE(warp, nullptr);
    mlt_frame frame = FrameAt(warp, 0);
    mlt_producer clip = ClipOf(frame);
    ASSERT_NE(clip, nullptr);
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(warp);
    mlt_properties clipProperties = MLT_PRODUCER_PROPERTIES(clip);
    for (const PassCase& c : kPassCases) {
        SCOPED_TRACE(c.name);
        mlt_properties_set(properties, c.name, "7");
        const char* onClip = mlt_properties_get(clipProperties, c.name);
        EXPECT_EQ(onClip && std::string(onClip) == "7", c.toClip);
        mlt_properties_set(clipProperties, c.name, "9");
        EXPECT_STREQ(mlt_properties_get(properties, c.name), c.toProducer ? "9" : "7");
    }
    mlt_frame_close(frame);
}

// Failures answer null with a log line.
struct FailureCase {
    const char* what;
    const char* argument; // before the clip's path when withClip
    bool withClip;
    const char* log;
};

const FailureCase kFailureCases[] = {
    {"no argument", nullptr, false, "no speed and media"},
    {"empty argument", "", false, "no speed and media"},
    {"missing media", "2:/no/such/clip.mp4", false, "cannot open"},
    {"a clip rate denominator truncated to 0", "0.00001:", true, "gives no clip frame rate"},
    {"a clip rate numerator truncated to 0", "100000000:", true, "gives no clip frame rate"},
};

TEST_F(TimeWarpTest, BadInputFailsWithALogLine)
{
    for (const FailureCase& c : kFailureCases) {
        SCOPED_TRACE(c.what);
        const std::string argument = c.argument ? c.argument + (c.withClip ? Clip() : std::string()) : "";
        FILE* log = tmpfile();
        ASSERT_NE(log, nullptr);
        mlt_log_set_streamptr(log);
        mlt_producer warp =
            mlt_factory_producer(m_profile.get(), "VXSERVICE.TimeWarp", c.argument ? argument.c_str() : nullptr);
        mlt_log_set_streamptr(stderr);
        EXPECT_EQ(warp, nullptr);
        mlt_producer_close(warp);
        rewind(log);
        std::string text(4096, '\0');
        text.resize(fread(text.data(), 1, text.size(), log));
        fclose(log);
        EXPECT_NE(text.find(c.log), std::string::npos) << text;
    }
}

TEST_F(TimeWarpTest, TheSpeedIsReadInTheCLocale)
{
    const std::string previous = setlocale(LC_ALL, nullptr);
    ASSERT_NE(setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    ASSERT_STREQ(localeconv()->decimal_point, ",");
    mlt_producer warp = Warp("0.5:" + Clip());
    setlocale(LC_ALL, previous.c_str());
    ASSERT_NE(warp, nullptr);
    EXPECT_DOUBLE_EQ(mlt_properties_get_double(MLT_PRODUCER_PROPERTIES(warp), "warp_speed"), 0.5);
    EXPECT_EQ(mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(warp), "length"), 120);
}

// Message 2 and property changes on other threads while the consumer thread
// re-times: each answer belongs to one of the two speeds, and the address
// check sees no clip producer or profile read after a re-timing let it go.
// A stress test: the windows are short, so a missing guard shows only now
// and then (a thread checker would see it every time).
TEST_F(TimeWarpTest, OtherThreadsMeetARetimingSafely)
{
    mlt_producer warp = Warp("2:" + Clip());
    ASSERT_NE(warp, nullptr);
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(warp);
    std::atomic<bool> stop{false};
    const unsigned askers = 4;
    std::vector<std::vector<int>> answers(askers);
    std::vector<std::thread> messages;
    for (unsigned t = 0; t < askers; ++t)
        messages.emplace_back([&, t] {
            const double rate = 30.0;
            while (!stop.load())
                if (std::optional<int> answer = MediaPosition(warp, 30, &rate))
                    answers[t].push_back(*answer);
        });
    // A property passed on to the clip producer, written without the
    // producer's service lock (a re-timing reads other names of the clip).
    std::thread changes([&] {
        for (int i = 0; !stop.load(); ++i)
            mlt_properties_set_int(properties, "sv_obj", i % 3);
    });
    for (int i = 0; i < 12; ++i) {
        mlt_properties_set_int(properties, "set_warp_speed_value", i % 2 ? 200 : 50);
        mlt_properties_set_int(properties, "set_warp_speed", 1);
        mlt_frame_close(FrameAt(warp, i));
    }
    stop = true;
    for (std::thread& thread : messages)
        thread.join();
    changes.join();

    std::set<int> seen;
    for (const std::vector<int>& some : answers)
        seen.insert(some.begin(), some.end());
    ASSERT_FALSE(seen.empty());
    for (int answer : seen)
        EXPECT_TRUE(answer == 15 || answer == 60) << answer;
}

} // namespace

namespace {

// The clip's section set on the producer while the consumer thread re-times:
// the listener copies each new text to the clip producer on the setting
// thread, and the re-timing sets "length", "in" and "out" anew (freeing the
// texts such a copy reads). Every copy is whole; a thread checker sees an
// unguarded copy every time (scripts/tsan-timewarp.sh), the address check
// now and then.
TEST_F(TimeWarpTest, ASectionSetWhileARetimingRunsIsCopiedWhole)
{
    mlt_producer warp = Warp("2:" + Clip());
    ASSERT_NE(warp, nullptr);
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(warp);
    std::atomic<bool> stop{false};
    std::atomic<int> sets{0};
    std::thread editor([&] {
        for (int i = 0; !stop.load(); ++i) {
            const std::string in = std::to_string(i % 5);
            const std::string out = std::to_string(20 + i % 10);
            const std::string length = std::to_string(60 + i % 10);
            mlt_properties_set(properties, "length", length.c_str());
            mlt_properties_set(properties, "in", in.c_str());
            mlt_properties_set(properties, "out", out.c_str());
            ++sets;
        }
    });
    for (int i = 0; i < 24 || sets.load() < 100; ++i) {
        mlt_properties_set_int(properties, "set_warp_speed_value", i % 2 ? 200 : 50);
        mlt_properties_set_int(properties, "set_warp_speed", 1);
        mlt_frame_close(FrameAt(warp, 0));
    }
    stop = true;
    editor.join();

    mlt_frame frame = FrameAt(warp, 0);
    ASSERT_NE(frame, nullptr);
    mlt_producer clip = ClipOf(frame);
    ASSERT_NE(clip, nullptr);
    for (const char* name : {"length", "in", "out"}) {
        SCOPED_TRACE(name);
        const char* text = mlt_properties_get(MLT_PRODUCER_PROPERTIES(clip), name);
        ASSERT_NE(text, nullptr);
        char* end = nullptr;
        std::strtol(text, &end, 10);
        EXPECT_TRUE(end != text && *end == '\0') << text;
    }
    mlt_frame_close(frame);
}

// A section set on another thread while a re-timing passes its properties
// (between its blocks of the producer's events) reaches the new clip
// producer once the re-timing is done. The setting thread does not wait for
// the re-timing: here the re-timing waits for it, from inside its pass.
TEST_F(TimeWarpTest, AnInPointSetOnAnotherThreadDuringARetimingReachesTheNewClip)
{
    mlt_producer warp = Warp("2:" + Clip());
    ASSERT_NE(warp, nullptr);
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(warp);
    mlt_frame_close(FrameAt(warp, 0));

    struct Editor {
        mlt_properties properties;
        std::thread::id retimer;
        std::atomic<bool> armed{false};
        std::atomic<bool> set{false};
    } editor{properties, std::this_thread::get_id()};
    // The re-timing sets "warp_speed" after it took the new clip's section.
    auto onChange = [](mlt_properties, void* object, mlt_event_data data) {
        auto* e = static_cast<Editor*>(object);
        const char* name = mlt_event_data_to_string(data);
        if (!name || std::strcmp(name, "warp_speed") != 0 || std::this_thread::get_id() != e->retimer ||
            !e->armed.exchange(false))
            return;
        std::thread([e] {
            mlt_properties_set(e->properties, "in", "7");
            e->set = true;
        }).join();
    };
    mlt_events_listen(properties, &editor, "property-changed", onChange);
    mlt_properties_set_int(properties, "set_warp_speed_value", 50);
    mlt_properties_set_int(properties, "set_warp_speed", 1);
    editor.armed = true;
    mlt_frame frame = FrameAt(warp, 0);
    mlt_events_disconnect(properties, &editor);
    ASSERT_TRUE(editor.set.load());
    ASSERT_NE(frame, nullptr);
    EXPECT_DOUBLE_EQ(mlt_properties_get_double(properties, "warp_speed"), 0.5);
    mlt_producer clip = ClipOf(frame);
    ASSERT_NE(clip, nullptr);
    EXPECT_STREQ(mlt_properties_get(MLT_PRODUCER_PROPERTIES(clip), "in"), "7");
    EXPECT_STREQ(mlt_properties_get(properties, "in"), "7");
    mlt_frame_close(frame);
}

} // namespace
