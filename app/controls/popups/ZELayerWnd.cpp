/*
 * Shows layered windows whose content is drawn into an off-screen surface and pushed to the
 * screen, and builds an animated loading layer on them. In the loading layer an animation thread
 * draws into m_picture and posts a message; the UI thread copies that picture into the surface and
 * pushes it. A second thread repeats the work function until it reports the end, then notifies the
 * target window. m_pictureLock guards what the animation and UI threads share, while the work's
 * fields rely on being set before its thread starts and cleared after it ends. Create comes first,
 * then Run with work to start and Run with null to finish.
 */
#include "ZELayerWnd.h"

#include <chrono>
#include <thread>

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>

#include "VXLog.h"
#include "ZEDraw.h"
#include "ZEScale.h"
#include "ui/ClassRegistry.h"
#include "ui/Input.h"
#include "ui/NonClient.h"
#include "ui/Window.h"

namespace {

constexpr const char16_t* kClassName = u"ZELayerWnd";

// The layer's window class: redrawn on both size changes, the arrow cursor,
// a black background.
const char16_t* LayerClassName()
{
    // The static runs the registration once per process. After a failure the name is still
    // returned and registration is not tried again.
    static const char16_t* name = [] {
        ui::WNDCLASSW wc;
        wc.style = ui::CS_HREDRAW | ui::CS_VREDRAW;
        wc.lpfnWndProc = ui::DefWindowProc;
        wc.hCursor = ui::IDC_ARROW;
        wc.lpszClassName = kClassName;
        if (!ui::FindWindowClass(kClassName) && !ui::RegisterClass(&wc))
            VXI_LogOut(EVX_LOG_ERROR, "CZELayerWnd: cannot register its window class");
        return kClassName;
    }();
    return name;
}

QColor ArgbColor(uint32_t argb) { return QColor::fromRgba(argb); }

// Waits up to limit for thread to end; logs an overrun and keeps waiting
// (threads are never killed).
void JoinWithin(CZEThread& thread, int limitMs, const char* what)
{
    // A steady clock keeps the limit right when the system time is changed.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (thread.IsRunning() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (thread.IsRunning())
        VXI_LogOut(EVX_LOG_WARNING, "loading layer: the %s thread did not stop within %d ms; waiting for it", what,
                   limitMs);
    thread.Join();
}

} // namespace

// ---- CZELayerWnd ----

CZELayerWnd::~CZELayerWnd()
{
    if (GetSafeHwnd())
        DestroyWindow();
    ReleaseSurfaceDC();
}

ui::BOOL CZELayerWnd::CreateLayer(const ui::RECT* rect, ui::Wnd* owner, bool topmost)
{
    uint32_t exStyle = ui::WS_EX_NOACTIVATE | ui::WS_EX_LAYERED | ui::WS_EX_TOOLWINDOW;
    if (topmost)
        exStyle |= ui::WS_EX_TOPMOST;
    const ui::RECT place = rect ? *rect : ui::RECT{};
    if (!CreateEx(exStyle, LayerClassName(), u"", ui::WS_POPUP, place.left, place.top, place.Width(),
                  place.Height(), owner ? owner->GetSafeHwnd() : nullptr, 0))
        return ui::FALSE;
    // Without a rect the window has no surface yet, and FillBackground and UpdateLayered do
    // nothing until ResizeSurface has made one.
    if (rect)
        ResizeSurface(gdi::SIZE{place.Width(), place.Height()});
    return ui::TRUE;
}

void CZELayerWnd::Show(bool show)
{
    if (!GetSafeHwnd())
        return;
    if (!show) {
        ShowWindow(ui::SW_HIDE);
        return;
    }
    ShowWindow(ui::SW_SHOW);
    // A layered window fed by UpdateLayeredWindow is not painted through WM_PAINT, so its picture
    // has to be pushed.
    UpdateLayered();
}

bool CZELayerWnd::OnKeyDown(ui::MSG*, bool) { return false; }
bool CZELayerWnd::OnKeyUp(ui::MSG*, bool) { return false; }

