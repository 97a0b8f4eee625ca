// The 32 generated backgrounds: what each sets at creation and reads per
// frame, one row a value (its read and, where the init sets one, its default;
// the defaults go in the reads' order). Every value is an int property, a
// colour, or (Weaving) an int taken as float; the frame size reaches the
// classes that have u_resolution.
#pragma once

#include "VXGLVFGeneratorPart.h"

namespace vxglvf_bg {

// "VXGLVF.BG.Mono.Color"
inline constexpr STVXGLVF_GEN_VALUE kMonoColor[] = {
    GenValueInt(EVXGLVF_GEN_INT, "intensity", "u_intensity", 0),
    GenValueInt(EVXGLVF_GEN_INT, "RotateAngle", "u_angle", 0),
    GenValueInt(EVXGLVF_GEN_INT, "opacity", "u_opacity", 100),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFFFFF)};
// Worked out at compile time from the rows above, in their order. All four rows carry a default,
// so a new background starts with intensity 0, RotateAngle 0, opacity 100 and Color1 0xFFFFFF.
// Changing a row changes the defaults and the reads together, which keeps the two lists from
// drifting apart.
inline constexpr auto kMonoColorSet = GenDefaults<kMonoColor>();
// The per-frame side of the same rows: the value stored under the first name goes to the uniform
// of the second, so RotateAngle 90 arrives as u_angle 90. The first string must match what sets
// the property and the second what the shader declares; renaming one in the row alone breaks that
// link.
inline constexpr auto kMonoColorGet = GenReads<kMonoColor>();
// "VXGLVF.BG.2Color.Linear"
inline constexpr STVXGLVF_GEN_VALUE k2ColorLinear[] = {
    GenValueInt(EVXGLVF_GEN_INT, "RotateAngle", "u_angle", 0),
    GenValueInt(EVXGLVF_GEN_INT, "midpoint", "u_midpoint", 500),
    GenValueInt(EVXGLVF_GEN_INT, "brightness", "u_brightness", 0),
    GenValueInt(EVXGLVF_GEN_INT, "contrast", "u_contrast", 0),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// Four defaults for six rows: the colours are made with GenValueRead, which carries no default, so
// creation leaves Color1 and Color2 unset.
inline constexpr auto k2ColorLinearSet = GenDefaults<k2ColorLinear>();
// Covers all six rows, the two colours without a default included, so this list is longer than the
// defaults and a position past the fourth has no counterpart there.
inline constexpr auto k2ColorLinearGet = GenReads<k2ColorLinear>();
// "VXGLVF.BG.2Color.Circle"
inline constexpr STVXGLVF_GEN_VALUE k2ColorCircle[] = {
    GenValueInt(EVXGLVF_GEN_INT, "CenterXPos", "u_center_x", 1000),
    GenValueInt(EVXGLVF_GEN_INT, "CenterYPos", "u_center_y", 1000),
    GenValueInt(EVXGLVF_GEN_INT, "radius", "u_radius", 150),
    GenValueInt(EVXGLVF_GEN_INT, "feather", "u_feather", 150),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x60D2FF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x3053FF)};
// Left untouched after creation, this background reads back what is set here: u_center_x and
// u_center_y 1000, u_radius and u_feather 150, then the two colours.
inline constexpr auto k2ColorCircleSet = GenDefaults<k2ColorCircle>();
// Here the centre is stored as CenterXPos and CenterYPos; the radial backgrounds below store
// theirs as pos_x and pos_y, so a setter must use the names of the table it addresses.
inline constexpr auto k2ColorCircleGet = GenReads<k2ColorCircle>();
// "VXGLVF.BG.3Color.Linear"
inline constexpr STVXGLVF_GEN_VALUE k3ColorLinear[] = {
    GenValueInt(EVXGLVF_GEN_INT, "RotateAngle", "u_angle", 0),
    GenValueInt(EVXGLVF_GEN_INT, "position1", "u_position1", 600),
    GenValueInt(EVXGLVF_GEN_INT, "position2", "u_position2", 400),
    GenValueInt(EVXGLVF_GEN_INT, "vibrance", "u_vibrance", 0),
    GenValueInt(EVXGLVF_GEN_INT, "saturation", "u_saturation", 0),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xCBFEA5),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFFBD20),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color3", "u_color3", 0xFF3354)};
