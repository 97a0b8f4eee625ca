// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Tone mapping: compresses bright light into the displayable range with a
// film-like curve. Linear light is scaled by u_exposure (0..16, 1 neutral)
// and mapped by u_type: 0 Reinhard, 1 the Hable filmic curve, 2 the ACES
// fit of Narkowicz (default), 3 an exponential curve (others 2), each with
// u_white_point (0.1..100) scaling the light that reaches white (1 the
// curve's own; Reinhard then whitens at 4). Then u_gamma (0.1..10, above 1
// lighter), u_lift and u_gain (0..100, 50 neutral), u_saturation and
// u_vibrance (-100..100) grade the result.
#include "lib/color.glsl"

vec3 VXPFIX_hable(vec3 x)
{
    const float A = 0.15, B = 0.50, C = 0.10, D = 0.20, E = 0.02, F = 0.30;
    return ((x * (A * x + C * B) + D * E) / (x * (A * x + B) + D * F)) - E / F;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec3 l = c.rgb * clamp(VXPFIX_u_exposure, 0.0, 16.0);
    float white = clamp(VXPFIX_u_white_point, 0.1, 100.0);
    int type = VXPFIX_u_type;
    vec3 m;
    if (type == 0)
        m = l * (1.0 + l / (16.0 * white * white)) / (1.0 + l);
    else if (type == 1)
        m = VXPFIX_hable(l * 2.0 / white) / VXPFIX_hable(vec3(11.2));
    else if (type == 3)
        m = 1.0 - exp(-l * 1.6 / white);
    else {
        vec3 x = l / white;
        m = clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
    }
    vec3 s = VXPFIX_linear_to_srgb(clamp(m, 0.0, 1.0));
    s = pow(s, vec3(1.0 / clamp(VXPFIX_u_gamma, 0.1, 10.0)));
    float lift = (clamp(float(VXPFIX_u_lift), 0.0, 100.0) - 50.0) / 50.0 * 0.3;
    float gain = exp2((clamp(float(VXPFIX_u_gain), 0.0, 100.0) - 50.0) / 50.0);
    s = s * gain;
    s = s + lift * (1.0 - s);
    float y = dot(s, vec3(0.2126, 0.7152, 0.0722));
    float chroma = max(max(s.r, s.g), s.b) - min(min(s.r, s.g), s.b);
    float vib = clamp(float(VXPFIX_u_vibrance), -100.0, 100.0) * 0.01 * (1.0 - chroma) * 1.5;
    float sat = clamp(float(VXPFIX_u_saturation), -100.0, 100.0) * 0.01;
    s = mix(vec3(y), s, max((1.0 + vib) * (1.0 + sat), 0.0));
    return vec4(VXPFIX_srgb_to_linear(clamp(s, 0.0, 1.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
