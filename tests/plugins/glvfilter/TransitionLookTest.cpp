// The transitions' looks through the real chain on Mesa: exact end states of
// every variant both ways, the easing curves against the engine's, the blend
// modes against their formulas, the mattes, and per-family properties that a
// pass-through, a plain mix or a tint could not show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "ShaderTestSupport.h"
#include "TransitionLookSupport.h"
#include "TransitionVariantTable.h"
#include "VXGLVFEase.h"

namespace vxtest {
namespace {

constexpr uint32_t kTransitionW = 48;
constexpr uint32_t kTransitionH = 27;

// The transitions with progress and direction, and how many directions
// their panels offer.
struct TransitionVariants {
    const char* key;
    int variants;
};
constexpr TransitionVariants kTransitions[] = {
    {"TRWipeTo", 4}, {"TRPushNSpreadTo", 4}, {"TRCoverTo", 4}, {"TRPullTo", 4}, {"TRDoorway", 5},
    {"TRPixelate", 1}, {"TRMorph", 1}, {"TRSimpleZoom", 4}, {"TRComplexZoom", 4}, {"TRFastShift", 8},
    {"TRBlindCollect01", 6}, {"TRSprinkle", 4}, {"TRRotate", 4}, {"TRCubeRotate", 2}, {"TRSwapRotate", 2},
    {"TRFadeTo", 2}, {"TRFishEye", 1}, {"TRWipeGentlyTo", 8}, {"TRWipeCircle", 2}, {"TRWipe2WayDiagonal", 4},
    {"TRWipeBowTie", 2}, {"TRWipePinWheel", 1}, {"TRDirectionalWarpTo", 8}, {"TRDoomScreen", 1},
    {"TRLuminanceMelt", 1}, {"TRFlyingSharpLines", 1}, {"TRSpreadAndShrink", 4}, {"TRDiamondOpenClose", 2},
    {"TREllipseOpenClose", 2}, {"TRCircleOpenClose", 2}, {"TRHeartOpenClose", 2}, {"TRSplitShift", 2},
    {"TRBlindBand03", 2}, {"TRPullTo02", 4}};

constexpr uint8_t kWarmDark[3] = {120, 40, 20};
constexpr uint8_t kCoolLight[3] = {150, 210, 240};

class TransitionLook : public TransitionLookTest {
protected:
    const TestPicture m_a = CheckerPicture(kTransitionW, kTransitionH, kWarm, kWarmDark, 6);
    const TestPicture m_b = CheckerPicture(kTransitionW, kTransitionH, kCool, kCoolLight, 5);

