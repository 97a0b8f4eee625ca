// CVXGLVFYUVInput: base of the chain inputs that upload planar YUV images,
// given as plane pointers. Owned by its image record, then by the chain node;
// used on the rendering consumer thread under the manager mutex.
#pragma once

#include "VXGLVFInput.h"

class VX_API CVXGLVFYUVInput : public CVXGLVFInput {
public:
    // Takes up to count plane pointers (not owned) and drops the uploaded
    // textures, so the next SetGLState uploads the new pixels.
    virtual void SetPixelData(const uint8_t* const* planes, int count) = 0;
    // Gives every plane texture back to the pool.
    virtual void ReleaseTextures() = 0;

protected:
    using CVXGLVFInput::CVXGLVFInput;
};
