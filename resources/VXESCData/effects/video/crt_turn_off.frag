// CRT turn-off: over the last u_out_effect_duration seconds of the clip the
// picture collapses, brightening, into a horizontal line, the line into a
// dot, and the dot fades on black. Before that window the input is
// unchanged.
vec4 FUNCNAME(vec2 tc)
{
    vec2 px = max(abs(vec2(dFdx(tc.x), dFdy(tc.y))), vec2(1.0e-5));
    if (VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0)
        px = 1.0 / VXPFIX_u_resolution;
    float aspect = px.y / px.x;
    // One pixel at a shorter side of 1080, in tc units of each axis.
    vec2 unit = px * min(1.0 / px.x, 1.0 / px.y) / 1080.0;
    vec4 c = INPUT(tc);
    float window = max(VXPFIX_u_out_effect_duration, 1.0e-3);
    float t = (VXPFIX_iTime - (VXPFIX_u_duration - window)) / window;
    if (!(t > 0.0))
        return c;
    t = min(t, 1.0);
    vec2 q = (tc - 0.5) / vec2(1.0, 1.0);
    // Squash to a line (first 55 %), then to a dot (to 85 %), then fade.
    float sy = max(1.0 - smoothstep(0.0, 0.55, t), 2.0 * unit.y);
    float sx = max(1.0 - smoothstep(0.55, 0.85, t), 2.0 * unit.x);
    float fade = 1.0 - smoothstep(0.85, 1.0, t);
    vec2 uv = q / vec2(sx, sy) + 0.5;
    vec2 e = (vec2(0.5 * sx, 0.5 * sy) - abs(q)) / px;
    float inside = clamp(e.x + 0.5, 0.0, 1.0) * clamp(e.y + 0.5, 0.0, 1.0);
    vec4 picture = INPUT(clamp(uv, 0.0, 1.0));
    // The beam brightens towards white as it narrows.
    float glow = smoothstep(0.1, 0.6, t);
    picture.rgb = mix(picture.rgb, vec3(picture.a), glow);
    // A soft halo around the line and the dot.
    float halo = exp(-length(max(abs(q) - vec2(0.5 * sx, 0.5 * sy), 0.0) / (24.0 * unit.y))) * glow * 0.6;
    vec4 black = vec4(0.0, 0.0, 0.0, c.a);
    vec4 result = mix(black, picture, inside);
    result.rgb += vec3(halo * c.a) * (1.0 - inside);
    result.rgb *= fade;
    return clamp(result, 0.0, 1.0);
}
