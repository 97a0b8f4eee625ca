// The 24 generated shapes and the shape mask blur: what each sets at
// creation and reads per frame, one row a value (its read, its default, or
// both; a pair's default is read into two components), with the mark that
// converts each value. The defaults and the reads go in the rows' order.
// Every row also passes the frame size to u_resolution.
#pragma once

#include "VXGLVFGeneratorPart.h"

namespace vxglvf_shape {

// "VXGLVF.Shaep.Line"
inline constexpr STVXGLVF_GEN_VALUE kLine[] = {
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "width", "u_width", 0.5),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "height", "u_height", 0.1),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_x", "u_center_x_pos", 0.25),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_y", "u_center_y_pos", 0.45),
    GenValueInt(EVXGLVF_GEN_INT, "RotateAngle", "u_rotate_angle", 0),
    GenValueInt(EVXGLVF_GEN_EASE, "ease.func.type", "u_ease_func_type", 3),
    GenValueDouble(EVXGLVF_GEN_DURATION, "enter.effect.duration", "u_enter_effect_duration", 2.5),
    GenValueDouble(EVXGLVF_GEN_DURATION, "out.effect.duration", "u_out_effect_duration", 0),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFFFFF)};
// Evaluated at compile time from the nine rows above, each of which holds a default, so a changed
// number in the table is the whole edit. Ease type is 3, the enter duration 2.5 and the out
// duration 0.
inline constexpr auto kLineSet = GenDefaults<kLine>();
// The same nine rows seen as reads, each from its property name to its uniform name. Here pos_x
// goes to u_center_x_pos and pos_y to u_center_y_pos, not to u_pos_x and u_pos_y as in kRect.
inline constexpr auto kLineGet = GenReads<kLine>();
// "VXGLVF.Shaep.Rect"
inline constexpr STVXGLVF_GEN_VALUE kRect[] = {
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "width", "u_rect_width", 0.5),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "height", "u_rect_height", 0.5),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x", 0.25),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y", 0.25),
    GenValueInt(EVXGLVF_GEN_INT, "StrokeType", "u_stroke_type", 2),
    GenValueInt(EVXGLVF_GEN_INT, "LineWidth", "u_line_width", 20),
    GenValueInt(EVXGLVF_GEN_INT, "RotateAngle", "u_rotate_angle", 0),
    GenValueInt(EVXGLVF_GEN_EASE, "ease.func.type", "u_ease_func_type", 3),
    GenValueDouble(EVXGLVF_GEN_DURATION, "enter.effect.duration", "u_enter_effect_duration", 1.0),
    GenValueDouble(EVXGLVF_GEN_DURATION, "out.effect.duration", "u_out_effect_duration", 1.0),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFFFFF)};
// All eleven rows hold a default. Both durations start at 1.0, whereas kLine starts with 2.5 and
// 0, so a new rectangle has a non-zero out duration from the beginning.
inline constexpr auto kRectSet = GenDefaults<kRect>();
// "width" and "height" go to u_rect_width and u_rect_height, while the separate int "LineWidth"
// goes to u_line_width. Keep the two widths apart when editing: one is a double such as 0.5, the
// other an int such as 20.
inline constexpr auto kRectGet = GenReads<kRect>();
// "VXGLVF.Shaep.Circle"
inline constexpr STVXGLVF_GEN_VALUE kCircle[] = {
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "size", "u_size", 0.5),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x", 0.359),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y", 0.25),
    GenValueInt(EVXGLVF_GEN_INT, "width", "u_line_width", 200),
    GenValueInt(EVXGLVF_GEN_INT, "RotateAngle", "u_rotate_angle", 0),
    GenValueInt(EVXGLVF_GEN_EASE, "ease.func.type", "u_ease_func_type", 4),
    GenValueDouble(EVXGLVF_GEN_DURATION, "enter.effect.duration", "u_enter_effect_duration", 2.5),
    GenValueDouble(EVXGLVF_GEN_DURATION, "out.effect.duration", "u_out_effect_duration", 0),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFFFFF)};