// position1 starts above position2 (600 against 400), so the pair must not be taken as sorted in
// rising order.
inline constexpr auto k3ColorLinearSet = GenDefaults<k3ColorLinear>();
// Each colour is a property and a uniform of its own, not an array, so a further colour needs
// another row and another uniform.
inline constexpr auto k3ColorLinearGet = GenReads<k3ColorLinear>();
// "VXGLVF.BG.3Color.Radial"
inline constexpr STVXGLVF_GEN_VALUE k3ColorRadial[] = {
    GenValueInt(EVXGLVF_GEN_INT, "pos_x", "u_center1_x", 500),
    GenValueInt(EVXGLVF_GEN_INT, "pos_y", "u_center1_y", 0),
    GenValueInt(EVXGLVF_GEN_INT, "radius", "u_radius1", 100),
    GenValueInt(EVXGLVF_GEN_INT, "feather", "u_feather1", 100),
    GenValueInt(EVXGLVF_GEN_INT, "pos_2_x", "u_center2_x", 1000),
    GenValueInt(EVXGLVF_GEN_INT, "pos_2_y", "u_center2_y", 500),
    GenValueInt(EVXGLVF_GEN_INT, "radius_2", "u_radius2", 100),
    GenValueInt(EVXGLVF_GEN_INT, "feather_2", "u_feather2", 100),
    GenValueInt(EVXGLVF_GEN_INT, "pos_3_x", "u_center3_x", 0),
    GenValueInt(EVXGLVF_GEN_INT, "pos_3_y", "u_center3_y", 1000),
    GenValueInt(EVXGLVF_GEN_INT, "radius_3", "u_radius3", 100),
    GenValueInt(EVXGLVF_GEN_INT, "feather_3", "u_feather3", 125),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFF900),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xF703FF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color3", "u_color3", 0x57A0FF)};
// The three spots start alike in radius (100) but not in feather: the third has 125 where the
// others have 100.
inline constexpr auto k3ColorRadialSet = GenDefaults<k3ColorRadial>();
// The first spot's properties have no number while its uniforms do: radius feeds u_radius1,
// radius_2 feeds u_radius2. Code that builds the names in a loop must treat spot 1 apart.
inline constexpr auto k3ColorRadialGet = GenReads<k3ColorRadial>();
// "VXGLVF.BG.4Color.Linear"
inline constexpr STVXGLVF_GEN_VALUE k4ColorLinear[] = {
    GenValueInt(EVXGLVF_GEN_INT, "intensity", "u_intensity", 100),
    GenValueInt(EVXGLVF_GEN_INT, "RotateAngle", "u_angle", 0),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x00EAFF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x5700F5),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color3", "u_color3", 0xFF1F65),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color4", "u_color4", 0xFFE500)};
