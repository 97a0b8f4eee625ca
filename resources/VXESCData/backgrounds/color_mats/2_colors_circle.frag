// Two-colour radial gradient: u_color1 inside a circle about (u_center_x,
// u_center_y) (thousandths of the frame), u_color2 outside; the circle's
// radius and the feather over which the two blend are u_radius and
// u_feather percent of the frame height.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 res = VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0 ? VXPFIX_u_resolution : vec2(1920.0, 1080.0);
    vec2 aspect = clamp(vec2(res.x / res.y, 1.0), vec2(0.01, 1.0), vec2(100.0, 1.0));
    vec2 centre = clamp(vec2(float(VXPFIX_u_center_x), float(VXPFIX_u_center_y)), -5000.0, 5000.0) / 1000.0;
    float d = length((tc - centre) * aspect);
    float radius = clamp(float(VXPFIX_u_radius), 0.0, 1000.0) / 100.0;
    float feather = clamp(float(VXPFIX_u_feather), 0.0, 1000.0) / 100.0;
    float t = smoothstep(radius - feather * 0.5, radius + feather * 0.5 + 1.0e-4, d);
    vec3 c = mix(VXPFIX_u_color1.rgb, VXPFIX_u_color2.rgb, t);
    return vec4(VXPFIX_srgb_to_linear(c), 1.0);
}
