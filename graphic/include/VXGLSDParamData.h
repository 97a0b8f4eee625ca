// CVXGLSDParamData: a global variable of a shader text, declared with its
// GLSL type; a texture remembers which sampler state samples it. Owned by the
// shader parser; its thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGLParamData.h"

class VX_API CVXGLSDParamData : public CVXGLParamData {
public:
    using CVXGLParamData::CVXGLParamData;
    ~CVXGLSDParamData() override;

    // The GLSL type name.
    void WriteType(CVXString& text) const override;

    // The position of the sampler state in the text that a sampling call of
    // this texture names; -1 until the GLSL writer meets one.
    int32_t m_nSampler = -1;
};
