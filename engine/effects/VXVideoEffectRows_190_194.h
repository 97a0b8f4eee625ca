// The catalogue rows of the video effect kinds 190-194 that have no geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRows_165_189.h"

// clang-format off
namespace vxvideorows {

inline constexpr SVX_EFFECT_VALUE kSwirlFadeValues[] = {
    {100, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {101, "out.effect.duration", EVX_EFVAL_FLOAT}};

inline constexpr SVX_EFFECT_COPY kSwirlFadeCopies[] = {
    {100, EVX_EFVAL_FLOAT}, {101, EVX_EFVAL_FLOAT}};

inline constexpr SVX_VIDEO_EFFECT_DETAIL kRows_190_194[] = {
    {194, kSwirlFadeValues, kSwirlFadeCopies}, // SwirlFade
};

} // namespace vxvideorows
// clang-format on