// "width" is an int of 200 here, though kLine and kRect keep a double of 0.5 under the same
// property name. A value copied from one of those shapes would be on quite another scale.
inline constexpr auto kCircleSet = GenDefaults<kCircle>();
// "size" is the extent of the shape, and "width" feeds u_line_width, which kRect takes from
// "LineWidth" instead. The property name alone does not tell which uniform it reaches; the row
// does.
inline constexpr auto kCircleGet = GenReads<kCircle>();
// "VXGLVF.Shape.Pie.Chart"
inline constexpr STVXGLVF_GEN_VALUE kPieChart[] = {
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "radius", "u_outer_radius", 0.5),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "radius_2", "u_inner_radius", 0),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x", 0.359),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y", 0.25),
    GenValueInt(EVXGLVF_GEN_INT, "animated", "u_animated", 1),
    GenValueInt(EVXGLVF_GEN_INTFLOAT, "value.01", "u_value1", 1000),
    GenValueInt(EVXGLVF_GEN_INTFLOAT, "value.02", "u_value2", 1000),
    GenValueInt(EVXGLVF_GEN_INTFLOAT, "value.03", "u_value3", 1000),
    GenValueInt(EVXGLVF_GEN_INTFLOAT, "value.04", "u_value4", 1000),
    GenValueInt(EVXGLVF_GEN_INTFLOAT, "value.05", "u_value5", 1000),
    GenValueInt(EVXGLVF_GEN_INTFLOAT, "value.06", "u_value6", 1000),
    GenValueInt(EVXGLVF_GEN_INTFLOAT, "value.07", "u_value7", 1000),
    GenValueInt(EVXGLVF_GEN_INTFLOAT, "value.08", "u_value8", 1000),
    GenValueInt(EVXGLVF_GEN_INTFLOAT, "value.09", "u_value9", 1000),
    GenValueInt(EVXGLVF_GEN_INTFLOAT, "value.10", "u_value10", 1000),
    GenValueInt(EVXGLVF_GEN_COUNT, "count", nullptr, 5),
    GenValueDouble(EVXGLVF_GEN_DURATION, "enter.effect.duration", "u_effect_duration", 2.5),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x0000FF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFF6229),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color3", "u_color3", 0xD4BC00),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color4", "u_color4", 0x28CAFF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color5", "u_color5", 0x007CF5),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color6", "u_color6", 0xAA248E),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color7", "u_color7", 0x1C1CB7),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color8", "u_color8", 0x00FFFF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color9", "u_color9", 0x00C4FF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color10", "u_color10", 0x03FF76)};
// All 27 rows hold a default. Ten values and ten colours are set although "count" starts at 5, so
// raising only "count" to 10 still finds a value of 1000 and a colour in each slot.
inline constexpr auto kPieChartSet = GenDefaults<kPieChart>();
// "count" has no uniform name and carries a mark of its own, so it is not passed on like the ints
// beside it. The ten values are set as ints but read with the INTFLOAT mark, and
// "enter.effect.duration" goes to u_effect_duration; there is no out duration.
inline constexpr auto kPieChartGet = GenReads<kPieChart>();
// "VXGLVF.Shape.Progress.Circle"
inline constexpr STVXGLVF_GEN_VALUE kProgressCircle[] = {
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "size", "u_gauge_size", 0.5),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x", 0.359),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y", 0.25),
    GenValueInt(EVXGLVF_GEN_INT, "max.value", "u_gauge_max_value", 100),
    GenValueInt(EVXGLVF_GEN_INT, "type", "u_show_value_type", 3),
    GenValueInt(EVXGLVF_GEN_INT, "animated", "u_animated", 1),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "enter.effect.duration", "u_effect_duration", 2.5),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFFFFF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFFFFFF)};
// Color1 and Color2 both start at 0xFFFFFF, so the two are told apart only once one of them is
// set. The maximum starts at 100.
inline constexpr auto kProgressCircleSet = GenDefaults<kProgressCircle>();
// "enter.effect.duration" has the plain DOUBLE mark here, not the DURATION mark it has in
// kPieChart, though both go to u_effect_duration. The mark picks the conversion, so swapping it
// changes the number the shader gets.
inline constexpr auto kProgressCircleGet = GenReads<kProgressCircle>();
// "VXGLVF.Shape.Progress.Bar"
inline constexpr STVXGLVF_GEN_VALUE kProgressBar[] = {
    GenValueInt(EVXGLVF_GEN_INT, "max.value", "u_max_value", 100),
    GenValueInt(EVXGLVF_GEN_INT, "bShow", "u_show_border", 1),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "enter.effect.duration", "u_effect_duration", 1.0),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "width", "u_bar_width", 0.6),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "height", "u_bar_height", 0.05),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x", 0.2),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y", 0.475),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x0000FF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFFFFFF)};
