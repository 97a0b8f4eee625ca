// Rainbow bands scrolling across the frame: u_direction 0 to the left,
// 1 (and any other) to the right, 2 up, 3 down, 4 and 5 along the
// diagonals; u_offset (1-100) how many frame widths one full spectrum
// takes (50 one frame), u_speed (0-100) the scroll, u_intensity (0-100) the
// colours against white.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    int direction = VXPFIX_u_direction >= 0 && VXPFIX_u_direction <= 5 ? VXPFIX_u_direction : 1;
    vec2 dirs[6] = vec2[6](vec2(-1.0, 0.0), vec2(1.0, 0.0), vec2(0.0, -1.0), vec2(0.0, 1.0),
                           vec2(0.7071, 0.7071), vec2(0.7071, -0.7071));
    vec2 dir = dirs[direction];
    float along = dot(tc - 0.5, dir);
    float width = clamp(float(VXPFIX_u_offset), 1.0, 100.0) / 50.0;
    float t = clamp(VXPFIX_iTime, 0.0, 1.0e5) * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.1;
    float hue = fract(along / width - t);
    float strength = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0;
    vec3 c = mix(vec3(1.0), VXPFIX_hsv_to_rgb(vec3(hue, 0.85, 1.0)), strength);
    return vec4(VXPFIX_srgb_to_linear(c), 1.0);
}
