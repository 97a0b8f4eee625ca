// CVXGLVFGammaEffect: the conversion the chain inserts between linear light
// and a gamma curve (compression to the curve or expansion from it), as a
// linear segment below a threshold and a polynomial above. Owned by its chain
// node; used under the manager mutex on the rendering thread.
#pragma once

#include "VXGLVFEffect.h"

class VX_API CVXGLVFGammaEffect : public CVXGLVFEffect {
public:
    static constexpr int kCompressionTypeId = 13;
    static constexpr int kExpansionTypeId = 14;

    // curve: gamma-curve code; compress: linear light to the curve.
    CVXGLVFGammaEffect(int32_t curve, bool compress);

    int GetTypeId() const override { return m_nKind; }
    int GetAlphaHandling() const override
    {
        return m_nKind == kCompressionTypeId ? VXGLVF_ALPHA_POSTMULTIPLIED : VXGLVF_ALPHA_KEEP;
    }
    int RefreshParams() override { return 1; }
    uint64_t GetContentStamp() const override { return 1; }
    const std::string* GetShaderSource(std::string& key) override;

    int32_t GetCurve() const { return m_nCurve; }
    float GetFactor() const { return m_fFactor; }
    const float* GetCoefficients() const { return m_curve; }
    float GetThreshold() const { return m_fBeta; }

private:
    int32_t m_nKind;
    int32_t m_nCurve;
    float m_fFactor = 0.0f;
    float m_curve[5] = {};
    float m_fBeta = 0.0f;
};
