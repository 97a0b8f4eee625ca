// Crop and scale: the part of the picture from (u_pos_x, u_pos_y) (frame
// fractions, top left) of u_crop_size times the frame's width and height
// fills the whole frame. With u_preview the whole picture shows instead,
// the part outside the crop dimmed and the crop outlined. Position 0, size 1
// without preview gives the picture unchanged.

vec4 FUNCNAME(vec2 tc)
{
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    float s = clamp(VXPFIX_u_crop_size, 0.01, 1.0);
    vec2 origin = clamp(vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y), vec2(0.0), vec2(1.0 - s));
    // The origin is top down; tc.y grows upward in the chain.
    vec2 base = vec2(origin.x, 1.0 - origin.y - s);
    if (!VXPFIX_u_preview)
        return INPUT(base + tc * s);
    vec4 c = INPUT(tc);
    vec2 px = vec2(tc.x, 1.0 - tc.y) * size;
    vec2 lo = origin * size, hi = (origin + s) * size;
    vec2 dIn = min(px - lo, hi - px);
    float inside = clamp(min(dIn.x, dIn.y) + 0.5, 0.0, 1.0);
    float line = max(1.5 * min(size.x, size.y) / 1080.0, 1.0);
    float outline = clamp(line + 0.5 - abs(min(dIn.x, dIn.y)), 0.0, 1.0);
    vec3 rgb = c.rgb * mix(0.3, 1.0, inside);
    rgb = mix(rgb, vec3(c.a), outline);
    return vec4(rgb, c.a);
}
