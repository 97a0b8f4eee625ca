// CVXGLFrameBuffer: a frame buffer object for drawing into textures of one
// size and format code. Owned by the render device's cache; made, used and
// deleted while the graphics context is current on the calling thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"

class CVXGLTexture;

class VX_API CVXGLFrameBuffer {
public:
    CVXGLFrameBuffer(int width, int height, int format)
        : m_nWidth(width), m_nHeight(height), m_nFormat(format)
    {
    }
    CVXGLFrameBuffer(const CVXGLFrameBuffer&) = delete;
    CVXGLFrameBuffer& operator=(const CVXGLFrameBuffer&) = delete;
    virtual ~CVXGLFrameBuffer();

    // Generates the GL frame buffer; false on a GL error.
    bool Create();
    // Its texture and depth-stencil attachments are unknown from now on, so the
    // next use attaches them again.
    void ForgetAttachments()
    {
        m_pTexture = nullptr;
        m_nDepthStencil = kUnknown;
    }

    static constexpr uint32_t kUnknown = 0xFFFFFFFFu;

    int32_t m_nWidth;
    int32_t m_nHeight;
    int32_t m_nFormat;
    uint32_t m_nName = 0;
    // The renderbuffer at the depth-stencil point (0 none, kUnknown not known).
    uint32_t m_nDepthStencil = kUnknown;
    const CVXGLTexture* m_pTexture = nullptr;
};
