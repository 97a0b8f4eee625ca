// A clip's frames as an edit would leave them, for the timeline's snapping:
// frames [start, end) on a clip row's pixels. A trim or move of a row's clip
// names the item it comes from (which never catches it) and its hit code; a
// drop from the media bin or the library pages has no item and moves as a body.
#pragma once

#include <cstdint>

#include "ZETrackHitPos.h"

class CZETrackItem;
class CZETrackListCtrl;

class CZEClipEditUnit : public CZETrackSnapUnit {
public:
    CZEClipEditUnit(CZETrackListCtrl* row, const CZETrackItem* item, int start, int end, int hitCode, bool leftward)
        : m_nStart(start), m_nEnd(end), m_pRow(row), m_pItem(item), m_nHit(hitCode),
          m_nState(leftward ? ZE_DRAG_LEFTWARD : 0)
    {
    }
    void GetSnapEdges(int& left, int& right, int& start, int& end) const override;
    int GetHitCode() const override { return m_nHit; }
    uint8_t GetDragState() const override { return m_nState; }
    void SetDragState(uint8_t state) override { m_nState = state; }
    void SnapMoveTo(int, int start) override
    {
        m_nEnd += start - m_nStart;
        m_nStart = start;
    }
    void SnapEdgeTo(int side, int, int frame) override { (side ? m_nStart : m_nEnd) = frame; }
    const CZETrackItem* GetSourceItem() const override { return m_pItem; }

    int m_nStart, m_nEnd;

private:
    CZETrackListCtrl* m_pRow;
    const CZETrackItem* m_pItem;
    int m_nHit;
    uint8_t m_nState;
};
