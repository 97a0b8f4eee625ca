// CZEXRPushImgButton: a picture button of a segmented row of push buttons
// (segment kind 5 the row's left end, 0 a middle one, 10 the right end: the
// rounded corners) that stays down while it is selected, as the text page's
// bold, italic, underline and alignment buttons do. The object belongs to
// its creator; UI thread only.
#pragma once

#include "ZEBtnContents.h"

class CZEXRPushImgButton : public CZEXRoundImgButton {
public:
    explicit CZEXRPushImgButton(int segment, gdi::COLORREF outer = 0x222222)
        : CZEXRoundImgButton(segment == 5 || segment == 10 ? segment : 0, true, true, outer)
    {
        m_clrNormalFace = 0x2D2D2D;
        m_clrHotFace = 0x353535;
        m_clrHeldFace = 0x353535;
    }
    // Down (painted pushed) or up; redrawn when it changed.
    void SetPushed(bool pushed)
    {
        if (pushed != IsSelected())
            SetSelect(pushed, GetSafeHwnd() != nullptr);
    }
};
