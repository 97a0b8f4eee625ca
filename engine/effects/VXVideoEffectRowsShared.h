// The catalogue values, copy steps and animated values that video effects of
// more than one category share (VXVideoEffectRows_<category>.h).
#pragma once

#include "VXVideoEffectRow.h"

// clang-format off
namespace vxvideorows {

// Holds the copy lists and value tables that the category headers draw on when they build their
// rows. A list named kIntsFrom100ToN has one int step per id from 100 to N, both ends included and
// in ascending order, so it has N - 99 steps. It fits a table only if that table has just those
// ids and no float. Since many rows name the same list, changing a step here changes every effect
// that uses it.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To101Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}};
// The one-step case, used by effects with a single int such as Flip and VideoWall02.
inline constexpr SVX_EFFECT_COPY kInt100Copies[] = {
    {100, EVX_EFVAL_INT}};
// Five steps, since 104 - 99 = 5. The lists stand in no numeric order, so look for one by its name
// before adding another.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To104Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_COPY kIntsFrom100To103Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_COPY kIntsFrom100To111Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_COPY kIntsFrom100To102Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}};
// One int at id 100, the shape that kInt100Copies covers.
inline constexpr SVX_EFFECT_VALUE kBlurValues[] = {
    {100, "intensity", EVX_EFVAL_INT}};
// Two ints at 100 and 101, the shape that kIntsFrom100To101Copies covers.
inline constexpr SVX_EFFECT_VALUE kBrightnessNContrastValues[] = {
    {100, "brightness", EVX_EFVAL_INT},
    {101, "contrast", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_COPY kIntsFrom100To109Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kMosaicValues[] = {
    {100, "size", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_COPY kIntsFrom100To107Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_COPY kIntsFrom100To106Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_COPY kIntsFrom100To105Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_COPY kIntsFrom100To108Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}};
// The longest list in this header, with 14 steps; MagicParticles and Sphere both use it. Extending
// it for one would give the other a step for an id that its table lacks.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To113Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}, {112, EVX_EFVAL_INT}, {113, EVX_EFVAL_INT}};
// Nine ints, so the matching list is kIntsFrom100To108Copies. radius and radius_2 are separate
// values, and a new value belongs at the end, because one in the middle would renumber those after
// it.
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

} // namespace vxvideorows
// clang-format on
