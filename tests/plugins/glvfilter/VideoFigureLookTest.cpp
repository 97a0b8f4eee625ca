// The looks of the video and figure effects of the "video" and "figure"
// folders through the real chain on Mesa: the input unchanged outside the
// timed effects' windows and at neutral settings, and a measurable property
// of each effect's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TransitionLookSupport.h"

namespace vxtest {
namespace {

constexpr uint32_t kFigureW = 96;
constexpr uint32_t kFigureH = 54;

// Four flat quadrants: red top left, green top right, blue bottom left,
// yellow bottom right.
TestPicture QuadrantPicture()
{
    TestPicture picture(kFigureW, kFigureH, 0, 0, 0);
    const uint8_t colours[4][3] = {{220, 40, 40}, {40, 200, 60}, {40, 60, 220}, {230, 210, 40}};
    for (uint32_t y = 0; y < kFigureH; ++y)
        for (uint32_t x = 0; x < kFigureW; ++x) {
            const int q = (x >= kFigureW / 2 ? 1 : 0) + (y >= kFigureH / 2 ? 2 : 0);
            std::copy(colours[q], colours[q] + 3, picture.At(x, y));
        }
    return picture;
}

bool Near(const uint8_t* p, const uint8_t* q, int tolerance)
{
    for (int k = 0; k < 4; ++k)
        if (std::abs(p[k] - q[k]) > tolerance)
            return false;
    return true;
}

bool HasValue(const char* key, const char* name)
{
    const STVXGLVF_EFFECT_ROW* row = FindRowByKey(key);
    return row && std::any_of(row->Values().begin(), row->Values().end(),
                              [&](const STVXGLVF_UNIFORM_ROW& v) { return std::string(v.name) == name; });
}

// The sheet's defaults of key at time t.
LookValueList SheetValues(const char* key, double t)
{
    return SheetDefaults(key, {{"iTime", t}});
}

class VideoFigureLook : public TransitionLookTest {
protected:
    const TestPicture m_picture = CheckerPicture(kFigureW, kFigureH, kWarm, kCool, 8);
    LookImage Effect(const char* key, const LookValueList& values, const FlatPicture* picture = nullptr)
    {
        return Render(key, values, picture ? *picture : m_picture, nullptr);
    }
};

// The timed effects give their input exactly outside their windows, and
// something else inside them.
TEST_F(VideoFigureLook, TimedEffectsLeaveTheInputOutsideTheirWindows)
{
    const LookImage plain = PassThrough(m_picture);
    struct Case {
        const char* key;
        LookValueList values;
        bool unchanged;
    };
    const Case cases[] = {
        {"Doorway", {{"u_pos_x", 500}, {"u_space_width", 100}, {"iTime", 5.0}, {"u_duration", 10.0}, {"u_enter_effect_duration", 1.0}, {"u_out_effect_duration", 1.0}}, true},
        {"Doorway", {{"u_pos_x", 500}, {"u_space_width", 100}, {"iTime", 0.4}, {"u_duration", 10.0}, {"u_enter_effect_duration", 1.0}, {"u_out_effect_duration", 1.0}}, false},
        {"Doorway", {{"u_pos_x", 300}, {"u_space_width", 100}, {"iTime", 9.6}, {"u_duration", 10.0}, {"u_enter_effect_duration", 1.0}, {"u_out_effect_duration", 1.0}}, false},
        {"CRTTurnOff", {{"iTime", 1.0}, {"u_duration", 10.0}, {"u_out_effect_duration", 0.5}}, true},
        {"CRTTurnOff", {{"iTime", 9.8}, {"u_duration", 10.0}, {"u_out_effect_duration", 0.5}}, false},
        {"FlipRoll", {{"u_roll_type", 1}, {"u_slide_amount", 3}, {"u_mirror", 1}, {"u_use_blur", 1}, {"iTime", 2.0}, {"u_duration", 10.0}, {"u_enter_effect_duration", 1.0}}, true},
        {"FlipRoll", {{"u_roll_type", 1}, {"u_slide_amount", 3}, {"u_mirror", 1}, {"u_use_blur", 1}, {"iTime", 0.5}, {"u_duration", 10.0}, {"u_enter_effect_duration", 1.0}}, false},
        {"Glitch01", {{"u_interval", 1}, {"u_intensity", 0}, {"iTime", 0.3}}, true},
        {"Glitch01", {{"u_interval", 1}, {"u_intensity", 60}, {"iTime", 0.3}}, false},
        {"Glitch02", {{"u_interval", 1}, {"u_intensity", 0}, {"iTime", 0.3}}, true},
        {"Glitch03", {{"u_interval", 1}, {"u_intensity", 0}, {"u_speed", 50}, {"iTime", 0.3}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.unchanged ? " outside" : " inside"));
        const LookImage image = Effect(c.key, c.values);
        if (c.unchanged)
            EXPECT_EQ(image.rgba, plain.rgba);
        else
            EXPECT_GT(image.MeanDifference(plain), 8.0);
    }
}

// The CRT turn-off halfway through its window is a bright line on black.
TEST_F(VideoFigureLook, CRTTurnOffCollapsesToALine)
{
    const LookImage image = Effect("CRTTurnOff", {{"iTime", 1.0}, {"u_duration", 1.25}, {"u_out_effect_duration", 0.5}});
    EXPECT_LT(image.At(48, 5)[0] + image.At(48, 5)[1] + image.At(48, 5)[2], 40);
    EXPECT_GT(std::min({image.At(48, 27)[0], image.At(48, 27)[1], image.At(48, 27)[2]}), 200);
}

// Pictures in pictures: the window holds the picture and the rest of the
// frame is transparent; at full size and no offset the input is kept.
TEST_F(VideoFigureLook, PicturesInPicturesKeepTheirWindow)
{
    const TestPicture quadrants = QuadrantPicture();
    const LookImage plain = PassThrough(quadrants);
    const LookImage whole = Effect("PIPAspect", {{"u_size", 100}, {"u_pos_x", 0}, {"u_pos_y", 0}, {"u_show_border", 0}}, &quadrants);
    EXPECT_LT(whole.MeanDifference(plain), 1.0);
    const LookImage half = Effect("PIPAspect", {{"u_size", 50}, {"u_pos_x", 0}, {"u_pos_y", 0}, {"u_show_border", 0}}, &quadrants);
    EXPECT_EQ(half.At(3, 3)[3], 0);
    EXPECT_TRUE(Near(half.At(30, 17), plain.At(12, 8), 3));
    EXPECT_TRUE(Near(half.At(66, 37), plain.At(84, 46), 3));
    const LookImage pip = Effect("PIP", {{"u_zoom", 100}, {"u_thickness", 0}, {"u_pos_x", 0.25}, {"u_pos_y", 0.0}, {"u_width", 0.5}, {"u_height", 1.0},
        {"u_texture_center_offset_x", 0.0}, {"u_texture_center_offset_y", 0.0}}, &quadrants);
    EXPECT_EQ(pip.At(10, 27)[3], 0);
    EXPECT_TRUE(Near(pip.At(60, 10), plain.At(36, 10), 3));
    EXPECT_TRUE(Near(pip.At(90, 45), plain.At(66, 45), 3));
}

// Four screens of type 0 show the whole picture in each quarter; the slanted
// screen keeps one side; the tiled wall repeats the picture.
TEST_F(VideoFigureLook, PanesAndWallsRepeatThePicture)
{
    const TestPicture quadrants = QuadrantPicture();
    const LookImage plain = PassThrough(quadrants);
    const LookImage four = Effect("4Screen", {{"u_screen_type", 0}, {"u_sub_type", 0}, {"u_offset", 600}, {"u_show_border", 0}}, &quadrants);
    for (int pane = 0; pane < 4; ++pane) {
        const int ox = (pane % 2) * 48, oy = (pane / 2) * 27;
        SCOPED_TRACE("pane " + std::to_string(pane));
        EXPECT_TRUE(Near(four.At(ox + 10, oy + 6), plain.At(20, 12), 3));
        EXPECT_TRUE(Near(four.At(ox + 38, oy + 6), plain.At(76, 12), 3));
        EXPECT_TRUE(Near(four.At(ox + 10, oy + 21), plain.At(20, 42), 3));
        EXPECT_TRUE(Near(four.At(ox + 38, oy + 21), plain.At(76, 42), 3));
    }
    const LookImage wall = Effect("VideoWall02", {{"u_tile_count", 1}}, &quadrants);
    EXPECT_EQ(wall.rgba, plain.rgba);
    const LookImage wall3 = Effect("VideoWall02", {{"u_tile_count", 3}}, &quadrants);
    for (int tile = 0; tile < 3; ++tile)
        EXPECT_TRUE(Near(wall3.At(tile * 32 + 8, 4), plain.At(24, 12), 3)) << "tile " << tile;
    const LookImage slanted = Effect("TransparentScreen", {{"u_slope_angle", 90}, {"u_offset", 500}, {"u_zoom_factor", 100}, {"u_center_x_pos", 500},
        {"u_center_y_pos", 500}, {"u_show_line", 0}, {"u_thickness", 2}}, &quadrants);
    EXPECT_TRUE(Near(slanted.At(20, 12), plain.At(20, 12), 1));
    EXPECT_EQ(slanted.At(76, 12)[3], 0);
}

// The slanted screen keeps the side its angle faces (the left of a cut
// running at the angle): half a turn on keeps the other side. The offset is
// how far across the frame the kept part reaches, from the kept side: along
// the width for an upright cut, along the height for a level one.
TEST_F(VideoFigureLook, TheSlantedScreenKeepsTheSideItsAngleFacesAsFarAsItsOffset)
{
    const TestPicture quadrants = QuadrantPicture();
    const LookImage plain = PassThrough(quadrants);
    struct Point {
        int x, y;
    };
    const struct {
        int angle, offset;
        std::vector<Point> kept, cleared; // top-down pixels of the 96 x 54 frame
    } cases[] = {
        {90, 500, {{20, 27}}, {{76, 27}}},
        {-90, 500, {{76, 27}}, {{20, 27}}},
        {80, 500, {{10, 27}}, {{86, 27}}},
        {-100, 500, {{86, 27}}, {{10, 27}}},
        {90, 250, {{10, 27}}, {{40, 27}, {76, 27}}},
        {-90, 250, {{86, 27}}, {{56, 27}, {20, 27}}},
        {0, 250, {{48, 5}}, {{48, 20}, {48, 48}}},
        {0, 750, {{48, 5}, {48, 34}}, {{48, 48}}},
        {180, 250, {{48, 48}}, {{48, 34}, {48, 5}}},
        {-180, 750, {{48, 48}, {48, 20}}, {{48, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " offset " << c.offset);
        const LookImage screen = Effect("TransparentScreen", {{"u_slope_angle", c.angle}, {"u_offset", c.offset}, {"u_zoom_factor", 100},
            {"u_center_x_pos", 500}, {"u_center_y_pos", 500}, {"u_show_line", 0}, {"u_thickness", 2}}, &quadrants);
        for (const Point& p : c.kept)
            EXPECT_TRUE(Near(screen.At(p.x, p.y), plain.At(p.x, p.y), 1)) << "kept at " << p.x << ", " << p.y;
        for (const Point& p : c.cleared)
            EXPECT_EQ(screen.At(p.x, p.y)[3], 0) << "cleared at " << p.x << ", " << p.y;
    }
}

// Trim paths draw their colour only along the trimmed part of the path, and
// nothing when the part is empty.
TEST_F(VideoFigureLook, TrimPathsDrawTheTrimmedPart)
{
    const TestPicture dark(kFigureW, kFigureH, 20, 20, 20);
    const LookImage plain = PassThrough(dark);
    const LookValueList white = {{"u_color1", 1.0, 1.0, 1.0, 1.0}};
    auto with = [&](LookValueList values) {
        values.insert(values.end(), white.begin(), white.end());
        return values;
    };
    const LookImage empty = Effect("TrimPathLine", with({{"u_start_pos1", 400}, {"u_end_pos1", 400}, {"u_width", 0.5}, {"u_height", 0.1},
        {"u_center_x_pos", 0.25}, {"u_center_y_pos", 0.45}, {"u_rotate_angle", 0.0}}), &dark);
    EXPECT_EQ(empty.rgba, plain.rgba);
    const LookImage line = Effect("TrimPathLine", with({{"u_start_pos1", 0}, {"u_end_pos1", 500}, {"u_width", 0.5}, {"u_height", 0.1},
        {"u_center_x_pos", 0.25}, {"u_center_y_pos", 0.45}, {"u_rotate_angle", 0.0}}), &dark);
    EXPECT_GT(line.At(30, 27)[0], 250);
    const int floor = plain.At(0, 0)[0] + 3;
    EXPECT_LT(line.At(60, 27)[0], floor);
    EXPECT_LT(line.At(30, 10)[0], floor);
    // Half a ring, clockwise from twelve o'clock: the right half.
    const LookImage ring = Effect("TrimPathCircle", with({{"u_line_width", 1000}, {"u_start_pos1", 0}, {"u_end_pos1", 500}, {"u_size", 0.8},
        {"u_pos_x", 0.275}, {"u_pos_y", 0.1}, {"u_rotate_angle", 0.0}}), &dark);
    EXPECT_GT(ring.At(48 + 19, 27)[0], 200);
    EXPECT_LT(ring.At(48 - 19, 27)[0], floor);
    EXPECT_LT(ring.At(48, 27)[0], floor);
    const LookImage rect = Effect("TrimPath2StrokeRect", with({{"u_line_width", 400}, {"u_start_pos1", 0}, {"u_end_pos1", 1000},
        {"u_start_pos2", 0}, {"u_end_pos2", 0}, {"u_stroke_type", 1}, {"u_width", 0.5}, {"u_height", 0.5}, {"u_center_x_pos", 0.25},
        {"u_center_y_pos", 0.25}, {"u_rotate_angle", 0.0}}), &dark);
    EXPECT_GT(rect.At(48, 14)[0], 200);
    EXPECT_LT(rect.At(48, 27)[0], floor);
}

// Animated effects are the same at the same time and change over a second.
TEST_F(VideoFigureLook, AnimatedEffectsAreDeterministicAndMove)
{
    const char* keys[] = {"Glitch01", "Glitch02", "Glitch03", "Glitch04", "OldTV", "OldVideo"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        const LookImage first = Effect(key, SheetValues(key, 1.3));
        const LookImage again = Effect(key, SheetValues(key, 1.3));
        const LookImage later = Effect(key, SheetValues(key, 2.35));
        EXPECT_EQ(first.rgba, again.rgba);
        EXPECT_GT(first.MeanDifference(later), 0.5);
    }
}

// Values from project files come unchecked: each uniform of every class of
// these folders and of the transitions at 100000 and -100000 (the others at
// their sheet defaults), and all of them at once at 0 and at -1, still give
// finite pixels with alpha in 0..1.
TEST_F(VideoFigureLook, WildValuesGiveFinitePictures)
{
    const TestPicture a = CheckerPicture(16, 9, kWarm, kCool, 3);
    const TestPicture b = CheckerPicture(16, 9, kCool, kWarm, 2);
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows()) {
        const std::string source = row.shader ? row.shader : "";
        if (source.rfind("transitions/", 0) != 0 && source.rfind("effects/video/", 0) != 0 && source.rfind("effects/figure/", 0) != 0)
            continue;
        std::vector<std::pair<std::string, LookValueList>> cases;
        for (double value : {0.0, -1.0}) {
            LookValueList all;
            for (const STVXGLVF_UNIFORM_ROW& uniform : row.Values())
                if (uniform.bound)
                    all.push_back({uniform.name, value, value, value, value});
            cases.emplace_back("all at " + std::to_string(value), all);
        }
        for (const STVXGLVF_UNIFORM_ROW& uniform : row.Values())
            for (double value : {100000.0, -100000.0})
                if (uniform.bound)
                    cases.emplace_back(std::string(uniform.name) + " at " + std::to_string(value),
                        SheetDefaults(row.key, {{"u_progress", 0.5}, {uniform.name, value, value, value, value}}));
        for (auto& [name, values] : cases) {
            SCOPED_TRACE(std::string(row.key) + " " + name);
            const bool progress = std::any_of(row.Values().begin(), row.Values().end(),
                [](const STVXGLVF_UNIFORM_ROW& u) { return std::string(u.name) == "u_progress"; });
            if (!progress)
                std::erase_if(values, [](const LookValue& v) { return v.name == "u_progress"; });
            const LookImage image = Render(row.key, values, a, row.inputs == 2 ? &b : nullptr, true);
            ASSERT_EQ(image.rgba.size(), size_t{16 * 9 * 4});
            int bad = 0;
            for (size_t i = 0; i < image.rgba.size(); i += 4)
                bad += image.rgba[i] > 128;
            EXPECT_EQ(bad, 0);
        }
    }
}

// Moving a uniform from its sheet default to another value the panels offer
// changes over 0.5 % of the picture by more than 8 levels. Rows name the
// moment looked at; uniforms left out, with the reason: u_resolution (the
// frame size); 4Screen u_show_border (6 pixels at 1080 are under a pixel
// here); Doorway u_out_effect_duration and FlipRoll u_duration (read only
// near the clip's end or with u_repeat); PIP and PIPAspect u_color1 (only
// with a frame drawn); TransparentScreen u_center_x_pos and u_center_y_pos
// (the centre of a zoom, moot at zoom 100); TrimPath2StrokeRect u_start_pos1 to u_end_pos2 (each
// stroke covers the other at the defaults) and TrimPathCircle
// u_rotate_angle (a whole ring turned); OldVideo u_light_intensity and
// u_frequency (random flicker and specks, by frame; the flicker switch is
// looked at on a frame with a clear swing).
TEST_F(VideoFigureLook, EveryUniformChangesThePicture)
{
    struct Move {
        const char* key;
        double time;
        const char* uniform;
        double x, y = 0.0, z = 0.0, w = 1.0;
    };
    const Move moves[] = {
        {"4Screen", 1.0, "u_screen_type", 0}, {"4Screen", 1.0, "u_sub_type", 1}, {"4Screen", 1.0, "u_offset", 300},
        {"CRTTurnOff", 1.0, "u_duration", 1.1}, {"CRTTurnOff", 1.0, "u_out_effect_duration", 0.8}, {"CRTTurnOff", 1.0, "iTime", 1.1},
        {"Doorway", 0.5, "u_pos_x", 250}, {"Doorway", 0.2, "u_space_width", 400}, {"Doorway", 0.5, "u_enter_effect_duration", 3.0},
        {"Doorway", 1.7, "u_duration", 2.0}, {"Doorway", 0.5, "iTime", 0.9},
        {"FlipRoll", 0.5, "u_roll_type", 2}, {"FlipRoll", 0.5, "u_slide_amount", 6}, {"FlipRoll", 0.5, "u_mirror", 0},
        {"FlipRoll", 0.2, "u_use_blur", 0}, {"FlipRoll", 0.5, "u_repeat", 1}, {"FlipRoll", 0.5, "u_bounce", 1},
        {"FlipRoll", 0.5, "u_enter_effect_duration", 3.0}, {"FlipRoll", 0.5, "iTime", 0.9},
        {"Glitch01", 0.3, "u_interval", 3}, {"Glitch01", 0.3, "u_intensity", 100}, {"Glitch01", 0.3, "iTime", 0.7},
        {"Glitch02", 0.3, "u_interval", 3}, {"Glitch02", 0.3, "u_intensity", 90}, {"Glitch02", 0.3, "u_show_vignette", 0},
        {"Glitch02", 0.3, "u_show_scan_line", 0}, {"Glitch02", 0.3, "u_horiz_scatter", 1}, {"Glitch02", 0.3, "iTime", 0.7},
        {"Glitch03", 0.3, "u_interval", 3}, {"Glitch03", 0.3, "u_intensity", 90}, {"Glitch03", 0.3, "u_speed", 100},
        {"Glitch03", 0.3, "u_rgb_split", 1}, {"Glitch03", 0.3, "u_vertical", 1}, {"Glitch03", 0.3, "iTime", 0.7},
        {"Glitch04", 0.3, "u_interval", 3}, {"Glitch04", 0.3, "u_intensity", 100}, {"Glitch04", 0.3, "u_show_noise", 0},
        {"Glitch04", 0.3, "u_show_scan_line", 0}, {"Glitch04", 0.3, "iTime", 0.7},
        {"OldTV", 1.0, "u_old_screen_aspect", 0}, {"OldTV", 1.0, "u_gray", 1}, {"OldTV", 1.0, "u_vscan", 1}, {"OldTV", 3.1, "u_desync", 1},
        {"OldTV", 1.0, "u_scan_line", 0}, {"OldTV", 1.0, "u_black_bg", 0}, {"OldTV", 1.0, "u_row_resolution", 0},
        {"OldTV", 1.0, "u_vignette", 0}, {"OldTV", 1.0, "u_wobble", 1}, {"OldTV", 1.0, "u_ghost", 1}, {"OldTV", 1.0, "u_border", 0},
        {"OldTV", 1.0, "u_after_image", 0}, {"OldTV", 1.0, "u_color1", 0.8, 0.1, 0.1}, {"OldTV", 1.0, "iTime", 1.5},
        {"OldVideo", 1.0, "u_gray", 0}, {"OldVideo", 1.0, "u_shake", 1}, {"OldVideo", 2.0, "u_flicker", 0}, {"OldVideo", 1.0, "u_blotches", 0},
        {"OldVideo", 1.0, "u_grain", 0}, {"OldVideo", 1.0, "u_show_vignette", 0}, {"OldVideo", 1.0, "iTime", 1.5},
        {"Overlap", 1.0, "u_bg_zoom", 300}, {"Overlap", 1.0, "u_shadow_offset", 20}, {"Overlap", 1.0, "u_size", 40}, {"Overlap", 1.0, "u_pos_x", 200},
        {"Overlap", 1.0, "u_pos_y", 200}, {"Overlap", 1.0, "u_bg_pos_x", 200}, {"Overlap", 1.0, "u_bg_pos_y", 200}, {"Overlap", 1.0, "u_brightness", 50},
        {"Overlap", 1.0, "u_contrast", 60}, {"Overlap", 1.0, "u_gray", 0}, {"Overlap", 1.0, "u_blur", 0}, {"Overlap", 1.0, "u_shadow", 0},
        {"Overlap", 1.0, "u_use_shadow_feather", 1}, {"Overlap", 1.0, "u_color1", 0.8, 0.1, 0.1},
        {"PIP", 1.0, "u_zoom", 150}, {"PIP", 1.0, "u_thickness", 20}, {"PIP", 1.0, "u_pos_x", 0.0}, {"PIP", 1.0, "u_pos_y", 0.0},
        {"PIP", 1.0, "u_width", 0.6}, {"PIP", 1.0, "u_height", 0.6}, {"PIP", 1.0, "u_texture_center_offset_x", 0.2},
        {"PIP", 1.0, "u_texture_center_offset_y", 0.2},
        {"PIPAspect", 1.0, "u_size", 70}, {"PIPAspect", 1.0, "u_pos_x", 200}, {"PIPAspect", 1.0, "u_pos_y", 200}, {"PIPAspect", 1.0, "u_show_border", 1},
        {"TransparentScreen", 1.0, "u_slope_angle", 45}, {"TransparentScreen", 1.0, "u_offset", 300}, {"TransparentScreen", 1.0, "u_zoom_factor", 150},
{"TransparentScreen", 1.0, "u_show_line", 0}, {"TransparentScreen", 1.0, "u_thickness", 20},
        {"TransparentScreen", 1.0, "u_color1", 0.8, 0.1, 0.1},
        {"VideoWall01", 1.0, "u_tile_count", 4}, {"VideoWall01", 1.0, "u_intensity", 8}, {"VideoWall01", 1.0, "u_flat_pannel", 1},
        {"VideoWall02", 1.0, "u_tile_count", 3},
        {"TrimPath2StrokeRect", 1.0, "u_line_width", 600}, {"TrimPath2StrokeRect", 1.0, "u_stroke_type", 2}, {"TrimPath2StrokeRect", 1.0, "u_width", 0.3},
        {"TrimPath2StrokeRect", 1.0, "u_height", 0.3}, {"TrimPath2StrokeRect", 1.0, "u_center_x_pos", 0.1}, {"TrimPath2StrokeRect", 1.0, "u_center_y_pos", 0.1},
        {"TrimPath2StrokeRect", 1.0, "u_rotate_angle", 30}, {"TrimPath2StrokeRect", 1.0, "u_color1", 0.8, 0.1, 0.1},
        {"TrimPathCircle", 1.0, "u_line_width", 600}, {"TrimPathCircle", 1.0, "u_start_pos1", 300}, {"TrimPathCircle", 1.0, "u_end_pos1", 600},
        {"TrimPathCircle", 1.0, "u_size", 0.3}, {"TrimPathCircle", 1.0, "u_pos_x", 0.1}, {"TrimPathCircle", 1.0, "u_pos_y", 0.1},
        {"TrimPathCircle", 1.0, "u_color1", 0.8, 0.1, 0.1},
        {"TrimPathLine", 1.0, "u_start_pos1", 300}, {"TrimPathLine", 1.0, "u_end_pos1", 600}, {"TrimPathLine", 1.0, "u_width", 0.3},
        {"TrimPathLine", 1.0, "u_height", 0.3}, {"TrimPathLine", 1.0, "u_center_x_pos", 0.1}, {"TrimPathLine", 1.0, "u_center_y_pos", 0.1},
        {"TrimPathLine", 1.0, "u_rotate_angle", 30}, {"TrimPathLine", 1.0, "u_color1", 0.8, 0.1, 0.1},
    };
    const TestPicture picture = CheckerPicture(192, 108, kWarm, kCool, 16);
    for (const Move& move : moves) {
        SCOPED_TRACE(std::string(move.key) + " " + move.uniform);
        const bool timed = HasValue(move.key, "iTime");
        LookValueList base = timed ? SheetDefaults(move.key, {{"iTime", move.time}}) : SheetDefaults(move.key);
        const LookImage before = Render(move.key, base, picture, nullptr);
        base.push_back({move.uniform, move.x, move.y, move.z, move.w});
        const LookImage after = Render(move.key, base, picture, nullptr);
        int changed = 0;
        for (size_t i = 0; i < before.rgba.size(); i += 4)
            for (int k = 0; k < 4; ++k)
                if (std::abs(before.rgba[i + k] - after.rgba[i + k]) > 8) {
                    ++changed;
                    break;
                }
        EXPECT_GT(changed * 200, before.width * before.height) << changed << " pixels";
    }
}

} // namespace
} // namespace vxtest
