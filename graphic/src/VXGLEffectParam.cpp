/*
 * Keeps a parameter's current value above its default and copies values into shader uniforms
 * through the bindings. SetValue marks a change, and VXGL_UploadParams clears the mark.
 */
#include "VXGLEffectParam.h"

#include <cstring>

#include "VXGLShader.h"
#include "VXGLTables.h"

void CVXGLEffectParam::SetValue(const void* bytes, int length)
{
    // Setting the same bytes again raises no change mark, so it costs no further upload.
    if (!bytes || length <= 0 || m_current.Equals(bytes, length))
        return;
    if (m_current.Set(bytes, length))
        m_bChanged = 1;
}

const CVXGLValueBuffer* CVXGLEffectParam::GetValue() const
{
    // The default answers only while no current value is set; null means there is neither.
    if (m_current.HasValue())
        return &m_current;
    return m_default.HasValue() ? &m_default : nullptr;
}

void CVXGLEffectParam::ClearValue()
{
    m_current.Clear();
    m_bChanged = 0;
}

void VXGL_UploadParams(const CVXGLShaderBindings& bindings, bool onlyChanged)
{
    for (const STVXGL_SHADER_PARAM& binding : bindings) {
        CVXGLEffectParam* param = binding.pEffectParam;
        CVXGLShaderParam* uniform = binding.pShaderParam;
        if (!param || !uniform || (onlyChanged && !param->m_bChanged))
            continue;
        const CVXGLValueBuffer* value = param->GetValue();
        if (param->m_nType == EVXGL_TYPE_TEXTURE2D) {
            // A texture's value is the pointer itself, so its bytes are copied as one. A value
            // shorter than a pointer leaves the uniform's texture as it was.
            if (uniform->IsTexture() && value && value->GetLength() >= int(sizeof(CVXGLTexture*)))
                std::memcpy(&uniform->m_pTexture, value->Get(), sizeof(CVXGLTexture*));
        } else if (value) {
            uniform->m_value.Set(value->Get(), value->GetLength());
        }
        param->m_bChanged = 0;
    }
}
