// The 32 generated backgrounds: what each sets at creation and reads per
// frame, one row a value (its read and, where the init sets one, its default;
// the defaults go in the reads' order). Every value is an int property, a
// colour, or (Weaving) an int taken as float; the frame size reaches the
// classes that have u_resolution.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "VXGLVFGeneratorPart.h"

namespace vxglvf_bg {

// One value of a background: how it is read into its uniform and whether
// the init sets it (as an int) first.
struct STVXGLVF_BG_VALUE {
    STVXGLVF_GEN_READ read;
    bool hasDefault;
    double value;
};

constexpr STVXGLVF_BG_VALUE BgValue(EVXGLVF_GEN_READ form, const char* prop, const char* uniform, double value)
{
    return {GenRead(form, prop, uniform), true, value};
}
constexpr STVXGLVF_BG_VALUE BgRead(EVXGLVF_GEN_READ form, const char* prop, const char* uniform)
{
    return {GenRead(form, prop, uniform), false, 0.0};
}

// The init's defaults and the per-frame reads of a background's values.
template <const auto& values>
constexpr auto BgDefaults()
{
    constexpr size_t count =
        size_t(std::count_if(std::begin(values), std::end(values), [](const STVXGLVF_BG_VALUE& v) { return v.hasDefault; }));
    std::array<STVXGLVF_GEN_DEFAULT, count> defaults{};
    size_t k = 0;
    for (const STVXGLVF_BG_VALUE& v : values)
        if (v.hasDefault)
            defaults[k++] = GenInt(v.read.prop, v.value);
    return defaults;
}
template <const auto& values>
constexpr auto BgReads()
{
    std::array<STVXGLVF_GEN_READ, std::size(values)> reads{};
    for (size_t k = 0; k < reads.size(); ++k)
        reads[k] = values[k].read;
    return reads;
}

// "VXGLVF.BG.Mono.Color"
inline constexpr STVXGLVF_BG_VALUE kMonoColor[] = {
    BgValue(EVXGLVF_GEN_INT, "intensity", "u_intensity", 0),
    BgValue(EVXGLVF_GEN_INT, "RotateAngle", "u_angle", 0),
    BgValue(EVXGLVF_GEN_INT, "opacity", "u_opacity", 100),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFFFFF)};
inline constexpr auto kMonoColorSet = BgDefaults<kMonoColor>();
inline constexpr auto kMonoColorGet = BgReads<kMonoColor>();
// "VXGLVF.BG.2Color.Linear"
inline constexpr STVXGLVF_BG_VALUE k2ColorLinear[] = {
    BgValue(EVXGLVF_GEN_INT, "RotateAngle", "u_angle", 0),
    BgValue(EVXGLVF_GEN_INT, "midpoint", "u_midpoint", 500),
    BgValue(EVXGLVF_GEN_INT, "brightness", "u_brightness", 0),
    BgValue(EVXGLVF_GEN_INT, "contrast", "u_contrast", 0),
    BgRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    BgRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
inline constexpr auto k2ColorLinearSet = BgDefaults<k2ColorLinear>();
inline constexpr auto k2ColorLinearGet = BgReads<k2ColorLinear>();
// "VXGLVF.BG.2Color.Circle"
inline constexpr STVXGLVF_BG_VALUE k2ColorCircle[] = {
    BgValue(EVXGLVF_GEN_INT, "CenterXPos", "u_center_x", 1000),
    BgValue(EVXGLVF_GEN_INT, "CenterYPos", "u_center_y", 1000),
    BgValue(EVXGLVF_GEN_INT, "radius", "u_radius", 150),
    BgValue(EVXGLVF_GEN_INT, "feather", "u_feather", 150),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x60D2FF),
    BgValue(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x3053FF)};
inline constexpr auto k2ColorCircleSet = BgDefaults<k2ColorCircle>();
inline constexpr auto k2ColorCircleGet = BgReads<k2ColorCircle>();
// "VXGLVF.BG.3Color.Linear"
inline constexpr STVXGLVF_BG_VALUE k3ColorLinear[] = {
    BgValue(EVXGLVF_GEN_INT, "RotateAngle", "u_angle", 0),
    BgValue(EVXGLVF_GEN_INT, "position1", "u_position1", 600),
    BgValue(EVXGLVF_GEN_INT, "position2", "u_position2", 400),
    BgValue(EVXGLVF_GEN_INT, "vibrance", "u_vibrance", 0),
    BgValue(EVXGLVF_GEN_INT, "saturation", "u_saturation", 0),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xCBFEA5),
    BgValue(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFFBD20),
    BgValue(EVXGLVF_GEN_COLOUR, "Color3", "u_color3", 0xFF3354)};
