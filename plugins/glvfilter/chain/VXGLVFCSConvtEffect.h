// CVXGLVFCSConvtEffect: the conversion the chain inserts between colour
// spaces (primaries), in linear light. Owned by its chain node; used under
// the manager mutex on the rendering thread.
#pragma once

#include "VXGLVFEffect.h"
#include "VXGLVFMatrix3.h"

class VX_API CVXGLVFCSConvtEffect : public CVXGLVFEffect {
public:
    static constexpr int kTypeId = 9;

    CVXGLVFCSConvtEffect(int32_t source, int32_t destination)
        : m_nSource(source), m_nDestination(destination)
    {
    }

    int GetTypeId() const override { return kTypeId; }
    int GetAlphaHandling() const override { return VXGLVF_ALPHA_KEEP; }
    // Whatever flags the chain gave it: the conversion reads at its pixel.
    int ReadsAtItsPixel() const override { return 1; }
    const std::string* GetShaderSource(std::string& key) override;

    // Linear RGB of colour space source to that of destination (D65).
    static CVXGLVFMatrix3 ConversionMatrix(int32_t source, int32_t destination);
    // The GLSL constant "VXPFIX_ConvMatrix" holding matrix, in the C locale.
    static std::string MatrixText(const CVXGLVFMatrix3& matrix);

private:
    int32_t m_nSource;
    int32_t m_nDestination;
};
