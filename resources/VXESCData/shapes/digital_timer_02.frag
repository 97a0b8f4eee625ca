// Countdown timer: from the start time (hours 0-99, minutes, seconds) down
// to zero over the clip time iTime, then held at zero; "HH:MM:SS" or, with
// u_show_millisecond, "HH:MM:SS.MS" (hundredths). Rounded segments on a
// dark rounded plate; the last ten seconds pulse.
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"
#include "lib/digits.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    bool valid = VXPFIX_u_Hour >= 0 && VXPFIX_u_Minute >= 0 && VXPFIX_u_Second >= 0;
    float start = float(VXPFIX_u_Hour % 100) * 3600.0 + float(VXPFIX_u_Minute % 60) * 60.0 + float(VXPFIX_u_Second % 60);
    float t = max(start - clamp(VXPFIX_iTime, 0.0, 1.0e7), 0.0);
    // Shown rounded up to the hundredth, so the display reaches 0 exactly at the end.
    float shown = ceil(t * 100.0 - 1.0e-3) / 100.0;
    int codes[VXPFIX_DG_MAX];
    for (int i = 0; i < VXPFIX_DG_MAX; ++i)
        codes[i] = VXPFIX_DG_SPACE;
    int whole = VXPFIX_u_show_millisecond ? int(floor(shown)) : int(ceil(t - 1.0e-3));
    VXPFIX_dg_two(valid ? whole / 3600 : -1, codes[0], codes[1]);
    codes[2] = VXPFIX_DG_COLON;
    VXPFIX_dg_two(valid ? (whole / 60) % 60 : -1, codes[3], codes[4]);
    codes[5] = VXPFIX_DG_COLON;
    VXPFIX_dg_two(valid ? whole % 60 : -1, codes[6], codes[7]);
    int n = 8;
    if (VXPFIX_u_show_millisecond) {
        codes[8] = VXPFIX_DG_DOT;
        VXPFIX_dg_two(valid ? int(floor(fract(shown) * 100.0 + 0.5)) % 100 : -1, codes[9], codes[10]);
        n = 11;
    }
    float size = clamp(VXPFIX_u_size, 0.0, 1000.0) / 100.0;
    float height = size * 0.16 * frame.y;
    vec2 px = tc * frame;
    vec2 centre = VXPFIX_u_center_pos * frame;
    // The plate behind the digits.
    float width = VXPFIX_dg_width(codes, n) * height;
    vec2 halfPlate = vec2(width * 0.5 + height * 0.3, height * 0.78);
    float plate = VXPFIX_gen_sd_round_box(px - centre, halfPlate, vec4(height * 0.3));
    vec4 result = mix(base, vec4(vec3(0.0), 1.0), 0.55 * VXPFIX_gen_cover(plate));
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    float pulse = valid && t < 10.0 && t > 0.0 ? 0.75 + 0.25 * cos(6.2831853 * fract(t)) : 1.0;
    return VXPFIX_dg_paint(result, px, centre, height, codes, n, colour * pulse, 1,
                           VXPFIX_u_italic ? 0.2 : 0.0, 0.0, VXPFIX_iTime * 0.2, VXPFIX_u_flowing_color);
}
