// The centre of a control's rectangle, where the tests click.
#pragma once

#include "ui/UiTypes.h"

inline ui::POINT CentreOf(const ui::RECT& r) { return ui::POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
