// The catalogue rows of the video effect kinds 1-16 that have no geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"

// clang-format off
namespace vxvideorows {

// Describes twelve video effects between kinds 1 and 16 as constant tables, and supplies the
// shared int copy tables on which the later row headers build. For each effect a value table ties
// an id to a property name and type, and a copy table repeats id and type in the order of writing.
// kRows_1_16 then pairs the two under the kind number. Value ids rise by one from 100, so an
// entry's index is its id minus 100, while a copy table may depart from that order. As the tables
// are inline constexpr, the headers that include this one refer to the same objects.
inline constexpr SVX_EFFECT_VALUE kMirrorValues[] = {
    {100, "mirror", EVX_EFVAL_INT},
    {101, "invert", EVX_EFVAL_INT}};
// Named after its id range instead of an effect because it serves any row whose values are exactly
// two ints at 100 and 101, such as Mirror here, ColorMonochrome in 17-35 and Glitch01 in 68-82.
// Changing it for one effect changes the others.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To101Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kFlipValues[] = {
    {100, "flip", EVX_EFVAL_INT}};
// The shortest shared copy table, for effects with a single int. Flip uses it here, and rows in
// the 17-35, 36-54 and 68-82 headers use it too.
inline constexpr SVX_EFFECT_COPY kInt100Copies[] = {
    {100, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kParticleConfettiValues[] = {
    {100, "Particle.Confetti.Bokeh_Count", EVX_EFVAL_INT},
    {101, "Particle.Confetti.Bokeh_Size", EVX_EFVAL_INT},
    {102, "Particle.Confetti.Speed", EVX_EFVAL_INT},
    {103, "Particle.Confetti.Direction", EVX_EFVAL_INT},
    {104, "Particle.Confetti.Air", EVX_EFVAL_INT}};
// Shared by effects with five int values, here ParticleConfetti and WhiteBalance. An effect with a
// float among its five values, such as ColorLevel, cannot use it.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To104Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kScreen4ScreenValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "offset", EVX_EFVAL_INT},
    {102, "sub.type", EVX_EFVAL_INT},
    {103, "bShow", EVX_EFVAL_INT}};
// Shared by effects with four int values: Screen4Screen here, and others in each later header that
// includes this one.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To103Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}};
// The type belongs to the effect's own entry, not to the wording of the property: Size is a float
// here, whereas size is an int in ParticleFloatShape02. Ids 108 to 110 are the only floats in this
// table.
inline constexpr SVX_EFFECT_VALUE kParticleFloatShapeValues[] = {
    {100, "Particle.FloatShape.Count", EVX_EFVAL_INT},
    {101, "Particle.FloatShape.Type", EVX_EFVAL_INT},
    {102, "Particle.FloatShape.Speed", EVX_EFVAL_INT},
    {103, "Particle.FloatShape.RandomColorType", EVX_EFVAL_INT},
    {104, "Particle.FloatShape.BlurIntensity", EVX_EFVAL_INT},
    {105, "Particle.FloatShape.Exposure", EVX_EFVAL_INT},
    {106, "Particle.FloatShape.RotateSpeed", EVX_EFVAL_INT},
    {107, "Particle.FloatShape.Hovering", EVX_EFVAL_INT},
    {108, "Particle.FloatShape.Size", EVX_EFVAL_FLOAT},
    {109, "Particle.FloatShape.Gamma", EVX_EFVAL_FLOAT},
    {110, "Particle.FloatShape.SpawnWidth", EVX_EFVAL_FLOAT},
    {111, "Particle.FloatShape.X_Pos", EVX_EFVAL_INT},
    {112, "Particle.FloatShape.Y_Pos", EVX_EFVAL_INT},
    {113, "Color1", EVX_EFVAL_INT}};
// Changes type twice: ints up to 107, floats for 108 to 110, then ints again for 111 to 113. An
// int-only table of the same range would disagree with the value table on those three floats.
inline constexpr SVX_EFFECT_COPY kParticleFloatShapeCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_FLOAT}, {109, EVX_EFVAL_FLOAT},
    {110, EVX_EFVAL_FLOAT}, {111, EVX_EFVAL_INT}, {112, EVX_EFVAL_INT}, {113, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kParticleFloatShape02Values[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "type", EVX_EFVAL_INT},
    {103, "speed", EVX_EFVAL_INT},
    {104, "life.time", EVX_EFVAL_INT},
    {105, "color.type", EVX_EFVAL_INT},
    {106, "rotate.speed", EVX_EFVAL_INT},
    {107, "intensity", EVX_EFVAL_INT},
    {108, "pos_x", EVX_EFVAL_INT},
    {109, "pos_y", EVX_EFVAL_INT},
    {110, "Color1", EVX_EFVAL_INT},
    {111, "Single.Line", EVX_EFVAL_INT}};
