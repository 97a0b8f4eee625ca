// The effect classes as the catalogue tables give them, one class a line:
// key, type id, shader source ("core" for a core source), then its values in
// binding order as name:kind:slot. Kind "-" is a value that feeds no uniform;
// slot "t" is a per-frame time and "-" no store slot. Written from the
// tables independently of the code's rows, which the tests check against it.
#pragma once

namespace vxtest {

// Holds the expected effect catalogue as one raw string, so tests have a reference to compare the
// code's rows with. A reader takes it a line at a time and splits the line on spaces: three
// leading fields, then a run of values that may be empty, as in the Overlay row, which stops after
// core. Each value splits again on its colons into name, kind and slot. The text after the opening
// delimiter is data, so a comment or blank line put among the rows would become part of the
// string.
inline constexpr const char kEffectCatalogueFixture[] = R"(
4Screen 28 effects/video/4_screen.frag u_screen_type:int:i0 u_sub_type:int:i1 u_offset:int:i2 u_show_border:bool:i3 u_resolution:vec2:p0
Beautify01 69 effects/image_adjust/beautify_01.frag u_offset_x:int:i0 u_offset_y:int:i1
Beautify02 70 effects/image_adjust/beautify_02.frag u_intensity:int:i0 u_resolution:vec2:p0
BezierWarp 307 effects/distortion/bezier_warp.frag u_type:int:i0 u_pos_x:float:f0 u_pos_y:float:f1 u_size:float:f2 u_left_y:float:f3 u_right_y:float:f4 u_height:float:f5
Billboard 58 effects/art/billboard.frag u_dot_size:int:i0 u_resolution:vec2:p0
Blinking02 130 effects/property/blinking_02.frag u_speed:int:i0 u_intensity:int:i1 iTime:float:f0
Blinking 104 effects/property/blinking.frag u_speed:int:i0 u_intensity:int:i1 u_alpha_applied:bool:i2 u_transparency:bool:i3 iTime:float:f0
Bloom 83 effects/color_adjust/bloom.frag u_bloom_intensity:int:i0 u_bloom_saturation:int:i1 u_resolution:vec2:p0
BlurCollects 47 effects/image_adjust/blur_collects.frag u_blur_type:int:i0 u_intensity:int:i1 u_pos_x:float:f0 u_pos_y:float:f1 u_resolution:vec2:p0
Blur 45 effects/image_adjust/blur.frag u_intensity:int:i0 u_resolution:vec2:p0
BokehBlur 272 effects/image_adjust/bokeh_blur.frag u_animated:bool:i0 u_speed:int:i1 u_intensity:float:f0 iTime:float:f1 u_resolution:vec2:p0
Brightness 8 color/brightness.frag u_brightness:float:f0
BrightnessNContrast 52 effects/color_adjust/brightness_contrast.frag u_brightness:int:i0 u_contrast:int:i1
Brilliant 107 overlays/bokeh/brilliant.frag u_bokeh_count:int:i0 u_bokeh_size:int:i1 u_speed:int:i2 u_bokeh_intensity:int:i3 iTime:float:f0 u_color1:vec4:q0 u_color2:vec4:q1 u_resolution:vec2:p0
BumpMappingGrunge02 78 effects/image_adjust/bump_mapping_grunge_02.frag u_intensity:int:i1 u_threshold:int:i2 u_softness:int:i3 u_opacity:int:i5 u_invert:bool:i4 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1 choice:-:i0 Tex1:sampler:-
BumpMappingGrunge 77 effects/image_adjust/bump_mapping_grunge.frag u_intensity:int:i1 u_angle:int:i2 u_light_pos_x:int:i3 u_light_pos_y:int:i4 u_resolution:vec2:p0 choice:-:i0 Tex1:sampler:-
BumpMappingSeamless 79 effects/image_adjust/bump_mapping_seamless.frag u_tile_count:int:i1 u_intensity:int:i2 u_angle:int:i3 u_light_pos_x:int:i4 u_light_pos_y:int:i5 u_resolution:vec2:p0 choice:-:i0 Tex1:sampler:-
Cartoon01 64 effects/art/cartoon_01.frag u_light_intensity:int:i0 u_edge_intensity:int:i1 u_gamma:float:f0 u_resolution:vec2:p0
Cartoon02 65 effects/art/cartoon_02.frag u_line_intensity:int:i0 u_edge_intensity:int:i1 u_resolution:vec2:p0
Cartoon03 230 effects/art/cartoon_03.frag u_line_intensity:int:i0 u_edge_intensity:int:i1 u_dot_size:int:i2 u_line_color_intensity:int:i4 u_alpha_applied:bool:i3 u_resolution:vec2:p0
Cartoon04 231 effects/art/cartoon_04.frag u_color_level:int:i0 u_resolution:vec2:p0
CartoonEdge 229 effects/art/cartoon_edge.frag u_line_intensity:int:i0 u_edge_intensity:int:i1 u_line_color_intensity:int:i2 u_resolution:vec2:p0
CheckerboardFade 304 effects/transform/checkerboard_fade.frag u_size:int:i0 u_fade:bool:i1 iTime:float:f0 u_duration:float:f1 u_enter_effect_duration:float:f2 u_out_effect_duration:float:f3 u_resolution:vec2:p0
Chromakey01 91 effects/alpha_crop_mask/chromakey_01.frag u_size:int:i0 u_center_x:int:i1 u_center_y:int:i2 u_color_pick_mode:bool:i3 u_min_distance:float:f0 u_max_distance:float:f1 u_color1:vec4:q0
Chromakey02 92 effects/alpha_crop_mask/chromakey_02.frag u_size:int:i0 u_threshold:int:i1 u_center_x:int:i2 u_center_y:int:i3 u_color_pick_mode:bool:i4 u_color1:vec4:q0
CircularSector 308 effects/distortion/circular_sector.frag u_image_flip:bool:i0 u_pos_x:float:f0 u_pos_y:float:f1 u_size:float:f2 u_rotate_angle:float:f3 u_arc_length:float:f4 u_inner_radius:float:f5 u_resolution:vec2:p0
Colorama 265 effects/color_adjust/colorama.frag u_count:int:i0 u_channel:int:i1 u_invert:bool:i2 u_show_color_bar:bool:i3 u_opacity:int:i4 u_value0:float:f0 u_value1:float:f1 u_value2:float:f2 u_value3:float:f3 u_value4:float:f4 u_value5:float:f5 u_value6:float:f6 u_value7:float:f7 u_value8:float:f8 u_value9:float:f9 u_color1:vec4:q0 u_color2:vec4:q1 u_color3:vec4:q2 u_color4:vec4:q3 u_color5:vec4:q4 u_color6:vec4:q5 u_color7:vec4:q6 u_color8:vec4:q7 u_color9:vec4:q8 u_color10:vec4:q9
ColorBalance 53 effects/color_adjust/color_balance.frag u_CB_cShadows:vec3:w0 u_CB_cMidtones:vec3:w1 u_CB_cHighlights:vec3:w2 u_preserve_luminosity:bool:i0
ColorLevels 37 effects/color_adjust/color_level.frag u_Input_Black:float:f0 u_Input_White:float:f1 u_Input_Gamma:float:f2 u_Output_Black:float:f3 u_Output_White:float:f4
ColorLookupTable 66 effects/lut/color_lookup_table.frag u_exposure:int:i0 u_gamma:float:f0 group:-:i1 entry:-:i2 Tex1:sampler:-
Colormap 266 effects/lut/colormaps.frag u_colormap_type:int:i0 u_channel_type:int:i1 u_exposure:int:i2 u_invert:bool:i3 u_show_color_bar:bool:i4 u_opacity:int:i5 u_gamma:float:f0
ColorMonochrome 43 effects/color_adjust/color_monochrome.frag u_intensity:int:i0 u_color1:vec4:q0
ComicHalftone 223 overlays/vignette/comic_halftone.frag u_pos_x:int:i0 u_pos_y:int:i1 u_coord_type:int:i2 u_shape_type:int:i3 u_density:int:i4 u_angle:int:i5 u_opacity:int:i7 u_alpha_applied:bool:i6 u_shape_size:int:i8 u_resolution:vec2:p0 u_color1:vec4:q0
ConcentratedLine02 227 overlays/vignette/concentrated_line_02.frag u_line_width:int:i0 u_radius:int:i1 u_speed:int:i2 u_alpha_applied:bool:i3 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
ConcentratedLine 82 overlays/vignette/concentrated_line.frag u_line_width:int:i0 u_radius:int:i1 u_speed:int:i2 u_alpha_applied:bool:i3 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0
ConcentricCircle4 122 overlays/transition/concentric_circle_4.frag u_circle_counts:int:i0 u_blend_type:int:i1 u_show_transparency:bool:i2 iTime:float:f0 u_duration:float:f1 u_effect_duration:float:f2 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1 u_color3:vec4:q2 u_color4:vec4:q3
Confetti 27 overlays/deco/particle_confetti.frag u_bokeh_count:int:i0 u_bokeh_size:int:i1 u_speed:int:i2 u_direction:int:i3 u_air:int:i4 iTime:float:f0 u_resolution:vec2:p0
Crop4Points 88 effects/alpha_crop_mask/crop_4points.frag u_left_top:vec2:p0 u_left_bottom:vec2:p1 u_right_bottom:vec2:p2 u_right_top:vec2:p3 u_resolution:vec2:p4
Crop4PointsMask 197 effects/alpha_crop_mask/crop_4points_mask.frag u_invert:bool:i0 u_left_top:vec2:p0 u_left_bottom:vec2:p1 u_right_bottom:vec2:p2 u_right_top:vec2:p3
CropCircle 89 effects/alpha_crop_mask/crop_circle.frag u_feather:int:i0 u_center:vec2:p0 u_rect_size:vec2:p1
CropCircleMask 196 effects/alpha_crop_mask/crop_circle_mask.frag u_invert:bool:i0 u_direction_type:int:i1 u_line_thickness:int:i2 u_pos_x:float:f0 u_pos_y:float:f1 u_width:float:f2 u_height:float:f3 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
CropRect 90 effects/alpha_crop_mask/crop_rect.frag u_line_width:int:i0 u_curvature:int:i1 u_show_border:bool:i2 u_center_x:float:f0 u_center_y:float:f1 u_width:float:f2 u_height:float:f3 u_resolution:vec2:p0 u_color1:vec4:q0
CropRectMask 129 effects/alpha_crop_mask/crop_rect_mask.frag u_invert:bool:i0 u_curvature:int:i1 u_pos_x:float:f0 u_pos_y:float:f1 u_width:float:f2 u_height:float:f3 u_rotate_angle:float:f4 u_resolution:vec2:p0
CropRoundedRectMask 309 effects/alpha_crop_mask/crop_rounded_rect_mask.frag u_invert:bool:i0 u_direction_type:int:i1 u_pos_x:float:f0 u_pos_y:float:f1 u_width:float:f2 u_height:float:f3 u_line_width:float:f4 u_rotate_angle:float:f5 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1 u_curvature:vec4:q2
CropScale 108 effects/transform/crop_scale.frag u_pos_x:float:f0 u_pos_y:float:f1 u_crop_size:float:f2 u_preview:bool:i0 u_resolution:vec2:p0
CropStarMask 310 effects/alpha_crop_mask/crop_star_mask.frag u_invert:bool:i0 u_direction_type:int:i1 u_vertex_count:int:i2 u_pos_x:float:f0 u_pos_y:float:f1 u_width:float:f2 u_height:float:f3 u_line_width:float:f4 u_curvature:float:f5 u_indent:float:f6 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
Crosshatch 305 effects/art/crosshatch.frag u_channel:int:i0 u_line_width:int:i1 u_density:int:i2 u_opacity:int:i3 u_use_color:bool:i4 u_resolution:vec2:p0
CRTTurnOff 41 effects/video/crt_turn_off.frag u_duration:float:f0 iTime:float:f1 u_out_effect_duration:float:f2 u_resolution:vec2:p0
Cube 269 effects/transform/cube.frag u_pos_x:int:i0 u_pos_y:int:i1 u_cube_size:int:i2 u_speed_x:int:i3 u_speed_y:int:i4 u_speed_z:int:i5 u_offset_x:int:i6 u_offset_y:int:i7 u_offset_z:int:i8 u_show_border:bool:i9 iTime:float:f0 u_resolution:vec2:p0
Cylinder 301 effects/transform/cylinder.frag u_pos_x:int:i0 u_pos_y:int:i1 u_speed_x:int:i2 u_speed_y:int:i3 u_speed_z:int:i4 u_offset_x:int:i5 u_offset_y:int:i6 u_offset_z:int:i7 u_cylinder_height:int:i8 u_cylinder_radius:int:i9 iTime:float:f0 u_resolution:vec2:p0
DeLogo 233 effects/image_adjust/delogo.frag u_mix_lr:bool:i0 u_mix_tb:bool:i1 u_pos_x:float:f0 u_pos_y:float:f1 u_width:float:f2 u_height:float:f3
DeNoise02 234 effects/image_adjust/denoise_02.frag u_redius:int:i0 u_resolution:vec2:p0
DeNoise 96 effects/image_adjust/denoise.frag u_intensity:int:i50 u_blur_intensity:int:i51 u_resolution:vec2:p0
DiagonalSlopeSliding01 31 overlays/transition/diagonal_slope_sliding_01.frag u_line_width:int:i0 u_angle:int:i1 u_feather_pct:int:i2 u_speed:int:i3 u_zoom_factor:int:i4 u_ease_func_type:int:i5 u_reverse_move_direction:bool:i6 u_double_line:bool:i7 u_alpha_applied:bool:i8 u_repeat:bool:i9 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
DiagonalSlopeSliding02 32 overlays/transition/diagonal_slope_sliding_02.frag u_line_width:int:i0 u_angle:int:i1 u_feather_pct:int:i2 u_speed:int:i3 u_light_intensity:int:i4 u_ease_func_type:int:i5 u_double_line:bool:i6 u_alpha_applied:bool:i7 u_repeat:bool:i8 iTime:float:f0 u_start_offset:float:f1 u_resolution:vec2:p0 u_color1:vec4:q0
DiagonalSlopeSliding03 33 overlays/transition/diagonal_slope_sliding_03.frag u_direction_type:int:i0 u_color_intensity:int:i1 u_speed:int:i2 u_alpha_applied:bool:i3 u_repeat:bool:i4 iTime:float:f0 u_start_offset:float:f1 u_color1:vec4:q0
DirectionalBlur 267 effects/image_adjust/directional_blur.frag u_angle:float:f0 u_intensity:float:f1
Doorway 102 effects/video/doorway.frag u_pos_x:int:i0 u_space_width:int:i1 iTime:float:f0 u_duration:float:f1 u_enter_effect_duration:float:f2 u_out_effect_duration:float:f3
DropShadow 213 effects/alpha_crop_mask/drop_shadow.frag u_pos_x:int:i0 u_pos_y:int:i1 u_blur_intensity:int:i2 u_resolution:vec2:p0 u_color1:vec4:q0
Duotone 56 effects/color_adjust/duotone.frag u_threshold:int:i0 u_softness:int:i1 u_color1:vec4:q0 u_color2:vec4:q1
Emboss01 50 effects/image_adjust/emboss_01.frag u_intensity:int:i0 u_light_intensity:int:i1 u_invert:bool:i2 u_blend_type:int:i3 u_color1:vec4:q0
Emboss02 51 effects/image_adjust/emboss_02.frag u_light_intensity:int:i0 u_edge_intensity:int:i1 u_custom_color:bool:i2 u_blend_type:int:i3 u_resolution:vec2:p0 u_color1:vec4:q0
Emboss03 232 effects/image_adjust/emboss_03.frag u_intensity:int:i0 u_resolution:vec2:p0
ExplosiveTurbulentNoise 246 overlays/bokeh/explosive_turbulent_noise.frag u_scale:int:i0 u_persistence:int:i1 u_brightness:int:i2 u_contrast:int:i3 u_exposure:int:i4 u_speed:int:i5 u_blend_type:int:i6 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
Exposure 55 effects/color_adjust/exposure.frag u_intensity:int:i0
FadeInFromColor 200 effects/transform/fade_in_from_color.frag u_no_color:bool:i0 iTime:float:f0 u_duration:float:f1 u_enter_effect_duration:float:f2 u_color1:vec4:q0
FadeOutToColor 201 effects/transform/fade_out_to_color.frag u_no_color:bool:i0 iTime:float:f0 u_duration:float:f1 u_out_effect_duration:float:f2 u_color1:vec4:q0
FallingDownBokeh 116 overlays/particle/falling_down_bokeh.frag u_bokeh_count:int:i0 u_bokeh_size:int:i1 u_speed:int:i2 u_intensity:int:i3 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0
FarNNear 123 effects/transform/far_n_near.frag u_rect_size:float:f0 u_pos_x:float:f2 u_pos_y:float:f3 u_pos_z:float:f4 u_rotate_angle_x:float:f1 u_rotate_angle_y:float:f5 u_rotate_angle_z:float:f6 u_opacity:float:f7 u_resolution:vec2:p0
FillColor 258 effects/alpha_crop_mask/fill_color.frag u_transparency_applied:bool:i0 u_opacity:float:f0 u_color1:vec4:q0 u_color2:vec4:q1
Flame 261 overlays/nature/flame.frag u_flame_height:int:i0 u_speed:int:i1 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0
Flip 4 effects/transform/flip.frag FlipType:int:i0
FlipRoll 103 effects/video/flip_roll.frag u_roll_type:int:i0 u_slide_amount:int:i3 u_mirror:bool:i1 u_use_blur:bool:i2 u_repeat:bool:i4 u_bounce:bool:i5 iTime:float:f0 u_duration:float:f1 u_enter_effect_duration:float:f2
FloatShape02 30 overlays/deco/particle_float_shape_02.frag u_particle_count:int:i0 u_particle_size:int:i1 u_particle_type:int:i2 u_speed:int:i3 u_life_time:int:i4 u_random_color_type:int:i5 u_rotate_speed:int:i6 u_blur_intensity:int:i7 u_pos_x:int:i8 u_pos_y:int:i9 u_single_line:bool:i10 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0
FloatShape 29 overlays/deco/particle_float_shape_01.frag u_particle_count:int:i0 u_particle_type:int:i1 u_speed:int:i2 u_random_color_type:int:i3 u_blur_intensity:int:i4 u_exposure:int:i5 u_rotate_speed:int:i6 u_hovering:bool:i7 iTime:float:f0 u_particle_size:float:f1 u_gamma:float:f2 u_spawn_width:float:f3 u_x_pos:float:f4 u_y_pos:float:f5 u_color1:vec4:q0 u_resolution:vec2:p0
FlyingPetals 80 overlays/deco/flying_petals.frag Tex1:sampler:- Tex2:sampler:- choice:-:i0 choice2:-:i1 u_petal_count:int:i2 u_petal_size:int:i3 u_speed:int:i4 u_direction:int:i5 u_air:int:i6 iTime:float:f0 u_resolution:vec2:p0
FractalNoise 263 effects/image_adjust/fractal_noise.frag u_scale:int:i0 u_contrast:int:i1 u_brightness:int:i2 u_evolution:int:i3 u_blend_type:int:i4 u_invert:bool:i5 u_fractal_type:int:i6 u_noise_type:int:i7 u_overflow:int:i8 u_transform_scale_width:int:i9 u_transform_scale_height:int:i10 u_random_seed:int:i11 u_evolution_angle:int:i12 u_opacity:int:i13 u_moving_speed:int:i14 iTime:float:f0 u_complexity:float:f1 u_transform_offset_x:float:f2 u_transform_offset_y:float:f3 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
Garland01 106 overlays/deco/garland_01.frag u_random_color_type:int:i0 u_blinking_speed:int:i1 u_animated:bool:i2 iTime:float:f0 u_duration:float:f1 u_color1:vec4:q0 u_color2:vec4:q1 u_resolution:vec2:p0
Gauss 198 overlays/bokeh/gauss.frag u_intensity:int:i0 u_speed:int:i1 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1 u_color3:vec4:q2
Glitch01 99 effects/video/glitch_01.frag u_interval:int:i0 u_intensity:int:i1 iTime:float:f0
Glitch02 100 effects/video/glitch_02.frag u_interval:int:i0 u_intensity:int:i1 u_show_vignette:bool:i2 u_show_scan_line:bool:i3 u_horiz_scatter:bool:i4 iTime:float:f0 u_resolution:vec2:p0
Glitch03 101 effects/video/glitch_03.frag u_interval:int:i0 u_intensity:int:i1 u_speed:int:i2 u_rgb_split:bool:i3 u_vertical:bool:i4 iTime:float:f0 u_resolution:vec2:p0
Glitch04 242 effects/video/glitch_04.frag u_interval:int:i0 u_intensity:int:i1 u_show_noise:bool:i2 u_show_scan_line:bool:i3 iTime:float:f0 u_resolution:vec2:p0
Glow 247 effects/alpha_crop_mask/glow.frag u_glow_radius:int:i0 u_glow_feather:int:i1 u_glow_type:int:i2 u_Input_White:int:i3 u_resolution:vec2:p0 u_color1:vec4:q0
GradationRect 119 overlays/vignette/gradation_rect.frag u_thickness:int:i0 u_opacity:int:i1 u_feather:int:i2 u_direction_type:int:i3 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
Grayscale 7 color/grayscale.frag u_type:int:i0 u_intensity:int:i1
GridFlipFade 303 effects/transform/grid_flip_fade.frag u_grid_count:int:i0 u_fade:bool:i1 iTime:float:f0 u_duration:float:f1 u_enter_effect_duration:float:f2 u_out_effect_duration:float:f3 u_resolution:vec2:p0
GrungeVignette 212 overlays/vignette/grunge_vignette.frag choice:-:i0 u_threshold:int:i1 u_softness:int:i2 u_color1:vec4:q0 Tex1:sampler:-
Halftone 222 effects/art/halftone.frag u_intentisy:int:i0 u_dotSize:int:i1 u_gray:bool:i2 u_alpha_applied:bool:i3 u_resolution:vec2:p0
Halo02 236 overlays/bokeh/halo_02.frag choice:-:i0 u_outer_radius:int:i1 u_inner_radius:int:i2 u_feather:int:i3 u_peak_count:int:i4 u_speed:int:i5 u_pos_x:int:i6 u_pos_y:int:i7 u_use_ellipse:bool:i8 iTime:float:f0 u_resolution:vec2:p0 Tex1:sampler:-
Halo 121 overlays/vignette/halo.frag choice:-:i0 u_outer_radius:int:i1 u_inner_radius:int:i2 u_feather:int:i3 u_peak_count:int:i4 u_speed:int:i5 u_pos_x:int:i6 u_pos_y:int:i7 u_use_ellipse:bool:i8 iTime:float:f0 u_resolution:vec2:p0 Tex1:sampler:-
HeartBeat 215 effects/property/heart_beat.frag u_frequency:int:i0 u_amplitude:int:i1 u_heart_beat:bool:i2 u_size:int:i3 iTime:float:f0
HueSaturationBrightness 44 effects/color_adjust/hue_saturation_brightness.frag u_hue:int:i0 u_saturation:int:i1 u_lightness:int:i2
Impasto 228 effects/art/impasto.frag u_intensity:int:i0 u_emboss_intensity:int:i1 u_resolution:vec2:p0
InkSplatter 94 effects/alpha_crop_mask/ink_splatter.frag u_center1_x:int:i0 u_center1_y:int:i1 u_max_size:int:i2 u_color_intensity:int:i3 u_use_color:bool:i4 iTime:float:f0 u_effect_duration:float:f1 u_color1:vec4:q0 u_resolution:vec2:p0
InnerGlow 252 effects/alpha_crop_mask/inner_glow.frag u_glow_radius:int:i0 u_glow_feather:int:i1 u_Input_White:int:i2 u_opacity:int:i3 u_color_intensity:int:i4 u_resolution:vec2:p0 u_color1:vec4:q0
Invert 48 effects/color_adjust/invert.frag u_gray:bool:i0
Isolate 49 effects/color_adjust/isolate.frag u_hue:int:i0 u_hue_width:int:i1 u_invert_area:bool:i2 u_show_color_bar:bool:i3
IsolateMask 255 effects/alpha_crop_mask/isolate_mask.frag u_hue:int:i0 u_hue_width:int:i1 u_invert_area:bool:i2 u_show_color_bar:bool:i3 u_transparency:bool:i4 u_feather:int:i5
JigsawPuzzle 306 effects/art/jigsaw_puzzle.frag u_density:int:i0 u_angle:float:f0 u_intensity:float:f1 u_resolution:vec2:p0
LetterBox 118 overlays/vignette/letter_box.frag u_top_margin:int:i0 u_bottom_margin:int:i1 u_left_margin:int:i2 u_right_margin:int:i3 u_opacity:int:i4 u_stretching:bool:i5 u_color1:vec4:q0
LiftGainGamma 54 effects/color_adjust/lift_gain_gamma.frag u_lift:int:i0 u_gain:int:i1 u_gamma:float:f0
LightLeak 248 overlays/bokeh/light_leak.frag u_scale:int:i0 u_contrast:int:i1 u_brightness:int:i2 u_light_intensity:int:i3 u_evolution:int:i4 u_blend_type:int:i5 u_invert:bool:i6 u_random_color:bool:i7 u_fractal_type:int:i8 u_noise_type:int:i9 u_overflow:int:i10 u_transform_scale_width:int:i11 u_transform_scale_height:int:i12 u_random_seed:int:i13 u_evolution_angle:int:i14 iTime:float:f0 u_complexity:float:f1 u_resolution:vec2:p0 u_color1:vec4:q0
Luminance 72 effects/color_adjust/luminance.frag u_intensity:int:i0
MagicParticles 111 overlays/particle/magic_particles.frag u_particle_count:int:i0 u_particle_size:int:i1 u_particle_type:int:i2 u_speed:int:i3 u_random_color_type:int:i4 u_rotate_speed:int:i5 u_blur_intensity:int:i6 u_pos_y:int:i7 u_gravity:int:i8 u_spread_factor:int:i9 u_flickering:bool:i10 u_random_size:bool:i11 u_repeat:bool:i12 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0
MagnifyingGlass 241 effects/distortion/magnifying_glass.frag u_lens_height:int:i0 u_size:float:f0 u_pos_x:float:f1 u_pos_y:float:f2 u_resolution:vec2:p0
MakeBorder 132 effects/alpha_crop_mask/make_border.frag u_border_width:int:i0 u_smooth_threshold:int:i1 u_smooth_border:bool:i2 u_resolution:vec2:p0 u_color1:vec4:q0
Mirror 5 effects/transform/mirror.frag u_MirrorType:int:i0 u_invert:bool:i1
Mosaic 57 effects/image_adjust/mosaic.frag u_pixel_size:int:i0 u_resolution:vec2:p0
MultiLevelThreshold 42 effects/image_adjust/multi_level_threshold.frag u_type:int:i0 u_threshold:int:i1 u_blend_type:int:i2
Neon01 134 effects/art/neon_01.frag u_threshold:int:i0 u_intensity:int:i1 u_show_org:bool:i2 iTime:float:f0 u_resolution:vec2:p0
Neon02 135 effects/art/neon_02.frag u_intensity:int:i0 u_threshold:int:i1 u_show_org:bool:i2 u_resolution:vec2:p0 u_color1:vec4:q0
NoiseFade 220 effects/transform/noise_fade.frag u_continuous_noise:bool:i0 u_without_noise:bool:i1 iTime:float:f0 u_duration:float:f1 u_enter_effect_duration:float:f2 u_out_effect_duration:float:f3
NoiseFilmGrain 95 effects/image_adjust/noise_film_grain.frag u_blend_mode:int:i0 u_intensity:int:i1 u_opacity:int:i2 iTime:float:f0
NoiseVignette 251 overlays/vignette/noise_vignette.frag u_thickness:int:i0 u_grunge_scale:int:i1 u_intensity:int:i2 u_speed:int:i3 u_iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0
OldTV 217 effects/video/old_tv.frag u_old_screen_aspect:bool:i0 u_gray:bool:i1 u_vscan:bool:i2 u_desync:bool:i3 u_scan_line:bool:i4 u_black_bg:bool:i5 u_row_resolution:bool:i6 u_vignette:bool:i7 u_wobble:bool:i8 u_ghost:bool:i9 u_border:bool:i10 u_after_image:bool:i11 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0
OldVideo 59 effects/video/old_video.frag u_light_intensity:int:i0 u_frequency:int:i1 u_gray:bool:i2 u_shake:bool:i3 u_flicker:bool:i4 u_blotches:bool:i5 u_grain:bool:i6 u_show_vignette:bool:i7 iTime:float:f0 u_resolution:vec2:p0
OutFocus 86 effects/image_adjust/out_focus.frag u_focus_intensity:int:i0 u_blur_intensity:int:i1 u_show_border:bool:i2 u_pos_x:float:f0 u_pos_y:float:f1 u_width:float:f2 u_height:float:f3 u_resolution:vec2:p0 u_color1:vec4:q0
Overlap 243 effects/video/overlap.frag u_bg_zoom:int:i0 u_shadow_offset:int:i1 u_size:int:i2 u_pos_x:int:i3 u_pos_y:int:i4 u_bg_pos_x:int:i9 u_bg_pos_y:int:i10 u_brightness:int:i11 u_contrast:int:i12 u_gray:bool:i5 u_blur:bool:i6 u_shadow:bool:i7 u_use_shadow_feather:bool:i8 u_resolution:vec2:p0 u_color1:vec4:q0
Overlay2ColorLinear 124 overlays/gradation/2_colors_linear.frag u_angle:int:i0 u_midpoint:int:i1 u_brightness:int:i2 u_contrast:int:i3 u_blend_type:int:i4 u_color1:vec4:q0 u_color2:vec4:q1 u_resolution:vec2:p0
Overlay2ColorRadial 125 overlays/gradation/2_colors_radial.frag u_center_x:int:i0 u_center_y:int:i1 u_radius:int:i2 u_feather:int:i3 u_brightness:int:i4 u_contrast:int:i5 u_blend_type:int:i6 u_color1:vec4:q0 u_color2:vec4:q1 u_resolution:vec2:p0
Overlay3ColorLinear 126 overlays/gradation/3_colors_linear.frag u_angle:int:i0 u_position1:int:i1 u_position2:int:i2 u_vibrance:int:i3 u_saturation:int:i4 u_blend_type:int:i5 u_color1:vec4:q0 u_color2:vec4:q1 u_color3:vec4:q2
Overlay3ColorRadial 127 overlays/gradation/3_colors_radial.frag u_center1_x:int:i0 u_center1_y:int:i1 u_radius1:int:i2 u_feather1:int:i3 u_center2_x:int:i4 u_center2_y:int:i5 u_radius2:int:i6 u_feather2:int:i7 u_center3_x:int:i8 u_center3_y:int:i9 u_radius3:int:i10 u_feather3:int:i11 u_blend_type:int:i12 u_color1:vec4:q0 u_color2:vec4:q1 u_color3:vec4:q2 u_resolution:vec2:p0
PageCurl 240 effects/distortion/page_curl.frag u_black_bg:bool:i0 u_direction_type:int:i1 u_radius:int:i2 u_left_bottom:vec2:p0 u_right_bottom:vec2:p1 u_resolution:vec2:p2
PagePeel 239 effects/distortion/page_peel.frag u_black_bg:bool:i0 u_direction_type:int:i1 u_left_top:vec2:p0 u_left_bottom:vec2:p1 u_right_bottom:vec2:p2 u_right_top:vec2:p3 u_resolution:vec2:p4
PassBy01 260 overlays/bokeh/pass_by_01.frag u_angle:int:i0 u_speed:int:i1 u_vignette_intensity:int:i2 u_density:int:i3 u_bokeh_intensity:int:i4 iTime:float:f0 u_color1:vec4:q0 u_color2:vec4:q1 u_resolution:vec2:p0
PassingBokeh 110 overlays/bokeh/passing_bokeh.frag u_bokeh_count:int:i0 u_bokeh_size:int:i1 u_speed:int:i2 u_pos_y:int:i3 u_intensity:int:i4 u_flicker:bool:i5 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0
Pendulum 216 effects/property/pendulum.frag u_speed:int:i0 u_rotate_amount:int:i1 u_size:int:i2 u_wobble:bool:i3 iTime:float:f0 u_resolution:vec2:p0
PerlinWaterColor 93 effects/alpha_crop_mask/perlin_water_color.frag u_center1_x:int:i0 u_center1_y:int:i1 u_max_size:int:i2 u_color_intensity:int:i3 u_use_color:bool:i4 iTime:float:f0 u_effect_duration:float:f1 u_color1:vec4:q0 u_resolution:vec2:p0
Perspective4Pos 61 effects/distortion/corner_pin.frag u_feather:int:i0 u_left_top:vec2:p0 u_left_bottom:vec2:p1 u_right_bottom:vec2:p2 u_right_top:vec2:p3 u_resolution:vec2:p4
PIPAspect 245 effects/video/pip_frame_ratio.frag u_size:int:i0 u_pos_x:int:i1 u_pos_y:int:i2 u_show_border:bool:i3 u_resolution:vec2:p0 u_color1:vec4:q0
PIP 244 effects/video/pip.frag u_zoom:int:i0 u_thickness:int:i1 u_pos_x:float:f0 u_pos_y:float:f1 u_width:float:f2 u_height:float:f3 u_texture_center_offset_x:float:f4 u_texture_center_offset_y:float:f5 u_resolution:vec2:p0 u_color1:vec4:q0
Posterize 97 effects/art/posterize.frag u_level:int:i0
Radial 207 overlays/bokeh/radial.frag u_ray_type:int:i0 u_pos_x:int:i1 u_pos_y:int:i2 u_star_size:int:i3 u_speed:int:i4 u_brightness:int:i5 u_contrast:int:i6 u_exposure:int:i7 u_alpha_applied:bool:i8 u_apply_to_white_bg:bool:i9 u_gamma:float:f1 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0
Rain01 67 overlays/nature/rain_01.frag u_rain_amount:int:i0 u_angle:int:i1 u_fog:bool:i2 u_fog_intensity:int:i3 u_lightning:bool:i4 u_lightning_interval:int:i5 iTime:float:f0
Rain02 68 overlays/nature/rain_02.frag u_rain_amount:int:i0 u_angle:int:i1 u_fog:bool:i2 u_fog_intensity:int:i3 u_lightning:bool:i4 u_lightning_interval:int:i5 iTime:float:f0 u_resolution:vec2:p0
RainDrops 39 effects/distortion/rain_drops.frag u_speed:int:i0 u_rain_drop_size:int:i1 u_intensity:int:i2 iTime:float:f0 u_resolution:vec2:p0
RectCircleMask 85 effects/image_adjust/rect_circle_mask.frag u_shape_type:int:i0 u_intensity:int:i1 u_effect_type:int:i2 u_show_border:bool:i3 u_pos_x:float:f0 u_pos_y:float:f1 u_width:float:f2 u_height:float:f3 u_resolution:vec2:p0 u_color1:vec4:q0
RGBNoise 60 effects/image_adjust/rgb_noise.frag u_intensity:int:i0 u_alpha_applied:bool:i1 iTime:float:f0 u_resolution:vec2:p0
RisingBokeh01 114 overlays/particle/rising_bokeh_01.frag u_bokeh_count:int:i0 u_bokeh_size:int:i1 u_speed:int:i2 u_intensity:int:i3 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
RisingBokeh02 115 overlays/deco/rising_bokeh_02.frag u_bubble_amount:int:i0 u_bubble_size:int:i1 u_speed:int:i2 u_cell_attr1:int:i3 u_cell_attr2:int:i4 u_cell_attr3:int:i5 iTime:float:f0 u_resolution:vec2:p0
Rotoscope 218 effects/art/rotoscope.frag u_intensity:int:i0 u_delicacy:int:i1 u_invert:bool:i2 u_resolution:vec2:p0
RoughenEdge 257 effects/alpha_crop_mask/roughen_edges.frag u_edge_type:int:i0 u_thickness:int:i1 u_scale:int:i2 u_intensity:int:i3 u_speed:int:i4 iTime:float:f0 u_resolution:vec2:p0
Saturation 18 color/saturation.frag Level:float:f0
ScanLine 131 effects/property/scan_line.frag u_line_gap:int:i0 u_intensity:int:i1 iTime:float:f0
Scatter 249 effects/image_adjust/scatter.frag u_grain_type:int:i0 u_radius:int:i1 u_randomness:bool:i2 iTime:float:f0 u_resolution:vec2:p0
ScreenFlicker 105 effects/property/screen_flicker.frag u_intensity:int:i0 u_show_transparency:bool:i1 iTime:float:f0
Sepia 6 color/sepia.frag u_U:int:i1 u_V:int:i2
Shake02 221 effects/property/shake_02.frag u_freq_x:int:i0 u_freq_y:int:i1 u_offset:int:i2 iTime:float:f0
Shake 214 effects/property/shake.frag u_frequency:int:i0 u_intensity:int:i1 iTime:float:f0
Sharpen 46 effects/image_adjust/sharpen.frag u_intensity:int:i0 u_resolution:vec2:p0
ShockWave 273 overlays/transition/shockwave.frag u_speed:int:i0 u_repeat:bool:i1 u_displacement:bool:i2 u_intensity:int:i3 u_thickness:int:i4 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0
SkinTone 74 effects/color_adjust/skin_tone.frag u_use_hue:bool:i0 u_skin_tone:int:i1 u_skin_threshold:int:i2 u_skin_hue:int:i3
Snow01 62 overlays/nature/snow_01.frag u_snow_amount:int:i0 u_fog_intensity:int:i1 u_speed:int:i2 u_fog:bool:i3 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0
Snow02 63 overlays/nature/snow_02.frag u_snow_amount:int:i0 u_snow_size:int:i1 u_angle:int:i2 u_air:int:i3 u_speed:int:i4 u_fog_intensity:int:i5 u_fog:bool:i6 iTime:float:f0 u_resolution:vec2:p0
Space01 202 overlays/particle/space_01.frag u_amount:int:i0 u_speed:int:i1 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0
Space02 203 overlays/particle/space_02.frag u_amount:int:i0 u_speed:int:i1 u_vignette:bool:i2 u_vignette_intensity:int:i3 u_density:int:i4 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
SparksFromFire 117 overlays/particle/sparks_from_fire.frag u_sparks_amount:int:i0 u_sparks_size:int:i1 u_speed:int:i2 u_angle:int:i3 iTime:float:f0 u_resolution:vec2:p0
Sphere 268 effects/transform/sphere.frag u_pos_x:int:i0 u_pos_y:int:i1 u_sphere_size:int:i2 u_speed_x:int:i3 u_speed_y:int:i4 u_speed_z:int:i5 u_offset_x:int:i6 u_offset_y:int:i7 u_offset_z:int:i8 u_lighting:bool:i9 u_light_pos_x:int:i10 u_light_pos_y:int:i11 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
SpurtingHeart 113 overlays/deco/spurting_heart.frag u_particle_count:int:i0 u_particle_size:int:i1 u_particle_type:int:i2 u_speed:int:i3 u_major_radius:int:i4 u_random_color_type:int:i5 u_rotate_speed:int:i6 u_blur_intensity:int:i7 u_pos_x:int:i8 u_pos_y:int:i9 u_hovering:bool:i10 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0
Stretch 270 effects/distortion/stretch.frag u_angle:int:i0 u_speed:int:i1 u_intensity:int:i2 u_offset:int:i3 u_mirror:bool:i4 u_horizontal:bool:i5 iTime:float:f0 u_resolution:vec2:p0
StretchingFade 302 effects/transform/stretching_fade.frag u_dir_type:int:i0 u_fade:bool:i1 iTime:float:f0 u_duration:float:f1 u_enter_effect_duration:float:f2 u_out_effect_duration:float:f3
Stripes01 208 overlays/vignette/stripes_01.frag u_stripe_width:int:i0 u_radius:int:i1 u_angle:int:i2 u_resolution:vec2:p0 u_color1:vec4:q0
Stripes02 209 overlays/vignette/stripes_02.frag u_stripe_width:int:i0 u_radius:int:i1 u_angle:int:i2 u_resolution:vec2:p0 u_color1:vec4:q0
SwirlFade 312 effects/transform/swirl_fade.frag iTime:float:f0 u_duration:float:f1 u_enter_effect_duration:float:f2 u_out_effect_duration:float:f3 u_resolution:vec2:p0
Tint 71 effects/color_adjust/tint.frag u_tint_amount:int:i0 u_color1:vec4:q0 u_color2:vec4:q1
Tonemap 226 effects/image_adjust/tonemap.frag u_type:int:i0 u_saturation:int:i1 u_lift:int:i2 u_gain:int:i3 u_vibrance:int:i4 u_white_point:float:f0 u_exposure:float:f1 u_gamma:float:f2
Toning 235 effects/image_adjust/toning.frag u_sharpen_intensity:int:i0 u_saturation:int:i1 u_Input_Black:int:i2 u_Input_White:int:i3 u_vibrance:int:i4 u_blur_intensity:int:i5 u_white_point:float:f0 u_exposure:float:f1 u_gamma:float:f2 u_bloom_intensity:float:f3 u_resolution:vec2:p0
ToyCamera 87 effects/image_adjust/toy_camera.frag u_blur_amount:int:i0 u_light_intensity:int:i1 u_height:int:i2 u_center_y:int:i3
Transform 22 core rotation:-:f0 scale:-:f1 Opacity:float:f2 position:-:p0
TransparentScreen 81 effects/video/transparent_screen.frag u_slope_angle:int:i0 u_offset:int:i1 u_zoom_factor:int:i2 u_center_x_pos:int:i3 u_center_y_pos:int:i4 u_show_line:bool:i5 u_thickness:int:i6 u_color1:vec4:q0 u_resolution:vec2:p0
TravelingMist 120 overlays/nature/traveling_mist.frag u_intensity:int:i0 u_speed:int:i1 u_pos_y:int:i2 u_luminance:int:i3 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0
Trembling 109 overlays/bokeh/trembling.frag u_bokeh_count:int:i0 u_bokeh_size:int:i1 u_speed:int:i2 u_intensity:int:i3 u_flickering_speed:int:i4 u_vignette:bool:i5 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
TrimPath2StrokeRect 35 effects/figure/trim_path_rect.frag u_line_width:int:i0 u_start_pos1:int:i1 u_end_pos1:int:i2 u_start_pos2:int:i3 u_end_pos2:int:i4 u_stroke_type:int:i5 u_width:float:f0 u_height:float:f1 u_center_x_pos:float:f2 u_center_y_pos:float:f3 u_rotate_angle:float:f4 u_color1:vec4:q0 u_resolution:vec2:p0
TrimPathCircle 36 effects/figure/trim_path_circle.frag u_line_width:int:i0 u_start_pos1:int:i1 u_end_pos1:int:i2 u_size:float:f0 u_pos_x:float:f1 u_pos_y:float:f2 u_rotate_angle:float:f3 u_color1:vec4:q0 u_resolution:vec2:p0
TrimPathLine 34 effects/figure/trim_path_line.frag u_start_pos1:int:i0 u_end_pos1:int:i1 u_width:float:f0 u_height:float:f1 u_center_x_pos:float:f2 u_center_y_pos:float:f3 u_rotate_angle:float:f4 u_color1:vec4:q0 u_resolution:vec2:p0
Tritone 254 effects/color_adjust/tritone.frag u_threshold:int:i0 u_max_white_threshold:int:i1 u_max_black_threshold:int:i2 u_color1:vec4:q0 u_color2:vec4:q1 u_color3:vec4:q2
TurbulentDisplace 271 effects/distortion/turbulent_displace.frag u_wrap:bool:i0 u_horizontal:bool:i1 u_vertical:bool:i2 u_stop_motion:bool:i3 u_random_seed:int:i4 u_amount:float:f0 u_size:float:f1 u_speed:float:f2 iTime:float:f3
TVNoise 219 effects/image_adjust/tv_noise.frag u_intensity:int:i0 u_noise_size:int:i1 u_glitch:bool:i2 u_alpha_applied:bool:i3 iTime:float:f0 u_resolution:vec2:p0
UFO 206 overlays/bokeh/UFO.frag u_intensity:int:i0 u_speed:int:i1 iTime:float:f0 u_color1:vec4:q0
UnderWater01 204 overlays/bokeh/under_water_01.frag u_pos_x:int:i0 u_intensity:int:i1 u_speed:int:i2 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
UnderWater02 205 overlays/bokeh/under_water_02.frag u_intensity:int:i0 u_speed:int:i1 iTime:float:f0 u_resolution:vec2:p0 u_color1:vec4:q0
Unmult02 256 effects/alpha_crop_mask/unmult_02.frag u_brightness:int:i0 u_contrast:int:i1 u_threshold:int:i2 u_softness:int:i3 u_invert:bool:i4 u_remove_white:bool:i5
Unmult 253 effects/alpha_crop_mask/unmult.frag u_brightness:int:i0 u_contrast:int:i1
Vibrance 73 effects/color_adjust/vibrance.frag u_vibrance:int:i0 u_saturation:int:i1
VideoWall01 75 effects/video/video_wall_01.frag u_tile_count:int:i0 u_intensity:int:i1 u_flat_pannel:bool:i2 u_resolution:vec2:p0
VideoWall02 76 effects/video/video_wall_02.frag u_tile_count:int:i0 u_resolution:vec2:p0
VignetteCircle 112 overlays/vignette/vignette_circle.frag u_radius:int:i0 u_blur_intensity:int:i1 u_pos_x:int:i2 u_pos_y:int:i3 u_use_ellipse:bool:i4 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
Warhol 84 effects/art/warhol.frag u_threshold:int:i0 u_single:bool:i1 u_index:int:i2 u_transparency_applied:bool:i3 u_color1:vec4:q0 u_color2:vec4:q1 u_color3:vec4:q2 u_color4:vec4:q3 u_color5:vec4:q4 u_color6:vec4:q5 u_color7:vec4:q6 u_color8:vec4:q7 u_color9:vec4:q8 u_color10:vec4:q9 u_color11:vec4:q10 u_color12:vec4:q11 u_color13:vec4:q12 u_color14:vec4:q13 u_color15:vec4:q14 u_color16:vec4:q15
WaterReflection 133 effects/distortion/water_reflection.frag u_intensity:int:i0 u_frequency:int:i1 u_amplitude:int:i2 u_position:int:i3 iTime:float:f0 u_color1:vec4:q0
Wave01 237 effects/distortion/wave_01.frag u_amplitude:int:i0 u_speed:int:i1 u_offset:int:i2 u_size:int:i3 u_pos_x:int:i4 u_pos_y:int:i5 u_vertical:bool:i6 u_fixed_end:bool:i7 u_wobble:bool:i8 iTime:float:f0 u_frequence:float:f1
Wave02 238 effects/distortion/wave_02.frag u_amplitude:int:i0 u_speed:int:i1 u_rect_size:int:i2 u_pos_x:int:i3 u_pos_y:int:i4 u_vertical:bool:i5 u_invert:bool:i6 iTime:float:f0 u_frequence:float:f1
Wavelet 225 effects/distortion/wavelet.frag u_windy_intensity:int:i0 u_amplitude:int:i1 u_wrap:bool:i2 iTime:float:f0
WavingFlag01 128 effects/distortion/waving_flag_01.frag u_windy_intensity:int:i0 u_rect_size:int:i1 u_pos_x:int:i2 u_pos_y:int:i3 u_vertical:bool:i4 u_animated:bool:i5 iTime:float:f0
WavingFlag02 224 effects/distortion/waving_flag_02.frag u_windy_intensity:int:i0 u_rect_size:int:i1 u_pos_x:int:i2 u_pos_y:int:i3 u_vertical:bool:i4 u_animated:bool:i5 u_amplitude:int:i6 iTime:float:f0 u_resolution:vec2:p0
WhiteBalance02 210 effects/color_adjust/white_balance_02.frag u_color_pick_mode:bool:i0 u_WB_tint_Q:float:f0 u_WB_tint_I:float:f1 u_contrast:float:f2 u_color1:vec4:q0
WhiteBalance 38 effects/color_adjust/white_balance.frag u_kelvin_temp:float:f0 u_WB_tint_Q:float:f1 u_WB_tint_I:float:f2 u_contrast:float:f3 u_temperature_intensity:float:f4
Wiggle 250 effects/property/wiggle.frag u_wiggle_type:int:i0 u_size:int:i1 u_intensity:int:i2 u_repeat:bool:i3 iTime:float:f0 u_duration:float:f1 u_enter_effect_duration:float:f2
ZoomRect 98 effects/distortion/zoom_rect.frag u_zoom:int:i0 u_fixed_pos_type:int:i1 u_shape_type:int:i2 u_show_border:bool:i3 u_pos_x:float:f0 u_pos_y:float:f1 u_width:float:f2 u_height:float:f3 u_resolution:vec2:p0
BlendPhotoshop 192 transitions/blend_photoshop.frag u_blend_type:int:i0 u_reverse:bool:i1
Overlay 23 core
TRAlphaLumaMatte 193 transitions/alpha_luma_matte.frag u_matt_type:int:i1 u_reverse:bool:i0
TRBlindBand03 289 transitions/tr_blind_band_03.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRBlindCollect01 191 transitions/tr_blind_collect_01.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0 u_resolution:vec2:p0
TRCircleOpenClose 286 transitions/tr_circle_open_close.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0 u_resolution:vec2:p0
TRComplexZoom 185 transitions/tr_complex_zoom.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0 u_resolution:vec2:p0
TRCoverTo 180 transitions/tr_cover_to.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRCubeRotate 189 transitions/tr_cube_rotate.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0 u_resolution:vec2:p0
TRDiamondOpenClose 284 transitions/tr_diamond_open_close.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0 u_resolution:vec2:p0
TRDirectionalWarpTo 279 transitions/tr_directional_warp_to.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRDisplacementMap 264 transitions/displacement_map.frag u_reverse:bool:i0 u_direction_type:int:i1 u_h_intensity:int:i2 u_v_intensity:int:i3 u_wrap:bool:i4 u_progress:float:f0 u_resolution:vec2:p0
TRDoomScreen 280 transitions/tr_doom_screen.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRDoorway 181 transitions/tr_doorway.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TREllipseOpenClose 285 transitions/tr_ellipse_open_close.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRFade 24 transitions/tr_fade.frag AMix:float:f0 BMix:float:f1
TRFadeTo 199 transitions/tr_fade_to.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRFastShift 186 transitions/tr_fast_shift.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0 u_resolution:vec2:p0
TRFishEye 262 transitions/tr_fish_eye.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0 u_resolution:vec2:p0
TRFlyingSharpLines 282 transitions/tr_flying_sharp_lines.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRHeartOpenClose 287 transitions/tr_heart_open_close.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0 u_resolution:vec2:p0
TRLuminanceMelt 281 transitions/tr_luminance_melt.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRMorph 183 transitions/tr_morph.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRPixelate 182 transitions/tr_pixelate.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRPullTo02 290 transitions/tr_pull_to_02.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRPullTo 211 transitions/tr_pull_to.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRPushNSpreadTo 179 transitions/tr_push_n_spread_to.frag u_reverse:bool:i0 u_progress:float:f0 u_direction_type:float:f1
TRRotate 188 transitions/tr_rotate.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0 u_resolution:vec2:p0
TRSimpleZoom 184 transitions/tr_simple_zoom.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRSplitShift 288 transitions/tr_split_shift.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRSpreadAndShrink 283 transitions/tr_spread_n_shrink.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRSprinkle 187 transitions/tr_sprinkle.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0 u_resolution:vec2:p0
TRSwapRotate 190 transitions/tr_swap_rotate.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0 u_resolution:vec2:p0
TRWipe2WayDiagonal 276 transitions/tr_wipe_2way_diagonal.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRWipeBowTie 277 transitions/tr_wipe_bow_tie.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRWipeCircle 275 transitions/tr_wipe_circle.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRWipeGentlyTo 274 transitions/tr_wipe_gently_to.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRWipePinWheel 278 transitions/tr_wipe_pin_wheel.frag u_reverse:bool:i0 u_direction_type:int:i1 u_progress:float:f0
TRWipeTo 178 transitions/tr_wipe_to.frag u_reverse:bool:i0 u_progress:float:f0 u_direction_type:float:f1
BG2ColorCircle 138 backgrounds/color_mats/2_colors_circle.frag u_center_x:int:i0 u_center_y:int:i1 u_radius:int:i2 u_feather:int:i3 u_color1:vec4:q0 u_color2:vec4:q1 u_resolution:vec2:p0
BG2ColorLinear 137 backgrounds/color_mats/2_colors_linear.frag u_angle:int:i0 u_midpoint:int:i1 u_brightness:int:i2 u_contrast:int:i3 u_color1:vec4:q0 u_color2:vec4:q1 u_resolution:vec2:p0
BG3ColorLinear 139 backgrounds/color_mats/3_colors_linear.frag u_angle:int:i0 u_position1:int:i1 u_position2:int:i2 u_vibrance:int:i3 u_saturation:int:i4 u_color1:vec4:q0 u_color2:vec4:q1 u_color3:vec4:q2
BG3ColorRadial 140 backgrounds/color_mats/3_colors_radial.frag u_center1_x:int:i0 u_center1_y:int:i1 u_radius1:int:i2 u_feather1:int:i3 u_center2_x:int:i4 u_center2_y:int:i5 u_radius2:int:i6 u_feather2:int:i7 u_center3_x:int:i8 u_center3_y:int:i9 u_radius3:int:i10 u_feather3:int:i11 u_color1:vec4:q0 u_color2:vec4:q1 u_color3:vec4:q2 u_resolution:vec2:p0
BG4ColorLinear 141 backgrounds/color_mats/4_colors_linear.frag u_intensity:int:i0 u_angle:int:i1 u_color1:vec4:q0 u_color2:vec4:q1 u_color3:vec4:q2 u_color4:vec4:q3
BG4ColorRadial 142 backgrounds/color_mats/4_colors_radial.frag u_center1_x:int:i0 u_center1_y:int:i1 u_radius1:int:i2 u_feather1:int:i3 u_center2_x:int:i4 u_center2_y:int:i5 u_radius2:int:i6 u_feather2:int:i7 u_center3_x:int:i8 u_center3_y:int:i9 u_radius3:int:i10 u_feather3:int:i11 u_center4_x:int:i12 u_center4_y:int:i13 u_radius4:int:i14 u_feather4:int:i15 u_color1:vec4:q0 u_color2:vec4:q1 u_color3:vec4:q2 u_color4:vec4:q3 u_resolution:vec2:p0
BG5ColorLinear 143 backgrounds/color_mats/5_colors_linear.frag u_intensity:int:i0 u_angle:int:i1 u_color1:vec4:q0 u_color2:vec4:q1 u_color3:vec4:q2 u_color4:vec4:q3 u_color5:vec4:q4
BGChessMarble 150 backgrounds/textures/chess_marble.frag u_density:int:i0 u_offset:int:i1 u_crack_width:int:i2 u_invert:bool:i3 u_use_tile:bool:i4 u_color1:vec4:q0 u_color2:vec4:q1 u_resolution:vec2:p0
BGClay 151 backgrounds/textures/clay.frag u_max_height:int:i0 u_offset:int:i1 u_zoom:int:i2 u_brightness:int:i3 u_contrast:int:i4 u_color1:vec4:q0 u_resolution:vec2:p0
BGColorChecker 259 backgrounds/etc/color_checker.frag u_line_thickness:int:i0 u_resolution:vec2:p0
BGDiagonalStripe 148 backgrounds/patterns/diagonal_stripe.frag u_gap:int:i0 u_type:int:i1 u_speed:int:i2 u_reverse_movement:bool:i3 iTime:float:t u_color1:vec4:q0 u_color2:vec4:q1 u_resolution:vec2:p0
BGDuotoneTexture 165 backgrounds/textures/duotone_texture.frag Tex1:sampler:- u_intensity:int:i1 u_threshold:int:i2 u_softness:int:i3 u_color1:vec4:q0 u_color2:vec4:q1 choice:-:i0
BGGrass 152 backgrounds/textures/grass.frag u_amount:int:i0 u_color1:vec4:q0
BGGrungeTexture 164 backgrounds/textures/grunge_texture.frag Tex1:sampler:- u_intensity:int:i1 u_threshold:int:i2 u_softness:int:i3 u_color1:vec4:q0 u_color2:vec4:q1 choice:-:i0
BGHeart 161 backgrounds/etc/heart.frag u_speed:int:i0 iTime:float:t u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
BGLooseningPaints 162 backgrounds/etc/loosening_paints.frag u_intensity:int:i0 u_speed:int:i1 u_complexity:int:i2 u_colormap_type:int:i3 iTime:float:t
BGMarble 149 backgrounds/textures/marble.frag Tex1:sampler:- u_intensity:int:i1 u_threshold:int:i2 u_softness:int:i3 u_color1:vec4:q0 u_color2:vec4:q1 choice:-:i0
BGMonoColor 136 backgrounds/color_mats/mono_color.frag u_intensity:int:i0 u_angle:int:i1 u_opacity:int:i2 u_color1:vec4:q0
BGNoiseEmboss 153 backgrounds/textures/noise_emboss.frag u_scale:int:i0 u_strength:int:i1 u_brightness:int:i2 u_contrast:int:i3 u_color1:vec4:q0 u_resolution:vec2:p0
BGPastel 144 backgrounds/color_mats/pastel.frag u_intensity:int:i0 u_speed:int:i1 u_offset:int:i2 iTime:float:t
BGRainbow01 145 backgrounds/color_mats/rainbow_01.frag u_intensity:int:i0 u_speed:int:i1 u_offset:int:i2 u_center_x:int:i3 u_center_y:int:i4 iTime:float:t u_color1:vec4:q0 u_color2:vec4:q1
BGRainbow02 146 backgrounds/color_mats/rainbow_02.frag u_intensity:int:i0 u_speed:int:i1 u_offset:int:i2 u_direction:int:i3 iTime:float:t
BGSMPTEColorBar01 160 backgrounds/etc/smpte_color_bars_01.frag u_smpte_type:int:i0 u_original_color:bool:i1
BGStarNest01 156 backgrounds/natures/star_nest_01.frag u_speed:int:i0 u_show_cloud:bool:i1 u_exposure:int:i2 iTime:float:t u_resolution:vec2:p0
BGStarNest02 157 backgrounds/natures/star_nest_02.frag u_speed:int:i0 u_exposure:int:i1 iTime:float:t u_resolution:vec2:p0
BGStarNest03 158 backgrounds/natures/star_nest_03.frag u_speed:int:i0 u_zoom:int:i1 u_exposure:int:i2 iTime:float:t u_resolution:vec2:p0
BGSunsetCloud 159 backgrounds/natures/sunset_clouds.frag u_sun_pos_x:int:i0 u_sun_pos_y:int:i1 u_speed:int:i2 u_density:int:i3 u_brightness:int:i4 iTime:float:t u_resolution:vec2:p0
BGTileBackground 163 backgrounds/textures/tile_seamless.frag Tex1:sampler:- u_tile_count:int:i1 u_angle:int:i2 u_color1:vec4:q0 u_resolution:vec2:p0 choice:-:i0
BGWeaving 311 backgrounds/textures/weaving.frag u_density:float:f0 u_line_gap:float:f1 u_color1:vec4:q0 u_color2:vec4:q1 u_resolution:vec2:p0
BGWoodTexture01 154 backgrounds/textures/wood_texture_01.frag u_hue:int:i0 u_plank_size:int:i1 u_annual_ring:int:i2 u_knob_strength:int:i3 u_vertical:bool:i4 u_softness:bool:i5 u_color1:vec4:q0
BGWoodTexture02 155 backgrounds/textures/wood_texture_02.frag u_hue:int:i0 u_intensity:int:i1 u_plank_amount:int:i2 u_tile_count:int:i3 u_resolution:vec2:p0
BGZigzagWaveDot 147 backgrounds/patterns/zigzag_wave_dot.frag u_pattern_type:int:i0 u_pattern_size:int:i1 u_speed:int:i2 u_angle:int:i3 u_reverse_movement:bool:i4 iTime:float:t u_color1:vec4:q0 u_color2:vec4:q1 u_resolution:vec2:p0
ShapeAnalogClock 293 shapes/analog_clock.frag u_Hour:int:i0 u_Minute:int:i1 u_Seconds:int:i2 u_transparency:bool:i3 u_show_seconds_hand:bool:i4 u_size:float:f0 u_pos_x:float:f1 u_pos_y:float:f2 iTime:float:f3 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1 u_color3:vec4:q2 u_color4:vec4:q3 u_color5:vec4:q4 current_time:-:i5 time_speed:-:i6
ShapeCircle 167 shapes/shape_circle.frag u_line_width:int:i0 u_rotate_angle:int:i1 u_ease_func_type:int:i2 iTime:float:- u_size:float:f1 u_pos_x:float:f2 u_pos_y:float:f3 u_duration:float:f0 u_enter_effect_duration:float:f4 u_out_effect_duration:float:f5 u_resolution:vec2:p0 u_color1:vec4:q0
ShapeCustomRect 291 shapes/custom_rect.frag u_transparency:bool:i0 u_line_width:float:f0 u_opacity:float:f1 u_left_top:vec2:p0 u_left_bottom:vec2:p1 u_right_bottom:vec2:p2 u_right_top:vec2:p3 u_resolution:vec2:p4 u_color1:vec4:q0 u_color2:vec4:q1
ShapeDigitalClock 294 shapes/digital_clock.frag u_Hour:int:i0 u_Minute:int:i1 u_Second:int:i2 u_italic:bool:i3 u_24Hour:bool:i4 u_flowing_color:bool:i5 u_size:float:f0 iTime:float:f1 u_resolution:vec2:p0 u_center_pos:vec2:p1 u_color1:vec4:q0 current_time:-:i6 time_speed:-:i7
ShapeDigitalDate 295 shapes/digital_date.frag u_Year:int:i0 u_Month:int:i1 u_Day:int:i2 u_date_format:int:i3 u_italic:bool:i4 u_flowing_color:bool:i5 u_size:float:f0 iTime:float:f1 u_resolution:vec2:p0 u_center_pos:vec2:p1 u_color1:vec4:q0
ShapeDigitalTimer01 296 shapes/digital_timer_01.frag u_Hour:int:i0 u_Minute:int:i1 u_Second:int:i2 u_italic:bool:i3 u_flowing_color:bool:i4 u_show_millisecond:bool:i5 u_size:float:f0 iTime:float:f1 u_resolution:vec2:p0 u_center_pos:vec2:p1 u_color1:vec4:q0
ShapeDigitalTimer02 297 shapes/digital_timer_02.frag u_Hour:int:i0 u_Minute:int:i1 u_Second:int:i2 u_italic:bool:i3 u_flowing_color:bool:i4 u_show_millisecond:bool:i5 u_size:float:f0 iTime:float:f1 u_resolution:vec2:p0 u_center_pos:vec2:p1 u_color1:vec4:q0
ShapeDoubleLine01 194 shapes/shape_double_line_01.frag u_rotate_angle:int:i0 u_ease_func_type:int:i1 u_header_width:int:i2 u_reverse:bool:i3 iTime:float:- u_width:float:f1 u_height:float:f2 u_pos_x:float:f3 u_pos_y:float:f4 u_duration:float:f0 u_enter_effect_duration:float:f5 u_out_effect_duration:float:f6 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
ShapeDoubleLine02 195 shapes/shape_double_line_02.frag u_rotate_angle:int:i0 u_ease_func_type:int:i1 u_header_width:int:i2 iTime:float:- u_width:float:f1 u_height:float:f2 u_pos_x:float:f3 u_pos_y:float:f4 u_duration:float:f0 u_enter_effect_duration:float:f5 u_out_effect_duration:float:f6 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
ShapeFlower01 299 shapes/shape_flower_01.frag u_vertex_count:int:i0 u_size:float:f0 u_pos_x:float:f1 u_pos_y:float:f2 u_indent:float:f3 u_opacity:float:f4 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
ShapeFlower02 300 shapes/shape_flower_02.frag u_vertex_count:int:i0 u_size:float:f0 u_pos_x:float:f1 u_pos_y:float:f2 u_indent:float:f3 u_opacity:float:f4 u_resolution:vec2:p0 u_color1:vec4:q0
ShapeLine 166 shapes/shape_line.frag u_rotate_angle:int:i0 u_ease_func_type:int:i1 u_width:float:f0 u_height:float:f1 u_center_x_pos:float:f2 u_center_y_pos:float:f3 iTime:float:- u_duration:float:f4 u_enter_effect_duration:float:f5 u_out_effect_duration:float:f6 u_resolution:vec2:p0 u_color1:vec4:q0
ShapeLoading01 173 shapes/loading_01.frag iTime:float:- u_size:float:f0 u_pos_x:float:f1 u_pos_y:float:f2 u_resolution:vec2:p0 u_color1:vec4:q0
ShapeLoading02 174 shapes/loading_02.frag u_thickness:int:i0 iTime:float:- u_size:float:f1 u_pos_x:float:f2 u_pos_y:float:f3 u_resolution:vec2:p0 u_color1:vec4:q0
ShapeMaskBlur 40 effects/alpha_crop_mask/shape_mask_blur.frag u_shape_type:int:i0 u_blur_intensity:int:i1 u_invert:bool:i2 u_feather:int:i3 u_effect_type:int:i4 u_width:float:f0 u_height:float:f1 u_pos_x:float:f2 u_pos_y:float:f3 u_angle:float:f4 u_resolution:vec2:p0
ShapeOpticalFlares 177 shapes/optical_flares.frag u_flare_head_type:int:i0 u_color_preset_type:int:i1 u_intensity:int:i2 u_flare_size:int:i3 u_ray_height:int:i4 u_head_rotate_speed:int:i5 u_head_animate_speed:int:i6 u_flickering_speed:int:i7 u_tail_length:int:i8 u_pos_x:int:i9 u_pos_y:int:i10 iTime:float:- u_resolution:vec2:p0
ShapePieChart 169 shapes/pie_chart.frag u_animated:bool:i0 u_show_chart:bool:i1 u_value1:float:f0 u_value2:float:f1 u_value3:float:f2 u_value4:float:f3 u_value5:float:f4 u_value6:float:f5 u_value7:float:f6 u_value8:float:f7 u_value9:float:f8 u_value10:float:f9 iTime:float:- u_outer_radius:float:f10 u_inner_radius:float:f11 u_pos_x:float:f12 u_pos_y:float:f13 u_duration:float:f14 u_effect_duration:float:f15 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1 u_color3:vec4:q2 u_color4:vec4:q3 u_color5:vec4:q4 u_color6:vec4:q5 u_color7:vec4:q6 u_color8:vec4:q7 u_color9:vec4:q8 u_color10:vec4:q9
ShapeProgressBar 171 shapes/progress_bar.frag u_max_value:int:i0 u_show_border:bool:i1 iTime:float:- u_duration:float:f0 u_effect_duration:float:f1 u_bar_width:float:f2 u_bar_height:float:f3 u_pos_x:float:f4 u_pos_y:float:f5 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
ShapeProgressBar02 172 shapes/progress_bar_02.frag u_show_border:bool:i0 iTime:float:- u_duration:float:f0 u_bar_width:float:f1 u_bar_height:float:f2 u_pos_x:float:f3 u_pos_y:float:f4 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
ShapeProgressCircle 170 shapes/progress_circle.frag u_gauge_max_value:int:i0 u_show_value_type:int:i1 u_animated:bool:i2 iTime:float:- u_gauge_size:float:f1 u_pos_x:float:f2 u_pos_y:float:f3 u_duration:float:f0 u_effect_duration:float:f4 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1 Tex1:sampler:-
ShapeRect 168 shapes/shape_rect.frag u_stroke_type:int:i0 u_line_width:int:i1 u_rotate_angle:int:i2 u_ease_func_type:int:i3 iTime:float:f0 u_rect_width:float:f2 u_rect_height:float:f3 u_pos_x:float:f4 u_pos_y:float:f5 u_duration:float:f1 u_enter_effect_duration:float:f6 u_out_effect_duration:float:f7 u_resolution:vec2:p0 u_color1:vec4:q0
ShapeRoundedRect 292 shapes/rounded_rect.frag u_transparency:bool:i0 u_width:float:f0 u_height:float:f1 u_pos_x:float:f2 u_pos_y:float:f3 u_rotate_angle:float:f4 u_line_width:float:f5 u_opacity:float:f6 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1 u_curvature:vec4:q2
ShapeSparkCircle 176 shapes/spark_circle.frag u_ease_func_type:int:i0 u_inner_line_delay_pct:int:i1 u_show_last:bool:i2 iTime:float:- u_size:float:f1 u_pos_x:float:f2 u_pos_y:float:f3 u_effect_duration:float:f0 u_duration:float:f4 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
ShapeSparkLine 175 shapes/spark_line.frag u_line_thickness:int:i0 u_line_count:int:i1 u_inner_line_delay_pct:int:i2 u_ease_func_type:int:i3 iTime:float:- u_size:float:f1 u_pos_x:float:f2 u_pos_y:float:f3 u_effect_duration:float:f0 u_duration:float:f4 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
ShapeStar01 298 shapes/shape_star_01.frag u_vertex_count:int:i0 u_transparency:bool:i1 u_size:float:f0 u_pos_x:float:f1 u_pos_y:float:f2 u_curvature:float:f3 u_indent:float:f4 u_line_width:float:f5 u_opacity:float:f6 u_resolution:vec2:p0 u_color1:vec4:q0 u_color2:vec4:q1
)";

} // namespace vxtest
