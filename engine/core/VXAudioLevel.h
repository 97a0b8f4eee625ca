// CVXAudioLevel: reads one level per frame of a clip's sound (0 silence ..
// 230 full scale, at most 256) for drawing waveforms; interface object kind
// 7. Owned by its kind-7 handle (or by CreateAudioLevel until it hands it
// out); reads once on the user-interface thread, while the host may cancel
// through the record from another thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <framework/mlt.h>

#include "VXAudioLevelData.h"
#include "VXDefs.h"

class CVXMIProducer;
class CVXMIProfile;

class VX_API CVXAudioLevel {
public:
    // profile: the preview profile (not owned); source: the clip's producer,
    // read for its service and resource only.
    CVXAudioLevel(CVXMIProfile* profile, std::unique_ptr<CVXMIProducer> source);
    CVXAudioLevel(const CVXAudioLevel&) = delete;
    CVXAudioLevel& operator=(const CVXAudioLevel&) = delete;
    ~CVXAudioLevel();

    // Levels of frames start..end - 1 (start == end: the whole clip) into
    // record; 1 on success. 0, with the record emptied, on an audio error, a
    // cancel request or a second call.
    int Read(SVX_AUDIO_LEVEL_DATA& record, int start, int end);

    // --- Sample arithmetic (one block of 16-bit mono samples per frame) ---
    // The level of a block in 0.0 .. about 1.14 (1 for full scale).
    static double AudioLevelOfBlock(const int16_t* samples, int count);
    // The stored form: trunc(level x 230.4), at most 256.
    static int StoredLevel(double level);
    // count samples of format (s32, float, s32le, f32le or u8) to 16-bit into
    // target; format becomes mlt_audio_s16. 0 (nothing changed) for others.
    static int ConvertSamples(mlt_audio_format& format, const void* source, int count, int16_t* target);
    // One channel of samples from a block of channels into mono (its format
    // in format, possibly turned into mlt_audio_s16): six channels are mixed
    // down, other layouts give their first channel. 0 for an unknown format.
    static int DownmixSamples(mlt_audio_format& format, int channels, const void* source, int samples,
                              std::vector<uint8_t>& mono);

private:
    // The block of one frame as 16-bit mono into m_block; 0 when unusable.
    int MonoBlock(mlt_audio_format format, int channels, const void* audio, int samples);

    CVXMIProfile* m_pProfile = nullptr;
    std::unique_ptr<CVXMIProducer> m_pSource;
    std::unique_ptr<CVXMIProducer> m_pDecoder;
    std::vector<int32_t> m_levels;
    // Scratch blocks reused from frame to frame.
    std::vector<uint8_t> m_mono;
    std::vector<int16_t> m_block;
};
