// Two-colour linear gradient from u_color1 to u_color2 across the frame
// along u_angle degrees (0 left to right, 90 bottom to top); u_midpoint
// (0-1000) is where the two meet half and half; u_brightness and
// u_contrast (-100..100) adjust the result. Blended in sRGB, as designers
// expect gradients to look.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 aspect = VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0
                      ? vec2(VXPFIX_u_resolution.x / VXPFIX_u_resolution.y, 1.0) : vec2(16.0 / 9.0, 1.0);
    aspect = clamp(aspect, vec2(0.01, 1.0), vec2(100.0, 1.0));
    float a = radians(mod(float(VXPFIX_u_angle), 360.0));
    vec2 dir = vec2(cos(a), -sin(a));
    vec2 p = (tc - 0.5) * aspect;
    float reach = dot(abs(dir), aspect * 0.5); // the frame's extent along dir
    float t = clamp(dot(p, dir) / max(reach, 1.0e-4) * 0.5 + 0.5, 0.0, 1.0);
    float mid = clamp(float(VXPFIX_u_midpoint), 1.0, 999.0) / 1000.0;
    t = pow(t, log(0.5) / log(mid)); // t = mid maps to a half
    vec3 c = mix(VXPFIX_u_color1.rgb, VXPFIX_u_color2.rgb, t);
    float contrast = 1.0 + clamp(float(VXPFIX_u_contrast), -100.0, 100.0) / 100.0;
    c = (c - 0.5) * contrast + 0.5 + clamp(float(VXPFIX_u_brightness), -100.0, 100.0) / 200.0;
    return vec4(VXPFIX_srgb_to_linear(clamp(c, 0.0, 1.0)), 1.0);
}
