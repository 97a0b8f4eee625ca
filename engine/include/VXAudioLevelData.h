// SVX_AUDIO_LEVEL_DATA: the host's record of an audio-level read
// (CreateAudioLevel): the engine fills the levels, one per frame in 0..256;
// the level values belong to the kind-7 handle and live until its release.
// The host may set *pCancel non-zero from another thread to stop the read.
#pragma once

#include <cstdint>

struct SVX_AUDIO_LEVEL_DATA {
    float fFrameRate = 0.0f;
    int32_t* pLevels = nullptr;
    int32_t nFrameCount = 0;
    int32_t nLevelCount = 0;
    int32_t* pCancel = nullptr;
};
