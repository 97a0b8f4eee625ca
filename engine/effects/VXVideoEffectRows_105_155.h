// The catalogue rows of the video effect kinds 105-112, 149 and 155 without a geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRows_1_16.h"
#include "VXVideoEffectRows_55_140.h"
#include "VXVideoEffectRows_83_97.h"

// clang-format off
namespace vxvideorows {

inline constexpr SVX_EFFECT_VALUE kBlinking02Values[] = {
    {100, "speed", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kScanLineValues[] = {
    {100, "gap", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kMakeBorderValues[] = {
    {100, "LineWidth", EVX_EFVAL_INT},
    {101, "threshold", EVX_EFVAL_INT},
    {102, "bShow", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kWaterReflectionValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "frequency", EVX_EFVAL_INT},
    {102, "amplitude", EVX_EFVAL_INT},
    {103, "position1", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kNeon01Values[] = {
    {100, "threshold", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "bShow", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kNeon02Values[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "Color1", EVX_EFVAL_INT},
    {102, "threshold", EVX_EFVAL_INT},
    {103, "bShow", EVX_EFVAL_INT}};
// Halo02 shares the table of Halo.
inline constexpr SVX_EFFECT_VALUE kGlitch04Values[] = {
    {100, "interval", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "bShow", EVX_EFVAL_INT},
    {103, "Scan.Line", EVX_EFVAL_INT}};

inline constexpr SVX_VIDEO_EFFECT_DETAIL kRows_105_155[] = {
    {105, kBlinking02Values, kIntsFrom100To101Copies}, // Blinking02
    {106, kScanLineValues, kIntsFrom100To101Copies}, // ScanLine
    {107, kMakeBorderValues, kIntsFrom100To103Copies}, // MakeBorder
    {108, kWaterReflectionValues, kIntsFrom100To104Copies}, // WaterReflection
    {109, kNeon01Values, kIntsFrom100To102Copies}, // Neon01
    {110, kNeon02Values, kIntsFrom100To103Copies}, // Neon02
    {149, kHaloValues, kIntsFrom100To108Copies}, // Halo02
    {155, kGlitch04Values, kIntsFrom100To103Copies}, // Glitch04
};

} // namespace vxvideorows
// clang-format on
