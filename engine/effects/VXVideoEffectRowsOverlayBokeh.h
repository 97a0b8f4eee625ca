// The catalogue rows of the bokeh overlays without a geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRowsShared.h"

// clang-format off
namespace vxvideorows {

// Six ints with consecutive ids, so the row uses a shared list. "intensity" comes last at 105,
// after the colours.
inline constexpr SVX_EFFECT_VALUE kBrilliantValues[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT},
    {104, "Color2", EVX_EFVAL_INT},
    {105, "intensity", EVX_EFVAL_INT}};
// "speed" (102) and "speed.02" (104) are separate properties. "intensity" lies between them at
// 103, where kBrilliantValues has "Color1", so ids cannot be carried over from one table to the
// other.
inline constexpr SVX_EFFECT_VALUE kTremblingValues[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "intensity", EVX_EFVAL_INT},
    {104, "speed.02", EVX_EFVAL_INT},
    {105, "vignette", EVX_EFVAL_INT},
    {106, "Color1", EVX_EFVAL_INT},
    {107, "Color2", EVX_EFVAL_INT}};
// "intensity" has the highest id, 106, but it is not the last value written; the copy table below
// moves it forward.
inline constexpr SVX_EFFECT_VALUE kPassingBokehValues[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "pos_y", EVX_EFVAL_INT},
    {104, "bShow", EVX_EFVAL_INT},
    {105, "Color1", EVX_EFVAL_INT},
    {106, "intensity", EVX_EFVAL_INT}};
// All seven steps are ints from 100 to 106, the same set that PassBy01 covers with a shared list.
// This table exists for its order alone: 106 is written after 103 and before 104 and 105.
// Replacing it with the ascending list would keep the values but change the write order.
inline constexpr SVX_EFFECT_COPY kPassingBokehCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT},
    {104, EVX_EFVAL_INT}, {105, EVX_EFVAL_INT}};
// The three colours take an id each, 102 to 104, and are ints like the other two values.
inline constexpr SVX_EFFECT_VALUE kGaussValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT},
    {103, "Color2", EVX_EFVAL_INT},
    {104, "Color3", EVX_EFVAL_INT}};
// "pos_x" at 100 shifts the rest by one against UnderWater02: "intensity" is 101 here and 100
// there, and "Color1" is 103 against 102.
inline constexpr SVX_EFFECT_VALUE kUnderWater01Values[] = {
    {100, "pos_x", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT},
    {104, "Color2", EVX_EFVAL_INT}};
// Two rows point to this table, 119 and 120, so a value changed for one of them changes the other
// as well.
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
// The steps run strictly by id, and the one float, 107, is written in its place between 106 and
// 108. It is not moved to the end as the float in kLightLeakCopies is.
inline constexpr SVX_EFFECT_COPY kRadialCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_FLOAT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}};
// "Color.Blend.Type" and the two colours close the table at 106 to 108. All nine values are ints,
// so a shared list is enough.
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
// Many strings are the same as in kFractalNoiseValues, but the ids are not: "contrast" is 102 here
// and 103 there, "Fractal.Type" 109 and 100, "complexity" 116 and 112. "complexity" is the only
// float of the eighteen values.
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
// The order is ascending except at the end, where the int 117 is written before the float 116.
// That one float and the swap keep this effect from using a plain int list.
inline constexpr SVX_EFFECT_COPY kLightLeakCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}, {112, EVX_EFVAL_INT}, {113, EVX_EFVAL_INT}, {114, EVX_EFVAL_INT},
    {115, EVX_EFVAL_INT}, {117, EVX_EFVAL_INT}, {116, EVX_EFVAL_FLOAT}};
// The ids match those of PassingBokeh in range and type, but here they are written in ascending
// order, so the shared list fits.
inline constexpr SVX_EFFECT_VALUE kPassBy01Values[] = {
    {100, "RotateAngle", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "vignette", EVX_EFVAL_INT},
    {103, "density", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT},
    {105, "Color2", EVX_EFVAL_INT},
    {106, "intensity", EVX_EFVAL_INT}};

// UFO reuses both the values and the copies of UnderWater02 and differs from it only in the effect
// number. Halo02 takes kHaloValues, which is not declared in this header. No row here lists
// animated values, so each ends after its copy steps.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRowsOverlayBokeh[] = {
    {82, kBrilliantValues, kIntsFrom100To105Copies}, // Brilliant
    {84, kTremblingValues, kIntsFrom100To107Copies}, // Trembling
    {85, kPassingBokehValues, kPassingBokehCopies}, // PassingBokeh
    {113, kGaussValues, kIntsFrom100To104Copies}, // Gauss
    {118, kUnderWater01Values, kIntsFrom100To104Copies}, // UnderWater01
    {119, kUnderWater02Values, kIntsFrom100To102Copies}, // UnderWater02
    {120, kUnderWater02Values, kIntsFrom100To102Copies}, // UFO
    {121, kRadialValues, kRadialCopies}, // Radial
    {149, kHaloValues, kIntsFrom100To108Copies}, // Halo02
    {159, kExplosiveTurbulentNoiseValues, kIntsFrom100To108Copies}, // ExplosiveTurbulentNoise
    {161, kLightLeakValues, kLightLeakCopies}, // LightLeak
    {172, kPassBy01Values, kIntsFrom100To106Copies}, // PassBy01
};

} // namespace vxvideorows
// clang-format on