    LookImage Transition(const char* key, int variant, double progress, int reverse = 1)
    {
        return Render(key, {{"u_reverse", static_cast<double>(reverse)}, {"u_direction_type", static_cast<double>(variant)},
                               {"u_progress", progress}},
            m_a, &m_b);
    }
};


// Every transition of the progress layouts, every variant both ways: at
// progress 0 the picture it runs from and at 1 the one it runs to, byte for
// byte as the same chain passes that picture through.
TEST_F(TransitionLook, EndStatesAreTheEndPicturesExactly)
{
    const LookImage a = PassThrough(m_a, m_b);
    const LookImage b = PassThrough(m_b, m_a);
    for (const TransitionVariants& t : kTransitions)
        for (int variant = 0; variant < t.variants; ++variant)
            for (int reverse : {1, 0}) {
                SCOPED_TRACE(std::string(t.key) + " variant " + std::to_string(variant) + " u_reverse " + std::to_string(reverse));
                EXPECT_EQ(Transition(t.key, variant, 0.0, reverse).rgba, (reverse ? a : b).rgba);
                EXPECT_EQ(Transition(t.key, variant, 1.0, reverse).rgba, (reverse ? b : a).rgba);
            }
}

// The displacement map takes its progress unclamped: beyond the ends it
// gives the end pictures. The fade gives a picture alone at weights 1 and 0.
TEST_F(TransitionLook, DisplacementMapAndFadeEndStates)
{
    const LookImage a = PassThrough(m_a, m_b);
    const LookImage b = PassThrough(m_b, m_a);
    for (int reverse : {1, 0})
        for (double progress : {-0.5, 0.0, 1.0, 1.5}) {
            SCOPED_TRACE("u_reverse " + std::to_string(reverse) + " progress " + std::to_string(progress));
            const LookImage image = Render("TRDisplacementMap", {{"u_reverse", static_cast<double>(reverse)}, {"u_direction_type", 0},
                {"u_h_intensity", 10}, {"u_v_intensity", 10}, {"u_wrap", 0}, {"u_progress", progress}}, m_a, &m_b);
            EXPECT_EQ(image.rgba, ((progress < 0.5) == (reverse == 1) ? a : b).rgba);
        }
    EXPECT_EQ(Render("TRFade", {{"AMix", 1.0}, {"BMix", 0.0}}, m_a, &m_b).rgba, a.rgba);
    EXPECT_EQ(Render("TRFade", {{"AMix", 0.0}, {"BMix", 1.0}}, m_a, &m_b).rgba, b.rgba);
    // Halfway the displacement map is neither picture nor their plain mix.
    const LookImage half = Render("TRDisplacementMap", {{"u_reverse", 1}, {"u_direction_type", 0}, {"u_h_intensity", 30},
        {"u_v_intensity", 30}, {"u_wrap", 1}, {"u_progress", 0.5}}, m_a, &m_b);
    const LookImage mix = Render("TRFade", {{"AMix", 0.5}, {"BMix", 0.5}}, m_a, &m_b);
    EXPECT_GT(half.MeanDifference(mix), 4.0);
}


// The shared easing helper against the engine's curves: every id (and ids
// outside, which answer x) at five points, within 1e-4. The helper's values
// come back as 24-bit fixed point over -2..2 in three bytes of a pixel.
TEST_F(TransitionLook, EasingHelperFollowsTheEngineCurves)
{
    std::ifstream in(std::string(VX_SOURCE_DIR) + "/resources/VXESCData/lib/ease.glsl");
    ASSERT_TRUE(in.good());
    std::string helper((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t at; (at = helper.find("VXPFIX_")) != std::string::npos;)
        helper.replace(at, 7, "e_");
    const std::string fragment = "#version 150\nin vec2 tc;\nout vec4 FragColor;\n" + helper +
        "void main()\n{\n\tint id = int(gl_FragCoord.x) - 1;\n\tfloat t = floor(gl_FragCoord.y) / 4.0;\n"
        "\tuint b = uint(clamp((e_ease(id, t) + 2.0) / 4.0, 0.0, 1.0) * 16777215.0 + 0.5);\n"
        "\tFragColor = vec4(float(b & 255u), float((b >> 8) & 255u), float(b >> 16), 255.0) / 255.0;\n}\n";
    std::string log;
    const GLuint program = LinkProgram(Text(ShaderLib()->GetVertexShader()), fragment, &log);
    ASSERT_NE(program, 0u) << log;
    constexpr int kIds = 33; // -1 to 31
    const std::vector<uint8_t> pixels = DrawProgram(program, kIds, 5);
    glDeleteProgram(program);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < kIds; ++column) {
            const uint8_t* p = &pixels[(static_cast<size_t>(row) * kIds + column) * 4];
            const uint32_t bits = p[0] | (p[1] << 8) | (p[2] << 16);
            const double value = bits / 16777215.0 * 4.0 - 2.0;
            const int id = column - 1;
            const float t = static_cast<float>(row) / 4.0f;
            EXPECT_NEAR(value, VXGLVF_Ease(id, t), 1.0e-4) << "id " << id << " t " << t;
        }
}

// The blend modes' published formulas on sRGB-encoded values 0..1: b the
// picture below, s the one laid over it.
double Lum(const double c[3]) { return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]; }

void ClipColour(double c[3])
{
    const double l = Lum(c);
    const double n = std::min({c[0], c[1], c[2]}), x = std::max({c[0], c[1], c[2]});
    for (int k = 0; k < 3; ++k) {
        if (n < 0.0)
            c[k] = l + (c[k] - l) * l / (l - n);
        if (x > 1.0)
            c[k] = l + (c[k] - l) * (1.0 - l) / (x - l);
    }
}

void SetLum(const double c[3], double l, double out[3])
{
    const double d = l - Lum(c);
    for (int k = 0; k < 3; ++k)
        out[k] = c[k] + d;
    ClipColour(out);
}

void SetSat(const double c[3], double sat, double out[3])
{
    const double lo = std::min({c[0], c[1], c[2]}), hi = std::max({c[0], c[1], c[2]});
    for (int k = 0; k < 3; ++k)
        out[k] = hi > lo ? (c[k] - lo) * sat / (hi - lo) : 0.0;
}

double Sat(const double c[3]) { return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}); }

