// transition 12
uniform float progress;

vec4 tr_12(vec4 a, vec4 b)
{
    return mix(a, b, pow(progress, 12.0));
}
