// The swap chain of a host window: a frame buffer object at the chain's
// stored size that the device draws into, read back and handed to the host
// window (IVXHostTarget) on Present. CVXGLSwapChain is the abstract chain,
// CVXGLWinSwapChain the one over a host window. Owned by its window device
// (CVXGPDevice); GL work only while the graphics context is current on the
// calling thread.
#pragma once

#include <cstdint>

#include "VXDefs.h"
#include "VXGeometry.h"

class CVXGLDevice;
class IVXHostTarget;

class VX_API CVXGLSwapChain {
public:
    explicit CVXGLSwapChain(CVXGLDevice* device) : m_pDevice(device) {}
    CVXGLSwapChain(const CVXGLSwapChain&) = delete;
    CVXGLSwapChain& operator=(const CVXGLSwapChain&) = delete;
    virtual ~CVXGLSwapChain();

    // Binds the chain to a window; 1 on success.
    virtual int Create(IVXHostTarget* window, int colorFormat, int depthStencilFormat) = 0;
    // The destructor's work without deleting the object; 0.
    virtual int Release() = 0;
    // The frame buffer standing for the window at the stored size; 0 when it
    // cannot be made.
    virtual uint32_t GetFramebuffer() = 0;
    // Hands the drawn picture to the window; 0, or a GL error code.
    virtual int Present() = 0;

    ST_SIZE GetStoredSize() const { return m_size; }
    // The frame buffer follows at its next use.
    void SetStoredSize(ST_SIZE size) { m_size = size; }

protected:
    ST_SIZE m_size;
    CVXGLDevice* m_pDevice;
};

class VX_API CVXGLWinSwapChain : public CVXGLSwapChain {
public:
    // The only colour format: 32-bit RGBA.
    static constexpr int kColorFormatRGBA = 4;

    using CVXGLSwapChain::CVXGLSwapChain;
    // Unbinds itself from its device when current, frees its frame buffer.
    ~CVXGLWinSwapChain() override;

    // Keeps the window (borrowed) and its pixel size as the stored size; 0 for
    // no window, another colour format or a depth-stencil format.
    int Create(IVXHostTarget* window, int colorFormat, int depthStencilFormat) override;
    int Release() override;
    uint32_t GetFramebuffer() override;
    // Reads the frame buffer back (rows come bottom-up, the picture goes top
    // row first) and hands it to the window.
    int Present() override;

    IVXHostTarget* GetWindow() const { return m_pWindow; }

private:
    void FreeFramebuffer();

    IVXHostTarget* m_pWindow = nullptr;
    uint32_t m_nFramebuffer = 0;
    uint32_t m_nColorBuffer = 0;
    ST_SIZE m_framebufferSize;
};
