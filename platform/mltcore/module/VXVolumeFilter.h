// CVXVolumeFilter: the "VXAF.Volume" filter service: scales a frame's audio by
// its "level" in dB (-96 ... 12, clamped; 0 when unset) or silences it while
// "mute" is set. The properties are read when the frame's audio is fetched,
// so changes apply from the next fetched frame. Stateless; any thread.
#pragma once

#include <framework/mlt.h>

class CVXVolumeFilter {
public:
    static constexpr double kMinLevel = -96.0;
    static constexpr double kMaxLevel = 12.0;

    // The service's init callback: (profile, type, id, argument).
    static void* Create(mlt_profile profile, mlt_service_type type, const char* id,
                        const void* argument);

    // The factory the audio samples are multiplied by for a filter's properties.
    static double Gain(mlt_properties properties);

private:
    static mlt_frame Process(mlt_filter filter, mlt_frame frame);
    static int GetAudio(mlt_frame frame, void** buffer, mlt_audio_format* format, int* frequency,
                        int* channels, int* samples);
};
