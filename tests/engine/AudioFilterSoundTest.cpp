// The sound of the audio filters, measured on real samples: a tone clip on an
// audio track of the engine's timeline, a filter made and attached through
// the engine interface, and the level of each frame's s16 samples as the
// timeline gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "EffectTestMedia.h"
#include "EffectTestSupport.h"
#include "VXVEffectTransition.h"

namespace vxtest {
namespace {

// Both ends count, so the section holds 300 frames.
constexpr int kLast = 299; // the clip's section is 0..299

// One track, one clip and at most one filter are held in the members at a time. Place fills them,
// Sound and Level read the timeline, and Remove clears them so that a test can place another tone
// or filter.
class AudioFilterSoundTest : public EffectEngineTest {
protected:
    void TearDown() override
    {
        // The filter comes off while m_track still holds its track; the handles are let go before
        // the tracks are removed.
        if (m_filter)
            m_if->DetachFilterAt(m_track.get(), 0, m_filter.get());
        m_filter.reset();
        m_clip = Handle();
        m_track = Handle();
        while (Tractor() && Tractor()->GetCount() > 1)
            m_if->RemoveTrack(0);
        EffectEngineTest::TearDown();
    }

    // The tone at dbfs on a new track, with a filter of kind (0: none)
    // attached to it.
    CVXIFFilter* Place(int kind, int dbfs = -12, bool video = false)
    {
        m_track = video ? VideoTrack() : AudioTrack();
        m_clip = Handle(m_if->CreateClip(EffectMedia::Tone(dbfs).c_str(), video ? EVX_OBJ_VIDEO : EVX_OBJ_AUDIO, 0,
                                         0.0f, -1, 0, 0));
        // The ASSERT_ macros return without a value, so a method that returns a pointer has to
        // check with EXPECT_ and go on.
        EXPECT_TRUE(m_clip);
        EXPECT_EQ(m_if->InsertClip(m_track.get(), m_clip.get(), 0, kLast, -1), 0);
        // With kind 0 m_filter stays empty and the result is null. Otherwise m_filter keeps the
        // ownership, so the returned pointer is good until Remove or TearDown.
        if (kind) {
            m_filter = Make(2, kind);
            EXPECT_EQ(m_if->AttachFilterAt(m_track.get(), 0, m_filter.get()), 1);
        }
        return m_filter.get();
    }
    void Remove()
    {
        // Pointers from an earlier Place must not be used after this, as the filter behind them is
        // reset here.
        TearDown();
        EngineInterfaceTest::SetUp();
    }
    static mlt_producer Timeline() { return MLT_TRACTOR_PRODUCER(Tractor()->GetTractorHandle()); }
    static std::vector<int16_t> Sound(int position) { return SoundAt(Timeline(), position, 25.0); }
    static double Level(int position) { return RmsDb(Sound(position)); }
    static double Peak(const std::vector<int16_t>& s)
    {
        // As an int, -32768 has the magnitude 32768, which gives 0 dB; 16384 gives about -6 dB.
        // Silent or empty input has no logarithm and is given -200.
        int peak = 0;
        for (int16_t v : s)
            peak = std::max(peak, std::abs(int(v)));
        return peak ? 20.0 * std::log10(peak / 32768.0) : -200.0;
    }
    // The level of the unfiltered tone at dbfs.
    double Reference(int dbfs = -12)
    {
        // This uses the same members as any other placement, so it has to run before the Place
        // under test. The level is measured because dbfs is the tone's peak, while RmsDb gives a
        // mean level that lies lower.
        Place(0, dbfs);
        const double level = Level(100);
        Remove();
        return level;
    }
    static void SetInt(CVXIFFilter* filter, int id, int32_t value) { filter->SetValue(id, &value); }

