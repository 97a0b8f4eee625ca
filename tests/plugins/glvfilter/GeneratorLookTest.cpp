// Looks of the generated backgrounds and shapes, rendered small through a
// real chain on Mesa from the shipped shader pack: what each must show that
// a pass-through, a flat tint or a mix by time cannot fake.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "GeneratorRender.h"

namespace vxtest {
namespace {

// Turns byte levels into the 0..1 floats a colour value takes, with alpha fixed at 1. The float
// divisor matters, as an integer one would cut every level below 255 to 0. (255, 210, 96) becomes
// about (1.0, 0.824, 0.376, 1.0).
std::vector<float> Colour(int r, int g, int b)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// Largest distance of the three colour channels from the wanted levels; alpha is not looked at. A
// pixel (254, 212, 96) against (255, 210, 96) gives 2, so a bound on the result bounds all three
// channels at once.
int MaxDiff(const uint8_t* p, int r, int g, int b)
{
    return std::max({std::abs(p[0] - r), std::abs(p[1] - g), std::abs(p[2] - b)});
}

// Adds the measured level of the untreated input to the renderer, so the tests can tell the pixels
// a generator touched from those it let through.
class GeneratorLook : public GeneratorRender {
protected:
    void SetUp() override
    {
        // The base must be set up before the render below, which needs its context and chain.
        GeneratorRender::SetUp();
        // The flat grey input as the chain passes it on (a chart that is
        // switched off draws nothing).
        const GenPicture input = Render("ShapePieChart", {{"u_show_chart", {0}}});
        // The input is grey, so green stands for all three channels. The level is measured, not
        // written down, so any rounding on the way through the chain is already in it.
        m_input = input.At(0, 0)[1];
    }
    // Whether p is the input's pass-through, within levels.
    bool IsInput(const uint8_t* p, int levels = 1) const { return MaxDiff(p, m_input, m_input, m_input) <= levels; }
    // Share of pixels that differ from the input by more than 8 levels.
    double Changed(const GenPicture& picture) const
    {
        // Each comparison adds 0 or 1. The wide tolerance of 8 keeps faint edge pixels and
        // rounding out of the count, so a result of exactly 0 means no pixel moved visibly. On a
        // 96 x 54 picture 52 changed pixels give about 0.01.
        size_t n = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                n += !IsInput(picture.At(x, y), 8);
        return static_cast<double>(n) / (picture.width * picture.height);
    }

