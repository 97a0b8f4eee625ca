// Written top down (y = 0 the picture's top row); the chain's coordinates
// grow upward, so FUNCNAME below flips y once and input reads flip back.
#define VXPFIX_input_td(p) INPUT(vec2((p).x, 1.0 - (p).y))

// Bump mapping with a grunge picture (Tex1): the picture's brightness is
// read as a height field, stretched over the frame and turned by u_angle
// (degrees), and lit by a point light above the frame at (u_light_pos_x,
// u_light_pos_y) in percent of the frame. The relief (u_intensity 0..100)
// shades the input; flat areas keep their brightness.
#include "lib/color.glsl"

// One pixel at a shorter side of 1080, in texture coordinates (from
// u_resolution, or from the derivatives of tc when it is 0 x 0).
vec2 VXPFIX_unit(vec2 tc)
{
    vec2 size = VXPFIX_u_resolution;
    if (!(min(size.x, size.y) >= 1.0))
        size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    return vec2(min(size.x, size.y) / 1080.0) / size;
}

float VXPFIX_height(vec2 p)
{
    return dot(tex2D(VXPFIX_Tex1, p).rgb, vec3(0.2126, 0.7152, 0.0722));
}

vec4 VXPFIX_top_down(vec2 tc)
{
    vec4 c = VXPFIX_input_td(tc);
    float k = clamp(float(VXPFIX_u_intensity), 0.0, 100.0) * 0.01;
    if (k <= 0.0)
        return c;
    vec2 unit = VXPFIX_unit(tc);
    vec2 aspect = unit.y / unit;
    float a = radians(mod(float(VXPFIX_u_angle), 360.0));
    mat2 rot = mat2(cos(a), sin(a), -sin(a), cos(a));
    vec2 p = rot * ((tc - 0.5) * aspect) / aspect + 0.5;
    vec2 texel = 1.5 / vec2(textureSize(VXPFIX_Tex1, 0));
    float hx = VXPFIX_height(p + vec2(texel.x, 0.0)) - VXPFIX_height(p - vec2(texel.x, 0.0));
    float hy = VXPFIX_height(p + vec2(0.0, texel.y)) - VXPFIX_height(p - vec2(0.0, texel.y));
    vec3 n = normalize(vec3(-hx * 6.0 * k, -hy * 6.0 * k, 1.0));
    vec2 light = clamp(vec2(float(VXPFIX_u_light_pos_x), float(VXPFIX_u_light_pos_y)), 0.0, 100.0) * 0.01;
    vec3 l = normalize(vec3((light - tc) * aspect / max(aspect.x, aspect.y), 0.6));
    float shade = dot(n, l) / l.z;
    float h = VXPFIX_height(p);
    // Where the picture is missing (no coverage) the input stays as it is.
    float cover = tex2D(VXPFIX_Tex1, p).a;
    float gain = clamp(shade, 0.0, 2.0) * mix(1.0, 0.75 + 0.5 * h, k);
    return vec4(c.rgb * mix(1.0, gain, cover), c.a);
}

vec4 FUNCNAME(vec2 tc)
{
    return VXPFIX_top_down(vec2(tc.x, 1.0 - tc.y));
}
