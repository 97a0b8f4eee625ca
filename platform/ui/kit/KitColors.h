// The kit's global colour set: the colours the kit's own drawing uses (face,
// shadows, lines, text) and four global brushes made from them. Defaults come
// from a table of the dark skin's values until the visual manager writes its
// own (VisualManager::ModifyGlobalColors). One process-wide set; UI thread
// only.
#pragma once

#include <memory>

#include "gdi/GdiObjects.h"
#include "gdi/GdiTypes.h"

namespace ui::kit {

// A brush the kit owns (deleted with DeleteObject).
struct BrushDeleter {
    void operator()(gdi::Brush* brush) const;
};
using OwnedBrush = std::unique_ptr<gdi::Brush, BrushDeleter>;

struct KitColors {
    gdi::COLORREF barFace = 0x2D2D2D;    // splitter bars and boxes; the skin's main background
    gdi::COLORREF border = 0x444444;     // borders and light edges
    gdi::COLORREF darkShadow = 0x111111; // dark edges
    gdi::COLORREF line = 0x111111;       // lines between panes
    gdi::COLORREF background = 0x222222; // the kit windows' background (middle face)
    gdi::COLORREF buttonFace = 0x353535;
    gdi::COLORREF buttonText = 0xAAAAAA;
    gdi::COLORREF greyText = 0x444444;   // disabled text
    gdi::COLORREF frameBorder = 0x444444;
    gdi::COLORREF hotText = 0xFFFFFF;
    gdi::COLORREF darkFace = 0x111111;
    gdi::COLORREF shadow = 0x111111;
    gdi::COLORREF lightFace = 0x2D2D2D;
    gdi::COLORREF text = 0xAAAAAA;
    gdi::COLORREF menuText = 0xAAAAAA;
    // Global brushes: face (bar face), dark and a second dark (dark face),
    // middle (middle face); null until a manager makes them.
    OwnedBrush faceBrush;
    OwnedBrush darkBrush;
    OwnedBrush darkBrush2;
    OwnedBrush middleBrush;
};

// The current set (the skin writes into it).
KitColors& GetKitColors();
// Puts the default table back (and frees the brushes).
void ResetKitColors();

} // namespace ui::kit
