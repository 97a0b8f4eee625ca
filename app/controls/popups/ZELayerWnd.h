// CZELayerWnd: the program's per-pixel-alpha overlay. A borderless tool
// pop-up that never takes the activation, drawn into a 32-bit memory surface
// of its own and pushed to the screen with UpdateLayeredWindow. Message
// bubbles, drop guides and the loading layer derive from it.
//
// CZELoadingLayerWnd lays a looping busy animation over a window while a work
// function runs on a thread of its own, then posts ZE_CTRL_NOTIFY code 15 to
// the window the work's argument names. Qt paints only on the UI thread, so
// the animation thread draws each frame into a private picture and posts
// "frame ready"; the UI thread copies it into the surface and pushes it.
// Threads are stopped cooperatively (atomic stop flag, wake, join) and never
// killed; a stop that takes longer than 2 s is logged.
//
// Window objects belong to their creators; the layer owns its surface, its
// frames and (from Run on) the work's argument. UI thread only, except the
// work function and the animation step, which run on their threads.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include <QImage>

#include "VXEvtHandle.h"
#include "ZEDib.h"
#include "ZEImageHelpers.h"
#include "ZENotifyCodes.h"
#include "ZEThread.h"
#include "gdi/Dc.h"
#include "ui/Wnd.h"

class CZELayerWnd : public ui::Wnd {
public:
    CZELayerWnd() = default;
    // Releases the surface and its memory context.
    ~CZELayerWnd() override;

    // A hidden no-activate layered tool pop-up (topmost when asked) at rect,
    // owned by owner; with a rectangle the surface is made at its size.
    // FALSE when the window was not made.
    virtual ui::BOOL CreateLayer(const ui::RECT* rect, ui::Wnd* owner, bool topmost);
    // false hides; true shows the window and pushes the surface.
    virtual void Show(bool show);
    // Key hooks of the pre-translation; true eats the key. Base: false.
    virtual bool OnKeyDown(ui::MSG* msg, bool system);
    virtual bool OnKeyUp(ui::MSG* msg, bool system);

    // Makes the memory context on first use and a surface of the size; the
    // present size answers true at once. false when the context or the
    // surface cannot be made (the context is then released).
    bool ResizeSurface(gdi::SIZE size);
    // Clears the rectangle (null: the client area) and fills it with the layer
    // colour, alpha included.
    void FillBackground(const ui::RECT* rect);
    // Pushes the whole surface to the window's screen rectangle.
    void UpdateLayered();
    // Deletes the surface and the memory context.
    void ReleaseSurfaceDC();

    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;

    uint32_t m_nLayerColor = 0; // ARGB
    gdi::Dc* m_pMemDC = nullptr;
    gdi::SIZE m_szSurface{};
    SZE_DIB m_surface;

protected:
    // Visible and not minimised.
    bool IsShowing();
};

// The argument of a loading layer's work: the work's own data first, the
// window told when the work is done second. Subclasses carry more.
class CZELoadingWorkArg {
public:
    virtual ~CZELoadingWorkArg() = default;
    void* m_pData = nullptr;
    ui::HWND m_hNotify = nullptr;
};

// Called again and again on the work thread while it answers non-zero.
using ZELoadingWorkFn = int (*)(CZELoadingWorkArg* arg);

// What Run is given: the place (used by the caller to create the layer) and
// the work. Run takes over the argument.
struct SZE_LOADING_WORK {
    const ui::RECT* pRect = nullptr;
    ui::Wnd* pOwner = nullptr;
    ZELoadingWorkFn pWork = nullptr;
    CZELoadingWorkArg* pArg = nullptr;
};

class CZELoadingLayerWnd : public CZELayerWnd {
public:
    enum : uint32_t {
        STATE_SHOWN = 0x1,
        STATE_CAPTURE = 0x2,
    };
    static constexpr int kFirstFrameWide = 3345, kFrameCountWide = 24; // style 1, 120 × 50
    static constexpr int kFirstFrameRound = 3455, kFrameCountRound = 12; // style 0, 66 × 66
    static constexpr uint32_t kStepMs = 50;
    static constexpr int kStopWaitMs = 2000;

    explicit CZELoadingLayerWnd(int style = 0);
    // Stops both threads, then frees the frames and the surface.
    ~CZELoadingLayerWnd() override;

    // The layer over rect, owned by owner, filled with the (transparent)
    // layer colour and brought to the front; loads the frames of the style and
    // centres the picture's rectangle.
    ui::BOOL Create(const ui::RECT& rect, ui::Wnd* owner);
    // With a record: shows the layer, takes the mouse, starts the animation
    // and the work (nothing while it is already visible: the record's argument
    // is then deleted, since the layer owns it from the call). With null:
    // releases the mouse, hides, stops both threads, deletes the argument.
    void Run(SZE_LOADING_WORK* work);

    int FrameCount() const { return int(m_frames.size()); }
    // Frames drawn by the animation thread so far.
    uint32_t FramesDrawn() const { return m_nFrameCounter.load(); }
    bool IsAnimating() const { return m_animThread.IsRunning(); }
    bool IsWorking() const { return m_workThread.IsRunning(); }
    // The message the animation thread posts when a picture is ready.
    static ui::UINT FrameReadyMessage();

    uint32_t m_nStateFlags = 0;
    int m_nStyle;
    ui::RECT m_rcImage{};

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void StartAnimation();
    void StopAnimation();
    void StartWork(ZELoadingWorkFn work);
    void StopWork();
    void AnimationLoop();
    void WorkLoop();
    // Draws the next picture into m_picture (animation thread).
    void DrawFrame(uint32_t counter);
    // Copies the last picture into the surface and pushes it (UI thread).
    void PushFrame();

    std::vector<ZEImagePtr> m_frames;
    std::atomic<uint32_t> m_nFrameCounter{0};
    CZEThread m_animThread;
    CVXEvtHandle m_wake;
    CZEThread m_workThread;
    std::atomic<bool> m_bAnimStop{false};
    std::atomic<bool> m_bWorkStop{false};
    std::unique_ptr<CZELoadingWorkArg> m_pArg;
    ZELoadingWorkFn m_pWork = nullptr;
    bool m_bWaitCursor = false;

    // Shared with the animation thread.
    std::mutex m_pictureLock;
    QImage m_picture;
    gdi::SIZE m_szPicture{};
    ui::RECT m_rcPicture{};
    ui::HWND m_hPictureTarget = nullptr;
    bool m_bPosted = false;
};
