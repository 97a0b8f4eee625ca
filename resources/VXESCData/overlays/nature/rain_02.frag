// Rain on glass: drops of u_rain_amount percent density sit on the lens and
// run down it, each bending the picture behind it like a small lens, slanted
// by u_angle degrees; thin streaks of rain fall behind. With u_fog the glass
// mists by u_fog_intensity percent except where drops have cleared it; with
// u_lightning a flash lights the scene every u_lightning_interval seconds.
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    float aspect = size.x / size.y;
    float t = VXPFIX_iTime;
    float amount = clamp(float(VXPFIX_u_rain_amount), 0.0, 100.0) / 100.0;
    float a = radians(clamp(float(VXPFIX_u_angle), -60.0, 60.0));
    vec2 p = vec2((tc.x - 0.5) * aspect, 1.0 - tc.y);
    p = mat2(cos(a), -sin(a), sin(a), cos(a)) * p;
    // Drops: one per cell of two grids, sliding down now and then. Each is
    // a small round lens: it shows the scene behind it upside down and
    // smaller, darkens at its rim and catches a highlight.
    vec2 shift = vec2(0.0);
    float wet = 0.0;
    float rimShade = 0.0;
    float shine = 0.0;
    for (int layer = 0; layer < 2; ++layer) {
        float scale = layer == 0 ? 9.0 : 16.0;
        vec2 g = p * scale;
        g.y -= t * 0.05 * scale * (layer == 0 ? 1.0 : 0.6);
        vec2 id = floor(g);
        vec2 f = fract(g) - 0.5;
        float seed = VXPFIX_hash2(id + float(layer) * 57.0);
        if (seed > amount)
            continue;
        // The drop runs down its cell over a few seconds, stretching a little.
        float slide = fract(t * mix(0.1, 0.3, seed) + seed * 7.0);
        vec2 at = vec2((VXPFIX_hash2(id + 3.0) - 0.5) * 0.5, mix(-0.22, 0.22, slide * slide));
        vec2 d = f - at;
        d.y /= 1.0 + 0.3 * slide;
        float rad = mix(0.1, 0.2, VXPFIX_hash2(id + 9.0));
        float r = length(d) / rad;
        // A pixel's width in units of the drop's radius keeps the rim sharp.
        float aa = scale / (size.y * rad);
        float inside = 1.0 - smoothstep(1.0 - aa, 1.0 + aa, r);
        if (inside > wet) {
            wet = inside;
            // Through the lens: the point mirrored through the drop's centre,
            // reaching about three radii out.
            shift = -d * 3.0 / scale;
            rimShade = smoothstep(0.55, 1.0, r);
            vec2 n = d / rad - vec2(-0.3, -0.35);
            shine = 1.0 - smoothstep(0.0, 0.28, length(n));
        }
    }
    vec4 c = INPUT(tc);
    if (wet > 0.0) {
        // Back from the pattern's turned, top-down space to the frame's.
        vec2 back = vec2(cos(a), sin(a)) * shift.x + vec2(-sin(a), cos(a)) * shift.y;
        vec4 seen = INPUT(clamp(tc + vec2(back.x / aspect, -back.y), 0.0, 1.0));
        seen.rgb *= mix(1.0, 0.45, rimShade);
        seen.rgb += vec3(0.6) * shine * seen.a;
        c = mix(c, seen, wet);
    }
    vec3 rgb = c.rgb;
    // Falling rain behind the glass.
    float x = p.x * 120.0;
    float id = floor(x);
    float seed = VXPFIX_hash1(id * 5.0);
    float y = fract(p.y * 5.0 - t * 2.5 + seed * 13.0);
    float streak = step(seed, amount) * smoothstep(0.0, 0.6, y) * (1.0 - smoothstep(0.7, 1.0, y));
    float thin = clamp((0.07 - abs(fract(x) - 0.5)) / max(fwidth(x), 1.0e-4) + 0.5, 0.0, 1.0);
    rgb += vec3(0.6, 0.65, 0.7) * streak * thin * 0.35 * c.a;
    if (VXPFIX_u_fog) {
        float fog = clamp(float(VXPFIX_u_fog_intensity), 0.0, 100.0) / 100.0 * 0.5 * (1.0 - wet);
        rgb = mix(rgb, vec3(0.55, 0.58, 0.62) * c.a, fog);
    }
    if (VXPFIX_u_lightning) {
        float interval = max(float(VXPFIX_u_lightning_interval), 0.5);
        float since = mod(t, interval);
        float flash = exp(-since * 8.0);
        rgb = mix(rgb, rgb * 1.8 + 0.2 * c.a, flash * 0.6);
    }
    return vec4(rgb, c.a);
}
