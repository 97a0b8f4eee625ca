/*
 * Adds bookmark markers to the base list, removes them and searches them by start frame. AddMarker
 * refuses a second marker on the same frame. The searches walk the whole list through GetData and
 * do not need the markers in frame order.
 */
#include "ZEBMarkList.h"

#include "QFListWnd.h"
#include "ZEBookmarkData.h"

int CZEBMarkList::AddMarker(int index, CZEBMarkItem* item, bool redraw)
{
    // An index past the end would leave the markers out of step with the
    // pool's records.
    if (!item || !item->m_pData || index > GetCount() || FindFrame(item->m_pData->m_nStart) >= 0)
        return -1;
    // A negative index gets this far and is left to InsertItem.
    return InsertItem(index, item, true, redraw);
}

void CZEBMarkList::RemoveMarker(int index, bool redraw)
{
    if (index < 0 || index >= GetCount())
        return;
    // Selection and hot index are adjusted while the old numbering holds: hot 5 becomes 4 when 2
    // goes.
    AdjustSelectionOnChange(index);
    if (m_hot.index > index)
        --m_hot.index;
    m_items.RemoveAt(index); // deletes the item
    UpdateTopIndex();
    if (redraw && m_pOwner)
        m_pOwner->Invalidate();
}

CZEBMarkItem* CZEBMarkList::GetMarker(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return static_cast<CZEBMarkItem*>(m_items[index]);
}

CZEBookmarkData* CZEBMarkList::GetData(int index) const
{
    CZEBMarkItem* item = GetMarker(index);
    return item ? item->m_pData : nullptr;
}

int CZEBMarkList::FindFrame(int frame) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const CZEBookmarkData* data = GetData(i); data && data->m_nStart == frame)
            return i;
    return -1;
}

int CZEBMarkList::FindNeighbour(int frame, bool previous, int maxFrame) const
{
    int found = -1;
    for (int i = 0; i < GetCount(); ++i) {
        const CZEBookmarkData* data = GetData(i);
        if (!data)
            continue;
        const int at = data->m_nStart;
        const int best = found >= 0 ? GetData(found)->m_nStart : 0;
        // With markers at 10, 40, 25 and frame 30, previous takes 10, then the nearer 25. Forward
        // with maxFrame 40 finds none, as the limit is exclusive.
        if (previous ? (at < frame && (found < 0 || at > best))
                     : (at > frame && at < maxFrame && (found < 0 || at < best)))
            found = i;
    }
    return found;
}
