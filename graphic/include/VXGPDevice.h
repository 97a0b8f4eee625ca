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
#include "VXGeometry.h"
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

    // On (the default), the picture of a source of this graphics device is
    // copied into the window's picture, scaled on the CPU where it does not
    // fit at its own size; off draws every picture through GL (for
    // comparisons).
    void SetCopiesPictures(bool on) { m_bCopiesPictures = on; }
    // The pictures presented so by DrawSource: at their own size, scaled.
    int GetUnscaledCopies() const { return m_nUnscaledCopies; }
    int GetScaledCopies() const { return m_nScaledCopies; }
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
    // The copy of SetCopiesPictures into the fitted box at position; false
    // (presenting nothing) without a picture or when the box is not inside
    // the window.
    bool PresentPicture(const QImage& picture, ST_POINT position, ST_SIZE fitted);

    IVXHostTarget* m_pWindow = nullptr;
    uint32_t m_nBackground = kBackground;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int m_nUnscaledCopies = 0;
    int m_nScaledCopies = 0;
    bool m_bCopiesPictures = true;
    CVXGraphic* m_pGraphic;
    std::unique_ptr<CVXGLWinSwapChain> m_pSwapChain;
};