inline constexpr auto k3ColorLinearSet = BgDefaults<k3ColorLinear>();
inline constexpr auto k3ColorLinearGet = BgReads<k3ColorLinear>();
// "VXGLVF.BG.3Color.Radial"
inline constexpr STVXGLVF_BG_VALUE k3ColorRadial[] = {
    BgValue(EVXGLVF_GEN_INT, "pos_x", "u_center1_x", 500),
    BgValue(EVXGLVF_GEN_INT, "pos_y", "u_center1_y", 0),
    BgValue(EVXGLVF_GEN_INT, "radius", "u_radius1", 100),
    BgValue(EVXGLVF_GEN_INT, "feather", "u_feather1", 100),
    BgValue(EVXGLVF_GEN_INT, "pos_2_x", "u_center2_x", 1000),
    BgValue(EVXGLVF_GEN_INT, "pos_2_y", "u_center2_y", 500),
    BgValue(EVXGLVF_GEN_INT, "radius_2", "u_radius2", 100),
    BgValue(EVXGLVF_GEN_INT, "feather_2", "u_feather2", 100),
    BgValue(EVXGLVF_GEN_INT, "pos_3_x", "u_center3_x", 0),
    BgValue(EVXGLVF_GEN_INT, "pos_3_y", "u_center3_y", 1000),
    BgValue(EVXGLVF_GEN_INT, "radius_3", "u_radius3", 100),
    BgValue(EVXGLVF_GEN_INT, "feather_3", "u_feather3", 125),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFF900),
    BgValue(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xF703FF),
    BgValue(EVXGLVF_GEN_COLOUR, "Color3", "u_color3", 0x57A0FF)};
inline constexpr auto k3ColorRadialSet = BgDefaults<k3ColorRadial>();
inline constexpr auto k3ColorRadialGet = BgReads<k3ColorRadial>();
// "VXGLVF.BG.4Color.Linear"
inline constexpr STVXGLVF_BG_VALUE k4ColorLinear[] = {
    BgValue(EVXGLVF_GEN_INT, "intensity", "u_intensity", 100),
    BgValue(EVXGLVF_GEN_INT, "RotateAngle", "u_angle", 0),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x00EAFF),
    BgValue(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x5700F5),
    BgValue(EVXGLVF_GEN_COLOUR, "Color3", "u_color3", 0xFF1F65),
    BgValue(EVXGLVF_GEN_COLOUR, "Color4", "u_color4", 0xFFE500)};
inline constexpr auto k4ColorLinearSet = BgDefaults<k4ColorLinear>();
inline constexpr auto k4ColorLinearGet = BgReads<k4ColorLinear>();
// "VXGLVF.BG.4Color.Radial"
inline constexpr STVXGLVF_BG_VALUE k4ColorRadial[] = {
    BgValue(EVXGLVF_GEN_INT, "pos_x", "u_center1_x", 0),
    BgValue(EVXGLVF_GEN_INT, "pos_y", "u_center1_y", 0),
    BgValue(EVXGLVF_GEN_INT, "radius", "u_radius1", 10),
    BgValue(EVXGLVF_GEN_INT, "feather", "u_feather1", 20),
    BgValue(EVXGLVF_GEN_INT, "pos_2_x", "u_center2_x", 1000),
    BgValue(EVXGLVF_GEN_INT, "pos_2_y", "u_center2_y", 0),
    BgValue(EVXGLVF_GEN_INT, "radius_2", "u_radius2", 10),
    BgValue(EVXGLVF_GEN_INT, "feather_2", "u_feather2", 20),
    BgValue(EVXGLVF_GEN_INT, "pos_3_x", "u_center3_x", 800),
    BgValue(EVXGLVF_GEN_INT, "pos_3_y", "u_center3_y", 800),
    BgValue(EVXGLVF_GEN_INT, "radius_3", "u_radius3", 10),
    BgValue(EVXGLVF_GEN_INT, "feather_3", "u_feather3", 20),
    BgValue(EVXGLVF_GEN_INT, "pos_4_x", "u_center4_x", 200),
    BgValue(EVXGLVF_GEN_INT, "pos_4_y", "u_center4_y", 800),
    BgValue(EVXGLVF_GEN_INT, "radius_4", "u_radius4", 10),
    BgValue(EVXGLVF_GEN_INT, "feather_4", "u_feather4", 20),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x4417FF),
    BgValue(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFFB000),
    BgValue(EVXGLVF_GEN_COLOUR, "Color3", "u_color3", 0x00EAFF),
    BgValue(EVXGLVF_GEN_COLOUR, "Color4", "u_color4", 0x0091FF)};
