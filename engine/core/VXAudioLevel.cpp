#include "VXAudioLevel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "VXLog.h"
#include "VXMIProducer.h"
#include "VXMIProfile.h"
#include "VXSourceText.h"

namespace {

// What each frame asks of the framework; producers may answer otherwise.
constexpr int kRequestFrequency = 48000;
constexpr int kRequestChannels = 1;
constexpr int kRequestSamples = 100;
// Frames between two looks at the cancel flag.
constexpr int kCancelPeriod = 50;
// Samples of a block that count towards its level.
constexpr int kBlockSamples = 100;
constexpr double kLevelScale = 230.4;
constexpr int kLevelLimit = 256;

int SampleBytes(mlt_audio_format format)
{
    switch (format) {
    case mlt_audio_s16:
        return 2;
    case mlt_audio_s32:
    case mlt_audio_float:
    case mlt_audio_s32le:
    case mlt_audio_f32le:
        return 4;
    case mlt_audio_u8:
        return 1;
    default:
        return 0;
    }
}

bool IsPlanar(mlt_audio_format format)
{
    return format == mlt_audio_s32 || format == mlt_audio_float;
}

// One row of the level curve: from dB on, level = (dB - from) x slope + base.
struct LevelRow {
    float from;
    float slope;
    float base;
};

constexpr LevelRow kLevelRows[] = {
    {-20.0f, 0.025f, 0.5f}, {-30.0f, 0.02f, 0.3f}, {-40.0f, 0.015f, 0.15f},
    {-50.0f, 0.0075f, 0.075f}, {-60.0f, 0.005f, 0.025f}, {-70.0f, 0.0025f, 0.0f},
};

double LevelOfDecibels(double dB)
{
    if (std::fabs(dB) <= 0.001)
        return 1.0;
    for (const LevelRow& row : kLevelRows)
        if (dB >= row.from)
            return (dB - row.from) * row.slope + row.base;
    return 0.0;
}

// The six-channel mix (FL, FR, C, LFE, SL, SR; the LFE not used): the larger
// of the mixed left and right, limited to the format's range.
template <typename Sample>
void MixSixChannels(const Sample* source, int samples, bool planar, Sample* mono, double low, double high)
{
    for (int k = 0; k < samples; ++k) {
        const auto at = [&](int channel) -> double {
            return planar ? source[static_cast<size_t>(channel) * samples + k] : source[static_cast<size_t>(k) * 6 + channel];
        };
        const double centre = 0.707 * at(2);
        const double left = std::clamp(at(0) + centre + 0.5 * at(4), low, high);
        const double right = std::clamp(at(1) + centre + 0.5 * at(5), low, high);
        mono[k] = static_cast<Sample>(std::max(left, right));
    }
}

// A producer whose media lists its streams and none of them is sound (a
// still picture, a silent video): there are no levels to read. Producers
// that list no streams (generators) are read.
bool ListsNoSound(mlt_properties properties)
{
    const int count = properties ? mlt_properties_get_int(properties, "meta.media.nb_streams") : 0;
    for (int n = 0; n < count; ++n) {
        const std::string key = "meta.media." + std::to_string(n) + ".stream.type";
        const char* kind = mlt_properties_get(properties, key.c_str());
        if (kind && std::strcmp(kind, "audio") == 0)
            return false;
    }
    return count > 0;
}

} // namespace

CVXAudioLevel::CVXAudioLevel(CVXMIProfile* profile, std::unique_ptr<CVXMIProducer> source)
    : m_pProfile(profile), m_pSource(std::move(source))
{
}

CVXAudioLevel::~CVXAudioLevel() = default;

double CVXAudioLevel::AudioLevelOfBlock(const int16_t* samples, int count)
{
    // Silence is decided from the whole block: a loud block whose first
    // sample lies on a zero crossing is not silent.
    const int m = std::min(count, kBlockSamples);
    if (!samples || m <= 0)
        return 0.0;
    double x = 0.0;
    int64_t sum = 0;
    int run = 0;
    bool clipped = false;
    for (int i = 0; i < m; ++i) {
        const int v = std::abs(static_cast<int>(samples[i])) / 128;
        sum += v;
        run = v == 128 ? run + 1 : 0;
        if (run > 10) {
            clipped = true;
            break;
        }
    }
    if (!clipped && sum == 0)
        return 0.0;
    x = clipped ? 1.0 : static_cast<double>(sum) / m * 40.0 / 42.0 / 127.0;
    return LevelOfDecibels(20.0 * std::log10(x));
}

int CVXAudioLevel::StoredLevel(double level)
{
    return std::min(static_cast<int>(std::trunc(level * kLevelScale)), kLevelLimit);
}

int CVXAudioLevel::ConvertSamples(mlt_audio_format& format, const void* source, int count, int16_t* target)
{
    if (!source || !target || count < 0)
        return 0;
    switch (format) {
    case mlt_audio_s32:
    case mlt_audio_s32le: {
        const auto* in = static_cast<const int32_t*>(source);
        for (int i = 0; i < count; ++i)
            target[i] = static_cast<int16_t>(in[i] >> 16);
        break;
    }
    case mlt_audio_float:
    case mlt_audio_f32le: {
        const auto* in = static_cast<const float*>(source);
        for (int i = 0; i < count; ++i)
            target[i] = static_cast<int16_t>(std::clamp(in[i], -1.0f, 1.0f) * 32767.0f);
        break;
    }
    case mlt_audio_u8: {
        const auto* in = static_cast<const uint8_t*>(source);
        for (int i = 0; i < count; ++i)
            target[i] = static_cast<int16_t>(in[i] * 256 - 32768);
        break;
    }
    default:
        return 0;
    }
    format = mlt_audio_s16;
    return 1;
}

