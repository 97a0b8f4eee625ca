// The time-warp producer "VXSERVICE.TimeWarp": plays a media file at another
// speed, forwards or backwards. Its argument is "<speed>:<media>" (the speed a
// C-locale decimal number; an argument without ":" is the media whole). It
// wraps a clip producer of the media ("abnormal", made with a profile whose
// frame rate is the project's divided by the speed), seeks that clip itself
// for every frame, declares the audio's frequency times the speed (the
// resampler downstream then plays the samples faster or slower), reverses the
// audio for negative speeds and, with "warp_pitch", keeps the pitch through
// "VXAF.STPitch". Setting "set_warp_speed" with "set_warp_speed_value"
// (percent) re-times it at its next frame. "HPDCBack" answers message 2: the
// media position that a position of the warped clip shows.
//
// The producer owns a private record (its child) with the clip producer; each
// clip producer owns its profile, so frames made before a re-timing, which
// keep their clip producer, keep its profile too, and their audio keeps the
// speed they were made at. Frames and re-timing run on the consumer thread
// inside the framework's get-frame, which holds the producer's service lock;
// the record's own lock lets message 2 and the property listeners on other
// threads read what a re-timing replaces, and its pass lock keeps a
// listener's copy of "length", "in" or "out" apart from a re-timing's sets
// (a name set on another thread meanwhile passes when the re-timing ends).
#pragma once

#include <cstdint>

#include <framework/mlt.h>

// The service's init callback: (profile, type, id, "<speed>:<media>"). Null
// without an argument, for a speed whose clip frame rate cannot be expressed,
// or when the media does not open.
mlt_producer VXGLVF_TimeWarpProducerInit(mlt_profile profile, mlt_service_type type, const char* id, char* arg);

// The producer's get-frame callback; always 0.
int VXGLVF_TimeWarpGetFrame(mlt_producer producer, mlt_frame_ptr frame, int index);

// The audio callback pushed on each frame with audio.
int VXGLVF_TimeWarpGetAudio(mlt_frame frame, void** buffer, mlt_audio_format* format, int* frequency,
                            int* channels, int* samples);

// The producer's close callback.
void VXGLVF_TimeWarpClose(mlt_producer producer);

// Replaces the clip producer by one for percent / 100 (0 counts as 100); 1 on
// success. Without a new clip producer (0) the producer hands out empty
// frames. Consumer thread, inside the producer's get-frame.
int VXGLVF_TimeWarpSetSpeed(mlt_producer producer, int percent);

// "property-changed" listeners, keyed by the time-warp producer's record
// (its child): its own properties passed to the clip producer, and the
// clip's passed back.
void VXGLVF_TimeWarpPropertyChanged(mlt_properties owner, void* producer, mlt_event_data data);
void VXGLVF_TimeWarpClipPropertyChanged(mlt_properties owner, void* producer, mlt_event_data data);

// "HPDCBack": message 2 with (int* position, double* rate or null, int*
// media position) answers 1 and the media position at rate (the producer's
// frame rate when null); 0 for other messages. Any thread.
int VXGLVF_TimeWarpMessage(mlt_producer producer, uint32_t message, void* position, void* rate, void* result);
