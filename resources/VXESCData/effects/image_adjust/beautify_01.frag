// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Beautify: smooths skin and brightens the face. u_offset_x (0..100) sets
// the smoothing: an edge-preserving average that acts mostly on skin-like
// colours, so eyes, hair and outlines stay crisp. u_offset_y (0..100)
// brightens and evens the midtones. 0, 0 gives the input.
#include "lib/color.glsl"

// One pixel at a shorter side of 1080, in texture coordinates, from the
// derivatives of tc (this effect is not given the frame size).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    float smooth_ = clamp(float(VXPFIX_u_offset_x), 0.0, 100.0) * 0.01;
    float bright = clamp(float(VXPFIX_u_offset_y), 0.0, 100.0) * 0.01;
    vec4 c = VXPFIX_input_td(tc);
    if (smooth_ <= 0.0 && bright <= 0.0)
        return c;
    vec3 s0 = VXPFIX_linear_to_srgb(c.rgb);
    vec4 result = c;
    if (smooth_ > 0.0) {
        vec2 unit = VXPFIX_unit(tc) * (1.5 + 4.5 * smooth_);
        vec4 sum = c;
        float total = 1.0;
        for (int i = 0; i < 24; ++i) {
            float r = sqrt((float(i) + 0.5) / 24.0) * 2.0;
            float a = float(i) * 2.39996323;
            vec4 s = VXPFIX_input_td(tc + vec2(cos(a), sin(a)) * r * unit);
            vec3 d = VXPFIX_linear_to_srgb(s.rgb) - s0;
            float w = exp(-dot(d, d) * 180.0 - r * r * 0.5);
            sum += s * w;
            total += w;
        }
        vec3 hsl = VXPFIX_rgb_to_hsl(s0);
        float skin = (1.0 - smoothstep(0.06, 0.12, abs(fract(hsl.x - 0.07 + 0.5) - 0.5))) * smoothstep(0.1, 0.25, hsl.y);
        result = mix(c, sum / total, smooth_ * mix(0.35, 1.0, skin));
    }
    if (bright > 0.0) {
        vec3 s = VXPFIX_linear_to_srgb(result.rgb);
        s = 1.0 - pow(1.0 - s, vec3(1.0 + bright * 0.8));
        result.rgb = VXPFIX_srgb_to_linear(clamp(s, 0.0, 1.0));
    }
    return result;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
