/*
 * Lets the graphics device read whichever CVXFrame is currently set, with fixed answers for the
 * time between frames when there is none.
 */
#include "VXIEFrame.h"

#include "VXFrame.h"

CVXIEFrame::~CVXIEFrame() { delete m_pFrame; }

void CVXIEFrame::SetFrame(CVXFrame* frame)
{
    // Setting the held frame again must do nothing: the delete below would otherwise leave
    // m_pFrame pointing at freed memory.
    if (frame == m_pFrame)
        return;
    delete m_pFrame;
    m_pFrame = frame;
}

int CVXIEFrame::LoadImage(int format) { return m_pFrame ? m_pFrame->LoadImage(format) : 0; }

const SVX_FRAME_IMAGE* CVXIEFrame::GetImage() { return m_pFrame ? m_pFrame->GetImageRecord() : nullptr; }

int CVXIEFrame::GetSize(ST_SIZE* size)
{
    if (!size)
        return 0;
    // Before LoadImage has succeeded there is no record, so the size asked for stands in.
    if (const SVX_FRAME_IMAGE* image = GetImage())
        *size = {image->nWidth, image->nHeight};
    else
        *size = m_pFrame ? m_pFrame->GetWantedSize() : ST_SIZE{};
    return 1;
}

int CVXIEFrame::GetColorSpace(int* fullRange)
{
    int full = 0;
    const int space = m_pFrame ? m_pFrame->GetColorSpaceValue(full) : 709;
    if (fullRange)
        *fullRange = full;
    switch (space) {
    case 601:
        return EVX_COLOR_SPACE_BT601;
    case 709:
        return EVX_COLOR_SPACE_BT709;
    default:
        return EVX_COLOR_SPACE_NONE;
    }
}
