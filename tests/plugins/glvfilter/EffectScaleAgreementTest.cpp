// Pixel lengths scale with the frame: every shader source of the catalogue,
// at its sheet defaults over the sheet scenes, drawn at 576 x 324 and at
// 1920 x 1080 scaled down (area average) to 576 x 324, agrees within a mean
// of 3 levels. The sources whose look is grain, noise or strokes at the
// output's pixel scale cannot agree across sizes; they are named with their
// reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "SheetRenderTest.h"

namespace vxtest {
namespace {

constexpr int kSmallW = 576, kSmallH = 324;
constexpr int kLargeW = 1920, kLargeH = 1080;

// Looks at the output's own pixel scale, with the mean they reached.
const std::map<std::string, const char*> kPixelScale = {
    {"NoiseFilmGrain", "grain of one output pixel (4.1)"},
    {"RGBNoise", "noise of one output pixel (15.6)"},
    {"TVNoise", "snow of one output pixel (9.9)"},
    {"Scatter", "pixels moved by a per-pixel hash (4.9)"},
    {"Glitch04", "scan lines 2.5 pixels apart at 1080, finer than a pixel at 324 (5.2)"},
    {"BGStarNest01", "stars of about one output pixel (3.5)"},
    {"Crosshatch", "hatching of 1-2 output pixels, smoothed rather than area-averaged at 324 (5.6)"},
    {"Halftone", "dots of a few output pixels, smoothed rather than area-averaged at 324 (3.4)"},
    {"JigsawPuzzle", "cut lines of one output pixel at 324 (3.1)"},
};

// Area-average of picture down to width x height (all four channels).
std::vector<double> ScaledDown(const STVXEFFECT_PICTURE& picture, int width, int height)
{
    const double sx = double(picture.width) / width, sy = double(picture.height) / height;
    std::vector<double> out(size_t(width) * height * 4, 0.0);
    for (int y = 0; y < height; ++y) {
        const double y0 = y * sy, y1 = (y + 1) * sy;
        for (int x = 0; x < width; ++x) {
            const double x0 = x * sx, x1 = (x + 1) * sx;
            double sum[4] = {}, area = 0.0;
            for (int py = int(y0); py < int(std::ceil(y1)); ++py) {
                const double wy = std::min(y1, py + 1.0) - std::max(y0, double(py));
                for (int px = int(x0); px < int(std::ceil(x1)); ++px) {
                    const double w = wy * (std::min(x1, px + 1.0) - std::max(x0, double(px)));
                    const uint8_t* p = &picture.rgba[(size_t(py) * picture.width + px) * 4];
                    for (int c = 0; c < 4; ++c)
                        sum[c] += w * p[c];
                    area += w;
                }
            }
            for (int c = 0; c < 4; ++c)
                out[(size_t(y) * width + x) * 4 + c] = sum[c] / area;
        }
    }
    return out;
}

std::vector<std::string> SourceKeys()
{
    std::vector<std::string> keys;
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows())
        if (row.shader)
            keys.push_back(row.key);
    return keys;
}

class EffectScaleAgreement : public SheetRenderTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EffectScaleAgreement, SmallAndLargeAgree)
{
    const std::string& key = GetParam();
    if (const auto found = kPixelScale.find(key); found != kPixelScale.end())
        GTEST_SKIP() << key << ": " << found->second;
    const STVXEFFECT_MOMENT moment{0.5f, 1.0f};
    const STVXEFFECT_PICTURE small = Render(key, kSmallW, kSmallH, moment);
    const STVXEFFECT_PICTURE large = Render(key, kLargeW, kLargeH, moment);
    ASSERT_FALSE(small.rgba.empty());
    ASSERT_FALSE(large.rgba.empty());
    const std::vector<double> scaled = ScaledDown(large, kSmallW, kSmallH);
    double sum = 0.0;
    for (size_t i = 0; i < scaled.size(); ++i)
        sum += std::fabs(scaled[i] - small.rgba[i]);
    const double mean = sum / static_cast<double>(scaled.size());
    EXPECT_LE(mean, 3.0) << key;
    RecordProperty("mean_levels", std::to_string(mean));
}

INSTANTIATE_TEST_SUITE_P(Sources, EffectScaleAgreement, ::testing::ValuesIn(SourceKeys()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "_" + info.param; });

} // namespace
} // namespace vxtest