// intensity starts at 100 here but at 0 in Mono.Color: a default belongs to its table, not to the
// property name.
inline constexpr auto k4ColorLinearSet = GenDefaults<k4ColorLinear>();
// Six reads: intensity and angle first, then Color1 to Color4 in the order of their numbers.
inline constexpr auto k4ColorLinearGet = GenReads<k4ColorLinear>();
// "VXGLVF.BG.4Color.Radial"
inline constexpr STVXGLVF_GEN_VALUE k4ColorRadial[] = {
    GenValueInt(EVXGLVF_GEN_INT, "pos_x", "u_center1_x", 0),
    GenValueInt(EVXGLVF_GEN_INT, "pos_y", "u_center1_y", 0),
    GenValueInt(EVXGLVF_GEN_INT, "radius", "u_radius1", 10),
    GenValueInt(EVXGLVF_GEN_INT, "feather", "u_feather1", 20),
    GenValueInt(EVXGLVF_GEN_INT, "pos_2_x", "u_center2_x", 1000),
    GenValueInt(EVXGLVF_GEN_INT, "pos_2_y", "u_center2_y", 0),
    GenValueInt(EVXGLVF_GEN_INT, "radius_2", "u_radius2", 10),
    GenValueInt(EVXGLVF_GEN_INT, "feather_2", "u_feather2", 20),
    GenValueInt(EVXGLVF_GEN_INT, "pos_3_x", "u_center3_x", 800),
    GenValueInt(EVXGLVF_GEN_INT, "pos_3_y", "u_center3_y", 800),
    GenValueInt(EVXGLVF_GEN_INT, "radius_3", "u_radius3", 10),
    GenValueInt(EVXGLVF_GEN_INT, "feather_3", "u_feather3", 20),
    GenValueInt(EVXGLVF_GEN_INT, "pos_4_x", "u_center4_x", 200),
    GenValueInt(EVXGLVF_GEN_INT, "pos_4_y", "u_center4_y", 800),
    GenValueInt(EVXGLVF_GEN_INT, "radius_4", "u_radius4", 10),
    GenValueInt(EVXGLVF_GEN_INT, "feather_4", "u_feather4", 20),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x4417FF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFFB000),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color3", "u_color3", 0x00EAFF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color4", "u_color4", 0x0091FF)};
// The four spots share radius 10 and feather 20 and differ in place: (0, 0), (1000, 0), (800, 800)
// and (200, 800).
inline constexpr auto k4ColorRadialSet = GenDefaults<k4ColorRadial>();
// Twenty reads: four spots of four values, then four colours. As in 3Color.Radial, the first
// spot's property names go without a number.
inline constexpr auto k4ColorRadialGet = GenReads<k4ColorRadial>();
// "VXGLVF.BG.5Color.Linear"
inline constexpr STVXGLVF_GEN_VALUE k5ColorLinear[] = {
    GenValueInt(EVXGLVF_GEN_INT, "intensity", "u_intensity", 100),
    GenValueInt(EVXGLVF_GEN_INT, "RotateAngle", "u_angle", 0),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x3340EE),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x3677F3),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color3", "u_color3", 0x98F4FC),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color4", "u_color4", 0x43C07B),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color5", "u_color5", 0xCF9203)};
// intensity and RotateAngle start as in 4Color.Linear (100 and 0), but the colours are a set of
// their own, so the first four are not those of that table.
inline constexpr auto k5ColorLinearSet = GenDefaults<k5ColorLinear>();
// Seven reads, the rows of 4Color.Linear with u_color5 added and the other uniform names
// unchanged.
inline constexpr auto k5ColorLinearGet = GenReads<k5ColorLinear>();
// "VXGLVF.BG.Pastel"
inline constexpr STVXGLVF_GEN_VALUE kPastel[] = {
    GenValueInt(EVXGLVF_GEN_INT, "intensity", "u_intensity", 25),
    GenValueInt(EVXGLVF_GEN_INT, "speed", "u_speed", 5),
    GenValueInt(EVXGLVF_GEN_INT, "offset", "u_offset", 0)};
// No colour row, so creation sets no colour property for this background.
inline constexpr auto kPastelSet = GenDefaults<kPastel>();
// The properties are read again for each frame, so a changed speed or offset reaches the shader
// with the next frame and needs no new background.
inline constexpr auto kPastelGet = GenReads<kPastel>();
// "VXGLVF.BG.Rainbow.01"
inline constexpr STVXGLVF_GEN_VALUE kRainbow01[] = {
    GenValueInt(EVXGLVF_GEN_INT, "intensity", "u_intensity", 100),
    GenValueInt(EVXGLVF_GEN_INT, "speed", "u_speed", 1),
    GenValueInt(EVXGLVF_GEN_INT, "offset", "u_offset", 5),
    GenValueInt(EVXGLVF_GEN_INT, "CenterXPos", "u_center_x", 500),
    GenValueInt(EVXGLVF_GEN_INT, "CenterYPos", "u_center_y", 500),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x0000FF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFF005F)};
