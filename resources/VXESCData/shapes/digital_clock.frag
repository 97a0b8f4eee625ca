// Digital clock: HH:MM:SS in seven-segment digits with faintly lit unused
// segments, advanced by iTime whole seconds from the given time; 12-hour
// display (1-12) unless u_24Hour. A time the service could not read (any
// part negative) shows dashes.
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"
#include "lib/digits.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    int codes[VXPFIX_DG_MAX];
    for (int i = 0; i < VXPFIX_DG_MAX; ++i)
        codes[i] = VXPFIX_DG_SPACE;
    int h = -1, m = -1, s = -1;
    if (VXPFIX_u_Hour >= 0 && VXPFIX_u_Minute >= 0 && VXPFIX_u_Second >= 0) {
        float start = float(VXPFIX_u_Hour % 24) * 3600.0 + float(VXPFIX_u_Minute % 60) * 60.0 + float(VXPFIX_u_Second % 60);
        float now = mod(start + floor(clamp(VXPFIX_iTime, -1.0e7, 1.0e7)), 86400.0);
        h = int(now / 3600.0);
        m = int(mod(now, 3600.0) / 60.0);
        s = int(mod(now, 60.0));
        if (!VXPFIX_u_24Hour) {
            h = h % 12;
            h = h == 0 ? 12 : h;
        }
    }
    VXPFIX_dg_two(h, codes[0], codes[1]);
    codes[2] = VXPFIX_DG_COLON;
    VXPFIX_dg_two(m, codes[3], codes[4]);
    codes[5] = VXPFIX_DG_COLON;
    VXPFIX_dg_two(s, codes[6], codes[7]);
    float size = clamp(VXPFIX_u_size, 0.0, 1000.0) / 100.0;
    float height = size * 0.2133 * frame.y;
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    return VXPFIX_dg_paint(base, tc * frame, VXPFIX_u_center_pos * frame, height, codes, 8, colour, 0,
                           VXPFIX_u_italic ? 0.2 : 0.0, 0.1, VXPFIX_iTime * 0.05, VXPFIX_u_flowing_color);
}
