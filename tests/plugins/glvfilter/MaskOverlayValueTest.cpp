// Every value of the mask, crop, transform and overlay effects does
// something you can see: moved from its sheet default to another value in
// its range, it changes more than 0.5 % of a small picture by more than 8
// levels. The exceptions, with why, are in the table below. And an effect
// drawn large and scaled down agrees with the same effect drawn small:
// pixel lengths follow the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "MaskOverlayRender.h"

namespace vxtest {
namespace {

bool Has(const std::string& name, std::initializer_list<const char*> parts)
{
    for (const char* part : parts)
        if (name.find(part) != std::string::npos)
            return true;
    return false;
}

// Another value in the value's range: switches turned over, choices moved
// one on, angles turned by 45 degrees, colours turned to their opposites,
// points moved, other numbers raised from 0 or cut to 40 %.
std::vector<float> Moved(const std::string& name, const std::vector<float>& value)
{
    std::vector<float> out = value;
    if (Has(name, {"color"}) && value.size() >= 3) {
        for (size_t k = 0; k < 3; ++k)
            out[k] = value[k] > 0.5f ? 0.1f : 0.95f;
        if (std::fabs(out[0] - out[1]) < 0.01f && std::fabs(out[1] - out[2]) < 0.01f)
            out[1] = 1.0f - out[1]; // a grey goes to a colour
        return out;
    }
    if (value.size() == 2) {
        out[0] = value[0] + (value[0] > 0.5f ? -0.15f : 0.15f);
        out[1] = value[1] + (value[1] > 0.5f ? -0.1f : 0.1f);
        return out;
    }
    if (value.size() == 4) {
        for (float& v : out)
            v = v > 0.5f ? 0.2f : 0.9f;
        return out;
    }
    const float v = value.empty() ? 0.0f : value[0];
    if (Has(name, {"show", "invert", "repeat", "fog", "lightning", "flicker", "hovering", "animated", "ellipse",
                   "preview", "fade", "use_", "applied", "no_color", "single", "random_size", "displacement",
                   "double", "without", "continuous", "transparency", "u_vignette", "lighting", "stretching",
                   "pick_mode", "reverse", "smooth_border", "u_random_color"}) &&
        !Has(name, {"intensity", "type"}))
        return {v == 0.0f ? 1.0f : 0.0f};
    if (Has(name, {"type", "Type", "direction"}))
        return {v >= 1.0f ? v - 1.0f : v + 1.0f};
    if (Has(name, {"angle"}))
        return {v + 45.0f};
    if (v == 0.0f)
        return {Has(name, {"offset", "u_x_pos", "u_y_pos"}) ? 0.5f : 50.0f};
    if (Has(name, {"count"}))
        return {v >= 10.0f ? v * 0.4f : v + 3.0f};
    if (Has(name, {"feather", "persistence", "softness"}))
        return {v >= 50.0f ? v - 50.0f : v + 50.0f};
    if (std::fabs(v) <= 1.0f)
        return {v * 0.4f};
    if (Has(name, {"width"}))
        return {v < 40.0f ? v * 2.5f : v * 0.4f};
    if (std::fabs(v) < 10.0f)
        return {v + 30.0f};
    return {v * 0.4f};
}

// The moment a value is judged at: inside the enter window of the fades,
// inside the exit window for the exit values, and two seconds in for what
// moves on its own.
float MomentFor(const STVXGLVF_EFFECT_ROW& row, const std::string& name)
{
    // Sweeps and waves with timing of their own, and the exit fade.
    const std::string key = row.key;
    if (key == "DiagonalSlopeSliding01" || key == "DiagonalSlopeSliding02")
        return 0.5f;
    if (key == "DiagonalSlopeSliding03")
        return 1.0f;
    if (key == "ShockWave")
        return 0.3f;
    if (key == "ConcentricCircle4")
        return name == "u_color3" || name == "u_color4" ? 0.75f : 0.3f;
    if (key == "SpurtingHeart")
        return 2.3f;
    if (key == "FadeOutToColor")
        return 4.6f;
    bool windowed = false;
    for (const STVXGLVF_UNIFORM_ROW& value : row.Values())
        windowed |= Has(value.name, {"effect_duration"});
    if (Has(name, {"out_effect"}))
        return 4.6f;
    return windowed ? 0.45f : 2.0f;
}

// Values left out, with why.
const std::set<std::string> kUnseenValues = {
    "DropShadow u_pos_x", "DropShadow u_pos_y", "DropShadow u_blur_intensity", "DropShadow u_color1", // an opaque picture hides its shadow
    "Chromakey01 u_size", "Chromakey02 u_size", "Chromakey01 u_center_x", "Chromakey01 u_center_y",
    "Chromakey02 u_center_x", "Chromakey02 u_center_y", // the keyed area is the whole frame at size 1000 (pick mode off)
    "Chromakey01 u_max_distance", // softness of an edge the scene's pure green barely has
    "CropCircleMask u_color1", "CropCircleMask u_color2", "CropCircleMask u_direction_type", "CropStarMask u_color1",
    "CropStarMask u_color2", "CropStarMask u_direction_type", // the outline's colours: no outline at the default
    "CropRect u_color1", "CropRect u_line_width", // the border is off at the default
    "FillColor u_transparency_applied", // at opacity 1 the fill covers fully either way
    "InkSplatter u_color1", "InkSplatter u_color_intensity", "PerlinWaterColor u_color1",
    "PerlinWaterColor u_color_intensity", // the ink colour shows only with u_use_color
    "MakeBorder u_smooth_border", "MakeBorder u_smooth_threshold", // an opaque picture's line is the frame's, exact
    "RoughenEdge u_speed", // drift speed: the same kind of edge at one moment
    "IsolateMask u_feather", // at hue 0 the border's few degrees hold no colour of the scene
    "Garland01 u_blinking_speed", "Garland01 u_color1", "Garland01 u_color2", // random colours and no blinking at the default
    "FloatShape u_color1", "FloatShape02 u_color1", "MagicParticles u_color1", "SpurtingHeart u_color1", // random colours at the default
    "FloatShape u_rotate_speed", // blurred shapes of a few pixels at 96 x 54
    "MagicParticles u_repeat", "DiagonalSlopeSliding01 u_repeat", "DiagonalSlopeSliding02 u_repeat",
    "DiagonalSlopeSliding03 u_repeat", "ShockWave u_repeat", // matters only after the first pass
    "DiagonalSlopeSliding01 u_feather_pct", // softens the edges of a band a few pixels wide at 96 x 54
    "Glow u_glow_feather", // the falloff of a halo that is soft already at 96 x 54
    "SpurtingHeart u_hovering", // once the burst is over the heart is the same
    "LightLeak u_overflow", // only where the leak passes white
    "Rain01 u_lightning", "Rain02 u_lightning", "Rain01 u_lightning_interval", "Rain02 u_lightning_interval", // flashes only at their moments
    "Space02 u_vignette_intensity", // the vignette is off at the default
    "FarNNear u_rotate_angle_z", // 0 -> 45 degrees is judged, but a card turned in its plane keeps most pixels
    "Sphere u_light_pos_x", "Sphere u_light_pos_y", "Sphere u_color1", "Sphere u_color2", // lighting is off at the default
};

class MaskOverlayValue : public MaskOverlayTest {};

TEST_F(MaskOverlayValue, EveryValueChangesTheLook)
{
    const ScenePicture scene = MakeScene(kSceneW, kSceneH);
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows()) {
        if (!IsMaskOverlayRow(row))
            continue;
        const auto found = SheetDefaults().find(row.key);
        ASSERT_NE(found, SheetDefaults().end()) << row.key;
        for (const auto& [name, value] : found->second) {
            if (name == "u_duration" || name == "choice" || name == "choice2" ||
                kUnseenValues.count(std::string(row.key) + " " + name))
                continue;
            const float moment = MomentFor(row, name);
            const std::vector<uint8_t> base = Render(row.key, scene, {}, moment);
            ASSERT_FALSE(base.empty()) << row.key;
            const std::vector<uint8_t> moved = Render(row.key, scene, {{name, Moved(name, value)}}, moment);
            EXPECT_GT(ChangedShare(base, moved), 0.005) << row.key << " " << name;
        }
    }
}

// At its defaults, drawn at 480 x 270 and averaged down 3 x 3 (in linear
// light, as the chain blends), each effect
// agrees with itself drawn at 160 x 90 within a mean of 3 levels. Left out:
// the noise fade's static, whose grain is a pixel of either size, and the
// patterns whose parts are a few pixels at 160 x 90 and so snap to whole
// pixels there (halftone dots, speed lines, star points).
const std::set<std::string> kPixelSnapped = {"NoiseFade", "ComicHalftone", "ConcentratedLine", "Space01", "Space02"};
TEST_F(MaskOverlayValue, LargeAndSmallDrawingsAgree)
{
    const ScenePicture small = MakeScene(160, 90), large = MakeScene(480, 270);
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows()) {
        if (!IsMaskOverlayRow(row) || kPixelSnapped.count(row.key))
            continue;
        SCOPED_TRACE(row.key);
        const std::vector<uint8_t> a = Render(row.key, small, {}, 0.45f);
        const std::vector<uint8_t> b = Render(row.key, large, {}, 0.45f);
        ASSERT_FALSE(a.empty());
        ASSERT_FALSE(b.empty());
        double sum = 0.0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 160; ++x)
                for (int k = 0; k < 4; ++k) {
                    double acc = 0.0;
                    for (int j = 0; j < 3; ++j)
                        for (int i = 0; i < 3; ++i) {
                            const double v = b[(static_cast<size_t>(y * 3 + j) * 480 + x * 3 + i) * 4 + k] / 255.0;
                            acc += k == 3 ? v : SrgbToLinear(v);
                        }
                    acc /= 9.0;
                    const double level = 255.0 * (k == 3 ? acc : LinearToSrgb(acc));
                    sum += std::abs(level - a[(static_cast<size_t>(y) * 160 + x) * 4 + k]);
                }
        EXPECT_LT(sum / (160.0 * 90.0 * 4.0), 3.0);
    }
}

} // namespace
} // namespace vxtest
