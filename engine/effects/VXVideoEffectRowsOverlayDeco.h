// The catalogue rows of the decoration overlays without a geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRowsShared.h"

// clang-format off
namespace vxvideorows {

// The property strings carry the effect's own prefix, and two of them join words with an
// underscore, as in "Bokeh_Count". The strings mix several styles, so they are best copied exactly
// and not tidied.
inline constexpr SVX_EFFECT_VALUE kParticleConfettiValues[] = {
    {100, "Particle.Confetti.Bokeh_Count", EVX_EFVAL_INT},
    {101, "Particle.Confetti.Bokeh_Size", EVX_EFVAL_INT},
    {102, "Particle.Confetti.Speed", EVX_EFVAL_INT},
    {103, "Particle.Confetti.Direction", EVX_EFVAL_INT},
    {104, "Particle.Confetti.Air", EVX_EFVAL_INT}};
// The values 108 to 110 are floats amid ints, so the row needs its own copy table. "Color1" is the
// one string here without the "Particle.FloatShape" prefix.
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
// The fourteen steps follow the ids, and the floats 108 to 110 are written in place, before the
// ints 111 to 113. If one of these values changes type, the step with its id has to change too.
inline constexpr SVX_EFFECT_COPY kParticleFloatShapeCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_FLOAT}, {109, EVX_EFVAL_FLOAT},
    {110, EVX_EFVAL_FLOAT}, {111, EVX_EFVAL_INT}, {112, EVX_EFVAL_INT}, {113, EVX_EFVAL_INT}};
// The same quantities have other ids and strings than in kParticleFloatShapeValues: the size is
// "size" at 101 and an int here, but "Particle.FloatShape.Size" at 108 and a float there.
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
// Every step is an int and the ids fill 100 to 111, the range SpurtingHeart covers with a shared
// list. The difference is at the end: 111 ("Single.Line") is written before 110 ("Color1"), and
// the shared list would reverse the two.
inline constexpr SVX_EFFECT_COPY kParticleFloatShape02Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {111, EVX_EFVAL_INT}, {110, EVX_EFVAL_INT}};
// Every value sets the last flag, which the other tables of this header leave out. Because the
// members are positional, EVX_EFSCALE_NONE has to be written out to reach it. A new value for this
// effect should be given the flag on purpose or left without it on purpose.
inline constexpr SVX_EFFECT_VALUE kFlyingPetalsValues[] = {
    {100, "type", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {101, "type_02", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {102, "count", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {103, "size", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {104, "speed", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {105, "direction.type", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {106, "air", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true}};
// "animated" is an ordinary int value with id 102. It does not put the effect among those with
// animated values, and its row lists none.
inline constexpr SVX_EFFECT_VALUE kGarland01Values[] = {
    {100, "color.type", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "animated", EVX_EFVAL_INT},
    {103, "Color1", EVX_EFVAL_INT},
    {104, "Color2", EVX_EFVAL_INT}};
// This table is close to kParticleFloatShape02Values but not equal to it. The strings agree for
// 100 to 103 and 105 to 109, while 104 is "radius" instead of "life.time", 110 "hovering" instead
// of "Color1", and 111 "Color1" instead of "Single.Line". Merging the two would move the colour to
// the wrong id.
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
// The last three values have numbered strings that start at 01, so "attribute.01" is id 103 and
// "attribute.03" is id 105.
inline constexpr SVX_EFFECT_VALUE kRisingBokeh02Values[] = {
    {100, "amount", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "attribute.01", EVX_EFVAL_INT},
    {104, "attribute.02", EVX_EFVAL_INT},
    {105, "attribute.03", EVX_EFVAL_INT}};

// Only the two FloatShape rows bring their own copy steps, the first for its floats and the second
// for its order. The other five rely on shared int lists whose last id must match the last id of
// their values: FlyingPetals ends at 106 and so uses the list up to 106.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRowsOverlayDeco[] = {
    {4, kParticleConfettiValues, kIntsFrom100To104Copies}, // ParticleConfetti
    {6, kParticleFloatShapeValues, kParticleFloatShapeCopies}, // ParticleFloatShape
    {7, kParticleFloatShape02Values, kParticleFloatShape02Copies}, // ParticleFloatShape02
    {55, kFlyingPetalsValues, kIntsFrom100To106Copies}, // FlyingPetals
    {81, kGarland01Values, kIntsFrom100To104Copies}, // Garland01
    {88, kSpurtingHeartValues, kIntsFrom100To111Copies}, // SpurtingHeart
    {90, kRisingBokeh02Values, kIntsFrom100To105Copies}, // RisingBokeh02
};

} // namespace vxvideorows
// clang-format on