    // Level of the flat grey input, 0 to 255, set by SetUp. It describes the flat input only, so a
    // test that switches to the pattern input has to compare with a rendered reference instead.
    int m_input = 0;
};

// The plain colour gives its colour's bytes; at opacity 0 the input.
TEST_F(GeneratorLook, MonoColourGivesItsColourAndOpacityZeroTheInput)
{
    // The two renders differ in opacity alone, so the second shows that opacity 0 hides even a
    // strong colour.
    const GenPicture full = Render("BGMonoColor", {{"u_opacity", {100}}, {"u_color1", Colour(255, 210, 96)}});
    const GenPicture none = Render("BGMonoColor", {{"u_opacity", {0}}, {"u_color1", Colour(255, 210, 96)}});
    for (int y = 0; y < full.height; ++y)
        for (int x = 0; x < full.width; ++x) {
            ASSERT_LE(MaxDiff(full.At(x, y), 255, 210, 96), 1) << x << "," << y;
            ASSERT_TRUE(IsInput(none.At(x, y))) << x << "," << y;
        }
}

// Gradients run monotonically from one colour to the other along their
// angle (linear) or radius (circle), reaching both.
TEST_F(GeneratorLook, GradientsRunMonotonicallyBetweenTheirColours)
{
    // Red falls from 250 to 20 while blue rises from 20 to 250 and green stays at 20, so two
    // channels moving in opposite directions show the order of the colours.
    const std::vector<float> red = Colour(250, 20, 20), blue = Colour(20, 20, 250);
    const GenPicture across = Render("BG2ColorLinear", {{"u_angle", {0}}, {"u_midpoint", {500}},
                                                        {"u_color1", red}, {"u_color2", blue},
                                                        {"u_resolution", {96, 54}}});
    const GenPicture upward = Render("BG2ColorLinear", {{"u_angle", {90}}, {"u_midpoint", {500}},
                                                        {"u_color1", red}, {"u_color2", blue},
                                                        {"u_resolution", {96, 54}}});
    // Walks the middle row. One level of slack against the left neighbour absorbs rounding, while
    // a real step back in the gradient would still fail.
    for (int x = 1; x < across.width; ++x) {
        EXPECT_LE(across.At(x, 27)[0], across.At(x - 1, 27)[0] + 1) << x;
        EXPECT_GE(across.At(x, 27)[2] + 1, across.At(x - 1, 27)[2]) << x;
    }
    // The outermost pixel centres lie half a pixel inside the frame. A linear run of 230 levels
    // over 96 pixels moves about 2.4 levels per pixel, so the ends are near their colours but need
    // not equal them.
    EXPECT_LE(MaxDiff(across.At(0, 27), 250, 20, 20), 6);
    EXPECT_LE(MaxDiff(across.At(95, 27), 20, 20, 250), 6);
    // 90 degrees runs from the bottom (colour 1) to the top.
    for (int y = 1; y < upward.height; ++y)
        EXPECT_GE(upward.At(48, y)[0] + 1, upward.At(48, y - 1)[0]) << y;
    // Row 53 is the bottom one, as rows count from the top. With only 54 rows the same 230 levels
    // take about 4.3 levels per row, hence the wider tolerance than across.
    EXPECT_LE(MaxDiff(upward.At(48, 53), 250, 20, 20), 8);

    const GenPicture circle = Render("BG2ColorCircle", {{"u_center_x", {500}}, {"u_center_y", {500}},
                                                        {"u_radius", {30}}, {"u_feather", {40}},
                                                        {"u_color1", red}, {"u_color2", blue},
                                                        {"u_resolution", {96, 54}}});
    // Follows one radius from the centre pixel 48 to the right edge; it starts at 49 because each
    // pixel is compared with the one before it.
    for (int x = 49; x < circle.width; ++x)
        EXPECT_LE(circle.At(x, 27)[0], circle.At(x - 1, 27)[0] + 1) << x;
    // Both ends of this radius must lie on a flat part of the gradient, clear of the feathered
    // ring, so the tolerance is tighter than for the linear runs.
    EXPECT_LE(MaxDiff(circle.At(48, 27), 250, 20, 20), 2);
    EXPECT_LE(MaxDiff(circle.At(95, 27), 20, 20, 250), 2);
}

// Colour bars and the colour checker show flat patches of their published
// values.
TEST_F(GeneratorLook, BarsAndCheckerShowTheirPublishedValues)
{
    // The setting of the range switch and the level a lit channel then has. Full range gives 0.75
    // * 255 = 191; studio range gives 16 + 0.75 * 219 = 180.
    struct Case {
        int studio;
        int level75;
    };
    for (const Case c : {Case{0, 191}, Case{1, 180}}) {
        const GenPicture bars = Render("BGSMPTEColorBar01", {{"u_smpte_type", {0}}, {"u_original_color", {float(c.studio)}}});
        // Channels that are off sit at the bottom of the chosen range, which is 16 in studio range
        // and not 0.
        const int black = c.studio ? 16 : 0;
        // Channel switches of the bars from left to right: white, yellow, cyan, green, magenta,
        // red, blue. A 1 stands for the 75 % level and a 0 for black.
        const std::array<std::array<int, 3>, 7> expected = {{{1, 1, 1}, {1, 1, 0}, {0, 1, 1}, {0, 1, 0}, {1, 0, 1}, {1, 0, 0}, {0, 0, 1}}};
        for (int i = 0; i < 7; ++i) {
            // Samples the middle of a bar, away from its blended edges: bar 0 at 6.86, so column
            // 6, and bar 6 at 89.1, so column 89. Row 15 lies in the upper part of the frame,
            // where the seven bars are.
            const uint8_t* p = bars.At(static_cast<int>((i + 0.5) * 96 / 7), 15);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(p[k], expected[i][k] ? c.level75 : black, 3) << "bar " << i << " studio " << c.studio;
        }
    }
    const GenPicture checker = Render("BGColorChecker", {{"u_line_thickness", {5}}, {"u_resolution", {192, 108}}}, 192, 108);
    // The chart is centred, 6 x 4 patches as tall as the frame allows.
    const float cell = std::min((192.0f - 0.5f) / 6.0f, (108.0f - 0.5f) / 4.0f);
    // Centres the chart with the same sums as the cell size. Here the cell is min(31.92, 26.875) =
    // 26.875, so left is 15.375 and top is 0.25.
    const float left = (192.0f - 6.0f * cell) / 2.0f, top = (108.0f - 4.0f * cell) / 2.0f;
    // Colours of the first patch in each of the four rows, top to bottom; the loop samples that
    // column only.
    const int patches[4][3] = {{115, 82, 68}, {214, 126, 44}, {56, 61, 150}, {243, 243, 242}};
    for (int row = 0; row < 4; ++row) {
        // Takes the centre of the patch, clear of the lines between patches: column 28 throughout,
        // with row 13 for the first patch and row 94 for the last.
        const uint8_t* p = checker.At(static_cast<int>(left + cell * 0.5f), static_cast<int>(top + cell * (row + 0.5f)));
        EXPECT_LE(MaxDiff(p, patches[row][0], patches[row][1], patches[row][2]), 3) << "row " << row;
    }
}

// At full intensity the picture backgrounds use only colours between their
// two (channel by channel, a level of rounding aside), for every picture
// choice sampled; their pictures are not flat.
TEST_F(GeneratorLook, PictureBackgroundsAtFullIntensityStayBetweenTheirColours)
{
    // Neither colour is the brighter one in all channels: red runs down from a to b, green and
    // blue run up. The bounds below are therefore sorted channel by channel, giving 30..200,
    // 40..180 and 90..240.
    const int a[3] = {200, 40, 90}, b[3] = {30, 180, 240};
    for (const char* key : {"BGMarble", "BGGrungeTexture", "BGDuotoneTexture"}) {
        for (int choice : {1, 3, 5}) {
            const GenPicture picture = Render(key, {{"choice", {float(choice)}}, {"u_intensity", {100}},
                                                    {"u_threshold", {50}}, {"u_softness", {60}},
                                                    {"u_color1", Colour(a[0], a[1], a[2])},
                                                    {"u_color2", Colour(b[0], b[1], b[2])}});
            // Starts with the bounds crossed over, so the first pixel sets both of them.
            int lowest = 255, highest = 0;
            for (int y = 0; y < picture.height; ++y)
                for (int x = 0; x < picture.width; ++x) {
                    const uint8_t* p = picture.At(x, y);
                    for (int k = 0; k < 3; ++k) {
                        // A colour from outside the pair, such as the grey input showing through,
                        // would leave the range in at least one channel at some pixel, so this
                        // also shows that full intensity covers the input.
                        ASSERT_GE(p[k], std::min(a[k], b[k]) - 1) << key << " " << choice;
                        ASSERT_LE(p[k], std::max(a[k], b[k]) + 1) << key << " " << choice;
                    }
                    lowest = std::min<int>(lowest, p[0]);
                    highest = std::max<int>(highest, p[0]);
                }
            // The two colours lie 170 levels apart in red, so a spread above 40 needs a visible
            // mix of both. Without this a flat fill with either colour would pass the range
            // checks.
            EXPECT_GT(highest - lowest, 40) << key << " " << choice << " shows no picture";
        }
    }
}

// The tile repeats u_tile_count times across: shifting by one tile changes
// little, by half a tile much.
TEST_F(GeneratorLook, TilesRepeatTheirCountAcross)
{
    for (int count : {2, 4}) {
        // The width divides evenly by both counts and by their halves, so the shifts are whole
        // pixels: 96 and 48 for two tiles, 48 and 24 for four.
        const int w = 192, h = 108;
        const GenPicture picture = Render("BGTileBackground", {{"choice", {29}}, {"u_tile_count", {float(count)}},
                                                               {"u_angle", {0}}, {"u_color1", Colour(255, 255, 255)},
                                                               {"u_resolution", {float(w), float(h)}}},
                                          w, h);
        // Mean green difference between the picture and itself moved left by so many pixels.
        // Columns whose partner would fall outside the frame are skipped, so the divisor is the
        // width less the shift: at 96 there are 96 * 108 = 10368 pairs.
        auto shifted = [&](int by) {
            double sum = 0.0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x + by < w; ++x)
                    sum += std::abs(picture.At(x, y)[1] - picture.At(x + by, y)[1]);
            return sum / ((w - by) * h);
        };
        // A whole tile must land on its own copy. The half-tile check that follows is what rules
        // out a flat picture, which would match itself at any shift.
        EXPECT_LT(shifted(w / count), 2.0) << count;
        EXPECT_GT(shifted(w / count / 2), 8.0) << count;
    }
}

// Animated backgrounds are deterministic, change less over 1/25 s than over
// 1 s, and do change.
TEST_F(GeneratorLook, AnimatedBackgroundsMoveSmoothlyAndDeterministically)
{
    struct Case {
        const char* key;
        std::vector<GenValue> values;
    };
    // Settings without iTime, which the loop adds, so one entry serves all of its moments.
    const std::vector<Case> cases = {
        {"BGPastel", {{"u_intensity", {25}}, {"u_speed", {5}}}},
        {"BGRainbow01", {{"u_intensity", {100}}, {"u_speed", {1}}, {"u_offset", {5}}, {"u_center_x", {500}},
                         {"u_center_y", {500}}, {"u_color1", Colour(255, 0, 0)}, {"u_color2", Colour(95, 0, 255)}}},
        {"BGRainbow02", {{"u_intensity", {100}}, {"u_speed", {1}}, {"u_offset", {50}}, {"u_direction", {1}}}},
        {"BGDiagonalStripe", {{"u_gap", {80}}, {"u_type", {1}}, {"u_speed", {1}}, {"u_color1", Colour(178, 204, 255)},
                              {"u_color2", Colour(255, 255, 255)}, {"u_resolution", {96, 54}}}},
        {"BGZigzagWaveDot", {{"u_pattern_type", {2}}, {"u_pattern_size", {5}}, {"u_speed", {1}},
                             {"u_color1", Colour(255, 205, 86)}, {"u_color2", Colour(44, 62, 80)}, {"u_resolution", {96, 54}}}},
        {"BGHeart", {{"u_speed", {5}}, {"u_color1", Colour(255, 191, 211)}, {"u_color2", Colour(255, 0, 101)},
                     {"u_resolution", {96, 54}}}},
        {"BGLooseningPaints", {{"u_intensity", {5}}, {"u_speed", {5}}, {"u_complexity", {50}}}},
        {"BGStarNest01", {{"u_speed", {50}}, {"u_show_cloud", {1}}, {"u_resolution", {96, 54}}}},
        {"BGStarNest02", {{"u_speed", {50}}, {"u_resolution", {96, 54}}}},
        {"BGStarNest03", {{"u_speed", {5}}, {"u_zoom", {150}}, {"u_exposure", {50}}, {"u_resolution", {96, 54}}}},
        {"BGSunsetCloud", {{"u_sun_pos_x", {500}}, {"u_sun_pos_y", {50}}, {"u_speed", {3}}, {"u_density", {10}},
                           {"u_resolution", {96, 54}}}},
    };
    for (const Case& c : cases) {
        auto at = [&](float t) {
            // Works on a copy; appending to the shared list would leave several iTime values in it
            // after the first render.
            std::vector<GenValue> values = c.values;
            values.push_back({"iTime", {t}});
            return RenderList(c.key, values);
        };
        // The 2.04 is one frame later at 25 frames a second. Rendering 2.0 twice with nothing
        // changed exposes state carried from one draw to the next.
        const GenPicture start = at(2.0f), again = at(2.0f), tick = at(2.04f), second = at(3.0f);
        // Compared byte for byte, with no tolerance, as equal values must give an equal picture.
        EXPECT_EQ(start.pixels, again.pixels) << c.key;
        const double small = start.MeanDifference(tick), large = start.MeanDifference(second);
        // The lower bound shows that there is movement at all. The next check shows that it is
        // continuous: noise drawn afresh for each moment would differ about as much after 0.04 s
        // as after 1 s.
        EXPECT_GT(large, 0.1) << c.key;
        EXPECT_LT(small, large) << c.key;
    }
}

// The rainbow's rings from red to violet at its defaults pass every hue of a
// rainbow (orange, yellow, green, cyan, blue), the long way round the hue
// circle; from violet to red they run the same way back.
TEST_F(GeneratorLook, RainbowRingsPassEveryHueBetweenTheirColours)
{
    // Hue in degrees from 0 up to but not including 360, or -1 when the channels lie less than 40
    // levels apart. That early return also keeps the division below away from a zero spread.
    auto hue = [](const uint8_t* p) {
        const int mx = std::max({p[0], p[1], p[2]}), mn = std::min({p[0], p[1], p[2]});
        if (mx - mn < 40)
            return -1.0; // too pale to name a hue
        const double d = mx - mn;
        // The brightest channel picks the third of the circle and the other two the place within
        // it. Orange (255, 128, 0) gives 128 / 255 = 0.50, so 30 degrees. The added 6 lifts a
        // negative result: (255, 0, 128) gives -0.50, then 5.50, so 330 degrees.
        double h = mx == p[0] ? std::fmod((p[1] - p[2]) / d + 6.0, 6.0) : mx == p[1] ? (p[2] - p[0]) / d + 2.0
                                                                                     : (p[0] - p[1]) / d + 4.0;
        return h * 60.0;
    };
    // Red is at 0 degrees and this violet at about 262, so the short way between them runs through
    // magenta and would leave the sectors from 30 to 240 empty.
    const std::vector<float> red = Colour(255, 0, 0), violet = Colour(95, 0, 255);
    // Tries the pair in both orders, since a hue step that depends on which colour comes first
    // could take the short way in one of them.
    for (const auto& [first, second] : {std::pair{red, violet}, std::pair{violet, red}}) {
        const GenPicture rings = Render("BGRainbow01", {{"u_intensity", {100}}, {"u_speed", {1}}, {"u_offset", {5}},
                                                        {"u_center_x", {500}}, {"u_center_y", {500}},
                                                        {"u_color1", first}, {"u_color2", second}, {"iTime", {1}}},
                                        160, 90);
        // Pixels in each 30-degree sector of the hue circle.
        std::array<int, 12> sectors{};
        // Pale pixels answer -1 and are not counted. A hue of 200 goes to sector 6, which covers
        // 180 to 210; the cap at 11 keeps the index inside the array.
        for (int y = 0; y < rings.height; ++y)
            for (int x = 0; x < rings.width; ++x)
                if (const double h = hue(rings.At(x, y)); h >= 0.0)
                    ++sectors[std::min(11, static_cast<int>(h / 30.0))];
        // Orange, yellow, green, cyan, azure and blue each hold a share.
        for (int sector : {1, 2, 4, 6, 7, 8})
            EXPECT_GT(sectors[sector], 40) << "hues " << sector * 30 << " to " << sector * 30 + 30;
    }
}

// A shape with an enter time shows nothing at iTime 0, then grows: the area
// it covers never shrinks while it enters, and stays inside its box.
TEST_F(GeneratorLook, LineRectangleAndCircleGrowMonotonicallyInsideTheirBox)
{
    struct Case {
        const char* key;
        std::vector<GenValue> values;
    };
    const std::vector<float> white = Colour(255, 255, 255);
    const std::vector<Case> cases = {
        {"ShapeLine", {{"u_width", {0.5f}}, {"u_height", {0.1f}}, {"u_center_x_pos", {0.25f}}, {"u_center_y_pos", {0.45f}},
                       {"u_ease_func_type", {2}}, {"u_duration", {10}}, {"u_enter_effect_duration", {2.5f}}, {"u_color1", white}}},
        {"ShapeRect", {{"u_rect_width", {0.5f}}, {"u_rect_height", {0.5f}}, {"u_pos_x", {0.25f}}, {"u_pos_y", {0.25f}},
                       {"u_stroke_type", {2}}, {"u_line_width", {60}}, {"u_ease_func_type", {2}}, {"u_duration", {10}},
                       {"u_enter_effect_duration", {1.0f}}, {"u_out_effect_duration", {1.0f}}, {"u_color1", white}}},
        {"ShapeCircle", {{"u_size", {0.5f}}, {"u_pos_x", {0.359f}}, {"u_pos_y", {0.25f}}, {"u_line_width", {200}},
                         {"u_ease_func_type", {3}}, {"u_duration", {10}}, {"u_enter_effect_duration", {2.5f}}, {"u_color1", white}}},
    };
    for (const Case& c : cases) {
        // Below any possible share, so the first moment passes the comparison with its
        // predecessor.
        double last = -1.0;
        // The moments must rise, as each area is compared with the one before. They end at 3 s,
        // past the longest enter time of 2.5 s and far from the clip's end at 10 s, so no exit
        // animation shrinks a shape.
        for (float t : {0.0f, 0.3f, 0.6f, 1.0f, 1.5f, 2.0f, 3.0f}) {
            std::vector<GenValue> values = c.values;
            values.push_back({"iTime", {t}});
            values.push_back({"u_resolution", {96, 54}});
            const GenPicture picture = RenderList(c.key, values);
            const double changed = Changed(picture);
            // At the very start nothing may show, not even a thin line or a dot.
            if (t == 0.0f) {
                EXPECT_EQ(changed, 0.0) << c.key;
            }
            // No slack is needed: a share is a count over a fixed number of pixels, and a pixel
            // once covered should stay covered.
            EXPECT_GE(changed, last) << c.key << " at " << t;
            last = changed;
            // The middle band's corners (outside every box here) keep the input.
            for (int x : {0, 95})
                for (int y : {0, 53})
                    EXPECT_TRUE(IsInput(picture.At(x, y))) << c.key;
        }
        // Here last holds the area of the finished shape. The floor is low because the line's
        // whole box is only 0.5 * 0.1 = 5 % of the frame; the ceiling catches a shape that spills
        // over the frame.
        EXPECT_GT(last, 0.005) << c.key;
        EXPECT_LT(last, 0.6) << c.key;
    }
}

// Filled shapes at opacity 0 give the input; at opacity 1 they change part
// of the frame, inside their box.
TEST_F(GeneratorLook, FilledShapesAtOpacityZeroGiveTheInput)
{
    struct Case {
        const char* key;
        std::vector<GenValue> values;
    };
    const std::vector<float> yellow = Colour(255, 241, 118), red = Colour(253, 13, 27);
    // The boxes are given as shares of the frame and leave its corners free. The last shape is a
    // trapezoid with sides of 0.3 and 0.6 and a height of 0.6, so it covers about 27 % of the
    // frame.
    const std::vector<Case> cases = {
        {"ShapeStar01", {{"u_vertex_count", {5}}, {"u_size", {0.5f}}, {"u_pos_x", {0.359f}}, {"u_pos_y", {0.25f}},
                         {"u_indent", {50}}, {"u_line_width", {4}}, {"u_color1", yellow}, {"u_color2", red}}},
        {"ShapeFlower01", {{"u_vertex_count", {12}}, {"u_size", {0.5f}}, {"u_pos_x", {0.359f}}, {"u_pos_y", {0.25f}},
                           {"u_indent", {50}}, {"u_color1", yellow}, {"u_color2", red}}},
        {"ShapeFlower02", {{"u_vertex_count", {5}}, {"u_size", {0.5f}}, {"u_pos_x", {0.359f}}, {"u_pos_y", {0.25f}},
                           {"u_indent", {50}}, {"u_color1", yellow}}},
        {"ShapeRoundedRect", {{"u_width", {0.5f}}, {"u_height", {0.5f}}, {"u_pos_x", {0.25f}}, {"u_pos_y", {0.25f}},
                              {"u_line_width", {4}}, {"u_curvature", {1.0f, 0.0f, 0.0f, 1.0f}}, {"u_color1", yellow},
                              {"u_color2", red}}},
        {"ShapeCustomRect", {{"u_left_top", {0.2f, 0.2f}}, {"u_left_bottom", {0.2f, 0.8f}}, {"u_right_bottom", {0.8f, 0.8f}},
                             {"u_right_top", {0.5f, 0.2f}}, {"u_line_width", {4}}, {"u_color1", yellow}, {"u_color2", red}}},
    };
    for (const Case& c : cases) {
        // Both opacities use the same settings, so the unchanged frame at 0 cannot come from a
        // shape that never draws: the same shape must show at 1.
        for (float opacity : {0.0f, 1.0f}) {
            std::vector<GenValue> values = c.values;
            values.push_back({"u_opacity", {opacity}});
            values.push_back({"u_resolution", {96, 54}});
            const GenPicture picture = RenderList(c.key, values);
            const double changed = Changed(picture);
            if (opacity == 0.0f) {
                EXPECT_EQ(changed, 0.0) << c.key;
            } else {
                // The area bounds reject both a missing shape and a filled frame; the two opposite
                // corners then show that the input survives outside the box.
                EXPECT_GT(changed, 0.05) << c.key;
                EXPECT_LT(changed, 0.6) << c.key;
                EXPECT_TRUE(IsInput(picture.At(0, 0)) && IsInput(picture.At(95, 53))) << c.key;
            }
        }
    }
}

// The mask blur softens the picture inside its shape only, or outside it
// when inverted; pixelating makes flat blocks.
TEST_F(GeneratorLook, MaskBlurTreatsInsideItsShapeOrOutsideWhenInverted)
{
    // Must come before the first render here. A flat input would look the same blurred or not, so
    // the test needs squares, and it then cannot use the flat level kept by the fixture.
    m_bPatternInput = true;
    // Large enough that the blur (design pixels) spans several squares.
    const int w = 384, h = 216;
    // The reference has the same size and the same pattern as the treated pictures, so they can be
    // compared pixel by pixel.
    const GenPicture input = Render("ShapePieChart", {{"u_show_chart", {0}}}, w, h);
    // Renders the same centred box with only the inversion and the kind of effect changing, so a
    // difference between two results comes from these two. Feather 0 gives the box a hard edge.
    auto mask = [&](int invert, int effect) {
        return Render("ShapeMaskBlur", {{"u_shape_type", {0}}, {"u_blur_intensity", {60}}, {"u_invert", {float(invert)}},
                                        {"u_feather", {0}}, {"u_effect_type", {float(effect)}}, {"u_width", {0.5f}},
                                        {"u_height", {0.5f}}, {"u_pos_x", {0.5f}}, {"u_pos_y", {0.5f}},
                                        {"u_resolution", {float(w), float(h)}}},
                      w, h);
    };
    // How much the pixels of a region differ from the input, and how
    // uneven they are (the squares' contrast).
    auto region = [&](const GenPicture& p, int x0, int y0, int x1, int y1, double& change, double& spread) {
        double sum = 0.0, sum2 = 0.0, diff = 0.0;
        const int n = (x1 - x0) * (y1 - y0);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const double v = p.At(x, y)[1];
                sum += v;
                sum2 += v * v;
                diff += std::abs(v - input.At(x, y)[1]);
            }
        change = diff / n;
        // In a flat region rounding can leave the variance slightly below zero; the clamp keeps
        // the root from becoming NaN, which would fail any comparison.
        spread = std::sqrt(std::max(sum2 / n - (sum / n) * (sum / n), 0.0));
    };
    double change = 0.0, spread = 0.0, inputChange = 0.0, inputSpread = 0.0;
    // The region is centred on (192, 108), well inside the box that spans 96..288 by 54..162. The
    // input measured against itself has a change of 0; what counts here is its spread, the
    // yardstick for the blur.
    region(input, 144, 80, 240, 136, inputChange, inputSpread);
    const GenPicture blurred = mask(0, 0);
    region(blurred, 144, 80, 240, 136, change, spread);
    // Judged against the input's own contrast, so the check does not depend on how bright the
    // squares are.
    EXPECT_LT(spread, inputSpread * 0.6) << "inside is not softened";
    // The corner region ends at column 80 and row 40, before the box begins at 96 and 54, so it
    // must come through untouched.
    region(blurred, 0, 0, 80, 40, change, spread);
    EXPECT_LT(change, 1.0) << "outside changed";
    const GenPicture inverted = mask(1, 0);
    region(inverted, 144, 80, 240, 136, change, spread);
    EXPECT_LT(change, 1.0) << "inverted: inside changed";
    region(inverted, 0, 0, 80, 40, change, spread);
    // Inverting swaps the two roles: the centre has to match the input and the corner has to be
    // treated.
    EXPECT_GT(change, 8.0) << "inverted: outside not treated";
    const GenPicture blocks = mask(0, 1);
    region(blocks, 144, 80, 240, 136, change, spread);
    EXPECT_GT(change, 8.0) << "pixelate left the inside";
}

