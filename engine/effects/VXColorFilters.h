// The six colour filter classes (category 0, kinds 1-6), each a row of the
// descriptor table in VXColorFilters.cpp. Made by VXEffect_CreateFilter;
// user-interface thread.
#pragma once

#include <span>

#include "VXEffectRowFilter.h"

VX_EFFECT_ROW_CLASS(CVXCFilterSepia, CVXColorFilter);
VX_EFFECT_ROW_CLASS(CVXCFilterGray, CVXColorFilter);
VX_EFFECT_ROW_CLASS(CVXCFilterBrightness, CVXColorFilter);
VX_EFFECT_ROW_CLASS(CVXCFilterSaturation, CVXColorFilter);
VX_EFFECT_ROW_CLASS(CVXCFilterMultiLevelThreshold, CVXColorFilter);
VX_EFFECT_ROW_CLASS(CVXCFilterHueSaturationBrightness, CVXColorFilter);

// The rows by kind (index kind - 1).
VX_API std::span<const SVX_EFFECT_CLASS> VXEffect_ColourRows();
// A new colour filter of kind 1-6; null for any other kind.
VX_API CVXIEFilter* VXEffect_NewColourFilter(int kind);
