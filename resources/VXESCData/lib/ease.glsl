// Easing curves of the transitions and shapes, by the engine's ids: 1-30 are
// sine, quad, cubic, quart, quint, expo, circ, back, elastic and bounce (in,
// out, in-out each); 0 and any other id answer x. x is not clamped. The
// curves are the engine's own formulas, so a shader and the service that
// eases a progress agree.

const float VXPFIX_EASE_PI = 3.14159265358979;
const float VXPFIX_EASE_BACK = 1.70158;
const float VXPFIX_EASE_BACK_IO = 2.5949094;

float VXPFIX_ease_bounce_out(float t)
{
    const float k = 7.5625;
    if (t < 0.36363637)
        return k * t * t;
    if (t < 0.72727275) {
        t -= 0.54545456;
        return k * t * t + 0.75;
    }
    if (t < 0.90909094) {
        t -= 0.8181818;
        return k * t * t + 0.9375;
    }
    t -= 0.95454544;
    return k * t * t + 0.984375;
}

float VXPFIX_ease_pow(float t, int n)
{
    float r = t;
    for (int i = 1; i < 5; ++i)
        if (i < n)
            r *= t;
    return r;
}

// Polynomial families: n = 2 quad ... 5 quint; kind 0 in, 1 out, 2 in-out.
float VXPFIX_ease_poly(float t, int n, int kind)
{
    bool odd = (n == 3 || n == 5);
    if (kind == 0)
        return VXPFIX_ease_pow(t, n);
    if (kind == 1) {
        if (n == 2)
            return -(t - 2.0) * t;
        float f = VXPFIX_ease_pow(t - 1.0, n);
        return odd ? f + 1.0 : 1.0 - f;
    }
    float u = 2.0 * t;
    if (n == 2) {
        if (u < 1.0)
            return u * u / 2.0;
        return -((u - 1.0) * (u - 3.0) - 1.0) / 2.0;
    }
    if (u < 1.0)
        return VXPFIX_ease_pow(u, n) / 2.0;
    float f = VXPFIX_ease_pow(u - 2.0, n);
    return odd ? (f + 2.0) / 2.0 : -(f - 2.0) / 2.0;
}

float VXPFIX_ease(int id, float x)
{
    if (id < 1 || id > 30)
        return x;
    if (id == 1)
        return 1.0 - cos(x * VXPFIX_EASE_PI / 2.0);
    if (id == 2)
        return sin(x * VXPFIX_EASE_PI / 2.0);
    if (id == 3)
        return (1.0 - cos(x * VXPFIX_EASE_PI)) * 0.5;
    if (id <= 15)
        return VXPFIX_ease_poly(x, 2 + (id - 4) / 3, (id - 4) - 3 * ((id - 4) / 3));
    if (id == 16)
        return x == 0.0 ? 0.0 : exp2(10.0 * (x - 1.0));
    if (id == 17)
        return x == 1.0 ? 1.0 : 1.0 - exp2(-10.0 * x);
    if (id == 18) {
        if (x == 0.0 || x == 1.0)
            return x;
        float t = 2.0 * x;
        if (t < 1.0)
            return exp2(10.0 * (t - 1.0)) / 2.0;
        return (2.0 - exp2(-10.0 * (t - 1.0))) / 2.0;
    }
    if (id == 19)
        return 1.0 - sqrt(1.0 - x * x);
    if (id == 20)
        return sqrt(1.0 - (x - 1.0) * (x - 1.0));
    if (id == 21) {
        float t = 2.0 * x;
        if (t < 1.0)
            return (1.0 - sqrt(1.0 - t * t)) / 2.0;
        return (sqrt(1.0 - (t - 2.0) * (t - 2.0)) + 1.0) / 2.0;
    }
    if (id == 22)
        return x * x * ((VXPFIX_EASE_BACK + 1.0) * x - VXPFIX_EASE_BACK);
    if (id == 23) {
        float f = x - 1.0;
        return f * f * ((VXPFIX_EASE_BACK + 1.0) * f + VXPFIX_EASE_BACK) + 1.0;
    }
    if (id == 24) {
        float t = 2.0 * x;
        if (t < 1.0)
            return t * t * ((VXPFIX_EASE_BACK_IO + 1.0) * t - VXPFIX_EASE_BACK_IO) / 2.0;
        float f = t - 2.0;
        return (f * f * ((VXPFIX_EASE_BACK_IO + 1.0) * f + VXPFIX_EASE_BACK_IO) + 2.0) / 2.0;
    }
    if (id <= 27) {
        if (x == 0.0 || x == 1.0)
            return x;
        if (id == 25)
            return -exp2(10.0 * (x - 1.0)) * sin((x - 1.075) * 2.0 * VXPFIX_EASE_PI / 0.3);
        if (id == 26)
            return exp2(-10.0 * x) * sin((x - 0.075) * 2.0 * VXPFIX_EASE_PI / 0.3) + 1.0;
        float t = 2.0 * x;
        float s = sin((t - 1.1125) * 2.0 * VXPFIX_EASE_PI / 0.45);
        if (t < 1.0)
            return -exp2(10.0 * (t - 1.0)) * s / 2.0;
        return exp2(-10.0 * (t - 1.0)) * s / 2.0 + 1.0;
    }
    if (id == 28)
        return 1.0 - VXPFIX_ease_bounce_out(1.0 - x);
    if (id == 29)
        return VXPFIX_ease_bounce_out(x);
    if (x < 0.5)
        return (1.0 - VXPFIX_ease_bounce_out(1.0 - 2.0 * x)) / 2.0;
    return VXPFIX_ease_bounce_out(2.0 * x - 1.0) / 2.0 + 0.5;
}
