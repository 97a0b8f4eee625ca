// Displacement map: each picture is pushed about by the brightness of the
// other, horizontally by u_h_intensity and vertically by u_v_intensity (8
// pixels a step at a shorter side of 1080, for full contrast), the old one
// as it leaves and the new one as it arrives, while they dissolve. u_wrap
// repeats the pictures beyond the frame instead of stretching their edges. Direction 0 maps each
// picture by the other; other values (not offered) by its own brightness.
// The progress comes unclamped: at or beyond the ends the picture is exact.
#include "lib/pair.glsl"

float VXPFIX_map(vec4 c)
{
    return sqrt(clamp(dot(c.rgb, vec3(0.2126, 0.7152, 0.0722)), 0.0, 1.0)) * 2.0 - 1.0;
}

vec2 VXPFIX_place(vec2 uv)
{
    return VXPFIX_u_wrap ? fract(uv) : clamp(uv, 0.0, 1.0);
}

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    vec4 from, to;
    VXPFIX_pair(tc, tc, from, to);
    if (!(p > 0.0))
        return from;
    if (p >= 1.0)
        return to;
    // Eight pixels a step at a shorter side of 1080.
    float short_side = min(1.0 / px.x, 1.0 / px.y);
    vec2 strength = clamp(vec2(float(VXPFIX_u_h_intensity), float(VXPFIX_u_v_intensity)), -100.0, 100.0) * 8.0 / 1080.0
        * short_side * px;
    bool own = VXPFIX_u_direction_type != 0;
    float ma = VXPFIX_map(own ? from : to);
    float mb = VXPFIX_map(own ? to : from);
    vec4 a, b;
    VXPFIX_pair(VXPFIX_place(tc + strength * ma * p), VXPFIX_place(tc - strength * mb * (1.0 - p)), a, b);
    return mix(a, b, smoothstep(0.0, 1.0, p));
}
