// CVXGLController: the preview controller that draws: each shown frame goes
// through the frame holder into the graphics device's source and is drawn on
// the device bound to the host's preview window; the GL effect manager filter
// hears of the consumer thread's start and stop. Owned by the engine; the
// user-interface thread calls it, the consumer thread draws under the
// controller mutex.
#pragma once

#include <memory>

#include "VXDefs.h"
#include "VXXController.h"

class CVXIEFrame;
class CVXIFGPDevice;
class CVXIFGPFrame;
class CVXIFGPSource;
class CVXMIFilter;

class VX_API CVXGLController : public CVXXController {
public:
    explicit CVXGLController(CVXPreviewEngine* engine);
    ~CVXGLController() override;

    // Makes the device, source and frame for window (a controller without
    // them still plays, drawing nothing) and the consumer; 1, or 0 when no
    // consumer could be made.
    int CreateConsumer(IVXHostTarget* window) override;
    // Releases the drawing graphics under the controller lock, so that a frame
    // being shown finishes first and later ones draw nothing.
    void DetachWindow() override;
    void Resize(unsigned width, unsigned height) override;
    void ClearView() override;
    void Redraw() override;
    void ClearData() override;
    // Fires "VXGLVF_INIT" on the calling thread: the manager initialises its
    // GL state once for the process, with its own context entered.
    void InitEffects() override;
    // Whether the manager has its GL state ("_vxglvf.ready" on its
    // properties): false without a manager or when its INIT failed.
    bool EffectsReady() const;
    // The manager's "_vxglvf.undrawn".
    int GetUndrawnFrames() const override;
    // A manager filter is set but is not ready (its service missing, or its
    // INIT failed).
    bool EffectsUnavailable() const override { return m_pManager && !EffectsReady(); }

    // The GL effect manager filter ("VXGLVFilter"); the controller owns it.
    void SetManagerFilter(CVXMIFilter* filter);
    CVXMIFilter* GetManagerFilter() const { return m_pManager.get(); }
    // Counts of frames drawn and of frames the record let through.
    int GetDrawnCount() const { return m_nDrawn.load(); }

protected:
    void OnFrameShow(mlt_frame frame) override;
    void OnThreadStarted() override;
    void OnThreadStopped() override;

private:
    void FireManagerEvent(const char* name);
    void ReleaseGraphics();

    CVXIEFrame* m_pHolder = nullptr; // owned by m_pGPFrame once that exists
    CVXIFGPFrame* m_pGPFrame = nullptr;
    std::unique_ptr<CVXMIFilter> m_pManager;
    CVXIFGPDevice* m_pDevice = nullptr;
    CVXIFGPSource* m_pSource = nullptr;
    std::atomic<int> m_nDrawn{0};
};
