// Golden pictures: a few classes of every content family rendered at 160 x 90
// as the contact sheets draw them, compared with the PNGs kept in golden/.
// A picture matches when at least 99.5 % of its pixels are within 2 levels
// in every channel and none is off by more than 8: room for a driver's
// rounding, none for a changed look. VX_REWRITE_GOLDEN=1 rewrites the PNGs
// from this run (and names each rewritten file) instead of comparing;
// VX_GOLDEN_OUT=folder writes this run's pictures there as well, for a
// byte-for-byte comparison of two builds (scripts/looks.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include <QImage>

#include "SheetRenderTest.h"

namespace vxtest {
namespace {

constexpr int kGoldenWidth = 160;
constexpr int kGoldenHeight = 90;

struct Golden {
    const char* key;
    float progress; // transitions
    float time;     // animated classes, in seconds
    // A class kept at more than its sheet value: the picture's name and the
    // one value set instead of the sheet's.
    const char* name = nullptr;
    const char* value = nullptr;
    float number = 0.0f;

    std::string Name() const { return name ? name : key; }
};

// A few per family (and per folder of the video effects), chosen among the
// looks that draw with smooth functions, not from pixel-scale noise.
const Golden kGoldens[] = {
    // transitions
    {"TRWipeCircle", 0.4f, 1.0f},
    {"TRCubeRotate", 0.5f, 1.0f},
    {"TRDoorway", 0.6f, 1.0f},
    // backgrounds
    {"BG3ColorRadial", 0.5f, 1.0f},
    {"BGSMPTEColorBar01", 0.5f, 1.0f},
    {"BGMarble", 0.5f, 1.0f},
    {"BGDuotoneTexture", 0.5f, 1.0f},
    // shapes
    {"ShapeStar01", 0.5f, 2.0f},
    {"ShapeDigitalClock", 0.5f, 2.0f},
    {"ShapePieChart", 0.5f, 3.0f},
    // colour and its adjustments
    {"Sepia", 0.5f, 1.0f},
    {"Saturation", 0.5f, 1.0f},
    {"ColorBalance", 0.5f, 1.0f},
    {"Tritone", 0.5f, 1.0f},
    // crops, masks and keys
    {"CropCircleMask", 0.5f, 1.0f},
    {"DropShadow", 0.5f, 1.0f},
    {"Chromakey02", 0.5f, 1.0f},
    // art
    {"Posterize", 0.5f, 1.0f},
    {"Halftone", 0.5f, 1.0f},
    // distortion
    {"PageCurl", 0.5f, 1.0f},
    {"Wave01", 0.5f, 1.0f},
    // figures
    {"TrimPathCircle", 0.5f, 1.0f},
    // image adjustments
    {"Blur", 0.5f, 1.0f},
    {"Blur", 0.5f, 1.0f, "Blur20", "u_intensity", 20.0f},
    {"Blur", 0.5f, 1.0f, "Blur100", "u_intensity", 100.0f},
    {"Emboss01", 0.5f, 1.0f},
    // lookup tables and colour maps
    {"ColorLookupTable", 0.5f, 1.0f},
    {"Colormap", 0.5f, 1.0f},
    // property (motion)
    {"Pendulum", 0.5f, 0.7f},
    // transform
    {"FarNNear", 0.5f, 1.0f},
    {"Sphere", 0.5f, 1.0f},
    // video
    {"VideoWall01", 0.5f, 1.0f},
    {"PIP", 0.5f, 1.0f},
    // overlays
    {"LightLeak", 0.5f, 1.0f},
    {"Radial", 0.5f, 1.0f},
    {"Garland01", 0.5f, 1.0f},
    {"Overlay3ColorRadial", 0.5f, 1.0f},
    {"Snow01", 0.5f, 1.0f},
    {"Space01", 0.5f, 1.0f},
    {"ShockWave", 0.5f, 0.8f},
    {"VignetteCircle", 0.5f, 1.0f},
    {"Halo", 0.5f, 1.0f},
    {"GrungeVignette", 0.5f, 1.0f},
};

std::string GoldenPath(const std::string& name)
{
    return std::string(VX_SOURCE_DIR) + "/tests/plugins/glvfilter/golden/" + name + ".png";
}

struct Agreement {
    double within2 = 0.0; // share of pixels within 2 levels in every channel
    int most = 0;         // the largest difference of any channel
};

Agreement Compare(const QImage& expected, const STVXEFFECT_PICTURE& actual)
{
    Agreement a;
    size_t close = 0;
    for (int y = 0; y < actual.height; ++y) {
        const uchar* e = expected.constScanLine(y);
        const uint8_t* g = &actual.rgba[static_cast<size_t>(y) * actual.width * 4];
        for (int x = 0; x < actual.width * 4; x += 4) {
            int d = 0;
            for (int c = 0; c < 4; ++c)
                d = std::max(d, std::abs(int(e[x + c]) - int(g[x + c])));
            a.most = std::max(a.most, d);
            close += d <= 2;
        }
    }
    a.within2 = static_cast<double>(close) / (static_cast<double>(actual.width) * actual.height);
    return a;
}

class EffectGolden : public SheetRenderTest, public ::testing::WithParamInterface<Golden> {};

TEST_P(EffectGolden, MatchesItsPicture)
{
    const Golden& golden = GetParam();
    VXEffectValues values = Defaults().Of(golden.key);
    if (golden.value) {
        std::erase_if(values, [&golden](const STVXEFFECT_VALUE& v) { return v.name == golden.value; });
        values.push_back({golden.value, {golden.number}});
    }
    const STVXEFFECT_PICTURE picture =
        Render(golden.key, values, kGoldenWidth, kGoldenHeight, {golden.progress, golden.time});
    ASSERT_EQ(picture.rgba.size(), size_t(kGoldenWidth) * kGoldenHeight * 4);
    const QImage drawn(picture.rgba.data(), kGoldenWidth, kGoldenHeight, kGoldenWidth * 4, QImage::Format_RGBA8888);
    const std::string path = GoldenPath(golden.Name());
    if (const char* out = std::getenv("VX_GOLDEN_OUT"); out && *out) {
        const std::string copy = std::string(out) + "/" + golden.Name() + ".png";
        ASSERT_TRUE(drawn.save(QString::fromStdString(copy), "PNG")) << copy;
    }
    if (const char* rewrite = std::getenv("VX_REWRITE_GOLDEN"); rewrite && std::string(rewrite) == "1") {
        ASSERT_TRUE(drawn.save(QString::fromStdString(path), "PNG")) << path;
        std::printf("rewrote %s\n", path.c_str());
        return;
    }
    QImage expected(QString::fromStdString(path));
    ASSERT_FALSE(expected.isNull()) << "no golden picture " << path << " (VX_REWRITE_GOLDEN=1 writes it)";
    expected = expected.convertToFormat(QImage::Format_RGBA8888);
    ASSERT_EQ(expected.width(), kGoldenWidth);
    ASSERT_EQ(expected.height(), kGoldenHeight);
    const Agreement a = Compare(expected, picture);
    EXPECT_GE(a.within2, 0.995) << golden.Name() << ": most off by " << a.most;
    EXPECT_LE(a.most, 8) << golden.Name() << ": " << 100.0 * a.within2 << " % within 2 levels";
}

INSTANTIATE_TEST_SUITE_P(Families, EffectGolden, ::testing::ValuesIn(kGoldens),
                         [](const ::testing::TestParamInfo<Golden>& info) { return info.param.Name(); });

} // namespace
} // namespace vxtest
