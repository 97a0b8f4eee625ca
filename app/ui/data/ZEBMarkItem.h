// CZEBMarkItem: one bookmark marker of the timeline ruler's bookmark list.
// The marker is centred on x, the bookmark's place in pixels at the current
// scale before scrolling, and is as wide as the list's marker width; the
// list's hit test finds it through that range. The bookmark record is not
// owned.
#pragma once

#include "QFItemList.h"

class CZEBookmarkData;

class CZEBMarkItem : public CQFListItem {
public:
    CZEBMarkItem(CZEBookmarkData* data, int x, int markerWidth) : m_pData(data), m_nX(x), m_nMarkerWidth(markerWidth)
    {
    }
    int GetLeft() const { return m_nX - m_nMarkerWidth / 2; }
    // {x - width / 2, that + width}.
    void GetRange(int& left, int& right) const override
    {
        left = GetLeft();
        right = left + m_nMarkerWidth;
    }

    CZEBookmarkData* m_pData;
    int m_nX;
    int m_nMarkerWidth;
};