// The pie chart's areas follow its shares; switched off it draws nothing.
TEST_F(GeneratorLook, PieChartAreasFollowTheShares)
{
    // The order matters, as the end of the test replaces the entry at index 5. Inner radius 0
    // gives a full disc without a hole, and animation is off so that the shares are complete at
    // once.
    std::vector<GenValue> values = {{"u_outer_radius", {0.9f}}, {"u_inner_radius", {0.0f}}, {"u_pos_x", {0.2656f}},
                                    {"u_pos_y", {0.05f}},       {"u_animated", {0}},        {"u_show_chart", {1}},
                                    {"u_value1", {25}},         {"u_value2", {25}},         {"u_value3", {50}},
                                    {"u_color1", Colour(255, 0, 0)}, {"u_color2", Colour(0, 255, 0)},
                                    {"u_color3", Colour(0, 0, 255)}, {"u_resolution", {192, 108}}};
    const GenPicture pie = RenderList("ShapePieChart", values, 192, 108);
    double area[3] = {};
    for (int y = 0; y < pie.height; ++y)
        for (int x = 0; x < pie.width; ++x) {
            // Skips the pixels outside the pie. Blended pixels on the borders go to their stronger
            // colour, with ties going to red before green and green before blue, so they even out
            // instead of being lost.
            const uint8_t* p = pie.At(x, y);
            if (IsInput(p))
                continue;
            // Each pixel counts for the colour that dominates it.
            area[p[0] >= p[1] && p[0] >= p[2] ? 0 : (p[1] >= p[2] ? 1 : 2)] += 1.0;
        }
    // Dividing by the counted pixels makes the result independent of the pie's size. The minimum
    // count keeps the shares from resting on a few pixels, or on a division by zero.
    const double total = area[0] + area[1] + area[2];
    ASSERT_GT(total, 1000.0);
    EXPECT_NEAR(area[0] / total, 0.25, 0.02);
    EXPECT_NEAR(area[1] / total, 0.25, 0.02);
    EXPECT_NEAR(area[2] / total, 0.50, 0.02);

    // Index 5 is the chart's switch; all other values stay, so only the switch can explain the
    // empty picture.
    values[5] = {"u_show_chart", {0}};
    EXPECT_EQ(Changed(RenderList("ShapePieChart", values, 192, 108)), 0.0);
}

