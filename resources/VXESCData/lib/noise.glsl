// Deterministic noise shared by the effect sources: integer hashes (the same
// on every GPU, no sin() tricks), value noise, gradient noise and fractal
// sums. Inputs are in pattern space; the caller scales by the frame size.

uint VXPFIX_hash_u(uint x)
{
    // A 32-bit integer mix (xorshift-multiply); avalanches every input bit.
    x ^= x >> 16u;
    x *= 0x7feb352du;
    x ^= x >> 15u;
    x *= 0x846ca68bu;
    x ^= x >> 16u;
    return x;
}

// 0..1 from one, two or three integer coordinates (and a seed).
float VXPFIX_hash1(float n)
{
    return float(VXPFIX_hash_u(uint(int(floor(n))))) / 4294967295.0;
}

float VXPFIX_hash2(vec2 p)
{
    ivec2 i = ivec2(floor(p));
    return float(VXPFIX_hash_u(uint(i.x) ^ VXPFIX_hash_u(uint(i.y) + 0x9e3779b9u))) / 4294967295.0;
}

float VXPFIX_hash3(vec3 p)
{
    ivec3 i = ivec3(floor(p));
    uint h = VXPFIX_hash_u(uint(i.x) ^ VXPFIX_hash_u(uint(i.y) ^ VXPFIX_hash_u(uint(i.z) + 0x9e3779b9u)));
    return float(h) / 4294967295.0;
}

vec2 VXPFIX_hash22(vec2 p)
{
    return vec2(VXPFIX_hash2(p), VXPFIX_hash2(p + vec2(173.0, 311.0)));
}

// Smooth value noise in 0..1.
float VXPFIX_value_noise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    float a = VXPFIX_hash2(i);
    float b = VXPFIX_hash2(i + vec2(1.0, 0.0));
    float c = VXPFIX_hash2(i + vec2(0.0, 1.0));
    float d = VXPFIX_hash2(i + vec2(1.0, 1.0));
    return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
}

// Value noise over (x, y, time): smooth in time too.
float VXPFIX_value_noise3(vec3 p)
{
    vec3 i = floor(p);
    vec3 f = fract(p);
    vec3 u = f * f * (3.0 - 2.0 * f);
    float n000 = VXPFIX_hash3(i), n100 = VXPFIX_hash3(i + vec3(1, 0, 0));
    float n010 = VXPFIX_hash3(i + vec3(0, 1, 0)), n110 = VXPFIX_hash3(i + vec3(1, 1, 0));
    float n001 = VXPFIX_hash3(i + vec3(0, 0, 1)), n101 = VXPFIX_hash3(i + vec3(1, 0, 1));
    float n011 = VXPFIX_hash3(i + vec3(0, 1, 1)), n111 = VXPFIX_hash3(i + vec3(1, 1, 1));
    return mix(mix(mix(n000, n100, u.x), mix(n010, n110, u.x), u.y),
               mix(mix(n001, n101, u.x), mix(n011, n111, u.x), u.y), u.z);
}

// Gradient noise in about -1..1.
float VXPFIX_gradient_noise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * f * (f * (f * 6.0 - 15.0) + 10.0);
    float result = 0.0;
    for (int k = 0; k < 4; ++k) {
        vec2 o = vec2(float(k & 1), float(k >> 1));
        float angle = 6.2831853 * VXPFIX_hash2(i + o);
        float g = dot(vec2(cos(angle), sin(angle)), f - o);
        float w = (o.x > 0.5 ? u.x : 1.0 - u.x) * (o.y > 0.5 ? u.y : 1.0 - u.y);
        result += g * w;
    }
    return result * 1.41421356;
}

// Fractal sum of value noise, 0..1; octaves up to 8.
float VXPFIX_fbm(vec2 p, int octaves)
{
    float sum = 0.0;
    float amplitude = 0.5;
    float total = 0.0;
    for (int i = 0; i < 8; ++i) {
        if (i >= octaves)
            break;
        sum += amplitude * VXPFIX_value_noise(p);
        total += amplitude;
        p = mat2(1.6, 1.2, -1.2, 1.6) * p + vec2(17.0, 9.0);
        amplitude *= 0.5;
    }
    return sum / max(total, 1.0e-6);
}
