// The kit's lengths at the program's scale factor (the dialog templates'
// factor the program sets from the screen): a length at 100 % rounds half
// up, so at 1.0 every length stays as it is.
#pragma once

#include <cmath>

#include "ui/DialogTemplates.h"

namespace ui::kit {

inline double KitScale() { return DialogTemplates::ScaleFactor(); }
inline int KitScaled(int length) { return int(std::floor(length * KitScale() + 0.5)); }

} // namespace ui::kit
