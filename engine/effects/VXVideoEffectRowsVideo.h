// The catalogue rows of the video effects (screens, glitches, film) without a geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRowsShared.h"

// clang-format off
namespace vxvideorows {

// Describes thirteen screen, glitch and film effects as value tables, with kRowsVideo joining each
// to its copy steps under an effect id. Most effects hold ints only and use a shared list chosen
// by their last id. CRTTurnOff, Doorway and FlipRoll contain floats and have their own lists, and
// OldTV has an int list of a length the shared header does not offer. Check both the ids and the
// types of a list before giving it to a row.
inline constexpr SVX_EFFECT_VALUE kScreen4ScreenValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "offset", EVX_EFVAL_INT},
    {102, "sub.type", EVX_EFVAL_INT},
    {103, "bShow", EVX_EFVAL_INT}};
// A single value, but a float, which is why the row cannot use kInt100Copies although the id is
// the same.
inline constexpr SVX_EFFECT_VALUE kCRTTurnOffValues[] = {
    {100, "out.effect.duration", EVX_EFVAL_FLOAT}};
inline constexpr SVX_EFFECT_COPY kCRTTurnOffCopies[] = {
    {100, EVX_EFVAL_FLOAT}};
// Billboard shares the table of Mosaic.
inline constexpr SVX_EFFECT_VALUE kOldVideoValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "frequency", EVX_EFVAL_INT},
    {102, "gray", EVX_EFVAL_INT},
    {103, "shake", EVX_EFVAL_INT},
    {104, "flicker", EVX_EFVAL_INT},
    {105, "blotches", EVX_EFVAL_INT},
    {106, "grain", EVX_EFVAL_INT},
    {107, "vignette", EVX_EFVAL_INT}};
