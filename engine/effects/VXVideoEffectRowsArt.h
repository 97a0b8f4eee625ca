// The catalogue rows of the art effects without a geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRowsShared.h"

// clang-format off
namespace vxvideorows {

// Id 102 is a float, so this kind needs copy steps of its own instead of an integer list.
inline constexpr SVX_EFFECT_VALUE kCartoon01Values[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "intensity_02", EVX_EFVAL_INT},
    {102, "Input.Gamma", EVX_EFVAL_FLOAT}};
// The first two ids of Cartoon01 without the gamma value, so integer copy steps are enough.
inline constexpr SVX_EFFECT_VALUE kCartoon02Values[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "intensity_02", EVX_EFVAL_INT}};
// The type in each step has to agree with the value table: 102 is a float in both.
inline constexpr SVX_EFFECT_COPY kCartoon01Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_FLOAT}};
// The sixteen colours run from 103 to 118, so ColorN has id 102 + N: Color10 is 112. The switch
// "Transparency.Applied" follows them at 119.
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
// Twenty steps for the twenty Warhol values, in id order. Extending that table means extending
// this list as well.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To119Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}, {112, EVX_EFVAL_INT}, {113, EVX_EFVAL_INT}, {114, EVX_EFVAL_INT},
    {115, EVX_EFVAL_INT}, {116, EVX_EFVAL_INT}, {117, EVX_EFVAL_INT}, {118, EVX_EFVAL_INT}, {119, EVX_EFVAL_INT}};
// Used by Posterize (72) and Cartoon04 (144), so a second value here would appear in both.
inline constexpr SVX_EFFECT_VALUE kPosterizeValues[] = {
    {100, "level", EVX_EFVAL_INT}};
// Neon01 and Neon02 order their shared properties differently: "threshold" is 100 here and 102
// there, "intensity" 101 here and 100 there. A value id taken from one kind addresses another
// property in the other.
inline constexpr SVX_EFFECT_VALUE kNeon01Values[] = {
    {100, "threshold", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "bShow", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kNeon02Values[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "Color1", EVX_EFVAL_INT},
    {102, "threshold", EVX_EFVAL_INT},
    {103, "bShow", EVX_EFVAL_INT}};
// "invert" is declared as an integer like the other values; these tables use only the integer and
// float types.
inline constexpr SVX_EFFECT_VALUE kRotoscopeValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "amount", EVX_EFVAL_INT},
    {102, "invert", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kHalftoneValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "gray", EVX_EFVAL_INT},
    {103, "Alpha.Applied", EVX_EFVAL_INT}};
// Impasto shares the table of Cartoon02.
inline constexpr SVX_EFFECT_VALUE kCartoonEdgeValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "intensity_02", EVX_EFVAL_INT},
    {102, "Line.Color.Intensity", EVX_EFVAL_INT}};
// Not an extension of CartoonEdge by appending: "Line.Color.Intensity" is 102 there but 104 here,
// because "size" and "Alpha.Applied" come first.
inline constexpr SVX_EFFECT_VALUE kCartoon03Values[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "intensity_02", EVX_EFVAL_INT},
    {102, "size", EVX_EFVAL_INT},
    {103, "Alpha.Applied", EVX_EFVAL_INT},
    {104, "Line.Color.Intensity", EVX_EFVAL_INT}};
// Five integer values, 100 to 104, so the row can use the same copy list as Cartoon03 despite the
// different properties.
inline constexpr SVX_EFFECT_VALUE kCrosshatchValues[] = {
    {100, "Channel", EVX_EFVAL_INT},
    {101, "LineWidth", EVX_EFVAL_INT},
    {102, "density", EVX_EFVAL_INT},
    {103, "opacity", EVX_EFVAL_INT},
    {104, "use.color", EVX_EFVAL_INT}};
// "intensity" is a float here, while the other tables of this category declare it as an integer.
// Code that handles it by property name alone would pick the wrong type.
inline constexpr SVX_EFFECT_VALUE kJigsawPuzzleValues[] = {
    {100, "density", EVX_EFVAL_INT},
    {101, "RotateAngle", EVX_EFVAL_FLOAT},
    {102, "intensity", EVX_EFVAL_FLOAT}};
// Differs from kCartoon01Copies in step 101, which is a float here and an integer there, so the
// two lists are not interchangeable.
inline constexpr SVX_EFFECT_COPY kJigsawPuzzleCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_FLOAT}, {102, EVX_EFVAL_FLOAT}};

// Each row joins a kind with its values and its copy steps by span; the arrays are static, so the
// spans remain valid. Several kinds may point at one table, as 40 and 141 do, and still differ in
// class and service, which come from the kind table. Billboard takes its values from a table not
// defined in this category.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRowsArt[] = {
    {33, kMosaicValues, kInt100Copies}, // Billboard
    {39, kCartoon01Values, kCartoon01Copies}, // Cartoon01
    {40, kCartoon02Values, kIntsFrom100To101Copies}, // Cartoon02
    {59, kWarholValues, kIntsFrom100To119Copies}, // Warhol
    {72, kPosterizeValues, kInt100Copies}, // Posterize
    {109, kNeon01Values, kIntsFrom100To102Copies}, // Neon01
    {110, kNeon02Values, kIntsFrom100To103Copies}, // Neon02
    {131, kRotoscopeValues, kIntsFrom100To102Copies}, // Rotoscope
    {135, kHalftoneValues, kIntsFrom100To103Copies}, // Halftone
    {141, kCartoon02Values, kIntsFrom100To101Copies}, // Impasto
    {142, kCartoonEdgeValues, kIntsFrom100To102Copies}, // CartoonEdge
    {143, kCartoon03Values, kIntsFrom100To104Copies}, // Cartoon03
    {144, kPosterizeValues, kInt100Copies}, // Cartoon04
    {188, kCrosshatchValues, kIntsFrom100To104Copies}, // Crosshatch
    {189, kJigsawPuzzleValues, kJigsawPuzzleCopies}, // JigsawPuzzle
};

} // namespace vxvideorows
// clang-format on
