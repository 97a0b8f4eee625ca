/*
 * Animates a busy window from a worker thread and shows the result on the UI thread. Start draws
 * the first frame on the UI thread and wakes the worker; Step then draws a frame into a picture at
 * each timeout, PostFrame posts one message, and the paint handlers copy the picture out. When no
 * picture is ready, they draw the same content directly. One recursive lock covers the frame state
 * of both the window and its panel, and the worker must be stopped before either goes away.
 */
#include "ZEWaitWnd.h"

#include "VXLog.h"
#include "ZEDraw.h"
#include "ui/ClassRegistry.h"

namespace {

constexpr uint32_t kStepWaitMs = 50;

// WM_SIZE packs the width in the low word and the height in the high word: 0x00C80140 gives 320 x
// 200.
gdi::SIZE SizeOf(ui::LPARAM lParam) { return {int(ui::LOWORD(uintptr_t(lParam))), int(ui::HIWORD(uintptr_t(lParam)))}; }

} // namespace

const char16_t* ZE_WaitWndClassName()
{
    // The initialiser runs once, even with several callers. After a failed registration the name
    // is still returned and no second try is made.
    static const char16_t* name = [] {
        ui::WNDCLASSW wc;
        wc.lpfnWndProc = ui::DefWindowProc;
        wc.lpszClassName = u"ZEWaitWnd";
        if (!ui::FindWindowClass(u"ZEWaitWnd") && !ui::RegisterClass(&wc))
            VXI_LogOut(EVX_LOG_ERROR, "CZEWaitWnd: cannot register its window class");
        return u"ZEWaitWnd";
    }();
    return name;
}

ui::UINT CZEWaitWnd::FrameReadyMessage()
{
    // The number is known only at run time, so the window procedures compare it in their default
    // branch instead of using a case label.
    static const ui::UINT message = ui::RegisterWindowMessage(u"ZE_WORKER_FRAME_READY");
    return message;
}

// ---- the panel ----

ui::LRESULT CZEWaitPanel::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE:
        {
            std::lock_guard<std::recursive_mutex> lock(m_owner->GetLock());
            // PostFrame reads the target on the worker thread, and posts nothing while it is null.
            m_workerFrame.target = m_hWnd;
        }
        OnInit();
        break;
    case ui::WM_SIZE: {
        const gdi::SIZE size = SizeOf(lParam);
        {
            std::lock_guard<std::recursive_mutex> lock(m_owner->GetLock());
            m_workerFrame.size = size;
            // A picture of the old size would be stretched by the next paint; dropping it makes
            // the UI thread draw directly until the worker has a new one.
            m_workerFrame.picture = QImage();
        }
        // Called outside this lock scope, and skipped when either side is zero.
        if (size.cx && size.cy)
            OnResize(size.cx, size.cy);
        break;
    }
    case ui::WM_DESTROY: {
        std::lock_guard<std::recursive_mutex> lock(m_owner->GetLock());
        // From here on the worker has no handle to post to, so no message goes to a destroyed
        // window.
        m_workerFrame.target = nullptr;
        break;
    }
    case ui::WM_PAINT: {
        ui::PAINTSTRUCT ps;
        gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
        if (dc) {
            std::lock_guard<std::recursive_mutex> lock(m_owner->GetLock());
            // Cleared under the lock at any paint, whatever caused it: this paint shows the latest
            // picture, so the next frame needs a message of its own.
            m_workerFrame.posted = false;
            if (!m_workerFrame.picture.isNull()) {
                dc->DrawImage({0, 0, m_workerFrame.size.cx, m_workerFrame.size.cy}, m_workerFrame.picture,
                              QPainter::CompositionMode_Source);
            } else {
                DrawBackground(dc);
                DrawFrame(dc);
            }
            // Removes any clip region that the panel's drawing left selected.
            dc->SelectClipRgn(nullptr);
        }
        ui::EndPaint(m_hWnd, &ps);
        return 0;
    }
    default:
        if (message == CZEWaitWnd::FrameReadyMessage()) {
            RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_UPDATENOW);
            return 0;
        }
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}

