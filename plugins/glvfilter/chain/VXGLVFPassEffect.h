// CVXGLVFPassEffect: one direction of a Lanczos resampling, sampling its
// input through a table of (weight, position) taps; the taps repeat every
// loop of source and destination pixels. Made by its CVXGLVFScaleEffect,
// owned by it and then by its chain node. Rendering thread, under the
// manager mutex.
#pragma once

#include <memory>

#include "VXGLVFEffect.h"
#include "VXGLVFResampleWeights.h"

class CVXGLVFScaleEffect;
class CVXGLVFXTexture;

class VX_API CVXGLVFPassEffect : public CVXGLVFEffect {
public:
    static constexpr int kTypeId = 17;
    enum Direction : int32_t { kHorizontal = 0, kVertical = 1 };

    CVXGLVFPassEffect(CVXGLVFScaleEffect* parent, int32_t direction);
    ~CVXGLVFPassEffect() override;

    int GetTypeId() const override { return kTypeId; }
    int GetAlphaHandling() const override { return VXGLVF_ALPHA_PREMULTIPLIED_KEEP_BLANK; }
    int GetMipmapRequirement() const override { return 2; }
    void GetOutputSize(STVXGLVF_SIZE& real, STVXGLVF_SIZE& virtualSize) const override;
    void InformInputSize(int index, const STVXGLVF_SIZE& size) override;
    const std::string* GetShaderSource(std::string& key) override;
    void SetGLState(CVXGLVFPhase* phase, int* unit) override;

    // Set by the parent: sizes along both axes, offset (source pixels) and zoom.
    void Configure(const STVXGLVF_SIZE& input, const STVXGLVF_SIZE& output, float offset, float zoom);

    int32_t GetDirection() const { return m_nDirection; }
    float GetOffset() const { return m_fOffset; }
    float GetZoom() const { return m_fZoom; }
    const CVXGLVFResampleWeights& GetWeights() const { return m_weights; }
    bool WeightsValid() const { return m_bValid; }
    // Computes the weights for the current sizes when they are stale; the
    // texture upload is SetGLState's.
    bool UpdateWeights();

private:
    CVXGLVFResampleWeights m_weights;
    CVXGLVFScaleEffect* m_pParent; // not owned
    int32_t m_nSamplerUnit = 0;
    int32_t m_nCount = 0;
    float m_fLoops = 1.0f;
    float m_fUnitSize = 1.0f;
    float m_fScale = 1.0f;
    float m_fSampleOffset = 0.5f;
    float m_fWholePixelOffset = 0.0f;
    std::unique_ptr<CVXGLVFXTexture> m_pTexture;
    int32_t m_nLastSource = -1;
    int32_t m_nLastDestination = -1;
    float m_fOffset = 0.0f;
    float m_fZoom = 1.0f;
    STVXGLVF_SIZE m_input;
    STVXGLVF_SIZE m_output;
    int32_t m_nDirection;
    bool m_bValid = false;
    bool m_bFloatOnly = false; // half floats failed once: floats from then on
    bool m_bUploaded = false;
};