    Handle m_track;
    Handle m_clip;
    FilterPtr m_filter;
};

// The expected level of a frame k dB below the source, checked where the
// samples can carry it.
void ExpectLevel(double measured, double source, double gain, int frame)
{
    // Near -90 dB a sample is down to one step of 16 bits and rounding decides the level, so below
    // -60 dB just the upper bound is checked. With a source of -15, a gain of -30 is compared with
    // -45, while a gain of -48 would give -63 and has to be merely under -60.
    const double expected = source + gain;
    if (expected > -60.0)
        EXPECT_NEAR(measured, expected, 0.5) << "frame " << frame;
    else
        EXPECT_LT(measured, -60.0) << "frame " << frame;
}

TEST_F(AudioFilterSoundTest, FadeInRisesFromSilenceToTheSourceLevel)
{
    const double source = Reference();
    // A silent source would pass the checks below, since each expected level would then be under
    // -60 dB.
    ASSERT_GT(source, -20.0);
    SetInt(Place(kFadeIn), 8, 45);
    EXPECT_LT(Level(0), -90.0);
    // The gain climbs in a straight line in decibels: -64 at frame 15, -32 at frame 30 and 0 at
    // frame 45.
    for (int k = 1; k <= 45; ++k)
        ExpectLevel(Level(k), source, -96.0 + 96.0 * k / 45, k);
    for (int k : {46, 100, kLast})
        EXPECT_NEAR(Level(k), source, 0.1) << k;
}

TEST_F(AudioFilterSoundTest, FadeOutFallsToSilenceOnTheLastFrame)
{
    const double source = Reference();
    SetInt(Place(kFadeOut), 8, 30);
    // A length of 30 puts the start of the fade at 299 - 30 = 269, so 268 is the last frame before
    // it.
    for (int k : {0, 100, 268})
        EXPECT_NEAR(Level(k), source, 0.1) << k;
    // Halfway, at frame 284, the gain is -48 dB.
    for (int k = 269; k < kLast; ++k)
        ExpectLevel(Level(k), source, -96.0 * (k - 269) / 30, k);
    EXPECT_LT(Level(kLast), -90.0);
}

TEST_F(AudioFilterSoundTest, AFadeOutLongerThanItsFilterStartsBeforeIt)
{
    // Keys 0 dB at -101 and -96 dB at 299: the first lies before the start.
    const double source = Reference();
    SetInt(Place(kFadeOut), 8, 400);
    // The fade is already under way at frame 0, with -96 x 101 / 400 = -24.2 dB. Frame 100 is at
    // -48.2 and frame 200 at -72.2.
    for (int k : {0, 100, 200})
        ExpectLevel(Level(k), source, -96.0 * (k + 101) / 400, k);
}

TEST_F(AudioFilterSoundTest, FadesOfNoLengthLeaveTheTone)
{
    const double source = Reference();
    struct Case {
        int kind;
        int length;
    };
    // Frames 0 and 299 matter most here: a fade-out of length 0 still has a key of -96 dB on frame
    // 299 (AudioFilterTest), yet the tone has to keep its level there.
    for (const Case& c : {Case{kFadeOut, 0}, Case{kFadeIn, -5}, Case{kFadeOut, -5}}) {
        SetInt(Place(c.kind), 8, c.length);
        for (int k : {0, 1, 150, kLast - 1, kLast})
            EXPECT_NEAR(Level(k), source, 0.1) << "kind " << c.kind << " length " << c.length << " frame " << k;
        Remove();
    }
}

TEST_F(AudioFilterSoundTest, GainScalesTheToneUpToItsCeiling)
{
    const double source = Reference();
    // A gain of 6 lifts the peak from -12 to -6 dB, still below full scale. A gain of -50 takes it
    // to -62 dB, about 26 steps of 16 bits, enough for a tolerance of half a decibel.
    for (int gain : {6, -50}) {
        SetInt(Place(kGain), 3, gain);
        EXPECT_NEAR(Level(100) - source, gain, 0.5) << gain;
        Remove();
    }
    // The full 24 dB needs a quiet tone: -12 + 24 would pass full scale and clip, while -40 + 24
    // leaves a peak of -16.
    const double quiet = Reference(-40);
    SetInt(Place(kGain, -40), 3, 24);
    const std::vector<int16_t> lifted = Sound(100);
    EXPECT_NEAR(RmsDb(lifted) - quiet, 24.0, 0.5);
    EXPECT_NEAR(Peak(lifted), -16.0, 0.5);
}

TEST_F(AudioFilterSoundTest, GainKeyFramesMakeTheLevelFallAlongTheSection)
{
    const double source = Reference();
    CVXIFFilter* gain = Place(kGain);
    gain->AddKeyFrame(0);
    gain->AddKeyFrame(kLast);
    ASSERT_EQ(gain->GetKeyFrameCount(), 2);
    const int32_t zero = 0;
    const int32_t quiet = -20;
    // The second argument is the index of the key, not its frame: 1 is the key at frame 299.
    gain->SetKeyFrameValue(3, 0, &zero);
    gain->SetKeyFrameValue(3, 1, &quiet);
    // Starts above 0 dB, which s16 samples cannot pass, so that the first comparison holds.
    double previous = 1.0;
    for (int k : {0, 75, 150, 225, kLast}) {
        const double level = Level(k);
        EXPECT_NEAR(level, source - 20.0 * k / kLast, 1.0) << k;
        EXPECT_LT(level, previous) << k;
        previous = level;
    }
}

TEST_F(AudioFilterSoundTest, AudioWaveKeepsTheSamplesAndDrawsThePicture)
{
    Place(0, -12, true);
    // Sound and picture without the filter are taken first, from the same tone on the same kind of
    // track, so that the filter is the one difference.
    const std::vector<int16_t> sound = Sound(100);
    const Picture picture = PictureAt(Timeline(), 100, Controller()->GetPreviewProfile()->GetHandle());
    Remove();
    Place(kAudioWave, -12, true);
    EXPECT_EQ(Sound(100), sound);
    EXPECT_NE(PictureAt(Timeline(), 100, Controller()->GetPreviewProfile()->GetHandle()), picture);
}

// The s16 stereo samples of one read of a frame's audio.
std::vector<int16_t> ReadSound(mlt_frame frame, int position)
{
    // The call takes these variables as the request and writes back what it delivered. The format
    // is therefore checked afterwards, and the size of the copy comes from the returned samples
    // and channels.
    mlt_audio_format format = mlt_audio_s16;
    int frequency = 48000;
    int channels = 2;
    int samples = mlt_audio_calculate_frame_samples(25.0f, frequency, position);
    void* buffer = nullptr;
    if (mlt_frame_get_audio(frame, &buffer, &format, &frequency, &channels, &samples) != 0 || !buffer ||
        format != mlt_audio_s16)
        return {};
    // The buffer belongs to the frame, so the samples are copied out before the caller closes it.
    return {static_cast<int16_t*>(buffer), static_cast<int16_t*>(buffer) + samples * channels};
}

// A frame's audio read again (a meter after the player, a picture that draws
// the sound before the sound is played) gives the samples of the first read.
TEST_F(AudioFilterSoundTest, ASecondReadOfAFramesAudioGivesTheSameSamples)
{
    for (int kind : {0, int(kFadeIn), int(kGain), int(kAudioWave)}) {
        // Bit 0 of shape chooses the video track and bit 1 draws the picture first, so each kind
        // runs through four combinations.
        for (int shape = 0; shape < 4; ++shape) {
            const bool video = shape & 1;
            const bool pictureFirst = shape & 2;
            SCOPED_TRACE("kind " + std::to_string(kind) + (video ? ", video track" : ", audio track") +
                         (pictureFirst ? ", picture first" : ""));
            CVXIFFilter* filter = Place(kind, -12, video);
            // A gain other than 0 is needed to notice a filter applied twice: the second read
            // would then be 6 dB below the first.
            if (kind == kGain)
                SetInt(filter, 3, -6);
            mlt_producer_seek(Timeline(), 20);
            mlt_frame frame = nullptr;
            // The frame is fetched by hand and kept open, so that both reads go to the same
            // mlt_frame.
            ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(Timeline()), &frame, 0), 0);
            if (pictureFirst) {
                EXPECT_FALSE(PictureOf(frame, Controller()->GetPreviewProfile()->GetHandle()).empty());
            }
            const std::vector<int16_t> first = ReadSound(frame, 20);
            const std::vector<int16_t> second = ReadSound(frame, 20);
            mlt_frame_close(frame);
            // Two silent reads would be equal as well, so the first has to be audible.
            EXPECT_GT(RmsDb(first), -30.0);
            EXPECT_EQ(second, first);
            Remove();
        }
    }
}

