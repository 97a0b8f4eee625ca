// Flying petals: u_petal_count (up to 100) petals, half from each of the two
// chosen petal pictures, drift across the frame, u_petal_size (times 24
// pixels at 1080 lines) across, at u_speed, turning and fluttering (their
// width follows the turn of a tilted leaf), swaying by u_air. Direction
// u_direction: 0 up, 1 up-right, 2 right, 3 down-right, 4 down, 5 down-left,
// 6 left, 7 up-left, 8 (and others) falling with a breeze from the left.
// Drawn over the picture with their own alpha; smooth in iTime.
#include "lib/noise.glsl"
// The frame's size in pixels: the bound size, or from the coordinate steps
// where none is bound.
vec2 VXPFIX_frame_size(vec2 tc)
{
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    return (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
}

// Light screened over the picture (linear, either alpha form).
vec4 VXPFIX_screen(vec4 c, vec3 light)
{
    vec3 l = clamp(light, 0.0, 1.0) * c.a;
    return vec4(c.rgb + l * (1.0 - clamp(c.rgb / max(c.a, 1.0e-6), 0.0, 1.0)), c.a);
}

// A bokeh disc at distance d from its centre: full inside, a brighter rim,
// an edge soft over soft units.
float VXPFIX_bokeh(float d, float radius, float soft)
{
    float edge = 1.0 - smoothstep(radius - soft, radius + soft * 0.25, d);
    float rim = smoothstep(radius * 0.35, radius, d);
    return edge * (0.5 + 0.5 * rim);
}
// A sprite picture read with bilinear filtering (the petal textures are
// nearest-sampled) and averaged over four points of the pixel's footprint
// when drawn small; uv top-left 0, outside the picture clear.
vec4 VXPFIX_texel(sampler2D s, ivec2 at, ivec2 size)
{
    if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y)
        return vec4(0.0);
    return texelFetch(s, at, 0);
}

vec4 VXPFIX_bilinear(sampler2D s, vec2 uv)
{
    ivec2 size = max(textureSize(s, 0), ivec2(1));
    vec2 p = uv * vec2(size) - 0.5;
    ivec2 i = ivec2(floor(p));
    vec2 f = p - vec2(i);
    vec4 a = VXPFIX_texel(s, i, size), b = VXPFIX_texel(s, i + ivec2(1, 0), size);
    vec4 c = VXPFIX_texel(s, i + ivec2(0, 1), size), d = VXPFIX_texel(s, i + ivec2(1, 1), size);
    // Premultiply before mixing so clear texels do not darken the edge.
    a.rgb *= a.a, b.rgb *= b.a, c.rgb *= c.a, d.rgb *= d.a;
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}

vec4 VXPFIX_sprite(sampler2D s, vec2 uv, vec2 footprint)
{
    vec4 sum = VXPFIX_bilinear(s, uv + footprint * vec2(-0.25, -0.25));
    sum += VXPFIX_bilinear(s, uv + footprint * vec2(0.25, -0.25));
    sum += VXPFIX_bilinear(s, uv + footprint * vec2(-0.25, 0.25));
    sum += VXPFIX_bilinear(s, uv + footprint * vec2(0.25, 0.25));
    return sum * 0.25;
}

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 size = VXPFIX_frame_size(tc);
    float unit = min(size.x, size.y);
    vec2 aspect = size / unit;
    vec2 p = (vec2(tc.x, 1.0 - tc.y) - 0.5) * aspect;
    int count = clamp(VXPFIX_u_petal_count, 0, 100);
    float r0 = clamp(float(VXPFIX_u_petal_size), 0.0, 100.0) * 12.0 / 1080.0;
    float speed = clamp(float(VXPFIX_u_speed), 0.0, 100.0) * 0.05;
    float air = clamp(float(VXPFIX_u_air), 0.0, 100.0) * 0.002;
    int dirType = VXPFIX_u_direction;
    vec2 dir = dirType >= 0 && dirType < 8 ? vec2(sin(float(dirType) * 0.78539816), -cos(float(dirType) * 0.78539816))
                                           : normalize(vec2(0.45, 1.0));
    vec2 side = vec2(-dir.y, dir.x);
    float span = length(aspect) + 4.0 * r0;
    float t = VXPFIX_iTime;
    float pixel = 1.0 / unit;
    vec4 result = c;
    for (int i = 0; i < 100; ++i) {
        if (i >= count)
            break;
        float fi = float(i);
        float depth = VXPFIX_hash1(fi * 8.0 + 1.0);
        float r = r0 * mix(0.6, 1.3, depth);
        float pace = speed * mix(0.6, 1.3, depth);
        float along = fract(VXPFIX_hash1(fi * 8.0 + 2.0) + t * pace / span) * span - span * 0.5;
        float across = (VXPFIX_hash1(fi * 8.0 + 3.0) - 0.5) * span;
        across += air * 20.0 * r0 * sin(t * mix(0.6, 1.4, VXPFIX_hash1(fi * 8.0 + 4.0)) + fi * 1.7);
        vec2 pos = dir * along + side * across;
        vec2 d = p - pos;
        if (dot(d, d) > r * r * 1.5)
            continue;
        float spin = t * mix(-1.5, 1.5, VXPFIX_hash1(fi * 8.0 + 5.0)) + fi * 2.1;
        float flutter = cos(t * mix(1.0, 2.5, VXPFIX_hash1(fi * 8.0 + 6.0)) + fi);
        mat2 turn = mat2(cos(spin), sin(spin), -sin(spin), cos(spin));
        vec2 local = turn * d / r;
        // A tilted leaf: never thinner than a third of its width.
        float tilt = 0.35 + 0.65 * abs(flutter);
        local.x /= tilt;
        vec2 uv = local * 0.5 + 0.5;
        if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0))))
            continue;
        vec2 footprint = vec2(pixel / r * 0.5 / tilt, pixel / r * 0.5);
        vec4 petal = (i % 2 == 0) ? VXPFIX_sprite(VXPFIX_Tex1, uv, footprint) : VXPFIX_sprite(VXPFIX_Tex2, uv, footprint);
        // The back of the leaf a little darker.
        petal.rgb *= flutter < 0.0 ? 0.8 : 1.0;
        result = vec4(petal.rgb + result.rgb * (1.0 - petal.a), petal.a + result.a * (1.0 - petal.a));
    }
    return result;
}
