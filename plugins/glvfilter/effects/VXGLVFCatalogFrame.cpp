// Per-frame values of the catalogue class (backgrounds' and shapes' time,
// duration and clock time) and the thumbnail overrides of six shapes. Run by
// the chain after RefreshParams on the kept object (consumer thread).
#include <algorithm>
#include <cmath>

#include "VXGLVFCatalogEffect.h"

void CVXGLVFCatalogEffect::FindFrameFields()
{
    m_frameFields = std::make_unique<FrameFields>();
    FrameFields& f = *m_frameFields;
    const auto at = [this](const char* name) { return Find(name); };
    f.time = at("iTime");
    f.duration = at("u_duration");
    f.effectDuration = at("u_effect_duration");
    f.barHeight = at("u_bar_height");
    f.speed = at("time_speed");
    f.showLast = at("u_show_last");
}

void CVXGLVFCatalogEffect::SetFrame(mlt_frame frame)
{
    if (m_row.frame == EVXGLVF_FRAME_NONE && m_row.thumb == EVXGLVF_THUMB_NONE)
        return;
    if (!m_frameFields)
        FindFrameFields();
    const FrameFields& fields = *m_frameFields;
    const auto field = [this](int k) { return k >= 0 ? &m_values[k].f[0] : nullptr; };
    float* time = field(fields.time);
    float* duration = field(fields.duration);
    mlt_producer producer = frame ? mlt_frame_get_original_producer(frame) : nullptr;
    const double fps = producer ? mlt_producer_get_fps(producer) : 0.0;
    // Without a source producer or a frame rate the values stay at 0.
    const bool timed = producer && fps > 0.0 && std::isfinite(fps);
    const double p = timed ? static_cast<double>(mlt_frame_original_position(frame)) : 0.0;
    if (time) {
        switch (m_row.frame) {
        case EVXGLVF_FRAME_TIME25:
            *time = timed ? static_cast<float>(static_cast<int>(p / fps * 25.0 + 0.5) / 25.0) : 0.0f;
            break;
        case EVXGLVF_FRAME_TIME:
        case EVXGLVF_FRAME_TIMEDURATION: *time = timed ? static_cast<float>(p / fps) : 0.0f; break;
        case EVXGLVF_FRAME_CLOCK: {
            const int32_t* speed = fields.speed >= 0 ? &m_values[fields.speed].i : nullptr;
            float seconds = 0.0f;
            if (timed) {
                const double since = std::max(p - static_cast<double>(mlt_producer_get_in(producer)), 0.0);
                seconds = static_cast<float>(since / fps);
            }
            *time = std::trunc(static_cast<float>(speed ? *speed : 0) * seconds);
            break;
        }
        default: break;
        }
    }
    if (duration && m_row.frame == EVXGLVF_FRAME_TIMEDURATION)
        *duration = timed ? static_cast<float>((mlt_producer_get_length(producer) - 1) / fps) : 0.0f;
    if (m_row.thumb == EVXGLVF_THUMB_NONE || !producer)
        return;
    const int mode = mlt_properties_get_int(MLT_PRODUCER_PROPERTIES(producer), "SVMode");
    if (mode != 1 && mode != 2)
        return;
    float* effectDuration = field(fields.effectDuration);
    float* barHeight = field(fields.barHeight);
    auto set = [](float* field, float value) {
        if (field)
            *field = value;
    };
    switch (m_row.thumb) {
    case EVXGLVF_THUMB_OPTICALFLARES: set(time, 0.5f); break;
    case EVXGLVF_THUMB_PROGRESSBAR:
    case EVXGLVF_THUMB_PROGRESSBAR02: {
        const float* span = m_row.thumb == EVXGLVF_THUMB_PROGRESSBAR ? effectDuration : duration;
        set(time, span ? *span * 0.5f : 0.0f);
        if (barHeight && *barHeight <= 0.02f)
            *barHeight = 0.03f;
        break;
    }
    case EVXGLVF_THUMB_PROGRESSCIRCLE:
    case EVXGLVF_THUMB_SPARKLINE:
        set(time, 0.56f);
        set(effectDuration, 1.0f);
        break;
    case EVXGLVF_THUMB_SPARKCIRCLE:
        set(time, 0.8f);
        set(effectDuration, 1.0f);
        if (fields.showLast >= 0)
            m_values[fields.showLast].i = 1;
        break;
    default: break;
    }
}