// Progress bar 02 fills its bar in step with the clip: half of it halfway.
TEST_F(GeneratorLook, ClipProgressBarFillsHalfHalfway)
{
    // The bar starts at column 20, is 360 pixels wide and covers rows 50 to 60, so row 55 runs
    // through its middle.
    const int w = 400, h = 100;
    for (float share : {0.25f, 0.5f}) {
        const GenPicture bar = Render("ShapeProgressBar02", {{"u_show_border", {0}}, {"u_duration", {10.0f}},
                                                             {"iTime", {10.0f * share}}, {"u_bar_width", {0.9f}},
                                                             {"u_bar_height", {0.1f}}, {"u_pos_x", {0.05f}},
                                                             {"u_pos_y", {0.5f}}, {"u_color1", Colour(255, 0, 0)},
                                                             {"u_color2", Colour(255, 255, 255)},
                                                             {"u_resolution", {float(w), float(h)}}},
                                      w, h);
        double red = 0.0;
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = bar.At(x, 55);
            // Red counts 1, white and the grey input count 0, and a blended pixel at the moving
            // edge counts its fraction, so the sum is the filled length in pixels.
            red += std::clamp((p[0] - p[1]) / 255.0, 0.0, 1.0);
        }
        // Halfway through the clip about 180 of the 360 pixels must be red; the tolerance is about
        // 7 pixels.
        EXPECT_NEAR(red / (0.9 * w), share, 0.02);
    }
}

