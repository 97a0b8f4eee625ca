/*
 * Checks how CVXMIProducer converts positions, lengths and sections between a time-warped clip,
 * its media and other frame rates. ProducerTimingTest builds the warped clip by hand: a colour
 * producer gets the properties of a time warp, and the wrapper under test holds a cut of it, so
 * warp facts have to be read through the cut from its parent. The tables then run one conversion
 * per row. RetimeTest instead opens a real 2 s clip to check changes of frame rate, where a
 * section that covers the whole clip is treated apart from a partial one.
 */
#include <cmath>
#include <functional>
#include <memory>

#include "ObjectLayerTest.h"
#include "VXMIProducer.h"

namespace {

// Exposes the protected conversions.
class TimingProducer : public CVXMIProducer {
public:
    using CVXMIProducer::CVXMIProducer;
    using CVXMIProducer::GetBaseClipPosition;
    using CVXMIProducer::GetClipLengthByWarpSpeed;
};

// The time-warp producer's answer to message 2: the media position of a
// position at the warp it plays, at rate (or its own rate).
int TimeWarpMessage(mlt_producer producer, uint32_t message, void* position, void* rate, void* result)
{
    // Other messages get 0 and leave the result untouched, which tells the caller that there is no
    // answer.
    if (message != 2)
        return 0;
    // The sign only tells the direction; the mapping needs the size of the speed, so -2 counts as
    // 2.
    double speed = std::fabs(mlt_properties_get_double(MLT_PRODUCER_PROPERTIES(producer), "warp_speed"));
    if (speed == 0.0)
        speed = 1.0;
    // Media frames per second of position, turned round: at 25 fps and speed 2 this is 12.5.
    // Position 10 is then 10 / 12.5 = 0.8 s, which is frame 20 at 25 fps and frame 40 at 50. The
    // added 0.5 rounds to the nearest frame.
    const double playRate = mlt_producer_get_fps(producer) / speed;
    const double target = rate ? *static_cast<double*>(rate) : mlt_producer_get_fps(producer);
    *static_cast<int*>(result) = static_cast<int>(*static_cast<int*>(position) / playRate * target + 0.5);
    return 1;
}

// A cut (frames 5-40) of a time-warp producer that plays 4 s of media (100
// frames at 25 fps) at twice the speed, backwards: 50 frames.
class ProducerTimingTest : public vxtest::ObjectLayerTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, because the next line already uses m_profile.
        ObjectLayerTest::SetUp();
        m_parent = mlt_factory_producer(m_profile->GetHandle(), "color", "red");
        ASSERT_NE(m_parent, nullptr);
        mlt_properties p = MLT_PRODUCER_PROPERTIES(m_parent);
        // The colour generator is merely labelled as a time warp; the properties set here supply
        // the facts that the conversions read, and no media is opened.
        mlt_properties_set(p, "mlt_service", "VXSERVICE.TimeWarp");
        mlt_properties_set_double(p, "warp_speed", -2.0);
        // 100 media frames at twice the speed play in 50, so the last frame is 49.
        mlt_properties_set_position(p, "length", 50);
        mlt_properties_set_position(p, "out", 49);
        mlt_properties_set_int(p, "media_len", 100);
        // The same 4 s in microseconds. It agrees with media_len at 25 fps, so the length worked
        // out from the duration must match the one taken from the frame count.
        mlt_properties_set_int64(p, "strm_duration", 4000000);
        // Both ends are included: 5 to 40 is 36 frames.
        mlt_producer cut = mlt_producer_cut(m_parent, 5, 40);
        m_clip = std::make_unique<TimingProducer>(cut);
        // The wrapper holds its own reference to the cut, so the one from mlt_producer_cut is
        // given back here; without this the cut would leak.
        mlt_producer_close(cut);
    }
    void TearDown() override
    {
        m_clip.reset();
        mlt_producer_close(m_parent);
    }

    // Starts null because TearDown runs even when SetUp stops at its ASSERT.
    mlt_producer m_parent = nullptr;
    std::unique_ptr<TimingProducer> m_clip;
};

