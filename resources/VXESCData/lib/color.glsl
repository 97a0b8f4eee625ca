// Colour helpers shared by the effect sources: sRGB transfer (colour
// uniforms arrive as sRGB-encoded bytes / 255, pictures in linear light),
// luma, and RGB <-> HSV / HSL. Channels are in 0..1.

// The two transfer curves are the chain's own fourth-order fits (within 0.25
// of an 8-bit level of the exact curves): a power costs a logarithm and an
// exponential per channel on a software rasteriser, the fit four multiply-adds.
vec3 VXPFIX_srgb_to_linear(vec3 c)
{
    c = clamp(c, 0.0, 1.0);
    vec3 p = 0.00132446957 + (0.0222741663 + (0.591761529 + (0.473353237 - 0.0888073817 * c) * c) * c) * c;
    return mix(c * 0.0773993805, p, step(vec3(0.04045), c));
}

vec4 VXPFIX_srgb_to_linear(vec4 c)
{
    return vec4(VXPFIX_srgb_to_linear(c.rgb), c.a);
}

vec3 VXPFIX_linear_to_srgb(vec3 c)
{
    c = clamp(c, 0.0, 1.0);
    vec3 s = sqrt(c);
    vec3 p = -0.0367967598 + (1.44380307 + (-0.92397809 + (0.806049168 - 0.289155871 * s) * s) * s) * s;
    return mix(c * 12.92, p, step(vec3(0.0031308), c));
}

// Rec. 709 luma of linear light.
float VXPFIX_luma(vec3 c)
{
    return dot(c, vec3(0.2126, 0.7152, 0.0722));
}

vec3 VXPFIX_rgb_to_hsv(vec3 c)
{
    vec4 k = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, k.wz), vec4(c.gb, k.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    const float e = 1.0e-10;
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + e)), d / (q.x + e), q.x);
}

vec3 VXPFIX_hsv_to_rgb(vec3 c)
{
    vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}

vec3 VXPFIX_rgb_to_hsl(vec3 c)
{
    float hi = max(max(c.r, c.g), c.b);
    float lo = min(min(c.r, c.g), c.b);
    float l = (hi + lo) * 0.5;
    float d = hi - lo;
    if (d < 1.0e-6)
        return vec3(0.0, 0.0, l);
    float s = d / (1.0 - abs(2.0 * l - 1.0));
    float h;
    if (hi == c.r)
        h = mod((c.g - c.b) / d, 6.0);
    else if (hi == c.g)
        h = (c.b - c.r) / d + 2.0;
    else
        h = (c.r - c.g) / d + 4.0;
    return vec3(h / 6.0, s, l);
}

vec3 VXPFIX_hsl_to_rgb(vec3 c)
{
    vec3 rgb = clamp(abs(mod(c.x * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return c.z + c.y * (rgb - 0.5) * (1.0 - abs(2.0 * c.z - 1.0));
}
