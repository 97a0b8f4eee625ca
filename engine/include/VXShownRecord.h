// SVX_SHOWN_POSITION: the record the host callback's first value points at
// for a shown frame (EVX_HOST_FRAME_SHOWN) and for the range end
// (EVX_HOST_PAST_RANGE_END). Filled on the preview consumer's thread, read by
// the host during the callback.
#pragma once

#include <cstdint>

#include "VXTextFunc.h"

struct SVX_SHOWN_POSITION {
    int32_t position = -1; // -1 none
    SVX_MTIME time;
    // The preview request the frame answers: CVXInterface::GetPreviewGeneration
    // when the frame was made. A frame made before a seek or a switch may be
    // shown after it; its generation tells the host it is about the earlier
    // request. 0 for a frame the preview did not make.
    uint32_t generation = 0;
};
