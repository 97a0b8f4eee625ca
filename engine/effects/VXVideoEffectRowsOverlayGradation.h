// The catalogue rows of the gradation overlays without a geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRowsShared.h"

// clang-format off
namespace vxvideorows {

// In each of the four gradation tables the blend type comes directly before "Color1", and the
// colours close the table. Here that gives 104 for the blend type and 105 and 106 for the colours.
inline constexpr SVX_EFFECT_VALUE kOverlay2ColorLinearValues[] = {
    {100, "midpoint", EVX_EFVAL_INT},
    {101, "RotateAngle", EVX_EFVAL_INT},
    {102, "brightness", EVX_EFVAL_INT},
    {103, "contrast", EVX_EFVAL_INT},
    {104, "Color.Blend.Type", EVX_EFVAL_INT},
    {105, "Color1", EVX_EFVAL_INT},
    {106, "Color2", EVX_EFVAL_INT}};
// The centre is named "CenterXPos" and "CenterYPos" here, while the three-colour radial table uses
// "pos_x" and "pos_y" for the same ids 100 and 101.
inline constexpr SVX_EFFECT_VALUE kOverlay2ColorRadialValues[] = {
    {100, "CenterXPos", EVX_EFVAL_INT},
    {101, "CenterYPos", EVX_EFVAL_INT},
    {102, "radius", EVX_EFVAL_INT},
    {103, "feather", EVX_EFVAL_INT},
    {104, "brightness", EVX_EFVAL_INT},
    {105, "contrast", EVX_EFVAL_INT},
    {106, "Color.Blend.Type", EVX_EFVAL_INT},
    {107, "Color1", EVX_EFVAL_INT},
    {108, "Color2", EVX_EFVAL_INT}};
// This table has the same nine int ids as kOverlay2ColorRadialValues and uses the same copy list,
// yet the ids mean different things: 102 is "position2" here and "radius" there.
inline constexpr SVX_EFFECT_VALUE kOverlay3ColorLinearValues[] = {
    {100, "RotateAngle", EVX_EFVAL_INT},
    {101, "position1", EVX_EFVAL_INT},
    {102, "position2", EVX_EFVAL_INT},
    {103, "vibrance", EVX_EFVAL_INT},
    {104, "saturation", EVX_EFVAL_INT},
    {105, "Color.Blend.Type", EVX_EFVAL_INT},
    {106, "Color1", EVX_EFVAL_INT},
    {107, "Color2", EVX_EFVAL_INT},
    {108, "Color3", EVX_EFVAL_INT}};
// The first twelve values form three groups of four: x, y, radius and feather. Group n starts at
// 100 + 4 * (n - 1), so the second starts at 104 with "pos_2_x" and the third at 108 with
// "pos_3_x". The strings of the first group carry no number. The blend type follows at 112 and the
// colours at 113 to 115.
inline constexpr SVX_EFFECT_VALUE kOverlay3ColorRadialValues[] = {
    {100, "pos_x", EVX_EFVAL_INT},
    {101, "pos_y", EVX_EFVAL_INT},
    {102, "radius", EVX_EFVAL_INT},
    {103, "feather", EVX_EFVAL_INT},
    {104, "pos_2_x", EVX_EFVAL_INT},
    {105, "pos_2_y", EVX_EFVAL_INT},
    {106, "radius_2", EVX_EFVAL_INT},
    {107, "feather_2", EVX_EFVAL_INT},
    {108, "pos_3_x", EVX_EFVAL_INT},
    {109, "pos_3_y", EVX_EFVAL_INT},
    {110, "radius_3", EVX_EFVAL_INT},
    {111, "feather_3", EVX_EFVAL_INT},
    {112, "Color.Blend.Type", EVX_EFVAL_INT},
    {113, "Color1", EVX_EFVAL_INT},
    {114, "Color2", EVX_EFVAL_INT},
    {115, "Color3", EVX_EFVAL_INT}};
// Sixteen int steps in ascending order, one for each value of Overlay3ColorRadial. Its content is
// not tied to that effect, so another table of sixteen ints with the ids 100 to 115 could use it
// too.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To115Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}, {112, EVX_EFVAL_INT}, {113, EVX_EFVAL_INT}, {114, EVX_EFVAL_INT},
    {115, EVX_EFVAL_INT}};

// The first number of a row is the effect and not a value id, although 100 to 102 occur as both:
// row 100 is Overlay2ColorRadial, while value 100 is a property inside each table. Two rows share
// the list up to 108 because both have nine int values.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRowsOverlayGradation[] = {
    {99, kOverlay2ColorLinearValues, kIntsFrom100To106Copies}, // Overlay2ColorLinear
    {100, kOverlay2ColorRadialValues, kIntsFrom100To108Copies}, // Overlay2ColorRadial
    {101, kOverlay3ColorLinearValues, kIntsFrom100To108Copies}, // Overlay3ColorLinear
    {102, kOverlay3ColorRadialValues, kIntsFrom100To115Copies}, // Overlay3ColorRadial
};

} // namespace vxvideorows
// clang-format on
