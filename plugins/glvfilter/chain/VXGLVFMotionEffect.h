// CVXGLVFMotionEffect: a picture bitmap drawn with enter and exit animations
// (service "VXGLVF.Motion"); see CVXGLVFBitmapEffect. Owned by the frame, then
// the chain node; rendering thread, under the manager mutex.
#pragma once

#include "VXGLVFBitmapEffect.h"

class VX_API CVXGLVFMotionEffect : public CVXGLVFBitmapEffect {
public:
    static constexpr int kTypeId = 26;
    explicit CVXGLVFMotionEffect(CVXGLVFEFParam* param = nullptr) : CVXGLVFBitmapEffect(param, true) {}
    int GetTypeId() const override { return kTypeId; }
};
