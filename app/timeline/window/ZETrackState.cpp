/*
 * Takes a snapshot of the active track's index, row and kind, clearing the old one first; the row
 * pointer is borrowed and is not followed if the row is deleted.
 */
#include "ZETrackState.h"

#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"

int CZETrackState::Capture()
{
    Reset();
    m_nActive = m_pOwner ? m_pOwner->GetActiveIndex() : -1;
    if (m_nActive == -1)
        return -1;
    const int kind = m_pOwner->GetActiveKind();
    const CZETrackRowArray& rows = m_pOwner->GetRows(kind == 1 ? 1 : 0);
    m_pRow = m_nActive >= 0 && m_nActive < int(rows.size()) ? rows[size_t(m_nActive)] : nullptr;
    m_nKind = m_pRow ? m_pRow->GetKind() : 0;
    return m_nKind;
}

void CZETrackState::Reset()
{
    m_nActive = -1;
    m_nKind = 0;
    m_pRow = nullptr;
}