// The analog clock's hands move with the time it is given plus iTime.
TEST_F(GeneratorLook, AnalogClockHandsFollowTheTime)
{
    // The colours and the place stay fixed, so two clocks can differ only through the hour or the
    // elapsed seconds.
    auto clock = [&](int hour, float t) {
        return Render("ShapeAnalogClock", {{"u_Hour", {float(hour)}}, {"u_Minute", {10}}, {"u_Seconds", {30}},
                                           {"u_transparency", {0}}, {"u_show_seconds_hand", {1}}, {"u_size", {0.9f}},
                                           {"u_pos_x", {0.27f}}, {"u_pos_y", {0.05f}}, {"iTime", {t}},
                                           {"u_color1", Colour(0, 0, 255)}, {"u_color2", Colour(0, 255, 0)},
                                           {"u_color3", Colour(255, 0, 0)}, {"u_color4", Colour(255, 255, 255)},
                                           {"u_color5", Colour(60, 60, 60)}, {"u_resolution", {192, 108}}},
                      192, 108);
    };
    // The 1200 s turn 10:10:30 into 10:30:30. The repeated first clock is drawn after the later
    // one and must not be affected by it.
    const GenPicture ten = clock(10, 0.0f), later = clock(10, 1200.0f), same = clock(10, 0.0f);
    EXPECT_EQ(ten.pixels, same.pixels);
    EXPECT_GT(ten.ChangedShare(later), 0.005);
    // Twenty minutes later is the same picture as the clock given 10:30:30.
    auto given = Render("ShapeAnalogClock", {{"u_Hour", {10}}, {"u_Minute", {30}}, {"u_Seconds", {30}},
                                             {"u_transparency", {0}}, {"u_show_seconds_hand", {1}}, {"u_size", {0.9f}},
                                             {"u_pos_x", {0.27f}}, {"u_pos_y", {0.05f}},
                                             {"u_color1", Colour(0, 0, 255)}, {"u_color2", Colour(0, 255, 0)},
                                             {"u_color3", Colour(255, 0, 0)}, {"u_color4", Colour(255, 255, 255)},
                                             {"u_color5", Colour(60, 60, 60)}, {"u_resolution", {192, 108}}},
                        192, 108);
    // A small mean difference is allowed because the hands reach the same angles by different
    // sums. The earlier check that the hands moved keeps this from passing with a clock that
    // ignores its time.
    EXPECT_LT(later.MeanDifference(given), 0.01);
}

