// Halo ring: a sparkling ring of light rays around the point u_pos_x,
// u_pos_y (thousandths of the frame, top left 0) between u_inner_radius and
// u_outer_radius (pixels at 1080 lines), edges softened by u_feather percent,
// its rays from the chosen ray picture (wrapped u_peak_count times around,
// width around the ring, height outward) turning at u_speed degrees a second
// and twinkling; u_use_ellipse stretches it to the frame's shape. Added to
// the picture as light.
#include "lib/color.glsl"
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    float unit = min(size.x, size.y) / 1080.0;
    vec2 centre = clamp(vec2(float(VXPFIX_u_pos_x), float(VXPFIX_u_pos_y)), -5000.0, 5000.0) / 1000.0 * size;
    vec2 d = st * size - centre;
    if (VXPFIX_u_use_ellipse)
        d.x *= size.y / size.x;
    float dist = length(d);
    float outer = max(clamp(float(VXPFIX_u_outer_radius), 0.0, 100000.0) * unit, 1.0);
    float inner = min(clamp(float(VXPFIX_u_inner_radius), 0.0, 100000.0) * unit, outer * 0.98);
    float v = (dist - inner) / (outer - inner);
    float feather = max(clamp(float(VXPFIX_u_feather), 0.0, 100.0) / 100.0, 0.02);
    // Brightest at the inner edge, fading outward.
    float ring = smoothstep(-feather * 0.3, 0.0, v) * (1.0 - smoothstep(1.0 - feather, 1.0, v)) * (1.0 - 0.6 * clamp(v, 0.0, 1.0));
    float peaks = float(clamp(VXPFIX_u_peak_count, 1, 32));
    float turn = VXPFIX_iTime * clamp(float(VXPFIX_u_speed), -360.0, 360.0) / 360.0;
    float angle = atan(d.y, d.x) / 6.2831853 + 0.5;
    float u = angle * peaks + turn;
    vec4 ray = textureGrad(VXPFIX_Tex1, vec2(u, clamp(v, 0.0, 1.0)), vec2(0.0), vec2(0.0));
    float twinkle = 0.75 + 0.25 * VXPFIX_value_noise(vec2(angle * 40.0, VXPFIX_iTime * 2.0));
    vec3 light = ray.rgb * ray.a * ring * twinkle * 1.4;
    return vec4(c.rgb + light * c.a, c.a);
}
