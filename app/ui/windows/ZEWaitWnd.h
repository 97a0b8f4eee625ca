// CZEWaitWnd: the busy window laid over a busy area (a CZESubWnd whose owner
// pointer is the object it works for). It animates the
// twelve-picture spinner (resources 3607-3618), or hands the drawing to a
// companion CZEWaitPanel, from its own CZEWorkProc thread. Qt paints only on
// the UI thread, so under the window's lock the worker draws each frame into
// a private picture and posts "frame ready"; the UI thread then pushes that
// picture to the window. The worker never waits on the UI thread. The
// window object is owned by its creator; Start, Stop, Show and the messages
// run on the UI thread, the animation step on the worker.
#pragma once

#include <array>
#include <memory>
#include <mutex>

#include <QImage>

#include "ZEBitmap.h"
#include "ZEDib.h"
#include "ZESubWnd.h"
#include "ZEWorkProc.h"

class CZEWaitWnd;

// A frame the worker drew, waiting for the UI thread; guarded by the busy
// window's lock.
struct SZE_WORKER_FRAME {
    QImage picture;             // null until drawn; dropped when it goes stale
    bool posted = false;        // a "frame ready" is on its way
    ui::HWND target = nullptr;  // the window it goes to (set on the UI thread)
    gdi::SIZE size {};          // that window's client size
};

// The companion panel: an abstract window drawn by the busy window's thread
// with the busy window's lock. Owned by its busy window once set.
class CZEWaitPanel : public CZEWnd {
public:
    explicit CZEWaitPanel(CZEWaitWnd* owner) : m_owner(owner) {}

    virtual void OnInit() {}
    virtual void OnResize(int /*width*/, int /*height*/) {}
    // Advances the animation (worker thread or UI thread, under the lock).
    virtual void OnStep() = 0;
    virtual void DrawBackground(gdi::Dc* /*dc*/) {}
    virtual void DrawFrame(gdi::Dc* dc) = 0;

    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

    int m_frameCounter = -1;
    CZEBitmap m_bitmap;

private:
    friend class CZEWaitWnd;
    CZEWaitWnd* m_owner;
    SZE_WORKER_FRAME m_workerFrame; // guarded by the owner's lock
};

class CZEWaitWnd : public CZESubWnd {
public:
    static constexpr int kFirstFrameId = 3607;
    static constexpr int kLastFrameId = 3618;
    static constexpr gdi::COLORREF kDefaultBackground = 0x222222;

    explicit CZEWaitWnd(void* ownerData = nullptr);
    ~CZEWaitWnd() override;

    // A child window of parent over rect (hidden until Show).
    ui::BOOL CreateChild(ui::HWND parent, const gdi::RECT& rect);

    // Restarts the animation from its first picture.
    void Start();
    // Ends the animation (the thread stays parked for the next Start).
    void Stop();
    // Copies other's client area, centred, as the background; false for a
    // null window or a failed copy.
    bool SnapshotWindow(ui::HWND other);

    virtual void Show(bool show);
    virtual void SetUsePanel(bool use);
    virtual void OnCreated() {}

    // Takes the panel (its window is created by the caller, as a child of
    // this window).
    void SetPanel(std::unique_ptr<CZEWaitPanel> panel);
    CZEWaitPanel* GetPanel() const { return m_panel.get(); }
    bool GetUsePanel() const { return m_usePanel; }
    int GetFrameId() const;
    void SetBackgroundColor(gdi::COLORREF color) { m_background = color; }
    std::recursive_mutex& GetLock() { return m_lock; }
    CZEWorkProc* GetWorker() const { return m_worker.get(); }
    void* GetOwnerData() const { return m_pOwner; }

    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

    // The picture after id: 3607 after 3618 and after -1, else id + 1.
    static int NextFrameId(int id) { return (id == kLastFrameId || id == -1) ? kFirstFrameId : id + 1; }
    // The message a worker posts when a picture is ready (registered).
    static ui::UINT FrameReadyMessage();

private:
    static int AnimationStep(void* self);
    int Step();
    // Moves to the next picture (3618 and -1 go to 3607), loaded on its first
    // turn.
    void AdvanceFrame();
    // Background, then the picture centred.
    void DrawBusy(gdi::Dc* dc, gdi::SIZE client) const;
    // Draws into frame's picture at size (worker), then posts frame ready.
    void DrawWorkerFrame();
    // Hands frame's new picture to the UI thread.
    static void PostFrame(SZE_WORKER_FRAME& frame);
    void OnPaint();

    std::unique_ptr<CZEWaitPanel> m_panel;
    bool m_usePanel = false;
    std::unique_ptr<CZEWorkProc> m_worker;
    std::recursive_mutex m_lock;
    // Everything below is guarded by m_lock.
    std::array<CZEBitmap, kLastFrameId - kFirstFrameId + 1> m_frames;
    int m_frameId = -1;
    gdi::COLORREF m_background = kDefaultBackground;
    SZE_DIB m_snapshot;
    // Cleared by Stop before it waits, so that a step already under way
    // draws nothing more.
    bool m_animating = false;
    SZE_WORKER_FRAME m_workerFrame;
};

// Registers the window class of the busy window and its panels once.
const char16_t* ZE_WaitWndClassName();
