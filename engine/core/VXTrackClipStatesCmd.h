// The engine's side of "GetTrackClipStates" (VXTrackClipStates.h), which
// the interface object registers beside the named commands of its table.
#pragma once

#include "VXValue.h"

VXValue VXI_GetTrackClipStates(VXValue argument);
