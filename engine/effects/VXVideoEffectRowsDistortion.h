// The catalogue rows of the distortions without a geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRowsShared.h"

// clang-format off
namespace vxvideorows {

// The ids run 100 to 102 without a gap and all three are ints, so the RainDrops row can take a
// shared ascending int list instead of a copy table of its own. A fourth value here needs a longer
// list in that row too, or the new id has no copy step.
inline constexpr SVX_EFFECT_VALUE kRainDropsValues[] = {
    {100, "speed", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "intensity", EVX_EFVAL_INT}};
// The colour is held as an int like the other values, so the five ids still fit one plain int
// list.
inline constexpr SVX_EFFECT_VALUE kWaterReflectionValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "frequency", EVX_EFVAL_INT},
    {102, "amplitude", EVX_EFVAL_INT},
    {103, "position1", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kWaveletValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "amplitude", EVX_EFVAL_INT},
    {102, "UV.Wrap", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kStretchValues[] = {
    {100, "mirror", EVX_EFVAL_INT},
    {101, "Horizontal", EVX_EFVAL_INT},
    {102, "RotateAngle", EVX_EFVAL_INT},
    {103, "speed", EVX_EFVAL_INT},
    {104, "intensity", EVX_EFVAL_INT},
    {105, "offset", EVX_EFVAL_INT}};
// Ints and floats are mixed here: 103 to 105 are floats and the other five are ints. That rules
// out the shared int lists and is why this effect has its own copy table.
inline constexpr SVX_EFFECT_VALUE kTurbulentDisplaceValues[] = {
    {100, "UV.Wrap", EVX_EFVAL_INT},
    {101, "Horizontal", EVX_EFVAL_INT},
    {102, "vertical", EVX_EFVAL_INT},
    {103, "amount", EVX_EFVAL_FLOAT},
    {104, "size", EVX_EFVAL_FLOAT},
    {105, "speed", EVX_EFVAL_FLOAT},
    {106, "Stop.Motion", EVX_EFVAL_INT},
    {107, "Random.Seed", EVX_EFVAL_INT}};
// The int steps come first and the three floats last, so 106 and 107 are written before 103. Each
// step repeats the type its id has in the value table, and a type changed in one place must be
// changed in the other.
inline constexpr SVX_EFFECT_COPY kTurbulentDisplaceCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT},
    {103, EVX_EFVAL_FLOAT}, {104, EVX_EFVAL_FLOAT}, {105, EVX_EFVAL_FLOAT}};
// Each entry must agree with the value table in string, type and id, as "amount" does with the
// float value 103. The int values are not listed as animated.
inline constexpr SVX_EFFECT_ANIMATED kTurbulentDisplaceAnimated[] = {
    {"amount", EVX_EFVAL_FLOAT, "amount", 103},
    {"size", EVX_EFVAL_FLOAT, "size", 104},
    {"speed", EVX_EFVAL_FLOAT, "speed", 105}};

// A row gives the effect number, the values, the copy steps and, where there are some, the
// animated values. The numbers ascend with gaps (16, 108, 138), so a number is not an index into
// this array.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRowsDistortion[] = {
    {16, kRainDropsValues, kIntsFrom100To102Copies}, // RainDrops
    {108, kWaterReflectionValues, kIntsFrom100To104Copies}, // WaterReflection
    {138, kWaveletValues, kIntsFrom100To102Copies}, // Wavelet
    {180, kStretchValues, kIntsFrom100To105Copies}, // Stretch
    {181, kTurbulentDisplaceValues, kTurbulentDisplaceCopies, kTurbulentDisplaceAnimated}, // TurbulentDisplace
};

} // namespace vxvideorows
// clang-format on
