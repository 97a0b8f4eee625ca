// CVXGLEffectParam: one global variable of a loaded effect: its id, type,
// default value (from the file) and the current value the device sets, with a
// changed flag; STVXGL_SHADER_PARAM ties it to a shader's uniform, and
// VXGL_UploadParams hands values over along such bindings. Owned by their
// effect; the thread holding the graphics context.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "VXDefs.h"
#include "VXGLValueBuffer.h"

class CVXGLShaderParam;

class VX_API CVXGLEffectParam {
public:
    CVXGLEffectParam(int32_t id, int32_t type) : m_nId(id), m_nType(type) {}
    CVXGLEffectParam(const CVXGLEffectParam&) = delete;
    CVXGLEffectParam& operator=(const CVXGLEffectParam&) = delete;

    // Takes a copy of the bytes and marks the parameter changed, unless the
    // current value already is those bytes (a texture reference is the 8 bytes
    // of its pointer).
    void SetValue(const void* bytes, int length);
    // The current value, else the default value, else null.
    const CVXGLValueBuffer* GetValue() const;
    // Forgets the current value and the changed mark; the default stays.
    void ClearValue();

    int32_t m_bChanged = 0;
    int32_t m_nId;
    int32_t m_nType;
    CVXGLValueBuffer m_current;
    CVXGLValueBuffer m_default;
};

// An effect parameter and the shader uniform it feeds (both borrowed).
struct STVXGL_SHADER_PARAM {
    CVXGLEffectParam* pEffectParam = nullptr;
    CVXGLShaderParam* pShaderParam = nullptr;
};

using CVXGLShaderBindings = CVXArray<STVXGL_SHADER_PARAM>;

// Copies each bound parameter's value into its uniform (a texture parameter
// hands over its texture reference) and clears the changed marks; with
// onlyChanged, unchanged parameters are passed over.
VX_API void VXGL_UploadParams(const CVXGLShaderBindings& bindings, bool onlyChanged);
