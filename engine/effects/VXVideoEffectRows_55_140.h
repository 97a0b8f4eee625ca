// The catalogue rows of the video effect kinds 55-65 and 140 that have no geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRows_1_16.h"
#include "VXVideoEffectRows_36_54.h"

// clang-format off
namespace vxvideorows {

// Describes seven video effects, kinds 55 to 59, 62 and 140, as constant tables. Each row at the
// end pairs a value table, which names and types the effect's ids, with a copy table that lists
// those ids in write order. Every value here is an int, so no effect needs private copy steps: the
// rows use range tables from the 1-16 and 36-54 headers or the two longer ones defined here. The
// first two value tables also fill in the optional fourth and fifth members of each entry, which
// the others leave at their defaults.
inline constexpr SVX_EFFECT_VALUE kFlyingPetalsValues[] = {
    {100, "type", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {101, "type_02", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {102, "count", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {103, "size", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {104, "speed", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {105, "direction.type", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {106, "air", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true}};
// As in FlyingPetals, each entry ends in EVX_EFSCALE_NONE and true. A new entry needs both,
// because leaving them out falls back to the defaults without an error.
inline constexpr SVX_EFFECT_VALUE kTransparentScreenValues[] = {
    {100, "RotateAngle", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {101, "offset", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {102, "zoom", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {103, "CenterXPos", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {104, "CenterYPos", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {105, "bShow", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {106, "LineWidth", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {107, "Color1", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {108, "preset", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true}};
// Nine int steps for TransparentScreen, and also for Halo in the 83-97 header, which includes this
// one for that reason.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To108Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kConcentratedLineValues[] = {
    {100, "LineWidth", EVX_EFVAL_INT},
    {101, "radius", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT},
    {104, "Alpha.Applied", EVX_EFVAL_INT}};
// The two pairs alternate: intensity and saturation at 100 and 101, then intensity_02 and
// saturation_02 at 102 and 103.
inline constexpr SVX_EFFECT_VALUE kBloomValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "saturation", EVX_EFVAL_INT},
    {102, "intensity_02", EVX_EFVAL_INT},
    {103, "saturation_02", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT}};
// Colour number n has the id 102 + n: Color1 is 103 and Color16 is 118. Inserting a value before
// the colours would break this run and also shift Transparency.Applied at 119, so the matching
// copy table would need a further step.
inline constexpr SVX_EFFECT_VALUE kWarholValues[] = {
    {100, "threshold", EVX_EFVAL_INT},
    {101, "bShow", EVX_EFVAL_INT},
    {102, "index", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT},
    {104, "Color2", EVX_EFVAL_INT},
    {105, "Color3", EVX_EFVAL_INT},
    {106, "Color4", EVX_EFVAL_INT},
    {107, "Color5", EVX_EFVAL_INT},
    {108, "Color6", EVX_EFVAL_INT},
    {109, "Color7", EVX_EFVAL_INT},
    {110, "Color8", EVX_EFVAL_INT},
    {111, "Color9", EVX_EFVAL_INT},
    {112, "Color10", EVX_EFVAL_INT},
    {113, "Color11", EVX_EFVAL_INT},
    {114, "Color12", EVX_EFVAL_INT},
    {115, "Color13", EVX_EFVAL_INT},
    {116, "Color14", EVX_EFVAL_INT},
    {117, "Color15", EVX_EFVAL_INT},
    {118, "Color16", EVX_EFVAL_INT},
    {119, "Transparency.Applied", EVX_EFVAL_INT}};
// Twenty steps, one for each Warhol value, in ascending order. With a shorter table the last ids,
// such as Color16 or Transparency.Applied, would have no copy step.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To119Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}, {112, EVX_EFVAL_INT}, {113, EVX_EFVAL_INT}, {114, EVX_EFVAL_INT},
    {115, EVX_EFVAL_INT}, {116, EVX_EFVAL_INT}, {117, EVX_EFVAL_INT}, {118, EVX_EFVAL_INT}, {119, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kToyCameraValues[] = {
    {100, "amount", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "height", EVX_EFVAL_INT},
    {103, "CenterYPos", EVX_EFVAL_INT}};
// Color2 is inserted at 104, which moves Alpha.Applied to 105; in ConcentratedLine that property
// is 104. The extra value is why this row takes the six-step table and ConcentratedLine the
// five-step one.
inline constexpr SVX_EFFECT_VALUE kConcentratedLine02Values[] = {
    {100, "LineWidth", EVX_EFVAL_INT},
    {101, "radius", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT},
    {104, "Color2", EVX_EFVAL_INT},
    {105, "Alpha.Applied", EVX_EFVAL_INT}};

// The kinds have gaps: 60, 61 and 63 to 65 have no row, and 140 follows 62 directly. Position in
// the array therefore says nothing about the kind; ToyCamera, kind 62, is at index 5.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRows_55_140[] = {
    {55, kFlyingPetalsValues, kIntsFrom100To106Copies}, // FlyingPetals
    {56, kTransparentScreenValues, kIntsFrom100To108Copies}, // TransparentScreen
    {57, kConcentratedLineValues, kIntsFrom100To104Copies}, // ConcentratedLine
    {58, kBloomValues, kIntsFrom100To104Copies}, // Bloom
    {59, kWarholValues, kIntsFrom100To119Copies}, // Warhol
    {62, kToyCameraValues, kIntsFrom100To103Copies}, // ToyCamera
    {140, kConcentratedLine02Values, kIntsFrom100To105Copies}, // ConcentratedLine02
};

} // namespace vxvideorows
// clang-format on