// One conversion and its expected result; what is printed on failure, since the lambda itself
// can't be shown.
struct TimingCase {
    const char* what;
    std::function<int(TimingProducer&)> run;
    int expected;
};

// Lengths are the media's 100 frames divided by the speed: 25 at 4x, 200 at half speed, and
// doubled to 50 when 4x is counted at 50 fps instead of 25. Speed 0 leaves the current 50. A base
// position is the warped one times 2, so 48 gives 96. The last frame is the exception: 49 gives
// 99, the media's last frame, and not 98.
class WarpedPositionTest : public ProducerTimingTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(WarpedPositionTest, Converts)
{
    EXPECT_EQ(GetParam().run(*m_clip), GetParam().expected) << GetParam().what;
}

// At namespace scope so that a captureless lambda can pass its address.
double g_rate50 = 50.0;

// Positions from another speed go through the media: 10 at 4x is media frame 40, which is 20 at
// 2x. Frame 24, the last of 25 at 4x, maps to the last one here, 49, and not to 48. Durations
// start from the cut's 72 media frames: 400 % gives 18, 50 % gives 144. The reverse question
// divides 72 by the frames wanted, so 36 gives 200. It answers -1 for 72 frames, which need no
// warp, for none, and for a single frame, which would need 7200 %.
INSTANTIATE_TEST_SUITE_P(
    Table, WarpedPositionTest,
    ::testing::Values(
        TimingCase{"media length", [](TimingProducer& c) { return c.GetMediaLength(); }, 100},
        TimingCase{"length at the current warp", [](TimingProducer& c) { return c.GetClipLengthByWarpSpeed(2, nullptr, 0); }, 50},
        TimingCase{"length unwarped is the media length", [](TimingProducer& c) { return c.GetClipLengthByWarpSpeed(1, nullptr, 0); }, 100},
        TimingCase{"length unwarped from the duration", [](TimingProducer& c) { return c.GetClipLengthByWarpSpeed(1, nullptr, 1); }, 100},
        TimingCase{"length at 4x", [](TimingProducer& c) { return c.GetClipLengthByWarpSpeed(4, nullptr, 0); }, 25},
        TimingCase{"length at half speed", [](TimingProducer& c) { return c.GetClipLengthByWarpSpeed(0.5, nullptr, 0); }, 200},
        TimingCase{"length at 4x and 50 fps", [](TimingProducer& c) { return c.GetClipLengthByWarpSpeed(4, &g_rate50, 0); }, 50},
        TimingCase{"length at speed 0 stays", [](TimingProducer& c) { return c.GetClipLengthByWarpSpeed(0, nullptr, 0); }, 50},
        TimingCase{"base of 0", [](TimingProducer& c) { return c.GetBaseClipPosition(0, nullptr); }, 0},
        TimingCase{"base of 10", [](TimingProducer& c) { return c.GetBaseClipPosition(10, nullptr); }, 20},
        TimingCase{"base of 48", [](TimingProducer& c) { return c.GetBaseClipPosition(48, nullptr); }, 96},
        TimingCase{"base of the last frame is the media's last", [](TimingProducer& c) { return c.GetBaseClipPosition(49, nullptr); }, 99},
        TimingCase{"base at speed 1", [](TimingProducer& c) { return c.GetBaseClipPosition(10, 1.0, 49, nullptr); }, 10},
        TimingCase{"at the current warp already", [](TimingProducer& c) { return c.GetClipPosByCurWarpSpeed(10, 2.0); }, 10},
        TimingCase{"from 4x", [](TimingProducer& c) { return c.GetClipPosByCurWarpSpeed(10, 4.0); }, 20},
        TimingCase{"from the last frame at 4x", [](TimingProducer& c) { return c.GetClipPosByCurWarpSpeed(24, 4.0); }, 49},
        TimingCase{"from unwarped", [](TimingProducer& c) { return c.GetClipPosByCurWarpSpeed(10, 1.0); }, 5},
        TimingCase{"from 0", [](TimingProducer& c) { return c.GetClipPosByCurWarpSpeed(0, 4.0); }, 0},
        TimingCase{"reverse end unwarped", [](TimingProducer& c) { return c.GetClipPosByCurWarpReverse(-1.0); }, 99},
        TimingCase{"reverse end warped", [](TimingProducer& c) { return c.GetClipPosByCurWarpReverse(2.0); }, 49},
        // The cut's 36 frames at twice the speed hold 72 of the media (10-81):
        // a section's end scales as the boundary after its last frame.
        TimingCase{"frames at 100 % are base frames", [](TimingProducer& c) { return c.GetDurationByWrapSpeed(100); }, 72},
        TimingCase{"frames at 200 %", [](TimingProducer& c) { return c.GetDurationByWrapSpeed(200); }, 36},
        TimingCase{"frames at 400 %", [](TimingProducer& c) { return c.GetDurationByWrapSpeed(400); }, 18},
        TimingCase{"frames at 50 %", [](TimingProducer& c) { return c.GetDurationByWrapSpeed(50); }, 144},
        TimingCase{"frames at 0 % count as 100 %", [](TimingProducer& c) { return c.GetDurationByWrapSpeed(0); }, 72},
        TimingCase{"speed for the same frames", [](TimingProducer& c) { return c.GetWrapSpeedByDuration(72); }, -1},
        TimingCase{"speed for 36 frames", [](TimingProducer& c) { return c.GetWrapSpeedByDuration(36); }, 200},
        TimingCase{"speed for 144 frames", [](TimingProducer& c) { return c.GetWrapSpeedByDuration(144); }, 50},
        TimingCase{"speed for one frame", [](TimingProducer& c) { return c.GetWrapSpeedByDuration(1); }, -1},
        TimingCase{"speed for no frames", [](TimingProducer& c) { return c.GetWrapSpeedByDuration(0); }, -1}));