// Position and size go together: 0.2 plus half of 0.6 is 0.5, and 0.475 plus half of 0.05 is 0.5.
// Changing a default size without its position breaks these sums.
inline constexpr auto kProgressBarSet = GenDefaults<kProgressBar>();
// "bShow" goes to u_show_border, and the sizes to u_bar_width and u_bar_height. The duration is
// read with the DOUBLE mark, as in kProgressCircle.
inline constexpr auto kProgressBarGet = GenReads<kProgressBar>();
// "VXGLVF.Shape.Progress.Bar.02"
inline constexpr STVXGLVF_GEN_VALUE kProgressBar02[] = {
    GenValueInt(EVXGLVF_GEN_INT, "bShow", "u_show_border", 0),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "width", "u_bar_width", 0.9),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "height", "u_bar_height", 0.04),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x", 0.05),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y", 0.9),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x0000FF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFFFFFF),
    GenValueSet(GenDouble("enter.effect.duration", 1.0))};
// Eight defaults, one more than there are reads, because the last row only sets
// "enter.effect.duration" to 1.0. Unlike kProgressBar, the border starts off; the bar is wider,
// with 0.05 plus half of 0.9 again making 0.5.
inline constexpr auto kProgressBar02Set = GenDefaults<kProgressBar02>();
// Seven reads: the GenValueSet row is left out, so the duration is put in the store but no uniform
// is filled from it by this table. There is no "max.value" row either.
inline constexpr auto kProgressBar02Get = GenReads<kProgressBar02>();
// "VXGLVF.Shape.Loading.01"
inline constexpr STVXGLVF_GEN_VALUE kLoading01[] = {
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "size", "u_size", 0.5),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x", 0.359),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y", 0.25),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFFFFF)};
// Just size, position and one colour get defaults; this shape has no ease, duration or count row,
// so there is no timing to set at creation.
inline constexpr auto kLoading01Set = GenDefaults<kLoading01>();
// Four reads, one for each default, in the same order. A property such as "thickness" set on this
// effect has no row here and so does not reach the shader through this table.
inline constexpr auto kLoading01Get = GenReads<kLoading01>();
// "VXGLVF.Shape.Loading.02"
inline constexpr STVXGLVF_GEN_VALUE kLoading02[] = {
    GenValueInt(EVXGLVF_GEN_INT, "thickness", "u_thickness", 50),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "size", "u_size", 0.5),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x", 0.359),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y", 0.25),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFFFFF)};
// The defaults of kLoading01 with an int "thickness" of 50 placed first. Size 0.5 and position
// 0.359, 0.25 are the same in both tables.
inline constexpr auto kLoading02Set = GenDefaults<kLoading02>();
// "thickness" goes to u_thickness here but to u_line_thickness in kSparkLine, so a row copied
// between the two tables needs its uniform name changed as well.
inline constexpr auto kLoading02Get = GenReads<kLoading02>();
// "VXGLVF.Shape.Spark.Line"
inline constexpr STVXGLVF_GEN_VALUE kSparkLine[] = {
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "size", "u_size", 0.5),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x", 0.359),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y", 0.25),
    GenValueInt(EVXGLVF_GEN_EASE, "ease.func.type", "u_ease_func_type", 13),
    GenValueInt(EVXGLVF_GEN_INT, "thickness", "u_line_thickness", 5),
    GenValueInt(EVXGLVF_GEN_INT, "count", "u_line_count", 16),
    GenValueInt(EVXGLVF_GEN_INT, "inner.line.delay.pct", "u_inner_line_delay_pct", 10),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "enter.effect.duration", "u_effect_duration", 1.0),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFFFFF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFFFFFF)};
