// CVXGLVFResizeEffect: places its input at an offset inside a picture of a
// new size, filling the rest with a border colour, with soft edges at the
// picture's border (service "VXGLVF.Resize"). Built on its service's
// parameter store; owned by the frame, then the chain node. Rendering thread,
// under the manager mutex.
#pragma once

#include "VXGLVFEffect.h"

class VX_API CVXGLVFResizeEffect : public CVXGLVFEffect {
public:
    static constexpr int kTypeId = 15;

    explicit CVXGLVFResizeEffect(CVXGLVFEFParam* param = nullptr);

    int GetTypeId() const override { return kTypeId; }
    int GetAlphaHandling() const override;
    void GetOutputSize(STVXGLVF_SIZE& real, STVXGLVF_SIZE& virtualSize) const override;
    void InformInputSize(int index, const STVXGLVF_SIZE& size) override;
    uint64_t GetContentStamp() const override { return 1; }
    const std::string* GetShaderSource(std::string& key) override;
    void SetGLState(CVXGLVFPhase* phase, int* unit) override;
    // Output size and disable from ints 0..2, left and top from floats 0..1.
    int RefreshParams() override;
    void PublishParams() override { WriteParams(); }

    // The service's side: binds the uniforms and writes the current values
    // into the store (sized once to 3 ints and 2 floats).
    void BindUniforms();
    void SetPlacement(uint32_t outputWidth, uint32_t outputHeight, float left, float top, bool disable);
    void SetBorderColor(const float rgba[4]);
    // Where SetPlacement put the input (disabled: no padding at all).
    bool IsDisabled() const { return m_bDisable != 0; }
    float GetLeft() const { return m_fLeft; }
    float GetTop() const { return m_fTop; }
    // The border is transparent unless a colour was set.
    bool HasClearBorder() const { return m_borderColor[3] == 0.0f; }

private:
    void WriteParams();

    int32_t m_bDisable = 0;
    int32_t m_nOutputWidth = 0;
    int32_t m_nOutputHeight = 0;
    float m_fLeft = 0.0f;
    float m_fTop = 0.0f;
    float m_offset[2] = {};
    float m_factor[2] = {1.0f, 1.0f};
    float m_inputSize[2] = {};
    float m_posLB[2] = {};
    float m_posRT[2] = {};
    float m_fBorderLeft = 0.0f;
    float m_fBorderTop = 0.0f;
    float m_fBorderRight = 0.0f;
    float m_fBorderBottom = 0.0f;
    float m_borderColor[4] = {};
};
