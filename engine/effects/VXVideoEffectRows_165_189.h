// The catalogue rows of the video effect kinds 165-189 that have no geometry
// family: each class's value ids with property and type, its copy steps in
// write order and its animated values in order of declaration.
#pragma once

#include "VXVideoEffectRow.h"
#include "VXVideoEffectRows_1_16.h"
#include "VXVideoEffectRows_17_35.h"
#include "VXVideoEffectRows_36_54.h"
#include "VXVideoEffectRows_68_82.h"
#include "VXVideoEffectRows_83_97.h"
#include "VXVideoEffectRows_113_136.h"

// clang-format off
namespace vxvideorows {

// Constant tables describe the video effect kinds 165 to 189. A row leads from the kind number to
// a value table with names and types, to a copy list with the write order and, for four kinds, to
// a table of animated values that refer back to the value ids. The same id therefore appears in up
// to three tables, and its type must agree in each of them. Some copy lists stand well below their
// value tables, so follow the names in the row array to find what belongs together.
inline constexpr SVX_EFFECT_VALUE kInnerGlowValues[] = {
    {100, "radius", EVX_EFVAL_INT},
    {101, "feather", EVX_EFVAL_INT},
    {102, "Light.Intensity", EVX_EFVAL_INT},
    {103, "opacity", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT},
    {105, "intensity_02", EVX_EFVAL_INT}};
// Unmult shares the table of BrightnessNContrast.
inline constexpr SVX_EFFECT_VALUE kTritoneValues[] = {
    {100, "threshold", EVX_EFVAL_INT},
    {101, "Color1", EVX_EFVAL_INT},
    {102, "Color2", EVX_EFVAL_INT},
    {103, "Color3", EVX_EFVAL_INT},
    {104, "White.Threshold", EVX_EFVAL_INT},
    {105, "Black.Threshold", EVX_EFVAL_INT}};
// Transparency.Applied is 104 here and 100 in kFillColorValues; the id depends on the kind even
// where the property is the same.
inline constexpr SVX_EFFECT_VALUE kIsolateMaskValues[] = {
    {100, "hue", EVX_EFVAL_INT},
    {101, "width", EVX_EFVAL_INT},
    {102, "invert", EVX_EFVAL_INT},
    {103, "bShow", EVX_EFVAL_INT},
    {104, "Transparency.Applied", EVX_EFVAL_INT},
    {105, "feather", EVX_EFVAL_INT}};
// Starts with brightness and contrast and goes on to 105, so it needs a longer copy list than row
// 166, which stops at 101.
inline constexpr SVX_EFFECT_VALUE kUnmult02Values[] = {
    {100, "brightness", EVX_EFVAL_INT},
    {101, "contrast", EVX_EFVAL_INT},
    {102, "threshold", EVX_EFVAL_INT},
    {103, "softness", EVX_EFVAL_INT},
    {104, "invert", EVX_EFVAL_INT},
    {105, "Remove.White", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kRoughenEdgeValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "thickness", EVX_EFVAL_INT},
    {102, "scale", EVX_EFVAL_INT},
    {103, "intensity", EVX_EFVAL_INT},
    {104, "speed", EVX_EFVAL_INT}};
// Its copy list, kFillColorCopies, stands further down and does not follow the id order of this
// table.
inline constexpr SVX_EFFECT_VALUE kFillColorValues[] = {
    {100, "Transparency.Applied", EVX_EFVAL_INT},
    {101, "opacity", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT},
    {103, "Color2", EVX_EFVAL_INT}};
// Close to kSpace02Values but not interchangeable with it: density is 103 and intensity 106 here,
// while there intensity is 105 and density 106.
inline constexpr SVX_EFFECT_VALUE kPassBy01Values[] = {
    {100, "RotateAngle", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "vignette", EVX_EFVAL_INT},
    {103, "density", EVX_EFVAL_INT},
    {104, "Color1", EVX_EFVAL_INT},
    {105, "Color2", EVX_EFVAL_INT},
    {106, "intensity", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_VALUE kFlameValues[] = {
    {100, "height", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "Color1", EVX_EFVAL_INT}};
// Twenty values, 100 to 119. Only complexity (112), offset.x (116) and offset.y (117) are floats;
// the copy list and the animated table repeat these types.
inline constexpr SVX_EFFECT_VALUE kFractalNoiseValues[] = {
    {100, "Fractal.Type", EVX_EFVAL_INT},
    {101, "Noise.Type", EVX_EFVAL_INT},
    {102, "Overflow.Type", EVX_EFVAL_INT},
    {103, "contrast", EVX_EFVAL_INT},
    {104, "brightness", EVX_EFVAL_INT},
    {105, "scale", EVX_EFVAL_INT},
    {106, "Transform.Scale.Width", EVX_EFVAL_INT},
    {107, "transform.scale.Height", EVX_EFVAL_INT},
    {108, "Evolution", EVX_EFVAL_INT},
    {109, "Evolution.Angle", EVX_EFVAL_INT},
    {110, "invert", EVX_EFVAL_INT},
    {111, "Random.Seed", EVX_EFVAL_INT},
    {112, "complexity", EVX_EFVAL_FLOAT},
    {113, "Color.Blend.Type", EVX_EFVAL_INT},
    {114, "opacity", EVX_EFVAL_INT},
    {115, "speed", EVX_EFVAL_INT},
    {116, "offset.x", EVX_EFVAL_FLOAT},
    {117, "offset.y", EVX_EFVAL_FLOAT},
    {118, "Color1", EVX_EFVAL_INT},
    {119, "Color2", EVX_EFVAL_INT}};
// The write order is far from id order: it starts with scale (105), contrast (103) and brightness
// (104), and the three type selectors 100 to 102 come only after 110. From 114 on it ascends. Each
// of the twenty ids occurs once, so after an edit count the steps as well as checking their order.
inline constexpr SVX_EFFECT_COPY kFractalNoiseCopies[] = {
    {105, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {113, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT},
    {107, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT}, {112, EVX_EFVAL_FLOAT}, {114, EVX_EFVAL_INT},
    {115, EVX_EFVAL_INT}, {116, EVX_EFVAL_FLOAT}, {117, EVX_EFVAL_FLOAT}, {118, EVX_EFVAL_INT}, {119, EVX_EFVAL_INT}};
// Twelve of the twenty values can be animated. The type selectors, invert, Random.Seed,
// Color.Blend.Type and both colours are left out. The last field of an entry is the id from
// kFractalNoiseValues, and the type must equal the one given there. The entries keep their own
// order: opacity (114) stands before complexity (112), so position cannot be used to work out an
// id.
inline constexpr SVX_EFFECT_ANIMATED kFractalNoiseAnimated[] = {
    {"contrast", EVX_EFVAL_INT, "contrast", 103},
    {"brightness", EVX_EFVAL_INT, "brightness", 104},
    {"scale", EVX_EFVAL_INT, "scale", 105},
    {"Transform.Scale.Width", EVX_EFVAL_INT, "Transform.Scale.Width", 106},
    {"transform.scale.Height", EVX_EFVAL_INT, "transform.scale.Height", 107},
    {"Evolution", EVX_EFVAL_INT, "Evolution", 108},
    {"Evolution.Angle", EVX_EFVAL_INT, "Evolution.Angle", 109},
    {"opacity", EVX_EFVAL_INT, "opacity", 114},
    {"complexity", EVX_EFVAL_FLOAT, "complexity", 112},
    {"speed", EVX_EFVAL_INT, "speed", 115},
    {"offset.x", EVX_EFVAL_FLOAT, "offset.x", 116},
    {"offset.y", EVX_EFVAL_FLOAT, "offset.y", 117}};
// Two numbered runs follow the five settings. A value entry has id 104 plus its number, so
// value.01 is 105 and value.10 is 114; a colour has 114 plus its number, so Color1 is 115 and
// Color10 is 124. Inserting an id before or inside a run breaks this relation.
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
// Twenty-five integer steps in ascending order, one for each id of kColoramaValues. A float among
// those ids would need a list of its own.
inline constexpr SVX_EFFECT_COPY kIntsFrom100To124Copies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT}, {108, EVX_EFVAL_INT}, {109, EVX_EFVAL_INT},
    {110, EVX_EFVAL_INT}, {111, EVX_EFVAL_INT}, {112, EVX_EFVAL_INT}, {113, EVX_EFVAL_INT}, {114, EVX_EFVAL_INT},
    {115, EVX_EFVAL_INT}, {116, EVX_EFVAL_INT}, {117, EVX_EFVAL_INT}, {118, EVX_EFVAL_INT}, {119, EVX_EFVAL_INT},
    {120, EVX_EFVAL_INT}, {121, EVX_EFVAL_INT}, {122, EVX_EFVAL_INT}, {123, EVX_EFVAL_INT}, {124, EVX_EFVAL_INT}};
// Input.Gamma (105) is the one float, placed between integers, so the all-integer list for 100 to
// 106 does not fit although the ids are the same.
inline constexpr SVX_EFFECT_VALUE kColormapValues[] = {
    {100, "type", EVX_EFVAL_INT},
    {101, "Channel", EVX_EFVAL_INT},
    {102, "invert", EVX_EFVAL_INT},
    {103, "bShow", EVX_EFVAL_INT},
    {104, "exposure", EVX_EFVAL_INT},
    {105, "Input.Gamma", EVX_EFVAL_FLOAT},
    {106, "opacity", EVX_EFVAL_INT}};
// Keeps id order and does not move the float to the end: 105 is written before opacity (106).
inline constexpr SVX_EFFECT_COPY kColormapCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}, {104, EVX_EFVAL_INT},
    {105, EVX_EFVAL_FLOAT}, {106, EVX_EFVAL_INT}};
