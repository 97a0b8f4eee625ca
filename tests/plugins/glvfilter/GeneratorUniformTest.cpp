// Every value of a generated background or shape shows: moved from its
// sheet default (tools/effectrender/defaults/generators.tsv) to another
// value, it changes over 0.5 % of the picture by more than 8 levels; the few
// exceptions are named with their reason.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GeneratorRender.h"

namespace vxtest {
namespace {

struct DefaultRow {
    std::string key;
    std::vector<std::pair<std::string, std::vector<float>>> values;
};

std::vector<DefaultRow> ReadDefaults()
{
    std::vector<DefaultRow> rows;
    std::ifstream in(std::string(VX_SOURCE_DIR) + "/tools/effectrender/defaults/generators.tsv");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream items(line);
        DefaultRow row;
        std::getline(items, row.key, '\t');
        for (std::string item; std::getline(items, item, '\t');) {
            const size_t eq = item.find('=');
            std::vector<float> v;
            std::stringstream numbers(item.substr(eq + 1));
            for (std::string n; std::getline(numbers, n, ',');)
                v.push_back(std::stof(n));
            row.values.push_back({item.substr(0, eq), v});
        }
        rows.push_back(row);
    }
    return rows;
}

// Another value in the offered range: flags flip, selectors step to another
// choice, angles turn by 45 degrees, positions move by a quarter of the
// frame, small counts step up, values at 0 go to 50 (the middle of the
// 0..100 and the upper half of the -100..100 scales), others halve; colours
// invert and points move.
std::vector<float> Moved(const std::string& name, EVXGLVF_UNIFORM kind, std::vector<float> v)
{
    static const std::map<std::string, float> kChosen = {
        {"u_show_value_type", 2}, {"u_flare_head_type", 1}, {"u_max_value", 3}, {"u_gauge_max_value", 7},
        {"u_crack_width", 20}, {"u_date_format", 7}, {"u_density", 60}, {"u_shape_type", 1}};
    if (v.size() == 4) {
        if (name == "u_curvature")
            return {0.0f, 1.0f, 1.0f, 0.0f};
        for (int k = 0; k < 3; ++k)
            v[k] = 1.0f - v[k];
        return v;
    }
    if (v.size() == 2)
        return {v[0] + 0.1f, v[1] - 0.1f};
    if (const auto chosen = kChosen.find(name); chosen != kChosen.end())
        return {chosen->second};
    if (kind == EVXGLVF_U_BOOL)
        return {v[0] != 0.0f ? 0.0f : 1.0f};
    for (const char* selector : {"type", "direction", "format", "choice"})
        if (name.find(selector) != std::string::npos)
            return {v[0] + 1.0f};
    if (name.find("angle") != std::string::npos)
        return {v[0] + 45.0f};
    if (kind == EVXGLVF_U_INT && (name.find("center") != std::string::npos || name.find("pos_") != std::string::npos))
        return {v[0] >= 500.0f ? v[0] - 250.0f : v[0] + 250.0f};
    if (v[0] == 0.0f)
        return {50.0f};
    if (kind == EVXGLVF_U_INT && std::fabs(v[0]) < 4.0f)
        return {v[0] + 2.0f};
    return {v[0] * 0.5f};
}

// Values that do not show at the sheet's moments and size by design.
const std::set<std::string> kExceptions = {
    // The clip's length and the out time only act at the clip's end.
    "ShapeLine u_duration", "ShapeLine u_out_effect_duration", "ShapeRect u_duration", "ShapeRect u_out_effect_duration",
    "ShapeCircle u_duration", "ShapeCircle u_out_effect_duration", "ShapeDoubleLine01 u_duration",
    "ShapeDoubleLine01 u_out_effect_duration", "ShapeDoubleLine02 u_duration", "ShapeDoubleLine02 u_out_effect_duration",
    "ShapePieChart u_duration", "ShapeProgressCircle u_duration", "ShapeProgressBar u_duration",
    "ShapeSparkLine u_duration", "ShapeSparkCircle u_duration",
    // The plain colour's light falloff turns with the angle only when it has
    // an intensity (0 at the defaults).
    "BGMonoColor u_angle",
    // The duotone's two default colours are the same: where the tones split
    // shows only with two colours.
    "BGDuotoneTexture u_threshold", "BGDuotoneTexture u_softness",
    // The chart's slices 6 to 10 hold no share at the defaults.
    "ShapePieChart u_value6", "ShapePieChart u_value7", "ShapePieChart u_value8", "ShapePieChart u_value9",
    "ShapePieChart u_value10", "ShapePieChart u_color6", "ShapePieChart u_color7", "ShapePieChart u_color8",
    "ShapePieChart u_color9", "ShapePieChart u_color10",
    // The default writes a percentage; the maximum shows in value types 1 and 2.
    "ShapeProgressCircle u_gauge_max_value",
    // A bar 5 % of the frame high: one step of it is under 0.5 % of the frame.
    "ShapeProgressBar u_max_value",
    // The inner ring of the default 10 s burst is a thin line once it has grown.
    "ShapeSparkCircle u_inner_line_delay_pct", "ShapeSparkCircle u_color2",
    // The default head (the streak) has no rays to turn, its streak is a
    // hairline at this size, and its tail runs through the frame's centre
    // where the default head sits.
    "ShapeOpticalFlares u_ray_height", "ShapeOpticalFlares u_head_rotate_speed", "ShapeOpticalFlares u_tail_length",
    // The caption's header bar is 12 design pixels wide.
    "ShapeDoubleLine01 u_enter_effect_duration", "ShapeDoubleLine01 u_color1",
    // No outline at the default line width 0.
    "ShapeCustomRect u_color2", "ShapeRoundedRect u_color2", "ShapeStar01 u_color2",
    // The clock's hands and marks are thin, and its face (colour 5) is left
    // out with the default transparency.
    "ShapeAnalogClock u_Hour", "ShapeAnalogClock u_show_seconds_hand", "ShapeAnalogClock u_color1",
    "ShapeAnalogClock u_color2", "ShapeAnalogClock u_color3", "ShapeAnalogClock u_color5",
    // 12 o'clock reads the same on a 12- and a 24-hour display.
    "ShapeDigitalClock u_24Hour",
    // One digit's strokes cover under 0.5 % of the frame.
    "ShapeDigitalDate u_Month", "ShapeDigitalDate u_Day", "ShapeDigitalTimer01 u_Hour", "ShapeDigitalTimer01 u_Minute",
    "ShapeDigitalTimer01 u_Second", "ShapeDigitalTimer02 u_Hour", "ShapeDigitalTimer02 u_Minute",
};

EVXGLVF_UNIFORM KindOf(const STVXGLVF_EFFECT_ROW& row, const std::string& name)
{
    for (const STVXGLVF_UNIFORM_ROW& value : row.Values())
        if (name == value.name)
            return value.kind;
    return EVXGLVF_U_INT; // the store-only picture choice
}

using GeneratorUniforms = GeneratorRender;

TEST_F(GeneratorUniforms, EveryValueShowsWhenMovedFromItsDefault)
{
    const std::vector<DefaultRow> rows = ReadDefaults();
    ASSERT_EQ(rows.size(), 57u);
    for (const DefaultRow& row : rows) {
        std::vector<GenValue> base;
        std::vector<std::string> names;
        for (const auto& [name, v] : row.values)
            names.push_back(name);
        const STVXGLVF_EFFECT_ROW* r = Row(row.key.c_str());
        ASSERT_NE(r, nullptr) << row.key;
        m_bPatternInput = row.key == "ShapeMaskBlur"; // a blur shows on detail only
        auto render = [&](const std::string& moved, float time) {
            std::vector<GenValue> values;
            for (size_t i = 0; i < row.values.size(); ++i) {
                const auto& [name, v] = row.values[i];
                values.push_back({names[i].c_str(), name == moved ? Moved(name, KindOf(*r, name), v) : v});
            }
            values.push_back({"iTime", {time}});
            values.push_back({"u_resolution", {96.0f, 54.0f}});
            std::vector<GenValue> known;
            CVXGLVFEFParam probeStore;
            CVXGLVFCatalogEffect probe(*r, &probeStore);
            for (const GenValue& value : values)
                if (probe.Int(value.name) || probe.Float(value.name) || probe.Vec(value.name))
                    known.push_back(value);
            return RenderList(row.key.c_str(), known);
        };
        // Early (shapes entering), later and late (shapes in place, long
        // bursts under way): a value must show at one of them.
        const float times[3] = {0.5f, 2.0f, 8.0f};
        const GenPicture reference[3] = {render("", times[0]), render("", times[1]), render("", times[2])};
        for (const std::string& name : names) {
            if (kExceptions.count(row.key + " " + name))
                continue;
            double most = 0.0;
            for (int t = 0; t < 3 && most <= 0.005; ++t)
                most = std::max(most, reference[t].ChangedShare(render(name, times[t])));
            EXPECT_GT(most, 0.005) << row.key << " " << name;
        }
    }
}

} // namespace
} // namespace vxtest
