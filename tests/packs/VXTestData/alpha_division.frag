vec4 alpha_division(vec4 c)
{
    return c.a > 0.0 ? vec4(c.rgb / c.a, c.a) : c;
}
