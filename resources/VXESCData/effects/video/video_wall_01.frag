// Video wall: the picture spread over a wall of u_tile_count x u_tile_count
// monitors (1-10, else 3) with dark bezels, u_intensity (0-10) setting the
// bezels' width and shade. Without u_flat_pannel each monitor is a slightly
// bulging tube with darker corners and a highlight; with it a flat panel.
vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float aspect = px.y / px.x;
    // One pixel at a shorter side of 1080, in tc units of each axis.
    vec2 unit = px * min(1.0 / px.x, 1.0 / px.y) / 1080.0;
    int count = VXPFIX_u_tile_count;
    float n = float(count >= 1 && count <= 10 ? count : 3);
    float level = clamp(float(VXPFIX_u_intensity), 0.0, 10.0);
    vec2 cell = floor(tc * n);
    vec2 f = fract(tc * n);
    // Bezel half-width in pixels, at a shorter side of 1080.
    float bezel = (2.0 + 4.0 * level) * unit.y / px.y;
    vec2 e = min(f, 1.0 - f) / (n * px);
    float screen = clamp(min(e.x, e.y) - bezel + 0.5, 0.0, 1.0);
    vec2 s = f * 2.0 - 1.0;
    vec2 uv = tc;
    float shade = 1.0;
    if (!VXPFIX_u_flat_pannel) {
        vec2 bent = s * (1.0 + 0.06 * dot(s, s));
        uv = (cell + bent * 0.5 + 0.5) / n;
        shade = (1.0 - 0.35 * smoothstep(0.6, 1.5, length(bent))) + 0.08 * exp(-dot(s - vec2(-0.4, 0.4), s - vec2(-0.4, 0.4)) * 3.0);
    }
    vec4 c = INPUT(clamp(uv, 0.0, 1.0));
    c.rgb *= shade;
    vec4 frame = INPUT(tc);
    vec4 bezel_colour = vec4(vec3(0.02 + 0.01 * (10.0 - level)) * frame.a, frame.a);
    return mix(bezel_colour, c, screen);
}