inline constexpr auto k4ColorRadialSet = BgDefaults<k4ColorRadial>();
inline constexpr auto k4ColorRadialGet = BgReads<k4ColorRadial>();
// "VXGLVF.BG.5Color.Linear"
inline constexpr STVXGLVF_BG_VALUE k5ColorLinear[] = {
    BgValue(EVXGLVF_GEN_INT, "intensity", "u_intensity", 100),
    BgValue(EVXGLVF_GEN_INT, "RotateAngle", "u_angle", 0),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x3340EE),
    BgValue(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x3677F3),
    BgValue(EVXGLVF_GEN_COLOUR, "Color3", "u_color3", 0x98F4FC),
    BgValue(EVXGLVF_GEN_COLOUR, "Color4", "u_color4", 0x43C07B),
    BgValue(EVXGLVF_GEN_COLOUR, "Color5", "u_color5", 0xCF9203)};
inline constexpr auto k5ColorLinearSet = BgDefaults<k5ColorLinear>();
inline constexpr auto k5ColorLinearGet = BgReads<k5ColorLinear>();
// "VXGLVF.BG.Pastel"
inline constexpr STVXGLVF_BG_VALUE kPastel[] = {
    BgValue(EVXGLVF_GEN_INT, "intensity", "u_intensity", 25),
    BgValue(EVXGLVF_GEN_INT, "speed", "u_speed", 5),
    BgValue(EVXGLVF_GEN_INT, "offset", "u_offset", 0)};
inline constexpr auto kPastelSet = BgDefaults<kPastel>();
inline constexpr auto kPastelGet = BgReads<kPastel>();
// "VXGLVF.BG.Rainbow.01"
inline constexpr STVXGLVF_BG_VALUE kRainbow01[] = {
    BgValue(EVXGLVF_GEN_INT, "intensity", "u_intensity", 100),
    BgValue(EVXGLVF_GEN_INT, "speed", "u_speed", 1),
    BgValue(EVXGLVF_GEN_INT, "offset", "u_offset", 5),
    BgValue(EVXGLVF_GEN_INT, "CenterXPos", "u_center_x", 500),
    BgValue(EVXGLVF_GEN_INT, "CenterYPos", "u_center_y", 500),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x0000FF),
    BgValue(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFF005F)};
inline constexpr auto kRainbow01Set = BgDefaults<kRainbow01>();
inline constexpr auto kRainbow01Get = BgReads<kRainbow01>();
// "VXGLVF.BG.Rainbow.02"
inline constexpr STVXGLVF_BG_VALUE kRainbow02[] = {
    BgValue(EVXGLVF_GEN_INT, "intensity", "u_intensity", 100),
    BgValue(EVXGLVF_GEN_INT, "speed", "u_speed", 1),
    BgValue(EVXGLVF_GEN_INT, "offset", "u_offset", 50),
    BgValue(EVXGLVF_GEN_INT, "direction.type", "u_direction", 1)};
