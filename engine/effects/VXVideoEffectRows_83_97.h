// The catalogue rows of the video effect kinds 83-97 that have no geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRows_1_16.h"
#include "VXVideoEffectRows_17_35.h"
#include "VXVideoEffectRows_36_54.h"
#include "VXVideoEffectRows_55_140.h"

// clang-format off
namespace vxvideorows {

// Describes fourteen video effects, kinds 84 to 97, as constant tables. Each row combines a value
// table, which gives the effect's ids a property name and type, with a copy table that sets the
// order of writing. Int-only effects written in ascending order reuse range tables spread over the
// four row headers included above, and the fourteen-step table is added here. Two effects need
// private steps: PassingBokeh because of its order and ConcentricCircle4 because of a float. Ids
// have meaning only within one effect; pos_y, for example, is 103, 107, 109 or 102 depending on
// the table.
inline constexpr SVX_EFFECT_VALUE kTremblingValues[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "intensity", EVX_EFVAL_INT},
    {104, "speed.02", EVX_EFVAL_INT},
    {105, "vignette", EVX_EFVAL_INT},
    {106, "Color1", EVX_EFVAL_INT},
    {107, "Color2", EVX_EFVAL_INT}};
// Intensity has the highest id, 106, but is not written last; the order is set by
// kPassingBokehCopies and not by this table.
inline constexpr SVX_EFFECT_VALUE kPassingBokehValues[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "pos_y", EVX_EFVAL_INT},
    {104, "bShow", EVX_EFVAL_INT},
    {105, "Color1", EVX_EFVAL_INT},
    {106, "intensity", EVX_EFVAL_INT}};
// Writes 106 (intensity) between 103 (pos_y) and 104 (bShow), so the order is 100 to 103, 106,
// 104, 105. The ids and types equal those of kIntsFrom100To106Copies, but using that table instead
// would move intensity to the end.
inline constexpr SVX_EFFECT_COPY kPassingBokehCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT},
    {104, EVX_EFVAL_INT}, {105, EVX_EFVAL_INT}};
// Only ids 100 to 103 have the same names as in SpurtingHeart. Color.type is 104 here and 105
// there, because SpurtingHeart places radius before it.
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
// Fourteen int steps for MagicParticles. ParticleFloatShape covers the same ids but has floats at
// 108 to 110, so it cannot share this table.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To113Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}, {112, EVX_EFVAL_INT}, {113, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kVignetteCircleValues[] = {
    {100, "radius", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "pos_x", EVX_EFVAL_INT},
    {103, "pos_y", EVX_EFVAL_INT},
    {104, "ellipse", EVX_EFVAL_INT},
    {105, "Color1", EVX_EFVAL_INT},
    {106, "Color2", EVX_EFVAL_INT}};
// Its twelve ints run in ascending order, so the row takes the twelve-step table that
// DiagonalSlopeSliding01 uses in the 1-16 header.
inline constexpr SVX_EFFECT_VALUE kSpurtingHeartValues[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "type", EVX_EFVAL_INT},
    {103, "speed", EVX_EFVAL_INT},
    {104, "radius", EVX_EFVAL_INT},
    {105, "color.type", EVX_EFVAL_INT},
    {106, "rotate.speed", EVX_EFVAL_INT},
    {107, "intensity", EVX_EFVAL_INT},
    {108, "pos_x", EVX_EFVAL_INT},
    {109, "pos_y", EVX_EFVAL_INT},
    {110, "hovering", EVX_EFVAL_INT},
    {111, "Color1", EVX_EFVAL_INT}};
// FallingDownBokeh has the same first five values but no Color2, so its row uses the five-step
// table and this one the six-step table. Adding or removing a colour means changing the copy table
// in the row too.
inline constexpr SVX_EFFECT_VALUE kRisingBokeh01Values[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "intensity", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT},
    {105, "Color2", EVX_EFVAL_INT}};
