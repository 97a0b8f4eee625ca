// Blurs (u_effect_type 0, and any other) or pixelates (1) the picture inside
// a shape centred at (u_pos_x, u_pos_y) of u_width x u_height (frame
// fractions), turned by u_angle degrees: u_shape_type 0 rectangle,
// 1 ellipse, 2 (and any other) rounded rectangle. u_invert treats the
// outside instead; u_feather (0-100) softens the edge; u_blur_intensity
// (0-100) sets the blur radius or block size.
#include "lib/shapes2d.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    float unit = VXPFIX_gen_unit(frame);
    vec2 px = tc * frame;
    vec2 b = clamp(vec2(VXPFIX_u_width, VXPFIX_u_height), 0.0, 10.0) * frame * 0.5;
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * frame;
    vec2 p = VXPFIX_gen_rotate(px - centre, -mod(clamp(VXPFIX_u_angle, -1.0e6, 1.0e6), 360.0));
    float d;
    if (VXPFIX_u_shape_type == 0) {
        d = VXPFIX_gen_sd_box(p, b);
    } else if (VXPFIX_u_shape_type == 1) {
        // Ellipse: the circle's distance scaled back, good enough near the rim.
        vec2 s = max(b, vec2(0.5));
        float k = length(p / s);
        d = (k - 1.0) * min(s.x, s.y);
    } else {
        d = VXPFIX_gen_sd_round_box(p, b, vec4(min(b.x, b.y) * 0.3));
    }
    float feather = clamp(float(VXPFIX_u_feather), 0.0, 100.0) / 100.0 * 0.25 * max(min(b.x, b.y), 1.0);
    float mask = feather > 0.5 ? 1.0 - smoothstep(-feather, feather, d) : VXPFIX_gen_cover(d);
    if (VXPFIX_u_invert)
        mask = 1.0 - mask;
    if (mask <= 0.0)
        return base;
    float strength = clamp(float(VXPFIX_u_blur_intensity), 0.0, 100.0) / 100.0;
    vec4 treated;
    if (VXPFIX_u_effect_type == 1) {
        float block = max(2.0, strength * 60.0 * unit);
        vec2 cell = (floor(px / block) + 0.5) * block;
        // Four samples per block smooth the block's colour a little.
        vec2 q = block * 0.25 / frame;
        vec2 c = vec2(cell.x, frame.y - cell.y) / frame; // back to the chain's coordinates
        treated = 0.25 * (INPUT(c + vec2(-q.x, -q.y)) + INPUT(c + vec2(q.x, -q.y)) + INPUT(c + vec2(-q.x, q.y)) +
                          INPUT(c + vec2(q.x, q.y)));
    } else {
        // A disc of taps on a golden-angle spiral, weighted towards the centre.
        float radius = strength * 40.0 * unit;
        vec4 sum = base;
        float total = 1.0;
        for (int i = 1; i < 48; ++i) {
            float fi = float(i);
            float r = sqrt(fi / 48.0) * radius;
            float a = fi * 2.39996323;
            float w = exp(-2.0 * fi / 48.0);
            sum += w * INPUT(tcUp + vec2(cos(a), sin(a)) * r / frame);
            total += w;
        }
        treated = sum / total;
    }
    return mix(base, treated, mask);
}
