// What the timeline keeps of a drag from the media bin or the library pages
// while it passes over the rows: the guide's place record, extended by the
// row the drop would land on and its frame. The dock puts one into its drop
// guide; the rows fill it while they place the guide, the drop reads it.
// UI thread.
#pragma once

#include "ZEDropGuideCtrl.h"

class CZETrackEffectListCtrl;
class CZETrackListCtrl;

// Sub-kinds of a library payload (CZEDropContentsObjData::m_nKind).
inline constexpr int ZE_DROP_CLIP_FILTER = 1, ZE_DROP_EFFECT_UNIT = 2, ZE_DROP_TRANS_FILTER = 3;
// The side code of a trans-filter place: the clip's start or end, or across
// the cut before or after the clip; a filter takes the whole clip.
inline constexpr int ZE_DROP_SIDE_NONE = 0, ZE_DROP_SIDE_START = 1, ZE_DROP_SIDE_END = 2,
                     ZE_DROP_SIDE_CUT_BEFORE = 17, ZE_DROP_SIDE_CUT_AFTER = 18;

class CZETrackDropPlace : public CZEFieldPlaceData {
public:
    // The item index (m_nIndex), its length and side; (-1, -1, 0) for none.
    void Clear()
    {
        m_nIndex = -1;
        m_nLength = -1;
        m_nSide = ZE_DROP_SIDE_NONE;
    }
    // No target: nothing would land.
    void Untarget()
    {
        m_pRow = nullptr;
        m_pEffectRow = nullptr;
        m_nPosition = -1;
        Clear();
    }

    int32_t m_nLength = -1;
    int32_t m_nSide = ZE_DROP_SIDE_NONE;
    // The row the drop lands on (one of them) and the landing frame.
    CZETrackListCtrl* m_pRow = nullptr;
    CZETrackEffectListCtrl* m_pEffectRow = nullptr;
    int32_t m_nPosition = -1;
    // The pointer's last horizontal move went left (kept while it stands);
    // its last screen point, (-1, -1) before the first.
    bool m_bLeftward = false;
    ui::POINT m_ptLast{-1, -1};
};

namespace zetrack {

// The timeline's place record a drop guide holds; null without a guide.
inline CZETrackDropPlace* PlaceOf(CZEDropGuideCtrl* guide)
{
    return guide ? dynamic_cast<CZETrackDropPlace*>(guide->GetPlaceData()) : nullptr;
}

} // namespace zetrack