// Both values are floats, although RotateAngle and intensity are integers in many other kinds,
// such as kStretchValues.
inline constexpr SVX_EFFECT_VALUE kDirectionalBlurValues[] = {
    {100, "RotateAngle", EVX_EFVAL_FLOAT},
    {101, "intensity", EVX_EFVAL_FLOAT}};
inline constexpr SVX_EFFECT_COPY kDirectionalBlurCopies[] = {
    {100, EVX_EFVAL_FLOAT}, {101, EVX_EFVAL_FLOAT}};
// Covers the whole value table, so both values of this kind can be animated. The ids 100 and 101
// must follow any renumbering in kDirectionalBlurValues.
inline constexpr SVX_EFFECT_ANIMATED kDirectionalBlurAnimated[] = {
    {"RotateAngle", EVX_EFVAL_FLOAT, "RotateAngle", 100},
    {"intensity", EVX_EFVAL_FLOAT, "intensity", 101}};
// Fourteen integers. The ids 100 to 108 have the same meaning as in kCubeValues; from 109 on the
// two tables differ.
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
// At 109 this table has bShow where kSphereValues has Lighting, so the match between the two ends
// at offset.z (108).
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
inline constexpr SVX_EFFECT_VALUE kStretchValues[] = {
    {100, "mirror", EVX_EFVAL_INT},
    {101, "Horizontal", EVX_EFVAL_INT},
    {102, "RotateAngle", EVX_EFVAL_INT},
    {103, "speed", EVX_EFVAL_INT},
    {104, "intensity", EVX_EFVAL_INT},
    {105, "offset", EVX_EFVAL_INT}};
