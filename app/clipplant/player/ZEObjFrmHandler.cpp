/*
 * Reads the linked frame data for range checks and changes flag bits on the frame window while
 * that window exists.
 */
#include "ZEObjFrmHandler.h"

bool CZEObjFrmHandler::IsOutside(int position) const
{
    const CZEObjFrameData* data = m_link.m_pTarget;
    // Without a section no position counts as outside.
    if (!data || !data->m_pSection)
        return false;
    return position < data->m_pSection[0] || position >= data->m_pSection[1];
}

void CZEObjFrmHandler::SetFrameFlag(uint16_t flag, bool on)
{
    CZEFrameWnd* frame = GetFrame();
    if (!frame)
        return;
    const uint16_t next = on ? uint16_t(frame->m_nFlags | flag) : uint16_t(frame->m_nFlags & ~flag);
    if (next == frame->m_nFlags)
        return;
    frame->m_nFlags = next;
    frame->Repaint();
}