// Ease type starts at 13, against 3 or 4 in the line, rectangle and circle tables. Sixteen lines
// of thickness 5 are the start, with a delay of 10 and a duration of 1.0.
inline constexpr auto kSparkLineSet = GenDefaults<kSparkLine>();
// "count" is an ordinary int with a uniform here, u_line_count. In kPieChart the same property has
// its own mark and no uniform, so the two rows cannot be exchanged.
inline constexpr auto kSparkLineGet = GenReads<kSparkLine>();
// "VXGLVF.Shape.Spark.Circle"
inline constexpr STVXGLVF_GEN_VALUE kSparkCircle[] = {
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "size", "u_size", 0.5),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x", 0.359),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y", 0.25),
    GenValueInt(EVXGLVF_GEN_EASE, "ease.func.type", "u_ease_func_type", 13),
    GenValueInt(EVXGLVF_GEN_INT, "inner.line.delay.pct", "u_inner_line_delay_pct", 10),
    GenValueInt(EVXGLVF_GEN_INT, "show.last", "u_show_last", 0),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "enter.effect.duration", "u_effect_duration", 10.0),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFFFFF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFFFFFF)};
// The duration starts at 10.0, ten times that of kSparkLine, while ease type 13 and the delay of
// 10 are the same. "show.last" starts at 0.
inline constexpr auto kSparkCircleSet = GenDefaults<kSparkCircle>();
// Nine reads. Compared with kSparkLine there is no "thickness" or "count" row, and "show.last" is
// added as u_show_last; size, position, ease and colours use the same names in both.
inline constexpr auto kSparkCircleGet = GenReads<kSparkCircle>();
// "VXGLVF.Shape.Optical.Flares"
inline constexpr STVXGLVF_GEN_VALUE kOpticalFlares[] = {
    GenValueInt(EVXGLVF_GEN_INT, "type", "u_flare_head_type", 2),
    GenValueInt(EVXGLVF_GEN_INT, "type_02", "u_color_preset_type", 1),
    GenValueInt(EVXGLVF_GEN_INT, "intensity", "u_intensity", 50),
    GenValueInt(EVXGLVF_GEN_INT, "size", "u_flare_size", 50),
    GenValueInt(EVXGLVF_GEN_INT, "height", "u_ray_height", 70),
    GenValueInt(EVXGLVF_GEN_INT, "rotate.speed", "u_head_rotate_speed", 5),
    GenValueInt(EVXGLVF_GEN_INT, "speed", "u_head_animate_speed", 5),
    GenValueInt(EVXGLVF_GEN_INT, "speed.02", "u_flickering_speed", 0),
    GenValueInt(EVXGLVF_GEN_INT, "length", "u_tail_length", 20),
    GenValueInt(EVXGLVF_GEN_INT, "pos_x", "u_pos_x", 500),
    GenValueInt(EVXGLVF_GEN_INT, "pos_y", "u_pos_y", 500)};
// Every default here is an int, the position too: pos_x and pos_y start at 500, where the other
// shapes hold fractions such as 0.359. Do not carry a fraction over into these rows.
inline constexpr auto kOpticalFlaresSet = GenDefaults<kOpticalFlares>();
// Many uniform names differ from their properties: "height" goes to u_ray_height, "length" to
// u_tail_length and "speed.02" to u_flickering_speed. There is no colour row; "type_02" goes to
// u_color_preset_type instead.
inline constexpr auto kOpticalFlaresGet = GenReads<kOpticalFlares>();
// "VXGLVF.Shape.Double.Line.01"
inline constexpr STVXGLVF_GEN_VALUE kDoubleLine01[] = {
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "width", "u_width", 0.5),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "height", "u_height", 0.1),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x", 0.5),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y", 0.85),
    GenValueInt(EVXGLVF_GEN_INT, "RotateAngle", "u_rotate_angle", 0),
    GenValueInt(EVXGLVF_GEN_EASE, "ease.func.type", "u_ease_func_type", 4),
    GenValueInt(EVXGLVF_GEN_INT, "LineWidth", "u_header_width", 3),
    GenValueInt(EVXGLVF_GEN_INT, "reverse", "u_reverse", 0),
    GenValueDouble(EVXGLVF_GEN_DURATION, "enter.effect.duration", "u_enter_effect_duration", 2.5),
    GenValueDouble(EVXGLVF_GEN_DURATION, "out.effect.duration", "u_out_effect_duration", 0),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x0000FF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFFFFFF)};
