// Checkerboard fade: in the first u_enter_effect_duration seconds the picture
// appears square by square (u_size pixels at 1080 lines) in a scattered
// order, and in the last u_out_effect_duration seconds of u_duration it goes
// again the same way; with u_fade each square fades rather than pops.
// Between the two windows the picture is unchanged. Squares not yet shown
// are transparent: coverage multiplies all four channels.
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    // Geometry runs top down: tc.y grows upward in the chain.
    vec2 st = vec2(tc.x, 1.0 - tc.y);
    float t = VXPFIX_iTime;
    float enter = clamp(VXPFIX_u_enter_effect_duration, 0.0, 3600.0);
    float leave = clamp(VXPFIX_u_out_effect_duration, 0.0, 3600.0);
    float duration = clamp(VXPFIX_u_duration, 0.0, 360000.0);
    float pin = enter > 0.0 ? clamp(t / enter, 0.0, 1.0) : 1.0;
    float pout = leave > 0.0 ? clamp((duration - t) / leave, 0.0, 1.0) : 1.0;
    if (pin >= 1.0 && pout >= 1.0)
        return c;
    vec2 pxStep = max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    vec2 r = VXPFIX_u_resolution;
    vec2 size = (r.x >= 1.0 && r.y >= 1.0 && r.x < 65536.0 && r.y < 65536.0) ? r : 1.0 / pxStep;
    float cell = max(clamp(float(VXPFIX_u_size), 1.0, 2000.0) * min(size.x, size.y) / 1080.0, 2.0);
    float span = VXPFIX_u_fade ? 0.35 : 0.02;
    float p = min(pin, pout);
    // The pixel's square of area against the squares it overlaps (at most
    // four, a square being two pixels or more): exact box anti-aliasing.
    vec2 lo = st * size - 0.5;
    vec2 idLo = floor(lo / cell), idHi = floor((lo + 1.0) / cell);
    vec2 w = mix(vec2(1.0), clamp(idHi * cell - lo, 0.0, 1.0), vec2(notEqual(idLo, idHi)));
    float shown = 0.0;
    for (int k = 0; k < 4; ++k) {
        vec2 pick = vec2(float(k & 1), float(k >> 1));
        vec2 id = mix(idLo, idHi, pick);
        vec2 share = mix(w, 1.0 - w, pick);
        // Every square's moment: scattered, with the two colours of the
        // board a half step apart so the checker pattern shows while it builds.
        float parity = mod(id.x + id.y, 2.0);
        float order = (VXPFIX_hash2(id) + parity) * 0.5;
        shown += clamp((p * (1.0 + span) - order) / span, 0.0, 1.0) * share.x * share.y;
    }
    return c * shown;
}
