/*
 * Builds the shader text of a pass-through node from the shared identity core, answering null if
 * either building step fails.
 */
#include "VXGLVFComputeEffect.h"

#include "VXGLVFShaderLib.h"
#include "VXGLVFSourceText.h"

const std::string* CVXGLVFComputeEffect::GetShaderSource(std::string& key)
{
    std::string* source = VXGLVF_BeginSource(*this, key, "CVXGLVFComputeEffect");
    if (!source)
        return nullptr;
    key += "8";
    return VXGLVF_AppendCoreSource(*source, EVXGLVF_SRC_IDENTITY) ? source : nullptr;
}
