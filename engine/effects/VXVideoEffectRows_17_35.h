// The catalogue rows of the video effect kinds 17-35 that have no geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRows_1_16.h"

// clang-format off
namespace vxvideorows {

// Describes eighteen video effects, kinds 18 to 35, purely as constant data. A value table gives
// an effect's ids their property names and types, a copy table lists the same ids and types in
// write order, and kRows_17_35 at the end joins one of each to a kind number. Ids start at 100 in
// each table and belong to their effect, so one id names different properties in different rows.
// Effects made up of ints alone share copy tables by id range; the shorter ranges come from the
// 1-16 header, which therefore has to be included before the rows.
inline constexpr SVX_EFFECT_VALUE kCRTTurnOffValues[] = {
    {100, "out.effect.duration", EVX_EFVAL_FLOAT}};
// The step is a float, matching the value table. The shared kInt100Copies covers the same id but
// as an int, so this effect needs a step table of its own.
inline constexpr SVX_EFFECT_COPY kCRTTurnOffCopies[] = {
    {100, EVX_EFVAL_FLOAT}};
inline constexpr SVX_EFFECT_VALUE kColorMonochromeValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "Color1", EVX_EFVAL_INT}};
// Four rows depend on this table: Blur (20) and Sharpen (21) here, Beautify02 (45) and Luminance
// (47) in the 36-54 header. A change meant for one of them reaches all four, and a second value
// would also need a longer copy table than kInt100Copies in each row.
inline constexpr SVX_EFFECT_VALUE kBlurValues[] = {
    {100, "intensity", EVX_EFVAL_INT}};
// Sharpen shares the table of Blur.
inline constexpr SVX_EFFECT_VALUE kBlurCollectsValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "intensity", EVX_EFVAL_INT},
    {102, "pos_x", EVX_EFVAL_INT},
    {103, "pos_y", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kInvertValues[] = {
    {100, "gray", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kIsolateValues[] = {
    {100, "hue", EVX_EFVAL_INT},
    {101, "width", EVX_EFVAL_INT},
    {102, "invert", EVX_EFVAL_INT},
    {103, "bShow", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kEmboss01Values[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "invert", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT},
    {103, "intensity_02", EVX_EFVAL_INT},
    {104, "Color.Blend.Type", EVX_EFVAL_INT}};
// Ids 101 to 103 differ from Emboss01: 101 is intensity_02 here but invert there, and 102 is
// Color1 here but 103 is intensity_02 there. Both rows use the same int copy table, so exchanging
// the two value tables would still compile and attach values to the wrong properties.
inline constexpr SVX_EFFECT_VALUE kEmboss02Values[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "intensity_02", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT},
    {103, "use.color", EVX_EFVAL_INT},
    {104, "Color.Blend.Type", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kBrightnessNContrastValues[] = {
    {100, "brightness", EVX_EFVAL_INT},
    {101, "contrast", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kColorBalanceValues[] = {
    {100, "shadows.r", EVX_EFVAL_INT},
    {101, "shadows.g", EVX_EFVAL_INT},
    {102, "shadows.b", EVX_EFVAL_INT},
    {103, "midtones.r", EVX_EFVAL_INT},
    {104, "midtones.g", EVX_EFVAL_INT},
    {105, "midtones.b", EVX_EFVAL_INT},
    {106, "highlights.r", EVX_EFVAL_INT},
    {107, "highlights.g", EVX_EFVAL_INT},
    {108, "highlights.b", EVX_EFVAL_INT},
    {109, "Preserve.Luminosity", EVX_EFVAL_INT}};
// Ten int steps, which ColorBalance needs for its nine channel values (100 to 108) and
// Preserve.Luminosity at 109.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To109Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kLiftGainGammaValues[] = {
    {100, "lift", EVX_EFVAL_INT},
    {101, "gain", EVX_EFVAL_INT},
    {102, "Input.Gamma", EVX_EFVAL_FLOAT}};
// Two ints followed by a float gamma. kIntsFrom100To102Copies has the same ids but would carry 102
// as an int, in disagreement with the value table.
inline constexpr SVX_EFFECT_COPY kLiftGainGammaCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_FLOAT}};
inline constexpr SVX_EFFECT_VALUE kExposureValues[] = {
    {100, "exposure", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kDuotoneValues[] = {
    {100, "threshold", EVX_EFVAL_INT},
    {101, "softness", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT},
    {103, "Color2", EVX_EFVAL_INT}};
// Has the same shape as the Blur table, one int at id 100, but the property is size, so the two
// cannot be merged even though their rows use the same copy table.
inline constexpr SVX_EFFECT_VALUE kMosaicValues[] = {
    {100, "size", EVX_EFVAL_INT}};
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
// Also used by BumpMappingGrunge02 in the 36-54 header and Trembling in the 83-97 header, so its
// length and order must suit those effects as well as OldVideo.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To107Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kRGBNoiseValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "Alpha.Applied", EVX_EFVAL_INT}};

// Kinds run from 18 to 35 without a gap and in ascending order; 17 has no row here. In each row
// the copy table must cover the ids of the value table with the same types, and nothing in this
// header checks that.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRows_17_35[] = {
    {18, kCRTTurnOffValues, kCRTTurnOffCopies}, // CRTTurnOff
    {19, kColorMonochromeValues, kIntsFrom100To101Copies}, // ColorMonochrome
    {20, kBlurValues, kInt100Copies}, // Blur
    {21, kBlurValues, kInt100Copies}, // Sharpen
    {22, kBlurCollectsValues, kIntsFrom100To103Copies}, // BlurCollects
    {23, kInvertValues, kInt100Copies}, // Invert
    {24, kIsolateValues, kIntsFrom100To103Copies}, // Isolate
    {25, kEmboss01Values, kIntsFrom100To104Copies}, // Emboss01
    {26, kEmboss02Values, kIntsFrom100To104Copies}, // Emboss02
    {27, kBrightnessNContrastValues, kIntsFrom100To101Copies}, // BrightnessNContrast
    {28, kColorBalanceValues, kIntsFrom100To109Copies}, // ColorBalance
    {29, kLiftGainGammaValues, kLiftGainGammaCopies}, // LiftGainGamma
    {30, kExposureValues, kInt100Copies}, // Exposure
    {31, kDuotoneValues, kIntsFrom100To103Copies}, // Duotone
    {32, kMosaicValues, kInt100Copies}, // Mosaic
    {33, kMosaicValues, kInt100Copies}, // Billboard
    {34, kOldVideoValues, kIntsFrom100To107Copies}, // OldVideo
    {35, kRGBNoiseValues, kIntsFrom100To101Copies}, // RGBNoise
};

} // namespace vxvideorows
// clang-format on
