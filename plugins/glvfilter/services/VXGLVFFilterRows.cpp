// The plain filter services as data: for every identifier, its effect class,
// the defaults its init callback sets (in order) and what its get-image
// callback reads per frame into which uniform. Spellings of identifiers,
// properties and uniforms are the engine's and the shaders' and stay as they are.
#include "VXGLVFFilterRow.h"

#include <cstring>

namespace {

using D = STVXGLVF_FILTER_DEFAULT;
using R = STVXGLVF_FILTER_READ;

// Both offsets are set as ints, since isDouble is false, though the row stores them as the double
// 50. The same names serve other filters, such as the cube, with other defaults and meanings, so a
// change here touches this filter alone.
constexpr D kDefaultsBeautify01[] = {{"offset.x", 50, false}, {"offset.y", 50, false}};
// The plainest kind of read: -1 sets the whole class value rather than one component, NONE and
// nullptr mean there is no key-frame fallback, the scale of 1 multiplies nothing, and the clamp is
// off because low < high fails for 0 and 0. A property of 50 therefore reaches u_offset_x as 50,
// not as 0.5.
constexpr R kReadsBeautify01[] = {
    {EVXGLVF_READ_INT, "offset.x", "u_offset_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "offset.y", "u_offset_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// One default for two reads: the second read takes the size of the request and has no property
// behind it, so a list of defaults can be shorter than its list of reads.
constexpr D kDefaultsBeautify02[] = {{"intensity", 50, false}};
// The size read names no property (nullptr), because its value is the width and height requested
// for this frame. A preview at 960 x 540 and an export at 1920 x 1080 therefore give u_resolution
// different values with the same settings.
constexpr R kReadsBeautify02[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The two side positions and the height are set as doubles, so a caller may give them fractions,
// while the type is an int. Nothing is set for "offset" and "size": an absent "offset" pair reads
// as (0, 0), and "size" is left for whoever configures the filter.
constexpr D kDefaultsBezierWarp[] = {{"direction.type", 0, false}, {"Prop.Left.Pos.Y", 60, true}, {"Prop.Right.Pos.Y", 60, true}, {"height", 80, true}};
// u_pos_x and u_pos_y are two scalar values fed from the two halves of the one "offset" data
// property, hence component -1 in both reads. Rows that fill a vector from a pair, such as the
// four-point crop, use components 0 and 1 instead.
constexpr R kReadsBezierWarp[] = {
    {EVXGLVF_READ_INT, "direction.type", "u_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "offset", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "offset", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "size", "u_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "Prop.Left.Pos.Y", "u_left_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "Prop.Right.Pos.Y", "u_right_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "height", "u_height", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The generic property "size" is stored in u_dot_size here. Property names are shared between
// filters and the read decides which value of the class they reach, so the two names have to be
// looked up together.
constexpr D kDefaultsBillboard[] = {{"size", 20, false}};
// The dot size passes through as the int 20, and the requested size goes along with it. Nothing in
// this row scales the one by the other, so the relation between them is settled in the class.
constexpr R kReadsBillboard[] = {
    {EVXGLVF_READ_INT, "size", "u_dot_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The two "Applied" settings are switches held as ints, 1 for on and 0 for off. If the class value
// is a bool the number is truncated to true or false; if it is an int it arrives as it stands.
constexpr D kDefaultsBlinking01[] = {{"speed", 5, false}, {"intensity", 5, false}, {"Alpha.Applied", 1, false}, {"Transparency.Applied", 0, false}};
// iTime counts in the clip, not in the filter, and moves in steps of 1/25 s. At 50 frames a
// second, neighbouring frames can thus share one time value, 0.04 s apart from the next one.
constexpr R kReadsBlinking01[] = {
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Transparency.Applied", "u_transparency", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The same speed and intensity as the first blinking filter, but without its two alpha switches,
// so a setting for those has no reader here.
constexpr D kDefaultsBlinking02[] = {{"speed", 5, false}, {"intensity", 5, false}};
// Three reads for two defaults, as the clip time needs no property. The speed goes to the class
// beside the time and is not multiplied into it here.
constexpr R kReadsBlinking02[] = {
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Both amounts are whole numbers and are handed on unscaled: 20 and 50 arrive as 20 and 50, and a
// division into fractions would have to be added through the scale field or in the class, never in
// both.
constexpr D kDefaultsBloom[] = {{"intensity", 20, false}, {"saturation", 50, false}};
// "intensity" and "saturation" get the longer names u_bloom_intensity and u_bloom_saturation in
// the class. Several other filters use the same two properties with plain u_intensity or
// u_saturation, so these reads can't be copied from them unchanged.
constexpr R kReadsBloom[] = {
    {EVXGLVF_READ_INT, "intensity", "u_bloom_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "saturation", "u_bloom_saturation", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The starting amount is 50 as an int. A fractional amount set by a caller would be cut at the
// read, for instance 50.9 to 50, because the read form is the int one.
constexpr D kDefaultsBlur[] = {{"intensity", 50, false}};
// The amount and the requested size travel together and separately: 50 stays 50 at any picture
// size, while u_resolution follows the request.
constexpr R kReadsBlur[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The positions are ints counted in thousandths, so the default 0 is the value 0.0 after the read.
// Whoever sets them must write 250 for a quarter; a value of 0.25 would be read as the int 0.
constexpr D kDefaultsBlurCollects[] = {{"type", 0, false}, {"intensity", 50, false}, {"pos_x", 0, false}, {"pos_y", 0, false}};
// The positions use the milli form and the intensity the plain one, so one row mixes two scales:
// pos_x = 500 gives u_pos_x = 0.5, while intensity = 50 gives u_intensity = 50.
constexpr R kReadsBlurCollects[] = {
    {EVXGLVF_READ_INT, "type", "u_blur_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_MILLI, "pos_x", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_MILLI, "pos_y", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The intensity is set as a double because its read falls back to the double form, while the speed
// and the animation switch are ints to match theirs. The third field of a default should agree
// with how the property is read.
constexpr D kDefaultsBokehBlur[] = {{"animated", 0, false}, {"speed", 20, false}, {"intensity", 20, true}};
// With key frames ("ani_kfrm") the intensity is the key-frame float at the filter position;
// without them it is the double property of the same name, so 20.0 until someone changes it. The
// other settings have no key-frame form and hold for the whole filter.
constexpr R kReadsBokehBlur[] = {
    {EVXGLVF_READ_KEYF, "intensity", "u_intensity", -1, EVXGLVF_READ_DOUBLE, "intensity", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "animated", "u_animated", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
constexpr D kDefaultsBrightness[] = {{"ivalue", 0, true}};
// "level" names both the key-frame parameter and the property read without key frames. Both forms
// keep fractions and neither is scaled, so a level of 1.5 reaches u_brightness as 1.5.
constexpr R kReadsBrightness[] = {
    {EVXGLVF_READ_KEYF, "level", "u_brightness", -1, EVXGLVF_READ_DOUBLE, "level", 1.0f, 0.0f, 0.0f}};
// Both settings start at 0 as ints and may be negative, since the plain int read keeps the sign
// and no clamp is set.
constexpr D kDefaultsBrightnessNContrast[] = {{"brightness", 0, false}, {"contrast", 0, false}};
// This brightness is an int property called "brightness", while the row above feeds a u_brightness
// from a float "level". The two classes share the name of the value but not its source or its
// number format.
constexpr R kReadsBrightnessNContrast[] = {
    {EVXGLVF_READ_INT, "brightness", "u_brightness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "contrast", "u_contrast", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Colours are packed with red in the low byte. Color1 = 8266522 is 0x7E231A, so red is 0x1A = 26,
// green 0x23 = 35 and blue 0x7E = 126; Color2 = 1540085 unpacks the same way to (245, 127, 23).
constexpr D kDefaultsBrilliant[] = {{"count", 50, false}, {"size", 5, false}, {"speed", 5, false}, {"intensity", 100, false}, {"Color1", 8266522, false}, {"Color2", 1540085, false}};
// The colour form divides each byte by 255 and adds an alpha of 1, so Color1 arrives as about
// (0.10, 0.14, 0.49, 1). The other settings stay whole numbers. "intensity" ends up in
// u_bokeh_intensity, and the clip time drives iTime.
constexpr R kReadsBrilliant[] = {
    {EVXGLVF_READ_INT, "count", "u_bokeh_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_bokeh_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_bokeh_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The light position starts at (50, 50) and is read as plain ints. Other filters give the same
// "pos_x" in thousandths or as a fraction, so a value taken from one of them doesn't carry over.
constexpr D kDefaultsBumpMappingGrunge[] = {{"type", 1, false}, {"intensity", 50, false}, {"RotateAngle", 0, false}, {"pos_x", 50, false}, {"pos_y", 50, false}};
// "type" is stored in a class value called choice, without the u_ prefix of its neighbours. The
// third field must repeat the class's own name exactly, so no prefix may be added for the sake of
// uniformity.
constexpr R kReadsBumpMappingGrunge[] = {
    {EVXGLVF_READ_INT, "type", "choice", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_x", "u_light_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_light_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The two colours are the ends of the range: 16777215 is 0xFFFFFF, white, and 0 is black. Black
// still gets an alpha of 1 from the colour form, so a colour of 0 is not the same as no colour.
constexpr D kDefaultsBumpMappingGrunge02[] = {{"type", 1, false}, {"intensity", 50, false}, {"threshold", 50, false}, {"softness", 100, false}, {"opacity", 100, false}, {"invert", 0, false}, {"Color1", 16777215, false}, {"Color2", 0, false}};
// Opacity, softness, threshold and intensity all go through as whole numbers, so 100 arrives as
// 100 and not as 1.0. The fill-colour filter reads its opacity as a percentage, which makes the
// two rows look alike but deliver different numbers.
constexpr R kReadsBumpMappingGrunge02[] = {
    {EVXGLVF_READ_INT, "type", "choice", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "threshold", "u_threshold", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "softness", "u_softness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "opacity", "u_opacity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Like the first grunge row with a tile count added; the count starts at 5 and the light again at
// (50, 50).
constexpr D kDefaultsBumpMappingSeamless[] = {{"type", 1, false}, {"count", 5, false}, {"intensity", 50, false}, {"RotateAngle", 0, false}, {"pos_x", 50, false}, {"pos_y", 50, false}};
// "count" becomes u_tile_count, and "type" again the class value choice. The angle is a whole
// number without key frames, so it can't turn in the course of the filter through this row.
constexpr R kReadsBumpMappingSeamless[] = {
    {EVXGLVF_READ_INT, "type", "choice", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "count", "u_tile_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_x", "u_light_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_light_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The gamma is the one double in the list: 1 as a double lets a caller later set 1.2, and its read
// is a double read to match, so the fraction isn't lost on the way.
constexpr D kDefaultsCartoon01[] = {{"intensity", 50, false}, {"intensity_02", 50, false}, {"Input.Gamma", 1, true}};
// "intensity" feeds u_light_intensity here, but u_line_intensity in the next cartoon filters. The
// number keeps its size and changes its role, so presets can't be moved between the rows by
// property name.
constexpr R kReadsCartoon01[] = {
    {EVXGLVF_READ_INT, "intensity", "u_light_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity_02", "u_edge_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "Input.Gamma", "u_gamma", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The two intensities start at 30 and 80; they are independent settings although the names look
// like a base value and a variant.
constexpr D kDefaultsCartoon02[] = {{"intensity", 30, false}, {"intensity_02", 80, false}};
// The first intensity goes to the line value and "intensity_02" to the edge value. Without any
// time read, nothing in this row changes from frame to frame while the settings and the requested
// size stay the same.
constexpr R kReadsCartoon02[] = {
    {EVXGLVF_READ_INT, "intensity", "u_line_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity_02", "u_edge_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Five settings, with the alpha switch off and the line colour at 50. The order in which init sets
// them isn't the order in which they are read, which is harmless as each read looks its property
// up by name.
constexpr D kDefaultsCartoon03[] = {{"intensity", 50, false}, {"intensity_02", 70, false}, {"size", 20, false}, {"Alpha.Applied", 0, false}, {"Line.Color.Intensity", 50, false}};
// "size" is u_dot_size as in the billboard filter, and the dotted name "Line.Color.Intensity" is
// one property name, not a path into something nested.
constexpr R kReadsCartoon03[] = {
    {EVXGLVF_READ_INT, "intensity", "u_line_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity_02", "u_edge_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_dot_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Line.Color.Intensity", "u_line_color_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// "level" is a plain int here, 30 at the start. In the brightness row a property of the same name
// is a key-frame float, so the name alone doesn't tell the format.
constexpr D kDefaultsCartoon04[] = {{"level", 30, false}};
// The level arrives in u_color_level unscaled, together with the requested size; no time is
// passed.
constexpr R kReadsCartoon04[] = {
    {EVXGLVF_READ_INT, "level", "u_color_level", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// This row keeps the line, edge and line colour settings of the third cartoon filter, with
// starting values of its own: 30, 60 and 50.
constexpr D kDefaultsCartoonEdge[] = {{"intensity", 30, false}, {"intensity_02", 60, false}, {"Line.Color.Intensity", 50, false}};
// The three intensities go to three different values of the class. A new setting needs a default,
// a read and both counts in the row table raised; if a count stays behind, the last entry is
// silently left out.
constexpr R kReadsCartoonEdge[] = {
    {EVXGLVF_READ_INT, "intensity", "u_line_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity_02", "u_edge_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Line.Color.Intensity", "u_line_color_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The durations are seconds held as doubles, so half a second can be set as 0.5. "bShow" is a
// general on/off property; what it switches is told by the read, here u_fade.
constexpr D kDefaultsCheckerboardFade[] = {{"size", 80, false}, {"bShow", 0, false}, {"enter.effect.duration", 1, true}, {"out.effect.duration", 1, true}};
// The shifted time lets the last frame reach the end. For a filter of 100 frames at 25 a second,
// position 0 gives 0 and position 99 counts as 100, so iTime is 4.0, the same as u_duration. With
// the plain filter time it would stop at 3.96.
constexpr R kReadsCheckerboardFade[] = {
    {EVXGLVF_READ_INT, "size", "u_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_fade", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "out.effect.duration", "u_out_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 65280 is 0x00FF00: red 0, green 255, blue 0, so the key colour starts as pure green,
// (0, 1, 0, 1) after the read. The distances are doubles, while the size of 1000 is an int.
constexpr D kDefaultsChromakey01[] = {{"size", 1000, false}, {"min.distance", 50, true}, {"max.distance", 10, true}, {"Color.Pick.Mode", 0, false}, {"Color1", 65280, false}};
// The centre comes from a pair of floats multiplied by 1000 and truncated: an "offset" of (0.5,
// 0.25) gives u_center_x = 500 and u_center_y = 250. Without the pair both are 0. The size isn't
// multiplied, as its default of 1000 is already on that scale.
constexpr R kReadsChromakey01[] = {
    {EVXGLVF_READ_INT, "size", "u_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "min.distance", "u_min_distance", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "max.distance", "u_max_distance", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIR1000X, "offset", "u_center_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIR1000Y, "offset", "u_center_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Color.Pick.Mode", "u_color_pick_mode", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// One int threshold of 200 stands where the first chroma key has two distances; the green key
// colour and the pick mode start the same.
constexpr D kDefaultsChromakey02[] = {{"size", 1000, false}, {"threshold", 200, false}, {"Color.Pick.Mode", 0, false}, {"Color1", 65280, false}};
// The centre is again the pair times 1000, so both chroma key filters can take the same "offset"
// data. The threshold has no key frames and no clamp, so the class receives any int the caller
// sets.
constexpr R kReadsChromakey02[] = {
    {EVXGLVF_READ_INT, "size", "u_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "threshold", "u_threshold", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIR1000X, "offset", "u_center_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIR1000Y, "offset", "u_center_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Color.Pick.Mode", "u_color_pick_mode", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Positions and size are fractions, so they must be doubles: 0.218 set as an int would become 0.
// The angle starts at -150 and the arc length at 120, both unclamped, and "flip" is an int because
// its read is one.
constexpr D kDefaultsCircularSector[] = {{"pos_x", 0.218, true}, {"pos_y", 0, true}, {"size", 1, true}, {"RotateAngle", -150, true}, {"Prop.Arc.Length", 120, true}, {"radius_2", 30, true}, {"flip", 0, false}};
// Each geometric setting can be key-framed and falls back to the double of the same name.
// "radius_2" is stored as u_inner_radius although the row has no first radius, and "flip" as
// u_image_flip stays fixed over the filter.
constexpr R kReadsCircularSector[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_DOUBLE, "pos_x", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_DOUBLE, "pos_y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "size", "u_size", -1, EVXGLVF_READ_DOUBLE, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "RotateAngle", "u_rotate_angle", -1, EVXGLVF_READ_DOUBLE, "RotateAngle", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "Prop.Arc.Length", "u_arc_length", -1, EVXGLVF_READ_DOUBLE, "Prop.Arc.Length", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "radius_2", "u_inner_radius", -1, EVXGLVF_READ_DOUBLE, "radius_2", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "flip", "u_image_flip", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Ten stops are given and the count is 9. The values are percentages of the range, 0, 13, 25 and
// so on to 100, and value.10 repeats the 100 of value.09. Color1 = 8849421 unpacks to red 13,
// green 8, blue 135.
constexpr D kDefaultsColorama[] = {{"count", 9, false}, {"Channel", 0, false}, {"invert", 0, false}, {"bShow", 1, false}, {"opacity", 100, false}, {"value.01", 0, false}, {"value.02", 13, false}, {"value.03", 25, false}, {"value.04", 38, false}, {"value.05", 50, false}, {"value.06", 63, false}, {"value.07", 75, false}, {"value.08", 88, false}, {"value.09", 100, false}, {"value.10", 100, false}, {"Color1", 8849421, false}, {"Color2", 10552139, false}, {"Color3", 11010941, false}, {"Color4", 9839272, false}, {"Color5", 7947979, false}, {"Color6", 6122469, false}, {"Color7", 4297976, false}, {"Color8", 2671613, false}, {"Color9", 2226672, false}, {"Color10", 12582396, false}};
// The stop values count from 0 in the class but from 01 in the properties, so value.01 goes to
// u_value0 and value.10 to u_value9, while the colours keep their number. A 13 is read as 0.13.
// The row's hook works on the count and the stops, so these reads are not the final values.
constexpr R kReadsColorama[] = {
    {EVXGLVF_READ_INT, "count", "u_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Channel", "u_channel", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_color_bar", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "opacity", "u_opacity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PERCENT, "value.01", "u_value0", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PERCENT, "value.02", "u_value1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PERCENT, "value.03", "u_value2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PERCENT, "value.04", "u_value3", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PERCENT, "value.05", "u_value4", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PERCENT, "value.06", "u_value5", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PERCENT, "value.07", "u_value6", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PERCENT, "value.08", "u_value7", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PERCENT, "value.09", "u_value8", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PERCENT, "value.10", "u_value9", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color3", "u_color3", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color4", "u_color4", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color5", "u_color5", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color6", "u_color6", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color7", "u_color7", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color8", "u_color8", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color9", "u_color9", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color10", "u_color10", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Nine offsets start at 0 and the luminosity switch at 1. Each channel is a property of its own,
// so a caller can change one of them without supplying the other two.
constexpr D kDefaultsColorBalance[] = {{"shadows.r", 0, false}, {"shadows.g", 0, false}, {"shadows.b", 0, false}, {"midtones.r", 0, false}, {"midtones.g", 0, false}, {"midtones.b", 0, false}, {"highlights.r", 0, false}, {"highlights.g", 0, false}, {"highlights.b", 0, false}, {"Preserve.Luminosity", 1, false}};
// Three properties fill one vector: component 0 takes red, 1 green and 2 blue, so "shadows.g" sets
// just the second number of u_CB_cShadows. Leaving out one of the three would leave that component
// with whatever it held before this read list ran.
constexpr R kReadsColorBalance[] = {
    {EVXGLVF_READ_INT, "shadows.r", "u_CB_cShadows", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "shadows.g", "u_CB_cShadows", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "shadows.b", "u_CB_cShadows", 2, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "midtones.r", "u_CB_cMidtones", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "midtones.g", "u_CB_cMidtones", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "midtones.b", "u_CB_cMidtones", 2, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "highlights.r", "u_CB_cHighlights", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "highlights.g", "u_CB_cHighlights", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "highlights.b", "u_CB_cHighlights", 2, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Preserve.Luminosity", "u_preserve_luminosity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The levels run on the 0 to 255 scale as ints, so the start is black 0 and white 255 on both the
// input and the output side. The gamma is a double with 1 at the start.
constexpr D kDefaultsColorLevels[] = {{"Input.Black", 0, false}, {"Input.White", 255, false}, {"Input.Gamma", 1, true}, {"Output.Black", 0, false}, {"Output.White", 255, false}};
// The levels reach the class as 0 and 255, not as 0.0 and 1.0. The capitals in u_Input_Black and
// its neighbours belong to the name of the class value and have to be kept.
constexpr R kReadsColorLevels[] = {
    {EVXGLVF_READ_INT, "Input.Black", "u_Input_Black", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Input.White", "u_Input_White", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "Input.Gamma", "u_Input_Gamma", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Output.Black", "u_Output_Black", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Output.White", "u_Output_White", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Two ints choose the table, a group and a place inside it, both starting at 0; the exposure is an
// int and the gamma a double.
constexpr D kDefaultsColorLookupTable[] = {{"exposure", 0, false}, {"group.type", 0, false}, {"sub.type", 0, false}, {"Input.Gamma", 1, true}};
// "group.type" and "sub.type" go to class values called group and entry, without the u_ prefix
// that the exposure and the gamma have. They are read for every frame like the rest, so a new
// choice takes effect without building the filter again.
constexpr R kReadsColorLookupTable[] = {
    {EVXGLVF_READ_INT, "exposure", "u_exposure", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "group.type", "group", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "sub.type", "entry", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "Input.Gamma", "u_gamma", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The opacity starts at 100 and the colour bar switched on; type and channel start at their first
// value, 0.
constexpr D kDefaultsColormap[] = {{"type", 0, false}, {"Channel", 0, false}, {"exposure", 0, false}, {"invert", 0, false}, {"bShow", 1, false}, {"opacity", 100, false}, {"Input.Gamma", 1, true}};
// "Channel" goes to u_channel_type here but to u_channel in the colorama row, although both start
// at 0. The gamma is the one value read with its fraction; the exposure, an int here, is a double
// in the tone map filters.
constexpr R kReadsColormap[] = {
    {EVXGLVF_READ_INT, "type", "u_colormap_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Channel", "u_channel_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "exposure", "u_exposure", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_color_bar", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "opacity", "u_opacity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "Input.Gamma", "u_gamma", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 11181951 is 0xAA9F7F: red 127, green 159, blue 170.
constexpr D kDefaultsColorMonochrome[] = {{"intensity", 100, false}, {"Color1", 11181951, false}};
// After the division by 255 the default colour is about (0.50, 0.62, 0.67, 1). The intensity isn't
// divided and arrives as 100.
constexpr R kReadsColorMonochrome[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 39167 is 0x0098FF: red 255, green 152, blue 0, an orange. The two types both start at 1
// and mean different things, as their reads show.
constexpr D kDefaultsComicHalftone[] = {{"pos_x", 0, false}, {"pos_y", 0, false}, {"type", 1, false}, {"type_02", 1, false}, {"density", 40, false}, {"RotateAngle", 0, false}, {"opacity", 100, false}, {"Alpha.Applied", 0, false}, {"Shape.Size", 100, false}, {"Color1", 39167, false}};
// "type" picks the coordinates (u_coord_type) and "type_02" the shape (u_shape_type). The shape
// size and the opacity are both whole numbers with 100 at the start, and the positions are ints
// that may be negative.
constexpr R kReadsComicHalftone[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "type", "u_coord_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "type_02", "u_shape_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "density", "u_density", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "opacity", "u_opacity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Shape.Size", "u_shape_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The alpha switch starts off and the colour white. Width, radius and speed are whole numbers
// without key frames.
constexpr D kDefaultsConcentratedLine[] = {{"LineWidth", 5, false}, {"radius", 70, false}, {"speed", 5, false}, {"Alpha.Applied", 0, false}, {"Color1", 16777215, false}};
// iTime is the clip's time in steps of 1/25 s, so the lines depend on where the frame lies in the
// clip, not on where the filter starts on it. Moving the filter along the clip leaves iTime of a
// given frame as it was.
constexpr R kReadsConcentratedLine[] = {
    {EVXGLVF_READ_INT, "LineWidth", "u_line_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius", "u_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// No list of defaults belongs to these reads: the row gives nullptr and 0, Defaults() is then an
// empty span, and init has nothing to set. The properties come from whoever configures the filter.
// The reads match the first concentrated line filter, plus a second colour.
constexpr R kReadsConcentratedLine02[] = {
    {EVXGLVF_READ_INT, "LineWidth", "u_line_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius", "u_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Four colours for four circles, packed with red lowest: 15392384 is (128, 222, 234), 5093375 is
// (255, 183, 77), 5395199 is (255, 82, 82) and 1842359 is (183, 28, 28). The entering effect lasts
// 1 s as a double.
constexpr D kDefaultsConcentricCircle4[] = {{"count", 4, false}, {"Color.Blend.Type", 8, false}, {"bShow", 1, false}, {"enter.effect.duration", 1, true}, {"Color1", 15392384, false}, {"Color2", 5093375, false}, {"Color3", 5395199, false}, {"Color4", 1842359, false}};
// The time is the plain filter time: at 25 frames a second position 25 gives 1.0, which is just
// the default effect duration. u_duration is the whole length of the filter, not that of the
// effect, which is u_effect_duration.
constexpr R kReadsConcentricCircle4[] = {
    {EVXGLVF_READ_INT, "count", "u_circle_counts", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_transparency", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color3", "u_color3", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color4", "u_color4", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The four points run round the picture: position1 is the left top, 2 the left bottom, 3 the right
// bottom and 4 the right top. Each pair fills components 0 and 1 of one vector. There are no
// defaults, so an absent pair puts its corner at (0, 0).
constexpr R kReadsCrop4Points[] = {
    {EVXGLVF_READ_PAIRX, "position1", "u_left_top", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "position1", "u_left_top", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "position2", "u_left_bottom", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "position2", "u_left_bottom", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "position3", "u_right_bottom", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "position3", "u_right_bottom", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "position4", "u_right_top", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "position4", "u_right_top", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The inversion switch is the one default; the corners have none and come from key frames or from
// the position pairs.
constexpr D kDefaultsCrop4PointsMask[] = {{"invert", 0, false}};
// The key-frame name and the fallback name differ here: the left top corner is "pos_x" and "pos_y"
// in the key frames but the pair "position1" without them. The first corner has no number in its
// key name, while the others are pos_2, pos_3 and pos_4, matching positions 2 to 4.
constexpr R kReadsCrop4PointsMask[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_left_top", 0, EVXGLVF_READ_PAIRX, "position1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_left_top", 1, EVXGLVF_READ_PAIRY, "position1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_2_x", "u_left_bottom", 0, EVXGLVF_READ_PAIRX, "position2", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_2_y", "u_left_bottom", 1, EVXGLVF_READ_PAIRY, "position2", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_3_x", "u_right_bottom", 0, EVXGLVF_READ_PAIRX, "position3", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_3_y", "u_right_bottom", 1, EVXGLVF_READ_PAIRY, "position3", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_4_x", "u_right_top", 0, EVXGLVF_READ_PAIRX, "position4", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_4_y", "u_right_top", 1, EVXGLVF_READ_PAIRY, "position4", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The feather starts at 0. The centre and the size have no defaults and read as (0, 0) until the
// pairs are set on the filter.
constexpr D kDefaultsCropCircle[] = {{"feather", 0, false}};
// Centre and size are each one vector filled by two reads, the first float into component 0 and
// the second into 1. They aren't scaled, so the class gets the floats as the caller stored them.
constexpr R kReadsCropCircle[] = {
    {EVXGLVF_READ_INT, "feather", "u_feather", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "offset", "u_center", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "offset", "u_center", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "size", "u_rect_size", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "size", "u_rect_size", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 12315388 unpacks to (252, 234, 187) and Color2 = 46584 to (248, 181, 0). The outline
// thickness is 0 at the start and is an int here, which its key-frame read follows.
constexpr D kDefaultsCropCircleMask[] = {{"invert", 0, false}, {"direction.type", 8, false}, {"outline_thickness", 0, false}, {"Color1", 12315388, false}, {"Color2", 46584, false}};
// The position falls back to the two halves of "offset" and the width and height to those of
// "size", though their key frames have four names. The thickness is a key-frame int, so it moves
// in whole steps, unlike the float thickness of the rounded rectangle.
constexpr R kReadsCropCircleMask[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_PAIRX, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_PAIRY, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "width", "u_width", -1, EVXGLVF_READ_PAIRX, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "height", "u_height", -1, EVXGLVF_READ_PAIRY, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "outline_thickness", "u_line_thickness", -1, EVXGLVF_READ_INT, "outline_thickness", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "direction.type", "u_direction_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// A border 10 wide in white is prepared, but "bShow" is 0, so u_show_border starts off; turning it
// on needs just that one property.
constexpr D kDefaultsCropRect[] = {{"LineWidth", 10, false}, {"bShow", 0, false}, {"curvature", 0, false}, {"Color1", 16777215, false}};
// Here centre and size go to four scalar values (u_center_x, u_center_y, u_width, u_height), where
// the circle crop fills two vectors from the same two pairs. The reads follow the shape of the
// class's values, not that of the properties.
constexpr R kReadsCropRect[] = {
    {EVXGLVF_READ_PAIRX, "offset", "u_center_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "offset", "u_center_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "size", "u_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "size", "u_height", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "LineWidth", "u_line_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_border", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "curvature", "u_curvature", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The position and size have no defaults; the angle, the curvature and the inversion switch start
// at 0. The angle is stored as a double, which leaves room for fractions from the key frames'
// side.
constexpr D kDefaultsCropRectMask[] = {{"invert", 0, false}, {"RotateAngle", 0.0, true}, {"curvature", 0, false}};
// With key frames the angle is a float; without them the fallback is the int form, so an angle of
// 12.7 is taken as 12. The rounded rectangle's angle falls back to a double and keeps the 0.7, so
// the two masks differ for such values.
constexpr R kReadsCropRectMask[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_PAIRX, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_PAIRY, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "width", "u_width", -1, EVXGLVF_READ_PAIRX, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "height", "u_height", -1, EVXGLVF_READ_PAIRY, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "RotateAngle", "u_rotate_angle", -1, EVXGLVF_READ_INT, "RotateAngle", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "curvature", "u_curvature", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The four corner values are listed as 03, 04, 02, 01, in the order their reads fill the vector.
// They are percentages held as doubles, 100.0 each, and the outline thickness of 10.0 is a double
// as well.
constexpr D kDefaultsCropRoundedRectMask[] = {{"invert", 0, false}, {"direction.type", 8, false}, {"outline_thickness", 10.0, true}, {"RotateAngle", 0.0, true}, {"value.03", 100.0, true}, {"value.04", 100.0, true}, {"value.02", 100.0, true}, {"value.01", 100.0, true}, {"Color1", 12315388, false}, {"Color2", 46584, false}};
// The corners go into one four-part vector in the order 03, 04, 02, 01, not by number: value.03 is
// component 0 and value.01 component 3. The 0.01 in the scale field turns 100.0 into 1.0, for key
// frames and fallback alike. Sorting these lines without their component numbers would be
// harmless; renumbering them would swap corners.
constexpr R kReadsCropRoundedRectMask[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_PAIRX, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_PAIRY, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "width", "u_width", -1, EVXGLVF_READ_PAIRX, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "height", "u_height", -1, EVXGLVF_READ_PAIRY, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "outline_thickness", "u_line_width", -1, EVXGLVF_READ_DOUBLE, "outline_thickness", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "RotateAngle", "u_rotate_angle", -1, EVXGLVF_READ_DOUBLE, "RotateAngle", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "value.03", "u_curvature", 0, EVXGLVF_READ_DOUBLE, "value.03", 0.01f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "value.04", "u_curvature", 1, EVXGLVF_READ_DOUBLE, "value.04", 0.01f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "value.02", "u_curvature", 2, EVXGLVF_READ_DOUBLE, "value.02", 0.01f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "value.01", "u_curvature", 3, EVXGLVF_READ_DOUBLE, "value.01", 0.01f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "direction.type", "u_direction_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The three geometric defaults are fractions, 0.25, 0.25 and 0.5, and would all become 0 if they
// were set as ints; that is what the third field prevents.
constexpr D kDefaultsCropScale[] = {{"pos_x", 0.25, true}, {"pos_y", 0.25, true}, {"size", 0.5, true}, {"bShow", 1, false}};
// "bShow" sets u_preview, which starts on. Position and size may be key-framed and otherwise come
// from doubles of the same names, unlike the crop masks, which fall back to pairs.
constexpr R kReadsCropScale[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_DOUBLE, "pos_x", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_DOUBLE, "pos_y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "size", "u_crop_size", -1, EVXGLVF_READ_DOUBLE, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_preview", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The vertex count is an int of 20, while indent, curvature and thickness are doubles. Both
// colours and the direction of 8 match those of the circle mask.
constexpr D kDefaultsCropStarMask[] = {{"invert", 0, false}, {"direction.type", 8, false}, {"Prop.Vertex.Count", 20, false}, {"outline_thickness", 0.0, true}, {"curvature", 0.0, true}, {"Prop.Indent", 20.0, true}, {"Color1", 12315388, false}, {"Color2", 46584, false}};
// The count of vertices uses the key-frame int form, so an animation between 5 and 6 passes no
// fraction on to the class. The other outline settings use the float form and can change smoothly.
constexpr R kReadsCropStarMask[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_PAIRX, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_PAIRY, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "width", "u_width", -1, EVXGLVF_READ_PAIRX, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "height", "u_height", -1, EVXGLVF_READ_PAIRY, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "outline_thickness", "u_line_width", -1, EVXGLVF_READ_DOUBLE, "outline_thickness", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "curvature", "u_curvature", -1, EVXGLVF_READ_DOUBLE, "curvature", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "Prop.Indent", "u_indent", -1, EVXGLVF_READ_DOUBLE, "Prop.Indent", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "Prop.Vertex.Count", "u_vertex_count", -1, EVXGLVF_READ_INT, "Prop.Vertex.Count", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "direction.type", "u_direction_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Five ints, with the colour switch on and the channel at 0.
constexpr D kDefaultsCrosshatch[] = {{"Channel", 0, false}, {"LineWidth", 20, false}, {"density", 80, false}, {"opacity", 100, false}, {"use.color", 1, false}};
// "use.color" fills u_use_color here and u_custom_color in the second emboss filter, another case
// where the property's name is fixed but its target isn't. Everything is static over time.
constexpr R kReadsCrosshatch[] = {
    {EVXGLVF_READ_INT, "Channel", "u_channel", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "LineWidth", "u_line_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "density", "u_density", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "opacity", "u_opacity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "use.color", "u_use_color", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// 0.5 s has to be a double, as an int would turn it into 0 and leave no time for the effect. There
// is no entering duration, since the effect belongs to the end of the filter.
constexpr D kDefaultsCRTTurnOff[] = {{"out.effect.duration", 0.5, true}};
// The shifted time matters here: with 50 frames at 25 a second, the last position, 49, counts as
// 50 and gives iTime = 2.0, equal to u_duration. The effect lasting the final 0.5 s can thus come
// to its end on the last frame.
constexpr R kReadsCRTTurnOff[] = {
    {EVXGLVF_READ_DOUBLE, "out.effect.duration", "u_out_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The cube starts turned by -65, 30 and 40 and turns at 20 on each axis. The "offset" names are
// starting angles or shifts per axis, ints that may be negative; they have nothing to do with the
// "offset" pair of other filters.
constexpr D kDefaultsCube[] = {{"pos_x", 0, false}, {"pos_y", 0, false}, {"size", 100, false}, {"speed.x", 20, false}, {"speed.y", 20, false}, {"speed.z", 20, false}, {"offset.x", -65, false}, {"offset.y", 30, false}, {"offset.z", 40, false}, {"bShow", 0, false}};
// Each axis has its own read and its own scalar value rather than a component of one vector. The
// time is that of the filter, so the motion begins anew where the filter begins, wherever that
// lies in the clip.
constexpr R kReadsCube[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_cube_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed.x", "u_speed_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed.y", "u_speed_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed.z", "u_speed_z", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "offset.x", "u_offset_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "offset.y", "u_offset_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "offset.z", "u_offset_z", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_border", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The speeds differ by axis, 20, 20 and 50, and so do the offsets, 30, 85 and 40. The body has a
// height and a radius, both 50, in place of the cube's single size.
constexpr D kDefaultsCylinder[] = {{"pos_x", 0, false}, {"pos_y", 0, false}, {"speed.x", 20, false}, {"speed.y", 20, false}, {"speed.z", 50, false}, {"offset.x", 30, false}, {"offset.y", 85, false}, {"offset.z", 40, false}, {"height", 50, false}, {"radius", 50, false}};
// "height" and "radius" are general names that become u_cylinder_height and u_cylinder_radius. All
// the settings are plain ints; the movement over time comes from iTime alone.
constexpr R kReadsCylinder[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed.x", "u_speed_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed.y", "u_speed_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed.z", "u_speed_z", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "offset.x", "u_offset_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "offset.y", "u_offset_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "offset.z", "u_offset_z", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "height", "u_cylinder_height", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius", "u_cylinder_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Both mixing switches start on. The area has no defaults, so until "offset" and "size" are set
// its position and its width and height are 0.
constexpr D kDefaultsDeLogo[] = {{"Mix.Left.Right", 1, false}, {"Mix.Top.Bottom", 1, false}};
// The area comes as two pairs of floats, passed on unscaled into four scalar values. The class
// isn't given the requested size, so these floats are the sole measure of the area that this row
// supplies.
constexpr R kReadsDeLogo[] = {
    {EVXGLVF_READ_PAIRX, "offset", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "offset", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "size", "u_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "size", "u_height", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Mix.Left.Right", "u_mix_lr", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Mix.Top.Bottom", "u_mix_tb", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The main strength starts at 80 and the blur at 20. Both are plain ints on the same kind of
// scale.
constexpr D kDefaultsDeNoise[] = {{"intensity", 80, false}, {"Blur.Intensity", 20, false}};
// "intensity" and "Blur.Intensity" are two properties, kept apart by the full dotted name. The
// requested size is added for the class; the row passes no time.
constexpr R kReadsDeNoise[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Blur.Intensity", "u_blur_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The second noise filter takes one number, a radius of 25, in place of the two strengths of the
// first.
constexpr D kDefaultsDeNoise02[] = {{"radius", 25, false}};
// u_redius is spelt as the class spells it. The value is found by its name, so the two must agree
// letter for letter; a different spelling here would not reach it.
constexpr R kReadsDeNoise02[] = {
    {EVXGLVF_READ_INT, "radius", "u_redius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// These properties carry the filter's own prefix and a type letter, so they don't clash with
// general names; "repeat" and the colours have none. Color1 = 2388920 is (184, 115, 36) and Color2
// = 8421504 a middle grey, (128, 128, 128).
constexpr D kDefaultsDiagonalslopesliding01[] = {{"diagonal.slope.sliding01.nLineWidth", 50, false}, {"diagonal.slope.sliding01.nAngle", 10, false}, {"diagonal.slope.sliding01.nFeatherPct", 1, false}, {"diagonal.slope.sliding01.nSpeed", 2, false}, {"diagonal.slope.sliding01.nZoomFactor", 140, false}, {"diagonal.slope.sliding01.nEaseFuncType", 4, false}, {"diagonal.slope.sliding01.bReverseMoveDirection", 0, false}, {"diagonal.slope.sliding01.bDoubleLine", 1, false}, {"diagonal.slope.sliding01.bAlphaApplied", 1, false}, {"repeat", 0, false}, {"Color1", 2388920, false}, {"Color2", 8421504, false}};
// The ease form lowers numbers from 2 up by one: the default 4 reaches the class as 3, 2 becomes
// 1, and 0 and 1 pass unchanged, so 1 and 2 select the same function. A caller thinking in the
// class's numbers has to allow for that shift.
constexpr R kReadsDiagonalslopesliding01[] = {
    {EVXGLVF_READ_INT, "diagonal.slope.sliding01.nLineWidth", "u_line_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "diagonal.slope.sliding01.nAngle", "u_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "diagonal.slope.sliding01.nFeatherPct", "u_feather_pct", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "diagonal.slope.sliding01.nSpeed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "diagonal.slope.sliding01.nZoomFactor", "u_zoom_factor", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_EASE, "diagonal.slope.sliding01.nEaseFuncType", "u_ease_func_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "diagonal.slope.sliding01.bReverseMoveDirection", "u_reverse_move_direction", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "diagonal.slope.sliding01.bDoubleLine", "u_double_line", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "diagonal.slope.sliding01.bAlphaApplied", "u_alpha_applied", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "repeat", "u_repeat", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// "offset" is a single double here, the starting offset, and not the pair of floats that crop and
// wave filters keep under that name. The feather starts at 100 and both the double line and the
// alpha switch are off.
constexpr D kDefaultsDiagonalslopesliding02[] = {{"LineWidth", 50, false}, {"RotateAngle", 10, false}, {"feather", 100, false}, {"speed", 2, false}, {"intensity", 5, false}, {"ease.func.type", 4, false}, {"double", 0, false}, {"Alpha.Applied", 0, false}, {"repeat", 0, false}, {"offset", 0.0, true}, {"Color1", 16777215, false}};
// General names take the place of the first filter's prefixed ones: "RotateAngle" goes to u_angle
// and "feather" to u_feather_pct. The ease number is shifted in the same way, so its default of 4
// arrives as 3. "intensity" is the light's.
constexpr R kReadsDiagonalslopesliding02[] = {
    {EVXGLVF_READ_INT, "LineWidth", "u_line_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "feather", "u_feather_pct", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_light_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_EASE, "ease.func.type", "u_ease_func_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "double", "u_double_line", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "repeat", "u_repeat", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "offset", "u_start_offset", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 5232127 is 0x4FD5FF: red 255, green 213, blue 79. The starting offset is again one
// double, and the direction is a number from a list rather than an angle.
constexpr D kDefaultsDiagonalslopesliding03[] = {{"direction.type", 1, false}, {"intensity", 5, false}, {"speed", 5, false}, {"Alpha.Applied", 0, false}, {"repeat", 0, false}, {"offset", 0.0, true}, {"Color1", 5232127, false}};
// This class takes neither the requested size nor an ease number, so the list is shorter than its
// two sisters'. The filter's own time drives it, and "repeat" is handed over as a switch without
// being applied to the time here.
constexpr R kReadsDiagonalslopesliding03[] = {
    {EVXGLVF_READ_INT, "direction.type", "u_direction_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_color_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "repeat", "u_repeat", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "offset", "u_start_offset", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Both settings are doubles because both reads are floats, with key frames and without. The angle
// starts at 0.0 and the strength at 50.0.
constexpr D kDefaultsDirectionalBlur[] = {{"RotateAngle", 0.0, true}, {"intensity", 50.0, true}};
constexpr R kReadsDirectionalBlur[] = {
    {EVXGLVF_READ_KEYF, "RotateAngle", "u_angle", -1, EVXGLVF_READ_DOUBLE, "RotateAngle", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "intensity", "u_intensity", -1, EVXGLVF_READ_DOUBLE, "intensity", 1.0f, 0.0f, 0.0f}};
// The position of 500 and the width of 100 are ints, while both durations are doubles of 1 s. On a
// filter shorter than 2 s the two phases would overlap, and the row does not shorten them.
constexpr D kDefaultsDoorway[] = {{"pos_x", 500, false}, {"width", 100, false}, {"enter.effect.duration", 1.0, true}, {"out.effect.duration", 1.0, true}};
// pos_x is passed as 500, not as 0.5, since this is the plain int form and not the milli one.
// "width" fills u_space_width. The class gets the shifted time and the filter length, which
// together tell it how near the end a frame is.
constexpr R kReadsDoorway[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "width", "u_space_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "out.effect.duration", "u_out_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The shadow starts black and shifted by 200 in both directions; "intensity" is the strength of
// its blur.
constexpr D kDefaultsDropShadow[] = {{"intensity", 50, false}, {"pos_x", 200, false}, {"pos_y", 200, false}, {"Color1", 0, false}};
// The position goes through unscaled, so 200 arrives as 200 beside the requested size. The colour
// 0 becomes (0, 0, 0, 1): the colour form supplies a full alpha, so the shadow's transparency
// can't be set through Color1.
constexpr R kReadsDropShadow[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_blur_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 3592703 unpacks to (255, 209, 54) and Color2 = 6968616 to (40, 85, 106). Threshold and
// softness, 30 and 70, are separate ints and needn't add up to 100.
constexpr D kDefaultsDuotone[] = {{"threshold", 30, false}, {"softness", 70, false}, {"Color1", 3592703, false}, {"Color2", 6968616, false}};
// As divided floats the colours are about (1, 0.82, 0.21, 1) and (0.16, 0.33, 0.42, 1). Neither
// time nor size is passed, so a given setting yields the same values on each frame.
constexpr R kReadsDuotone[] = {
    {EVXGLVF_READ_INT, "threshold", "u_threshold", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "softness", "u_softness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 15658734 is 0xEEEEEE, equal parts of 238, a light grey of about 0.93. Both intensities
// start at 50.
constexpr D kDefaultsEmboss01[] = {{"intensity", 50, false}, {"invert", 0, false}, {"intensity_02", 50, false}, {"Color.Blend.Type", 0, false}, {"Color1", 15658734, false}};
// "intensity" is the general strength and "intensity_02" the light here. In the second emboss
// filter the first of them is the light and the other the edge, so the numbers don't transfer.
constexpr R kReadsEmboss01[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity_02", "u_light_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 8434687 unpacks to (255, 179, 128), but "use.color" starts at 0, so the switch for it
// is off until a caller sets it.
constexpr D kDefaultsEmboss02[] = {{"intensity", 50, false}, {"intensity_02", 10, false}, {"use.color", 0, false}, {"Color.Blend.Type", 0, false}, {"Color1", 8434687, false}};
// "use.color" ends in u_custom_color. The colour is read and sent even while that switch is 0; the
// reads don't depend on one another, and leaving a value unused is the class's affair.
constexpr R kReadsEmboss02[] = {
    {EVXGLVF_READ_INT, "intensity", "u_light_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity_02", "u_edge_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "use.color", "u_custom_color", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// One strength of 50 and no colours, unlike the two earlier emboss filters.
constexpr D kDefaultsEmboss03[] = {{"intensity", 50, false}};
// Just the strength and the requested size are passed, so the property names of the other emboss
// filters have no effect on this one.
constexpr R kReadsEmboss03[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Brightness and contrast start below zero, at -21 and -2, which the int form passes on with their
// sign. Color1 = 2250751 is (255, 87, 34) and Color2 = 508415 is (255, 193, 7), an orange and an
// amber.
constexpr D kDefaultsExplosiveTurbulentNoise[] = {{"scale", 130, false}, {"Persistence", 10, false}, {"brightness", -21, false}, {"contrast", -2, false}, {"exposure", 44, false}, {"speed", 60, false}, {"Color.Blend.Type", 8, false}, {"Color1", 2250751, false}, {"Color2", 508415, false}};
// The time is the frame position divided by the clip's own rate, to 1/25 s, and not by the
// profile's. Position 60 of a clip at 30 frames a second gives 2.0 s even where the profile runs
// at 25, for which the frame form would give 2.4.
constexpr R kReadsExplosiveTurbulentNoise[] = {
    {EVXGLVF_READ_INT, "scale", "u_scale", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Persistence", "u_persistence", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "brightness", "u_brightness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "contrast", "u_contrast", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "exposure", "u_exposure", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIPRATE, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// An exposure of 0 as an int, which may be raised or lowered.
constexpr D kDefaultsExposure[] = {{"exposure", 0, false}};
// The value of the class is called u_intensity although the property is "exposure"; in the colour
// map rows the same property goes to u_exposure.
constexpr R kReadsExposure[] = {
    {EVXGLVF_READ_INT, "exposure", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The fade starts from black, since Color1 is 0, and lasts 1 s. "No.Color" at 0 leaves the colour
// in use, as the switch is worded in the negative.
constexpr D kDefaultsFadeInFromColor[] = {{"No.Color", 0, false}, {"enter.effect.duration", 1.0, true}, {"Color1", 0, false}};
// There is no leaving duration, as this fade belongs to the start. The time is shifted, so the
// first frame is 0 and the second already counts as two frames: at 25 a second, 0, 0.08, 0.12.
constexpr R kReadsFadeInFromColor[] = {
    {EVXGLVF_READ_INT, "No.Color", "u_no_color", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The counterpart at the end of the filter: an "out" duration in place of the entering one, and
// the same black and negative switch.
constexpr D kDefaultsFadeInToColor[] = {{"No.Color", 0, false}, {"out.effect.duration", 1.0, true}, {"Color1", 0, false}};
// The class needs both the time and u_duration to find where the fade begins. With 100 frames at
// 25 a second and a duration of 1, that is 4.0 minus 1.0, and the shifted time reaches 4.0 on the
// last frame.
constexpr R kReadsFadeInToColor[] = {
    {EVXGLVF_READ_INT, "No.Color", "u_no_color", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "out.effect.duration", "u_out_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// A hundred lights of size 10 in white, with whole numbers throughout.
constexpr D kDefaultsFallingDownBokeh[] = {{"count", 100, false}, {"size", 10, false}, {"speed", 5, false}, {"intensity", 10, false}, {"Color1", 16777215, false}};
// The clip's time drives the fall, so two filters at different places on one clip are in step with
// the clip and not with their own starts. The count and the size are plain ints; "intensity" goes
// to u_intensity, not to the u_bokeh_intensity of the brilliant filter.
constexpr R kReadsFallingDownBokeh[] = {
    {EVXGLVF_READ_INT, "count", "u_bokeh_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_bokeh_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The angle names are spelt "Rotage.Angle.X", Y and Z. The same spelling stands in the default,
// the key-frame name and the fallback, and the three have to stay equal, or a setting stored under
// one would be missed by the others.
constexpr D kDefaultsFarandNear[] = {{"size", 1000.0, true}, {"pos_x", 0.0, true}, {"pos_y", 0.0, true}, {"pos_z", 0.0, true}, {"Rotage.Angle.X", 0.0, true}, {"Rotage.Angle.Y", 0.0, true}, {"Rotage.Angle.Z", 0.0, true}, {"opacity", 100.0, true}};
// The key-frame path yields floats, while the fallback is the int form although the defaults are
// doubles. Without key frames a position of 10.6 is read as 10; with them the fraction stays.
// Integral defaults such as 1000.0 and 100.0 are the same on both paths.
constexpr R kReadsFarandNear[] = {
    {EVXGLVF_READ_KEYF, "size", "u_rect_size", -1, EVXGLVF_READ_INT, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_INT, "pos_x", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_INT, "pos_y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_z", "u_pos_z", -1, EVXGLVF_READ_INT, "pos_z", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "Rotage.Angle.X", "u_rotate_angle_x", -1, EVXGLVF_READ_INT, "Rotage.Angle.X", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "Rotage.Angle.Y", "u_rotate_angle_y", -1, EVXGLVF_READ_INT, "Rotage.Angle.Y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "Rotage.Angle.Z", "u_rotate_angle_z", -1, EVXGLVF_READ_INT, "Rotage.Angle.Z", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "opacity", "u_opacity", -1, EVXGLVF_READ_INT, "opacity", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The opacity is a percentage of 100, and the two colours are black and white.
// "Transparency.Applied" starts off.
constexpr D kDefaultsFillColor[] = {{"opacity", 100, false}, {"Transparency.Applied", 0, false}, {"Color1", 0, false}, {"Color2", 16777215, false}};
// This opacity uses the percent form, so 100 becomes 1.0 and 35 becomes 0.35. Most rows with an
// "opacity" in ints pass it unscaled, so the form must be checked before a default is carried
// across.
constexpr R kReadsFillColor[] = {
    {EVXGLVF_READ_PERCENT, "opacity", "u_opacity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Transparency.Applied", "u_transparency_applied", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 2008319 is 0x1EA4FF: red 255, green 164, blue 30.
constexpr D kDefaultsFlame[] = {{"height", 50, false}, {"speed", 2, false}, {"Color1", 2008319, false}};
// "height" becomes u_flame_height. The time is the filter's, so the flame starts from time 0 at
// the first frame of the filter, even when the filter begins late in the clip.
constexpr R kReadsFlame[] = {
    {EVXGLVF_READ_INT, "height", "u_flame_height", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// One int says how to flip, 0 at the start.
constexpr D kDefaultsFlip[] = {{"flip", 0, false}};
// The class value is FlipType, in capitals and without a prefix; the row has neither time nor
// size, as the flip depends on its kind alone.
constexpr R kReadsFlip[] = {
    {EVXGLVF_READ_INT, "flip", "FlipType", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The mirror and the blur start on, the repeat and the bounce off. The amount of 3 is an int and
// the duration of 1.0 a double.
constexpr D kDefaultsFlipRoll[] = {{"type", 1, false}, {"mirror", 1, false}, {"Use.Blur", 1, false}, {"amount", 3, false}, {"repeat", 0, false}, {"Bounce", 0, false}, {"enter.effect.duration", 1.0, true}};
// "amount" is stored as u_slide_amount and "type" as u_roll_type. The plain filter time is used,
// so for 25 frames at 25 a second the last frame is at 0.96 while u_duration is 1.0.
constexpr R kReadsFlipRoll[] = {
    {EVXGLVF_READ_INT, "type", "u_roll_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "amount", "u_slide_amount", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "mirror", "u_mirror", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Use.Blur", "u_use_blur", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "repeat", "u_repeat", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Bounce", "u_bounce", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Both petal types start at 4, so the two kinds are the same until one of them is changed. The
// direction is a number from a list, and "air" an int of 30.
constexpr D kDefaultsFlyingPetals[] = {{"type", 4, false}, {"type_02", 4, false}, {"count", 20, false}, {"size", 5, false}, {"speed", 2, false}, {"direction.type", 8, false}, {"air", 30, false}};
// "type" goes to choice and "type_02" to choice2, two separate class values. The class name of the
// second has no underscore, while the property has one.
constexpr R kReadsFlyingPetals[] = {
    {EVXGLVF_READ_INT, "type", "choice", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "type_02", "choice2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "count", "u_petal_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_petal_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "direction.type", "u_direction", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "air", "u_air", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Two property names differ in their capitals: "Transform.Scale.Width" and
// "transform.scale.Height". Names are matched with regard to case, so both must be written just so
// by a caller. Complexity and the offsets are doubles and the rest are ints, in step with the
// key-frame forms of their reads.
constexpr D kDefaultsFractalNoise[] = {{"scale", 100, false}, {"contrast", 100, false}, {"brightness", 0, false}, {"Evolution", 10, false}, {"Color.Blend.Type", 0, false}, {"invert", 0, false}, {"Fractal.Type", 0, false}, {"Noise.Type", 2, false}, {"Overflow.Type", 3, false}, {"Transform.Scale.Width", 100, false}, {"transform.scale.Height", 100, false}, {"Random.Seed", 0, false}, {"Evolution.Angle", 0, false}, {"opacity", 100, false}, {"speed", 10, false}, {"complexity", 5.0, true}, {"offset.x", 0.0, true}, {"offset.y", 0.0, true}, {"Color1", 16777215, false}, {"Color2", 0, false}};
// Amounts that are whole numbers use the key-frame int form, and the offsets and the complexity
// the float form, each with a fallback of its own kind. The seed, the blend, noise, fractal and
// overflow types and the colours have no key frames, so they hold for the whole filter. "speed"
// goes to u_moving_speed.
constexpr R kReadsFractalNoise[] = {
    {EVXGLVF_READ_KEYI, "contrast", "u_contrast", -1, EVXGLVF_READ_INT, "contrast", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "brightness", "u_brightness", -1, EVXGLVF_READ_INT, "brightness", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "scale", "u_scale", -1, EVXGLVF_READ_INT, "scale", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "Transform.Scale.Width", "u_transform_scale_width", -1, EVXGLVF_READ_INT, "Transform.Scale.Width", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "transform.scale.Height", "u_transform_scale_height", -1, EVXGLVF_READ_INT, "transform.scale.Height", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "Evolution", "u_evolution", -1, EVXGLVF_READ_INT, "Evolution", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "Evolution.Angle", "u_evolution_angle", -1, EVXGLVF_READ_INT, "Evolution.Angle", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "opacity", "u_opacity", -1, EVXGLVF_READ_INT, "opacity", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "speed", "u_moving_speed", -1, EVXGLVF_READ_INT, "speed", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "offset.x", "u_transform_offset_x", -1, EVXGLVF_READ_DOUBLE, "offset.x", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "offset.y", "u_transform_offset_y", -1, EVXGLVF_READ_DOUBLE, "offset.y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "complexity", "u_complexity", -1, EVXGLVF_READ_DOUBLE, "complexity", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Random.Seed", "u_random_seed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Fractal.Type", "u_fractal_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Noise.Type", "u_noise_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Overflow.Type", "u_overflow", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 255 is pure red, because red is the low byte, and Color2 = 3927039 is (255, 235, 59), a
// yellow. The animation switch starts off.
constexpr D kDefaultsGarland01[] = {{"color.type", 1, false}, {"speed", 10, false}, {"animated", 0, false}, {"Color1", 255, false}, {"Color2", 3927039, false}};
// "color.type" becomes u_random_color_type and "speed" the blinking speed. Both the filter's time
// and its length are passed, so the class can tell how far through the filter a frame is: position
// 50 of 100 at 25 a second is 2.0 of 4.0.
constexpr R kReadsGarland01[] = {
    {EVXGLVF_READ_INT, "color.type", "u_random_color_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_blinking_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "animated", "u_animated", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The three colours are a yellow, (255, 235, 59), pure blue, since 16711680 is 0xFF0000 with blue
// in the high byte, and 4462591, which is (255, 23, 68).
constexpr D kDefaultsGauss[] = {{"intensity", 50, false}, {"speed", 5, false}, {"Color1", 3927039, false}, {"Color2", 16711680, false}, {"Color3", 4462591, false}};
// All three colours go to values numbered as the properties are. 16711680 arrives as (0, 0, 1, 1);
// read as ordinary RRGGBB it would be mistaken for red, which is the usual slip when a default is
// edited.
constexpr R kReadsGauss[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color3", "u_color3", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The interval starts at 1 and the strength at 60, whole numbers both, so an interval between 0
// and 1 can't be given.
constexpr D kDefaultsGlitch01[] = {{"interval", 1, false}, {"intensity", 60, false}};
// No size is passed here, unlike the three later glitch filters. The time is the clip's, to 1/25
// s.
constexpr R kReadsGlitch01[] = {
    {EVXGLVF_READ_INT, "interval", "u_interval", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The vignette and the scan lines start on and the scatter off; the strength is half that of the
// first glitch filter.
constexpr D kDefaultsGlitch02[] = {{"interval", 1, false}, {"intensity", 30, false}, {"vignette", 1, false}, {"bShow", 1, false}, {"Horizontal.Scatter", 0, false}};
// "bShow" switches the scan lines here, but the noise in the fourth glitch filter, where the scan
// lines have a property of their own. "Horizontal.Scatter" is shortened to u_horiz_scatter in the
// class.
constexpr R kReadsGlitch02[] = {
    {EVXGLVF_READ_INT, "interval", "u_interval", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "vignette", "u_show_vignette", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_scan_line", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Horizontal.Scatter", "u_horiz_scatter", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// A speed joins the interval and the strength; the colour split and the vertical switch start off.
constexpr D kDefaultsGlitch03[] = {{"interval", 1, false}, {"intensity", 30, false}, {"speed", 50, false}, {"RGB.Split", 0, false}, {"vertical", 0, false}};
// "RGB.Split" keeps its capitals as a property and loses them in u_rgb_split. The speed and the
// clip's time are sent as separate values and are not combined in this list.
constexpr R kReadsGlitch03[] = {
    {EVXGLVF_READ_INT, "interval", "u_interval", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "RGB.Split", "u_rgb_split", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "vertical", "u_vertical", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Noise and scan lines both start on, at a strength of 50.
constexpr D kDefaultsGlitch04[] = {{"interval", 1, false}, {"intensity", 50, false}, {"bShow", 1, false}, {"Scan.Line", 1, false}};
// "bShow" is the noise and "Scan.Line" the scan lines, so a preset written for the second glitch
// filter, where "bShow" means the scan lines, would switch something else here.
constexpr R kReadsGlitch04[] = {
    {EVXGLVF_READ_INT, "interval", "u_interval", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_noise", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Scan.Line", "u_show_scan_line", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// A white glow with a radius of 20 and a feather of 30. The light's strength starts at 1 and not
// near 100 like many other strengths.
constexpr D kDefaultsGlow[] = {{"radius", 20, false}, {"feather", 30, false}, {"type", 0, false}, {"Light.Intensity", 1, false}, {"Color1", 16777215, false}};
// "Light.Intensity" goes to u_Input_White, the name that the levels filter uses for its white
// level. The row still passes the 1 unscaled; it isn't turned into a level between 0 and 255 on
// the way.
constexpr R kReadsGlow[] = {
    {EVXGLVF_READ_INT, "radius", "u_glow_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "feather", "u_glow_feather", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "type", "u_glow_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Light.Intensity", "u_Input_White", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The outline is full (100) and 20 thick. Both colours start black, so the gradation shows no
// change of colour until one of them is set.
constexpr D kDefaultsGradationRect[] = {{"outline_thickness", 20, false}, {"outline_opacity", 100, false}, {"feather", 50, false}, {"direction.type", 8, false}, {"Color1", 0, false}, {"Color2", 0, false}};
// The properties "outline_thickness" and "outline_opacity" lose their first part in the class,
// where they are u_thickness and u_opacity. The thickness is a plain int without key frames,
// unlike in the crop masks.
constexpr R kReadsGradationRect[] = {
    {EVXGLVF_READ_INT, "outline_thickness", "u_thickness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "outline_opacity", "u_opacity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "feather", "u_feather", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "direction.type", "u_direction_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// A conversion of type 1 at full strength, 100.
constexpr D kDefaultsGrayscale[] = {{"type", 1, false}, {"intensity", 100, false}};
// Two plain ints are enough: the type chooses the way and the strength how much of it. Nothing in
// the row varies over time.
constexpr R kReadsGrayscale[] = {
    {EVXGLVF_READ_INT, "type", "u_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Ten cells, both durations 1 s, and the fade switch off, as in the checkerboard filter.
constexpr D kDefaultsGridFlipFade[] = {{"count", 10, false}, {"bShow", 0, false}, {"enter.effect.duration", 1.0, true}, {"out.effect.duration", 1.0, true}};
// "count" is u_grid_count. The shifted time and the length are passed for the leaving effect: the
// last frame of a filter gives iTime equal to u_duration, so that effect can run out completely.
constexpr R kReadsGridFlipFade[] = {
    {EVXGLVF_READ_INT, "count", "u_grid_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_fade", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "out.effect.duration", "u_out_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Threshold and softness both start at 0 and the colour is white.
constexpr D kDefaultsGrungeVignette[] = {{"type", 1, false}, {"threshold", 0, false}, {"softness", 0, false}, {"Color1", 16777215, false}};
// "type" selects through choice, as in the grunge bump filters. Neither size nor time is among the
// reads, so the class gets just these four settings each frame.
constexpr R kReadsGrungeVignette[] = {
    {EVXGLVF_READ_INT, "type", "choice", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "threshold", "u_threshold", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "softness", "u_softness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The grey switch starts on and the alpha switch off.
constexpr D kDefaultsHalftone[] = {{"intensity", 50, false}, {"size", 20, false}, {"gray", 1, false}, {"Alpha.Applied", 0, false}};
// Two class names have a form of their own, u_intentisy and u_dotSize, and are repeated here
// exactly. The billboard and cartoon filters call their dot value u_dot_size, so a line copied
// from one of them would name a value this class doesn't have under that spelling.
constexpr R kReadsHalftone[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intentisy", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_dotSize", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "gray", "u_gray", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The outer radius of 1000 and the inner one of 350, as well as the centre at (500, 500), are ints
// on a scale of thousandths by their size, yet no form divides them. The ellipse switch is off.
constexpr D kDefaultsHalo[] = {{"type", 1, false}, {"radius", 1000, false}, {"radius_2", 350, false}, {"feather", 80, false}, {"count", 1, false}, {"speed", 2, false}, {"pos_x", 500, false}, {"pos_y", 500, false}, {"ellipse", 0, false}};
// "radius" is the outer and "radius_2" the inner radius; nothing here keeps the inner one smaller,
// so a caller must order them. "count" is the number of peaks, and the filter's own time drives
// the speed.
constexpr R kReadsHalo[] = {
    {EVXGLVF_READ_INT, "type", "choice", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius", "u_outer_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius_2", "u_inner_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "feather", "u_feather", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "count", "u_peak_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "ellipse", "u_use_ellipse", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Type 13 and smaller radii, 350 and 150, are what set the second halo apart from the first at the
// start; the remaining names are the same, so the settings of one can be applied to the other.
constexpr D kDefaultsHalo02[] = {{"type", 13, false}, {"radius", 350, false}, {"radius_2", 150, false}, {"feather", 20, false}, {"count", 1, false}, {"speed", 2, false}, {"pos_x", 500, false}, {"pos_y", 500, false}, {"ellipse", 0, false}};
constexpr R kReadsHalo02[] = {
    {EVXGLVF_READ_INT, "type", "choice", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius", "u_outer_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius_2", "u_inner_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "feather", "u_feather", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "count", "u_peak_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "ellipse", "u_use_ellipse", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "type", "choice", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius", "u_outer_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius_2", "u_inner_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "feather", "u_feather", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "count", "u_peak_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "ellipse", "u_use_ellipse", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The beat switch is on, the size is 100 and the frequency 40, all of them ints.
constexpr D kDefaultsHeartBeat[] = {{"frequency", 40, false}, {"amplitude", 10, false}, {"bShow", 1, false}, {"size", 100, false}};
// The time here is the frame's position divided by the profile's rate, so position 75 at 25 a
// second is 3.0. Unlike the clip form it isn't brought to steps of 1/25 s: at 50 a second,
// position 1 gives 0.02.
constexpr R kReadsHeartBeat[] = {
    {EVXGLVF_READ_INT, "frequency", "u_frequency", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "amplitude", "u_amplitude", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_heart_beat", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Three neutral zeros as ints, one for each key-framed read.
constexpr D kDefaultsHueSaturationBrightness[] = {{"hue", 0, false}, {"saturation", 0, false}, {"brightness", 0, false}};
// "brightness" is stored as u_lightness. Each setting can be key-framed on its own and moves in
// whole numbers; without key frames the int property of the same name is used.
constexpr R kReadsHueSaturationBrightness[] = {
    {EVXGLVF_READ_KEYI, "hue", "u_hue", -1, EVXGLVF_READ_INT, "hue", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "saturation", "u_saturation", -1, EVXGLVF_READ_INT, "saturation", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "brightness", "u_lightness", -1, EVXGLVF_READ_INT, "brightness", 1.0f, 0.0f, 0.0f}};
// The two strengths are far apart at the start, 20 and 1, as they don't share one purpose.
constexpr D kDefaultsImpasto[] = {{"intensity", 20, false}, {"intensity_02", 1, false}};
// "intensity_02" is the strength of the emboss. The name tells no more than that it is the second
// one of this filter; elsewhere it stands for light, edge, blur or luminance.
constexpr R kReadsImpasto[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity_02", "u_emboss_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The entering duration is an int here, whole seconds, where the fades use a double. The centre is
// (500, 500) and the size 1000, all passed on unscaled.
constexpr D kDefaultsInkSplatter[] = {{"pos_x", 500, false}, {"pos_y", 500, false}, {"enter.effect.duration", 1, false}, {"size", 1000, false}, {"intensity", 100, false}, {"use.color", 0, false}, {"Color1", 0, false}};
// The duration is capped at the filter's own: on a filter of 15 frames at 30 a second, which lasts
// 0.5 s, the default of 1 is read as 0.5. The effect can thus always finish inside the filter. The
// fades have no such cap.
constexpr R kReadsInkSplatter[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_center1_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_center1_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_LIMITDUR, "enter.effect.duration", "u_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_max_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_color_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "use.color", "u_use_color", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Radius and feather are 50 and the opacity 75; white is the colour.
constexpr D kDefaultsInnerGlow[] = {{"radius", 50, false}, {"feather", 50, false}, {"Light.Intensity", 1, false}, {"opacity", 75, false}, {"intensity_02", 90, false}, {"Color1", 16777215, false}};
// As in the glow filter, "Light.Intensity" reaches u_Input_White as it stands. "intensity_02" is
// the strength of the colour, and the opacity of 75 is handed over as 75, not as 0.75.
constexpr R kReadsInnerGlow[] = {
    {EVXGLVF_READ_INT, "radius", "u_glow_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "feather", "u_glow_feather", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Light.Intensity", "u_Input_White", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "opacity", "u_opacity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity_02", "u_color_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The grey switch starts off.
constexpr D kDefaultsInvert[] = {{"gray", 0, false}};
// The inversion itself has no setting; this one switch says whether it also turns grey, and it is
// read anew on each frame.
constexpr R kReadsInvert[] = {
    {EVXGLVF_READ_INT, "gray", "u_gray", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// A hue of 0 with a width of 50 selects the starting range, and the colour bar is shown at first.
constexpr D kDefaultsIsolate[] = {{"hue", 0, false}, {"width", 50, false}, {"invert", 0, false}, {"bShow", 1, false}};
// "width" is the width of the hue range, u_hue_width, and not a size in the picture; "invert"
// turns the selected area round, u_invert_area, and not the colours.
constexpr R kReadsIsolate[] = {
    {EVXGLVF_READ_INT, "hue", "u_hue", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "width", "u_hue_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert_area", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_color_bar", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The four settings of the isolate filter come first with the same values, then a transparency
// switch and a feather, both 0.
constexpr D kDefaultsIsolateMask[] = {{"hue", 0, false}, {"width", 50, false}, {"invert", 0, false}, {"bShow", 1, false}, {"Transparency.Applied", 0, false}, {"feather", 0, false}};
// The transparency switch is stored as u_transparency, as in the first blinking filter, while the
// fill and Warhol filters call theirs u_transparency_applied. The property is
// "Transparency.Applied" in all four.
constexpr R kReadsIsolateMask[] = {
    {EVXGLVF_READ_INT, "hue", "u_hue", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "width", "u_hue_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert_area", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_color_bar", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Transparency.Applied", "u_transparency", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "feather", "u_feather", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The density is an int, the angle and the strength are doubles.
constexpr D kDefaultsJigsawPuzzle[] = {{"density", 10, false}, {"RotateAngle", 0.0, true}, {"intensity", 50.0, true}};
// Angle and strength keep their fractions but have no key frames: the plain double form is used,
// so they stay fixed for the whole filter unless a caller changes the properties.
constexpr R kReadsJigsawPuzzle[] = {
    {EVXGLVF_READ_INT, "density", "u_density", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "RotateAngle", "u_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Top and bottom margins start at 100 and left and right at 0, which is the usual bar above and
// below. The four are numbered in the order top, bottom, left, right.
constexpr D kDefaultsLeterBox[] = {{"margin.01", 100, false}, {"margin.02", 100, false}, {"margin.03", 0, false}, {"margin.04", 0, false}, {"outline_opacity", 100, false}, {"stretching", 0, false}, {"Color1", 0, false}};
// The side margins are divided by the aspect of the request so that one number means the same
// thickness on all sides. At 1920 x 1080 the aspect is 1.78, so a margin of 100 becomes 56.25 and
// is cut to 56; top and bottom stay at 100.
constexpr R kReadsLeterBox[] = {
    {EVXGLVF_READ_INT, "margin.01", "u_top_margin", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "margin.02", "u_bottom_margin", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_ASPECT, "margin.03", "u_left_margin", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_ASPECT, "margin.04", "u_right_margin", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "outline_opacity", "u_opacity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "stretching", "u_stretching", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Lift and gain start in the middle of their scale at 50, and the gamma, a double, at 1.0.
constexpr D kDefaultsLiftGainGamma[] = {{"lift", 50, false}, {"gain", 50, false}, {"Input.Gamma", 1.0, true}};
// The same three settings appear in the tone map filter with the same starting values; here they
// are the whole of the filter. They go through unscaled.
constexpr R kReadsLiftGainGamma[] = {
    {EVXGLVF_READ_INT, "lift", "u_lift", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "gain", "u_gain", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "Input.Gamma", "u_gamma", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Many names are those of the fractal noise filter, including its two spellings
// "Transform.Scale.Width" and "transform.scale.Height", but the values are this filter's own, for
// instance a scale of 540 and a brightness of -80. Color1 = 2407935 is (255, 189, 36).
constexpr D kDefaultsLightLeak[] = {{"type", 0, false}, {"scale", 540, false}, {"contrast", 250, false}, {"brightness", -80, false}, {"Light.Intensity", 100, false}, {"Evolution", 40, false}, {"Color.Blend.Type", 8, false}, {"invert", 0, false}, {"Random.Color", 0, false}, {"Fractal.Type", 4, false}, {"Noise.Type", 3, false}, {"Overflow.Type", 0, false}, {"Transform.Scale.Width", 200, false}, {"transform.scale.Height", 200, false}, {"Random.Seed", 0, false}, {"Evolution.Angle", 0, false}, {"Color1", 2407935, false}, {"complexity", 1.5, true}};
// The fractal settings are plain ints here, where the fractal noise filter reads them with key
// frames, so an animation made for that filter has no effect on this one. The complexity alone is
// read as a double, which lets its 1.5 through.
constexpr R kReadsLightLeak[] = {
    {EVXGLVF_READ_INT, "scale", "u_scale", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "contrast", "u_contrast", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "brightness", "u_brightness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Light.Intensity", "u_light_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Evolution", "u_evolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Random.Color", "u_random_color", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Fractal.Type", "u_fractal_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Noise.Type", "u_noise_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Overflow.Type", "u_overflow", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Transform.Scale.Width", "u_transform_scale_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "transform.scale.Height", "u_transform_scale_height", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Random.Seed", "u_random_seed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Evolution.Angle", "u_evolution_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "complexity", "u_complexity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// A single amount, 0 at the start, signed.
constexpr D kDefaultsLuminance[] = {{"intensity", 0, false}};
// The one read passes the int as it is; the row has no clamp, so a caller's value isn't limited on
// the way to the class.
constexpr R kReadsLuminance[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 is pure red (255). The height of 500 is the one position that can be set, and size
// variation starts on while flicker and repeat are off.
constexpr D kDefaultsMagicParticles[] = {{"count", 50, false}, {"size", 4, false}, {"type", 2, false}, {"speed", 5, false}, {"color.type", 2, false}, {"rotate.speed", 5, false}, {"intensity", 1, false}, {"pos_y", 500, false}, {"gravity", 0, false}, {"spread.factor", 5, false}, {"flicker", 0, false}, {"random.size", 1, false}, {"repeat", 0, false}, {"Color1", 255, false}};
// "intensity" is the blur's strength, and "flicker" is u_flickering here but u_flicker in the old
// video filter. The filter's own time is used, so the particles begin at the start of the filter.
constexpr R kReadsMagicParticles[] = {
    {EVXGLVF_READ_INT, "count", "u_particle_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_particle_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "type", "u_particle_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "color.type", "u_random_color_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "rotate.speed", "u_rotate_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_blur_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "gravity", "u_gravity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "spread.factor", "u_spread_factor", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "flicker", "u_flickering", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "random.size", "u_random_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "repeat", "u_repeat", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Size and position are fractions in doubles, 0.5, 0.359 and 0.25, while the height of the lens is
// an int of 500.
constexpr D kDefaultsMagnifyingGlass[] = {{"size", 0.5, true}, {"pos_x", 0.359, true}, {"pos_y", 0.25, true}, {"height", 500, false}};
// The two formats meet in one list: float key frames with a double fallback for size and position,
// int key frames with an int fallback for the height. Mixing them, for example an int fallback for
// pos_x, would turn 0.359 into 0.
constexpr R kReadsMagnifyingGlass[] = {
    {EVXGLVF_READ_KEYF, "size", "u_size", -1, EVXGLVF_READ_DOUBLE, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_DOUBLE, "pos_x", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_DOUBLE, "pos_y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "height", "u_lens_height", -1, EVXGLVF_READ_INT, "height", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// A white border 10 wide; the smoothing is off and its threshold 0.
constexpr D kDefaultsMakeBorder[] = {{"LineWidth", 10, false}, {"threshold", 0, false}, {"bShow", 0, false}, {"Color1", 16777215, false}};
// "bShow" is the smoothing of the border here, u_smooth_border, and not its visibility, which has
// no switch in this filter. "LineWidth" is the border's width.
constexpr R kReadsMakeBorder[] = {
    {EVXGLVF_READ_INT, "LineWidth", "u_border_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "threshold", "u_smooth_threshold", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_smooth_border", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Both the kind of mirror and the inversion start at 0.
constexpr D kDefaultsMirror[] = {{"mirror", 0, false}, {"invert", 0, false}};
// "mirror" is a kind, u_MirrorType, and not a switch as it is in the stretch and roll filters, so
// it can take more values than 0 and 1.
constexpr R kReadsMirror[] = {
    {EVXGLVF_READ_INT, "mirror", "u_MirrorType", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The size of a block is 50 at the start.
constexpr D kDefaultsMosaic[] = {{"size", 50, false}};
// The block size is a plain int next to the requested size. A preview with a smaller request gets
// the same 50 with a smaller u_resolution, so the class has what it needs to relate the two.
constexpr R kReadsMosaic[] = {
    {EVXGLVF_READ_INT, "size", "u_pixel_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Type 1, the threshold halfway at 50 and blend type 0.
constexpr D kDefaultsMultilevelThreshold[] = {{"type", 1, false}, {"threshold", 50, false}, {"Color.Blend.Type", 0, false}};
// The blend type here starts at 0, whereas the overlays start at 8; the number is passed on
// without a check against a list.
constexpr R kReadsMultilevelThreshold[] = {
    {EVXGLVF_READ_INT, "type", "u_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "threshold", "u_threshold", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Threshold 50 and strength 20, with the original picture switched off.
constexpr D kDefaultsNeon01[] = {{"threshold", 50, false}, {"intensity", 20, false}, {"bShow", 0, false}};
// "bShow" is u_show_org, whether the source picture is shown. The time is the shifted filter time
// although no duration is passed, so at 25 a second the second frame is at 0.08 and not at 0.04.
constexpr R kReadsNeon01[] = {
    {EVXGLVF_READ_INT, "threshold", "u_threshold", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_org", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 16770304 is 0xFFE500: red 0, green 229, blue 255, a cyan. The threshold is 100, twice
// that of the first neon filter.
constexpr D kDefaultsNeon02[] = {{"intensity", 20, false}, {"threshold", 100, false}, {"bShow", 0, false}, {"Color1", 16770304, false}};
// There is no time among these reads, so the second neon filter stands still where the first one
// is given a time; it takes a colour in its place.
constexpr R kReadsNeon02[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "threshold", "u_threshold", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_org", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The noise is not continuous at first, and both fades last 1 s.
constexpr D kDefaultsNoiseFade[] = {{"bShow", 0, false}, {"Without.Noise", 0, false}, {"enter.effect.duration", 1.0, true}, {"out.effect.duration", 1.0, true}};
// "bShow" is u_continuous_noise, and "Without.Noise" is worded in the negative, so 0 means with
// noise. The two are sent independently, and a caller may set both.
constexpr R kReadsNoiseFade[] = {
    {EVXGLVF_READ_INT, "bShow", "u_continuous_noise", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Without.Noise", "u_without_noise", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "out.effect.duration", "u_out_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Blend mode 0, half strength and full opacity, all of them whole numbers.
constexpr D kDefaultsNoiseFilmGrain[] = {{"mode", 0, false}, {"intensity", 50, false}, {"opacity", 100, false}};
// The mode goes to u_blend_mode, while other filters have a "Color.Blend.Type" that goes to
// u_blend_type; the names mark different lists. The time lets the values differ from one frame to
// the next.
constexpr R kReadsNoiseFilmGrain[] = {
    {EVXGLVF_READ_INT, "mode", "u_blend_mode", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "opacity", "u_opacity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The grain's scale and strength and a speed of 4; Color1 is black.
constexpr D kDefaultsNoiseVignette[] = {{"thickness", 35, false}, {"scale", 50, false}, {"intensity", 20, false}, {"speed", 4, false}, {"Color1", 0, false}};
// The time value of this class is u_iTime and not iTime as in its neighbours, and "scale" is
// u_grunge_scale. The time is the frame's, over the profile's rate.
constexpr R kReadsNoiseVignette[] = {
    {EVXGLVF_READ_INT, "thickness", "u_thickness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "scale", "u_grunge_scale", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "u_iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Twelve switches, each an int of 0 or 1, and one colour: 6579300 is 0x646464, a grey of 100 in
// each part. The disturbances such as wobble, ghost and desync start off, and the look of the set
// itself starts on.
constexpr D kDefaultsOldTV[] = {{"Screen.Aspect", 1, false}, {"Black.N.White", 0, false}, {"Interference.Signal", 0, false}, {"Desync", 0, false}, {"Scan.Line", 1, false}, {"Black.Background", 1, false}, {"Low.Resolution", 1, false}, {"vignette", 1, false}, {"Wobble", 0, false}, {"Ghost", 0, false}, {"Tv.Frame", 1, false}, {"Afterimage.Scan.Line", 1, false}, {"Color1", 6579300, false}};
// Several class names can't be guessed from the property: "Interference.Signal" is u_vscan,
// "Low.Resolution" is u_row_resolution, "Tv.Frame" is u_border and "Black.N.White" is u_gray.
// Every switch is read on each frame, so it can be changed while playing.
constexpr R kReadsOldTV[] = {
    {EVXGLVF_READ_INT, "Screen.Aspect", "u_old_screen_aspect", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Black.N.White", "u_gray", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Interference.Signal", "u_vscan", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Desync", "u_desync", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Scan.Line", "u_scan_line", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Black.Background", "u_black_bg", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Low.Resolution", "u_row_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "vignette", "u_vignette", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Wobble", "u_wobble", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Ghost", "u_ghost", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Tv.Frame", "u_border", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Afterimage.Scan.Line", "u_after_image", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Strength and frequency start at 50; the shaking is the one effect that is off at first.
constexpr D kDefaultsOldVideo[] = {{"intensity", 50, false}, {"frequency", 50, false}, {"gray", 1, false}, {"shake", 0, false}, {"flicker", 1, false}, {"blotches", 1, false}, {"grain", 1, false}, {"vignette", 1, false}};
// "intensity" is the strength of the light, and "vignette" here is a switch, u_show_vignette, as
// in the second glitch filter, while the pass-by filter uses the same property for a strength.
constexpr R kReadsOldVideo[] = {
    {EVXGLVF_READ_INT, "intensity", "u_light_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "frequency", "u_frequency", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "gray", "u_gray", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "shake", "u_shake", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "flicker", "u_flicker", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "blotches", "u_blotches", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "grain", "u_grain", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "vignette", "u_show_vignette", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The area in focus has no defaults, so "offset" and "size" must be given. The border is white but
// switched off.
constexpr D kDefaultsOutFocus[] = {{"intensity", 50, false}, {"intensity_02", 10, false}, {"bShow", 0, false}, {"Color1", 16777215, false}};
// "intensity" belongs to the area in focus and "intensity_02" to the blur around it. The area
// comes as four unscaled floats, the first and second of each pair, into scalar values.
constexpr R kReadsOutFocus[] = {
    {EVXGLVF_READ_PAIRX, "offset", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "offset", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "size", "u_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "size", "u_height", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_focus_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity_02", "u_blur_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_border", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 2171169 is 0x212121, a dark grey of 33. The background is zoomed to 200, grey and
// blurred, and "pos_2_x" and "pos_2_y" move it; the picture's own position and size have no
// defaults.
constexpr D kDefaultsOverlap[] = {{"zoom", 200, false}, {"Shadow.Offset", 5, false}, {"Black.N.White", 1, false}, {"Use.Blur", 1, false}, {"Shadow", 1, false}, {"Use.Shadow.Feather", 0, false}, {"pos_2_x", 0, false}, {"pos_2_y", 0, false}, {"brightness", 0, false}, {"contrast", 0, false}, {"Color1", 2171169, false}};
// Two positions are in play: "offset", a pair times 1000 for the picture, and the ints "pos_2_x"
// and "pos_2_y" for the background. An offset of (0.1, 0.2) therefore reaches the class as 100 and
// 200, on the same kind of scale as the ints.
constexpr R kReadsOverlap[] = {
    {EVXGLVF_READ_INT, "zoom", "u_bg_zoom", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Shadow.Offset", "u_shadow_offset", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Black.N.White", "u_gray", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Use.Blur", "u_blur", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Shadow", "u_shadow", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Use.Shadow.Feather", "u_use_shadow_feather", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_2_x", "u_bg_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_2_y", "u_bg_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "brightness", "u_brightness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "contrast", "u_contrast", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIR1000X, "offset", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIR1000Y, "offset", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 14605056 unpacks to (0, 219, 222) and Color2 = 16711932 to (252, 0, 255). The midpoint
// of 500 is halfway on a scale of 1000.
constexpr D kDefaultsOverlay2ColorLinear[] = {{"RotateAngle", 0, false}, {"midpoint", 500, false}, {"brightness", 0, false}, {"contrast", 0, false}, {"Color.Blend.Type", 8, false}, {"Color1", 14605056, false}, {"Color2", 16711932, false}};
// The midpoint and the angle are passed as ints, and the number of the blend type, 8, as it is.
// With no time read the overlay stands still.
constexpr R kReadsOverlay2ColorLinear[] = {
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "midpoint", "u_midpoint", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "brightness", "u_brightness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "contrast", "u_contrast", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 16770053 is (5, 228, 255) and Color2 = 14681767 is (167, 6, 224). The centre is (0, 0)
// here, where the three-colour variant places its circles at 500 and 1000.
constexpr D kDefaultsOverlay2ColorRadial[] = {{"CenterXPos", 0, false}, {"CenterYPos", 0, false}, {"radius", 250, false}, {"feather", 200, false}, {"brightness", 0, false}, {"contrast", 0, false}, {"Color.Blend.Type", 8, false}, {"Color1", 16770053, false}, {"Color2", 14681767, false}};
// "CenterXPos" and "CenterYPos" go to u_center_x and u_center_y; the transparent screen filter
// sends the same properties to u_center_x_pos and u_center_y_pos.
constexpr R kReadsOverlay2ColorRadial[] = {
    {EVXGLVF_READ_INT, "CenterXPos", "u_center_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "CenterYPos", "u_center_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius", "u_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "feather", "u_feather", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "brightness", "u_brightness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "contrast", "u_contrast", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// "position1" is a single int here, a place along the line, and not the pair of floats that the
// corner filters keep under that name. Color1 = 13688896 is (64, 224, 208), Color2 = 36095 is
// (255, 140, 0) and Color3 = 8388863 is (255, 0, 128).
constexpr D kDefaultsOverlay3ColorLinear[] = {{"RotateAngle", 0, false}, {"position1", 600, false}, {"position2", 400, false}, {"vibrance", 0, false}, {"saturation", 0, false}, {"Color.Blend.Type", 8, false}, {"Color1", 13688896, false}, {"Color2", 36095, false}, {"Color3", 8388863, false}};
// The first position starts above the second, 600 against 400, and both are passed on in that
// order without sorting. Vibrance and saturation take the place of the brightness and contrast of
// the two-colour overlay.
constexpr R kReadsOverlay3ColorLinear[] = {
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "position1", "u_position1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "position2", "u_position2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "vibrance", "u_vibrance", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "saturation", "u_saturation", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color3", "u_color3", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The three circles start at (500, 1000), (1000, 500) and (0, 0), with radius 100 each and a
// feather of 100, 100 and 125. The colours are 2191858 = (242, 113, 33), 5718249 = (233, 64, 87)
// and 8856458 = (138, 35, 135).
constexpr D kDefaultsOverlay3ColorRadial[] = {{"pos_x", 500, false}, {"pos_y", 1000, false}, {"radius", 100, false}, {"feather", 100, false}, {"pos_2_x", 1000, false}, {"pos_2_y", 500, false}, {"radius_2", 100, false}, {"feather_2", 100, false}, {"pos_3_x", 0, false}, {"pos_3_y", 0, false}, {"radius_3", 100, false}, {"feather_3", 125, false}, {"Color.Blend.Type", 8, false}, {"Color1", 2191858, false}, {"Color2", 5718249, false}, {"Color3", 8856458, false}};
// The first circle has no number in its properties but has one in the class: "pos_x" goes to
// u_center1_x and "radius" to u_radius1, while "pos_2_x" goes to u_center2_x. Each circle is four
// scalar reads and one colour.
constexpr R kReadsOverlay3ColorRadial[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_center1_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_center1_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius", "u_radius1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "feather", "u_feather1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_2_x", "u_center2_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_2_y", "u_center2_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius_2", "u_radius2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "feather_2", "u_feather2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_3_x", "u_center3_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_3_y", "u_center3_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius_3", "u_radius3", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "feather_3", "u_feather3", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color3", "u_color3", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The radius is an int of 10, matching its key-frame int read. The two corners have no defaults of
// their own; the clamp in their reads catches the absent case.
constexpr D kDefaultsPageCurl[] = {{"Black.Background", 0, false}, {"direction.type", 2, false}, {"radius", 10, false}};
// The corners are clamped to 0.0001 to 1, so an absent pair, which reads as 0, reaches the class
// as 0.0001, and a key frame running to 1.2 as 1. Zero itself is thus never passed. The radius has
// no range, since 0 and 0 switch the clamp off.
constexpr R kReadsPageCurl[] = {
    {EVXGLVF_READ_KEYF, "pos_2_x", "u_left_bottom", 0, EVXGLVF_READ_PAIRX, "position2", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_2_y", "u_left_bottom", 1, EVXGLVF_READ_PAIRY, "position2", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_3_x", "u_right_bottom", 0, EVXGLVF_READ_PAIRX, "position3", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_3_y", "u_right_bottom", 1, EVXGLVF_READ_PAIRY, "position3", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYI, "radius", "u_radius", -1, EVXGLVF_READ_INT, "radius", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Black.Background", "u_black_bg", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "direction.type", "u_direction_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Just two switches have defaults; the four corners come from key frames or pairs. The direction
// starts at 4, against 2 in the page curl.
constexpr D kDefaultsPagePeel[] = {{"Black.Background", 0, false}, {"direction.type", 4, false}};
// The left top corner may be exactly 0, as its range is 0 to 1, while the other three corners
// start at 0.0001. With no key frames and no pairs the corners are therefore (0, 0) and three
// times (0.0001, 0.0001). The low bounds belong to the corner, so they mustn't be evened out.
constexpr R kReadsPagePeel[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_left_top", 0, EVXGLVF_READ_PAIRX, "position1", 1.0f, 0.0f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_left_top", 1, EVXGLVF_READ_PAIRY, "position1", 1.0f, 0.0f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_2_x", "u_left_bottom", 0, EVXGLVF_READ_PAIRX, "position2", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_2_y", "u_left_bottom", 1, EVXGLVF_READ_PAIRY, "position2", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_3_x", "u_right_bottom", 0, EVXGLVF_READ_PAIRX, "position3", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_3_y", "u_right_bottom", 1, EVXGLVF_READ_PAIRY, "position3", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_4_x", "u_right_top", 0, EVXGLVF_READ_PAIRX, "position4", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_4_y", "u_right_top", 1, EVXGLVF_READ_PAIRY, "position4", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_INT, "Black.Background", "u_black_bg", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "direction.type", "u_direction_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The names carry the prefix "Particle.Confetti." and mix dots and underscores; they have to be
// copied whole.
constexpr D kDefaultsParticleconfetti[] = {{"Particle.Confetti.Bokeh_Count", 20, false}, {"Particle.Confetti.Bokeh_Size", 5, false}, {"Particle.Confetti.Speed", 2, false}, {"Particle.Confetti.Direction", 4, false}, {"Particle.Confetti.Air", 10, false}};
// The long property names end in short class values that match those of other filters, such as
// u_bokeh_count. The size is an int here, and the time is the frame's position over the profile's
// rate.
constexpr R kReadsParticleconfetti[] = {
    {EVXGLVF_READ_INT, "Particle.Confetti.Bokeh_Count", "u_bokeh_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Particle.Confetti.Bokeh_Size", "u_bokeh_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Particle.Confetti.Speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Particle.Confetti.Direction", "u_direction", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Particle.Confetti.Air", "u_air", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The position is in thousandths as ints, 500 and 900, while size, gamma and the width of the
// source are doubles; 1.8 would be cut to 1 as an int. Color1 = 255 is red.
constexpr D kDefaultsParticlefloatshape[] = {{"Particle.FloatShape.Count", 50, false}, {"Particle.FloatShape.Type", 2, false}, {"Particle.FloatShape.Speed", 5, false}, {"Particle.FloatShape.RandomColorType", 1, false}, {"Particle.FloatShape.BlurIntensity", 1, false}, {"Particle.FloatShape.Exposure", 0, false}, {"Particle.FloatShape.RotateSpeed", 5, false}, {"Particle.FloatShape.Hovering", 0, false}, {"Particle.FloatShape.Size", 2.0, true}, {"Particle.FloatShape.Gamma", 1.0, true}, {"Particle.FloatShape.SpawnWidth", 1.8, true}, {"Particle.FloatShape.X_Pos", 500, false}, {"Particle.FloatShape.Y_Pos", 900, false}, {"Color1", 255, false}};
// The milli form turns X_Pos = 500 into 0.5 and Y_Pos = 900 into 0.9, stored in u_x_pos and
// u_y_pos. The second float shape filter passes its position undivided into u_pos_x and u_pos_y,
// so both the name and the scale differ.
constexpr R kReadsParticlefloatshape[] = {
    {EVXGLVF_READ_INT, "Particle.FloatShape.Count", "u_particle_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Particle.FloatShape.Type", "u_particle_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Particle.FloatShape.Speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Particle.FloatShape.RandomColorType", "u_random_color_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Particle.FloatShape.BlurIntensity", "u_blur_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Particle.FloatShape.Exposure", "u_exposure", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Particle.FloatShape.RotateSpeed", "u_rotate_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Particle.FloatShape.Hovering", "u_hovering", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "Particle.FloatShape.Size", "u_particle_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "Particle.FloatShape.Gamma", "u_gamma", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "Particle.FloatShape.SpawnWidth", "u_spawn_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_MILLI, "Particle.FloatShape.X_Pos", "u_x_pos", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_MILLI, "Particle.FloatShape.Y_Pos", "u_y_pos", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// General names without a prefix, and a lifetime in whole numbers. The size is an int of 3 here,
// where the first float shape filter has a double of 2.0.
constexpr D kDefaultsParticlefloatshape02[] = {{"count", 70, false}, {"size", 3, false}, {"type", 1, false}, {"speed", 5, false}, {"life.time", 5, false}, {"color.type", 2, false}, {"rotate.speed", 5, false}, {"intensity", 1, false}, {"pos_x", 900, false}, {"pos_y", 950, false}, {"Single.Line", 0, false}, {"Color1", 255, false}};
// The position arrives as 900 and 950, not as 0.9 and 0.95, since these are plain int reads.
// "life.time" and "Single.Line" have no counterpart in the first filter, and "intensity" is again
// the blur.
constexpr R kReadsParticlefloatshape02[] = {
    {EVXGLVF_READ_INT, "count", "u_particle_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_particle_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "type", "u_particle_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "life.time", "u_life_time", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "color.type", "u_random_color_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "rotate.speed", "u_rotate_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_blur_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Single.Line", "u_single_line", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 3319551 is (255, 166, 50) and Color2 = 508415 is (255, 193, 7). The vignette is an
// amount of 20 and not a switch.
constexpr D kDefaultsPassBy01[] = {{"RotateAngle", 0, false}, {"speed", 3, false}, {"vignette", 20, false}, {"density", 30, false}, {"intensity", 100, false}, {"Color1", 3319551, false}, {"Color2", 508415, false}};
// "vignette" goes to u_vignette_intensity and "intensity" to u_bokeh_intensity, so the property
// called intensity is not the vignette's. The second space filter does it the other way round.
constexpr R kReadsPassBy01[] = {
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "vignette", "u_vignette_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "density", "u_density", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_bokeh_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 2673407 is 0x28CAFF: red 255, green 202, blue 40. Only the height can be set, 500, as
// the lights pass across.
constexpr D kDefaultsPassingBokeh[] = {{"count", 5, false}, {"size", 20, false}, {"speed", 5, false}, {"pos_y", 500, false}, {"intensity", 50, false}, {"bShow", 0, false}, {"Color1", 2673407, false}};
// "bShow" is u_flicker here, off at the start. The motion follows the filter's time, so it starts
// again with each filter placed on the clip.
constexpr R kReadsPassingBokeh[] = {
    {EVXGLVF_READ_INT, "count", "u_bokeh_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_bokeh_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_flicker", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The swing of 10 and the speed of 35 are ints; the wobble is a switch and starts off.
constexpr D kDefaultsPendulum[] = {{"speed", 35, false}, {"rotate", 10, false}, {"size", 100, false}, {"Wobble", 0, false}};
// "rotate" is the amount of the swing, u_rotate_amount. In the transform filter the same property
// is the angle itself and can be key-framed, which it can't be here.
constexpr R kReadsPendulum[] = {
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "rotate", "u_rotate_amount", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Wobble", "u_wobble", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The defaults are those of the ink splatter filter, value for value, with the duration again an
// int of whole seconds.
constexpr D kDefaultsPerlinWaterColor[] = {{"pos_x", 500, false}, {"pos_y", 500, false}, {"enter.effect.duration", 1, false}, {"size", 1000, false}, {"intensity", 100, false}, {"use.color", 0, false}, {"Color1", 0, false}};
// The duration is cut to the filter's length as in the ink splatter filter: 3 s on a filter of 2 s
// is read as 2.0. The class names agree with that filter's too, and the one difference between the
// rows is the class they build.
constexpr R kReadsPerlinWaterColor[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_center1_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_center1_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_LIMITDUR, "enter.effect.duration", "u_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_max_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_color_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "use.color", "u_use_color", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The feather is the one default. The corners come from key frames or from the pairs "position1"
// to "position4", in the order left top, left bottom, right bottom, right top.
constexpr D kDefaultsPerspective4Pos[] = {{"feather", 0, false}};
// Unlike the page filters, the corners have no clamp, so a point may lie outside 0 to 1 and is
// passed on as it is. The feather is a float from key frames and an int otherwise, so 2.5 survives
// just on the first path.
constexpr R kReadsPerspective4Pos[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_left_top", 0, EVXGLVF_READ_PAIRX, "position1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_left_top", 1, EVXGLVF_READ_PAIRY, "position1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_2_x", "u_left_bottom", 0, EVXGLVF_READ_PAIRX, "position2", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_2_y", "u_left_bottom", 1, EVXGLVF_READ_PAIRY, "position2", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_3_x", "u_right_bottom", 0, EVXGLVF_READ_PAIRX, "position3", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_3_y", "u_right_bottom", 1, EVXGLVF_READ_PAIRY, "position3", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_4_x", "u_right_top", 0, EVXGLVF_READ_PAIRX, "position4", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_4_y", "u_right_top", 1, EVXGLVF_READ_PAIRY, "position4", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "feather", "u_feather", -1, EVXGLVF_READ_INT, "feather", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The inner picture starts at a zoom of 70 with an outline thickness of 0, so the white of Color1
// has no width to show in at first.
constexpr D kDefaultsPIP[] = {{"zoom", 70, false}, {"thickness", 0, false}, {"type", 0, false}, {"sub.type", 0, false}, {"Color1", 16777215, false}};
// Three pairs are read: "offset" for the place, "size" for width and height, and "Position.Offset"
// for the shift of the picture inside the frame. Each absent pair gives (0, 0). In the first wave
// filter "Position.Offset" is a single int.
constexpr R kReadsPIP[] = {
    {EVXGLVF_READ_PAIRX, "offset", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "offset", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "size", "u_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "size", "u_height", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "Position.Offset", "u_texture_center_offset_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "Position.Offset", "u_texture_center_offset_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "zoom", "u_zoom", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "thickness", "u_thickness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Here the border has a switch of its own, off at first, where the other inset filter uses a
// thickness.
constexpr D kDefaultsPIPAspect[] = {{"type", 0, false}, {"sub.type", 0, false}, {"bShow", 0, false}, {"Color1", 16777215, false}};
// "size" is one int, as the aspect is kept, where the other inset filter has a pair for width and
// height. The place is the pair times 1000, so 0.25 becomes 250; the truncation drops whatever is
// finer than a thousandth.
constexpr R kReadsPIPAspect[] = {
    {EVXGLVF_READ_INT, "size", "u_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_border", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIR1000X, "offset", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIR1000Y, "offset", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Three levels at the start.
constexpr D kDefaultsPosterize[] = {{"level", 3, false}};
// The int goes straight to u_level, with no lower limit set here, so a 0 or a negative number from
// a caller is passed on as well.
constexpr R kReadsPosterize[] = {
    {EVXGLVF_READ_INT, "level", "u_level", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The centre lies at (0, -100) in ints, and the gamma is a double of 1.0. Both the alpha switch
// and the one for a white background start off.
constexpr D kDefaultsRadial[] = {{"type", 1, false}, {"pos_x", 0, false}, {"pos_y", -100, false}, {"size", 50, false}, {"speed", 5, false}, {"brightness", 0, false}, {"contrast", 0, false}, {"exposure", 0, false}, {"Alpha.Applied", 0, false}, {"Apply.To.White.Background", 0, false}, {"Input.Gamma", 1.0, true}, {"Color1", 16777215, false}};
// "size" becomes u_star_size and "type" u_ray_type. Brightness, contrast and exposure are ints
// from 0 in either direction. The filter's own time drives the speed.
constexpr R kReadsRadial[] = {
    {EVXGLVF_READ_INT, "type", "u_ray_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_star_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "brightness", "u_brightness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "contrast", "u_contrast", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "exposure", "u_exposure", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Apply.To.White.Background", "u_apply_to_white_bg", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "Input.Gamma", "u_gamma", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The fog is on at a strength of 50 and the lightning is on with an interval of 5; "bShow" and
// "bShow02" are their switches.
constexpr D kDefaultsRain01[] = {{"amount", 50, false}, {"RotateAngle", 0, false}, {"bShow", 1, false}, {"intensity", 50, false}, {"bShow02", 1, false}, {"interval", 5, false}};
// "bShow" is u_fog and "bShow02" u_lightning, while "intensity" belongs to the fog and not to the
// rain, whose measure is "amount". The requested size isn't passed to this class.
constexpr R kReadsRain01[] = {
    {EVXGLVF_READ_INT, "amount", "u_rain_amount", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_fog", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_fog_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow02", "u_lightning", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "interval", "u_lightning_interval", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The same names and values as the first rain filter, so its settings can be carried over as they
// stand.
constexpr D kDefaultsRain02[] = {{"amount", 50, false}, {"RotateAngle", 0, false}, {"bShow", 1, false}, {"intensity", 50, false}, {"bShow02", 1, false}, {"interval", 5, false}};
// The one addition to the first rain filter's reads is the requested size at the end. The lists
// are kept apart because each row points at one array and gives its own count, 7 there and 8 here.
constexpr R kReadsRain02[] = {
    {EVXGLVF_READ_INT, "amount", "u_rain_amount", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_fog", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_fog_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow02", "u_lightning", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "interval", "u_lightning_interval", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Speed, size and strength all start at 5.
constexpr D kDefaultsRainDrops[] = {{"speed", 5, false}, {"size", 5, false}, {"intensity", 5, false}};
// "size" is the size of a drop. The time is the frame's over the profile's rate, as in the other
// two rain filters, so the three run alike on one timeline.
constexpr R kReadsRainDrops[] = {
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_rain_drop_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Shape type 2 and effect type 1 are numbers from two different lists; the border is white and
// switched off.
constexpr D kDefaultsRectCircleMask[] = {{"type", 2, false}, {"intensity", 50, false}, {"type_02", 1, false}, {"bShow", 0, false}, {"Color1", 16777215, false}};
// "type" is the shape and "type_02" the effect inside it. The area is taken from the two pairs
// without scaling, so it's (0, 0) in place and size until they are set.
constexpr R kReadsRectCircleMask[] = {
    {EVXGLVF_READ_INT, "type", "u_shape_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "offset", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "offset", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "size", "u_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "size", "u_height", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "type_02", "u_effect_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_border", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The strength is 50 and the alpha switch off.
constexpr D kDefaultsRGBNoise[] = {{"intensity", 50, false}, {"Alpha.Applied", 0, false}};
// Time and size go with the strength, so the class can vary the noise from frame to frame and fit
// it to the request.
constexpr R kReadsRGBNoise[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 12008039 is (103, 58, 183), a violet, and Color2 = 9912112 is (48, 63, 151), a blue;
// the trembling filter starts with the same two.
constexpr D kDefaultsRisingBokeh01[] = {{"count", 50, false}, {"size", 5, false}, {"speed", 5, false}, {"intensity", 5, false}, {"Color1", 12008039, false}, {"Color2", 9912112, false}};
// The time is the frame's position, not the filter's, so a filter that starts at frame 50 begins
// at 2.0 s at 25 a second and not at 0.
constexpr R kReadsRisingBokeh01[] = {
    {EVXGLVF_READ_INT, "count", "u_bokeh_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_bokeh_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Three numbered attributes of 5 stand in place of the colours of the first variant, and the
// amount is 2.
constexpr D kDefaultsRisingBokeh02[] = {{"amount", 2, false}, {"size", 5, false}, {"speed", 5, false}, {"attribute.01", 5, false}, {"attribute.02", 5, false}, {"attribute.03", 5, false}};
// "attribute.01" to "attribute.03" go to u_cell_attr1 to u_cell_attr3, with the same numbers. This
// variant uses the filter's time where the first one uses the frame's.
constexpr R kReadsRisingBokeh02[] = {
    {EVXGLVF_READ_INT, "amount", "u_bubble_amount", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_bubble_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "attribute.01", "u_cell_attr1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "attribute.02", "u_cell_attr2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "attribute.03", "u_cell_attr3", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Both amounts start at 50 and the inversion is off.
constexpr D kDefaultsRotoscope[] = {{"intensity", 50, false}, {"amount", 50, false}, {"invert", 0, false}};
// "amount" is u_delicacy in the class, the one name here that doesn't follow from the property.
// The row has no time, so the values change just with the settings or the size.
constexpr R kReadsRotoscope[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "amount", "u_delicacy", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Edge type 1, and 50 each for thickness, scale and strength.
constexpr D kDefaultsRoughenEdge[] = {{"type", 1, false}, {"thickness", 50, false}, {"scale", 50, false}, {"intensity", 50, false}, {"speed", 5, false}};
// The scale is u_scale here, where the noise vignette stores the same property in u_grunge_scale.
// The speed of 5 is sent beside the frame's time.
constexpr R kReadsRoughenEdge[] = {
    {EVXGLVF_READ_INT, "type", "u_edge_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "thickness", "u_thickness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "scale", "u_scale", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The gap between lines is 50 and the strength 5.
constexpr D kDefaultsScanLine[] = {{"gap", 50, false}, {"intensity", 5, false}};
// The clip's time is passed but not the requested size, so the gap reaches the class without a
// picture size from this row to relate it to.
constexpr R kReadsScanLine[] = {
    {EVXGLVF_READ_INT, "gap", "u_line_gap", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Grain type 0, a radius of 20 and a random setting of 0.
constexpr D kDefaultsScatter[] = {{"type", 0, false}, {"radius", 20, false}, {"Random.Seed", 0, false}};
// "Random.Seed" goes to u_randomness, while the noise filters put it in u_random_seed. The clip's
// time, in steps of 1/25 s, is passed as well.
constexpr R kReadsScatter[] = {
    {EVXGLVF_READ_INT, "type", "u_grain_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius", "u_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Random.Seed", "u_randomness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// "offset" is one int of 600 here, so this filter must not be given the pair of floats that many
// others store under that name.
constexpr D kDefaultsScreen4screen[] = {{"type", 2, false}, {"sub.type", 0, false}, {"offset", 600, false}, {"bShow", 1, false}};
// The screen type and its sub-type are sent as two numbers, and "bShow" is the border between the
// parts, on at first.
constexpr R kReadsScreen4screen[] = {
    {EVXGLVF_READ_INT, "type", "u_screen_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "sub.type", "u_sub_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "offset", "u_offset", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_border", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The strength is 5 and the transparency switch off.
constexpr D kDefaultsScreenFlicker[] = {{"intensity", 5, false}, {"bShow", 0, false}};
// "bShow" is u_show_transparency, as in the concentric circles, where it starts at 1 and not at 0.
// The time is the frame's.
constexpr R kReadsScreenFlicker[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_transparency", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
constexpr D kDefaultsSepia[] = {{"u", 75, false}, {"v", 150, false}, {"type", 1, false}};
// These two use MLT's own animated ints, so the property may hold an animation string. With
// "0=50;100=150" position 50 gives 100; a plain 75 stays 75 throughout. This is a different
// mechanism from the "ani_kfrm" key frames, which this row doesn't read.
constexpr R kReadsSepia[] = {
    {EVXGLVF_READ_FWANIM, "u", "u_U", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FWANIM, "v", "u_V", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Frequency and strength both start at 50, as whole numbers.
constexpr D kDefaultsShake[] = {{"frequency", 50, false}, {"intensity", 50, false}};
// The frame's time makes the shaking depend on the place in the timeline of the frame's producer
// rather than on the start of the filter.
constexpr R kReadsShake[] = {
    {EVXGLVF_READ_INT, "frequency", "u_frequency", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// "offset.x", "offset.y" and "offset" are three separate ints: the dots are part of the names, and
// the last one isn't a pair made of the first two.
constexpr D kDefaultsShake02[] = {{"offset.x", 30, false}, {"offset.y", 0, false}, {"offset", 25, false}};
// The first two go to u_freq_x and u_freq_y, so despite their names they are frequencies, 30 and
// 0; "offset" with 25 is the value that ends in u_offset.
constexpr R kReadsShake02[] = {
    {EVXGLVF_READ_INT, "offset.x", "u_freq_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "offset.y", "u_freq_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "offset", "u_offset", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// A strength of 50 on the same int scale as the blur filter's.
constexpr D kDefaultsSharpen[] = {{"intensity", 50, false}};
// The list matches the blur filter's, strength and size, so the two rows differ in their
// identifier and in the class they build.
constexpr R kReadsSharpen[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The wave is white, 100 thick and moves at 25; neither repeat nor displacement is on.
constexpr D kDefaultsShockWave[] = {{"speed", 25, false}, {"repeat", 0, false}, {"Displacement", 0, false}, {"intensity", 50, false}, {"thickness", 100, false}, {"Color1", 16777215, false}};
// "Displacement" is a switch that starts at 0 and goes to u_displacement. With the filter's time
// the wave starts at 0 on the filter's first frame, which a wave that runs once depends on.
constexpr R kReadsShockWave[] = {
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "repeat", "u_repeat", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Displacement", "u_displacement", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "thickness", "u_thickness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Hue use is off at first; the tone starts at 20 and the threshold and the hue at 50.
constexpr D kDefaultsSkinTone[] = {{"use.hue", 0, false}, {"skin.tone", 20, false}, {"skin.threshold", 50, false}, {"skin.hue", 50, false}};
// The dotted names turn into the same words with underscores here, so "skin.hue" is u_skin_hue.
// The hue is sent even when "use.hue" is 0.
constexpr R kReadsSkinTone[] = {
    {EVXGLVF_READ_INT, "use.hue", "u_use_hue", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "skin.tone", "u_skin_tone", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "skin.threshold", "u_skin_threshold", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "skin.hue", "u_skin_hue", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 8421504 is a middle grey, 128 in each part or about 0.5, which the colour form delivers
// as (0.50, 0.50, 0.50, 1).
constexpr D kDefaultsSnow01[] = {{"amount", 5, false}, {"intensity", 20, false}, {"speed", 1, false}, {"bShow", 1, false}, {"Color1", 8421504, false}};
// The fog has two properties under general names: "bShow" for its switch and "intensity" for its
// strength, as in the rain filters. The snow itself is set by "amount".
constexpr R kReadsSnow01[] = {
    {EVXGLVF_READ_INT, "amount", "u_snow_amount", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_fog_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_fog", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// A size, an angle and the air are added to the first snow filter's settings, and the fog has no
// colour here.
constexpr D kDefaultsSnow02[] = {{"amount", 20, false}, {"size", 5, false}, {"RotateAngle", 0, false}, {"air", 5, false}, {"speed", 2, false}, {"intensity", 20, false}, {"bShow", 1, false}};
// "air" is passed as u_air, as in the petals and confetti filters. The angle is a whole number
// without key frames, so the direction of the snow stays fixed unless the property changes.
constexpr R kReadsSnow02[] = {
    {EVXGLVF_READ_INT, "amount", "u_snow_amount", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_snow_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "air", "u_air", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_fog_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_fog", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Amount and speed are 5 and the colour is white.
constexpr D kDefaultsSpace01[] = {{"amount", 5, false}, {"speed", 5, false}, {"Color1", 16777215, false}};
// The frame's time, not the filter's, moves the scene, so two filters next to each other on one
// clip go on from one another without a jump back to 0.
constexpr R kReadsSpace01[] = {
    {EVXGLVF_READ_INT, "amount", "u_amount", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 is white and Color2 = 7795199 is 0x76F1FF: red 255, green 241, blue 118. The vignette is
// a switch here, off at first, with a strength of its own.
constexpr D kDefaultsSpace02[] = {{"amount", 5, false}, {"speed", 5, false}, {"vignette", 0, false}, {"intensity", 5, false}, {"density", 50, false}, {"Color1", 16777215, false}, {"Color2", 7795199, false}};
// "vignette" is the switch u_vignette and "intensity" its strength, u_vignette_intensity; in the
// pass-by filter "vignette" itself is the strength.
constexpr R kReadsSpace02[] = {
    {EVXGLVF_READ_INT, "amount", "u_amount", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "vignette", "u_vignette", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_vignette_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "density", "u_density", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The angle starts at 0, and the amount at 10 is higher than the size and the speed of 5.
constexpr D kDefaultsSparksFromFire[] = {{"amount", 10, false}, {"size", 5, false}, {"speed", 5, false}, {"RotateAngle", 0, false}};
// "amount" and "size" are u_sparks_amount and u_sparks_size. The filter's time is used, so the
// sparks begin with the filter.
constexpr R kReadsSparksFromFire[] = {
    {EVXGLVF_READ_INT, "amount", "u_sparks_amount", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_sparks_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The sphere turns about one axis at first, as just "speed.y" isn't 0. The light is off and placed
// at (-100, 100). Color2 = 2500134 is 0x262626, a dark grey of 38.
constexpr D kDefaultsSphere[] = {{"pos_x", 0, false}, {"pos_y", 0, false}, {"size", 100, false}, {"speed.x", 0, false}, {"speed.y", 20, false}, {"speed.z", 0, false}, {"offset.x", 0, false}, {"offset.y", 0, false}, {"offset.z", 0, false}, {"Lighting", 0, false}, {"Light.Pos.X", -100, false}, {"Light.Pos.Y", 100, false}, {"Color1", 16777215, false}, {"Color2", 2500134, false}};
// "size" is u_sphere_size; positions, speeds and offsets have the names and the int format of the
// cube's, so those settings can be exchanged between the two. The light's position is sent whether
// or not the lighting is on.
constexpr R kReadsSphere[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_sphere_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed.x", "u_speed_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed.y", "u_speed_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed.z", "u_speed_z", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "offset.x", "u_offset_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "offset.y", "u_offset_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "offset.z", "u_offset_z", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Lighting", "u_lighting", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Light.Pos.X", "u_light_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Light.Pos.Y", "u_light_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Fifty particles at the centre (500, 500) on a radius of 50; the colour is red, 255, and the
// hovering off.
constexpr D kDefaultsSpurtingHeart[] = {{"count", 50, false}, {"size", 2, false}, {"type", 2, false}, {"speed", 5, false}, {"radius", 50, false}, {"color.type", 1, false}, {"rotate.speed", 5, false}, {"intensity", 1, false}, {"pos_x", 500, false}, {"pos_y", 500, false}, {"hovering", 0, false}, {"Color1", 255, false}};
// "radius" is u_major_radius and "intensity" the blur. "hovering" is in small letters here, while
// the float shape filter has "Particle.FloatShape.Hovering"; both go to u_hovering.
constexpr R kReadsSpurtingHeart[] = {
    {EVXGLVF_READ_INT, "count", "u_particle_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_particle_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "type", "u_particle_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius", "u_major_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "color.type", "u_random_color_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "rotate.speed", "u_rotate_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_blur_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "hovering", "u_hovering", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// An angle of 45, full strength and the mirror on. "offset" is a single int, 50.
constexpr D kDefaultsStretch[] = {{"RotateAngle", 45, false}, {"speed", 50, false}, {"intensity", 100, false}, {"offset", 50, false}, {"mirror", 1, false}, {"Horizontal", 0, false}};
// "mirror" is a switch here, u_mirror. The horizontal switch and the angle are sent independently,
// and the filter's time drives the speed.
constexpr R kReadsStretch[] = {
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "offset", "u_offset", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "mirror", "u_mirror", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Horizontal", "u_horizontal", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The direction is 0 and the fade switch off; both durations are 1 s as doubles.
constexpr D kDefaultsStretchingFade[] = {{"direction.type", 0, false}, {"bShow", 0, false}, {"enter.effect.duration", 1.0, true}, {"out.effect.duration", 1.0, true}};
// The direction is stored as u_dir_type, while most filters with "direction.type" use
// u_direction_type. The shifted time lets the leaving part reach its end on the last frame, and
// the requested size isn't passed.
constexpr R kReadsStretchingFade[] = {
    {EVXGLVF_READ_INT, "direction.type", "u_dir_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_fade", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "out.effect.duration", "u_out_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The angle starts at -30, and the colour is black.
constexpr D kDefaultsStripes01[] = {{"LineWidth", 50, false}, {"radius", 50, false}, {"RotateAngle", -30, false}, {"Color1", 0, false}};
// "LineWidth" is the width of a stripe and "radius" goes to u_radius. There is no time, so the
// stripes don't move.
constexpr R kReadsStripes01[] = {
    {EVXGLVF_READ_INT, "LineWidth", "u_stripe_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius", "u_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Thinner stripes than in the first variant, 20 against 50, with a wider radius of 75, no angle,
// and white in place of black.
constexpr D kDefaultsStripes02[] = {{"LineWidth", 20, false}, {"radius", 75, false}, {"RotateAngle", 0, false}, {"Color1", 16777215, false}};
// The reads equal those of the first stripes filter, so the two differ in their defaults and their
// class. A setting added to one isn't picked up by the other, as each has its own array.
constexpr R kReadsStripes02[] = {
    {EVXGLVF_READ_INT, "LineWidth", "u_stripe_width", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "radius", "u_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Just the two durations can be set, 1 s each.
constexpr D kDefaultsSwirlFade[] = {{"enter.effect.duration", 1.0, true}, {"out.effect.duration", 1.0, true}};
// The size is passed here but not in the stretching fade or the doorway. As with the other fades,
// iTime and u_duration have to be read together: the leaving part starts at u_duration minus its
// own duration.
constexpr R kReadsSwirlFade[] = {
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "out.effect.duration", "u_out_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 is black and Color2 = 8454016 is 0x80FF80: red 128, green 255, blue 128, a light green.
// The amount is 25.
constexpr D kDefaultsTint[] = {{"amount", 25, false}, {"Color1", 0, false}, {"Color2", 8454016, false}};
// The colours become (0, 0, 0, 1) and about (0.50, 1, 0.50, 1); the amount stays 25.
constexpr R kReadsTint[] = {
    {EVXGLVF_READ_INT, "amount", "u_tint_amount", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Type 2 with lift and gain in the middle at 50. The white point, the exposure and the gamma are
// doubles of 1.0, as they are factors in which fractions count.
constexpr D kDefaultsTonemap[] = {{"type", 2, false}, {"saturation", 0, false}, {"lift", 50, false}, {"gain", 50, false}, {"vibrance", 0, false}, {"White.Point", 1.0, true}, {"exposure", 1.0, true}, {"Input.Gamma", 1.0, true}};
// The exposure is a double here and in the toning filter, but an int in the exposure, colour map
// and noise filters, where it starts at 0 and not at 1.0. The two scales mustn't be mixed up when
// settings are shared.
constexpr R kReadsTonemap[] = {
    {EVXGLVF_READ_INT, "type", "u_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "saturation", "u_saturation", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "lift", "u_lift", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "gain", "u_gain", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "vibrance", "u_vibrance", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "White.Point", "u_white_point", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "exposure", "u_exposure", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "Input.Gamma", "u_gamma", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// "intensity" is a double for once, 0.0, while the second strength is an int of 30. The white
// point is 100.0 and the gamma 1.4, unlike the 1.0 of the tone map filter.
constexpr D kDefaultsToning[] = {{"intensity", 0.0, true}, {"intensity_02", 30, false}, {"saturation", 30, false}, {"Input.Black", 0, false}, {"Input.White", 255, false}, {"vibrance", 0, false}, {"Blur.Intensity", 0, false}, {"White.Point", 100.0, true}, {"exposure", 1.0, true}, {"Input.Gamma", 1.4, true}};
// One list joins several corrections: the first strength is the bloom's, the second the
// sharpening's and "Blur.Intensity" the blur's. The black and white levels are ints on the 0 to
// 255 scale, as in the levels filter.
constexpr R kReadsToning[] = {
    {EVXGLVF_READ_DOUBLE, "intensity", "u_bloom_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity_02", "u_sharpen_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "saturation", "u_saturation", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Input.Black", "u_Input_Black", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Input.White", "u_Input_White", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "vibrance", "u_vibrance", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Blur.Intensity", "u_blur_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "White.Point", "u_white_point", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "exposure", "u_exposure", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "Input.Gamma", "u_gamma", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The strip is 100 high with its middle at 500.
constexpr D kDefaultsToyCamera[] = {{"amount", 5, false}, {"intensity", 0, false}, {"height", 100, false}, {"CenterYPos", 500, false}};
// "height" and "CenterYPos" go to u_height and u_center_y, both as whole numbers. The requested
// size isn't among the reads. "amount" is the blur and "intensity" the light.
constexpr R kReadsToyCamera[] = {
    {EVXGLVF_READ_INT, "amount", "u_blur_amount", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_light_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "height", "u_height", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "CenterYPos", "u_center_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The rotation and the scale are doubles, 0.0 and 1.0, and the opacity is a percentage in an int.
// The position has no default and reads as (0, 0) without its pair.
constexpr D kDefaultsTransform[] = {{"rotate", 0.0, true}, {"scale", 1.0, true}, {"opacity", 100, false}};
// The opacity is read as an int and multiplied by 0.01, so 100 gives 1.0 and a key frame of 50
// gives 0.5. The rotation falls back to an int, so 30.5 is 30 without key frames, while the scale
// keeps its fraction. "pos_x" and "pos_y" fill one vector and fall back to the pair "offset".
constexpr R kReadsTransform[] = {
    {EVXGLVF_READ_KEYF, "rotate", "rotation", -1, EVXGLVF_READ_INT, "rotate", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "scale", "scale", -1, EVXGLVF_READ_DOUBLE, "scale", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "opacity", "Opacity", -1, EVXGLVF_READ_INT, "opacity", 0.01f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_x", "position", 0, EVXGLVF_READ_PAIRX, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "position", 1, EVXGLVF_READ_PAIRY, "offset", 1.0f, 0.0f, 0.0f}};
constexpr D kDefaultsTransparentScreen[] = {{"RotateAngle", 80, false}, {"offset", 500, false}, {"zoom", 100, false}, {"CenterXPos", 500, false}, {"CenterYPos", 500, false}, {"bShow", 1, false}, {"LineWidth", 2, false}, {"preset", 1, false}, {"Color1", 16777215, false}};
// "offset" is one int here. The line's width goes to u_thickness and its switch "bShow" to
// u_show_line; the centre keeps the word pos in its class names, u_center_x_pos and
// u_center_y_pos.
constexpr R kReadsTransparentScreen[] = {
    {EVXGLVF_READ_INT, "RotateAngle", "u_slope_angle", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "offset", "u_offset", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "zoom", "u_zoom_factor", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "CenterXPos", "u_center_x_pos", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "CenterYPos", "u_center_y_pos", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_line", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "LineWidth", "u_thickness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The mist is white, 50 strong and at a height of 500.
constexpr D kDefaultsTravelingMist[] = {{"intensity", 50, false}, {"speed", 5, false}, {"pos_y", 500, false}, {"intensity_02", 0, false}, {"Color1", 16777215, false}};
// "intensity_02" is u_luminance, 0 at the start. The frame's time moves the mist, so its course
// doesn't begin anew with the filter.
constexpr R kReadsTravelingMist[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity_02", "u_luminance", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Settings and colours start as in the first rising bokeh filter, (103, 58, 183) and (48, 63,
// 151), with a second speed of 5 and a vignette switch added.
constexpr D kDefaultsTrembling[] = {{"count", 50, false}, {"size", 5, false}, {"speed", 5, false}, {"intensity", 5, false}, {"speed.02", 5, false}, {"vignette", 0, false}, {"Color1", 12008039, false}, {"Color2", 9912112, false}};
// "speed" is the motion and "speed.02" the flickering. The time is the filter's, where the first
// rising bokeh filter uses the frame's, so equal settings needn't give equal pictures.
constexpr R kReadsTrembling[] = {
    {EVXGLVF_READ_INT, "count", "u_bokeh_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_bokeh_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed.02", "u_flickering_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "vignette", "u_vignette", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The rectangle is set by doubles, 0.25 and 0.25 for the place and 0.5 and 0.5 for the size. The
// two strokes run from 0 to 1000 as ints, so both are complete at first.
constexpr D kDefaultsTrimPath2StrokeRect[] = {{"pos_x", 0.25, true}, {"pos_y", 0.25, true}, {"width", 0.5, true}, {"height", 0.5, true}, {"RotateAngle", 0.0, true}, {"LineWidth", 200, false}, {"StartPos1", 0, false}, {"EndPos1", 1000, false}, {"StartPos2", 0, false}, {"EndPos2", 1000, false}, {"StrokeType", 1, false}, {"Color1", 16777215, false}};
// "pos_x" and "pos_y" go to u_center_x_pos and u_center_y_pos. Each stroke has a start and an end
// that can be key-framed in whole steps: moving EndPos1 from 0 to 1000 over the filter draws the
// first stroke, with 1000 steps to go through.
constexpr R kReadsTrimPath2StrokeRect[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_center_x_pos", -1, EVXGLVF_READ_DOUBLE, "pos_x", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_center_y_pos", -1, EVXGLVF_READ_DOUBLE, "pos_y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "width", "u_width", -1, EVXGLVF_READ_DOUBLE, "width", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "height", "u_height", -1, EVXGLVF_READ_DOUBLE, "height", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "RotateAngle", "u_rotate_angle", -1, EVXGLVF_READ_DOUBLE, "RotateAngle", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "LineWidth", "u_line_width", -1, EVXGLVF_READ_INT, "LineWidth", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "StartPos1", "u_start_pos1", -1, EVXGLVF_READ_INT, "StartPos1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "EndPos1", "u_end_pos1", -1, EVXGLVF_READ_INT, "EndPos1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "StartPos2", "u_start_pos2", -1, EVXGLVF_READ_INT, "StartPos2", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "EndPos2", "u_end_pos2", -1, EVXGLVF_READ_INT, "EndPos2", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "StrokeType", "u_stroke_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The circle starts at the same size and place as the magnifying glass, 0.5 and (0.359, 0.25), and
// has one stroke from 0 to 1000.
constexpr D kDefaultsTrimPathCircle[] = {{"size", 0.5, true}, {"pos_x", 0.359, true}, {"pos_y", 0.25, true}, {"RotateAngle", 0.0, true}, {"LineWidth", 200, false}, {"StartPos1", 0, false}, {"EndPos1", 1000, false}, {"Color1", 16777215, false}};
// With one stroke there is one pair of ends and no stroke type. The geometry uses float key frames
// with double fallbacks, and the line width and the ends use int key frames with int ones, so each
// default's type has to follow its read.
constexpr R kReadsTrimPathCircle[] = {
    {EVXGLVF_READ_KEYF, "size", "u_size", -1, EVXGLVF_READ_DOUBLE, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_DOUBLE, "pos_x", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_DOUBLE, "pos_y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "RotateAngle", "u_rotate_angle", -1, EVXGLVF_READ_DOUBLE, "RotateAngle", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "LineWidth", "u_line_width", -1, EVXGLVF_READ_INT, "LineWidth", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "StartPos1", "u_start_pos1", -1, EVXGLVF_READ_INT, "StartPos1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "EndPos1", "u_end_pos1", -1, EVXGLVF_READ_INT, "EndPos1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The line is a flat box, 0.5 wide and 0.1 high at (0.25, 0.45); all four would be 0 as ints.
constexpr D kDefaultsTrimPathLine[] = {{"width", 0.5, true}, {"height", 0.1, true}, {"pos_x", 0.25, true}, {"pos_y", 0.45, true}, {"RotateAngle", 0.0, true}, {"StartPos1", 0, false}, {"EndPos1", 1000, false}, {"Color1", 16777215, false}};
// The angle falls back to the int form here, where the circle and the rectangle fall back to a
// double, so without key frames 7.5 is read as 7. There is no line width, as "height" gives the
// thickness.
constexpr R kReadsTrimPathLine[] = {
    {EVXGLVF_READ_KEYF, "width", "u_width", -1, EVXGLVF_READ_DOUBLE, "width", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "height", "u_height", -1, EVXGLVF_READ_DOUBLE, "height", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_x", "u_center_x_pos", -1, EVXGLVF_READ_DOUBLE, "pos_x", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_center_y_pos", -1, EVXGLVF_READ_DOUBLE, "pos_y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "RotateAngle", "u_rotate_angle", -1, EVXGLVF_READ_INT, "RotateAngle", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "StartPos1", "u_start_pos1", -1, EVXGLVF_READ_INT, "StartPos1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "EndPos1", "u_end_pos1", -1, EVXGLVF_READ_INT, "EndPos1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// White, 11882815 = (63, 81, 181) and black are the three tones, and both extra thresholds start
// at 0.
constexpr D kDefaultsTritone[] = {{"threshold", 50, false}, {"White.Threshold", 0, false}, {"Black.Threshold", 0, false}, {"Color1", 16777215, false}, {"Color2", 11882815, false}, {"Color3", 0, false}};
// "White.Threshold" and "Black.Threshold" become u_max_white_threshold and u_max_black_threshold,
// so they are upper limits by the class's naming. The colours are sent in the order of their
// numbers.
constexpr R kReadsTritone[] = {
    {EVXGLVF_READ_INT, "threshold", "u_threshold", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "White.Threshold", "u_max_white_threshold", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Black.Threshold", "u_max_black_threshold", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color3", "u_color3", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Amount, size and speed are doubles because they can be key-framed as floats; the switches and
// the seed are ints. Both directions are on at first.
constexpr D kDefaultsTurbulentDisplace[] = {{"UV.Wrap", 0, false}, {"Horizontal", 1, false}, {"vertical", 1, false}, {"Stop.Motion", 0, false}, {"Random.Seed", 0, false}, {"amount", 20, true}, {"size", 60, true}, {"speed", 25, true}};
// The speed itself can be key-framed, together with a clip time that moves in steps of 1/25 s.
// "UV.Wrap" is shortened to u_wrap. "Stop.Motion" is sent as a switch and doesn't stop iTime in
// this row.
constexpr R kReadsTurbulentDisplace[] = {
    {EVXGLVF_READ_KEYF, "amount", "u_amount", -1, EVXGLVF_READ_DOUBLE, "amount", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "size", "u_size", -1, EVXGLVF_READ_DOUBLE, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "speed", "u_speed", -1, EVXGLVF_READ_DOUBLE, "speed", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "UV.Wrap", "u_wrap", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Horizontal", "u_horizontal", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "vertical", "u_vertical", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Stop.Motion", "u_stop_motion", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Random.Seed", "u_random_seed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The glitch and alpha switches are off; the noise is 20 in size at a strength of 50.
constexpr D kDefaultsTVNoise[] = {{"intensity", 50, false}, {"size", 20, false}, {"bShow", 0, false}, {"Alpha.Applied", 0, false}};
// "bShow" is the glitch, u_glitch. Size and time are read last, which makes no difference, as no
// read uses the result of another.
constexpr R kReadsTVNoise[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_noise_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_glitch", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 = 14193614 is 0xD893CE: red 206, green 147, blue 216.
constexpr D kDefaultsUFO[] = {{"intensity", 50, false}, {"speed", 5, false}, {"Color1", 14193614, false}};
// Three settings and the frame's time, without the requested size.
constexpr R kReadsUFO[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 is white and Color2 = 15963681 is 0xF39621: red 33, green 150, blue 243, a blue.
constexpr D kDefaultsUnderWater01[] = {{"pos_x", 500, false}, {"intensity", 50, false}, {"speed", 5, false}, {"Color1", 16777215, false}, {"Color2", 15963681, false}};
// The horizontal place of 500 is passed as a whole number; there is no vertical one. The frame's
// time drives the speed of 5.
constexpr R kReadsUnderWater01[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Strength, speed and a white colour, without the place and the second colour of the first
// variant.
constexpr D kDefaultsUnderWater02[] = {{"intensity", 50, false}, {"speed", 5, false}, {"Color1", 16777215, false}};
// These reads are a subset of those of the first underwater filter, so settings of that filter can
// be applied here and the extra ones have no reader.
constexpr R kReadsUnderWater02[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FRAME, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Brightness and contrast both start at 0, the neutral middle of a signed scale.
constexpr D kDefaultsUnmult[] = {{"brightness", 0, false}, {"contrast", 0, false}};
// The properties and class values have the same names as in the brightness and contrast filter, so
// the row differs from that one in its identifier and its class.
constexpr R kReadsUnmult[] = {
    {EVXGLVF_READ_INT, "brightness", "u_brightness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "contrast", "u_contrast", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// A threshold of 10 with a softness of 1 is added to the first variant, and two switches, both
// off.
constexpr D kDefaultsUnmult02[] = {{"brightness", 0, false}, {"contrast", 0, false}, {"threshold", 10, false}, {"softness", 1, false}, {"invert", 0, false}, {"Remove.White", 0, false}};
// "invert" and "Remove.White" are separate switches and may both be on; the row passes the
// combination without checking it.
constexpr R kReadsUnmult02[] = {
    {EVXGLVF_READ_INT, "brightness", "u_brightness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "contrast", "u_contrast", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "threshold", "u_threshold", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "softness", "u_softness", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Remove.White", "u_remove_white", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Two signed amounts, 0 at first.
constexpr D kDefaultsVibrance[] = {{"vibrance", 0, false}, {"saturation", 0, false}};
// Vibrance and saturation arrive as ints. The same two properties are in the three-colour overlay
// under the same class names.
constexpr R kReadsVibrance[] = {
    {EVXGLVF_READ_INT, "vibrance", "u_vibrance", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "saturation", "u_saturation", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Three tiles, a bezel strength of 1 and the flat switch off.
constexpr D kDefaultsVideoWall01[] = {{"count", 3, false}, {"Bezel.Intensity", 1, false}, {"Flat.Pannel", 0, false}};
// "Flat.Pannel" and u_flat_pannel share their spelling with the class and with stored settings, so
// neither may be altered alone. "Bezel.Intensity" is plainly u_intensity.
constexpr R kReadsVideoWall01[] = {
    {EVXGLVF_READ_INT, "count", "u_tile_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Bezel.Intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Flat.Pannel", "u_flat_pannel", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Five tiles, and nothing else to set.
constexpr D kDefaultsVideoWall02[] = {{"count", 5, false}};
// The count is the sole setting; the requested size lets the class divide the picture.
constexpr R kReadsVideoWall02[] = {
    {EVXGLVF_READ_INT, "count", "u_tile_count", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Color1 is black and Color2 = 3682854 is 0x383226: red 38, green 50, blue 56. The centre is at
// (500, 500) and the ellipse switch starts on, unlike in the halo filters.
constexpr D kDefaultsVignetteCircle[] = {{"radius", 75, false}, {"intensity", 75, false}, {"pos_x", 500, false}, {"pos_y", 500, false}, {"ellipse", 1, false}, {"Color1", 0, false}, {"Color2", 3682854, false}};
// "intensity" is the blur of the edge, u_blur_intensity. Centre, radius and blur are whole numbers
// passed as they are, so the centre arrives as 500 and not as 0.5.
constexpr R kReadsVignetteCircle[] = {
    {EVXGLVF_READ_INT, "radius", "u_radius", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_blur_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "ellipse", "u_use_ellipse", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The sixteen colours are packed alike, for instance 4708593 = (241, 216, 71) and 3816178 = (242,
// 58, 58), which serves as both the second and the last. The index counts from 1.
constexpr D kDefaultsWarhol[] = {{"threshold", 50, false}, {"bShow", 0, false}, {"index", 1, false}, {"Transparency.Applied", 1, false}, {"Color1", 4708593, false}, {"Color2", 3816178, false}, {"Color3", 0, false}, {"Color4", 12301297, false}, {"Color5", 2541052, false}, {"Color6", 10792960, false}, {"Color7", 16245772, false}, {"Color8", 1892343, false}, {"Color9", 14951024, false}, {"Color10", 12767149, false}, {"Color11", 9805135, false}, {"Color12", 13008977, false}, {"Color13", 13074513, false}, {"Color14", 8621049, false}, {"Color15", 6540664, false}, {"Color16", 3816178, false}};
// The index is lowered by one, so the default 1 reaches the class as 0 and 4 as 3; a caller counts
// from 1 and the class from 0. "bShow" is u_single. The value isn't clamped, so an index of 0
// would arrive as -1.
constexpr R kReadsWarhol[] = {
    {EVXGLVF_READ_INT, "threshold", "u_threshold", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_single", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INTM1, "index", "u_index", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Transparency.Applied", "u_transparency_applied", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color3", "u_color3", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color4", "u_color4", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color5", "u_color5", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color6", "u_color6", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color7", "u_color7", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color8", "u_color8", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color9", "u_color9", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color10", "u_color10", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color11", "u_color11", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color12", "u_color12", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color13", "u_color13", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color14", "u_color14", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color15", "u_color15", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color16", "u_color16", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// "position1" is one int of 40 here, and not a pair as in the corner filters.
constexpr D kDefaultsWaterReflection[] = {{"intensity", 50, false}, {"frequency", 20, false}, {"amplitude", 10, false}, {"position1", 40, false}, {"Color1", 0, false}};
// The place becomes u_position, without its number. The filter's time moves the ripples, but no
// speed is read: frequency and amplitude are the settings of the motion.
constexpr R kReadsWaterReflection[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "frequency", "u_frequency", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "amplitude", "u_amplitude", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "position1", "u_position", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The frequency is the one double. "Position.Offset" is an int here, where the inset filter reads
// a pair of floats under that name. Neither "size" nor "offset" has a default.
constexpr D kDefaultsWave01[] = {{"amplitude", 5, false}, {"speed", 10, false}, {"Position.Offset", 0, false}, {"vertical", 0, false}, {"Fixed.End", 0, false}, {"Wobble", 0, false}, {"frequency", 10, true}};
// Two offsets are kept apart: "Position.Offset" goes to u_offset as an int, and the pair "offset"
// times 1000 to u_pos_x and u_pos_y. The frequency is stored as u_frequence, spelt as the class
// has it.
constexpr R kReadsWave01[] = {
    {EVXGLVF_READ_INT, "amplitude", "u_amplitude", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Position.Offset", "u_offset", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "vertical", "u_vertical", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Fixed.End", "u_fixed_end", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Wobble", "u_wobble", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "frequency", "u_frequence", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIR1000X, "offset", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIR1000Y, "offset", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// A slower wave of speed 1 with a larger amplitude of 50; the frequency is again a double, here 5.
constexpr D kDefaultsWave02[] = {{"amplitude", 50, false}, {"speed", 1, false}, {"vertical", 0, false}, {"invert", 0, false}, {"frequency", 5, true}};
// "size" goes to u_rect_size, not to u_size as in the first wave filter. The place is the pair
// times 1000, so (0.1, 0.1) gives 100 and 100, and an absent pair gives 0, as this row has no
// hook.
constexpr R kReadsWave02[] = {
    {EVXGLVF_READ_INT, "amplitude", "u_amplitude", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "speed", "u_speed", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_rect_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "vertical", "u_vertical", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "frequency", "u_frequence", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIR1000X, "offset", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIR1000Y, "offset", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Strength and amplitude start at 50 and the wrapping on, unlike in the turbulent filter, where
// "UV.Wrap" starts at 0.
constexpr D kDefaultsWavelet[] = {{"intensity", 50, false}, {"amplitude", 50, false}, {"UV.Wrap", 1, false}};
// "intensity" is u_windy_intensity, a name shared with the two flag filters. The clip's time is
// passed without a speed.
constexpr R kReadsWavelet[] = {
    {EVXGLVF_READ_INT, "intensity", "u_windy_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "amplitude", "u_amplitude", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "UV.Wrap", "u_wrap", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// Size 80, animated, with a wind of 20. The place has no default in this list; the row's hook
// takes care of the absent pair.
constexpr D kDefaultsWavingFlag01[] = {{"intensity", 20, false}, {"size", 80, false}, {"vertical", 0, false}, {"animated", 1, false}};
// The place is the pair times 1000, but this row has the flag hook: without "offset" both values
// are 100 and not 0. A pair of (0, 0) that has been set still gives 0, so an absent pair and a
// zero one differ here.
constexpr R kReadsWavingFlag01[] = {
    {EVXGLVF_READ_INT, "intensity", "u_windy_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_rect_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "vertical", "u_vertical", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "animated", "u_animated", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIR1000X, "offset", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIR1000Y, "offset", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// A stronger wind of 50 and an amplitude are what the second flag adds to the first.
constexpr D kDefaultsWavingFlag02[] = {{"intensity", 50, false}, {"size", 80, false}, {"vertical", 0, false}, {"animated", 1, false}, {"amplitude", 50, false}};
// The hook applies to this row as well, so an absent "offset" gives 100 and 100, which a pair of
// (0.1, 0.1) would give too. The amplitude and the requested size are the two reads that the first
// flag doesn't have.
constexpr R kReadsWavingFlag02[] = {
    {EVXGLVF_READ_INT, "intensity", "u_windy_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_rect_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "vertical", "u_vertical", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "animated", "u_animated", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "amplitude", "u_amplitude", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIR1000X, "offset", "u_pos_x", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIR1000Y, "offset", "u_pos_y", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_CLIP, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The temperature is a whole number of kelvin, 6600 at first, with a strength of 90; the tints and
// the contrast are 0.
constexpr D kDefaultsWhiteBalance[] = {{"kelvin_temp", 6600, false}, {"WB_tint_Q", 0, false}, {"WB_tint_I", 0, false}, {"contrast", 0, false}, {"temperature_intensity", 90, false}};
// Here properties and class values have the same names apart from the prefix. The capitals in
// "WB_tint_Q" and "WB_tint_I" are part of them.
constexpr R kReadsWhiteBalance[] = {
    {EVXGLVF_READ_INT, "kelvin_temp", "u_kelvin_temp", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "WB_tint_Q", "u_WB_tint_Q", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "WB_tint_I", "u_WB_tint_I", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "contrast", "u_contrast", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "temperature_intensity", "u_temperature_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The reference colour is white and the pick mode off; a colour takes the place of the temperature
// of the first variant.
constexpr D kDefaultsWhiteBalance02[] = {{"Color.Pick.Mode", 0, false}, {"WB_tint_Q", 0, false}, {"WB_tint_I", 0, false}, {"contrast", 0, false}, {"Color1", 16777215, false}};
// "Color.Pick.Mode" goes to u_color_pick_mode, as in the chroma keys. The tints and the contrast
// are read as in the first white balance filter, so they can be carried over.
constexpr R kReadsWhiteBalance02[] = {
    {EVXGLVF_READ_INT, "Color.Pick.Mode", "u_color_pick_mode", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "WB_tint_Q", "u_WB_tint_Q", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "WB_tint_I", "u_WB_tint_I", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "contrast", "u_contrast", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// The repeat is on at first, and the duration is a double of 1 s.
constexpr D kDefaultsWiggle[] = {{"type", 0, false}, {"size", 50, false}, {"intensity", 100, false}, {"repeat", 1, false}, {"enter.effect.duration", 1, true}};
// The time is the plain filter time next to the filter's length and the effect's duration. With
// repeat on, how the time is folded into the duration is left to the class, as iTime simply goes
// on growing.
constexpr R kReadsWiggle[] = {
    {EVXGLVF_READ_INT, "type", "u_wiggle_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "size", "u_size", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "intensity", "u_intensity", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "repeat", "u_repeat", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_FILTER, nullptr, "iTime", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
// A zoom of 100 with the border shown; the direction 3 is the fixed point of the zoom, as its read
// shows.
constexpr D kDefaultsZoomRect[] = {{"zoom", 100, false}, {"direction.type", 3, false}, {"bShow", 1, false}, {"type", 1, false}};
// The area can be key-framed as four floats and falls back to the halves of "offset" and "size";
// the zoom is a key-frame int. "direction.type" is u_fixed_pos_type here, a place that stays put
// and not a direction.
constexpr R kReadsZoomRect[] = {
    {EVXGLVF_READ_KEYI, "zoom", "u_zoom", -1, EVXGLVF_READ_INT, "zoom", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_PAIRX, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_PAIRY, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "width", "u_width", -1, EVXGLVF_READ_PAIRX, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "height", "u_height", -1, EVXGLVF_READ_PAIRY, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "direction.type", "u_fixed_pos_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_show_border", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "type", "u_shape_type", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution", -1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};

// Each row ties an identifier and a class number to its two arrays. The counts are written by hand
// and have to equal the lengths of the arrays: a smaller one drops the last entries without a
// word, and a larger one makes the spans run past the end. A row without defaults gives nullptr
// and 0. The class numbers don't follow the order of the rows, so a new row needs its own number
// and not the next one.
constexpr STVXGLVF_FILTER_ROW kRows[] = {
    {"VXGLVF.Beautify.01", 69, kDefaultsBeautify01, 2, kReadsBeautify01, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Beautify.02", 70, kDefaultsBeautify02, 1, kReadsBeautify02, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Bezier.Warp", 307, kDefaultsBezierWarp, 4, kReadsBezierWarp, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Billboard", 58, kDefaultsBillboard, 1, kReadsBillboard, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Blinking.01", 104, kDefaultsBlinking01, 4, kReadsBlinking01, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Blinking.02", 130, kDefaultsBlinking02, 2, kReadsBlinking02, 3, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Bloom", 83, kDefaultsBloom, 2, kReadsBloom, 3, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Blur", 45, kDefaultsBlur, 1, kReadsBlur, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Blur.Collects", 47, kDefaultsBlurCollects, 4, kReadsBlurCollects, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Bokeh.Blur", 272, kDefaultsBokehBlur, 3, kReadsBokehBlur, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.brightness", 8, kDefaultsBrightness, 1, kReadsBrightness, 1, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Brightness.N.Contrast", 52, kDefaultsBrightnessNContrast, 2, kReadsBrightnessNContrast, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Brilliant", 107, kDefaultsBrilliant, 6, kReadsBrilliant, 8, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Bump.Mapping.Grunge", 77, kDefaultsBumpMappingGrunge, 5, kReadsBumpMappingGrunge, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Bump.Mapping.Grunge.02", 78, kDefaultsBumpMappingGrunge02, 8, kReadsBumpMappingGrunge02, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Bump.Mapping.Seamless", 79, kDefaultsBumpMappingSeamless, 6, kReadsBumpMappingSeamless, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Cartoon.01", 64, kDefaultsCartoon01, 3, kReadsCartoon01, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Cartoon.02", 65, kDefaultsCartoon02, 2, kReadsCartoon02, 3, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Cartoon.03", 230, kDefaultsCartoon03, 5, kReadsCartoon03, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Cartoon.04", 231, kDefaultsCartoon04, 1, kReadsCartoon04, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Cartoon.Edge", 229, kDefaultsCartoonEdge, 3, kReadsCartoonEdge, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Checkerboard.Fade", 304, kDefaultsCheckerboardFade, 4, kReadsCheckerboardFade, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Chromakey.01", 91, kDefaultsChromakey01, 5, kReadsChromakey01, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Chromakey.02", 92, kDefaultsChromakey02, 4, kReadsChromakey02, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Circular.Sector", 308, kDefaultsCircularSector, 7, kReadsCircularSector, 8, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Colorama", 265, kDefaultsColorama, 25, kReadsColorama, 25, EVXGLVF_FHOOK_COLORAMA},
    {"VXGLVF.Color.Balance", 53, kDefaultsColorBalance, 10, kReadsColorBalance, 10, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Color.Levels", 37, kDefaultsColorLevels, 5, kReadsColorLevels, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Color.Lookup.Table", 66, kDefaultsColorLookupTable, 4, kReadsColorLookupTable, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Colormap", 266, kDefaultsColormap, 7, kReadsColormap, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Color.Monochrome", 43, kDefaultsColorMonochrome, 2, kReadsColorMonochrome, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Comic.Halftone", 223, kDefaultsComicHalftone, 10, kReadsComicHalftone, 11, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Concentrated.Line", 82, kDefaultsConcentratedLine, 5, kReadsConcentratedLine, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Concentrated.Line.02", 227, nullptr, 0, kReadsConcentratedLine02, 8, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Concentric.Circle.4", 122, kDefaultsConcentricCircle4, 8, kReadsConcentricCircle4, 11, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Crop.4Points", 88, nullptr, 0, kReadsCrop4Points, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Crop.4Points.Mask", 197, kDefaultsCrop4PointsMask, 1, kReadsCrop4PointsMask, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Crop.Circle", 89, kDefaultsCropCircle, 1, kReadsCropCircle, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Crop.Circle.Mask", 196, kDefaultsCropCircleMask, 5, kReadsCropCircleMask, 10, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Crop.Rect", 90, kDefaultsCropRect, 4, kReadsCropRect, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Crop.Rect.Mask", 129, kDefaultsCropRectMask, 3, kReadsCropRectMask, 8, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Crop.Rounded.Rect.Mask", 309, kDefaultsCropRoundedRectMask, 10, kReadsCropRoundedRectMask, 15, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Crop.Scale", 108, kDefaultsCropScale, 4, kReadsCropScale, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Crop.Star.Mask", 310, kDefaultsCropStarMask, 8, kReadsCropStarMask, 13, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Crosshatch", 305, kDefaultsCrosshatch, 5, kReadsCrosshatch, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.CRT.Turn.Off", 41, kDefaultsCRTTurnOff, 1, kReadsCRTTurnOff, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Cube", 269, kDefaultsCube, 10, kReadsCube, 12, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Cylinder", 301, kDefaultsCylinder, 10, kReadsCylinder, 12, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.De.Logo", 233, kDefaultsDeLogo, 2, kReadsDeLogo, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.De.Noise", 96, kDefaultsDeNoise, 2, kReadsDeNoise, 3, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.De.Noise.02", 234, kDefaultsDeNoise02, 1, kReadsDeNoise02, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.diagonal.slope.sliding.01", 31, kDefaultsDiagonalslopesliding01, 12, kReadsDiagonalslopesliding01, 14, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.diagonal.slope.sliding.02", 32, kDefaultsDiagonalslopesliding02, 11, kReadsDiagonalslopesliding02, 13, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.diagonal.slope.sliding.03", 33, kDefaultsDiagonalslopesliding03, 7, kReadsDiagonalslopesliding03, 8, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Directional.Blur", 267, kDefaultsDirectionalBlur, 2, kReadsDirectionalBlur, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Doorway", 102, kDefaultsDoorway, 4, kReadsDoorway, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Drop.Shadow", 213, kDefaultsDropShadow, 4, kReadsDropShadow, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Duotone", 56, kDefaultsDuotone, 4, kReadsDuotone, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Emboss.01", 50, kDefaultsEmboss01, 5, kReadsEmboss01, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Emboss.02", 51, kDefaultsEmboss02, 5, kReadsEmboss02, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Emboss.03", 232, kDefaultsEmboss03, 1, kReadsEmboss03, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Explosive.Turbulent.Noise", 246, kDefaultsExplosiveTurbulentNoise, 9, kReadsExplosiveTurbulentNoise, 11, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Exposure", 55, kDefaultsExposure, 1, kReadsExposure, 1, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Fade.In.From.Color", 200, kDefaultsFadeInFromColor, 3, kReadsFadeInFromColor, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Fade.In.To.Color", 201, kDefaultsFadeInToColor, 3, kReadsFadeInToColor, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Falling.Down.Bokeh", 116, kDefaultsFallingDownBokeh, 5, kReadsFallingDownBokeh, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Far.and.Near", 123, kDefaultsFarandNear, 8, kReadsFarandNear, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Fill.Color", 258, kDefaultsFillColor, 4, kReadsFillColor, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Flame", 261, kDefaultsFlame, 3, kReadsFlame, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Flip", 4, kDefaultsFlip, 1, kReadsFlip, 1, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Flip.Roll", 103, kDefaultsFlipRoll, 7, kReadsFlipRoll, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Flying.Petals", 80, kDefaultsFlyingPetals, 7, kReadsFlyingPetals, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Fractal.Noise", 263, kDefaultsFractalNoise, 20, kReadsFractalNoise, 22, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Garland.01", 106, kDefaultsGarland01, 5, kReadsGarland01, 8, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Gauss", 198, kDefaultsGauss, 5, kReadsGauss, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Glitch.01", 99, kDefaultsGlitch01, 2, kReadsGlitch01, 3, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Glitch.02", 100, kDefaultsGlitch02, 5, kReadsGlitch02, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Glitch.03", 101, kDefaultsGlitch03, 5, kReadsGlitch03, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Glitch.04", 242, kDefaultsGlitch04, 4, kReadsGlitch04, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Glow", 247, kDefaultsGlow, 5, kReadsGlow, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Gradation.Rect", 119, kDefaultsGradationRect, 6, kReadsGradationRect, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.grayscale", 7, kDefaultsGrayscale, 2, kReadsGrayscale, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Grid.Flip.Fade", 303, kDefaultsGridFlipFade, 4, kReadsGridFlipFade, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Grunge.Vignette", 212, kDefaultsGrungeVignette, 4, kReadsGrungeVignette, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Halftone", 222, kDefaultsHalftone, 4, kReadsHalftone, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Halo", 121, kDefaultsHalo, 9, kReadsHalo, 11, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Halo.02", 236, kDefaultsHalo02, 9, kReadsHalo02, 20, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Heart.Beat", 215, kDefaultsHeartBeat, 4, kReadsHeartBeat, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Hue.Saturation.Brightness", 44, kDefaultsHueSaturationBrightness, 3, kReadsHueSaturationBrightness, 3, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Impasto", 228, kDefaultsImpasto, 2, kReadsImpasto, 3, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Ink.Splatter", 94, kDefaultsInkSplatter, 7, kReadsInkSplatter, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Inner.Glow", 252, kDefaultsInnerGlow, 6, kReadsInnerGlow, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Invert", 48, kDefaultsInvert, 1, kReadsInvert, 1, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Isolate", 49, kDefaultsIsolate, 4, kReadsIsolate, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Isolate.Mask", 255, kDefaultsIsolateMask, 6, kReadsIsolateMask, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Jigsaw.Puzzle", 306, kDefaultsJigsawPuzzle, 3, kReadsJigsawPuzzle, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Leter.Box", 118, kDefaultsLeterBox, 7, kReadsLeterBox, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Lift.Gain.Gamma", 54, kDefaultsLiftGainGamma, 3, kReadsLiftGainGamma, 3, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Light.Leak", 248, kDefaultsLightLeak, 18, kReadsLightLeak, 19, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Luminance", 72, kDefaultsLuminance, 1, kReadsLuminance, 1, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Magic.Particles", 111, kDefaultsMagicParticles, 14, kReadsMagicParticles, 16, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Magnifying.Glass", 241, kDefaultsMagnifyingGlass, 4, kReadsMagnifyingGlass, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Make.Border", 132, kDefaultsMakeBorder, 4, kReadsMakeBorder, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.mirror", 5, kDefaultsMirror, 2, kReadsMirror, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Mosaic", 57, kDefaultsMosaic, 1, kReadsMosaic, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Multilevel.Threshold", 42, kDefaultsMultilevelThreshold, 3, kReadsMultilevelThreshold, 3, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Neon.01", 134, kDefaultsNeon01, 3, kReadsNeon01, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Neon.02", 135, kDefaultsNeon02, 4, kReadsNeon02, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Noise.Fade", 220, kDefaultsNoiseFade, 4, kReadsNoiseFade, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Noise.Film.Grain", 95, kDefaultsNoiseFilmGrain, 3, kReadsNoiseFilmGrain, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Noise.Vignette", 251, kDefaultsNoiseVignette, 5, kReadsNoiseVignette, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Old.TV", 217, kDefaultsOldTV, 13, kReadsOldTV, 15, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Old.Video", 59, kDefaultsOldVideo, 8, kReadsOldVideo, 10, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Out.Focus", 86, kDefaultsOutFocus, 4, kReadsOutFocus, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Overlap", 243, kDefaultsOverlap, 11, kReadsOverlap, 15, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Overlay.2Color.Linear", 124, kDefaultsOverlay2ColorLinear, 7, kReadsOverlay2ColorLinear, 8, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Overlay.2Color.Radial", 125, kDefaultsOverlay2ColorRadial, 9, kReadsOverlay2ColorRadial, 10, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Overlay.3Color.Linear", 126, kDefaultsOverlay3ColorLinear, 9, kReadsOverlay3ColorLinear, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Overlay.3Color.Radial", 127, kDefaultsOverlay3ColorRadial, 16, kReadsOverlay3ColorRadial, 17, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Page.Curl", 240, kDefaultsPageCurl, 3, kReadsPageCurl, 8, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Page.Peel", 239, kDefaultsPagePeel, 2, kReadsPagePeel, 11, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.particle.confetti", 27, kDefaultsParticleconfetti, 5, kReadsParticleconfetti, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.particle.float_shape", 29, kDefaultsParticlefloatshape, 14, kReadsParticlefloatshape, 16, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.particle.float_shape.02", 30, kDefaultsParticlefloatshape02, 12, kReadsParticlefloatshape02, 14, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Pass.By.01", 260, kDefaultsPassBy01, 7, kReadsPassBy01, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Passing.Bokeh", 110, kDefaultsPassingBokeh, 7, kReadsPassingBokeh, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Pendulum", 216, kDefaultsPendulum, 4, kReadsPendulum, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Perlin.Water.Color", 93, kDefaultsPerlinWaterColor, 7, kReadsPerlinWaterColor, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Perspective.4Pos", 61, kDefaultsPerspective4Pos, 1, kReadsPerspective4Pos, 10, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.PIP", 244, kDefaultsPIP, 5, kReadsPIP, 10, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.PIP.Aspect", 245, kDefaultsPIPAspect, 4, kReadsPIPAspect, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Posterize", 97, kDefaultsPosterize, 1, kReadsPosterize, 1, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Radial", 207, kDefaultsRadial, 12, kReadsRadial, 14, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Rain.01", 67, kDefaultsRain01, 6, kReadsRain01, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Rain.02", 68, kDefaultsRain02, 6, kReadsRain02, 8, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Rain.Drops", 39, kDefaultsRainDrops, 3, kReadsRainDrops, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Rect.Circle.Mask", 85, kDefaultsRectCircleMask, 5, kReadsRectCircleMask, 10, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.RGB.Noise", 60, kDefaultsRGBNoise, 2, kReadsRGBNoise, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Rising.Bokeh.01", 114, kDefaultsRisingBokeh01, 6, kReadsRisingBokeh01, 8, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Rising.Bokeh.02", 115, kDefaultsRisingBokeh02, 6, kReadsRisingBokeh02, 8, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Rotoscope", 218, kDefaultsRotoscope, 3, kReadsRotoscope, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Roughen.Edge", 257, kDefaultsRoughenEdge, 5, kReadsRoughenEdge, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Scan.Line", 131, kDefaultsScanLine, 2, kReadsScanLine, 3, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Scatter", 249, kDefaultsScatter, 3, kReadsScatter, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.screen.4screen", 28, kDefaultsScreen4screen, 4, kReadsScreen4screen, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Screen.Flicker", 105, kDefaultsScreenFlicker, 2, kReadsScreenFlicker, 3, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.sepia", 6, kDefaultsSepia, 3, kReadsSepia, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Shake", 214, kDefaultsShake, 2, kReadsShake, 3, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Shake.02", 221, kDefaultsShake02, 3, kReadsShake02, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Sharpen", 46, kDefaultsSharpen, 1, kReadsSharpen, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Shock.Wave", 273, kDefaultsShockWave, 6, kReadsShockWave, 8, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Skin.Tone", 74, kDefaultsSkinTone, 4, kReadsSkinTone, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Snow.01", 62, kDefaultsSnow01, 5, kReadsSnow01, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Snow.02", 63, kDefaultsSnow02, 7, kReadsSnow02, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Space.01", 202, kDefaultsSpace01, 3, kReadsSpace01, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Space.02", 203, kDefaultsSpace02, 7, kReadsSpace02, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Sparks.From.Fire", 117, kDefaultsSparksFromFire, 4, kReadsSparksFromFire, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Sphere", 268, kDefaultsSphere, 14, kReadsSphere, 16, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Spurting.Heart", 113, kDefaultsSpurtingHeart, 12, kReadsSpurtingHeart, 14, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Stretch", 270, kDefaultsStretch, 6, kReadsStretch, 8, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Stretching.Fade", 302, kDefaultsStretchingFade, 4, kReadsStretchingFade, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Stripes.01", 208, kDefaultsStripes01, 4, kReadsStripes01, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Stripes.02", 209, kDefaultsStripes02, 4, kReadsStripes02, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Swirl.Fade", 312, kDefaultsSwirlFade, 2, kReadsSwirlFade, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Tint", 71, kDefaultsTint, 3, kReadsTint, 3, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Tonemap", 226, kDefaultsTonemap, 8, kReadsTonemap, 8, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Toning", 235, kDefaultsToning, 10, kReadsToning, 11, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Toy.Camera", 87, kDefaultsToyCamera, 4, kReadsToyCamera, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Transform", 22, kDefaultsTransform, 3, kReadsTransform, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Transparent.Screen", 81, kDefaultsTransparentScreen, 9, kReadsTransparentScreen, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Traveling.Mist", 120, kDefaultsTravelingMist, 5, kReadsTravelingMist, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Trembling", 109, kDefaultsTrembling, 8, kReadsTrembling, 10, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.TrimPath.2Stroke.Rect", 35, kDefaultsTrimPath2StrokeRect, 12, kReadsTrimPath2StrokeRect, 13, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.TrimPath.Circle", 36, kDefaultsTrimPathCircle, 8, kReadsTrimPathCircle, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.TrimPath.Line", 34, kDefaultsTrimPathLine, 8, kReadsTrimPathLine, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Tritone", 254, kDefaultsTritone, 6, kReadsTritone, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Turbulent.Displace", 271, kDefaultsTurbulentDisplace, 8, kReadsTurbulentDisplace, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.TV.Noise", 219, kDefaultsTVNoise, 4, kReadsTVNoise, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.UFO", 206, kDefaultsUFO, 3, kReadsUFO, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Under.Water.01", 204, kDefaultsUnderWater01, 5, kReadsUnderWater01, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Under.Water.02", 205, kDefaultsUnderWater02, 3, kReadsUnderWater02, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Unmult", 253, kDefaultsUnmult, 2, kReadsUnmult, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Unmult.02", 256, kDefaultsUnmult02, 6, kReadsUnmult02, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Vibrance", 73, kDefaultsVibrance, 2, kReadsVibrance, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Video.Wall.01", 75, kDefaultsVideoWall01, 3, kReadsVideoWall01, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Video.Wall.02", 76, kDefaultsVideoWall02, 1, kReadsVideoWall02, 2, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Vignette.Circle", 112, kDefaultsVignetteCircle, 7, kReadsVignetteCircle, 8, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Warhol", 84, kDefaultsWarhol, 20, kReadsWarhol, 20, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Water.Reflection", 133, kDefaultsWaterReflection, 5, kReadsWaterReflection, 6, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Wave.01", 237, kDefaultsWave01, 7, kReadsWave01, 11, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Wave.02", 238, kDefaultsWave02, 5, kReadsWave02, 9, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Wavelet", 225, kDefaultsWavelet, 3, kReadsWavelet, 4, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Waving.Flag.01", 128, kDefaultsWavingFlag01, 4, kReadsWavingFlag01, 7, EVXGLVF_FHOOK_FLAGPOS},
    {"VXGLVF.Waving.Flag.02", 224, kDefaultsWavingFlag02, 5, kReadsWavingFlag02, 9, EVXGLVF_FHOOK_FLAGPOS},
    {"VXGLVF.White.Balance", 38, kDefaultsWhiteBalance, 5, kReadsWhiteBalance, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.White.Balance.02", 210, kDefaultsWhiteBalance02, 5, kReadsWhiteBalance02, 5, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Wiggle", 250, kDefaultsWiggle, 5, kReadsWiggle, 7, EVXGLVF_FHOOK_NONE},
    {"VXGLVF.Zoom.Rect", 98, kDefaultsZoomRect, 4, kReadsZoomRect, 9, EVXGLVF_FHOOK_NONE},
};

// The filter list in registration order.
constexpr const char* kOrder[] = {
    "VXGLVF.Flip", "VXGLVF.mirror", "VXGLVF.sepia", "VXGLVF.brightness",
    "VXGLVF.grayscale", "VXGLVF.Saturation", "VXGLVF.Transform", "VXGLVF.particle.confetti",
    "VXGLVF.screen.4screen", "VXGLVF.particle.float_shape", "VXGLVF.particle.float_shape.02", "VXGLVF.diagonal.slope.sliding.01",
    "VXGLVF.diagonal.slope.sliding.02", "VXGLVF.diagonal.slope.sliding.03", "VXGLVF.TrimPath.Line", "VXGLVF.TrimPath.2Stroke.Rect",
    "VXGLVF.TrimPath.Circle", "VXGLVF.Color.Levels", "VXGLVF.White.Balance", "VXGLVF.White.Balance.02",
    "VXGLVF.Rain.Drops", "VXGLVF.Shape.Mask.Blur", "VXGLVF.CRT.Turn.Off", "VXGLVF.Multilevel.Threshold",
    "VXGLVF.Color.Monochrome", "VXGLVF.Hue.Saturation.Brightness", "VXGLVF.Blur", "VXGLVF.Sharpen",
    "VXGLVF.Blur.Collects", "VXGLVF.Invert", "VXGLVF.Isolate", "VXGLVF.Emboss.01",
    "VXGLVF.Emboss.02", "VXGLVF.Emboss.03", "VXGLVF.Brightness.N.Contrast", "VXGLVF.Color.Balance",
    "VXGLVF.Lift.Gain.Gamma", "VXGLVF.Exposure", "VXGLVF.Duotone", "VXGLVF.Mosaic",
    "VXGLVF.Billboard", "VXGLVF.Old.Video", "VXGLVF.RGB.Noise", "VXGLVF.Perspective.4Pos",
    "VXGLVF.Snow.01", "VXGLVF.Snow.02", "VXGLVF.Cartoon.01", "VXGLVF.Cartoon.02",
    "VXGLVF.Cartoon.03", "VXGLVF.Cartoon.04", "VXGLVF.Color.Lookup.Table", "VXGLVF.Rain.01",
    "VXGLVF.Rain.02", "VXGLVF.Beautify.01", "VXGLVF.Beautify.02", "VXGLVF.Tint",
    "VXGLVF.Luminance", "VXGLVF.Vibrance", "VXGLVF.Skin.Tone", "VXGLVF.Video.Wall.01",
    "VXGLVF.Video.Wall.02", "VXGLVF.Bump.Mapping.Grunge", "VXGLVF.Bump.Mapping.Grunge.02", "VXGLVF.Bump.Mapping.Seamless",
    "VXGLVF.Flying.Petals", "VXGLVF.Transparent.Screen", "VXGLVF.Concentrated.Line", "VXGLVF.Concentrated.Line.02",
    "VXGLVF.Bloom", "VXGLVF.Warhol", "VXGLVF.Rect.Circle.Mask", "VXGLVF.Out.Focus",
    "VXGLVF.Toy.Camera", "VXGLVF.Crop.4Points", "VXGLVF.Crop.Circle", "VXGLVF.Crop.Rect",
    "VXGLVF.Chromakey.01", "VXGLVF.Chromakey.02", "VXGLVF.Perlin.Water.Color", "VXGLVF.Ink.Splatter",
    "VXGLVF.Noise.Film.Grain", "VXGLVF.De.Noise", "VXGLVF.De.Noise.02", "VXGLVF.De.Logo",
    "VXGLVF.Posterize", "VXGLVF.Zoom.Rect", "VXGLVF.Glitch.01", "VXGLVF.Glitch.02",
    "VXGLVF.Glitch.03", "VXGLVF.Glitch.04", "VXGLVF.Doorway", "VXGLVF.Flip.Roll",
    "VXGLVF.Blinking.01", "VXGLVF.Blinking.02", "VXGLVF.Screen.Flicker", "VXGLVF.Garland.01",
    "VXGLVF.Brilliant", "VXGLVF.Crop.Scale", "VXGLVF.Trembling", "VXGLVF.Passing.Bokeh",
    "VXGLVF.Magic.Particles", "VXGLVF.Vignette.Circle", "VXGLVF.Spurting.Heart", "VXGLVF.Rising.Bokeh.01",
    "VXGLVF.Rising.Bokeh.02", "VXGLVF.Falling.Down.Bokeh", "VXGLVF.Sparks.From.Fire", "VXGLVF.Leter.Box",
    "VXGLVF.Gradation.Rect", "VXGLVF.Traveling.Mist", "VXGLVF.Halo", "VXGLVF.Halo.02",
    "VXGLVF.Concentric.Circle.4", "VXGLVF.Far.and.Near", "VXGLVF.Overlay.2Color.Linear", "VXGLVF.Overlay.2Color.Radial",
    "VXGLVF.Overlay.3Color.Linear", "VXGLVF.Overlay.3Color.Radial", "VXGLVF.Waving.Flag.01", "VXGLVF.Waving.Flag.02",
    "VXGLVF.Crop.Rect.Mask", "VXGLVF.Crop.Circle.Mask", "VXGLVF.Scan.Line", "VXGLVF.Make.Border",
    "VXGLVF.Water.Reflection", "VXGLVF.Neon.01", "VXGLVF.Neon.02", "VXGLVF.Crop.4Points.Mask",
    "VXGLVF.Gauss", "VXGLVF.Fade.In.From.Color", "VXGLVF.Fade.In.To.Color", "VXGLVF.Space.01",
    "VXGLVF.Space.02", "VXGLVF.Under.Water.01", "VXGLVF.Under.Water.02", "VXGLVF.UFO",
    "VXGLVF.Radial", "VXGLVF.Stripes.01", "VXGLVF.Stripes.02", "VXGLVF.Grunge.Vignette",
    "VXGLVF.Drop.Shadow", "VXGLVF.Shake", "VXGLVF.Heart.Beat", "VXGLVF.Pendulum",
    "VXGLVF.Old.TV", "VXGLVF.Rotoscope", "VXGLVF.TV.Noise", "VXGLVF.Noise.Fade",
    "VXGLVF.Shake.02", "VXGLVF.Halftone", "VXGLVF.Comic.Halftone", "VXGLVF.Wavelet",
    "VXGLVF.Tonemap", "VXGLVF.Toning", "VXGLVF.Impasto", "VXGLVF.Cartoon.Edge",
    "VXGLVF.Wave.01", "VXGLVF.Wave.02", "VXGLVF.Page.Peel", "VXGLVF.Page.Curl",
    "VXGLVF.Magnifying.Glass", "VXGLVF.Overlap", "VXGLVF.PIP", "VXGLVF.PIP.Aspect",
    "VXGLVF.Explosive.Turbulent.Noise", "VXGLVF.Glow", "VXGLVF.Light.Leak", "VXGLVF.Scatter",
    "VXGLVF.Wiggle", "VXGLVF.Noise.Vignette", "VXGLVF.Inner.Glow", "VXGLVF.Unmult",
    "VXGLVF.Unmult.02", "VXGLVF.Tritone", "VXGLVF.Isolate.Mask", "VXGLVF.Roughen.Edge",
    "VXGLVF.Fill.Color", "VXGLVF.Pass.By.01", "VXGLVF.Flame", "VXGLVF.Fractal.Noise",
    "VXGLVF.Colorama", "VXGLVF.Colormap", "VXGLVF.Directional.Blur", "VXGLVF.Sphere",
    "VXGLVF.Cube", "VXGLVF.Stretch", "VXGLVF.Turbulent.Displace", "VXGLVF.Bokeh.Blur",
    "VXGLVF.Shock.Wave", "VXGLVF.Cylinder", "VXGLVF.Stretching.Fade", "VXGLVF.Grid.Flip.Fade",
    "VXGLVF.Checkerboard.Fade", "VXGLVF.Crosshatch", "VXGLVF.Jigsaw.Puzzle", "VXGLVF.Bezier.Warp",
    "VXGLVF.Circular.Sector", "VXGLVF.Crop.Rounded.Rect.Mask", "VXGLVF.Crop.Star.Mask", "VXGLVF.Swirl.Fade",
};

} // namespace

// Gives the table as a view, not as a copy. It excludes saturation, which has its own function,
// and the shape mask blur, which has no row here, so it can't stand in for the list of identifiers
// to register.
std::span<const STVXGLVF_FILTER_ROW> VXGLVF_FilterRows()
{
    // The array turns into a span with its length taken from the type, so a row added to the table
    // is counted without a change here. The table lives as long as the program, and so does the
    // view.
    return kRows;
}

// Gives the identifiers in the order of registration, which isn't that of the rows. Someone
// walking this list looks each name up with VXGLVF_FindFilterRow and must expect null for the two
// that have no plain row.
std::span<const char* const> VXGLVF_FilterOrder()
{
    // The list and the row table are separate: a new filter has to be entered in both, or it has a
    // row and is never listed, or is listed and finds no row.
    return kOrder;
}

// Compares the identifier with each row in turn and gives a pointer into the constant table, so
// the caller neither frees it nor has to copy it. "VXGLVF.Flip" finds its row, while "VXGLVF.flip"
// finds none, as the comparison minds capitals, and the table mixes both styles.
const STVXGLVF_FILTER_ROW* VXGLVF_FindFilterRow(const char* id)
{
    // A null name has to be caught first, because strcmp may not be given a null pointer; it then
    // counts as an unknown filter.
    if (!id)
        return nullptr;
    // A walk from the start, since the rows aren't strictly sorted: "Colorama" stands before
    // "Color.Balance", so a binary search would miss entries. The loop goes by reference, so that
    // the address given back is that of the table's row and not of a local copy.
    for (const STVXGLVF_FILTER_ROW& row : kRows)
        if (std::strcmp(row.id, id) == 0)
            return &row;
    // Reached for unknown names and also for "VXGLVF.Saturation" and "VXGLVF.Shape.Mask.Blur",
    // which are registered but not in the table, so null doesn't mean that the filter doesn't
    // exist.
    return nullptr;
}

// Holds the saturation row apart from the table, so that neither VXGLVF_FilterRows nor
// VXGLVF_FindFilterRow shows it; whoever builds that filter asks for it here. It has the same form
// as the others and can go through the same callbacks.
const STVXGLVF_FILTER_ROW& VXGLVF_SaturationRow()
{
    // The property is a percentage as an int, 100 for the unchanged start. It has to be static,
    // like the two below, because the row keeps a pointer to it after the function has returned.
    static constexpr STVXGLVF_FILTER_DEFAULT kDefaults[] = {{"ivalue", 100, false}};
    // With key frames the int "level" is used, without them the int "ivalue", so the two names
    // differ. The scale of 0.01 follows on either path: the default 100 gives a Level of 1.0, and
    // 150 gives 1.5. No clamp is set.
    static constexpr STVXGLVF_FILTER_READ kReads[] = {
        {EVXGLVF_READ_KEYI, "level", "Level", -1, EVXGLVF_READ_INT, "ivalue", 0.01f, 0.0f, 0.0f}};
    // The two counts of 1 match the single default and the single read above. The row needs no
    // hook, as the scale field does the whole conversion.
    static constexpr STVXGLVF_FILTER_ROW kRow = {"VXGLVF.Saturation", 18, kDefaults, 1, kReads, 1, EVXGLVF_FHOOK_NONE};
    // A reference to the constant row, valid for the whole run; there is no null case to check,
    // unlike with the lookup.
    return kRow;
}