// Needs the window for its first call, which makes the memory context from the window's. An
// unchanged size keeps the surface and its pixels; a new size starts a new surface without copying
// the old one.
bool CZELayerWnd::ResizeSurface(gdi::SIZE size)
{
    if (!m_pMemDC) {
        gdi::Dc* windowDc = GetSafeHwnd() ? ui::GetDC(GetSafeHwnd()) : nullptr;
        if (!windowDc)
            return false;
        m_pMemDC = gdi::Dc::CreateCompatibleDC(windowDc);
        ui::ReleaseDC(GetSafeHwnd(), windowDc);
        if (!m_pMemDC)
            return false;
    }
    if (m_surface.bitmap && size.cx == m_szSurface.cx && size.cy == m_szSurface.cy)
        return true;
    if (m_surface.bitmap) {
        // The bitmap must leave the context before it is freed.
        m_pMemDC->SelectObject(nullptr);
        ZE_FreeDIB(m_surface);
        m_szSurface = gdi::SIZE{};
    }
    if (!ZE_InitDIB(m_surface, size)) {
        // Drops the context too, so the next call starts again from nothing.
        ReleaseSurfaceDC();
        return false;
    }
    m_pMemDC->SelectObject(m_surface.bitmap);
    m_szSurface = size;
    return true;
}

void CZELayerWnd::FillBackground(const ui::RECT* rect)
{
    if (!m_pMemDC || !m_surface.bitmap)
        return;
    ui::RECT area{0, 0, m_szSurface.cx, m_szSurface.cy};
    if (rect)
        area = *rect;
    QPainter painter;
    if (!m_pMemDC->BeginPainter(painter))
        return;
    // Source mode replaces the pixels including their alpha; blending a transparent colour would
    // leave the old content standing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(area.left, area.top, area.Width(), area.Height()), ArgbColor(m_nLayerColor));
}

// Position and size come from the window but the pixels from the surface, so after resizing the
// window call ResizeSurface before pushing.
void CZELayerWnd::UpdateLayered()
{
    if (!GetSafeHwnd() || !m_pMemDC || !m_surface.bitmap)
        return;
    ui::RECT window;
    GetWindowRect(&window);
    const ui::POINT position{window.left, window.top};
    const gdi::SIZE size{window.Width(), window.Height()};
    const ui::POINT source{0, 0};
    ui::BLENDFUNCTION_ULW blend;
    ui::UpdateLayeredWindow(GetSafeHwnd(), &position, &size, m_pMemDC, &source, &blend, ui::ULW_ALPHA);
}

void CZELayerWnd::ReleaseSurfaceDC()
{
    // The context goes first: it still has the surface selected.
    gdi::Dc::DeleteDC(m_pMemDC);
    m_pMemDC = nullptr;
    ZE_FreeDIB(m_surface);
    m_szSurface = gdi::SIZE{};
}

// A key hook that returns true consumes the message. Key messages do not reach the base's
// translation, whatever the hook answers.
ui::BOOL CZELayerWnd::PreTranslateMessage(ui::MSG* msg)
{
    switch (msg->message) {
    case ui::WM_KEYDOWN:
    case ui::WM_SYSKEYDOWN:
        return OnKeyDown(msg, false) ? ui::TRUE : ui::FALSE;
    case ui::WM_KEYUP:
        return OnKeyUp(msg, false) ? ui::TRUE : ui::FALSE;
    case ui::WM_SYSKEYUP:
        return OnKeyUp(msg, true) ? ui::TRUE : ui::FALSE;
    default:
        return ui::Wnd::PreTranslateMessage(msg);
    }
}

bool CZELayerWnd::IsShowing()
{
    return GetSafeHwnd() && ui::IsWindowVisible(GetSafeHwnd()) && !ui::IsIconic(GetSafeHwnd());
}

// ---- CZELoadingLayerWnd ----

CZELoadingLayerWnd::CZELoadingLayerWnd(int style) : m_nStyle(style) { m_nLayerColor = 0x00FFFFFF; }

CZELoadingLayerWnd::~CZELoadingLayerWnd()
{
    // Both threads must have ended before the frames go, since DrawFrame reads m_frames and this
    // clear takes no lock.
    StopAnimation();
    StopWork();
    m_frames.clear();
    // Destroyed here rather than in the base destructor, where this class's WindowProc would no
    // longer be called.
    if (GetSafeHwnd())
        DestroyWindow();
    ReleaseSurfaceDC();
}

// Both the animation thread and the UI thread call this; the static's initialisation is
// thread-safe and gives them the same id.
ui::UINT CZELoadingLayerWnd::FrameReadyMessage()
{
    static const ui::UINT message = ui::RegisterWindowMessage(u"ZE_LOADING_FRAME_READY");
    return message;
}

