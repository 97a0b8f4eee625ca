// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Censor area: a rectangle (u_shape_type 1) or ellipse (2, the default; other
// values 2) at (u_pos_x, u_pos_y) of size (u_width, u_height), frame
// fractions of its bounding box from the top-left corner, is hidden by
// u_effect_type: 0 blur, 1 mosaic, 2 a fill of u_color1 (other values 1).
// u_intensity (0..100) sets the blur radius or mosaic cell size (0 gives the
// input); u_show_border outlines the area in u_color1.
// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}
#include "lib/color.glsl"


vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    vec2 size = max(vec2(VXPFIX_u_width, VXPFIX_u_height), vec2(1.0e-4));
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) + size * 0.5;
    vec2 q = (tc - centre) / (size * 0.5);
    bool rect = VXPFIX_u_shape_type == 1;
    float d = rect ? max(abs(q.x), abs(q.y)) : length(q);
    float px = length(fwidth(q));
    float inside = 1.0 - smoothstep(1.0 - px, 1.0 + px, d);
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.01;
    int type = VXPFIX_u_effect_type;
    vec4 hidden = c;
    if (inside > 0.0 && k > 0.0) {
        if (type == 0) {
            vec4 sum = vec4(0.0);
            float total = 0.0;
            for (int i = 0; i < 48; ++i) {
                float r = sqrt((float(i) + 0.5) / 48.0) * 2.5;
                float a = float(i) * 2.39996323;
                float w = exp(-0.5 * r * r);
                sum += VXPFIX_input_td(tc + vec2(cos(a), sin(a)) * r * 20.0 * k * unit) * w;
                total += w;
            }
            hidden = sum / total;
        } else if (type == 2) {
            hidden = mix(c, vec4(VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb), c.a), k);
        } else {
            vec2 cell = unit * max(60.0 * k, 2.0);
            vec2 origin = floor(tc / cell) * cell;
            vec4 sum = vec4(0.0);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 3; ++x)
                    sum += VXPFIX_input_td(min(origin + (vec2(x, y) + 0.5) / 3.0 * cell, vec2(1.0)));
            hidden = sum / 9.0;
        }
    }
    vec4 result = mix(c, hidden, inside);
    if (VXPFIX_u_show_border) {
        float line = 1.0 - smoothstep(px * 1.0, px * 2.5, abs(d - 1.0));
        result = mix(result, vec4(VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb), 1.0), line);
    }
    return result;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
