/*
 * Builds the fragment source for one alpha conversion, multiplication or division by mode, and
 * yields null when that source cannot be put together.
 */
#include "VXGLVFAlphaEffect.h"

#include "VXGLVFShaderLib.h"
#include "VXGLVFSourceText.h"

const std::string* CVXGLVFAlphaEffect::GetShaderSource(std::string& key)
{
    std::string* source = VXGLVF_BeginSource(*this, key, "CVXGLVFAlphaEffect");
    const int index = m_nMode == kMultiply ? EVXGLVF_SRC_ALPHA_MULTIPLICATION : EVXGLVF_SRC_ALPHA_DIVISION;
    return source && VXGLVF_AppendCoreSource(*source, index) ? source : nullptr;
}
