// The 32 generated backgrounds: what each sets at creation and reads per
// frame. Every value is an int property, a colour, or (Weaving) an int taken
// as float; the frame size reaches the classes that have u_resolution.
#pragma once

#include "VXGLVFGeneratorPart.h"

namespace vxglvf_bg {

// "VXGLVF.BG.Mono.Color"
inline constexpr STVXGLVF_GEN_DEFAULT kMonoColorSet[] = {
    GenInt("intensity", 0),
    GenInt("RotateAngle", 0),
    GenInt("opacity", 100),
    GenInt("Color1", 0xFFFFFF)};
inline constexpr STVXGLVF_GEN_READ kMonoColorGet[] = {
    GenRead(EVXGLVF_GEN_INT, "intensity", "u_intensity"),
    GenRead(EVXGLVF_GEN_INT, "RotateAngle", "u_angle"),
    GenRead(EVXGLVF_GEN_INT, "opacity", "u_opacity"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// "VXGLVF.BG.2Color.Linear"
inline constexpr STVXGLVF_GEN_DEFAULT k2ColorLinearSet[] = {
    GenInt("RotateAngle", 0),
    GenInt("midpoint", 500),
    GenInt("brightness", 0),
    GenInt("contrast", 0)};
inline constexpr STVXGLVF_GEN_READ k2ColorLinearGet[] = {
    GenRead(EVXGLVF_GEN_INT, "RotateAngle", "u_angle"),
    GenRead(EVXGLVF_GEN_INT, "midpoint", "u_midpoint"),
    GenRead(EVXGLVF_GEN_INT, "brightness", "u_brightness"),
    GenRead(EVXGLVF_GEN_INT, "contrast", "u_contrast"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.BG.2Color.Circle"
inline constexpr STVXGLVF_GEN_DEFAULT k2ColorCircleSet[] = {
    GenInt("CenterXPos", 1000),
    GenInt("CenterYPos", 1000),
    GenInt("radius", 150),
    GenInt("feather", 150),
    GenInt("Color1", 0x60D2FF),
    GenInt("Color2", 0x3053FF)};
inline constexpr STVXGLVF_GEN_READ k2ColorCircleGet[] = {
    GenRead(EVXGLVF_GEN_INT, "CenterXPos", "u_center_x"),
    GenRead(EVXGLVF_GEN_INT, "CenterYPos", "u_center_y"),
    GenRead(EVXGLVF_GEN_INT, "radius", "u_radius"),
    GenRead(EVXGLVF_GEN_INT, "feather", "u_feather"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.BG.3Color.Linear"
inline constexpr STVXGLVF_GEN_DEFAULT k3ColorLinearSet[] = {
    GenInt("RotateAngle", 0),
    GenInt("position1", 600),
    GenInt("position2", 400),
    GenInt("vibrance", 0),
    GenInt("saturation", 0),
    GenInt("Color1", 0xCBFEA5),
    GenInt("Color2", 0xFFBD20),
    GenInt("Color3", 0xFF3354)};
inline constexpr STVXGLVF_GEN_READ k3ColorLinearGet[] = {
    GenRead(EVXGLVF_GEN_INT, "RotateAngle", "u_angle"),
    GenRead(EVXGLVF_GEN_INT, "position1", "u_position1"),
    GenRead(EVXGLVF_GEN_INT, "position2", "u_position2"),
    GenRead(EVXGLVF_GEN_INT, "vibrance", "u_vibrance"),
    GenRead(EVXGLVF_GEN_INT, "saturation", "u_saturation"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color3", "u_color3")};
// "VXGLVF.BG.3Color.Radial"
inline constexpr STVXGLVF_GEN_DEFAULT k3ColorRadialSet[] = {
    GenInt("pos_x", 500),
    GenInt("pos_y", 0),
    GenInt("radius", 100),
    GenInt("feather", 100),
    GenInt("pos_2_x", 1000),
    GenInt("pos_2_y", 500),
    GenInt("radius_2", 100),
    GenInt("feather_2", 100),
    GenInt("pos_3_x", 0),
    GenInt("pos_3_y", 1000),
    GenInt("radius_3", 100),
    GenInt("feather_3", 125),
    GenInt("Color1", 0xFFF900),
    GenInt("Color2", 0xF703FF),
    GenInt("Color3", 0x57A0FF)};
inline constexpr STVXGLVF_GEN_READ k3ColorRadialGet[] = {
    GenRead(EVXGLVF_GEN_INT, "pos_x", "u_center1_x"),
    GenRead(EVXGLVF_GEN_INT, "pos_y", "u_center1_y"),
    GenRead(EVXGLVF_GEN_INT, "radius", "u_radius1"),
    GenRead(EVXGLVF_GEN_INT, "feather", "u_feather1"),
    GenRead(EVXGLVF_GEN_INT, "pos_2_x", "u_center2_x"),
    GenRead(EVXGLVF_GEN_INT, "pos_2_y", "u_center2_y"),
    GenRead(EVXGLVF_GEN_INT, "radius_2", "u_radius2"),
    GenRead(EVXGLVF_GEN_INT, "feather_2", "u_feather2"),
    GenRead(EVXGLVF_GEN_INT, "pos_3_x", "u_center3_x"),
    GenRead(EVXGLVF_GEN_INT, "pos_3_y", "u_center3_y"),
    GenRead(EVXGLVF_GEN_INT, "radius_3", "u_radius3"),
    GenRead(EVXGLVF_GEN_INT, "feather_3", "u_feather3"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color3", "u_color3")};
// "VXGLVF.BG.4Color.Linear"
inline constexpr STVXGLVF_GEN_DEFAULT k4ColorLinearSet[] = {
    GenInt("intensity", 100),
    GenInt("RotateAngle", 0),
    GenInt("Color1", 0x00EAFF),
    GenInt("Color2", 0x5700F5),
    GenInt("Color3", 0xFF1F65),
    GenInt("Color4", 0xFFE500)};
inline constexpr STVXGLVF_GEN_READ k4ColorLinearGet[] = {
    GenRead(EVXGLVF_GEN_INT, "intensity", "u_intensity"),
    GenRead(EVXGLVF_GEN_INT, "RotateAngle", "u_angle"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color3", "u_color3"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color4", "u_color4")};
// "VXGLVF.BG.4Color.Radial"
inline constexpr STVXGLVF_GEN_DEFAULT k4ColorRadialSet[] = {
    GenInt("pos_x", 0),
    GenInt("pos_y", 0),
    GenInt("radius", 10),
    GenInt("feather", 20),
    GenInt("pos_2_x", 1000),
    GenInt("pos_2_y", 0),
    GenInt("radius_2", 10),
    GenInt("feather_2", 20),
    GenInt("pos_3_x", 800),
    GenInt("pos_3_y", 800),
    GenInt("radius_3", 10),
    GenInt("feather_3", 20),
    GenInt("pos_4_x", 200),
    GenInt("pos_4_y", 800),
    GenInt("radius_4", 10),
    GenInt("feather_4", 20),
    GenInt("Color1", 0x4417FF),
    GenInt("Color2", 0xFFB000),
    GenInt("Color3", 0x00EAFF),
    GenInt("Color4", 0x0091FF)};
inline constexpr STVXGLVF_GEN_READ k4ColorRadialGet[] = {
    GenRead(EVXGLVF_GEN_INT, "pos_x", "u_center1_x"),
    GenRead(EVXGLVF_GEN_INT, "pos_y", "u_center1_y"),
    GenRead(EVXGLVF_GEN_INT, "radius", "u_radius1"),
    GenRead(EVXGLVF_GEN_INT, "feather", "u_feather1"),
    GenRead(EVXGLVF_GEN_INT, "pos_2_x", "u_center2_x"),
    GenRead(EVXGLVF_GEN_INT, "pos_2_y", "u_center2_y"),
    GenRead(EVXGLVF_GEN_INT, "radius_2", "u_radius2"),
    GenRead(EVXGLVF_GEN_INT, "feather_2", "u_feather2"),
    GenRead(EVXGLVF_GEN_INT, "pos_3_x", "u_center3_x"),
    GenRead(EVXGLVF_GEN_INT, "pos_3_y", "u_center3_y"),
    GenRead(EVXGLVF_GEN_INT, "radius_3", "u_radius3"),
    GenRead(EVXGLVF_GEN_INT, "feather_3", "u_feather3"),
    GenRead(EVXGLVF_GEN_INT, "pos_4_x", "u_center4_x"),
    GenRead(EVXGLVF_GEN_INT, "pos_4_y", "u_center4_y"),
    GenRead(EVXGLVF_GEN_INT, "radius_4", "u_radius4"),
    GenRead(EVXGLVF_GEN_INT, "feather_4", "u_feather4"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color3", "u_color3"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color4", "u_color4")};
// "VXGLVF.BG.5Color.Linear"
inline constexpr STVXGLVF_GEN_DEFAULT k5ColorLinearSet[] = {
    GenInt("intensity", 100),
    GenInt("RotateAngle", 0),
    GenInt("Color1", 0x3340EE),
    GenInt("Color2", 0x3677F3),
    GenInt("Color3", 0x98F4FC),
    GenInt("Color4", 0x43C07B),
    GenInt("Color5", 0xCF9203)};
inline constexpr STVXGLVF_GEN_READ k5ColorLinearGet[] = {
    GenRead(EVXGLVF_GEN_INT, "intensity", "u_intensity"),
    GenRead(EVXGLVF_GEN_INT, "RotateAngle", "u_angle"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color3", "u_color3"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color4", "u_color4"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color5", "u_color5")};
// "VXGLVF.BG.Pastel"
inline constexpr STVXGLVF_GEN_DEFAULT kPastelSet[] = {
    GenInt("intensity", 25),
    GenInt("speed", 5),
    GenInt("offset", 0)};
inline constexpr STVXGLVF_GEN_READ kPastelGet[] = {
    GenRead(EVXGLVF_GEN_INT, "intensity", "u_intensity"),
    GenRead(EVXGLVF_GEN_INT, "speed", "u_speed"),
    GenRead(EVXGLVF_GEN_INT, "offset", "u_offset")};
// "VXGLVF.BG.Rainbow.01"
inline constexpr STVXGLVF_GEN_DEFAULT kRainbow01Set[] = {
    GenInt("intensity", 100),
    GenInt("speed", 1),
    GenInt("offset", 5),
    GenInt("CenterXPos", 500),
    GenInt("CenterYPos", 500),
    GenInt("Color1", 0x0000FF),
    GenInt("Color2", 0xFF005F)};
inline constexpr STVXGLVF_GEN_READ kRainbow01Get[] = {
    GenRead(EVXGLVF_GEN_INT, "intensity", "u_intensity"),
    GenRead(EVXGLVF_GEN_INT, "speed", "u_speed"),
    GenRead(EVXGLVF_GEN_INT, "offset", "u_offset"),
    GenRead(EVXGLVF_GEN_INT, "CenterXPos", "u_center_x"),
    GenRead(EVXGLVF_GEN_INT, "CenterYPos", "u_center_y"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.BG.Rainbow.02"
inline constexpr STVXGLVF_GEN_DEFAULT kRainbow02Set[] = {
    GenInt("intensity", 100),
    GenInt("speed", 1),
    GenInt("offset", 50),
    GenInt("direction.type", 1)};
inline constexpr STVXGLVF_GEN_READ kRainbow02Get[] = {
    GenRead(EVXGLVF_GEN_INT, "intensity", "u_intensity"),
    GenRead(EVXGLVF_GEN_INT, "speed", "u_speed"),
    GenRead(EVXGLVF_GEN_INT, "offset", "u_offset"),
    GenRead(EVXGLVF_GEN_INT, "direction.type", "u_direction")};
// "VXGLVF.BG.Zigzag.Wave.Dot"
inline constexpr STVXGLVF_GEN_DEFAULT kZigzagWaveDotSet[] = {
    GenInt("type", 1),
    GenInt("size", 5),
    GenInt("speed", 1),
    GenInt("RotateAngle", 0),
    GenInt("reverse_movement", 0)};
inline constexpr STVXGLVF_GEN_READ kZigzagWaveDotGet[] = {
    GenRead(EVXGLVF_GEN_INT, "type", "u_pattern_type"),
    GenRead(EVXGLVF_GEN_INT, "size", "u_pattern_size"),
    GenRead(EVXGLVF_GEN_INT, "speed", "u_speed"),
    GenRead(EVXGLVF_GEN_INT, "RotateAngle", "u_angle"),
    GenRead(EVXGLVF_GEN_INT, "reverse_movement", "u_reverse_movement"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.BG.Diagonal.Stripe"
inline constexpr STVXGLVF_GEN_DEFAULT kDiagonalStripeSet[] = {
    GenInt("gap", 80),
    GenInt("type", 1),
    GenInt("speed", 1),
    GenInt("reverse_movement", 0),
    GenInt("Color1", 0xFFCCB2),
    GenInt("Color2", 0xFFFFFF)};
inline constexpr STVXGLVF_GEN_READ kDiagonalStripeGet[] = {
    GenRead(EVXGLVF_GEN_INT, "gap", "u_gap"),
    GenRead(EVXGLVF_GEN_INT, "type", "u_type"),
    GenRead(EVXGLVF_GEN_INT, "speed", "u_speed"),
    GenRead(EVXGLVF_GEN_INT, "reverse_movement", "u_reverse_movement"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.BG.Marble"
inline constexpr STVXGLVF_GEN_DEFAULT kMarbleSet[] = {
    GenInt("type", 1),
    GenInt("intensity", 80),
    GenInt("threshold", 50),
    GenInt("softness", 100),
    GenInt("Color1", 0x36D1FF),
    GenInt("Color2", 0x6A5528)};
inline constexpr STVXGLVF_GEN_READ kMarbleGet[] = {
    GenRead(EVXGLVF_GEN_INT, "type", "choice"),
    GenRead(EVXGLVF_GEN_INT, "intensity", "u_intensity"),
    GenRead(EVXGLVF_GEN_INT, "threshold", "u_threshold"),
    GenRead(EVXGLVF_GEN_INT, "softness", "u_softness"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.BG.Chess.Marble"
inline constexpr STVXGLVF_GEN_DEFAULT kChessMarbleSet[] = {
    GenInt("density", 5),
    GenInt("offset", 1),
    GenInt("LineWidth", 1),
    GenInt("invert", 0),
    GenInt("use.tile", 1),
    GenInt("Color1", 0xF5F8FA),
    GenInt("Color2", 0x507993)};
inline constexpr STVXGLVF_GEN_READ kChessMarbleGet[] = {
    GenRead(EVXGLVF_GEN_INT, "density", "u_density"),
    GenRead(EVXGLVF_GEN_INT, "offset", "u_offset"),
    GenRead(EVXGLVF_GEN_INT, "LineWidth", "u_crack_width"),
    GenRead(EVXGLVF_GEN_INT, "invert", "u_invert"),
    GenRead(EVXGLVF_GEN_INT, "use.tile", "u_use_tile"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.BG.Clay"
inline constexpr STVXGLVF_GEN_DEFAULT kClaySet[] = {
    GenInt("height", 30),
    GenInt("offset", 500),
    GenInt("zoom", 150),
    GenInt("brightness", 0),
    GenInt("contrast", 0),
    GenInt("Color1", 0xA1ADAE)};
inline constexpr STVXGLVF_GEN_READ kClayGet[] = {
    GenRead(EVXGLVF_GEN_INT, "height", "u_max_height"),
    GenRead(EVXGLVF_GEN_INT, "offset", "u_offset"),
    GenRead(EVXGLVF_GEN_INT, "zoom", "u_zoom"),
    GenRead(EVXGLVF_GEN_INT, "brightness", "u_brightness"),
    GenRead(EVXGLVF_GEN_INT, "contrast", "u_contrast"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// "VXGLVF.BG.Grass"
inline constexpr STVXGLVF_GEN_DEFAULT kGrassSet[] = {
    GenInt("amount", 5),
    GenInt("Color1", 0x00FF00)};
inline constexpr STVXGLVF_GEN_READ kGrassGet[] = {
    GenRead(EVXGLVF_GEN_INT, "amount", "u_amount"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// "VXGLVF.BG.Noise.Emboss"
inline constexpr STVXGLVF_GEN_DEFAULT kNoiseEmbossSet[] = {
    GenInt("scale", 50),
    GenInt("strength", 50),
    GenInt("brightness", 0),
    GenInt("contrast", 0),
    GenInt("Color1", 0xFFFFFF)};
inline constexpr STVXGLVF_GEN_READ kNoiseEmbossGet[] = {
    GenRead(EVXGLVF_GEN_INT, "scale", "u_scale"),
    GenRead(EVXGLVF_GEN_INT, "strength", "u_strength"),
    GenRead(EVXGLVF_GEN_INT, "brightness", "u_brightness"),
    GenRead(EVXGLVF_GEN_INT, "contrast", "u_contrast"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// "VXGLVF.BG.Wood.Texture.01"
inline constexpr STVXGLVF_GEN_DEFAULT kWoodTexture01Set[] = {
    GenInt("hue", 0),
    GenInt("size", 1),
    GenInt("amount", 1),
    GenInt("strength", 1),
    GenInt("vertical", 0),
    GenInt("softness", 0),
    GenInt("Color1", 0x74CEFC)};
inline constexpr STVXGLVF_GEN_READ kWoodTexture01Get[] = {
    GenRead(EVXGLVF_GEN_INT, "hue", "u_hue"),
    GenRead(EVXGLVF_GEN_INT, "size", "u_plank_size"),
    GenRead(EVXGLVF_GEN_INT, "amount", "u_annual_ring"),
    GenRead(EVXGLVF_GEN_INT, "strength", "u_knob_strength"),
    GenRead(EVXGLVF_GEN_INT, "vertical", "u_vertical"),
    GenRead(EVXGLVF_GEN_INT, "softness", "u_softness"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// "VXGLVF.BG.Wood.Texture.02"
inline constexpr STVXGLVF_GEN_DEFAULT kWoodTexture02Set[] = {
    GenInt("hue", 0),
    GenInt("intensity", 50),
    GenInt("amount", 1),
    GenInt("count", 5)};
inline constexpr STVXGLVF_GEN_READ kWoodTexture02Get[] = {
    GenRead(EVXGLVF_GEN_INT, "hue", "u_hue"),
    GenRead(EVXGLVF_GEN_INT, "intensity", "u_intensity"),
    GenRead(EVXGLVF_GEN_INT, "amount", "u_plank_amount"),
    GenRead(EVXGLVF_GEN_INT, "count", "u_tile_count")};
// "VXGLVF.BG.Star.Nest.01"
inline constexpr STVXGLVF_GEN_DEFAULT kStarNest01Set[] = {
    GenInt("speed", 50),
    GenInt("bShow", 1),
    GenInt("exposure", 0)};
inline constexpr STVXGLVF_GEN_READ kStarNest01Get[] = {
    GenRead(EVXGLVF_GEN_INT, "speed", "u_speed"),
    GenRead(EVXGLVF_GEN_INT, "bShow", "u_show_cloud"),
    GenRead(EVXGLVF_GEN_INT, "exposure", "u_exposure")};
// "VXGLVF.BG.Star.Nest.02"
inline constexpr STVXGLVF_GEN_DEFAULT kStarNest02Set[] = {
    GenInt("speed", 50),
    GenInt("exposure", 0)};
inline constexpr STVXGLVF_GEN_READ kStarNest02Get[] = {
    GenRead(EVXGLVF_GEN_INT, "speed", "u_speed"),
    GenRead(EVXGLVF_GEN_INT, "exposure", "u_exposure")};
// "VXGLVF.BG.Star.Nest.03"
inline constexpr STVXGLVF_GEN_DEFAULT kStarNest03Set[] = {
    GenInt("speed", 5),
    GenInt("zoom", 150),
    GenInt("exposure", 50)};
inline constexpr STVXGLVF_GEN_READ kStarNest03Get[] = {
    GenRead(EVXGLVF_GEN_INT, "speed", "u_speed"),
    GenRead(EVXGLVF_GEN_INT, "zoom", "u_zoom"),
    GenRead(EVXGLVF_GEN_INT, "exposure", "u_exposure")};
// "VXGLVF.BG.Sunset.Cloud"
inline constexpr STVXGLVF_GEN_DEFAULT kSunsetCloudSet[] = {
    GenInt("pos_x", 500),
    GenInt("pos_y", 50),
    GenInt("speed", 3),
    GenInt("density", 10),
    GenInt("brightness", 0)};
inline constexpr STVXGLVF_GEN_READ kSunsetCloudGet[] = {
    GenRead(EVXGLVF_GEN_INT, "pos_x", "u_sun_pos_x"),
    GenRead(EVXGLVF_GEN_INT, "pos_y", "u_sun_pos_y"),
    GenRead(EVXGLVF_GEN_INT, "speed", "u_speed"),
    GenRead(EVXGLVF_GEN_INT, "density", "u_density"),
    GenRead(EVXGLVF_GEN_INT, "brightness", "u_brightness")};
// "VXGLVF.BG.SMPTE.Color.Bar.01"
inline constexpr STVXGLVF_GEN_DEFAULT kSMPTEColorBar01Set[] = {
    GenInt("type", 0),
    GenInt("bShow", 0)};
inline constexpr STVXGLVF_GEN_READ kSMPTEColorBar01Get[] = {
    GenRead(EVXGLVF_GEN_INT, "type", "u_smpte_type"),
    GenRead(EVXGLVF_GEN_INT, "bShow", "u_original_color")};
// "VXGLVF.BG.Heart"
inline constexpr STVXGLVF_GEN_DEFAULT kHeartSet[] = {
    GenInt("speed", 5),
    GenInt("Color1", 0xD3BFFF),
    GenInt("Color2", 0x6500FF)};
inline constexpr STVXGLVF_GEN_READ kHeartGet[] = {
    GenRead(EVXGLVF_GEN_INT, "speed", "u_speed"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.BG.Loosening.paint"
inline constexpr STVXGLVF_GEN_DEFAULT kLooseningpaintSet[] = {
    GenInt("intensity", 5),
    GenInt("speed", 5),
    GenInt("complexity", 50),
    GenInt("type", 0)};
inline constexpr STVXGLVF_GEN_READ kLooseningpaintGet[] = {
    GenRead(EVXGLVF_GEN_INT, "intensity", "u_intensity"),
    GenRead(EVXGLVF_GEN_INT, "speed", "u_speed"),
    GenRead(EVXGLVF_GEN_INT, "complexity", "u_complexity"),
    GenRead(EVXGLVF_GEN_INT, "type", "u_colormap_type")};
// "VXGLVF.BG.Tile.Background"
inline constexpr STVXGLVF_GEN_DEFAULT kTileBackgroundSet[] = {
    GenInt("type", 1),
    GenInt("count", 3),
    GenInt("RotateAngle", 0),
    GenInt("Color1", 0xFFFFFF)};
inline constexpr STVXGLVF_GEN_READ kTileBackgroundGet[] = {
    GenRead(EVXGLVF_GEN_INT, "type", "choice"),
    GenRead(EVXGLVF_GEN_INT, "count", "u_tile_count"),
    GenRead(EVXGLVF_GEN_INT, "RotateAngle", "u_angle"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// "VXGLVF.BG.Grunge.Texture"
inline constexpr STVXGLVF_GEN_DEFAULT kGrungeTextureSet[] = {
    GenInt("type", 1),
    GenInt("intensity", 80),
    GenInt("threshold", 50),
    GenInt("softness", 50),
    GenInt("Color1", 0x36D1FF),
    GenInt("Color2", 0x6A5528)};
inline constexpr STVXGLVF_GEN_READ kGrungeTextureGet[] = {
    GenRead(EVXGLVF_GEN_INT, "type", "choice"),
    GenRead(EVXGLVF_GEN_INT, "intensity", "u_intensity"),
    GenRead(EVXGLVF_GEN_INT, "threshold", "u_threshold"),
    GenRead(EVXGLVF_GEN_INT, "softness", "u_softness"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.BG.Duotone.Texture"
inline constexpr STVXGLVF_GEN_DEFAULT kDuotoneTextureSet[] = {
    GenInt("type", 1),
    GenInt("intensity", 90),
    GenInt("threshold", 50),
    GenInt("softness", 100),
    GenInt("Color1", 0xFE4F30),
    GenInt("Color2", 0xFE4F30)};
inline constexpr STVXGLVF_GEN_READ kDuotoneTextureGet[] = {
    GenRead(EVXGLVF_GEN_INT, "type", "choice"),
    GenRead(EVXGLVF_GEN_INT, "intensity", "u_intensity"),
    GenRead(EVXGLVF_GEN_INT, "threshold", "u_threshold"),
    GenRead(EVXGLVF_GEN_INT, "softness", "u_softness"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.BG.Color.Checker"
inline constexpr STVXGLVF_GEN_DEFAULT kColorCheckerSet[] = {
    GenInt("thickness", 5)};
inline constexpr STVXGLVF_GEN_READ kColorCheckerGet[] = {
    GenRead(EVXGLVF_GEN_INT, "thickness", "u_line_thickness")};
// "VXGLVF.BG.Weaving"
inline constexpr STVXGLVF_GEN_DEFAULT kWeavingSet[] = {
    GenInt("density", 10),
    GenInt("gap", 25),
    GenInt("Color1", 0x00F7FF),
    GenInt("Color2", 0x9B29B8)};
inline constexpr STVXGLVF_GEN_READ kWeavingGet[] = {
    GenRead(EVXGLVF_GEN_INTFLOAT, "density", "u_density"),
    GenRead(EVXGLVF_GEN_INTFLOAT, "gap", "u_line_gap"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};

} // namespace vxglvf_bg
