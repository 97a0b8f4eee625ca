// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Scatter: every pixel is taken from a random neighbour within u_radius
// (0..100 pixels at a shorter side of 1080; 0 gives the input), like frosted
// glass. u_grain_type: 0 in all directions, 1 horizontally, 2 vertically
// (others 0). With u_randomness the scatter changes every frame (iTime).
#include "lib/noise.glsl"

// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    float r = clamp(float(VXPFIX_u_radius), 0.0, 100.0);
    if (r <= 0.0)
        return VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    vec2 p = floor(tc / unit);
    float frame = VXPFIX_u_randomness ? mod(floor(VXPFIX_iTime * 25.0 + 0.5), 1000.0) : 0.0;
    vec2 h = vec2(VXPFIX_hash3(vec3(p, frame)), VXPFIX_hash3(vec3(p, frame + 517.0)));
    vec2 o;
    int type = VXPFIX_u_grain_type;
    if (type == 1)
        o = vec2(h.x * 2.0 - 1.0, 0.0);
    else if (type == 2)
        o = vec2(0.0, h.x * 2.0 - 1.0);
    else
        o = sqrt(h.x) * vec2(cos(h.y * 6.2831853), sin(h.y * 6.2831853));
    return VXPFIX_input_td(clamp(tc + o * r * unit, vec2(0.0), vec2(1.0)));
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
