// transition 6
uniform float progress;

vec4 tr_06(vec4 a, vec4 b)
{
    return mix(a, b, pow(progress, 6.0));
}