// A maxOut of -1 sets no limit on the end, and a speedPercent of 0 counts as 100.
struct SectionCase {
    int maxOut;
    int speedPercent;
    int in;
    int out;
};

class WarpedSectionTest : public ProducerTimingTest, public ::testing::WithParamInterface<SectionCase> {};

// The cut's 5 to 40 is 10 to 81 in the media: the end is (40 + 1) * 2 - 1. At 400 % the start is
// 10 / 4 = 2.5, cut to 2, and the end is 82 / 4 = 20.5, cut to 20, less 1 = 19. Scaling the end as
// a boundary keeps the last frame's full span in the section; 40 * 2 would stop at 80. A maxOut of
// 30 brings the 81 down to 30.
TEST_P(WarpedSectionTest, GetSectionAtAnotherSpeed)
{
    int in = -1;
    int out = -1;
    m_clip->GetSection(in, out, GetParam().maxOut, GetParam().speedPercent);
    EXPECT_EQ(in, GetParam().in);
    EXPECT_EQ(out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Table, WarpedSectionTest,
                         ::testing::Values(SectionCase{-1, 100, 10, 81}, SectionCase{-1, 400, 2, 19},
                                           SectionCase{-1, 200, 5, 40}, SectionCase{-1, 50, 20, 163},
                                           SectionCase{30, 100, 10, 30}, SectionCase{-1, 0, 10, 81}));

TEST_F(ProducerTimingTest, WarpFactsComeFromTheParent)
{
    // The property holds -2.0; the getter drops the sign, and the direction is asked for
    // separately.
    EXPECT_DOUBLE_EQ(m_clip->GetWarpSpeed(), 2.0);
    EXPECT_EQ(m_clip->SetWarpPitch(1), 1);
    EXPECT_EQ(m_clip->GetWarpPitch(), 1);
    m_clip->SetWarpReverse(1);
    EXPECT_EQ(m_clip->GetWarpReverse(), 1);
    // Read on the parent itself, to show that a setting made through the cut lands on the producer
    // it was cut from.
    EXPECT_EQ(mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(m_parent), "warp_reverse"), 1);

    int in = 10;
    int out = 24;
    // Converts both ends at once by the rules of the single position, so out again goes from last
    // frame to last frame.
    m_clip->GetClipPosByCurWarpSpeed(in, out, 4.0);
    EXPECT_EQ(in, 20);
    EXPECT_EQ(out, 49);

    SVX_AUDIO_LEVEL_INFO level;
    m_clip->GetAudioLevelInfo(level);
    // The section is the cut's own, in warped frames, while the speed is a percentage: 2.0 becomes
    // 200.
    EXPECT_EQ(level.in, 5);
    EXPECT_EQ(level.out, 40);
    EXPECT_EQ(level.speed, 200);

    // A warp speed of 0 counts as no warp, so the pitch can't be set any more and keeps the 1
    // stored earlier.
    mlt_properties_set_double(MLT_PRODUCER_PROPERTIES(m_parent), "warp_speed", 0.0);
    EXPECT_EQ(m_clip->SetWarpPitch(0), 0);
    EXPECT_EQ(m_clip->GetWarpPitch(), 1);
}

