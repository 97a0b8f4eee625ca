/*
 * Gives the snapping a clip's planned frames together with their content pixels on the row.
 */
#include "ZEClipEditUnit.h"

#include "ZETrackListCtrl.h"

void CZEClipEditUnit::GetSnapEdges(int& left, int& right, int& start, int& end) const
{
    left = m_pRow->FrameToContentPixel(m_nStart, 1, 0);
    right = m_pRow->FrameToContentPixel(m_nEnd, 1, 0);
    start = m_nStart;
    end = m_nEnd;
}
