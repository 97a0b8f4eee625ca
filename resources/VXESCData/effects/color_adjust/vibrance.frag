// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Vibrance and saturation on the sRGB-encoded picture. u_vibrance
// (-100..100) strengthens (or weakens) dull colours much more than already
// strong ones and spares skin tones; u_saturation (-100..100) scales every
// colour evenly. 0, 0 gives the input.
#include "lib/color.glsl"

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float vib = clamp(float(VXPFIX_u_vibrance), -100.0, 100.0) * 0.01;
    float sat = clamp(float(VXPFIX_u_saturation), -100.0, 100.0) * 0.01;
    if (vib == 0.0 && sat == 0.0)
        return c;
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    float y = dot(s, vec3(0.2126, 0.7152, 0.0722));
    float mx = max(max(s.r, s.g), s.b);
    float mn = min(min(s.r, s.g), s.b);
    float chroma = mx - mn;
    // Skin lies around orange: red highest, then green, then blue.
    float skin = (s.r >= s.g && s.g >= s.b) ? smoothstep(0.05, 0.25, chroma) * (1.0 - smoothstep(0.3, 0.6, chroma)) : 0.0;
    float boost = vib * (1.0 - chroma) * (1.0 - 0.6 * skin) * 1.5;
    vec3 t = mix(vec3(y), s, max(1.0 + boost, 0.0));
    t = mix(vec3(y), t, 1.0 + sat);
    return vec4(VXPFIX_srgb_to_linear(clamp(t, 0.0, 1.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
