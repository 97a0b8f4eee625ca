// The GL device of the graphics device: the one OpenGL context of the process
// (CVXGLWinContext) and the device that makes it current for drawing into the
// current swap chain (CVXGLDevice, CVXGLWinDevice). The context is an EGL
// context without a surface, so "the window" it draws into is the current
// swap chain's frame buffer object. Owned by the render device; used on the
// thread that holds the context (callers serialise, see CVXIFGraphic).
#pragma once

#include <cstdint>
#include <memory>

#include "VXDefs.h"
#include "VXGeometry.h"

class CVXEGLContext;
class CVXGLSwapChain;

// The GL context; its destructor releases it from the calling thread and
// deletes it.
class VX_API CVXGLWinContext {
public:
    CVXGLWinContext();
    CVXGLWinContext(const CVXGLWinContext&) = delete;
    CVXGLWinContext& operator=(const CVXGLWinContext&) = delete;
    virtual ~CVXGLWinContext();

protected:
    std::unique_ptr<CVXEGLContext> m_pContext;
};

class VX_API CVXGLDevice {
public:
    CVXGLDevice() = default;
    CVXGLDevice(const CVXGLDevice&) = delete;
    CVXGLDevice& operator=(const CVXGLDevice&) = delete;
    virtual ~CVXGLDevice();

    virtual int Create() = 0;
    virtual void Destroy() = 0;
    virtual int MakeCurrent() = 0;
    virtual int ReleaseCurrent() = 0;
    virtual void SetSwapChain(CVXGLSwapChain* swapChain) = 0;
    virtual CVXGLSwapChain* GetSwapChain() = 0;
    virtual int GetHeight() = 0;
    virtual ST_SIZE GetSize() = 0;
    virtual int Present() = 0;
    virtual void Flush() = 0;

protected:
    CVXGLSwapChain* m_pSwapChain = nullptr;
};

class VX_API CVXGLWinDevice : public CVXGLDevice, public CVXGLWinContext {
public:
    CVXGLWinDevice();
    ~CVXGLWinDevice() override;

    // Creates the context and makes it current on the calling thread; 1, or 0
    // with nothing kept.
    int Create() override;
    // Releases the context from the calling thread and deletes it.
    void Destroy() override;
    int MakeCurrent() override;
    int ReleaseCurrent() override;
    // When different from the current one: makes the context current. Then
    // binds the swap chain's frame buffer (none for null) for drawing and
    // reading. Callers switch with no texture render target set.
    void SetSwapChain(CVXGLSwapChain* swapChain) override;
    CVXGLSwapChain* GetSwapChain() override { return m_pSwapChain; }
    // The current swap chain's stored height and size, else those of the
    // context's own 1 x 1 stand-in window.
    int GetHeight() override;
    ST_SIZE GetSize() override;
    // The current swap chain hands its picture to its host window; 0, a GL
    // error code on failure; nothing (0) without a swap chain.
    int Present() override;
    void Flush() override;

    // The frame buffer that stands for the window: the current swap chain's
    // (made at its stored size), else 0.
    uint32_t GetWindowFramebuffer();
};