// offset starts at 5 here and at 50 in Rainbow.02, so values cannot be carried from one to the
// other unchanged.
inline constexpr auto kRainbow01Set = GenDefaults<kRainbow01>();
// The centre goes through CenterXPos and CenterYPos, as in 2Color.Circle, but starts at 500, 500
// and not 1000, 1000.
inline constexpr auto kRainbow01Get = GenReads<kRainbow01>();
// "VXGLVF.BG.Rainbow.02"
inline constexpr STVXGLVF_GEN_VALUE kRainbow02[] = {
    GenValueInt(EVXGLVF_GEN_INT, "intensity", "u_intensity", 100),
    GenValueInt(EVXGLVF_GEN_INT, "speed", "u_speed", 1),
    GenValueInt(EVXGLVF_GEN_INT, "offset", "u_offset", 50),
    GenValueInt(EVXGLVF_GEN_INT, "direction.type", "u_direction", 1)};
// The dot in direction.type is part of the property's name; the whole string must be used to set
// it.
inline constexpr auto kRainbow02Set = GenDefaults<kRainbow02>();
// Unlike Rainbow.01 there is no colour or centre here, so a Color1 set on this background reaches
// no uniform through these reads.
inline constexpr auto kRainbow02Get = GenReads<kRainbow02>();
// "VXGLVF.BG.Zigzag.Wave.Dot"
inline constexpr STVXGLVF_GEN_VALUE kZigzagWaveDot[] = {
    GenValueInt(EVXGLVF_GEN_INT, "type", "u_pattern_type", 1),
    GenValueInt(EVXGLVF_GEN_INT, "size", "u_pattern_size", 5),
    GenValueInt(EVXGLVF_GEN_INT, "speed", "u_speed", 1),
    GenValueInt(EVXGLVF_GEN_INT, "RotateAngle", "u_angle", 0),
    GenValueInt(EVXGLVF_GEN_INT, "reverse_movement", "u_reverse_movement", 0),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// Five defaults for seven rows: as in 2Color.Linear, the two colours come from GenValueRead and
// creation does not set them.
inline constexpr auto kZigzagWaveDotSet = GenDefaults<kZigzagWaveDot>();
// type feeds u_pattern_type and size feeds u_pattern_size. The same two properties lead to other
// uniforms in other tables, so the uniform cannot be derived from the property name.
inline constexpr auto kZigzagWaveDotGet = GenReads<kZigzagWaveDot>();
// "VXGLVF.BG.Diagonal.Stripe"
inline constexpr STVXGLVF_GEN_VALUE kDiagonalStripe[] = {
    GenValueInt(EVXGLVF_GEN_INT, "gap", "u_gap", 80),
    GenValueInt(EVXGLVF_GEN_INT, "type", "u_type", 1),
    GenValueInt(EVXGLVF_GEN_INT, "speed", "u_speed", 1),
    GenValueInt(EVXGLVF_GEN_INT, "reverse_movement", "u_reverse_movement", 0),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFCCB2),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFFFFFF)};
// Both colours have a default here, unlike in Zigzag.Wave.Dot. reverse_movement is an on/off
// choice kept as an int and starts at 0.
inline constexpr auto kDiagonalStripeSet = GenDefaults<kDiagonalStripe>();
// type feeds u_type here, where Zigzag.Wave.Dot sends it to u_pattern_type and Marble to choice.
inline constexpr auto kDiagonalStripeGet = GenReads<kDiagonalStripe>();
// "VXGLVF.BG.Marble"
inline constexpr STVXGLVF_GEN_VALUE kMarble[] = {
    GenValueInt(EVXGLVF_GEN_INT, "type", "choice", 1),
    GenValueInt(EVXGLVF_GEN_INT, "intensity", "u_intensity", 80),
    GenValueInt(EVXGLVF_GEN_INT, "threshold", "u_threshold", 50),
    GenValueInt(EVXGLVF_GEN_INT, "softness", "u_softness", 100),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x36D1FF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x6A5528)};
