// Three-colour linear gradient along u_angle degrees: u_color1 at the start,
// u_color2 centred at u_position1 (thousandths of the way), u_color3 at the
// end; u_position2 (0-1000) widens u_color2's solid band (0 a point, 1000
// half the frame). u_vibrance and u_saturation (-100..100) adjust colour.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 aspect = vec2(16.0 / 9.0, 1.0);
    float a = radians(mod(float(VXPFIX_u_angle), 360.0));
    vec2 dir = vec2(cos(a), -sin(a));
    float reach = dot(abs(dir), aspect * 0.5);
    float t = clamp(dot((tc - 0.5) * aspect, dir) / reach * 0.5 + 0.5, 0.0, 1.0);
    float centre = clamp(float(VXPFIX_u_position1), 0.0, 1000.0) / 1000.0;
    float band = clamp(float(VXPFIX_u_position2), 0.0, 1000.0) / 1000.0 * 0.25;
    float lo = max(centre - band, 1.0e-3), hi = min(centre + band, 1.0 - 1.0e-3);
    vec3 c;
    if (t < lo)
        c = mix(VXPFIX_u_color1.rgb, VXPFIX_u_color2.rgb, smoothstep(0.0, 1.0, t / lo));
    else if (t > hi)
        c = mix(VXPFIX_u_color2.rgb, VXPFIX_u_color3.rgb, smoothstep(0.0, 1.0, (t - hi) / (1.0 - hi)));
    else
        c = VXPFIX_u_color2.rgb;
    vec3 hsv = VXPFIX_rgb_to_hsv(c);
    float vib = clamp(float(VXPFIX_u_vibrance), -100.0, 100.0) / 100.0;
    hsv.y = clamp(hsv.y * (1.0 + vib * (1.0 - hsv.y)), 0.0, 1.0);
    hsv.y = clamp(hsv.y * (1.0 + clamp(float(VXPFIX_u_saturation), -100.0, 100.0) / 100.0), 0.0, 1.0);
    return vec4(VXPFIX_srgb_to_linear(VXPFIX_hsv_to_rgb(hsv)), 1.0);
}
