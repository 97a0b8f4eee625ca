// The catalogue rows of the vignette overlays without a geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRowsShared.h"

// clang-format off
namespace vxvideorows {

// Describes eleven vignette overlays, each row joining an effect id to a value table and a copy
// list. All values are ints with consecutive ids from 100, so the copy lists come from
// VXVideoEffectRowsShared.h and only their length has to fit. Two rows may point at one table, and
// the table for Halo lives in the shared header, so an edit to a table can reach more than one
// effect.
inline constexpr SVX_EFFECT_VALUE kConcentratedLineValues[] = {
    {100, "LineWidth", EVX_EFVAL_INT},
    {101, "radius", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT},
    {104, "Alpha.Applied", EVX_EFVAL_INT}};
// Color2 is inserted at 104, which pushes Alpha.Applied to 105; in kConcentratedLineValues 104 is
// Alpha.Applied. The same id thus means a colour in one effect and a switch-like property in the
// other.
inline constexpr SVX_EFFECT_VALUE kConcentratedLine02Values[] = {
    {100, "LineWidth", EVX_EFVAL_INT},
    {101, "radius", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT},
    {104, "Color2", EVX_EFVAL_INT},
    {105, "Alpha.Applied", EVX_EFVAL_INT}};
// The centre comes as two separate ints, pos_x at 102 and pos_y at 103, each with its own copy
// step.
inline constexpr SVX_EFFECT_VALUE kVignetteCircleValues[] = {
    {100, "radius", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "pos_x", EVX_EFVAL_INT},
    {103, "pos_y", EVX_EFVAL_INT},
    {104, "ellipse", EVX_EFVAL_INT},
    {105, "Color1", EVX_EFVAL_INT},
    {106, "Color2", EVX_EFVAL_INT}};
// The four margins are told apart only by number, margin.01 to margin.04 at ids 100 to 103, so
// their order in the table must stay as it is.
inline constexpr SVX_EFFECT_VALUE kLetterBoxValues[] = {
    {100, "margin.01", EVX_EFVAL_INT},
    {101, "margin.02", EVX_EFVAL_INT},
    {102, "margin.03", EVX_EFVAL_INT},
    {103, "margin.04", EVX_EFVAL_INT},
    {104, "outline_opacity", EVX_EFVAL_INT},
    {105, "stretching", EVX_EFVAL_INT},
    {106, "Color1", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kGradationRectValues[] = {
    {100, "outline_thickness", EVX_EFVAL_INT},
    {101, "outline_opacity", EVX_EFVAL_INT},
    {102, "feather", EVX_EFVAL_INT},
    {103, "direction.type", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT},
    {105, "Color2", EVX_EFVAL_INT}};
// Serves both Stripes01 and Stripes02 (rows 122 and 123). A value added, removed or renumbered
// here changes both effects, and both rows then need another copy list.
inline constexpr SVX_EFFECT_VALUE kStripes01Values[] = {
    {100, "LineWidth", EVX_EFVAL_INT},
    {101, "radius", EVX_EFVAL_INT},
    {102, "RotateAngle", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kGrungeVignetteValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "threshold", EVX_EFVAL_INT},
    {102, "softness", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT}};
// type and type_02 are separate properties with ids 102 and 103. With ten values the last id is
// 109, which matches kIntsFrom100To109Copies.
inline constexpr SVX_EFFECT_VALUE kComicHalftoneValues[] = {
    {100, "pos_x", EVX_EFVAL_INT},
    {101, "pos_y", EVX_EFVAL_INT},
    {102, "type", EVX_EFVAL_INT},
    {103, "type_02", EVX_EFVAL_INT},
    {104, "density", EVX_EFVAL_INT},
    {105, "RotateAngle", EVX_EFVAL_INT},
    {106, "Alpha.Applied", EVX_EFVAL_INT},
    {107, "Color1", EVX_EFVAL_INT},
    {108, "opacity", EVX_EFVAL_INT},
    {109, "Shape.Size", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kNoiseVignetteValues[] = {
    {100, "thickness", EVX_EFVAL_INT},
    {101, "scale", EVX_EFVAL_INT},
    {102, "intensity", EVX_EFVAL_INT},
    {103, "speed", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT}};

// Rows ascend by effect id, not by the order of the tables above: kConcentratedLine02Values is
// declared second but belongs to row 140, next to last. Ids have gaps, so the index of a row says
// nothing about its id: index 1 holds effect 87.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRowsOverlayVignette[] = {
    {57, kConcentratedLineValues, kIntsFrom100To104Copies}, // ConcentratedLine
    {87, kVignetteCircleValues, kIntsFrom100To106Copies}, // VignetteCircle
    {93, kLetterBoxValues, kIntsFrom100To106Copies}, // LetterBox
    {94, kGradationRectValues, kIntsFrom100To105Copies}, // GradationRect
    {96, kHaloValues, kIntsFrom100To108Copies}, // Halo
    {122, kStripes01Values, kIntsFrom100To103Copies}, // Stripes01
    {123, kStripes01Values, kIntsFrom100To103Copies}, // Stripes02
    {125, kGrungeVignetteValues, kIntsFrom100To103Copies}, // GrungeVignette
    {136, kComicHalftoneValues, kIntsFrom100To109Copies}, // ComicHalftone
    {140, kConcentratedLine02Values, kIntsFrom100To105Copies}, // ConcentratedLine02
    {164, kNoiseVignetteValues, kIntsFrom100To104Copies}, // NoiseVignette
};

} // namespace vxvideorows
// clang-format on
