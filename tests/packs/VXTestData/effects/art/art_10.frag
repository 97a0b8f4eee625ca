// art effect 10
uniform float strength_10;

vec4 art_10(vec4 c)
{
    return mix(c, c.bgra, strength_10 * 10.0 / 11.0);
}
