// The catalogue rows of the video effect kinds 137-164 that have no geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRows_1_16.h"
#include "VXVideoEffectRows_17_35.h"
#include "VXVideoEffectRows_36_54.h"
#include "VXVideoEffectRows_55_140.h"
#include "VXVideoEffectRows_68_82.h"

// clang-format off
namespace vxvideorows {

// Constant tables describe fifteen video effect kinds between 138 and 164. Each row at the end
// leads from a kind number to its value table, which names and types the ids, and to a copy list,
// which fixes the write order. Several lists here leave id order, mostly by moving floats behind
// integers, so a list must not be rebuilt by sorting. Some rows take their value table from an
// included header, and a change there reaches these kinds as well.
inline constexpr SVX_EFFECT_VALUE kWaveletValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "amplitude", EVX_EFVAL_INT},
    {102, "UV.Wrap", EVX_EFVAL_INT}};
// Three floats at 101 to 103 lie between integers. Exposure is a float here but an integer in
// kRadialValues, so the type has to be read from the table of the kind.
inline constexpr SVX_EFFECT_VALUE kTonemapValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "White.Point", EVX_EFVAL_FLOAT},
    {102, "exposure", EVX_EFVAL_FLOAT},
    {103, "Input.Gamma", EVX_EFVAL_FLOAT},
    {104, "saturation", EVX_EFVAL_INT},
    {105, "lift", EVX_EFVAL_INT},
    {106, "gain", EVX_EFVAL_INT},
    {107, "vibrance", EVX_EFVAL_INT}};
// Writes the integers first and the floats last: 100, then 104 to 107, then 101 to 103. The eight
// steps still cover every id of kTonemapValues once.
inline constexpr SVX_EFFECT_COPY kTonemapCopies[] = {
    {100, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT}, {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT},
    {101, EVX_EFVAL_FLOAT}, {102, EVX_EFVAL_FLOAT}, {103, EVX_EFVAL_FLOAT}};
// Impasto shares the table of Cartoon02.
inline constexpr SVX_EFFECT_VALUE kCartoonEdgeValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "intensity_02", EVX_EFVAL_INT},
    {102, "Line.Color.Intensity", EVX_EFVAL_INT}};
// Not an extension of kCartoonEdgeValues: 102 is size here, and Line.Color.Intensity moves from
// 102 to 104.
inline constexpr SVX_EFFECT_VALUE kCartoon03Values[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "intensity_02", EVX_EFVAL_INT},
    {102, "size", EVX_EFVAL_INT},
    {103, "Alpha.Applied", EVX_EFVAL_INT},
    {104, "Line.Color.Intensity", EVX_EFVAL_INT}};
// Cartoon04 shares the table of Posterize.
// Emboss03 shares the table of Blur.
inline constexpr SVX_EFFECT_VALUE kDeNoise02Values[] = {
    {100, "radius", EVX_EFVAL_INT}};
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
// Opens with the float at 100, then writes the integers 101 to 105 and 109, and ends with the
// floats 106 to 108. Blur.Intensity (109) is thus written before White.Point (106).
inline constexpr SVX_EFFECT_COPY kToningCopies[] = {
    {100, EVX_EFVAL_FLOAT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT}, {106, EVX_EFVAL_FLOAT}, {107, EVX_EFVAL_FLOAT}, {108, EVX_EFVAL_FLOAT}};
inline constexpr SVX_EFFECT_VALUE kExplosiveTurbulentNoiseValues[] = {
    {100, "scale", EVX_EFVAL_INT},
    {101, "Persistence", EVX_EFVAL_INT},
    {102, "brightness", EVX_EFVAL_INT},
    {103, "contrast", EVX_EFVAL_INT},
    {104, "exposure", EVX_EFVAL_INT},
    {105, "speed", EVX_EFVAL_INT},
    {106, "Color.Blend.Type", EVX_EFVAL_INT},
    {107, "Color1", EVX_EFVAL_INT},
    {108, "Color2", EVX_EFVAL_INT}};
// Color1 is 102 and Light.Intensity 104 here; kInnerGlowValues has these two the other way round.
inline constexpr SVX_EFFECT_VALUE kGlowValues[] = {
    {100, "radius", EVX_EFVAL_INT},
    {101, "feather", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT},
    {103, "type", EVX_EFVAL_INT},
    {104, "Light.Intensity", EVX_EFVAL_INT}};
