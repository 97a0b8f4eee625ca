// The catalogue rows of the image adjustments without a geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRowsShared.h"

// clang-format off
namespace vxvideorows {

// Sharpen shares the table of Blur.
inline constexpr SVX_EFFECT_VALUE kBlurCollectsValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "pos_x", EVX_EFVAL_INT},
    {103, "pos_y", EVX_EFVAL_INT}};
// Emboss02 has five int values as well, but the ids differ in meaning: "intensity_02" is 103 here
// and 101 there, where 103 is "use.color". The two tables share a copy list and still cannot stand
// in for each other.
inline constexpr SVX_EFFECT_VALUE kEmboss01Values[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "invert", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT},
    {103, "intensity_02", EVX_EFVAL_INT},
    {104, "Color.Blend.Type", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kEmboss02Values[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "intensity_02", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT},
    {103, "use.color", EVX_EFVAL_INT},
    {104, "Color.Blend.Type", EVX_EFVAL_INT}};
// Both values are ints with consecutive ids, so the row needs only the shared two-step list.
inline constexpr SVX_EFFECT_VALUE kRGBNoiseValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "Alpha.Applied", EVX_EFVAL_INT}};
// Rain02 shares the table of Rain01.
inline constexpr SVX_EFFECT_VALUE kBeautify01Values[] = {
    {100, "offset.x", EVX_EFVAL_INT},
    {101, "offset.y", EVX_EFVAL_INT}};