// The floats 103 to 105 are enclosed by integers on both sides; the write order separates the two
// types.
inline constexpr SVX_EFFECT_VALUE kTurbulentDisplaceValues[] = {
    {100, "UV.Wrap", EVX_EFVAL_INT},
    {101, "Horizontal", EVX_EFVAL_INT},
    {102, "vertical", EVX_EFVAL_INT},
    {103, "amount", EVX_EFVAL_FLOAT},
    {104, "size", EVX_EFVAL_FLOAT},
    {105, "speed", EVX_EFVAL_FLOAT},
    {106, "Stop.Motion", EVX_EFVAL_INT},
    {107, "Random.Seed", EVX_EFVAL_INT}};
inline constexpr SVX_EFFECT_COPY kTurbulentDisplaceCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {106, EVX_EFVAL_INT}, {107, EVX_EFVAL_INT},
    {103, EVX_EFVAL_FLOAT}, {104, EVX_EFVAL_FLOAT}, {105, EVX_EFVAL_FLOAT}};
// Lists exactly the three float values; the integer settings, Random.Seed among them, have no
// animated entry.
inline constexpr SVX_EFFECT_ANIMATED kTurbulentDisplaceAnimated[] = {
    {"amount", EVX_EFVAL_FLOAT, "amount", 103},
    {"size", EVX_EFVAL_FLOAT, "size", 104},
    {"speed", EVX_EFVAL_FLOAT, "speed", 105}};
