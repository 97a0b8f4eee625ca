// Sunset sky: the sun at (u_sun_pos_x, u_sun_pos_y) (thousandths of the
// frame, y up from its bottom) colours the sky from deep blue overhead to
// orange at the horizon; clouds (u_density 0-100 how many) drift at u_speed
// (0-100), lit at their edges by the sun. u_brightness (-100..100).
#include "lib/color.glsl"
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 res = VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0 ? VXPFIX_u_resolution : vec2(1920.0, 1080.0);
    float aspect = clamp(res.x / max(res.y, 1.0), 0.01, 100.0);
    vec2 p = vec2(tc.x * aspect, 1.0 - tc.y); // y up
    vec2 sun = vec2(clamp(float(VXPFIX_u_sun_pos_x), -2000.0, 3000.0) / 1000.0 * aspect,
                    clamp(float(VXPFIX_u_sun_pos_y), -2000.0, 3000.0) / 1000.0);
    float low = 1.0 - smoothstep(0.0, 0.7, sun.y); // 1 when the sun is down at the horizon
    // Sky: zenith to horizon, warmer the lower the sun.
    vec3 zenith = mix(vec3(0.12, 0.3, 0.65), vec3(0.08, 0.08, 0.3), low);
    vec3 horizon = mix(vec3(0.75, 0.85, 0.95), vec3(1.0, 0.5, 0.2), low);
    vec3 sky = mix(horizon, zenith, pow(clamp(p.y, 0.0, 1.0), 0.6));
    float d = length(p - sun);
    vec3 sunColour = mix(vec3(1.0, 0.95, 0.8), vec3(1.0, 0.6, 0.25), low);
    sky += sunColour * (exp(-d * 4.0) * 0.6 + exp(-d * 18.0) * 0.6);
    sky = mix(sky, vec3(1.0, 0.97, 0.9), smoothstep(0.055, 0.045, d));
    // Clouds.
    float t = clamp(VXPFIX_iTime, 0.0, 1.0e5) * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.01;
    float density = clamp(float(VXPFIX_u_density), 0.0, 100.0) / 100.0;
    vec2 q = vec2(p.x * 1.5 + t, p.y * 3.5);
    float n = VXPFIX_fbm(q + VXPFIX_fbm(q * 0.5 + 2.0, 3) * 0.8, 6);
    float cloud = smoothstep(0.5 - density * 0.3, 0.72 - density * 0.2, n) * smoothstep(0.02, 0.3, p.y);
    float lit = VXPFIX_fbm(q - normalize(p - sun + 1.0e-4) * 0.08 + VXPFIX_fbm(q * 0.5 + 2.0, 3) * 0.8, 6);
    float rim = clamp((n - lit) * 6.0, 0.0, 1.0);
    vec3 cloudColour = mix(vec3(0.35, 0.2, 0.3), vec3(0.95, 0.65, 0.55), 1.0 - low * 0.6);
    cloudColour += sunColour * rim * 0.8 * exp(-d * 1.5);
    vec3 c = mix(sky, cloudColour, cloud * 0.9);
    c *= 1.0 + clamp(float(VXPFIX_u_brightness), -100.0, 100.0) / 100.0;
    return vec4(VXPFIX_srgb_to_linear(clamp(c, 0.0, 1.0)), 1.0);
}
