#include "VXRestSound.h"

#include <cstring>

namespace {

int NoSamples(mlt_frame frame, void** buffer, mlt_audio_format* format, int* frequency, int* channels, int* samples)
{
    // The producers' getters below are never called: left on the stack, the
    // consumer's own read of the sound would call them after its read-ahead
    // thread's read ended here.
    mlt_deque stack = MLT_FRAME_AUDIO_STACK(frame);
    while (mlt_deque_count(stack) > 0)
        mlt_deque_pop_back(stack);
    if (*format == mlt_audio_none)
        *format = mlt_audio_s16;
    if (*frequency <= 0)
        *frequency = 48000;
    if (*channels <= 0)
        *channels = 2;
    // The frame keeps a buffer with room for one sample: the consumer's read
    // of the sound after its read-ahead thread's finds it there (without it
    // the framework makes a frame's time of silence), and no reader is handed
    // a null buffer.
    const int size = *channels * 4;
    void* room = mlt_pool_alloc(size);
    if (room)
        std::memset(room, 0, size);
    mlt_frame_set_audio(frame, room, *format, size, mlt_pool_release);
    *buffer = room;
    *samples = 0;
    return room ? 0 : 1;
}

} // namespace

void VXI_SilenceFrame(mlt_frame frame) { mlt_frame_push_audio(frame, reinterpret_cast<void*>(NoSamples)); }