// The same across a cut mixed by a transition filter, on an audio and on a
// video track, and where a transition mixes two video tracks.
TEST_F(AudioFilterSoundTest, ASecondReadAcrossATransitionGivesTheSameSamples)
{
    enum Shape { kAudioCut, kVideoCut, kTwoTracks };
    for (Shape shape : {kAudioCut, kVideoCut, kTwoTracks}) {
        SCOPED_TRACE("shape " + std::to_string(shape));
        const int type = shape == kAudioCut ? EVX_OBJ_AUDIO : EVX_OBJ_VIDEO;
        Handle track = shape == kAudioCut ? AudioTrack() : VideoTrack();
        Handle a(m_if->CreateClip(EffectMedia::Tone(-12).c_str(), type, 0, 0.0f, -1, 0, 0));
        Handle b(m_if->CreateClip(EffectMedia::Tone(-20).c_str(), type, 0, 0.0f, -1, 0, 0));
        ASSERT_GE(m_if->InsertClip(track.get(), a.get(), 0, 49, -1), 0);
        ASSERT_GE(m_if->InsertClip(track.get(), b.get(), 0, 49, -1), 0);
        CVXIFTransFilter* cut = nullptr;
        CVXIFTransition* mix = nullptr;
        Handle upper;
        if (shape == kTwoTracks) {
            upper = VideoTrack();
            // The upper track's clip runs over frames 0..99, so it covers both clips of the lower
            // track and the transition at 20..69 has sound on either side.
            ASSERT_GE(m_if->InsertClip(upper.get(), b.get(), 0, 99, -1), 0);
            mix = m_if->CreateTransition(0, 1);
            mix->SetSection(20, 69);
            ASSERT_EQ(m_if->PlantTransition(mix, 1), 1);
        } else {
            cut = m_if->CreateTransFilter(0, 1);
            // The two clips of 50 frames meet at frame 50, and the section reaches ten frames to
            // each side of it.
            cut->SetSection(40, 59);
            ASSERT_EQ(m_if->InsertTransFilter(track.get(), 0, cut), 1);
        }
        // Frame 10 lies before the mix in each shape; 45 and 55 lie inside it, one on each side of
        // the cut.
        for (int position : {10, 45, 55}) {
            mlt_producer_seek(Timeline(), position);
            mlt_frame frame = nullptr;
            ASSERT_EQ(mlt_service_get_frame(MLT_PRODUCER_SERVICE(Timeline()), &frame, 0), 0);
            const std::vector<int16_t> first = ReadSound(frame, position);
            const std::vector<int16_t> second = ReadSound(frame, position);
            mlt_frame_close(frame);
            EXPECT_GT(RmsDb(first), -30.0) << position;
            EXPECT_EQ(second, first) << position;
        }
        // The mix is taken off and released while its tracks still exist, since Remove drops them.
        if (cut) {
            m_if->RemoveTransFilter(track.get(), cut);
            m_if->ReleaseTransFilter(&cut);
        }
        if (mix) {
            m_if->RemoveTransition(mix);
            m_if->ReleaseTransition(&mix);
        }
        Remove();
    }
}

} // namespace
} // namespace vxtest
