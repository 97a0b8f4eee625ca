// Tiled wall: the whole picture repeated in u_tile_count x u_tile_count
// tiles (1-10, else 5), each tile held in a thin dark gap.
vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float aspect = px.y / px.x;
    // One pixel at a shorter side of 1080, in tc units of each axis.
    vec2 unit = px * min(1.0 / px.x, 1.0 / px.y) / 1080.0;
    int count = VXPFIX_u_tile_count;
    float n = float(count >= 1 && count <= 10 ? count : 5);
    vec2 f = fract(tc * n);
    vec2 e = min(f, 1.0 - f) / (n * px);
    float gap = 2.0 * unit.y / px.y;
    float tile = n > 1.0 ? clamp(min(e.x, e.y) - gap + 0.5, 0.0, 1.0) : 1.0;
    vec4 c = INPUT(f);
    vec4 frame = INPUT(tc);
    return mix(vec4(vec3(0.02) * frame.a, frame.a), c, tile);
}
