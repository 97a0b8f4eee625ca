// A technique of a loaded effect (CVXGLEffectMethod) and its passes
// (CVXGLEffectPass: two compiled shaders and the bindings of effect
// parameters to their uniforms). The effect owns its techniques, a technique
// its passes, a pass its shaders. Begin and End bracket drawing with one
// technique; the thread holding the graphics context.
#pragma once

#include <cstdint>
#include <memory>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXGLEffectParam.h"

class CVXGLEffect;
class CVXGLShader;

class VX_API CVXGLEffectPass {
public:
    CVXGLEffectPass();
    CVXGLEffectPass(const CVXGLEffectPass&) = delete;
    CVXGLEffectPass& operator=(const CVXGLEffectPass&) = delete;
    ~CVXGLEffectPass();

    std::unique_ptr<CVXGLShader> m_pVertex;
    std::unique_ptr<CVXGLShader> m_pFragment;
    CVXGLShaderBindings m_vertexBindings;
    CVXGLShaderBindings m_fragmentBindings;
};

class VX_API CVXGLEffectMethod {
public:
    CVXGLEffectMethod(int32_t id, CVXGLEffect* effect) : m_nId(id), m_pEffect(effect) {}
    CVXGLEffectMethod(const CVXGLEffectMethod&) = delete;
    CVXGLEffectMethod& operator=(const CVXGLEffectMethod&) = delete;
    ~CVXGLEffectMethod();

    // Makes this technique and its effect current, binds the first pass's
    // shaders (only the first pass is ever drawn) and uploads all its
    // parameters; false for a technique without passes.
    bool Begin();
    // Forgets the textures given to the pass, unbinds the program and clears
    // every current value of the effect.
    void End();

    CVXGLEffectPass* GetCurrentPass() const { return m_pCurrentPass; }

    int32_t m_nId;
    CVXGLEffect* m_pEffect;
    CVXGLEffectPass* m_pCurrentPass = nullptr;
    CVXOBJArray<CVXGLEffectPass> m_passes;
};