// Seven-segment text: each digit cell lights exactly its digit's segments.
class GeneratorDigits : public GeneratorLook {
protected:
    // Frame of the digit tests; ExpectText computes its sample points from it, so the renders must
    // use the same size.
    static constexpr int kWidth = 320, kHeight = 180;

    // Advances of the glyph codes (in glyph heights), as the digit helper lays them.
    static float Advance(char c) { return c == ':' || c == '.' ? 0.3f : (c == '/' ? 0.5f : 0.66f); }

    // Checks text drawn glyph-height tall, centred on the frame: lit
    // segments near white, the others near the input.
    void ExpectText(const GenPicture& picture, const std::string& text, float height)
    {
        // Segments lit by each digit, one bit per segment in the order of the points below: top,
        // upper right, lower right, bottom, lower left, upper left, middle. The 1 is 0x06, so bits
        // 1 and 2, the two on the right.
        static const int masks[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
        // Middle of each segment from the glyph's top left corner, in glyph heights on both axes.
        static const float mid[7][2] = {{0.31f, 0.06f}, {0.54f, 0.28f}, {0.54f, 0.72f}, {0.31f, 0.94f},
                                        {0.08f, 0.72f}, {0.08f, 0.28f}, {0.31f, 0.5f}};
        float width = 0.0f;
        for (char c : text)
            width += Advance(c);
        // Left edge of the centred text. "15:04:05" is 6 * 0.66 + 2 * 0.3 = 4.56 heights wide; at
        // a height of 38.4 that is about 175 pixels, so it starts near column 72.
        float x = kWidth * 0.5f - width * height * 0.5f;
        const float top = kHeight * 0.5f - height * 0.5f;
        for (char c : text) {
            // Colons, dots and slashes are not sampled and only move the position on, yet a wrong
            // separator width would still push the digits after it off their points.
            if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
                // A dash is the middle segment alone, bit 6, so the six others are checked to be
                // dark.
                const int mask = c == '-' ? 0x40 : masks[c - '0'];
                for (int s = 0; s < 7; ++s) {
                    // For the leading 1 in the example above, the upper right segment is sampled
                    // at about (93, 81). Dark segments are checked too, so an 8 cannot pass for
                    // another digit.
                    const uint8_t* p = picture.At(static_cast<int>(x + mid[s][0] * height), static_cast<int>(top + mid[s][1] * height));
                    if (mask & (1 << s))
                        EXPECT_GT(p[1], 230) << "'" << c << "' segment " << s << " of " << text;
                    else
                        EXPECT_LT(p[1], 160) << "'" << c << "' segment " << s << " of " << text;
                }
            }
            x += Advance(c) * height;
        }
    }
    // Draws the time in 24-hour form at the frame's centre, where ExpectText looks for it.
    GenPicture Clock(int h, int m, int s, float t)
    {
        return Render("ShapeDigitalClock", {{"u_Hour", {float(h)}}, {"u_Minute", {float(m)}}, {"u_Second", {float(s)}},
                                            {"u_24Hour", {1}}, {"u_size", {100}}, {"iTime", {t}},
                                            {"u_center_pos", {0.5f, 0.5f}}, {"u_color1", Colour(255, 255, 255)},
                                            {"u_resolution", {float(kWidth), float(kHeight)}}},
                      kWidth, kHeight);
    }
};