// ---- the busy window ----

CZEWaitWnd::CZEWaitWnd(void* ownerData)
    : CZESubWnd(ownerData), m_worker(std::make_unique<CZEWorkProc>(&CZEWaitWnd::AnimationStep, this))
{
    for (CZEBitmap& frame : m_frames)
        frame.SetFlags(CZEBitmap::FLAG_SCALED);
}

CZEWaitWnd::~CZEWaitWnd()
{
    // Our WM_DESTROY must run while this object is still whole.
    if (m_hWnd)
        DestroyWindow();
    // WM_DESTROY has already reset the worker if there was a window; this covers an object whose
    // window was never created. The worker goes before the panel and the snapshot, because its
    // step uses both.
    if (m_worker)
        m_worker->Stop();
    m_worker.reset();
    m_panel.reset();
    ZE_FreeDIB(m_snapshot);
}

ui::BOOL CZEWaitWnd::CreateChild(ui::HWND parent, const gdi::RECT& rect)
{
    return CreateEx(0, ZE_WaitWndClassName(), u"", ui::WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent, 0);
}

void CZEWaitWnd::SetPanel(std::unique_ptr<CZEWaitPanel> panel)
{
    if (m_panel && m_panel->GetSafeHwnd())
        m_panel->DestroyWindow();
    std::lock_guard<std::recursive_mutex> lock(m_lock); // the worker reads both
    // The old panel object is deleted inside this assignment, so the lock keeps the worker from
    // drawing with it at that moment.
    m_panel = std::move(panel);
    // A new panel does not switch itself on, and a null one switches panel drawing off.
    m_usePanel = m_usePanel && m_panel;
}

void CZEWaitWnd::SetUsePanel(bool use)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_usePanel = use && m_panel;
}

int CZEWaitWnd::GetFrameId() const
{
    std::lock_guard<std::recursive_mutex> lock(const_cast<std::recursive_mutex&>(m_lock));
    return m_frameId;
}

void CZEWaitWnd::Show(bool show)
{
    ShowWindow(show ? ui::SW_SHOW : ui::SW_HIDE);
    if (m_usePanel && m_panel)
        m_panel->ShowWindow(show ? ui::SW_SHOW : ui::SW_HIDE);
}

void CZEWaitWnd::AdvanceFrame()
{
    // Needs m_lock held. The id is -1 or within the picture range, so the index below stays in 0
    // to 11: -1 gives 3607 and index 0, 3618 wraps to 3607.
    m_frameId = NextFrameId(m_frameId);
    // Each picture is read once; one that fails leaves only the background
    // and is tried again on its next turn.
    CZEBitmap& frame = m_frames[size_t(m_frameId - kFirstFrameId)];
    if (frame.IsEmpty())
        frame.LoadPngResource(m_frameId);
}

void CZEWaitWnd::Start()
{
    if (!m_worker) {
        VXI_LogOut(EVX_LOG_WARNING, "CZEWaitWnd::Start: the window is already destroyed");
        return;
    }
    // Brings the worker to rest and sets the counters back, so the advance below lands on the
    // first picture.
    Stop();
    if (m_usePanel && m_panel) {
        {
            std::lock_guard<std::recursive_mutex> lock(m_lock);
            // Has to be set before the worker is started or woken; Step returns at once when it
            // finds this false.
            m_animating = true;
            m_panel->m_frameCounter = -1;
            m_panel->OnStep();
            // With no worker picture the next paint draws the state just advanced to, so the first
            // frame does not wait for the thread.
            m_panel->m_workerFrame.picture = QImage();
        }
        m_panel->Invalidate();
    } else {
        {
            std::lock_guard<std::recursive_mutex> lock(m_lock);
            m_animating = true;
            AdvanceFrame();
            m_workerFrame.picture = QImage();
        }
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_UPDATENOW | ui::RDW_ERASE);
    }
    if (!m_worker->IsRunning()) {
        m_worker->Stop(); // drops the handle of a thread that ended by itself
        m_worker->Start();
    } else {
        m_worker->Wake();
    }
}