double Separable(int mode, double b, double s)
{
    auto burn = [](double b, double s) { return b >= 1.0 ? 1.0 : s <= 0.0 ? 0.0 : 1.0 - std::min(1.0, (1.0 - b) / s); };
    auto dodge = [](double b, double s) { return b <= 0.0 ? 0.0 : s >= 1.0 ? 1.0 : std::min(1.0, b / (1.0 - s)); };
    auto hard = [](double b, double s) { return s <= 0.5 ? b * 2.0 * s : b + (2.0 * s - 1.0) - b * (2.0 * s - 1.0); };
    switch (mode) {
    case 1: return (b + s) / 2.0;
    case 2: return std::min(b, s);
    case 3: return b * s;
    case 4: return burn(b, s);
    case 5: return std::max(b + s - 1.0, 0.0);
    case 7: return std::max(b, s);
    case 8: return b + s - b * s;
    case 9: return dodge(b, s);
    case 10: return std::min(b + s, 1.0);
    case 12: return hard(s, b);
    case 13: {
        const double d = b <= 0.25 ? ((16.0 * b - 12.0) * b + 4.0) * b : std::sqrt(b);
        return s <= 0.5 ? b - (1.0 - 2.0 * s) * b * (1.0 - b) : b + (2.0 * s - 1.0) * (d - b);
    }
    case 14: return hard(b, s);
    case 15: return s <= 0.5 ? burn(b, 2.0 * s) : dodge(b, 2.0 * s - 1.0);
    case 16: return std::clamp(b + 2.0 * s - 1.0, 0.0, 1.0);
    case 17: return s <= 0.5 ? std::min(b, 2.0 * s) : std::max(b, 2.0 * s - 1.0);
    case 18: return b + s >= 1.0 ? 1.0 : 0.0;
    case 19: return std::abs(b - s);
    case 20: return b + s - 2.0 * b * s;
    case 21: return std::max(b - s, 0.0);
    case 22: return s <= 0.0 ? (b <= 0.0 ? 0.0 : 1.0) : std::min(1.0, b / s);
    case 23: return s >= 1.0 ? 1.0 : std::min(1.0, b * b / (1.0 - s));
    case 28: return 1.0 - std::abs(1.0 - b - s);
    default: return s;
    }
}

void Blend(int mode, const double b[3], const double s[3], double out[3])
{
    switch (mode) {
    case 6: std::copy(Lum(s) < Lum(b) ? s : b, (Lum(s) < Lum(b) ? s : b) + 3, out); return;
    case 11: std::copy(Lum(s) > Lum(b) ? s : b, (Lum(s) > Lum(b) ? s : b) + 3, out); return;
    case 24: SetLum(b, Lum(s), out); return;
    case 25: { double t[3]; SetSat(s, Sat(b), t); SetLum(t, Lum(b), out); return; }
    case 26: { double t[3]; SetSat(b, Sat(s), t); SetLum(t, Lum(b), out); return; }
    case 27: SetLum(s, Lum(b), out); return;
    default:
        for (int k = 0; k < 3; ++k)
            out[k] = Separable(mode, b[k], s[k]);
    }
}

