// Grid flip: the frame is cut into u_grid_count columns of square tiles that
// turn over one after another (a diagonal wave) to show the picture in the
// first u_enter_effect_duration seconds and to hide it in the last
// u_out_effect_duration seconds of u_duration; with u_fade the tiles also
// fade. The back of a tile is transparent; between the windows the picture
// is unchanged. Coverage multiplies all four channels.

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    // Geometry runs top down: tc.y grows upward in the chain.
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    float t = VXPFIX_iTime;
    float enter = clamp(VXPFIX_u_enter_effect_duration, 0.0, 3600.0);
    float leave = clamp(VXPFIX_u_out_effect_duration, 0.0, 3600.0);
    float duration = clamp(VXPFIX_u_duration, 0.0, 360000.0);
    float pin = enter > 0.0 ? clamp(t / enter, 0.0, 1.0) : 1.0;
    float pout = leave > 0.0 ? clamp((duration - t) / leave, 0.0, 1.0) : 1.0;
    if (pin >= 1.0 && pout >= 1.0)
        return c;
    float p = min(pin, pout);
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    float columns = float(clamp(VXPFIX_u_grid_count, 1, 100));
    float tile = size.x / columns;
    vec2 grid = vec2(columns, max(ceil(size.y / tile), 1.0));
    vec2 id = floor(st * size / tile);
    vec2 local = st * size / tile - id;
    // A diagonal wave: each tile turns in its own slice of the window.
    float order = (id.x + id.y) / max(grid.x + grid.y - 2.0, 1.0);
    float turn = clamp((p - order * 0.7) / 0.3, 0.0, 1.0);
    float angle = (1.0 - turn) * 3.14159265;
    // The tile turns about its vertical centre line; its width shrinks by
    // the cosine, with a little perspective.
    float w = cos(angle);
    if (w <= 0.0)
        return vec4(0.0);
    float x = (local.x - 0.5) / w;
    float depth = 1.0 + 0.6 * sin(angle) * x;
    float y = (local.y - 0.5) * depth;
    // Anti-aliased tile edges, in pixels.
    float edge = min((0.5 - abs(x)) * w * tile, (0.5 - abs(y)) / max(depth, 1.0e-3) * tile);
    float inside = clamp(edge + 0.5, 0.0, 1.0);
    if (inside <= 0.0)
        return vec4(0.0);
    vec2 src = (id + vec2(x, y) + 0.5) * tile / size;
    float shade = mix(0.45, 1.0, w * w);
    vec4 s = INPUT(vec2(clamp(src.x, 0.0, 1.0), 1.0 - clamp(src.y, 0.0, 1.0)));
    float alpha = VXPFIX_u_fade ? smoothstep(0.0, 1.0, turn) : 1.0;
    return vec4(s.rgb * shade, s.a) * alpha * inside;
}
