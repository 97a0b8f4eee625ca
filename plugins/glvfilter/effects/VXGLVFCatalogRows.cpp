// The catalogue rows: every GL effect class of the plug-in as data. The
// spellings of uniform names are the shaders' and stay as they are.
#include "VXGLVFCatalogRow.h"

#include <algorithm>

#include "VXGLVFShaderLib.h"

namespace {

constexpr STVXGLVF_UNIFORM_ROW kUniforms4Screen[] = {
    {"u_screen_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_sub_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_offset", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_show_border", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 3, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBeautify01[] = {
    {"u_offset_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_offset_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBeautify02[] = {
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
constexpr STVXGLVF_UNIFORM_ROW kUniformsBlur[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBokehBlur[] = {
    {"u_animated", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_speed", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_intensity", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBrightness[] = {
    {"u_brightness", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBrightnessNContrast[] = {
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
constexpr int16_t kPicturesBumpMappingGrunge02Tex1[] = {182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 224, 225, 226, 227, 228};
constexpr STVXGLVF_TEXTURE_ROW kTexturesBumpMappingGrunge02[] = {{"Tex1", "choice", kPicturesBumpMappingGrunge02Tex1, 40, 0, 1, 0xFFFFFFFFu}};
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
constexpr int16_t kPicturesBumpMappingGrungeTex1[] = {182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 224, 225, 219, 220, 221};
constexpr STVXGLVF_TEXTURE_ROW kTexturesBumpMappingGrunge[] = {{"Tex1", "choice", kPicturesBumpMappingGrungeTex1, 40, 0, 1, 0xFFFFFFFFu}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBumpMappingGrunge[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_light_pos_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_light_pos_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 4, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"choice", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, false},
    {"Tex1", EVXGLVF_U_SAMPLER, VXGLVF_AT_SERVICE, 0, true}};
constexpr int16_t kPicturesBumpMappingSeamlessTex1[] = {296, 266, 270, 271, 298, 272, 273, 294, 295, 299, 300, 285, 287, 288, 289, 290, 291, 301, 302, 304};
constexpr STVXGLVF_TEXTURE_ROW kTexturesBumpMappingSeamless[] = {{"Tex1", "choice", kPicturesBumpMappingSeamlessTex1, 20, 0, 1, 0xFFFFFFFFu}};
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
constexpr STVXGLVF_TEXTURE_ROW kTexturesColorLookupTable[] = {{"Tex1", "group", nullptr, 0, 0, 1, 0xFFFFFFFFu}};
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
constexpr STVXGLVF_UNIFORM_ROW kUniformsEmboss03[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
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
constexpr STVXGLVF_UNIFORM_ROW kUniformsExposure[] = {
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
constexpr int16_t kPicturesFlyingPetalsTex1[] = {259, 260, 261, 253, 254, 255, 250, 251, 252, 256, 257, 258, 262, 263, 264};
constexpr int16_t kPicturesFlyingPetalsTex2[] = {259, 260, 261, 253, 254, 255, 250, 251, 252, 256, 257, 258, 262, 263, 264};
constexpr STVXGLVF_TEXTURE_ROW kTexturesFlyingPetals[] = {{"Tex1", "choice", kPicturesFlyingPetalsTex1, 15, 0, 0, 0u}, {"Tex2", "choice2", kPicturesFlyingPetalsTex2, 15, 0, 0, 0u}};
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
constexpr int16_t kPicturesGrungeVignetteTex1[] = {382, 383, 384, 385, 386, 387};
constexpr STVXGLVF_TEXTURE_ROW kTexturesGrungeVignette[] = {{"Tex1", "choice", kPicturesGrungeVignetteTex1, 6, 0, 1, 0u}};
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
constexpr int16_t kPicturesHalo02Tex1[] = {326, 327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341, 342, 343, 344, 345};
constexpr STVXGLVF_TEXTURE_ROW kTexturesHalo02[] = {{"Tex1", "choice", kPicturesHalo02Tex1, 20, 1, 1, 0xFFFFFFFFu}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsHalo02[] = {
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
constexpr int16_t kPicturesHaloTex1[] = {326, 327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341, 342, 343, 344, 345};
constexpr STVXGLVF_TEXTURE_ROW kTexturesHalo[] = {{"Tex1", "choice", kPicturesHaloTex1, 20, 1, 1, 0xFFFFFFFFu}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsHalo[] = {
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
constexpr STVXGLVF_UNIFORM_ROW kUniformsInkSplatter[] = {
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
constexpr STVXGLVF_UNIFORM_ROW kUniformsLuminance[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true}};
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
constexpr STVXGLVF_UNIFORM_ROW kUniformsPerlinWaterColor[] = {
    {"u_center1_x", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_center1_y", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_max_size", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_color_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_use_color", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"iTime", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_effect_duration", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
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
constexpr STVXGLVF_UNIFORM_ROW kUniformsSharpen[] = {
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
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
constexpr STVXGLVF_UNIFORM_ROW kUniformsStripes01[] = {
    {"u_stripe_width", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_radius", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_angle", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsStripes02[] = {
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
constexpr STVXGLVF_UNIFORM_ROW kUniformsUnmult[] = {
    {"u_brightness", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, true},
    {"u_contrast", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true}};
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
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRBlindBand03[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRBlindCollect01[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRCircleOpenClose[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRComplexZoom[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRCoverTo[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRCubeRotate[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRDiamondOpenClose[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRDirectionalWarpTo[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRDisplacementMap[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_h_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_v_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_wrap", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 4, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRDoomScreen[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRDoorway[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTREllipseOpenClose[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRFade[] = {
    {"AMix", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"BMix", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRFadeTo[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRFastShift[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRFishEye[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRFlyingSharpLines[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRHeartOpenClose[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRLuminanceMelt[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRMorph[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRPixelate[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRPullTo02[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRPullTo[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRPushNSpreadTo[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_direction_type", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 1, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRRotate[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRSimpleZoom[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRSplitShift[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRSpreadAndShrink[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRSprinkle[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRSwapRotate[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true},
    {"u_resolution", EVXGLVF_U_VEC2, VXGLVF_AT_VTX, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRWipe2WayDiagonal[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRWipeBowTie[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRWipeCircle[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRWipeGentlyTo[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRWipePinWheel[] = {
    {"u_reverse", EVXGLVF_U_BOOL, VXGLVF_AT_INT, 0, true},
    {"u_direction_type", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_progress", EVXGLVF_U_FLOAT, VXGLVF_AT_FLOAT, 0, true}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsTRWipeTo[] = {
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
constexpr int16_t kPicturesBGDuotoneTextureTex1[] = {352, 353, 354, 355, 356, 357, 358, 359, 360, 361, 362, 363, 364, 365, 366, 367, 368, 369, 370, 371, 372, 373, 374, 375, 376, 377, 378, 379, 380, 381};
constexpr STVXGLVF_TEXTURE_ROW kTexturesBGDuotoneTexture[] = {{"Tex1", "choice", kPicturesBGDuotoneTextureTex1, 30, 0, 1, 0xFFFFFFFFu}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGDuotoneTexture[] = {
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
constexpr int16_t kPicturesBGGrungeTextureTex1[] = {182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 224, 225, 226, 227, 228};
constexpr STVXGLVF_TEXTURE_ROW kTexturesBGGrungeTexture[] = {{"Tex1", "choice", kPicturesBGGrungeTextureTex1, 40, 0, 1, 0xFFFFFFFFu}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGGrungeTexture[] = {
    {"Tex1", EVXGLVF_U_SAMPLER, VXGLVF_AT_CTOR, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_softness", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"choice", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, false}};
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
constexpr int16_t kPicturesBGMarbleTex1[] = {347, 348, 349, 350, 351};
constexpr STVXGLVF_TEXTURE_ROW kTexturesBGMarble[] = {{"Tex1", "choice", kPicturesBGMarbleTex1, 5, 0, 1, 0xFFFFFFFFu}};
constexpr STVXGLVF_UNIFORM_ROW kUniformsBGMarble[] = {
    {"Tex1", EVXGLVF_U_SAMPLER, VXGLVF_AT_CTOR, 0, true},
    {"u_intensity", EVXGLVF_U_INT, VXGLVF_AT_INT, 1, true},
    {"u_threshold", EVXGLVF_U_INT, VXGLVF_AT_INT, 2, true},
    {"u_softness", EVXGLVF_U_INT, VXGLVF_AT_INT, 3, true},
    {"u_color1", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 0, true},
    {"u_color2", EVXGLVF_U_VEC4, VXGLVF_AT_VTX4, 1, true},
    {"choice", EVXGLVF_U_INT, VXGLVF_AT_INT, 0, false}};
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
constexpr int16_t kPicturesBGTileBackgroundTex1[] = {285, 284, 300, 270, 271, 298, 265, 266, 299, 288, 289, 290, 291, 301, 272, 273, 294, 295, 276, 277, 278, 267, 268, 269, 303, 274, 275, 296, 302, 304, 286, 287, 297, 279, 280, 281, 282, 283, 292, 293};
constexpr STVXGLVF_TEXTURE_ROW kTexturesBGTileBackground[] = {{"Tex1", "choice", kPicturesBGTileBackgroundTex1, 40, 0, 0, 0xFFFFFFFFu}};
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
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeDigitalTimer01[] = {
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
constexpr STVXGLVF_UNIFORM_ROW kUniformsShapeDigitalTimer02[] = {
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
constexpr int16_t kPicturesShapeProgressCircleTex1[] = {346};
constexpr STVXGLVF_TEXTURE_ROW kTexturesShapeProgressCircle[] = {{"Tex1", nullptr, kPicturesShapeProgressCircleTex1, 1, 1, 0, 0u}};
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

constexpr STVXGLVF_EFFECT_ROW kRows[] = {
    {"4Screen", EVXGLVF_FAMILY_VIDEO, 28, "effects/video/4_screen.frag", -1, 0, 1, 0x201, kUniforms4Screen, 5, {4, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Beautify01", EVXGLVF_FAMILY_VIDEO, 69, "effects/image_adjust/beautify_01.frag", -1, 0, 1, 0x201, kUniformsBeautify01, 2, {2, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Beautify02", EVXGLVF_FAMILY_VIDEO, 70, "effects/image_adjust/beautify_02.frag", -1, 0, 1, 0x201, kUniformsBeautify02, 2, {1, 0, 1, 0, 0}, nullptr, true, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BezierWarp", EVXGLVF_FAMILY_VIDEO, 307, "effects/distortion/bezier_warp.frag", -1, 0, 1, 0x201, kUniformsBezierWarp, 7, {1, 6, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Billboard", EVXGLVF_FAMILY_VIDEO, 58, "effects/art/billboard.frag", -1, 0, 1, 0x201, kUniformsBillboard, 2, {1, 0, 1, 0, 0}, nullptr, true, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Blinking02", EVXGLVF_FAMILY_VIDEO, 130, "effects/property/blinking_02.frag", -1, 0, 1, 0x201, kUniformsBlinking02, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Blinking", EVXGLVF_FAMILY_VIDEO, 104, "effects/property/blinking.frag", -1, 0, 1, 0x201, kUniformsBlinking, 5, {4, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Bloom", EVXGLVF_FAMILY_VIDEO, 83, "effects/color_adjust/bloom.frag", -1, 0, 1, 0x201, kUniformsBloom, 3, {2, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BlurCollects", EVXGLVF_FAMILY_VIDEO, 47, "effects/image_adjust/blur_collects.frag", -1, 0, 1, 0x201, kUniformsBlurCollects, 5, {2, 2, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Blur", EVXGLVF_FAMILY_VIDEO, 45, "effects/image_adjust/blur.frag", -1, 0, 1, 0x201, kUniformsBlur, 2, {1, 0, 1, 0, 0}, nullptr, true, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BokehBlur", EVXGLVF_FAMILY_VIDEO, 272, "effects/image_adjust/bokeh_blur.frag", -1, 0, 1, 0x201, kUniformsBokehBlur, 5, {2, 2, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Brightness", EVXGLVF_FAMILY_VIDEO, 8, "color/brightness.frag", -1, 0, 1, 0x201, kUniformsBrightness, 1, {0, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BrightnessNContrast", EVXGLVF_FAMILY_VIDEO, 52, "effects/color_adjust/brightness_contrast.frag", -1, 0, 1, 0x201, kUniformsBrightnessNContrast, 2, {2, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Brilliant", EVXGLVF_FAMILY_VIDEO, 107, "overlays/bokeh/brilliant.frag", -1, 0, 1, 0x201, kUniformsBrilliant, 8, {4, 1, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BumpMappingGrunge02", EVXGLVF_FAMILY_VIDEO, 78, "effects/image_adjust/bump_mapping_grunge_02.frag", -1, 0, 1, 0x201, kUniformsBumpMappingGrunge02, 10, {6, 0, 1, 0, 2}, kTexturesBumpMappingGrunge02, false, 1, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BumpMappingGrunge", EVXGLVF_FAMILY_VIDEO, 77, "effects/image_adjust/bump_mapping_grunge.frag", -1, 0, 1, 0x201, kUniformsBumpMappingGrunge, 7, {5, 0, 1, 0, 0}, kTexturesBumpMappingGrunge, false, 1, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BumpMappingSeamless", EVXGLVF_FAMILY_VIDEO, 79, "effects/image_adjust/bump_mapping_seamless.frag", -1, 0, 1, 0x201, kUniformsBumpMappingSeamless, 8, {6, 0, 1, 0, 0}, kTexturesBumpMappingSeamless, false, 1, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Cartoon01", EVXGLVF_FAMILY_VIDEO, 64, "effects/art/cartoon_01.frag", -1, 0, 1, 0x201, kUniformsCartoon01, 4, {2, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Cartoon02", EVXGLVF_FAMILY_VIDEO, 65, "effects/art/cartoon_02.frag", -1, 0, 1, 0x201, kUniformsCartoon02, 3, {2, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Cartoon03", EVXGLVF_FAMILY_VIDEO, 230, "effects/art/cartoon_03.frag", -1, 0, 1, 0x201, kUniformsCartoon03, 6, {5, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Cartoon04", EVXGLVF_FAMILY_VIDEO, 231, "effects/art/cartoon_04.frag", -1, 0, 1, 0x201, kUniformsCartoon04, 2, {1, 0, 1, 0, 0}, nullptr, true, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"CartoonEdge", EVXGLVF_FAMILY_VIDEO, 229, "effects/art/cartoon_edge.frag", -1, 0, 1, 0x201, kUniformsCartoonEdge, 4, {3, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"CheckerboardFade", EVXGLVF_FAMILY_VIDEO, 304, "effects/transform/checkerboard_fade.frag", -1, 0, 1, 0x201, kUniformsCheckerboardFade, 7, {2, 4, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Chromakey01", EVXGLVF_FAMILY_VIDEO, 91, "effects/alpha_crop_mask/chromakey_01.frag", -1, 0, 1, 0x201, kUniformsChromakey01, 7, {4, 2, 0, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Chromakey02", EVXGLVF_FAMILY_VIDEO, 92, "effects/alpha_crop_mask/chromakey_02.frag", -1, 0, 1, 0x201, kUniformsChromakey02, 6, {5, 0, 0, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"CircularSector", EVXGLVF_FAMILY_VIDEO, 308, "effects/distortion/circular_sector.frag", -1, 0, 1, 0x201, kUniformsCircularSector, 8, {1, 6, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Colorama", EVXGLVF_FAMILY_VIDEO, 265, "effects/color_adjust/colorama.frag", -1, 0, 1, 0x201, kUniformsColorama, 25, {5, 10, 0, 0, 10}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ColorBalance", EVXGLVF_FAMILY_VIDEO, 53, "effects/color_adjust/color_balance.frag", -1, 0, 1, 0x201, kUniformsColorBalance, 4, {1, 0, 0, 3, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ColorLevels", EVXGLVF_FAMILY_VIDEO, 37, "effects/color_adjust/color_level.frag", -1, 0, 1, 0x201, kUniformsColorLevels, 5, {0, 5, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ColorLookupTable", EVXGLVF_FAMILY_VIDEO, 66, "effects/lut/color_lookup_table.frag", -1, 0, 1, 0x201, kUniformsColorLookupTable, 5, {3, 1, 0, 0, 0}, kTexturesColorLookupTable, false, 1, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_LOOKUPTABLE},
    {"Colormap", EVXGLVF_FAMILY_VIDEO, 266, "effects/lut/colormaps.frag", -1, 0, 1, 0x201, kUniformsColormap, 7, {6, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ColorMonochrome", EVXGLVF_FAMILY_VIDEO, 43, "effects/color_adjust/color_monochrome.frag", -1, 0, 1, 0x201, kUniformsColorMonochrome, 2, {1, 0, 0, 0, 1}, nullptr, true, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ComicHalftone", EVXGLVF_FAMILY_VIDEO, 223, "overlays/vignette/comic_halftone.frag", -1, 0, 1, 0x201, kUniformsComicHalftone, 11, {9, 0, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ConcentratedLine02", EVXGLVF_FAMILY_VIDEO, 227, "overlays/vignette/concentrated_line_02.frag", -1, 0, 1, 0x201, kUniformsConcentratedLine02, 8, {4, 1, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ConcentratedLine", EVXGLVF_FAMILY_VIDEO, 82, "overlays/vignette/concentrated_line.frag", -1, 0, 1, 0x201, kUniformsConcentratedLine, 7, {4, 1, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ConcentricCircle4", EVXGLVF_FAMILY_VIDEO, 122, "overlays/transition/concentric_circle_4.frag", -1, 0, 1, 0x201, kUniformsConcentricCircle4, 11, {3, 3, 1, 0, 4}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Confetti", EVXGLVF_FAMILY_VIDEO, 27, "overlays/deco/particle_confetti.frag", -1, 0, 1, 0x201, kUniformsConfetti, 7, {5, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Crop4Points", EVXGLVF_FAMILY_VIDEO, 88, "effects/alpha_crop_mask/crop_4points.frag", -1, 0, 1, 0x201, kUniformsCrop4Points, 5, {0, 0, 5, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Crop4PointsMask", EVXGLVF_FAMILY_VIDEO, 197, "effects/alpha_crop_mask/crop_4points_mask.frag", -1, 0, 1, 0x201, kUniformsCrop4PointsMask, 5, {1, 0, 4, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"CropCircle", EVXGLVF_FAMILY_VIDEO, 89, "effects/alpha_crop_mask/crop_circle.frag", -1, 0, 1, 0x201, kUniformsCropCircle, 3, {1, 0, 2, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"CropCircleMask", EVXGLVF_FAMILY_VIDEO, 196, "effects/alpha_crop_mask/crop_circle_mask.frag", -1, 0, 1, 0x201, kUniformsCropCircleMask, 10, {3, 4, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"CropRect", EVXGLVF_FAMILY_VIDEO, 90, "effects/alpha_crop_mask/crop_rect.frag", -1, 0, 1, 0x201, kUniformsCropRect, 9, {3, 4, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"CropRectMask", EVXGLVF_FAMILY_VIDEO, 129, "effects/alpha_crop_mask/crop_rect_mask.frag", -1, 0, 1, 0x201, kUniformsCropRectMask, 8, {2, 5, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"CropRoundedRectMask", EVXGLVF_FAMILY_VIDEO, 309, "effects/alpha_crop_mask/crop_rounded_rect_mask.frag", -1, 0, 1, 0x201, kUniformsCropRoundedRectMask, 12, {2, 6, 1, 0, 3}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"CropScale", EVXGLVF_FAMILY_VIDEO, 108, "effects/transform/crop_scale.frag", -1, 0, 1, 0x201, kUniformsCropScale, 5, {1, 3, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"CropStarMask", EVXGLVF_FAMILY_VIDEO, 310, "effects/alpha_crop_mask/crop_star_mask.frag", -1, 0, 1, 0x201, kUniformsCropStarMask, 13, {3, 7, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Crosshatch", EVXGLVF_FAMILY_VIDEO, 305, "effects/art/crosshatch.frag", -1, 0, 1, 0x201, kUniformsCrosshatch, 6, {5, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"CRTTurnOff", EVXGLVF_FAMILY_VIDEO, 41, "effects/video/crt_turn_off.frag", -1, 0, 1, 0x201, kUniformsCRTTurnOff, 4, {0, 3, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Cube", EVXGLVF_FAMILY_VIDEO, 269, "effects/transform/cube.frag", -1, 0, 1, 0x201, kUniformsCube, 12, {10, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Cylinder", EVXGLVF_FAMILY_VIDEO, 301, "effects/transform/cylinder.frag", -1, 0, 1, 0x201, kUniformsCylinder, 12, {10, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"DeLogo", EVXGLVF_FAMILY_VIDEO, 233, "effects/image_adjust/delogo.frag", -1, 0, 1, 0x201, kUniformsDeLogo, 6, {2, 4, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"DeNoise02", EVXGLVF_FAMILY_VIDEO, 234, "effects/image_adjust/denoise_02.frag", -1, 0, 1, 0x201, kUniformsDeNoise02, 2, {1, 0, 1, 0, 0}, nullptr, true, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"DeNoise", EVXGLVF_FAMILY_VIDEO, 96, "effects/image_adjust/denoise.frag", -1, 0, 1, 0x201, kUniformsDeNoise, 3, {52, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"DiagonalSlopeSliding01", EVXGLVF_FAMILY_VIDEO, 31, "overlays/transition/diagonal_slope_sliding_01.frag", -1, 0, 1, 0x201, kUniformsDiagonalSlopeSliding01, 14, {10, 1, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"DiagonalSlopeSliding02", EVXGLVF_FAMILY_VIDEO, 32, "overlays/transition/diagonal_slope_sliding_02.frag", -1, 0, 1, 0x201, kUniformsDiagonalSlopeSliding02, 13, {9, 2, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"DiagonalSlopeSliding03", EVXGLVF_FAMILY_VIDEO, 33, "overlays/transition/diagonal_slope_sliding_03.frag", -1, 0, 1, 0x201, kUniformsDiagonalSlopeSliding03, 8, {5, 2, 0, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"DirectionalBlur", EVXGLVF_FAMILY_VIDEO, 267, "effects/image_adjust/directional_blur.frag", -1, 0, 1, 0x201, kUniformsDirectionalBlur, 2, {0, 2, 0, 0, 0}, nullptr, true, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Doorway", EVXGLVF_FAMILY_VIDEO, 102, "effects/video/doorway.frag", -1, 0, 1, 0x201, kUniformsDoorway, 6, {2, 4, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"DropShadow", EVXGLVF_FAMILY_VIDEO, 213, "effects/alpha_crop_mask/drop_shadow.frag", -1, 0, 1, 0x201, kUniformsDropShadow, 5, {3, 0, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Duotone", EVXGLVF_FAMILY_VIDEO, 56, "effects/color_adjust/duotone.frag", -1, 0, 1, 0x201, kUniformsDuotone, 4, {2, 0, 0, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Emboss01", EVXGLVF_FAMILY_VIDEO, 50, "effects/image_adjust/emboss_01.frag", -1, 0, 1, 0x201, kUniformsEmboss01, 5, {4, 0, 0, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Emboss02", EVXGLVF_FAMILY_VIDEO, 51, "effects/image_adjust/emboss_02.frag", -1, 0, 1, 0x201, kUniformsEmboss02, 6, {4, 0, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Emboss03", EVXGLVF_FAMILY_VIDEO, 232, "effects/image_adjust/emboss_03.frag", -1, 0, 1, 0x201, kUniformsEmboss03, 2, {1, 0, 1, 0, 0}, nullptr, true, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ExplosiveTurbulentNoise", EVXGLVF_FAMILY_VIDEO, 246, "overlays/bokeh/explosive_turbulent_noise.frag", -1, 0, 1, 0x201, kUniformsExplosiveTurbulentNoise, 11, {7, 1, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Exposure", EVXGLVF_FAMILY_VIDEO, 55, "effects/color_adjust/exposure.frag", -1, 0, 1, 0x201, kUniformsExposure, 1, {1, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"FadeInFromColor", EVXGLVF_FAMILY_VIDEO, 200, "effects/transform/fade_in_from_color.frag", -1, 0, 1, 0x201, kUniformsFadeInFromColor, 5, {1, 3, 0, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"FadeOutToColor", EVXGLVF_FAMILY_VIDEO, 201, "effects/transform/fade_out_to_color.frag", -1, 0, 1, 0x201, kUniformsFadeOutToColor, 5, {1, 3, 0, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"FallingDownBokeh", EVXGLVF_FAMILY_VIDEO, 116, "overlays/particle/falling_down_bokeh.frag", -1, 0, 1, 0x201, kUniformsFallingDownBokeh, 7, {4, 1, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"FarNNear", EVXGLVF_FAMILY_VIDEO, 123, "effects/transform/far_n_near.frag", -1, 0, 1, 0x201, kUniformsFarNNear, 9, {0, 8, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"FillColor", EVXGLVF_FAMILY_VIDEO, 258, "effects/alpha_crop_mask/fill_color.frag", -1, 0, 1, 0x201, kUniformsFillColor, 4, {1, 1, 0, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Flame", EVXGLVF_FAMILY_VIDEO, 261, "overlays/nature/flame.frag", -1, 0, 1, 0x201, kUniformsFlame, 5, {2, 1, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Flip", EVXGLVF_FAMILY_VIDEO, 4, "effects/transform/flip.frag", -1, 0, 1, 0x200, kUniformsFlip, 1, {1, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"FlipRoll", EVXGLVF_FAMILY_VIDEO, 103, "effects/video/flip_roll.frag", -1, 0, 1, 0x201, kUniformsFlipRoll, 9, {6, 3, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"FloatShape02", EVXGLVF_FAMILY_VIDEO, 30, "overlays/deco/particle_float_shape_02.frag", -1, 0, 1, 0x201, kUniformsFloatShape02, 14, {11, 1, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"FloatShape", EVXGLVF_FAMILY_VIDEO, 29, "overlays/deco/particle_float_shape_01.frag", -1, 0, 1, 0x201, kUniformsFloatShape, 16, {8, 6, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"FlyingPetals", EVXGLVF_FAMILY_VIDEO, 80, "overlays/deco/flying_petals.frag", -1, 0, 1, 0x201, kUniformsFlyingPetals, 11, {7, 1, 1, 0, 0}, kTexturesFlyingPetals, false, 2, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"FractalNoise", EVXGLVF_FAMILY_VIDEO, 263, "effects/image_adjust/fractal_noise.frag", -1, 0, 1, 0x201, kUniformsFractalNoise, 22, {15, 4, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Garland01", EVXGLVF_FAMILY_VIDEO, 106, "overlays/deco/garland_01.frag", -1, 0, 1, 0x201, kUniformsGarland01, 8, {3, 2, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Gauss", EVXGLVF_FAMILY_VIDEO, 198, "overlays/bokeh/gauss.frag", -1, 0, 1, 0x201, kUniformsGauss, 7, {2, 1, 1, 0, 3}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Glitch01", EVXGLVF_FAMILY_VIDEO, 99, "effects/video/glitch_01.frag", -1, 0, 1, 0x201, kUniformsGlitch01, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Glitch02", EVXGLVF_FAMILY_VIDEO, 100, "effects/video/glitch_02.frag", -1, 0, 1, 0x201, kUniformsGlitch02, 7, {5, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Glitch03", EVXGLVF_FAMILY_VIDEO, 101, "effects/video/glitch_03.frag", -1, 0, 1, 0x201, kUniformsGlitch03, 7, {5, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Glitch04", EVXGLVF_FAMILY_VIDEO, 242, "effects/video/glitch_04.frag", -1, 0, 1, 0x201, kUniformsGlitch04, 6, {4, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Glow", EVXGLVF_FAMILY_VIDEO, 247, "effects/alpha_crop_mask/glow.frag", -1, 0, 1, 0x201, kUniformsGlow, 6, {4, 0, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"GradationRect", EVXGLVF_FAMILY_VIDEO, 119, "overlays/vignette/gradation_rect.frag", -1, 0, 1, 0x201, kUniformsGradationRect, 7, {4, 0, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Grayscale", EVXGLVF_FAMILY_VIDEO, 7, "color/grayscale.frag", -1, 0, 1, 0x201, kUniformsGrayscale, 2, {2, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"GridFlipFade", EVXGLVF_FAMILY_VIDEO, 303, "effects/transform/grid_flip_fade.frag", -1, 0, 1, 0x201, kUniformsGridFlipFade, 7, {2, 4, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"GrungeVignette", EVXGLVF_FAMILY_VIDEO, 212, "overlays/vignette/grunge_vignette.frag", -1, 0, 1, 0x201, kUniformsGrungeVignette, 5, {3, 0, 0, 0, 1}, kTexturesGrungeVignette, false, 1, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Halftone", EVXGLVF_FAMILY_VIDEO, 222, "effects/art/halftone.frag", -1, 0, 1, 0x201, kUniformsHalftone, 5, {4, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Halo02", EVXGLVF_FAMILY_VIDEO, 236, "overlays/bokeh/halo_02.frag", -1, 0, 1, 0x201, kUniformsHalo02, 12, {9, 1, 1, 0, 0}, kTexturesHalo02, false, 1, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Halo", EVXGLVF_FAMILY_VIDEO, 121, "overlays/vignette/halo.frag", -1, 0, 1, 0x201, kUniformsHalo, 12, {9, 1, 1, 0, 0}, kTexturesHalo, false, 1, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"HeartBeat", EVXGLVF_FAMILY_VIDEO, 215, "effects/property/heart_beat.frag", -1, 0, 1, 0x201, kUniformsHeartBeat, 5, {4, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"HueSaturationBrightness", EVXGLVF_FAMILY_VIDEO, 44, "effects/color_adjust/hue_saturation_brightness.frag", -1, 0, 1, 0x201, kUniformsHueSaturationBrightness, 3, {3, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Impasto", EVXGLVF_FAMILY_VIDEO, 228, "effects/art/impasto.frag", -1, 0, 1, 0x201, kUniformsImpasto, 3, {2, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"InkSplatter", EVXGLVF_FAMILY_VIDEO, 94, "effects/alpha_crop_mask/ink_splatter.frag", -1, 0, 1, 0x201, kUniformsInkSplatter, 9, {5, 2, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"InnerGlow", EVXGLVF_FAMILY_VIDEO, 252, "effects/alpha_crop_mask/inner_glow.frag", -1, 0, 1, 0x201, kUniformsInnerGlow, 7, {5, 0, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Invert", EVXGLVF_FAMILY_VIDEO, 48, "effects/color_adjust/invert.frag", -1, 0, 1, 0x201, kUniformsInvert, 1, {1, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Isolate", EVXGLVF_FAMILY_VIDEO, 49, "effects/color_adjust/isolate.frag", -1, 0, 1, 0x201, kUniformsIsolate, 4, {4, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"IsolateMask", EVXGLVF_FAMILY_VIDEO, 255, "effects/alpha_crop_mask/isolate_mask.frag", -1, 0, 1, 0x201, kUniformsIsolateMask, 6, {6, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"JigsawPuzzle", EVXGLVF_FAMILY_VIDEO, 306, "effects/art/jigsaw_puzzle.frag", -1, 0, 1, 0x201, kUniformsJigsawPuzzle, 4, {1, 2, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"LetterBox", EVXGLVF_FAMILY_VIDEO, 118, "overlays/vignette/letter_box.frag", -1, 0, 1, 0x201, kUniformsLetterBox, 7, {6, 0, 0, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"LiftGainGamma", EVXGLVF_FAMILY_VIDEO, 54, "effects/color_adjust/lift_gain_gamma.frag", -1, 0, 1, 0x201, kUniformsLiftGainGamma, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"LightLeak", EVXGLVF_FAMILY_VIDEO, 248, "overlays/bokeh/light_leak.frag", -1, 0, 1, 0x201, kUniformsLightLeak, 19, {15, 2, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Luminance", EVXGLVF_FAMILY_VIDEO, 72, "effects/color_adjust/luminance.frag", -1, 0, 1, 0x201, kUniformsLuminance, 1, {1, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"MagicParticles", EVXGLVF_FAMILY_VIDEO, 111, "overlays/particle/magic_particles.frag", -1, 0, 1, 0x201, kUniformsMagicParticles, 16, {13, 1, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"MagnifyingGlass", EVXGLVF_FAMILY_VIDEO, 241, "effects/distortion/magnifying_glass.frag", -1, 0, 1, 0x201, kUniformsMagnifyingGlass, 5, {1, 3, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"MakeBorder", EVXGLVF_FAMILY_VIDEO, 132, "effects/alpha_crop_mask/make_border.frag", -1, 0, 1, 0x201, kUniformsMakeBorder, 5, {3, 0, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Mirror", EVXGLVF_FAMILY_VIDEO, 5, "effects/transform/mirror.frag", -1, 0, 1, 0x201, kUniformsMirror, 2, {2, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Mosaic", EVXGLVF_FAMILY_VIDEO, 57, "effects/image_adjust/mosaic.frag", -1, 0, 1, 0x201, kUniformsMosaic, 2, {1, 0, 1, 0, 0}, nullptr, true, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"MultiLevelThreshold", EVXGLVF_FAMILY_VIDEO, 42, "effects/image_adjust/multi_level_threshold.frag", -1, 0, 1, 0x201, kUniformsMultiLevelThreshold, 3, {3, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Neon01", EVXGLVF_FAMILY_VIDEO, 134, "effects/art/neon_01.frag", -1, 0, 1, 0x201, kUniformsNeon01, 5, {3, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Neon02", EVXGLVF_FAMILY_VIDEO, 135, "effects/art/neon_02.frag", -1, 0, 1, 0x201, kUniformsNeon02, 5, {3, 0, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"NoiseFade", EVXGLVF_FAMILY_VIDEO, 220, "effects/transform/noise_fade.frag", -1, 0, 1, 0x201, kUniformsNoiseFade, 6, {2, 4, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"NoiseFilmGrain", EVXGLVF_FAMILY_VIDEO, 95, "effects/image_adjust/noise_film_grain.frag", -1, 0, 1, 0x201, kUniformsNoiseFilmGrain, 4, {3, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"NoiseVignette", EVXGLVF_FAMILY_VIDEO, 251, "overlays/vignette/noise_vignette.frag", -1, 0, 1, 0x201, kUniformsNoiseVignette, 7, {4, 1, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"OldTV", EVXGLVF_FAMILY_VIDEO, 217, "effects/video/old_tv.frag", -1, 0, 1, 0x201, kUniformsOldTV, 15, {12, 1, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"OldVideo", EVXGLVF_FAMILY_VIDEO, 59, "effects/video/old_video.frag", -1, 0, 1, 0x201, kUniformsOldVideo, 10, {8, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"OutFocus", EVXGLVF_FAMILY_VIDEO, 86, "effects/image_adjust/out_focus.frag", -1, 0, 1, 0x201, kUniformsOutFocus, 9, {3, 4, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Overlap", EVXGLVF_FAMILY_VIDEO, 243, "effects/video/overlap.frag", -1, 0, 1, 0x201, kUniformsOverlap, 15, {13, 0, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Overlay2ColorLinear", EVXGLVF_FAMILY_VIDEO, 124, "overlays/gradation/2_colors_linear.frag", -1, 0, 1, 0x201, kUniformsOverlay2ColorLinear, 8, {5, 0, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Overlay2ColorRadial", EVXGLVF_FAMILY_VIDEO, 125, "overlays/gradation/2_colors_radial.frag", -1, 0, 1, 0x201, kUniformsOverlay2ColorRadial, 10, {7, 0, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Overlay3ColorLinear", EVXGLVF_FAMILY_VIDEO, 126, "overlays/gradation/3_colors_linear.frag", -1, 0, 1, 0x200, kUniformsOverlay3ColorLinear, 9, {6, 0, 0, 0, 3}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Overlay3ColorRadial", EVXGLVF_FAMILY_VIDEO, 127, "overlays/gradation/3_colors_radial.frag", -1, 0, 1, 0x201, kUniformsOverlay3ColorRadial, 17, {13, 0, 1, 0, 3}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"PageCurl", EVXGLVF_FAMILY_VIDEO, 240, "effects/distortion/page_curl.frag", -1, 0, 1, 0x201, kUniformsPageCurl, 6, {3, 0, 3, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"PagePeel", EVXGLVF_FAMILY_VIDEO, 239, "effects/distortion/page_peel.frag", -1, 0, 1, 0x201, kUniformsPagePeel, 7, {2, 0, 5, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"PassBy01", EVXGLVF_FAMILY_VIDEO, 260, "overlays/bokeh/pass_by_01.frag", -1, 0, 1, 0x201, kUniformsPassBy01, 9, {5, 1, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"PassingBokeh", EVXGLVF_FAMILY_VIDEO, 110, "overlays/bokeh/passing_bokeh.frag", -1, 0, 1, 0x201, kUniformsPassingBokeh, 9, {6, 1, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Pendulum", EVXGLVF_FAMILY_VIDEO, 216, "effects/property/pendulum.frag", -1, 0, 1, 0x201, kUniformsPendulum, 6, {4, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"PerlinWaterColor", EVXGLVF_FAMILY_VIDEO, 93, "effects/alpha_crop_mask/perlin_water_color.frag", -1, 0, 1, 0x201, kUniformsPerlinWaterColor, 9, {5, 2, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Perspective4Pos", EVXGLVF_FAMILY_VIDEO, 61, "effects/distortion/corner_pin.frag", -1, 0, 1, 0x201, kUniformsPerspective4Pos, 6, {1, 0, 5, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"PIPAspect", EVXGLVF_FAMILY_VIDEO, 245, "effects/video/pip_frame_ratio.frag", -1, 0, 1, 0x201, kUniformsPIPAspect, 6, {4, 0, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"PIP", EVXGLVF_FAMILY_VIDEO, 244, "effects/video/pip.frag", -1, 0, 1, 0x201, kUniformsPIP, 10, {2, 6, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Posterize", EVXGLVF_FAMILY_VIDEO, 97, "effects/art/posterize.frag", -1, 0, 1, 0x201, kUniformsPosterize, 1, {1, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Radial", EVXGLVF_FAMILY_VIDEO, 207, "overlays/bokeh/radial.frag", -1, 0, 1, 0x201, kUniformsRadial, 14, {10, 2, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Rain01", EVXGLVF_FAMILY_VIDEO, 67, "overlays/nature/rain_01.frag", -1, 0, 1, 0x201, kUniformsRain01, 7, {6, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Rain02", EVXGLVF_FAMILY_VIDEO, 68, "overlays/nature/rain_02.frag", -1, 0, 1, 0x201, kUniformsRain02, 8, {6, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"RainDrops", EVXGLVF_FAMILY_VIDEO, 39, "effects/distortion/rain_drops.frag", -1, 0, 1, 0x201, kUniformsRainDrops, 5, {3, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"RectCircleMask", EVXGLVF_FAMILY_VIDEO, 85, "effects/image_adjust/rect_circle_mask.frag", -1, 0, 1, 0x201, kUniformsRectCircleMask, 10, {4, 4, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"RGBNoise", EVXGLVF_FAMILY_VIDEO, 60, "effects/image_adjust/rgb_noise.frag", -1, 0, 1, 0x201, kUniformsRGBNoise, 4, {2, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"RisingBokeh01", EVXGLVF_FAMILY_VIDEO, 114, "overlays/particle/rising_bokeh_01.frag", -1, 0, 1, 0x201, kUniformsRisingBokeh01, 8, {4, 1, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"RisingBokeh02", EVXGLVF_FAMILY_VIDEO, 115, "overlays/deco/rising_bokeh_02.frag", -1, 0, 1, 0x201, kUniformsRisingBokeh02, 8, {6, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Rotoscope", EVXGLVF_FAMILY_VIDEO, 218, "effects/art/rotoscope.frag", -1, 0, 1, 0x201, kUniformsRotoscope, 4, {3, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"RoughenEdge", EVXGLVF_FAMILY_VIDEO, 257, "effects/alpha_crop_mask/roughen_edges.frag", -1, 0, 1, 0x201, kUniformsRoughenEdge, 7, {5, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Saturation", EVXGLVF_FAMILY_VIDEO, 18, "color/saturation.frag", -1, 0, 1, 0x100, kUniformsSaturation, 1, {0, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_SATURATION},
    {"ScanLine", EVXGLVF_FAMILY_VIDEO, 131, "effects/property/scan_line.frag", -1, 0, 1, 0x201, kUniformsScanLine, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Scatter", EVXGLVF_FAMILY_VIDEO, 249, "effects/image_adjust/scatter.frag", -1, 0, 1, 0x201, kUniformsScatter, 5, {3, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ScreenFlicker", EVXGLVF_FAMILY_VIDEO, 105, "effects/property/screen_flicker.frag", -1, 0, 1, 0x201, kUniformsScreenFlicker, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Sepia", EVXGLVF_FAMILY_VIDEO, 6, "color/sepia.frag", -1, 0, 1, 0x201, kUniformsSepia, 2, {3, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Shake02", EVXGLVF_FAMILY_VIDEO, 221, "effects/property/shake_02.frag", -1, 0, 1, 0x201, kUniformsShake02, 4, {3, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Shake", EVXGLVF_FAMILY_VIDEO, 214, "effects/property/shake.frag", -1, 0, 1, 0x201, kUniformsShake, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Sharpen", EVXGLVF_FAMILY_VIDEO, 46, "effects/image_adjust/sharpen.frag", -1, 0, 1, 0x201, kUniformsSharpen, 2, {1, 0, 1, 0, 0}, nullptr, true, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShockWave", EVXGLVF_FAMILY_VIDEO, 273, "overlays/transition/shockwave.frag", -1, 0, 1, 0x201, kUniformsShockWave, 8, {5, 1, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"SkinTone", EVXGLVF_FAMILY_VIDEO, 74, "effects/color_adjust/skin_tone.frag", -1, 0, 1, 0x201, kUniformsSkinTone, 4, {4, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Snow01", EVXGLVF_FAMILY_VIDEO, 62, "overlays/nature/snow_01.frag", -1, 0, 1, 0x201, kUniformsSnow01, 7, {4, 1, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Snow02", EVXGLVF_FAMILY_VIDEO, 63, "overlays/nature/snow_02.frag", -1, 0, 1, 0x201, kUniformsSnow02, 9, {7, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Space01", EVXGLVF_FAMILY_VIDEO, 202, "overlays/particle/space_01.frag", -1, 0, 1, 0x201, kUniformsSpace01, 5, {2, 1, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Space02", EVXGLVF_FAMILY_VIDEO, 203, "overlays/particle/space_02.frag", -1, 0, 1, 0x201, kUniformsSpace02, 9, {5, 1, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"SparksFromFire", EVXGLVF_FAMILY_VIDEO, 117, "overlays/particle/sparks_from_fire.frag", -1, 0, 1, 0x201, kUniformsSparksFromFire, 6, {4, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Sphere", EVXGLVF_FAMILY_VIDEO, 268, "effects/transform/sphere.frag", -1, 0, 1, 0x201, kUniformsSphere, 16, {12, 1, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"SpurtingHeart", EVXGLVF_FAMILY_VIDEO, 113, "overlays/deco/spurting_heart.frag", -1, 0, 1, 0x201, kUniformsSpurtingHeart, 14, {11, 1, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Stretch", EVXGLVF_FAMILY_VIDEO, 270, "effects/distortion/stretch.frag", -1, 0, 1, 0x201, kUniformsStretch, 8, {6, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"StretchingFade", EVXGLVF_FAMILY_VIDEO, 302, "effects/transform/stretching_fade.frag", -1, 0, 1, 0x201, kUniformsStretchingFade, 6, {2, 4, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Stripes01", EVXGLVF_FAMILY_VIDEO, 208, "overlays/vignette/stripes_01.frag", -1, 0, 1, 0x201, kUniformsStripes01, 5, {3, 0, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Stripes02", EVXGLVF_FAMILY_VIDEO, 209, "overlays/vignette/stripes_02.frag", -1, 0, 1, 0x201, kUniformsStripes02, 5, {3, 0, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"SwirlFade", EVXGLVF_FAMILY_VIDEO, 312, "effects/transform/swirl_fade.frag", -1, 0, 1, 0x201, kUniformsSwirlFade, 5, {0, 4, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Tint", EVXGLVF_FAMILY_VIDEO, 71, "effects/color_adjust/tint.frag", -1, 0, 1, 0x201, kUniformsTint, 3, {1, 0, 0, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Tonemap", EVXGLVF_FAMILY_VIDEO, 226, "effects/image_adjust/tonemap.frag", -1, 0, 1, 0x201, kUniformsTonemap, 8, {5, 3, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Toning", EVXGLVF_FAMILY_VIDEO, 235, "effects/image_adjust/toning.frag", -1, 0, 1, 0x201, kUniformsToning, 11, {6, 4, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ToyCamera", EVXGLVF_FAMILY_VIDEO, 87, "effects/image_adjust/toy_camera.frag", -1, 0, 1, 0x201, kUniformsToyCamera, 4, {4, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Transform", EVXGLVF_FAMILY_VIDEO, 22, nullptr, EVXGLVF_SRC_TRANSFORM, 0, 1, 0x204, kUniformsTransform, 4, {0, 3, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_TRANSFORM},
    {"TransparentScreen", EVXGLVF_FAMILY_VIDEO, 81, "effects/video/transparent_screen.frag", -1, 0, 1, 0x201, kUniformsTransparentScreen, 9, {7, 0, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TravelingMist", EVXGLVF_FAMILY_VIDEO, 120, "overlays/nature/traveling_mist.frag", -1, 0, 1, 0x201, kUniformsTravelingMist, 7, {4, 1, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Trembling", EVXGLVF_FAMILY_VIDEO, 109, "overlays/bokeh/trembling.frag", -1, 0, 1, 0x201, kUniformsTrembling, 10, {6, 1, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TrimPath2StrokeRect", EVXGLVF_FAMILY_VIDEO, 35, "effects/figure/trim_path_rect.frag", -1, 0, 1, 0x201, kUniformsTrimPath2StrokeRect, 13, {6, 5, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TrimPathCircle", EVXGLVF_FAMILY_VIDEO, 36, "effects/figure/trim_path_circle.frag", -1, 0, 1, 0x201, kUniformsTrimPathCircle, 9, {3, 4, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TrimPathLine", EVXGLVF_FAMILY_VIDEO, 34, "effects/figure/trim_path_line.frag", -1, 0, 1, 0x201, kUniformsTrimPathLine, 9, {2, 5, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Tritone", EVXGLVF_FAMILY_VIDEO, 254, "effects/color_adjust/tritone.frag", -1, 0, 1, 0x201, kUniformsTritone, 6, {3, 0, 0, 0, 3}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TurbulentDisplace", EVXGLVF_FAMILY_VIDEO, 271, "effects/distortion/turbulent_displace.frag", -1, 0, 1, 0x201, kUniformsTurbulentDisplace, 9, {5, 4, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TVNoise", EVXGLVF_FAMILY_VIDEO, 219, "effects/image_adjust/tv_noise.frag", -1, 0, 1, 0x201, kUniformsTVNoise, 6, {4, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"UFO", EVXGLVF_FAMILY_VIDEO, 206, "overlays/bokeh/UFO.frag", -1, 0, 1, 0x201, kUniformsUFO, 4, {2, 1, 0, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"UnderWater01", EVXGLVF_FAMILY_VIDEO, 204, "overlays/bokeh/under_water_01.frag", -1, 0, 1, 0x201, kUniformsUnderWater01, 7, {3, 1, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"UnderWater02", EVXGLVF_FAMILY_VIDEO, 205, "overlays/bokeh/under_water_02.frag", -1, 0, 1, 0x201, kUniformsUnderWater02, 5, {2, 1, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Unmult02", EVXGLVF_FAMILY_VIDEO, 256, "effects/alpha_crop_mask/unmult_02.frag", -1, 0, 1, 0x201, kUniformsUnmult02, 6, {6, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Unmult", EVXGLVF_FAMILY_VIDEO, 253, "effects/alpha_crop_mask/unmult.frag", -1, 0, 1, 0x201, kUniformsUnmult, 2, {2, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Vibrance", EVXGLVF_FAMILY_VIDEO, 73, "effects/color_adjust/vibrance.frag", -1, 0, 1, 0x201, kUniformsVibrance, 2, {2, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"VideoWall01", EVXGLVF_FAMILY_VIDEO, 75, "effects/video/video_wall_01.frag", -1, 0, 1, 0x201, kUniformsVideoWall01, 4, {3, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"VideoWall02", EVXGLVF_FAMILY_VIDEO, 76, "effects/video/video_wall_02.frag", -1, 0, 1, 0x201, kUniformsVideoWall02, 2, {1, 0, 1, 0, 0}, nullptr, true, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"VignetteCircle", EVXGLVF_FAMILY_VIDEO, 112, "overlays/vignette/vignette_circle.frag", -1, 0, 1, 0x201, kUniformsVignetteCircle, 8, {5, 0, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Warhol", EVXGLVF_FAMILY_VIDEO, 84, "effects/art/warhol.frag", -1, 0, 1, 0x201, kUniformsWarhol, 20, {4, 0, 0, 0, 16}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"WaterReflection", EVXGLVF_FAMILY_VIDEO, 133, "effects/distortion/water_reflection.frag", -1, 0, 1, 0x201, kUniformsWaterReflection, 6, {4, 1, 0, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Wave01", EVXGLVF_FAMILY_VIDEO, 237, "effects/distortion/wave_01.frag", -1, 0, 1, 0x201, kUniformsWave01, 11, {9, 2, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Wave02", EVXGLVF_FAMILY_VIDEO, 238, "effects/distortion/wave_02.frag", -1, 0, 1, 0x201, kUniformsWave02, 9, {7, 2, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Wavelet", EVXGLVF_FAMILY_VIDEO, 225, "effects/distortion/wavelet.frag", -1, 0, 1, 0x201, kUniformsWavelet, 4, {3, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"WavingFlag01", EVXGLVF_FAMILY_VIDEO, 128, "effects/distortion/waving_flag_01.frag", -1, 0, 1, 0x201, kUniformsWavingFlag01, 7, {6, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"WavingFlag02", EVXGLVF_FAMILY_VIDEO, 224, "effects/distortion/waving_flag_02.frag", -1, 0, 1, 0x201, kUniformsWavingFlag02, 9, {7, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"WhiteBalance02", EVXGLVF_FAMILY_VIDEO, 210, "effects/color_adjust/white_balance_02.frag", -1, 0, 1, 0x201, kUniformsWhiteBalance02, 5, {1, 3, 0, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"WhiteBalance", EVXGLVF_FAMILY_VIDEO, 38, "effects/color_adjust/white_balance.frag", -1, 0, 1, 0x201, kUniformsWhiteBalance, 5, {0, 5, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Wiggle", EVXGLVF_FAMILY_VIDEO, 250, "effects/property/wiggle.frag", -1, 0, 1, 0x201, kUniformsWiggle, 7, {4, 3, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ZoomRect", EVXGLVF_FAMILY_VIDEO, 98, "effects/distortion/zoom_rect.frag", -1, 0, 1, 0x201, kUniformsZoomRect, 9, {4, 4, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BlendPhotoshop", EVXGLVF_FAMILY_TRANSITION, 192, "transitions/blend_photoshop.frag", -1, 3, 2, 0x100, kUniformsBlendPhotoshop, 2, {2, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"Overlay", EVXGLVF_FAMILY_TRANSITION, 23, nullptr, EVXGLVF_SRC_OVERLAY, 4, 2, 0x100, nullptr, 0, {0, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_OVERLAY},
    {"TRAlphaLumaMatte", EVXGLVF_FAMILY_TRANSITION, 193, "transitions/alpha_luma_matte.frag", -1, 3, 2, 0x100, kUniformsTRAlphaLumaMatte, 2, {2, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRBlindBand03", EVXGLVF_FAMILY_TRANSITION, 289, "transitions/tr_blind_band_03.frag", -1, 3, 2, 0x100, kUniformsTRBlindBand03, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRBlindCollect01", EVXGLVF_FAMILY_TRANSITION, 191, "transitions/tr_blind_collect_01.frag", -1, 3, 2, 0x100, kUniformsTRBlindCollect01, 4, {2, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRCircleOpenClose", EVXGLVF_FAMILY_TRANSITION, 286, "transitions/tr_circle_open_close.frag", -1, 3, 2, 0x100, kUniformsTRCircleOpenClose, 4, {2, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRComplexZoom", EVXGLVF_FAMILY_TRANSITION, 185, "transitions/tr_complex_zoom.frag", -1, 3, 2, 0x100, kUniformsTRComplexZoom, 4, {2, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRCoverTo", EVXGLVF_FAMILY_TRANSITION, 180, "transitions/tr_cover_to.frag", -1, 3, 2, 0x100, kUniformsTRCoverTo, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRCubeRotate", EVXGLVF_FAMILY_TRANSITION, 189, "transitions/tr_cube_rotate.frag", -1, 3, 2, 0x100, kUniformsTRCubeRotate, 4, {2, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRDiamondOpenClose", EVXGLVF_FAMILY_TRANSITION, 284, "transitions/tr_diamond_open_close.frag", -1, 3, 2, 0x100, kUniformsTRDiamondOpenClose, 4, {2, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRDirectionalWarpTo", EVXGLVF_FAMILY_TRANSITION, 279, "transitions/tr_directional_warp_to.frag", -1, 3, 2, 0x100, kUniformsTRDirectionalWarpTo, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRDisplacementMap", EVXGLVF_FAMILY_TRANSITION, 264, "transitions/displacement_map.frag", -1, 3, 2, 0x100, kUniformsTRDisplacementMap, 7, {5, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRDoomScreen", EVXGLVF_FAMILY_TRANSITION, 280, "transitions/tr_doom_screen.frag", -1, 3, 2, 0x100, kUniformsTRDoomScreen, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRDoorway", EVXGLVF_FAMILY_TRANSITION, 181, "transitions/tr_doorway.frag", -1, 3, 2, 0x100, kUniformsTRDoorway, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TREllipseOpenClose", EVXGLVF_FAMILY_TRANSITION, 285, "transitions/tr_ellipse_open_close.frag", -1, 3, 2, 0x100, kUniformsTREllipseOpenClose, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRFade", EVXGLVF_FAMILY_TRANSITION, 24, "transitions/tr_fade.frag", -1, 3, 2, 0x100, kUniformsTRFade, 2, {0, 2, 0, 0, 0}, nullptr, true, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRFadeTo", EVXGLVF_FAMILY_TRANSITION, 199, "transitions/tr_fade_to.frag", -1, 3, 2, 0x100, kUniformsTRFadeTo, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRFastShift", EVXGLVF_FAMILY_TRANSITION, 186, "transitions/tr_fast_shift.frag", -1, 3, 2, 0x100, kUniformsTRFastShift, 4, {2, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRFishEye", EVXGLVF_FAMILY_TRANSITION, 262, "transitions/tr_fish_eye.frag", -1, 3, 2, 0x100, kUniformsTRFishEye, 4, {2, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRFlyingSharpLines", EVXGLVF_FAMILY_TRANSITION, 282, "transitions/tr_flying_sharp_lines.frag", -1, 3, 2, 0x100, kUniformsTRFlyingSharpLines, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRHeartOpenClose", EVXGLVF_FAMILY_TRANSITION, 287, "transitions/tr_heart_open_close.frag", -1, 3, 2, 0x100, kUniformsTRHeartOpenClose, 4, {2, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRLuminanceMelt", EVXGLVF_FAMILY_TRANSITION, 281, "transitions/tr_luminance_melt.frag", -1, 3, 2, 0x100, kUniformsTRLuminanceMelt, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRMorph", EVXGLVF_FAMILY_TRANSITION, 183, "transitions/tr_morph.frag", -1, 3, 2, 0x100, kUniformsTRMorph, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRPixelate", EVXGLVF_FAMILY_TRANSITION, 182, "transitions/tr_pixelate.frag", -1, 3, 2, 0x100, kUniformsTRPixelate, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRPullTo02", EVXGLVF_FAMILY_TRANSITION, 290, "transitions/tr_pull_to_02.frag", -1, 3, 2, 0x100, kUniformsTRPullTo02, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRPullTo", EVXGLVF_FAMILY_TRANSITION, 211, "transitions/tr_pull_to.frag", -1, 3, 2, 0x100, kUniformsTRPullTo, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRPushNSpreadTo", EVXGLVF_FAMILY_TRANSITION, 179, "transitions/tr_push_n_spread_to.frag", -1, 3, 2, 0x100, kUniformsTRPushNSpreadTo, 3, {1, 2, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRRotate", EVXGLVF_FAMILY_TRANSITION, 188, "transitions/tr_rotate.frag", -1, 3, 2, 0x100, kUniformsTRRotate, 4, {2, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRSimpleZoom", EVXGLVF_FAMILY_TRANSITION, 184, "transitions/tr_simple_zoom.frag", -1, 3, 2, 0x100, kUniformsTRSimpleZoom, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRSplitShift", EVXGLVF_FAMILY_TRANSITION, 288, "transitions/tr_split_shift.frag", -1, 3, 2, 0x100, kUniformsTRSplitShift, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRSpreadAndShrink", EVXGLVF_FAMILY_TRANSITION, 283, "transitions/tr_spread_n_shrink.frag", -1, 3, 2, 0x100, kUniformsTRSpreadAndShrink, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRSprinkle", EVXGLVF_FAMILY_TRANSITION, 187, "transitions/tr_sprinkle.frag", -1, 3, 2, 0x100, kUniformsTRSprinkle, 4, {2, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRSwapRotate", EVXGLVF_FAMILY_TRANSITION, 190, "transitions/tr_swap_rotate.frag", -1, 3, 2, 0x100, kUniformsTRSwapRotate, 4, {2, 1, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRWipe2WayDiagonal", EVXGLVF_FAMILY_TRANSITION, 276, "transitions/tr_wipe_2way_diagonal.frag", -1, 3, 2, 0x100, kUniformsTRWipe2WayDiagonal, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRWipeBowTie", EVXGLVF_FAMILY_TRANSITION, 277, "transitions/tr_wipe_bow_tie.frag", -1, 3, 2, 0x100, kUniformsTRWipeBowTie, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRWipeCircle", EVXGLVF_FAMILY_TRANSITION, 275, "transitions/tr_wipe_circle.frag", -1, 3, 2, 0x100, kUniformsTRWipeCircle, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRWipeGentlyTo", EVXGLVF_FAMILY_TRANSITION, 274, "transitions/tr_wipe_gently_to.frag", -1, 3, 2, 0x100, kUniformsTRWipeGentlyTo, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRWipePinWheel", EVXGLVF_FAMILY_TRANSITION, 278, "transitions/tr_wipe_pin_wheel.frag", -1, 3, 2, 0x100, kUniformsTRWipePinWheel, 3, {2, 1, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"TRWipeTo", EVXGLVF_FAMILY_TRANSITION, 178, "transitions/tr_wipe_to.frag", -1, 3, 2, 0x100, kUniformsTRWipeTo, 3, {1, 2, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BG2ColorCircle", EVXGLVF_FAMILY_BACKGROUND, 138, "backgrounds/color_mats/2_colors_circle.frag", -1, 0, 1, 0x201, kUniformsBG2ColorCircle, 7, {4, 0, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BG2ColorLinear", EVXGLVF_FAMILY_BACKGROUND, 137, "backgrounds/color_mats/2_colors_linear.frag", -1, 0, 1, 0x201, kUniformsBG2ColorLinear, 7, {4, 0, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BG3ColorLinear", EVXGLVF_FAMILY_BACKGROUND, 139, "backgrounds/color_mats/3_colors_linear.frag", -1, 0, 1, 0x201, kUniformsBG3ColorLinear, 8, {5, 0, 0, 0, 3}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BG3ColorRadial", EVXGLVF_FAMILY_BACKGROUND, 140, "backgrounds/color_mats/3_colors_radial.frag", -1, 0, 1, 0x201, kUniformsBG3ColorRadial, 16, {12, 0, 1, 0, 3}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BG4ColorLinear", EVXGLVF_FAMILY_BACKGROUND, 141, "backgrounds/color_mats/4_colors_linear.frag", -1, 0, 1, 0x201, kUniformsBG4ColorLinear, 6, {2, 0, 0, 0, 4}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BG4ColorRadial", EVXGLVF_FAMILY_BACKGROUND, 142, "backgrounds/color_mats/4_colors_radial.frag", -1, 0, 1, 0x201, kUniformsBG4ColorRadial, 21, {16, 0, 1, 0, 4}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BG5ColorLinear", EVXGLVF_FAMILY_BACKGROUND, 143, "backgrounds/color_mats/5_colors_linear.frag", -1, 0, 1, 0x201, kUniformsBG5ColorLinear, 7, {2, 0, 0, 0, 5}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGChessMarble", EVXGLVF_FAMILY_BACKGROUND, 150, "backgrounds/textures/chess_marble.frag", -1, 0, 1, 0x201, kUniformsBGChessMarble, 8, {5, 0, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGClay", EVXGLVF_FAMILY_BACKGROUND, 151, "backgrounds/textures/clay.frag", -1, 0, 1, 0x201, kUniformsBGClay, 7, {5, 0, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGColorChecker", EVXGLVF_FAMILY_BACKGROUND, 259, "backgrounds/etc/color_checker.frag", -1, 0, 1, 0x201, kUniformsBGColorChecker, 2, {1, 0, 1, 0, 0}, nullptr, true, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGDiagonalStripe", EVXGLVF_FAMILY_BACKGROUND, 148, "backgrounds/patterns/diagonal_stripe.frag", -1, 0, 1, 0x201, kUniformsBGDiagonalStripe, 8, {4, 0, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_TIME25, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGDuotoneTexture", EVXGLVF_FAMILY_BACKGROUND, 165, "backgrounds/textures/duotone_texture.frag", -1, 0, 1, 0x201, kUniformsBGDuotoneTexture, 7, {4, 0, 0, 0, 2}, kTexturesBGDuotoneTexture, false, 1, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGGrass", EVXGLVF_FAMILY_BACKGROUND, 152, "backgrounds/textures/grass.frag", -1, 0, 1, 0x201, kUniformsBGGrass, 2, {1, 0, 0, 0, 1}, nullptr, true, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGGrungeTexture", EVXGLVF_FAMILY_BACKGROUND, 164, "backgrounds/textures/grunge_texture.frag", -1, 0, 1, 0x201, kUniformsBGGrungeTexture, 7, {4, 0, 0, 0, 2}, kTexturesBGGrungeTexture, false, 1, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGHeart", EVXGLVF_FAMILY_BACKGROUND, 161, "backgrounds/etc/heart.frag", -1, 0, 1, 0x201, kUniformsBGHeart, 5, {1, 0, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_TIME25, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGLooseningPaints", EVXGLVF_FAMILY_BACKGROUND, 162, "backgrounds/etc/loosening_paints.frag", -1, 0, 1, 0x201, kUniformsBGLooseningPaints, 5, {4, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_TIME25, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGMarble", EVXGLVF_FAMILY_BACKGROUND, 149, "backgrounds/textures/marble.frag", -1, 0, 1, 0x201, kUniformsBGMarble, 7, {4, 0, 0, 0, 2}, kTexturesBGMarble, false, 1, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGMonoColor", EVXGLVF_FAMILY_BACKGROUND, 136, "backgrounds/color_mats/mono_color.frag", -1, 0, 1, 0x201, kUniformsBGMonoColor, 4, {3, 0, 0, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGNoiseEmboss", EVXGLVF_FAMILY_BACKGROUND, 153, "backgrounds/textures/noise_emboss.frag", -1, 0, 1, 0x201, kUniformsBGNoiseEmboss, 6, {4, 0, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGPastel", EVXGLVF_FAMILY_BACKGROUND, 144, "backgrounds/color_mats/pastel.frag", -1, 0, 1, 0x201, kUniformsBGPastel, 4, {3, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_TIME25, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGRainbow01", EVXGLVF_FAMILY_BACKGROUND, 145, "backgrounds/color_mats/rainbow_01.frag", -1, 0, 1, 0x201, kUniformsBGRainbow01, 8, {5, 0, 0, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_TIME25, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGRainbow02", EVXGLVF_FAMILY_BACKGROUND, 146, "backgrounds/color_mats/rainbow_02.frag", -1, 0, 1, 0x201, kUniformsBGRainbow02, 5, {4, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_TIME25, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGSMPTEColorBar01", EVXGLVF_FAMILY_BACKGROUND, 160, "backgrounds/etc/smpte_color_bars_01.frag", -1, 0, 1, 0x201, kUniformsBGSMPTEColorBar01, 2, {2, 0, 0, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGStarNest01", EVXGLVF_FAMILY_BACKGROUND, 156, "backgrounds/natures/star_nest_01.frag", -1, 0, 1, 0x201, kUniformsBGStarNest01, 5, {3, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_TIME25, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGStarNest02", EVXGLVF_FAMILY_BACKGROUND, 157, "backgrounds/natures/star_nest_02.frag", -1, 0, 1, 0x201, kUniformsBGStarNest02, 4, {2, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_TIME25, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGStarNest03", EVXGLVF_FAMILY_BACKGROUND, 158, "backgrounds/natures/star_nest_03.frag", -1, 0, 1, 0x201, kUniformsBGStarNest03, 5, {3, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_TIME25, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGSunsetCloud", EVXGLVF_FAMILY_BACKGROUND, 159, "backgrounds/natures/sunset_clouds.frag", -1, 0, 1, 0x201, kUniformsBGSunsetCloud, 7, {5, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_TIME25, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGTileBackground", EVXGLVF_FAMILY_BACKGROUND, 163, "backgrounds/textures/tile_seamless.frag", -1, 0, 1, 0x201, kUniformsBGTileBackground, 6, {3, 0, 1, 0, 1}, kTexturesBGTileBackground, false, 1, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGWeaving", EVXGLVF_FAMILY_BACKGROUND, 311, "backgrounds/textures/weaving.frag", -1, 0, 1, 0x201, kUniformsBGWeaving, 5, {0, 2, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGWoodTexture01", EVXGLVF_FAMILY_BACKGROUND, 154, "backgrounds/textures/wood_texture_01.frag", -1, 0, 1, 0x201, kUniformsBGWoodTexture01, 7, {6, 0, 0, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGWoodTexture02", EVXGLVF_FAMILY_BACKGROUND, 155, "backgrounds/textures/wood_texture_02.frag", -1, 0, 1, 0x201, kUniformsBGWoodTexture02, 5, {4, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"BGZigzagWaveDot", EVXGLVF_FAMILY_BACKGROUND, 147, "backgrounds/patterns/zigzag_wave_dot.frag", -1, 0, 1, 0x201, kUniformsBGZigzagWaveDot, 9, {5, 0, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_TIME25, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeAnalogClock", EVXGLVF_FAMILY_SHAPE, 293, "shapes/analog_clock.frag", -1, 0, 1, 0x201, kUniformsShapeAnalogClock, 17, {7, 4, 1, 0, 5}, nullptr, false, 0, EVXGLVF_FRAME_CLOCK, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeCircle", EVXGLVF_FAMILY_SHAPE, 167, "shapes/shape_circle.frag", -1, 0, 1, 0x201, kUniformsShapeCircle, 12, {3, 6, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_TIMEDURATION, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeCustomRect", EVXGLVF_FAMILY_SHAPE, 291, "shapes/custom_rect.frag", -1, 0, 1, 0x201, kUniformsShapeCustomRect, 10, {1, 2, 5, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeDigitalClock", EVXGLVF_FAMILY_SHAPE, 294, "shapes/digital_clock.frag", -1, 0, 1, 0x201, kUniformsShapeDigitalClock, 13, {8, 2, 2, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_CLOCK, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeDigitalDate", EVXGLVF_FAMILY_SHAPE, 295, "shapes/digital_date.frag", -1, 0, 1, 0x201, kUniformsShapeDigitalDate, 11, {6, 2, 2, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_TIME, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeDigitalTimer01", EVXGLVF_FAMILY_SHAPE, 296, "shapes/digital_timer_01.frag", -1, 0, 1, 0x201, kUniformsShapeDigitalTimer01, 11, {6, 2, 2, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_TIME, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeDigitalTimer02", EVXGLVF_FAMILY_SHAPE, 297, "shapes/digital_timer_02.frag", -1, 0, 1, 0x201, kUniformsShapeDigitalTimer02, 11, {6, 2, 2, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_TIME, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeDoubleLine01", EVXGLVF_FAMILY_SHAPE, 194, "shapes/shape_double_line_01.frag", -1, 0, 1, 0x201, kUniformsShapeDoubleLine01, 15, {4, 7, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_TIMEDURATION, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeDoubleLine02", EVXGLVF_FAMILY_SHAPE, 195, "shapes/shape_double_line_02.frag", -1, 0, 1, 0x201, kUniformsShapeDoubleLine02, 14, {3, 7, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_TIMEDURATION, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeFlower01", EVXGLVF_FAMILY_SHAPE, 299, "shapes/shape_flower_01.frag", -1, 0, 1, 0x201, kUniformsShapeFlower01, 9, {1, 5, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeFlower02", EVXGLVF_FAMILY_SHAPE, 300, "shapes/shape_flower_02.frag", -1, 0, 1, 0x201, kUniformsShapeFlower02, 8, {1, 5, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeLine", EVXGLVF_FAMILY_SHAPE, 166, "shapes/shape_line.frag", -1, 0, 1, 0x201, kUniformsShapeLine, 12, {2, 7, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_TIMEDURATION, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeLoading01", EVXGLVF_FAMILY_SHAPE, 173, "shapes/loading_01.frag", -1, 0, 1, 0x201, kUniformsShapeLoading01, 6, {0, 3, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_TIME, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeLoading02", EVXGLVF_FAMILY_SHAPE, 174, "shapes/loading_02.frag", -1, 0, 1, 0x201, kUniformsShapeLoading02, 7, {1, 4, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_TIME, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeMaskBlur", EVXGLVF_FAMILY_SHAPE, 40, "effects/alpha_crop_mask/shape_mask_blur.frag", -1, 0, 1, 0x201, kUniformsShapeMaskBlur, 11, {5, 5, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeOpticalFlares", EVXGLVF_FAMILY_SHAPE, 177, "shapes/optical_flares.frag", -1, 0, 1, 0x201, kUniformsShapeOpticalFlares, 13, {11, 0, 1, 0, 0}, nullptr, false, 0, EVXGLVF_FRAME_TIME25, EVXGLVF_THUMB_OPTICALFLARES, EVXGLVF_HOOK_NONE},
    {"ShapePieChart", EVXGLVF_FAMILY_SHAPE, 169, "shapes/pie_chart.frag", -1, 0, 1, 0x201, kUniformsShapePieChart, 30, {2, 16, 1, 0, 10}, nullptr, false, 0, EVXGLVF_FRAME_TIMEDURATION, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeProgressBar", EVXGLVF_FAMILY_SHAPE, 171, "shapes/progress_bar.frag", -1, 0, 1, 0x201, kUniformsShapeProgressBar, 12, {2, 6, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_TIMEDURATION, EVXGLVF_THUMB_PROGRESSBAR, EVXGLVF_HOOK_NONE},
    {"ShapeProgressBar02", EVXGLVF_FAMILY_SHAPE, 172, "shapes/progress_bar_02.frag", -1, 0, 1, 0x201, kUniformsShapeProgressBar02, 10, {1, 5, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_TIMEDURATION, EVXGLVF_THUMB_PROGRESSBAR02, EVXGLVF_HOOK_NONE},
    {"ShapeProgressCircle", EVXGLVF_FAMILY_SHAPE, 170, "shapes/progress_circle.frag", -1, 0, 1, 0x201, kUniformsShapeProgressCircle, 13, {3, 5, 1, 0, 2}, kTexturesShapeProgressCircle, false, 1, EVXGLVF_FRAME_TIMEDURATION, EVXGLVF_THUMB_PROGRESSCIRCLE, EVXGLVF_HOOK_NONE},
    {"ShapeRect", EVXGLVF_FAMILY_SHAPE, 168, "shapes/shape_rect.frag", -1, 0, 1, 0x201, kUniformsShapeRect, 14, {4, 8, 1, 0, 1}, nullptr, false, 0, EVXGLVF_FRAME_TIMEDURATION, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeRoundedRect", EVXGLVF_FAMILY_SHAPE, 292, "shapes/rounded_rect.frag", -1, 0, 1, 0x201, kUniformsShapeRoundedRect, 12, {1, 7, 1, 0, 3}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
    {"ShapeSparkCircle", EVXGLVF_FAMILY_SHAPE, 176, "shapes/spark_circle.frag", -1, 0, 1, 0x201, kUniformsShapeSparkCircle, 12, {3, 5, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_TIMEDURATION, EVXGLVF_THUMB_SPARKCIRCLE, EVXGLVF_HOOK_NONE},
    {"ShapeSparkLine", EVXGLVF_FAMILY_SHAPE, 175, "shapes/spark_line.frag", -1, 0, 1, 0x201, kUniformsShapeSparkLine, 13, {4, 5, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_TIMEDURATION, EVXGLVF_THUMB_SPARKLINE, EVXGLVF_HOOK_NONE},
    {"ShapeStar01", EVXGLVF_FAMILY_SHAPE, 298, "shapes/shape_star_01.frag", -1, 0, 1, 0x201, kUniformsShapeStar01, 12, {2, 7, 1, 0, 2}, nullptr, false, 0, EVXGLVF_FRAME_NONE, EVXGLVF_THUMB_NONE, EVXGLVF_HOOK_NONE},
};

// Group g covers ids first .. first + count - 1; together ids 0 to 181.
constexpr STVXGLVF_LUT_GROUP kLutGroups[] = {{144, 10}, {132, 12}, {30, 24}, {74, 8},  {18, 12},
                                             {90, 42},  {6, 12},   {54, 6},  {154, 10}, {176, 6},
                                             {0, 6},    {82, 8},   {164, 12}, {60, 14}};

} // namespace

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
    return kLutGroups;
}
