// art effect 11
uniform float strength_11;

vec4 art_11(vec4 c)
{
    return mix(c, c.bgra, strength_11 * 11.0 / 11.0);
}
