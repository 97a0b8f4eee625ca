// CVXGLSDSamplerData: a sampler state of a shader text; an entry is
// "key = value;" with a one-token value. Owned by the shader parser; its thread.
#pragma once

#include "VXDefs.h"
#include "VXGLSamplerData.h"

class VX_API CVXGLSDSamplerData : public CVXGLSamplerData {
public:
    ~CVXGLSDSamplerData() override;

    int ParseEntry(CVXGLTokenStream& stream) override;
};
