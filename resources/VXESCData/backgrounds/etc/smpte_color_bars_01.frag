// Colour bars. u_smpte_type: 0 (and any other) the classic studio pattern
// (seven 75 % bars, the reverse-blue row, and -I, white, +Q and the PLUGE
// steps below); 1 eight full-field 75 % bars (with black); 2 eight
// full-field 100 % bars. u_original_color 1 gives the levels as video
// (studio) code values, 16 black to 235 white; 0 the same levels on the
// full 0-255 range.
#include "lib/color.glsl"

// Level (0 black .. 1 white) as an 8-bit code, in the chosen range.
float VXPFIX_bars_code(float level, bool studio)
{
    return studio ? (16.0 + 219.0 * level) / 255.0 : level;
}

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    bool studio = VXPFIX_u_original_color;
    int type = VXPFIX_u_smpte_type >= 0 && VXPFIX_u_smpte_type <= 2 ? VXPFIX_u_smpte_type : 0;
    // Seven bars: grey, yellow, cyan, green, magenta, red, blue (rgb on/off).
    const vec3 bars[8] = vec3[8](vec3(1, 1, 1), vec3(1, 1, 0), vec3(0, 1, 1), vec3(0, 1, 0), vec3(1, 0, 1), vec3(1, 0, 0),
                                 vec3(0, 0, 1), vec3(0, 0, 0));
    vec3 level;
    if (type != 0) {
        int i = int(clamp(floor(tc.x * 8.0), 0.0, 7.0));
        level = bars[i] * (type == 1 ? 0.75 : 1.0);
    } else if (tc.y < 0.67) {
        int i = int(clamp(floor(tc.x * 7.0), 0.0, 6.0));
        level = bars[i] * 0.75;
    } else if (tc.y < 0.75) {
        // Reverse bars: blue, black, magenta, black, cyan, black, grey.
        const vec3 castle[7] = vec3[7](vec3(0, 0, 1), vec3(0), vec3(1, 0, 1), vec3(0), vec3(0, 1, 1), vec3(0), vec3(1, 1, 1));
        int i = int(clamp(floor(tc.x * 7.0), 0.0, 6.0));
        level = castle[i] * 0.75;
    } else {
        // -I, 100 % white, +Q, black, then the PLUGE (-4 %, 0, +4 %) and black.
        float x = tc.x * 7.0;
        if (x < 1.25)
            level = vec3(0.0, 0.1255, 0.2941); // -I: (0, 33, 76) on the studio scale
        else if (x < 2.5)
            level = vec3(1.0);
        else if (x < 3.75)
            level = vec3(0.1961, 0.0, 0.4157); // +Q: (50, 0, 106)
        else if (x < 5.0)
            level = vec3(0.0);
        else if (x < 5.0 + 1.0 / 3.0)
            level = vec3(-0.04);
        else if (x < 5.0 + 2.0 / 3.0)
            level = vec3(0.0);
        else if (x < 6.0)
            level = vec3(0.04);
        else
            level = vec3(0.0);
    }
    vec3 code = vec3(VXPFIX_bars_code(level.r, studio), VXPFIX_bars_code(level.g, studio), VXPFIX_bars_code(level.b, studio));
    return vec4(VXPFIX_srgb_to_linear(clamp(code, 0.0, 1.0)), 1.0);
}
