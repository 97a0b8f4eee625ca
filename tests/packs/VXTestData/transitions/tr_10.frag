// transition 10
uniform float progress;

vec4 tr_10(vec4 a, vec4 b)
{
    return mix(a, b, pow(progress, 10.0));
}
