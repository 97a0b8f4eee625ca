// 2-D helpers for the generated backgrounds and shapes: the frame size in
// pixels, signed distances (negative inside, in the units of the point),
// anti-aliased coverage, rotation, the shapes' easing curves and painting a
// colour over the input. Geometry runs in pixels of the output so that
// shapes keep their aspect; "design pixels" are pixels at a shorter side of
// 1080, scaled to the frame.

// The frame size in pixels: res when the service gave one, else from the
// screen-space derivatives of tc (one output pixel per step). Call it from
// the top level of FUNCNAME so the derivatives are defined.
vec2 VXPFIX_gen_frame(vec2 res, vec2 tc)
{
    if (res.x >= 1.0 && res.y >= 1.0 && res.x < 65536.0 && res.y < 65536.0)
        return res;
    vec2 d = vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y)));
    return 1.0 / max(d, vec2(1.0 / 16384.0));
}

// One design pixel (1/1080 of the shorter side) in output pixels.
float VXPFIX_gen_unit(vec2 frame)
{
    return max(min(frame.x, frame.y), 1.0) / 1080.0;
}

// Coverage of a signed distance d (pixels): a one-pixel ramp across the edge.
float VXPFIX_gen_cover(float d)
{
    return clamp(0.5 - d, 0.0, 1.0);
}

// Coverage of a band |d| < halfLen (both in pixels), edges anti-aliased.
float VXPFIX_gen_band(float d, float halfLen)
{
    return VXPFIX_gen_cover(abs(d) - halfLen);
}

// p rotated by deg degrees (clockwise on screen, y pointing down).
vec2 VXPFIX_gen_rotate(vec2 p, float deg)
{
    float a = radians(deg);
    float c = cos(a), s = sin(a);
    return vec2(c * p.x + s * p.y, -s * p.x + c * p.y);
}

float VXPFIX_gen_sd_circle(vec2 p, float r)
{
    return length(p) - r;
}

// Box of half size b centred on the origin.
float VXPFIX_gen_sd_box(vec2 p, vec2 b)
{
    vec2 d = abs(p) - b;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

// Box with a radius per corner: r.x top-left, r.y top-right, r.z bottom-right,
// r.w bottom-left (y down).
float VXPFIX_gen_sd_round_box(vec2 p, vec2 b, vec4 r)
{
    float k = p.x < 0.0 ? (p.y < 0.0 ? r.x : r.w) : (p.y < 0.0 ? r.y : r.z);
    k = clamp(k, 0.0, min(b.x, b.y));
    vec2 q = abs(p) - b + k;
    return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - k;
}

// Distance to the segment a-b (unsigned).
float VXPFIX_gen_sd_segment(vec2 p, vec2 a, vec2 b)
{
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / max(dot(ba, ba), 1.0e-12), 0.0, 1.0);
    return length(pa - ba * h);
}

// Signed distance to the convex or concave quadrilateral a-b-c-d.
float VXPFIX_gen_sd_quad(vec2 p, vec2 a, vec2 b, vec2 c, vec2 d)
{
    vec2 v[4] = vec2[4](a, b, c, d);
    float dist = dot(p - a, p - a);
    float s = 1.0;
    for (int i = 0; i < 4; ++i) {
        vec2 vi = v[i], vj = v[(i + 3) & 3];
        vec2 e = vj - vi, w = p - vi;
        vec2 q = w - e * clamp(dot(w, e) / max(dot(e, e), 1.0e-12), 0.0, 1.0);
        dist = min(dist, dot(q, q));
        bvec3 cond = bvec3(p.y >= vi.y, p.y < vj.y, e.x * w.y > e.y * w.x);
        if (all(cond) || all(not(cond)))
            s = -s;
    }
    return s * sqrt(dist);
}

// Star of n points with outer radius r and inner radius r * inner (0..1),
// first point straight up.
float VXPFIX_gen_sd_star(vec2 p, float r, int n, float inner)
{
    float fn = float(clamp(n, 2, 64));
    float sector = 3.14159265 / fn;
    float a = atan(p.x, -p.y);
    a = mod(a + sector, 2.0 * sector) - sector;
    vec2 q = length(p) * vec2(cos(a), abs(sin(a)));
    vec2 tip = vec2(r, 0.0);
    vec2 valley = r * clamp(inner, 0.0, 1.0) * vec2(cos(sector), sin(sector));
    vec2 e = valley - tip;
    vec2 w = q - tip;
    vec2 h = w - e * clamp(dot(w, e) / max(dot(e, e), 1.0e-12), 0.0, 1.0);
    float side = e.x * w.y - e.y * w.x;
    return length(h) * (side > 0.0 ? -1.0 : 1.0);
}

// Angle of p clockwise from 12 o'clock, 0..1 of a turn (y down).
float VXPFIX_gen_turn(vec2 p)
{
    return fract(atan(p.x, -p.y) / 6.28318531 + 1.0);
}

// The colour c (linear) painted over base with coverage a.
vec4 VXPFIX_gen_over(vec4 base, vec3 c, float a)
{
    return mix(base, vec4(c, 1.0), clamp(a, 0.0, 1.0));
}

