// The kit's default font: what its menus, combo boxes and list boxes draw
// with when they were given no font of their own. Until the program sets
// one, they use the layer's default (the application font). UI thread only.
#pragma once

#include <QFont>

#include "gdi/GdiObjects.h"

namespace ui::kit {

// Makes the default font from log; the kit owns it (a replaced one is freed).
void SetDefaultFont(const gdi::LOGFONTW& log);
// The default font, null when none was set.
gdi::HFONT GetDefaultFont();
// The default font's face and size, or the application font without one.
QFont DefaultQtFont();

} // namespace ui::kit