// Twelve defaults. pos_x starts at 0.5 here and at 0.25 in kDoubleLine02, and "reverse" starts at
// 0; the other defaults of the two tables agree.
inline constexpr auto kDoubleLine01Set = GenDefaults<kDoubleLine01>();
// "LineWidth" goes to u_header_width, not to u_line_width as in kRect. The position uses u_pos_x
// and u_pos_y, so a row copied from kLine would name the wrong uniform.
inline constexpr auto kDoubleLine01Get = GenReads<kDoubleLine01>();
// "VXGLVF.Shape.Double.Line.02"
inline constexpr STVXGLVF_GEN_VALUE kDoubleLine02[] = {
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "width", "u_width", 0.5),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "height", "u_height", 0.1),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x", 0.25),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y", 0.85),
    GenValueInt(EVXGLVF_GEN_INT, "RotateAngle", "u_rotate_angle", 0),
    GenValueInt(EVXGLVF_GEN_EASE, "ease.func.type", "u_ease_func_type", 4),
    GenValueInt(EVXGLVF_GEN_INT, "LineWidth", "u_header_width", 3),
    GenValueDouble(EVXGLVF_GEN_DURATION, "enter.effect.duration", "u_enter_effect_duration", 2.5),
    GenValueDouble(EVXGLVF_GEN_DURATION, "out.effect.duration", "u_out_effect_duration", 0),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0x0000FF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0xFFFFFF)};
// Eleven defaults, the rows of kDoubleLine01 without "reverse". A change meant for both shapes has
// to be made in both tables, since neither refers to the other.
inline constexpr auto kDoubleLine02Set = GenDefaults<kDoubleLine02>();
// With no "reverse" row, setting that property on this effect fills no uniform through this table.
// The remaining reads match those of kDoubleLine01 name for name.
inline constexpr auto kDoubleLine02Get = GenReads<kDoubleLine02>();
// "VXGLVF.Shape.Custom.Rect"
inline constexpr STVXGLVF_GEN_VALUE kCustomRect[] = {
    GenValueInt(EVXGLVF_GEN_INT, "Transparency.Applied", "u_transparency", 0),
    GenValueDouble(EVXGLVF_GEN_DOUBLE, "LineWidth", "u_line_width", 0),
    GenValueRead(EVXGLVF_GEN_PERCENT, "opacity", "u_opacity"),
    GenValuePair("position1", "u_left_top", 0.2, 0.2),
    GenValuePair("position2", "u_left_bottom", 0.2, 0.8),
    GenValuePair("position3", "u_right_bottom", 0.8, 0.8),
    GenValuePair("position4", "u_right_top", 0.5, 0.2),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color1", "u_color1", 0xFFFFFF),
    GenValueInt(EVXGLVF_GEN_COLOUR, "Color2", "u_color2", 0x1B0DFD)};
// Eight defaults from nine rows: "opacity" is read only, so its value has to be set elsewhere. The
// corners start at (0.2, 0.2), (0.2, 0.8), (0.8, 0.8) and (0.5, 0.2), so the top edge is shorter
// than the bottom one and the right side slants.
inline constexpr auto kCustomRectSet = GenDefaults<kCustomRect>();
// Each position pair fills both components of one uniform, so position4 gives u_right_top 0.5 and
// 0.2. The corners run left top, left bottom, right bottom, right top; the property numbers follow
// that order. "opacity" goes through the PERCENT conversion.
inline constexpr auto kCustomRectGet = GenReads<kCustomRect>();
// "VXGLVF.Shape.Rounded.Rect"
inline constexpr STVXGLVF_GEN_VALUE kRoundedRect[] = {
    GenValueRead(EVXGLVF_GEN_INT, "Transparency.Applied", "u_transparency"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "width", "u_width"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "height", "u_height"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenValueRead(EVXGLVF_GEN_INTFLOAT, "RotateAngle", "u_rotate_angle"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "LineWidth", "u_line_width"),
    GenValueRead(EVXGLVF_GEN_PERCENT, "opacity", "u_opacity"),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "value.03", "u_curvature", 0, 0.01f),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "value.04", "u_curvature", 1, 0.01f),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "value.02", "u_curvature", 2, 0.01f),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "value.01", "u_curvature", 3, 0.01f)};
// Reads only: no row holds a default, so there is no matching list of defaults. The four curvature
// rows fill components 0 to 3 of u_curvature from value.03, value.04, value.02 and value.01, in
// that order, each scaled by 0.01: a value.03 of 50 arrives as 0.5 in component 0. Sorting the
// rows by name must not renumber the components.
inline constexpr auto kRoundedRectGet = GenReads<kRoundedRect>();
// "VXGLVF.Shape.Analog.Clock"
inline constexpr STVXGLVF_GEN_VALUE kAnalogClock[] = {
    GenValueSet(GenInt("Running_Export_Mode", 0)),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Hour", "u_Hour"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Minute", "u_Minute"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Seconds", "u_Seconds"),
    GenValueRead(EVXGLVF_GEN_INT, "Transparency.Applied", "u_transparency"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Show.Seconds.Hand", "u_show_seconds_hand"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Current.Time", "current_time"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Time.Speed", "time_speed"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "size", "u_size"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2"),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color3", "u_color3"),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color4", "u_color4"),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color5", "u_color5")};
