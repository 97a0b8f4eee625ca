// art effect 3
uniform float strength_3;

vec4 art_03(vec4 c)
{
    return mix(c, c.bgra, strength_3 * 3.0 / 11.0);
}
