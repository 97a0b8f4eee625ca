// The image, art, distortion and property effects on Mesa, rendered small
// through the real chain: blurs and sharpening move the fine detail the way
// their names say, a mosaic is made of flat cells of its size, the effects
// of one folder look apart at their defaults, and the animated ones are
// repeatable and move smoothly.
#include <gtest/gtest.h>

#include <set>

#include "ColorEffectLookSupport.h"

namespace vxtest {
namespace {

class PictureEffectLook : public EffectLookTest {};

// Blurs lower the fine detail, more at a higher intensity; sharpening
// raises it, more at a higher intensity.
TEST_F(PictureEffectLook, BlursLowerAndSharpeningRaisesTheDetail)
{
    const LookPicture scene = Scene(96, 54);
    const double original = GradientEnergy(scene);
    const struct {
        const char* key;
        const char* value;
        const char* low;
        const char* high;
        bool raises;
    } cases[] = {
        {"Blur", "u_intensity", "20", "80", false},
        {"DirectionalBlur", "u_intensity", "20.0", "80.0", false},
        {"BokehBlur", "u_intensity", "20.0", "80.0", false},
        {"Sharpen", "u_intensity", "20", "80", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const double low = GradientEnergy(Render(c.key, With(c.key, {{c.value, c.low}}), scene));
        const double high = GradientEnergy(Render(c.key, With(c.key, {{c.value, c.high}}), scene));
        if (c.raises) {
            EXPECT_GT(low, original * 1.05);
            EXPECT_GT(high, low * 1.05);
        } else {
            EXPECT_LT(low, original * 0.95);
            EXPECT_LT(high, low * 0.95);
        }
    }
}

// Cells of u_pixel_size pixels at a shorter side of 1080: 100 gives cells
// of 5 pixels at 96 x 54, each of one colour.
TEST_F(PictureEffectLook, MosaicGivesFlatCellsOfItsSize)
{
    const LookPicture scene = Scene(96, 54);
    const LookPicture out = Render("Mosaic", {{"u_pixel_size", "100"}}, scene);
    int flat = 0, cells = 0;
    for (int cy = 0; cy + 5 <= 54; cy += 5)
        for (int cx = 0; cx + 5 <= 96; cx += 5) {
            ++cells;
            int spread = 0;
            for (int y = cy; y < cy + 5; ++y)
                for (int x = cx; x < cx + 5; ++x)
                    for (int ch = 0; ch < 3; ++ch)
                        spread = std::max(spread, std::abs(out.At(x, y)[ch] - out.At(cx, cy)[ch]));
            flat += spread <= 2; // the output's dither
        }
    EXPECT_EQ(flat, cells);
    // Cells are not merged: neighbouring cells across the sky-to-floor edge differ.
    EXPECT_GT(MeanDifference(out, scene), 1.0);
    EXPECT_NE(out.At(2, 27)[0], out.At(2, 33)[0]);
}

// Ripples that reach past the frame edge take the edge's own pixels, with
// u_wrap or mirrored: along every edge of a picture of four flat quarters
// each pixel keeps its quarter's colour (wrapping round would bring the
// opposite edge in as a speckled line).
TEST_F(PictureEffectLook, WaveletKeepsEachEdgesOwnPixels)
{
    constexpr int w = 320, h = 180;
    LookPicture quarters(w, h);
    static const int colours[4][3] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {220, 220, 40}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int* c = colours[(y >= h / 2) * 2 + (x >= w / 2)];
            quarters.Set(x, y, c[0], c[1], c[2]);
        }
    for (const char* wrap : {"1", "0"})
        for (float time : {0.3f, 1.0f, 2.7f}) {
            SCOPED_TRACE(std::string("u_wrap ") + wrap + " at " + std::to_string(time));
            const LookPicture out = Render("Wavelet", With("Wavelet", {{"u_wrap", wrap}}), quarters, time);
            ASSERT_GT(MeanDifference(out, quarters), 0.05); // it does ripple
            int wrong = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const bool edge = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
                    const bool nearMiddle = std::abs(2 * x + 1 - w) < 24 || std::abs(2 * y + 1 - h) < 24;
                    if (!edge || nearMiddle)
                        continue;
                    for (int k = 0; k < 3; ++k)
                        wrong += std::abs(out.At(x, y)[k] - quarters.At(x, y)[k]) > 12;
                }
            EXPECT_EQ(wrong, 0);
        }
}

// The folders' effects at their defaults (0.3 s in) on the scene:
// every pair of those that visibly change it clearly differs. Left out: the
// effects whose defaults are neutral by their services (brightness, levels,
// balance and the other adjustments at 0; they give the input) and the bump
// maps, whose pictures come from the grunge and seamless families. Named as
// subtle at 96 x 54: the effects whose lengths scale with the frame (blurs,
// noise reduction, sharpening, mosaic, scatter, lens and displacements
// change a few output pixels here), those that act on a part of the frame
// (skin, logo, censor and focus areas) and those that are near rest 0.3 s
// in (blinks, beat, shakes, wiggle, flicker).
TEST_F(PictureEffectLook, EffectsOfAFolderLookApartAtTheirDefaults)
{
    const std::set<std::string> neutral = {"Brightness", "BrightnessNContrast", "ColorBalance", "ColorLevels",
        "Exposure", "HueSaturationBrightness", "Luminance", "Vibrance", "WhiteBalance", "WhiteBalance02",
        "LiftGainGamma", "Saturation", "BumpMappingGrunge", "BumpMappingGrunge02", "BumpMappingSeamless"};
    const std::set<std::string> subtle = {"Beautify02", "Blinking", "Blinking02", "Blur", "BlurCollects",
        "BokehBlur", "DeLogo", "DeNoise", "DeNoise02", "DirectionalBlur", "Emboss02", "HeartBeat", "Impasto",
        "JigsawPuzzle", "MagnifyingGlass", "Mosaic", "NoiseFilmGrain", "OutFocus", "RainDrops", "RectCircleMask",
        "Scatter", "ScreenFlicker", "Shake", "Shake02", "Sharpen", "SkinTone", "ToyCamera", "TurbulentDisplace",
        "Wave01", "Wave02", "Wavelet", "Wiggle"};
    const LookPicture scene = Scene(96, 54);
    std::map<std::string, std::vector<std::pair<std::string, LookPicture>>> folders;
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows()) {
        if (!row.shader || !LookDefaults().count(row.key) || neutral.count(row.key))
            continue;
        const std::string source = row.shader;
        const std::string folder = source.substr(0, source.rfind('/'));
        LookPicture look = Render(row.key, LookDefaults().at(row.key), scene, 0.3f);
        const double change = MeanDifference(look, scene);
        if (subtle.count(row.key))
            continue;
        EXPECT_GT(change, 8.0) << row.key;
        folders[folder].emplace_back(row.key, std::move(look));
    }
    for (const auto& [folder, looks] : folders)
        for (size_t a = 0; a < looks.size(); ++a)
            for (size_t b = a + 1; b < looks.size(); ++b)
                EXPECT_GT(MeanDifference(looks[a].second, looks[b].second), 8.0)
                    << folder << ": " << looks[a].first << " and " << looks[b].first;
}

