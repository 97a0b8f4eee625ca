// Signed 2-D distances (negative inside) of shapes centred on the origin, and
// the anti-aliased coverage of a distance. Lengths are in the caller's units;
// y points up in the shapes that have a top (heart, star).

float VXPFIX_sdf_circle(vec2 p, float r)
{
    return length(p) - r;
}

// Axis-aligned box of half-size b.
float VXPFIX_sdf_box(vec2 p, vec2 b)
{
    vec2 q = abs(p) - b;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0);
}

// Ellipse of half-axes r (close to the true distance near the outline, which
// is all anti-aliasing needs).
float VXPFIX_sdf_ellipse(vec2 p, vec2 r)
{
    r = max(r, vec2(1.0e-6));
    float k0 = length(p / r);
    float k1 = length(p / (r * r));
    if (k1 < 1.0e-6)
        return -min(r.x, r.y);
    return k0 * (k0 - 1.0) / k1;
}

// Rhombus with half-diagonals b: distance to the nearest side's line (exact
// away from the corners).
float VXPFIX_sdf_diamond(vec2 p, vec2 b)
{
    b = max(b, vec2(1.0e-6));
    vec2 q = abs(p);
    return (q.x * b.y + q.y * b.x - b.x * b.y) / length(b);
}

// Heart of about 2 s wide and 1.83 s tall, point down: a square turned by 45
// degrees with two circles on its upper sides.
float VXPFIX_sdf_heart(vec2 p, float s)
{
    float h = s / 1.7071068;
    float a = h * 1.4142136;
    p.y += 0.1464466 * h;
    vec2 q = vec2(p.x + p.y, p.y - p.x) * 0.70710678;
    float square = VXPFIX_sdf_box(q, vec2(h));
    float left = length(p - vec2(-a * 0.5, a * 0.5)) - h;
    float right = length(p - vec2(a * 0.5, a * 0.5)) - h;
    return min(square, min(left, right));
}

// Star of n points (3 or more) with outer radius r and inner radius ri, a
// point straight up.
float VXPFIX_sdf_star(vec2 p, int n, float r, float ri)
{
    float count = float(max(n, 3));
    float sector = 6.2831853 / count;
    float angle = atan(p.x, p.y);
    angle = abs(mod(angle + sector * 0.5, sector) - sector * 0.5);
    vec2 q = length(p) * vec2(cos(angle), sin(angle));
    vec2 a = vec2(r, 0.0);
    vec2 b = ri * vec2(cos(sector * 0.5), sin(sector * 0.5));
    vec2 e = b - a;
    vec2 w = q - a;
    float t = clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
    float d = length(w - e * t);
    return (w.x * e.y - w.y * e.x) < 0.0 ? -d : d;
}

// Coverage of a shape at signed distance d, ramping over a width of aa (about
// one pixel in the same units): 1 inside, 0 outside.
float VXPFIX_sdf_fill(float d, float aa)
{
    return clamp(0.5 - d / max(aa, 1.0e-6), 0.0, 1.0);
}
