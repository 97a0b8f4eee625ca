// CVXVolumeFilter: the "VXAF.Volume" filter service: scales a frame's audio by
// its "level" in dB (-96 ... 24, clamped; 0 when unset) or silences it while
// "mute" is set. "level" is read at the frame's position in the filter: a
// plain value (gain), or the keys of an engine fade, which apply only while
// the fade length "ivalue" is above 0 (keys before the filter's start stay
// there). When the engine published a key-frame list as "ani_kfrm" (gain
// key frames), its "level" at that position wins, read under the service
// lock of the clip's parent as the engine changes it. The properties are read
// when the frame's audio is fetched, so changes apply from the next fetched
// frame. Stateless; any thread.
#pragma once

#include <framework/mlt.h>

class CVXVolumeFilter {
public:
    static constexpr double kMinLevel = -96.0;
    static constexpr double kMaxLevel = 24.0;

    // The service's init callback: (profile, type, id, argument).
    static void* Create(mlt_profile profile, mlt_service_type type, const char* id,
                        const void* argument);


private:
    // The level in dB at position: key frames, fade keys or the plain value.
    static double Level(mlt_filter filter, mlt_frame frame, int position);
    static mlt_frame Process(mlt_filter filter, mlt_frame frame);
    static int GetAudio(mlt_frame frame, void** buffer, mlt_audio_format* format, int* frequency,
                        int* channels, int* samples);
};