// The sRGB encoding of a Rec. 709-encoded byte's light.
double SrgbOfRec709(uint8_t byte)
{
    const double v = byte / 255.0;
    const double light = v < 0.081 ? v / 4.5 : std::pow((v + 0.099) / 1.099, 1.0 / 0.45);
    return light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1.0 / 2.4) - 0.055;
}

// Each blend mode between opaque colour pairs matches its formula within 2
// levels; "Normal" gives the picture on top, and u_reverse 0 swaps the layers.
// The formulas take the sRGB encoding of each colour as the chain decodes it
// (these inputs carry the Rec. 709 curve; the output is sRGB-encoded), which
// the pass-through bytes confirm.
TEST_F(TransitionLook, BlendModesMatchTheirFormulas)
{
    const uint8_t pairs[][2][3] = {{{200, 120, 40}, {60, 180, 220}}, {{30, 70, 110}, {240, 200, 150}}, {{128, 128, 128}, {90, 20, 200}}};
    for (const auto& pair : pairs) {
        const TestPicture below(8, 8, pair[0][0], pair[0][1], pair[0][2]);
        const TestPicture above(8, 8, pair[1][0], pair[1][1], pair[1][2]);
        const LookImage lower = PassThrough(below, above);
        const LookImage upper = PassThrough(above, below);
        double b[3], s[3];
        for (int k = 0; k < 3; ++k) {
            b[k] = SrgbOfRec709(pair[0][k]);
            s[k] = SrgbOfRec709(pair[1][k]);
            ASSERT_NEAR(lower.At(4, 4)[k], b[k] * 255.0, 1.0);
            ASSERT_NEAR(upper.At(4, 4)[k], s[k] * 255.0, 1.0);
        }
        // The pane's list entries: 0 "None" and 1 "Normal" lay the picture
        // as it is, entry n from 2 ("02 : Average Color") is mode n - 1.
        for (int entry = 0; entry <= 28; ++entry) {
            SCOPED_TRACE("entry " + std::to_string(entry));
            const int mode = entry >= 1 ? entry - 1 : 0;
            double out[3];
            Blend(mode, b, s, out);
            const LookImage image = Render("BlendPhotoshop", {{"u_blend_type", static_cast<double>(entry)}, {"u_reverse", 1}}, below, &above);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(image.At(4, 4)[k], std::clamp(out[k], 0.0, 1.0) * 255.0, 2.0) << "channel " << k;
        }
        const LookImage swapped = Render("BlendPhotoshop", {{"u_blend_type", 0}, {"u_reverse", 0}}, below, &above);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(swapped.At(4, 4)[k], lower.At(4, 4)[k], 1.0);
        // A mode outside the offered ones is Normal.
        for (const int beyond : {29, 57, -1}) {
            const LookImage outside = Render("BlendPhotoshop", {{"u_blend_type", static_cast<double>(beyond)}, {"u_reverse", 1}}, below, &above);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(outside.At(4, 4)[k], upper.At(4, 4)[k], 1.0) << beyond;
        }
    }
}