// type starts at 1, not 0, so a property cleared to 0 is not the same as one left at its default.
inline constexpr auto kMarbleSet = GenDefaults<kMarble>();
// The uniform choice has no u_ prefix, so code that expects the prefix on each name would miss it.
inline constexpr auto kMarbleGet = GenReads<kMarble>();
// "VXGLVF.BG.Chess.Marble"
inline constexpr STVXGLVF_GEN_VALUE kChessMarble[] = {
    GenValueInt(EVXGLVF_GEN_INT, "density", "u_density", 5),
    GenValueInt(EVXGLVF_GEN_INT, "offset", "u_offset", 1),
    GenValueInt(EVXGLVF_GEN_INT, "LineWidth", "u_crack_width", 1),
    GenValueInt(EVXGLVF_GEN_INT, "invert", "u_invert", 0),
    GenValueInt(EVXGLVF_GEN_INT, "use.tile", "u_use_tile", 1),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xF5F8FA),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x507993)};
// invert and use.tile are switches kept as ints and start opposite: 0 and 1. The dot belongs to
// the name use.tile.
inline constexpr auto kChessMarbleSet = GenDefaults<kChessMarble>();
// LineWidth feeds u_crack_width; searching the shader for the property's name would not find it.
inline constexpr auto kChessMarbleGet = GenReads<kChessMarble>();
// "VXGLVF.BG.Clay"
inline constexpr STVXGLVF_GEN_VALUE kClay[] = {
    GenValueInt(EVXGLVF_GEN_INT, "height", "u_max_height", 30),
    GenValueInt(EVXGLVF_GEN_INT, "offset", "u_offset", 500),
    GenValueInt(EVXGLVF_GEN_INT, "zoom", "u_zoom", 150),
    GenValueInt(EVXGLVF_GEN_INT, "brightness", "u_brightness", 0),
    GenValueInt(EVXGLVF_GEN_INT, "contrast", "u_contrast", 0),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xA1ADAE)};
// Three values start away from zero (30, 500, 150), while brightness and contrast start at 0 as
// they do in 2Color.Linear.
inline constexpr auto kClaySet = GenDefaults<kClay>();
// height feeds u_max_height and is a setting of this background, not the frame's height, which
// comes by u_resolution.
inline constexpr auto kClayGet = GenReads<kClay>();
// "VXGLVF.BG.Grass"
inline constexpr STVXGLVF_GEN_VALUE kGrass[] = {
    GenValueInt(EVXGLVF_GEN_INT, "amount", "u_amount", 5),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x00FF00)};
// 0x00FF00 reads the same with its outer bytes swapped, so it tells nothing about the byte order
// of colours; a default such as Rainbow.01's 0x0000FF does depend on it.
inline constexpr auto kGrassSet = GenDefaults<kGrass>();
// Two reads; an effect with so few values still goes through the same table, so a new setting is
// one more row.
inline constexpr auto kGrassGet = GenReads<kGrass>();
// "VXGLVF.BG.Noise.Emboss"
inline constexpr STVXGLVF_GEN_VALUE kNoiseEmboss[] = {
    GenValueInt(EVXGLVF_GEN_INT, "scale", "u_scale", 50),
    GenValueInt(EVXGLVF_GEN_INT, "strength", "u_strength", 50),
    GenValueInt(EVXGLVF_GEN_INT, "brightness", "u_brightness", 0),
    GenValueInt(EVXGLVF_GEN_INT, "contrast", "u_contrast", 0),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFFFFF)};
