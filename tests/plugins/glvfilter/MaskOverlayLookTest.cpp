// Looks of the crop, mask, key, transform and overlay effects, drawn small
// through the real chain on Mesa: neutral settings give the picture back,
// flips and mirrors are exact, crops and keys clear what they should for
// either alpha form, particle-like overlays keep the picture and add bright
// features on part of the frame, and at their sheet defaults the effects of
// a folder all look different.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MaskOverlayRender.h"

namespace vxtest {
namespace {

// Pearson correlation of the two pictures' luma.
double LumaCorrelation(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    const size_t n = a.size() / 4;
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    for (size_t i = 0; i < n; ++i) {
        const double x = Luma(&a[i * 4]), y = Luma(&b[i * 4]);
        sa += x, sb += y, saa += x * x, sbb += y * y, sab += x * y;
    }
    const double cov = sab / n - sa / n * sb / n;
    const double va = saa / n - sa / n * sa / n, vb = sbb / n - sb / n * sb / n;
    return cov / std::sqrt(std::max(va * vb, 1.0e-9));
}

// Share of pixels the effect made brighter by more than 8 levels of luma.
double BrightenedShare(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after)
{
    size_t count = 0;
    const size_t n = before.size() / 4;
    for (size_t i = 0; i < n; ++i)
        count += Luma(&after[i * 4]) - Luma(&before[i * 4]) > 8.0;
    return static_cast<double>(count) / static_cast<double>(n);
}

class MaskOverlayLook : public MaskOverlayTest {
protected:
    // The scene as the chain gives it back untouched (sRGB bytes through
    // linear light and back).
    std::vector<uint8_t> Plain(const ScenePicture& scene)
    {
        return Render("CropScale", scene, {{"u_pos_x", {0}}, {"u_pos_y", {0}}, {"u_crop_size", {1}}, {"u_preview", {0}}});
    }
};

struct NeutralMaskCase {
    const char* key;
    EffectValues values;
    float time;
};

// Every effect with a neutral setting gives the picture back within a level.
// Without one (named so the table says why): the circle and star crops (a
// circle or star never fills the frame), the keys (pure key colours are
// removed at any setting), unmultiply (black is always made clear), the
// 3-D turns (the picture is always turned), flip and mirror (always
// reflect), the gradient overlays (no strength value), the speed lines,
// stripes, halos and vignettes drawn at every setting.
TEST_F(MaskOverlayLook, NeutralSettingsGiveThePictureBack)
{
    const ScenePicture scene = MakeScene(kSceneW, kSceneH);
    const std::vector<uint8_t> plain = Plain(scene);
    ASSERT_FALSE(plain.empty());
    const std::vector<NeutralMaskCase> cases = {
        {"Crop4Points", {{"u_left_top", {0, 0}}, {"u_left_bottom", {0, 1}}, {"u_right_bottom", {1, 1}}, {"u_right_top", {1, 0}}}, 0.5f},
        {"Crop4PointsMask", {{"u_left_top", {0, 0}}, {"u_left_bottom", {0, 1}}, {"u_right_bottom", {1, 1}}, {"u_right_top", {1, 0}}}, 0.5f},
        {"CropRect", {{"u_center_x", {0}}, {"u_center_y", {0}}, {"u_width", {1}}, {"u_height", {1}}}, 0.5f},
        {"CropRectMask", {{"u_pos_x", {0}}, {"u_pos_y", {0}}, {"u_width", {1}}, {"u_height", {1}}}, 0.5f},
        {"CropRoundedRectMask", {{"u_pos_x", {0}}, {"u_pos_y", {0}}, {"u_width", {1}}, {"u_height", {1}}, {"u_line_width", {0}}, {"u_curvature", {0, 0, 0, 0}}}, 0.5f},
        {"FarNNear", {}, 0.5f},
        {"FillColor", {{"u_opacity", {0}}}, 0.5f},
        {"Glow", {{"u_glow_radius", {0}}}, 0.5f},
        {"InnerGlow", {{"u_opacity", {0}}}, 0.5f},
        {"MakeBorder", {{"u_border_width", {0}}}, 0.5f},
        {"RoughenEdge", {{"u_intensity", {0}}}, 0.5f},
        {"DropShadow", {}, 0.5f}, // an opaque picture hides its own shadow
        {"FadeInFromColor", {}, 1.5f},
        {"FadeOutToColor", {}, 3.5f},
        {"CheckerboardFade", {}, 2.5f},
        {"GridFlipFade", {}, 2.5f},
        {"NoiseFade", {}, 2.5f},
        {"StretchingFade", {}, 2.5f},
        {"SwirlFade", {}, 2.5f},
        {"InkSplatter", {}, 1.5f},
        {"PerlinWaterColor", {}, 1.5f},
        {"ConcentricCircle4", {}, 1.5f},
        {"DiagonalSlopeSliding01", {}, 2.0f},
        {"DiagonalSlopeSliding02", {}, 2.0f},
        {"DiagonalSlopeSliding03", {}, 3.0f},
        {"ShockWave", {}, 10.0f},
        {"ComicHalftone", {{"u_opacity", {0}}}, 0.5f},
        {"GradationRect", {{"u_opacity", {0}}}, 0.5f},
        {"LetterBox", {{"u_opacity", {0}}}, 0.5f},
        {"NoiseVignette", {{"u_thickness", {0}}}, 0.5f},
        {"UnderWater02", {{"u_intensity", {0}}}, 0.5f},
        {"TravelingMist", {{"u_intensity", {0}}, {"u_luminance", {0}}}, 0.5f},
        {"Gauss", {{"u_intensity", {0}}}, 0.5f},
        {"FallingDownBokeh", {{"u_intensity", {0}}}, 0.5f},
        {"PassingBokeh", {{"u_intensity", {0}}}, 0.5f},
        {"Brilliant", {{"u_bokeh_intensity", {0}}}, 0.5f},
        {"Trembling", {{"u_intensity", {0}}}, 0.5f},
        {"RisingBokeh01", {{"u_intensity", {0}}}, 0.5f},
        {"UFO", {{"u_intensity", {0}}}, 0.5f},
        {"PassBy01", {{"u_bokeh_intensity", {0}}, {"u_vignette_intensity", {0}}}, 0.5f},
    };
    for (const NeutralMaskCase& c : cases) {
        SCOPED_TRACE(c.key);
        const std::vector<uint8_t> out = Render(c.key, scene, c.values, c.time);
        ASSERT_EQ(out.size(), plain.size());
        EXPECT_LE(MaxDifference(out, plain), 1);
    }
}

// Flips and mirrors move whole pixels: the result is the picture with its
// pixels reordered, exactly but for the output's one-level dither.
TEST_F(MaskOverlayLook, FlipsAndMirrorsAreExact)
{
    const ScenePicture scene = MakeScene(kSceneW, kSceneH);
    const std::vector<uint8_t> plain = Plain(scene);
    auto at = [&](const std::vector<uint8_t>& p, int x, int y) {
        return &p[(static_cast<size_t>(y) * kSceneW + x) * 4];
    };
    struct Case {
        const char* key;
        EffectValues values;
        // Where the output pixel (x, y) comes from; y counts from the top.
        int (*sx)(int x);
        int (*sy)(int y);
    };
    const std::vector<Case> cases = {
        {"Flip", {{"FlipType", {0}}}, [](int x) { return kSceneW - 1 - x; }, [](int y) { return y; }},
        {"Flip", {{"FlipType", {1}}}, [](int x) { return x; }, [](int y) { return kSceneH - 1 - y; }},
        {"Flip", {{"FlipType", {2}}}, [](int x) { return kSceneW - 1 - x; }, [](int y) { return kSceneH - 1 - y; }},
        {"Mirror", {{"u_MirrorType", {0}}, {"u_invert", {0}}},
         [](int x) { return x < kSceneW / 2 ? x : kSceneW - 1 - x; },
         [](int y) { return y; }},
        {"Mirror", {{"u_MirrorType", {0}}, {"u_invert", {1}}},
         [](int x) { return x >= kSceneW / 2 ? x : kSceneW - 1 - x; },
         [](int y) { return y; }},
        {"Mirror", {{"u_MirrorType", {1}}, {"u_invert", {0}}}, [](int x) { return x; },
         [](int y) { return y < kSceneH / 2 ? y : kSceneH - 1 - y; }},
        {"Mirror", {{"u_MirrorType", {2}}, {"u_invert", {0}}},
         [](int x) { return x < kSceneW / 2 ? x : kSceneW - 1 - x; },
         [](int y) { return y < kSceneH / 2 ? y : kSceneH - 1 - y; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.values.begin()->second[0]));
        const std::vector<uint8_t> out = Render(c.key, scene, c.values);
        ASSERT_EQ(out.size(), plain.size());
        int worst = 0;
        for (int y = 0; y < kSceneH; ++y)
            for (int x = 0; x < kSceneW; ++x)
                for (int k = 0; k < 4; ++k)
                    worst = std::max(worst, std::abs(int(at(out, x, y)[k]) - int(at(plain, c.sx(x), c.sy(y))[k])));
        EXPECT_LE(worst, 1);
    }
}

// A circle crop clears the outside (all four channels) and keeps the middle;
// a green key clears pure green and keeps a skin tone; for straight and for
// premultiplied input at half alpha.
TEST_F(MaskOverlayLook, CropsAndKeysClearTheRightPartsForEitherAlphaForm)
{
    for (bool premultiplied : {false, true}) {
        SCOPED_TRACE(premultiplied ? "premultiplied" : "postmultiplied");
        ScenePicture scene = MakeScene(kSceneW, kSceneH, 128);
        // Left third pure green, then a skin patch (colours stored in the input's own form).
        for (int y = 0; y < kSceneH; ++y)
            for (int x = 0; x < kSceneW; ++x) {
                uint8_t* px = &scene.rgba[(static_cast<size_t>(y) * kSceneW + x) * 4];
                const bool left = x < kSceneW / 3;
                const uint8_t r = left ? 0 : 232, g = left ? 255 : 184, b = left ? 0 : 153;
                const double a = premultiplied ? 128.0 / 255.0 : 1.0;
                px[0] = static_cast<uint8_t>(std::lround(r * a)), px[1] = static_cast<uint8_t>(std::lround(g * a));
                px[2] = static_cast<uint8_t>(std::lround(b * a));
            }
        for (const char* key : {"Chromakey01", "Chromakey02"}) {
            SCOPED_TRACE(key);
            const std::vector<uint8_t> out = Render(key, scene, {}, 0.5f, premultiplied);
            ASSERT_FALSE(out.empty());
            const uint8_t* green = &out[(static_cast<size_t>(kSceneH / 2) * kSceneW + 5) * 4];
            const uint8_t* skin = &out[(static_cast<size_t>(kSceneH / 2) * kSceneW + kSceneW - 10) * 4];
            EXPECT_LE(green[3], 3);
            EXPECT_LE(std::max({green[0], green[1], green[2]}), 3);
            EXPECT_NEAR(skin[3], 128, 2);
        }
        const std::vector<uint8_t> crop = Render("CropCircle", scene, {{"u_center", {0.25f, 0.25f}}, {"u_rect_size", {0.5f, 0.5f}}}, 0.5f, premultiplied);
        ASSERT_FALSE(crop.empty());
        const uint8_t* corner = &crop[(static_cast<size_t>(2) * kSceneW + 2) * 4];
        const uint8_t* middle = &crop[(static_cast<size_t>(kSceneH / 2) * kSceneW + kSceneW / 2) * 4];
        EXPECT_EQ(corner[0] + corner[1] + corner[2] + corner[3], 0);
        EXPECT_NEAR(middle[3], 128, 2);
    }
}

// Outside its keyed area the key does nothing, spill removal included: a
// green bar beside a small keyed square keeps its colour, and size 0 leaves
// the whole picture as it was; inside the square the green still goes.
TEST_F(MaskOverlayLook, ChromakeyActsOnlyInsideItsKeyedArea)
{
    ScenePicture scene = MakeScene(kSceneW, kSceneH);
    for (int y = 0; y < kSceneH; ++y)
        for (int x = 0; x < kSceneW / 3; ++x) {
            uint8_t* px = &scene.rgba[(static_cast<size_t>(y) * kSceneW + x) * 4];
            px[0] = 0, px[1] = 255, px[2] = 0;
        }
    const std::vector<uint8_t> plain = Plain(scene);
    ASSERT_FALSE(plain.empty());
    const struct {
        int size;
        float centreX; // thousandths
    } cases[] = {{0, 500}, {200, 500}, {200, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size) + " at " + std::to_string(c.centreX));
        const std::vector<uint8_t> out =
            Render("Chromakey01", scene, {{"u_size", {static_cast<float>(c.size)}}, {"u_center_x", {c.centreX}}});
        ASSERT_EQ(out.size(), plain.size());
        const float half = c.size / 2000.0f, cx = c.centreX / 1000.0f;
        int outside = 0, cleared = 0, changed = 0;
        for (int y = 0; y < kSceneH; ++y)
            for (int x = 0; x < kSceneW; ++x) {
                const float u = (x + 0.5f) / kSceneW, v = (y + 0.5f) / kSceneH;
                const size_t i = (static_cast<size_t>(y) * kSceneW + x) * 4;
                // A pixel's width of margin round the square's edge.
                const float du = std::fabs(u - cx) - half, dv = std::fabs(v - 0.5f) - half;
                if (std::max(du, dv) > 1.5f / kSceneH) {
                    ++outside;
                    for (int k = 0; k < 4; ++k)
                        changed += std::abs(out[i + k] - plain[i + k]) > 2;
                } else if (std::max(du, dv) < -1.5f / kSceneH && x < kSceneW / 3 - 1) {
                    cleared += out[i + 3] <= 3;
                }
            }
        EXPECT_GT(outside, kSceneW * kSceneH / 2);
        EXPECT_EQ(changed, 0);
        if (c.centreX < 300) {
            EXPECT_GT(cleared, 0); // green in the square is keyed out
        }
    }
}

// Particle, bokeh and nature overlays keep the picture (luma correlation
// above 0.6) and add bright features on 0.5 to 40 % of the frame. Fog is
// switched off where it can be: a haze is no feature. Flames cover the
// bottom of the frame (EffectNameLook judges them).
TEST_F(MaskOverlayLook, ParticleOverlaysKeepThePictureAndAddFeatures)
{
    const ScenePicture scene = MakeScene(kSceneW, kSceneH);
    const std::vector<uint8_t> plain = Plain(scene);
    const std::vector<std::pair<const char*, EffectValues>> cases = {
        {"FallingDownBokeh", {}}, {"MagicParticles", {}}, {"RisingBokeh01", {}}, {"Space01", {}},
        {"Space02", {}}, {"SparksFromFire", {}}, {"Brilliant", {}}, {"Gauss", {}}, {"Halo02", {}},
        {"PassingBokeh", {}}, {"PassBy01", {{"u_vignette_intensity", {0}}}}, {"Radial", {}}, {"Trembling", {}},
        {"UFO", {}}, {"UnderWater01", {}}, {"UnderWater02", {}}, {"LightLeak", {}},
        {"ExplosiveTurbulentNoise", {}}, {"Rain01", {{"u_fog", {0}}, {"u_lightning", {0}}}},
        {"Rain02", {{"u_fog", {0}}, {"u_lightning", {0}}}}, {"Snow01", {{"u_fog", {0}}}}, {"Snow02", {{"u_fog", {0}}}},
        {"TravelingMist", {}},
    };
    for (const auto& [key, values] : cases) {
        SCOPED_TRACE(key);
        const std::vector<uint8_t> out = Render(key, scene, values, 2.0f);
        ASSERT_EQ(out.size(), plain.size());
        EXPECT_GT(LumaCorrelation(plain, out), 0.6);
        const double share = BrightenedShare(plain, out);
        EXPECT_GE(share, 0.005);
        EXPECT_LE(share, 0.40);
    }
}

// At their sheet defaults no two effects of a folder look alike (more than
// 8 levels apart on at least 1 % of the frame). Alike by design, and left
// out: the rectangle crop and rectangle mask, and the circle crop and circle
// mask (without border or outline they are the same cut); the drop shadow on
// an opaque picture and the card at its home place (both the picture
// itself).
TEST_F(MaskOverlayLook, EffectsOfAFolderLookDifferentAtTheirDefaults)
{
    const ScenePicture scene = MakeScene(kSceneW, kSceneH);
    const std::vector<std::vector<const char*>> folders = {
        {"Chromakey01", "Chromakey02", "Crop4Points", "Crop4PointsMask", "CropCircle", "CropRect",
         "CropRoundedRectMask", "CropStarMask", "FillColor", "Glow", "InkSplatter", "InnerGlow", "IsolateMask",
         "MakeBorder", "PerlinWaterColor", "RoughenEdge", "Unmult", "Unmult02"},
        {"CheckerboardFade", "CropScale", "Cube", "Cylinder", "FadeInFromColor", "FadeOutToColor", "Flip",
         "GridFlipFade", "Mirror", "NoiseFade", "Sphere", "StretchingFade", "SwirlFade"},
        {"Brilliant", "ExplosiveTurbulentNoise", "Gauss", "Halo02", "LightLeak", "PassingBokeh", "PassBy01",
         "Radial", "Trembling", "UFO", "UnderWater01", "UnderWater02"},
        {"FlyingPetals", "Garland01", "Confetti", "FloatShape", "FloatShape02", "RisingBokeh02", "SpurtingHeart"},
        {"Overlay2ColorLinear", "Overlay2ColorRadial", "Overlay3ColorLinear", "Overlay3ColorRadial"},
        {"Flame", "Rain01", "Rain02", "Snow01", "Snow02", "TravelingMist"},
        {"FallingDownBokeh", "MagicParticles", "RisingBokeh01", "Space01", "Space02", "SparksFromFire"},
        {"ConcentricCircle4", "DiagonalSlopeSliding01", "DiagonalSlopeSliding02", "DiagonalSlopeSliding03", "ShockWave"},
        {"ComicHalftone", "ConcentratedLine", "ConcentratedLine02", "GradationRect", "GrungeVignette", "Halo",
         "LetterBox", "NoiseVignette", "Stripes01", "Stripes02", "VignetteCircle"},
    };
    for (const auto& folder : folders) {
        std::vector<std::vector<uint8_t>> looks;
        for (const char* key : folder) {
            // Inside every fade's and sweep's window; particles well under way.
            looks.push_back(Render(key, scene, {}, 0.45f));
            ASSERT_FALSE(looks.back().empty()) << key;
        }
        for (size_t i = 0; i < folder.size(); ++i)
            for (size_t j = i + 1; j < folder.size(); ++j)
                EXPECT_GT(ChangedShare(looks[i], looks[j]), 0.01) << folder[i] << " and " << folder[j];
    }
}

// The colour presets' sets 1-15 colour the particle and light overlays that
// take a colour type: over a grey picture each set gives a picture of its
// own, and the fire set tints the shapes red, the ocean set blue, the
// forest set green (the shapes' mean change).
TEST_F(MaskOverlayLook, EachColourPresetSetColoursTheOverlaysItsOwnWay)
{
    ScenePicture grey{192, 108, std::vector<uint8_t>(size_t(192) * 108 * 4, 96)};
    for (size_t i = 3; i < grey.rgba.size(); i += 4)
        grey.rgba[i] = 255;
    const std::vector<uint8_t> plain = Plain(grey);
    for (const char* key : {"FloatShape", "FloatShape02", "Garland01", "MagicParticles", "SpurtingHeart"}) {
        SCOPED_TRACE(key);
        std::vector<std::vector<uint8_t>> looks(16);
        for (int set = 1; set <= 15; ++set) {
            looks[size_t(set)] = Render(key, grey, {{"u_random_color_type", {float(set)}}}, 1.2f);
            ASSERT_EQ(looks[size_t(set)].size(), plain.size()) << set;
        }
        for (int a = 1; a <= 15; ++a)
            for (int b = a + 1; b <= 15; ++b)
                EXPECT_GT(ChangedShare(looks[size_t(a)], looks[size_t(b)]), 0.0) << "sets " << a << " and " << b;
        // The mean change of the changed pixels: red, blue, green.
        auto tint = [&](int set) {
            double sum[3] = {0, 0, 0};
            size_t n = 0;
            const std::vector<uint8_t>& out = looks[size_t(set)];
            for (size_t i = 0; i + 3 < out.size(); i += 4) {
                int most = 0;
                for (int k = 0; k < 3; ++k)
                    most = std::max(most, std::abs(int(out[i + k]) - int(plain[i + k])));
                if (most <= 8)
                    continue;
                for (int k = 0; k < 3; ++k)
                    sum[k] += int(out[i + k]) - int(plain[i + k]);
                ++n;
            }
            return std::vector<double>{sum[0] / std::max<size_t>(n, 1), sum[1] / std::max<size_t>(n, 1),
                                       sum[2] / std::max<size_t>(n, 1)};
        };
        const std::vector<double> fire = tint(3), ocean = tint(4), forest = tint(5);
        EXPECT_GT(fire[0], fire[2] + 10) << "fire: red over blue";
        EXPECT_GT(ocean[2], ocean[0] + 10) << "ocean: blue over red";
        EXPECT_GT(forest[1], forest[0] + 5) << "forest: green over red";
        EXPECT_GT(forest[1], forest[2] + 5) << "forest: green over blue";
    }
}

} // namespace
} // namespace vxtest
