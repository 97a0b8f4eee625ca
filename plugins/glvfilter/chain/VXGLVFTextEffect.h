// CVXGLVFTextEffect: a text bitmap drawn with enter and exit animations
// (service "VXGLVF.Text"); see CVXGLVFBitmapEffect. Owned by the frame, then
// the chain node; rendering thread, under the manager mutex.
#pragma once

#include "VXGLVFBitmapEffect.h"

class VX_API CVXGLVFTextEffect : public CVXGLVFBitmapEffect {
public:
    static constexpr int kTypeId = 25;
    explicit CVXGLVFTextEffect(CVXGLVFEFParam* param = nullptr) : CVXGLVFBitmapEffect(param, false) {}
    int GetTypeId() const override { return kTypeId; }
};
