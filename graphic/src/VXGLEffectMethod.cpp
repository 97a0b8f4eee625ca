/*
 * Makes the first pass of a technique current for drawing and takes it down again. Begin registers
 * the technique with its effect and the effect with the graphic object, sets the shaders and
 * uploads the parameters; End undoes this and clears the parameter values, so a value set by the
 * caller lasts until End.
 */
#include "VXGLEffectMethod.h"

#include "VXGLEffect.h"
#include "VXGLRendDevice.h"
#include "VXGLShader.h"
#include "VXGraphic.h"

CVXGLEffectPass::CVXGLEffectPass() = default;

CVXGLEffectPass::~CVXGLEffectPass() = default;

CVXGLEffectMethod::~CVXGLEffectMethod() = default;

bool CVXGLEffectMethod::Begin()
{
    // The checks come before any state changes, so a Begin that returns false leaves nothing to
    // undo.
    if (m_passes.IsEmpty() || !m_pEffect)
        return false;
    CVXGraphic* graphic = m_pEffect->GetGraphic();
    CVXGLRendDevice* device = graphic ? graphic->GetRendDevice() : nullptr;
    if (!device)
        return false;
    m_pEffect->m_pCurrent = this;
    graphic->SetCurrentEffect(m_pEffect);
    m_pCurrentPass = m_passes[0];
    device->SetShaders(m_pCurrentPass->m_pVertex.get(), m_pCurrentPass->m_pFragment.get());
    // Uploads everything, not just changes: after ClearValue a parameter falls back to its default
    // with its changed flag at 0, and an upload of changes alone would leave the old value in the
    // uniform.
    VXGL_UploadParams(m_pCurrentPass->m_vertexBindings, false);
    VXGL_UploadParams(m_pCurrentPass->m_fragmentBindings, false);
    return true;
}

void CVXGLEffectMethod::End()
{
    // The uniforms let go of their texture pointers, which could otherwise outlive the textures.
    if (m_pCurrentPass) {
        for (const CVXGLShaderBindings* bindings :
             {&m_pCurrentPass->m_vertexBindings, &m_pCurrentPass->m_fragmentBindings})
            for (const STVXGL_SHADER_PARAM& binding : *bindings)
                if (binding.pShaderParam && binding.pShaderParam->IsTexture())
                    binding.pShaderParam->m_pTexture = nullptr;
        m_pCurrentPass = nullptr;
    }
    if (!m_pEffect)
        return;
    CVXGraphic* graphic = m_pEffect->GetGraphic();
    // The textures leave their units too: one destroyed after End must not
    // stay recorded as bound, where a new texture at its address would be
    // taken for it.
    if (CVXGLRendDevice* device = graphic ? graphic->GetRendDevice() : nullptr) {
        device->UnbindTextures();
        device->UnbindProgram();
    }
    m_pEffect->m_pCurrent = nullptr;
    for (CVXGLEffectParam* param : m_pEffect->m_params)
        param->ClearValue();
    // Another effect that became current in the meantime stays current.
    if (graphic && graphic->GetCurrentEffect() == m_pEffect)
        graphic->SetCurrentEffect(nullptr);
}
