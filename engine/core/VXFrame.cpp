#include "VXFrame.h"

#include <framework/mlt_image.h>

#include "VXLog.h"

CVXFrame::CVXFrame(mlt_frame frame, int wantedWidth, int wantedHeight)
    : CVXMIFrame(frame), m_wanted{wantedWidth, wantedHeight}
{
    ClearImage();
}

CVXFrame::~CVXFrame() = default;

void CVXFrame::ClearImage()
{
    m_nFormat = 0;
    m_image = SVX_FRAME_IMAGE{};
    m_image.nUOffset = -1;
    m_image.nVOffset = -1;
}

int CVXFrame::ReadImage(int format)
{
    if (format < EVX_FRAME_FORMAT_RGB || format > EVX_FRAME_FORMAT_YUV420P)
        return 0;
    SVX_IMGDATA data;
    const bool wanted = m_wanted.width > 0 && m_wanted.height > 0;
    data.width = wanted ? m_wanted.width : GetInt("width");
    data.height = wanted ? m_wanted.height : GetInt("height");
    // A frame read outside a consumer has no output curve: the GL effects
    // would encode it as sRGB after decoding the source as BT.709, lifting
    // the shadows. It takes the curve the preview and the export encode.
    if (!Get("consumer.color_trc"))
        Set("consumer.color_trc", "bt709");
    if (!GetImageData(static_cast<mlt_image_format>(format), data, 0) || !data.pixels)
        return 1;
    // The framework may answer another format than the one asked for; laying
    // out planes for the wrong one would read past the picture.
    if (GetInt("format") != format || data.width <= 0 || data.height <= 0) {
        VXI_LogOut(EVX_LOG_WARNING, "Frame %d gave no %dx%d picture in format %d", GetPosition(),
                   data.width, data.height, format);
        return 1;
    }
    uint8_t* planes[4] = {};
    int strides[4] = {};
    mlt_image_format_planes(static_cast<mlt_image_format>(format), data.width, data.height, data.pixels,
                            planes, strides);
    m_image.nColorOrder = data.rgbOrder;
    m_image.nWidth = data.width;
    m_image.nHeight = data.height;
    m_image.nStride = strides[0];
    m_image.pPixels = planes[0];
    if (format == EVX_FRAME_FORMAT_YUV420P) {
        // The framework's 4:2:0 buffers hold Y, then U and V of (w + 1) / 2 x
        // (h + 1) / 2 each, as FFmpeg and its converter lay them out; MLT
        // 7.12's plane layout puts the V plane elsewhere.
        const int32_t chroma = ((data.width + 1) / 2) * ((data.height + 1) / 2);
        m_image.nUOffset = static_cast<int32_t>(planes[1] - planes[0]);
        m_image.nVOffset = m_image.nUOffset + chroma;
    }
    m_nFormat = format;
    return 1;
}

int CVXFrame::LoadImage(int format)
{
    if (m_nFormat != 0 && m_nFormat == format)
        return 0;
    ClearImage();
    return ReadImage(format);
}

int CVXFrame::GetImage(int format, SVX_IMGDATA& record)
{
    if (!LoadImage(format))
        return 0;
    record.rgbOrder = m_image.nColorOrder;
    record.width = m_image.nWidth;
    record.height = m_image.nHeight;
    record.pixels = const_cast<uint8_t*>(m_image.pPixels);
    if (GetInt("color_rev"))
        record.rgbOrder = record.rgbOrder == 0 ? 1 : 0;
    return 1;
}

const SVX_FRAME_IMAGE* CVXFrame::GetImageRecord() const
{
    return m_nFormat != 0 && m_image.pPixels ? &m_image : nullptr;
}
