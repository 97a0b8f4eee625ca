// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Rippling cloth: the picture printed on a sheet billowing in the wind,
// with waves in two directions and soft folds lit from the top left. The
// sheet is u_rect_size (1..100) percent of the frame, centred, its folds
// growing away from the point (u_pos_x, u_pos_y) (0..1000 thousandths of
// the sheet's width and height); with u_vertical the waves run down the
// sheet. u_windy_intensity (0..100) sets how fast
// and choppy, u_amplitude (0..100) how deep the folds are. With u_animated
// the cloth moves over iTime (seconds). Around the sheet is transparent.
// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

vec4 VXPFIX_top_down(vec2 tc)
{
    float size = clamp(float(VXPFIX_u_rect_size), 1.0, 100.0) * 0.01;
    vec2 uv = (tc - 0.5) / size + 0.5;
    bool vertical = VXPFIX_u_vertical;
    vec2 anchor = clamp(vec2(float(VXPFIX_u_pos_x), float(VXPFIX_u_pos_y)), 0.0, 1000.0) * 0.001;
    float dist = length(uv - anchor);
    float wind = clamp(float(VXPFIX_u_windy_intensity), 0.0, 100.0) * 0.01;
    float depth = clamp(float(VXPFIX_u_amplitude), 0.0, 100.0) * 0.01;
    float t = VXPFIX_u_animated ? mod(VXPFIX_iTime, 1000.0) : 0.0;
    float speed = 1.5 + 4.0 * wind;
    vec2 q = vertical ? uv.yx : uv;
    float p1 = q.x * 7.0 - t * speed + q.y * 2.0;
    float p2 = q.x * 3.0 + q.y * 5.0 - t * speed * 0.6;
    float amp = (0.01 + 0.05 * depth) * (0.3 + 0.7 * clamp(dist * 1.5, 0.0, 1.0));
    float h = sin(p1) + 0.5 * sin(p2);
    vec2 grad = vec2(cos(p1) * 7.0 + 0.5 * cos(p2) * 3.0, cos(p1) * 2.0 + 0.5 * cos(p2) * 5.0) * amp;
    vec2 srcq = q + vec2(grad.x * 0.15, h * amp);
    vec2 src = vertical ? srcq.yx : srcq;
    vec4 c = VXPFIX_input_td(clamp(src, 0.0, 1.0));
    vec3 n = normalize(vec3(-(vertical ? grad.yx : grad), 0.35));
    float light = dot(n, normalize(vec3(-0.5, -0.6, 0.6)));
    c.rgb *= clamp(0.35 + light * 0.85, 0.4, 1.35);
    vec2 px = max(fwidth(src), vec2(1.0e-5));
    vec2 e = min(src, 1.0 - src) / px;
    float k = clamp(min(e.x, e.y) + 0.5, 0.0, 1.0);
    return c * k;
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
