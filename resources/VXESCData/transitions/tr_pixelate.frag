// Pixelate: the old picture breaks into ever larger blocks, about 14 across
// the shorter side at the middle, which cross over to the new picture and
// grow fine again. Each block is flat: both pictures are read at its centre.
// The grid is centred on the frame; other directions than 0 (not offered)
// start it at the corner.
#include "lib/pair.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    bool ends = !(p > 0.0) || p >= 1.0;
    vec2 size = 1.0 / px;
    float short_side = min(size.x, size.y);
    float peak = 1.0 - abs(2.0 * p - 1.0);
    float block = max(1.0, floor(mix(1.0, short_side / 14.0, peak * peak * (3.0 - 2.0 * peak)) + 0.5));
    // Blocks in pixels, the grid centred on the frame.
    vec2 pixel = tc * size;
    vec2 origin = VXPFIX_u_direction_type == 0 ? size * 0.5 : vec2(0.0);
    vec2 cell = floor((pixel - origin) / block);
    vec2 centre = ((cell + 0.5) * block + origin) / size;
    centre = clamp(centre, 0.5 * px, 1.0 - 0.5 * px);
    float w = smoothstep(0.3, 0.7, p);
    vec4 from, to;
    VXPFIX_pair(ends ? tc : centre, ends ? tc : centre, from, to);
    return !(p > 0.0) ? from : (p >= 1.0 ? to : mix(from, to, w));
}
