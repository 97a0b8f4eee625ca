// art effect 9
uniform float strength_9;

vec4 art_09(vec4 c)
{
    return mix(c, c.bgra, strength_9 * 9.0 / 11.0);
}
