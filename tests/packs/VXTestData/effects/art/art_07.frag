// art effect 7
uniform float strength_7;

vec4 art_07(vec4 c)
{
    return mix(c, c.bgra, strength_7 * 7.0 / 11.0);
}
