/*
 * Gives a host window an offscreen colour buffer to draw into and, on Present, reads it back into
 * a QImage for that window. GetFramebuffer builds the frame buffer on first use and again once the
 * stored size differs from the size it was built for. The context must be current whenever GL
 * objects are made, read or deleted.
 */
#include "VXGLWinSwapChain.h"

#include <glad/gl.h>

#include "IVXHostTarget.h"
#include "VXGLWinDevice.h"
#include "VXLog.h"

CVXGLSwapChain::~CVXGLSwapChain() = default;

CVXGLWinSwapChain::~CVXGLWinSwapChain() { Release(); }

int CVXGLWinSwapChain::Create(IVXHostTarget* window, int colorFormat, int depthStencilFormat)
{
    Release();
    // The frame buffer built here has a colour attachment alone, so a depth or stencil format is
    // refused.
    if (!window || colorFormat != kColorFormatRGBA || depthStencilFormat != 0)
        return 0;
    m_pWindow = window;
    const QSize size = window->GetPixelSize();
    m_size = {size.width(), size.height()};
    return 1;
}

int CVXGLWinSwapChain::Release()
{
    // Done first, so the device does not keep a pointer to a chain that is going away.
    if (m_pDevice && m_pDevice->GetSwapChain() == this)
        m_pDevice->SetSwapChain(nullptr);
    FreeFramebuffer();
    m_pWindow = nullptr;
    return 0;
}

void CVXGLWinSwapChain::FreeFramebuffer()
{
    if (m_nFramebuffer)
        glDeleteFramebuffers(1, &m_nFramebuffer);
    if (m_nColorBuffer)
        glDeleteRenderbuffers(1, &m_nColorBuffer);
    m_nFramebuffer = 0;
    m_nColorBuffer = 0;
    m_framebufferSize = {};
}

// Returns 0 when there is no window, the size is empty or above GL's limit, or building fails. A
// newly built frame buffer is left bound but a reused one is not, so callers bind it themselves.
uint32_t CVXGLWinSwapChain::GetFramebuffer()
{
    if (m_nFramebuffer && m_framebufferSize.width == m_size.width &&
        m_framebufferSize.height == m_size.height)
        return m_nFramebuffer;
    FreeFramebuffer();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    if (!m_pWindow || m_size.width <= 0 || m_size.height <= 0 || m_size.width > largest ||
        m_size.height > largest)
        return 0;
    glGetError();
    glGenRenderbuffers(1, &m_nColorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_nColorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_size.width, m_size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &m_nFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_nFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              m_nColorBuffer);
    if (glGetError() != GL_NO_ERROR ||
        glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        VXI_LogOut(EVX_LOG_ERROR, "No %dx%d frame buffer for the window", m_size.width,
                   m_size.height);
        FreeFramebuffer();
        return 0;
    }
    m_framebufferSize = m_size;
    return m_nFramebuffer;
}

// Returns 0 on success and a GL error code otherwise, whereas Create returns 1 on success.
int CVXGLWinSwapChain::Present()
{
    const GLuint framebuffer = GetFramebuffer();
    if (!framebuffer)
        return GL_INVALID_FRAMEBUFFER_OPERATION;
    QImage image(m_size.width, m_size.height, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull())
        return GL_OUT_OF_MEMORY;
    glGetError();
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // QImage rows are 4-byte aligned like GL's default packing.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, m_size.width, m_size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previous));
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        return int(error);
    // GL delivers the bottom row first and QImage stores the top row first.
    image.mirror();
    m_pWindow->Present(std::move(image));
    return 0;
}