TEST_F(ProducerTimingTest, TheTimeWarpCallbackMapsPositionsToTheMedia)
{
    // Stored without a length or a destructor, because a function pointer owns nothing to free. It
    // is set on the parent, yet the cut's wrapper has to find it.
    mlt_properties_set_data(MLT_PRODUCER_PROPERTIES(m_parent), "HPDCBack", reinterpret_cast<void*>(&TimeWarpMessage),
                            0, nullptr, nullptr);
    EXPECT_EQ(m_clip->GetBaseClipPosition(10, nullptr), 20);
    // The callback's answer wins over the plain product.
    double rate = 50.0;
    // The rate is handed on to the callback: 10 / 12.5 * 50 = 40.
    EXPECT_EQ(m_clip->GetBaseClipPosition(10, &rate), 40);
}

TEST_F(ProducerTimingTest, AnUnwarpedClipKeepsItsPositions)
{
    mlt_producer plain = mlt_factory_producer(m_profile->GetHandle(), "color", "blue");
    mlt_producer cut = mlt_producer_cut(plain, 5, 40);
    CVXMIProducer clip(cut);
    mlt_producer_close(cut);
    // Both local references are gone by now; the wrapper keeps the cut alive, and the cut keeps
    // its parent.
    mlt_producer_close(plain);
    // -1.0 stands for a clip that isn't warped. Passed back in as a speed below, it leaves the
    // position unchanged.
    EXPECT_DOUBLE_EQ(clip.GetWarpSpeed(), -1.0);
    EXPECT_EQ(clip.GetBaseClipPosition(10, nullptr), 10);
    EXPECT_EQ(clip.GetClipPosByCurWarpSpeed(10, -1.0), 10);
    SVX_AUDIO_LEVEL_INFO level;
    clip.GetAudioLevelInfo(level);
    // The audio facts turn that -1.0 into the ordinary speed of 100 %, so their reader has no
    // special case to handle.
    EXPECT_EQ(level.speed, 100);
}

// Uses an opened file in place of the hand-made warp: 2 s of pattern, 50 frames at the profile's
// 25 fps.
class RetimeTest : public vxtest::ObjectLayerTest {
protected:
    void SetUp() override
    {
        ObjectLayerTest::SetUp();
        ASSERT_EQ(m_clip.Open(m_profile.get(), vxtest::Media::Pattern(2).c_str(), EVX_OBJ_VIDEO), 1);
    }

    CVXMIProducer m_clip;
};

