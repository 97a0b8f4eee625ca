// CVXGLVFAlphaEffect: the conversion the chain inserts between premultiplied
// and postmultiplied alpha. Owned by its chain node; used under the manager
// mutex on the rendering thread.
#pragma once

#include "VXGLVFEffect.h"

class VX_API CVXGLVFAlphaEffect : public CVXGLVFEffect {
public:
    enum Mode : int32_t {
        kDivide = 1,   // premultiplied in, postmultiplied out
        kMultiply = 2, // postmultiplied in, premultiplied out
    };

    explicit CVXGLVFAlphaEffect(int32_t mode) : m_nMode(mode) {}

    int GetTypeId() const override { return m_nMode; }
    // Whatever flags the chain gave it: the conversion reads at its pixel.
    int ReadsAtItsPixel() const override { return 1; }
    const std::string* GetShaderSource(std::string& key) override;

private:
    int32_t m_nMode;
};