inline constexpr SVX_EFFECT_VALUE kBokehBlurValues[] = {
    {100, "animated", EVX_EFVAL_INT},
    {101, "speed", EVX_EFVAL_INT},
    {102, "intensity", EVX_EFVAL_FLOAT}};
// Intensity alone can be animated. Speed (101) is not listed here, although it is in
// kTurbulentDisplaceAnimated.
inline constexpr SVX_EFFECT_ANIMATED kBokehBlurAnimated[] = {
    {"intensity", EVX_EFVAL_FLOAT, "intensity", 102}};
inline constexpr SVX_EFFECT_VALUE kShockWaveValues[] = {
    {100, "speed", EVX_EFVAL_INT},
    {101, "repeat", EVX_EFVAL_INT},
    {102, "Displacement", EVX_EFVAL_INT},
    {103, "intensity", EVX_EFVAL_INT},
    {104, "thickness", EVX_EFVAL_INT},
    {105, "Color1", EVX_EFVAL_INT}};
// Without a size entry the speeds begin at 102, not at 103 as in kSphereValues, and all ids up to
// offset.z are one lower. Height and radius follow at 108 and 109.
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
// The two fade durations are floats at 102 and 103. In kNoiseFadeValues they are 101 and 102,
// because bShow comes first there.
inline constexpr SVX_EFFECT_VALUE kStretchingFadeValues[] = {
    {100, "direction.type", EVX_EFVAL_INT},
    {101, "bShow", EVX_EFVAL_INT},
    {102, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {103, "out.effect.duration", EVX_EFVAL_FLOAT}};
// Matches kStretchingFadeValues in ids and types; only the property at 100 differs, count instead
// of direction.type.
inline constexpr SVX_EFFECT_VALUE kGridFlipFadeValues[] = {
    {100, "count", EVX_EFVAL_INT},
    {101, "bShow", EVX_EFVAL_INT},
    {102, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {103, "out.effect.duration", EVX_EFVAL_FLOAT}};
// Third table of this layout, with size at 100.
inline constexpr SVX_EFFECT_VALUE kCheckerboardFadeValues[] = {
    {100, "size", EVX_EFVAL_INT},
    {101, "bShow", EVX_EFVAL_INT},
    {102, "enter.effect.duration", EVX_EFVAL_FLOAT},
    {103, "out.effect.duration", EVX_EFVAL_FLOAT}};
inline constexpr SVX_EFFECT_VALUE kCrosshatchValues[] = {
    {100, "Channel", EVX_EFVAL_INT},
    {101, "LineWidth", EVX_EFVAL_INT},
    {102, "density", EVX_EFVAL_INT},
    {103, "opacity", EVX_EFVAL_INT},
    {104, "use.color", EVX_EFVAL_INT}};
// RotateAngle and intensity are floats as in kDirectionalBlurValues, but one id higher, because
// density takes 100. The row gives no animated table, so being a float does not by itself make a
// value animated.
inline constexpr SVX_EFFECT_VALUE kJigsawPuzzleValues[] = {
    {100, "density", EVX_EFVAL_INT},
    {101, "RotateAngle", EVX_EFVAL_FLOAT},
    {102, "intensity", EVX_EFVAL_FLOAT}};
inline constexpr SVX_EFFECT_COPY kJigsawPuzzleCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_FLOAT}, {102, EVX_EFVAL_FLOAT}};

// Opacity (101) is written before Transparency.Applied (100); the colours follow in id order. An
// ascending list for 100 to 103 would change that sequence.
inline constexpr SVX_EFFECT_COPY kFillColorCopies[] = {
    {101, EVX_EFVAL_INT}, {100, EVX_EFVAL_INT}, {102, EVX_EFVAL_INT}, {103, EVX_EFVAL_INT}};

