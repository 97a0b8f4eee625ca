// Floating hearts: rows of hearts in u_color2 rise and sway over a soft
// u_color1 background, each beating on its own; u_speed (0-100) sets the
// pace.
#include "lib/color.glsl"
#include "lib/noise.glsl"

// Signed distance to a heart about 1.1 units tall centred at the origin,
// tip down (y down): a square turned 45 degrees with a circle on each of
// its upper sides.
float VXPFIX_heart(vec2 p)
{
    const float a = 0.35;
    vec2 q = vec2(p.x, -p.y) - vec2(0.0, -0.05);
    vec2 r = vec2(q.x - q.y, q.x + q.y) * 0.70710678;
    vec2 e = abs(r) - a;
    float square = length(max(e, 0.0)) + min(max(e.x, e.y), 0.0);
    float lobes = length(vec2(abs(q.x), q.y) - vec2(a, a) * 0.70710678) - a;
    return min(square, lobes);
}

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 res = VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0 ? VXPFIX_u_resolution : vec2(1920.0, 1080.0);
    vec2 aspect = clamp(vec2(res.x / res.y, 1.0), vec2(0.01, 1.0), vec2(100.0, 1.0));
    float pxSize = 1.0 / max(res.y, 1.0);
    float t = clamp(VXPFIX_iTime, 0.0, 1.0e5) * clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.04;
    vec3 bg = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 fg = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    // A gentle vertical light on the background.
    vec3 c = bg * mix(1.08, 0.9, tc.y);
    float scales[3] = float[3](7.0, 4.5, 3.0); // hearts per frame height, far to near
    for (int layer = 0; layer < 3; ++layer) {
        float n = scales[layer];
        vec2 p = tc * aspect * n;
        p.y += t * (0.6 + 0.3 * float(layer)) * n / 4.0;
        vec2 cell = floor(p);
        // Odd columns offset half a cell.
        p.y += mod(cell.x, 2.0) * 0.5;
        cell = floor(p);
        vec2 f = fract(p) - 0.5;
        float h = VXPFIX_hash2(cell + float(layer) * 37.0);
        if (h < 0.45)
            continue;
        float sway = sin(t * 2.0 + h * 30.0) * 0.12;
        float beat = 1.0 + 0.08 * pow(max(sin(t * 6.0 + h * 20.0), 0.0), 8.0);
        float size = (0.22 + 0.12 * VXPFIX_hash2(cell + 5.0)) * beat;
        float d = VXPFIX_heart((f - vec2(sway, 0.0)) / size) * size / n; // frame heights
        float cover = clamp(0.5 - d / pxSize, 0.0, 1.0);
        vec3 tint = mix(fg, mix(fg, bg, 0.55), 1.0 - float(layer) / 2.0);
        c = mix(c, tint, cover * (0.55 + 0.225 * float(layer)));
    }
    return vec4(c, 1.0);
}
