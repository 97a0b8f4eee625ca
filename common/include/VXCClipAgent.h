// CVXCClipAgent: how the engine's text and image units reach the raster
// producer object of their clip. The raster module's producer object hangs on
// its framework producer's `child`; the engine calls SetData only under that
// producer's framework service lock, on the thread that calls the engine.
#pragma once

#include "VXBase.h"

// SetData kinds.
enum EVX_CLIPAGENT_DATA : int {
    EVX_CLIPAGENT_REFRESH = 0, // lay the object out again (text)
    EVX_CLIPAGENT_ATTACH = 3,  // data: the graphic object, borrowed until DETACH
    EVX_CLIPAGENT_DETACH = 4,  // forget the object
};

// Set (int 1) on a framework producer whose `child` is a CVXCClipAgent.
inline constexpr const char* kClipAgentProperty = "_vxdr.clip_agent";

class CVXCClipAgent : public CVXBase {
public:
    // 1 when the kind is known, else 0.
    virtual int SetData(int kind, void* data) = 0;
};