int CVXAudioLevel::DownmixSamples(mlt_audio_format& format, int channels, const void* source, int samples,
                                  std::vector<uint8_t>& mono)
{
    const int bytes = SampleBytes(format);
    if (!source || bytes == 0 || samples <= 0 || channels <= 0)
        return 0;
    if (channels == 6) {
        // Interleaved 32-bit, float and 8-bit blocks are mixed as 16-bit.
        std::vector<int16_t> converted;
        if (format != mlt_audio_s16 && !IsPlanar(format)) {
            converted.resize(static_cast<size_t>(samples) * channels);
            ConvertSamples(format, source, samples * channels, converted.data());
            source = converted.data();
        }
        mono.resize(static_cast<size_t>(samples) * SampleBytes(format));
        switch (format) {
        case mlt_audio_s16:
            MixSixChannels(static_cast<const int16_t*>(source), samples, false,
                           reinterpret_cast<int16_t*>(mono.data()), -32768.0, 32767.0);
            break;
        case mlt_audio_s32:
            MixSixChannels(static_cast<const int32_t*>(source), samples, true,
                           reinterpret_cast<int32_t*>(mono.data()), -2147483648.0, 2147483647.0);
            break;
        default:
            MixSixChannels(static_cast<const float*>(source), samples, true,
                           reinterpret_cast<float*>(mono.data()), -1.0, 1.0);
            break;
        }
        return 1;
    }
    mono.resize(static_cast<size_t>(samples) * bytes);
    // A planar block holds the first channel as its first plane; mono data
    // (the format asked for) is taken as it is.
    if (channels == 1 || IsPlanar(format)) {
        std::memcpy(mono.data(), source, mono.size());
        return 1;
    }
    const auto* in = static_cast<const uint8_t*>(source);
    for (int k = 0; k < samples; ++k)
        std::memcpy(mono.data() + static_cast<size_t>(k) * bytes, in + static_cast<size_t>(k) * channels * bytes, bytes);
    return 1;
}

int CVXAudioLevel::MonoBlock(mlt_audio_format format, int channels, const void* audio, int samples)
{
    if (!DownmixSamples(format, channels, audio, samples, m_mono))
        return 0;
    m_block.resize(samples);
    if (format == mlt_audio_s16) {
        std::memcpy(m_block.data(), m_mono.data(), m_block.size() * sizeof(int16_t));
        return 1;
    }
    return ConvertSamples(format, m_mono.data(), samples, m_block.data());
}

int CVXAudioLevel::Read(SVX_AUDIO_LEVEL_DATA& record, int start, int end)
{
    if (m_pDecoder) {
        VXI_LogOut(EVX_LOG_WARNING, "CVXAudioLevel: levels are read once");
        return 0;
    }
    const auto fail = [&record, this](const char* why, int position) {
        VXI_LogOut(EVX_LOG_WARNING, "CVXAudioLevel: %s at frame %d; no levels", why, position);
        m_levels.clear();
        record.pLevels = nullptr;
        record.nFrameCount = 0;
        record.nLevelCount = 0;
        return 0;
    };
    if (!m_pSource || !m_pSource->GetPropertyHandle() || !m_pProfile)
        return fail("no source producer", start);
    if (ListsNoSound(m_pSource->GetPropertyHandle()))
        return fail("no sound in the media", start);

    const char* service = CVXSourceText::Service(m_pSource->Get("mlt_service"));
    const double warp = m_pSource->GetWarpSpeed();
    // A re-timing on the consumer's thread sets these texts anew: copies
    // under the clip's lock.
    const std::string text =
        warp != -1.0 ? CVXSourceText::WarpResource(warp, m_pSource->CopyText("warp_resource").value_or("").c_str())
                     : m_pSource->CopyText("resource").value_or("");
    m_pDecoder = std::make_unique<CVXMIProducer>(m_pProfile, service, text.c_str());
    if (!m_pDecoder->GetProducerHandle())
        return fail("the media cannot be opened again", start);

    // The range is the clip's, within what the decoder really has: a still
    // picture's decoder answers the largest length, the clip its own.
    if (start == end)
        end = m_pSource->GetLength();
    end = std::min(end, m_pDecoder->GetLength());
    const int n = end - start;
    if (start < 0 || n <= 0)
        return fail("an empty or reversed range", start);
    const float fps = static_cast<float>(m_pDecoder->GetFPS());
    m_levels.assign(n, 0);

    for (int i = start; i < end; ++i) {
        m_pDecoder->Seek(i);
        if (mlt_frame frame = m_pDecoder->GetFrame(0)) {
            mlt_audio_format format = mlt_audio_s16;
            int frequency = kRequestFrequency;
            int channels = kRequestChannels;
            int samples = kRequestSamples;
            void* audio = nullptr;
            const int error = mlt_frame_get_audio(frame, &audio, &format, &frequency, &channels, &samples);
            const bool usable = !error && audio && samples > 0 && MonoBlock(format, channels, audio, samples);
            mlt_frame_close(frame);
            if (!usable)
                return fail(error ? "an audio error" : "no usable samples", i);
            m_levels[i - start] = StoredLevel(AudioLevelOfBlock(m_block.data(), samples));
        }
        if (i % kCancelPeriod == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (record.pCancel && std::atomic_ref<int32_t>(*record.pCancel).load(std::memory_order_relaxed))
                return fail("cancelled", i);
        }
    }
    record.pLevels = m_levels.data();
    record.nFrameCount = n;
    record.nLevelCount = static_cast<int32_t>(m_levels.size());
    record.fFrameRate = fps;
    return 1;
}
