// The catalogue rows of the colour adjustments without a geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRowsShared.h"

// clang-format off
namespace vxvideorows {

// The gamma at 102 is the one float among integers, which rules out a plain integer copy list.
inline constexpr SVX_EFFECT_VALUE kColorLevelValues[] = {
    {100, "Input.Black", EVX_EFVAL_INT},
    {101, "Input.White", EVX_EFVAL_INT},
    {102, "Input.Gamma", EVX_EFVAL_FLOAT},
    {103, "Output.Black", EVX_EFVAL_INT},
    {104, "Output.White", EVX_EFVAL_INT}};
// Keeps id order and switches to float for step 102 only; the output levels after it are integers
// again.
inline constexpr SVX_EFFECT_COPY kColorLevelCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_FLOAT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT}};
// WhiteBalance02 has the same properties at 101 to 103 but not at the ends: 100 is "kelvin_temp"
// here and "Color.Pick.Mode" there, 104 is "temperature_intensity" here and "Color1" there.
inline constexpr SVX_EFFECT_VALUE kWhiteBalanceValues[] = {
    {100, "kelvin_temp", EVX_EFVAL_INT},
    {101, "WB_tint_Q", EVX_EFVAL_INT},
    {102, "WB_tint_I", EVX_EFVAL_INT},
    {103, "contrast", EVX_EFVAL_INT},
    {104, "temperature_intensity", EVX_EFVAL_INT}};
// Two integers, so the row shares its copy list with BrightnessNContrast and Vibrance.
inline constexpr SVX_EFFECT_VALUE kColorMonochromeValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "Color1", EVX_EFVAL_INT}};
// The property is "gray", not "invert"; in other tables "invert" is a value of its own.
inline constexpr SVX_EFFECT_VALUE kInvertValues[] = {
    {100, "gray", EVX_EFVAL_INT}};
// IsolateMask in the alpha, crop and mask category repeats these four ids and adds two, so keep
// the common part in step if a property is renamed.
inline constexpr SVX_EFFECT_VALUE kIsolateValues[] = {
    {100, "hue", EVX_EFVAL_INT},
    {101, "width", EVX_EFVAL_INT},
    {102, "invert", EVX_EFVAL_INT},
    {103, "bShow", EVX_EFVAL_INT}};
// Three tonal ranges of three channels each: the id is 100 + 3 x range + channel, counting both
// from 0. Midtones (1) and blue (2) give 105. "Preserve.Luminosity" comes after the nine at 109.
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
// The third value is written to "Input.Gamma", the property ColorLevel also uses at 102, and is a
// float in both.
inline constexpr SVX_EFFECT_VALUE kLiftGainGammaValues[] = {
    {100, "lift", EVX_EFVAL_INT},
    {101, "gain", EVX_EFVAL_INT},
    {102, "Input.Gamma", EVX_EFVAL_FLOAT}};
// Equal step for step to the Cartoon01 list of the art category, but kept apart, so either can
// change without the other.
inline constexpr SVX_EFFECT_COPY kLiftGainGammaCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_FLOAT}};
// A single value, so the row uses the one-step copy list that Invert and Luminance also use.
inline constexpr SVX_EFFECT_VALUE kExposureValues[] = {
    {100, "exposure", EVX_EFVAL_INT}};
// Tritone is not this table with a colour added: its "Color1" is at 101, where this one has
// "softness", and its "Color2" is at 102.
inline constexpr SVX_EFFECT_VALUE kDuotoneValues[] = {
    {100, "threshold", EVX_EFVAL_INT},
    {101, "softness", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT},
    {103, "Color2", EVX_EFVAL_INT}};
// "exposure" is 100 here and 104 in Colormap; "Input.Gamma" is 103 here and 105 there. Each kind's
// ids must be looked up in its own table.
inline constexpr SVX_EFFECT_VALUE kColorLookupTableValues[] = {
    {100, "exposure", EVX_EFVAL_INT},
    {101, "group.type", EVX_EFVAL_INT},
    {102, "sub.type", EVX_EFVAL_INT},
    {103, "Input.Gamma", EVX_EFVAL_FLOAT}};