void CZEWaitWnd::Stop()
{
    {
        // The lock is released before the wait below: a step in progress needs it to finish, and
        // holding it while waiting would block both threads.
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_animating = false;
    }
    if (!m_worker)
        return;
    // Waiting for a thread that has ended would never return.
    if (m_worker->IsRunning()) {
        // Reset before the interrupt is raised. An old signal would end the wait too early, and a
        // reset after the wake could wipe out the new one.
        m_worker->DoneEvent().ResetEvent();
        m_worker->SetFlag(CZEWorkProc::FLAG_INTERRUPT);
        m_worker->Wake();
        m_worker->DoneEvent().WaitForObject(VX_INFINITE);
        // A flag left set would make the next animation end at its first check.
        m_worker->ClearFlag(CZEWorkProc::FLAG_INTERRUPT);
    }
    m_worker->DoneEvent().ResetEvent();
    if (m_usePanel && m_panel) {
        {
            std::lock_guard<std::recursive_mutex> lock(m_lock);
            m_panel->m_frameCounter = -1;
            m_panel->m_workerFrame.picture = QImage();
        }
        m_panel->Invalidate();
    } else {
        {
            std::lock_guard<std::recursive_mutex> lock(m_lock);
            // With -1 DrawBusy paints the background alone.
            m_frameId = -1;
            m_workerFrame.picture = QImage();
        }
        Invalidate();
    }
}

bool CZEWaitWnd::SnapshotWindow(ui::HWND other)
{
    if (!other)
        return false;
    bool made = false;
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        // The bitmap is allocated once, at the client size of the first call; later calls copy
        // into the same one.
        if (!m_snapshot.bitmap) {
            gdi::RECT client {};
            GetClientRect(&client);
            if (!ZE_InitDIB(m_snapshot, {client.Width(), client.Height()}))
                return false;
            made = true;
        }
        if (!ZE_SnapshotWindowInto(m_snapshot, other)) {
            // Only a bitmap made by this call is freed, so a failed copy does not discard one from
            // an earlier call.
            if (made)
                ZE_FreeDIB(m_snapshot);
            return false;
        }
        m_workerFrame.picture = QImage();
    }
    Invalidate();
    return true;
}

// Callers hold m_lock, since the worker and the UI thread both draw through here.
void CZEWaitWnd::DrawBusy(gdi::Dc* dc, gdi::SIZE client) const
{
    if (m_snapshot.bitmap)
        ZE_BlitBitmap(dc, m_snapshot.bitmap, {0, 0}, client);
    else
        dc->FillSolidRect({0, 0, client.cx, client.cy}, m_background);
    if (m_frameId == -1)
        return;
    const CZEBitmap& frame = m_frames[size_t(m_frameId - kFirstFrameId)];
    const gdi::SIZE picture = frame.GetSize();
    if (picture.cx > 0 && picture.cy > 0)
        frame.Draw(dc, {(client.cx - picture.cx) / 2, (client.cy - picture.cy) / 2});
}

int CZEWaitWnd::AnimationStep(void* self) { return static_cast<CZEWaitWnd*>(self)->Step(); }

int CZEWaitWnd::Step()
{
    for (;;) {
        // The timeout paces the animation at no more than about 20 frames a second, and a wake
        // ends it early. The lock is not held here, which gives the UI thread room to paint.
        m_worker->WakeEvent().WaitForObject(kStepWaitMs);
        if (m_worker->GetFlags() & (CZEWorkProc::FLAG_STOP | CZEWorkProc::FLAG_INTERRUPT))
            return 1;
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        // Tested again under the lock, because Stop may have cleared it after the flags were read.
        if (!m_animating)
            return 1; // parks until the next Start
        DrawWorkerFrame();
    }
}

