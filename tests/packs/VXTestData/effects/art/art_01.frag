// art effect 1
uniform float strength_1;

vec4 art_01(vec4 c)
{
    return mix(c, c.bgra, strength_1 * 1.0 / 11.0);
}