// The fourth step is a float, which is why the four-integer list used by Duotone and SkinTone does
// not fit.
inline constexpr SVX_EFFECT_COPY kColorLookupTableCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_FLOAT}};
// Beautify02 shares the table of Blur.
inline constexpr SVX_EFFECT_VALUE kTintValues[] = {
    {100, "amount", EVX_EFVAL_INT},
    {101, "Color1", EVX_EFVAL_INT},
    {102, "Color2", EVX_EFVAL_INT}};
// Luminance shares the table of Blur.
inline constexpr SVX_EFFECT_VALUE kVibranceValues[] = {
    {100, "vibrance", EVX_EFVAL_INT},
    {101, "saturation", EVX_EFVAL_INT}};
// The switch "use.hue" and the hue itself, "skin.hue", are separate ids, 100 and 103, and both are
// copied.
inline constexpr SVX_EFFECT_VALUE kSkinToneValues[] = {
    {100, "use.hue", EVX_EFVAL_INT},
    {101, "skin.tone", EVX_EFVAL_INT},
    {102, "skin.threshold", EVX_EFVAL_INT},
    {103, "skin.hue", EVX_EFVAL_INT}};
// Two intensity and saturation pairs, 100 with 101 and 102 with 103, where the second pair has the
// "_02" suffix; the colour comes last.
inline constexpr SVX_EFFECT_VALUE kBloomValues[] = {
    {100, "intensity", EVX_EFVAL_INT},
    {101, "saturation", EVX_EFVAL_INT},
    {102, "intensity_02", EVX_EFVAL_INT},
    {103, "saturation_02", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT}};
// Stripes02 shares the table of Stripes01.
inline constexpr SVX_EFFECT_VALUE kWhiteBalance02Values[] = {
    {100, "Color.Pick.Mode", EVX_EFVAL_INT},
    {101, "WB_tint_Q", EVX_EFVAL_INT},
    {102, "WB_tint_I", EVX_EFVAL_INT},
    {103, "contrast", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT}};
// Unmult shares the table of BrightnessNContrast.
inline constexpr SVX_EFFECT_VALUE kTritoneValues[] = {
    {100, "threshold", EVX_EFVAL_INT},
    {101, "Color1", EVX_EFVAL_INT},
    {102, "Color2", EVX_EFVAL_INT},
    {103, "Color3", EVX_EFVAL_INT},
    {104, "White.Threshold", EVX_EFVAL_INT},
    {105, "Black.Threshold", EVX_EFVAL_INT}};
// The ten positions and ten colours run in parallel: value.N has id 104 + N and ColorN has id 114
// + N, so entry 7 is 111 and 121, always ten apart. The value names are padded to two digits
// ("value.07") and the colour names are not ("Color7"). Inserting an id before 105 would shift
// both runs.
inline constexpr SVX_EFFECT_VALUE kColoramaValues[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "Channel", EVX_EFVAL_INT},
    {102, "invert", EVX_EFVAL_INT},
    {103, "bShow", EVX_EFVAL_INT},
    {104, "opacity", EVX_EFVAL_INT},
    {105, "value.01", EVX_EFVAL_INT},
    {106, "value.02", EVX_EFVAL_INT},
    {107, "value.03", EVX_EFVAL_INT},
    {108, "value.04", EVX_EFVAL_INT},
    {109, "value.05", EVX_EFVAL_INT},
    {110, "value.06", EVX_EFVAL_INT},
    {111, "value.07", EVX_EFVAL_INT},
    {112, "value.08", EVX_EFVAL_INT},
    {113, "value.09", EVX_EFVAL_INT},
    {114, "value.10", EVX_EFVAL_INT},
    {115, "Color1", EVX_EFVAL_INT},
    {116, "Color2", EVX_EFVAL_INT},
    {117, "Color3", EVX_EFVAL_INT},
    {118, "Color4", EVX_EFVAL_INT},
    {119, "Color5", EVX_EFVAL_INT},
    {120, "Color6", EVX_EFVAL_INT},
    {121, "Color7", EVX_EFVAL_INT},
    {122, "Color8", EVX_EFVAL_INT},
    {123, "Color9", EVX_EFVAL_INT},
    {124, "Color10", EVX_EFVAL_INT}};