// The last two steps are deliberately out of numeric order: 111 (Single.Line) is written before
// 110 (Color1). An entry's position here is therefore not its id minus 100, and sorting the table
// or replacing it with kIntsFrom100To111Copies would change the write order.
inline constexpr SVX_EFFECT_COPY kParticleFloatShape02Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {111, EVX_EFVAL_INT}, {110, EVX_EFVAL_INT}};
// The first nine property names carry the effect's prefix, while Color1, Color2 and repeat do not.
// The strings must stay exactly as they are, since the id is tied to the property by this name
// alone.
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
// Ascending order, unlike kParticleFloatShape02Copies, which covers the same ids. SpurtingHeart in
// the 83-97 header uses this table as well.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To111Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}};
// Not a shortened form of the DiagonalSlopeSliding01 table: from 107 on the ids mean something
// else, for instance Color1 is 108 here and 109 there. The float offset at 110 also rules out the
// int-only copy tables.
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
inline constexpr SVX_EFFECT_COPY kDiagonalSlopeSliding02Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_FLOAT}};
inline constexpr SVX_EFFECT_VALUE kDiagonalSlopeSliding03Values[] = {
    {100, "direction.type", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "Alpha.Applied", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT},
    {105, "repeat", EVX_EFVAL_INT},
    {106, "offset", EVX_EFVAL_FLOAT}};
// Six ints and a closing float for offset. kIntsFrom100To106Copies has the same ids in the same
// order but would give 106 the wrong type.
inline constexpr SVX_EFFECT_COPY kDiagonalSlopeSliding03Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_FLOAT}};
inline constexpr SVX_EFFECT_VALUE kColorLevelValues[] = {
    {100, "Input.Black", EVX_EFVAL_INT},
    {101, "Input.White", EVX_EFVAL_INT},
    {102, "Input.Gamma", EVX_EFVAL_FLOAT},
    {103, "Output.Black", EVX_EFVAL_INT},
    {104, "Output.White", EVX_EFVAL_INT}};
// The float gamma sits in the middle, at 102, with ints on both sides, so kIntsFrom100To104Copies
// does not fit although the ids match.
inline constexpr SVX_EFFECT_COPY kColorLevelCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_FLOAT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kWhiteBalanceValues[] = {
    {100, "kelvin_temp", EVX_EFVAL_INT},
    {101, "WB_tint_Q", EVX_EFVAL_INT},
    {102, "WB_tint_I", EVX_EFVAL_INT},
    {103, "contrast", EVX_EFVAL_INT},
    {104, "temperature_intensity", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kRainDropsValues[] = {
    {100, "speed", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "intensity", EVX_EFVAL_INT}};
// For three int values: RainDrops here, and Tint, VideoWall01 and NoiseFilmGrain in later headers.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To102Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}};

// Kinds ascend but are not contiguous: 3 and 11 to 13 have no row. Kind 4 is the third entry, for
// example, so a row has to be found by its first member and not by using the kind as an index.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRows_1_16[] = {
    {1, kMirrorValues, kIntsFrom100To101Copies}, // Mirror
    {2, kFlipValues, kInt100Copies}, // Flip
    {4, kParticleConfettiValues, kIntsFrom100To104Copies}, // ParticleConfetti
    {5, kScreen4ScreenValues, kIntsFrom100To103Copies}, // Screen4Screen
    {6, kParticleFloatShapeValues, kParticleFloatShapeCopies}, // ParticleFloatShape
    {7, kParticleFloatShape02Values, kParticleFloatShape02Copies}, // ParticleFloatShape02
    {8, kDiagonalSlopeSliding01Values, kIntsFrom100To111Copies}, // DiagonalSlopeSliding01
    {9, kDiagonalSlopeSliding02Values, kDiagonalSlopeSliding02Copies}, // DiagonalSlopeSliding02
    {10, kDiagonalSlopeSliding03Values, kDiagonalSlopeSliding03Copies}, // DiagonalSlopeSliding03
    {14, kColorLevelValues, kColorLevelCopies}, // ColorLevel
    {15, kWhiteBalanceValues, kIntsFrom100To104Copies}, // WhiteBalance
    {16, kRainDropsValues, kIntsFrom100To102Copies}, // RainDrops
};

} // namespace vxvideorows
// clang-format on