// The alpha matte keeps the a-picture where the b-picture is opaque and the
// luma matte where it is white; u_reverse 0 inverts either.
TEST_F(TransitionLook, MattesMaskAndReverseInverts)
{
    TestPicture matte(8, 4, 255, 255, 255, 255);
    for (uint32_t y = 0; y < 4; ++y)
        for (uint32_t x = 4; x < 8; ++x) {
            uint8_t* p = matte.At(x, y);
            p[0] = p[1] = p[2] = 0;
            p[3] = 0;
        }
    const TestPicture picture(8, 4, 200, 100, 50);
    const LookImage plain = PassThrough(picture, matte);
    for (int kind : {0, 1})
        for (int reverse : {1, 0}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " u_reverse " + std::to_string(reverse));
            const LookImage image = Render("TRAlphaLumaMatte", {{"u_matt_type", static_cast<double>(kind)}, {"u_reverse", static_cast<double>(reverse)}}, picture, &matte);
            const uint8_t* kept = image.At(reverse ? 1 : 6, 2);
            const uint8_t* cut = image.At(reverse ? 6 : 1, 2);
            EXPECT_NEAR(kept[3], 255, 1);
            EXPECT_NEAR(kept[0], plain.At(1, 2)[0], 2);
            EXPECT_NEAR(cut[3], 0, 1);
        }
    // The luma matte of a mid grey keeps about half.
    const TestPicture grey(8, 4, 128, 128, 128);
    const LookImage half = Render("TRAlphaLumaMatte", {{"u_matt_type", 1}, {"u_reverse", 1}}, picture, &grey);
    EXPECT_NEAR(half.At(4, 2)[3], PassThrough(grey, picture).At(4, 2)[0], 3);
}

// Halfway between two flat colours the wipes, pushes, covers, pulls, blinds,
// splits and shape openings show each colour, within 2 levels, on a fifth of
// the frame or more, and anything else (edges, shadows) on at most 5 %; the
// slats of the blinds, some 8 pixels wide here, have an anti-aliased edge
// pixel on each side, so only their colour shares are checked.
TEST_F(TransitionLook, HalfwaySplitsTheFrameBetweenTheTwoColours)
{
    const TestPicture red(96, 54, 230, 60, 40);
    const TestPicture blue(96, 54, 40, 90, 220);
    const LookImage redOut = PassThrough(red, blue);
    const LookImage blueOut = PassThrough(blue, red);
    const char* keys[] = {"TRWipeTo", "TRPushNSpreadTo", "TRCoverTo", "TRPullTo", "TRPullTo02", "TRBlindCollect01",
        "TRBlindBand03", "TRSplitShift", "TRSpreadAndShrink", "TRWipe2WayDiagonal", "TRWipeBowTie", "TRWipeCircle",
        "TRWipePinWheel", "TRDiamondOpenClose", "TREllipseOpenClose", "TRCircleOpenClose", "TRHeartOpenClose"};
    for (const char* key : keys) {
        const auto* t = std::find_if(std::begin(kTransitions), std::end(kTransitions), [&](const TransitionVariants& v) { return std::string(v.key) == key; });
        ASSERT_NE(t, std::end(kTransitions));
        for (int variant = 0; variant < t->variants; ++variant) {
            SCOPED_TRACE(std::string(key) + " variant " + std::to_string(variant));
            const LookImage image = Render(key, {{"u_reverse", 1}, {"u_direction_type", static_cast<double>(variant)}, {"u_progress", 0.5}}, red, &blue);
            int reds = 0, blues = 0;
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x) {
                    auto near = [&](const LookImage& flat) {
                        for (int k = 0; k < 4; ++k)
                            if (std::abs(image.At(x, y)[k] - flat.At(0, 0)[k]) > 2)
                                return false;
                        return true;
                    };
                    reds += near(redOut);
                    blues += near(blueOut);
                }
            const int all = image.width * image.height;
            EXPECT_GE(reds * 5, all);
            EXPECT_GE(blues * 5, all);
            if (std::string(key) != "TRBlindCollect01") {
                EXPECT_LE((all - reds - blues) * 20, all);
            }
        }
    }
}

// A transition's variants clearly differ halfway (mean difference above 8
// levels between textured pictures).
TEST_F(TransitionLook, VariantsClearlyDiffer)
{
    for (const TransitionVariants& t : kTransitions) {
        std::vector<LookImage> images;
        for (int variant = 0; variant < t.variants; ++variant)
            images.push_back(Transition(t.key, variant, 0.5));
        for (size_t i = 0; i < images.size(); ++i)
            for (size_t j = i + 1; j < images.size(); ++j)
                EXPECT_GT(images[i].MeanDifference(images[j]), 8.0) << t.key << " variants " << i << " and " << j;
    }
}

