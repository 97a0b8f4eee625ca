// CVXPreviewEngine: what the preview controller and its frame-position record
// need of the engine that owns them: the host's preview window and callback,
// the preview size limit and the background filter of audio clips. The engine
// object implements it (tests use a host double); the controller borrows it
// for its whole life. Read on the user-interface and the consumer thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGeometry.h"
#include "VXInterface.h"

class CVXMIFilter;
class IVXHostTarget;

class VX_API CVXPreviewEngine {
public:
    virtual ~CVXPreviewEngine() = default;

    // The window SetPreviewWindow gave, or null.
    virtual IVXHostTarget* GetPreviewTarget() = 0;
    // Null when the host gave none: the calls are then skipped.
    virtual VXHostCallback GetHostCallback() = 0;
    // 576 x 324, or 960 x 540 with a hardware H.264 decoder.
    virtual ST_SIZE GetPreviewLimit() = 0;
    // "VXDRENDER.BG", given to every audio clip opened for preview; may be null.
    virtual CVXMIFilter* GetBGFilter() = 0;
    // The hardware decoder of video clips ("cuda" ...), or null for none.
    virtual const char* GetHWDecodeName() { return nullptr; }
};
