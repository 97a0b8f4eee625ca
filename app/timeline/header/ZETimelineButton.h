// CZETimelineButton: the picture buttons of the timeline's bars and headers,
// on the face colour of their parent (child windows are opaque here: the
// parent does not show through a button). The face follows the parent's
// state through SetFaceColors. Owned by its parent; UI thread.
#pragma once

#include "ZEBtnContents.h"

class CZETimelineButton : public CZEImageButton {
public:
    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override
    {
        dc->FillSolidRect(rect, m_clrNormalFace == ZE_NO_COLOR ? 0x111111 : m_clrNormalFace);
        CZEBtnContents::Draw(dc, rect, ZE_ContentStateBits(state));
    }
};
