// art effect 8
uniform float strength_8;

vec4 art_08(vec4 c)
{
    return mix(c, c.bgra, strength_8 * 8.0 / 11.0);
}
