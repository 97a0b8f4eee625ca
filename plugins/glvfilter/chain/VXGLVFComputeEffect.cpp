#include "VXGLVFComputeEffect.h"

#include "VXGLVFShaderLib.h"

const std::string* CVXGLVFComputeEffect::GetShaderSource(std::string& key)
{
    AppendTypeKey(key);
    key += "8";
    CVXGLVFShaderLib* library = VXGLVF_GetShaderLib();
    if (!library)
        return nullptr;
    std::string& scratch = library->GetScratch();
    scratch.clear();
    library->CopyCoreSource(scratch, EVXGLVF_SRC_IDENTITY, 0);
    return &scratch;
}
