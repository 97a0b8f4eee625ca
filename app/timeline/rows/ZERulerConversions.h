// The frame and pixel conversions of the timeline's row windows: every row
// converts through the timeline's one ruler (its owner window's), and
// converts one pixel per frame while it has none. UI thread.
#pragma once

#include "ZETrackRulerWnd.h"

template <class Base>
class TZERulerConversions : public Base {
public:
    using Base::Base;

    int PixelToFrame(int x) override
    {
        CZETrackRulerWnd* ruler = ConversionRuler();
        return ruler ? ruler->PixelToFrame(x) : x;
    }
    int FrameToPixel(int frame, int startEdge) override
    {
        CZETrackRulerWnd* ruler = ConversionRuler();
        return ruler ? ruler->FrameToPixel(frame, startEdge) : frame;
    }
    int FrameToContentPixel(int frame, int startEdge, int useMax) override
    {
        CZETrackRulerWnd* ruler = ConversionRuler();
        return ruler ? ruler->FrameToContentPixel(frame, startEdge, useMax) : frame;
    }
    int ContentPixelToFrame(int x) override
    {
        CZETrackRulerWnd* ruler = ConversionRuler();
        return ruler ? ruler->ContentPixelToFrame(x) : x;
    }

protected:
    // The timeline's ruler, or null.
    virtual CZETrackRulerWnd* ConversionRuler() const = 0;
};
