// CVXGLVFFFixEffect: the output fix-up the converter appends last to a chain;
// mode 3 flips the picture vertically (GL rows run bottom-up, frames top-down).
// Owned by its chain node; used under the manager mutex on the rendering
// thread.
#pragma once

#include "VXGLVFEffect.h"

class VX_API CVXGLVFFFixEffect : public CVXGLVFEffect {
public:
    static constexpr int32_t kFlipVertical = 3;

    explicit CVXGLVFFFixEffect(int32_t mode = kFlipVertical) : m_nMode(mode)
    {
        m_nFlags = VXGLVF_EF_GAMMA_ENCODED;
    }

    int GetTypeId() const override { return m_nMode; }
    // The flip reads the mirror of its pixel across the middle.
    int ReadsAtItsPixel() const override { return 1; }
    int GetAlphaHandling() const override { return VXGLVF_ALPHA_KEEP; }
    int RefreshParams() override { return 1; }
    const std::string* GetShaderSource(std::string& key) override;

private:
    int32_t m_nMode;
};
