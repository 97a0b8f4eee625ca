// CZEBMarkList: the ruler's bookmark markers, one CZEBMarkItem per record of
// the clip manager's bookmark pool and at the same index. It keeps the
// selection (at most one marker), places each marker at its bookmark's x on
// the ruler and draws them in the ruler's bottom band. The records are the
// pool's; the items are the list's. UI thread.
#pragma once

#include <cstdint>

#include "QFItemList.h"
#include "ZEBMarkItem.h"

class CZEBookmarkData;

class CZEBMarkList : public CQFItemList {
public:
    using CQFItemList::CQFItemList;

    // Inserts item at index and selects it; -1 (the item stays the
    // caller's) for a null item or record, an index past the end (-1
    // appends) or a position already marked.
    int AddMarker(int index, CZEBMarkItem* item, bool redraw);
    // Takes out and deletes the item at index, the selection following.
    void RemoveMarker(int index, bool redraw);
    CZEBMarkItem* GetMarker(int index) const;
    CZEBookmarkData* GetData(int index) const;
    // The index whose bookmark starts at frame, -1 for none.
    int FindFrame(int frame) const;
    // The nearest bookmark below frame (previous) or above it and below
    // maxFrame; -1 for none.
    int FindNeighbour(int frame, bool previous, int maxFrame) const;
    int GetSelectedIndex() const { return m_current.index; }
    // The marker picture of a bookmark colour (COLORREF) and item flags:
    // selected before hover; an unlisted colour shows the light green one.
    static int MarkerPictureId(uint32_t color, uint8_t flags);
};