// Easing curves of the shapes by id (1 sine in ... 30 bounce in-out, as the
// plug-in's easing table); any other id runs linearly.
float VXPFIX_gen_bounce_out(float x)
{
    const float n = 7.5625, d = 2.75;
    if (x < 1.0 / d)
        return n * x * x;
    if (x < 2.0 / d) {
        x -= 1.5 / d;
        return n * x * x + 0.75;
    }
    if (x < 2.5 / d) {
        x -= 2.25 / d;
        return n * x * x + 0.9375;
    }
    x -= 2.625 / d;
    return n * x * x + 0.984375;
}

float VXPFIX_gen_ease(int id, float x)
{
    const float pi = 3.14159265;
    const float c1 = 1.70158, c2 = 2.5949094;
    x = clamp(x, 0.0, 1.0);
    float t = 2.0 * x;
    if (id == 1) return 1.0 - cos(x * pi / 2.0);
    if (id == 2) return sin(x * pi / 2.0);
    if (id == 3) return -(cos(pi * x) - 1.0) / 2.0;
    if (id == 4) return x * x;
    if (id == 5) return 1.0 - (1.0 - x) * (1.0 - x);
    if (id == 6) return t < 1.0 ? t * t / 2.0 : -((t - 1.0) * (t - 3.0) - 1.0) / 2.0;
    if (id == 7) return x * x * x;
    if (id == 8) return 1.0 - pow(1.0 - x, 3.0);
    if (id == 9) return x < 0.5 ? 4.0 * x * x * x : 1.0 - pow(-2.0 * x + 2.0, 3.0) / 2.0;
    if (id == 10) return x * x * x * x;
    if (id == 11) return 1.0 - pow(1.0 - x, 4.0);
    if (id == 12) return x < 0.5 ? 8.0 * x * x * x * x : 1.0 - pow(-2.0 * x + 2.0, 4.0) / 2.0;
    if (id == 13) return x * x * x * x * x;
    if (id == 14) return 1.0 - pow(1.0 - x, 5.0);
    if (id == 15) return x < 0.5 ? 16.0 * x * x * x * x * x : 1.0 - pow(-2.0 * x + 2.0, 5.0) / 2.0;
    if (id == 16) return x == 0.0 ? 0.0 : pow(2.0, 10.0 * x - 10.0);
    if (id == 17) return x == 1.0 ? 1.0 : 1.0 - pow(2.0, -10.0 * x);
    if (id == 18) {
        if (x == 0.0 || x == 1.0) return x;
        return t < 1.0 ? pow(2.0, 10.0 * (t - 1.0)) / 2.0 : (2.0 - pow(2.0, -10.0 * (t - 1.0))) / 2.0;
    }
    if (id == 19) return 1.0 - sqrt(max(1.0 - x * x, 0.0));
    if (id == 20) return sqrt(max(1.0 - (x - 1.0) * (x - 1.0), 0.0));
    if (id == 21) return t < 1.0 ? (1.0 - sqrt(max(1.0 - t * t, 0.0))) / 2.0
                                 : (sqrt(max(1.0 - (t - 2.0) * (t - 2.0), 0.0)) + 1.0) / 2.0;
    if (id == 22) return x * x * ((c1 + 1.0) * x - c1);
    if (id == 23) { float f = x - 1.0; return f * f * ((c1 + 1.0) * f + c1) + 1.0; }
    if (id == 24) {
        if (t < 1.0) return t * t * ((c2 + 1.0) * t - c2) / 2.0;
        float f = t - 2.0;
        return (f * f * ((c2 + 1.0) * f + c2) + 2.0) / 2.0;
    }
    if (id == 25) {
        if (x == 0.0 || x == 1.0) return x;
        return -pow(2.0, 10.0 * (x - 1.0)) * sin((x - 1.075) * 2.0 * pi / 0.3);
    }
    if (id == 26) {
        if (x == 0.0 || x == 1.0) return x;
        return pow(2.0, -10.0 * x) * sin((x - 0.075) * 2.0 * pi / 0.3) + 1.0;
    }
    if (id == 27) {
        if (x == 0.0 || x == 1.0) return x;
        float s = sin((t - 1.1125) * 2.0 * pi / 0.45);
        return t < 1.0 ? -pow(2.0, 10.0 * (t - 1.0)) * s / 2.0 : pow(2.0, -10.0 * (t - 1.0)) * s / 2.0 + 1.0;
    }
    if (id == 28) return 1.0 - VXPFIX_gen_bounce_out(1.0 - x);
    if (id == 29) return VXPFIX_gen_bounce_out(x);
    if (id == 30) return x < 0.5 ? (1.0 - VXPFIX_gen_bounce_out(1.0 - t)) / 2.0
                                 : (1.0 + VXPFIX_gen_bounce_out(t - 1.0)) / 2.0;
    return x;
}

// How far a shape has come in (0..1, eased) and how far it has gone out
// (1 shown .. 0 gone) at time t of a clip of the given duration; a duration
// of 0 (or below) shows the shape at once.
float VXPFIX_gen_enter(float t, float enterDuration)
{
    return enterDuration > 0.0 ? clamp(t / enterDuration, 0.0, 1.0) : 1.0;
}

float VXPFIX_gen_leave(float t, float clipDuration, float outDuration)
{
    if (outDuration <= 0.0 || clipDuration <= 0.0)
        return 1.0;
    return clamp((clipDuration - t) / outDuration, 0.0, 1.0);
}