// One default only, "Running_Export_Mode" at 0. The time, size, position and colours have no
// default in this table and must be set by whoever creates the effect.
inline constexpr auto kAnalogClockSet = GenDefaults<kAnalogClock>();
// Fifteen reads from sixteen rows, since "Running_Export_Mode" is set but not handed to the shader
// here. The uniforms current_time and time_speed have no u_ prefix, unlike the rest; the names
// must stay exactly as the shader spells them.
inline constexpr auto kAnalogClockGet = GenReads<kAnalogClock>();
// "VXGLVF.Shape.Digital.Clock"
inline constexpr STVXGLVF_GEN_VALUE kDigitalClock[] = {
    GenValueSet(GenInt("Running_Export_Mode", 0)),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Hour", "u_Hour"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Minute", "u_Minute"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Seconds", "u_Second"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Italic", "u_italic"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.24.Hour", "u_24Hour"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Flowing.Color", "u_flowing_color"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Current.Time", "current_time"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Time.Speed", "time_speed"),
    GenValueRead(EVXGLVF_GEN_ASPECT, "size", "u_size"),
    GenValueRead(EVXGLVF_GEN_MILLI, "pos_x", "u_center_pos", 0),
    GenValueRead(EVXGLVF_GEN_MILLI, "pos_y", "u_center_pos", 1),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// As for kAnalogClock, the single default is "Running_Export_Mode" at 0; the twelve remaining rows
// are reads without a default.
inline constexpr auto kDigitalClockSet = GenDefaults<kDigitalClock>();
// The seconds go to u_Second, where kAnalogClock uses u_Seconds. pos_x and pos_y pass the MILLI
// conversion into components 0 and 1 of one uniform, u_center_pos, and "size" has the ASPECT mark,
// so none of the three is read like its namesake in kAnalogClock.
inline constexpr auto kDigitalClockGet = GenReads<kDigitalClock>();
// "VXGLVF.Shape.Digital.Date"
inline constexpr STVXGLVF_GEN_VALUE kDigitalDate[] = {
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Year", "u_Year"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Month", "u_Month"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Day", "u_Day"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Date.Format", "u_date_format"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Italic", "u_italic"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Flowing.Color", "u_flowing_color"),
    GenValueRead(EVXGLVF_GEN_ASPECT, "size", "u_size"),
    GenValueRead(EVXGLVF_GEN_MILLI, "pos_x", "u_center_pos", 0),
    GenValueRead(EVXGLVF_GEN_MILLI, "pos_y", "u_center_pos", 1),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// Ten reads and no defaults. Size and position convert as in kDigitalClock, but there is no
