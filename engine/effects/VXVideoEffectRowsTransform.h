// The catalogue rows of the transforms without a geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRowsShared.h"

// clang-format off
namespace vxvideorows {

// Describes thirteen transforms and fades, each as a value table joined to copy steps in
// kRowsTransform. Tables of ints take a shared copy list; tables with a duration need a list with
// floats in the right places, and these are declared here. FarNNear is the one effect with a
// fourth part, a table of animated values that points back to its value ids. A change to its ids
// must therefore reach three places: values, copies and animated values.
inline constexpr SVX_EFFECT_VALUE kMirrorValues[] = {
    {100, "mirror", EVX_EFVAL_INT},
    {101, "invert", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kFlipValues[] = {
    {100, "flip", EVX_EFVAL_INT}};
// Eight ints at 100 to 107. The property strings appear again in kFarNNearAnimated, so a renamed
// property has to be changed in both tables, with identical spelling.
inline constexpr SVX_EFFECT_VALUE kFarNNearValues[] = {
    {100, "size", EVX_EFVAL_INT},
    {101, "pos_x", EVX_EFVAL_INT},
    {102, "pos_y", EVX_EFVAL_INT},
    {103, "pos_z", EVX_EFVAL_INT},
    {104, "Rotage.Angle.X", EVX_EFVAL_INT},
    {105, "Rotage.Angle.Y", EVX_EFVAL_INT},
    {106, "Rotage.Angle.Z", EVX_EFVAL_INT},
    {107, "opacity", EVX_EFVAL_INT}};
// One entry per value of kFarNNearValues, in the same order and tied to it by id: pos_z, for
// example, is 103 in both. The type differs on purpose of the table's layout: a value is an int
// there but a float here, so neither table can be derived from the other by copying the type.
inline constexpr SVX_EFFECT_ANIMATED kFarNNearAnimated[] = {
    {"size", EVX_EFVAL_FLOAT, "size", 100, true},
    {"pos_x", EVX_EFVAL_FLOAT, "pos_x", 101, true},
    {"pos_y", EVX_EFVAL_FLOAT, "pos_y", 102, true},
    {"pos_z", EVX_EFVAL_FLOAT, "pos_z", 103, true},
    {"Rotage.Angle.X", EVX_EFVAL_FLOAT, "Rotage.Angle.X", 104, true},
    {"Rotage.Angle.Y", EVX_EFVAL_FLOAT, "Rotage.Angle.Y", 105, true},
    {"Rotage.Angle.Z", EVX_EFVAL_FLOAT, "Rotage.Angle.Z", 106, true},
    {"opacity", EVX_EFVAL_FLOAT, "opacity", 107, true}};
// The duration comes first, so the float is at 100 and the ints follow at 101 and 102.
inline constexpr SVX_EFFECT_VALUE kFadeInFromColorValues[] = {
    {100, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {101, "Color1", EVX_EFVAL_INT},
    {102, "No.Color", EVX_EFVAL_INT}};
// Also used by FadeOutToColor, whose table has the same types in the same places. If either table
// changes its types or length, the two effects need separate lists.
inline constexpr SVX_EFFECT_COPY kFadeInFromColorCopies[] = {
    {100, EVX_EFVAL_FLOAT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}};
// Matches kFadeInFromColorValues except that 100 is out.effect.duration instead of
// enter.effect.duration. Copy steps carry only id and type, so the different name does not matter
// to the shared list.
inline constexpr SVX_EFFECT_VALUE kFadeOutToColorValues[] = {
    {100, "out.effect.duration", EVX_EFVAL_FLOAT},
    {101, "Color1", EVX_EFVAL_INT},
    {102, "No.Color", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kNoiseFadeValues[] = {
    {100, "bShow", EVX_EFVAL_INT},
    {101, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {102, "out.effect.duration", EVX_EFVAL_FLOAT},
    {103, "Without.Noise", EVX_EFVAL_INT}};
// The two floats, 101 and 102, stand between ints at 100 and 103, a pattern no all-int list can
// express.
inline constexpr SVX_EFFECT_COPY kNoiseFadeCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_FLOAT}, {102, EVX_EFVAL_FLOAT}, {103, EVX_EFVAL_INT}};
// Speed and offset each take three consecutive ids, one per axis: 103 to 105 and 106 to 108.
inline constexpr SVX_EFFECT_VALUE kSphereValues[] = {
    {100, "pos_x", EVX_EFVAL_INT},
    {101, "pos_y", EVX_EFVAL_INT},
    {102, "size", EVX_EFVAL_INT},
    {103, "speed.x", EVX_EFVAL_INT},
    {104, "speed.y", EVX_EFVAL_INT},
    {105, "speed.z", EVX_EFVAL_INT},
    {106, "offset.x", EVX_EFVAL_INT},
    {107, "offset.y", EVX_EFVAL_INT},
    {108, "offset.z", EVX_EFVAL_INT},
    {109, "Lighting", EVX_EFVAL_INT},
    {110, "Light.Pos.X", EVX_EFVAL_INT},
    {111, "Light.Pos.Y", EVX_EFVAL_INT},
    {112, "Color1", EVX_EFVAL_INT},
    {113, "Color2", EVX_EFVAL_INT}};
// Ids 100 to 108 agree with kSphereValues, but 109 is bShow here and Lighting there.
inline constexpr SVX_EFFECT_VALUE kCubeValues[] = {
    {100, "pos_x", EVX_EFVAL_INT},
    {101, "pos_y", EVX_EFVAL_INT},
    {102, "size", EVX_EFVAL_INT},
    {103, "speed.x", EVX_EFVAL_INT},
    {104, "speed.y", EVX_EFVAL_INT},
    {105, "speed.z", EVX_EFVAL_INT},
    {106, "offset.x", EVX_EFVAL_INT},
    {107, "offset.y", EVX_EFVAL_INT},
    {108, "offset.z", EVX_EFVAL_INT},
    {109, "bShow", EVX_EFVAL_INT}};
// There is no size value, so the ids from 102 on are one lower than in kCubeValues: speed.x is 102
// instead of 103. Both tables still end at 109 and use the same copy list, which shows that a
// shared list does not mean shared meanings.
inline constexpr SVX_EFFECT_VALUE kCylinderValues[] = {
    {100, "pos_x", EVX_EFVAL_INT},
    {101, "pos_y", EVX_EFVAL_INT},
    {102, "speed.x", EVX_EFVAL_INT},
    {103, "speed.y", EVX_EFVAL_INT},
    {104, "speed.z", EVX_EFVAL_INT},
    {105, "offset.x", EVX_EFVAL_INT},
    {106, "offset.y", EVX_EFVAL_INT},
    {107, "offset.z", EVX_EFVAL_INT},
    {108, "height", EVX_EFVAL_INT},
    {109, "radius", EVX_EFVAL_INT}};
// Two ints come first and the two durations last, at 102 and 103. kGridFlipFadeValues and
// kCheckerboardFadeValues follow the same layout and differ only in the property at 100.
inline constexpr SVX_EFFECT_VALUE kStretchingFadeValues[] = {
    {100, "direction.type", EVX_EFVAL_INT},
    {101, "bShow", EVX_EFVAL_INT},
    {102, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {103, "out.effect.duration", EVX_EFVAL_FLOAT}};
inline constexpr SVX_EFFECT_VALUE kGridFlipFadeValues[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "bShow", EVX_EFVAL_INT},
    {102, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {103, "out.effect.duration", EVX_EFVAL_FLOAT}};
inline constexpr SVX_EFFECT_VALUE kCheckerboardFadeValues[] = {
    {100, "size", EVX_EFVAL_INT},
    {101, "bShow", EVX_EFVAL_INT},
    {102, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {103, "out.effect.duration", EVX_EFVAL_FLOAT}};
// The types follow the table: int, int, float, float. The lists for GridFlipFade and
// CheckerboardFade have equal steps but are separate arrays, so an edit to this one leaves those
// two effects alone.
inline constexpr SVX_EFFECT_COPY kStretchingFadeCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_FLOAT}, {103, EVX_EFVAL_FLOAT}};
inline constexpr SVX_EFFECT_COPY kGridFlipFadeCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_FLOAT}, {103, EVX_EFVAL_FLOAT}};
inline constexpr SVX_EFFECT_COPY kCheckerboardFadeCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_FLOAT}, {103, EVX_EFVAL_FLOAT}};
// With no other values ahead of them the durations start at 100, not at 102 as in the three fades
// above.
inline constexpr SVX_EFFECT_VALUE kSwirlFadeValues[] = {
    {100, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {101, "out.effect.duration", EVX_EFVAL_FLOAT}};
// Both steps are floats; kIntsFrom100To101Copies has the same ids but the wrong type for each.
inline constexpr SVX_EFFECT_COPY kSwirlFadeCopies[] = {
    {100, EVX_EFVAL_FLOAT}, {101, EVX_EFVAL_FLOAT}};

// Only row 98 gives a fourth element; the other rows leave it out and get its default. Row 115
// names the copy list of FadeInFromColor, which is intended to fit by type and not by name.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRowsTransform[] = {
    {1, kMirrorValues, kIntsFrom100To101Copies}, // Mirror
    {2, kFlipValues, kInt100Copies}, // Flip
    {98, kFarNNearValues, kIntsFrom100To107Copies, kFarNNearAnimated}, // FarNNear
    {114, kFadeInFromColorValues, kFadeInFromColorCopies}, // FadeInFromColor
    {115, kFadeOutToColorValues, kFadeInFromColorCopies}, // FadeOutToColor
    {133, kNoiseFadeValues, kNoiseFadeCopies}, // NoiseFade
    {178, kSphereValues, kIntsFrom100To113Copies}, // Sphere
    {179, kCubeValues, kIntsFrom100To109Copies}, // Cube
    {184, kCylinderValues, kIntsFrom100To109Copies}, // Cylinder
    {185, kStretchingFadeValues, kStretchingFadeCopies}, // StretchingFade
    {186, kGridFlipFadeValues, kGridFlipFadeCopies}, // GridFlipFade
    {187, kCheckerboardFadeValues, kCheckerboardFadeCopies}, // CheckerboardFade
    {194, kSwirlFadeValues, kSwirlFadeCopies}, // SwirlFade
};

} // namespace vxvideorows
// clang-format on
