// CZESplashLayerWnd: the start-up picture, a layered pop-up centred on the
// primary screen (382 × 229 at 100 %) that a pump thread of its own redraws
// every 100 ms while the UI thread runs the frame's start-up. The pump draws
// into a private picture and posts one coalesced "frame ready" the UI thread
// pushes; Show(true) pushes the first picture itself before it returns, and
// PushLatest lets a busy start-up push the latest at its phase boundaries.
// Stopping sets an atomic flag, wakes the pump and joins it (an overrun is
// logged, the thread never killed). While shown the window takes the mouse
// capture, given back while another program is active. Owned by the
// application; UI thread except the pump.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include <QImage>

#include "VXEvtHandle.h"
#include "ZEImageHelpers.h"
#include "ZELayerWnd.h"
#include "ZEThread.h"

class CZESplashLayerWnd : public CZELayerWnd {
public:
    enum : uint8_t {
        STATE_SHOWN = 0x1,
        STATE_CAPTURE = 0x2,
    };
    static constexpr int kPictureId = 2542;
    static constexpr int kWidth = 382, kHeight = 229; // at 100 %
    static constexpr uint32_t kStepMs = 100;
    static constexpr int kStopWaitMs = 2000;
    static constexpr int kExposeWaitMs = 1000;

    CZESplashLayerWnd();
    // Stops the pump, then frees the picture and the surface.
    ~CZESplashLayerWnd() override;

    // The size at the current UI scale.
    static ui::SIZE ScaledSize();
    // The layer centred on the primary screen, topmost, with the picture;
    // FALSE when the window was not made.
    ui::BOOL Create();
    // true: shows, takes the mouse, turns the wait cursor on and starts the
    // pump (nothing while visible); false: gives the mouse back, hides and
    // stops the pump.
    void Show(bool show) override;
    // Ends the pump thread: the atomic stop flag, a wake-up, the join.
    void StopPump();
    // Pushes the pump's latest picture now (the start-up's phase boundaries).
    void PushLatest();

    bool IsPumping() const { return m_pump.IsRunning(); }
    uint32_t FramesDrawn() const { return m_nFrames.load(); }
    static ui::UINT FrameReadyMessage();

    uint8_t m_nState = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void PumpThread();
    // Draws the picture into m_frame (pump or UI thread).
    void DrawFrame();
    void PushFrame();
    // Waits (bounded) for the window to be mapped and paints it at once.
    void FlushFirstFrame();

    ZEImagePtr m_pPicture;
    CZEThread m_pump;
    CVXEvtHandle m_wake;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bVisible{false};
    std::atomic<uint32_t> m_nFrames{0};
    bool m_bWaitCursor = false;

    // Shared with the pump.
    std::mutex m_frameLock;
    QImage m_frame;
    ui::HWND m_hTarget = nullptr;
    bool m_bPosted = false;
};
