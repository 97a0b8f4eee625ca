// Digital date in seven-segment digits. u_date_format picks the order and
// separator (0 "YY-MM-DD", 1 "YY/MM/DD", 2 "YYYY-MM-DD", 3 "YYYY/MM/DD",
// 4 "MM-DD-YY", 5 "MM/DD/YY", 6 "MM-DD-YYYY", 7 "MM/DD/YYYY", 8 "DD-MM-YY",
// 9 "DD/MM/YY", 10 "DD-MM-YYYY", 11 "DD/MM/YYYY"; others as 2). A negative
// part shows dashes. iTime moves the flowing colour.
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"
#include "lib/digits.glsl"

// Appends the field (year, month or day) at n.
void VXPFIX_date_field(inout int codes[VXPFIX_DG_MAX], inout int n, int value, bool fourDigits)
{
    if (fourDigits) {
        int hi, lo;
        VXPFIX_dg_two(value < 0 ? -1 : value / 100, hi, lo);
        codes[n] = hi;
        codes[n + 1] = lo;
        n += 2;
    }
    VXPFIX_dg_two(value, codes[n], codes[n + 1]);
    n += 2;
}

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    int format = VXPFIX_u_date_format >= 0 && VXPFIX_u_date_format <= 11 ? VXPFIX_u_date_format : 2;
    int order = format / 4; // 0 year first, 1 month first, 2 day first
    bool longYear = (format % 4) >= 2;
    int separator = (format % 2) == 0 ? VXPFIX_DG_DASH : VXPFIX_DG_SLASH;
    int year = VXPFIX_u_Year < 0 ? -1 : VXPFIX_u_Year % 10000;
    int month = VXPFIX_u_Month < 0 || VXPFIX_u_Month > 99 ? -1 : VXPFIX_u_Month;
    int day = VXPFIX_u_Day < 0 || VXPFIX_u_Day > 99 ? -1 : VXPFIX_u_Day;
    int codes[VXPFIX_DG_MAX];
    for (int i = 0; i < VXPFIX_DG_MAX; ++i)
        codes[i] = VXPFIX_DG_SPACE;
    int n = 0;
    int fields[3] = order == 0 ? int[3](year, month, day) : (order == 1 ? int[3](month, day, year) : int[3](day, month, year));
    for (int f = 0; f < 3; ++f) {
        bool isYear = (order == 0 && f == 0) || (order != 0 && f == 2);
        VXPFIX_date_field(codes, n, fields[f], isYear && longYear);
        if (f < 2) {
            codes[n] = separator;
            n += 1;
        }
    }
    float size = clamp(VXPFIX_u_size, 0.0, 1000.0) / 100.0;
    float height = size * 0.16 * frame.y;
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    return VXPFIX_dg_paint(base, tc * frame, VXPFIX_u_center_pos * frame, height, codes, n, colour, 0,
                           VXPFIX_u_italic ? 0.2 : 0.0, 0.0, VXPFIX_iTime * 0.2, VXPFIX_u_flowing_color);
}