// Halfway no transition is either picture or their plain cross-fade.
TEST_F(TransitionLook, HalfwayIsNeitherPictureNorAPlainMix)
{
    const LookImage a = PassThrough(m_a, m_b);
    const LookImage b = PassThrough(m_b, m_a);
    const LookImage mix = Render("TRFade", {{"AMix", 0.5}, {"BMix", 0.5}}, m_a, &m_b);
    for (const TransitionVariants& t : kTransitions)
        for (int variant = 0; variant < t.variants; ++variant) {
            const LookImage image = Transition(t.key, variant, 0.5);
            const std::string name = std::string(t.key) + " variant " + std::to_string(variant);
            EXPECT_GT(image.MeanDifference(a), 8.0) << name;
            EXPECT_GT(image.MeanDifference(b), 8.0) << name;
            if (std::string(t.key) != "TRFadeTo") {
                EXPECT_GT(image.MeanDifference(mix), 4.0) << name;
            }
        }
}

// The value table names every variant the panels offer, and halfway between
// two flat colours each of its probes shows its picture (or the colour the
// transition dips to) within 2 levels.
TEST_F(TransitionLook, VariantTableProbesShowTheirPictures)
{
    size_t variants = 0;
    for (const TransitionVariants& t : kTransitions)
        variants += static_cast<size_t>(t.variants);
    ASSERT_EQ(std::size(kTransitionVariantTable), variants);
    const TestPicture red(96, 54, 230, 60, 40);
    const TestPicture blue(96, 54, 40, 90, 220);
    const LookImage a = PassThrough(red, blue);
    const LookImage b = PassThrough(blue, red);
    const uint8_t black[4] = {0, 0, 0, 255}, white[4] = {255, 255, 255, 255};
    for (const TransitionVariantRow& row : kTransitionVariantTable) {
        SCOPED_TRACE(std::string(row.key) + " variant " + std::to_string(row.variant) + " (" + row.meaning + ")");
        const auto* t = std::find_if(std::begin(kTransitions), std::end(kTransitions), [&](const TransitionVariants& v) { return std::string(v.key) == row.key; });
        ASSERT_NE(t, std::end(kTransitions));
        ASSERT_LT(row.variant, t->variants);
        if (!*row.probes)
            continue;
        const LookImage image = Render(row.key, {{"u_reverse", 1}, {"u_direction_type", static_cast<double>(row.variant)}, {"u_progress", 0.5}}, red, &blue);
        std::istringstream probes(row.probes);
        for (std::string probe; std::getline(probes, probe, ';');) {
            char which = 0;
            double x = 0.0, y = 0.0;
            ASSERT_EQ(std::sscanf(probe.c_str(), " %c %lf %lf", &which, &x, &y), 3) << probe;
            const int px = std::min(static_cast<int>(x * image.width), image.width - 1);
            const int py = std::min(static_cast<int>(y * image.height), image.height - 1);
            const uint8_t* want = which == 'a' ? a.At(0, 0) : which == 'b' ? b.At(0, 0) : which == 'k' ? black : white;
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(image.At(px, py)[k], want[k], 2) << probe << " channel " << k;
        }
    }
}