// count is 100 here and in kVideoWall02Values, which has nothing else; the longer table needs
// steps up to 102, the shorter one only step 100.
inline constexpr SVX_EFFECT_VALUE kVideoWall01Values[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "Bezel.Intensity", EVX_EFVAL_INT},
    {102, "Flat.Pannel", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kVideoWall02Values[] = {
    {100, "count", EVX_EFVAL_INT}};
// Each entry spells out two further fields, EVX_EFSCALE_NONE and true, which the other tables in
// this header leave at their defaults. A new entry here should give both as well, since leaving
// them out could set it apart from its neighbours.
inline constexpr SVX_EFFECT_VALUE kTransparentScreenValues[] = {
    {100, "RotateAngle", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {101, "offset", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {102, "zoom", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {103, "CenterXPos", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {104, "CenterYPos", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {105, "bShow", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {106, "LineWidth", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {107, "Color1", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true},
    {108, "preset", EVX_EFVAL_INT, EVX_EFSCALE_NONE, true}};
// interval and intensity keep ids 100 and 101 in all four Glitch tables; from 102 on the tables go
// separate ways.
inline constexpr SVX_EFFECT_VALUE kGlitch01Values[] = {
    {100, "interval", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT}};
// bShow is 103 here but 102 in kGlitch04Values, so code that sets it by number has to know which
// effect it is dealing with.
inline constexpr SVX_EFFECT_VALUE kGlitch02Values[] = {
    {100, "interval", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "vignette", EVX_EFVAL_INT},
    {103, "bShow", EVX_EFVAL_INT},
    {104, "Horizontal.Scatter", EVX_EFVAL_INT}};
// Five ints like kGlitch02Values, so both rows use kIntsFrom100To104Copies, although 102 to 104
// name different properties: 102 is speed here and vignette there.
inline constexpr SVX_EFFECT_VALUE kGlitch03Values[] = {
    {100, "interval", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "speed", EVX_EFVAL_INT},
    {103, "RGB.Split", EVX_EFVAL_INT},
    {104, "vertical", EVX_EFVAL_INT}};
// Two ints are followed by the enter and out durations as floats at 102 and 103.
inline constexpr SVX_EFFECT_VALUE kDoorwayValues[] = {
    {100, "pos_x", EVX_EFVAL_INT},
    {101, "width", EVX_EFVAL_INT},
    {102, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {103, "out.effect.duration", EVX_EFVAL_FLOAT}};
// Follows the table's types, int, int, float, float. kIntsFrom100To103Copies matches in ids but
// would treat both durations as ints.
inline constexpr SVX_EFFECT_COPY kDoorwayCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_FLOAT}, {103, EVX_EFVAL_FLOAT}};
// The float enter.effect.duration lies between ints at 103, so the ids after it, amount, repeat
// and Bounce, return to int.
inline constexpr SVX_EFFECT_VALUE kFlipRollValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "mirror", EVX_EFVAL_INT},
    {102, "Use.Blur", EVX_EFVAL_INT},
    {103, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {104, "amount", EVX_EFVAL_INT},
    {105, "repeat", EVX_EFVAL_INT},
    {106, "Bounce", EVX_EFVAL_INT}};
// Equal to kIntsFrom100To106Copies except for the float at step 103. Moving the duration in
// kFlipRollValues means moving this float too.
inline constexpr SVX_EFFECT_COPY kFlipRollCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_FLOAT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}};
// Halo02 shares the table of Halo.
inline constexpr SVX_EFFECT_VALUE kGlitch04Values[] = {
    {100, "interval", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "bShow", EVX_EFVAL_INT},
    {103, "Scan.Line", EVX_EFVAL_INT}};
// Thirteen ints, the last being Color1 at 100 + 13 - 1 = 112.
inline constexpr SVX_EFFECT_VALUE kOldTVValues[] = {
    {100, "Screen.Aspect", EVX_EFVAL_INT},
    {101, "Black.N.White", EVX_EFVAL_INT},
    {102, "Interference.Signal", EVX_EFVAL_INT},
    {103, "Desync", EVX_EFVAL_INT},
    {104, "Scan.Line", EVX_EFVAL_INT},
    {105, "Black.Background", EVX_EFVAL_INT},
    {106, "Low.Resolution", EVX_EFVAL_INT},
    {107, "vignette", EVX_EFVAL_INT},
    {108, "Wobble", EVX_EFVAL_INT},
    {109, "Ghost", EVX_EFVAL_INT},
    {110, "Tv.Frame", EVX_EFVAL_INT},
    {111, "Afterimage.Scan.Line", EVX_EFVAL_INT},
    {112, "Color1", EVX_EFVAL_INT}};
// Follows the naming and layout of the shared lists but is declared in this header, so another
// category header that needs 13 int steps does not get it from VXVideoEffectRowsShared.h.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To112Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}, {112, EVX_EFVAL_INT}};

// Rows ascend by effect id with wide gaps, from 5 to 155, so find a row by its id and not by
// position. VideoWall02 and CRTTurnOff both have one step for id 100, but the first copies an int
// and the second a float.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRowsVideo[] = {
    {5, kScreen4ScreenValues, kIntsFrom100To103Copies}, // Screen4Screen
    {18, kCRTTurnOffValues, kCRTTurnOffCopies}, // CRTTurnOff
    {34, kOldVideoValues, kIntsFrom100To107Copies}, // OldVideo
    {50, kVideoWall01Values, kIntsFrom100To102Copies}, // VideoWall01
    {51, kVideoWall02Values, kInt100Copies}, // VideoWall02
    {56, kTransparentScreenValues, kIntsFrom100To108Copies}, // TransparentScreen
    {74, kGlitch01Values, kIntsFrom100To101Copies}, // Glitch01
    {75, kGlitch02Values, kIntsFrom100To104Copies}, // Glitch02
    {76, kGlitch03Values, kIntsFrom100To104Copies}, // Glitch03
    {77, kDoorwayValues, kDoorwayCopies}, // Doorway
    {78, kFlipRollValues, kFlipRollCopies}, // FlipRoll
    {130, kOldTVValues, kIntsFrom100To112Copies}, // OldTV
    {155, kGlitch04Values, kIntsFrom100To103Copies}, // Glitch04
};

} // namespace vxvideorows
// clang-format on
