// 4-colour mesh gradient: each colour glows from its centre (u_centerK_x,
// u_centerK_y, thousandths of the frame), solid within u_radiusK and fading
// over u_featherK (percent of the frame height); where the glows meet the
// colours blend smoothly, nearer and stronger ones winning.
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 res = VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0 ? VXPFIX_u_resolution : vec2(1920.0, 1080.0);
    vec2 aspect = clamp(vec2(res.x / res.y, 1.0), vec2(0.01, 1.0), vec2(100.0, 1.0));
    vec2 centres[4] = vec2[4](vec2(float(VXPFIX_u_center1_x), float(VXPFIX_u_center1_y)), vec2(float(VXPFIX_u_center2_x), float(VXPFIX_u_center2_y)), vec2(float(VXPFIX_u_center3_x), float(VXPFIX_u_center3_y)), vec2(float(VXPFIX_u_center4_x), float(VXPFIX_u_center4_y)));
    float radii[4] = float[4](float(VXPFIX_u_radius1), float(VXPFIX_u_radius2), float(VXPFIX_u_radius3), float(VXPFIX_u_radius4));
    float feathers[4] = float[4](float(VXPFIX_u_feather1), float(VXPFIX_u_feather2), float(VXPFIX_u_feather3), float(VXPFIX_u_feather4));
    vec3 colours[4] = vec3[4](VXPFIX_u_color1.rgb, VXPFIX_u_color2.rgb, VXPFIX_u_color3.rgb, VXPFIX_u_color4.rgb);
    float score[4];
    float best = -1.0e9;
    for (int i = 0; i < 4; ++i) {
        vec2 c = clamp(centres[i], -5000.0, 5000.0) / 1000.0;
        float d = length((tc - c) * aspect);
        float r = clamp(radii[i], 0.0, 1000.0) / 100.0;
        float f = clamp(feathers[i], 1.0, 1000.0) / 100.0;
        // Log-weights: 0 inside the radius, falling by one per feather * 0.35.
        score[i] = -max(d - r, 0.0) / (f * 0.35);
        best = max(best, score[i]);
    }
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (int i = 0; i < 4; ++i) {
        float w = exp(score[i] - best);
        sum += colours[i] * w;
        total += w;
    }
    return vec4(VXPFIX_srgb_to_linear(sum / total), 1.0);
}
