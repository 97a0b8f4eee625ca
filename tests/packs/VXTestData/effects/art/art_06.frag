// art effect 6
uniform float strength_6;

vec4 art_06(vec4 c)
{
    return mix(c, c.bgra, strength_6 * 6.0 / 11.0);
}
