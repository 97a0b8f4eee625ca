// CVXGPTexRender: a texture the source draws its picture into, with the
// render target and depth-stencil buffer that were current before drawing
// into it began. Owned by its source; made and destroyed while the graphics
// context is current on the calling thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGLTexture.h"

class VX_API CVXGPTexRender {
public:
    explicit CVXGPTexRender(int format) : m_nFormat(format) {}
    CVXGPTexRender(const CVXGPTexRender&) = delete;
    CVXGPTexRender& operator=(const CVXGPTexRender&) = delete;
    // Destroys the target texture (the context must be current).
    virtual ~CVXGPTexRender();

    // (Re)makes the target texture at size; false when it cannot be made.
    bool Create(ST_SIZE size);
    void Destroy() { m_target.DestroyTexture(); }
    ST_SIZE GetSize() const { return {m_target.m_nWidth, m_target.m_nHeight}; }

    int32_t m_nFormat;
    // No depth-stencil buffer (0).
    uint32_t m_nDepthStencil = 0;
    CVXGLTexture m_target;
    CVXGLTexture* m_pSavedTarget = nullptr;
    uint32_t m_nSavedDepthStencil = 0;
};