// scale and strength start at 50 and the two corrections at 0, with Color1 0xFFFFFF.
inline constexpr auto kNoiseEmbossSet = GenDefaults<kNoiseEmboss>();
// strength feeds u_strength here but u_knob_strength in Wood.Texture.01.
inline constexpr auto kNoiseEmbossGet = GenReads<kNoiseEmboss>();
// "VXGLVF.BG.Wood.Texture.01"
inline constexpr STVXGLVF_GEN_VALUE kWoodTexture01[] = {
    GenValueInt(EVXGLVF_GEN_INT, "hue", "u_hue", 0),
    GenValueInt(EVXGLVF_GEN_INT, "size", "u_plank_size", 1),
    GenValueInt(EVXGLVF_GEN_INT, "amount", "u_annual_ring", 1),
    GenValueInt(EVXGLVF_GEN_INT, "strength", "u_knob_strength", 1),
    GenValueInt(EVXGLVF_GEN_INT, "vertical", "u_vertical", 0),
    GenValueInt(EVXGLVF_GEN_INT, "softness", "u_softness", 0),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x74CEFC)};
// size, amount and strength start at 1, while hue, vertical and softness start at 0.
inline constexpr auto kWoodTexture01Set = GenDefaults<kWoodTexture01>();
// The general names hide special uniforms: size feeds u_plank_size and amount feeds u_annual_ring.
inline constexpr auto kWoodTexture01Get = GenReads<kWoodTexture01>();
// "VXGLVF.BG.Wood.Texture.02"
inline constexpr STVXGLVF_GEN_VALUE kWoodTexture02[] = {
    GenValueInt(EVXGLVF_GEN_INT, "hue", "u_hue", 0),
    GenValueInt(EVXGLVF_GEN_INT, "intensity", "u_intensity", 50),
    GenValueInt(EVXGLVF_GEN_INT, "amount", "u_plank_amount", 1),
    GenValueInt(EVXGLVF_GEN_INT, "count", "u_tile_count", 5)};
// hue starts at 0 as in Wood.Texture.01, but there is no Color1 to set here.
inline constexpr auto kWoodTexture02Set = GenDefaults<kWoodTexture02>();
// amount feeds u_plank_amount, not the u_annual_ring of Wood.Texture.01, so the same setting
// drives different uniforms in the two wood backgrounds.
inline constexpr auto kWoodTexture02Get = GenReads<kWoodTexture02>();
// "VXGLVF.BG.Star.Nest.01"
inline constexpr STVXGLVF_GEN_VALUE kStarNest01[] = {
    GenValueInt(EVXGLVF_GEN_INT, "speed", "u_speed", 50),
    GenValueInt(EVXGLVF_GEN_INT, "bShow", "u_show_cloud", 1),
    GenValueInt(EVXGLVF_GEN_INT, "exposure", "u_exposure", 0)};
// bShow starts at 1, so u_show_cloud is 1 until the property is changed.
inline constexpr auto kStarNest01Set = GenDefaults<kStarNest01>();
// bShow is read as an int like the others; the table has no kind of its own for switches.
inline constexpr auto kStarNest01Get = GenReads<kStarNest01>();
// "VXGLVF.BG.Star.Nest.02"
inline constexpr STVXGLVF_GEN_VALUE kStarNest02[] = {
    GenValueInt(EVXGLVF_GEN_INT, "speed", "u_speed", 50),
    GenValueInt(EVXGLVF_GEN_INT, "exposure", "u_exposure", 0)};
// speed 50 and exposure 0 as in Star.Nest.01, but without bShow.
inline constexpr auto kStarNest02Set = GenDefaults<kStarNest02>();
// Having no bShow row, this background sends no u_show_cloud; setting that property here changes
// nothing read by this list.
inline constexpr auto kStarNest02Get = GenReads<kStarNest02>();
// "VXGLVF.BG.Star.Nest.03"
inline constexpr STVXGLVF_GEN_VALUE kStarNest03[] = {
    GenValueInt(EVXGLVF_GEN_INT, "speed", "u_speed", 5),
    GenValueInt(EVXGLVF_GEN_INT, "zoom", "u_zoom", 150),
    GenValueInt(EVXGLVF_GEN_INT, "exposure", "u_exposure", 50)};