void CZEWaitWnd::DrawWorkerFrame()
{
    // Step holds m_lock for the whole call, so the choice between panel and window cannot change
    // midway.
    SZE_WORKER_FRAME& frame = (m_usePanel && m_panel) ? m_panel->m_workerFrame : m_workerFrame;
    if (frame.size.cx <= 0 || frame.size.cy <= 0)
        return;
    // Also true for a dropped picture, whose size is empty. A new QImage has undefined pixels, so
    // the drawing below has to cover all of it.
    if (frame.picture.size() != QSize(frame.size.cx, frame.size.cy))
        frame.picture = QImage(frame.size.cx, frame.size.cy, QImage::Format_ARGB32_Premultiplied);
    // The allocation failed; this frame is skipped and the next step tries again.
    if (frame.picture.isNull())
        return;
    gdi::Dc dc(&frame.picture, QPoint(0, 0), QRegion(frame.picture.rect()));
    if (&frame == &m_workerFrame) {
        AdvanceFrame();
        DrawBusy(&dc, frame.size);
    } else {
        m_panel->OnStep();
        m_panel->DrawBackground(&dc);
        m_panel->DrawFrame(&dc);
    }
    // The drawing context is still open here, but the UI thread cannot read the picture until Step
    // releases the lock, after the context has closed.
    PostFrame(frame);
}

void CZEWaitWnd::PostFrame(SZE_WORKER_FRAME& frame)
{
    // One message in flight is enough: the UI thread shows the latest picture.
    if (frame.posted || !frame.target)
        return;
    // A failed post leaves the flag false, so the next frame posts again.
    frame.posted = ui::PostMessage(frame.target, FrameReadyMessage(), 0, 0) != 0;
}

void CZEWaitWnd::OnPaint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (dc) {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_workerFrame.posted = false;
        // With a panel in use this window draws nothing itself; the panel paints in its own
        // WM_PAINT.
        if (!(m_usePanel && m_panel)) {
            if (!m_workerFrame.picture.isNull())
                dc->DrawImage({0, 0, m_workerFrame.size.cx, m_workerFrame.size.cy}, m_workerFrame.picture,
                              QPainter::CompositionMode_Source);
            else
                DrawBusy(dc, m_workerFrame.size);
        }
    }
    ui::EndPaint(m_hWnd, &ps);
}

ui::LRESULT CZEWaitWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE:
        {
            std::lock_guard<std::recursive_mutex> lock(m_lock);
            m_workerFrame.target = m_hWnd;
        }
        OnCreated();
        break;
    case ui::WM_SIZE: {
        const gdi::SIZE size = SizeOf(lParam);
        {
            std::lock_guard<std::recursive_mutex> lock(m_lock);
            m_workerFrame.size = size;
            m_workerFrame.picture = QImage();
        }
        // The panel fills the client area, and its own WM_SIZE then updates its frame size.
        if (m_panel && m_panel->GetSafeHwnd())
            m_panel->MoveWindow(0, 0, size.cx, size.cy);
        break;
    }
    case ui::WM_DESTROY:
        // Stopped before it goes: the step reaches the worker through m_worker.
        if (m_worker)
            m_worker->Stop();
        m_worker.reset();
        if (m_panel && m_panel->GetSafeHwnd())
            m_panel->DestroyWindow();
        // m_usePanel keeps its value here, which is why the drawing code tests m_panel as well.
        m_panel.reset();
        {
            std::lock_guard<std::recursive_mutex> lock(m_lock);
            m_workerFrame.target = nullptr;
        }
        break;
    case ui::WM_ERASEBKGND:
        // The paint covers the client area, so a separate erase would only flicker.
        return 1;
    case ui::WM_PAINT:
        OnPaint();
        return 0;
    default:
        if (message == FrameReadyMessage()) {
            RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_UPDATENOW);
            return 0;
        }
        break;
    }
    return CZESubWnd::WindowProc(message, wParam, lParam);
}