inline constexpr auto kRainbow02Set = BgDefaults<kRainbow02>();
inline constexpr auto kRainbow02Get = BgReads<kRainbow02>();
// "VXGLVF.BG.Zigzag.Wave.Dot"
inline constexpr STVXGLVF_BG_VALUE kZigzagWaveDot[] = {
    BgValue(EVXGLVF_GEN_INT, "type", "u_pattern_type", 1),
    BgValue(EVXGLVF_GEN_INT, "size", "u_pattern_size", 5),
    BgValue(EVXGLVF_GEN_INT, "speed", "u_speed", 1),
    BgValue(EVXGLVF_GEN_INT, "RotateAngle", "u_angle", 0),
    BgValue(EVXGLVF_GEN_INT, "reverse_movement", "u_reverse_movement", 0),
    BgRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    BgRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
inline constexpr auto kZigzagWaveDotSet = BgDefaults<kZigzagWaveDot>();
inline constexpr auto kZigzagWaveDotGet = BgReads<kZigzagWaveDot>();
// "VXGLVF.BG.Diagonal.Stripe"
inline constexpr STVXGLVF_BG_VALUE kDiagonalStripe[] = {
    BgValue(EVXGLVF_GEN_INT, "gap", "u_gap", 80),
    BgValue(EVXGLVF_GEN_INT, "type", "u_type", 1),
    BgValue(EVXGLVF_GEN_INT, "speed", "u_speed", 1),
    BgValue(EVXGLVF_GEN_INT, "reverse_movement", "u_reverse_movement", 0),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFCCB2),
    BgValue(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFFFFFF)};
inline constexpr auto kDiagonalStripeSet = BgDefaults<kDiagonalStripe>();
inline constexpr auto kDiagonalStripeGet = BgReads<kDiagonalStripe>();
// "VXGLVF.BG.Marble"
inline constexpr STVXGLVF_BG_VALUE kMarble[] = {
    BgValue(EVXGLVF_GEN_INT, "type", "choice", 1),
    BgValue(EVXGLVF_GEN_INT, "intensity", "u_intensity", 80),
    BgValue(EVXGLVF_GEN_INT, "threshold", "u_threshold", 50),
    BgValue(EVXGLVF_GEN_INT, "softness", "u_softness", 100),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x36D1FF),
    BgValue(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x6A5528)};
inline constexpr auto kMarbleSet = BgDefaults<kMarble>();
inline constexpr auto kMarbleGet = BgReads<kMarble>();
// "VXGLVF.BG.Chess.Marble"
inline constexpr STVXGLVF_BG_VALUE kChessMarble[] = {
    BgValue(EVXGLVF_GEN_INT, "density", "u_density", 5),
    BgValue(EVXGLVF_GEN_INT, "offset", "u_offset", 1),
    BgValue(EVXGLVF_GEN_INT, "LineWidth", "u_crack_width", 1),
    BgValue(EVXGLVF_GEN_INT, "invert", "u_invert", 0),
    BgValue(EVXGLVF_GEN_INT, "use.tile", "u_use_tile", 1),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xF5F8FA),
    BgValue(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x507993)};
inline constexpr auto kChessMarbleSet = BgDefaults<kChessMarble>();
inline constexpr auto kChessMarbleGet = BgReads<kChessMarble>();
// "VXGLVF.BG.Clay"
inline constexpr STVXGLVF_BG_VALUE kClay[] = {
    BgValue(EVXGLVF_GEN_INT, "height", "u_max_height", 30),
    BgValue(EVXGLVF_GEN_INT, "offset", "u_offset", 500),
    BgValue(EVXGLVF_GEN_INT, "zoom", "u_zoom", 150),
    BgValue(EVXGLVF_GEN_INT, "brightness", "u_brightness", 0),
    BgValue(EVXGLVF_GEN_INT, "contrast", "u_contrast", 0),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xA1ADAE)};
inline constexpr auto kClaySet = BgDefaults<kClay>();
inline constexpr auto kClayGet = BgReads<kClay>();
// "VXGLVF.BG.Grass"
inline constexpr STVXGLVF_BG_VALUE kGrass[] = {
    BgValue(EVXGLVF_GEN_INT, "amount", "u_amount", 5),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x00FF00)};
inline constexpr auto kGrassSet = BgDefaults<kGrass>();
inline constexpr auto kGrassGet = BgReads<kGrass>();
// "VXGLVF.BG.Noise.Emboss"
inline constexpr STVXGLVF_BG_VALUE kNoiseEmboss[] = {
    BgValue(EVXGLVF_GEN_INT, "scale", "u_scale", 50),
    BgValue(EVXGLVF_GEN_INT, "strength", "u_strength", 50),
    BgValue(EVXGLVF_GEN_INT, "brightness", "u_brightness", 0),
    BgValue(EVXGLVF_GEN_INT, "contrast", "u_contrast", 0),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFFFFF)};
