// transition 4
uniform float progress;

vec4 tr_04(vec4 a, vec4 b)
{
    return mix(a, b, pow(progress, 4.0));
}
