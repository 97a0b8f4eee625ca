// CVXGLVFScaleEffect: Lanczos resampling to a new size (service
// "VXGLVF.Resample"). It draws nothing itself: added to a chain it replaces
// its node by a horizontal and a vertical CVXGLVFPassEffect and keeps their
// sizes, zoom and offsets in step. Built on its service's parameter store;
// owned by the frame, then the chain node (the passes by their own nodes once
// the chain took them). Rendering thread, under the manager mutex.
#pragma once

#include <memory>

#include "VXGLVFEffect.h"

class CVXGLVFPassEffect;

class VX_API CVXGLVFScaleEffect : public CVXGLVFEffect {
public:
    static constexpr int kTypeId = 16;

    explicit CVXGLVFScaleEffect(CVXGLVFEFParam* param = nullptr);
    ~CVXGLVFScaleEffect() override;

    int GetTypeId() const override { return kTypeId; }
    const std::string* GetShaderSource(std::string& key) override;
    void InformAdded(CVXGLVFChain* chain, CVXGLVFNode* node) override;
    void InformInputSize(int index, const STVXGLVF_SIZE& size) override;
    // Output width and height from ints 0 and 1 of the store.
    int RefreshParams() override;
    void PublishParams() override;

    // The service's side: sets the output size and writes it to the store
    // (sizing the store once).
    void SetOutput(uint32_t width, uint32_t height);
    uint32_t GetOutputWidth() const { return m_nOutputWidth; }
    uint32_t GetOutputHeight() const { return m_nOutputHeight; }
    // No zoom and no offset: the input is only resampled to the output size.
    bool IsPlainResample() const
    {
        return m_fZoomX == 1.0f && m_fZoomY == 1.0f && m_fOffsetX == 0.0f && m_fOffsetY == 0.0f;
    }
    void SetZoom(float x, float y, float centreX, float centreY);
    void SetOffset(float x, float y);

    void UpdatePasses();
    CVXGLVFPassEffect* GetHorizontalPass() const { return m_pHorizontal; }
    CVXGLVFPassEffect* GetVerticalPass() const { return m_pVertical; }

private:
    float m_fOffsetX = 0.0f;
    float m_fOffsetY = 0.0f;
    uint32_t m_nInputWidth = 0;
    uint32_t m_nInputHeight = 0;
    uint32_t m_nOutputWidth = 0;
    uint32_t m_nOutputHeight = 0;
    float m_fZoomX = 1.0f;
    float m_fZoomY = 1.0f;
    float m_fZoomCentreX = 0.5f;
    float m_fZoomCentreY = 0.5f;
    // Owned until the chain takes them; then their nodes own them.
    std::unique_ptr<CVXGLVFPassEffect> m_ownedVertical;
    std::unique_ptr<CVXGLVFPassEffect> m_ownedHorizontal;
    CVXGLVFPassEffect* m_pVertical;
    CVXGLVFPassEffect* m_pHorizontal;
    bool m_bPassesInChain = false;
};
