// CVXPath: a vector path that text outlines are built into and that device
// contexts fill and stroke (CVXDC::DrawPath); VXI_CreatePath makes the Qt
// path. Owned by its caller; one thread at a time (any thread). Not copyable.
#pragma once

#include "VXBase.h"
#include "VXDefs.h"
#include "VXGeometry.h"

class CVXFont;

class VX_API CVXPath : public CVXBase {
public:
    CVXPath() = default;
    CVXPath(const CVXPath&) = delete;
    CVXPath& operator=(const CVXPath&) = delete;

    virtual void Reset() = 0;
    // The path becomes the outline of text in font, the top left of its line
    // cell at the origin. 0 for a null font or text or a length below 1; a
    // font that realised nothing gives an empty path and 1.
    virtual int SetString(CVXFont* font, const VXWChar* text, int length) = 0;
    // As SetString, adding to what the path holds.
    virtual int AddString(CVXFont* font, const VXWChar* text, int length) = 0;
    // The size of the path's bounds as a one-pixel pen strokes it; {0, 0}
    // for an empty path.
    virtual void GetBoundSize(ST_SIZE& size) = 0;
};

// A new empty path (winding fill), the caller's.
VX_API CVXPath* VXI_CreatePath();
