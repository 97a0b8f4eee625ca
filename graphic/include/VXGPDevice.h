// CVXGPDevice: the window device: owns the swap chain of one host window
// (borrowed) and draws sources into it, fitted to its size and centred on the
// background colour. Made by VXIGP_CreateDevice and bound to the graphics
// device; used under the engine's preview lock, from the UI or the consumer
// thread.
#pragma once

#include <cstdint>
#include <memory>

#include <QImage>

#include "VXDefs.h"
#include "VXIFGPDevice.h"

class CVXGLWinSwapChain;
class CVXGraphic;

class VX_API CVXGPDevice : public CVXIFGPDevice {
public:
    // 0xAARRGGBB.
    static constexpr uint32_t kBackground = 0xFF1C1C1C;

    explicit CVXGPDevice(CVXGraphic* graphic);
    // Frees the swap chain inside the context.
    ~CVXGPDevice() override;

    int Create(IVXHostTarget* window, int width, int height) override;
    void Present() override;
    void DrawSource(CVXIFGPSource* source) override;
    int SetSize(int width, int height) override;

    // On (the default), a source of this graphics device whose picture fits
    // the window at its own size is copied into the window's picture; off
    // draws every picture through GL (for comparisons).
    void SetCopiesUnscaled(bool on) { m_bCopiesUnscaled = on; }
    // The pictures presented so by DrawSource.
    int GetUnscaledCopies() const { return m_nUnscaledCopies; }
    IVXHostTarget* GetWindow() const { return m_pWindow; }
    CVXGLWinSwapChain* GetSwapChain() const { return m_pSwapChain.get(); }

private:
    // Makes the swap chain current, clears it to the background and sets the
    // projection and viewport of the whole window; false without a ready
    // device and swap chain.
    bool BeginFrame();
    // Hands the picture to the window and leaves the swap chain.
    void EndFrame();
    void ReleaseSwapChain();
    // The copy of SetCopiesUnscaled; false (presenting nothing) when the
    // picture is not of the fitted size or not inside the window.
    bool PresentUnscaled(const QImage& picture, int x, int y);

    IVXHostTarget* m_pWindow = nullptr;
    uint32_t m_nBackground = kBackground;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int m_nUnscaledCopies = 0;
    bool m_bCopiesUnscaled = true;
    CVXGraphic* m_pGraphic;
    std::unique_ptr<CVXGLWinSwapChain> m_pSwapChain;
};
