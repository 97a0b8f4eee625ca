// CVXFrame: one framework frame as the engine reads it: its picture loaded
// once in a chosen format (RGB, RGBA, YUV 4:2:2 or planar YUV 4:2:0) with the
// plane layout the graphics device needs. Holds one reference on the frame;
// owned by whoever made it (a host handle, a thumbnail, or the preview's frame
// holder on the consumer thread under the controller mutex).
#pragma once

#include "VXDefs.h"
#include "VXIFFrame.h"
#include "VXMIFrame.h"

class VX_API CVXFrame : public CVXMIFrame {
public:
    // wantedWidth x wantedHeight is the size asked of the framework when the
    // picture is read; 0 x 0 reads the frame at its own size.
    explicit CVXFrame(mlt_frame frame, int wantedWidth = 0, int wantedHeight = 0);
    ~CVXFrame() override;

    // Reads the picture in format (EVX_FRAME_FORMAT). 0 for any other format;
    // 1 otherwise, also when the framework gives no picture (the record then
    // stays cleared).
    int ReadImage(int format);
    // Loads the picture in format unless it is the one held: 0 when it is held
    // already (nothing changes) or format is not 1-4, else ReadImage's answer.
    int LoadImage(int format);
    // LoadImage, then fills record (colour order, size, pixels); a frame with
    // "color_rev" set reports the inverse colour order. 0 as LoadImage.
    int GetImage(int format, SVX_IMGDATA& record);

    // The loaded picture, or null while none is held.
    const SVX_FRAME_IMAGE* GetImageRecord() const;
    // The format of the loaded picture, 0 for none.
    int GetFormat() const { return m_nFormat; }
    ST_SIZE GetWantedSize() const { return m_wanted; }

private:
    void ClearImage();

    int m_nFormat = 0;
    SVX_FRAME_IMAGE m_image;
    ST_SIZE m_wanted;
};
