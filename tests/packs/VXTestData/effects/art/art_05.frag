// art effect 5
uniform float strength_5;

vec4 art_05(vec4 c)
{
    return mix(c, c.bgra, strength_5 * 5.0 / 11.0);
}
