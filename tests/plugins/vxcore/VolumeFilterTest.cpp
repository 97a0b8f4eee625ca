/*
 * Checks the gain of the "VXAF.Volume" filter on a clip's decoded sound, sample by sample. The
 * same clip is opened twice, once plain and once with the filter attached, and both are read at
 * the same frame positions, so the plain samples times the expected gain predict the filtered
 * ones. The fixture opens the clips and copies a frame's samples out as doubles; the tests set the
 * filter's properties between reads. Positions have to rise within one producer, which is why each
 * case takes a new frame.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "VXMltTest.h"

namespace {

using vxtest::Media;
using vxtest::SmallProfile;

class VolumeFilterTest : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        MltTest::SetUp();
        m_profile = SmallProfile();
    }

    // The clip with its tone, through the filter when given.
    mlt_producer Open(mlt_filter filter)
    {
        mlt_producer producer = mlt_factory_producer(m_profile.get(), "avformat",
                                                     Media::Clip("red").c_str());
        EXPECT_NE(producer, nullptr);
        if (producer && filter)
            mlt_producer_attach(producer, filter);
        return producer;
    }

    // The samples of a frame. Clips are read forwards only: the decoder's
    // audio after a seek back is not the same.
    static std::vector<double> Samples(mlt_producer producer, mlt_audio_format format, int position = 5)
    {
        std::vector<double> samples;
        if (!producer)
            return samples;
        mlt_producer_seek(producer, position);
        mlt_frame frame = nullptr;
        mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0);
        void* buffer = nullptr;
        int frequency = 44100; // the tone's own rate: nothing resamples
        int channels = 2;
        // At 25 frames a second this asks for 44100 / 25 = 1764 samples for each channel.
        int count = mlt_audio_calculate_frame_samples(25, frequency, position);
        if (frame && mlt_frame_get_audio(frame, &buffer, &format, &frequency, &channels, &count) == 0 &&
            buffer) {
            // The count is per channel and the samples are interleaved, so two channels of 1764
            // give 3528 values.
            const size_t total = size_t(count) * channels;
            for (size_t i = 0; i < total; ++i)
                samples.push_back(format == mlt_audio_s16 ? static_cast<int16_t*>(buffer)[i]
                                                          : static_cast<float*>(buffer)[i]);
        }
        // The buffer belongs to the frame, so the samples are copied out before the frame is
        // closed.
        mlt_frame_close(frame);
        return samples;
    }

    vxtest::ProfilePtr m_profile;
};

// The gain is 10^(level / 20) with the level held to -96 … 24: 12 gives 10^0.6 = 3.98107, and 30
// gives the same 15.8489 as 24. A mute of 1 makes it 0 whatever the level.
struct GainCase {
    const char* what;
    double level;
    int mute;
    double gain;
};

// The gain a level gives, limits and mute included.
const GainCase kGainCases[] = {
    {"unity", 0.0, 0, 1.0},
    {"half", -6.0206, 0, 0.5},
    {"twelve dB", 12.0, 0, 3.98107},
    {"top of the range", 24.0, 0, 15.8489319},
    {"above the range is clamped", 30.0, 0, 15.8489319},
    {"bottom of the range", -96.0, 0, 1.58489e-5},
    {"below the range is clamped", -200.0, 0, 1.58489e-5},
    {"mute wins over the level", 6.0, 1, 0.0},
};

TEST_F(VolumeFilterTest, ScalesRealAudioSamplesByTheLevel)
{
    mlt_producer plainClip = Open(nullptr);
    mlt_filter filter = mlt_factory_filter(m_profile.get(), "VXAF.Volume", nullptr);
    ASSERT_NE(filter, nullptr);
    mlt_producer filteredClip = Open(filter);
    mlt_properties properties = MLT_FILTER_PROPERTIES(filter);

    // Each case on the next frame of both clips.
    int position = 0;
    // The position runs on from one format to the next: eight cases in two formats read frames 0
    // to 15, never going back.
    for (mlt_audio_format format : {mlt_audio_s16, mlt_audio_f32le}) {
        // Integer samples are rounded to the nearest value.
        const double tolerance = format == mlt_audio_s16 ? 0.5 + 1e-9 : 1e-6;
        for (const GainCase& c : kGainCases) {
            SCOPED_TRACE(c.what);
            const std::vector<double> plain = Samples(plainClip, format, position);
            double peak = 0;
            for (double s : plain)
                peak = std::max(peak, std::abs(s));
            // With silence every gain would give the same zeros, and the comparison below would
            // prove nothing.
            ASSERT_GT(peak, 0.0) << "the clip's tone is silent at " << position;
            // The filter reads its properties when the audio is fetched.
            mlt_properties_set_double(properties, "level", c.level);
            mlt_properties_set_int(properties, "mute", c.mute);
            const std::vector<double> scaled = Samples(filteredClip, format, position++);
            ASSERT_EQ(scaled.size(), plain.size());
            for (size_t i = 0; i < plain.size(); ++i) {
                // Integer samples saturate.
                const double expected =
                    format == mlt_audio_s16 ? std::clamp(plain[i] * c.gain, -32768.0, 32767.0) : plain[i] * c.gain;
                // The part relative to the sample allows for the rounded gains in the table: a
                // plain sample of 10000 adds 0.1 to the tolerance. At 12 dB that sample would
                // reach 39810.7, so 32767 is expected.
                ASSERT_NEAR(scaled[i], expected, tolerance + std::abs(plain[i]) * 1e-5) << "sample " << i;
            }
        }
    }
    mlt_producer_close(filteredClip);
    mlt_producer_close(plainClip);
    mlt_filter_close(filter);
}

TEST_F(VolumeFilterTest, UnsetLevelLeavesTheSound)
{
    mlt_filter filter = mlt_factory_filter(m_profile.get(), "VXAF.Volume", nullptr);
    ASSERT_NE(filter, nullptr);
    // A null value clears the property, which is a different case from the level of 0.0 in the
    // table.
    mlt_properties_set(MLT_FILTER_PROPERTIES(filter), "level", nullptr);
    mlt_producer plainClip = Open(nullptr);
    mlt_producer filteredClip = Open(filter);
    // Compared without a tolerance: the samples must come through unchanged.
    EXPECT_EQ(Samples(filteredClip, mlt_audio_s16), Samples(plainClip, mlt_audio_s16));
    mlt_producer_close(filteredClip);
    mlt_producer_close(plainClip);
    mlt_filter_close(filter);
}

} // namespace
