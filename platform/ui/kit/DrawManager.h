// The kit's colour helpers (our own formulas; the skin's values are pinned by
// tests): a colour's channels scaled by a percentage, and colours moved
// towards white or black by a fraction. Values; any thread.
#pragma once

#include "gdi/GdiTypes.h"

namespace ui::kit {

// Each channel × percent / 100, capped at 255 (percent below 100 darkens).
gdi::COLORREF PixelAlpha(gdi::COLORREF color, int percent);
// Each channel moved towards 255 by fraction (0..1) of the distance,
// rounded to nearest.
gdi::COLORREF ColorMakeLighter(gdi::COLORREF color, double fraction);
// Each channel × (1 − fraction), rounded to nearest.
gdi::COLORREF ColorMakeDarker(gdi::COLORREF color, double fraction);
// The colour's hue and saturation at HSL lightness (0..1).
gdi::COLORREF ColorMakePale(gdi::COLORREF color, double lightness);
// The weighted mean of two colours (weights a and b), its channels scaled
// by factor.
gdi::COLORREF SmartMixColors(gdi::COLORREF first, gdi::COLORREF second, double factor, int a, int b);

} // namespace ui::kit