ui::BOOL CZELoadingLayerWnd::Create(const ui::RECT& rect, ui::Wnd* owner)
{
    if (!CreateLayer(&rect, owner, false))
        return ui::FALSE;
    FillBackground(nullptr);
    ui::SetForegroundWindow(GetSafeHwnd());
    const bool wide = m_nStyle == 1;
    const int first = wide ? kFirstFrameWide : kFirstFrameRound;
    const int count = wide ? kFrameCountWide : kFrameCountRound;
    // Filled without the lock, so Create must not be called while the animation runs.
    m_frames.clear();
    for (int id = first; id < first + count; ++id) {
        // A missing picture shortens the cycle instead of leaving a blank step.
        if (ZEImagePtr frame = ZE_LoadPngResource(id))
            m_frames.push_back(std::move(frame));
        else
            VXI_LogOut(EVX_LOG_WARNING, "loading layer: picture %d is missing", id);
    }
    // In a 400 x 300 layer at 100 %, the round style's box is 66 square at ((400 - 66) / 2, (300 -
    // 66) / 2) = (167, 117).
    const int width = ZE_ScaleInt(wide ? 120 : 66), height = ZE_ScaleInt(wide ? 50 : 66);
    const int left = (rect.Width() - width) / 2, top = (rect.Height() - height) / 2;
    m_rcImage = ui::RECT{left, top, left + width, top + height};
    // These are copies for the animation thread, which then needs no call on the window object to
    // draw and post.
    std::lock_guard<std::mutex> lock(m_pictureLock);
    m_szPicture = gdi::SIZE{rect.Width(), rect.Height()};
    m_rcPicture = m_rcImage;
    m_hPictureTarget = GetSafeHwnd();
    return ui::TRUE;
}

// Starts the layer when given work and ends it when given null. Ending blocks until both threads
// have stopped.
void CZELoadingLayerWnd::Run(SZE_LOADING_WORK* work)
{
    if (work) {
        // Takes ownership of the argument at once, so it is freed on the early return and when
        // there is no work function; the caller must not use it afterwards.
        std::unique_ptr<CZELoadingWorkArg> arg(work->pArg);
        if (!GetSafeHwnd() || ui::IsWindowVisible(GetSafeHwnd()))
            return; // already running: no second pair of threads
        Show(true);
        m_nStateFlags |= STATE_SHOWN;
        // Capture sends mouse input to the layer instead of the windows below. The flag records
        // that it was taken here, so that ending releases no one else's.
        if (ui::GetCapture() != GetSafeHwnd()) {
            ui::SetCapture(GetSafeHwnd());
            m_nStateFlags |= STATE_CAPTURE;
        }
        // Qt stacks override cursors, so the flag pairs one set with one restore.
        if (!m_bWaitCursor) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            m_bWaitCursor = true;
        }
        StartAnimation();
        if (work->pWork) {
            StopWork(); // a finished work's thread and argument
            // Must follow StopWork, which resets m_pArg, and precede StartWork, whose thread reads
            // it without a lock.
            m_pArg = std::move(arg);
            StartWork(work->pWork);
        }
        return;
    }
    if ((m_nStateFlags & STATE_CAPTURE) && ui::GetCapture() == GetSafeHwnd())
        ui::ReleaseCapture();
    if (GetSafeHwnd() && ui::IsWindowVisible(GetSafeHwnd()))
        Show(false);
    StopAnimation();
    StopWork();
    m_nStateFlags = 0;
}

void CZELoadingLayerWnd::StartAnimation()
{
    m_bAnimStop.store(false);
    m_wake.ResetEvent();
    if (!m_animThread.Start([this] { AnimationLoop(); }, "loading animation")) {
        // Also takes back the wait cursor that Run has set.
        StopAnimation();
        return;
    }
    // Ends the loop's first wait early, so the first frame does not take a full step to appear.
    m_wake.SetEvent();
}

// Can be called again or without a running thread. The caller must not hold m_pictureLock, because
// the thread may need it to finish its frame before it can be joined.
void CZELoadingLayerWnd::StopAnimation()
{
    if (m_bWaitCursor) {
        QGuiApplication::restoreOverrideCursor();
        m_bWaitCursor = false;
    }
    // Set before the event, so the woken thread finds the flag and leaves.
    m_bAnimStop.store(true);
    if (m_animThread.HasHandle()) {
        m_wake.SetEvent();
        JoinWithin(m_animThread, kStopWaitMs, "animation");
    }
}

void CZELoadingLayerWnd::StartWork(ZELoadingWorkFn work)
{
    m_pWork = work;
    m_bWorkStop.store(false);
    if (!m_workThread.Start([this] { WorkLoop(); }, "loading work"))
        StopWork();
}

