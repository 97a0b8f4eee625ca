#include "lib/ease.glsl"

// Flip roll: over its first u_enter_effect_duration seconds the clip rolls
// into place like a slipping vertical hold, through u_slide_amount frames
// (1-20) of copies of itself. u_roll_type 0 rolls up, 1 down, 2 left,
// 3 right (others 1). u_mirror mirrors every other copy, u_use_blur blurs
// along the motion, u_bounce lands with a bounce, u_repeat keeps rolling
// for the whole clip (u_duration seconds), landing as it ends. Otherwise the
// input is unchanged after the roll.
vec4 VXPFIX_copy(vec2 uv, bool mirror)
{
    vec2 cell = floor(uv);
    vec2 f = fract(uv);
    if (mirror) {
        if (mod(cell.x, 2.0) > 0.5)
            f.x = 1.0 - f.x;
        if (mod(cell.y, 2.0) > 0.5)
            f.y = 1.0 - f.y;
    }
    return INPUT(f);
}

vec4 FUNCNAME(vec2 tc)
{
    int type = VXPFIX_u_roll_type;
    if (type < 0 || type > 3)
        type = 1;
    float amount = clamp(float(VXPFIX_u_slide_amount), 1.0, 20.0);
    float duration = max(VXPFIX_u_enter_effect_duration, 1.0e-3);
    float t = VXPFIX_iTime / duration;
    float offset;
    float speed;
    if (VXPFIX_u_repeat) {
        // Rolling all along, landing as the clip ends.
        if (!(VXPFIX_iTime < VXPFIX_u_duration))
            return INPUT(tc);
        offset = fract((VXPFIX_u_duration - VXPFIX_iTime) / duration) * amount;
        speed = amount / duration;
    } else {
        if (!(t < 1.0) || t < 0.0)
            return INPUT(tc);
        float k = clamp(t, 0.0, 1.0);
        int curve = VXPFIX_u_bounce ? 29 : 8;
        offset = amount * (1.0 - VXPFIX_ease(curve, k));
        float k2 = min(k + 0.01, 1.0);
        speed = amount * (VXPFIX_ease(curve, k2) - VXPFIX_ease(curve, k)) / max(k2 - k, 1.0e-3) / duration;
    }
    vec2 axis = type == 0 ? vec2(0.0, -1.0) : type == 1 ? vec2(0.0, 1.0) : type == 2 ? vec2(1.0, 0.0) : vec2(-1.0, 0.0);
    // Blur over the distance travelled in about 1/50 s.
    float blur = VXPFIX_u_use_blur ? min(abs(speed) / 50.0, 0.5) : 0.0;
    // Taps shifted by a per-pixel fraction (interleaved gradient noise), so
    // that the blur shows fine grain rather than ghosted copies.
    float jitter = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    vec4 sum = vec4(0.0);
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        float f = offset + blur * ((float(i) + jitter) / float(n) - 0.5);
        sum += VXPFIX_copy(tc + axis * f, VXPFIX_u_mirror);
    }
    return sum / float(n);
}
