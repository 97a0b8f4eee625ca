// Plain colour background: u_color1 over the picture at u_opacity percent.
// u_intensity (0-100) adds a soft light falloff across the frame along
// u_angle degrees (0 lit from the left), 0 keeps the colour flat.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec3 colour = VXPFIX_u_color1.rgb;
    float amount = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0;
    float a = radians(mod(float(VXPFIX_u_angle), 360.0));
    vec2 dir = vec2(cos(a), -sin(a));
    float along = dot(tc - 0.5, dir) / (abs(dir.x) * 0.5 + abs(dir.y) * 0.5) * 0.5 + 0.5; // 0 lit .. 1 far side
    vec3 shaded = colour * mix(1.0 + 0.15 * amount, 1.0 - 0.45 * amount, smoothstep(0.0, 1.0, along));
    vec3 c = VXPFIX_srgb_to_linear(amount > 0.0 ? shaded : colour);
    float opacity = clamp(float(VXPFIX_u_opacity), 0.0, 100.0) / 100.0;
    return mix(base, vec4(c, 1.0), opacity);
}