// Animated effects: the same time gives the same picture, and a frame
// (1/25 s) changes less than a longer step, which changes the picture.
// The long step avoids whole periods (a beat of one second, a shake of
// three cycles a second, the wiggle's one-second window). Left out: the
// grain and snow effects and the screen flicker, which draw a new pattern
// every frame by design.
TEST_F(PictureEffectLook, AnimationIsRepeatableAndSmooth)
{
    const struct {
        const char* key;
        float start;
        float step;
    } cases[] = {
        {"Blinking", 0.3f, 1.0f}, {"Blinking02", 0.3f, 1.0f}, {"HeartBeat", 0.3f, 0.45f}, {"Pendulum", 0.3f, 1.0f},
        {"ScanLine", 0.3f, 1.0f}, {"Shake", 0.3f, 1.0f}, {"Shake02", 0.3f, 0.45f}, {"Wiggle", 0.2f, 0.45f},
        {"RainDrops", 0.3f, 1.0f}, {"Stretch", 0.3f, 1.0f}, {"TurbulentDisplace", 0.3f, 1.0f},
        {"WaterReflection", 0.3f, 1.0f}, {"Wavelet", 0.3f, 1.0f}, {"Wave01", 0.3f, 1.0f}, {"Wave02", 0.3f, 1.0f},
        {"WavingFlag01", 0.3f, 1.0f}, {"WavingFlag02", 0.3f, 1.0f}, {"FractalNoise", 0.3f, 1.0f},
    };
    const LookPicture scene = Scene(96, 54);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const LookValues values = LookDefaults().at(c.key);
        const LookPicture at = Render(c.key, values, scene, c.start);
        const LookPicture again = Render(c.key, values, scene, c.start);
        const LookPicture frame = Render(c.key, values, scene, c.start + 0.04f);
        const LookPicture later = Render(c.key, values, scene, c.start + c.step);
        EXPECT_LE(MaxDifference(at, again), 1);
        const double small = MeanDifference(at, frame), large = MeanDifference(at, later);
        EXPECT_GT(large, 0.5);
        EXPECT_LT(small, large);
    }
}

// The second coordinate and the height of the placed distortions are drawn
// with: moved from the sheet's value (with the wave pinned, where the pin
// is what it places), each changes the picture.
TEST_F(PictureEffectLook, PlacementValuesMoveTheLook)
{
    const struct {
        const char* key;
        LookValues base;
        const char* name;
        const char* moved;
    } cases[] = {
        {"Wave01", {{"u_fixed_end", "1"}, {"u_amplitude", "50"}}, "u_pos_y", "500"},
        {"Wave02", {{"u_rect_size", "300"}}, "u_pos_y", "150"},
        {"WavingFlag01", {}, "u_pos_y", "300"},
        {"WavingFlag02", {}, "u_pos_y", "800"},
        {"ZoomRect", {}, "u_pos_y", "0.1"},
        {"ZoomRect", {}, "u_height", "0.6"},
    };
    const LookPicture scene = Scene(96, 54);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.name);
        LookValues moved = c.base;
        moved[c.name] = c.moved;
        const LookPicture a = Render(c.key, With(c.key, c.base), scene, 0.3f);
        const LookPicture b = Render(c.key, With(c.key, moved), scene, 0.3f);
        EXPECT_GT(MeanDifference(a, b), 1.0);
    }
}

} // namespace
} // namespace vxtest
