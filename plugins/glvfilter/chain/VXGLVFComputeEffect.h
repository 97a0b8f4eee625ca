// CVXGLVFComputeEffect: the output-display node the chain appends after a
// compute-shader output, drawing the compute result (core source "identity").
// Owned by its chain node; used under the manager mutex.
#pragma once

#include "VXGLVFEffect.h"

class CVXGLVFComputeEffect : public CVXGLVFEffect {
public:
    int GetTypeId() const override { return 11; }
    const std::string* GetShaderSource(std::string& key) override;
};
