// The catalogue rows of the video effect kinds 113-136 that have no geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRows_1_16.h"
#include "VXVideoEffectRows_17_35.h"
#include "VXVideoEffectRows_36_54.h"

// clang-format off
namespace vxvideorows {

// Compile-time tables describe the video effect kinds 113 to 136 as plain data. A value table ties
// the ids of a kind to property names and types, a copy list gives those ids and types in write
// order, and the closing row array joins both under the kind number. Kinds with the same layout
// point at one table, and kinds with integer values in ascending write order can use a common
// integer list. Numbering restarts at 100 in each table, so an id means something only together
// with its kind. Tables must be declared above the row array that names them.
inline constexpr SVX_EFFECT_VALUE kGaussValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT},
    {103, "Color2", EVX_EFVAL_INT},
    {104, "Color3", EVX_EFVAL_INT}};
// The duration at 100 is a float, so a list made only of integer steps cannot describe this kind.
inline constexpr SVX_EFFECT_VALUE kFadeInFromColorValues[] = {
    {100, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {101, "Color1", EVX_EFVAL_INT},
    {102, "No.Color", EVX_EFVAL_INT}};
// Serves both kind 114 and kind 115. A copy step carries an id and a type but no property name, so
// it fits both tables although 100 is the enter duration in one and the out duration in the other.
// A change here alters both kinds.
inline constexpr SVX_EFFECT_COPY kFadeInFromColorCopies[] = {
    {100, EVX_EFVAL_FLOAT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}};
// Differs from kFadeInFromColorValues in the property at 100 alone. The ids and types have to stay
// in step with that table, because one copy list serves both.
inline constexpr SVX_EFFECT_VALUE kFadeOutToColorValues[] = {
    {100, "out.effect.duration", EVX_EFVAL_FLOAT},
    {101, "Color1", EVX_EFVAL_INT},
    {102, "No.Color", EVX_EFVAL_INT}};
// Color1 is 102 here but 103 in kSpace02Values, where 102 is the vignette, so an id cannot be
// carried over between the two kinds.
inline constexpr SVX_EFFECT_VALUE kSpace01Values[] = {
    {100, "amount", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT}};
// Seven integers, 100 to 106; an added value would need id 107 and a copy list that reaches it.
inline constexpr SVX_EFFECT_VALUE kSpace02Values[] = {
    {100, "amount", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "vignette", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT},
    {104, "Color2", EVX_EFVAL_INT},
    {105, "intensity", EVX_EFVAL_INT},
    {106, "density", EVX_EFVAL_INT}};
// The leading pos_x shifts the rest by one against kUnderWater02Values: intensity is 101 here and
// 100 there, and Color1 is 103 instead of 102.
inline constexpr SVX_EFFECT_VALUE kUnderWater01Values[] = {
    {100, "pos_x", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT},
    {104, "Color2", EVX_EFVAL_INT}};
// Rows 119 and 120 both point here, so an edit changes the two kinds together.
inline constexpr SVX_EFFECT_VALUE kUnderWater02Values[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT}};
// UFO shares the table of UnderWater02.
inline constexpr SVX_EFFECT_VALUE kRadialValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "pos_x", EVX_EFVAL_INT},
    {102, "pos_y", EVX_EFVAL_INT},
    {103, "size", EVX_EFVAL_INT},
    {104, "speed", EVX_EFVAL_INT},
    {105, "brightness", EVX_EFVAL_INT},
    {106, "contrast", EVX_EFVAL_INT},
    {107, "Input.Gamma", EVX_EFVAL_FLOAT},
    {108, "Color1", EVX_EFVAL_INT},
    {109, "exposure", EVX_EFVAL_INT},
    {110, "Alpha.Applied", EVX_EFVAL_INT},
    {111, "Apply.To.White.Background", EVX_EFVAL_INT}};
// The float at 107 sits in the middle of the integer ids, and the list still runs in plain id
// order. All twelve ids of kRadialValues occur once with the type given there.
inline constexpr SVX_EFFECT_COPY kRadialCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_FLOAT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}};
// Used by rows 122 and 123; a value meant for one of them alone needs a separate table.
inline constexpr SVX_EFFECT_VALUE kStripes01Values[] = {
    {100, "LineWidth", EVX_EFVAL_INT},
    {101, "radius", EVX_EFVAL_INT},
    {102, "RotateAngle", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT}};
