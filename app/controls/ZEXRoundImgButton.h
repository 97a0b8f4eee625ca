// Rounded image buttons: CZEXRoundImgButton is the corner-masked rounded
// button with a picture (five state images, margin 7 scaled) on its face;
// CZEXRDropImgButton is the all-round framed one with a drop-down arrow that
// opens a pop-up (held face 0x444444, the drop-down style). The window
// objects belong to their creators; UI thread only.
#pragma once

#include "ZEBtnContents.h"
#include "ZEButton.h"

class CZEXRoundImgButton : public CZEXRoundButton, public CZEBtnContents {
public:
    CZEXRoundImgButton(int cornerMask, bool framed, bool frameWanted, gdi::COLORREF outer);
    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;
    // Where the picture goes: rect less the margin (and the arrow's room).
    virtual ui::RECT ContentRect(const ui::RECT& rect) const;

    gdi::SIZE m_szMargin; // around the picture, scaled (7 by default)
};

class CZEXRDropImgButton : public CZEXRoundImgButton {
public:
    explicit CZEXRDropImgButton(gdi::COLORREF outer);
    void OnDraw(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;
    ui::RECT ContentRect(const ui::RECT& rect) const override;
    // The arrow's width at the right end (scaled).
    int ArrowWidth() const;
};
