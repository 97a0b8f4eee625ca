/*
 * Wraps an engine frame that it owns and deletes, passing on requests for its image, size and
 * colour space and answering 0 or null without one.
 */
#include "VXGPFrame.h"

CVXIFGPFrame::~CVXIFGPFrame() = default;

CVXIFGPFrame* VXIGP_CreateFrame(CVXIFFrame* engineFrame)
{
    return engineFrame ? new CVXGPFrame(engineFrame) : nullptr;
}

void VXIGP_DeleteFrame(CVXIFGPFrame** frame)
{
    if (!frame)
        return;
    delete *frame;
    *frame = nullptr;
}

CVXGPFrame::~CVXGPFrame() { delete m_pFrame; }

// Maps a code to an engine format by inclusive ranges: 4 lies in 3 to 5 and gives
// EVX_FRAME_FORMAT_YUV422. Codes outside 1 to 9 give 0, on which FetchImage loads nothing.
int CVXGPFrame::GetEngineFormat(int code)
{
    struct SRange {
        int first;
        int last;
        int format;
    };
    static constexpr SRange kRanges[] = {
        {1, 2, EVX_FRAME_FORMAT_YUV420P},
        {3, 5, EVX_FRAME_FORMAT_YUV422},
        {6, 8, EVX_FRAME_FORMAT_RGBA},
        {9, 9, EVX_FRAME_FORMAT_RGB},
    };
    for (const SRange& range : kRanges)
        if (code >= range.first && code <= range.last)
            return range.format;
    return 0;
}

const SVX_FRAME_IMAGE* CVXGPFrame::GetImage() { return m_pFrame ? m_pFrame->GetImage() : nullptr; }

int CVXGPFrame::FetchImage(int code)
{
    const int format = GetEngineFormat(code);
    return m_pFrame && format ? m_pFrame->LoadImage(format) : 0;
}

int CVXGPFrame::GetSize(ST_SIZE* size) { return m_pFrame && size ? m_pFrame->GetSize(size) : 0; }

// fullRange may be null; otherwise it is always written, with 0 when there is no frame.
int CVXGPFrame::GetColorSpace(int* fullRange)
{
    int full = 0;
    const int space = m_pFrame ? m_pFrame->GetColorSpace(&full) : 0;
    if (fullRange)
        *fullRange = full;
    return space;
}
