// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Mosaic: flat square cells of u_pixel_size pixels (1..100 at a shorter side
// of 1080, counted from the top-left corner), each the average of 16 samples
// spread over its area.
// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec2 unit = VXPFIX_unit(tc);
    vec2 cell = unit * clamp(float(VXPFIX_u_pixel_size), 1.0, 100.0);
    vec2 origin = floor(tc / cell) * cell;
    vec4 sum = vec4(0.0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            sum += VXPFIX_input_td(min(origin + (vec2(x, y) + 0.5) / 4.0 * cell, vec2(1.0)));
    return sum / 16.0;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