// Shares many properties with kFractalNoiseValues under other ids: scale is 101 here and 105
// there, complexity 116 here and 112 there.
inline constexpr SVX_EFFECT_VALUE kLightLeakValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "scale", EVX_EFVAL_INT},
    {102, "contrast", EVX_EFVAL_INT},
    {103, "brightness", EVX_EFVAL_INT},
    {104, "Light.Intensity", EVX_EFVAL_INT},
    {105, "Evolution", EVX_EFVAL_INT},
    {106, "Color.Blend.Type", EVX_EFVAL_INT},
    {107, "invert", EVX_EFVAL_INT},
    {108, "Random.Color", EVX_EFVAL_INT},
    {109, "Fractal.Type", EVX_EFVAL_INT},
    {110, "Noise.Type", EVX_EFVAL_INT},
    {111, "Overflow.Type", EVX_EFVAL_INT},
    {112, "Transform.Scale.Width", EVX_EFVAL_INT},
    {113, "transform.scale.Height", EVX_EFVAL_INT},
    {114, "Random.Seed", EVX_EFVAL_INT},
    {115, "Evolution.Angle", EVX_EFVAL_INT},
    {116, "complexity", EVX_EFVAL_FLOAT},
    {117, "Color1", EVX_EFVAL_INT}};
// Plain id order up to 115, then Color1 (117) goes before complexity (116), so the single float is
// written last.
inline constexpr SVX_EFFECT_COPY kLightLeakCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}, {112, EVX_EFVAL_INT}, {113, EVX_EFVAL_INT}, {114, EVX_EFVAL_INT},
    {115, EVX_EFVAL_INT}, {117, EVX_EFVAL_INT}, {116, EVX_EFVAL_FLOAT}};
inline constexpr SVX_EFFECT_VALUE kScatterValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "radius", EVX_EFVAL_INT},
    {102, "Random.Seed", EVX_EFVAL_INT}};
// The float duration has the highest id, 104, but is not the last value written.
inline constexpr SVX_EFFECT_VALUE kWiggleValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "intensity", EVX_EFVAL_INT},
    {103, "repeat", EVX_EFVAL_INT},
    {104, "enter.effect.duration", EVX_EFVAL_FLOAT}};
// The float at 104 is written before repeat (103), so here a float stands ahead of the final
// integer, unlike in kTonemapCopies.
inline constexpr SVX_EFFECT_COPY kWiggleCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {104, EVX_EFVAL_FLOAT}, {103, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kNoiseVignetteValues[] = {
    {100, "thickness", EVX_EFVAL_INT},
    {101, "scale", EVX_EFVAL_INT},
    {102, "intensity", EVX_EFVAL_INT},
    {103, "speed", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT}};

// The kind numbers have gaps, for instance from 139 to 141 and from 148 to 159, so a row's
// position does not give its kind. Index 2 holds kind 141. A lookup has to compare the stored
// number. Kinds 144, 145 and 147 have different value tables but share the one-step list for id
// 100.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRows_137_164[] = {
    {138, kWaveletValues, kIntsFrom100To102Copies}, // Wavelet
    {139, kTonemapValues, kTonemapCopies}, // Tonemap
    {141, kCartoon02Values, kIntsFrom100To101Copies}, // Impasto
    {142, kCartoonEdgeValues, kIntsFrom100To102Copies}, // CartoonEdge
    {143, kCartoon03Values, kIntsFrom100To104Copies}, // Cartoon03
    {144, kPosterizeValues, kInt100Copies}, // Cartoon04
    {145, kBlurValues, kInt100Copies}, // Emboss03
    {147, kDeNoise02Values, kInt100Copies}, // DeNoise02
    {148, kToningValues, kToningCopies}, // Toning
    {159, kExplosiveTurbulentNoiseValues, kIntsFrom100To108Copies}, // ExplosiveTurbulentNoise
    {160, kGlowValues, kIntsFrom100To104Copies}, // Glow
    {161, kLightLeakValues, kLightLeakCopies}, // LightLeak
    {162, kScatterValues, kIntsFrom100To102Copies}, // Scatter
    {163, kWiggleValues, kWiggleCopies}, // Wiggle
    {164, kNoiseVignetteValues, kIntsFrom100To104Copies}, // NoiseVignette
};

} // namespace vxvideorows
// clang-format on
