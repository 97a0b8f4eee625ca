// The export settings records the host exchanges with the engine through
// SetExportSettings / GetExportSettings (kinds 1-4), the numeric ids the
// single-value operations address, and the frame-information record of the
// named command "GetExportFrameInfo". Plain data; any thread.
#pragma once

#include <cstdint>

#include "VXMIDefs.h"

enum EVX_EXPORT_KIND : int32_t {
    EVX_EXPORT_VIDEO = 1,
    EVX_EXPORT_AUDIO = 2,
    EVX_EXPORT_FORMAT = 3,
    EVX_EXPORT_EXTRA = 4, // stored only
};

// Store ids of the settings values.
enum EVX_EXPORT_ID : int32_t {
    EVX_EXPID_FRAME_RATE = 1,
    EVX_EXPID_CODEC = 2, // video encoder / audio codec index
    EVX_EXPID_FORMAT = 3,
    EVX_EXPID_PROFILE = 4,
    EVX_EXPID_RATE_CONTROL = 5,
    EVX_EXPID_BFRAMES = 6,
    EVX_EXPID_GOP = 7,
    EVX_EXPID_QUALITY = 8,
    EVX_EXPID_BIT_RATE = 10,
    EVX_EXPID_BUFFER_SIZE = 11,
    EVX_EXPID_SAMPLE_RATE = 12,
    EVX_EXPID_CHANNELS = 13,
    EVX_EXPID_WIDTH = 14,
    EVX_EXPID_HEIGHT = 15,
    EVX_EXPID_EXTRA_FIRST = 16, // kind 4: ids 16 .. 22
    EVX_EXPID_EXTRA_LAST = 22,
};

// Rate control of the video record.
enum EVX_EXPORT_RATE_CONTROL : int32_t {
    EVX_EXPRC_AVERAGE = 0,
    EVX_EXPRC_CONSTANT = 1,
    EVX_EXPRC_QUALITY = 2,
    EVX_EXPRC_QUALITY_MAX_RATE = 3,
};

// Kind 1.
struct SVX_EXPORT_VIDEO {
    int32_t rateControl = 0;
    int32_t profile = 0;    // 0 baseline, 1 main, other: none
    int32_t bitRate = 0;    // kbit/s
    int32_t bufferSize = 0; // kbit
    int32_t quality = 0;
    int32_t gop = 0;
    int32_t bFrames = 0;
    double frameRate = 0.0; // 0 keeps the profile's rate
    int32_t width = 0;
    int32_t height = 0;
    uint8_t encoder = 0;    // 0 "mpeg4", 1 "libx264", 2 "h264_nvenc", 3 "h264_qsv"
};

// Kind 2.
struct SVX_EXPORT_AUDIO {
    int32_t rateControl = 0; // 0, 1 bit rate; 2 and more quality
    int32_t channels = 0;    // 0 keeps the default
    int32_t sampleRate = 0;  // Hz; 0 keeps the default
    int32_t bitRate = 0;     // kbit/s
    int32_t quality = 0;
    uint8_t codec = 0;       // 0 AAC, 1 MP3
};

// Kind 3.
struct SVX_EXPORT_FORMAT {
    uint8_t format = 0; // 2: audio only
};

// Kind 4: ids 16 .. 22 in order.
struct SVX_EXPORT_EXTRA {
    int32_t values[7] = {4, 4, 4, 4, 4, 2, 2};
};

// One exported frame as "GetExportFrameInfo" hands it over. The picture (an
// RGBA copy of every 40th frame while preview images are wanted, else none)
// passes to the receiver, who frees it with std::free.
struct SVX_EXPORT_FRAME_INFO {
    int32_t position = 0; // from the start of the exported range
    int32_t last = 0;     // the exported producer's length - 1
    SVX_IMGDATA image;
    // 1: the export failed (the encoder could not write, a frame's effects
    // could not be drawn, or the export could not start).
    int32_t failed = 0;
};