inline constexpr auto kNoiseEmbossSet = BgDefaults<kNoiseEmboss>();
inline constexpr auto kNoiseEmbossGet = BgReads<kNoiseEmboss>();
// "VXGLVF.BG.Wood.Texture.01"
inline constexpr STVXGLVF_BG_VALUE kWoodTexture01[] = {
    BgValue(EVXGLVF_GEN_INT, "hue", "u_hue", 0),
    BgValue(EVXGLVF_GEN_INT, "size", "u_plank_size", 1),
    BgValue(EVXGLVF_GEN_INT, "amount", "u_annual_ring", 1),
    BgValue(EVXGLVF_GEN_INT, "strength", "u_knob_strength", 1),
    BgValue(EVXGLVF_GEN_INT, "vertical", "u_vertical", 0),
    BgValue(EVXGLVF_GEN_INT, "softness", "u_softness", 0),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x74CEFC)};
inline constexpr auto kWoodTexture01Set = BgDefaults<kWoodTexture01>();
inline constexpr auto kWoodTexture01Get = BgReads<kWoodTexture01>();
// "VXGLVF.BG.Wood.Texture.02"
inline constexpr STVXGLVF_BG_VALUE kWoodTexture02[] = {
    BgValue(EVXGLVF_GEN_INT, "hue", "u_hue", 0),
    BgValue(EVXGLVF_GEN_INT, "intensity", "u_intensity", 50),
    BgValue(EVXGLVF_GEN_INT, "amount", "u_plank_amount", 1),
    BgValue(EVXGLVF_GEN_INT, "count", "u_tile_count", 5)};
inline constexpr auto kWoodTexture02Set = BgDefaults<kWoodTexture02>();
inline constexpr auto kWoodTexture02Get = BgReads<kWoodTexture02>();
// "VXGLVF.BG.Star.Nest.01"
inline constexpr STVXGLVF_BG_VALUE kStarNest01[] = {
    BgValue(EVXGLVF_GEN_INT, "speed", "u_speed", 50),
    BgValue(EVXGLVF_GEN_INT, "bShow", "u_show_cloud", 1),
    BgValue(EVXGLVF_GEN_INT, "exposure", "u_exposure", 0)};
inline constexpr auto kStarNest01Set = BgDefaults<kStarNest01>();
inline constexpr auto kStarNest01Get = BgReads<kStarNest01>();
// "VXGLVF.BG.Star.Nest.02"
inline constexpr STVXGLVF_BG_VALUE kStarNest02[] = {
    BgValue(EVXGLVF_GEN_INT, "speed", "u_speed", 50),
    BgValue(EVXGLVF_GEN_INT, "exposure", "u_exposure", 0)};
inline constexpr auto kStarNest02Set = BgDefaults<kStarNest02>();
inline constexpr auto kStarNest02Get = BgReads<kStarNest02>();
// "VXGLVF.BG.Star.Nest.03"
inline constexpr STVXGLVF_BG_VALUE kStarNest03[] = {
    BgValue(EVXGLVF_GEN_INT, "speed", "u_speed", 5),
    BgValue(EVXGLVF_GEN_INT, "zoom", "u_zoom", 150),
    BgValue(EVXGLVF_GEN_INT, "exposure", "u_exposure", 50)};
inline constexpr auto kStarNest03Set = BgDefaults<kStarNest03>();
inline constexpr auto kStarNest03Get = BgReads<kStarNest03>();
// "VXGLVF.BG.Sunset.Cloud"
inline constexpr STVXGLVF_BG_VALUE kSunsetCloud[] = {
    BgValue(EVXGLVF_GEN_INT, "pos_x", "u_sun_pos_x", 500),
    BgValue(EVXGLVF_GEN_INT, "pos_y", "u_sun_pos_y", 50),
    BgValue(EVXGLVF_GEN_INT, "speed", "u_speed", 3),
    BgValue(EVXGLVF_GEN_INT, "density", "u_density", 10),
    BgValue(EVXGLVF_GEN_INT, "brightness", "u_brightness", 0)};
inline constexpr auto kSunsetCloudSet = BgDefaults<kSunsetCloud>();
inline constexpr auto kSunsetCloudGet = BgReads<kSunsetCloud>();
// "VXGLVF.BG.SMPTE.Color.Bar.01"
inline constexpr STVXGLVF_BG_VALUE kSMPTEColorBar01[] = {
    BgValue(EVXGLVF_GEN_INT, "type", "u_smpte_type", 0),
    BgValue(EVXGLVF_GEN_INT, "bShow", "u_original_color", 0)};
