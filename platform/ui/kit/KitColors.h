// The kit's global colour set: the colours the kit's own drawing uses (face,
// shadows, lines). Defaults come from a table of the dark skin's values until
// the visual manager sets them. One process-wide set; UI thread only.
#pragma once

#include "gdi/GdiTypes.h"

namespace ui::kit {

struct KitColors {
    gdi::COLORREF barFace = 0x2D2D2D;    // splitter bars and boxes
    gdi::COLORREF border = 0x444444;     // borders and light edges
    gdi::COLORREF darkShadow = 0x111111; // dark edges
    gdi::COLORREF line = 0x111111;       // lines between panes
    gdi::COLORREF background = 0x222222; // the kit windows' background
};

// The current set (the skin writes into it).
KitColors& GetKitColors();
// Puts the default table back.
void ResetKitColors();

} // namespace ui::kit
