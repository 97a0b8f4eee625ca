/*
 * Repeats the start frame of a play by seeking the producer back as that frame is made, until the
 * copies run out. Arm sets producer, position and count under the mutex; Mark uses them up and
 * then clears the producer and position, and Disarm clears them early. Repeats get SilentAudio on
 * their audio stack, which swaps their sound for zeros when it is asked for.
 */
#include "VXPlayLead.h"

#include <cstring>

void CVXPlayLead::Arm(mlt_producer producer, int position)
{
    std::lock_guard lock(m_mutex);
    m_producer = position >= 0 ? producer : nullptr;
    m_nPosition = m_producer ? position : -1;
    m_nCopies = kCopies;
}

void CVXPlayLead::Disarm()
{
    std::lock_guard lock(m_mutex);
    m_producer = nullptr;
    m_nPosition = -1;
    m_nCopies = 0;
}

void CVXPlayLead::Mark(mlt_frame frame)
{
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    if (std::this_thread::get_id() == m_owner || mlt_properties_get_double(properties, "_speed") == 0)
        return;
    bool copy = false;
    {
        std::lock_guard lock(m_mutex);
        if (!m_producer)
            return;
        if (mlt_frame_get_position(frame) != m_nPosition) {
            m_producer = nullptr;
            m_nPosition = -1;
            return;
        }
        // Read before the count falls: with kCopies 3 it stands at 3, 2, 1, 0 over four frames, so
        // the first keeps its sound, the next three are silent, and the fourth seeks no more.
        copy = m_nCopies < kCopies;
        // The producer has moved past this frame: back to it, its next frame
        // is this position again.
        if (m_nCopies-- > 0) {
            mlt_producer_seek(m_producer, m_nPosition);
        } else {
            m_producer = nullptr;
            m_nPosition = -1;
        }
    }
    if (copy)
        mlt_frame_push_audio(frame, reinterpret_cast<void*>(SilentAudio));
}

int CVXPlayLead::SilentAudio(mlt_frame frame, void** buffer, mlt_audio_format* format, int* frequency, int* channels,
                             int* samples)
{
    // Already popped off the audio stack, this callback reaches the frame's real sound here, which
    // gives the format and size the silence must match.
    const int error = mlt_frame_get_audio(frame, buffer, format, frequency, channels, samples);
    const int size = error || !*buffer || *samples <= 0 ? 0 : mlt_audio_format_size(*format, *samples, *channels);
    void* silence = size > 0 ? mlt_pool_alloc(size) : nullptr;
    if (!silence)
        return error;
    std::memset(silence, 0, static_cast<size_t>(size));
    mlt_frame_set_audio(frame, silence, *format, size, mlt_pool_release);
    *buffer = silence;
    return 0;
}
