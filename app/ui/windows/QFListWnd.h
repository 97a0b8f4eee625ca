// CQFListWnd: the base of the framework's list windows (list controls,
// timeline rows and ruler). It adds the scroll-range query and the
// position/pixel conversions, which answer one pixel per position here and
// are overridden by windows with a zoom, and the drag cancel hook. The
// window object is owned by whoever created it; UI thread only.
#pragma once

#include "QFWnd.h"

class CQFListWnd : public CQFWnd {
public:
    CQFListWnd() = default;

    // The item list forwards its owner query here; 0 in the base.
    virtual int GetScrollRange(int which);
    // Conversions between item positions (frames on the timeline) and
    // pixels; the base answers the position or pixel unchanged.
    virtual int PixelToFrame(int x);
    virtual int FrameToPixel(int frame, int startEdge);
    virtual int FrameToContentPixel(int frame, int startEdge, int useMax);
    virtual int ContentPixelToFrame(int x);
    // Drops a floating drag item; nothing to drop in the base.
    virtual void CancelDrag();
};
