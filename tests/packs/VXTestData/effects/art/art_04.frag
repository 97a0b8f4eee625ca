// art effect 4
uniform float strength_4;

vec4 art_04(vec4 c)
{
    return mix(c, c.bgra, strength_4 * 4.0 / 11.0);
}
