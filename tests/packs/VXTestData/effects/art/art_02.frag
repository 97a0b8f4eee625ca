// art effect 2
uniform float strength_2;

vec4 art_02(vec4 c)
{
    return mix(c, c.bgra, strength_2 * 2.0 / 11.0);
}
