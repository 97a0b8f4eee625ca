// A colour preset's bar at the size it shows: the palette's colours as
// equal fields in a rounded bar, its caption (if any) over them in dark ink.
// The one drawing of it: the colour preset pop-up and the palette button
// draw it at their buttons' sizes, and tools/uiart draws pictures 1071 + i
// with it at 80 x 16. Qt Gui only; any thread.
#pragma once

#include <QImage>

#include "ZEColorPresetPalettes.h"

// The bar at width x height (its corners and caption in proportion to the
// 80 x 16 bar); null for an empty size.
QImage ZE_DrawColorPresetBar(const SZE_COLOR_PRESET_PALETTE& palette, int width, int height);
