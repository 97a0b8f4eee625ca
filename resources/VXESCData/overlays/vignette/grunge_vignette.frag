// Grunge vignette: a rough, worn border in Color1 whose shape comes from
// the chosen grunge picture (its brightness: black in the clear middle,
// white at the battered edges). u_threshold (0-100) eats the border back
// toward the frame's edges; u_softness (0-100) turns its crisp, broken edge
// into a soft one.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    // Pictures are stored top row first; tc.y grows upward in the chain.
    // Read a little zoomed in, so the picture's battered band partly falls
    // beyond the frame and the border stays a frame, not a mat.
    vec4 g = tex2D(VXPFIX_Tex1, 0.5 + (vec2(tc.x, 1.0 - tc.y) - 0.5) * 0.88);
    float m = dot(g.rgb, vec3(0.2126, 0.7152, 0.0722)) * g.a;
    float threshold = clamp(float(VXPFIX_u_threshold), 0.0, 100.0) / 100.0;
    float softness = clamp(float(VXPFIX_u_softness), 0.0, 100.0) / 100.0;
    // The cut sits at 0.6 of the picture's (linear) grey at threshold 0 and
    // moves toward its white as the threshold rises; softness widens it.
    float centre = mix(0.6, 0.98, threshold);
    float width = mix(0.03, 0.45, softness);
    float coverage = smoothstep(centre - width, centre + width, m);
    vec3 colour = VXPFIX_srgb_to_linear(VXPFIX_u_color1.rgb);
    return vec4(mix(c.rgb, colour * c.a, coverage), c.a);
}
