// Halo: a wreath of light rays around the point u_pos_x, u_pos_y
// (thousandths of the frame, top left 0) between u_inner_radius and
// u_outer_radius (pixels at 1080 lines), its edges softened by u_feather
// percent, turning at u_speed degrees a second; the rays come from the
// chosen ray picture (wrapped u_peak_count times around, its width running
// around the circle and its height outward). u_use_ellipse stretches the
// wreath to the frame's shape. Screened over the picture.
#include "lib/color.glsl"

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
    float inner = clamp(float(VXPFIX_u_inner_radius), 0.0, 100000.0) * unit;
    inner = min(inner, outer * 0.98);
    float v = clamp((dist - inner) / (outer - inner), 0.0, 1.0);
    float feather = clamp(float(VXPFIX_u_feather), 0.0, 100.0) / 100.0;
    float soft = max(feather * 0.5, 0.02);
    float ring = smoothstep(0.0, soft, (dist - inner) / (outer - inner)) * (1.0 - smoothstep(1.0 - soft, 1.0, v));
    float peaks = float(clamp(VXPFIX_u_peak_count, 1, 32));
    float turn = VXPFIX_iTime * clamp(float(VXPFIX_u_speed), -360.0, 360.0) / 360.0;
    float u = (atan(d.y, d.x) / 6.2831853 + 0.5) * peaks + turn;
    // Explicit gradients keep the seam of the angle from picking a coarse
    // level. Five taps across the rays (about 3 degrees) soften their edges,
    // and they fade outward, so they read as light rather than blades.
    vec4 ray = vec4(0.0);
    for (int k = -2; k <= 2; ++k)
        ray += textureGrad(VXPFIX_Tex1, vec2(u + float(k) * 0.004 * peaks, v), vec2(0.0), vec2(0.0))
             * (3.0 - abs(float(k)));
    ray /= 9.0;
    vec3 light = ray.rgb * ray.a * ring * (1.0 - 0.6 * v);
    vec3 b = c.rgb;
    return vec4(b + light * c.a * (1.0 - clamp(b, 0.0, 1.0)), c.a);
}
