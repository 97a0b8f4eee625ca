#include "lib/noise.glsl"

// Sprinkle: the new picture appears in small cells switching over at random
// moments. Direction 0 square cells at random, 1 round dots growing at random
// until they join, 2 square cells sprinkled from left to right, 3 from top to
// bottom. Cells are 60 pixels at a shorter side of 1080, dots 90.
#include "lib/pair.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float p = clamp(VXPFIX_u_progress, 0.0, 1.0);
    vec4 from, to;
    VXPFIX_pair(tc, tc, from, to);
    if (!(p > 0.0))
        return from;
    if (p >= 1.0)
        return to;
    int dir = VXPFIX_u_direction_type;
    if (dir < 0 || dir > 3)
        dir = 0;
    float aspect = px.y / px.x;
    float short_side = min(1.0 / px.x, 1.0 / px.y);
    // 18 cells across the shorter side (60 pixels at 1080), 12 for the dots.
    float cells = dir == 1 ? 12.0 : 18.0;
    vec2 g = (aspect >= 1.0 ? vec2(tc.x * aspect, tc.y) : vec2(tc.x, tc.y / aspect)) * cells;
    vec2 cell = floor(g);
    float r = VXPFIX_hash2(cell + vec2(17.0, 5.0));
    if (dir == 2)
        r = mix(r, tc.x, 0.75);
    else if (dir == 3)
        r = mix(r, 1.0 - tc.y, 0.75);
    // Each cell's own progress, switching over a tenth of the time.
    const float soft = 0.1;
    float k = clamp((p * (1.0 + soft) - r) / soft, 0.0, 1.0);
    float c = smoothstep(0.0, 1.0, k);
    if (dir == 1) {
        // A dot grows from the cell's centre to beyond its corners.
        vec2 f = fract(g) - 0.5;
        float radius = k * 0.75;
        float pixel = cells / short_side;
        c = clamp((radius - length(f)) / pixel + 0.5, 0.0, 1.0);
    }
    return mix(from, to, c);
}
