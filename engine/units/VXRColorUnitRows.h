// The 32 generated backgrounds' render-unit rows (CVXRColorUnit): each
// class name, its filter's identifier and the values the unit sets on the
// filter, in value-id order. Plain data: the engine's unit reads it, and the
// tool that draws the backgrounds' library pictures reads the same values
// (never linked to the engine). Immutable: any thread may read.
#pragma once

#include <cstdint>
#include <iterator>

// One value of a background: the filter property id 100 + index maps to.
struct SVX_BG_VALUE {
    // Handed to the filter as it stands, so it must match the filter's own spelling, including
    // case and dots.
    const char* property;
    // Set on the filter when the unit is made; a clone then overwrites it with the source's
    // current value.
    int32_t defaultValue;
};

// One background: its class name, filter identifier and values in id order.
struct SVX_BG_UNIT {
    const char* className;
    const char* filterId;
    // Position is the id: inserting or reordering entries moves the ids of those behind, so a new
    // value belongs at the end.
    const SVX_BG_VALUE* values;
    // Upper bound for the id lookup and for the constructor's and Clone's loops; it must equal the
    // array's length.
    int count;
};

namespace vxr_bg {

// Defaults as the effects module reads colours: 0x00BBGGRR.
inline constexpr SVX_BG_VALUE kMonoUnit[] = {{"intensity", 0}, {"RotateAngle", 0}, {"opacity", 100}, {"Color1", 0x000000}};
// Colours lead here, as ids 100 and 101, so RotateAngle is 103. Color1 0x00FFF7 reads as blue 0,
// green 255, red 247.
inline constexpr SVX_BG_VALUE kLinear2ColorUnit[] = {{"Color1", 0x00FFF7}, {"Color2", 0xA436DB}, {"midpoint", 500}, {"RotateAngle", 0}, {"brightness", 0}, {"contrast", 0}};
// The centre takes ids 100 and 101, and the colours come last as 104 and 105.
inline constexpr SVX_BG_VALUE kCricle2ColorUnit[] = {{"CenterXPos", 1000}, {"CenterYPos", 0}, {"radius", 150}, {"feather", 150}, {"Color1", 0x60D2FF}, {"Color2", 0x3053FF}};
// RotateAngle is id 100 here but 103 in the two-colour linear row, so ids cannot be carried from
// one background to another.
inline constexpr SVX_BG_VALUE kLinear3ColorUnit[] = {{"RotateAngle", 0}, {"position1", 600}, {"position2", 400}, {"vibrance", 0}, {"saturation", 0}, {"Color1", 0xCBFEA5}, {"Color2", 0xFFBD20}, {"Color3", 0xFF3354}};
// Three groups of position, radius and feather, four ids each: 100-103, 104-107 and 108-111. The
// colours follow as 112-114.
inline constexpr SVX_BG_VALUE kRadial3ColorUnit[] = {{"pos_x", 500}, {"pos_y", 1000}, {"radius", 100}, {"feather", 100}, {"pos_2_x", 1000}, {"pos_2_y", 500}, {"radius_2", 100}, {"feather_2", 100}, {"pos_3_x", 0}, {"pos_3_y", 0}, {"radius_3", 100}, {"feather_3", 125}, {"Color1", 0xFFF900}, {"Color2", 0xF703FF}, {"Color3", 0x57A0FF}};
// Two general values come first, so colour n has id 101 + n: Color4 is 105.
inline constexpr SVX_BG_VALUE kLinear4ColorUnit[] = {{"intensity", 100}, {"RotateAngle", 0}, {"Color1", 0x00EAFF}, {"Color2", 0x5700F5}, {"Color3", 0xFF1F65}, {"Color4", 0xFFE500}};
// Four groups of four ids fill 100-115, so group n starts at 96 + 4n and the colours are 116-119.
// With 20 values this is the longest row.
inline constexpr SVX_BG_VALUE kRadial4ColorUnit[] = {{"pos_x", 0}, {"pos_y", 1000}, {"radius", 10}, {"feather", 20}, {"pos_2_x", 1000}, {"pos_2_y", 1000}, {"radius_2", 10}, {"feather_2", 20}, {"pos_3_x", 800}, {"pos_3_y", 200}, {"radius_3", 10}, {"feather_3", 20}, {"pos_4_x", 200}, {"pos_4_y", 200}, {"radius_4", 10}, {"feather_4", 20}, {"Color1", 0x4417FF}, {"Color2", 0xFFB000}, {"Color3", 0x00EAFF}, {"Color4", 0x0091FF}};
// Same layout as the four-colour linear row with one more colour, Color5, at id 106.
inline constexpr SVX_BG_VALUE kLinear5ColorUnit[] = {{"intensity", 100}, {"RotateAngle", 0}, {"Color1", 0x3340EE}, {"Color2", 0x3677F3}, {"Color3", 0x98F4FC}, {"Color4", 0x43C07B}, {"Color5", 0xCF9203}};
// No colour property: ids end at 102.
inline constexpr SVX_BG_VALUE kPastelUnit[] = {{"intensity", 25}, {"speed", 5}, {"offset", 0}};
// Color1 0x0000FF is pure red, as red sits in the low byte; the colours are ids 105 and 106.
inline constexpr SVX_BG_VALUE kRainbow01Unit[] = {{"intensity", 100}, {"speed", 1}, {"offset", 0}, {"CenterXPos", 500}, {"CenterYPos", 500}, {"Color1", 0x0000FF}, {"Color2", 0xFF005F}};
// Shares ids 100-102 with the first rainbow, but 103 is "direction.type" here and CenterXPos
// there.
inline constexpr SVX_BG_VALUE kRainbow02Unit[] = {{"intensity", 100}, {"speed", 1}, {"offset", 50}, {"direction.type", 1}};
// "type" is id 101 here, behind "gap", whereas the zigzag has it at 100.
inline constexpr SVX_BG_VALUE kDiagonalStripeUnit[] = {{"gap", 80}, {"type", 1}, {"speed", 1}, {"reverse_movement", 0}, {"Color1", 0xFFCCB2}, {"Color2", 0xFFFFFF}};
// "type" must stay first: the constructor puts the caller's extra value at index 0 of this row, in
// place of the 1 given here.
inline constexpr SVX_BG_VALUE kZigzagUnit[] = {{"type", 1}, {"size", 5}, {"speed", 1}, {"RotateAngle", 0}, {"reverse_movement", 0}, {"Color1", 0xF5B2FF}, {"Color2", 0xFFFFFF}};
// The grunge and duotone rows list the same six properties in the same order, so ids 100-105 mean
// the same in all three.
inline constexpr SVX_BG_VALUE kMarbleUnit[] = {{"type", 1}, {"intensity", 80}, {"threshold", 50}, {"softness", 100}, {"Color1", 0xFDF8EB}, {"Color2", 0x16120D}};
// Five settings come before the colours, which are ids 105 and 106.
inline constexpr SVX_BG_VALUE kChessMarbleUnit[] = {{"density", 5}, {"offset", 1}, {"LineWidth", 1}, {"invert", 0}, {"use.tile", 1}, {"Color1", 0xF5F8FA}, {"Color2", 0x507993}};
// A single colour, at id 105 behind the five settings.
inline constexpr SVX_BG_VALUE kClayUnit[] = {{"height", 30}, {"offset", 500}, {"zoom", 150}, {"brightness", 0}, {"contrast", 0}, {"Color1", 0xA1ADAE}};
// Two values only: amount is id 100 and Color1, pure green, is 101.
inline constexpr SVX_BG_VALUE kGrassUnit[] = {{"amount", 5}, {"Color1", 0x00FF00}};
// Brightness and contrast are ids 102 and 103 here, against 103 and 104 in the clay row.
inline constexpr SVX_BG_VALUE kNoiseEmbossUnit[] = {{"scale", 50}, {"strength", 50}, {"brightness", 0}, {"contrast", 0}, {"Color1", 0xFFFFFF}};
// The colour is not last in this row: Color1 is id 105 and softness 106.
inline constexpr SVX_BG_VALUE kWoodTexture01Unit[] = {{"hue", 0}, {"size", 1}, {"amount", 1}, {"strength", 1}, {"vertical", 0}, {"Color1", 0x74CEFC}, {"softness", 0}};
// Only hue and amount keep the ids they have in the first wood row, 100 and 102.
inline constexpr SVX_BG_VALUE kWoodTexture02Unit[] = {{"hue", 0}, {"intensity", 50}, {"amount", 1}, {"count", 5}};
// "bShow" at id 101 pushes exposure to 102.
inline constexpr SVX_BG_VALUE kStarNest01Unit[] = {{"speed", 5}, {"bShow", 1}, {"exposure", 0}};
// Without "bShow", exposure moves up to id 101.
inline constexpr SVX_BG_VALUE kStarNest02Unit[] = {{"speed", 5}, {"exposure", 0}};
// Id 101 is zoom here, so it has a different meaning in each of the three star rows.
inline constexpr SVX_BG_VALUE kStarNest03Unit[] = {{"speed", 5}, {"zoom", 150}, {"exposure", 50}};
// Position comes first, which puts speed at id 102 rather than 100 as in the star rows.
inline constexpr SVX_BG_VALUE kSunsetCloudUnit[] = {{"pos_x", 500}, {"pos_y", 500}, {"speed", 3}, {"density", 10}, {"brightness", 0}};
inline constexpr SVX_BG_VALUE kSMPTEColorBar01Unit[] = {{"type", 0}, {"bShow", 0}};
// Color2 0x6500FF reads as blue 0x65, green 0, red 0xFF; its id is 102.
inline constexpr SVX_BG_VALUE kHeartUnit[] = {{"speed", 5}, {"Color1", 0xD3BFFF}, {"Color2", 0x6500FF}};
// "type" closes the row as id 103 and starts at 0, not 1 as in the tile and marble rows.
inline constexpr SVX_BG_VALUE kLooseningPaintsUnit[] = {{"intensity", 5}, {"speed", 5}, {"complexity", 50}, {"type", 0}};
// One colour, at id 103, behind type, count and angle.
inline constexpr SVX_BG_VALUE kTileBackgroundUnit[] = {{"type", 1}, {"count", 3}, {"RotateAngle", 0}, {"Color1", 0xFFFFFF}};
// Starts with softness 50 where the marble row has 100.
inline constexpr SVX_BG_VALUE kGrungeTextureUnit[] = {{"type", 1}, {"intensity", 80}, {"threshold", 50}, {"softness", 50}, {"Color1", 0x36D1FF}, {"Color2", 0x6A5528}};
inline constexpr SVX_BG_VALUE kDuotoneTextureUnit[] = {{"type", 1}, {"intensity", 90}, {"threshold", 50}, {"softness", 100}, {"Color1", 0xF1EFEC}, {"Color2", 0xFE4F30}};
// The one-value row: id 100 is thickness and 101 already goes to the base class.
inline constexpr SVX_BG_VALUE kColorCheckerUnit[] = {{"thickness", 5}};
// Density and gap come first, so the colours are ids 102 and 103.
inline constexpr SVX_BG_VALUE kWeavingUnit[] = {{"density", 10}, {"gap", 25}, {"Color1", 0x00F7FF}, {"Color2", 0x9B29B8}};

// A row's index is its sub-id, so the order must agree with the numbered aliases in
// VXRColorUnit.h: "CVXRZigzagUnit" is row 12, the sub-id its constructor case tests. std::size
// keeps each count in step with its array.
inline constexpr SVX_BG_UNIT kVXRColorUnits[] = {
    {"CVXRMonoUnit", "VXGLVF.BG.Mono.Color", kMonoUnit, int(std::size(kMonoUnit))},
    {"CVXRLinear2ColorUnit", "VXGLVF.BG.2Color.Linear", kLinear2ColorUnit, int(std::size(kLinear2ColorUnit))},
    {"CVXRCricle2ColorUnit", "VXGLVF.BG.2Color.Circle", kCricle2ColorUnit, int(std::size(kCricle2ColorUnit))},
    {"CVXRLinear3ColorUnit", "VXGLVF.BG.3Color.Linear", kLinear3ColorUnit, int(std::size(kLinear3ColorUnit))},
    {"CVXRRadial3ColorUnit", "VXGLVF.BG.3Color.Radial", kRadial3ColorUnit, int(std::size(kRadial3ColorUnit))},
    {"CVXRLinear4ColorUnit", "VXGLVF.BG.4Color.Linear", kLinear4ColorUnit, int(std::size(kLinear4ColorUnit))},
    {"CVXRRadial4ColorUnit", "VXGLVF.BG.4Color.Radial", kRadial4ColorUnit, int(std::size(kRadial4ColorUnit))},
    {"CVXRLinear5ColorUnit", "VXGLVF.BG.5Color.Linear", kLinear5ColorUnit, int(std::size(kLinear5ColorUnit))},
    {"CVXRPastelUnit", "VXGLVF.BG.Pastel", kPastelUnit, int(std::size(kPastelUnit))},
    {"CVXRRainbow01Unit", "VXGLVF.BG.Rainbow.01", kRainbow01Unit, int(std::size(kRainbow01Unit))},
    {"CVXRRainbow02Unit", "VXGLVF.BG.Rainbow.02", kRainbow02Unit, int(std::size(kRainbow02Unit))},
    {"CVXRDiagonalStripeUnit", "VXGLVF.BG.Diagonal.Stripe", kDiagonalStripeUnit, int(std::size(kDiagonalStripeUnit))},
    {"CVXRZigzagUnit", "VXGLVF.BG.Zigzag.Wave.Dot", kZigzagUnit, int(std::size(kZigzagUnit))},
    {"CVXRMarbleUnit", "VXGLVF.BG.Marble", kMarbleUnit, int(std::size(kMarbleUnit))},
    {"CVXRChessMarbleUnit", "VXGLVF.BG.Chess.Marble", kChessMarbleUnit, int(std::size(kChessMarbleUnit))},
    {"CVXRClayUnit", "VXGLVF.BG.Clay", kClayUnit, int(std::size(kClayUnit))},
    {"CVXRGrassUnit", "VXGLVF.BG.Grass", kGrassUnit, int(std::size(kGrassUnit))},
    {"CVXRNoiseEmbossUnit", "VXGLVF.BG.Noise.Emboss", kNoiseEmbossUnit, int(std::size(kNoiseEmbossUnit))},
    {"CVXRWoodTexture01Unit", "VXGLVF.BG.Wood.Texture.01", kWoodTexture01Unit, int(std::size(kWoodTexture01Unit))},
    {"CVXRWoodTexture02Unit", "VXGLVF.BG.Wood.Texture.02", kWoodTexture02Unit, int(std::size(kWoodTexture02Unit))},
    {"CVXRStarNest01Unit", "VXGLVF.BG.Star.Nest.01", kStarNest01Unit, int(std::size(kStarNest01Unit))},
    {"CVXRStarNest02Unit", "VXGLVF.BG.Star.Nest.02", kStarNest02Unit, int(std::size(kStarNest02Unit))},
    {"CVXRStarNest03Unit", "VXGLVF.BG.Star.Nest.03", kStarNest03Unit, int(std::size(kStarNest03Unit))},
    {"CVXRSunsetCloudUnit", "VXGLVF.BG.Sunset.Cloud", kSunsetCloudUnit, int(std::size(kSunsetCloudUnit))},
    {"CVXRSMPTEColorBar01Unit", "VXGLVF.BG.SMPTE.Color.Bar.01", kSMPTEColorBar01Unit, int(std::size(kSMPTEColorBar01Unit))},
    {"CVXRHeartUnit", "VXGLVF.BG.Heart", kHeartUnit, int(std::size(kHeartUnit))},
    {"CVXRLooseningPaintsUnit", "VXGLVF.BG.Loosening.paint", kLooseningPaintsUnit, int(std::size(kLooseningPaintsUnit))},
    {"CVXRTileBackgroundUnit", "VXGLVF.BG.Tile.Background", kTileBackgroundUnit, int(std::size(kTileBackgroundUnit))},
    {"CVXRGrungeTextureUnit", "VXGLVF.BG.Grunge.Texture", kGrungeTextureUnit, int(std::size(kGrungeTextureUnit))},
    {"CVXRDuotoneTextureUnit", "VXGLVF.BG.Duotone.Texture", kDuotoneTextureUnit, int(std::size(kDuotoneTextureUnit))},
    {"CVXRColorCheckerUnit", "VXGLVF.BG.Color.Checker", kColorCheckerUnit, int(std::size(kColorCheckerUnit))},
    {"CVXRWeavingUnit", "VXGLVF.BG.Weaving", kWeavingUnit, int(std::size(kWeavingUnit))},
};
// Catches a row added or lost, but not two rows swapped, which would still compile.
static_assert(std::size(kVXRColorUnits) == 32, "32 background sub-ids");

} // namespace vxr_bg
