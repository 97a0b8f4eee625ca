// What every service of the raster module shares: counted pixel buffers that
// frames borrow, the argument forms, default lengths and the set of live
// producers a proxy may name. Free functions and small records; any thread.
#pragma once

#include <framework/mlt.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "VXGeometry.h"

// Pixels of one picture: width x height 32-bit pixels, rows top-down, no
// padding. Counted: a frame that borrows them holds a reference until it
// closes, so a producer that resizes or redraws makes new pixels instead of
// touching what a queued frame still shows.
struct CVXDRPixels {
    CVXDRPixels(const CVXDRPixels&) = delete;
    CVXDRPixels& operator=(const CVXDRPixels&) = delete;
    CVXDRPixels() = default;
    ~CVXDRPixels();

    uint8_t* data = nullptr;
    int32_t bytes = 0;
    ST_SIZE size;
    // Names what the pixels show: a new number after each whole drawing by
    // their picture, 0 while unknown (anyone may be drawing). Frames carry it
    // so that a reader may keep what it made of the same picture (a texture).
    std::atomic<uint64_t> serial{0};
};
using VXDRPixelsRef = std::shared_ptr<CVXDRPixels>;

// New pixels of size (zeroed when zero is set); null for an empty size or
// when memory runs out.
VXDRPixelsRef VXDR_NewPixels(const ST_SIZE& size, bool zero);

// A serial never handed out before (never 0); any thread.
uint64_t VXDR_NextSerial();

// Makes pixels the frame's image (format rgba) without a copy: the frame
// holds one reference under name until it closes. With writable a copy from
// the framework's pool is handed out instead, so that no one writes into
// pixels later frames share. A shared image with a serial also gets the
// frame's "vx.picture_serial" and "vx.picture_at" (its address), which
// readers compare with the image they are given. Answers the image, null
// when memory runs out.
uint8_t* VXDR_GiveToFrame(mlt_frame frame, const VXDRPixelsRef& pixels, int writable,
                          const char* name = "_vxdr.pixels");

// Any counted object a frame keeps alive until it closes.
void VXDR_HoldOnFrame(mlt_frame frame, const char* name, std::shared_ptr<void> object);

// The picture argument "mode:path": the mode is the decimal number before the
// first ":" (text that is no number reads 0), the path all after it. A text
// without ":" or beginning with "/" is a bare path of mode 0: the framework's
// loader hands picture files over so. Answers 0 for a missing or empty text.
int VXDR_ParsePictureArgument(const char* text, int& mode, std::string& path);

// The proxy argument "mode:source:length".
struct SVX_DR_PROXY_ARG {
    int32_t mode = 0;
    int64_t source = 0; // the source's framework producer handle, as a number
    int32_t length = -1; // -1: the source's own length
};
// 1 when text holds exactly two ":", else 0. Each field reads as a decimal
// number (text that is no number reads 0).
int VXDR_ParseProxyArgument(const char* text, SVX_DR_PROXY_ARG& arg);

// Seconds the host gives producers of key (section 4) without a length of
// their own; 4 when there is no engine or it has no value.
int VXDR_DefaultSeconds(int key);
// seconds x fps to the nearest whole frame, halves away from zero.
int VXDR_FramesOf(double seconds, double fps);
// Sets "length" and "out" (length - 1).
void VXDR_SetLength(mlt_properties properties, int length);

// Producers of this module that proxies may name. Register when made,
// unregister before closing; Acquire answers the producer with one more
// reference when number names a live registered producer that carries the
// data property need, else null.
void VXDR_RegisterLive(mlt_producer producer);
void VXDR_UnregisterLive(mlt_producer producer);
mlt_producer VXDR_AcquireLive(int64_t number, const char* need);

// Frame properties every producer of the module sets. Every picture of the
// module is progressive, and says so before its image is asked for: MLT's
// deinterlacer otherwise takes the neighbouring frames to deinterlace it and
// hands on its 4:2:2 bytes under the format it was asked for.
void VXDR_SetFrameBasics(mlt_frame frame, mlt_producer producer, bool aspect);