TEST_F(GeneratorDigits, DigitalClockShowsItsTimeAdvancedByITime)
{
    // The glyph height is a fixed share of the frame height and differs between the shapes; here
    // it is 38.4 pixels.
    const float height = 0.2133f * kHeight;
    ExpectText(Clock(15, 4, 5, 0.0f), "15:04:05", height);
    ExpectText(Clock(15, 4, 5, 10.0f), "15:04:15", height);
    // A time that could not be read shows dashes.
    ExpectText(Clock(-1, -1, -1, 0.0f), "--:--:--", height);
}

TEST_F(GeneratorDigits, DateShowsItsFormat)
{
    struct Case {
        int format;
        const char* text;
    };
    // The formats have different widths: 6.6, 6.28 and 4.96 glyph heights. As the text is centred,
    // a wrong format also moves the digits away from where they are expected.
    for (const Case c : {Case{2, "2022-01-01"}, Case{7, "01/01/2022"}, Case{9, "01/01/22"}}) {
        const GenPicture date = Render("ShapeDigitalDate", {{"u_Year", {2022}}, {"u_Month", {1}}, {"u_Day", {1}},
                                                            {"u_date_format", {float(c.format)}}, {"u_size", {100}},
                                                            {"u_center_pos", {0.5f, 0.5f}}, {"u_color1", Colour(255, 255, 255)},
                                                            {"u_resolution", {float(kWidth), float(kHeight)}}},
                                        kWidth, kHeight);
        ExpectText(date, c.text, 0.16f * kHeight);
    }
}

