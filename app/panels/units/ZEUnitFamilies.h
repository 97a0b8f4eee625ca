// The generated-clip panels' family tables beside the colour backgrounds'
// (ZEUnitAdjustTable.cpp): textures, widgets and shapes, each its records
// and the hooks of the panels that differ. Constant data, any thread.
#pragma once

#include <span>

#include "ZEUnitAdjustRecords.h"

// The ten texture backgrounds (ZEUnitTextureRows.cpp).
std::span<const SZE_UNIT_ADJUST_RECORD> ZE_TextureUnitRecords();
// Pie chart, progress bars and circle, analog and digital clocks, date and
// timers (ZEUnitWidgetRows.cpp).
std::span<const SZE_UNIT_ADJUST_RECORD> ZE_WidgetUnitRecords();
// Lines, rectangles, circle, star, flowers, sparks, loading marks and the
// optical flare (ZEUnitShapeRows.cpp).
std::span<const SZE_UNIT_ADJUST_RECORD> ZE_ShapeUnitRecords();

// The colour pairs of the texture pop-ups: item 1-35 into colours[0, 1];
// another item keeps them. Answers 2.
int ZE_TextureColourPair(int item, int* colours);
