// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Camera shake: the picture jitters as if the camera were hand-held in a
// rough ride: smooth random movement and a little rotation, zoomed in just
// enough that no edge shows. u_intensity (0..100) sets the size (up to 40
// pixels at a shorter side of 1080; 0 gives the input), u_frequency
// (1..100) how quickly it moves. iTime is in seconds; the same time gives
// the same position.
#include "lib/noise.glsl"

// One pixel at a shorter side of 1080, in texture coordinates, from the
// derivatives of tc (this effect is not given the frame size).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    float amp = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.4;
    if (amp <= 0.0)
        return VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    vec2 aspect = unit.y / unit;
    float t = mod(VXPFIX_iTime, 10000.0) * (0.5 + clamp(float(VXPFIX_u_frequency), 1.0, 100.0) * 0.08);
    vec2 shift = vec2(VXPFIX_value_noise(vec2(t, 3.1)) + 0.5 * VXPFIX_value_noise(vec2(t * 2.3, 7.7)),
                      VXPFIX_value_noise(vec2(t, 11.3)) + 0.5 * VXPFIX_value_noise(vec2(t * 2.3, 17.9))) / 1.5 - 0.5;
    float angle = (VXPFIX_value_noise(vec2(t * 0.8, 23.3)) - 0.5) * amp * 0.0015;
    vec2 offset = shift * 2.0 * amp * unit;
    // Zoom so the largest shift and turn never uncover an edge.
    float zoom = 1.0 + 2.5 * amp * max(unit.x, unit.y) + abs(angle) * 1.2;
    vec2 p = (tc - 0.5) * aspect;
    p = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * p / zoom;
    return VXPFIX_input_td(clamp(p / aspect + 0.5 + offset, 0.0, 1.0));
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
