// CVXCObjUnit: the engine's render unit as the graphic objects see it. The
// engine implements and owns it (reference counted); a graphic object keeps
// a pointer to its unit without owning it. Called on the rendering thread
// under the unit's service lock.
#pragma once

#include "VXBase.h"
#include "VXDefs.h"

class CVXCObjUnit : public CVXRBase {
public:
    // Recomputes the unit's render size from its graphic object and the
    // output size; 1 when done, 0 while the unit has no render target.
    virtual int RefreshRenderSize() = 0;

protected:
    ~CVXCObjUnit() override = default;
};
