// The catalogue rows of the video effect kinds 36-54 that have no geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRows_1_16.h"
#include "VXVideoEffectRows_17_35.h"

// clang-format off
namespace vxvideorows {

// Describes the video effects of kinds 37 to 54 as constant value tables, copy tables and the rows
// that join them. Value tables map effect-local ids to property names and types; copy tables give
// the same ids and types in write order. Several rows borrow from the headers included above: the
// short int copy tables come from 1-16, while the Blur values and the eight-step int table come
// from 17-35. In turn, the six- and seven-step int tables defined here are used by the 55-140,
// 68-82 and 83-97 headers, so edits to them reach beyond this range.
inline constexpr SVX_EFFECT_VALUE kSnow01Values[] = {
    {100, "amount", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "bShow", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kSnow02Values[] = {
    {100, "amount", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "RotateAngle", EVX_EFVAL_INT},
    {103, "air", EVX_EFVAL_INT},
    {104, "speed", EVX_EFVAL_INT},
    {105, "intensity", EVX_EFVAL_INT},
    {106, "bShow", EVX_EFVAL_INT}};
// Used by Snow02 here and by later rows such as FlyingPetals, InkSplatter and LetterBox. It only
// suits effects whose seven values are all ints and are written in ascending id order;
// PassingBokeh has the same ids but another order and keeps its own table.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To106Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}};
// The third value is a float, so this effect cannot take the shared three-int table. Its steps are
// in kCartoon01Copies, just above the rows.
inline constexpr SVX_EFFECT_VALUE kCartoon01Values[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "intensity_02", EVX_EFVAL_INT},
    {102, "Input.Gamma", EVX_EFVAL_FLOAT}};
// Has the first two values of Cartoon01 but no gamma, which leaves only ints and lets the row use
// the shared two-step table.
inline constexpr SVX_EFFECT_VALUE kCartoon02Values[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "intensity_02", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kColorLookupTableValues[] = {
    {100, "exposure", EVX_EFVAL_INT},
    {101, "group.type", EVX_EFVAL_INT},
    {102, "sub.type", EVX_EFVAL_INT},
    {103, "Input.Gamma", EVX_EFVAL_FLOAT}};
// Three ints, then the float gamma at 103. The type has to follow the value table, which
// kIntsFrom100To103Copies would not do for the last step.
inline constexpr SVX_EFFECT_COPY kColorLookupTableCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_FLOAT}};
// Two rows use this table, kinds 42 and 43. bShow (102) and bShow02 (104) are separate values,
// with intensity between them, so the ids must not be treated as one pair.
inline constexpr SVX_EFFECT_VALUE kRain01Values[] = {
    {100, "amount", EVX_EFVAL_INT},
    {101, "RotateAngle", EVX_EFVAL_INT},
    {102, "bShow", EVX_EFVAL_INT},
    {103, "intensity", EVX_EFVAL_INT},
    {104, "bShow02", EVX_EFVAL_INT},
    {105, "interval", EVX_EFVAL_INT}};
// Serves Rain01, Rain02 and BumpMappingSeamless here, and effects with six ints in the 55-140,
// 68-82 and 83-97 headers, among them ConcentratedLine02, Brilliant and GradationRect.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To105Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}};
// Rain02 shares the table of Rain01.
inline constexpr SVX_EFFECT_VALUE kBeautify01Values[] = {
    {100, "offset.x", EVX_EFVAL_INT},
    {101, "offset.y", EVX_EFVAL_INT}};
// Beautify02 shares the table of Blur.
inline constexpr SVX_EFFECT_VALUE kTintValues[] = {
    {100, "amount", EVX_EFVAL_INT},
    {101, "Color1", EVX_EFVAL_INT},
    {102, "Color2", EVX_EFVAL_INT}};
// Luminance shares the table of Blur.
inline constexpr SVX_EFFECT_VALUE kVibranceValues[] = {
    {100, "vibrance", EVX_EFVAL_INT},
    {101, "saturation", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kSkinToneValues[] = {
    {100, "use.hue", EVX_EFVAL_INT},
    {101, "skin.tone", EVX_EFVAL_INT},
    {102, "skin.threshold", EVX_EFVAL_INT},
    {103, "skin.hue", EVX_EFVAL_INT}};
// VideoWall02 keeps only the count at id 100, so its row takes the one-step copy table while this
// one needs three steps.
inline constexpr SVX_EFFECT_VALUE kVideoWall01Values[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "Bezel.Intensity", EVX_EFVAL_INT},
    {102, "Flat.Pannel", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kVideoWall02Values[] = {
    {100, "count", EVX_EFVAL_INT}};
// Every entry sets the fifth member to true. The members are filled by position, so
// EVX_EFSCALE_NONE has to be written out to reach it. Entries with three initialisers, as in the
// tables above, leave both members at their defaults. Copy steps have neither member, so the plain
// int tables still fit.
inline constexpr SVX_EFFECT_VALUE kBumpMappingGrungeValues[] = {
    {100, "type", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {101, "intensity", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {102, "RotateAngle", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {103, "pos_x", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {104, "pos_y", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true}};
// All eight entries must keep the trailing true; an entry added in the short three-member form
// would differ from its neighbours without a compile error.
inline constexpr SVX_EFFECT_VALUE kBumpMappingGrunge02Values[] = {
    {100, "type", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {101, "intensity", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {102, "threshold", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {103, "softness", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {104, "invert", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {105, "opacity", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {106, "Color1", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {107, "Color2", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true}};
// Not interchangeable with the Grunge table: count is inserted at 101, which moves the later
// values up by one. Intensity, for example, is 102 here and 101 there.
inline constexpr SVX_EFFECT_VALUE kBumpMappingSeamlessValues[] = {
    {100, "type", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {101, "count", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {102, "intensity", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {103, "RotateAngle", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {104, "pos_x", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {105, "pos_y", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true}};

// Must stay above kRows_36_54, which names it in the row of kind 39.
inline constexpr SVX_EFFECT_COPY kCartoon01Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_FLOAT}};

// Rows ascend from 37 to 54 without a gap, and 36 has no row. Kinds 45 and 47 point to the Blur
// values of the 17-35 header, so both expose a single int named intensity.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRows_36_54[] = {
    {37, kSnow01Values, kIntsFrom100To104Copies}, // Snow01
    {38, kSnow02Values, kIntsFrom100To106Copies}, // Snow02
    {39, kCartoon01Values, kCartoon01Copies}, // Cartoon01
    {40, kCartoon02Values, kIntsFrom100To101Copies}, // Cartoon02
    {41, kColorLookupTableValues, kColorLookupTableCopies}, // ColorLookupTable
    {42, kRain01Values, kIntsFrom100To105Copies}, // Rain01
    {43, kRain01Values, kIntsFrom100To105Copies}, // Rain02
    {44, kBeautify01Values, kIntsFrom100To101Copies}, // Beautify01
    {45, kBlurValues, kInt100Copies}, // Beautify02
    {46, kTintValues, kIntsFrom100To102Copies}, // Tint
    {47, kBlurValues, kInt100Copies}, // Luminance
    {48, kVibranceValues, kIntsFrom100To101Copies}, // Vibrance
    {49, kSkinToneValues, kIntsFrom100To103Copies}, // SkinTone
    {50, kVideoWall01Values, kIntsFrom100To102Copies}, // VideoWall01
    {51, kVideoWall02Values, kInt100Copies}, // VideoWall02
    {52, kBumpMappingGrungeValues, kIntsFrom100To104Copies}, // BumpMappingGrunge
    {53, kBumpMappingGrunge02Values, kIntsFrom100To107Copies}, // BumpMappingGrunge02
    {54, kBumpMappingSeamlessValues, kIntsFrom100To105Copies}, // BumpMappingSeamless
};

} // namespace vxvideorows
// clang-format on