// Looks of the transitions whose halfway picture mixes both, each by a
// property of its name.
TEST_F(TransitionLook, NamedLooksHalfway)
{
    const uint8_t (&warm)[3] = kWarm;
    const uint8_t (&cool)[3] = kCool;
    const TestPicture a = CheckerPicture(96, 54, warm, kWarmDark, 7);
    const TestPicture b = CheckerPicture(96, 54, cool, kCoolLight, 5);
    auto half = [&](const char* key, int variant) {
        return Render(key, {{"u_reverse", 1}, {"u_direction_type", static_cast<double>(variant)}, {"u_progress", 0.5}}, a, &b);
    };
    auto isWarm = [](const uint8_t* p) { return p[0] > p[2] + 40; };
    auto isCool = [](const uint8_t* p) { return p[2] > p[0] + 40; };
    {
        SCOPED_TRACE("pixelate: flat 4-pixel blocks on a grid centred on the frame");
        const LookImage image = half("TRPixelate", 0);
        std::map<std::pair<int, int>, std::pair<int, int>> range;
        int uneven = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const int cx = static_cast<int>(std::floor((x + 0.5 - 48.0) / 4.0));
                const int cy = static_cast<int>(std::floor((53.5 - y - 27.0) / 4.0));
                const int v = image.At(x, y)[0];
                auto [it, fresh] = range.try_emplace({cx, cy}, v, v);
                it->second.first = std::min(it->second.first, v);
                it->second.second = std::max(it->second.second, v);
            }
        for (const auto& [cell, r] : range)
            uneven += r.second - r.first > 1;
        EXPECT_EQ(uneven, 0);
        EXPECT_GT(range.size(), 250u);
    }
    {
        SCOPED_TRACE("cube: the old face on the left, the new on the right, the corners off the cube");
        const LookImage image = half("TRCubeRotate", 0);
        EXPECT_TRUE(isWarm(image.At(20, 27)));
        EXPECT_TRUE(isCool(image.At(76, 27)));
        EXPECT_LT(image.At(0, 0)[0] + image.At(0, 0)[1] + image.At(0, 0)[2], 12);
        const LookImage down = half("TRCubeRotate", 1);
        EXPECT_TRUE(isCool(down.At(48, 10)));
        EXPECT_TRUE(isWarm(down.At(48, 44)));
    }
    {
        SCOPED_TRACE("swap: the two pictures side by side, smaller, with a gap");
        const LookImage image = half("TRSwapRotate", 0);
        EXPECT_TRUE(isWarm(image.At(80, 27)));
        EXPECT_TRUE(isCool(image.At(16, 27)));
        EXPECT_LT(image.At(48, 2)[0] + image.At(48, 2)[2], 12);
    }
    {
        SCOPED_TRACE("doorway: the new picture between two turned, shaded doors of the old");
        const TestPicture red(96, 54, 230, 60, 40), blue(96, 54, 40, 90, 220);
        const LookImage image = Render("TRDoorway", {{"u_reverse", 1}, {"u_direction_type", 0}, {"u_progress", 0.5}}, red, &blue);
        const LookImage plain = PassThrough(red, blue);
        EXPECT_TRUE(isCool(image.At(48, 27)));
        EXPECT_TRUE(isWarm(image.At(6, 27)));
        EXPECT_TRUE(isWarm(image.At(89, 27)));
        EXPECT_LT(image.At(6, 27)[0] + 8, plain.At(6, 27)[0]);
    }
    {
        SCOPED_TRACE("sprinkle: whole cells of either picture");
        const TestPicture red(96, 54, 230, 60, 40), blue(96, 54, 40, 90, 220);
        const LookImage image = Render("TRSprinkle", {{"u_reverse", 1}, {"u_direction_type", 0}, {"u_progress", 0.5}}, red, &blue);
        const LookImage r = PassThrough(red, blue), bl = PassThrough(blue, red);
        int reds = 0, blues = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                reds += std::abs(image.At(x, y)[0] - r.At(0, 0)[0]) <= 2 && std::abs(image.At(x, y)[2] - r.At(0, 0)[2]) <= 2;
                blues += std::abs(image.At(x, y)[0] - bl.At(0, 0)[0]) <= 2 && std::abs(image.At(x, y)[2] - bl.At(0, 0)[2]) <= 2;
            }
        EXPECT_GT(reds * 4, image.width * image.height);
        EXPECT_GT(blues * 4, image.width * image.height);
        EXPECT_GT((reds + blues) * 10, image.width * image.height * 8);
    }
}

} // namespace
} // namespace vxtest
