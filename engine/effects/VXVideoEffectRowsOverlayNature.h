// The catalogue rows of the nature overlays without a geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRowsShared.h"

// clang-format off
namespace vxvideorows {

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
inline constexpr SVX_EFFECT_VALUE kRain01Values[] = {
    {100, "amount", EVX_EFVAL_INT},
    {101, "RotateAngle", EVX_EFVAL_INT},
    {102, "bShow", EVX_EFVAL_INT},
    {103, "intensity", EVX_EFVAL_INT},
    {104, "bShow02", EVX_EFVAL_INT},
    {105, "interval", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kTravelingMistValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "pos_y", EVX_EFVAL_INT},
    {103, "intensity_02", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kFlameValues[] = {
    {100, "height", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT}};

inline constexpr SVX_VIDEO_EFFECT_DETAIL kRowsOverlayNature[] = {
    {37, kSnow01Values, kIntsFrom100To104Copies}, // Snow01
    {38, kSnow02Values, kIntsFrom100To106Copies}, // Snow02
    {42, kRain01Values, kIntsFrom100To105Copies}, // Rain01
    {43, kRain01Values, kIntsFrom100To105Copies}, // Rain02
    {95, kTravelingMistValues, kIntsFrom100To104Copies}, // TravelingMist
    {173, kFlameValues, kIntsFrom100To102Copies}, // Flame
};

} // namespace vxvideorows
// clang-format on
