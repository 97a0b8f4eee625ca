#pragma once

// The palette button of a panel's colour type row: the palette's bar drawn
// at the size the button shows it (the 80 x 16 bar fitted into the space its
// insets and drop arrow leave), at every scale; the shipped 100 % pictures
// 1071 + i resampled there blurred their edges and captions.
#include "ZEBtnContents.h"

class CZEPaletteTypeButton : public CZEXRDropImgButton {
public:
    explicit CZEPaletteTypeButton(gdi::COLORREF outer) : CZEXRDropImgButton(outer) {}

    // The 0-based palette shown (clamped to the presets).
    void SetPalette(int palette);
    int Palette() const { return m_nPalette; }
    // Where the bar was last painted, in the button's client coordinates.
    const ui::RECT& BarRect() const { return m_rcBar; }

    void OnDrawContents(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state) override;

private:
    int m_nPalette = 0;
    ui::RECT m_rcBar{};
};
