// CVXIFAVProperty: the media information of a clip (path, duration, the video
// and audio stream facts) that GetClipAVProperty hands to the host, which
// reads it and gives it back through ReleaseAVProperty. The records below are
// exchanged by value; their text pointers point into the object that filled
// them. User-interface thread.
#pragma once

#include <cstdint>

#include "VXTextFunc.h"

struct SVX_VIDEO_PROPERTY {
    float fFrameRate = 0.0f;
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    int32_t nAspectNum = 0; // display aspect, terms of at most 255
    int32_t nAspectDen = 0;
    int32_t nColorTransfer = 0;
    int32_t nBitRate = 0;
    const char* pszCodec = nullptr;
};

struct SVX_AUDIO_PROPERTY {
    int32_t nChannels = 0;
    int32_t nSampleRate = 0;
    const char* pszCodec = nullptr;
};

struct SVX_AV_PROPERTY {
    const char* pszPath = nullptr;
    SVX_VIDEO_PROPERTY* pVideo = nullptr;
    SVX_AUDIO_PROPERTY* pAudio = nullptr;
    SVX_MTIME duration{};
};

class CVXIFAVProperty {
public:
    // Path and duration copied, then the stream records given; 0 (and the
    // object left empty) for a null record or path or a refused stream record.
    virtual int SetInfo(const SVX_AV_PROPERTY* info) = 0;
    // Copies the record (codec name included); 0 for a null record or codec.
    virtual int SetAudioInfo(const SVX_AUDIO_PROPERTY* audio) = 0;
    virtual int SetVideoInfo(const SVX_VIDEO_PROPERTY* video) = 0;
    // Fills out with pointers into this object (a stream whose codec name is
    // empty is reported as null), valid until the next change; 0 (out
    // zeroed) while neither stream is known.
    virtual int GetInfo(SVX_AV_PROPERTY* out) = 0;
    virtual void Clear() = 0;
    virtual ~CVXIFAVProperty() = default;
};
