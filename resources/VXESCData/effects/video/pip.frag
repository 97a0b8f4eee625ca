#include "lib/color.glsl"

// Picture in picture: the clip shown in a window of (u_width, u_height)
// frame fractions (0.02-1, else 0.5) whose centre sits (u_pos_x, u_pos_y)
// frame fractions from the frame's centre (y down); inside it the picture
// magnified to u_zoom per cent (10-400, else 100) about its point
// (u_texture_center_offset_x, _y) from its centre. Outside the window the
// frame is transparent. u_thickness draws a frame of u_color1 that many
// pixels wide (at a shorter side of 1080, 0-100) around the window.
vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float aspect = px.y / px.x;
    // One pixel at a shorter side of 1080, in tc units of each axis.
    vec2 unit = px * min(1.0 / px.x, 1.0 / px.y) / 1080.0;
    vec2 size = vec2(VXPFIX_u_width, VXPFIX_u_height);
    size = vec2(size.x >= 0.02 && size.x <= 1.0 ? size.x : 0.5, size.y >= 0.02 && size.y <= 1.0 ? size.y : 0.5);
    vec2 offset = clamp(vec2(VXPFIX_u_pos_x, -VXPFIX_u_pos_y), -1.0, 1.0);
    vec2 centre = vec2(0.5) + offset;
    float zoom = float(VXPFIX_u_zoom);
    zoom = (zoom >= 10.0 && zoom <= 400.0 ? zoom : 100.0) / 100.0;
    vec2 focus = vec2(0.5) + clamp(vec2(VXPFIX_u_texture_center_offset_x, -VXPFIX_u_texture_center_offset_y), -0.5, 0.5);
    // The window shows a part of the picture of its own proportions.
    vec2 local = (tc - centre) / size;
    vec2 uv = focus + local * size / zoom;
    vec4 c = INPUT(clamp(uv, 0.0, 1.0));
    vec2 e = (0.5 * size - abs(tc - centre)) / px;
    float inside = clamp(e.x + 0.5, 0.0, 1.0) * clamp(e.y + 0.5, 0.0, 1.0);
    float thick = clamp(float(VXPFIX_u_thickness), 0.0, 100.0);
    if (thick > 0.0) {
        vec2 w = thick * unit / px;
        float frame = clamp(min(e.x + w.x, e.y + w.y) + 0.5, 0.0, 1.0) - inside;
        vec4 colour = vec4(VXPFIX_srgb_to_linear(clamp(VXPFIX_u_color1.rgb, 0.0, 1.0)), 1.0);
        return c * inside + colour * max(frame, 0.0);
    }
    return c * inside;
}
