// Letter box: bars of Color1 at u_opacity percent over the frame's edges,
// u_top_margin and u_bottom_margin thousandths of the height, u_left_margin
// and u_right_margin thousandths of the width. With u_stretching the picture
// is squeezed into the space between the bars instead of being covered.
// Margins or opacity 0 give the picture unchanged.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    float top = clamp(float(VXPFIX_u_top_margin), 0.0, 1000.0) / 1000.0;
    float bottom = clamp(float(VXPFIX_u_bottom_margin), 0.0, 1000.0) / 1000.0;
    float left = clamp(float(VXPFIX_u_left_margin), 0.0, 1000.0) / 1000.0;
    float right = clamp(float(VXPFIX_u_right_margin), 0.0, 1000.0) / 1000.0;
    // Margins that meet leave no picture.
    vec2 lo = vec2(left, top), hi = vec2(1.0 - right, 1.0 - bottom);
    hi = max(hi, lo);
    vec2 inside2 = min(st - lo, hi - st) * size;
    float inside = clamp(min(inside2.x, inside2.y) + 0.5, 0.0, 1.0);
    vec4 c;
    if (VXPFIX_u_stretching) {
        vec2 q = (st - lo) / max(hi - lo, vec2(1.0e-4));
        c = INPUT(vec2(clamp(q.x, 0.0, 1.0), 1.0 - clamp(q.y, 0.0, 1.0)));
    } else {
        c = INPUT(tc);
    }
    float opacity = clamp(float(VXPFIX_u_opacity), 0.0, 100.0) / 100.0;
    vec3 bar = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    float a = (1.0 - inside) * opacity;
    return vec4(mix(c.rgb, bar, a), mix(c.a, 1.0, a));
}
