// Analog clock in the square box at (u_pos_x, u_pos_y) of u_size frame
// heights: a face (u_color5) with a rim and twelve hour marks (u_color4),
// left out but the marks when u_transparency; hour, minute and second hands
// in u_color1, u_color2 and u_color3 (the second hand only with
// u_show_seconds_hand). The time is the given one advanced by iTime seconds;
// a time the service could not read (any part negative) shows no hands.
#include "lib/color.glsl"
#include "lib/shapes2d.glsl"

// A tapered hand from the centre (with a short tail) towards angle a.
float VXPFIX_clock_hand(vec2 p, float a, float len, float width)
{
    vec2 dir = vec2(sin(a), -cos(a));
    float d = VXPFIX_gen_sd_segment(p, -dir * len * 0.15, dir * len);
    float along = clamp(dot(p, dir) / max(len, 1.0e-3), 0.0, 1.0);
    return d - width * mix(1.0, 0.55, along);
}

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 frame = VXPFIX_gen_frame(VXPFIX_u_resolution, tc);
    float radius = clamp(VXPFIX_u_size, 0.0, 10.0) * frame.y * 0.5;
    vec2 centre = vec2(VXPFIX_u_pos_x, VXPFIX_u_pos_y) * frame + radius;
    vec2 p = tc * frame - centre;
    float r = length(p);
    vec3 hourColour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    vec3 minuteColour = VXPFIX_srgb_to_linear(VXPFIX_u_color2.rgb);
    vec3 secondColour = VXPFIX_srgb_to_linear(VXPFIX_u_color3.rgb);
    vec3 markColour = VXPFIX_srgb_to_linear(VXPFIX_u_color4.rgb);
    vec3 faceColour = VXPFIX_srgb_to_linear(VXPFIX_u_color5.rgb);
    vec4 result = base;
    if (!VXPFIX_u_transparency) {
        result = VXPFIX_gen_over(result, faceColour, VXPFIX_gen_cover(r - radius));
        result = VXPFIX_gen_over(result, markColour, VXPFIX_gen_band(r - radius * 0.965, radius * 0.035));
    }
    // Marks: long ones at the hours, dots at the minutes.
    float turn = VXPFIX_gen_turn(p);
    float hourK = floor(turn * 12.0 + 0.5);
    float ha = hourK / 12.0 * 6.2831853;
    vec2 hd = vec2(sin(ha), -cos(ha));
    float longMark = mod(hourK, 3.0) < 0.5 ? 0.16 : 0.1;
    float mark = VXPFIX_gen_sd_segment(p, hd * radius * (0.86 - longMark), hd * radius * 0.86) - radius * 0.022;
    float minuteK = floor(turn * 60.0 + 0.5);
    float ma = minuteK / 60.0 * 6.2831853;
    float dotMark = length(p - radius * 0.84 * vec2(sin(ma), -cos(ma))) - radius * 0.012;
    // A soft shadow under marks and hands keeps them readable on any face or picture.
    float shadowWidth = radius * 0.03;
    result = mix(result, vec4(vec3(0.0), 1.0), 0.3 * (1.0 - smoothstep(0.0, shadowWidth, min(mark, dotMark))));
    result = VXPFIX_gen_over(result, markColour, VXPFIX_gen_cover(min(mark, dotMark)));
    if (VXPFIX_u_Hour < 0 || VXPFIX_u_Minute < 0 || VXPFIX_u_Seconds < 0)
        return result;
    float start = float(VXPFIX_u_Hour % 24) * 3600.0 + float(VXPFIX_u_Minute % 60) * 60.0 + float(VXPFIX_u_Seconds % 60);
    float now = mod(start + floor(clamp(VXPFIX_iTime, -1.0e7, 1.0e7)), 43200.0);
    float hourA = now / 43200.0 * 6.2831853;
    float minuteA = mod(now, 3600.0) / 3600.0 * 6.2831853;
    float secondA = floor(mod(now, 60.0)) / 60.0 * 6.2831853;
    float hourHand = VXPFIX_clock_hand(p, hourA, radius * 0.5, radius * 0.045);
    float minuteHand = VXPFIX_clock_hand(p, minuteA, radius * 0.74, radius * 0.032);
    float secondHand = VXPFIX_u_show_seconds_hand ? VXPFIX_clock_hand(p, secondA, radius * 0.82, radius * 0.013) : 1.0e6;
    vec2 drop = vec2(radius * 0.02, radius * 0.03);
    float shadow = min(min(VXPFIX_clock_hand(p - drop, hourA, radius * 0.5, radius * 0.045),
                           VXPFIX_clock_hand(p - drop, minuteA, radius * 0.74, radius * 0.032)),
                       VXPFIX_u_show_seconds_hand ? VXPFIX_clock_hand(p - drop, secondA, radius * 0.82, radius * 0.013) : 1.0e6);
    result = mix(result, vec4(vec3(0.0), 1.0), 0.3 * (1.0 - smoothstep(0.0, shadowWidth, shadow)));
    result = VXPFIX_gen_over(result, hourColour, VXPFIX_gen_cover(hourHand));
    result = VXPFIX_gen_over(result, minuteColour, VXPFIX_gen_cover(minuteHand));
    result = VXPFIX_gen_over(result, secondColour, VXPFIX_gen_cover(secondHand));
    vec3 capColour = VXPFIX_u_show_seconds_hand ? secondColour : minuteColour;
    return VXPFIX_gen_over(result, capColour, VXPFIX_gen_cover(r - radius * 0.055));
}
