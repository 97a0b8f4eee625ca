// transition 5
uniform float progress;

vec4 tr_05(vec4 a, vec4 b)
{
    return mix(a, b, pow(progress, 5.0));
}
