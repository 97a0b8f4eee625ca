// CVXMIFrame: one frame pulled from a graph, with its picture fetched in a
// chosen format and copies that keep chosen buffers. Holds one reference on
// its frame; owned by its maker and used on the consumer thread that pulled
// the frame.
#pragma once

#include <framework/mlt.h>

#include "VXMIDefs.h"
#include "VXMIProperty.h"

class VX_API CVXMIFrame : public CVXMIProperty {
public:
    CVXMIFrame() = default;
    // Takes a reference of its own on a frame that is not null.
    explicit CVXMIFrame(mlt_frame frame);
    ~CVXMIFrame() override;

    virtual mlt_frame GetFrameHandle() const;

    int GetPosition() const;
    // "colorspace" (709 without a frame); fullLuma = 1 when "force_full_luma"
    // is set.
    int GetColorSpaceValue(int& fullLuma) const;
    // Asks for the picture at data's width and height (also as the convert
    // size when setConvertSize is set) and fills data; 1 on success, 0 (data
    // cleared) without a frame, when the core fails, or when the frame's GL
    // effects could not be drawn (its picture only stands in).
    int GetImageData(mlt_image_format format, SVX_IMGDATA& data, int setConvertSize);
    // A new frame with this one's properties and copies of the chosen audio,
    // image and alpha buffers; the caller deletes it. Null without a frame.
    CVXMIFrame* Clone(int audio, int image, int alpha) const;
};
