#include "ZEPaletteTypeButton.h"

#include <algorithm>

#include "ZEAppPopups.h"
#include "ZEColorPresetPalettes.h"

void CZEPaletteTypeButton::SetPalette(int palette)
{
    palette = std::clamp(palette, 0, ZE_COLOR_PRESET_COUNT - 1);
    if (palette == m_nPalette && ChooseImage(0, nullptr))
        return;
    m_nPalette = palette;
    ReleaseImages(); // drawn anew at the next paint's size
    if (GetSafeHwnd())
        Invalidate(ui::FALSE);
}

void CZEPaletteTypeButton::OnDrawContents(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ButtonPaint& state)
{
    // The bar fitted into rect as the contents fit a picture, drawn there
    // one to one.
    const double fit = std::min(rect.Width() / 80.0, rect.Height() / 16.0);
    const int w = int(80 * fit + 1e-9), h = int(16 * fit + 1e-9);
    const QImage* shown = ChooseImage(0, nullptr);
    if (w > 0 && h > 0 && (!shown || shown->width() != w || shown->height() != h)) {
        SetDrawnImage(ZE_DrawColorPresetBar(kZEColorPresetPalettes[m_nPalette], w, h));
    }
    const int x = rect.left + (rect.Width() - w) / 2, y = rect.top + (rect.Height() - h) / 2;
    m_rcBar = ui::RECT{x, y, x + w, y + h};
    CZEXRDropImgButton::OnDrawContents(dc, rect, state);
}
