// transition 1
uniform float progress;

vec4 tr_01(vec4 a, vec4 b)
{
    return mix(a, b, pow(progress, 1.0));
}
