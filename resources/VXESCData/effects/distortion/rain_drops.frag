// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Rain on a window: water drops of many sizes on the glass refract the
// picture (each shows a small, upside-down view of what lies behind it),
// the larger ones slide down leaving streaks, and the glass between them is
// slightly fogged. u_rain_drop_size (1..10) sets the size, u_intensity
// (1..10) how many drops there are, u_speed (0..10) how fast they slide;
// iTime is in seconds.
#include "lib/color.glsl"
#include "lib/noise.glsl"

// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

// One layer of drops on a grid of cells; returns the refraction offset in
// xy, the drop coverage in z and the light on the drop (rim shade below 0,
// highlight above) in w.
vec4 VXPFIX_drops(vec2 p, float cellSize, float density, float t, float slide, float seed)
{
    vec2 g = p / cellSize;
    // Each column slides at its own pace.
    float col = floor(g.x);
    float speed = slide * (0.5 + VXPFIX_hash2(vec2(col, seed)));
    g.y -= t * speed;
    vec2 cell = floor(g);
    vec4 result = vec4(0.0);
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            vec2 id = cell + vec2(i, j);
            vec2 h = VXPFIX_hash22(id + seed);
            if (VXPFIX_hash2(id + seed + 31.0) > density)
                continue;
            vec2 centre = id + 0.2 + 0.6 * h;
            float r = 0.18 + 0.22 * VXPFIX_hash2(id + seed + 57.0);
            vec2 d = (g - centre) * vec2(1.0, 0.85);
            float dist = length(d) / r;
            if (dist < 1.0) {
                float z = sqrt(1.0 - dist * dist);
                vec2 n = d / r;
                float edge = smoothstep(1.0, 0.85, dist);
                // Lit from the top left: a small highlight, a darker rim below.
                float spec = pow(max(dot(n, vec2(-0.45, -0.6)) * 1.3, 0.0), 6.0) * z;
                float rim = smoothstep(0.7, 1.0, dist) * 0.35;
                result = vec4(-n * r * cellSize * 1.6 * (1.2 - z), edge, spec - rim);
            }
        }
    return result;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec2 unit = VXPFIX_unit(tc);
    vec2 p = tc / unit; // pixels at a shorter side of 1080
    float size = clamp(float(VXPFIX_u_rain_drop_size), 1.0, 10.0);
    float density = clamp(float(VXPFIX_u_intensity), 1.0, 10.0) * 0.08 + 0.1;
    float slide = clamp(float(VXPFIX_u_speed), 0.0, 10.0) * 0.06;
    float t = mod(VXPFIX_iTime, 1000.0);
    vec4 big = VXPFIX_drops(p, 40.0 + size * 14.0, density, t, slide, 0.0);
    vec4 small = VXPFIX_drops(p, 12.0 + size * 4.0, density * 0.8, t, 0.0, 17.0);
    vec2 offset = big.z > 0.0 ? big.xy : small.xy;
    float cover = max(big.z, small.z);
    // Fogged glass: a light blur between the drops.
    vec4 fog = vec4(0.0);
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 0.785398;
        fog += VXPFIX_input_td(tc + vec2(cos(a), sin(a)) * unit * 3.0);
    }
    fog /= 8.0;
    vec4 clear = VXPFIX_input_td(clamp(tc + offset * unit, 0.0, 1.0));
    vec4 glass = vec4(mix(fog.rgb, vec3(VXPFIX_luma(fog.rgb)) * 1.05, 0.15), fog.a);
    vec4 result = mix(glass, clear, cover);
    // A dark rim and a small highlight make the drops read as water.
    float light = big.z > 0.0 ? big.w : small.w;
    result.rgb = light >= 0.0 ? result.rgb + (result.a - result.rgb) * light * 0.8 : result.rgb * (1.0 + light);
    return result;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
