// The GL effect records: every effect class of the plug-in as one record
// (its shader, uniforms, pictures, per-frame form and hook) with, for the
// plain filters, its service (identifier, place in the filter list, defaults
// set at init and values read per frame). The class rows and the filter
// service tables are these records; the filter rows and the filter list are
// derived from them below, and so are the transition list and the background
// and shape lists (their defaults and reads in VXGLVFBackgroundParts.h and
// VXGLVFShapeParts.h). Spellings of identifiers, properties and uniform
// names are the engine's and the shaders' and stay as they are.
#include "VXGLVFCatalogRow.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "VXGLVFBackgroundParts.h"
#include "VXGLVFFilterRow.h"
#include "VXGLVFGeneratorRow.h"
#include "VXGLVFShapeParts.h"
#include "VXGLVFTransitionRow.h"
#include "VXGLVFShaderLib.h"

namespace {

// The uniforms of the classes (the values of a class, with their store slots).
constexpr STVXGLVF_UNIFORM_ROW kUniforms4Screen[] = {
    {"u_screen_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_sub_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_offset", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_show_border", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBeautify01[] = {
    {"u_offset_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_offset_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true}};
// Shared by Beautify02, Blur, Emboss03, Sharpen.
constexpr STVXGLVF_UNIFORM_ROW kUniformsIntensityResolution[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBezierWarp[] = {
    {"u_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_left_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_right_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBillboard[] = {
    {"u_dot_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBlinking02[] = {
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBlinking[] = {
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_alpha_applied", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_transparency", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBloom[] = {
    {"u_bloom_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_bloom_saturation", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBlurCollects[] = {
    {"u_blur_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBokehBlur[] = {
    {"u_animated", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_intensity", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBrightness[] = {
    {"u_brightness", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
// Shared by BrightnessNContrast, Unmult.
constexpr STVXGLVF_UNIFORM_ROW kUniformsBrightnessContrast[] = {
    {"u_brightness", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_contrast", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBrilliant[] = {
    {"u_bokeh_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_bokeh_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_bokeh_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBumpMappingGrunge02[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_softness", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_opacity", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"choice", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, false},
    {"Tex1", EVXGLVF_U_SAMPLER, VXGLVF_AT_SERVICE, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBumpMappingGrunge[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_light_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_light_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"choice", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, false},
    {"Tex1", EVXGLVF_U_SAMPLER, VXGLVF_AT_SERVICE, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBumpMappingSeamless[] = {
    {"u_tile_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_light_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_light_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"choice", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, false},
    {"Tex1", EVXGLVF_U_SAMPLER, VXGLVF_AT_SERVICE, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCartoon01[] = {
    {"u_light_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_edge_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_gamma", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCartoon02[] = {
    {"u_line_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_edge_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCartoon03[] = {
    {"u_line_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_edge_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_dot_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_line_color_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_alpha_applied", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCartoon04[] = {
    {"u_color_level", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCartoonEdge[] = {
    {"u_line_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_edge_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_line_color_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCheckerboardFade[] = {
    {"u_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_fade", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_enter_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_out_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsChromakey01[] = {
    {"u_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_center_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_center_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_color_pick_mode", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_min_distance", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_max_distance", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsChromakey02[] = {
    {"u_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_center_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_center_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_color_pick_mode", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCircularSector[] = {
    {"u_image_flip", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_rotate_angle", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_arc_length", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_inner_radius", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsColorama[] = {
    {"u_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_channel", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_show_color_bar", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_opacity", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_value0", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_value1", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_value2", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_value3", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_value4", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_value5", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true},
    {"u_value6", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 6, true},
    {"u_value7", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 7, true},
    {"u_value8", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 8, true},
    {"u_value9", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 9, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_color3", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 2, true},
    {"u_color4", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 3, true},
    {"u_color5", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 4, true},
    {"u_color6", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 5, true},
    {"u_color7", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 6, true},
    {"u_color8", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 7, true},
    {"u_color9", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 8, true},
    {"u_color10", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 9, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsColorBalance[] = {
    {"u_CB_cShadows", EVXGLVF_U_VEC3, VXGLVF_AT_VTX3, 0, true},
    {"u_CB_cMidtones", EVXGLVF_U_VEC3, VXGLVF_AT_VTX3, 1, true},
    {"u_CB_cHighlights", EVXGLVF_U_VEC3, VXGLVF_AT_VTX3, 2, true},
    {"u_preserve_luminosity", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsColorLevels[] = {
    {"u_Input_Black", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_Input_White", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_Input_Gamma", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_Output_Black", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_Output_White", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsColorLookupTable[] = {
    {"u_exposure", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_gamma", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"group", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, false},
    {"entry", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, false},
    {"Tex1", EVXGLVF_U_SAMPLER, VXGLVF_AT_SERVICE, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsColormap[] = {
    {"u_colormap_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_channel_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_exposure", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_show_color_bar", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_opacity", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_gamma", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsColorMonochrome[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsComicHalftone[] = {
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_coord_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_shape_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_density", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_opacity", EVXGLVF_U_INT, VXGLVF_AT_INT, 7, true},
    {"u_alpha_applied", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 6, true},
    {"u_shape_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 8, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsConcentratedLine02[] = {
    {"u_line_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_radius", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_alpha_applied", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsConcentratedLine[] = {
    {"u_line_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_radius", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_alpha_applied", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsConcentricCircle4[] = {
    {"u_circle_counts", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_blend_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_show_transparency", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_color3", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 2, true},
    {"u_color4", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 3, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsConfetti[] = {
    {"u_bokeh_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_bokeh_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_direction", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_air", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCrop4Points[] = {
    {"u_left_top", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_left_bottom", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 1, true},
    {"u_right_bottom", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 2, true},
    {"u_right_top", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 4, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCrop4PointsMask[] = {
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_left_top", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_left_bottom", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 1, true},
    {"u_right_bottom", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 2, true},
    {"u_right_top", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 3, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCropCircle[] = {
    {"u_feather", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_center", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_rect_size", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCropCircleMask[] = {
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_line_thickness", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCropRect[] = {
    {"u_line_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_curvature", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_show_border", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_center_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_center_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCropRectMask[] = {
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_curvature", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_rotate_angle", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCropRoundedRectMask[] = {
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_line_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_rotate_angle", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_curvature", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 2, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCropScale[] = {
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_crop_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_preview", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCropStarMask[] = {
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_vertex_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_line_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_curvature", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true},
    {"u_indent", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 6, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCrosshatch[] = {
    {"u_channel", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_line_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_density", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_opacity", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_use_color", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCRTTurnOff[] = {
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_out_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCube[] = {
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_cube_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_speed_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_speed_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_speed_z", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_offset_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"u_offset_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 7, true},
    {"u_offset_z", EVXGLVF_U_INT, VXGLVF_AT_INT, 8, true},
    {"u_show_border", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 9, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsCylinder[] = {
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_speed_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_speed_z", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_offset_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_offset_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"u_offset_z", EVXGLVF_U_INT, VXGLVF_AT_INT, 7, true},
    {"u_cylinder_height", EVXGLVF_U_INT, VXGLVF_AT_INT, 8, true},
    {"u_cylinder_radius", EVXGLVF_U_INT, VXGLVF_AT_INT, 9, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsDeLogo[] = {
    {"u_mix_lr", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_mix_tb", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsDeNoise02[] = {
    {"u_redius", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsDeNoise[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 50, true},
    {"u_blur_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 51, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsDiagonalSlopeSliding01[] = {
    {"u_line_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_feather_pct", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_zoom_factor", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_ease_func_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_reverse_move_direction", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 6, true},
    {"u_double_line", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 7, true},
    {"u_alpha_applied", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 8, true},
    {"u_repeat", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 9, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsDiagonalSlopeSliding02[] = {
    {"u_line_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_feather_pct", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_light_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_ease_func_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_double_line", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 6, true},
    {"u_alpha_applied", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 7, true},
    {"u_repeat", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 8, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_start_offset", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsDiagonalSlopeSliding03[] = {
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_color_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_alpha_applied", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_repeat", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_start_offset", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsDirectionalBlur[] = {
    {"u_angle", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_intensity", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsDoorway[] = {
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_space_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_enter_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_out_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsDropShadow[] = {
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_blur_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsDuotone[] = {
    {"u_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_softness", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsEmboss01[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_light_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_blend_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsEmboss02[] = {
    {"u_light_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_edge_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_custom_color", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_blend_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsExplosiveTurbulentNoise[] = {
    {"u_scale", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_persistence", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_brightness", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_contrast", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_exposure", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_blend_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
// Shared by Exposure, Luminance.
constexpr STVXGLVF_UNIFORM_ROW kUniformsIntensity[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsFadeInFromColor[] = {
    {"u_no_color", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_enter_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsFadeOutToColor[] = {
    {"u_no_color", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_out_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsFallingDownBokeh[] = {
    {"u_bokeh_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_bokeh_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsFarNNear[] = {
    {"u_rect_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_pos_z", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_rotate_angle_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_rotate_angle_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true},
    {"u_rotate_angle_z", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 6, true},
    {"u_opacity", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 7, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsFillColor[] = {
    {"u_transparency_applied", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_opacity", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsFlame[] = {
    {"u_flame_height", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsFlip[] = {
    {"FlipType", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsFlipRoll[] = {
    {"u_roll_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_slide_amount", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_mirror", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true},
    {"u_use_blur", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_repeat", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_bounce", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_enter_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsFloatShape02[] = {
    {"u_particle_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_particle_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_particle_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_life_time", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_random_color_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_rotate_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"u_blur_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 7, true},
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 8, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 9, true},
    {"u_single_line", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 10, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsFloatShape[] = {
    {"u_particle_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_particle_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_random_color_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_blur_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_exposure", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_rotate_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"u_hovering", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 7, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_particle_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_gamma", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_spawn_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_x_pos", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_y_pos", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsFlyingPetals[] = {
    {"Tex1", EVXGLVF_U_SAMPLER, VXGLVF_AT_CTOR, 0, true},
    {"Tex2", EVXGLVF_U_SAMPLER, VXGLVF_AT_CTOR, 0, true},
    {"choice", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, false},
    {"choice2", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, false},
    {"u_petal_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_petal_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_direction", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_air", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsFractalNoise[] = {
    {"u_scale", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_contrast", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_brightness", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_evolution", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_blend_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"u_fractal_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"u_noise_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 7, true},
    {"u_overflow", EVXGLVF_U_INT, VXGLVF_AT_INT, 8, true},
    {"u_transform_scale_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 9, true},
    {"u_transform_scale_height", EVXGLVF_U_INT, VXGLVF_AT_INT, 10, true},
    {"u_random_seed", EVXGLVF_U_INT, VXGLVF_AT_INT, 11, true},
    {"u_evolution_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 12, true},
    {"u_opacity", EVXGLVF_U_INT, VXGLVF_AT_INT, 13, true},
    {"u_moving_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 14, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_complexity", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_transform_offset_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_transform_offset_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsGarland01[] = {
    {"u_random_color_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_blinking_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_animated", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsGauss[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_color3", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 2, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsGlitch01[] = {
    {"u_interval", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsGlitch02[] = {
    {"u_interval", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_show_vignette", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_show_scan_line", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_horiz_scatter", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsGlitch03[] = {
    {"u_interval", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_rgb_split", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_vertical", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsGlitch04[] = {
    {"u_interval", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_show_noise", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_show_scan_line", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsGlow[] = {
    {"u_glow_radius", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_glow_feather", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_glow_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_Input_White", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsGradationRect[] = {
    {"u_thickness", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_opacity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_feather", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsGrayscale[] = {
    {"u_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsGridFlipFade[] = {
    {"u_grid_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_fade", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_enter_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_out_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsGrungeVignette[] = {
    {"choice", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, false},
    {"u_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_softness", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"Tex1", EVXGLVF_U_SAMPLER, VXGLVF_AT_SERVICE, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsHalftone[] = {
    {"u_intentisy", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_dotSize", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_gray", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_alpha_applied", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
// Shared by Halo02, Halo.
constexpr STVXGLVF_UNIFORM_ROW kUniformsHalo02Shared[] = {
    {"choice", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, false},
    {"u_outer_radius", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_inner_radius", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_feather", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_peak_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 7, true},
    {"u_use_ellipse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 8, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"Tex1", EVXGLVF_U_SAMPLER, VXGLVF_AT_SERVICE, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsHeartBeat[] = {
    {"u_frequency", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_amplitude", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_heart_beat", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsHueSaturationBrightness[] = {
    {"u_hue", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_saturation", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_lightness", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsImpasto[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_emboss_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
// Shared by InkSplatter, PerlinWaterColor.
constexpr STVXGLVF_UNIFORM_ROW kUniformsInkSplatterShared[] = {
    {"u_center1_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_center1_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_max_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_color_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_use_color", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsInnerGlow[] = {
    {"u_glow_radius", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_glow_feather", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_Input_White", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_opacity", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_color_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsInvert[] = {
    {"u_gray", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsIsolate[] = {
    {"u_hue", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_hue_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_invert_area", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_show_color_bar", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsIsolateMask[] = {
    {"u_hue", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_hue_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_invert_area", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_show_color_bar", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_transparency", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_feather", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsJigsawPuzzle[] = {
    {"u_density", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_angle", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_intensity", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsLetterBox[] = {
    {"u_top_margin", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_bottom_margin", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_left_margin", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_right_margin", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_opacity", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_stretching", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsLiftGainGamma[] = {
    {"u_lift", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_gain", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_gamma", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsLightLeak[] = {
    {"u_scale", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_contrast", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_brightness", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_light_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_evolution", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_blend_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 6, true},
    {"u_random_color", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 7, true},
    {"u_fractal_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 8, true},
    {"u_noise_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 9, true},
    {"u_overflow", EVXGLVF_U_INT, VXGLVF_AT_INT, 10, true},
    {"u_transform_scale_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 11, true},
    {"u_transform_scale_height", EVXGLVF_U_INT, VXGLVF_AT_INT, 12, true},
    {"u_random_seed", EVXGLVF_U_INT, VXGLVF_AT_INT, 13, true},
    {"u_evolution_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 14, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_complexity", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsMagicParticles[] = {
    {"u_particle_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_particle_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_particle_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_random_color_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_rotate_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_blur_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 7, true},
    {"u_gravity", EVXGLVF_U_INT, VXGLVF_AT_INT, 8, true},
    {"u_spread_factor", EVXGLVF_U_INT, VXGLVF_AT_INT, 9, true},
    {"u_flickering", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 10, true},
    {"u_random_size", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 11, true},
    {"u_repeat", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 12, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsMagnifyingGlass[] = {
    {"u_lens_height", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsMakeBorder[] = {
    {"u_border_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_smooth_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_smooth_border", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsMirror[] = {
    {"u_MirrorType", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsMosaic[] = {
    {"u_pixel_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsMultiLevelThreshold[] = {
    {"u_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_blend_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsNeon01[] = {
    {"u_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_show_org", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsNeon02[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_show_org", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsNoiseFade[] = {
    {"u_continuous_noise", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_without_noise", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_enter_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_out_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsNoiseFilmGrain[] = {
    {"u_blend_mode", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_opacity", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsNoiseVignette[] = {
    {"u_thickness", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_grunge_scale", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsOldTV[] = {
    {"u_old_screen_aspect", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_gray", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true},
    {"u_vscan", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_desync", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_scan_line", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_black_bg", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"u_row_resolution", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 6, true},
    {"u_vignette", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 7, true},
    {"u_wobble", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 8, true},
    {"u_ghost", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 9, true},
    {"u_border", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 10, true},
    {"u_after_image", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 11, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsOldVideo[] = {
    {"u_light_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_frequency", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_gray", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_shake", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_flicker", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_blotches", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"u_grain", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 6, true},
    {"u_show_vignette", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 7, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsOutFocus[] = {
    {"u_focus_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_blur_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_show_border", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsOverlap[] = {
    {"u_bg_zoom", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_shadow_offset", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_bg_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 9, true},
    {"u_bg_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 10, true},
    {"u_brightness", EVXGLVF_U_INT, VXGLVF_AT_INT, 11, true},
    {"u_contrast", EVXGLVF_U_INT, VXGLVF_AT_INT, 12, true},
    {"u_gray", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"u_blur", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 6, true},
    {"u_shadow", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 7, true},
    {"u_use_shadow_feather", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 8, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsOverlay2ColorLinear[] = {
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_midpoint", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_brightness", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_contrast", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_blend_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsOverlay2ColorRadial[] = {
    {"u_center_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_center_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_radius", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_feather", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_brightness", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_contrast", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_blend_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsOverlay3ColorLinear[] = {
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_position1", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_position2", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_vibrance", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_saturation", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_blend_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_color3", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 2, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsOverlay3ColorRadial[] = {
    {"u_center1_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_center1_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_radius1", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_feather1", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_center2_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_center2_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_radius2", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"u_feather2", EVXGLVF_U_INT, VXGLVF_AT_INT, 7, true},
    {"u_center3_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 8, true},
    {"u_center3_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 9, true},
    {"u_radius3", EVXGLVF_U_INT, VXGLVF_AT_INT, 10, true},
    {"u_feather3", EVXGLVF_U_INT, VXGLVF_AT_INT, 11, true},
    {"u_blend_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 12, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_color3", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 2, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsPageCurl[] = {
    {"u_black_bg", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_radius", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_left_bottom", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_right_bottom", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 2, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsPagePeel[] = {
    {"u_black_bg", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_left_top", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_left_bottom", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 1, true},
    {"u_right_bottom", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 2, true},
    {"u_right_top", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 4, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsPassBy01[] = {
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_vignette_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_density", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_bokeh_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsPassingBokeh[] = {
    {"u_bokeh_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_bokeh_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_flicker", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsPendulum[] = {
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_rotate_amount", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_wobble", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsPerspective4Pos[] = {
    {"u_feather", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_left_top", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_left_bottom", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 1, true},
    {"u_right_bottom", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 2, true},
    {"u_right_top", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 4, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsPIPAspect[] = {
    {"u_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_show_border", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsPIP[] = {
    {"u_zoom", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_thickness", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_texture_center_offset_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_texture_center_offset_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsPosterize[] = {
    {"u_level", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsRadial[] = {
    {"u_ray_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_star_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_brightness", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_contrast", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"u_exposure", EVXGLVF_U_INT, VXGLVF_AT_INT, 7, true},
    {"u_alpha_applied", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 8, true},
    {"u_apply_to_white_bg", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 9, true},
    {"u_gamma", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsRain01[] = {
    {"u_rain_amount", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_fog", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_fog_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_lightning", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_lightning_interval", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsRain02[] = {
    {"u_rain_amount", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_fog", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_fog_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_lightning", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_lightning_interval", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsRainDrops[] = {
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_rain_drop_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsRectCircleMask[] = {
    {"u_shape_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_effect_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_show_border", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsRGBNoise[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_alpha_applied", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsRisingBokeh01[] = {
    {"u_bokeh_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_bokeh_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsRisingBokeh02[] = {
    {"u_bubble_amount", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_bubble_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_cell_attr1", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_cell_attr2", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_cell_attr3", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsRotoscope[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_delicacy", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsRoughenEdge[] = {
    {"u_edge_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_thickness", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_scale", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsSaturation[] = {
    {"Level", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsScanLine[] = {
    {"u_line_gap", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsScatter[] = {
    {"u_grain_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_radius", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_randomness", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsScreenFlicker[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_show_transparency", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsSepia[] = {
    {"u_U", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_V", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShake02[] = {
    {"u_freq_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_freq_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_offset", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShake[] = {
    {"u_frequency", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShockWave[] = {
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_repeat", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true},
    {"u_displacement", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_thickness", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsSkinTone[] = {
    {"u_use_hue", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_skin_tone", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_skin_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_skin_hue", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsSnow01[] = {
    {"u_snow_amount", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_fog_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_fog", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsSnow02[] = {
    {"u_snow_amount", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_snow_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_air", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_fog_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_fog", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 6, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsSpace01[] = {
    {"u_amount", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsSpace02[] = {
    {"u_amount", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_vignette", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_vignette_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_density", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsSparksFromFire[] = {
    {"u_sparks_amount", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_sparks_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsSphere[] = {
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_sphere_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_speed_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_speed_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_speed_z", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_offset_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"u_offset_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 7, true},
    {"u_offset_z", EVXGLVF_U_INT, VXGLVF_AT_INT, 8, true},
    {"u_lighting", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 9, true},
    {"u_light_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 10, true},
    {"u_light_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 11, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsSpurtingHeart[] = {
    {"u_particle_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_particle_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_particle_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_major_radius", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_random_color_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_rotate_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"u_blur_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 7, true},
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 8, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 9, true},
    {"u_hovering", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 10, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsStretch[] = {
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_offset", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_mirror", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_horizontal", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsStretchingFade[] = {
    {"u_dir_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_fade", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_enter_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_out_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true}};
// Shared by Stripes01, Stripes02.
constexpr STVXGLVF_UNIFORM_ROW kUniformsStripes01Shared[] = {
    {"u_stripe_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_radius", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsSwirlFade[] = {
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_enter_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_out_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTint[] = {
    {"u_tint_amount", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTonemap[] = {
    {"u_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_saturation", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_lift", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_gain", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_vibrance", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_white_point", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_exposure", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_gamma", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsToning[] = {
    {"u_sharpen_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_saturation", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_Input_Black", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_Input_White", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_vibrance", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_blur_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_white_point", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_exposure", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_gamma", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_bloom_intensity", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsToyCamera[] = {
    {"u_blur_amount", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_light_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_height", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_center_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTransform[] = {
    {"rotation", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, false},
    {"scale", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, false},
    {"Opacity", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"position", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, false}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTransparentScreen[] = {
    {"u_slope_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_offset", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_zoom_factor", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_center_x_pos", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_center_y_pos", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_show_line", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"u_thickness", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTravelingMist[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_luminance", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTrembling[] = {
    {"u_bokeh_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_bokeh_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_flickering_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_vignette", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTrimPath2StrokeRect[] = {
    {"u_line_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_start_pos1", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_end_pos1", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_start_pos2", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_end_pos2", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_stroke_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_center_x_pos", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_center_y_pos", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_rotate_angle", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTrimPathCircle[] = {
    {"u_line_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_start_pos1", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_end_pos1", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_rotate_angle", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTrimPathLine[] = {
    {"u_start_pos1", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_end_pos1", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_center_x_pos", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_center_y_pos", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_rotate_angle", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTritone[] = {
    {"u_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_max_white_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_max_black_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_color3", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 2, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTurbulentDisplace[] = {
    {"u_wrap", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_horizontal", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true},
    {"u_vertical", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_stop_motion", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_random_seed", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_amount", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_speed", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTVNoise[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_noise_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_glitch", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_alpha_applied", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsUFO[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsUnderWater01[] = {
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsUnderWater02[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsUnmult02[] = {
    {"u_brightness", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_contrast", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_softness", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_remove_white", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsVibrance[] = {
    {"u_vibrance", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_saturation", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsVideoWall01[] = {
    {"u_tile_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_flat_pannel", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsVideoWall02[] = {
    {"u_tile_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsVignetteCircle[] = {
    {"u_radius", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_blur_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_use_ellipse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsWarhol[] = {
    {"u_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_single", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true},
    {"u_index", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_transparency_applied", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_color3", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 2, true},
    {"u_color4", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 3, true},
    {"u_color5", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 4, true},
    {"u_color6", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 5, true},
    {"u_color7", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 6, true},
    {"u_color8", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 7, true},
    {"u_color9", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 8, true},
    {"u_color10", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 9, true},
    {"u_color11", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 10, true},
    {"u_color12", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 11, true},
    {"u_color13", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 12, true},
    {"u_color14", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 13, true},
    {"u_color15", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 14, true},
    {"u_color16", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 15, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsWaterReflection[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_frequency", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_amplitude", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_position", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsWave01[] = {
    {"u_amplitude", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_offset", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_vertical", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 6, true},
    {"u_fixed_end", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 7, true},
    {"u_wobble", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 8, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_frequence", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsWave02[] = {
    {"u_amplitude", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_rect_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_vertical", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 6, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_frequence", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsWavelet[] = {
    {"u_windy_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_amplitude", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_wrap", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsWavingFlag01[] = {
    {"u_windy_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_rect_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_vertical", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_animated", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsWavingFlag02[] = {
    {"u_windy_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_rect_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_vertical", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_animated", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"u_amplitude", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsWhiteBalance02[] = {
    {"u_color_pick_mode", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_WB_tint_Q", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_WB_tint_I", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_contrast", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsWhiteBalance[] = {
    {"u_kelvin_temp", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_WB_tint_Q", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_WB_tint_I", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_contrast", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_temperature_intensity", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsWiggle[] = {
    {"u_wiggle_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_repeat", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_enter_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsZoomRect[] = {
    {"u_zoom", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_fixed_pos_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_shape_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_show_border", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBlendPhotoshop[] = {
    {"u_blend_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRAlphaLumaMatte[] = {
    {"u_matt_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true}};
// Shared by TRBlindBand03, TRCoverTo, TRDirectionalWarpTo, TRDoomScreen, TRDoorway, TREllipseOpenClose, TRFadeTo, TRFlyingSharpLines, TRLuminanceMelt, TRMorph, TRPixelate, TRPullTo02, TRPullTo, TRSimpleZoom, TRSplitShift, TRSpreadAndShrink, TRWipe2WayDiagonal, TRWipeBowTie, TRWipeCircle, TRWipeGentlyTo, TRWipePinWheel.
constexpr STVXGLVF_UNIFORM_ROW kUniformsReverseDirectionTypeProgress[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
// Shared by TRBlindCollect01, TRCircleOpenClose, TRComplexZoom, TRCubeRotate, TRDiamondOpenClose, TRFastShift, TRFishEye, TRHeartOpenClose, TRRotate, TRSprinkle, TRSwapRotate.
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRBlindCollect01Shared[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRDisplacementMap[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_h_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_v_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_wrap", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRFade[] = {
    {"AMix", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"BMix", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true}};
// Shared by TRPushNSpreadTo, TRWipeTo.
constexpr STVXGLVF_UNIFORM_ROW kUniformsReverseProgressDirectionType[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_direction_type", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBG2ColorCircle[] = {
    {"u_center_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_center_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_radius", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_feather", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBG2ColorLinear[] = {
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_midpoint", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_brightness", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_contrast", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBG3ColorLinear[] = {
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_position1", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_position2", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_vibrance", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_saturation", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_color3", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 2, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBG3ColorRadial[] = {
    {"u_center1_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_center1_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_radius1", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_feather1", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_center2_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_center2_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_radius2", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"u_feather2", EVXGLVF_U_INT, VXGLVF_AT_INT, 7, true},
    {"u_center3_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 8, true},
    {"u_center3_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 9, true},
    {"u_radius3", EVXGLVF_U_INT, VXGLVF_AT_INT, 10, true},
    {"u_feather3", EVXGLVF_U_INT, VXGLVF_AT_INT, 11, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_color3", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 2, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBG4ColorLinear[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_color3", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 2, true},
    {"u_color4", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 3, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBG4ColorRadial[] = {
    {"u_center1_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_center1_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_radius1", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_feather1", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_center2_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_center2_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_radius2", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"u_feather2", EVXGLVF_U_INT, VXGLVF_AT_INT, 7, true},
    {"u_center3_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 8, true},
    {"u_center3_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 9, true},
    {"u_radius3", EVXGLVF_U_INT, VXGLVF_AT_INT, 10, true},
    {"u_feather3", EVXGLVF_U_INT, VXGLVF_AT_INT, 11, true},
    {"u_center4_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 12, true},
    {"u_center4_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 13, true},
    {"u_radius4", EVXGLVF_U_INT, VXGLVF_AT_INT, 14, true},
    {"u_feather4", EVXGLVF_U_INT, VXGLVF_AT_INT, 15, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_color3", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 2, true},
    {"u_color4", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBG5ColorLinear[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_color3", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 2, true},
    {"u_color4", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 3, true},
    {"u_color5", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 4, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGChessMarble[] = {
    {"u_density", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_offset", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_crack_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_use_tile", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGClay[] = {
    {"u_max_height", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_offset", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_zoom", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_brightness", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_contrast", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGColorChecker[] = {
    {"u_line_thickness", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGDiagonalStripe[] = {
    {"u_gap", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_reverse_movement", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
// Shared by BGDuotoneTexture, BGGrungeTexture, BGMarble.
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGDuotoneTextureShared[] = {
    {"Tex1", EVXGLVF_U_SAMPLER, VXGLVF_AT_CTOR, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_softness", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"choice", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, false}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGGrass[] = {
    {"u_amount", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGHeart[] = {
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGLooseningPaints[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_complexity", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_colormap_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGMonoColor[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_opacity", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGNoiseEmboss[] = {
    {"u_scale", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_strength", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_brightness", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_contrast", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGPastel[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_offset", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGRainbow01[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_offset", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_center_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_center_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGRainbow02[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_offset", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_direction", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGSMPTEColorBar01[] = {
    {"u_smpte_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_original_color", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGStarNest01[] = {
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_show_cloud", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true},
    {"u_exposure", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGStarNest02[] = {
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_exposure", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGStarNest03[] = {
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_zoom", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_exposure", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGSunsetCloud[] = {
    {"u_sun_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_sun_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_density", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_brightness", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGTileBackground[] = {
    {"Tex1", EVXGLVF_U_SAMPLER, VXGLVF_AT_CTOR, 0, true},
    {"u_tile_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"choice", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, false}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGWeaving[] = {
    {"u_density", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_line_gap", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGWoodTexture01[] = {
    {"u_hue", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_plank_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_annual_ring", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_knob_strength", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_vertical", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_softness", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGWoodTexture02[] = {
    {"u_hue", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_plank_amount", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_tile_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGZigzagWaveDot[] = {
    {"u_pattern_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_pattern_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_reverse_movement", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeAnalogClock[] = {
    {"u_Hour", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_Minute", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_Seconds", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_transparency", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_show_seconds_hand", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_color3", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 2, true},
    {"u_color4", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 3, true},
    {"u_color5", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 4, true},
    {"current_time", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, false},
    {"time_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, false}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeCircle[] = {
    {"u_line_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_rotate_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_ease_func_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_enter_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_out_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeCustomRect[] = {
    {"u_transparency", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_line_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_opacity", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_left_top", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_left_bottom", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 1, true},
    {"u_right_bottom", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 2, true},
    {"u_right_top", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 4, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeDigitalClock[] = {
    {"u_Hour", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_Minute", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_Second", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_italic", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_24Hour", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_flowing_color", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_center_pos", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 1, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"current_time", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, false},
    {"time_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 7, false}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeDigitalDate[] = {
    {"u_Year", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_Month", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_Day", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_date_format", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_italic", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_flowing_color", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_center_pos", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 1, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
// Shared by ShapeDigitalTimer01, ShapeDigitalTimer02.
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeDigitalTimer01Shared[] = {
    {"u_Hour", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_Minute", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_Second", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_italic", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_flowing_color", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_show_millisecond", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 5, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_center_pos", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 1, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeDoubleLine01[] = {
    {"u_rotate_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_ease_func_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_header_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_enter_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true},
    {"u_out_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 6, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeDoubleLine02[] = {
    {"u_rotate_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_ease_func_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_header_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_enter_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true},
    {"u_out_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 6, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeFlower01[] = {
    {"u_vertex_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_indent", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_opacity", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeFlower02[] = {
    {"u_vertex_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_indent", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_opacity", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeLine[] = {
    {"u_rotate_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_ease_func_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_center_x_pos", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_center_y_pos", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_enter_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true},
    {"u_out_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 6, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeLoading01[] = {
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeLoading02[] = {
    {"u_thickness", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeMaskBlur[] = {
    {"u_shape_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_blur_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_invert", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"u_feather", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_effect_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_angle", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeOpticalFlares[] = {
    {"u_flare_head_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_color_preset_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_flare_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_ray_height", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_head_rotate_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 5, true},
    {"u_head_animate_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 6, true},
    {"u_flickering_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 7, true},
    {"u_tail_length", EVXGLVF_U_INT, VXGLVF_AT_INT, 8, true},
    {"u_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 9, true},
    {"u_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 10, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapePieChart[] = {
    {"u_animated", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_show_chart", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true},
    {"u_value1", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_value2", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_value3", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_value4", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_value5", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_value6", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true},
    {"u_value7", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 6, true},
    {"u_value8", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 7, true},
    {"u_value9", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 8, true},
    {"u_value10", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 9, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_outer_radius", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 10, true},
    {"u_inner_radius", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 11, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 12, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 13, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 14, true},
    {"u_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 15, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_color3", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 2, true},
    {"u_color4", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 3, true},
    {"u_color5", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 4, true},
    {"u_color6", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 5, true},
    {"u_color7", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 6, true},
    {"u_color8", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 7, true},
    {"u_color9", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 8, true},
    {"u_color10", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 9, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeProgressBar[] = {
    {"u_max_value", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_show_border", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_bar_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_bar_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeProgressBar02[] = {
    {"u_show_border", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_bar_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_bar_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeProgressCircle[] = {
    {"u_gauge_max_value", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_show_value_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_animated", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_gauge_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"Tex1", EVXGLVF_U_SAMPLER, VXGLVF_AT_SERVICE, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeRect[] = {
    {"u_stroke_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_line_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_rotate_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_ease_func_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_rect_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_rect_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_enter_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 6, true},
    {"u_out_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 7, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeRoundedRect[] = {
    {"u_transparency", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_height", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_rotate_angle", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_line_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true},
    {"u_opacity", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 6, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"u_curvature", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 2, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeSparkCircle[] = {
    {"u_ease_func_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_inner_line_delay_pct", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_show_last", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 2, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeSparkLine[] = {
    {"u_line_thickness", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_line_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_inner_line_delay_pct", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_ease_func_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_NONE, 0, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeStar01[] = {
    {"u_vertex_count", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_transparency", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 1, true},
    {"u_size", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_pos_x", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_pos_y", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 2, true},
    {"u_curvature", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 3, true},
    {"u_indent", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 4, true},
    {"u_line_width", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 5, true},
    {"u_opacity", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 6, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true}};

// Picture tables and textures.
constexpr int16_t kPicturesBumpMappingGrunge02Tex1[] = {182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 224, 225, 226, 227, 228};
constexpr int16_t kPicturesBumpMappingGrungeTex1[] = {182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 224, 225, 219, 220, 221};
constexpr int16_t kPicturesBumpMappingSeamlessTex1[] = {296, 266, 270, 271, 298, 272, 273, 294, 295, 299, 300, 285, 287, 288, 289, 290, 291, 301, 302, 304};
constexpr int16_t kPicturesFlyingPetalsTex1[] = {259, 260, 261, 253, 254, 255, 250, 251, 252, 256, 257, 258, 262, 263, 264};
constexpr int16_t kPicturesFlyingPetalsTex2[] = {259, 260, 261, 253, 254, 255, 250, 251, 252, 256, 257, 258, 262, 263, 264};
constexpr int16_t kPicturesGrungeVignetteTex1[] = {382, 383, 384, 385, 386, 387};
constexpr int16_t kPicturesHalo02Tex1[] = {326, 327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341, 342, 343, 344, 345};
constexpr int16_t kPicturesHaloTex1[] = {326, 327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341, 342, 343, 344, 345};
constexpr int16_t kPicturesBGDuotoneTextureTex1[] = {352, 353, 354, 355, 356, 357, 358, 359, 360, 361, 362, 363, 364, 365, 366, 367, 368, 369, 370, 371, 372, 373, 374, 375, 376, 377, 378, 379, 380, 381};
constexpr int16_t kPicturesBGGrungeTextureTex1[] = {182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 224, 225, 226, 227, 228};
constexpr int16_t kPicturesBGMarbleTex1[] = {347, 348, 349, 350, 351};
constexpr int16_t kPicturesBGTileBackgroundTex1[] = {285, 284, 300, 270, 271, 298, 265, 266, 299, 288, 289, 290, 291, 301, 272, 273, 294, 295, 276, 277, 278, 267, 268, 269, 303, 274, 275, 296, 302, 304, 286, 287, 297, 279, 280, 281, 282, 283, 292, 293};
constexpr int16_t kPicturesShapeProgressCircleTex1[] = {346};
constexpr STVXGLVF_TEXTURE_ROW kTexturesBumpMappingGrunge02[] = {{"Tex1", "choice", kPicturesBumpMappingGrunge02Tex1, 0, 1, 0xFFFFFFFFu}};
constexpr STVXGLVF_TEXTURE_ROW kTexturesBumpMappingGrunge[] = {{"Tex1", "choice", kPicturesBumpMappingGrungeTex1, 0, 1, 0xFFFFFFFFu}};
constexpr STVXGLVF_TEXTURE_ROW kTexturesBumpMappingSeamless[] = {{"Tex1", "choice", kPicturesBumpMappingSeamlessTex1, 0, 1, 0xFFFFFFFFu}};
constexpr STVXGLVF_TEXTURE_ROW kTexturesColorLookupTable[] = {{"Tex1", "group", {}, 0, 1, 0xFFFFFFFFu}};
constexpr STVXGLVF_TEXTURE_ROW kTexturesFlyingPetals[] = {{"Tex1", "choice", kPicturesFlyingPetalsTex1, 0, 0, 0u}, {"Tex2", "choice2", kPicturesFlyingPetalsTex2, 0, 0, 0u}};
constexpr STVXGLVF_TEXTURE_ROW kTexturesGrungeVignette[] = {{"Tex1", "choice", kPicturesGrungeVignetteTex1, 0, 1, 0u}};
constexpr STVXGLVF_TEXTURE_ROW kTexturesHalo02[] = {{"Tex1", "choice", kPicturesHalo02Tex1, 1, 1, 0xFFFFFFFFu}};
constexpr STVXGLVF_TEXTURE_ROW kTexturesHalo[] = {{"Tex1", "choice", kPicturesHaloTex1, 1, 1, 0xFFFFFFFFu}};
constexpr STVXGLVF_TEXTURE_ROW kTexturesBGDuotoneTexture[] = {{"Tex1", "choice", kPicturesBGDuotoneTextureTex1, 0, 1, 0xFFFFFFFFu}};
constexpr STVXGLVF_TEXTURE_ROW kTexturesBGGrungeTexture[] = {{"Tex1", "choice", kPicturesBGGrungeTextureTex1, 0, 1, 0xFFFFFFFFu}};
constexpr STVXGLVF_TEXTURE_ROW kTexturesBGMarble[] = {{"Tex1", "choice", kPicturesBGMarbleTex1, 0, 1, 0xFFFFFFFFu}};
constexpr STVXGLVF_TEXTURE_ROW kTexturesBGTileBackground[] = {{"Tex1", "choice", kPicturesBGTileBackgroundTex1, 0, 0, 0xFFFFFFFFu}};
constexpr STVXGLVF_TEXTURE_ROW kTexturesShapeProgressCircle[] = {{"Tex1", nullptr, kPicturesShapeProgressCircleTex1, 1, 0, 0u}};

// What the filter services set at init and read per frame.
using D = STVXGLVF_FILTER_DEFAULT;
using R = STVXGLVF_FILTER_READ;

constexpr D kDefaultsBeautify01[] = {{"offset.x", 50}, {"offset.y", 50}};
// Shared by Beautify02, Blur, Emboss03, Sharpen.
constexpr D kDefaultsIntensity[] = {{"intensity", 50}};
constexpr D kDefaultsBezierWarp[] = {{"direction.type", 0}, {"Prop.Left.Pos.Y", 60, true}, {"Prop.Right.Pos.Y", 60, true}, {"height", 80, true}};
constexpr D kDefaultsBillboard[] = {{"size", 20}};
constexpr D kDefaultsBlinking01[] = {{"speed", 5}, {"intensity", 5}, {"Alpha.Applied", 1}, {"Transparency.Applied", 0}};
constexpr D kDefaultsBlinking02[] = {{"speed", 5}, {"intensity", 5}};
constexpr D kDefaultsBloom[] = {{"intensity", 20}, {"saturation", 50}};
constexpr D kDefaultsBlurCollects[] = {{"type", 0}, {"intensity", 50}, {"pos_x", 0}, {"pos_y", 0}};
constexpr D kDefaultsBokehBlur[] = {{"animated", 0}, {"speed", 20}, {"intensity", 20, true}};
constexpr D kDefaultsBrightness[] = {{"ivalue", 0, true}};
// Shared by BrightnessNContrast, Unmult.
constexpr D kDefaultsBrightnessContrast[] = {{"brightness", 0}, {"contrast", 0}};
constexpr D kDefaultsBrilliant[] = {{"count", 50}, {"size", 5}, {"speed", 5}, {"intensity", 100}, {"Color1", 8266522}, {"Color2", 1540085}};
constexpr D kDefaultsBumpMappingGrunge[] = {{"type", 1}, {"intensity", 50}, {"RotateAngle", 0}, {"pos_x", 50}, {"pos_y", 50}};
constexpr D kDefaultsBumpMappingGrunge02[] = {{"type", 1}, {"intensity", 50}, {"threshold", 50}, {"softness", 100}, {"opacity", 100}, {"invert", 0}, {"Color1", 16777215}, {"Color2", 0}};
constexpr D kDefaultsBumpMappingSeamless[] = {{"type", 1}, {"count", 5}, {"intensity", 50}, {"RotateAngle", 0}, {"pos_x", 50}, {"pos_y", 50}};
constexpr D kDefaultsCartoon01[] = {{"intensity", 50}, {"intensity_02", 50}, {"Input.Gamma", 1, true}};
constexpr D kDefaultsCartoon02[] = {{"intensity", 30}, {"intensity_02", 80}};
constexpr D kDefaultsCartoon03[] = {{"intensity", 50}, {"intensity_02", 70}, {"size", 20}, {"Alpha.Applied", 0}, {"Line.Color.Intensity", 50}};
constexpr D kDefaultsCartoon04[] = {{"level", 30}};
constexpr D kDefaultsCartoonEdge[] = {{"intensity", 30}, {"intensity_02", 60}, {"Line.Color.Intensity", 50}};
constexpr D kDefaultsCheckerboardFade[] = {{"size", 80}, {"bShow", 0}, {"enter.effect.duration", 1, true}, {"out.effect.duration", 1, true}};
constexpr D kDefaultsChromakey01[] = {{"size", 1000}, {"min.distance", 50, true}, {"max.distance", 10, true}, {"Color.Pick.Mode", 0}, {"Color1", 65280}};
constexpr D kDefaultsChromakey02[] = {{"size", 1000}, {"threshold", 200}, {"Color.Pick.Mode", 0}, {"Color1", 65280}};
constexpr D kDefaultsCircularSector[] = {{"pos_x", 0.218, true}, {"pos_y", 0, true}, {"size", 1, true}, {"RotateAngle", -150, true}, {"Prop.Arc.Length", 120, true}, {"radius_2", 30, true}, {"flip", 0}};
constexpr D kDefaultsColorama[] = {{"count", 9}, {"Channel", 0}, {"invert", 0}, {"bShow", 1}, {"opacity", 100}, {"value.01", 0}, {"value.02", 13}, {"value.03", 25}, {"value.04", 38}, {"value.05", 50}, {"value.06", 63}, {"value.07", 75}, {"value.08", 88}, {"value.09", 100}, {"value.10", 100}, {"Color1", 8849421}, {"Color2", 10552139}, {"Color3", 11010941}, {"Color4", 9839272}, {"Color5", 7947979}, {"Color6", 6122469}, {"Color7", 4297976}, {"Color8", 2671613}, {"Color9", 2226672}, {"Color10", 12582396}};
constexpr D kDefaultsColorBalance[] = {{"shadows.r", 0}, {"shadows.g", 0}, {"shadows.b", 0}, {"midtones.r", 0}, {"midtones.g", 0}, {"midtones.b", 0}, {"highlights.r", 0}, {"highlights.g", 0}, {"highlights.b", 0}, {"Preserve.Luminosity", 1}};
constexpr D kDefaultsColorLevels[] = {{"Input.Black", 0}, {"Input.White", 255}, {"Input.Gamma", 1, true}, {"Output.Black", 0}, {"Output.White", 255}};
constexpr D kDefaultsColorLookupTable[] = {{"exposure", 0}, {"group.type", 0}, {"sub.type", 0}, {"Input.Gamma", 1, true}};
constexpr D kDefaultsColormap[] = {{"type", 0}, {"Channel", 0}, {"exposure", 0}, {"invert", 0}, {"bShow", 1}, {"opacity", 100}, {"Input.Gamma", 1, true}};
constexpr D kDefaultsColorMonochrome[] = {{"intensity", 100}, {"Color1", 11181951}};
constexpr D kDefaultsComicHalftone[] = {{"pos_x", 0}, {"pos_y", 0}, {"type", 1}, {"type_02", 1}, {"density", 40}, {"RotateAngle", 0}, {"opacity", 100}, {"Alpha.Applied", 0}, {"Shape.Size", 100}, {"Color1", 39167}};
constexpr D kDefaultsConcentratedLine[] = {{"LineWidth", 5}, {"radius", 70}, {"speed", 5}, {"Alpha.Applied", 0}, {"Color1", 16777215}};
constexpr D kDefaultsConcentricCircle4[] = {{"count", 4}, {"Color.Blend.Type", 8}, {"bShow", 1}, {"enter.effect.duration", 1, true}, {"Color1", 15392384}, {"Color2", 5093375}, {"Color3", 5395199}, {"Color4", 1842359}};
constexpr D kDefaultsCrop4PointsMask[] = {{"invert", 0}};
// Shared by CropCircle, Perspective4Pos.
constexpr D kDefaultsFeather[] = {{"feather", 0}};
constexpr D kDefaultsCropCircleMask[] = {{"invert", 0}, {"direction.type", 8}, {"outline_thickness", 0}, {"Color1", 12315388}, {"Color2", 46584}};
constexpr D kDefaultsCropRect[] = {{"LineWidth", 10}, {"bShow", 0}, {"curvature", 0}, {"Color1", 16777215}};
constexpr D kDefaultsCropRectMask[] = {{"invert", 0}, {"RotateAngle", 0.0, true}, {"curvature", 0}};
constexpr D kDefaultsCropRoundedRectMask[] = {{"invert", 0}, {"direction.type", 8}, {"outline_thickness", 10.0, true}, {"RotateAngle", 0.0, true}, {"value.03", 100.0, true}, {"value.04", 100.0, true}, {"value.02", 100.0, true}, {"value.01", 100.0, true}, {"Color1", 12315388}, {"Color2", 46584}};
constexpr D kDefaultsCropScale[] = {{"pos_x", 0.25, true}, {"pos_y", 0.25, true}, {"size", 0.5, true}, {"bShow", 1}};
constexpr D kDefaultsCropStarMask[] = {{"invert", 0}, {"direction.type", 8}, {"Prop.Vertex.Count", 20}, {"outline_thickness", 0.0, true}, {"curvature", 0.0, true}, {"Prop.Indent", 20.0, true}, {"Color1", 12315388}, {"Color2", 46584}};
constexpr D kDefaultsCrosshatch[] = {{"Channel", 0}, {"LineWidth", 20}, {"density", 80}, {"opacity", 100}, {"use.color", 1}};
constexpr D kDefaultsCRTTurnOff[] = {{"out.effect.duration", 0.5, true}};
constexpr D kDefaultsCube[] = {{"pos_x", 0}, {"pos_y", 0}, {"size", 100}, {"speed.x", 20}, {"speed.y", 20}, {"speed.z", 20}, {"offset.x", -65}, {"offset.y", 30}, {"offset.z", 40}, {"bShow", 0}};
constexpr D kDefaultsCylinder[] = {{"pos_x", 0}, {"pos_y", 0}, {"speed.x", 20}, {"speed.y", 20}, {"speed.z", 50}, {"offset.x", 30}, {"offset.y", 85}, {"offset.z", 40}, {"height", 50}, {"radius", 50}};
constexpr D kDefaultsDeLogo[] = {{"Mix.Left.Right", 1}, {"Mix.Top.Bottom", 1}};
constexpr D kDefaultsDeNoise[] = {{"intensity", 80}, {"Blur.Intensity", 20}};
constexpr D kDefaultsDeNoise02[] = {{"radius", 25}};
constexpr D kDefaultsDiagonalslopesliding01[] = {{"diagonal.slope.sliding01.nLineWidth", 50}, {"diagonal.slope.sliding01.nAngle", 10}, {"diagonal.slope.sliding01.nFeatherPct", 1}, {"diagonal.slope.sliding01.nSpeed", 2}, {"diagonal.slope.sliding01.nZoomFactor", 140}, {"diagonal.slope.sliding01.nEaseFuncType", 4}, {"diagonal.slope.sliding01.bReverseMoveDirection", 0}, {"diagonal.slope.sliding01.bDoubleLine", 1}, {"diagonal.slope.sliding01.bAlphaApplied", 1}, {"repeat", 0}, {"Color1", 2388920}, {"Color2", 8421504}};
constexpr D kDefaultsDiagonalslopesliding02[] = {{"LineWidth", 50}, {"RotateAngle", 10}, {"feather", 100}, {"speed", 2}, {"intensity", 5}, {"ease.func.type", 4}, {"double", 0}, {"Alpha.Applied", 0}, {"repeat", 0}, {"offset", 0.0, true}, {"Color1", 16777215}};
constexpr D kDefaultsDiagonalslopesliding03[] = {{"direction.type", 1}, {"intensity", 5}, {"speed", 5}, {"Alpha.Applied", 0}, {"repeat", 0}, {"offset", 0.0, true}, {"Color1", 5232127}};
constexpr D kDefaultsDirectionalBlur[] = {{"RotateAngle", 0.0, true}, {"intensity", 50.0, true}};
constexpr D kDefaultsDoorway[] = {{"pos_x", 500}, {"width", 100}, {"enter.effect.duration", 1.0, true}, {"out.effect.duration", 1.0, true}};
constexpr D kDefaultsDropShadow[] = {{"intensity", 50}, {"pos_x", 200}, {"pos_y", 200}, {"Color1", 0}};
constexpr D kDefaultsDuotone[] = {{"threshold", 30}, {"softness", 70}, {"Color1", 3592703}, {"Color2", 6968616}};
constexpr D kDefaultsEmboss01[] = {{"intensity", 50}, {"invert", 0}, {"intensity_02", 50}, {"Color.Blend.Type", 0}, {"Color1", 15658734}};
constexpr D kDefaultsEmboss02[] = {{"intensity", 50}, {"intensity_02", 10}, {"use.color", 0}, {"Color.Blend.Type", 0}, {"Color1", 8434687}};
constexpr D kDefaultsExplosiveTurbulentNoise[] = {{"scale", 130}, {"Persistence", 10}, {"brightness", -21}, {"contrast", -2}, {"exposure", 44}, {"speed", 60}, {"Color.Blend.Type", 8}, {"Color1", 2250751}, {"Color2", 508415}};
constexpr D kDefaultsExposure[] = {{"exposure", 0}};
constexpr D kDefaultsFadeInFromColor[] = {{"No.Color", 0}, {"enter.effect.duration", 1.0, true}, {"Color1", 0}};
constexpr D kDefaultsFadeInToColor[] = {{"No.Color", 0}, {"out.effect.duration", 1.0, true}, {"Color1", 0}};
constexpr D kDefaultsFallingDownBokeh[] = {{"count", 100}, {"size", 10}, {"speed", 5}, {"intensity", 10}, {"Color1", 16777215}};
constexpr D kDefaultsFarandNear[] = {{"size", 1000.0, true}, {"pos_x", 0.0, true}, {"pos_y", 0.0, true}, {"pos_z", 0.0, true}, {"Rotage.Angle.X", 0.0, true}, {"Rotage.Angle.Y", 0.0, true}, {"Rotage.Angle.Z", 0.0, true}, {"opacity", 100.0, true}};
constexpr D kDefaultsFillColor[] = {{"opacity", 100}, {"Transparency.Applied", 0}, {"Color1", 0}, {"Color2", 16777215}};
constexpr D kDefaultsFlame[] = {{"height", 50}, {"speed", 2}, {"Color1", 2008319}};
constexpr D kDefaultsFlip[] = {{"flip", 0}};
constexpr D kDefaultsFlipRoll[] = {{"type", 1}, {"mirror", 1}, {"Use.Blur", 1}, {"amount", 3}, {"repeat", 0}, {"Bounce", 0}, {"enter.effect.duration", 1.0, true}};
constexpr D kDefaultsFlyingPetals[] = {{"type", 4}, {"type_02", 4}, {"count", 20}, {"size", 5}, {"speed", 2}, {"direction.type", 8}, {"air", 30}};
constexpr D kDefaultsFractalNoise[] = {{"scale", 100}, {"contrast", 100}, {"brightness", 0}, {"Evolution", 10}, {"Color.Blend.Type", 0}, {"invert", 0}, {"Fractal.Type", 0}, {"Noise.Type", 2}, {"Overflow.Type", 3}, {"Transform.Scale.Width", 100}, {"transform.scale.Height", 100}, {"Random.Seed", 0}, {"Evolution.Angle", 0}, {"opacity", 100}, {"speed", 10}, {"complexity", 5.0, true}, {"offset.x", 0.0, true}, {"offset.y", 0.0, true}, {"Color1", 16777215}, {"Color2", 0}};
constexpr D kDefaultsGarland01[] = {{"color.type", 1}, {"speed", 10}, {"animated", 0}, {"Color1", 255}, {"Color2", 3927039}};
constexpr D kDefaultsGauss[] = {{"intensity", 50}, {"speed", 5}, {"Color1", 3927039}, {"Color2", 16711680}, {"Color3", 4462591}};
constexpr D kDefaultsGlitch01[] = {{"interval", 1}, {"intensity", 60}};
constexpr D kDefaultsGlitch02[] = {{"interval", 1}, {"intensity", 30}, {"vignette", 1}, {"bShow", 1}, {"Horizontal.Scatter", 0}};
constexpr D kDefaultsGlitch03[] = {{"interval", 1}, {"intensity", 30}, {"speed", 50}, {"RGB.Split", 0}, {"vertical", 0}};
constexpr D kDefaultsGlitch04[] = {{"interval", 1}, {"intensity", 50}, {"bShow", 1}, {"Scan.Line", 1}};
constexpr D kDefaultsGlow[] = {{"radius", 20}, {"feather", 30}, {"type", 0}, {"Light.Intensity", 1}, {"Color1", 16777215}};
constexpr D kDefaultsGradationRect[] = {{"outline_thickness", 20}, {"outline_opacity", 100}, {"feather", 50}, {"direction.type", 8}, {"Color1", 0}, {"Color2", 0}};
constexpr D kDefaultsGrayscale[] = {{"type", 1}, {"intensity", 100}};
constexpr D kDefaultsGridFlipFade[] = {{"count", 10}, {"bShow", 0}, {"enter.effect.duration", 1.0, true}, {"out.effect.duration", 1.0, true}};
constexpr D kDefaultsGrungeVignette[] = {{"type", 1}, {"threshold", 0}, {"softness", 0}, {"Color1", 16777215}};
constexpr D kDefaultsHalftone[] = {{"intensity", 50}, {"size", 20}, {"gray", 1}, {"Alpha.Applied", 0}};
constexpr D kDefaultsHalo[] = {{"type", 1}, {"radius", 1000}, {"radius_2", 350}, {"feather", 80}, {"count", 1}, {"speed", 2}, {"pos_x", 500}, {"pos_y", 500}, {"ellipse", 0}};
constexpr D kDefaultsHalo02[] = {{"type", 13}, {"radius", 350}, {"radius_2", 150}, {"feather", 20}, {"count", 1}, {"speed", 2}, {"pos_x", 500}, {"pos_y", 500}, {"ellipse", 0}};
constexpr D kDefaultsHeartBeat[] = {{"frequency", 40}, {"amplitude", 10}, {"bShow", 1}, {"size", 100}};
constexpr D kDefaultsHueSaturationBrightness[] = {{"hue", 0}, {"saturation", 0}, {"brightness", 0}};
constexpr D kDefaultsImpasto[] = {{"intensity", 20}, {"intensity_02", 1}};
// Shared by InkSplatter, PerlinWaterColor.
constexpr D kDefaultsInkSplatterShared[] = {{"pos_x", 500}, {"pos_y", 500}, {"enter.effect.duration", 1}, {"size", 1000}, {"intensity", 100}, {"use.color", 0}, {"Color1", 0}};
constexpr D kDefaultsInnerGlow[] = {{"radius", 50}, {"feather", 50}, {"Light.Intensity", 1}, {"opacity", 75}, {"intensity_02", 90}, {"Color1", 16777215}};
constexpr D kDefaultsInvert[] = {{"gray", 0}};
constexpr D kDefaultsIsolate[] = {{"hue", 0}, {"width", 50}, {"invert", 0}, {"bShow", 1}};
constexpr D kDefaultsIsolateMask[] = {{"hue", 0}, {"width", 50}, {"invert", 0}, {"bShow", 1}, {"Transparency.Applied", 0}, {"feather", 0}};
constexpr D kDefaultsJigsawPuzzle[] = {{"density", 10}, {"RotateAngle", 0.0, true}, {"intensity", 50.0, true}};
constexpr D kDefaultsLeterBox[] = {{"margin.01", 100}, {"margin.02", 100}, {"margin.03", 0}, {"margin.04", 0}, {"outline_opacity", 100}, {"stretching", 0}, {"Color1", 0}};
constexpr D kDefaultsLiftGainGamma[] = {{"lift", 50}, {"gain", 50}, {"Input.Gamma", 1.0, true}};
constexpr D kDefaultsLightLeak[] = {{"type", 0}, {"scale", 540}, {"contrast", 250}, {"brightness", -80}, {"Light.Intensity", 100}, {"Evolution", 40}, {"Color.Blend.Type", 8}, {"invert", 0}, {"Random.Color", 0}, {"Fractal.Type", 4}, {"Noise.Type", 3}, {"Overflow.Type", 0}, {"Transform.Scale.Width", 200}, {"transform.scale.Height", 200}, {"Random.Seed", 0}, {"Evolution.Angle", 0}, {"Color1", 2407935}, {"complexity", 1.5, true}};
constexpr D kDefaultsLuminance[] = {{"intensity", 0}};
constexpr D kDefaultsMagicParticles[] = {{"count", 50}, {"size", 4}, {"type", 2}, {"speed", 5}, {"color.type", 2}, {"rotate.speed", 5}, {"intensity", 1}, {"pos_y", 500}, {"gravity", 0}, {"spread.factor", 5}, {"flicker", 0}, {"random.size", 1}, {"repeat", 0}, {"Color1", 255}};
constexpr D kDefaultsMagnifyingGlass[] = {{"size", 0.5, true}, {"pos_x", 0.359, true}, {"pos_y", 0.25, true}, {"height", 500}};
constexpr D kDefaultsMakeBorder[] = {{"LineWidth", 10}, {"threshold", 0}, {"bShow", 0}, {"Color1", 16777215}};
constexpr D kDefaultsMirror[] = {{"mirror", 0}, {"invert", 0}};
constexpr D kDefaultsMosaic[] = {{"size", 50}};
constexpr D kDefaultsMultilevelThreshold[] = {{"type", 1}, {"threshold", 50}, {"Color.Blend.Type", 0}};
constexpr D kDefaultsNeon01[] = {{"threshold", 50}, {"intensity", 20}, {"bShow", 0}};
constexpr D kDefaultsNeon02[] = {{"intensity", 20}, {"threshold", 100}, {"bShow", 0}, {"Color1", 16770304}};
constexpr D kDefaultsNoiseFade[] = {{"bShow", 0}, {"Without.Noise", 0}, {"enter.effect.duration", 1.0, true}, {"out.effect.duration", 1.0, true}};
constexpr D kDefaultsNoiseFilmGrain[] = {{"mode", 0}, {"intensity", 50}, {"opacity", 100}};
constexpr D kDefaultsNoiseVignette[] = {{"thickness", 35}, {"scale", 50}, {"intensity", 20}, {"speed", 4}, {"Color1", 0}};
constexpr D kDefaultsOldTV[] = {{"Screen.Aspect", 1}, {"Black.N.White", 0}, {"Interference.Signal", 0}, {"Desync", 0}, {"Scan.Line", 1}, {"Black.Background", 1}, {"Low.Resolution", 1}, {"vignette", 1}, {"Wobble", 0}, {"Ghost", 0}, {"Tv.Frame", 1}, {"Afterimage.Scan.Line", 1}, {"Color1", 6579300}};
constexpr D kDefaultsOldVideo[] = {{"intensity", 50}, {"frequency", 50}, {"gray", 1}, {"shake", 0}, {"flicker", 1}, {"blotches", 1}, {"grain", 1}, {"vignette", 1}};
constexpr D kDefaultsOutFocus[] = {{"intensity", 50}, {"intensity_02", 10}, {"bShow", 0}, {"Color1", 16777215}};
constexpr D kDefaultsOverlap[] = {{"zoom", 200}, {"Shadow.Offset", 5}, {"Black.N.White", 1}, {"Use.Blur", 1}, {"Shadow", 1}, {"Use.Shadow.Feather", 0}, {"pos_2_x", 0}, {"pos_2_y", 0}, {"brightness", 0}, {"contrast", 0}, {"Color1", 2171169}};
constexpr D kDefaultsOverlay2ColorLinear[] = {{"RotateAngle", 0}, {"midpoint", 500}, {"brightness", 0}, {"contrast", 0}, {"Color.Blend.Type", 8}, {"Color1", 14605056}, {"Color2", 16711932}};
constexpr D kDefaultsOverlay2ColorRadial[] = {{"CenterXPos", 0}, {"CenterYPos", 0}, {"radius", 250}, {"feather", 200}, {"brightness", 0}, {"contrast", 0}, {"Color.Blend.Type", 8}, {"Color1", 16770053}, {"Color2", 14681767}};
constexpr D kDefaultsOverlay3ColorLinear[] = {{"RotateAngle", 0}, {"position1", 600}, {"position2", 400}, {"vibrance", 0}, {"saturation", 0}, {"Color.Blend.Type", 8}, {"Color1", 13688896}, {"Color2", 36095}, {"Color3", 8388863}};
constexpr D kDefaultsOverlay3ColorRadial[] = {{"pos_x", 500}, {"pos_y", 1000}, {"radius", 100}, {"feather", 100}, {"pos_2_x", 1000}, {"pos_2_y", 500}, {"radius_2", 100}, {"feather_2", 100}, {"pos_3_x", 0}, {"pos_3_y", 0}, {"radius_3", 100}, {"feather_3", 125}, {"Color.Blend.Type", 8}, {"Color1", 2191858}, {"Color2", 5718249}, {"Color3", 8856458}};
constexpr D kDefaultsPageCurl[] = {{"Black.Background", 0}, {"direction.type", 2}, {"radius", 10}};
constexpr D kDefaultsPagePeel[] = {{"Black.Background", 0}, {"direction.type", 4}};
constexpr D kDefaultsParticleconfetti[] = {{"Particle.Confetti.Bokeh_Count", 20}, {"Particle.Confetti.Bokeh_Size", 5}, {"Particle.Confetti.Speed", 2}, {"Particle.Confetti.Direction", 4}, {"Particle.Confetti.Air", 10}};
constexpr D kDefaultsParticlefloatshape[] = {{"Particle.FloatShape.Count", 50}, {"Particle.FloatShape.Type", 2}, {"Particle.FloatShape.Speed", 5}, {"Particle.FloatShape.RandomColorType", 1}, {"Particle.FloatShape.BlurIntensity", 1}, {"Particle.FloatShape.Exposure", 0}, {"Particle.FloatShape.RotateSpeed", 5}, {"Particle.FloatShape.Hovering", 0}, {"Particle.FloatShape.Size", 2.0, true}, {"Particle.FloatShape.Gamma", 1.0, true}, {"Particle.FloatShape.SpawnWidth", 1.8, true}, {"Particle.FloatShape.X_Pos", 500}, {"Particle.FloatShape.Y_Pos", 900}, {"Color1", 255}};
constexpr D kDefaultsParticlefloatshape02[] = {{"count", 70}, {"size", 3}, {"type", 1}, {"speed", 5}, {"life.time", 5}, {"color.type", 2}, {"rotate.speed", 5}, {"intensity", 1}, {"pos_x", 900}, {"pos_y", 950}, {"Single.Line", 0}, {"Color1", 255}};
constexpr D kDefaultsPassBy01[] = {{"RotateAngle", 0}, {"speed", 3}, {"vignette", 20}, {"density", 30}, {"intensity", 100}, {"Color1", 3319551}, {"Color2", 508415}};
constexpr D kDefaultsPassingBokeh[] = {{"count", 5}, {"size", 20}, {"speed", 5}, {"pos_y", 500}, {"intensity", 50}, {"bShow", 0}, {"Color1", 2673407}};
constexpr D kDefaultsPendulum[] = {{"speed", 35}, {"rotate", 10}, {"size", 100}, {"Wobble", 0}};
constexpr D kDefaultsPIP[] = {{"zoom", 70}, {"thickness", 0}, {"type", 0}, {"sub.type", 0}, {"Color1", 16777215}};
constexpr D kDefaultsPIPAspect[] = {{"type", 0}, {"sub.type", 0}, {"bShow", 0}, {"Color1", 16777215}};
constexpr D kDefaultsPosterize[] = {{"level", 3}};
constexpr D kDefaultsRadial[] = {{"type", 1}, {"pos_x", 0}, {"pos_y", -100}, {"size", 50}, {"speed", 5}, {"brightness", 0}, {"contrast", 0}, {"exposure", 0}, {"Alpha.Applied", 0}, {"Apply.To.White.Background", 0}, {"Input.Gamma", 1.0, true}, {"Color1", 16777215}};
// Shared by Rain01, Rain02.
constexpr D kDefaultsRain01Shared[] = {{"amount", 50}, {"RotateAngle", 0}, {"bShow", 1}, {"intensity", 50}, {"bShow02", 1}, {"interval", 5}};
constexpr D kDefaultsRainDrops[] = {{"speed", 5}, {"size", 5}, {"intensity", 5}};
constexpr D kDefaultsRectCircleMask[] = {{"type", 2}, {"intensity", 50}, {"type_02", 1}, {"bShow", 0}, {"Color1", 16777215}};
constexpr D kDefaultsRGBNoise[] = {{"intensity", 50}, {"Alpha.Applied", 0}};
constexpr D kDefaultsRisingBokeh01[] = {{"count", 50}, {"size", 5}, {"speed", 5}, {"intensity", 5}, {"Color1", 12008039}, {"Color2", 9912112}};
constexpr D kDefaultsRisingBokeh02[] = {{"amount", 2}, {"size", 5}, {"speed", 5}, {"attribute.01", 5}, {"attribute.02", 5}, {"attribute.03", 5}};
constexpr D kDefaultsRotoscope[] = {{"intensity", 50}, {"amount", 50}, {"invert", 0}};
constexpr D kDefaultsRoughenEdge[] = {{"type", 1}, {"thickness", 50}, {"scale", 50}, {"intensity", 50}, {"speed", 5}};
constexpr D kDefaultsScanLine[] = {{"gap", 50}, {"intensity", 5}};
constexpr D kDefaultsScatter[] = {{"type", 0}, {"radius", 20}, {"Random.Seed", 0}};
constexpr D kDefaultsScreen4screen[] = {{"type", 2}, {"sub.type", 0}, {"offset", 600}, {"bShow", 1}};
constexpr D kDefaultsScreenFlicker[] = {{"intensity", 5}, {"bShow", 0}};
constexpr D kDefaultsSepia[] = {{"u", 75}, {"v", 150}, {"type", 1}};
constexpr D kDefaultsShake[] = {{"frequency", 50}, {"intensity", 50}};
constexpr D kDefaultsShake02[] = {{"offset.x", 30}, {"offset.y", 0}, {"offset", 25}};
constexpr D kDefaultsShockWave[] = {{"speed", 25}, {"repeat", 0}, {"Displacement", 0}, {"intensity", 50}, {"thickness", 100}, {"Color1", 16777215}};
constexpr D kDefaultsSkinTone[] = {{"use.hue", 0}, {"skin.tone", 20}, {"skin.threshold", 50}, {"skin.hue", 50}};
constexpr D kDefaultsSnow01[] = {{"amount", 5}, {"intensity", 20}, {"speed", 1}, {"bShow", 1}, {"Color1", 8421504}};
constexpr D kDefaultsSnow02[] = {{"amount", 20}, {"size", 5}, {"RotateAngle", 0}, {"air", 5}, {"speed", 2}, {"intensity", 20}, {"bShow", 1}};
constexpr D kDefaultsSpace01[] = {{"amount", 5}, {"speed", 5}, {"Color1", 16777215}};
constexpr D kDefaultsSpace02[] = {{"amount", 5}, {"speed", 5}, {"vignette", 0}, {"intensity", 5}, {"density", 50}, {"Color1", 16777215}, {"Color2", 7795199}};
constexpr D kDefaultsSparksFromFire[] = {{"amount", 10}, {"size", 5}, {"speed", 5}, {"RotateAngle", 0}};
constexpr D kDefaultsSphere[] = {{"pos_x", 0}, {"pos_y", 0}, {"size", 100}, {"speed.x", 0}, {"speed.y", 20}, {"speed.z", 0}, {"offset.x", 0}, {"offset.y", 0}, {"offset.z", 0}, {"Lighting", 0}, {"Light.Pos.X", -100}, {"Light.Pos.Y", 100}, {"Color1", 16777215}, {"Color2", 2500134}};
constexpr D kDefaultsSpurtingHeart[] = {{"count", 50}, {"size", 2}, {"type", 2}, {"speed", 5}, {"radius", 50}, {"color.type", 1}, {"rotate.speed", 5}, {"intensity", 1}, {"pos_x", 500}, {"pos_y", 500}, {"hovering", 0}, {"Color1", 255}};
constexpr D kDefaultsStretch[] = {{"RotateAngle", 45}, {"speed", 50}, {"intensity", 100}, {"offset", 50}, {"mirror", 1}, {"Horizontal", 0}};
constexpr D kDefaultsStretchingFade[] = {{"direction.type", 0}, {"bShow", 0}, {"enter.effect.duration", 1.0, true}, {"out.effect.duration", 1.0, true}};
constexpr D kDefaultsStripes01[] = {{"LineWidth", 50}, {"radius", 50}, {"RotateAngle", -30}, {"Color1", 0}};
constexpr D kDefaultsStripes02[] = {{"LineWidth", 20}, {"radius", 75}, {"RotateAngle", 0}, {"Color1", 16777215}};
constexpr D kDefaultsSwirlFade[] = {{"enter.effect.duration", 1.0, true}, {"out.effect.duration", 1.0, true}};
constexpr D kDefaultsTint[] = {{"amount", 25}, {"Color1", 0}, {"Color2", 8454016}};
constexpr D kDefaultsTonemap[] = {{"type", 2}, {"saturation", 0}, {"lift", 50}, {"gain", 50}, {"vibrance", 0}, {"White.Point", 1.0, true}, {"exposure", 1.0, true}, {"Input.Gamma", 1.0, true}};
constexpr D kDefaultsToning[] = {{"intensity", 0.0, true}, {"intensity_02", 30}, {"saturation", 30}, {"Input.Black", 0}, {"Input.White", 255}, {"vibrance", 0}, {"Blur.Intensity", 0}, {"White.Point", 100.0, true}, {"exposure", 1.0, true}, {"Input.Gamma", 1.4, true}};
constexpr D kDefaultsToyCamera[] = {{"amount", 5}, {"intensity", 0}, {"height", 100}, {"CenterYPos", 500}};
constexpr D kDefaultsTransform[] = {{"rotate", 0.0, true}, {"scale", 1.0, true}, {"opacity", 100}};
constexpr D kDefaultsTransparentScreen[] = {{"RotateAngle", 80}, {"offset", 500}, {"zoom", 100}, {"CenterXPos", 500}, {"CenterYPos", 500}, {"bShow", 1}, {"LineWidth", 2}, {"preset", 1}, {"Color1", 16777215}};
constexpr D kDefaultsTravelingMist[] = {{"intensity", 50}, {"speed", 5}, {"pos_y", 500}, {"intensity_02", 0}, {"Color1", 16777215}};
constexpr D kDefaultsTrembling[] = {{"count", 50}, {"size", 5}, {"speed", 5}, {"intensity", 5}, {"speed.02", 5}, {"vignette", 0}, {"Color1", 12008039}, {"Color2", 9912112}};
constexpr D kDefaultsTrimPath2StrokeRect[] = {{"pos_x", 0.25, true}, {"pos_y", 0.25, true}, {"width", 0.5, true}, {"height", 0.5, true}, {"RotateAngle", 0.0, true}, {"LineWidth", 200}, {"StartPos1", 0}, {"EndPos1", 1000}, {"StartPos2", 0}, {"EndPos2", 1000}, {"StrokeType", 1}, {"Color1", 16777215}};
constexpr D kDefaultsTrimPathCircle[] = {{"size", 0.5, true}, {"pos_x", 0.359, true}, {"pos_y", 0.25, true}, {"RotateAngle", 0.0, true}, {"LineWidth", 200}, {"StartPos1", 0}, {"EndPos1", 1000}, {"Color1", 16777215}};
constexpr D kDefaultsTrimPathLine[] = {{"width", 0.5, true}, {"height", 0.1, true}, {"pos_x", 0.25, true}, {"pos_y", 0.45, true}, {"RotateAngle", 0.0, true}, {"StartPos1", 0}, {"EndPos1", 1000}, {"Color1", 16777215}};
constexpr D kDefaultsTritone[] = {{"threshold", 50}, {"White.Threshold", 0}, {"Black.Threshold", 0}, {"Color1", 16777215}, {"Color2", 11882815}, {"Color3", 0}};
constexpr D kDefaultsTurbulentDisplace[] = {{"UV.Wrap", 0}, {"Horizontal", 1}, {"vertical", 1}, {"Stop.Motion", 0}, {"Random.Seed", 0}, {"amount", 20, true}, {"size", 60, true}, {"speed", 25, true}};
constexpr D kDefaultsTVNoise[] = {{"intensity", 50}, {"size", 20}, {"bShow", 0}, {"Alpha.Applied", 0}};
constexpr D kDefaultsUFO[] = {{"intensity", 50}, {"speed", 5}, {"Color1", 14193614}};
constexpr D kDefaultsUnderWater01[] = {{"pos_x", 500}, {"intensity", 50}, {"speed", 5}, {"Color1", 16777215}, {"Color2", 15963681}};
constexpr D kDefaultsUnderWater02[] = {{"intensity", 50}, {"speed", 5}, {"Color1", 16777215}};
constexpr D kDefaultsUnmult02[] = {{"brightness", 0}, {"contrast", 0}, {"threshold", 10}, {"softness", 1}, {"invert", 0}, {"Remove.White", 0}};
constexpr D kDefaultsVibrance[] = {{"vibrance", 0}, {"saturation", 0}};
constexpr D kDefaultsVideoWall01[] = {{"count", 3}, {"Bezel.Intensity", 1}, {"Flat.Pannel", 0}};
constexpr D kDefaultsVideoWall02[] = {{"count", 5}};
constexpr D kDefaultsVignetteCircle[] = {{"radius", 75}, {"intensity", 75}, {"pos_x", 500}, {"pos_y", 500}, {"ellipse", 1}, {"Color1", 0}, {"Color2", 3682854}};
constexpr D kDefaultsWarhol[] = {{"threshold", 50}, {"bShow", 0}, {"index", 1}, {"Transparency.Applied", 1}, {"Color1", 4708593}, {"Color2", 3816178}, {"Color3", 0}, {"Color4", 12301297}, {"Color5", 2541052}, {"Color6", 10792960}, {"Color7", 16245772}, {"Color8", 1892343}, {"Color9", 14951024}, {"Color10", 12767149}, {"Color11", 9805135}, {"Color12", 13008977}, {"Color13", 13074513}, {"Color14", 8621049}, {"Color15", 6540664}, {"Color16", 3816178}};
constexpr D kDefaultsWaterReflection[] = {{"intensity", 50}, {"frequency", 20}, {"amplitude", 10}, {"position1", 40}, {"Color1", 0}};
constexpr D kDefaultsWave01[] = {{"amplitude", 5}, {"speed", 10}, {"Position.Offset", 0}, {"vertical", 0}, {"Fixed.End", 0}, {"Wobble", 0}, {"frequency", 10, true}};
constexpr D kDefaultsWave02[] = {{"amplitude", 50}, {"speed", 1}, {"vertical", 0}, {"invert", 0}, {"frequency", 5, true}};
constexpr D kDefaultsWavelet[] = {{"intensity", 50}, {"amplitude", 50}, {"UV.Wrap", 1}};
constexpr D kDefaultsWavingFlag01[] = {{"intensity", 20}, {"size", 80}, {"vertical", 0}, {"animated", 1}};
constexpr D kDefaultsWavingFlag02[] = {{"intensity", 50}, {"size", 80}, {"vertical", 0}, {"animated", 1}, {"amplitude", 50}};
constexpr D kDefaultsWhiteBalance[] = {{"kelvin_temp", 6600}, {"WB_tint_Q", 0}, {"WB_tint_I", 0}, {"contrast", 0}, {"temperature_intensity", 90}};
constexpr D kDefaultsWhiteBalance02[] = {{"Color.Pick.Mode", 0}, {"WB_tint_Q", 0}, {"WB_tint_I", 0}, {"contrast", 0}, {"Color1", 16777215}};
constexpr D kDefaultsWiggle[] = {{"type", 0}, {"size", 50}, {"intensity", 100}, {"repeat", 1}, {"enter.effect.duration", 1, true}};
constexpr D kDefaultsZoomRect[] = {{"zoom", 100}, {"direction.type", 3}, {"bShow", 1}, {"type", 1}};
constexpr D kDefaultsSaturation[] = {{"ivalue", 100}};
constexpr R kReadsBeautify01[] = {
    {EVXGLVF_READ_INT, "offset.x", "u_offset_x"},
    {EVXGLVF_READ_INT, "offset.y", "u_offset_y"}};
// Shared by Beautify02, Blur, Emboss03, Sharpen.
constexpr R kReadsIntensityResolution[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsBezierWarp[] = {
    {EVXGLVF_READ_INT, "direction.type", "u_type"},
    {EVXGLVF_READ_PAIRX, "offset", "u_pos_x"},
    {EVXGLVF_READ_PAIRY, "offset", "u_pos_y"},
    {EVXGLVF_READ_DOUBLE, "size", "u_size"},
    {EVXGLVF_READ_DOUBLE, "Prop.Left.Pos.Y", "u_left_y"},
    {EVXGLVF_READ_DOUBLE, "Prop.Right.Pos.Y", "u_right_y"},
    {EVXGLVF_READ_DOUBLE, "height", "u_height"}};
constexpr R kReadsBillboard[] = {
    {EVXGLVF_READ_INT, "size", "u_dot_size"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsBlinking01[] = {
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied"},
    {EVXGLVF_READ_INT, "Transparency.Applied", "u_transparency"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"}};
constexpr R kReadsBlinking02[] = {
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"}};
constexpr R kReadsBloom[] = {
    {EVXGLVF_READ_INT, "intensity", "u_bloom_intensity"},
    {EVXGLVF_READ_INT, "saturation", "u_bloom_saturation"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsBlurCollects[] = {
    {EVXGLVF_READ_INT, "type", "u_blur_type"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_MILLI, "pos_x", "u_pos_x"},
    {EVXGLVF_READ_MILLI, "pos_y", "u_pos_y"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsBokehBlur[] = {
    {EVXGLVF_READ_KEYF, "intensity", "u_intensity", -1, EVXGLVF_READ_DOUBLE, "intensity", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "animated", "u_animated"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsBrightness[] = {
    {EVXGLVF_READ_KEYF, "level", "u_brightness", -1, EVXGLVF_READ_DOUBLE, "level", 1.0f, 0.0f, 0.0f}};
// Shared by BrightnessNContrast, Unmult.
constexpr R kReadsBrightnessContrast[] = {
    {EVXGLVF_READ_INT, "brightness", "u_brightness"},
    {EVXGLVF_READ_INT, "contrast", "u_contrast"}};
constexpr R kReadsBrilliant[] = {
    {EVXGLVF_READ_INT, "count", "u_bokeh_count"},
    {EVXGLVF_READ_INT, "size", "u_bokeh_size"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "intensity", "u_bokeh_intensity"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"}};
constexpr R kReadsBumpMappingGrunge[] = {
    {EVXGLVF_READ_INT, "type", "choice"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle"},
    {EVXGLVF_READ_INT, "pos_x", "u_light_pos_x"},
    {EVXGLVF_READ_INT, "pos_y", "u_light_pos_y"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsBumpMappingGrunge02[] = {
    {EVXGLVF_READ_INT, "type", "choice"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "threshold", "u_threshold"},
    {EVXGLVF_READ_INT, "softness", "u_softness"},
    {EVXGLVF_READ_INT, "opacity", "u_opacity"},
    {EVXGLVF_READ_INT, "invert", "u_invert"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"}};
constexpr R kReadsBumpMappingSeamless[] = {
    {EVXGLVF_READ_INT, "type", "choice"},
    {EVXGLVF_READ_INT, "count", "u_tile_count"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle"},
    {EVXGLVF_READ_INT, "pos_x", "u_light_pos_x"},
    {EVXGLVF_READ_INT, "pos_y", "u_light_pos_y"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsCartoon01[] = {
    {EVXGLVF_READ_INT, "intensity", "u_light_intensity"},
    {EVXGLVF_READ_INT, "intensity_02", "u_edge_intensity"},
    {EVXGLVF_READ_DOUBLE, "Input.Gamma", "u_gamma"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsCartoon02[] = {
    {EVXGLVF_READ_INT, "intensity", "u_line_intensity"},
    {EVXGLVF_READ_INT, "intensity_02", "u_edge_intensity"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsCartoon03[] = {
    {EVXGLVF_READ_INT, "intensity", "u_line_intensity"},
    {EVXGLVF_READ_INT, "intensity_02", "u_edge_intensity"},
    {EVXGLVF_READ_INT, "size", "u_dot_size"},
    {EVXGLVF_READ_INT, "Line.Color.Intensity", "u_line_color_intensity"},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsCartoon04[] = {
    {EVXGLVF_READ_INT, "level", "u_color_level"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsCartoonEdge[] = {
    {EVXGLVF_READ_INT, "intensity", "u_line_intensity"},
    {EVXGLVF_READ_INT, "intensity_02", "u_edge_intensity"},
    {EVXGLVF_READ_INT, "Line.Color.Intensity", "u_line_color_intensity"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsCheckerboardFade[] = {
    {EVXGLVF_READ_INT, "size", "u_size"},
    {EVXGLVF_READ_INT, "bShow", "u_fade"},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime"},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration"},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration"},
    {EVXGLVF_READ_DOUBLE, "out.effect.duration", "u_out_effect_duration"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsChromakey01[] = {
    {EVXGLVF_READ_INT, "size", "u_size"},
    {EVXGLVF_READ_DOUBLE, "min.distance", "u_min_distance"},
    {EVXGLVF_READ_DOUBLE, "max.distance", "u_max_distance"},
    {EVXGLVF_READ_PAIR1000X, "offset", "u_center_x"},
    {EVXGLVF_READ_PAIR1000Y, "offset", "u_center_y"},
    {EVXGLVF_READ_INT, "Color.Pick.Mode", "u_color_pick_mode"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"}};
constexpr R kReadsChromakey02[] = {
    {EVXGLVF_READ_INT, "size", "u_size"},
    {EVXGLVF_READ_INT, "threshold", "u_threshold"},
    {EVXGLVF_READ_PAIR1000X, "offset", "u_center_x"},
    {EVXGLVF_READ_PAIR1000Y, "offset", "u_center_y"},
    {EVXGLVF_READ_INT, "Color.Pick.Mode", "u_color_pick_mode"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"}};
constexpr R kReadsCircularSector[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_DOUBLE, "pos_x", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_DOUBLE, "pos_y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "size", "u_size", -1, EVXGLVF_READ_DOUBLE, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "RotateAngle", "u_rotate_angle", -1, EVXGLVF_READ_DOUBLE, "RotateAngle", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "Prop.Arc.Length", "u_arc_length", -1, EVXGLVF_READ_DOUBLE, "Prop.Arc.Length", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "radius_2", "u_inner_radius", -1, EVXGLVF_READ_DOUBLE, "radius_2", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "flip", "u_image_flip"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsColorama[] = {
    {EVXGLVF_READ_INT, "count", "u_count"},
    {EVXGLVF_READ_INT, "Channel", "u_channel"},
    {EVXGLVF_READ_INT, "invert", "u_invert"},
    {EVXGLVF_READ_INT, "bShow", "u_show_color_bar"},
    {EVXGLVF_READ_INT, "opacity", "u_opacity"},
    {EVXGLVF_READ_PERCENT, "value.01", "u_value0"},
    {EVXGLVF_READ_PERCENT, "value.02", "u_value1"},
    {EVXGLVF_READ_PERCENT, "value.03", "u_value2"},
    {EVXGLVF_READ_PERCENT, "value.04", "u_value3"},
    {EVXGLVF_READ_PERCENT, "value.05", "u_value4"},
    {EVXGLVF_READ_PERCENT, "value.06", "u_value5"},
    {EVXGLVF_READ_PERCENT, "value.07", "u_value6"},
    {EVXGLVF_READ_PERCENT, "value.08", "u_value7"},
    {EVXGLVF_READ_PERCENT, "value.09", "u_value8"},
    {EVXGLVF_READ_PERCENT, "value.10", "u_value9"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_COLOUR, "Color3", "u_color3"},
    {EVXGLVF_READ_COLOUR, "Color4", "u_color4"},
    {EVXGLVF_READ_COLOUR, "Color5", "u_color5"},
    {EVXGLVF_READ_COLOUR, "Color6", "u_color6"},
    {EVXGLVF_READ_COLOUR, "Color7", "u_color7"},
    {EVXGLVF_READ_COLOUR, "Color8", "u_color8"},
    {EVXGLVF_READ_COLOUR, "Color9", "u_color9"},
    {EVXGLVF_READ_COLOUR, "Color10", "u_color10"}};
constexpr R kReadsColorBalance[] = {
    {EVXGLVF_READ_INT, "shadows.r", "u_CB_cShadows", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "shadows.g", "u_CB_cShadows", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "shadows.b", "u_CB_cShadows", 2, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "midtones.r", "u_CB_cMidtones", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "midtones.g", "u_CB_cMidtones", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "midtones.b", "u_CB_cMidtones", 2, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "highlights.r", "u_CB_cHighlights", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "highlights.g", "u_CB_cHighlights", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "highlights.b", "u_CB_cHighlights", 2, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Preserve.Luminosity", "u_preserve_luminosity"}};
constexpr R kReadsColorLevels[] = {
    {EVXGLVF_READ_INT, "Input.Black", "u_Input_Black"},
    {EVXGLVF_READ_INT, "Input.White", "u_Input_White"},
    {EVXGLVF_READ_DOUBLE, "Input.Gamma", "u_Input_Gamma"},
    {EVXGLVF_READ_INT, "Output.Black", "u_Output_Black"},
    {EVXGLVF_READ_INT, "Output.White", "u_Output_White"}};
constexpr R kReadsColorLookupTable[] = {
    {EVXGLVF_READ_INT, "exposure", "u_exposure"},
    {EVXGLVF_READ_INT, "group.type", "group"},
    {EVXGLVF_READ_INT, "sub.type", "entry"},
    {EVXGLVF_READ_DOUBLE, "Input.Gamma", "u_gamma"}};
constexpr R kReadsColormap[] = {
    {EVXGLVF_READ_INT, "type", "u_colormap_type"},
    {EVXGLVF_READ_INT, "Channel", "u_channel_type"},
    {EVXGLVF_READ_INT, "exposure", "u_exposure"},
    {EVXGLVF_READ_INT, "invert", "u_invert"},
    {EVXGLVF_READ_INT, "bShow", "u_show_color_bar"},
    {EVXGLVF_READ_INT, "opacity", "u_opacity"},
    {EVXGLVF_READ_DOUBLE, "Input.Gamma", "u_gamma"}};
constexpr R kReadsColorMonochrome[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"}};
constexpr R kReadsComicHalftone[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x"},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y"},
    {EVXGLVF_READ_INT, "type", "u_coord_type"},
    {EVXGLVF_READ_INT, "type_02", "u_shape_type"},
    {EVXGLVF_READ_INT, "density", "u_density"},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle"},
    {EVXGLVF_READ_INT, "opacity", "u_opacity"},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied"},
    {EVXGLVF_READ_INT, "Shape.Size", "u_shape_size"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"}};
constexpr R kReadsConcentratedLine[] = {
    {EVXGLVF_READ_INT, "LineWidth", "u_line_width"},
    {EVXGLVF_READ_INT, "radius", "u_radius"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"}};
constexpr R kReadsConcentratedLine02[] = {
    {EVXGLVF_READ_INT, "LineWidth", "u_line_width"},
    {EVXGLVF_READ_INT, "radius", "u_radius"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"}};
constexpr R kReadsConcentricCircle4[] = {
    {EVXGLVF_READ_INT, "count", "u_circle_counts"},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type"},
    {EVXGLVF_READ_INT, "bShow", "u_show_transparency"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration"},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_effect_duration"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_COLOUR, "Color3", "u_color3"},
    {EVXGLVF_READ_COLOUR, "Color4", "u_color4"}};
constexpr R kReadsCrop4Points[] = {
    {EVXGLVF_READ_PAIRX, "position1", "u_left_top", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "position1", "u_left_top", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "position2", "u_left_bottom", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "position2", "u_left_bottom", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "position3", "u_right_bottom", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "position3", "u_right_bottom", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "position4", "u_right_top", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "position4", "u_right_top", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsCrop4PointsMask[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_left_top", 0, EVXGLVF_READ_PAIRX, "position1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_left_top", 1, EVXGLVF_READ_PAIRY, "position1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_2_x", "u_left_bottom", 0, EVXGLVF_READ_PAIRX, "position2", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_2_y", "u_left_bottom", 1, EVXGLVF_READ_PAIRY, "position2", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_3_x", "u_right_bottom", 0, EVXGLVF_READ_PAIRX, "position3", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_3_y", "u_right_bottom", 1, EVXGLVF_READ_PAIRY, "position3", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_4_x", "u_right_top", 0, EVXGLVF_READ_PAIRX, "position4", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_4_y", "u_right_top", 1, EVXGLVF_READ_PAIRY, "position4", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert"}};
constexpr R kReadsCropCircle[] = {
    {EVXGLVF_READ_INT, "feather", "u_feather"},
    {EVXGLVF_READ_PAIRX, "offset", "u_center", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "offset", "u_center", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRX, "size", "u_rect_size", 0, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_PAIRY, "size", "u_rect_size", 1, EVXGLVF_READ_NONE, nullptr, 1.0f, 0.0f, 0.0f}};
constexpr R kReadsCropCircleMask[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_PAIRX, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_PAIRY, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "width", "u_width", -1, EVXGLVF_READ_PAIRX, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "height", "u_height", -1, EVXGLVF_READ_PAIRY, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "outline_thickness", "u_line_thickness", -1, EVXGLVF_READ_INT, "outline_thickness", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert"},
    {EVXGLVF_READ_INT, "direction.type", "u_direction_type"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsCropRect[] = {
    {EVXGLVF_READ_PAIRX, "offset", "u_center_x"},
    {EVXGLVF_READ_PAIRY, "offset", "u_center_y"},
    {EVXGLVF_READ_PAIRX, "size", "u_width"},
    {EVXGLVF_READ_PAIRY, "size", "u_height"},
    {EVXGLVF_READ_INT, "LineWidth", "u_line_width"},
    {EVXGLVF_READ_INT, "bShow", "u_show_border"},
    {EVXGLVF_READ_INT, "curvature", "u_curvature"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsCropRectMask[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_PAIRX, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_PAIRY, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "width", "u_width", -1, EVXGLVF_READ_PAIRX, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "height", "u_height", -1, EVXGLVF_READ_PAIRY, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "RotateAngle", "u_rotate_angle", -1, EVXGLVF_READ_INT, "RotateAngle", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert"},
    {EVXGLVF_READ_INT, "curvature", "u_curvature"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsCropRoundedRectMask[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_PAIRX, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_PAIRY, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "width", "u_width", -1, EVXGLVF_READ_PAIRX, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "height", "u_height", -1, EVXGLVF_READ_PAIRY, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "outline_thickness", "u_line_width", -1, EVXGLVF_READ_DOUBLE, "outline_thickness", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "RotateAngle", "u_rotate_angle", -1, EVXGLVF_READ_DOUBLE, "RotateAngle", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "value.03", "u_curvature", 0, EVXGLVF_READ_DOUBLE, "value.03", 0.01f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "value.04", "u_curvature", 1, EVXGLVF_READ_DOUBLE, "value.04", 0.01f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "value.02", "u_curvature", 2, EVXGLVF_READ_DOUBLE, "value.02", 0.01f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "value.01", "u_curvature", 3, EVXGLVF_READ_DOUBLE, "value.01", 0.01f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert"},
    {EVXGLVF_READ_INT, "direction.type", "u_direction_type"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsCropScale[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_DOUBLE, "pos_x", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_DOUBLE, "pos_y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "size", "u_crop_size", -1, EVXGLVF_READ_DOUBLE, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "bShow", "u_preview"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsCropStarMask[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_PAIRX, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_PAIRY, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "width", "u_width", -1, EVXGLVF_READ_PAIRX, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "height", "u_height", -1, EVXGLVF_READ_PAIRY, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "outline_thickness", "u_line_width", -1, EVXGLVF_READ_DOUBLE, "outline_thickness", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "curvature", "u_curvature", -1, EVXGLVF_READ_DOUBLE, "curvature", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "Prop.Indent", "u_indent", -1, EVXGLVF_READ_DOUBLE, "Prop.Indent", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "Prop.Vertex.Count", "u_vertex_count", -1, EVXGLVF_READ_INT, "Prop.Vertex.Count", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "invert", "u_invert"},
    {EVXGLVF_READ_INT, "direction.type", "u_direction_type"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsCrosshatch[] = {
    {EVXGLVF_READ_INT, "Channel", "u_channel"},
    {EVXGLVF_READ_INT, "LineWidth", "u_line_width"},
    {EVXGLVF_READ_INT, "density", "u_density"},
    {EVXGLVF_READ_INT, "opacity", "u_opacity"},
    {EVXGLVF_READ_INT, "use.color", "u_use_color"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsCRTTurnOff[] = {
    {EVXGLVF_READ_DOUBLE, "out.effect.duration", "u_out_effect_duration"},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime"},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsCube[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x"},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y"},
    {EVXGLVF_READ_INT, "size", "u_cube_size"},
    {EVXGLVF_READ_INT, "speed.x", "u_speed_x"},
    {EVXGLVF_READ_INT, "speed.y", "u_speed_y"},
    {EVXGLVF_READ_INT, "speed.z", "u_speed_z"},
    {EVXGLVF_READ_INT, "offset.x", "u_offset_x"},
    {EVXGLVF_READ_INT, "offset.y", "u_offset_y"},
    {EVXGLVF_READ_INT, "offset.z", "u_offset_z"},
    {EVXGLVF_READ_INT, "bShow", "u_show_border"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsCylinder[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x"},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y"},
    {EVXGLVF_READ_INT, "speed.x", "u_speed_x"},
    {EVXGLVF_READ_INT, "speed.y", "u_speed_y"},
    {EVXGLVF_READ_INT, "speed.z", "u_speed_z"},
    {EVXGLVF_READ_INT, "offset.x", "u_offset_x"},
    {EVXGLVF_READ_INT, "offset.y", "u_offset_y"},
    {EVXGLVF_READ_INT, "offset.z", "u_offset_z"},
    {EVXGLVF_READ_INT, "height", "u_cylinder_height"},
    {EVXGLVF_READ_INT, "radius", "u_cylinder_radius"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsDeLogo[] = {
    {EVXGLVF_READ_PAIRX, "offset", "u_pos_x"},
    {EVXGLVF_READ_PAIRY, "offset", "u_pos_y"},
    {EVXGLVF_READ_PAIRX, "size", "u_width"},
    {EVXGLVF_READ_PAIRY, "size", "u_height"},
    {EVXGLVF_READ_INT, "Mix.Left.Right", "u_mix_lr"},
    {EVXGLVF_READ_INT, "Mix.Top.Bottom", "u_mix_tb"}};
constexpr R kReadsDeNoise[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "Blur.Intensity", "u_blur_intensity"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsDeNoise02[] = {
    {EVXGLVF_READ_INT, "radius", "u_redius"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsDiagonalslopesliding01[] = {
    {EVXGLVF_READ_INT, "diagonal.slope.sliding01.nLineWidth", "u_line_width"},
    {EVXGLVF_READ_INT, "diagonal.slope.sliding01.nAngle", "u_angle"},
    {EVXGLVF_READ_INT, "diagonal.slope.sliding01.nFeatherPct", "u_feather_pct"},
    {EVXGLVF_READ_INT, "diagonal.slope.sliding01.nSpeed", "u_speed"},
    {EVXGLVF_READ_INT, "diagonal.slope.sliding01.nZoomFactor", "u_zoom_factor"},
    {EVXGLVF_READ_EASE, "diagonal.slope.sliding01.nEaseFuncType", "u_ease_func_type"},
    {EVXGLVF_READ_INT, "diagonal.slope.sliding01.bReverseMoveDirection", "u_reverse_move_direction"},
    {EVXGLVF_READ_INT, "diagonal.slope.sliding01.bDoubleLine", "u_double_line"},
    {EVXGLVF_READ_INT, "diagonal.slope.sliding01.bAlphaApplied", "u_alpha_applied"},
    {EVXGLVF_READ_INT, "repeat", "u_repeat"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsDiagonalslopesliding02[] = {
    {EVXGLVF_READ_INT, "LineWidth", "u_line_width"},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle"},
    {EVXGLVF_READ_INT, "feather", "u_feather_pct"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "intensity", "u_light_intensity"},
    {EVXGLVF_READ_EASE, "ease.func.type", "u_ease_func_type"},
    {EVXGLVF_READ_INT, "double", "u_double_line"},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied"},
    {EVXGLVF_READ_INT, "repeat", "u_repeat"},
    {EVXGLVF_READ_DOUBLE, "offset", "u_start_offset"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsDiagonalslopesliding03[] = {
    {EVXGLVF_READ_INT, "direction.type", "u_direction_type"},
    {EVXGLVF_READ_INT, "intensity", "u_color_intensity"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied"},
    {EVXGLVF_READ_INT, "repeat", "u_repeat"},
    {EVXGLVF_READ_DOUBLE, "offset", "u_start_offset"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"}};
constexpr R kReadsDirectionalBlur[] = {
    {EVXGLVF_READ_KEYF, "RotateAngle", "u_angle", -1, EVXGLVF_READ_DOUBLE, "RotateAngle", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "intensity", "u_intensity", -1, EVXGLVF_READ_DOUBLE, "intensity", 1.0f, 0.0f, 0.0f}};
constexpr R kReadsDoorway[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x"},
    {EVXGLVF_READ_INT, "width", "u_space_width"},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration"},
    {EVXGLVF_READ_DOUBLE, "out.effect.duration", "u_out_effect_duration"},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime"},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration"}};
constexpr R kReadsDropShadow[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x"},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y"},
    {EVXGLVF_READ_INT, "intensity", "u_blur_intensity"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsDuotone[] = {
    {EVXGLVF_READ_INT, "threshold", "u_threshold"},
    {EVXGLVF_READ_INT, "softness", "u_softness"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"}};
constexpr R kReadsEmboss01[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "intensity_02", "u_light_intensity"},
    {EVXGLVF_READ_INT, "invert", "u_invert"},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"}};
constexpr R kReadsEmboss02[] = {
    {EVXGLVF_READ_INT, "intensity", "u_light_intensity"},
    {EVXGLVF_READ_INT, "intensity_02", "u_edge_intensity"},
    {EVXGLVF_READ_INT, "use.color", "u_custom_color"},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsExplosiveTurbulentNoise[] = {
    {EVXGLVF_READ_INT, "scale", "u_scale"},
    {EVXGLVF_READ_INT, "Persistence", "u_persistence"},
    {EVXGLVF_READ_INT, "brightness", "u_brightness"},
    {EVXGLVF_READ_INT, "contrast", "u_contrast"},
    {EVXGLVF_READ_INT, "exposure", "u_exposure"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_CLIPRATE, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsExposure[] = {
    {EVXGLVF_READ_INT, "exposure", "u_intensity"}};
constexpr R kReadsFadeInFromColor[] = {
    {EVXGLVF_READ_INT, "No.Color", "u_no_color"},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime"},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration"}};
constexpr R kReadsFadeInToColor[] = {
    {EVXGLVF_READ_INT, "No.Color", "u_no_color"},
    {EVXGLVF_READ_DOUBLE, "out.effect.duration", "u_out_effect_duration"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime"},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration"}};
constexpr R kReadsFallingDownBokeh[] = {
    {EVXGLVF_READ_INT, "count", "u_bokeh_count"},
    {EVXGLVF_READ_INT, "size", "u_bokeh_size"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsFarandNear[] = {
    {EVXGLVF_READ_KEYF, "size", "u_rect_size", -1, EVXGLVF_READ_INT, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_INT, "pos_x", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_INT, "pos_y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_z", "u_pos_z", -1, EVXGLVF_READ_INT, "pos_z", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "Rotage.Angle.X", "u_rotate_angle_x", -1, EVXGLVF_READ_INT, "Rotage.Angle.X", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "Rotage.Angle.Y", "u_rotate_angle_y", -1, EVXGLVF_READ_INT, "Rotage.Angle.Y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "Rotage.Angle.Z", "u_rotate_angle_z", -1, EVXGLVF_READ_INT, "Rotage.Angle.Z", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "opacity", "u_opacity", -1, EVXGLVF_READ_INT, "opacity", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsFillColor[] = {
    {EVXGLVF_READ_PERCENT, "opacity", "u_opacity"},
    {EVXGLVF_READ_INT, "Transparency.Applied", "u_transparency_applied"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"}};
constexpr R kReadsFlame[] = {
    {EVXGLVF_READ_INT, "height", "u_flame_height"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsFlip[] = {
    {EVXGLVF_READ_INT, "flip", "FlipType"}};
constexpr R kReadsFlipRoll[] = {
    {EVXGLVF_READ_INT, "type", "u_roll_type"},
    {EVXGLVF_READ_INT, "amount", "u_slide_amount"},
    {EVXGLVF_READ_INT, "mirror", "u_mirror"},
    {EVXGLVF_READ_INT, "Use.Blur", "u_use_blur"},
    {EVXGLVF_READ_INT, "repeat", "u_repeat"},
    {EVXGLVF_READ_INT, "Bounce", "u_bounce"},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration"}};
constexpr R kReadsFlyingPetals[] = {
    {EVXGLVF_READ_INT, "type", "choice"},
    {EVXGLVF_READ_INT, "type_02", "choice2"},
    {EVXGLVF_READ_INT, "count", "u_petal_count"},
    {EVXGLVF_READ_INT, "size", "u_petal_size"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "direction.type", "u_direction"},
    {EVXGLVF_READ_INT, "air", "u_air"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsFractalNoise[] = {
    {EVXGLVF_READ_KEYI, "contrast", "u_contrast", -1, EVXGLVF_READ_INT, "contrast", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "brightness", "u_brightness", -1, EVXGLVF_READ_INT, "brightness", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "scale", "u_scale", -1, EVXGLVF_READ_INT, "scale", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "Transform.Scale.Width", "u_transform_scale_width", -1, EVXGLVF_READ_INT, "Transform.Scale.Width", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "transform.scale.Height", "u_transform_scale_height", -1, EVXGLVF_READ_INT, "transform.scale.Height", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "Evolution", "u_evolution", -1, EVXGLVF_READ_INT, "Evolution", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "Evolution.Angle", "u_evolution_angle", -1, EVXGLVF_READ_INT, "Evolution.Angle", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "opacity", "u_opacity", -1, EVXGLVF_READ_INT, "opacity", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "speed", "u_moving_speed", -1, EVXGLVF_READ_INT, "speed", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "offset.x", "u_transform_offset_x", -1, EVXGLVF_READ_DOUBLE, "offset.x", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "offset.y", "u_transform_offset_y", -1, EVXGLVF_READ_DOUBLE, "offset.y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "complexity", "u_complexity", -1, EVXGLVF_READ_DOUBLE, "complexity", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Random.Seed", "u_random_seed"},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type"},
    {EVXGLVF_READ_INT, "invert", "u_invert"},
    {EVXGLVF_READ_INT, "Fractal.Type", "u_fractal_type"},
    {EVXGLVF_READ_INT, "Noise.Type", "u_noise_type"},
    {EVXGLVF_READ_INT, "Overflow.Type", "u_overflow"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsGarland01[] = {
    {EVXGLVF_READ_INT, "color.type", "u_random_color_type"},
    {EVXGLVF_READ_INT, "speed", "u_blinking_speed"},
    {EVXGLVF_READ_INT, "animated", "u_animated"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsGauss[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_COLOUR, "Color3", "u_color3"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsGlitch01[] = {
    {EVXGLVF_READ_INT, "interval", "u_interval"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"}};
constexpr R kReadsGlitch02[] = {
    {EVXGLVF_READ_INT, "interval", "u_interval"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "vignette", "u_show_vignette"},
    {EVXGLVF_READ_INT, "bShow", "u_show_scan_line"},
    {EVXGLVF_READ_INT, "Horizontal.Scatter", "u_horiz_scatter"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsGlitch03[] = {
    {EVXGLVF_READ_INT, "interval", "u_interval"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "RGB.Split", "u_rgb_split"},
    {EVXGLVF_READ_INT, "vertical", "u_vertical"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsGlitch04[] = {
    {EVXGLVF_READ_INT, "interval", "u_interval"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "bShow", "u_show_noise"},
    {EVXGLVF_READ_INT, "Scan.Line", "u_show_scan_line"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsGlow[] = {
    {EVXGLVF_READ_INT, "radius", "u_glow_radius"},
    {EVXGLVF_READ_INT, "feather", "u_glow_feather"},
    {EVXGLVF_READ_INT, "type", "u_glow_type"},
    {EVXGLVF_READ_INT, "Light.Intensity", "u_Input_White"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsGradationRect[] = {
    {EVXGLVF_READ_INT, "outline_thickness", "u_thickness"},
    {EVXGLVF_READ_INT, "outline_opacity", "u_opacity"},
    {EVXGLVF_READ_INT, "feather", "u_feather"},
    {EVXGLVF_READ_INT, "direction.type", "u_direction_type"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsGrayscale[] = {
    {EVXGLVF_READ_INT, "type", "u_type"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"}};
constexpr R kReadsGridFlipFade[] = {
    {EVXGLVF_READ_INT, "count", "u_grid_count"},
    {EVXGLVF_READ_INT, "bShow", "u_fade"},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration"},
    {EVXGLVF_READ_DOUBLE, "out.effect.duration", "u_out_effect_duration"},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime"},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsGrungeVignette[] = {
    {EVXGLVF_READ_INT, "type", "choice"},
    {EVXGLVF_READ_INT, "threshold", "u_threshold"},
    {EVXGLVF_READ_INT, "softness", "u_softness"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"}};
constexpr R kReadsHalftone[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intentisy"},
    {EVXGLVF_READ_INT, "size", "u_dotSize"},
    {EVXGLVF_READ_INT, "gray", "u_gray"},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsHalo[] = {
    {EVXGLVF_READ_INT, "type", "choice"},
    {EVXGLVF_READ_INT, "radius", "u_outer_radius"},
    {EVXGLVF_READ_INT, "radius_2", "u_inner_radius"},
    {EVXGLVF_READ_INT, "feather", "u_feather"},
    {EVXGLVF_READ_INT, "count", "u_peak_count"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x"},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y"},
    {EVXGLVF_READ_INT, "ellipse", "u_use_ellipse"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsHalo02[] = {
    {EVXGLVF_READ_INT, "type", "choice"},
    {EVXGLVF_READ_INT, "radius", "u_outer_radius"},
    {EVXGLVF_READ_INT, "radius_2", "u_inner_radius"},
    {EVXGLVF_READ_INT, "feather", "u_feather"},
    {EVXGLVF_READ_INT, "count", "u_peak_count"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x"},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y"},
    {EVXGLVF_READ_INT, "ellipse", "u_use_ellipse"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"},
    {EVXGLVF_READ_INT, "type", "choice"},
    {EVXGLVF_READ_INT, "radius", "u_outer_radius"},
    {EVXGLVF_READ_INT, "radius_2", "u_inner_radius"},
    {EVXGLVF_READ_INT, "feather", "u_feather"},
    {EVXGLVF_READ_INT, "count", "u_peak_count"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x"},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y"},
    {EVXGLVF_READ_INT, "ellipse", "u_use_ellipse"}};
constexpr R kReadsHeartBeat[] = {
    {EVXGLVF_READ_INT, "frequency", "u_frequency"},
    {EVXGLVF_READ_INT, "amplitude", "u_amplitude"},
    {EVXGLVF_READ_INT, "bShow", "u_heart_beat"},
    {EVXGLVF_READ_INT, "size", "u_size"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"}};
constexpr R kReadsHueSaturationBrightness[] = {
    {EVXGLVF_READ_KEYI, "hue", "u_hue", -1, EVXGLVF_READ_INT, "hue", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "saturation", "u_saturation", -1, EVXGLVF_READ_INT, "saturation", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "brightness", "u_lightness", -1, EVXGLVF_READ_INT, "brightness", 1.0f, 0.0f, 0.0f}};
constexpr R kReadsImpasto[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "intensity_02", "u_emboss_intensity"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
// Shared by InkSplatter, PerlinWaterColor.
constexpr R kReadsInkSplatterShared[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_center1_x"},
    {EVXGLVF_READ_INT, "pos_y", "u_center1_y"},
    {EVXGLVF_READ_LIMITDUR, "enter.effect.duration", "u_effect_duration"},
    {EVXGLVF_READ_INT, "size", "u_max_size"},
    {EVXGLVF_READ_INT, "intensity", "u_color_intensity"},
    {EVXGLVF_READ_INT, "use.color", "u_use_color"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsInnerGlow[] = {
    {EVXGLVF_READ_INT, "radius", "u_glow_radius"},
    {EVXGLVF_READ_INT, "feather", "u_glow_feather"},
    {EVXGLVF_READ_INT, "Light.Intensity", "u_Input_White"},
    {EVXGLVF_READ_INT, "opacity", "u_opacity"},
    {EVXGLVF_READ_INT, "intensity_02", "u_color_intensity"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsInvert[] = {
    {EVXGLVF_READ_INT, "gray", "u_gray"}};
constexpr R kReadsIsolate[] = {
    {EVXGLVF_READ_INT, "hue", "u_hue"},
    {EVXGLVF_READ_INT, "width", "u_hue_width"},
    {EVXGLVF_READ_INT, "invert", "u_invert_area"},
    {EVXGLVF_READ_INT, "bShow", "u_show_color_bar"}};
constexpr R kReadsIsolateMask[] = {
    {EVXGLVF_READ_INT, "hue", "u_hue"},
    {EVXGLVF_READ_INT, "width", "u_hue_width"},
    {EVXGLVF_READ_INT, "invert", "u_invert_area"},
    {EVXGLVF_READ_INT, "bShow", "u_show_color_bar"},
    {EVXGLVF_READ_INT, "Transparency.Applied", "u_transparency"},
    {EVXGLVF_READ_INT, "feather", "u_feather"}};
constexpr R kReadsJigsawPuzzle[] = {
    {EVXGLVF_READ_INT, "density", "u_density"},
    {EVXGLVF_READ_DOUBLE, "RotateAngle", "u_angle"},
    {EVXGLVF_READ_DOUBLE, "intensity", "u_intensity"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsLeterBox[] = {
    {EVXGLVF_READ_INT, "margin.01", "u_top_margin"},
    {EVXGLVF_READ_INT, "margin.02", "u_bottom_margin"},
    {EVXGLVF_READ_ASPECT, "margin.03", "u_left_margin"},
    {EVXGLVF_READ_ASPECT, "margin.04", "u_right_margin"},
    {EVXGLVF_READ_INT, "outline_opacity", "u_opacity"},
    {EVXGLVF_READ_INT, "stretching", "u_stretching"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"}};
constexpr R kReadsLiftGainGamma[] = {
    {EVXGLVF_READ_INT, "lift", "u_lift"},
    {EVXGLVF_READ_INT, "gain", "u_gain"},
    {EVXGLVF_READ_DOUBLE, "Input.Gamma", "u_gamma"}};
constexpr R kReadsLightLeak[] = {
    {EVXGLVF_READ_INT, "scale", "u_scale"},
    {EVXGLVF_READ_INT, "contrast", "u_contrast"},
    {EVXGLVF_READ_INT, "brightness", "u_brightness"},
    {EVXGLVF_READ_INT, "Light.Intensity", "u_light_intensity"},
    {EVXGLVF_READ_INT, "Evolution", "u_evolution"},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type"},
    {EVXGLVF_READ_INT, "invert", "u_invert"},
    {EVXGLVF_READ_INT, "Random.Color", "u_random_color"},
    {EVXGLVF_READ_INT, "Fractal.Type", "u_fractal_type"},
    {EVXGLVF_READ_INT, "Noise.Type", "u_noise_type"},
    {EVXGLVF_READ_INT, "Overflow.Type", "u_overflow"},
    {EVXGLVF_READ_INT, "Transform.Scale.Width", "u_transform_scale_width"},
    {EVXGLVF_READ_INT, "transform.scale.Height", "u_transform_scale_height"},
    {EVXGLVF_READ_INT, "Random.Seed", "u_random_seed"},
    {EVXGLVF_READ_INT, "Evolution.Angle", "u_evolution_angle"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_DOUBLE, "complexity", "u_complexity"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsLuminance[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity"}};
constexpr R kReadsMagicParticles[] = {
    {EVXGLVF_READ_INT, "count", "u_particle_count"},
    {EVXGLVF_READ_INT, "size", "u_particle_size"},
    {EVXGLVF_READ_INT, "type", "u_particle_type"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "color.type", "u_random_color_type"},
    {EVXGLVF_READ_INT, "rotate.speed", "u_rotate_speed"},
    {EVXGLVF_READ_INT, "intensity", "u_blur_intensity"},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y"},
    {EVXGLVF_READ_INT, "gravity", "u_gravity"},
    {EVXGLVF_READ_INT, "spread.factor", "u_spread_factor"},
    {EVXGLVF_READ_INT, "flicker", "u_flickering"},
    {EVXGLVF_READ_INT, "random.size", "u_random_size"},
    {EVXGLVF_READ_INT, "repeat", "u_repeat"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsMagnifyingGlass[] = {
    {EVXGLVF_READ_KEYF, "size", "u_size", -1, EVXGLVF_READ_DOUBLE, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_DOUBLE, "pos_x", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_DOUBLE, "pos_y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "height", "u_lens_height", -1, EVXGLVF_READ_INT, "height", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsMakeBorder[] = {
    {EVXGLVF_READ_INT, "LineWidth", "u_border_width"},
    {EVXGLVF_READ_INT, "threshold", "u_smooth_threshold"},
    {EVXGLVF_READ_INT, "bShow", "u_smooth_border"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsMirror[] = {
    {EVXGLVF_READ_INT, "mirror", "u_MirrorType"},
    {EVXGLVF_READ_INT, "invert", "u_invert"}};
constexpr R kReadsMosaic[] = {
    {EVXGLVF_READ_INT, "size", "u_pixel_size"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsMultilevelThreshold[] = {
    {EVXGLVF_READ_INT, "type", "u_type"},
    {EVXGLVF_READ_INT, "threshold", "u_threshold"},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type"}};
constexpr R kReadsNeon01[] = {
    {EVXGLVF_READ_INT, "threshold", "u_threshold"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "bShow", "u_show_org"},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsNeon02[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "threshold", "u_threshold"},
    {EVXGLVF_READ_INT, "bShow", "u_show_org"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsNoiseFade[] = {
    {EVXGLVF_READ_INT, "bShow", "u_continuous_noise"},
    {EVXGLVF_READ_INT, "Without.Noise", "u_without_noise"},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration"},
    {EVXGLVF_READ_DOUBLE, "out.effect.duration", "u_out_effect_duration"},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime"},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration"}};
constexpr R kReadsNoiseFilmGrain[] = {
    {EVXGLVF_READ_INT, "mode", "u_blend_mode"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "opacity", "u_opacity"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"}};
constexpr R kReadsNoiseVignette[] = {
    {EVXGLVF_READ_INT, "thickness", "u_thickness"},
    {EVXGLVF_READ_INT, "scale", "u_grunge_scale"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FRAME, nullptr, "u_iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsOldTV[] = {
    {EVXGLVF_READ_INT, "Screen.Aspect", "u_old_screen_aspect"},
    {EVXGLVF_READ_INT, "Black.N.White", "u_gray"},
    {EVXGLVF_READ_INT, "Interference.Signal", "u_vscan"},
    {EVXGLVF_READ_INT, "Desync", "u_desync"},
    {EVXGLVF_READ_INT, "Scan.Line", "u_scan_line"},
    {EVXGLVF_READ_INT, "Black.Background", "u_black_bg"},
    {EVXGLVF_READ_INT, "Low.Resolution", "u_row_resolution"},
    {EVXGLVF_READ_INT, "vignette", "u_vignette"},
    {EVXGLVF_READ_INT, "Wobble", "u_wobble"},
    {EVXGLVF_READ_INT, "Ghost", "u_ghost"},
    {EVXGLVF_READ_INT, "Tv.Frame", "u_border"},
    {EVXGLVF_READ_INT, "Afterimage.Scan.Line", "u_after_image"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsOldVideo[] = {
    {EVXGLVF_READ_INT, "intensity", "u_light_intensity"},
    {EVXGLVF_READ_INT, "frequency", "u_frequency"},
    {EVXGLVF_READ_INT, "gray", "u_gray"},
    {EVXGLVF_READ_INT, "shake", "u_shake"},
    {EVXGLVF_READ_INT, "flicker", "u_flicker"},
    {EVXGLVF_READ_INT, "blotches", "u_blotches"},
    {EVXGLVF_READ_INT, "grain", "u_grain"},
    {EVXGLVF_READ_INT, "vignette", "u_show_vignette"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsOutFocus[] = {
    {EVXGLVF_READ_PAIRX, "offset", "u_pos_x"},
    {EVXGLVF_READ_PAIRY, "offset", "u_pos_y"},
    {EVXGLVF_READ_PAIRX, "size", "u_width"},
    {EVXGLVF_READ_PAIRY, "size", "u_height"},
    {EVXGLVF_READ_INT, "intensity", "u_focus_intensity"},
    {EVXGLVF_READ_INT, "intensity_02", "u_blur_intensity"},
    {EVXGLVF_READ_INT, "bShow", "u_show_border"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsOverlap[] = {
    {EVXGLVF_READ_INT, "zoom", "u_bg_zoom"},
    {EVXGLVF_READ_INT, "Shadow.Offset", "u_shadow_offset"},
    {EVXGLVF_READ_INT, "size", "u_size"},
    {EVXGLVF_READ_INT, "Black.N.White", "u_gray"},
    {EVXGLVF_READ_INT, "Use.Blur", "u_blur"},
    {EVXGLVF_READ_INT, "Shadow", "u_shadow"},
    {EVXGLVF_READ_INT, "Use.Shadow.Feather", "u_use_shadow_feather"},
    {EVXGLVF_READ_INT, "pos_2_x", "u_bg_pos_x"},
    {EVXGLVF_READ_INT, "pos_2_y", "u_bg_pos_y"},
    {EVXGLVF_READ_INT, "brightness", "u_brightness"},
    {EVXGLVF_READ_INT, "contrast", "u_contrast"},
    {EVXGLVF_READ_PAIR1000X, "offset", "u_pos_x"},
    {EVXGLVF_READ_PAIR1000Y, "offset", "u_pos_y"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsOverlay2ColorLinear[] = {
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle"},
    {EVXGLVF_READ_INT, "midpoint", "u_midpoint"},
    {EVXGLVF_READ_INT, "brightness", "u_brightness"},
    {EVXGLVF_READ_INT, "contrast", "u_contrast"},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsOverlay2ColorRadial[] = {
    {EVXGLVF_READ_INT, "CenterXPos", "u_center_x"},
    {EVXGLVF_READ_INT, "CenterYPos", "u_center_y"},
    {EVXGLVF_READ_INT, "radius", "u_radius"},
    {EVXGLVF_READ_INT, "feather", "u_feather"},
    {EVXGLVF_READ_INT, "brightness", "u_brightness"},
    {EVXGLVF_READ_INT, "contrast", "u_contrast"},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsOverlay3ColorLinear[] = {
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle"},
    {EVXGLVF_READ_INT, "position1", "u_position1"},
    {EVXGLVF_READ_INT, "position2", "u_position2"},
    {EVXGLVF_READ_INT, "vibrance", "u_vibrance"},
    {EVXGLVF_READ_INT, "saturation", "u_saturation"},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_COLOUR, "Color3", "u_color3"}};
constexpr R kReadsOverlay3ColorRadial[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_center1_x"},
    {EVXGLVF_READ_INT, "pos_y", "u_center1_y"},
    {EVXGLVF_READ_INT, "radius", "u_radius1"},
    {EVXGLVF_READ_INT, "feather", "u_feather1"},
    {EVXGLVF_READ_INT, "pos_2_x", "u_center2_x"},
    {EVXGLVF_READ_INT, "pos_2_y", "u_center2_y"},
    {EVXGLVF_READ_INT, "radius_2", "u_radius2"},
    {EVXGLVF_READ_INT, "feather_2", "u_feather2"},
    {EVXGLVF_READ_INT, "pos_3_x", "u_center3_x"},
    {EVXGLVF_READ_INT, "pos_3_y", "u_center3_y"},
    {EVXGLVF_READ_INT, "radius_3", "u_radius3"},
    {EVXGLVF_READ_INT, "feather_3", "u_feather3"},
    {EVXGLVF_READ_INT, "Color.Blend.Type", "u_blend_type"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_COLOUR, "Color3", "u_color3"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsPageCurl[] = {
    {EVXGLVF_READ_KEYF, "pos_2_x", "u_left_bottom", 0, EVXGLVF_READ_PAIRX, "position2", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_2_y", "u_left_bottom", 1, EVXGLVF_READ_PAIRY, "position2", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_3_x", "u_right_bottom", 0, EVXGLVF_READ_PAIRX, "position3", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_3_y", "u_right_bottom", 1, EVXGLVF_READ_PAIRY, "position3", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYI, "radius", "u_radius", -1, EVXGLVF_READ_INT, "radius", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "Black.Background", "u_black_bg"},
    {EVXGLVF_READ_INT, "direction.type", "u_direction_type"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsPagePeel[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_left_top", 0, EVXGLVF_READ_PAIRX, "position1", 1.0f, 0.0f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_left_top", 1, EVXGLVF_READ_PAIRY, "position1", 1.0f, 0.0f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_2_x", "u_left_bottom", 0, EVXGLVF_READ_PAIRX, "position2", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_2_y", "u_left_bottom", 1, EVXGLVF_READ_PAIRY, "position2", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_3_x", "u_right_bottom", 0, EVXGLVF_READ_PAIRX, "position3", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_3_y", "u_right_bottom", 1, EVXGLVF_READ_PAIRY, "position3", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_4_x", "u_right_top", 0, EVXGLVF_READ_PAIRX, "position4", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_KEYF, "pos_4_y", "u_right_top", 1, EVXGLVF_READ_PAIRY, "position4", 1.0f, 0.0001f, 1.0f},
    {EVXGLVF_READ_INT, "Black.Background", "u_black_bg"},
    {EVXGLVF_READ_INT, "direction.type", "u_direction_type"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsParticleconfetti[] = {
    {EVXGLVF_READ_INT, "Particle.Confetti.Bokeh_Count", "u_bokeh_count"},
    {EVXGLVF_READ_INT, "Particle.Confetti.Bokeh_Size", "u_bokeh_size"},
    {EVXGLVF_READ_INT, "Particle.Confetti.Speed", "u_speed"},
    {EVXGLVF_READ_INT, "Particle.Confetti.Direction", "u_direction"},
    {EVXGLVF_READ_INT, "Particle.Confetti.Air", "u_air"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsParticlefloatshape[] = {
    {EVXGLVF_READ_INT, "Particle.FloatShape.Count", "u_particle_count"},
    {EVXGLVF_READ_INT, "Particle.FloatShape.Type", "u_particle_type"},
    {EVXGLVF_READ_INT, "Particle.FloatShape.Speed", "u_speed"},
    {EVXGLVF_READ_INT, "Particle.FloatShape.RandomColorType", "u_random_color_type"},
    {EVXGLVF_READ_INT, "Particle.FloatShape.BlurIntensity", "u_blur_intensity"},
    {EVXGLVF_READ_INT, "Particle.FloatShape.Exposure", "u_exposure"},
    {EVXGLVF_READ_INT, "Particle.FloatShape.RotateSpeed", "u_rotate_speed"},
    {EVXGLVF_READ_INT, "Particle.FloatShape.Hovering", "u_hovering"},
    {EVXGLVF_READ_DOUBLE, "Particle.FloatShape.Size", "u_particle_size"},
    {EVXGLVF_READ_DOUBLE, "Particle.FloatShape.Gamma", "u_gamma"},
    {EVXGLVF_READ_DOUBLE, "Particle.FloatShape.SpawnWidth", "u_spawn_width"},
    {EVXGLVF_READ_MILLI, "Particle.FloatShape.X_Pos", "u_x_pos"},
    {EVXGLVF_READ_MILLI, "Particle.FloatShape.Y_Pos", "u_y_pos"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsParticlefloatshape02[] = {
    {EVXGLVF_READ_INT, "count", "u_particle_count"},
    {EVXGLVF_READ_INT, "size", "u_particle_size"},
    {EVXGLVF_READ_INT, "type", "u_particle_type"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "life.time", "u_life_time"},
    {EVXGLVF_READ_INT, "color.type", "u_random_color_type"},
    {EVXGLVF_READ_INT, "rotate.speed", "u_rotate_speed"},
    {EVXGLVF_READ_INT, "intensity", "u_blur_intensity"},
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x"},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y"},
    {EVXGLVF_READ_INT, "Single.Line", "u_single_line"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsPassBy01[] = {
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "vignette", "u_vignette_intensity"},
    {EVXGLVF_READ_INT, "density", "u_density"},
    {EVXGLVF_READ_INT, "intensity", "u_bokeh_intensity"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsPassingBokeh[] = {
    {EVXGLVF_READ_INT, "count", "u_bokeh_count"},
    {EVXGLVF_READ_INT, "size", "u_bokeh_size"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "bShow", "u_flicker"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsPendulum[] = {
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "rotate", "u_rotate_amount"},
    {EVXGLVF_READ_INT, "size", "u_size"},
    {EVXGLVF_READ_INT, "Wobble", "u_wobble"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsPerspective4Pos[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_left_top", 0, EVXGLVF_READ_PAIRX, "position1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_left_top", 1, EVXGLVF_READ_PAIRY, "position1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_2_x", "u_left_bottom", 0, EVXGLVF_READ_PAIRX, "position2", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_2_y", "u_left_bottom", 1, EVXGLVF_READ_PAIRY, "position2", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_3_x", "u_right_bottom", 0, EVXGLVF_READ_PAIRX, "position3", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_3_y", "u_right_bottom", 1, EVXGLVF_READ_PAIRY, "position3", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_4_x", "u_right_top", 0, EVXGLVF_READ_PAIRX, "position4", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_4_y", "u_right_top", 1, EVXGLVF_READ_PAIRY, "position4", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "feather", "u_feather", -1, EVXGLVF_READ_INT, "feather", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsPIP[] = {
    {EVXGLVF_READ_PAIRX, "offset", "u_pos_x"},
    {EVXGLVF_READ_PAIRY, "offset", "u_pos_y"},
    {EVXGLVF_READ_PAIRX, "size", "u_width"},
    {EVXGLVF_READ_PAIRY, "size", "u_height"},
    {EVXGLVF_READ_PAIRX, "Position.Offset", "u_texture_center_offset_x"},
    {EVXGLVF_READ_PAIRY, "Position.Offset", "u_texture_center_offset_y"},
    {EVXGLVF_READ_INT, "zoom", "u_zoom"},
    {EVXGLVF_READ_INT, "thickness", "u_thickness"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsPIPAspect[] = {
    {EVXGLVF_READ_INT, "size", "u_size"},
    {EVXGLVF_READ_INT, "bShow", "u_show_border"},
    {EVXGLVF_READ_PAIR1000X, "offset", "u_pos_x"},
    {EVXGLVF_READ_PAIR1000Y, "offset", "u_pos_y"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsPosterize[] = {
    {EVXGLVF_READ_INT, "level", "u_level"}};
constexpr R kReadsRadial[] = {
    {EVXGLVF_READ_INT, "type", "u_ray_type"},
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x"},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y"},
    {EVXGLVF_READ_INT, "size", "u_star_size"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "brightness", "u_brightness"},
    {EVXGLVF_READ_INT, "contrast", "u_contrast"},
    {EVXGLVF_READ_INT, "exposure", "u_exposure"},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied"},
    {EVXGLVF_READ_INT, "Apply.To.White.Background", "u_apply_to_white_bg"},
    {EVXGLVF_READ_DOUBLE, "Input.Gamma", "u_gamma"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsRain01[] = {
    {EVXGLVF_READ_INT, "amount", "u_rain_amount"},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle"},
    {EVXGLVF_READ_INT, "bShow", "u_fog"},
    {EVXGLVF_READ_INT, "intensity", "u_fog_intensity"},
    {EVXGLVF_READ_INT, "bShow02", "u_lightning"},
    {EVXGLVF_READ_INT, "interval", "u_lightning_interval"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"}};
constexpr R kReadsRain02[] = {
    {EVXGLVF_READ_INT, "amount", "u_rain_amount"},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle"},
    {EVXGLVF_READ_INT, "bShow", "u_fog"},
    {EVXGLVF_READ_INT, "intensity", "u_fog_intensity"},
    {EVXGLVF_READ_INT, "bShow02", "u_lightning"},
    {EVXGLVF_READ_INT, "interval", "u_lightning_interval"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsRainDrops[] = {
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "size", "u_rain_drop_size"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsRectCircleMask[] = {
    {EVXGLVF_READ_INT, "type", "u_shape_type"},
    {EVXGLVF_READ_PAIRX, "offset", "u_pos_x"},
    {EVXGLVF_READ_PAIRY, "offset", "u_pos_y"},
    {EVXGLVF_READ_PAIRX, "size", "u_width"},
    {EVXGLVF_READ_PAIRY, "size", "u_height"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "type_02", "u_effect_type"},
    {EVXGLVF_READ_INT, "bShow", "u_show_border"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsRGBNoise[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsRisingBokeh01[] = {
    {EVXGLVF_READ_INT, "count", "u_bokeh_count"},
    {EVXGLVF_READ_INT, "size", "u_bokeh_size"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsRisingBokeh02[] = {
    {EVXGLVF_READ_INT, "amount", "u_bubble_amount"},
    {EVXGLVF_READ_INT, "size", "u_bubble_size"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "attribute.01", "u_cell_attr1"},
    {EVXGLVF_READ_INT, "attribute.02", "u_cell_attr2"},
    {EVXGLVF_READ_INT, "attribute.03", "u_cell_attr3"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsRotoscope[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "amount", "u_delicacy"},
    {EVXGLVF_READ_INT, "invert", "u_invert"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsRoughenEdge[] = {
    {EVXGLVF_READ_INT, "type", "u_edge_type"},
    {EVXGLVF_READ_INT, "thickness", "u_thickness"},
    {EVXGLVF_READ_INT, "scale", "u_scale"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsScanLine[] = {
    {EVXGLVF_READ_INT, "gap", "u_line_gap"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"}};
constexpr R kReadsScatter[] = {
    {EVXGLVF_READ_INT, "type", "u_grain_type"},
    {EVXGLVF_READ_INT, "radius", "u_radius"},
    {EVXGLVF_READ_INT, "Random.Seed", "u_randomness"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsScreen4screen[] = {
    {EVXGLVF_READ_INT, "type", "u_screen_type"},
    {EVXGLVF_READ_INT, "sub.type", "u_sub_type"},
    {EVXGLVF_READ_INT, "offset", "u_offset"},
    {EVXGLVF_READ_INT, "bShow", "u_show_border"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsScreenFlicker[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "bShow", "u_show_transparency"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"}};
constexpr R kReadsSepia[] = {
    {EVXGLVF_READ_FWANIM, "u", "u_U"},
    {EVXGLVF_READ_FWANIM, "v", "u_V"}};
constexpr R kReadsShake[] = {
    {EVXGLVF_READ_INT, "frequency", "u_frequency"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"}};
constexpr R kReadsShake02[] = {
    {EVXGLVF_READ_INT, "offset.x", "u_freq_x"},
    {EVXGLVF_READ_INT, "offset.y", "u_freq_y"},
    {EVXGLVF_READ_INT, "offset", "u_offset"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"}};
constexpr R kReadsShockWave[] = {
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "repeat", "u_repeat"},
    {EVXGLVF_READ_INT, "Displacement", "u_displacement"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "thickness", "u_thickness"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsSkinTone[] = {
    {EVXGLVF_READ_INT, "use.hue", "u_use_hue"},
    {EVXGLVF_READ_INT, "skin.tone", "u_skin_tone"},
    {EVXGLVF_READ_INT, "skin.threshold", "u_skin_threshold"},
    {EVXGLVF_READ_INT, "skin.hue", "u_skin_hue"}};
constexpr R kReadsSnow01[] = {
    {EVXGLVF_READ_INT, "amount", "u_snow_amount"},
    {EVXGLVF_READ_INT, "intensity", "u_fog_intensity"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "bShow", "u_fog"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsSnow02[] = {
    {EVXGLVF_READ_INT, "amount", "u_snow_amount"},
    {EVXGLVF_READ_INT, "size", "u_snow_size"},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle"},
    {EVXGLVF_READ_INT, "air", "u_air"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "intensity", "u_fog_intensity"},
    {EVXGLVF_READ_INT, "bShow", "u_fog"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsSpace01[] = {
    {EVXGLVF_READ_INT, "amount", "u_amount"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsSpace02[] = {
    {EVXGLVF_READ_INT, "amount", "u_amount"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "vignette", "u_vignette"},
    {EVXGLVF_READ_INT, "intensity", "u_vignette_intensity"},
    {EVXGLVF_READ_INT, "density", "u_density"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsSparksFromFire[] = {
    {EVXGLVF_READ_INT, "amount", "u_sparks_amount"},
    {EVXGLVF_READ_INT, "size", "u_sparks_size"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsSphere[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x"},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y"},
    {EVXGLVF_READ_INT, "size", "u_sphere_size"},
    {EVXGLVF_READ_INT, "speed.x", "u_speed_x"},
    {EVXGLVF_READ_INT, "speed.y", "u_speed_y"},
    {EVXGLVF_READ_INT, "speed.z", "u_speed_z"},
    {EVXGLVF_READ_INT, "offset.x", "u_offset_x"},
    {EVXGLVF_READ_INT, "offset.y", "u_offset_y"},
    {EVXGLVF_READ_INT, "offset.z", "u_offset_z"},
    {EVXGLVF_READ_INT, "Lighting", "u_lighting"},
    {EVXGLVF_READ_INT, "Light.Pos.X", "u_light_pos_x"},
    {EVXGLVF_READ_INT, "Light.Pos.Y", "u_light_pos_y"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsSpurtingHeart[] = {
    {EVXGLVF_READ_INT, "count", "u_particle_count"},
    {EVXGLVF_READ_INT, "size", "u_particle_size"},
    {EVXGLVF_READ_INT, "type", "u_particle_type"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "radius", "u_major_radius"},
    {EVXGLVF_READ_INT, "color.type", "u_random_color_type"},
    {EVXGLVF_READ_INT, "rotate.speed", "u_rotate_speed"},
    {EVXGLVF_READ_INT, "intensity", "u_blur_intensity"},
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x"},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y"},
    {EVXGLVF_READ_INT, "hovering", "u_hovering"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsStretch[] = {
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "offset", "u_offset"},
    {EVXGLVF_READ_INT, "mirror", "u_mirror"},
    {EVXGLVF_READ_INT, "Horizontal", "u_horizontal"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsStretchingFade[] = {
    {EVXGLVF_READ_INT, "direction.type", "u_dir_type"},
    {EVXGLVF_READ_INT, "bShow", "u_fade"},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration"},
    {EVXGLVF_READ_DOUBLE, "out.effect.duration", "u_out_effect_duration"},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime"},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration"}};
// Shared by Stripes01, Stripes02.
constexpr R kReadsStripes01Shared[] = {
    {EVXGLVF_READ_INT, "LineWidth", "u_stripe_width"},
    {EVXGLVF_READ_INT, "radius", "u_radius"},
    {EVXGLVF_READ_INT, "RotateAngle", "u_angle"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsSwirlFade[] = {
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration"},
    {EVXGLVF_READ_DOUBLE, "out.effect.duration", "u_out_effect_duration"},
    {EVXGLVF_READ_SHIFTED, nullptr, "iTime"},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsTint[] = {
    {EVXGLVF_READ_INT, "amount", "u_tint_amount"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"}};
constexpr R kReadsTonemap[] = {
    {EVXGLVF_READ_INT, "type", "u_type"},
    {EVXGLVF_READ_INT, "saturation", "u_saturation"},
    {EVXGLVF_READ_INT, "lift", "u_lift"},
    {EVXGLVF_READ_INT, "gain", "u_gain"},
    {EVXGLVF_READ_INT, "vibrance", "u_vibrance"},
    {EVXGLVF_READ_DOUBLE, "White.Point", "u_white_point"},
    {EVXGLVF_READ_DOUBLE, "exposure", "u_exposure"},
    {EVXGLVF_READ_DOUBLE, "Input.Gamma", "u_gamma"}};
constexpr R kReadsToning[] = {
    {EVXGLVF_READ_DOUBLE, "intensity", "u_bloom_intensity"},
    {EVXGLVF_READ_INT, "intensity_02", "u_sharpen_intensity"},
    {EVXGLVF_READ_INT, "saturation", "u_saturation"},
    {EVXGLVF_READ_INT, "Input.Black", "u_Input_Black"},
    {EVXGLVF_READ_INT, "Input.White", "u_Input_White"},
    {EVXGLVF_READ_INT, "vibrance", "u_vibrance"},
    {EVXGLVF_READ_INT, "Blur.Intensity", "u_blur_intensity"},
    {EVXGLVF_READ_DOUBLE, "White.Point", "u_white_point"},
    {EVXGLVF_READ_DOUBLE, "exposure", "u_exposure"},
    {EVXGLVF_READ_DOUBLE, "Input.Gamma", "u_gamma"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsToyCamera[] = {
    {EVXGLVF_READ_INT, "amount", "u_blur_amount"},
    {EVXGLVF_READ_INT, "intensity", "u_light_intensity"},
    {EVXGLVF_READ_INT, "height", "u_height"},
    {EVXGLVF_READ_INT, "CenterYPos", "u_center_y"}};
constexpr R kReadsTransform[] = {
    {EVXGLVF_READ_KEYF, "rotate", "rotation", -1, EVXGLVF_READ_INT, "rotate", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "scale", "scale", -1, EVXGLVF_READ_DOUBLE, "scale", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "opacity", "Opacity", -1, EVXGLVF_READ_INT, "opacity", 0.01f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_x", "position", 0, EVXGLVF_READ_PAIRX, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "position", 1, EVXGLVF_READ_PAIRY, "offset", 1.0f, 0.0f, 0.0f}};
constexpr R kReadsTransparentScreen[] = {
    {EVXGLVF_READ_INT, "RotateAngle", "u_slope_angle"},
    {EVXGLVF_READ_INT, "offset", "u_offset"},
    {EVXGLVF_READ_INT, "zoom", "u_zoom_factor"},
    {EVXGLVF_READ_INT, "CenterXPos", "u_center_x_pos"},
    {EVXGLVF_READ_INT, "CenterYPos", "u_center_y_pos"},
    {EVXGLVF_READ_INT, "bShow", "u_show_line"},
    {EVXGLVF_READ_INT, "LineWidth", "u_thickness"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsTravelingMist[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y"},
    {EVXGLVF_READ_INT, "intensity_02", "u_luminance"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsTrembling[] = {
    {EVXGLVF_READ_INT, "count", "u_bokeh_count"},
    {EVXGLVF_READ_INT, "size", "u_bokeh_size"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "speed.02", "u_flickering_speed"},
    {EVXGLVF_READ_INT, "vignette", "u_vignette"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsTrimPath2StrokeRect[] = {
    {EVXGLVF_READ_KEYF, "pos_x", "u_center_x_pos", -1, EVXGLVF_READ_DOUBLE, "pos_x", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_center_y_pos", -1, EVXGLVF_READ_DOUBLE, "pos_y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "width", "u_width", -1, EVXGLVF_READ_DOUBLE, "width", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "height", "u_height", -1, EVXGLVF_READ_DOUBLE, "height", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "RotateAngle", "u_rotate_angle", -1, EVXGLVF_READ_DOUBLE, "RotateAngle", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "LineWidth", "u_line_width", -1, EVXGLVF_READ_INT, "LineWidth", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "StartPos1", "u_start_pos1", -1, EVXGLVF_READ_INT, "StartPos1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "EndPos1", "u_end_pos1", -1, EVXGLVF_READ_INT, "EndPos1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "StartPos2", "u_start_pos2", -1, EVXGLVF_READ_INT, "StartPos2", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "EndPos2", "u_end_pos2", -1, EVXGLVF_READ_INT, "EndPos2", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "StrokeType", "u_stroke_type"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsTrimPathCircle[] = {
    {EVXGLVF_READ_KEYF, "size", "u_size", -1, EVXGLVF_READ_DOUBLE, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_DOUBLE, "pos_x", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_DOUBLE, "pos_y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "RotateAngle", "u_rotate_angle", -1, EVXGLVF_READ_DOUBLE, "RotateAngle", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "LineWidth", "u_line_width", -1, EVXGLVF_READ_INT, "LineWidth", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "StartPos1", "u_start_pos1", -1, EVXGLVF_READ_INT, "StartPos1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "EndPos1", "u_end_pos1", -1, EVXGLVF_READ_INT, "EndPos1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsTrimPathLine[] = {
    {EVXGLVF_READ_KEYF, "width", "u_width", -1, EVXGLVF_READ_DOUBLE, "width", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "height", "u_height", -1, EVXGLVF_READ_DOUBLE, "height", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_x", "u_center_x_pos", -1, EVXGLVF_READ_DOUBLE, "pos_x", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_center_y_pos", -1, EVXGLVF_READ_DOUBLE, "pos_y", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "RotateAngle", "u_rotate_angle", -1, EVXGLVF_READ_INT, "RotateAngle", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "StartPos1", "u_start_pos1", -1, EVXGLVF_READ_INT, "StartPos1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYI, "EndPos1", "u_end_pos1", -1, EVXGLVF_READ_INT, "EndPos1", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsTritone[] = {
    {EVXGLVF_READ_INT, "threshold", "u_threshold"},
    {EVXGLVF_READ_INT, "White.Threshold", "u_max_white_threshold"},
    {EVXGLVF_READ_INT, "Black.Threshold", "u_max_black_threshold"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_COLOUR, "Color3", "u_color3"}};
constexpr R kReadsTurbulentDisplace[] = {
    {EVXGLVF_READ_KEYF, "amount", "u_amount", -1, EVXGLVF_READ_DOUBLE, "amount", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "size", "u_size", -1, EVXGLVF_READ_DOUBLE, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "speed", "u_speed", -1, EVXGLVF_READ_DOUBLE, "speed", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "UV.Wrap", "u_wrap"},
    {EVXGLVF_READ_INT, "Horizontal", "u_horizontal"},
    {EVXGLVF_READ_INT, "vertical", "u_vertical"},
    {EVXGLVF_READ_INT, "Stop.Motion", "u_stop_motion"},
    {EVXGLVF_READ_INT, "Random.Seed", "u_random_seed"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"}};
constexpr R kReadsTVNoise[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "size", "u_noise_size"},
    {EVXGLVF_READ_INT, "bShow", "u_glitch"},
    {EVXGLVF_READ_INT, "Alpha.Applied", "u_alpha_applied"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"}};
constexpr R kReadsUFO[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"}};
constexpr R kReadsUnderWater01[] = {
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"}};
constexpr R kReadsUnderWater02[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"},
    {EVXGLVF_READ_FRAME, nullptr, "iTime"}};
constexpr R kReadsUnmult02[] = {
    {EVXGLVF_READ_INT, "brightness", "u_brightness"},
    {EVXGLVF_READ_INT, "contrast", "u_contrast"},
    {EVXGLVF_READ_INT, "threshold", "u_threshold"},
    {EVXGLVF_READ_INT, "softness", "u_softness"},
    {EVXGLVF_READ_INT, "invert", "u_invert"},
    {EVXGLVF_READ_INT, "Remove.White", "u_remove_white"}};
constexpr R kReadsVibrance[] = {
    {EVXGLVF_READ_INT, "vibrance", "u_vibrance"},
    {EVXGLVF_READ_INT, "saturation", "u_saturation"}};
constexpr R kReadsVideoWall01[] = {
    {EVXGLVF_READ_INT, "count", "u_tile_count"},
    {EVXGLVF_READ_INT, "Bezel.Intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "Flat.Pannel", "u_flat_pannel"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsVideoWall02[] = {
    {EVXGLVF_READ_INT, "count", "u_tile_count"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsVignetteCircle[] = {
    {EVXGLVF_READ_INT, "radius", "u_radius"},
    {EVXGLVF_READ_INT, "intensity", "u_blur_intensity"},
    {EVXGLVF_READ_INT, "pos_x", "u_pos_x"},
    {EVXGLVF_READ_INT, "pos_y", "u_pos_y"},
    {EVXGLVF_READ_INT, "ellipse", "u_use_ellipse"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsWarhol[] = {
    {EVXGLVF_READ_INT, "threshold", "u_threshold"},
    {EVXGLVF_READ_INT, "bShow", "u_single"},
    {EVXGLVF_READ_INTM1, "index", "u_index"},
    {EVXGLVF_READ_INT, "Transparency.Applied", "u_transparency_applied"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_COLOUR, "Color2", "u_color2"},
    {EVXGLVF_READ_COLOUR, "Color3", "u_color3"},
    {EVXGLVF_READ_COLOUR, "Color4", "u_color4"},
    {EVXGLVF_READ_COLOUR, "Color5", "u_color5"},
    {EVXGLVF_READ_COLOUR, "Color6", "u_color6"},
    {EVXGLVF_READ_COLOUR, "Color7", "u_color7"},
    {EVXGLVF_READ_COLOUR, "Color8", "u_color8"},
    {EVXGLVF_READ_COLOUR, "Color9", "u_color9"},
    {EVXGLVF_READ_COLOUR, "Color10", "u_color10"},
    {EVXGLVF_READ_COLOUR, "Color11", "u_color11"},
    {EVXGLVF_READ_COLOUR, "Color12", "u_color12"},
    {EVXGLVF_READ_COLOUR, "Color13", "u_color13"},
    {EVXGLVF_READ_COLOUR, "Color14", "u_color14"},
    {EVXGLVF_READ_COLOUR, "Color15", "u_color15"},
    {EVXGLVF_READ_COLOUR, "Color16", "u_color16"}};
constexpr R kReadsWaterReflection[] = {
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "frequency", "u_frequency"},
    {EVXGLVF_READ_INT, "amplitude", "u_amplitude"},
    {EVXGLVF_READ_INT, "position1", "u_position"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"}};
constexpr R kReadsWave01[] = {
    {EVXGLVF_READ_INT, "amplitude", "u_amplitude"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "Position.Offset", "u_offset"},
    {EVXGLVF_READ_INT, "size", "u_size"},
    {EVXGLVF_READ_INT, "vertical", "u_vertical"},
    {EVXGLVF_READ_INT, "Fixed.End", "u_fixed_end"},
    {EVXGLVF_READ_INT, "Wobble", "u_wobble"},
    {EVXGLVF_READ_DOUBLE, "frequency", "u_frequence"},
    {EVXGLVF_READ_PAIR1000X, "offset", "u_pos_x"},
    {EVXGLVF_READ_PAIR1000Y, "offset", "u_pos_y"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"}};
constexpr R kReadsWave02[] = {
    {EVXGLVF_READ_INT, "amplitude", "u_amplitude"},
    {EVXGLVF_READ_INT, "speed", "u_speed"},
    {EVXGLVF_READ_INT, "size", "u_rect_size"},
    {EVXGLVF_READ_INT, "vertical", "u_vertical"},
    {EVXGLVF_READ_INT, "invert", "u_invert"},
    {EVXGLVF_READ_DOUBLE, "frequency", "u_frequence"},
    {EVXGLVF_READ_PAIR1000X, "offset", "u_pos_x"},
    {EVXGLVF_READ_PAIR1000Y, "offset", "u_pos_y"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"}};
constexpr R kReadsWavelet[] = {
    {EVXGLVF_READ_INT, "intensity", "u_windy_intensity"},
    {EVXGLVF_READ_INT, "amplitude", "u_amplitude"},
    {EVXGLVF_READ_INT, "UV.Wrap", "u_wrap"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"}};
constexpr R kReadsWavingFlag01[] = {
    {EVXGLVF_READ_INT, "intensity", "u_windy_intensity"},
    {EVXGLVF_READ_INT, "size", "u_rect_size"},
    {EVXGLVF_READ_INT, "vertical", "u_vertical"},
    {EVXGLVF_READ_INT, "animated", "u_animated"},
    {EVXGLVF_READ_PAIR1000X, "offset", "u_pos_x"},
    {EVXGLVF_READ_PAIR1000Y, "offset", "u_pos_y"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"}};
constexpr R kReadsWavingFlag02[] = {
    {EVXGLVF_READ_INT, "intensity", "u_windy_intensity"},
    {EVXGLVF_READ_INT, "size", "u_rect_size"},
    {EVXGLVF_READ_INT, "vertical", "u_vertical"},
    {EVXGLVF_READ_INT, "animated", "u_animated"},
    {EVXGLVF_READ_INT, "amplitude", "u_amplitude"},
    {EVXGLVF_READ_PAIR1000X, "offset", "u_pos_x"},
    {EVXGLVF_READ_PAIR1000Y, "offset", "u_pos_y"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"},
    {EVXGLVF_READ_CLIP, nullptr, "iTime"}};
constexpr R kReadsWhiteBalance[] = {
    {EVXGLVF_READ_INT, "kelvin_temp", "u_kelvin_temp"},
    {EVXGLVF_READ_INT, "WB_tint_Q", "u_WB_tint_Q"},
    {EVXGLVF_READ_INT, "WB_tint_I", "u_WB_tint_I"},
    {EVXGLVF_READ_INT, "contrast", "u_contrast"},
    {EVXGLVF_READ_INT, "temperature_intensity", "u_temperature_intensity"}};
constexpr R kReadsWhiteBalance02[] = {
    {EVXGLVF_READ_INT, "Color.Pick.Mode", "u_color_pick_mode"},
    {EVXGLVF_READ_INT, "WB_tint_Q", "u_WB_tint_Q"},
    {EVXGLVF_READ_INT, "WB_tint_I", "u_WB_tint_I"},
    {EVXGLVF_READ_INT, "contrast", "u_contrast"},
    {EVXGLVF_READ_COLOUR, "Color1", "u_color1"}};
constexpr R kReadsWiggle[] = {
    {EVXGLVF_READ_INT, "type", "u_wiggle_type"},
    {EVXGLVF_READ_INT, "size", "u_size"},
    {EVXGLVF_READ_INT, "intensity", "u_intensity"},
    {EVXGLVF_READ_INT, "repeat", "u_repeat"},
    {EVXGLVF_READ_DOUBLE, "enter.effect.duration", "u_enter_effect_duration"},
    {EVXGLVF_READ_FILTER, nullptr, "iTime"},
    {EVXGLVF_READ_DURATION, nullptr, "u_duration"}};
constexpr R kReadsZoomRect[] = {
    {EVXGLVF_READ_KEYI, "zoom", "u_zoom", -1, EVXGLVF_READ_INT, "zoom", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_x", "u_pos_x", -1, EVXGLVF_READ_PAIRX, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "pos_y", "u_pos_y", -1, EVXGLVF_READ_PAIRY, "offset", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "width", "u_width", -1, EVXGLVF_READ_PAIRX, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_KEYF, "height", "u_height", -1, EVXGLVF_READ_PAIRY, "size", 1.0f, 0.0f, 0.0f},
    {EVXGLVF_READ_INT, "direction.type", "u_fixed_pos_type"},
    {EVXGLVF_READ_INT, "bShow", "u_show_border"},
    {EVXGLVF_READ_INT, "type", "u_shape_type"},
    {EVXGLVF_READ_SIZE, nullptr, "u_resolution"}};
constexpr R kReadsSaturation[] = {
    {EVXGLVF_READ_KEYI, "level", "Level", -1, EVXGLVF_READ_INT, "ivalue", 0.01f, 0.0f, 0.0f}};

// What the transition services set at init ("mix" comes first on a fade,
// and only from a creation argument).
constexpr D kTransitionDefaultsOverlay[] = {{"_transition_type", 1}};
constexpr D kTransitionDefaultsFade[] = {{"_transition_type", 1}, {"ease.func.type", 0}};
constexpr D kTransitionDefaultsEased[] = {
    {"_transition_type", 1}, {"direction.type", 0}, {"reverse", 0}, {"ease.func.type", 0}};
constexpr D kTransitionDefaultsMode[] = {{"_transition_type", 1}, {"direction.type", 0}, {"reverse", 0}};
constexpr D kTransitionDefaultsDisplacement[] = {{"_transition_type", 1}, {"direction.type", 0},
                                       {"reverse", 0},          {"Vertical.Intensity", 10},
                                       {"Horizontal.Intensity", 10}, {"UV.Wrap", 0}};


// A transition between two tracks: the family's alpha handling, its two
// inputs and its flag word, given once (the overlay, which composites, sets
// its own).
constexpr STVXGLVF_EFFECT_ROW Transition(STVXGLVF_EFFECT_ROW row)
{
    row.family = EVXGLVF_FAMILY_TRANSITION;
    row.alphaHandling = 3;
    row.inputs = 2;
    row.flags = 0x100;
    return row;
}

// The records, one per class.
constexpr STVXGLVF_EFFECT_ROW kRecords[] = {
    {.key = "4Screen", .typeId = 28, .shader = "effects/video/4_screen.frag", .uniforms = kUniforms4Screen,
     .service = {.id = "VXGLVF.screen.4screen", .order = 8, .defaults = kDefaultsScreen4screen, .reads = kReadsScreen4screen}},
    {.key = "Beautify01", .typeId = 69, .shader = "effects/image_adjust/beautify_01.frag", .uniforms = kUniformsBeautify01,
     .service = {.id = "VXGLVF.Beautify.01", .order = 53, .defaults = kDefaultsBeautify01, .reads = kReadsBeautify01}},
    {.key = "Beautify02", .typeId = 70, .shader = "effects/image_adjust/beautify_02.frag", .uniforms = kUniformsIntensityResolution, .ctorArgs = true,
     .service = {.id = "VXGLVF.Beautify.02", .order = 54, .defaults = kDefaultsIntensity, .reads = kReadsIntensityResolution}},
    {.key = "BezierWarp", .typeId = 307, .shader = "effects/distortion/bezier_warp.frag", .uniforms = kUniformsBezierWarp,
     .service = {.id = "VXGLVF.Bezier.Warp", .order = 195, .defaults = kDefaultsBezierWarp, .reads = kReadsBezierWarp}},
    {.key = "Billboard", .typeId = 58, .shader = "effects/art/billboard.frag", .uniforms = kUniformsBillboard, .ctorArgs = true,
     .service = {.id = "VXGLVF.Billboard", .order = 40, .defaults = kDefaultsBillboard, .reads = kReadsBillboard}},
    {.key = "Blinking02", .typeId = 130, .shader = "effects/property/blinking_02.frag", .pointReads = true, .uniforms = kUniformsBlinking02,
     .service = {.id = "VXGLVF.Blinking.02", .order = 93, .defaults = kDefaultsBlinking02, .reads = kReadsBlinking02}},
    {.key = "Blinking", .typeId = 104, .shader = "effects/property/blinking.frag", .pointReads = true, .uniforms = kUniformsBlinking,
     .service = {.id = "VXGLVF.Blinking.01", .order = 92, .defaults = kDefaultsBlinking01, .reads = kReadsBlinking01}},
    {.key = "Bloom", .typeId = 83, .shader = "effects/color_adjust/bloom.frag", .uniforms = kUniformsBloom,
     .service = {.id = "VXGLVF.Bloom", .order = 68, .defaults = kDefaultsBloom, .reads = kReadsBloom}},
    {.key = "BlurCollects", .typeId = 47, .shader = "effects/image_adjust/blur_collects.frag", .uniforms = kUniformsBlurCollects,
     .service = {.id = "VXGLVF.Blur.Collects", .order = 28, .defaults = kDefaultsBlurCollects, .reads = kReadsBlurCollects}},
    {.key = "Blur", .typeId = 45, .shader = "effects/image_adjust/blur.frag", .flags = 0x601, .uniforms = kUniformsIntensityResolution, .ctorArgs = true,
     .hook = EVXGLVF_HOOK_BLUR_PASSES, .keepsOpaque = true,
     .service = {.id = "VXGLVF.Blur", .order = 26, .defaults = kDefaultsIntensity, .reads = kReadsIntensityResolution}},
    {.key = "BokehBlur", .typeId = 272, .shader = "effects/image_adjust/bokeh_blur.frag", .uniforms = kUniformsBokehBlur,
     .service = {.id = "VXGLVF.Bokeh.Blur", .order = 187, .defaults = kDefaultsBokehBlur, .reads = kReadsBokehBlur}},
    {.key = "Brightness", .typeId = 8, .shader = "color/brightness.frag", .pointReads = true, .uniforms = kUniformsBrightness,
     .service = {.id = "VXGLVF.brightness", .order = 3, .defaults = kDefaultsBrightness, .reads = kReadsBrightness}},
    {.key = "BrightnessNContrast", .typeId = 52, .shader = "effects/color_adjust/brightness_contrast.frag", .pointReads = true, .uniforms = kUniformsBrightnessContrast,
     .service = {.id = "VXGLVF.Brightness.N.Contrast", .order = 34, .defaults = kDefaultsBrightnessContrast, .reads = kReadsBrightnessContrast}},
    {.key = "Brilliant", .typeId = 107, .shader = "overlays/bokeh/brilliant.frag", .uniforms = kUniformsBrilliant,
     .service = {.id = "VXGLVF.Brilliant", .order = 96, .defaults = kDefaultsBrilliant, .reads = kReadsBrilliant}},
    {.key = "BumpMappingGrunge02", .typeId = 78, .shader = "effects/image_adjust/bump_mapping_grunge_02.frag", .uniforms = kUniformsBumpMappingGrunge02, .textures = kTexturesBumpMappingGrunge02,
     .service = {.id = "VXGLVF.Bump.Mapping.Grunge.02", .order = 62, .defaults = kDefaultsBumpMappingGrunge02, .reads = kReadsBumpMappingGrunge02}},
    {.key = "BumpMappingGrunge", .typeId = 77, .shader = "effects/image_adjust/bump_mapping_grunge.frag", .uniforms = kUniformsBumpMappingGrunge, .textures = kTexturesBumpMappingGrunge,
     .service = {.id = "VXGLVF.Bump.Mapping.Grunge", .order = 61, .defaults = kDefaultsBumpMappingGrunge, .reads = kReadsBumpMappingGrunge}},
    {.key = "BumpMappingSeamless", .typeId = 79, .shader = "effects/image_adjust/bump_mapping_seamless.frag", .uniforms = kUniformsBumpMappingSeamless, .textures = kTexturesBumpMappingSeamless,
     .service = {.id = "VXGLVF.Bump.Mapping.Seamless", .order = 63, .defaults = kDefaultsBumpMappingSeamless, .reads = kReadsBumpMappingSeamless}},
    {.key = "Cartoon01", .typeId = 64, .shader = "effects/art/cartoon_01.frag", .uniforms = kUniformsCartoon01,
     .service = {.id = "VXGLVF.Cartoon.01", .order = 46, .defaults = kDefaultsCartoon01, .reads = kReadsCartoon01}},
    {.key = "Cartoon02", .typeId = 65, .shader = "effects/art/cartoon_02.frag", .uniforms = kUniformsCartoon02,
     .service = {.id = "VXGLVF.Cartoon.02", .order = 47, .defaults = kDefaultsCartoon02, .reads = kReadsCartoon02}},
    {.key = "Cartoon03", .typeId = 230, .shader = "effects/art/cartoon_03.frag", .uniforms = kUniformsCartoon03,
     .service = {.id = "VXGLVF.Cartoon.03", .order = 48, .defaults = kDefaultsCartoon03, .reads = kReadsCartoon03}},
    {.key = "Cartoon04", .typeId = 231, .shader = "effects/art/cartoon_04.frag", .uniforms = kUniformsCartoon04, .ctorArgs = true,
     .service = {.id = "VXGLVF.Cartoon.04", .order = 49, .defaults = kDefaultsCartoon04, .reads = kReadsCartoon04}},
    {.key = "CartoonEdge", .typeId = 229, .shader = "effects/art/cartoon_edge.frag", .uniforms = kUniformsCartoonEdge,
     .service = {.id = "VXGLVF.Cartoon.Edge", .order = 155, .defaults = kDefaultsCartoonEdge, .reads = kReadsCartoonEdge}},
    {.key = "CheckerboardFade", .typeId = 304, .shader = "effects/transform/checkerboard_fade.frag", .uniforms = kUniformsCheckerboardFade,
     .service = {.id = "VXGLVF.Checkerboard.Fade", .order = 192, .defaults = kDefaultsCheckerboardFade, .reads = kReadsCheckerboardFade}},
    {.key = "Chromakey01", .typeId = 91, .shader = "effects/alpha_crop_mask/chromakey_01.frag", .uniforms = kUniformsChromakey01,
     .service = {.id = "VXGLVF.Chromakey.01", .order = 76, .defaults = kDefaultsChromakey01, .reads = kReadsChromakey01}},
    {.key = "Chromakey02", .typeId = 92, .shader = "effects/alpha_crop_mask/chromakey_02.frag", .uniforms = kUniformsChromakey02,
     .service = {.id = "VXGLVF.Chromakey.02", .order = 77, .defaults = kDefaultsChromakey02, .reads = kReadsChromakey02}},
    {.key = "CircularSector", .typeId = 308, .shader = "effects/distortion/circular_sector.frag", .uniforms = kUniformsCircularSector,
     .service = {.id = "VXGLVF.Circular.Sector", .order = 196, .defaults = kDefaultsCircularSector, .reads = kReadsCircularSector}},
    {.key = "Colorama", .typeId = 265, .shader = "effects/color_adjust/colorama.frag", .pointReads = true, .uniforms = kUniformsColorama,
     .service = {.id = "VXGLVF.Colorama", .order = 180, .defaults = kDefaultsColorama, .reads = kReadsColorama, .hook = EVXGLVF_FHOOK_COLORAMA}},
    {.key = "ColorBalance", .typeId = 53, .shader = "effects/color_adjust/color_balance.frag", .pointReads = true, .uniforms = kUniformsColorBalance,
     .service = {.id = "VXGLVF.Color.Balance", .order = 35, .defaults = kDefaultsColorBalance, .reads = kReadsColorBalance}},
    {.key = "ColorLevels", .typeId = 37, .shader = "effects/color_adjust/color_level.frag", .pointReads = true, .uniforms = kUniformsColorLevels,
     .service = {.id = "VXGLVF.Color.Levels", .order = 17, .defaults = kDefaultsColorLevels, .reads = kReadsColorLevels}},
    {.key = "ColorLookupTable", .typeId = 66, .shader = "effects/lut/color_lookup_table.frag", .pointReads = true, .uniforms = kUniformsColorLookupTable, .textures = kTexturesColorLookupTable, .hook = EVXGLVF_HOOK_LOOKUPTABLE,
     .service = {.id = "VXGLVF.Color.Lookup.Table", .order = 50, .defaults = kDefaultsColorLookupTable, .reads = kReadsColorLookupTable}},
    {.key = "Colormap", .typeId = 266, .shader = "effects/lut/colormaps.frag", .pointReads = true, .uniforms = kUniformsColormap,
     .service = {.id = "VXGLVF.Colormap", .order = 181, .defaults = kDefaultsColormap, .reads = kReadsColormap}},
    {.key = "ColorMonochrome", .typeId = 43, .shader = "effects/color_adjust/color_monochrome.frag", .pointReads = true, .uniforms = kUniformsColorMonochrome, .ctorArgs = true,
     .service = {.id = "VXGLVF.Color.Monochrome", .order = 24, .defaults = kDefaultsColorMonochrome, .reads = kReadsColorMonochrome}},
    {.key = "ComicHalftone", .typeId = 223, .shader = "overlays/vignette/comic_halftone.frag", .uniforms = kUniformsComicHalftone,
     .service = {.id = "VXGLVF.Comic.Halftone", .order = 150, .defaults = kDefaultsComicHalftone, .reads = kReadsComicHalftone}},
    {.key = "ConcentratedLine02", .typeId = 227, .shader = "overlays/vignette/concentrated_line_02.frag", .uniforms = kUniformsConcentratedLine02,
     .service = {.id = "VXGLVF.Concentrated.Line.02", .order = 67, .reads = kReadsConcentratedLine02}},
    {.key = "ConcentratedLine", .typeId = 82, .shader = "overlays/vignette/concentrated_line.frag", .uniforms = kUniformsConcentratedLine,
     .service = {.id = "VXGLVF.Concentrated.Line", .order = 66, .defaults = kDefaultsConcentratedLine, .reads = kReadsConcentratedLine}},
    {.key = "ConcentricCircle4", .typeId = 122, .shader = "overlays/transition/concentric_circle_4.frag", .uniforms = kUniformsConcentricCircle4,
     .service = {.id = "VXGLVF.Concentric.Circle.4", .order = 112, .defaults = kDefaultsConcentricCircle4, .reads = kReadsConcentricCircle4}},
    {.key = "Confetti", .typeId = 27, .shader = "overlays/deco/particle_confetti.frag", .uniforms = kUniformsConfetti,
     .service = {.id = "VXGLVF.particle.confetti", .order = 7, .defaults = kDefaultsParticleconfetti, .reads = kReadsParticleconfetti}},
    {.key = "Crop4Points", .typeId = 88, .shader = "effects/alpha_crop_mask/crop_4points.frag", .uniforms = kUniformsCrop4Points,
     .service = {.id = "VXGLVF.Crop.4Points", .order = 73, .reads = kReadsCrop4Points}},
    {.key = "Crop4PointsMask", .typeId = 197, .shader = "effects/alpha_crop_mask/crop_4points_mask.frag", .uniforms = kUniformsCrop4PointsMask,
     .service = {.id = "VXGLVF.Crop.4Points.Mask", .order = 127, .defaults = kDefaultsCrop4PointsMask, .reads = kReadsCrop4PointsMask}},
    {.key = "CropCircle", .typeId = 89, .shader = "effects/alpha_crop_mask/crop_circle.frag", .uniforms = kUniformsCropCircle,
     .service = {.id = "VXGLVF.Crop.Circle", .order = 74, .defaults = kDefaultsFeather, .reads = kReadsCropCircle}},
    {.key = "CropCircleMask", .typeId = 196, .shader = "effects/alpha_crop_mask/crop_circle_mask.frag", .uniforms = kUniformsCropCircleMask,
     .service = {.id = "VXGLVF.Crop.Circle.Mask", .order = 121, .defaults = kDefaultsCropCircleMask, .reads = kReadsCropCircleMask}},
    {.key = "CropRect", .typeId = 90, .shader = "effects/alpha_crop_mask/crop_rect.frag", .uniforms = kUniformsCropRect,
     .service = {.id = "VXGLVF.Crop.Rect", .order = 75, .defaults = kDefaultsCropRect, .reads = kReadsCropRect}},
    {.key = "CropRectMask", .typeId = 129, .shader = "effects/alpha_crop_mask/crop_rect_mask.frag", .uniforms = kUniformsCropRectMask,
     .service = {.id = "VXGLVF.Crop.Rect.Mask", .order = 120, .defaults = kDefaultsCropRectMask, .reads = kReadsCropRectMask}},
    {.key = "CropRoundedRectMask", .typeId = 309, .shader = "effects/alpha_crop_mask/crop_rounded_rect_mask.frag", .uniforms = kUniformsCropRoundedRectMask,
     .service = {.id = "VXGLVF.Crop.Rounded.Rect.Mask", .order = 197, .defaults = kDefaultsCropRoundedRectMask, .reads = kReadsCropRoundedRectMask}},
    {.key = "CropScale", .typeId = 108, .shader = "effects/transform/crop_scale.frag", .uniforms = kUniformsCropScale,
     .service = {.id = "VXGLVF.Crop.Scale", .order = 97, .defaults = kDefaultsCropScale, .reads = kReadsCropScale}},
    {.key = "CropStarMask", .typeId = 310, .shader = "effects/alpha_crop_mask/crop_star_mask.frag", .uniforms = kUniformsCropStarMask,
     .service = {.id = "VXGLVF.Crop.Star.Mask", .order = 198, .defaults = kDefaultsCropStarMask, .reads = kReadsCropStarMask}},
    {.key = "Crosshatch", .typeId = 305, .shader = "effects/art/crosshatch.frag", .uniforms = kUniformsCrosshatch,
     .service = {.id = "VXGLVF.Crosshatch", .order = 193, .defaults = kDefaultsCrosshatch, .reads = kReadsCrosshatch}},
    {.key = "CRTTurnOff", .typeId = 41, .shader = "effects/video/crt_turn_off.frag", .uniforms = kUniformsCRTTurnOff,
     .service = {.id = "VXGLVF.CRT.Turn.Off", .order = 22, .defaults = kDefaultsCRTTurnOff, .reads = kReadsCRTTurnOff}},
    {.key = "Cube", .typeId = 269, .shader = "effects/transform/cube.frag", .uniforms = kUniformsCube,
     .service = {.id = "VXGLVF.Cube", .order = 184, .defaults = kDefaultsCube, .reads = kReadsCube}},
    {.key = "Cylinder", .typeId = 301, .shader = "effects/transform/cylinder.frag", .uniforms = kUniformsCylinder,
     .service = {.id = "VXGLVF.Cylinder", .order = 189, .defaults = kDefaultsCylinder, .reads = kReadsCylinder}},
    {.key = "DeLogo", .typeId = 233, .shader = "effects/image_adjust/delogo.frag", .uniforms = kUniformsDeLogo,
     .service = {.id = "VXGLVF.De.Logo", .order = 83, .defaults = kDefaultsDeLogo, .reads = kReadsDeLogo}},
    {.key = "DeNoise02", .typeId = 234, .shader = "effects/image_adjust/denoise_02.frag", .uniforms = kUniformsDeNoise02, .ctorArgs = true,
     .service = {.id = "VXGLVF.De.Noise.02", .order = 82, .defaults = kDefaultsDeNoise02, .reads = kReadsDeNoise02}},
    {.key = "DeNoise", .typeId = 96, .shader = "effects/image_adjust/denoise.frag", .uniforms = kUniformsDeNoise,
     .service = {.id = "VXGLVF.De.Noise", .order = 81, .defaults = kDefaultsDeNoise, .reads = kReadsDeNoise}},
    {.key = "DiagonalSlopeSliding01", .typeId = 31, .shader = "overlays/transition/diagonal_slope_sliding_01.frag", .uniforms = kUniformsDiagonalSlopeSliding01,
     .service = {.id = "VXGLVF.diagonal.slope.sliding.01", .order = 11, .defaults = kDefaultsDiagonalslopesliding01, .reads = kReadsDiagonalslopesliding01}},
    {.key = "DiagonalSlopeSliding02", .typeId = 32, .shader = "overlays/transition/diagonal_slope_sliding_02.frag", .uniforms = kUniformsDiagonalSlopeSliding02,
     .service = {.id = "VXGLVF.diagonal.slope.sliding.02", .order = 12, .defaults = kDefaultsDiagonalslopesliding02, .reads = kReadsDiagonalslopesliding02}},
    {.key = "DiagonalSlopeSliding03", .typeId = 33, .shader = "overlays/transition/diagonal_slope_sliding_03.frag", .uniforms = kUniformsDiagonalSlopeSliding03,
     .service = {.id = "VXGLVF.diagonal.slope.sliding.03", .order = 13, .defaults = kDefaultsDiagonalslopesliding03, .reads = kReadsDiagonalslopesliding03}},
    {.key = "DirectionalBlur", .typeId = 267, .shader = "effects/image_adjust/directional_blur.frag", .uniforms = kUniformsDirectionalBlur, .ctorArgs = true,
     .service = {.id = "VXGLVF.Directional.Blur", .order = 182, .defaults = kDefaultsDirectionalBlur, .reads = kReadsDirectionalBlur}},
    {.key = "Doorway", .typeId = 102, .shader = "effects/video/doorway.frag", .uniforms = kUniformsDoorway,
     .service = {.id = "VXGLVF.Doorway", .order = 90, .defaults = kDefaultsDoorway, .reads = kReadsDoorway}},
    {.key = "DropShadow", .typeId = 213, .shader = "effects/alpha_crop_mask/drop_shadow.frag", .uniforms = kUniformsDropShadow,
     .service = {.id = "VXGLVF.Drop.Shadow", .order = 140, .defaults = kDefaultsDropShadow, .reads = kReadsDropShadow}},
    {.key = "Duotone", .typeId = 56, .shader = "effects/color_adjust/duotone.frag", .pointReads = true, .uniforms = kUniformsDuotone,
     .service = {.id = "VXGLVF.Duotone", .order = 38, .defaults = kDefaultsDuotone, .reads = kReadsDuotone}},
    {.key = "Emboss01", .typeId = 50, .shader = "effects/image_adjust/emboss_01.frag", .uniforms = kUniformsEmboss01,
     .service = {.id = "VXGLVF.Emboss.01", .order = 31, .defaults = kDefaultsEmboss01, .reads = kReadsEmboss01}},
    {.key = "Emboss02", .typeId = 51, .shader = "effects/image_adjust/emboss_02.frag", .uniforms = kUniformsEmboss02,
     .service = {.id = "VXGLVF.Emboss.02", .order = 32, .defaults = kDefaultsEmboss02, .reads = kReadsEmboss02}},
    {.key = "Emboss03", .typeId = 232, .shader = "effects/image_adjust/emboss_03.frag", .uniforms = kUniformsIntensityResolution, .ctorArgs = true,
     .service = {.id = "VXGLVF.Emboss.03", .order = 33, .defaults = kDefaultsIntensity, .reads = kReadsIntensityResolution}},
    {.key = "ExplosiveTurbulentNoise", .typeId = 246, .shader = "overlays/bokeh/explosive_turbulent_noise.frag", .uniforms = kUniformsExplosiveTurbulentNoise,
     .service = {.id = "VXGLVF.Explosive.Turbulent.Noise", .order = 164, .defaults = kDefaultsExplosiveTurbulentNoise, .reads = kReadsExplosiveTurbulentNoise}},
    {.key = "Exposure", .typeId = 55, .shader = "effects/color_adjust/exposure.frag", .pointReads = true, .uniforms = kUniformsIntensity,
     .service = {.id = "VXGLVF.Exposure", .order = 37, .defaults = kDefaultsExposure, .reads = kReadsExposure}},
    {.key = "FadeInFromColor", .typeId = 200, .shader = "effects/transform/fade_in_from_color.frag", .pointReads = true, .uniforms = kUniformsFadeInFromColor,
     .service = {.id = "VXGLVF.Fade.In.From.Color", .order = 129, .defaults = kDefaultsFadeInFromColor, .reads = kReadsFadeInFromColor}},
    {.key = "FadeOutToColor", .typeId = 201, .shader = "effects/transform/fade_out_to_color.frag", .pointReads = true, .uniforms = kUniformsFadeOutToColor,
     .service = {.id = "VXGLVF.Fade.In.To.Color", .order = 130, .defaults = kDefaultsFadeInToColor, .reads = kReadsFadeInToColor}},
    {.key = "FallingDownBokeh", .typeId = 116, .shader = "overlays/particle/falling_down_bokeh.frag", .uniforms = kUniformsFallingDownBokeh,
     .service = {.id = "VXGLVF.Falling.Down.Bokeh", .order = 105, .defaults = kDefaultsFallingDownBokeh, .reads = kReadsFallingDownBokeh}},
    {.key = "FarNNear", .typeId = 123, .shader = "effects/transform/far_n_near.frag", .uniforms = kUniformsFarNNear,
     .service = {.id = "VXGLVF.Far.and.Near", .order = 113, .defaults = kDefaultsFarandNear, .reads = kReadsFarandNear}},
    {.key = "FillColor", .typeId = 258, .shader = "effects/alpha_crop_mask/fill_color.frag", .pointReads = true, .uniforms = kUniformsFillColor,
     .service = {.id = "VXGLVF.Fill.Color", .order = 176, .defaults = kDefaultsFillColor, .reads = kReadsFillColor}},
    {.key = "Flame", .typeId = 261, .shader = "overlays/nature/flame.frag", .uniforms = kUniformsFlame,
     .service = {.id = "VXGLVF.Flame", .order = 178, .defaults = kDefaultsFlame, .reads = kReadsFlame}},
    {.key = "Flip", .typeId = 4, .shader = "effects/transform/flip.frag", .flags = 0x200, .uniforms = kUniformsFlip,
     .service = {.id = "VXGLVF.Flip", .order = 0, .defaults = kDefaultsFlip, .reads = kReadsFlip}},
    {.key = "FlipRoll", .typeId = 103, .shader = "effects/video/flip_roll.frag", .uniforms = kUniformsFlipRoll,
     .service = {.id = "VXGLVF.Flip.Roll", .order = 91, .defaults = kDefaultsFlipRoll, .reads = kReadsFlipRoll}},
    {.key = "FloatShape02", .typeId = 30, .shader = "overlays/deco/particle_float_shape_02.frag", .uniforms = kUniformsFloatShape02,
     .service = {.id = "VXGLVF.particle.float_shape.02", .order = 10, .defaults = kDefaultsParticlefloatshape02, .reads = kReadsParticlefloatshape02}},
    {.key = "FloatShape", .typeId = 29, .shader = "overlays/deco/particle_float_shape_01.frag", .uniforms = kUniformsFloatShape,
     .service = {.id = "VXGLVF.particle.float_shape", .order = 9, .defaults = kDefaultsParticlefloatshape, .reads = kReadsParticlefloatshape}},
    {.key = "FlyingPetals", .typeId = 80, .shader = "overlays/deco/flying_petals.frag", .uniforms = kUniformsFlyingPetals, .textures = kTexturesFlyingPetals,
     .service = {.id = "VXGLVF.Flying.Petals", .order = 64, .defaults = kDefaultsFlyingPetals, .reads = kReadsFlyingPetals}},
    {.key = "FractalNoise", .typeId = 263, .shader = "effects/image_adjust/fractal_noise.frag", .uniforms = kUniformsFractalNoise,
     .service = {.id = "VXGLVF.Fractal.Noise", .order = 179, .defaults = kDefaultsFractalNoise, .reads = kReadsFractalNoise}},
    {.key = "Garland01", .typeId = 106, .shader = "overlays/deco/garland_01.frag", .uniforms = kUniformsGarland01,
     .service = {.id = "VXGLVF.Garland.01", .order = 95, .defaults = kDefaultsGarland01, .reads = kReadsGarland01}},
    {.key = "Gauss", .typeId = 198, .shader = "overlays/bokeh/gauss.frag", .uniforms = kUniformsGauss,
     .service = {.id = "VXGLVF.Gauss", .order = 128, .defaults = kDefaultsGauss, .reads = kReadsGauss}},
    {.key = "Glitch01", .typeId = 99, .shader = "effects/video/glitch_01.frag", .uniforms = kUniformsGlitch01,
     .service = {.id = "VXGLVF.Glitch.01", .order = 86, .defaults = kDefaultsGlitch01, .reads = kReadsGlitch01}},
    {.key = "Glitch02", .typeId = 100, .shader = "effects/video/glitch_02.frag", .uniforms = kUniformsGlitch02,
     .service = {.id = "VXGLVF.Glitch.02", .order = 87, .defaults = kDefaultsGlitch02, .reads = kReadsGlitch02}},
    {.key = "Glitch03", .typeId = 101, .shader = "effects/video/glitch_03.frag", .uniforms = kUniformsGlitch03,
     .service = {.id = "VXGLVF.Glitch.03", .order = 88, .defaults = kDefaultsGlitch03, .reads = kReadsGlitch03}},
    {.key = "Glitch04", .typeId = 242, .shader = "effects/video/glitch_04.frag", .uniforms = kUniformsGlitch04,
     .service = {.id = "VXGLVF.Glitch.04", .order = 89, .defaults = kDefaultsGlitch04, .reads = kReadsGlitch04}},
    {.key = "Glow", .typeId = 247, .shader = "effects/alpha_crop_mask/glow.frag", .uniforms = kUniformsGlow,
     .service = {.id = "VXGLVF.Glow", .order = 165, .defaults = kDefaultsGlow, .reads = kReadsGlow}},
    {.key = "GradationRect", .typeId = 119, .shader = "overlays/vignette/gradation_rect.frag", .uniforms = kUniformsGradationRect,
     .service = {.id = "VXGLVF.Gradation.Rect", .order = 108, .defaults = kDefaultsGradationRect, .reads = kReadsGradationRect}},
    {.key = "Grayscale", .typeId = 7, .shader = "color/grayscale.frag", .pointReads = true, .uniforms = kUniformsGrayscale,
     .service = {.id = "VXGLVF.grayscale", .order = 4, .defaults = kDefaultsGrayscale, .reads = kReadsGrayscale}},
    {.key = "GridFlipFade", .typeId = 303, .shader = "effects/transform/grid_flip_fade.frag", .uniforms = kUniformsGridFlipFade,
     .service = {.id = "VXGLVF.Grid.Flip.Fade", .order = 191, .defaults = kDefaultsGridFlipFade, .reads = kReadsGridFlipFade}},
    {.key = "GrungeVignette", .typeId = 212, .shader = "overlays/vignette/grunge_vignette.frag", .pointReads = true, .uniforms = kUniformsGrungeVignette, .textures = kTexturesGrungeVignette,
     .service = {.id = "VXGLVF.Grunge.Vignette", .order = 139, .defaults = kDefaultsGrungeVignette, .reads = kReadsGrungeVignette}},
    {.key = "Halftone", .typeId = 222, .shader = "effects/art/halftone.frag", .uniforms = kUniformsHalftone,
     .service = {.id = "VXGLVF.Halftone", .order = 149, .defaults = kDefaultsHalftone, .reads = kReadsHalftone}},
    {.key = "Halo02", .typeId = 236, .shader = "overlays/bokeh/halo_02.frag", .uniforms = kUniformsHalo02Shared, .textures = kTexturesHalo02,
     .service = {.id = "VXGLVF.Halo.02", .order = 111, .defaults = kDefaultsHalo02, .reads = kReadsHalo02}},
    {.key = "Halo", .typeId = 121, .shader = "overlays/vignette/halo.frag", .uniforms = kUniformsHalo02Shared, .textures = kTexturesHalo,
     .service = {.id = "VXGLVF.Halo", .order = 110, .defaults = kDefaultsHalo, .reads = kReadsHalo}},
    {.key = "HeartBeat", .typeId = 215, .shader = "effects/property/heart_beat.frag", .uniforms = kUniformsHeartBeat,
     .service = {.id = "VXGLVF.Heart.Beat", .order = 142, .defaults = kDefaultsHeartBeat, .reads = kReadsHeartBeat}},
    {.key = "HueSaturationBrightness", .typeId = 44, .shader = "effects/color_adjust/hue_saturation_brightness.frag", .pointReads = true, .uniforms = kUniformsHueSaturationBrightness,
     .service = {.id = "VXGLVF.Hue.Saturation.Brightness", .order = 25, .defaults = kDefaultsHueSaturationBrightness, .reads = kReadsHueSaturationBrightness}},
    {.key = "Impasto", .typeId = 228, .shader = "effects/art/impasto.frag", .uniforms = kUniformsImpasto,
     .service = {.id = "VXGLVF.Impasto", .order = 154, .defaults = kDefaultsImpasto, .reads = kReadsImpasto}},
    {.key = "InkSplatter", .typeId = 94, .shader = "effects/alpha_crop_mask/ink_splatter.frag", .uniforms = kUniformsInkSplatterShared,
     .service = {.id = "VXGLVF.Ink.Splatter", .order = 79, .defaults = kDefaultsInkSplatterShared, .reads = kReadsInkSplatterShared}},
    {.key = "InnerGlow", .typeId = 252, .shader = "effects/alpha_crop_mask/inner_glow.frag", .uniforms = kUniformsInnerGlow,
     .service = {.id = "VXGLVF.Inner.Glow", .order = 170, .defaults = kDefaultsInnerGlow, .reads = kReadsInnerGlow}},
    {.key = "Invert", .typeId = 48, .shader = "effects/color_adjust/invert.frag", .pointReads = true, .uniforms = kUniformsInvert,
     .service = {.id = "VXGLVF.Invert", .order = 29, .defaults = kDefaultsInvert, .reads = kReadsInvert}},
    {.key = "Isolate", .typeId = 49, .shader = "effects/color_adjust/isolate.frag", .pointReads = true, .uniforms = kUniformsIsolate,
     .service = {.id = "VXGLVF.Isolate", .order = 30, .defaults = kDefaultsIsolate, .reads = kReadsIsolate}},
    {.key = "IsolateMask", .typeId = 255, .shader = "effects/alpha_crop_mask/isolate_mask.frag", .pointReads = true, .uniforms = kUniformsIsolateMask,
     .service = {.id = "VXGLVF.Isolate.Mask", .order = 174, .defaults = kDefaultsIsolateMask, .reads = kReadsIsolateMask}},
    {.key = "JigsawPuzzle", .typeId = 306, .shader = "effects/art/jigsaw_puzzle.frag", .uniforms = kUniformsJigsawPuzzle,
     .service = {.id = "VXGLVF.Jigsaw.Puzzle", .order = 194, .defaults = kDefaultsJigsawPuzzle, .reads = kReadsJigsawPuzzle}},
    {.key = "LetterBox", .typeId = 118, .shader = "overlays/vignette/letter_box.frag", .uniforms = kUniformsLetterBox,
     .service = {.id = "VXGLVF.Leter.Box", .order = 107, .defaults = kDefaultsLeterBox, .reads = kReadsLeterBox}},
    {.key = "LiftGainGamma", .typeId = 54, .shader = "effects/color_adjust/lift_gain_gamma.frag", .pointReads = true, .uniforms = kUniformsLiftGainGamma,
     .service = {.id = "VXGLVF.Lift.Gain.Gamma", .order = 36, .defaults = kDefaultsLiftGainGamma, .reads = kReadsLiftGainGamma}},
    {.key = "LightLeak", .typeId = 248, .shader = "overlays/bokeh/light_leak.frag", .uniforms = kUniformsLightLeak,
     .service = {.id = "VXGLVF.Light.Leak", .order = 166, .defaults = kDefaultsLightLeak, .reads = kReadsLightLeak}},
    {.key = "Luminance", .typeId = 72, .shader = "effects/color_adjust/luminance.frag", .pointReads = true, .uniforms = kUniformsIntensity,
     .service = {.id = "VXGLVF.Luminance", .order = 56, .defaults = kDefaultsLuminance, .reads = kReadsLuminance}},
    {.key = "MagicParticles", .typeId = 111, .shader = "overlays/particle/magic_particles.frag", .uniforms = kUniformsMagicParticles,
     .service = {.id = "VXGLVF.Magic.Particles", .order = 100, .defaults = kDefaultsMagicParticles, .reads = kReadsMagicParticles}},
    {.key = "MagnifyingGlass", .typeId = 241, .shader = "effects/distortion/magnifying_glass.frag", .uniforms = kUniformsMagnifyingGlass,
     .service = {.id = "VXGLVF.Magnifying.Glass", .order = 160, .defaults = kDefaultsMagnifyingGlass, .reads = kReadsMagnifyingGlass}},
    {.key = "MakeBorder", .typeId = 132, .shader = "effects/alpha_crop_mask/make_border.frag", .uniforms = kUniformsMakeBorder,
     .service = {.id = "VXGLVF.Make.Border", .order = 123, .defaults = kDefaultsMakeBorder, .reads = kReadsMakeBorder}},
    {.key = "Mirror", .typeId = 5, .shader = "effects/transform/mirror.frag", .uniforms = kUniformsMirror,
     .service = {.id = "VXGLVF.mirror", .order = 1, .defaults = kDefaultsMirror, .reads = kReadsMirror}},
    {.key = "Mosaic", .typeId = 57, .shader = "effects/image_adjust/mosaic.frag", .uniforms = kUniformsMosaic, .ctorArgs = true,
     .service = {.id = "VXGLVF.Mosaic", .order = 39, .defaults = kDefaultsMosaic, .reads = kReadsMosaic}},
    {.key = "MultiLevelThreshold", .typeId = 42, .shader = "effects/image_adjust/multi_level_threshold.frag", .pointReads = true, .uniforms = kUniformsMultiLevelThreshold,
     .service = {.id = "VXGLVF.Multilevel.Threshold", .order = 23, .defaults = kDefaultsMultilevelThreshold, .reads = kReadsMultilevelThreshold}},
    {.key = "Neon01", .typeId = 134, .shader = "effects/art/neon_01.frag", .uniforms = kUniformsNeon01,
     .service = {.id = "VXGLVF.Neon.01", .order = 125, .defaults = kDefaultsNeon01, .reads = kReadsNeon01}},
    {.key = "Neon02", .typeId = 135, .shader = "effects/art/neon_02.frag", .uniforms = kUniformsNeon02,
     .service = {.id = "VXGLVF.Neon.02", .order = 126, .defaults = kDefaultsNeon02, .reads = kReadsNeon02}},
    {.key = "NoiseFade", .typeId = 220, .shader = "effects/transform/noise_fade.frag", .uniforms = kUniformsNoiseFade,
     .service = {.id = "VXGLVF.Noise.Fade", .order = 147, .defaults = kDefaultsNoiseFade, .reads = kReadsNoiseFade}},
    {.key = "NoiseFilmGrain", .typeId = 95, .shader = "effects/image_adjust/noise_film_grain.frag", .uniforms = kUniformsNoiseFilmGrain,
     .service = {.id = "VXGLVF.Noise.Film.Grain", .order = 80, .defaults = kDefaultsNoiseFilmGrain, .reads = kReadsNoiseFilmGrain}},
    {.key = "NoiseVignette", .typeId = 251, .shader = "overlays/vignette/noise_vignette.frag", .uniforms = kUniformsNoiseVignette,
     .service = {.id = "VXGLVF.Noise.Vignette", .order = 169, .defaults = kDefaultsNoiseVignette, .reads = kReadsNoiseVignette}},
    {.key = "OldTV", .typeId = 217, .shader = "effects/video/old_tv.frag", .uniforms = kUniformsOldTV,
     .service = {.id = "VXGLVF.Old.TV", .order = 144, .defaults = kDefaultsOldTV, .reads = kReadsOldTV}},
    {.key = "OldVideo", .typeId = 59, .shader = "effects/video/old_video.frag", .uniforms = kUniformsOldVideo,
     .service = {.id = "VXGLVF.Old.Video", .order = 41, .defaults = kDefaultsOldVideo, .reads = kReadsOldVideo}},
    {.key = "OutFocus", .typeId = 86, .shader = "effects/image_adjust/out_focus.frag", .uniforms = kUniformsOutFocus,
     .service = {.id = "VXGLVF.Out.Focus", .order = 71, .defaults = kDefaultsOutFocus, .reads = kReadsOutFocus}},
    {.key = "Overlap", .typeId = 243, .shader = "effects/video/overlap.frag", .uniforms = kUniformsOverlap,
     .service = {.id = "VXGLVF.Overlap", .order = 161, .defaults = kDefaultsOverlap, .reads = kReadsOverlap}},
    {.key = "Overlay2ColorLinear", .typeId = 124, .shader = "overlays/gradation/2_colors_linear.frag", .uniforms = kUniformsOverlay2ColorLinear,
     .service = {.id = "VXGLVF.Overlay.2Color.Linear", .order = 114, .defaults = kDefaultsOverlay2ColorLinear, .reads = kReadsOverlay2ColorLinear}},
    {.key = "Overlay2ColorRadial", .typeId = 125, .shader = "overlays/gradation/2_colors_radial.frag", .uniforms = kUniformsOverlay2ColorRadial,
     .service = {.id = "VXGLVF.Overlay.2Color.Radial", .order = 115, .defaults = kDefaultsOverlay2ColorRadial, .reads = kReadsOverlay2ColorRadial}},
    {.key = "Overlay3ColorLinear", .typeId = 126, .shader = "overlays/gradation/3_colors_linear.frag", .flags = 0x200, .uniforms = kUniformsOverlay3ColorLinear,
     .service = {.id = "VXGLVF.Overlay.3Color.Linear", .order = 116, .defaults = kDefaultsOverlay3ColorLinear, .reads = kReadsOverlay3ColorLinear}},
    {.key = "Overlay3ColorRadial", .typeId = 127, .shader = "overlays/gradation/3_colors_radial.frag", .uniforms = kUniformsOverlay3ColorRadial,
     .service = {.id = "VXGLVF.Overlay.3Color.Radial", .order = 117, .defaults = kDefaultsOverlay3ColorRadial, .reads = kReadsOverlay3ColorRadial}},
    {.key = "PageCurl", .typeId = 240, .shader = "effects/distortion/page_curl.frag", .uniforms = kUniformsPageCurl,
     .service = {.id = "VXGLVF.Page.Curl", .order = 159, .defaults = kDefaultsPageCurl, .reads = kReadsPageCurl}},
    {.key = "PagePeel", .typeId = 239, .shader = "effects/distortion/page_peel.frag", .uniforms = kUniformsPagePeel,
     .service = {.id = "VXGLVF.Page.Peel", .order = 158, .defaults = kDefaultsPagePeel, .reads = kReadsPagePeel}},
    {.key = "PassBy01", .typeId = 260, .shader = "overlays/bokeh/pass_by_01.frag", .uniforms = kUniformsPassBy01,
     .service = {.id = "VXGLVF.Pass.By.01", .order = 177, .defaults = kDefaultsPassBy01, .reads = kReadsPassBy01}},
    {.key = "PassingBokeh", .typeId = 110, .shader = "overlays/bokeh/passing_bokeh.frag", .uniforms = kUniformsPassingBokeh,
     .service = {.id = "VXGLVF.Passing.Bokeh", .order = 99, .defaults = kDefaultsPassingBokeh, .reads = kReadsPassingBokeh}},
    {.key = "Pendulum", .typeId = 216, .shader = "effects/property/pendulum.frag", .uniforms = kUniformsPendulum,
     .service = {.id = "VXGLVF.Pendulum", .order = 143, .defaults = kDefaultsPendulum, .reads = kReadsPendulum}},
    {.key = "PerlinWaterColor", .typeId = 93, .shader = "effects/alpha_crop_mask/perlin_water_color.frag", .uniforms = kUniformsInkSplatterShared,
     .service = {.id = "VXGLVF.Perlin.Water.Color", .order = 78, .defaults = kDefaultsInkSplatterShared, .reads = kReadsInkSplatterShared}},
    {.key = "Perspective4Pos", .typeId = 61, .shader = "effects/distortion/corner_pin.frag", .uniforms = kUniformsPerspective4Pos,
     .service = {.id = "VXGLVF.Perspective.4Pos", .order = 43, .defaults = kDefaultsFeather, .reads = kReadsPerspective4Pos}},
    {.key = "PIPAspect", .typeId = 245, .shader = "effects/video/pip_frame_ratio.frag", .uniforms = kUniformsPIPAspect,
     .service = {.id = "VXGLVF.PIP.Aspect", .order = 163, .defaults = kDefaultsPIPAspect, .reads = kReadsPIPAspect}},
    {.key = "PIP", .typeId = 244, .shader = "effects/video/pip.frag", .uniforms = kUniformsPIP,
     .service = {.id = "VXGLVF.PIP", .order = 162, .defaults = kDefaultsPIP, .reads = kReadsPIP}},
    {.key = "Posterize", .typeId = 97, .shader = "effects/art/posterize.frag", .pointReads = true, .uniforms = kUniformsPosterize,
     .service = {.id = "VXGLVF.Posterize", .order = 84, .defaults = kDefaultsPosterize, .reads = kReadsPosterize}},
    {.key = "Radial", .typeId = 207, .shader = "overlays/bokeh/radial.frag", .uniforms = kUniformsRadial,
     .service = {.id = "VXGLVF.Radial", .order = 136, .defaults = kDefaultsRadial, .reads = kReadsRadial}},
    {.key = "Rain01", .typeId = 67, .shader = "overlays/nature/rain_01.frag", .uniforms = kUniformsRain01,
     .service = {.id = "VXGLVF.Rain.01", .order = 51, .defaults = kDefaultsRain01Shared, .reads = kReadsRain01}},
    {.key = "Rain02", .typeId = 68, .shader = "overlays/nature/rain_02.frag", .uniforms = kUniformsRain02,
     .service = {.id = "VXGLVF.Rain.02", .order = 52, .defaults = kDefaultsRain01Shared, .reads = kReadsRain02}},
    {.key = "RainDrops", .typeId = 39, .shader = "effects/distortion/rain_drops.frag", .uniforms = kUniformsRainDrops,
     .service = {.id = "VXGLVF.Rain.Drops", .order = 20, .defaults = kDefaultsRainDrops, .reads = kReadsRainDrops}},
    {.key = "RectCircleMask", .typeId = 85, .shader = "effects/image_adjust/rect_circle_mask.frag", .uniforms = kUniformsRectCircleMask,
     .service = {.id = "VXGLVF.Rect.Circle.Mask", .order = 70, .defaults = kDefaultsRectCircleMask, .reads = kReadsRectCircleMask}},
    {.key = "RGBNoise", .typeId = 60, .shader = "effects/image_adjust/rgb_noise.frag", .uniforms = kUniformsRGBNoise,
     .service = {.id = "VXGLVF.RGB.Noise", .order = 42, .defaults = kDefaultsRGBNoise, .reads = kReadsRGBNoise}},
    {.key = "RisingBokeh01", .typeId = 114, .shader = "overlays/particle/rising_bokeh_01.frag", .uniforms = kUniformsRisingBokeh01,
     .service = {.id = "VXGLVF.Rising.Bokeh.01", .order = 103, .defaults = kDefaultsRisingBokeh01, .reads = kReadsRisingBokeh01}},
    {.key = "RisingBokeh02", .typeId = 115, .shader = "overlays/deco/rising_bokeh_02.frag", .uniforms = kUniformsRisingBokeh02,
     .service = {.id = "VXGLVF.Rising.Bokeh.02", .order = 104, .defaults = kDefaultsRisingBokeh02, .reads = kReadsRisingBokeh02}},
    {.key = "Rotoscope", .typeId = 218, .shader = "effects/art/rotoscope.frag", .uniforms = kUniformsRotoscope,
     .service = {.id = "VXGLVF.Rotoscope", .order = 145, .defaults = kDefaultsRotoscope, .reads = kReadsRotoscope}},
    {.key = "RoughenEdge", .typeId = 257, .shader = "effects/alpha_crop_mask/roughen_edges.frag", .uniforms = kUniformsRoughenEdge,
     .service = {.id = "VXGLVF.Roughen.Edge", .order = 175, .defaults = kDefaultsRoughenEdge, .reads = kReadsRoughenEdge}},
    {.key = "Saturation", .typeId = 18, .shader = "color/saturation.frag", .flags = 0x100, .pointReads = true, .uniforms = kUniformsSaturation, .hook = EVXGLVF_HOOK_SATURATION,
     .keepsOpaque = true,
     .service = {.id = "VXGLVF.Saturation", .order = 5, .defaults = kDefaultsSaturation, .reads = kReadsSaturation}},
    {.key = "ScanLine", .typeId = 131, .shader = "effects/property/scan_line.frag", .uniforms = kUniformsScanLine,
     .service = {.id = "VXGLVF.Scan.Line", .order = 122, .defaults = kDefaultsScanLine, .reads = kReadsScanLine}},
    {.key = "Scatter", .typeId = 249, .shader = "effects/image_adjust/scatter.frag", .uniforms = kUniformsScatter,
     .service = {.id = "VXGLVF.Scatter", .order = 167, .defaults = kDefaultsScatter, .reads = kReadsScatter}},
    {.key = "ScreenFlicker", .typeId = 105, .shader = "effects/property/screen_flicker.frag", .pointReads = true, .uniforms = kUniformsScreenFlicker,
     .service = {.id = "VXGLVF.Screen.Flicker", .order = 94, .defaults = kDefaultsScreenFlicker, .reads = kReadsScreenFlicker}},
    {.key = "Sepia", .typeId = 6, .shader = "color/sepia.frag", .pointReads = true, .uniforms = kUniformsSepia,
     .service = {.id = "VXGLVF.sepia", .order = 2, .defaults = kDefaultsSepia, .reads = kReadsSepia}},
    {.key = "Shake02", .typeId = 221, .shader = "effects/property/shake_02.frag", .uniforms = kUniformsShake02,
     .service = {.id = "VXGLVF.Shake.02", .order = 148, .defaults = kDefaultsShake02, .reads = kReadsShake02}},
    {.key = "Shake", .typeId = 214, .shader = "effects/property/shake.frag", .uniforms = kUniformsShake,
     .service = {.id = "VXGLVF.Shake", .order = 141, .defaults = kDefaultsShake, .reads = kReadsShake}},
    {.key = "Sharpen", .typeId = 46, .shader = "effects/image_adjust/sharpen.frag", .uniforms = kUniformsIntensityResolution, .ctorArgs = true,
     .service = {.id = "VXGLVF.Sharpen", .order = 27, .defaults = kDefaultsIntensity, .reads = kReadsIntensityResolution}},
    {.key = "ShockWave", .typeId = 273, .shader = "overlays/transition/shockwave.frag", .uniforms = kUniformsShockWave,
     .service = {.id = "VXGLVF.Shock.Wave", .order = 188, .defaults = kDefaultsShockWave, .reads = kReadsShockWave}},
    {.key = "SkinTone", .typeId = 74, .shader = "effects/color_adjust/skin_tone.frag", .pointReads = true, .uniforms = kUniformsSkinTone,
     .service = {.id = "VXGLVF.Skin.Tone", .order = 58, .defaults = kDefaultsSkinTone, .reads = kReadsSkinTone}},
    {.key = "Snow01", .typeId = 62, .shader = "overlays/nature/snow_01.frag", .uniforms = kUniformsSnow01,
     .service = {.id = "VXGLVF.Snow.01", .order = 44, .defaults = kDefaultsSnow01, .reads = kReadsSnow01}},
    {.key = "Snow02", .typeId = 63, .shader = "overlays/nature/snow_02.frag", .uniforms = kUniformsSnow02,
     .service = {.id = "VXGLVF.Snow.02", .order = 45, .defaults = kDefaultsSnow02, .reads = kReadsSnow02}},
    {.key = "Space01", .typeId = 202, .shader = "overlays/particle/space_01.frag", .uniforms = kUniformsSpace01,
     .service = {.id = "VXGLVF.Space.01", .order = 131, .defaults = kDefaultsSpace01, .reads = kReadsSpace01}},
    {.key = "Space02", .typeId = 203, .shader = "overlays/particle/space_02.frag", .uniforms = kUniformsSpace02,
     .service = {.id = "VXGLVF.Space.02", .order = 132, .defaults = kDefaultsSpace02, .reads = kReadsSpace02}},
    {.key = "SparksFromFire", .typeId = 117, .shader = "overlays/particle/sparks_from_fire.frag", .uniforms = kUniformsSparksFromFire,
     .service = {.id = "VXGLVF.Sparks.From.Fire", .order = 106, .defaults = kDefaultsSparksFromFire, .reads = kReadsSparksFromFire}},
    {.key = "Sphere", .typeId = 268, .shader = "effects/transform/sphere.frag", .uniforms = kUniformsSphere,
     .service = {.id = "VXGLVF.Sphere", .order = 183, .defaults = kDefaultsSphere, .reads = kReadsSphere}},
    {.key = "SpurtingHeart", .typeId = 113, .shader = "overlays/deco/spurting_heart.frag", .uniforms = kUniformsSpurtingHeart,
     .service = {.id = "VXGLVF.Spurting.Heart", .order = 102, .defaults = kDefaultsSpurtingHeart, .reads = kReadsSpurtingHeart}},
    {.key = "Stretch", .typeId = 270, .shader = "effects/distortion/stretch.frag", .uniforms = kUniformsStretch,
     .service = {.id = "VXGLVF.Stretch", .order = 185, .defaults = kDefaultsStretch, .reads = kReadsStretch}},
    {.key = "StretchingFade", .typeId = 302, .shader = "effects/transform/stretching_fade.frag", .uniforms = kUniformsStretchingFade,
     .service = {.id = "VXGLVF.Stretching.Fade", .order = 190, .defaults = kDefaultsStretchingFade, .reads = kReadsStretchingFade}},
    {.key = "Stripes01", .typeId = 208, .shader = "overlays/vignette/stripes_01.frag", .uniforms = kUniformsStripes01Shared,
     .service = {.id = "VXGLVF.Stripes.01", .order = 137, .defaults = kDefaultsStripes01, .reads = kReadsStripes01Shared}},
    {.key = "Stripes02", .typeId = 209, .shader = "overlays/vignette/stripes_02.frag", .uniforms = kUniformsStripes01Shared,
     .service = {.id = "VXGLVF.Stripes.02", .order = 138, .defaults = kDefaultsStripes02, .reads = kReadsStripes01Shared}},
    {.key = "SwirlFade", .typeId = 312, .shader = "effects/transform/swirl_fade.frag", .uniforms = kUniformsSwirlFade,
     .service = {.id = "VXGLVF.Swirl.Fade", .order = 199, .defaults = kDefaultsSwirlFade, .reads = kReadsSwirlFade}},
    {.key = "Tint", .typeId = 71, .shader = "effects/color_adjust/tint.frag", .pointReads = true, .uniforms = kUniformsTint,
     .service = {.id = "VXGLVF.Tint", .order = 55, .defaults = kDefaultsTint, .reads = kReadsTint}},
    {.key = "Tonemap", .typeId = 226, .shader = "effects/image_adjust/tonemap.frag", .pointReads = true, .uniforms = kUniformsTonemap,
     .service = {.id = "VXGLVF.Tonemap", .order = 152, .defaults = kDefaultsTonemap, .reads = kReadsTonemap}},
    {.key = "Toning", .typeId = 235, .shader = "effects/image_adjust/toning.frag", .uniforms = kUniformsToning,
     .service = {.id = "VXGLVF.Toning", .order = 153, .defaults = kDefaultsToning, .reads = kReadsToning}},
    {.key = "ToyCamera", .typeId = 87, .shader = "effects/image_adjust/toy_camera.frag", .uniforms = kUniformsToyCamera,
     .service = {.id = "VXGLVF.Toy.Camera", .order = 72, .defaults = kDefaultsToyCamera, .reads = kReadsToyCamera}},
    {.key = "Transform", .typeId = 22, .coreSource = EVXGLVF_SRC_TRANSFORM, .flags = 0x204, .uniforms = kUniformsTransform, .hook = EVXGLVF_HOOK_TRANSFORM,
     .service = {.id = "VXGLVF.Transform", .order = 6, .defaults = kDefaultsTransform, .reads = kReadsTransform}},
    {.key = "TransparentScreen", .typeId = 81, .shader = "effects/video/transparent_screen.frag", .uniforms = kUniformsTransparentScreen,
     .service = {.id = "VXGLVF.Transparent.Screen", .order = 65, .defaults = kDefaultsTransparentScreen, .reads = kReadsTransparentScreen}},
    {.key = "TravelingMist", .typeId = 120, .shader = "overlays/nature/traveling_mist.frag", .uniforms = kUniformsTravelingMist,
     .service = {.id = "VXGLVF.Traveling.Mist", .order = 109, .defaults = kDefaultsTravelingMist, .reads = kReadsTravelingMist}},
    {.key = "Trembling", .typeId = 109, .shader = "overlays/bokeh/trembling.frag", .uniforms = kUniformsTrembling,
     .service = {.id = "VXGLVF.Trembling", .order = 98, .defaults = kDefaultsTrembling, .reads = kReadsTrembling}},
    {.key = "TrimPath2StrokeRect", .typeId = 35, .shader = "effects/figure/trim_path_rect.frag", .uniforms = kUniformsTrimPath2StrokeRect,
     .service = {.id = "VXGLVF.TrimPath.2Stroke.Rect", .order = 15, .defaults = kDefaultsTrimPath2StrokeRect, .reads = kReadsTrimPath2StrokeRect}},
    {.key = "TrimPathCircle", .typeId = 36, .shader = "effects/figure/trim_path_circle.frag", .uniforms = kUniformsTrimPathCircle,
     .service = {.id = "VXGLVF.TrimPath.Circle", .order = 16, .defaults = kDefaultsTrimPathCircle, .reads = kReadsTrimPathCircle}},
    {.key = "TrimPathLine", .typeId = 34, .shader = "effects/figure/trim_path_line.frag", .uniforms = kUniformsTrimPathLine,
     .service = {.id = "VXGLVF.TrimPath.Line", .order = 14, .defaults = kDefaultsTrimPathLine, .reads = kReadsTrimPathLine}},
    {.key = "Tritone", .typeId = 254, .shader = "effects/color_adjust/tritone.frag", .pointReads = true, .uniforms = kUniformsTritone,
     .service = {.id = "VXGLVF.Tritone", .order = 173, .defaults = kDefaultsTritone, .reads = kReadsTritone}},
    {.key = "TurbulentDisplace", .typeId = 271, .shader = "effects/distortion/turbulent_displace.frag", .uniforms = kUniformsTurbulentDisplace,
     .service = {.id = "VXGLVF.Turbulent.Displace", .order = 186, .defaults = kDefaultsTurbulentDisplace, .reads = kReadsTurbulentDisplace}},
    {.key = "TVNoise", .typeId = 219, .shader = "effects/image_adjust/tv_noise.frag", .uniforms = kUniformsTVNoise,
     .service = {.id = "VXGLVF.TV.Noise", .order = 146, .defaults = kDefaultsTVNoise, .reads = kReadsTVNoise}},
    {.key = "UFO", .typeId = 206, .shader = "overlays/bokeh/UFO.frag", .uniforms = kUniformsUFO,
     .service = {.id = "VXGLVF.UFO", .order = 135, .defaults = kDefaultsUFO, .reads = kReadsUFO}},
    {.key = "UnderWater01", .typeId = 204, .shader = "overlays/bokeh/under_water_01.frag", .uniforms = kUniformsUnderWater01,
     .service = {.id = "VXGLVF.Under.Water.01", .order = 133, .defaults = kDefaultsUnderWater01, .reads = kReadsUnderWater01}},
    {.key = "UnderWater02", .typeId = 205, .shader = "overlays/bokeh/under_water_02.frag", .uniforms = kUniformsUnderWater02,
     .service = {.id = "VXGLVF.Under.Water.02", .order = 134, .defaults = kDefaultsUnderWater02, .reads = kReadsUnderWater02}},
    {.key = "Unmult02", .typeId = 256, .shader = "effects/alpha_crop_mask/unmult_02.frag", .pointReads = true, .uniforms = kUniformsUnmult02,
     .service = {.id = "VXGLVF.Unmult.02", .order = 172, .defaults = kDefaultsUnmult02, .reads = kReadsUnmult02}},
    {.key = "Unmult", .typeId = 253, .shader = "effects/alpha_crop_mask/unmult.frag", .pointReads = true, .uniforms = kUniformsBrightnessContrast,
     .service = {.id = "VXGLVF.Unmult", .order = 171, .defaults = kDefaultsBrightnessContrast, .reads = kReadsBrightnessContrast}},
    {.key = "Vibrance", .typeId = 73, .shader = "effects/color_adjust/vibrance.frag", .pointReads = true, .uniforms = kUniformsVibrance,
     .service = {.id = "VXGLVF.Vibrance", .order = 57, .defaults = kDefaultsVibrance, .reads = kReadsVibrance}},
    {.key = "VideoWall01", .typeId = 75, .shader = "effects/video/video_wall_01.frag", .uniforms = kUniformsVideoWall01,
     .service = {.id = "VXGLVF.Video.Wall.01", .order = 59, .defaults = kDefaultsVideoWall01, .reads = kReadsVideoWall01}},
    {.key = "VideoWall02", .typeId = 76, .shader = "effects/video/video_wall_02.frag", .uniforms = kUniformsVideoWall02, .ctorArgs = true,
     .service = {.id = "VXGLVF.Video.Wall.02", .order = 60, .defaults = kDefaultsVideoWall02, .reads = kReadsVideoWall02}},
    // Reads its input only at the pixel it draws: drawn in its consumer's pass rather than a picture of its own.
    {.key = "VignetteCircle", .typeId = 112, .shader = "overlays/vignette/vignette_circle.frag", .flags = 0x101, .pointReads = true,
     .uniforms = kUniformsVignetteCircle, .keepsOpaque = true,
     .service = {.id = "VXGLVF.Vignette.Circle", .order = 101, .defaults = kDefaultsVignetteCircle, .reads = kReadsVignetteCircle}},
    {.key = "Warhol", .typeId = 84, .shader = "effects/art/warhol.frag", .uniforms = kUniformsWarhol,
     .service = {.id = "VXGLVF.Warhol", .order = 69, .defaults = kDefaultsWarhol, .reads = kReadsWarhol}},
    {.key = "WaterReflection", .typeId = 133, .shader = "effects/distortion/water_reflection.frag", .uniforms = kUniformsWaterReflection,
     .service = {.id = "VXGLVF.Water.Reflection", .order = 124, .defaults = kDefaultsWaterReflection, .reads = kReadsWaterReflection}},
    {.key = "Wave01", .typeId = 237, .shader = "effects/distortion/wave_01.frag", .uniforms = kUniformsWave01,
     .service = {.id = "VXGLVF.Wave.01", .order = 156, .defaults = kDefaultsWave01, .reads = kReadsWave01}},
    {.key = "Wave02", .typeId = 238, .shader = "effects/distortion/wave_02.frag", .uniforms = kUniformsWave02,
     .service = {.id = "VXGLVF.Wave.02", .order = 157, .defaults = kDefaultsWave02, .reads = kReadsWave02}},
    {.key = "Wavelet", .typeId = 225, .shader = "effects/distortion/wavelet.frag", .uniforms = kUniformsWavelet,
     .service = {.id = "VXGLVF.Wavelet", .order = 151, .defaults = kDefaultsWavelet, .reads = kReadsWavelet}},
    {.key = "WavingFlag01", .typeId = 128, .shader = "effects/distortion/waving_flag_01.frag", .uniforms = kUniformsWavingFlag01,
     .service = {.id = "VXGLVF.Waving.Flag.01", .order = 118, .defaults = kDefaultsWavingFlag01, .reads = kReadsWavingFlag01, .hook = EVXGLVF_FHOOK_FLAGPOS}},
    {.key = "WavingFlag02", .typeId = 224, .shader = "effects/distortion/waving_flag_02.frag", .uniforms = kUniformsWavingFlag02,
     .service = {.id = "VXGLVF.Waving.Flag.02", .order = 119, .defaults = kDefaultsWavingFlag02, .reads = kReadsWavingFlag02, .hook = EVXGLVF_FHOOK_FLAGPOS}},
    {.key = "WhiteBalance02", .typeId = 210, .shader = "effects/color_adjust/white_balance_02.frag", .pointReads = true, .uniforms = kUniformsWhiteBalance02,
     .service = {.id = "VXGLVF.White.Balance.02", .order = 19, .defaults = kDefaultsWhiteBalance02, .reads = kReadsWhiteBalance02}},
    {.key = "WhiteBalance", .typeId = 38, .shader = "effects/color_adjust/white_balance.frag", .pointReads = true, .uniforms = kUniformsWhiteBalance,
     .service = {.id = "VXGLVF.White.Balance", .order = 18, .defaults = kDefaultsWhiteBalance, .reads = kReadsWhiteBalance}},
    {.key = "Wiggle", .typeId = 250, .shader = "effects/property/wiggle.frag", .uniforms = kUniformsWiggle,
     .service = {.id = "VXGLVF.Wiggle", .order = 168, .defaults = kDefaultsWiggle, .reads = kReadsWiggle}},
    {.key = "ZoomRect", .typeId = 98, .shader = "effects/distortion/zoom_rect.frag", .uniforms = kUniformsZoomRect,
     .service = {.id = "VXGLVF.Zoom.Rect", .order = 85, .defaults = kDefaultsZoomRect, .reads = kReadsZoomRect}},
    Transition({.key = "BlendPhotoshop", .typeId = 192, .shader = "transitions/blend_photoshop.frag", .pointReads = true, .uniforms = kUniformsBlendPhotoshop,
                .transition = {.id = "VXGLVF.TR.Blend.Photoshop", .form = EVXGLVF_TFORM_MODE, .defaults = kTransitionDefaultsMode}}), // BlendPhotoshop: blend mode and reverse
    {.key = "Overlay", .family = EVXGLVF_FAMILY_TRANSITION, .typeId = 23, .coreSource = EVXGLVF_SRC_OVERLAY, .alphaHandling = 4, .inputs = 2, .flags = 0x100, .pointReads = true, .hook = EVXGLVF_HOOK_OVERLAY,
     .transition = {.id = "VXGLVF.Overlay", .form = EVXGLVF_TFORM_OVERLAY, .defaults = kTransitionDefaultsOverlay}}, // Overlay: composites, no values
    Transition({.key = "TRAlphaLumaMatte", .typeId = 193, .shader = "transitions/alpha_luma_matte.frag", .pointReads = true, .uniforms = kUniformsTRAlphaLumaMatte,
                .transition = {.id = "VXGLVF.TR.Alpha.Luma.Matte", .form = EVXGLVF_TFORM_MODE, .defaults = kTransitionDefaultsMode}}), // TRAlphaLumaMatte: matte kind and reverse
    Transition({.key = "TRBlindBand03", .typeId = 289, .shader = "transitions/tr_blind_band_03.frag", .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Blind.Band.03", .defaults = kTransitionDefaultsEased}}), // TRBlindBand03: progress
    Transition({.key = "TRBlindCollect01", .typeId = 191, .shader = "transitions/tr_blind_collect_01.frag", .uniforms = kUniformsTRBlindCollect01Shared,
                .transition = {.id = "VXGLVF.TR.Blind.Collect.01", .order = 12, .defaults = kTransitionDefaultsEased}}), // TRBlindCollect01: progress and frame size
    Transition({.key = "TRCircleOpenClose", .typeId = 286, .shader = "transitions/tr_circle_open_close.frag", .uniforms = kUniformsTRBlindCollect01Shared,
                .transition = {.id = "VXGLVF.TR.Circle.Open.Close", .defaults = kTransitionDefaultsEased}}), // TRCircleOpenClose: progress and frame size
    Transition({.key = "TRComplexZoom", .typeId = 185, .shader = "transitions/tr_complex_zoom.frag", .uniforms = kUniformsTRBlindCollect01Shared,
                .transition = {.id = "VXGLVF.TR.Complex.Zoom", .counter = 14, .defaults = kTransitionDefaultsEased}}), // TRComplexZoom: progress and frame size
    Transition({.key = "TRCoverTo", .typeId = 180, .shader = "transitions/tr_cover_to.frag", .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Cover.To", .defaults = kTransitionDefaultsEased}}), // TRCoverTo: progress
    Transition({.key = "TRCubeRotate", .typeId = 189, .shader = "transitions/tr_cube_rotate.frag", .uniforms = kUniformsTRBlindCollect01Shared,
                .transition = {.id = "VXGLVF.TR.Cube.Rotate", .defaults = kTransitionDefaultsEased}}), // TRCubeRotate: progress and frame size
    Transition({.key = "TRDiamondOpenClose", .typeId = 284, .shader = "transitions/tr_diamond_open_close.frag", .uniforms = kUniformsTRBlindCollect01Shared,
                .transition = {.id = "VXGLVF.TR.Diamond.Open.Close", .defaults = kTransitionDefaultsEased}}), // TRDiamondOpenClose: progress and frame size
    Transition({.key = "TRDirectionalWarpTo", .typeId = 279, .shader = "transitions/tr_directional_warp_to.frag", .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Directional.Warp.To", .defaults = kTransitionDefaultsEased}}), // TRDirectionalWarpTo: progress
    Transition({.key = "TRDisplacementMap", .typeId = 264, .shader = "transitions/displacement_map.frag", .uniforms = kUniformsTRDisplacementMap,
                .transition = {.id = "VXGLVF.TR.Displacement.map", .form = EVXGLVF_TFORM_DISPLACEMENT, .defaults = kTransitionDefaultsDisplacement}}), // TRDisplacementMap: raw progress, frame size, intensities, wrap
    Transition({.key = "TRDoomScreen", .typeId = 280, .shader = "transitions/tr_doom_screen.frag", .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Doom.Screen", .defaults = kTransitionDefaultsEased}}), // TRDoomScreen: progress
    Transition({.key = "TRDoorway", .typeId = 181, .shader = "transitions/tr_doorway.frag", .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Doorway", .defaults = kTransitionDefaultsEased}}), // TRDoorway: progress
    Transition({.key = "TREllipseOpenClose", .typeId = 285, .shader = "transitions/tr_ellipse_open_close.frag", .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Ellipse.Open.Close", .defaults = kTransitionDefaultsEased}}), // TREllipseOpenClose: progress
    Transition({.key = "TRFade", .typeId = 24, .shader = "transitions/tr_fade.frag", .pointReads = true, .uniforms = kUniformsTRFade, .ctorArgs = true,
                .transition = {.id = "VXGLVF.Fade", .form = EVXGLVF_TFORM_FADE, .defaults = kTransitionDefaultsFade}}), // TRFade: the two mix weights
    Transition({.key = "TRFadeTo", .typeId = 199, .shader = "transitions/tr_fade_to.frag", .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Fade.To", .order = 17, .defaults = kTransitionDefaultsEased}}), // TRFadeTo: progress
    Transition({.key = "TRFastShift", .typeId = 186, .shader = "transitions/tr_fast_shift.frag", .uniforms = kUniformsTRBlindCollect01Shared,
                .transition = {.id = "VXGLVF.TR.Fast.Shift", .defaults = kTransitionDefaultsEased}}), // TRFastShift: progress and frame size
    Transition({.key = "TRFishEye", .typeId = 262, .shader = "transitions/tr_fish_eye.frag", .uniforms = kUniformsTRBlindCollect01Shared,
                .transition = {.id = "VXGLVF.TR.Fish.Eye", .defaults = kTransitionDefaultsEased}}), // TRFishEye: progress and frame size
    Transition({.key = "TRFlyingSharpLines", .typeId = 282, .shader = "transitions/tr_flying_sharp_lines.frag", .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Flying.Sharp.Lines", .defaults = kTransitionDefaultsEased}}), // TRFlyingSharpLines: progress
    Transition({.key = "TRHeartOpenClose", .typeId = 287, .shader = "transitions/tr_heart_open_close.frag", .uniforms = kUniformsTRBlindCollect01Shared,
                .transition = {.id = "VXGLVF.TR.Heart.Open.Close", .defaults = kTransitionDefaultsEased}}), // TRHeartOpenClose: progress and frame size
    Transition({.key = "TRLuminanceMelt", .typeId = 281, .shader = "transitions/tr_luminance_melt.frag", .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Luminance.Melt", .defaults = kTransitionDefaultsEased}}), // TRLuminanceMelt: progress
    Transition({.key = "TRMorph", .typeId = 183, .shader = "transitions/tr_morph.frag", .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Morph", .defaults = kTransitionDefaultsEased}}), // TRMorph: progress
    Transition({.key = "TRPixelate", .typeId = 182, .shader = "transitions/tr_pixelate.frag", .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Pixelate", .defaults = kTransitionDefaultsEased}}), // TRPixelate: progress
    Transition({.key = "TRPullTo02", .typeId = 290, .shader = "transitions/tr_pull_to_02.frag", .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Pull.To.02", .defaults = kTransitionDefaultsEased}}), // TRPullTo02: progress
    Transition({.key = "TRPullTo", .typeId = 211, .shader = "transitions/tr_pull_to.frag", .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Pull.To", .order = 5, .defaults = kTransitionDefaultsEased}}), // TRPullTo: progress
    Transition({.key = "TRPushNSpreadTo", .typeId = 179, .shader = "transitions/tr_push_n_spread_to.frag", .uniforms = kUniformsReverseProgressDirectionType,
                .transition = {.id = "VXGLVF.TR.Push.N.Spread.To", .defaults = kTransitionDefaultsEased}}), // TRPushNSpreadTo: progress, direction as a float
    Transition({.key = "TRRotate", .typeId = 188, .shader = "transitions/tr_rotate.frag", .uniforms = kUniformsTRBlindCollect01Shared,
                .transition = {.id = "VXGLVF.TR.Rotate", .defaults = kTransitionDefaultsEased}}), // TRRotate: progress and frame size
    Transition({.key = "TRSimpleZoom", .typeId = 184, .shader = "transitions/tr_simple_zoom.frag", .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Simple.Zoom", .linearAt2 = true, .defaults = kTransitionDefaultsEased}}), // TRSimpleZoom: progress
    Transition({.key = "TRSplitShift", .typeId = 288, .shader = "transitions/tr_split_shift.frag", .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Split.Shift", .defaults = kTransitionDefaultsEased}}), // TRSplitShift: progress
    Transition({.key = "TRSpreadAndShrink", .typeId = 283, .shader = "transitions/tr_spread_n_shrink.frag", .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Spread.And.Shrink", .defaults = kTransitionDefaultsEased}}), // TRSpreadAndShrink: progress
    Transition({.key = "TRSprinkle", .typeId = 187, .shader = "transitions/tr_sprinkle.frag", .uniforms = kUniformsTRBlindCollect01Shared,
                .transition = {.id = "VXGLVF.TR.Sprinkle", .defaults = kTransitionDefaultsEased}}), // TRSprinkle: progress and frame size
    Transition({.key = "TRSwapRotate", .typeId = 190, .shader = "transitions/tr_swap_rotate.frag", .uniforms = kUniformsTRBlindCollect01Shared,
                .transition = {.id = "VXGLVF.TR.Swap.Rotate", .defaults = kTransitionDefaultsEased}}), // TRSwapRotate: progress and frame size
    Transition({.key = "TRWipe2WayDiagonal", .typeId = 276, .shader = "transitions/tr_wipe_2way_diagonal.frag", .pointReads = true, .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Wipe.2Way.Diagonal", .defaults = kTransitionDefaultsEased}}), // TRWipe2WayDiagonal: progress
    Transition({.key = "TRWipeBowTie", .typeId = 277, .shader = "transitions/tr_wipe_bow_tie.frag", .pointReads = true, .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Wipe.Bow.Tie", .defaults = kTransitionDefaultsEased}}), // TRWipeBowTie: progress
    Transition({.key = "TRWipeCircle", .typeId = 275, .shader = "transitions/tr_wipe_circle.frag", .pointReads = true, .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Wipe.Circle", .defaults = kTransitionDefaultsEased}}), // TRWipeCircle: progress
    Transition({.key = "TRWipeGentlyTo", .typeId = 274, .shader = "transitions/tr_wipe_gently_to.frag", .pointReads = true, .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Wipe.Gently.To", .defaults = kTransitionDefaultsEased}}), // TRWipeGentlyTo: progress
    Transition({.key = "TRWipePinWheel", .typeId = 278, .shader = "transitions/tr_wipe_pin_wheel.frag", .pointReads = true, .uniforms = kUniformsReverseDirectionTypeProgress,
                .transition = {.id = "VXGLVF.TR.Wipe.Pin.Wheel", .defaults = kTransitionDefaultsEased}}), // TRWipePinWheel: progress
    Transition({.key = "TRWipeTo", .typeId = 178, .shader = "transitions/tr_wipe_to.frag", .pointReads = true, .uniforms = kUniformsReverseProgressDirectionType,
                .transition = {.id = "VXGLVF.TR.Wipe.To", .defaults = kTransitionDefaultsEased}}), // TRWipeTo: progress, direction as a float
    {.key = "BG2ColorCircle", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 138, .shader = "backgrounds/color_mats/2_colors_circle.frag", .uniforms = kUniformsBG2ColorCircle,
     .generator = {.id = "VXGLVF.BG.2Color.Circle", .order = 2, .defaults = vxglvf_bg::k2ColorCircleSet, .reads = vxglvf_bg::k2ColorCircleGet}},
    {.key = "BG2ColorLinear", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 137, .shader = "backgrounds/color_mats/2_colors_linear.frag", .uniforms = kUniformsBG2ColorLinear,
     .generator = {.id = "VXGLVF.BG.2Color.Linear", .order = 1, .defaults = vxglvf_bg::k2ColorLinearSet, .reads = vxglvf_bg::k2ColorLinearGet}},
    {.key = "BG3ColorLinear", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 139, .shader = "backgrounds/color_mats/3_colors_linear.frag", .uniforms = kUniformsBG3ColorLinear,
     .generator = {.id = "VXGLVF.BG.3Color.Linear", .order = 3, .defaults = vxglvf_bg::k3ColorLinearSet, .reads = vxglvf_bg::k3ColorLinearGet}},
    {.key = "BG3ColorRadial", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 140, .shader = "backgrounds/color_mats/3_colors_radial.frag", .uniforms = kUniformsBG3ColorRadial,
     .generator = {.id = "VXGLVF.BG.3Color.Radial", .order = 4, .defaults = vxglvf_bg::k3ColorRadialSet, .reads = vxglvf_bg::k3ColorRadialGet}},
    {.key = "BG4ColorLinear", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 141, .shader = "backgrounds/color_mats/4_colors_linear.frag", .uniforms = kUniformsBG4ColorLinear,
     .generator = {.id = "VXGLVF.BG.4Color.Linear", .order = 5, .defaults = vxglvf_bg::k4ColorLinearSet, .reads = vxglvf_bg::k4ColorLinearGet}},
    {.key = "BG4ColorRadial", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 142, .shader = "backgrounds/color_mats/4_colors_radial.frag", .uniforms = kUniformsBG4ColorRadial,
     .generator = {.id = "VXGLVF.BG.4Color.Radial", .order = 6, .defaults = vxglvf_bg::k4ColorRadialSet, .reads = vxglvf_bg::k4ColorRadialGet}},
    {.key = "BG5ColorLinear", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 143, .shader = "backgrounds/color_mats/5_colors_linear.frag", .uniforms = kUniformsBG5ColorLinear,
     .generator = {.id = "VXGLVF.BG.5Color.Linear", .order = 7, .defaults = vxglvf_bg::k5ColorLinearSet, .reads = vxglvf_bg::k5ColorLinearGet}},
    {.key = "BGChessMarble", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 150, .shader = "backgrounds/textures/chess_marble.frag", .uniforms = kUniformsBGChessMarble,
     .generator = {.id = "VXGLVF.BG.Chess.Marble", .order = 14, .defaults = vxglvf_bg::kChessMarbleSet, .reads = vxglvf_bg::kChessMarbleGet}},
    {.key = "BGClay", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 151, .shader = "backgrounds/textures/clay.frag", .uniforms = kUniformsBGClay,
     .generator = {.id = "VXGLVF.BG.Clay", .order = 15, .defaults = vxglvf_bg::kClaySet, .reads = vxglvf_bg::kClayGet}},
    {.key = "BGColorChecker", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 259, .shader = "backgrounds/etc/color_checker.frag", .uniforms = kUniformsBGColorChecker, .ctorArgs = true,
     .generator = {.id = "VXGLVF.BG.Color.Checker", .order = 30, .defaults = vxglvf_bg::kColorCheckerSet, .reads = vxglvf_bg::kColorCheckerGet, .hook = EVXGLVF_GHOOK_VALUECTOR}},
    {.key = "BGDiagonalStripe", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 148, .shader = "backgrounds/patterns/diagonal_stripe.frag", .uniforms = kUniformsBGDiagonalStripe, .frame = EVXGLVF_FRAME_TIME25,
     .generator = {.id = "VXGLVF.BG.Diagonal.Stripe", .order = 12, .defaults = vxglvf_bg::kDiagonalStripeSet, .reads = vxglvf_bg::kDiagonalStripeGet}},
    {.key = "BGDuotoneTexture", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 165, .shader = "backgrounds/textures/duotone_texture.frag", .uniforms = kUniformsBGDuotoneTextureShared, .textures = kTexturesBGDuotoneTexture,
     .generator = {.id = "VXGLVF.BG.Duotone.Texture", .order = 29, .defaults = vxglvf_bg::kDuotoneTextureSet, .reads = vxglvf_bg::kDuotoneTextureGet}},
    {.key = "BGGrass", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 152, .shader = "backgrounds/textures/grass.frag", .uniforms = kUniformsBGGrass, .ctorArgs = true,
     .generator = {.id = "VXGLVF.BG.Grass", .order = 16, .defaults = vxglvf_bg::kGrassSet, .reads = vxglvf_bg::kGrassGet, .hook = EVXGLVF_GHOOK_VALUECTOR}},
    {.key = "BGGrungeTexture", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 164, .shader = "backgrounds/textures/grunge_texture.frag", .uniforms = kUniformsBGDuotoneTextureShared, .textures = kTexturesBGGrungeTexture,
     .generator = {.id = "VXGLVF.BG.Grunge.Texture", .order = 28, .defaults = vxglvf_bg::kGrungeTextureSet, .reads = vxglvf_bg::kGrungeTextureGet}},
    {.key = "BGHeart", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 161, .shader = "backgrounds/etc/heart.frag", .uniforms = kUniformsBGHeart, .frame = EVXGLVF_FRAME_TIME25,
     .generator = {.id = "VXGLVF.BG.Heart", .order = 25, .defaults = vxglvf_bg::kHeartSet, .reads = vxglvf_bg::kHeartGet}},
    {.key = "BGLooseningPaints", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 162, .shader = "backgrounds/etc/loosening_paints.frag", .uniforms = kUniformsBGLooseningPaints, .frame = EVXGLVF_FRAME_TIME25,
     .generator = {.id = "VXGLVF.BG.Loosening.paint", .order = 26, .defaults = vxglvf_bg::kLooseningpaintSet, .reads = vxglvf_bg::kLooseningpaintGet}},
    {.key = "BGMarble", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 149, .shader = "backgrounds/textures/marble.frag", .uniforms = kUniformsBGDuotoneTextureShared, .textures = kTexturesBGMarble,
     .generator = {.id = "VXGLVF.BG.Marble", .order = 13, .defaults = vxglvf_bg::kMarbleSet, .reads = vxglvf_bg::kMarbleGet}},
    {.key = "BGMonoColor", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 136, .shader = "backgrounds/color_mats/mono_color.frag", .uniforms = kUniformsBGMonoColor,
     .generator = {.id = "VXGLVF.BG.Mono.Color", .order = 0, .defaults = vxglvf_bg::kMonoColorSet, .reads = vxglvf_bg::kMonoColorGet}},
    {.key = "BGNoiseEmboss", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 153, .shader = "backgrounds/textures/noise_emboss.frag", .uniforms = kUniformsBGNoiseEmboss,
     .generator = {.id = "VXGLVF.BG.Noise.Emboss", .order = 17, .defaults = vxglvf_bg::kNoiseEmbossSet, .reads = vxglvf_bg::kNoiseEmbossGet}},
    {.key = "BGPastel", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 144, .shader = "backgrounds/color_mats/pastel.frag", .uniforms = kUniformsBGPastel, .frame = EVXGLVF_FRAME_TIME25,
     .generator = {.id = "VXGLVF.BG.Pastel", .order = 8, .defaults = vxglvf_bg::kPastelSet, .reads = vxglvf_bg::kPastelGet}},
    {.key = "BGRainbow01", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 145, .shader = "backgrounds/color_mats/rainbow_01.frag", .uniforms = kUniformsBGRainbow01, .frame = EVXGLVF_FRAME_TIME25,
     .generator = {.id = "VXGLVF.BG.Rainbow.01", .order = 9, .defaults = vxglvf_bg::kRainbow01Set, .reads = vxglvf_bg::kRainbow01Get}},
    {.key = "BGRainbow02", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 146, .shader = "backgrounds/color_mats/rainbow_02.frag", .uniforms = kUniformsBGRainbow02, .frame = EVXGLVF_FRAME_TIME25,
     .generator = {.id = "VXGLVF.BG.Rainbow.02", .order = 10, .defaults = vxglvf_bg::kRainbow02Set, .reads = vxglvf_bg::kRainbow02Get}},
    {.key = "BGSMPTEColorBar01", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 160, .shader = "backgrounds/etc/smpte_color_bars_01.frag", .uniforms = kUniformsBGSMPTEColorBar01,
     .generator = {.id = "VXGLVF.BG.SMPTE.Color.Bar.01", .order = 24, .defaults = vxglvf_bg::kSMPTEColorBar01Set, .reads = vxglvf_bg::kSMPTEColorBar01Get}},
    {.key = "BGStarNest01", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 156, .shader = "backgrounds/natures/star_nest_01.frag", .uniforms = kUniformsBGStarNest01, .frame = EVXGLVF_FRAME_TIME25,
     .generator = {.id = "VXGLVF.BG.Star.Nest.01", .order = 20, .defaults = vxglvf_bg::kStarNest01Set, .reads = vxglvf_bg::kStarNest01Get}},
    {.key = "BGStarNest02", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 157, .shader = "backgrounds/natures/star_nest_02.frag", .uniforms = kUniformsBGStarNest02, .frame = EVXGLVF_FRAME_TIME25,
     .generator = {.id = "VXGLVF.BG.Star.Nest.02", .order = 21, .defaults = vxglvf_bg::kStarNest02Set, .reads = vxglvf_bg::kStarNest02Get}},
    {.key = "BGStarNest03", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 158, .shader = "backgrounds/natures/star_nest_03.frag", .uniforms = kUniformsBGStarNest03, .frame = EVXGLVF_FRAME_TIME25,
     .generator = {.id = "VXGLVF.BG.Star.Nest.03", .order = 22, .defaults = vxglvf_bg::kStarNest03Set, .reads = vxglvf_bg::kStarNest03Get}},
    {.key = "BGSunsetCloud", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 159, .shader = "backgrounds/natures/sunset_clouds.frag", .uniforms = kUniformsBGSunsetCloud, .frame = EVXGLVF_FRAME_TIME25,
     .generator = {.id = "VXGLVF.BG.Sunset.Cloud", .order = 23, .defaults = vxglvf_bg::kSunsetCloudSet, .reads = vxglvf_bg::kSunsetCloudGet}},
    {.key = "BGTileBackground", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 163, .shader = "backgrounds/textures/tile_seamless.frag", .uniforms = kUniformsBGTileBackground, .textures = kTexturesBGTileBackground,
     .generator = {.id = "VXGLVF.BG.Tile.Background", .order = 27, .defaults = vxglvf_bg::kTileBackgroundSet, .reads = vxglvf_bg::kTileBackgroundGet}},
    {.key = "BGWeaving", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 311, .shader = "backgrounds/textures/weaving.frag", .uniforms = kUniformsBGWeaving,
     .generator = {.id = "VXGLVF.BG.Weaving", .order = 31, .defaults = vxglvf_bg::kWeavingSet, .reads = vxglvf_bg::kWeavingGet}},
    {.key = "BGWoodTexture01", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 154, .shader = "backgrounds/textures/wood_texture_01.frag", .uniforms = kUniformsBGWoodTexture01,
     .generator = {.id = "VXGLVF.BG.Wood.Texture.01", .order = 18, .defaults = vxglvf_bg::kWoodTexture01Set, .reads = vxglvf_bg::kWoodTexture01Get}},
    {.key = "BGWoodTexture02", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 155, .shader = "backgrounds/textures/wood_texture_02.frag", .uniforms = kUniformsBGWoodTexture02,
     .generator = {.id = "VXGLVF.BG.Wood.Texture.02", .order = 19, .defaults = vxglvf_bg::kWoodTexture02Set, .reads = vxglvf_bg::kWoodTexture02Get}},
    {.key = "BGZigzagWaveDot", .family = EVXGLVF_FAMILY_BACKGROUND, .typeId = 147, .shader = "backgrounds/patterns/zigzag_wave_dot.frag", .uniforms = kUniformsBGZigzagWaveDot, .frame = EVXGLVF_FRAME_TIME25,
     .generator = {.id = "VXGLVF.BG.Zigzag.Wave.Dot", .order = 11, .defaults = vxglvf_bg::kZigzagWaveDotSet, .reads = vxglvf_bg::kZigzagWaveDotGet}},
    {.key = "ShapeAnalogClock", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 293, .shader = "shapes/analog_clock.frag", .uniforms = kUniformsShapeAnalogClock, .frame = EVXGLVF_FRAME_CLOCK,
     .generator = {.id = "VXGLVF.Shape.Analog.Clock", .order = 16, .defaults = vxglvf_shape::kAnalogClockSet, .reads = vxglvf_shape::kAnalogClockGet, .hook = EVXGLVF_GHOOK_ANALOGCLOCK}},
    {.key = "ShapeCircle", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 167, .shader = "shapes/shape_circle.frag", .uniforms = kUniformsShapeCircle, .frame = EVXGLVF_FRAME_TIMEDURATION,
     .generator = {.id = "VXGLVF.Shaep.Circle", .order = 2, .defaults = vxglvf_shape::kCircleSet, .reads = vxglvf_shape::kCircleGet, .flags = EVXGLVF_GEN_THUMB}},
    {.key = "ShapeCustomRect", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 291, .shader = "shapes/custom_rect.frag", .uniforms = kUniformsShapeCustomRect,
     .generator = {.id = "VXGLVF.Shape.Custom.Rect", .order = 14, .defaults = vxglvf_shape::kCustomRectSet, .reads = vxglvf_shape::kCustomRectGet}},
    {.key = "ShapeDigitalClock", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 294, .shader = "shapes/digital_clock.frag", .uniforms = kUniformsShapeDigitalClock, .frame = EVXGLVF_FRAME_CLOCK,
     .generator = {.id = "VXGLVF.Shape.Digital.Clock", .order = 17, .defaults = vxglvf_shape::kDigitalClockSet, .reads = vxglvf_shape::kDigitalClockGet, .hook = EVXGLVF_GHOOK_DIGITALCLOCK}},
    {.key = "ShapeDigitalDate", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 295, .shader = "shapes/digital_date.frag", .uniforms = kUniformsShapeDigitalDate, .frame = EVXGLVF_FRAME_TIME,
     .generator = {.id = "VXGLVF.Shape.Digital.Date", .order = 18, .reads = vxglvf_shape::kDigitalDateGet}},
    {.key = "ShapeDigitalTimer01", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 296, .shader = "shapes/digital_timer_01.frag", .uniforms = kUniformsShapeDigitalTimer01Shared, .frame = EVXGLVF_FRAME_TIME,
     .generator = {.id = "VXGLVF.Shape.Digital.Timer.01", .order = 19, .reads = vxglvf_shape::kDigitalTimer01Get}},
    {.key = "ShapeDigitalTimer02", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 297, .shader = "shapes/digital_timer_02.frag", .uniforms = kUniformsShapeDigitalTimer01Shared, .frame = EVXGLVF_FRAME_TIME,
     .generator = {.id = "VXGLVF.Shape.Digital.Timer.02", .order = 20, .reads = vxglvf_shape::kDigitalTimer01Get}},
    {.key = "ShapeDoubleLine01", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 194, .shader = "shapes/shape_double_line_01.frag", .uniforms = kUniformsShapeDoubleLine01, .frame = EVXGLVF_FRAME_TIMEDURATION,
     .generator = {.id = "VXGLVF.Shape.Double.Line.01", .order = 12, .defaults = vxglvf_shape::kDoubleLine01Set, .reads = vxglvf_shape::kDoubleLine01Get, .flags = EVXGLVF_GEN_THUMB}},
    {.key = "ShapeDoubleLine02", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 195, .shader = "shapes/shape_double_line_02.frag", .uniforms = kUniformsShapeDoubleLine02, .frame = EVXGLVF_FRAME_TIMEDURATION,
     .generator = {.id = "VXGLVF.Shape.Double.Line.02", .order = 13, .defaults = vxglvf_shape::kDoubleLine02Set, .reads = vxglvf_shape::kDoubleLine02Get, .flags = EVXGLVF_GEN_THUMB | EVXGLVF_GEN_THUMBMUTEX}},
    {.key = "ShapeFlower01", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 299, .shader = "shapes/shape_flower_01.frag", .uniforms = kUniformsShapeFlower01,
     .generator = {.id = "VXGLVF.Shape.Flower.01", .order = 22, .reads = vxglvf_shape::kFlower01Get}},
    {.key = "ShapeFlower02", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 300, .shader = "shapes/shape_flower_02.frag", .uniforms = kUniformsShapeFlower02,
     .generator = {.id = "VXGLVF.Shape.Flower.02", .order = 23, .reads = vxglvf_shape::kFlower02Get}},
    {.key = "ShapeLine", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 166, .shader = "shapes/shape_line.frag", .uniforms = kUniformsShapeLine, .frame = EVXGLVF_FRAME_TIMEDURATION,
     .generator = {.id = "VXGLVF.Shaep.Line", .order = 0, .defaults = vxglvf_shape::kLineSet, .reads = vxglvf_shape::kLineGet, .flags = EVXGLVF_GEN_THUMB}},
    {.key = "ShapeLoading01", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 173, .shader = "shapes/loading_01.frag", .uniforms = kUniformsShapeLoading01, .frame = EVXGLVF_FRAME_TIME,
     .generator = {.id = "VXGLVF.Shape.Loading.01", .order = 7, .defaults = vxglvf_shape::kLoading01Set, .reads = vxglvf_shape::kLoading01Get}},
    {.key = "ShapeLoading02", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 174, .shader = "shapes/loading_02.frag", .uniforms = kUniformsShapeLoading02, .frame = EVXGLVF_FRAME_TIME,
     .generator = {.id = "VXGLVF.Shape.Loading.02", .order = 8, .defaults = vxglvf_shape::kLoading02Set, .reads = vxglvf_shape::kLoading02Get}},
    {.key = "ShapeMaskBlur", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 40, .shader = "effects/alpha_crop_mask/shape_mask_blur.frag", .uniforms = kUniformsShapeMaskBlur,
     .service = {.id = "VXGLVF.Shape.Mask.Blur", .order = 21},
     .generator = {.id = "VXGLVF.Shape.Mask.Blur", .defaults = vxglvf_shape::kMaskBlurSet, .reads = vxglvf_shape::kMaskBlurGet}},
    {.key = "ShapeOpticalFlares", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 177, .shader = "shapes/optical_flares.frag", .uniforms = kUniformsShapeOpticalFlares, .frame = EVXGLVF_FRAME_TIME25, .thumb = EVXGLVF_THUMB_OPTICALFLARES,
     .generator = {.id = "VXGLVF.Shape.Optical.Flares", .order = 11, .defaults = vxglvf_shape::kOpticalFlaresSet, .reads = vxglvf_shape::kOpticalFlaresGet}},
    {.key = "ShapePieChart", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 169, .shader = "shapes/pie_chart.frag", .uniforms = kUniformsShapePieChart, .frame = EVXGLVF_FRAME_TIMEDURATION,
     .generator = {.id = "VXGLVF.Shape.Pie.Chart", .order = 3, .defaults = vxglvf_shape::kPieChartSet, .reads = vxglvf_shape::kPieChartGet, .hook = EVXGLVF_GHOOK_PIECHART, .flags = EVXGLVF_GEN_THUMB}},
    {.key = "ShapeProgressBar", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 171, .shader = "shapes/progress_bar.frag", .uniforms = kUniformsShapeProgressBar, .frame = EVXGLVF_FRAME_TIMEDURATION, .thumb = EVXGLVF_THUMB_PROGRESSBAR,
     .generator = {.id = "VXGLVF.Shape.Progress.Bar", .order = 5, .defaults = vxglvf_shape::kProgressBarSet, .reads = vxglvf_shape::kProgressBarGet}},
    {.key = "ShapeProgressBar02", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 172, .shader = "shapes/progress_bar_02.frag", .uniforms = kUniformsShapeProgressBar02, .frame = EVXGLVF_FRAME_TIMEDURATION, .thumb = EVXGLVF_THUMB_PROGRESSBAR02,
     .generator = {.id = "VXGLVF.Shape.Progress.Bar.02", .order = 6, .defaults = vxglvf_shape::kProgressBar02Set, .reads = vxglvf_shape::kProgressBar02Get}},
    {.key = "ShapeProgressCircle", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 170, .shader = "shapes/progress_circle.frag", .uniforms = kUniformsShapeProgressCircle, .textures = kTexturesShapeProgressCircle, .frame = EVXGLVF_FRAME_TIMEDURATION, .thumb = EVXGLVF_THUMB_PROGRESSCIRCLE,
     .generator = {.id = "VXGLVF.Shape.Progress.Circle", .order = 4, .defaults = vxglvf_shape::kProgressCircleSet, .reads = vxglvf_shape::kProgressCircleGet}},
    {.key = "ShapeRect", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 168, .shader = "shapes/shape_rect.frag", .uniforms = kUniformsShapeRect, .frame = EVXGLVF_FRAME_TIMEDURATION,
     .generator = {.id = "VXGLVF.Shaep.Rect", .order = 1, .defaults = vxglvf_shape::kRectSet, .reads = vxglvf_shape::kRectGet, .flags = EVXGLVF_GEN_THUMB}},
    {.key = "ShapeRoundedRect", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 292, .shader = "shapes/rounded_rect.frag", .uniforms = kUniformsShapeRoundedRect,
     .generator = {.id = "VXGLVF.Shape.Rounded.Rect", .order = 15, .reads = vxglvf_shape::kRoundedRectGet}},
    {.key = "ShapeSparkCircle", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 176, .shader = "shapes/spark_circle.frag", .uniforms = kUniformsShapeSparkCircle, .frame = EVXGLVF_FRAME_TIMEDURATION, .thumb = EVXGLVF_THUMB_SPARKCIRCLE,
     .generator = {.id = "VXGLVF.Shape.Spark.Circle", .order = 10, .defaults = vxglvf_shape::kSparkCircleSet, .reads = vxglvf_shape::kSparkCircleGet}},
    {.key = "ShapeSparkLine", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 175, .shader = "shapes/spark_line.frag", .uniforms = kUniformsShapeSparkLine, .frame = EVXGLVF_FRAME_TIMEDURATION, .thumb = EVXGLVF_THUMB_SPARKLINE,
     .generator = {.id = "VXGLVF.Shape.Spark.Line", .order = 9, .defaults = vxglvf_shape::kSparkLineSet, .reads = vxglvf_shape::kSparkLineGet}},
    {.key = "ShapeStar01", .family = EVXGLVF_FAMILY_SHAPE, .typeId = 298, .shader = "shapes/shape_star_01.frag", .uniforms = kUniformsShapeStar01,
     .generator = {.id = "VXGLVF.Shape.Star.01", .order = 21, .reads = vxglvf_shape::kStar01Get}},
};

// The transitions' places in their list and their counters follow their
// type ids: the records that give neither take the places no record gives,
// by rising type id. Four values follow no rule and are given in their
// records (the places of Pull.To, Blind.Collect.01 and Fade.To, the counter
// of Complex.Zoom); tests/plugins/glvfilter/ServiceTransitionTest.cpp holds
// the whole list and every counter as the engine knows them.
template <size_t N>
constexpr void NumberTransitions(std::array<STVXGLVF_EFFECT_ROW, N>& rows, int STVXGLVF_TRANSITION_PART::*number)
{
    std::array<size_t, N> open{};
    std::array<bool, N> taken{};
    size_t count = 0;
    size_t transitions = 0;
    for (size_t i = 0; i < N; ++i) {
        if (!rows[i].transition.id)
            continue;
        ++transitions;
        const int given = rows[i].transition.*number;
        if (given >= 0)
            taken.at(static_cast<size_t>(given)) = true;
        else
            open[count++] = i;
    }
    std::sort(open.begin(), open.begin() + count, [&rows](size_t a, size_t b) { return rows[a].typeId < rows[b].typeId; });
    size_t place = 0;
    for (size_t k = 0; k < count; ++k) {
        while (taken.at(place))
            ++place;
        rows[open[k]].transition.*number = static_cast<int>(place++);
    }
    if (place > transitions)
        throw "a transition's given place or counter lies past the list";
}

// The class rows: the records with their store sizes, each one more than
// the highest slot its uniforms take in that store, and the transitions
// numbered.
constexpr auto kRows = [] {
    std::array<STVXGLVF_EFFECT_ROW, std::size(kRecords)> rows{};
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i] = kRecords[i];
        for (const STVXGLVF_UNIFORM_ROW& value : rows[i].uniforms) {
            const int store = value.at - VXGLVF_AT_INT;
            if (store >= 0 && store < 5)
                rows[i].counts[store] = std::max<int16_t>(rows[i].counts[store], static_cast<int16_t>(value.slot + 1));
        }
    }
    NumberTransitions(rows, &STVXGLVF_TRANSITION_PART::order);
    NumberTransitions(rows, &STVXGLVF_TRANSITION_PART::counter);
    return rows;
}();

// A plain filter: a video class with a service that the one family of
// filter callbacks runs (the saturation filter's service binds its value
// itself; the shape mask's service is its own).
constexpr bool IsPlain(const STVXGLVF_EFFECT_ROW& row)
{
    return row.family == EVXGLVF_FAMILY_VIDEO && row.service.id && row.hook != EVXGLVF_HOOK_SATURATION;
}

constexpr STVXGLVF_FILTER_ROW FilterRowOf(const STVXGLVF_EFFECT_ROW& row)
{
    return {row.service.id, &row, row.typeId, row.service.defaults, row.service.reads, row.service.hook};
}

constexpr size_t kFilterCount = std::count_if(kRows.begin(), kRows.end(), IsPlain);
static_assert(kFilterCount == kVXGLVFFilterCount, "the plain filters number 198");

constexpr auto kFilterRows = [] {
    std::array<STVXGLVF_FILTER_ROW, kFilterCount> rows{};
    size_t n = 0;
    for (const STVXGLVF_EFFECT_ROW& row : kRows)
        if (IsPlain(row))
            rows[n++] = FilterRowOf(row);
    return rows;
}();

constexpr STVXGLVF_FILTER_ROW kSaturationRow = FilterRowOf(
    *std::find_if(kRows.begin(), kRows.end(), [](const STVXGLVF_EFFECT_ROW& row) {
        return row.hook == EVXGLVF_HOOK_SATURATION;
    }));

// The filter list in registration order: every record with a service, by
// its place.
constexpr size_t kOrderCount = std::count_if(kRows.begin(), kRows.end(),
                                             [](const STVXGLVF_EFFECT_ROW& row) { return row.service.id != nullptr; });
static_assert(kOrderCount == 200, "the filter list holds 200 identifiers");

constexpr auto kOrder = [] {
    std::array<const char*, kOrderCount> ids{};
    for (const STVXGLVF_EFFECT_ROW& row : kRows)
        if (row.service.id)
            ids.at(static_cast<size_t>(row.service.order)) = row.service.id;
    return ids;
}();
static_assert(std::find(kOrder.begin(), kOrder.end(), nullptr) == kOrder.end(),
              "every place of the filter list is taken once");

constexpr STVXGLVF_TRANSITION_ROW TransitionRowOf(const STVXGLVF_EFFECT_ROW& row)
{
    const STVXGLVF_TRANSITION_PART& t = row.transition;
    return {t.id, &row, row.typeId, t.counter, t.form, t.linearAt2, t.defaults};
}

// The transition list in registration order: every record with a
// transition service, by its place.
constexpr size_t kTransitionCount = std::count_if(
    kRows.begin(), kRows.end(), [](const STVXGLVF_EFFECT_ROW& row) { return row.transition.id != nullptr; });
static_assert(kTransitionCount == 39, "the transitions number 39");

constexpr auto kTransitionRows = [] {
    std::array<STVXGLVF_TRANSITION_ROW, kTransitionCount> rows{};
    for (const STVXGLVF_EFFECT_ROW& row : kRows)
        if (row.transition.id)
            rows.at(static_cast<size_t>(row.transition.order)) = TransitionRowOf(row);
    return rows;
}();
static_assert(std::none_of(kTransitionRows.begin(), kTransitionRows.end(),
                           [](const STVXGLVF_TRANSITION_ROW& row) { return row.id == nullptr; }),
              "every place of the transition list is taken once");
static_assert([] {
    std::array<bool, kTransitionCount> taken{};
    for (const STVXGLVF_TRANSITION_ROW& row : kTransitionRows) {
        if (row.counter < 0 || static_cast<size_t>(row.counter) >= taken.size() || taken[static_cast<size_t>(row.counter)])
            return false;
        taken[static_cast<size_t>(row.counter)] = true;
    }
    return true;
}(), "every transition counts on its own counter");

constexpr STVXGLVF_GEN_ROW GeneratorRowOf(const STVXGLVF_EFFECT_ROW& row)
{
    const STVXGLVF_GENERATOR_PART& g = row.generator;
    return {g.id, &row, row.typeId, g.defaults, g.reads, static_cast<int>(g.reads.size()), g.hook, g.flags};
}

// A generator list in registration order: every record of the family with
// a generator service and a place, by its place.
template <size_t N>
constexpr std::array<STVXGLVF_GEN_ROW, N> GeneratorList(EVXGLVF_FAMILY family)
{
    std::array<STVXGLVF_GEN_ROW, N> rows{};
    for (const STVXGLVF_EFFECT_ROW& row : kRows)
        if (row.family == family && row.generator.id && row.generator.order >= 0)
            rows.at(static_cast<size_t>(row.generator.order)) = GeneratorRowOf(row);
    return rows;
}

constexpr size_t GeneratorCount(EVXGLVF_FAMILY family)
{
    return std::count_if(kRows.begin(), kRows.end(), [family](const STVXGLVF_EFFECT_ROW& row) {
        return row.family == family && row.generator.id && row.generator.order >= 0;
    });
}

constexpr bool EveryPlaceTaken(std::span<const STVXGLVF_GEN_ROW> rows)
{
    return std::none_of(rows.begin(), rows.end(), [](const STVXGLVF_GEN_ROW& row) { return row.id == nullptr; });
}

static_assert(GeneratorCount(EVXGLVF_FAMILY_BACKGROUND) == 32, "the backgrounds number 32");
static_assert(GeneratorCount(EVXGLVF_FAMILY_SHAPE) == 24, "the shapes number 24");
constexpr auto kBackgroundRows = GeneratorList<32>(EVXGLVF_FAMILY_BACKGROUND);
constexpr auto kShapeRows = GeneratorList<24>(EVXGLVF_FAMILY_SHAPE);
static_assert(EveryPlaceTaken(kBackgroundRows) && EveryPlaceTaken(kShapeRows),
              "every place of the background and shape lists is taken once");

// The shape mask blur: a generator service without a place in the shape
// list (the filter list registers it).
constexpr STVXGLVF_GEN_ROW kMaskBlurRow = GeneratorRowOf(
    *std::find_if(kRows.begin(), kRows.end(), [](const STVXGLVF_EFFECT_ROW& row) {
        return row.generator.id && row.generator.order < 0;
    }));

// Read k of a filter row → the index of its uniform among the class's
// values (-1: none), resolved once so frames compare no names.
struct ResolvedReads {
    std::vector<int16_t> index;
    std::array<size_t, kFilterCount + 2> first{}; // the plain rows, then the saturation row
};

const ResolvedReads& Resolved()
{
    static const ResolvedReads resolved = [] {
        ResolvedReads r;
        auto add = [&r](size_t i, const STVXGLVF_FILTER_ROW& row) {
            r.first[i] = r.index.size();
            const auto values = row.effect->Values();
            for (const STVXGLVF_FILTER_READ& read : row.Reads()) {
                const auto found = std::find_if(values.begin(), values.end(), [&read](const STVXGLVF_UNIFORM_ROW& v) {
                    return std::strcmp(v.name, read.uniform) == 0;
                });
                r.index.push_back(found == values.end() ? int16_t{-1} : static_cast<int16_t>(found - values.begin()));
            }
        };
        for (size_t i = 0; i < kFilterCount; ++i)
            add(i, kFilterRows[i]);
        add(kFilterCount, kSaturationRow);
        r.first[kFilterCount + 1] = r.index.size();
        return r;
    }();
    return resolved;
}

int16_t UniformIndex(std::span<const STVXGLVF_UNIFORM_ROW> values, const char* name)
{
    if (!name)
        return -1;
    const auto found = std::find_if(values.begin(), values.end(),
                                    [name](const STVXGLVF_UNIFORM_ROW& v) { return std::strcmp(v.name, name) == 0; });
    return found == values.end() ? int16_t{-1} : static_cast<int16_t>(found - values.begin());
}

// The generator rows' uniforms: the backgrounds, the shapes, then the mask
// blur, each row's indexes in one store.
constexpr size_t kGeneratorRowCount = kBackgroundRows.size() + kShapeRows.size() + 1;

struct ResolvedGenerators {
    std::vector<int16_t> index;
    std::array<STVXGLVF_GEN_UNIFORMS, kGeneratorRowCount> rows{};
};

const STVXGLVF_GEN_ROW& GeneratorRowAt(size_t i)
{
    if (i < kBackgroundRows.size())
        return kBackgroundRows[i];
    i -= kBackgroundRows.size();
    return i < kShapeRows.size() ? kShapeRows[i] : kMaskBlurRow;
}

const ResolvedGenerators& ResolvedGens()
{
    static const ResolvedGenerators resolved = [] {
        ResolvedGenerators r;
        std::array<std::pair<size_t, size_t>, kGeneratorRowCount> spans{}; // first, reads
        for (size_t i = 0; i < kGeneratorRowCount; ++i) {
            const STVXGLVF_GEN_ROW& row = GeneratorRowAt(i);
            const auto values = row.effect->Values();
            spans[i].first = r.index.size();
            for (const STVXGLVF_GEN_READ& read : row.Reads())
                r.index.push_back(UniformIndex(values, read.uniform));
            spans[i].second = r.index.size() - spans[i].first;
            for (const char* name : VXGLVF_GenHookUniformNames(row.hook))
                r.index.push_back(UniformIndex(values, name));
            r.rows[i].resolution = UniformIndex(values, "u_resolution");
        }
        // The spans once the store no longer moves.
        for (size_t i = 0; i < kGeneratorRowCount; ++i) {
            const auto [first, reads] = spans[i];
            const size_t hooks = VXGLVF_GenHookUniformNames(GeneratorRowAt(i).hook).size();
            r.rows[i].reads = {r.index.data() + first, reads};
            r.rows[i].hook = {r.index.data() + first + reads, hooks};
        }
        return r;
    }();
    return resolved;
}

} // namespace

std::span<const char* const> VXGLVF_GenHookUniformNames(EVXGLVF_GEN_HOOK hook)
{
    switch (hook) {
    case EVXGLVF_GHOOK_PIECHART: return kVXGLVFPieChartUniforms;
    case EVXGLVF_GHOOK_ANALOGCLOCK:
    case EVXGLVF_GHOOK_DIGITALCLOCK: return kVXGLVFClockUniforms;
    case EVXGLVF_GHOOK_VALUECTOR: return kVXGLVFValueCtorUniforms;
    default: return {};
    }
}

const STVXGLVF_GEN_UNIFORMS& VXGLVF_GenUniforms(const STVXGLVF_GEN_ROW& row)
{
    static const STVXGLVF_GEN_UNIFORMS kNone{};
    const ResolvedGenerators& r = ResolvedGens();
    const std::less<const STVXGLVF_GEN_ROW*> before;
    auto in = [&](std::span<const STVXGLVF_GEN_ROW> rows) {
        return !before(&row, rows.data()) && before(&row, rows.data() + rows.size());
    };
    if (in(kBackgroundRows))
        return r.rows[static_cast<size_t>(&row - kBackgroundRows.data())];
    if (in(kShapeRows))
        return r.rows[kBackgroundRows.size() + static_cast<size_t>(&row - kShapeRows.data())];
    return &row == &kMaskBlurRow ? r.rows[kGeneratorRowCount - 1] : kNone;
}

std::vector<std::string> VXGLVF_UnresolvedGenUniforms()
{
    std::vector<std::string> missing;
    for (size_t i = 0; i < kGeneratorRowCount; ++i) {
        const STVXGLVF_GEN_ROW& row = GeneratorRowAt(i);
        const auto index = VXGLVF_GenUniforms(row).reads;
        for (size_t k = 0; k < index.size(); ++k)
            if (index[k] < 0 && row.Reads()[k].uniform)
                missing.push_back(std::string(row.id) + ": " + row.Reads()[k].uniform);
    }
    return missing;
}

std::span<const STVXGLVF_EFFECT_ROW> VXGLVF_EffectRows()
{
    return kRows;
}

const STVXGLVF_EFFECT_ROW* VXGLVF_FindEffectRow(int typeId)
{
    for (const STVXGLVF_EFFECT_ROW& row : kRows)
        if (row.typeId == typeId)
            return &row;
    return nullptr;
}

std::span<const STVXGLVF_LUT_GROUP> VXGLVF_LookupTableGroups()
{
    return kVXGLVFLutGroups;
}

std::span<const STVXGLVF_FILTER_ROW> VXGLVF_FilterRows()
{
    return kFilterRows;
}

std::span<const char* const> VXGLVF_FilterOrder()
{
    return kOrder;
}

const STVXGLVF_FILTER_ROW* VXGLVF_FindFilterRow(const char* id)
{
    if (!id)
        return nullptr;
    for (const STVXGLVF_FILTER_ROW& row : kFilterRows)
        if (std::strcmp(row.id, id) == 0)
            return &row;
    return nullptr;
}

const STVXGLVF_FILTER_ROW& VXGLVF_SaturationRow()
{
    return kSaturationRow;
}

std::span<const STVXGLVF_TRANSITION_ROW> VXGLVF_TransitionRows()
{
    return kTransitionRows;
}

std::span<const STVXGLVF_GEN_ROW> VXGLVF_BackgroundRows()
{
    return kBackgroundRows;
}

std::span<const STVXGLVF_GEN_ROW> VXGLVF_ShapeRows()
{
    return kShapeRows;
}

const STVXGLVF_GEN_ROW& VXGLVF_MaskBlurRow()
{
    return kMaskBlurRow;
}

void VXGLVF_ResolveReads()
{
    Resolved();
    ResolvedGens();
}

std::span<const int16_t> VXGLVF_ReadUniforms(const STVXGLVF_FILTER_ROW& row)
{
    const size_t i = &row == &kSaturationRow ? kFilterCount : static_cast<size_t>(&row - kFilterRows.data());
    if (i > kFilterCount)
        return {};
    const ResolvedReads& r = Resolved();
    return {r.index.data() + r.first[i], r.first[i + 1] - r.first[i]};
}

std::vector<std::string> VXGLVF_UnresolvedReads()
{
    std::vector<std::string> missing;
    auto check = [&missing](const STVXGLVF_FILTER_ROW& row) {
        const auto index = VXGLVF_ReadUniforms(row);
        for (size_t k = 0; k < index.size(); ++k)
            if (index[k] < 0)
                missing.push_back(std::string(row.id) + ": " + row.Reads()[k].uniform);
    };
    for (const STVXGLVF_FILTER_ROW& row : kFilterRows)
        check(row);
    check(kSaturationRow);
    return missing;
}
