/*
 * Keeps the ruler's markers as list items in step with the bookmark pool's records and finds them
 * by frame. The frame searches read each record's start and do not depend on the markers being
 * sorted. Adding refuses a frame that is already marked, and lookups give null or -1 for what is
 * not there.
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
    return InsertItem(index, item, true, redraw);
}

void CZEBMarkList::RemoveMarker(int index, bool redraw)
{
    if (index < 0 || index >= GetCount())
        return;
    AdjustSelectionOnChange(index);
    // The hovered index follows its item down one place: with 4 hovered, taking out 2 leaves it at
    // 3.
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

// Both comparisons are strict, so a bookmark at frame itself is no neighbour: with starts 40, 10
// and 90, frame 40 gives 10 before it and 90 after it, the latter if maxFrame is above 90.
int CZEBMarkList::FindNeighbour(int frame, bool previous, int maxFrame) const
{
    int found = -1;
    for (int i = 0; i < GetCount(); ++i) {
        const CZEBookmarkData* data = GetData(i);
        if (!data)
            continue;
        const int at = data->m_nStart;
        const int best = found >= 0 ? GetData(found)->m_nStart : 0;
        if (previous ? (at < frame && (found < 0 || at > best))
                     : (at > frame && at < maxFrame && (found < 0 || at < best)))
            found = i;
    }
    return found;
}

int CZEBMarkList::MarkerPictureId(uint32_t color, uint8_t flags)
{
    // Colour (COLORREF), then the selected, hovered and plain pictures.
    struct Row {
        uint32_t color;
        int selected, hovered, plain;
    };
    static constexpr Row kRows[] = {
        {0x676DF2, 4068, 4066, 4067}, {0x82C23F, 4083, 4081, 4082}, {0xAAAAAA, 4074, 4072, 4073},
        {0xB1B21F, 4077, 4075, 4076}, {0xFC9A93, 4071, 4069, 4070}, {0xFC9D21, 4080, 4078, 4079},
    };
    // These pictures stay unless a row matches, so the palette's 0x53C872, which the table does
    // not list, gets them.
    Row row{0, 4065, 4063, 4064};
    for (const Row& r : kRows)
        if (r.color == (color & 0xFFFFFF))
            row = r;
    if (flags & CQFListItem::FLAG_SELECTED)
        return row.selected;
    return (flags & CQFListItem::FLAG_HOT) ? row.hovered : row.plain;
}