// One step for each of the 25 Colorama values, 100 to 124, all integers and in id order.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To124Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}, {112, EVX_EFVAL_INT}, {113, EVX_EFVAL_INT}, {114, EVX_EFVAL_INT},
    {115, EVX_EFVAL_INT}, {116, EVX_EFVAL_INT}, {117, EVX_EFVAL_INT}, {118, EVX_EFVAL_INT}, {119, EVX_EFVAL_INT},
    {120, EVX_EFVAL_INT}, {121, EVX_EFVAL_INT}, {122, EVX_EFVAL_INT}, {123, EVX_EFVAL_INT}, {124, EVX_EFVAL_INT}};
// Ids 101 to 103 match Colorama's, but "opacity" is 106 here and 104 there.
inline constexpr SVX_EFFECT_VALUE kColormapValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "Channel", EVX_EFVAL_INT},
    {102, "invert", EVX_EFVAL_INT},
    {103, "bShow", EVX_EFVAL_INT},
    {104, "exposure", EVX_EFVAL_INT},
    {105, "Input.Gamma", EVX_EFVAL_FLOAT},
    {106, "opacity", EVX_EFVAL_INT}};
// Only step 105, the gamma, is a float; it has to stay so while the value table declares it that
// way.
inline constexpr SVX_EFFECT_COPY kColormapCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_FLOAT}, {106, EVX_EFVAL_INT}};

// A kind listed here must also be in the kind table to have any effect, since rows are built from
// that table and only look up their details here. A kind missing from the categories still gets a
// row, with empty value, copy and animated lists. Luminance (47) and BrightnessNContrast (27) use
// value tables defined outside this category, so editing those reaches other effects too.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRowsColourAdjust[] = {
    {14, kColorLevelValues, kColorLevelCopies}, // ColorLevel
    {15, kWhiteBalanceValues, kIntsFrom100To104Copies}, // WhiteBalance
    {19, kColorMonochromeValues, kIntsFrom100To101Copies}, // ColorMonochrome
    {23, kInvertValues, kInt100Copies}, // Invert
    {24, kIsolateValues, kIntsFrom100To103Copies}, // Isolate
    {27, kBrightnessNContrastValues, kIntsFrom100To101Copies}, // BrightnessNContrast
    {28, kColorBalanceValues, kIntsFrom100To109Copies}, // ColorBalance
    {29, kLiftGainGammaValues, kLiftGainGammaCopies}, // LiftGainGamma
    {30, kExposureValues, kInt100Copies}, // Exposure
    {31, kDuotoneValues, kIntsFrom100To103Copies}, // Duotone
    {41, kColorLookupTableValues, kColorLookupTableCopies}, // ColorLookupTable
    {46, kTintValues, kIntsFrom100To102Copies}, // Tint
    {47, kBlurValues, kInt100Copies}, // Luminance
    {48, kVibranceValues, kIntsFrom100To101Copies}, // Vibrance
    {49, kSkinToneValues, kIntsFrom100To103Copies}, // SkinTone
    {58, kBloomValues, kIntsFrom100To104Copies}, // Bloom
    {124, kWhiteBalance02Values, kIntsFrom100To104Copies}, // WhiteBalance02
    {167, kTritoneValues, kIntsFrom100To105Copies}, // Tritone
    {175, kColoramaValues, kIntsFrom100To124Copies}, // Colorama
    {176, kColormapValues, kColormapCopies}, // Colormap
};

} // namespace vxvideorows
// clang-format on
