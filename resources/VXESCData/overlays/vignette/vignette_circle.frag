// Vignette: the frame darkens (toward Color1) outside a circle, or with
// u_use_ellipse an ellipse of the frame's shape, of u_radius percent of the
// half diagonal (half height and width for the ellipse) around the point
// u_pos_x, u_pos_y (thousandths of the frame); u_blur_intensity percent sets
// how soft the falloff is. Color2 tints the falloff zone on its way to
// Color1, like an old print.
//
// The effect class works out everything that depends on the uniforms alone
// once per draw (a software rasteriser would repeat it for every block of
// pixels) into VXPFIX_u_derived: [0, 1] the centre in texture coordinates,
// [2, 3] the scale that makes the radius-1 circle (or ellipse) distance 1,
// [4] the radius, [5] one over the soft width, [6..8] the tint's gain
// (Color2 in linear light times 2 plus 0.25), [9..11] Color1 in linear light.

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 d = (tc - vec2(VXPFIX_u_derived[0], VXPFIX_u_derived[1])) * vec2(VXPFIX_u_derived[2], VXPFIX_u_derived[3]);
    float x = clamp((length(d) - VXPFIX_u_derived[4]) * VXPFIX_u_derived[5], 0.0, 1.0);
    float t = x * x * (3.0 - 2.0 * x);
    vec3 gain = vec3(VXPFIX_u_derived[6], VXPFIX_u_derived[7], VXPFIX_u_derived[8]);
    vec3 dark = vec3(VXPFIX_u_derived[9], VXPFIX_u_derived[10], VXPFIX_u_derived[11]);
    // Inside the circle t is 0 and the picture passes unchanged; the falloff
    // passes through the tint (multiplied) on its way to Color1.
    float y = min(t * 2.0, 1.0);
    vec3 toned = c.rgb * mix(vec3(1.0), gain, y * y * (3.0 - 2.0 * y) * (1.0 - t));
    return vec4(mix(toned, dark * c.a, t * t), c.a);
}
