// "VXAF.STPitch": the rubberband pitch filter under our name, shifting the
// pitch of a clip's real tone by its "pitchscale", and closing without a leak
// (the program's leak check sees what a close leaves).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "VXMltTest.h"

namespace {

using vxtest::Media;
using vxtest::SmallProfile;

class PitchFilterTest : public vxtest::MltTest {
protected:
    void SetUp() override
    {
        MltTest::SetUp();
        m_profile = SmallProfile();
    }

    // The tone's frequency from the sign changes of the first channel, the
    // median over frames 4 … frames − 1 read in order (the stretcher starts
    // late and its output wavers), through the filter when given.
    double ToneFrequency(mlt_filter filter, int frames)
    {
        mlt_producer producer = mlt_factory_producer(m_profile.get(), "avformat", Media::Clip("red").c_str());
        EXPECT_NE(producer, nullptr);
        if (!producer)
            return 0;
        if (filter)
            mlt_producer_attach(producer, filter);
        std::vector<double> frequencies;
        for (int position = 0; position < frames; ++position) {
            mlt_frame frame = nullptr;
            mlt_service_get_frame(MLT_PRODUCER_SERVICE(producer), &frame, 0);
            mlt_audio_format format = mlt_audio_s16;
            void* buffer = nullptr;
            int rate = 44100; // the tone's own rate: nothing resamples
            int channels = 2;
            int samples = mlt_audio_calculate_frame_samples(25, rate, position);
            if (frame && mlt_frame_get_audio(frame, &buffer, &format, &rate, &channels, &samples) == 0 && buffer &&
                samples > 1) {
                // The first channel's samples: the pitch filter answers planar floats.
                std::vector<double> first;
                for (int i = 0; i < samples; ++i) {
                    if (format == mlt_audio_s16)
                        first.push_back(static_cast<int16_t*>(buffer)[i * channels]);
                    else if (format == mlt_audio_f32le)
                        first.push_back(static_cast<float*>(buffer)[i * channels]);
                    else if (format == mlt_audio_float)
                        first.push_back(static_cast<float*>(buffer)[i]);
                }
                int crossings = 0;
                for (size_t i = 1; i < first.size(); ++i)
                    crossings += (first[i - 1] < 0) != (first[i] < 0);
                if (position >= 4)
                    frequencies.push_back(crossings / 2.0 * rate / samples);
            }
            mlt_frame_close(frame);
        }
        if (filter)
            mlt_producer_detach(producer, filter);
        mlt_producer_close(producer);
        if (frequencies.empty())
            return 0;
        std::nth_element(frequencies.begin(), frequencies.begin() + frequencies.size() / 2, frequencies.end());
        return frequencies[frequencies.size() / 2];
    }

    vxtest::ProfilePtr m_profile;
};

TEST_F(PitchFilterTest, ScalesThePitchOfTheTone)
{
    const double plain = ToneFrequency(nullptr, 12);
    ASSERT_NEAR(plain, 440.0, 30.0);
    for (double scale : {2.0, 0.5}) {
        SCOPED_TRACE(scale);
        mlt_filter filter = mlt_factory_filter(m_profile.get(), "VXAF.STPitch", nullptr);
        ASSERT_NE(filter, nullptr);
        mlt_properties_set_double(MLT_FILTER_PROPERTIES(filter), "pitchscale", scale);
        EXPECT_NEAR(ToneFrequency(filter, 12) / plain, scale, 0.1 * scale);
        mlt_filter_close(filter);
    }
}

} // namespace
