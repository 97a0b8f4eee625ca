// The colour effects on Mesa, rendered small through the real chain from the
// shipped shader pack: neutral settings give the input, and each effect's
// name shows in a measurable property (grey, negative, sepia order, level
// count, stops of light, hue turn).
#include <gtest/gtest.h>

#include <set>

#include "ColorEffectLookSupport.h"

namespace vxtest {
namespace {

constexpr int kColourW = 32;
constexpr int kColourH = 18;

// Settings that must give the input (within one level). Effects whose
// defaults are not neutral get the setting that switches them off. Effects
// without a neutral setting (the art looks, posterize, invert, grey,
// sepia, mono and duo tones, emboss, mosaic, the bezier and sector warps,
// flags, rain and bump maps) are not listed: each of them always changes
// the picture by design.
struct NeutralCase {
    const char* key;
    LookValues changes;
    float time = 0.0f;
};

const NeutralCase kNeutral[] = {
    {"Brightness", {{"u_brightness", "0.0"}}},
    {"BrightnessNContrast", {}},
    {"Exposure", {}},
    {"HueSaturationBrightness", {}},
    {"ColorLevels", {}},
    {"ColorLookupTable", {{"group", "5"}, {"entry", "27"}}},
    {"Vibrance", {}},
    {"Tint", {{"u_tint_amount", "0"}}},
    {"Saturation", {{"Level", "1.0"}}},
    {"Luminance", {}},
    {"LiftGainGamma", {}},
    {"ColorBalance", {}},
    {"WhiteBalance", {}},
    {"WhiteBalance02", {}},
    {"SkinTone", {{"u_skin_tone", "0"}}},
    {"Bloom", {{"u_bloom_intensity", "0"}}},
    {"Colorama", {{"u_opacity", "0"}, {"u_show_color_bar", "0"}}},
    {"Colormap", {{"u_opacity", "0"}, {"u_show_color_bar", "0"}}},
    {"Blur", {{"u_intensity", "0"}}},
    {"Sharpen", {{"u_intensity", "0"}}},
    {"DirectionalBlur", {{"u_intensity", "0.0"}}},
    {"BlurCollects", {{"u_intensity", "0"}}},
    {"BokehBlur", {{"u_intensity", "0.0"}}},
    {"DeNoise", {{"u_intensity", "0"}}},
    {"DeNoise02", {{"u_redius", "0"}}},
    {"Beautify01", {{"u_offset_x", "0"}, {"u_offset_y", "0"}}},
    {"Beautify02", {{"u_intensity", "0"}}},
    {"NoiseFilmGrain", {{"u_intensity", "0"}}},
    {"RGBNoise", {{"u_intensity", "0"}}},
    {"TVNoise", {{"u_intensity", "0"}}},
    {"Scatter", {{"u_radius", "0"}}},
    {"FractalNoise", {{"u_opacity", "0"}}},
    {"BumpMappingGrunge02", {{"u_opacity", "0"}}},
    {"Crosshatch", {{"u_opacity", "0"}}},
    {"ToyCamera", {{"u_blur_amount", "0"}}},
    {"OutFocus", {{"u_blur_intensity", "0"}}},
    {"RectCircleMask", {{"u_intensity", "0"}}},
    {"DeLogo", {{"u_width", "0.0"}}},
    {"ZoomRect", {{"u_width", "0.0"}}},
    {"MagnifyingGlass", {{"u_size", "0.0"}}},
    {"Perspective4Pos", {{"u_left_top", "0,0"}, {"u_left_bottom", "0,1"}, {"u_right_bottom", "1,1"}, {"u_right_top", "1,0"}}},
    {"PagePeel", {{"u_right_top", "1,0"}}},
    {"WaterReflection", {{"u_position", "0"}}},
    {"Shake", {{"u_intensity", "0"}}, 1.3f},
    {"Shake02", {{"u_offset", "0"}}, 1.3f},
    {"Wave01", {{"u_amplitude", "0"}}, 1.3f},
    {"Wave02", {{"u_amplitude", "0"}}, 1.3f},
    {"Wavelet", {{"u_amplitude", "0"}}, 1.3f},
    {"TurbulentDisplace", {{"u_amount", "0.0"}}, 1.3f},
    {"Stretch", {{"u_intensity", "0"}}, 1.3f},
    {"Blinking", {{"u_intensity", "0"}}, 0.6f},
    {"Blinking02", {{"u_intensity", "0"}}, 0.04f},
    {"ScreenFlicker", {{"u_intensity", "0"}}, 1.3f},
    {"ScanLine", {{"u_intensity", "0"}}, 1.3f},
    {"HeartBeat", {{"u_amplitude", "0"}}, 1.3f},
    {"Pendulum", {{"u_rotate_amount", "0"}}, 1.3f},
    {"Wiggle", {{"u_repeat", "0"}}, 1.5f}, // after its one-second window
};

class ColorEffectLook : public EffectLookTest {};

TEST_F(ColorEffectLook, NeutralSettingsGiveTheInput)
{
    const LookPicture scene = Scene(kColourW, kColourH);
    for (const NeutralCase& c : kNeutral) {
        SCOPED_TRACE(c.key);
        const LookPicture out = Render(c.key, With(c.key, c.changes), scene, c.time);
        EXPECT_LE(MaxDifference(out, scene), 1);
    }
}

// Grey at the grayscale defaults and at saturation level 0: R = G = B.
TEST_F(ColorEffectLook, GreyLooksHaveEqualChannels)
{
    const LookPicture bars = ColourBars(kColourW, kColourH);
    for (const auto& [key, changes] : {std::pair<const char*, LookValues>{"Grayscale", {}},
                                        std::pair<const char*, LookValues>{"Saturation", {{"Level", "0.0"}}}}) {
        SCOPED_TRACE(key);
        const LookPicture out = Render(key, With(key, changes), bars);
        int spread = 0;
        for (int y = 0; y < kColourH; ++y)
            for (int x = 0; x < kColourW; ++x) {
                const uint8_t* c = out.At(x, y);
                spread = std::max(spread, std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}));
            }
        EXPECT_LE(spread, 2);
        EXPECT_GT(MeanDifference(out, bars), 8.0);
    }
}