// Starts differ from the other two Star.Nest tables: speed is 5 against their 50, exposure 50
// against their 0.
inline constexpr auto kStarNest03Set = GenDefaults<kStarNest03>();
// zoom feeds u_zoom, as it does in Clay, and starts at 150 in both.
inline constexpr auto kStarNest03Get = GenReads<kStarNest03>();
// "VXGLVF.BG.Sunset.Cloud"
inline constexpr STVXGLVF_GEN_VALUE kSunsetCloud[] = {
    GenValueInt(EVXGLVF_GEN_INT, "pos_x", "u_sun_pos_x", 500),
    GenValueInt(EVXGLVF_GEN_INT, "pos_y", "u_sun_pos_y", 50),
    GenValueInt(EVXGLVF_GEN_INT, "speed", "u_speed", 3),
    GenValueInt(EVXGLVF_GEN_INT, "density", "u_density", 10),
    GenValueInt(EVXGLVF_GEN_INT, "brightness", "u_brightness", 0)};
// The sun starts at 500, 50: the two coordinates have separate defaults and must be changed as a
// pair to move it diagonally.
inline constexpr auto kSunsetCloudSet = GenDefaults<kSunsetCloud>();
// pos_x and pos_y feed u_sun_pos_x and u_sun_pos_y, whereas the radial backgrounds send the same
// properties to u_center1_x and u_center1_y.
inline constexpr auto kSunsetCloudGet = GenReads<kSunsetCloud>();
// "VXGLVF.BG.SMPTE.Color.Bar.01"
inline constexpr STVXGLVF_GEN_VALUE kSMPTEColorBar01[] = {
    GenValueInt(EVXGLVF_GEN_INT, "type", "u_smpte_type", 0),
    GenValueInt(EVXGLVF_GEN_INT, "bShow", "u_original_color", 0)};
// bShow starts at 0 here but at 1 in Star.Nest.01, so neither value can be taken as its general
// default.
inline constexpr auto kSMPTEColorBar01Set = GenDefaults<kSMPTEColorBar01>();
// bShow feeds u_original_color, a different switch from the u_show_cloud of Star.Nest.01 although
// the property is the same.
inline constexpr auto kSMPTEColorBar01Get = GenReads<kSMPTEColorBar01>();
// "VXGLVF.BG.Heart"
inline constexpr STVXGLVF_GEN_VALUE kHeart[] = {
    GenValueInt(EVXGLVF_GEN_INT, "speed", "u_speed", 5),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xD3BFFF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x6500FF)};
// speed starts at 5 and both colours have a default, so creation leaves none of the three rows
// unset.
inline constexpr auto kHeartSet = GenDefaults<kHeart>();
// speed is sent as the stored int; any scaling of it is not done by the table.
inline constexpr auto kHeartGet = GenReads<kHeart>();
// "VXGLVF.BG.Loosening.paint"
inline constexpr STVXGLVF_GEN_VALUE kLooseningpaint[] = {
    GenValueInt(EVXGLVF_GEN_INT, "intensity", "u_intensity", 5),
    GenValueInt(EVXGLVF_GEN_INT, "speed", "u_speed", 5),
    GenValueInt(EVXGLVF_GEN_INT, "complexity", "u_complexity", 50),
    GenValueInt(EVXGLVF_GEN_INT, "type", "u_colormap_type", 0)};
// type starts at 0 here and at 1 in Marble, so its lowest useful value must be taken from the
// background in question.
inline constexpr auto kLooseningpaintSet = GenDefaults<kLooseningpaint>();
// type feeds u_colormap_type; complexity keeps its name and only gains the prefix.
inline constexpr auto kLooseningpaintGet = GenReads<kLooseningpaint>();
// "VXGLVF.BG.Tile.Background"
inline constexpr STVXGLVF_GEN_VALUE kTileBackground[] = {
    GenValueInt(EVXGLVF_GEN_INT, "type", "choice", 1),
    GenValueInt(EVXGLVF_GEN_INT, "count", "u_tile_count", 3),
    GenValueInt(EVXGLVF_GEN_INT, "RotateAngle", "u_angle", 0),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFFFFF)};
