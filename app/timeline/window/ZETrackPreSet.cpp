/*
 * Clears the timeline's preset anchor, and ends a running preview through the dock's preset
 * partner when the mode matches but the target differs.
 */
#include "ZETrackPreSet.h"

#include "ZEClipMgr.h"
#include "ZEPlayerSeams.h"

void CZETrackPreSet::Reset()
{
    CZEPreSetAnchor::Reset();
    m_nTrackIndex = -1;
    m_nClipIndex = -1;
    m_nTrackKind = 0;
}

int CZETrackPreSet::EndIfOtherTarget(int mode, int index)
{
    if (m_nKind != mode || index == (mode == 2 ? m_nClipIndex : m_nItemIndex))
        return 0;
    CZETimelineSeam* dock = m_pMgr ? m_pMgr->GetTimeline() : nullptr;
    EndEdit(dock ? dock->GetPresetParter() : nullptr, 1);
    return 1;
}
