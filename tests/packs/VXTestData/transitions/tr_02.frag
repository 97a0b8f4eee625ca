// transition 2
uniform float progress;

vec4 tr_02(vec4 a, vec4 b)
{
    return mix(a, b, pow(progress, 2.0));
}
