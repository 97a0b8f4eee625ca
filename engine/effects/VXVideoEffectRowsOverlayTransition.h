// The catalogue rows of the transition overlays without a geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRowsShared.h"

// clang-format off
namespace vxvideorows {

// Describes five transition overlays as value tables, copy lists and the rows that join them under
// an effect id. Tables made up of ints alone borrow a copy list from VXVideoEffectRowsShared.h;
// the three that hold a float bring their own, since a step repeats the type of the value it
// copies. An id, its type in the table and its type in the copy list therefore have to change
// together.
inline constexpr SVX_EFFECT_VALUE kDiagonalSlopeSliding01Values[] = {
    {100, "diagonal.slope.sliding01.nLineWidth", EVX_EFVAL_INT},
    {101, "diagonal.slope.sliding01.nAngle", EVX_EFVAL_INT},
    {102, "diagonal.slope.sliding01.nFeatherPct", EVX_EFVAL_INT},
    {103, "diagonal.slope.sliding01.nSpeed", EVX_EFVAL_INT},
    {104, "diagonal.slope.sliding01.nZoomFactor", EVX_EFVAL_INT},
    {105, "diagonal.slope.sliding01.nEaseFuncType", EVX_EFVAL_INT},
    {106, "diagonal.slope.sliding01.bReverseMoveDirection", EVX_EFVAL_INT},
    {107, "diagonal.slope.sliding01.bDoubleLine", EVX_EFVAL_INT},
    {108, "diagonal.slope.sliding01.bAlphaApplied", EVX_EFVAL_INT},
    {109, "Color1", EVX_EFVAL_INT},
    {110, "Color2", EVX_EFVAL_INT},
    {111, "repeat", EVX_EFVAL_INT}};
// The ids do not line up with kDiagonalSlopeSliding01Values: repeat is 109 here and 111 there, and
// Color1 is 108 instead of 109. Values cannot be carried from one effect to the other by id.
inline constexpr SVX_EFFECT_VALUE kDiagonalSlopeSliding02Values[] = {
    {100, "LineWidth", EVX_EFVAL_INT},
    {101, "RotateAngle", EVX_EFVAL_INT},
    {102, "feather", EVX_EFVAL_INT},
    {103, "speed", EVX_EFVAL_INT},
    {104, "intensity", EVX_EFVAL_INT},
    {105, "ease.func.type", EVX_EFVAL_INT},
    {106, "double", EVX_EFVAL_INT},
    {107, "Alpha.Applied", EVX_EFVAL_INT},
    {108, "Color1", EVX_EFVAL_INT},
    {109, "repeat", EVX_EFVAL_INT},
    {110, "offset", EVX_EFVAL_FLOAT}};
// Ten int steps are followed by a float step for offset, id 110. An all-int list up to 110 would
// name the right ids but give the last one the wrong type.
inline constexpr SVX_EFFECT_COPY kDiagonalSlopeSliding02Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_FLOAT}};
// offset is the one float and comes last, at 106, whereas kDiagonalSlopeSliding02Values has it at
// 110.
inline constexpr SVX_EFFECT_VALUE kDiagonalSlopeSliding03Values[] = {
    {100, "direction.type", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "Alpha.Applied", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT},
    {105, "repeat", EVX_EFVAL_INT},
    {106, "offset", EVX_EFVAL_FLOAT}};
// Differs from kIntsFrom100To106Copies only in the type of step 106, so the two must not be
// swapped although their ids agree.
inline constexpr SVX_EFFECT_COPY kDiagonalSlopeSliding03Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_FLOAT}};
// The float sits in the middle of the ints, at 101; inserting a value before it would shift its
// id, and the float step in kConcentricCircle4Copies would have to move along.
inline constexpr SVX_EFFECT_VALUE kConcentricCircle4Values[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {102, "Color1", EVX_EFVAL_INT},
    {103, "Color2", EVX_EFVAL_INT},
    {104, "Color3", EVX_EFVAL_INT},
    {105, "Color4", EVX_EFVAL_INT},
    {106, "Color.Blend.Type", EVX_EFVAL_INT},
    {107, "bShow", EVX_EFVAL_INT}};
// The second step is the float for enter.effect.duration; the other seven equal those of
// kIntsFrom100To107Copies.
inline constexpr SVX_EFFECT_COPY kConcentricCircle4Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_FLOAT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kShockWaveValues[] = {
    {100, "speed", EVX_EFVAL_INT},
    {101, "repeat", EVX_EFVAL_INT},
    {102, "Displacement", EVX_EFVAL_INT},
    {103, "intensity", EVX_EFVAL_INT},
    {104, "thickness", EVX_EFVAL_INT},
    {105, "Color1", EVX_EFVAL_INT}};

// Rows 9, 10 and 97 pair a table with the copy list of the same name. Rows 8 and 183 hold ints
// only: twelve values end at 111 and six end at 105, which picks the shared list.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRowsOverlayTransition[] = {
    {8, kDiagonalSlopeSliding01Values, kIntsFrom100To111Copies}, // DiagonalSlopeSliding01
    {9, kDiagonalSlopeSliding02Values, kDiagonalSlopeSliding02Copies}, // DiagonalSlopeSliding02
    {10, kDiagonalSlopeSliding03Values, kDiagonalSlopeSliding03Copies}, // DiagonalSlopeSliding03
    {97, kConcentricCircle4Values, kConcentricCircle4Copies}, // ConcentricCircle4
    {183, kShockWaveValues, kIntsFrom100To105Copies}, // ShockWave
};

} // namespace vxvideorows
// clang-format on
