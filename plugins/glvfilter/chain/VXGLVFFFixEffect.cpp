/*
 * Supplies the shader line that mirrors tc.y to 1 - tc.y: 0.25 reads 0.75, and x stays.
 */
#include "VXGLVFFFixEffect.h"

#include "VXGLVFSourceText.h"

const std::string* CVXGLVFFFixEffect::GetShaderSource(std::string& key)
{
    std::string* source = VXGLVF_BeginSource(*this, key, "CVXGLVFFFixEffect");
    if (source && m_nMode == kFlipVertical)
        *source = "vec4 FUNCNAME(vec2 tc) { tc.y = 1.0 - tc.y; return INPUT(tc); }\n";
    return source;
}