// Stripes02 shares the table of Stripes01.
inline constexpr SVX_EFFECT_VALUE kWhiteBalance02Values[] = {
    {100, "Color.Pick.Mode", EVX_EFVAL_INT},
    {101, "WB_tint_Q", EVX_EFVAL_INT},
    {102, "WB_tint_I", EVX_EFVAL_INT},
    {103, "contrast", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kGrungeVignetteValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "threshold", EVX_EFVAL_INT},
    {102, "softness", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kDropShadowValues[] = {
    {100, "pos_x", EVX_EFVAL_INT},
    {101, "pos_y", EVX_EFVAL_INT},
    {102, "intensity", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kShakeValues[] = {
    {100, "frequency", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT}};
// Intensity (101) is written before frequency (100). An ascending integer list would cover the
// same two ids but reverse the writes.
inline constexpr SVX_EFFECT_COPY kShakeCopies[] = {
    {101, EVX_EFVAL_INT}, {100, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kHeartBeatValues[] = {
    {100, "frequency", EVX_EFVAL_INT},
    {101, "amplitude", EVX_EFVAL_INT},
    {102, "bShow", EVX_EFVAL_INT},
    {103, "size", EVX_EFVAL_INT}};
// Only the first pair is swapped: amplitude (101) goes before frequency (100), then 102 and 103
// follow in id order.
inline constexpr SVX_EFFECT_COPY kHeartBeatCopies[] = {
    {101, EVX_EFVAL_INT}, {100, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kPendulumValues[] = {
    {100, "speed", EVX_EFVAL_INT},
    {101, "rotate", EVX_EFVAL_INT},
    {102, "size", EVX_EFVAL_INT},
    {103, "Wobble", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kOldTVValues[] = {
    {100, "Screen.Aspect", EVX_EFVAL_INT},
    {101, "Black.N.White", EVX_EFVAL_INT},
    {102, "Interference.Signal", EVX_EFVAL_INT},
    {103, "Desync", EVX_EFVAL_INT},
    {104, "Scan.Line", EVX_EFVAL_INT},
    {105, "Black.Background", EVX_EFVAL_INT},
    {106, "Low.Resolution", EVX_EFVAL_INT},
    {107, "vignette", EVX_EFVAL_INT},
    {108, "Wobble", EVX_EFVAL_INT},
    {109, "Ghost", EVX_EFVAL_INT},
    {110, "Tv.Frame", EVX_EFVAL_INT},
    {111, "Afterimage.Scan.Line", EVX_EFVAL_INT},
    {112, "Color1", EVX_EFVAL_INT}};
// Thirteen integer steps without any property name, so the list suits any kind whose values are
// exactly the integers 100 to 112 in ascending order. Row 130 uses it here.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To112Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}, {112, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kRotoscopeValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "amount", EVX_EFVAL_INT},
    {102, "invert", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kTVNoiseValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "bShow", EVX_EFVAL_INT},
    {103, "Alpha.Applied", EVX_EFVAL_INT}};
// The two durations are floats at 101 and 102, between integer flags. In the fade kinds 114 and
// 115 the single duration is at 100 instead.
inline constexpr SVX_EFFECT_VALUE kNoiseFadeValues[] = {
    {100, "bShow", EVX_EFVAL_INT},
    {101, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {102, "out.effect.duration", EVX_EFVAL_FLOAT},
    {103, "Without.Noise", EVX_EFVAL_INT}};
// Follows id order; the types must match kNoiseFadeValues step by step, with floats at 101 and
// 102.
inline constexpr SVX_EFFECT_COPY kNoiseFadeCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_FLOAT}, {102, EVX_EFVAL_FLOAT}, {103, EVX_EFVAL_INT}};
// The offsets are integers here, while kFractalNoiseValues declares offset.x and offset.y as
// floats. The type belongs to the kind's table and not to the property name.
inline constexpr SVX_EFFECT_VALUE kShake02Values[] = {
    {100, "offset.x", EVX_EFVAL_INT},
    {101, "offset.y", EVX_EFVAL_INT},
    {102, "offset", EVX_EFVAL_INT}};
// Same layout as kTVNoiseValues except that 102 is gray here and bShow there, which is why the two
// kinds share a copy list but not a value table.
inline constexpr SVX_EFFECT_VALUE kHalftoneValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "gray", EVX_EFVAL_INT},
    {103, "Alpha.Applied", EVX_EFVAL_INT}};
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

// One row per kind, in ascending order without gaps. For example, row 127 pairs kShakeValues with
// kShakeCopies, so its ids 100 and 101 are written as 101, then 100. These rows stop after the
// copy list, which leaves the animated part at its default. When a value table changes, check the
// copy list in its row too, as nothing in this array compares them.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRows_113_136[] = {
    {113, kGaussValues, kIntsFrom100To104Copies}, // Gauss
    {114, kFadeInFromColorValues, kFadeInFromColorCopies}, // FadeInFromColor
    {115, kFadeOutToColorValues, kFadeInFromColorCopies}, // FadeOutToColor
    {116, kSpace01Values, kIntsFrom100To102Copies}, // Space01
    {117, kSpace02Values, kIntsFrom100To106Copies}, // Space02
    {118, kUnderWater01Values, kIntsFrom100To104Copies}, // UnderWater01
    {119, kUnderWater02Values, kIntsFrom100To102Copies}, // UnderWater02
    {120, kUnderWater02Values, kIntsFrom100To102Copies}, // UFO
    {121, kRadialValues, kRadialCopies}, // Radial
    {122, kStripes01Values, kIntsFrom100To103Copies}, // Stripes01
    {123, kStripes01Values, kIntsFrom100To103Copies}, // Stripes02
    {124, kWhiteBalance02Values, kIntsFrom100To104Copies}, // WhiteBalance02
    {125, kGrungeVignetteValues, kIntsFrom100To103Copies}, // GrungeVignette
    {126, kDropShadowValues, kIntsFrom100To103Copies}, // DropShadow
    {127, kShakeValues, kShakeCopies}, // Shake
    {128, kHeartBeatValues, kHeartBeatCopies}, // HeartBeat
    {129, kPendulumValues, kIntsFrom100To103Copies}, // Pendulum
    {130, kOldTVValues, kIntsFrom100To112Copies}, // OldTV
    {131, kRotoscopeValues, kIntsFrom100To102Copies}, // Rotoscope
    {132, kTVNoiseValues, kIntsFrom100To103Copies}, // TVNoise
    {133, kNoiseFadeValues, kNoiseFadeCopies}, // NoiseFade
    {134, kShake02Values, kIntsFrom100To102Copies}, // Shake02
    {135, kHalftoneValues, kIntsFrom100To103Copies}, // Halftone
    {136, kComicHalftoneValues, kIntsFrom100To109Copies}, // ComicHalftone
};

} // namespace vxvideorows
// clang-format on