// The initialisers are positional, so the scale has to be spelled out as EVX_EFSCALE_NONE before
// the last flag can be set to true. All three BumpMapping tables set that flag on every value; the
// other tables in this header leave both members out.
inline constexpr SVX_EFFECT_VALUE kBumpMappingGrungeValues[] = {
    {100, "type", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {101, "intensity", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {102, "RotateAngle", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {103, "pos_x", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {104, "pos_y", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true}};
// Only 100 and 101 carry the same strings as in kBumpMappingGrungeValues. From 102 on the ids part
// ways: 102 is "threshold" here and "RotateAngle" there.
inline constexpr SVX_EFFECT_VALUE kBumpMappingGrunge02Values[] = {
    {100, "type", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {101, "intensity", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {102, "threshold", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {103, "softness", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {104, "invert", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {105, "opacity", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {106, "Color1", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {107, "Color2", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true}};
// "count" sits at 101 and pushes the values that follow it up by one against
// kBumpMappingGrungeValues: "intensity" moves from 101 to 102 and "pos_y" from 104 to 105. An id
// therefore has to be read together with its effect.
inline constexpr SVX_EFFECT_VALUE kBumpMappingSeamlessValues[] = {
    {100, "type", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {101, "count", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {102, "intensity", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {103, "RotateAngle", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {104, "pos_x", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {105, "pos_y", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true}};
// "amount" is an int here but a float in TurbulentDisplace. The type belongs to the entry in the
// table, not to the property string.
inline constexpr SVX_EFFECT_VALUE kToyCameraValues[] = {
    {100, "amount", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "height", EVX_EFVAL_INT},
    {103, "CenterYPos", EVX_EFVAL_INT}};
// InkSplatter shares the table of PerlinWaterColor.
inline constexpr SVX_EFFECT_VALUE kNoiseFilmGrainValues[] = {
    {100, "mode", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "opacity", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kDeNoiseValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "Blur.Intensity", EVX_EFVAL_INT}};
// "bShow" and "Alpha.Applied" are stored as ints like the rest, so no step of another type is
// needed and the row can use a shared int list.
inline constexpr SVX_EFFECT_VALUE kTVNoiseValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "bShow", EVX_EFVAL_INT},
    {103, "Alpha.Applied", EVX_EFVAL_INT}};
// The floats 101 to 103 lie between the int 100 and the ints 104 to 107, so the row needs a copy
// table that names the type of each step.
inline constexpr SVX_EFFECT_VALUE kTonemapValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "White.Point", EVX_EFVAL_FLOAT},
    {102, "exposure", EVX_EFVAL_FLOAT},
    {103, "Input.Gamma", EVX_EFVAL_FLOAT},
    {104, "saturation", EVX_EFVAL_INT},
    {105, "lift", EVX_EFVAL_INT},
    {106, "gain", EVX_EFVAL_INT},
    {107, "vibrance", EVX_EFVAL_INT}};
// The steps are grouped by type: 100 and 104 to 107 as ints, then 101 to 103 as floats. The eight
// steps cover each of the eight values once.
inline constexpr SVX_EFFECT_COPY kTonemapCopies[] = {
    {100, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT}, {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT},
    {101, EVX_EFVAL_FLOAT}, {102, EVX_EFVAL_FLOAT}, {103, EVX_EFVAL_FLOAT}};
// Cartoon04 shares the table of Posterize.
// Emboss03 shares the table of Blur.
inline constexpr SVX_EFFECT_VALUE kDeNoise02Values[] = {
    {100, "radius", EVX_EFVAL_INT}};
// Several strings also occur in kTonemapValues under other ids: "White.Point" is 106 here and 101
// there, "exposure" 107 and 102, "Input.Gamma" 108 and 103. "intensity" is a float while
// "intensity_02" is an int.
inline constexpr SVX_EFFECT_VALUE kToningValues[] = {
    {100, "intensity", EVX_EFVAL_FLOAT},
    {101, "intensity_02", EVX_EFVAL_INT},
    {102, "saturation", EVX_EFVAL_INT},
    {103, "Input.Black", EVX_EFVAL_INT},
    {104, "Input.White", EVX_EFVAL_INT},
    {105, "vibrance", EVX_EFVAL_INT},
    {106, "White.Point", EVX_EFVAL_FLOAT},
    {107, "exposure", EVX_EFVAL_FLOAT},
    {108, "Input.Gamma", EVX_EFVAL_FLOAT},
    {109, "Blur.Intensity", EVX_EFVAL_INT}};
// The order is neither by id nor strictly by type: the float 100 leads, the ints 101 to 105 and
// 109 follow, and the floats 106 to 108 close. So 109 is written before 106.
inline constexpr SVX_EFFECT_COPY kToningCopies[] = {
    {100, EVX_EFVAL_FLOAT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT}, {106, EVX_EFVAL_FLOAT}, {107, EVX_EFVAL_FLOAT}, {108, EVX_EFVAL_FLOAT}};
inline constexpr SVX_EFFECT_VALUE kScatterValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "radius", EVX_EFVAL_INT},
    {102, "Random.Seed", EVX_EFVAL_INT}};
// Of the twenty values only "complexity" (112) and the two offsets (116 and 117) are floats.
// "Transform.Scale.Width" and "transform.scale.Height" differ in case, and the animated table
// repeats both spellings exactly, so a change to one has to be made in both tables.
inline constexpr SVX_EFFECT_VALUE kFractalNoiseValues[] = {
    {100, "Fractal.Type", EVX_EFVAL_INT},
    {101, "Noise.Type", EVX_EFVAL_INT},
    {102, "Overflow.Type", EVX_EFVAL_INT},
    {103, "contrast", EVX_EFVAL_INT},
    {104, "brightness", EVX_EFVAL_INT},
    {105, "scale", EVX_EFVAL_INT},
    {106, "Transform.Scale.Width", EVX_EFVAL_INT},
    {107, "transform.scale.Height", EVX_EFVAL_INT},
    {108, "Evolution", EVX_EFVAL_INT},
    {109, "Evolution.Angle", EVX_EFVAL_INT},
    {110, "invert", EVX_EFVAL_INT},
    {111, "Random.Seed", EVX_EFVAL_INT},
    {112, "complexity", EVX_EFVAL_FLOAT},
    {113, "Color.Blend.Type", EVX_EFVAL_INT},
    {114, "opacity", EVX_EFVAL_INT},
    {115, "speed", EVX_EFVAL_INT},
    {116, "offset.x", EVX_EFVAL_FLOAT},
    {117, "offset.y", EVX_EFVAL_FLOAT},
    {118, "Color1", EVX_EFVAL_INT},
    {119, "Color2", EVX_EFVAL_INT}};
// This sequence follows no id order: it starts with 105, 103, 104, 108, and the float 112 stands
// between the ints 109 and 114. Each id from 100 to 119 appears exactly once, which is the check
// to repeat after an edit, since sorting the steps would change the write order.
inline constexpr SVX_EFFECT_COPY kFractalNoiseCopies[] = {
    {105, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {113, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT},
    {107, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT}, {112, EVX_EFVAL_FLOAT}, {114, EVX_EFVAL_INT},
    {115, EVX_EFVAL_INT}, {116, EVX_EFVAL_FLOAT}, {117, EVX_EFVAL_FLOAT}, {118, EVX_EFVAL_INT}, {119, EVX_EFVAL_INT}};
// Twelve of the twenty values are animated; the type selectors, "invert", the seed, the blend type
// and the two colours are not. "opacity" (114) stands before "complexity" (112) because the
// entries keep the order of declaration, so they must not be sorted by id.
inline constexpr SVX_EFFECT_ANIMATED kFractalNoiseAnimated[] = {
    {"contrast", EVX_EFVAL_INT, "contrast", 103},
    {"brightness", EVX_EFVAL_INT, "brightness", 104},
    {"scale", EVX_EFVAL_INT, "scale", 105},
    {"Transform.Scale.Width", EVX_EFVAL_INT, "Transform.Scale.Width", 106},
    {"transform.scale.Height", EVX_EFVAL_INT, "transform.scale.Height", 107},
    {"Evolution", EVX_EFVAL_INT, "Evolution", 108},
    {"Evolution.Angle", EVX_EFVAL_INT, "Evolution.Angle", 109},
    {"opacity", EVX_EFVAL_INT, "opacity", 114},
    {"complexity", EVX_EFVAL_FLOAT, "complexity", 112},
    {"speed", EVX_EFVAL_INT, "speed", 115},
    {"offset.x", EVX_EFVAL_FLOAT, "offset.x", 116},
    {"offset.y", EVX_EFVAL_FLOAT, "offset.y", 117}};
// Both values are floats, although "RotateAngle" and "intensity" are ints in
// kBumpMappingGrungeValues.
inline constexpr SVX_EFFECT_VALUE kDirectionalBlurValues[] = {
    {100, "RotateAngle", EVX_EFVAL_FLOAT},
    {101, "intensity", EVX_EFVAL_FLOAT}};
// kIntsFrom100To101Copies names the same two ids but as ints, so it would not match these float
// values.
inline constexpr SVX_EFFECT_COPY kDirectionalBlurCopies[] = {
    {100, EVX_EFVAL_FLOAT}, {101, EVX_EFVAL_FLOAT}};
// Every value of this effect is animated, so a value added to kDirectionalBlurValues also raises
// the question of an entry here.
inline constexpr SVX_EFFECT_ANIMATED kDirectionalBlurAnimated[] = {
    {"RotateAngle", EVX_EFVAL_FLOAT, "RotateAngle", 100},
    {"intensity", EVX_EFVAL_FLOAT, "intensity", 101}};
// "speed" is an int here, while TurbulentDisplace holds it as a float. Only "intensity" is a
// float.
inline constexpr SVX_EFFECT_VALUE kBokehBlurValues[] = {
    {100, "animated", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "intensity", EVX_EFVAL_FLOAT}};
// Only the float value has an entry; "speed" is set as a plain value. The int value named
// "animated" (100) is a property of the effect and not a link to this table.
inline constexpr SVX_EFFECT_ANIMATED kBokehBlurAnimated[] = {
    {"intensity", EVX_EFVAL_FLOAT, "intensity", 102}};
// The steps follow the ids, which here also puts the ints before the float.
inline constexpr SVX_EFFECT_COPY kBokehBlurCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_FLOAT}};

// Blur, Sharpen, Beautify02 and Emboss03 all point to kBlurValues, so an edit to that table
// reaches four effects at once. Copies come before animated values in a row, even though the
// BokehBlur tables above are declared the other way round. DeNoise02 shares the one-step copy list
// of Blur but keeps its own values, because its id 100 is "radius".
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRowsImageAdjust[] = {
    {20, kBlurValues, kInt100Copies}, // Blur
    {21, kBlurValues, kInt100Copies}, // Sharpen
    {22, kBlurCollectsValues, kIntsFrom100To103Copies}, // BlurCollects
    {25, kEmboss01Values, kIntsFrom100To104Copies}, // Emboss01
    {26, kEmboss02Values, kIntsFrom100To104Copies}, // Emboss02
    {32, kMosaicValues, kInt100Copies}, // Mosaic
    {35, kRGBNoiseValues, kIntsFrom100To101Copies}, // RGBNoise
    {44, kBeautify01Values, kIntsFrom100To101Copies}, // Beautify01
    {45, kBlurValues, kInt100Copies}, // Beautify02
    {52, kBumpMappingGrungeValues, kIntsFrom100To104Copies}, // BumpMappingGrunge
    {53, kBumpMappingGrunge02Values, kIntsFrom100To107Copies}, // BumpMappingGrunge02
    {54, kBumpMappingSeamlessValues, kIntsFrom100To105Copies}, // BumpMappingSeamless
    {62, kToyCameraValues, kIntsFrom100To103Copies}, // ToyCamera
    {70, kNoiseFilmGrainValues, kIntsFrom100To102Copies}, // NoiseFilmGrain
    {71, kDeNoiseValues, kIntsFrom100To101Copies}, // DeNoise
    {132, kTVNoiseValues, kIntsFrom100To103Copies}, // TVNoise
    {139, kTonemapValues, kTonemapCopies}, // Tonemap
    {145, kBlurValues, kInt100Copies}, // Emboss03
    {147, kDeNoise02Values, kInt100Copies}, // DeNoise02
    {148, kToningValues, kToningCopies}, // Toning
    {162, kScatterValues, kIntsFrom100To102Copies}, // Scatter
    {174, kFractalNoiseValues, kFractalNoiseCopies, kFractalNoiseAnimated}, // FractalNoise
    {177, kDirectionalBlurValues, kDirectionalBlurCopies, kDirectionalBlurAnimated}, // DirectionalBlur
    {182, kBokehBlurValues, kBokehBlurCopies, kBokehBlurAnimated}, // BokehBlur
};

} // namespace vxvideorows
// clang-format on
