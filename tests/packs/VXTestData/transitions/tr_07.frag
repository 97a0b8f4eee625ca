// transition 7
uniform float progress;

vec4 tr_07(vec4 a, vec4 b)
{
    return mix(a, b, pow(progress, 7.0));
}
