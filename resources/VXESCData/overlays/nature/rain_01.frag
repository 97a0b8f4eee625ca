// Rain: three layers of falling streaks (far, mid and near, the near ones
// longer, brighter and faster), u_rain_amount percent of them shown, slanted
// by u_angle degrees. With u_fog a cool haze of u_fog_intensity percent
// greys the picture; with u_lightning a flash lights it every
// u_lightning_interval seconds. Smooth in iTime apart from the flashes.
#include "lib/noise.glsl"

vec4 FUNCNAME(vec2 tc)
{
    vec4 c = INPUT(tc);
    vec2 size = 1.0 / max(vec2(abs(dFdx(tc.x)), abs(dFdy(tc.y))), vec2(1.0e-6));
    float aspect = size.x / size.y;
    vec2 p = vec2((tc.x - 0.5) * aspect, 1.0 - tc.y);
    float a = radians(clamp(float(VXPFIX_u_angle), -60.0, 60.0));
    p = mat2(cos(a), -sin(a), sin(a), cos(a)) * p;
    float amount = clamp(float(VXPFIX_u_rain_amount), 0.0, 100.0) / 100.0;
    float t = VXPFIX_iTime;
    float rain = 0.0;
    for (int layer = 0; layer < 3; ++layer) {
        float fl = float(layer);
        float columns = mix(160.0, 60.0, fl / 2.0);
        float speed = mix(0.5, 1.0, fl / 2.0);
        float len = mix(0.04, 0.12, fl / 2.0);
        float x = p.x * columns;
        float id = floor(x);
        float f = fract(x) - 0.5;
        float seed = VXPFIX_hash1(id * 3.0 + fl * 101.0);
        if (seed > amount * 0.7)
            continue;
        float y = fract(p.y / (len * 4.0) - t * speed / (len * 4.0) + VXPFIX_hash1(id * 3.0 + fl * 101.0 + 1.0));
        float streak = smoothstep(0.5, 0.85, y) * (1.0 - smoothstep(0.88, 1.0, y));
        float px = max(fwidth(x), 1.0e-4);
        float thin = clamp((0.06 + 0.04 * fl - abs(f)) / px + 0.5, 0.0, 1.0);
        rain += streak * thin * mix(0.25, 0.55, fl / 2.0);
    }
    vec3 rgb = c.rgb;
    if (VXPFIX_u_fog) {
        float fog = clamp(float(VXPFIX_u_fog_intensity), 0.0, 100.0) / 100.0 * 0.45;
        vec3 haze = vec3(0.45, 0.5, 0.55) * c.a;
        rgb = mix(rgb, haze, fog * (0.6 + 0.4 * tc.y));
    }
    float flash = 0.0;
    if (VXPFIX_u_lightning) {
        float interval = max(float(VXPFIX_u_lightning_interval), 0.5);
        float since = mod(t, interval);
        flash = exp(-since * 9.0) * (0.7 + 0.3 * step(0.12, since) * exp(-(since - 0.12) * 20.0)) * step(0.0, t);
    }
    rgb = rgb + vec3(0.75, 0.8, 0.85) * rain * c.a * (1.0 - 0.5 * clamp(rgb, 0.0, 1.0));
    rgb = mix(rgb, rgb * 1.8 + 0.25 * c.a, flash * 0.6);
    return vec4(rgb, c.a);
}
