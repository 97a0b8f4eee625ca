#include "lib/color.glsl"

// Picture in picture at the frame's proportions: the whole clip shrunk to
// u_size per cent (1-100, else 50) with its centre (u_pos_x, u_pos_y)
// thousandths of the frame from the frame's centre (y down); the rest of
// the frame transparent. u_show_border draws a frame of u_color1, 6 pixels
// wide at a shorter side of 1080, around it.
vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float aspect = px.y / px.x;
    // One pixel at a shorter side of 1080, in tc units of each axis.
    vec2 unit = px * min(1.0 / px.x, 1.0 / px.y) / 1080.0;
    float size = float(VXPFIX_u_size);
    size = (size >= 1.0 && size <= 100.0 ? size : 50.0) / 100.0;
    vec2 centre = vec2(0.5) + clamp(vec2(float(VXPFIX_u_pos_x), -float(VXPFIX_u_pos_y)) / 1000.0, -1.0, 1.0);
    vec2 uv = 0.5 + (tc - centre) / size;
    vec4 c = INPUT(clamp(uv, 0.0, 1.0));
    vec2 e = (vec2(0.5 * size) - abs(tc - centre)) / px;
    float inside = clamp(e.x + 0.5, 0.0, 1.0) * clamp(e.y + 0.5, 0.0, 1.0);
    if (VXPFIX_u_show_border) {
        vec2 w = 6.0 * unit / px;
        float frame = max(clamp(min(e.x + w.x, e.y + w.y) + 0.5, 0.0, 1.0) - inside, 0.0);
        vec4 colour = vec4(VXPFIX_srgb_to_linear(clamp(VXPFIX_u_color1.rgb, 0.0, 1.0)), 1.0);
        return c * inside + colour * frame;
    }
    return c * inside;
}
