/*
 * Checks how sound becomes one stored level per video frame, first in single steps and then over
 * real media. Samples of several formats and channel layouts are mixed down to one channel and
 * converted to 16 bits; a block of up to 100 samples then gives a level, which a curve maps to a
 * stored number from 0 to 256. The reader tests run the whole path on generated sound files and
 * compare the record with levels worked out from the same sound, or with bounds where the exact
 * samples are not certain. A reader serves one read, so tests that need another make a new one.
 */
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FrameTestMedia.h"
#include "ModelTestSupport.h"
#include "VXAudioLevel.h"
#include "VXMIProducer.h"

namespace {

// 100 samples (one block) of a constant magnitude, signs alternating.
std::vector<int16_t> Block(int magnitude, int first)
{
    // The first sample is set apart from the rest, so that a loud block can start on zero.
    std::vector<int16_t> block(100);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<int16_t>(i % 2 ? -magnitude : magnitude);
    block[0] = static_cast<int16_t>(first);
    return block;
}

TEST(AudioLevelBlockTest, StoredLevelsFollowTheCurve)
{
    struct Case {
        const char* what;
        std::vector<int16_t> block;
        int level;
    };
    std::vector<int16_t> clipped = Block(1000, 1000);
    // Eleven samples in a row at 16384 count as clipped and give 230, although the rest of the
    // block is at 1000. The block after it has ten such samples and gets just 113, so ten are
    // still too few.
    std::fill(clipped.begin() + 20, clipped.begin() + 31, int16_t{16384}); // 11 in a row at 128
    std::vector<int16_t> tenClipped = Block(0, 1000);
    std::fill(tenClipped.begin() + 20, tenClipped.begin() + 30, int16_t{-16384});
    // One step is 128 in 16-bit samples. A magnitude of 100 stays below it and gives 0, and each
    // factor of ten above it adds 20 dB: 1280 is ten steps, 12800 a hundred. The block of 20000
    // that starts on zero has to give 237, so a first sample of zero must not be taken for
    // silence.
    const Case cases[] = {
        {"silence", Block(0, 0), 0},
        {"first sample zero", Block(0, 0), 0},
        {"loud block starting on zero", Block(20000, 0), 237},
        {"below one step", Block(100, 100), 0},
        {"one step (-42.5 dB)", Block(128, 128), 30},
        {"ten steps (-22.5 dB)", Block(1280, 1280), 103},
        {"hundred steps (-2.5 dB)", Block(12800, 12800), 216},
        {"clipped run", clipped, 230},
        {"ten at 128 is no run", tenClipped, 113},
        {"full scale is limited", Block(32767, 32767), 256},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVXAudioLevel::StoredLevel(CVXAudioLevel::AudioLevelOfBlock(c.block.data(), 100)), c.level)
            << c.what;
}

TEST(AudioLevelBlockTest, OnlyTheFirstHundredSamplesCount)
{
    std::vector<int16_t> samples = Block(1280, 1280);
    // resize fills just the new places, so 1820 samples at full scale follow the quiet hundred. If
    // they counted, the two levels would differ.
    samples.resize(1920, 32767);
    EXPECT_EQ(CVXAudioLevel::AudioLevelOfBlock(samples.data(), 1920),
              CVXAudioLevel::AudioLevelOfBlock(samples.data(), 100));
    // No samples and a null pointer both give the level of silence.
    EXPECT_EQ(CVXAudioLevel::AudioLevelOfBlock(samples.data(), 0), 0.0);
    EXPECT_EQ(CVXAudioLevel::AudioLevelOfBlock(nullptr, 100), 0.0);
}

TEST(AudioLevelSampleTest, ConvertsEveryFormatTo16Bit)
{
    int16_t out[3] = {};
    // The upper 16 bits are kept: 0x00017fff becomes 1.
    const int32_t s32[] = {0x7fff0000, INT32_MIN, 0x00017fff};
    // Floats are limited to the range -1..1, scaled by 32767 and cut: 2.0 gives 32767, and 0.5
    // gives 16383.5, cut to 16383.
    const float f32[] = {2.0f, -1.0f, 0.5f};
    // Unsigned bytes have their zero at 128 and are scaled by 256: 255 gives 127 x 256 = 32512.
    const uint8_t u8[] = {0, 128, 255};
    struct Case {
        mlt_audio_format format;
        const void* in;
        int16_t expected[3];
    };
    const Case cases[] = {
        {mlt_audio_s32, s32, {32767, -32768, 1}},   {mlt_audio_s32le, s32, {32767, -32768, 1}},
        {mlt_audio_float, f32, {32767, -32767, 16383}}, {mlt_audio_f32le, f32, {32767, -32767, 16383}},
        {mlt_audio_u8, u8, {-32768, 0, 32512}},
    };
    for (const Case& c : cases) {
        // The format is passed by reference and becomes s16 on success, so each case needs its own
        // copy.
        mlt_audio_format format = c.format;
        ASSERT_EQ(CVXAudioLevel::ConvertSamples(format, c.in, 3, out), 1) << c.format;
        EXPECT_EQ(format, mlt_audio_s16);
        EXPECT_EQ(std::vector<int16_t>(out, out + 3), std::vector<int16_t>(c.expected, c.expected + 3)) << c.format;
    }
    for (mlt_audio_format refused : {mlt_audio_none, mlt_audio_s16}) {
        // The pattern shows that a refused call writes nothing: the first sample still reads
        // 0x1111 afterwards. s16 is refused too, as there is nothing to convert, so callers have
        // to handle it themselves.
        std::memset(out, 0x11, sizeof out);
        mlt_audio_format format = refused;
        EXPECT_EQ(CVXAudioLevel::ConvertSamples(format, s32, 3, out), 0);
        EXPECT_EQ(format, refused);
        EXPECT_EQ(out[0], 0x1111);
    }
}

std::vector<int16_t> MonoOf(mlt_audio_format format, int channels, const void* samples, int count)
{
    // The downmix gives one channel as raw bytes, still in the source's format.
    std::vector<uint8_t> mono;
    if (!CVXAudioLevel::DownmixSamples(format, channels, samples, count, mono))
        return {};
    std::vector<int16_t> out(count);
    // ConvertSamples refuses s16, so such samples are copied as they are.
    if (format == mlt_audio_s16)
        std::memcpy(out.data(), mono.data(), count * sizeof(int16_t));
    else
        CVXAudioLevel::ConvertSamples(format, mono.data(), count, out.data());
    return out;
}

// The format asked of every frame is one 16-bit channel: it is read as such,
// not as two interleaved channels.
TEST(AudioLevelSampleTest, MonoSixteenBitIsReadAsMono)
{
    const int16_t mono[] = {1, 2, 3, 4, 5, 6};
    // Taken as two interleaved channels, the samples would start 1, 3, 5.
    EXPECT_EQ(MonoOf(mlt_audio_s16, 1, mono, 6), std::vector<int16_t>({1, 2, 3, 4, 5, 6}));
}

TEST(AudioLevelSampleTest, OtherLayoutsGiveTheirFirstChannel)
{
    const int16_t stereo[] = {1, -1, 2, -2, 3, -3};
    EXPECT_EQ(MonoOf(mlt_audio_s16, 2, stereo, 3), std::vector<int16_t>({1, 2, 3}));
    // Float channels lie one after the other, so the first three values are the first channel. Two
    // channels are not mixed; the second has no part in the result.
    const float planar[] = {0.5f, -0.5f, 0.25f, 0.9f, 0.9f, 0.9f};
    EXPECT_EQ(MonoOf(mlt_audio_float, 2, planar, 3), std::vector<int16_t>({16383, -16383, 8191}));
    const uint8_t u8[] = {128, 0};
    EXPECT_EQ(MonoOf(mlt_audio_u8, 1, u8, 2), std::vector<int16_t>({0, -32768}));
    EXPECT_TRUE(MonoOf(mlt_audio_none, 2, stereo, 3).empty());
}

TEST(AudioLevelSampleTest, SixChannelsMixDownToTheLouderSide)
{
    // FL, FR, C, LFE, SL, SR per sample; the LFE does not count.
    const int16_t s16[] = {1000, 0, 1000, 30000, 2000, 0, 0, 4000, 0, 0, 0, 0, 30000, 0, 20000, 0, 10000, 0};
    // The side adds 0.707 of the centre and half of its surround. The first sample has 1000 + 707
    // + 1000 = 2707 on the left against 707 on the right. The second takes 4000 from the right,
    // and the third reaches 49140 and is limited to 32767.
    EXPECT_EQ(MonoOf(mlt_audio_s16, 6, s16, 3), std::vector<int16_t>({2707, 4000, 32767}));
    const int32_t s32le[] = {1000 << 16, 0, 1000 << 16, 0, 2000 << 16, 0};
    EXPECT_EQ(MonoOf(mlt_audio_s32le, 6, s32le, 1), std::vector<int16_t>({2707}));
    // Planar float: one plane of two samples per channel.
    const float planar[] = {0.1f, 0.0f, 0.0f, 0.2f, 0.1f, 0.8f, 0.9f, 0.9f, 0.2f, 0.0f, 0.0f, 0.0f};
    const std::vector<int16_t> mixed = MonoOf(mlt_audio_float, 6, planar, 2);
    ASSERT_EQ(mixed.size(), 2u);
    // The first sample is louder on the left, 0.2707 of full scale, and the second on the right,
    // 0.7656. The tolerance of 2 covers the rounding of floats.
    EXPECT_NEAR(mixed[0], (0.1 + 0.707 * 0.1 + 0.5 * 0.2) * 32767, 2);
    EXPECT_NEAR(mixed[1], (0.2 + 0.707 * 0.8) * 32767, 2);
    const float loud[] = {0.9f, 0.0f, 0.9f, 0.0f, 0.9f, 0.0f};
    // The sum is 0.9 + 0.6363 + 0.45 = 1.9863, which is limited to full scale.
    EXPECT_EQ(MonoOf(mlt_audio_float, 6, loud, 1), std::vector<int16_t>({32767}));
}

// The reader over real media: one-channel 16-bit 48 kHz sound at 25 fps, so
// frame i starts at sample 1920 i.
class AudioLevelReadTest : public vxtest::ModelTest {
protected:
    static constexpr int kFrameSamples = 48000 / 25;

