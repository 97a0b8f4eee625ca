// The catalogue rows of the particle overlays without a geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRowsShared.h"

// clang-format off
namespace vxvideorows {

// Describes six particle overlays as constant data: one value table per effect, then
// kRowsOverlayParticle, which ties a numeric effect id to a table and a list of copy steps. Every
// value here is an int and the ids run from 100 without a gap, so the shared copy lists fit and
// the last id alone decides which one. A value added to a table needs a longer list in its row
// too, or it has no copy step.
inline constexpr SVX_EFFECT_VALUE kMagicParticlesValues[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "type", EVX_EFVAL_INT},
    {103, "speed", EVX_EFVAL_INT},
    {104, "color.type", EVX_EFVAL_INT},
    {105, "rotate.speed", EVX_EFVAL_INT},
    {106, "intensity", EVX_EFVAL_INT},
    {107, "pos_y", EVX_EFVAL_INT},
    {108, "gravity", EVX_EFVAL_INT},
    {109, "spread.factor", EVX_EFVAL_INT},
    {110, "flicker", EVX_EFVAL_INT},
    {111, "random.size", EVX_EFVAL_INT},
    {112, "Color1", EVX_EFVAL_INT},
    {113, "repeat", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kRisingBokeh01Values[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "intensity", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT},
    {105, "Color2", EVX_EFVAL_INT}};
// Ids 100 to 104 match kRisingBokeh01Values name for name. Without Color2 the table ends one id
// sooner, so its row takes the list up to 104, not 105.
inline constexpr SVX_EFFECT_VALUE kFallingDownBokehValues[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "intensity", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kSparksFromFireValues[] = {
    {100, "amount", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "RotateAngle", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kSpace01Values[] = {
    {100, "amount", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT}};
// Value ids count only within one effect: Color1 is 103 here but 102 in kSpace01Values, because
// vignette takes 102.
inline constexpr SVX_EFFECT_VALUE kSpace02Values[] = {
    {100, "amount", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "vignette", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT},
    {104, "Color2", EVX_EFVAL_INT},
    {105, "intensity", EVX_EFVAL_INT},
    {106, "density", EVX_EFVAL_INT}};

// The copy list must end at the table's last id: the 14 values of kMagicParticlesValues end at 100
// + 14 - 1 = 113, hence kIntsFrom100To113Copies.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRowsOverlayParticle[] = {
    {86, kMagicParticlesValues, kIntsFrom100To113Copies}, // MagicParticles
    {89, kRisingBokeh01Values, kIntsFrom100To105Copies}, // RisingBokeh01
    {91, kFallingDownBokehValues, kIntsFrom100To104Copies}, // FallingDownBokeh
    {92, kSparksFromFireValues, kIntsFrom100To103Copies}, // SparksFromFire
    {116, kSpace01Values, kIntsFrom100To102Copies}, // Space01
    {117, kSpace02Values, kIntsFrom100To106Copies}, // Space02
};

} // namespace vxvideorows
// clang-format on