void CZELoadingLayerWnd::StopWork()
{
    m_bWorkStop.store(true);
    if (m_workThread.HasHandle())
        JoinWithin(m_workThread, kStopWaitMs, "work");
    // Cleared after the join, since WorkLoop uses both without a lock.
    m_pWork = nullptr;
    m_pArg.reset();
}

void CZELoadingLayerWnd::AnimationLoop()
{
    uint32_t counter = 0;
    for (;;) {
        // The flag is tested before the wait, so a stop during drawing costs no further step, and
        // again after it, because stopping also wakes the thread.
        if (!m_bAnimStop.load())
            m_wake.WaitForObject(kStepMs);
        if (m_bAnimStop.load())
            return;
        ++counter;
        DrawFrame(counter);
        m_nFrameCounter.store(counter);
    }
}

void CZELoadingLayerWnd::DrawFrame(uint32_t counter)
{
    std::lock_guard<std::mutex> lock(m_pictureLock);
    if (m_szPicture.cx <= 0 || m_szPicture.cy <= 0)
        return;
    // The image is kept between frames and made anew when the size differs.
    if (m_picture.size() != QSize(m_szPicture.cx, m_szPicture.cy))
        m_picture = QImage(m_szPicture.cx, m_szPicture.cy, QImage::Format_ARGB32_Premultiplied);
    if (m_picture.isNull())
        return;
    m_picture.fill(ArgbColor(m_nLayerColor));
    if (!m_frames.empty()) {
        QPainter painter(&m_picture);
        const QRect box(m_rcPicture.left, m_rcPicture.top, m_rcPicture.Width(), m_rcPicture.Height());
        // Empties the box first, so the frame's transparent parts show neither the layer colour
        // nor anything beneath.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(box, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // With 8 frames, counter 7 shows frame 7, 8 shows frame 0 and 9 shows frame 1.
        painter.drawImage(box, *m_frames[counter % m_frames.size()]);
    }
    // One message in flight is enough: the UI thread shows the latest picture.
    if (!m_bPosted && m_hPictureTarget)
        m_bPosted = ui::PostMessage(m_hPictureTarget, FrameReadyMessage(), 0, 0) != 0;
}

void CZELoadingLayerWnd::PushFrame()
{
    {
        std::lock_guard<std::mutex> lock(m_pictureLock);
        if (m_picture.isNull() || !IsShowing() || !m_pMemDC) {
            // Without this reset DrawFrame would take the message as still pending and post no
            // more.
            m_bPosted = false;
            return;
        }
        // Copied under the lock, as the animation thread writes to the same image. The slower push
        // to the screen follows after the lock is released.
        m_pMemDC->DrawImage(ui::RECT{0, 0, m_picture.width(), m_picture.height()}, m_picture,
                            QPainter::CompositionMode_Source);
    }
    UpdateLayered();
    // The next frame is asked for once this one is on the screen: on a busy
    // machine a push outlasts the animation's step, and a frame posted
    // meanwhile would keep the UI thread pushing frames and nothing else.
    std::lock_guard<std::mutex> lock(m_pictureLock);
    m_bPosted = false;
}

void CZELoadingLayerWnd::WorkLoop()
{
    // The stop flag is read between calls, so a stop waits for the current call to return, and
    // work should be cut into short steps. A stopped loop posts no completion.
    while (!m_bWorkStop.load()) {
        if (m_pWork(m_pArg.get())) {
            std::this_thread::yield();
            continue;
        }
        const ui::HWND target = m_pArg ? m_pArg->m_hNotify : nullptr;
        // The argument stays owned by this layer. The receiver must not free it, and the pointer
        // is valid until StopWork runs.
        if (target)
            ui::PostMessage(target, ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_WORK_DONE, ui::LPARAM(m_pArg.get()));
        return;
    }
}

ui::LRESULT CZELoadingLayerWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // A registered message gets its number at run time, so it cannot be a case label.
    if (message == FrameReadyMessage()) {
        PushFrame();
        return 0;
    }
    if (message == ui::WM_DESTROY) {
        // The threads post to this window: they stop before it goes.
        StopAnimation();
        StopWork();
        // Locked after both joins: holding it during them could deadlock with DrawFrame.
        std::lock_guard<std::mutex> lock(m_pictureLock);
        m_hPictureTarget = nullptr;
    }
    return CZELayerWnd::WindowProc(message, wParam, lParam);
}
