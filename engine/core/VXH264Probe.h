// The H.264 hardware-decoder probe of the engine start: tries the device
// types of a table in order and answers the name of the first one whose
// device opens. Stateless; user-interface thread (start-up).
#pragma once

#include "VXDefs.h"

extern "C" {
#include <libavutil/hwcontext.h>
#include <libavutil/pixfmt.h>
}

struct SVX_HWDECODE_ROW {
    AVHWDeviceType deviceType;
    AVPixelFormat pixelFormat; // the hardware format of that device type
    const char* name;          // also the device string asked for
};

// cuda, d3d11va, dxva2, tried in this order.
extern VX_API const SVX_HWDECODE_ROW g_vxH264DecodeRows[3];

// The name of the first row whose H.264 decoder configuration matches and
// whose device opens, or null when none does (or there is no H.264 decoder).
// The device opened for the test is freed again.
VX_API const char* VXEG_ProbeH264Decoder(const SVX_HWDECODE_ROW* rows, int count);