// count starts at 3 here and at 5 in Wood.Texture.02, though both feed a uniform called
// u_tile_count.
inline constexpr auto kTileBackgroundSet = GenDefaults<kTileBackground>();
// As in Marble, type goes to choice, the uniform without a prefix.
inline constexpr auto kTileBackgroundGet = GenReads<kTileBackground>();
// "VXGLVF.BG.Grunge.Texture"
inline constexpr STVXGLVF_GEN_VALUE kGrungeTexture[] = {
    GenValueInt(EVXGLVF_GEN_INT, "type", "choice", 1),
    GenValueInt(EVXGLVF_GEN_INT, "intensity", "u_intensity", 80),
    GenValueInt(EVXGLVF_GEN_INT, "threshold", "u_threshold", 50),
    GenValueInt(EVXGLVF_GEN_INT, "softness", "u_softness", 50),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x36D1FF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x6A5528)};
// The defaults are Marble's except for softness, which is 50 here and 100 there.
inline constexpr auto kGrungeTextureSet = GenDefaults<kGrungeTexture>();
// The same six property and uniform names as Marble, in the same order, so settings can be copied
// between the two by name.
inline constexpr auto kGrungeTextureGet = GenReads<kGrungeTexture>();
// "VXGLVF.BG.Duotone.Texture"
inline constexpr STVXGLVF_GEN_VALUE kDuotoneTexture[] = {
    GenValueInt(EVXGLVF_GEN_INT, "type", "choice", 1),
    GenValueInt(EVXGLVF_GEN_INT, "intensity", "u_intensity", 90),
    GenValueInt(EVXGLVF_GEN_INT, "threshold", "u_threshold", 50),
    GenValueInt(EVXGLVF_GEN_INT, "softness", "u_softness", 100),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFE4F30),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFE4F30)};
// intensity starts at 90, where Marble and Grunge.Texture start at 80; threshold is 50 in all
// three.
inline constexpr auto kDuotoneTextureSet = GenDefaults<kDuotoneTexture>();
// These names and their order match Marble and Grunge.Texture; renaming a uniform in one table
// alone would end that match.
inline constexpr auto kDuotoneTextureGet = GenReads<kDuotoneTexture>();
// "VXGLVF.BG.Color.Checker"
inline constexpr STVXGLVF_GEN_VALUE kColorChecker[] = {
    GenValueInt(EVXGLVF_GEN_INT, "thickness", "u_line_thickness", 5)};
// A table of one row, still declared as an array because the defaults and the reads are built from
// an array.
inline constexpr auto kColorCheckerSet = GenDefaults<kColorChecker>();
// thickness feeds u_line_thickness; it is the one value a caller can change through this table.
inline constexpr auto kColorCheckerGet = GenReads<kColorChecker>();
// "VXGLVF.BG.Weaving"
inline constexpr STVXGLVF_GEN_VALUE kWeaving[] = {
    GenValueInt(EVXGLVF_GEN_INTFLOAT, "density", "u_density", 10),
    GenValueInt(EVXGLVF_GEN_INTFLOAT, "gap", "u_line_gap", 25),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x00F7FF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x9B29B8)};
// density and gap are given as ints, 10 and 25, but EVXGLVF_GEN_INTFLOAT marks them as floats for
// the shader: 10 is stored, 10.0 is sent.
inline constexpr auto kWeavingSet = GenDefaults<kWeaving>();
// The kind must agree with the type the shader declares, since GL refuses an int upload to a float
// uniform. The name does not tell it: u_density is a plain int in Chess.Marble and Sunset.Cloud, a
// float here.
inline constexpr auto kWeavingGet = GenReads<kWeaving>();

} // namespace vxglvf_bg
