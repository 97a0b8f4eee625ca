// Colour checker: the 24 patches of the classic 6 x 4 colour rendition
// chart at their published sRGB values, on black, u_line_thickness design
// pixels apart (0-200).
#include "lib/color.glsl"

vec4 FUNCNAME(vec2 tcUp)
{
    // The chain's coordinates run up the picture; this lays it out top down.
    vec2 tc = vec2(tcUp.x, 1.0 - tcUp.y);
    vec4 base = INPUT(tcUp);
    vec2 res = VXPFIX_u_resolution.x >= 1.0 && VXPFIX_u_resolution.y >= 1.0 ? VXPFIX_u_resolution : vec2(1920.0, 1080.0);
    vec2 px = tc * res;
    float unit = min(res.x, res.y) / 1080.0;
    float gap = clamp(float(VXPFIX_u_line_thickness), 0.0, 200.0) * unit;
    // The chart keeps its 3:2 patch grid, centred, with a margin of one gap.
    vec2 cells = vec2(6.0, 4.0);
    float cell = min((res.x - gap) / cells.x, (res.y - gap) / cells.y);
    vec2 origin = (res - cells * cell) * 0.5;
    vec2 q = (px - origin) / cell;
    ivec2 idx = ivec2(floor(q));
    if (idx.x < 0 || idx.y < 0 || idx.x > 5 || idx.y > 3)
        return vec4(vec3(0.0), 1.0);
    vec2 f = (q - vec2(idx)) * cell; // pixels within the cell
    float inset = gap * 0.5;
    vec2 edge = min(f - inset, cell - inset - f);
    float cover = clamp(min(edge.x, edge.y) + 0.5, 0.0, 1.0);
    const vec3 patches[24] = vec3[24](
        vec3(115, 82, 68), vec3(194, 150, 130), vec3(98, 122, 157), vec3(87, 108, 67), vec3(133, 128, 177), vec3(103, 189, 170),
        vec3(214, 126, 44), vec3(80, 91, 166), vec3(193, 90, 99), vec3(94, 60, 108), vec3(157, 188, 64), vec3(224, 163, 46),
        vec3(56, 61, 150), vec3(70, 148, 73), vec3(175, 54, 60), vec3(231, 199, 31), vec3(187, 86, 149), vec3(8, 133, 161),
        vec3(243, 243, 242), vec3(200, 200, 200), vec3(160, 160, 160), vec3(122, 122, 121), vec3(85, 85, 85), vec3(52, 52, 52));
    vec3 c = VXPFIX_srgb_to_linear(patches[idx.y * 6 + idx.x] / 255.0);
    return vec4(c * cover, 1.0);
}
