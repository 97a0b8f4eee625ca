// CVXIFFrame: the editing engine's frame object as the graphics device reads
// it: the picture of the frame being shown, fetched in a chosen format. The
// engine implements it; the graphics device's frame (CVXGPFrame) owns the one
// it is given and deletes it. Used under the engine's preview lock.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGeometry.h"

enum EVX_FRAME_FORMAT : int32_t {
    EVX_FRAME_FORMAT_RGB = 1,
    EVX_FRAME_FORMAT_RGBA = 2,
    EVX_FRAME_FORMAT_YUV422 = 3,
    EVX_FRAME_FORMAT_YUV420P = 4,
};

enum EVX_COLOR_SPACE : int32_t {
    EVX_COLOR_SPACE_NONE = 0,
    EVX_COLOR_SPACE_BT601 = 1,
    EVX_COLOR_SPACE_BT709 = 2,
};

// The fetched picture; it belongs to the frame object and stays valid until
// the next LoadImage or the frame object's deletion.
struct SVX_FRAME_IMAGE {
    int32_t nColorOrder = 0; // the frame's "rgb_corder"
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    int32_t nStride = 0;  // bytes per row of the first plane
    int32_t nUOffset = 0; // YUV 4:2:0 planar only, from the first plane
    int32_t nVOffset = 0;
    const unsigned char* pPixels = nullptr;
};

class CVXIFFrame {
public:
    virtual ~CVXIFFrame() = default;

    // EVX_FRAME_FORMAT; 0 for any other format and when that format is the one
    // already fetched. 1 after asking the frame, with or without a picture.
    virtual int LoadImage(int format) = 0;
    // Null while no picture is held.
    virtual const SVX_FRAME_IMAGE* GetImage() = 0;
    // The held picture's size, else the size asked for the frame; 1.
    virtual int GetSize(ST_SIZE* size) = 0;
    // EVX_COLOR_SPACE; *fullRange gets 1 for a full-range frame, else 0.
    virtual int GetColorSpace(int* fullRange) = 0;
};