TEST_F(ColorEffectLook, InvertTurnsRedIntoCyan)
{
    const LookPicture out = Render("Invert", With("Invert", {}), Flat(8, 8, 220, 20, 20));
    const uint8_t* c = out.At(4, 4);
    EXPECT_LT(c[0], 60);
    EXPECT_GT(c[1], 200);
    EXPECT_GT(c[2], 200);
}

TEST_F(ColorEffectLook, SepiaOrdersRedGreenBlueOnAGreyRamp)
{
    const LookPicture out = Render("Sepia", With("Sepia", {}), GreyRamp(64, 4));
    for (int x = 6; x < 58; ++x) {
        const uint8_t* c = out.At(x, 2);
        EXPECT_GT(c[0], c[1]) << x;
        EXPECT_GT(c[1], c[2]) << x;
    }
}

// At its defaults the sepia is the classic sepia matrix on the encoded
// values over a scene of every kind of colour: within the output's dither
// where the matrix stays below 0.8, and close overall (its highlights roll
// off instead of clipping).
TEST_F(ColorEffectLook, SepiaAtItsDefaultsIsTheClassicSepiaMatrix)
{
    static const double matrix[3][3] = {{0.393, 0.769, 0.189}, {0.349, 0.686, 0.168}, {0.272, 0.534, 0.131}};
    const LookPicture scene = Scene(96, 54);
    const LookPicture out = Render("Sepia", With("Sepia", {}), scene);
    int worstBelowKnee = 0;
    double squares = 0.0;
    for (int y = 0; y < scene.height; ++y)
        for (int x = 0; x < scene.width; ++x) {
            double encoded[3];
            for (int k = 0; k < 3; ++k)
                encoded[k] = LinearToSrgb(LevelToLinear(scene.At(x, y)[k]));
            for (int r = 0; r < 3; ++r) {
                const double v = std::min(1.0, matrix[r][0] * encoded[0] + matrix[r][1] * encoded[1] +
                                                   matrix[r][2] * encoded[2]);
                const int difference = std::abs(out.At(x, y)[r] - ToByte(LinearToRec709(SrgbToLinear(v))));
                if (v < 0.8)
                    worstBelowKnee = std::max(worstBelowKnee, difference);
                squares += static_cast<double>(difference) * difference;
            }
        }
    EXPECT_LE(worstBelowKnee, 3);
    const double psnr = 10.0 * std::log10(255.0 * 255.0 / (squares / (scene.width * scene.height * 3)));
    EXPECT_GT(psnr, 30.0);
}

