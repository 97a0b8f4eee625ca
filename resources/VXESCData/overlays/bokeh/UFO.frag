// UFO lights: three glowing orbs in Color1 dart about the frame along smooth
// wandering paths at u_speed, each with a bright core, a wide halo and a
// fading trail; u_intensity (percent) sets their brightness. Screened over
// the picture; smooth in iTime.
#include "lib/color.glsl"
#include "lib/noise.glsl"

vec2 VXPFIX_path(float t, float seed, vec2 aspect)
{
    return (vec2(VXPFIX_value_noise(vec2(t, seed)), VXPFIX_value_noise(vec2(t, seed + 31.0))) - 0.5) * aspect * 1.4;
}

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    float unit = min(size.x, size.y);
    vec2 aspect = size / unit;
    vec2 p = (vec2(tc.x, 1.0 - tc.y) - 0.5) * aspect;
    float t = VXPFIX_iTime * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.12;
    float strength = clamp(float(VXPFIX_u_intensity), 0.0, 200.0) / 100.0;
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 light = vec3(0.0);
    for (int i = 0; i < 3; ++i) {
        float seed = float(i) * 17.0 + 3.0;
        vec2 pos = VXPFIX_path(t, seed, aspect);
        float d = length(p - pos);
        light += (vec3(1.0) * exp(-d * d / 0.0004) + colour * exp(-d * d / 0.006) + colour * 0.35 * exp(-d / 0.12));
        // The trail: earlier places along the path, fading.
        for (int k = 1; k <= 6; ++k) {
            float back = float(k) * 0.04;
            vec2 q = VXPFIX_path(t - back, seed, aspect);
            float dq = length(p - q);
            light += colour * exp(-dq * dq / 0.0015) * (1.0 - float(k) / 7.0) * 0.3;
        }
    }
    vec3 l = clamp(light * strength, 0.0, 1.0) * c.a;
    return vec4(c.rgb + l * (1.0 - clamp(c.rgb / max(c.a, 1.0e-6), 0.0, 1.0)), c.a);
}
