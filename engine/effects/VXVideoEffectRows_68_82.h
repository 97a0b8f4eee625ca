// The catalogue rows of the video effect kinds 68-82 that have no geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRows_1_16.h"
#include "VXVideoEffectRows_36_54.h"

// clang-format off
namespace vxvideorows {

// Describes fourteen video effects, kinds 68 to 72 and 74 to 82, as constant tables. Value tables
// name and type the ids of an effect, copy tables fix the write order, and the rows at the end
// bring both together under the kind. Only Doorway and FlipRoll contain floats and so have copy
// tables of their own; the other rows use the int range tables of the 1-16 and 36-54 headers. A
// property's type is set for each effect: enter.effect.duration is an int in this first table but
// a float in Doorway and FlipRoll.
inline constexpr SVX_EFFECT_VALUE kPerlinWaterColorValues[] = {
    {100, "pos_x", EVX_EFVAL_INT},
    {101, "pos_y", EVX_EFVAL_INT},
    {102, "enter.effect.duration", EVX_EFVAL_INT},
    {103, "size", EVX_EFVAL_INT},
    {104, "intensity", EVX_EFVAL_INT},
    {105, "use.color", EVX_EFVAL_INT},
    {106, "Color1", EVX_EFVAL_INT}};
// InkSplatter shares the table of PerlinWaterColor.
inline constexpr SVX_EFFECT_VALUE kNoiseFilmGrainValues[] = {
    {100, "mode", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "opacity", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kDeNoiseValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "Blur.Intensity", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kPosterizeValues[] = {
    {100, "level", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kGlitch01Values[] = {
    {100, "interval", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT}};
// Starts with the same two values as Glitch01 and adds three more. Glitch03 shares that start too,
// but its ids 102 to 104 name other properties, so the three tables must stay separate although 02
// and 03 use the same copy steps.
inline constexpr SVX_EFFECT_VALUE kGlitch02Values[] = {
    {100, "interval", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "vignette", EVX_EFVAL_INT},
    {103, "bShow", EVX_EFVAL_INT},
    {104, "Horizontal.Scatter", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kGlitch03Values[] = {
    {100, "interval", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "RGB.Split", EVX_EFVAL_INT},
    {104, "vertical", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kDoorwayValues[] = {
    {100, "pos_x", EVX_EFVAL_INT},
    {101, "width", EVX_EFVAL_INT},
    {102, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {103, "out.effect.duration", EVX_EFVAL_FLOAT}};
// Two ints for position and width, then two floats for the durations. The shared four-int table
// has the same ids but the wrong type for 102 and 103.
inline constexpr SVX_EFFECT_COPY kDoorwayCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_FLOAT}, {103, EVX_EFVAL_FLOAT}};
// Only the duration at 103 is a float; amount, repeat and Bounce after it are ints again.
inline constexpr SVX_EFFECT_VALUE kFlipRollValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "mirror", EVX_EFVAL_INT},
    {102, "Use.Blur", EVX_EFVAL_INT},
    {103, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {104, "amount", EVX_EFVAL_INT},
    {105, "repeat", EVX_EFVAL_INT},
    {106, "Bounce", EVX_EFVAL_INT}};
// The single float step at 103 is what separates this table from kIntsFrom100To106Copies. If the
// type of that value changes, both FlipRoll tables have to change together.
inline constexpr SVX_EFFECT_COPY kFlipRollCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_FLOAT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}};
// Alpha.Applied and Transparency.Applied are two distinct values with their own ids, 102 and 103,
// and both are copied.
inline constexpr SVX_EFFECT_VALUE kBlinkingValues[] = {
    {100, "speed", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "Alpha.Applied", EVX_EFVAL_INT},
    {103, "Transparency.Applied", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kScreenFlickerValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "bShow", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kGarland01Values[] = {
    {100, "color.type", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "animated", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT},
    {104, "Color2", EVX_EFVAL_INT}};
// Intensity comes last, at 105, after the two colours. The steps follow that ascending order, so
// the shared six-int table fits without change.
inline constexpr SVX_EFFECT_VALUE kBrilliantValues[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT},
    {104, "Color2", EVX_EFVAL_INT},
    {105, "intensity", EVX_EFVAL_INT}};

// Kind 73 has no row, so Glitch01 (74) directly follows Posterize (72) at index 5. Kinds 68 and 69
// point to the same pair of tables and differ only in their number.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRows_68_82[] = {
    {68, kPerlinWaterColorValues, kIntsFrom100To106Copies}, // PerlinWaterColor
    {69, kPerlinWaterColorValues, kIntsFrom100To106Copies}, // InkSplatter
    {70, kNoiseFilmGrainValues, kIntsFrom100To102Copies}, // NoiseFilmGrain
    {71, kDeNoiseValues, kIntsFrom100To101Copies}, // DeNoise
    {72, kPosterizeValues, kInt100Copies}, // Posterize
    {74, kGlitch01Values, kIntsFrom100To101Copies}, // Glitch01
    {75, kGlitch02Values, kIntsFrom100To104Copies}, // Glitch02
    {76, kGlitch03Values, kIntsFrom100To104Copies}, // Glitch03
    {77, kDoorwayValues, kDoorwayCopies}, // Doorway
    {78, kFlipRollValues, kFlipRollCopies}, // FlipRoll
    {79, kBlinkingValues, kIntsFrom100To103Copies}, // Blinking
    {80, kScreenFlickerValues, kIntsFrom100To101Copies}, // ScreenFlicker
    {81, kGarland01Values, kIntsFrom100To104Copies}, // Garland01
    {82, kBrilliantValues, kIntsFrom100To105Copies}, // Brilliant
};

} // namespace vxvideorows
// clang-format on
