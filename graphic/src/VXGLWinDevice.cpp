/*
 * Owns the EGL context used for drawing and points at the swap chain whose frame buffer stands for
 * the window. After Create, SetSwapChain selects a chain and binds its frame buffer, and size,
 * frame buffer and Present requests are passed on to that chain. Without a chain the size is 1x1,
 * the frame buffer is 0 and Present does nothing.
 */
#include "VXGLWinDevice.h"

#include <glad/gl.h>

#include "VXEGLContext.h"
#include "VXGLWinSwapChain.h"
#include "VXLog.h"

namespace {

// The size of the window the context stands on when no swap chain is current.
constexpr ST_SIZE kStandInSize{1, 1};

} // namespace

CVXGLWinContext::CVXGLWinContext() = default;

CVXGLWinContext::~CVXGLWinContext() = default; // the context releases itself

CVXGLDevice::~CVXGLDevice() = default;

CVXGLWinDevice::CVXGLWinDevice() = default;

CVXGLWinDevice::~CVXGLWinDevice() { Destroy(); }

// Returns 1 with the context current, or 0 with no context kept. A repeated call first drops the
// earlier context and chain.
int CVXGLWinDevice::Create()
{
    Destroy();
    m_pContext = CVXEGLContext::Create();
    if (!m_pContext) {
        VXI_LogOut(EVX_LOG_ERROR, "No OpenGL 3.2 core context (EGL error 0x%x)",
                   unsigned(eglGetError()));
        return 0;
    }
    if (!m_pContext->MakeCurrent()) {
        VXI_LogOut(EVX_LOG_ERROR, "The OpenGL context cannot be made current (EGL error 0x%x)",
                   unsigned(eglGetError()));
        m_pContext.reset();
        return 0;
    }
    return 1;
}

void CVXGLWinDevice::Destroy()
{
    // The chain is only forgotten here; whoever made it deletes it.
    m_pSwapChain = nullptr;
    m_pContext.reset();
}

int CVXGLWinDevice::MakeCurrent()
{
    if (!m_pContext)
        return 0;
    if (!m_pContext->MakeCurrent()) {
        VXI_LogOut(EVX_LOG_ERROR, "The OpenGL context cannot be made current (EGL error 0x%x)",
                   unsigned(eglGetError()));
        return 0;
    }
    return 1;
}

int CVXGLWinDevice::ReleaseCurrent() { return CVXEGLContext::ReleaseCurrent() ? 1 : 0; }

void CVXGLWinDevice::SetSwapChain(CVXGLSwapChain* swapChain)
{
    // The context is made current only when the chain changes. A caller passing the same chain
    // again must already have it current, since the bind below still runs.
    if (swapChain != m_pSwapChain) {
        m_pSwapChain = swapChain;
        if (!MakeCurrent())
            return;
    }
    // Bound again every time: the chain's frame buffer is remade after a
    // change of its stored size.
    glBindFramebuffer(GL_FRAMEBUFFER, GetWindowFramebuffer());
}

int CVXGLWinDevice::GetHeight() { return GetSize().height; }

ST_SIZE CVXGLWinDevice::GetSize()
{
    return m_pSwapChain ? m_pSwapChain->GetStoredSize() : kStandInSize;
}

int CVXGLWinDevice::Present() { return m_pSwapChain ? m_pSwapChain->Present() : 0; }

void CVXGLWinDevice::Flush() { glFlush(); }

uint32_t CVXGLWinDevice::GetWindowFramebuffer()
{
    return m_pSwapChain ? m_pSwapChain->GetFramebuffer() : 0;
}
