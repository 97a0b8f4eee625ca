// The catalogue rows of the property effects (blinks, fades, shakes) without a geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRowsShared.h"

// clang-format off
namespace vxvideorows {

// Describes nine effects that blink, flicker, shake or swing the picture, as value tables joined
// to copy lists in kRowsProperty. Six rows use shared lists that copy ints in ascending id order.
// Shake, HeartBeat and Wiggle have their own lists because their steps leave that order, so the
// order of a table does not tell the order of its copy steps.
inline constexpr SVX_EFFECT_VALUE kBlinkingValues[] = {
    {100, "speed", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "Alpha.Applied", EVX_EFVAL_INT},
    {103, "Transparency.Applied", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kScreenFlickerValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "bShow", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kBlinking02Values[] = {
    {100, "speed", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kScanLineValues[] = {
    {100, "gap", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kShakeValues[] = {
    {100, "frequency", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT}};
// Step 101, intensity, comes before step 100, frequency. kIntsFrom100To101Copies holds the same
// two steps the other way round, so using it here would change the write order.
inline constexpr SVX_EFFECT_COPY kShakeCopies[] = {
    {101, EVX_EFVAL_INT}, {100, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kHeartBeatValues[] = {
    {100, "frequency", EVX_EFVAL_INT},
    {101, "amplitude", EVX_EFVAL_INT},
    {102, "bShow", EVX_EFVAL_INT},
    {103, "size", EVX_EFVAL_INT}};
// Only the first two steps are swapped: amplitude (101) goes ahead of frequency (100), then 102
// and 103 follow in order.
inline constexpr SVX_EFFECT_COPY kHeartBeatCopies[] = {
    {101, EVX_EFVAL_INT}, {100, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kPendulumValues[] = {
    {100, "speed", EVX_EFVAL_INT},
    {101, "rotate", EVX_EFVAL_INT},
    {102, "size", EVX_EFVAL_INT},
    {103, "Wobble", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kShake02Values[] = {
    {100, "offset.x", EVX_EFVAL_INT},
    {101, "offset.y", EVX_EFVAL_INT},
    {102, "offset", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kWiggleValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "size", EVX_EFVAL_INT},
    {102, "intensity", EVX_EFVAL_INT},
    {103, "repeat", EVX_EFVAL_INT},
    {104, "enter.effect.duration", EVX_EFVAL_FLOAT}};
// The float enter.effect.duration (104) is copied before the int repeat (103). Both the order and
// the type at 104 rule out kIntsFrom100To104Copies.
inline constexpr SVX_EFFECT_COPY kWiggleCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {104, EVX_EFVAL_FLOAT}, {103, EVX_EFVAL_INT}};

// The three rows with a reordered copy list are 127, 128 and 163. Sorting those lists by id would
// look harmless but would alter the sequence of writes.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRowsProperty[] = {
    {79, kBlinkingValues, kIntsFrom100To103Copies}, // Blinking
    {80, kScreenFlickerValues, kIntsFrom100To101Copies}, // ScreenFlicker
    {105, kBlinking02Values, kIntsFrom100To101Copies}, // Blinking02
    {106, kScanLineValues, kIntsFrom100To101Copies}, // ScanLine
    {127, kShakeValues, kShakeCopies}, // Shake
    {128, kHeartBeatValues, kHeartBeatCopies}, // HeartBeat
    {129, kPendulumValues, kIntsFrom100To103Copies}, // Pendulum
    {134, kShake02Values, kIntsFrom100To102Copies}, // Shake02
    {163, kWiggleValues, kWiggleCopies}, // Wiggle
};

} // namespace vxvideorows
// clang-format on
