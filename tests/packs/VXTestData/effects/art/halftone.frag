uniform float dot_size;

vec4 halftone(vec2 uv)
{
    vec2 cell = fract(uv / dot_size) - 0.5;
    return vec4(vec3(step(length(cell), 0.35)), 1.0);
}
