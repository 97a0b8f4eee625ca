// SVX_AV_INFO: what an engine producer reports of its media (frame rate,
// duration, path, and the last video and audio stream found). A plain record
// the media-information object is made from; copied freely between threads.
#pragma once

#include <cstdint>
#include <string>

#include "VXTextFunc.h"

struct SVX_AV_VIDEO_INFO {
    int32_t width = 0;
    int32_t height = 0;
    std::string codec;
    int32_t aspectNum = 0;
    int32_t aspectDen = 0;
    int64_t bitRate = 0;
    int32_t colorTransfer = 0;
};

struct SVX_AV_AUDIO_INFO {
    std::string codec;
    int32_t channels = 0;
    int32_t sampleRate = 0;
};

struct SVX_AV_INFO {
    float frameRate = 25.0f;
    SVX_MTIME duration{};
    std::string path;
    bool hasVideo = false;
    bool hasAudio = false;
    SVX_AV_VIDEO_INFO video;
    SVX_AV_AUDIO_INFO audio;
};
