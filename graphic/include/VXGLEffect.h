// CVXGLEffect: one loaded effect file: its parameters (one per global
// variable, found by built-in id) and its techniques of compiled passes.
// Created empty by the graphics device and loaded once; owned by it (the draw
// effects) or by whoever made it. Used only while the graphics context is
// current on the calling thread.
#pragma once

#include <cstdint>
#include <memory>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXGLEffectMethod.h"
#include "VXGLEffectParam.h"
#include "VXGPCToken.h"

class CVXGLEFParser;
class CVXGLShader;
class CVXGraphic;

class VX_API CVXGLEffect {
public:
    // Draws through graphic's render device (borrowed).
    explicit CVXGLEffect(CVXGraphic* graphic) : m_pGraphic(graphic) {}
    CVXGLEffect(const CVXGLEffect&) = delete;
    CVXGLEffect& operator=(const CVXGLEffect&) = delete;
    ~CVXGLEffect();

    // Parses at most length bytes of an effect file and compiles and links
    // every pass; false, leaving the effect empty, when the text does not
    // parse, declares no global variable, or a shader does not compile or a
    // pass does not link (each logged).
    bool Load(const char* text, int length);
    // Sets the first parameter with id to 4 bytes of value.
    void SetFloat(int32_t id, float value);

    // The first technique / parameter with the id, or null.
    CVXGLEffectMethod* GetTechnique(int32_t id) const;
    CVXGLEffectParam* GetParam(int32_t id) const;
    // The pass being drawn, or null outside Begin and End.
    CVXGLEffectPass* GetCurrentPass() const;
    CVXGraphic* GetGraphic() const { return m_pGraphic; }
    bool IsLoaded() const { return !m_techniques.IsEmpty(); }

    CVXGLEffectMethod* m_pCurrent = nullptr;
    CVXOBJArray<CVXGLEffectMethod> m_techniques;
    CVXOBJArray<CVXGLEffectParam> m_params;
    CVXGLEffectParam* m_pViewProj = nullptr;
    CVXGLEffectParam* m_pWorld = nullptr;

private:
    void Free();
    bool BuildTechniques(CVXGLEFParser& parser);
    // Builds one shader of a pass into its bindings; null on failure.
    std::unique_ptr<CVXGLShader> BuildShader(CVXGLEFParser& parser,
                                             const CVXGPTokenArray& expression, int32_t kind,
                                             CVXGLShaderBindings& bindings);

    CVXGraphic* m_pGraphic;
};