// full is the clip's length in frames at the old rate, or -1 when not given; answer is 1 when the
// section was converted and 0 when it was left alone.
struct RetimeCase {
    CVXSection section;
    double from;
    double to;
    int full;
    int answer;
    CVXSection expected;
};

class SectionRetimeTest : public RetimeTest, public ::testing::WithParamInterface<RetimeCase> {};

// Both ends scale by the ratio of the rates, so 10 to 30 becomes 20 to 60. A section of 0 to 49
// out of 50 is the whole clip and ends at 99, where scaling alone gives 98; 10 to 49 isn't whole
// and does give 98. An unset section becomes the whole clip. An end beyond the media is held back:
// 50 at 30 fps would be 60 and becomes 59. Equal rates, 0 and NaN leave the section as it was.
TEST_P(SectionRetimeTest, ConvtClipSectionByFPS)
{
    // A copy, because the call rewrites the section in place and the parameter is const.
    CVXSection section = GetParam().section;
    EXPECT_EQ(m_clip.ConvtClipSectionByFPS(section, GetParam().from, GetParam().to, GetParam().full),
              GetParam().answer);
    EXPECT_EQ(section.in, GetParam().expected.in);
    EXPECT_EQ(section.out, GetParam().expected.out);
}

// The clip lasts 2 s: 50 frames at 25 fps, 100 at 50, 60 at 30.
INSTANTIATE_TEST_SUITE_P(
    Table, SectionRetimeTest,
    ::testing::Values(RetimeCase{{-1, -1}, 25, 50, -1, 1, {0, 99}},
                      // The whole clip ends on the media's last frame.
                      RetimeCase{{0, 49}, 25, 50, 50, 1, {0, 99}}, RetimeCase{{10, 30}, 25, 50, 50, 1, {20, 60}},
                      RetimeCase{{10, 49}, 25, 50, 50, 1, {20, 98}}, RetimeCase{{25, 50}, 25, 30, 10, 1, {30, 59}},
                      RetimeCase{{10, 30}, 25, 25, 50, 0, {10, 30}}, RetimeCase{{10, 30}, 0, 25, 50, 0, {10, 30}},
                      RetimeCase{{10, 30}, 25, NAN, 50, 0, {10, 30}}));

TEST_F(RetimeTest, ReCalcDurationTakesTheWholeMediaAtTheNewRate)
{
    // Equal rates answer 0 and change nothing.
    EXPECT_EQ(m_clip.ReCalcDuration(25, 25), 0);
    EXPECT_EQ(m_clip.GetOut(), 49);
    EXPECT_EQ(m_clip.ReCalcDuration(25, 50), 1);
    EXPECT_EQ(m_clip.GetIn(), 0);
    EXPECT_EQ(m_clip.GetOut(), 99);
    EXPECT_EQ(m_clip.GetClipLength(), 100);
}

TEST_F(RetimeTest, ProxyFactsOfAVideoClip)
{
    SVX_CLIP_PROXY_INFO info;
    m_clip.GetClipProxyInfo(info);
    EXPECT_EQ(info.valid, 1);
    EXPECT_EQ(info.frames, 50);
    m_clip.Set("src_fps", 30.0);
    mlt_properties_set_int64(m_clip.GetPropertyHandle(), "strm_duration", 2000000);
    m_clip.Set("avfmt_acodec_name", "pcm_s16le");
    m_clip.GetClipProxyInfo(info);
    // Once the source rate and the stream duration are known, they decide the count: 2,000,000
    // microseconds at 30 fps are 60 frames, no longer the 50 of the profile's rate.
    EXPECT_EQ(info.frames, 60);
    EXPECT_EQ(info.isPCM, 1);

    m_clip.SetObjectType(EVX_OBJ_AUDIO);
    // A fresh record, since info still holds the valid 1 of the video clip.
    SVX_CLIP_PROXY_INFO none;
    m_clip.GetClipProxyInfo(none);
    EXPECT_EQ(none.valid, 0);
}

} // namespace