// Id order with the float last. Its type at 102 must match both kBokehBlurValues and
// kBokehBlurAnimated.
inline constexpr SVX_EFFECT_COPY kBokehBlurCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_FLOAT}};

// The same steps are repeated in the next two lists, but each kind has its own copy, so a change
// here affects kind 185 alone.
inline constexpr SVX_EFFECT_COPY kStretchingFadeCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_FLOAT}, {103, EVX_EFVAL_FLOAT}};

inline constexpr SVX_EFFECT_COPY kGridFlipFadeCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_FLOAT}, {103, EVX_EFVAL_FLOAT}};

// Belongs to kind 187 only; if all three fade kinds are to change, kStretchingFadeCopies and
// kGridFlipFadeCopies have to be edited as well.
inline constexpr SVX_EFFECT_COPY kCheckerboardFadeCopies[] = {
    {100, EVX_EFVAL_INT}, {101, EVX_EFVAL_INT}, {102, EVX_EFVAL_FLOAT}, {103, EVX_EFVAL_FLOAT}};

// Kind numbers ascend without gaps. Rows 174, 177, 181 and 182 give a fourth part, the animated
// table; in the other rows it is left out and keeps its default. To follow one value, take
// intensity of kind 182: id 102 is a float in kBokehBlurValues, is the third step in
// kBokehBlurCopies and is the single entry in kBokehBlurAnimated. Renumbering it means changing
// all three.
inline constexpr SVX_VIDEO_EFFECT_DETAIL kRows_165_189[] = {
    {165, kInnerGlowValues, kIntsFrom100To105Copies}, // InnerGlow
    {166, kBrightnessNContrastValues, kIntsFrom100To101Copies}, // Unmult
    {167, kTritoneValues, kIntsFrom100To105Copies}, // Tritone
    {168, kIsolateMaskValues, kIntsFrom100To105Copies}, // IsolateMask
    {169, kUnmult02Values, kIntsFrom100To105Copies}, // Unmult02
    {170, kRoughenEdgeValues, kIntsFrom100To104Copies}, // RoughenEdge
    {171, kFillColorValues, kFillColorCopies}, // FillColor
    {172, kPassBy01Values, kIntsFrom100To106Copies}, // PassBy01
    {173, kFlameValues, kIntsFrom100To102Copies}, // Flame
    {174, kFractalNoiseValues, kFractalNoiseCopies, kFractalNoiseAnimated}, // FractalNoise
    {175, kColoramaValues, kIntsFrom100To124Copies}, // Colorama
    {176, kColormapValues, kColormapCopies}, // Colormap
    {177, kDirectionalBlurValues, kDirectionalBlurCopies, kDirectionalBlurAnimated}, // DirectionalBlur
    {178, kSphereValues, kIntsFrom100To113Copies}, // Sphere
    {179, kCubeValues, kIntsFrom100To109Copies}, // Cube
    {180, kStretchValues, kIntsFrom100To105Copies}, // Stretch
    {181, kTurbulentDisplaceValues, kTurbulentDisplaceCopies, kTurbulentDisplaceAnimated}, // TurbulentDisplace
    {182, kBokehBlurValues, kBokehBlurCopies, kBokehBlurAnimated}, // BokehBlur
    {183, kShockWaveValues, kIntsFrom100To105Copies}, // ShockWave
    {184, kCylinderValues, kIntsFrom100To109Copies}, // Cylinder
    {185, kStretchingFadeValues, kStretchingFadeCopies}, // StretchingFade
    {186, kGridFlipFadeValues, kGridFlipFadeCopies}, // GridFlipFade
    {187, kCheckerboardFadeValues, kCheckerboardFadeCopies}, // CheckerboardFade
    {188, kCrosshatchValues, kIntsFrom100To104Copies}, // Crosshatch
    {189, kJigsawPuzzleValues, kJigsawPuzzleCopies}, // JigsawPuzzle
};

} // namespace vxvideorows
// clang-format on