// current_time or time_speed row: the date comes wholly from the year, month and day properties.
inline constexpr auto kDigitalDateGet = GenReads<kDigitalDate>();
// "VXGLVF.Shape.Digital.Timer.01" and ".02" (same values, own shader)
inline constexpr STVXGLVF_GEN_VALUE kDigitalTimer01[] = {
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Hour", "u_Hour"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Minute", "u_Minute"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Seconds", "u_Second"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Italic", "u_italic"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Flowing.Color", "u_flowing_color"),
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Show.Millisecond", "u_show_millisecond"),
    GenValueRead(EVXGLVF_GEN_ASPECT, "size", "u_size"),
    GenValueRead(EVXGLVF_GEN_MILLI, "pos_x", "u_center_pos", 0),
    GenValueRead(EVXGLVF_GEN_MILLI, "pos_y", "u_center_pos", 1),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// One list serves both timers, so an edit here changes both, and both shaders must know each
// uniform name. No row passes a running time; the hour, minute and seconds are taken from the
// store each frame.
inline constexpr auto kDigitalTimer01Get = GenReads<kDigitalTimer01>();
// "VXGLVF.Shape.Star.01"
inline constexpr STVXGLVF_GEN_VALUE kStar01[] = {
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Vertex.Count", "u_vertex_count"),
    GenValueRead(EVXGLVF_GEN_INT, "Transparency.Applied", "u_transparency"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "size", "u_size"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "curvature", "u_curvature"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "Prop.Indent", "u_indent"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "LineWidth", "u_line_width"),
    GenValueRead(EVXGLVF_GEN_PERCENT, "opacity", "u_opacity"),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// Eleven reads without defaults. "curvature" is a single unscaled double here, whereas
// kRoundedRect fills four components of its u_curvature with a factor of 0.01. "LineWidth" is a
// double, not an int as in kRect.
inline constexpr auto kStar01Get = GenReads<kStar01>();
// "VXGLVF.Shape.Flower.01"
inline constexpr STVXGLVF_GEN_VALUE kFlower01[] = {
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Vertex.Count", "u_vertex_count"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "size", "u_size"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "Prop.Indent", "u_indent"),
    GenValueRead(EVXGLVF_GEN_PERCENT, "opacity", "u_opacity"),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// Eight reads: the rows of kStar01 without "Transparency.Applied", "curvature" and "LineWidth".
// Those properties, if set on this effect, fill no uniform through this table.
inline constexpr auto kFlower01Get = GenReads<kFlower01>();
// "VXGLVF.Shape.Flower.02"
inline constexpr STVXGLVF_GEN_VALUE kFlower02[] = {
    GenValueRead(EVXGLVF_GEN_INT, "Prop.Vertex.Count", "u_vertex_count"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "size", "u_size"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenValueRead(EVXGLVF_GEN_DOUBLE, "Prop.Indent", "u_indent"),
    GenValueRead(EVXGLVF_GEN_PERCENT, "opacity", "u_opacity"),
    GenValueRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// Seven reads: the rows of kFlower01 without "Color2". The shared names are the same in both
// tables, so a store filled for the first flower also satisfies this one.
inline constexpr auto kFlower02Get = GenReads<kFlower02>();
// "VXGLVF.Shape.Mask.Blur": its key frames, or without them the pairs
// "offset" (centre) and "size" and the ints "intensity" and "RotateAngle".
inline constexpr STVXGLVF_GEN_VALUE kMaskBlur[] = {
    GenValue(GenKey(EVXGLVF_GEN_KEYI, "intensity", "u_blur_intensity", EVXGLVF_GEN_INT, "intensity"),
             GenInt("intensity", 50)),
    GenValueRead(GenKey(EVXGLVF_GEN_KEYF, "pos_x", "u_pos_x", EVXGLVF_GEN_PAIRX, "offset")),
    GenValueRead(GenKey(EVXGLVF_GEN_KEYF, "pos_y", "u_pos_y", EVXGLVF_GEN_PAIRY, "offset")),
    GenValueRead(GenKey(EVXGLVF_GEN_KEYF, "width", "u_width", EVXGLVF_GEN_PAIRX, "size")),
    GenValueRead(GenKey(EVXGLVF_GEN_KEYF, "height", "u_height", EVXGLVF_GEN_PAIRY, "size")),
    GenValueRead(GenKey(EVXGLVF_GEN_KEYF, "RotateAngle", "u_angle", EVXGLVF_GEN_INTFLOAT, "RotateAngle")),
    GenValueInt(EVXGLVF_GEN_INT, "type", "u_shape_type", 2),
    GenValueInt(EVXGLVF_GEN_INT, "invert", "u_invert", 0),
    GenValueInt(EVXGLVF_GEN_INT, "feather", "u_feather", 50),
    GenValueInt(EVXGLVF_GEN_INT, "type_02", "u_effect_type", 0)};
// Five defaults from ten rows: intensity 50, type 2, invert 0, feather 50 and type_02 0. Position,
// size and angle get none, so their pairs and angle have to be set elsewhere.
inline constexpr auto kMaskBlurSet = GenDefaults<kMaskBlur>();
// The first six reads are keyed and carry a second mark and property for the fallback. One pair
// serves two rows: with "offset" at 0.3, 0.6 and no key frames, u_pos_x takes 0.3 and u_pos_y
// takes 0.6; "size" feeds u_width and u_height likewise. The last four rows are plain ints and
// cannot be keyed.
inline constexpr auto kMaskBlurGet = GenReads<kMaskBlur>();

} // namespace vxglvf_shape
