// The catalogue rows of the alpha, crop and mask effects without a geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRowsShared.h"

// clang-format off
namespace vxvideorows {

// Kinds 68 and 69 both use this table, so a change to an id or property here affects
// PerlinWaterColor and InkSplatter alike.
inline constexpr SVX_EFFECT_VALUE kPerlinWaterColorValues[] = {
    {100, "pos_x", EVX_EFVAL_INT},
    {101, "pos_y", EVX_EFVAL_INT},
    {102, "enter.effect.duration", EVX_EFVAL_INT},
    {103, "size", EVX_EFVAL_INT},
    {104, "intensity", EVX_EFVAL_INT},
    {105, "use.color", EVX_EFVAL_INT},
    {106, "Color1", EVX_EFVAL_INT}};
// The copy steps are a separate list, chosen in the rows at the end. An id added here is not
// copied until that list has it too.
inline constexpr SVX_EFFECT_VALUE kMakeBorderValues[] = {
    {100, "LineWidth", EVX_EFVAL_INT},
    {101, "threshold", EVX_EFVAL_INT},
    {102, "bShow", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kDropShadowValues[] = {
    {100, "pos_x", EVX_EFVAL_INT},
    {101, "pos_y", EVX_EFVAL_INT},
    {102, "intensity", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT}};
// Ids have meaning only together with a kind: 102 is "Color1" here but "Light.Intensity" in the
// inner glow table below.
inline constexpr SVX_EFFECT_VALUE kGlowValues[] = {
    {100, "radius", EVX_EFVAL_INT},
    {101, "feather", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT},
    {103, "type", EVX_EFVAL_INT},
    {104, "Light.Intensity", EVX_EFVAL_INT}};
// Shares only ids 100 and 101 with Glow; "Color1" sits at 104 here, so the two tables cannot be
// swapped.
inline constexpr SVX_EFFECT_VALUE kInnerGlowValues[] = {
    {100, "radius", EVX_EFVAL_INT},
    {101, "feather", EVX_EFVAL_INT},
    {102, "Light.Intensity", EVX_EFVAL_INT},
    {103, "opacity", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT},
    {105, "intensity_02", EVX_EFVAL_INT}};
// Ids 100 to 103 name the same properties as kIsolateValues of the colour adjustments; 104 and 105
// are extra.
inline constexpr SVX_EFFECT_VALUE kIsolateMaskValues[] = {
    {100, "hue", EVX_EFVAL_INT},
    {101, "width", EVX_EFVAL_INT},
    {102, "invert", EVX_EFVAL_INT},
    {103, "bShow", EVX_EFVAL_INT},
    {104, "Transparency.Applied", EVX_EFVAL_INT},
    {105, "feather", EVX_EFVAL_INT}};
// Unlike Unmult, which borrows the brightness and contrast table, Unmult02 has its own six values.
inline constexpr SVX_EFFECT_VALUE kUnmult02Values[] = {
    {100, "brightness", EVX_EFVAL_INT},
    {101, "contrast", EVX_EFVAL_INT},
    {102, "threshold", EVX_EFVAL_INT},
    {103, "softness", EVX_EFVAL_INT},
    {104, "invert", EVX_EFVAL_INT},
    {105, "Remove.White", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kRoughenEdgeValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "thickness", EVX_EFVAL_INT},
    {102, "scale", EVX_EFVAL_INT},
    {103, "intensity", EVX_EFVAL_INT},
    {104, "speed", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kFillColorValues[] = {
    {100, "Transparency.Applied", EVX_EFVAL_INT},
    {101, "opacity", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT},
    {103, "Color2", EVX_EFVAL_INT}};
// Written out separately because the order differs from the ids: 101 ("opacity") is written before
// 100 ("Transparency.Applied"), then the two colours follow. Sorting the list would change the
// write order.
inline constexpr SVX_EFFECT_COPY kFillColorCopies[] = {
    {101, EVX_EFVAL_INT}, {100, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}};

// Rows are found by comparing the kind field, so gaps and order do not matter, but the first match
// across the categories wins and a kind should appear once. The animated list is left out, which
// makes it empty. The trailing names are only notes; the kind number decides which class gets the
// row.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRowsAlphaCropMask[] = {
    {68, kPerlinWaterColorValues, kIntsFrom100To106Copies}, // PerlinWaterColor
    {69, kPerlinWaterColorValues, kIntsFrom100To106Copies}, // InkSplatter
    {107, kMakeBorderValues, kIntsFrom100To103Copies}, // MakeBorder
    {126, kDropShadowValues, kIntsFrom100To103Copies}, // DropShadow
    {160, kGlowValues, kIntsFrom100To104Copies}, // Glow
    {165, kInnerGlowValues, kIntsFrom100To105Copies}, // InnerGlow
    {166, kBrightnessNContrastValues, kIntsFrom100To101Copies}, // Unmult
    {168, kIsolateMaskValues, kIntsFrom100To105Copies}, // IsolateMask
    {169, kUnmult02Values, kIntsFrom100To105Copies}, // Unmult02
    {170, kRoughenEdgeValues, kIntsFrom100To104Copies}, // RoughenEdge
    {171, kFillColorValues, kFillColorCopies}, // FillColor
};

} // namespace vxvideorows
// clang-format on