    // Opens the file anew for each reader, because the reader takes over the source and can be
    // read once.
    std::unique_ptr<CVXAudioLevel> Reader(const std::string& wav)
    {
        auto source = std::make_unique<CVXMIProducer>(m_profile.get(), nullptr, wav.c_str());
        EXPECT_TRUE(source->GetProducerHandle()) << wav;
        return std::make_unique<CVXAudioLevel>(m_profile.get(), std::move(source));
    }

    // The levels the curve gives the first samples of each frame.
    static std::vector<int32_t> Expected(const std::vector<int16_t>& samples, int start, int end)
    {
        std::vector<int32_t> levels;
        for (int i = start; i < end; ++i)
            levels.push_back(CVXAudioLevel::StoredLevel(
                CVXAudioLevel::AudioLevelOfBlock(&samples[static_cast<size_t>(i) * kFrameSamples], kFrameSamples)));
        return levels;
    }

    static std::vector<int32_t> Levels(const SVX_AUDIO_LEVEL_DATA& record)
    {
        // A read that fails leaves pLevels null, which becomes an empty list here.
        return record.pLevels ? std::vector<int32_t>(record.pLevels, record.pLevels + record.nLevelCount)
                              : std::vector<int32_t>{};
    }
};

TEST_F(AudioLevelReadTest, TonesGiveTheCurveOfTheirOwnSamples)
{
    // Frames of these tones start on samples other than 0 (frame 0 excepted);
    // the low one changes so slowly that reading every other sample would
    // give other levels.
    for (const char* tone : {"997", "61"}) {
        const std::string expression = std::string("0.5*sin(2*PI*") + tone + "*t)";
        const auto samples =
            vxtest::FrameMedia::Samples(vxtest::FrameMedia::Sound(std::string("tone") + tone, expression, "raw"));
        ASSERT_EQ(samples.size(), 96000u);
        auto reader = Reader(vxtest::FrameMedia::Sound(std::string("tone") + tone, expression, "wav"));
        SVX_AUDIO_LEVEL_DATA record;
        // A range of 0 to 0 stands for the whole clip.
        ASSERT_EQ(reader->Read(record, 0, 0), 1) << tone;
        EXPECT_EQ(record.nFrameCount, 50);
        EXPECT_FLOAT_EQ(record.fFrameRate, 25.0f);
        EXPECT_EQ(Levels(record), Expected(samples, 0, 50)) << tone << " Hz";
    }
}

TEST_F(AudioLevelReadTest, APartOfTheClipAndSilence)
{
    // The framework's seek to the first frame need not land on its first
    // sample, so only the count and the tone's loudness are certain.
    auto partReader = Reader(vxtest::FrameMedia::Sound("tone997", "0.5*sin(2*PI*997*t)", "wav"));
    SVX_AUDIO_LEVEL_DATA part;
    // The end is not included: 10 to 20 gives ten frames.
    ASSERT_EQ(partReader->Read(part, 10, 20), 1);
    EXPECT_EQ(part.nFrameCount, 10);
    ASSERT_EQ(part.nLevelCount, 10);
    for (int32_t level : Levels(part))
        EXPECT_NEAR(level, 205, 5);

    auto silenceReader = Reader(vxtest::FrameMedia::Sound("silence", "0", "wav"));
    SVX_AUDIO_LEVEL_DATA silence;
    ASSERT_EQ(silenceReader->Read(silence, 0, 0), 1);
    EXPECT_EQ(Levels(silence), std::vector<int32_t>(50, 0));
}

TEST_F(AudioLevelReadTest, ASteadySoundIsNeverSilentWhereItsFramesStartOnZero)
{
    // 125 Hz and 250 Hz both cross zero at every 40 ms frame start.
    const std::string expression = "0.3*sin(2*PI*125*t)+0.3*sin(2*PI*250*t)";
    for (const char* layout : {"", "5.1"}) {
        // The layout is part of the sound's name, so the two versions do not share one.
        auto reader = Reader(vxtest::FrameMedia::Sound(std::string("zero-start") + layout, expression, "wav", layout));
        SVX_AUDIO_LEVEL_DATA record;
        ASSERT_EQ(reader->Read(record, 0, 0), 1) << layout;
        ASSERT_EQ(record.nLevelCount, 50) << layout;
        for (int32_t level : Levels(record))
            EXPECT_GT(level, 150) << "layout \"" << layout << "\"";
    }
}

// The whole clip is the clip's range, not its media's; any range ends where
// the media does.
TEST_F(AudioLevelReadTest, TheRangeIsTheClipsWithinTheMedia)
{
    const std::string wav = vxtest::FrameMedia::Sound("tone997", "0.5*sin(2*PI*997*t)", "wav");
    struct Case {
        const char* what;
        int length; // the clip's, -1: the media's
        int start, end;
        int frames;
    };
    // The media has 50 frames, so a range of 40 to 60 keeps ten of them. A range with no frame
    // left makes Read answer 0 with both counts at 0.
    const Case cases[] = {
        {"a clip 10 frames long", 10, 0, 0, 10},
        {"a range past the media's end", -1, 40, 60, 10},
        {"a range wholly past the end", -1, 60, 70, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto source = std::make_unique<CVXMIProducer>(m_profile.get(), nullptr, wav.c_str());
        ASSERT_TRUE(source->GetProducerHandle());
        // The length has to be set before the source is moved into the reader.
        if (c.length >= 0)
            source->Set("length", c.length);
        CVXAudioLevel reader(m_profile.get(), std::move(source));
        SVX_AUDIO_LEVEL_DATA record;
        EXPECT_EQ(reader.Read(record, c.start, c.end), c.frames ? 1 : 0);
        EXPECT_EQ(record.nFrameCount, c.frames);
        EXPECT_EQ(record.nLevelCount, c.frames);
    }
}

TEST_F(AudioLevelReadTest, ReadsOnceAndStopsWhenCancelled)
{
    const std::string wav = vxtest::FrameMedia::Sound("tone997", "0.5*sin(2*PI*997*t)", "wav");
    auto reader = Reader(wav);
    SVX_AUDIO_LEVEL_DATA record;
    ASSERT_EQ(reader->Read(record, 0, 5), 1);
    SVX_AUDIO_LEVEL_DATA again;
    // A second read of the same reader answers 0 and leaves the new record without levels, even
    // for the same range.
    EXPECT_EQ(reader->Read(again, 0, 5), 0);
    EXPECT_EQ(again.pLevels, nullptr);

    int32_t cancel = 1;
    SVX_AUDIO_LEVEL_DATA cancelled;
    // The record holds a pointer to the caller's flag, so the variable has to outlive the read. It
    // is set before the start here, so no frame is counted.
    cancelled.pCancel = &cancel;
    EXPECT_EQ(Reader(wav)->Read(cancelled, 0, 0), 0);
    EXPECT_EQ(cancelled.pLevels, nullptr);
    EXPECT_EQ(cancelled.nFrameCount, 0);
    EXPECT_EQ(cancelled.nLevelCount, 0);

    SVX_AUDIO_LEVEL_DATA reversed;
    // A range whose end lies before its start is refused, and so is a reader without a source
    // below.
    EXPECT_EQ(Reader(wav)->Read(reversed, 20, 10), 0);
    CVXAudioLevel empty(m_profile.get(), nullptr);
    EXPECT_EQ(empty.Read(reversed, 0, 0), 0);
}

} // namespace
