// CVXGLVFDitherEffect: the last effect of a chain with a bit depth: adds a
// repeating noise pattern of under one output level before the values are
// rounded to that depth. Made by the chain (AddDither), owned by its node;
// used under the manager mutex on the rendering thread.
#pragma once

#include <memory>
#include <vector>

#include "VXGLVFEffect.h"

class CVXGLVFXTexture;

class VX_API CVXGLVFDitherEffect : public CVXGLVFEffect {
public:
    static constexpr int kTypeId = 10;
    static constexpr uint32_t kMaxNoiseSize = 128;

    explicit CVXGLVFDitherEffect(int32_t bits);
    ~CVXGLVFDitherEffect() override;

    int GetTypeId() const override { return kTypeId; }
    // The noise follows the output's size and the bits, both in the draw's
    // values.
    uint64_t GetContentStamp() const override { return 1; }
    const std::string* GetShaderSource(std::string& key) override;
    void SetGLState(CVXGLVFPhase* phase, int* unit) override;
    // Kind 0 is the chain's output size; a new size makes new noise.
    void SetOutputSize(int kind, const STVXGLVF_SIZE& size) override;

    // The noise of an output of width × height at bits: the pattern size and
    // its values, row by row (pure, for the upload and for tests).
    static STVXGLVF_SIZE NoiseSize(const STVXGLVF_SIZE& output);
    static std::vector<float> MakeNoise(const STVXGLVF_SIZE& output, int bits);

    const float* GetFactor() const { return m_factor; }
    float GetRoundFactor() const { return m_fRoundFactor; }

private:
    STVXGLVF_SIZE m_output{1280, 720};
    STVXGLVF_SIZE m_noise;
    int32_t m_bRegenerate = 1;
    int32_t m_nBits;
    int32_t m_nTexUnit = 0;
    float m_factor[2] = {1.0f, 1.0f};
    float m_fRoundFactor = 1.0f;
    float m_fInvRoundFactor = 1.0f;
    std::unique_ptr<CVXGLVFXTexture> m_pNoise;
};
