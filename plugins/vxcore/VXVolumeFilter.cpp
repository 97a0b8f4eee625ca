#include "VXVolumeFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "VXMIAniKeyFrame.h"

namespace {

// Scales count samples of type T in place, saturating integer samples.
template <typename T>
void Scale(void* buffer, int64_t count, double gain)
{
    T* sample = static_cast<T*>(buffer);
    for (int64_t i = 0; i < count; ++i) {
        const double value = std::nearbyint(sample[i] * gain);
        sample[i] = static_cast<T>(std::clamp(value, double(std::numeric_limits<T>::min()),
                                              double(std::numeric_limits<T>::max())));
    }
}

template <>
void Scale<float>(void* buffer, int64_t count, double gain)
{
    float* sample = static_cast<float*>(buffer);
    for (int64_t i = 0; i < count; ++i)
        sample[i] = static_cast<float>(sample[i] * gain);
}

// Unsigned 8-bit samples are centred on 128.
void ScaleU8(void* buffer, int64_t count, double gain)
{
    uint8_t* sample = static_cast<uint8_t*>(buffer);
    for (int64_t i = 0; i < count; ++i)
        sample[i] = static_cast<uint8_t>(
            std::clamp(128.0 + std::nearbyint((sample[i] - 128.0) * gain), 0.0, 255.0));
}

double Clamped(double level)
{
    if (!std::isfinite(level))
        return 0.0;
    return std::clamp(level, CVXVolumeFilter::kMinLevel, CVXVolumeFilter::kMaxLevel);
}

// "level" at position: a fade's keys (read without a length, so that a key
// before the start stays before it) while its length is above 0, else the
// plain value.
double PropertyLevel(mlt_properties properties, int position)
{
    if (mlt_properties_is_anim(properties, "level")) {
        // A fade of no length changes nothing, whatever its keys say.
        if (mlt_properties_get_int(properties, "ivalue") <= 0)
            return 0.0;
        return mlt_properties_anim_get_double(properties, "level", position, 0);
    }
    return mlt_properties_get_double(properties, "level");
}

double FromLevel(double level)
{
    return std::pow(10.0, Clamped(level) / 20.0);
}

} // namespace

void* CVXVolumeFilter::Create(mlt_profile, mlt_service_type, const char*, const void*)
{
    mlt_filter filter = mlt_filter_new();
    if (!filter)
        return nullptr;
    filter->process = Process;
    mlt_properties properties = MLT_FILTER_PROPERTIES(filter);
    mlt_properties_set_double(properties, "level", 0.0);
    mlt_properties_set_int(properties, "mute", 0);
    return filter;
}

double CVXVolumeFilter::Level(mlt_filter filter, mlt_frame frame, int position)
{
    mlt_properties properties = MLT_FILTER_PROPERTIES(filter);
    mlt_service_lock(MLT_FILTER_SERVICE(filter));
    double level = PropertyLevel(properties, position);
    mlt_service_unlock(MLT_FILTER_SERVICE(filter));

    // The engine swaps or frees "ani_kfrm" only under the lock of the clip's
    // parent: the list is fetched and read under it.
    mlt_producer producer = mlt_frame_get_original_producer(frame);
    mlt_producer parent = producer ? mlt_producer_cut_parent(producer) : nullptr;
    if (parent)
        mlt_service_lock(MLT_PRODUCER_SERVICE(parent));
    if (auto* keys = static_cast<CVXMIAniKeyFrame*>(mlt_properties_get_data(properties, "ani_kfrm", nullptr)))
        level = keys->GetKeyFrameIntValue("level", position);
    if (parent)
        mlt_service_unlock(MLT_PRODUCER_SERVICE(parent));
    return level;
}

mlt_frame CVXVolumeFilter::Process(mlt_filter filter, mlt_frame frame)
{
    mlt_frame_push_audio(frame, filter);
    mlt_frame_push_audio(frame, reinterpret_cast<void*>(GetAudio));
    return frame;
}

int CVXVolumeFilter::GetAudio(mlt_frame frame, void** buffer, mlt_audio_format* format,
                              int* frequency, int* channels, int* samples)
{
    auto filter = static_cast<mlt_filter>(mlt_frame_pop_audio(frame));
    const int error = mlt_frame_get_audio(frame, buffer, format, frequency, channels, samples);
    if (error || !*buffer || *samples <= 0 || *channels <= 0)
        return error;

    const double gain = mlt_properties_get_int(MLT_FILTER_PROPERTIES(filter), "mute")
                            ? 0.0
                            : FromLevel(Level(filter, frame, mlt_filter_get_position(filter, frame)));
    if (gain == 1.0)
        return 0;

    // Every sample scales alike, so planar and interleaved layouts are one case.
    const int64_t count = int64_t(*samples) * *channels;
    switch (*format) {
    case mlt_audio_s16:
        Scale<int16_t>(*buffer, count, gain);
        break;
    case mlt_audio_s32:
    case mlt_audio_s32le:
        Scale<int32_t>(*buffer, count, gain);
        break;
    case mlt_audio_float:
    case mlt_audio_f32le:
        Scale<float>(*buffer, count, gain);
        break;
    case mlt_audio_u8:
        ScaleU8(*buffer, count, gain);
        break;
    default:
        mlt_log_warning(MLT_FILTER_SERVICE(filter), "[VXAF.Volume] audio format %d left as it is\n",
                        int(*format));
        break;
    }
    return 0;
}
