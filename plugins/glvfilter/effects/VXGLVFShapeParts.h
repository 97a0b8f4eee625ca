// The 24 generated shapes and the shape mask blur: what each sets at creation
// and reads per frame, with the mark that converts each value. Every row
// also passes the frame size to u_resolution.
#pragma once

#include "VXGLVFGeneratorPart.h"

namespace vxglvf_shape {

// "VXGLVF.Shaep.Line"
inline constexpr STVXGLVF_GEN_DEFAULT kLineSet[] = {
    GenDouble("width", 0.5),
    GenDouble("height", 0.1),
    GenDouble("pos_x", 0.25),
    GenDouble("pos_y", 0.45),
    GenInt("RotateAngle", 0),
    GenInt("ease.func.type", 3),
    GenDouble("enter.effect.duration", 2.5),
    GenDouble("out.effect.duration", 0),
    GenInt("Color1", 0xFFFFFF)};
inline constexpr STVXGLVF_GEN_READ kLineGet[] = {
    GenRead(EVXGLVF_GEN_DOUBLE, "width", "u_width"),
    GenRead(EVXGLVF_GEN_DOUBLE, "height", "u_height"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_center_x_pos"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_center_y_pos"),
    GenRead(EVXGLVF_GEN_INT, "RotateAngle", "u_rotate_angle"),
    GenRead(EVXGLVF_GEN_EASE, "ease.func.type", "u_ease_func_type"),
    GenRead(EVXGLVF_GEN_DURATION, "enter.effect.duration", "u_enter_effect_duration"),
    GenRead(EVXGLVF_GEN_DURATION, "out.effect.duration", "u_out_effect_duration"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// "VXGLVF.Shaep.Rect"
inline constexpr STVXGLVF_GEN_DEFAULT kRectSet[] = {
    GenDouble("width", 0.5),
    GenDouble("height", 0.5),
    GenDouble("pos_x", 0.25),
    GenDouble("pos_y", 0.25),
    GenInt("StrokeType", 2),
    GenInt("LineWidth", 20),
    GenInt("RotateAngle", 0),
    GenInt("ease.func.type", 3),
    GenDouble("enter.effect.duration", 1.0),
    GenDouble("out.effect.duration", 1.0),
    GenInt("Color1", 0xFFFFFF)};
inline constexpr STVXGLVF_GEN_READ kRectGet[] = {
    GenRead(EVXGLVF_GEN_DOUBLE, "width", "u_rect_width"),
    GenRead(EVXGLVF_GEN_DOUBLE, "height", "u_rect_height"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_INT, "StrokeType", "u_stroke_type"),
    GenRead(EVXGLVF_GEN_INT, "LineWidth", "u_line_width"),
    GenRead(EVXGLVF_GEN_INT, "RotateAngle", "u_rotate_angle"),
    GenRead(EVXGLVF_GEN_EASE, "ease.func.type", "u_ease_func_type"),
    GenRead(EVXGLVF_GEN_DURATION, "enter.effect.duration", "u_enter_effect_duration"),
    GenRead(EVXGLVF_GEN_DURATION, "out.effect.duration", "u_out_effect_duration"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// "VXGLVF.Shaep.Circle"
inline constexpr STVXGLVF_GEN_DEFAULT kCircleSet[] = {
    GenDouble("size", 0.5),
    GenDouble("pos_x", 0.359),
    GenDouble("pos_y", 0.25),
    GenInt("width", 200),
    GenInt("RotateAngle", 0),
    GenInt("ease.func.type", 4),
    GenDouble("enter.effect.duration", 2.5),
    GenDouble("out.effect.duration", 0),
    GenInt("Color1", 0xFFFFFF)};
inline constexpr STVXGLVF_GEN_READ kCircleGet[] = {
    GenRead(EVXGLVF_GEN_DOUBLE, "size", "u_size"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_INT, "width", "u_line_width"),
    GenRead(EVXGLVF_GEN_INT, "RotateAngle", "u_rotate_angle"),
    GenRead(EVXGLVF_GEN_EASE, "ease.func.type", "u_ease_func_type"),
    GenRead(EVXGLVF_GEN_DURATION, "enter.effect.duration", "u_enter_effect_duration"),
    GenRead(EVXGLVF_GEN_DURATION, "out.effect.duration", "u_out_effect_duration"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// "VXGLVF.Shape.Pie.Chart"
inline constexpr STVXGLVF_GEN_DEFAULT kPieChartSet[] = {
    GenDouble("radius", 0.5),
    GenDouble("radius_2", 0),
    GenDouble("pos_x", 0.359),
    GenDouble("pos_y", 0.25),
    GenInt("animated", 1),
    GenInt("value.01", 1000),
    GenInt("value.02", 1000),
    GenInt("value.03", 1000),
    GenInt("value.04", 1000),
    GenInt("value.05", 1000),
    GenInt("value.06", 1000),
    GenInt("value.07", 1000),
    GenInt("value.08", 1000),
    GenInt("value.09", 1000),
    GenInt("value.10", 1000),
    GenInt("count", 5),
    GenDouble("enter.effect.duration", 2.5),
    GenInt("Color1", 0x0000FF),
    GenInt("Color2", 0xFF6229),
    GenInt("Color3", 0xD4BC00),
    GenInt("Color4", 0x28CAFF),
    GenInt("Color5", 0x007CF5),
    GenInt("Color6", 0xAA248E),
    GenInt("Color7", 0x1C1CB7),
    GenInt("Color8", 0x00FFFF),
    GenInt("Color9", 0x00C4FF),
    GenInt("Color10", 0x03FF76)};
inline constexpr STVXGLVF_GEN_READ kPieChartGet[] = {
    GenRead(EVXGLVF_GEN_DOUBLE, "radius", "u_outer_radius"),
    GenRead(EVXGLVF_GEN_DOUBLE, "radius_2", "u_inner_radius"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_INT, "animated", "u_animated"),
    GenRead(EVXGLVF_GEN_INTFLOAT, "value.01", "u_value1"),
    GenRead(EVXGLVF_GEN_INTFLOAT, "value.02", "u_value2"),
    GenRead(EVXGLVF_GEN_INTFLOAT, "value.03", "u_value3"),
    GenRead(EVXGLVF_GEN_INTFLOAT, "value.04", "u_value4"),
    GenRead(EVXGLVF_GEN_INTFLOAT, "value.05", "u_value5"),
    GenRead(EVXGLVF_GEN_INTFLOAT, "value.06", "u_value6"),
    GenRead(EVXGLVF_GEN_INTFLOAT, "value.07", "u_value7"),
    GenRead(EVXGLVF_GEN_INTFLOAT, "value.08", "u_value8"),
    GenRead(EVXGLVF_GEN_INTFLOAT, "value.09", "u_value9"),
    GenRead(EVXGLVF_GEN_INTFLOAT, "value.10", "u_value10"),
    GenRead(EVXGLVF_GEN_COUNT, "count", nullptr),
    GenRead(EVXGLVF_GEN_DURATION, "enter.effect.duration", "u_effect_duration"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color3", "u_color3"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color4", "u_color4"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color5", "u_color5"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color6", "u_color6"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color7", "u_color7"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color8", "u_color8"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color9", "u_color9"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color10", "u_color10")};
// "VXGLVF.Shape.Progress.Circle"
inline constexpr STVXGLVF_GEN_DEFAULT kProgressCircleSet[] = {
    GenDouble("size", 0.5),
    GenDouble("pos_x", 0.359),
    GenDouble("pos_y", 0.25),
    GenInt("max.value", 100),
    GenInt("type", 3),
    GenInt("animated", 1),
    GenDouble("enter.effect.duration", 2.5),
    GenInt("Color1", 0xFFFFFF),
    GenInt("Color2", 0xFFFFFF)};
inline constexpr STVXGLVF_GEN_READ kProgressCircleGet[] = {
    GenRead(EVXGLVF_GEN_DOUBLE, "size", "u_gauge_size"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_INT, "max.value", "u_gauge_max_value"),
    GenRead(EVXGLVF_GEN_INT, "type", "u_show_value_type"),
    GenRead(EVXGLVF_GEN_INT, "animated", "u_animated"),
    GenRead(EVXGLVF_GEN_DOUBLE, "enter.effect.duration", "u_effect_duration"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.Shape.Progress.Bar"
inline constexpr STVXGLVF_GEN_DEFAULT kProgressBarSet[] = {
    GenInt("max.value", 100),
    GenInt("bShow", 1),
    GenDouble("enter.effect.duration", 1.0),
    GenDouble("width", 0.6),
    GenDouble("height", 0.05),
    GenDouble("pos_x", 0.2),
    GenDouble("pos_y", 0.475),
    GenInt("Color1", 0x0000FF),
    GenInt("Color2", 0xFFFFFF)};
inline constexpr STVXGLVF_GEN_READ kProgressBarGet[] = {
    GenRead(EVXGLVF_GEN_INT, "max.value", "u_max_value"),
    GenRead(EVXGLVF_GEN_INT, "bShow", "u_show_border"),
    GenRead(EVXGLVF_GEN_DOUBLE, "enter.effect.duration", "u_effect_duration"),
    GenRead(EVXGLVF_GEN_DOUBLE, "width", "u_bar_width"),
    GenRead(EVXGLVF_GEN_DOUBLE, "height", "u_bar_height"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.Shape.Progress.Bar.02"
inline constexpr STVXGLVF_GEN_DEFAULT kProgressBar02Set[] = {
    GenInt("bShow", 0),
    GenDouble("width", 0.9),
    GenDouble("height", 0.04),
    GenDouble("pos_x", 0.05),
    GenDouble("pos_y", 0.9),
    GenInt("Color1", 0x0000FF),
    GenInt("Color2", 0xFFFFFF),
    GenDouble("enter.effect.duration", 1.0)};
inline constexpr STVXGLVF_GEN_READ kProgressBar02Get[] = {
    GenRead(EVXGLVF_GEN_INT, "bShow", "u_show_border"),
    GenRead(EVXGLVF_GEN_DOUBLE, "width", "u_bar_width"),
    GenRead(EVXGLVF_GEN_DOUBLE, "height", "u_bar_height"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.Shape.Loading.01"
inline constexpr STVXGLVF_GEN_DEFAULT kLoading01Set[] = {
    GenDouble("size", 0.5),
    GenDouble("pos_x", 0.359),
    GenDouble("pos_y", 0.25),
    GenInt("Color1", 0xFFFFFF)};
inline constexpr STVXGLVF_GEN_READ kLoading01Get[] = {
    GenRead(EVXGLVF_GEN_DOUBLE, "size", "u_size"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// "VXGLVF.Shape.Loading.02"
inline constexpr STVXGLVF_GEN_DEFAULT kLoading02Set[] = {
    GenInt("thickness", 50),
    GenDouble("size", 0.5),
    GenDouble("pos_x", 0.359),
    GenDouble("pos_y", 0.25),
    GenInt("Color1", 0xFFFFFF)};
inline constexpr STVXGLVF_GEN_READ kLoading02Get[] = {
    GenRead(EVXGLVF_GEN_INT, "thickness", "u_thickness"),
    GenRead(EVXGLVF_GEN_DOUBLE, "size", "u_size"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// "VXGLVF.Shape.Spark.Line"
inline constexpr STVXGLVF_GEN_DEFAULT kSparkLineSet[] = {
    GenDouble("size", 0.5),
    GenDouble("pos_x", 0.359),
    GenDouble("pos_y", 0.25),
    GenInt("ease.func.type", 13),
    GenInt("thickness", 5),
    GenInt("count", 16),
    GenInt("inner.line.delay.pct", 10),
    GenDouble("enter.effect.duration", 1.0),
    GenInt("Color1", 0xFFFFFF),
    GenInt("Color2", 0xFFFFFF)};
inline constexpr STVXGLVF_GEN_READ kSparkLineGet[] = {
    GenRead(EVXGLVF_GEN_DOUBLE, "size", "u_size"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_EASE, "ease.func.type", "u_ease_func_type"),
    GenRead(EVXGLVF_GEN_INT, "thickness", "u_line_thickness"),
    GenRead(EVXGLVF_GEN_INT, "count", "u_line_count"),
    GenRead(EVXGLVF_GEN_INT, "inner.line.delay.pct", "u_inner_line_delay_pct"),
    GenRead(EVXGLVF_GEN_DOUBLE, "enter.effect.duration", "u_effect_duration"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.Shape.Spark.Circle"
inline constexpr STVXGLVF_GEN_DEFAULT kSparkCircleSet[] = {
    GenDouble("size", 0.5),
    GenDouble("pos_x", 0.359),
    GenDouble("pos_y", 0.25),
    GenInt("ease.func.type", 13),
    GenInt("inner.line.delay.pct", 10),
    GenInt("show.last", 0),
    GenDouble("enter.effect.duration", 10.0),
    GenInt("Color1", 0xFFFFFF),
    GenInt("Color2", 0xFFFFFF)};
inline constexpr STVXGLVF_GEN_READ kSparkCircleGet[] = {
    GenRead(EVXGLVF_GEN_DOUBLE, "size", "u_size"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_EASE, "ease.func.type", "u_ease_func_type"),
    GenRead(EVXGLVF_GEN_INT, "inner.line.delay.pct", "u_inner_line_delay_pct"),
    GenRead(EVXGLVF_GEN_INT, "show.last", "u_show_last"),
    GenRead(EVXGLVF_GEN_DOUBLE, "enter.effect.duration", "u_effect_duration"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.Shape.Optical.Flares"
inline constexpr STVXGLVF_GEN_DEFAULT kOpticalFlaresSet[] = {
    GenInt("type", 2),
    GenInt("type_02", 1),
    GenInt("intensity", 50),
    GenInt("size", 50),
    GenInt("height", 70),
    GenInt("rotate.speed", 5),
    GenInt("speed", 5),
    GenInt("speed.02", 0),
    GenInt("length", 20),
    GenInt("pos_x", 500),
    GenInt("pos_y", 500)};
inline constexpr STVXGLVF_GEN_READ kOpticalFlaresGet[] = {
    GenRead(EVXGLVF_GEN_INT, "type", "u_flare_head_type"),
    GenRead(EVXGLVF_GEN_INT, "type_02", "u_color_preset_type"),
    GenRead(EVXGLVF_GEN_INT, "intensity", "u_intensity"),
    GenRead(EVXGLVF_GEN_INT, "size", "u_flare_size"),
    GenRead(EVXGLVF_GEN_INT, "height", "u_ray_height"),
    GenRead(EVXGLVF_GEN_INT, "rotate.speed", "u_head_rotate_speed"),
    GenRead(EVXGLVF_GEN_INT, "speed", "u_head_animate_speed"),
    GenRead(EVXGLVF_GEN_INT, "speed.02", "u_flickering_speed"),
    GenRead(EVXGLVF_GEN_INT, "length", "u_tail_length"),
    GenRead(EVXGLVF_GEN_INT, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_INT, "pos_y", "u_pos_y")};
// "VXGLVF.Shape.Double.Line.01"
inline constexpr STVXGLVF_GEN_DEFAULT kDoubleLine01Set[] = {
    GenDouble("width", 0.5),
    GenDouble("height", 0.1),
    GenDouble("pos_x", 0.5),
    GenDouble("pos_y", 0.85),
    GenInt("RotateAngle", 0),
    GenInt("ease.func.type", 4),
    GenInt("LineWidth", 3),
    GenInt("reverse", 0),
    GenDouble("enter.effect.duration", 2.5),
    GenDouble("out.effect.duration", 0),
    GenInt("Color1", 0x0000FF),
    GenInt("Color2", 0xFFFFFF)};
inline constexpr STVXGLVF_GEN_READ kDoubleLine01Get[] = {
    GenRead(EVXGLVF_GEN_DOUBLE, "width", "u_width"),
    GenRead(EVXGLVF_GEN_DOUBLE, "height", "u_height"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_INT, "RotateAngle", "u_rotate_angle"),
    GenRead(EVXGLVF_GEN_EASE, "ease.func.type", "u_ease_func_type"),
    GenRead(EVXGLVF_GEN_INT, "LineWidth", "u_header_width"),
    GenRead(EVXGLVF_GEN_INT, "reverse", "u_reverse"),
    GenRead(EVXGLVF_GEN_DURATION, "enter.effect.duration", "u_enter_effect_duration"),
    GenRead(EVXGLVF_GEN_DURATION, "out.effect.duration", "u_out_effect_duration"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.Shape.Double.Line.02"
inline constexpr STVXGLVF_GEN_DEFAULT kDoubleLine02Set[] = {
    GenDouble("width", 0.5),
    GenDouble("height", 0.1),
    GenDouble("pos_x", 0.25),
    GenDouble("pos_y", 0.85),
    GenInt("RotateAngle", 0),
    GenInt("ease.func.type", 4),
    GenInt("LineWidth", 3),
    GenDouble("enter.effect.duration", 2.5),
    GenDouble("out.effect.duration", 0),
    GenInt("Color1", 0x0000FF),
    GenInt("Color2", 0xFFFFFF)};
inline constexpr STVXGLVF_GEN_READ kDoubleLine02Get[] = {
    GenRead(EVXGLVF_GEN_DOUBLE, "width", "u_width"),
    GenRead(EVXGLVF_GEN_DOUBLE, "height", "u_height"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_INT, "RotateAngle", "u_rotate_angle"),
    GenRead(EVXGLVF_GEN_EASE, "ease.func.type", "u_ease_func_type"),
    GenRead(EVXGLVF_GEN_INT, "LineWidth", "u_header_width"),
    GenRead(EVXGLVF_GEN_DURATION, "enter.effect.duration", "u_enter_effect_duration"),
    GenRead(EVXGLVF_GEN_DURATION, "out.effect.duration", "u_out_effect_duration"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.Shape.Custom.Rect"
inline constexpr STVXGLVF_GEN_DEFAULT kCustomRectSet[] = {
    GenInt("Transparency.Applied", 0),
    GenDouble("LineWidth", 0),
    GenPair("position1", 0.2, 0.2),
    GenPair("position2", 0.2, 0.8),
    GenPair("position3", 0.8, 0.8),
    GenPair("position4", 0.5, 0.2),
    GenInt("Color1", 0xFFFFFF),
    GenInt("Color2", 0x1B0DFD)};
inline constexpr STVXGLVF_GEN_READ kCustomRectGet[] = {
    GenRead(EVXGLVF_GEN_INT, "Transparency.Applied", "u_transparency"),
    GenRead(EVXGLVF_GEN_DOUBLE, "LineWidth", "u_line_width"),
    GenRead(EVXGLVF_GEN_PERCENT, "opacity", "u_opacity"),
    GenRead(EVXGLVF_GEN_PAIRX, "position1", "u_left_top", 0),
    GenRead(EVXGLVF_GEN_PAIRY, "position1", "u_left_top", 1),
    GenRead(EVXGLVF_GEN_PAIRX, "position2", "u_left_bottom", 0),
    GenRead(EVXGLVF_GEN_PAIRY, "position2", "u_left_bottom", 1),
    GenRead(EVXGLVF_GEN_PAIRX, "position3", "u_right_bottom", 0),
    GenRead(EVXGLVF_GEN_PAIRY, "position3", "u_right_bottom", 1),
    GenRead(EVXGLVF_GEN_PAIRX, "position4", "u_right_top", 0),
    GenRead(EVXGLVF_GEN_PAIRY, "position4", "u_right_top", 1),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.Shape.Rounded.Rect"
inline constexpr STVXGLVF_GEN_READ kRoundedRectGet[] = {
    GenRead(EVXGLVF_GEN_INT, "Transparency.Applied", "u_transparency"),
    GenRead(EVXGLVF_GEN_DOUBLE, "width", "u_width"),
    GenRead(EVXGLVF_GEN_DOUBLE, "height", "u_height"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_INTFLOAT, "RotateAngle", "u_rotate_angle"),
    GenRead(EVXGLVF_GEN_DOUBLE, "LineWidth", "u_line_width"),
    GenRead(EVXGLVF_GEN_PERCENT, "opacity", "u_opacity"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2"),
    GenRead(EVXGLVF_GEN_DOUBLE, "value.03", "u_curvature", 0, 0.01f),
    GenRead(EVXGLVF_GEN_DOUBLE, "value.04", "u_curvature", 1, 0.01f),
    GenRead(EVXGLVF_GEN_DOUBLE, "value.02", "u_curvature", 2, 0.01f),
    GenRead(EVXGLVF_GEN_DOUBLE, "value.01", "u_curvature", 3, 0.01f)};
// "VXGLVF.Shape.Analog.Clock"
inline constexpr STVXGLVF_GEN_DEFAULT kAnalogClockSet[] = {
    GenInt("Running_Export_Mode", 0)};
inline constexpr STVXGLVF_GEN_READ kAnalogClockGet[] = {
    GenRead(EVXGLVF_GEN_INT, "Prop.Hour", "u_Hour"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Minute", "u_Minute"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Seconds", "u_Seconds"),
    GenRead(EVXGLVF_GEN_INT, "Transparency.Applied", "u_transparency"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Show.Seconds.Hand", "u_show_seconds_hand"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Current.Time", "current_time"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Time.Speed", "time_speed"),
    GenRead(EVXGLVF_GEN_DOUBLE, "size", "u_size"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color3", "u_color3"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color4", "u_color4"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color5", "u_color5")};
// "VXGLVF.Shape.Digital.Clock"
inline constexpr STVXGLVF_GEN_DEFAULT kDigitalClockSet[] = {
    GenInt("Running_Export_Mode", 0)};
inline constexpr STVXGLVF_GEN_READ kDigitalClockGet[] = {
    GenRead(EVXGLVF_GEN_INT, "Prop.Hour", "u_Hour"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Minute", "u_Minute"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Seconds", "u_Second"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Italic", "u_italic"),
    GenRead(EVXGLVF_GEN_INT, "Prop.24.Hour", "u_24Hour"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Flowing.Color", "u_flowing_color"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Current.Time", "current_time"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Time.Speed", "time_speed"),
    GenRead(EVXGLVF_GEN_ASPECT, "size", "u_size"),
    GenRead(EVXGLVF_GEN_MILLI, "pos_x", "u_center_pos", 0),
    GenRead(EVXGLVF_GEN_MILLI, "pos_y", "u_center_pos", 1),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// "VXGLVF.Shape.Digital.Date"
inline constexpr STVXGLVF_GEN_READ kDigitalDateGet[] = {
    GenRead(EVXGLVF_GEN_INT, "Prop.Year", "u_Year"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Month", "u_Month"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Day", "u_Day"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Date.Format", "u_date_format"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Italic", "u_italic"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Flowing.Color", "u_flowing_color"),
    GenRead(EVXGLVF_GEN_ASPECT, "size", "u_size"),
    GenRead(EVXGLVF_GEN_MILLI, "pos_x", "u_center_pos", 0),
    GenRead(EVXGLVF_GEN_MILLI, "pos_y", "u_center_pos", 1),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// "VXGLVF.Shape.Digital.Timer.01" and ".02" (same values, own shader)
inline constexpr STVXGLVF_GEN_READ kDigitalTimer01Get[] = {
    GenRead(EVXGLVF_GEN_INT, "Prop.Hour", "u_Hour"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Minute", "u_Minute"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Seconds", "u_Second"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Italic", "u_italic"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Flowing.Color", "u_flowing_color"),
    GenRead(EVXGLVF_GEN_INT, "Prop.Show.Millisecond", "u_show_millisecond"),
    GenRead(EVXGLVF_GEN_ASPECT, "size", "u_size"),
    GenRead(EVXGLVF_GEN_MILLI, "pos_x", "u_center_pos", 0),
    GenRead(EVXGLVF_GEN_MILLI, "pos_y", "u_center_pos", 1),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// "VXGLVF.Shape.Star.01"
inline constexpr STVXGLVF_GEN_READ kStar01Get[] = {
    GenRead(EVXGLVF_GEN_INT, "Prop.Vertex.Count", "u_vertex_count"),
    GenRead(EVXGLVF_GEN_INT, "Transparency.Applied", "u_transparency"),
    GenRead(EVXGLVF_GEN_DOUBLE, "size", "u_size"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_DOUBLE, "curvature", "u_curvature"),
    GenRead(EVXGLVF_GEN_DOUBLE, "Prop.Indent", "u_indent"),
    GenRead(EVXGLVF_GEN_DOUBLE, "LineWidth", "u_line_width"),
    GenRead(EVXGLVF_GEN_PERCENT, "opacity", "u_opacity"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.Shape.Flower.01"
inline constexpr STVXGLVF_GEN_READ kFlower01Get[] = {
    GenRead(EVXGLVF_GEN_INT, "Prop.Vertex.Count", "u_vertex_count"),
    GenRead(EVXGLVF_GEN_DOUBLE, "size", "u_size"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_DOUBLE, "Prop.Indent", "u_indent"),
    GenRead(EVXGLVF_GEN_PERCENT, "opacity", "u_opacity"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color2", "u_color2")};
// "VXGLVF.Shape.Flower.02"
inline constexpr STVXGLVF_GEN_READ kFlower02Get[] = {
    GenRead(EVXGLVF_GEN_INT, "Prop.Vertex.Count", "u_vertex_count"),
    GenRead(EVXGLVF_GEN_DOUBLE, "size", "u_size"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_x", "u_pos_x"),
    GenRead(EVXGLVF_GEN_DOUBLE, "pos_y", "u_pos_y"),
    GenRead(EVXGLVF_GEN_DOUBLE, "Prop.Indent", "u_indent"),
    GenRead(EVXGLVF_GEN_PERCENT, "opacity", "u_opacity"),
    GenRead(EVXGLVF_GEN_COLOUR, "Color1", "u_color1")};
// "VXGLVF.Shape.Mask.Blur": its key frames, or without them the pairs
// "offset" (centre) and "size" and the ints "intensity" and "RotateAngle".
inline constexpr STVXGLVF_GEN_DEFAULT kMaskBlurSet[] = {
    GenInt("intensity", 50),
    GenInt("type", 2),
    GenInt("invert", 0),
    GenInt("feather", 50),
    GenInt("type_02", 0)};
inline constexpr STVXGLVF_GEN_READ kMaskBlurGet[] = {
    GenKey(EVXGLVF_GEN_KEYI, "intensity", "u_blur_intensity", EVXGLVF_GEN_INT, "intensity"),
    GenKey(EVXGLVF_GEN_KEYF, "pos_x", "u_pos_x", EVXGLVF_GEN_PAIRX, "offset"),
    GenKey(EVXGLVF_GEN_KEYF, "pos_y", "u_pos_y", EVXGLVF_GEN_PAIRY, "offset"),
    GenKey(EVXGLVF_GEN_KEYF, "width", "u_width", EVXGLVF_GEN_PAIRX, "size"),
    GenKey(EVXGLVF_GEN_KEYF, "height", "u_height", EVXGLVF_GEN_PAIRY, "size"),
    GenKey(EVXGLVF_GEN_KEYF, "RotateAngle", "u_angle", EVXGLVF_GEN_INTFLOAT, "RotateAngle"),
    GenRead(EVXGLVF_GEN_INT, "type", "u_shape_type"),
    GenRead(EVXGLVF_GEN_INT, "invert", "u_invert"),
    GenRead(EVXGLVF_GEN_INT, "feather", "u_feather"),
    GenRead(EVXGLVF_GEN_INT, "type_02", "u_effect_type")};

} // namespace vxglvf_shape
