// The catalogue part of a video effect row: the value ids, copy steps and
// animated values of one kind, kept in data files by category
// (VXVideoEffectRows<category>.h) and joined with the kind table's class, service and
// family into the SVX_EFFECT_CLASS rows at compile time.
#pragma once

#include <span>

#include "VXEffectDescriptor.h"

struct SVX_VIDEO_EFFECT_DETAIL {
    int kind;
    std::span<const SVX_EFFECT_VALUE> values;
    std::span<const SVX_EFFECT_COPY> copies;
    std::span<const SVX_EFFECT_ANIMATED> animated = {};
};