inline constexpr auto kSMPTEColorBar01Set = BgDefaults<kSMPTEColorBar01>();
inline constexpr auto kSMPTEColorBar01Get = BgReads<kSMPTEColorBar01>();
// "VXGLVF.BG.Heart"
inline constexpr STVXGLVF_BG_VALUE kHeart[] = {
    BgValue(EVXGLVF_GEN_INT, "speed", "u_speed", 5),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xD3BFFF),
    BgValue(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x6500FF)};
inline constexpr auto kHeartSet = BgDefaults<kHeart>();
inline constexpr auto kHeartGet = BgReads<kHeart>();
// "VXGLVF.BG.Loosening.paint"
inline constexpr STVXGLVF_BG_VALUE kLooseningpaint[] = {
    BgValue(EVXGLVF_GEN_INT, "intensity", "u_intensity", 5),
    BgValue(EVXGLVF_GEN_INT, "speed", "u_speed", 5),
    BgValue(EVXGLVF_GEN_INT, "complexity", "u_complexity", 50),
    BgValue(EVXGLVF_GEN_INT, "type", "u_colormap_type", 0)};
inline constexpr auto kLooseningpaintSet = BgDefaults<kLooseningpaint>();
inline constexpr auto kLooseningpaintGet = BgReads<kLooseningpaint>();
// "VXGLVF.BG.Tile.Background"
inline constexpr STVXGLVF_BG_VALUE kTileBackground[] = {
    BgValue(EVXGLVF_GEN_INT, "type", "choice", 1),
    BgValue(EVXGLVF_GEN_INT, "count", "u_tile_count", 3),
    BgValue(EVXGLVF_GEN_INT, "RotateAngle", "u_angle", 0),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFFFFF)};
inline constexpr auto kTileBackgroundSet = BgDefaults<kTileBackground>();
inline constexpr auto kTileBackgroundGet = BgReads<kTileBackground>();
// "VXGLVF.BG.Grunge.Texture"
inline constexpr STVXGLVF_BG_VALUE kGrungeTexture[] = {
    BgValue(EVXGLVF_GEN_INT, "type", "choice", 1),
    BgValue(EVXGLVF_GEN_INT, "intensity", "u_intensity", 80),
    BgValue(EVXGLVF_GEN_INT, "threshold", "u_threshold", 50),
    BgValue(EVXGLVF_GEN_INT, "softness", "u_softness", 50),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x36D1FF),
    BgValue(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x6A5528)};
inline constexpr auto kGrungeTextureSet = BgDefaults<kGrungeTexture>();
inline constexpr auto kGrungeTextureGet = BgReads<kGrungeTexture>();
// "VXGLVF.BG.Duotone.Texture"
inline constexpr STVXGLVF_BG_VALUE kDuotoneTexture[] = {
    BgValue(EVXGLVF_GEN_INT, "type", "choice", 1),
    BgValue(EVXGLVF_GEN_INT, "intensity", "u_intensity", 90),
    BgValue(EVXGLVF_GEN_INT, "threshold", "u_threshold", 50),
    BgValue(EVXGLVF_GEN_INT, "softness", "u_softness", 100),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFE4F30),
    BgValue(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFE4F30)};
inline constexpr auto kDuotoneTextureSet = BgDefaults<kDuotoneTexture>();
inline constexpr auto kDuotoneTextureGet = BgReads<kDuotoneTexture>();
// "VXGLVF.BG.Color.Checker"
inline constexpr STVXGLVF_BG_VALUE kColorChecker[] = {
    BgValue(EVXGLVF_GEN_INT, "thickness", "u_line_thickness", 5)};
inline constexpr auto kColorCheckerSet = BgDefaults<kColorChecker>();
inline constexpr auto kColorCheckerGet = BgReads<kColorChecker>();
// "VXGLVF.BG.Weaving"
inline constexpr STVXGLVF_BG_VALUE kWeaving[] = {
    BgValue(EVXGLVF_GEN_INTFLOAT, "density", "u_density", 10),
    BgValue(EVXGLVF_GEN_INTFLOAT, "gap", "u_line_gap", 25),
    BgValue(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x00F7FF),
    BgValue(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x9B29B8)};
inline constexpr auto kWeavingSet = BgDefaults<kWeaving>();
inline constexpr auto kWeavingGet = BgReads<kWeaving>();

} // namespace vxglvf_bg