// Although it has as many ints as RisingBokeh01 and the same copy table, 100 is amount instead of
// count and 103 to 105 are numbered attributes. The value tables cannot replace one another.
inline constexpr SVX_EFFECT_VALUE kRisingBokeh02Values[] = {
    {100, "amount", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "attribute.01", EVX_EFVAL_INT},
    {104, "attribute.02", EVX_EFVAL_INT},
    {105, "attribute.03", EVX_EFVAL_INT}};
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
// Four separate margins fill ids 100 to 103, numbered .01 to .04 in the property names, so margin
// n has the id 99 + n. The int types match the shared seven-step table.
inline constexpr SVX_EFFECT_VALUE kLetterBoxValues[] = {
    {100, "margin.01", EVX_EFVAL_INT},
    {101, "margin.02", EVX_EFVAL_INT},
    {102, "margin.03", EVX_EFVAL_INT},
    {103, "margin.04", EVX_EFVAL_INT},
    {104, "outline_opacity", EVX_EFVAL_INT},
    {105, "stretching", EVX_EFVAL_INT},
    {106, "Color1", EVX_EFVAL_INT}};
// Both outline values come before the feather, and the two colours close the table at 104 and 105.
inline constexpr SVX_EFFECT_VALUE kGradationRectValues[] = {
    {100, "outline_thickness", EVX_EFVAL_INT},
    {101, "outline_opacity", EVX_EFVAL_INT},
    {102, "feather", EVX_EFVAL_INT},
    {103, "direction.type", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT},
    {105, "Color2", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kTravelingMistValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "pos_y", EVX_EFVAL_INT},
    {103, "intensity_02", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT}};
// Radius and radius_2 are neighbours at 101 and 102, which puts feather at 103. With nine ints up
// to 108 the row needs kIntsFrom100To108Copies from the 55-140 header.
inline constexpr SVX_EFFECT_VALUE kHaloValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "radius", EVX_EFVAL_INT},
    {102, "radius_2", EVX_EFVAL_INT},
    {103, "feather", EVX_EFVAL_INT},
    {104, "count", EVX_EFVAL_INT},
    {105, "speed", EVX_EFVAL_INT},
    {106, "pos_x", EVX_EFVAL_INT},
    {107, "pos_y", EVX_EFVAL_INT},
    {108, "ellipse", EVX_EFVAL_INT}};
// The colours follow the float duration, so colour n has the id 101 + n: Color1 is 102 and Color4
// is 105.
inline constexpr SVX_EFFECT_VALUE kConcentricCircle4Values[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {102, "Color1", EVX_EFVAL_INT},
    {103, "Color2", EVX_EFVAL_INT},
    {104, "Color3", EVX_EFVAL_INT},
    {105, "Color4", EVX_EFVAL_INT},
    {106, "Color.Blend.Type", EVX_EFVAL_INT},
    {107, "bShow", EVX_EFVAL_INT}};
// The float is the second step, for the duration at 101. kIntsFrom100To107Copies has the same ids
// in the same order but would carry that step as an int.
inline constexpr SVX_EFFECT_COPY kConcentricCircle4Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_FLOAT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}};

// Kinds ascend from 84 to 97 without a gap, and 83 has no row. The index of a row is therefore its
// kind minus 84, so Halo (96) is at index 12; a row added for 83 would shift that by one.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRows_83_97[] = {
    {84, kTremblingValues, kIntsFrom100To107Copies}, // Trembling
    {85, kPassingBokehValues, kPassingBokehCopies}, // PassingBokeh
    {86, kMagicParticlesValues, kIntsFrom100To113Copies}, // MagicParticles
    {87, kVignetteCircleValues, kIntsFrom100To106Copies}, // VignetteCircle
    {88, kSpurtingHeartValues, kIntsFrom100To111Copies}, // SpurtingHeart
    {89, kRisingBokeh01Values, kIntsFrom100To105Copies}, // RisingBokeh01
    {90, kRisingBokeh02Values, kIntsFrom100To105Copies}, // RisingBokeh02
    {91, kFallingDownBokehValues, kIntsFrom100To104Copies}, // FallingDownBokeh
    {92, kSparksFromFireValues, kIntsFrom100To103Copies}, // SparksFromFire
    {93, kLetterBoxValues, kIntsFrom100To106Copies}, // LetterBox
    {94, kGradationRectValues, kIntsFrom100To105Copies}, // GradationRect
    {95, kTravelingMistValues, kIntsFrom100To104Copies}, // TravelingMist
    {96, kHaloValues, kIntsFrom100To108Copies}, // Halo
    {97, kConcentricCircle4Values, kConcentricCircle4Copies}, // ConcentricCircle4
};

} // namespace vxvideorows
// clang-format on