TEST_F(GeneratorDigits, TimersCountUpAndDown)
{
    // Sets both timers to one minute with the milliseconds hidden, so the text is always eight
    // characters long.
    auto timer = [&](const char* key, float t) {
        return Render(key, {{"u_Hour", {0}}, {"u_Minute", {1}}, {"u_Second", {0}}, {"u_show_millisecond", {0}},
                            {"u_size", {100}}, {"iTime", {t}}, {"u_center_pos", {0.5f, 0.5f}},
                            {"u_color1", Colour(255, 255, 255)}, {"u_resolution", {float(kWidth), float(kHeight)}}},
                      kWidth, kHeight);
    };
    // Counting up, the set time is where the timer starts: 1:00 plus 5 s.
    ExpectText(timer("ShapeDigitalTimer01", 5.0f), "00:01:05", 0.18f * kHeight);
    // Counting down, the elapsed time is taken off: 60 s less 5 s leaves 55.
    ExpectText(timer("ShapeDigitalTimer02", 5.0f), "00:00:55", 0.16f * kHeight);
    // At 100 s the minute is long over; the timer has to hold at zero and not go negative or wrap
    // round.
    ExpectText(timer("ShapeDigitalTimer02", 100.0f), "00:00:00", 0.16f * kHeight);
}

// The progress circle writes its value with the glyph sheet's glyphs: the
// text shows in the ring's middle only when a value type asks for it, and
// its value changes with the progress.
TEST_F(GeneratorLook, ProgressCircleWritesItsValueWithTheGlyphSheet)
{
    // Full gauge in 1 s, so the time given is also the progress. Red and green are kept apart to
    // let the text be told from the other colour.
    auto circle = [&](int type, float t) {
        return Render("ShapeProgressCircle", {{"u_gauge_size", {0.9f}}, {"u_pos_x", {0.27f}}, {"u_pos_y", {0.05f}},
                                              {"u_gauge_max_value", {100}}, {"u_show_value_type", {float(type)}},
                                              {"u_animated", {1}}, {"u_effect_duration", {1.0f}}, {"iTime", {t}},
                                              {"u_color1", Colour(255, 0, 0)}, {"u_color2", Colour(0, 255, 0)},
                                              {"u_resolution", {192, 108}}},
                      192, 108);
    };
    // Counts clearly green pixels in a 52 x 28 window round the centre. Grey pixels have equal
    // channels and can never pass both limits, and red ones fail the first.
    auto greenInMiddle = [](const GenPicture& p) {
        int n = 0;
        for (int y = 40; y < 68; ++y)
            for (int x = 70; x < 122; ++x)
                n += p.At(x, y)[1] > 180 && p.At(x, y)[0] < 120;
        return n;
    };
    // With value type 0 the window must hold no green at all, which also shows that the gauge
    // itself stays out of it.
    EXPECT_EQ(greenInMiddle(circle(0, 0.5f)), 0);
    const GenPicture half = circle(3, 0.5f), most = circle(3, 0.87f);
    EXPECT_GT(greenInMiddle(half), 40);
    EXPECT_GT(half.ChangedShare(most), 0.01);
}

} // namespace
} // namespace vxtest