TEST_F(ColorEffectLook, PosterizeLeavesItsLevelCount)
{
    LookPicture cube(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            cube.Set(x, y, x * 4 + 2, y * 4 + 1, ((x / 8) + (y / 8) * 8) * 4);
    for (int level : {2, 4, 7}) {
        SCOPED_TRACE(level);
        const LookPicture out = Render("Posterize", {{"u_level", std::to_string(level)}}, cube);
        for (int ch = 0; ch < 3; ++ch) {
            std::set<int> values;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    values.insert(out.At(x, y)[ch]);
            // The output's dither may split a level into neighbouring codes:
            // count runs of codes at most two apart as one value.
            int distinct = 0, last = -10;
            for (int v : values) {
                if (v - last > 2)
                    ++distinct;
                last = v;
            }
            EXPECT_EQ(distinct, level) << "channel " << ch;
        }
    }
}

TEST_F(ColorEffectLook, OneStopOfExposureDoublesTheLight)
{
    const LookPicture ramp = [] {
        LookPicture p(16, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 16; ++x)
                p.Set(x, y, 100 + x * 5, 100 + x * 5, 100 + x * 5);
        return p;
    }();
    const LookPicture up = Render("Exposure", {{"u_intensity", "25"}}, ramp);
    const LookPicture down = Render("Exposure", {{"u_intensity", "-25"}}, ramp);
    for (int x = 0; x < 16; ++x) {
        const double in = LevelToLinear(ramp.At(x, 0)[1]);
        EXPECT_NEAR(LevelToLinear(up.At(x, 0)[1]) / in, 2.0, 0.04) << x;
        // Halved light lands on darker codes, where one level is about 2.5 %.
        EXPECT_NEAR(LevelToLinear(down.At(x, 0)[1]) / in, 0.5, 0.02) << x;
    }
}

TEST_F(ColorEffectLook, HalfATurnOfHueTurnsRedTowardsCyan)
{
    const LookPicture out = Render("HueSaturationBrightness", {{"u_hue", "180"}}, Flat(8, 8, 220, 30, 30));
    const uint8_t* c = out.At(4, 4);
    EXPECT_LT(c[0], c[1]);
    EXPECT_LT(c[0], c[2]);
    EXPECT_GT(c[1] - c[0], 100);
}

// The 21 colour maps are 21 different gradients; a type past the last
// draws the last.
TEST_F(ColorEffectLook, ColourMapsAreTwentyOneGradients)
{
    const LookPicture ramp = GreyRamp(64, 4);
    std::vector<LookPicture> maps;
    for (int type = 0; type <= 21; ++type)
        maps.push_back(Render("Colormap", With("Colormap", {{"u_colormap_type", std::to_string(type)},
                                                            {"u_show_color_bar", "0"}}),
                              ramp));
    for (int a = 0; a < 21; ++a)
        for (int b = a + 1; b < 21; ++b)
            EXPECT_GT(MeanDifference(maps[a], maps[b]), 8.0) << a << " and " << b;
    EXPECT_LE(MaxDifference(maps[21], maps[20]), 1);
}

// Colorama interpolates between its stops in sRGB: with black at 0, red at
// 0.5 and white at 1, a grey of encoded luma 0.25 becomes half-dark red and
// one of 0.75 a light red.
TEST_F(ColorEffectLook, ColoramaInterpolatesBetweenItsStops)
{
    LookValues values = {{"u_count", "3"}, {"u_channel", "0"}, {"u_invert", "0"}, {"u_show_color_bar", "0"},
                         {"u_opacity", "100"}, {"u_value0", "0.0"}, {"u_value1", "0.5"}, {"u_value2", "1.0"},
                         {"u_color1", "0,0,0,1"}, {"u_color2", "1,0,0,1"}, {"u_color3", "1,1,1,1"}};
    for (int k = 3; k < 10; ++k) {
        values["u_value" + std::to_string(k)] = "1.0";
        values["u_color" + std::to_string(k + 1)] = "1,1,1,1";
    }
    for (double x : {0.25, 0.75}) {
        SCOPED_TRACE(x);
        // The grey whose sRGB encoding is x, as a level of the test pictures.
        const int level = static_cast<int>(std::lround(LinearToRec709(SrgbToLinear(x)) * 255.0));
        const LookPicture out = Render("Colorama", values, Flat(8, 4, level, level, level));
        const double t = x < 0.5 ? x / 0.5 : (x - 0.5) / 0.5;
        const double red = x < 0.5 ? t : 1.0, other = x < 0.5 ? 0.0 : t;
        const uint8_t* c = out.At(4, 2);
        EXPECT_NEAR(c[0], LinearToRec709(SrgbToLinear(red)) * 255.0, 3.0);
        EXPECT_NEAR(c[1], LinearToRec709(SrgbToLinear(other)) * 255.0, 3.0);
        EXPECT_NEAR(c[2], LinearToRec709(SrgbToLinear(other)) * 255.0, 3.0);
    }
}

// Values come unchecked from project files: outside its range a value acts
// as the nearest end or the documented fallback, and a frame size of 0 x 0
// falls back to the drawn size.
TEST_F(ColorEffectLook, ValuesOutsideTheirRangesActAsTheirFallback)
{
    const struct {
        const char* key;
        LookValues odd;
        LookValues fallback;
    } cases[] = {
        {"Warhol", {{"u_single", "1"}, {"u_index", "99"}}, {{"u_single", "1"}, {"u_index", "0"}}},
        {"Warhol", {{"u_single", "1"}, {"u_index", "-5"}}, {{"u_single", "1"}, {"u_index", "0"}}},
        {"Colorama", {{"u_count", "0"}}, {{"u_count", "2"}}},
        {"Posterize", {{"u_level", "100"}}, {{"u_level", "16"}}},
        {"Posterize", {{"u_level", "-1"}}, {{"u_level", "2"}}},
        {"Colormap", {{"u_colormap_type", "-3"}}, {{"u_colormap_type", "0"}}},
        {"HueSaturationBrightness", {{"u_hue", "500"}}, {{"u_hue", "180"}}},
        {"ColorLevels", {{"u_Input_Gamma", "0.0"}}, {{"u_Input_Gamma", "0.1"}}},
        {"Exposure", {{"u_intensity", "100000"}}, {{"u_intensity", "100"}}},
        {"Grayscale", {{"u_type", "9"}}, {{"u_type", "1"}}},
        {"MultiLevelThreshold", {{"u_type", "99"}}, {{"u_type", "1"}}},
        {"Blur", {{"u_intensity", "100000"}}, {{"u_intensity", "100"}}},
        {"Mosaic", {{"u_pixel_size", "-100000"}}, {{"u_pixel_size", "1"}}},
        {"Blur", {{"u_resolution", "0,0"}}, {}},
        {"Sharpen", {{"u_resolution", "0,0"}}, {}},
    };
    const LookPicture scene = Scene(48, 28);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.odd.begin()->first + "=" + c.odd.begin()->second);
        EXPECT_LE(MaxDifference(Render(c.key, With(c.key, c.odd), scene), Render(c.key, With(c.key, c.fallback), scene)), 1);
    }
}

} // namespace
} // namespace vxtest
