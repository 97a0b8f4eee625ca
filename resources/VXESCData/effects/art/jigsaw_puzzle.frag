// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Jigsaw puzzle: the picture cut into interlocking pieces. u_density
// (2..50) sets the number of pieces along the shorter side, u_angle
// (degrees) turns the cut, u_intensity (0..100) the depth of the bevel
// light and shadow along the cuts.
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

float VXPFIX_box(vec2 p, vec2 half_size)
{
    vec2 q = abs(p) - half_size;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0);
}

// Smooth union of two signed distances, rounding the joint over k.
float VXPFIX_smin(float a, float b, float k)
{
    float h = clamp(0.5 + 0.5 * (b - a) / k, 0.0, 1.0);
    return mix(b, a, h) - k * h * (1.0 - h);
}

// A knob in edge coordinates: along the edge from the knob's middle, and
// away from the edge line toward the side it sticks out to. A round head
// on a narrower neck, joined smoothly.
float VXPFIX_knob(float along, float away)
{
    float head = length(vec2(along, away - 0.22)) - 0.125;
    float neck = VXPFIX_box(vec2(along, away - 0.06), vec2(0.065, 0.09));
    return VXPFIX_smin(head, neck, 0.04);
}

// Distance (in puzzle tiles) from p to the cut around the piece of its
// cell: the cell's square with a knob on each edge, sticking out of it or
// into it by a hash of the edge shared by both neighbours.
float VXPFIX_cut(vec2 p)
{
    vec2 cell = floor(p);
    vec2 f = p - cell;
    float sd = VXPFIX_box(f - 0.5, vec2(0.5));
    for (int e = 0; e < 4; ++e) {
        bool vertical = e < 2;
        float side = float(e & 1); // 0 left/top, 1 right/bottom
        vec2 id = vertical ? vec2(cell.x + side, cell.y) : vec2(cell.x, cell.y + side);
        float s = VXPFIX_hash3(vec3(id, vertical ? 1.0 : 2.0)) < 0.5 ? -1.0 : 1.0;
        float jitter = (VXPFIX_hash3(vec3(id, vertical ? 3.0 : 4.0)) - 0.5) * 0.12;
        float along = (vertical ? f.y : f.x) - 0.5 - jitter;
        float across = (vertical ? f.x : f.y) - side; // the same for both cells of the edge
        float knob = VXPFIX_knob(along, across * s);
        // The knob belongs to the piece on its side of the edge.
        bool ours = (s > 0.0) == (side > 0.5);
        sd = ours ? VXPFIX_smin(sd, knob, 0.03) : -VXPFIX_smin(-sd, knob, 0.03);
    }
    return abs(sd);
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    vec2 unit = VXPFIX_unit(tc);
    float density = clamp(float(VXPFIX_u_density), 2.0, 50.0);
    float a = radians(mod(VXPFIX_u_angle, 360.0));
    vec2 px = (tc - 0.5) / unit; // pixels from the centre
    vec2 p = mat2(cos(a), sin(a), -sin(a), cos(a)) * px / (1080.0 / density) + 0.5 * density;
    float d = VXPFIX_cut(p);
    float pxSize = max(length(fwidth(p)) * 0.7071, 1.0e-5); // one output pixel in puzzle tiles
    // The cut is 2 pixels wide at a shorter side of 1080 (in tiles), smoothed
    // over an output pixel, so it keeps its share of the frame at any size.
    float w = 2.0 * density / 1080.0;
    float line = 1.0 - smoothstep(max(w - pxSize, 0.0), w + pxSize, d);
    float k = clamp(VXPFIX_u_intensity, 0.0, 100.0) * 0.01;
    // Bevel: the slope of the distance field lit from the top left.
    float bevel = 1.0 - smoothstep(0.0, 0.06, d);
    vec2 g = vec2(dFdx(d), dFdy(d));
    float lit = length(g) > 0.0 ? dot(normalize(g), normalize(vec2(1.0, 1.0))) : 0.0;
    vec3 s = VXPFIX_linear_to_srgb(c.rgb);
    s *= 1.0 + lit * bevel * k * 0.6;
    s = mix(s, s * 0.25, line * (0.5 + 0.5 * k));
    return vec4(VXPFIX_srgb_to_linear(clamp(s, 0.0, 1.0)), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
