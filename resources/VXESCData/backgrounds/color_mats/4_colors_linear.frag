// 4-colour linear gradient: u_color1 ... u_color4 evenly spaced across the
// frame along u_angle degrees (0 left to right). u_intensity (0-100) is the
// blend: 100 one smooth gradient, 0 hard bands of the 4 colours.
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
    vec3 colours[4] = vec3[4](VXPFIX_u_color1.rgb, VXPFIX_u_color2.rgb, VXPFIX_u_color3.rgb, VXPFIX_u_color4.rgb);
    float x = t * float(4 - 1);
    int i = int(clamp(floor(x), 0.0, float(4 - 2)));
    float f = x - float(i);
    // Sharpen the blend around each stop's midpoint as the intensity drops.
    float soft = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) / 100.0;
    float w = max(soft * 0.5, 0.004);
    f = smoothstep(0.5 - w, 0.5 + w, f);
    vec3 c = mix(colours[i], colours[i + 1], f);
    return vec4(VXPFIX_srgb_to_linear(c), 1.0);
}
