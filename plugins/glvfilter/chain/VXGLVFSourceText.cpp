/*
 * Gives effects one shared buffer in which to build their fragment source. VXGLVF_BeginSource must
 * come first, since it empties the buffer; the append helpers then add pieces at its end. The next
 * effect to begin overwrites the text, so it must be used before that.
 */
#include "VXGLVFSourceText.h"

#include "VXGLVFShaderLib.h"
#include "VXLog.h"

std::string* VXGLVF_BeginSource(CVXGLVFEffect& effect, std::string& key, const char* who)
{
    CVXGLVFShaderLib* library = VXGLVF_GetShaderLib();
    if (!library) {
        VXI_LogOut(EVX_LOG_ERROR, "%s: no shader library", who);
        return nullptr;
    }
    std::string& source = library->GetScratch();
    source.clear();
    effect.AppendTypeKey(key);
    return &source;
}

bool VXGLVF_AppendCoreSource(std::string& source, int index)
{
    CVXGLVFShaderLib* library = VXGLVF_GetShaderLib();
    return library && library->CopyCoreSource(source, index, source.size()) == 1;
}

bool VXGLVF_AppendPackSource(std::string& source, const char* name)
{
    CVXGLVFShaderLib* library = VXGLVF_GetShaderLib();
    return library && library->LoadSource(source, name, source.size()) == 1;
}
