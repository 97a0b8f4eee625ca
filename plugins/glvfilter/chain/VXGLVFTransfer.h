// The gamma curve a chain must produce for the transfer characteristic its
// consumer asks for, as a gamma-curve code of the chain (VXGLVF_GAMMA_*).
// Pure apart from the frame properties it writes; the caller's thread.
#pragma once

#include <framework/mlt_types.h>

#include "VXDefs.h"

// Reads "consumer.color_trc" (a number or one of the names "smpte170m",
// "linear", "bt709", "bt2020_10bit", "bt2020_12bit") and answers the curve;
// a recognised value is written back as the number "color_trc". Anything else
// (or null properties) answers sRGB and writes nothing.
VX_API int VXGLVF_GetOutputTransfer(mlt_properties properties);
// The same curve, writing nothing: for keys of what was built for it.
VX_API int VXGLVF_PeekOutputTransfer(mlt_properties properties);
