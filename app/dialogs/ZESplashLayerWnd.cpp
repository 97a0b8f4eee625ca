/*
 * Shows a start-up picture and keeps it refreshed from a second thread while the UI thread is
 * busy. DrawFrame paints into m_frame on either thread and posts a message; PushFrame, on the UI
 * thread, copies m_frame to the layer's surface. m_frameLock guards the picture, the target window
 * and the posted flag that the two sides share, while atomics carry the stop and visible states.
 * Create must succeed before Show(true) has a window to work with, and each way of ending goes
 * through StopPump.
 */
#include "ZESplashLayerWnd.h"

#include <chrono>
#include <thread>

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include "VXLog.h"
#include "ZEScale.h"
#include "ui/ClassRegistry.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Screen.h"
#include "ui/Window.h"

CZESplashLayerWnd::CZESplashLayerWnd() { m_nLayerColor = 0x00FFFFFF; }

CZESplashLayerWnd::~CZESplashLayerWnd()
{
    // The pump must be joined before m_pPicture is released below, because DrawFrame reads the
    // picture on that thread.
    StopPump();
    {
        std::lock_guard<std::mutex> lock(m_frameLock);
        m_hTarget = nullptr;
    }
    if (GetSafeHwnd())
        DestroyWindow();
    m_pPicture.reset();
    ReleaseSurfaceDC();
}

ui::UINT CZESplashLayerWnd::FrameReadyMessage()
{
    // The id is registered once, on first use; initialising a function static is thread-safe,
    // which matters because the pump and the UI thread both call this.
    static const ui::UINT message = ui::RegisterWindowMessage(u"ZE_SPLASH_FRAME_READY");
    return message;
}

ui::SIZE CZESplashLayerWnd::ScaledSize() { return ui::SIZE{ZE_ScaleInt(kWidth), ZE_ScaleInt(kHeight)}; }

ui::BOOL CZESplashLayerWnd::Create()
{
    const ui::SIZE size = ScaledSize();
    // Centres the window: at 100 % on a 1920 x 1080 screen x is (1920 - 382) / 2 = 769 and y is
    // (1080 - 229) / 2 = 425, rounded down.
    const int x = (ui::Screen::GetSystemMetrics(ui::SM_CXSCREEN) - size.cx) / 2;
    const int y = (ui::Screen::GetSystemMetrics(ui::SM_CYSCREEN) - size.cy) / 2;
    const ui::RECT rect{x, y, x + size.cx, y + size.cy};
    if (!CreateLayer(&rect, nullptr, true))
        return ui::FALSE;
    FillBackground(nullptr);
    ui::SetForegroundWindow(GetSafeHwnd());
    m_pPicture = ZE_LoadPngResource(kPictureId);
    // A missing picture is only logged: Create still succeeds and the frames stay transparent.
    if (!m_pPicture || m_pPicture->isNull())
        VXI_LogOut(EVX_LOG_WARNING, "splash: picture %d is missing", kPictureId);
    std::lock_guard<std::mutex> lock(m_frameLock);
    m_hTarget = GetSafeHwnd();
    return ui::TRUE;
}

void CZESplashLayerWnd::Show(bool show)
{
    const ui::HWND window = GetSafeHwnd();
    if (show) {
        if (!window || ui::IsWindowVisible(window))
            return; // no second pump
        m_bVisible.store(true);
        DrawFrame();
        CZELayerWnd::Show(true);
        // PushFrame gives up unless the layer is showing, so this has to follow the base class's
        // Show.
        PushFrame();
        FlushFirstFrame();
        m_nState |= STATE_SHOWN;
        if (ui::GetCapture() != window) {
            ui::SetCapture(window);
            // Set only when this call took the capture, so that hiding does not release one taken
            // by somebody else.
            m_nState |= STATE_CAPTURE;
        }
        if (!m_bWaitCursor && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            m_bWaitCursor = true;
        }
        // An earlier StopPump leaves the stop flag set, and a new pump would return at once; both
        // signals are cleared before the thread starts.
        m_bStop.store(false);
        m_wake.ResetEvent();
        if (m_pump.Start([this] { PumpThread(); }, "splash pump"))
            m_wake.SetEvent();
        else
            StopPump();
        return;
    }
    if ((m_nState & STATE_CAPTURE) && ui::GetCapture() == window)
        ui::ReleaseCapture();
    m_nState &= uint8_t(~STATE_CAPTURE);
    m_bVisible.store(false);
    if (window && ui::IsWindowVisible(window))
        CZELayerWnd::Show(false);
    StopPump();
    m_nState = 0;
}

void CZESplashLayerWnd::StopPump()
{
    // The cursor comes before the early return below, so it is restored even when the pump never
    // started. The flag matches one restore to one override on Qt's cursor stack.
    if (m_bWaitCursor) {
        QGuiApplication::restoreOverrideCursor();
        m_bWaitCursor = false;
    }
    // The flag is set before the wake-up, so a woken pump finds it and returns.
    m_bStop.store(true);
    if (!m_pump.HasHandle())
        return;
    m_wake.SetEvent();
    // This timed wait only decides whether the warning is logged; Join then waits without a limit.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStopWaitMs);
    while (m_pump.IsRunning() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (m_pump.IsRunning())
        VXI_LogOut(EVX_LOG_WARNING, "splash: the pump did not stop within %d ms; waiting for it", kStopWaitMs);
    m_pump.Join();
}

void CZESplashLayerWnd::PumpThread()
{
    for (;;) {
        // The flag is tested on both sides of the wait: a stop already requested skips the wait,
        // and one arriving during it ends the loop without another frame.
        if (!m_bStop.load())
            m_wake.WaitForObject(kStepMs);
        if (m_bStop.load())
            return;
        if (m_bVisible.load())
            DrawFrame();
    }
}

void CZESplashLayerWnd::DrawFrame()
{
    std::lock_guard<std::mutex> lock(m_frameLock);
    const QSize size(m_szSurface.cx, m_szSurface.cy);
    if (size.isEmpty())
        return;
    if (m_frame.size() != size)
        m_frame = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (m_frame.isNull())
        return;
    m_frame.fill(Qt::transparent);
    if (m_pPicture && !m_pPicture->isNull()) {
        QPainter painter(&m_frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const double factor = ZE_GetScaleFactor();
        // Adding 0.5 rounds to the nearest pixel: a side of 229 at a factor of 1.5 is 343.5 and is
        // drawn as 344.
        const QSize drawn(int(m_pPicture->width() * factor + 0.5), int(m_pPicture->height() * factor + 0.5));
        painter.drawImage(QRect(QPoint(0, 0), drawn), *m_pPicture);
    }
    m_nFrames.fetch_add(1);
    // One message in flight is enough: the UI thread shows the latest picture.
    if (!m_bPosted && m_hTarget)
        m_bPosted = ui::PostMessage(m_hTarget, FrameReadyMessage(), 0, 0) != 0;
}

void CZESplashLayerWnd::PushFrame()
{
    {
        std::lock_guard<std::mutex> lock(m_frameLock);
        // Cleared before the early return; otherwise a skipped push would keep DrawFrame from ever
        // posting again.
        m_bPosted = false;
        if (m_frame.isNull() || !IsShowing() || !m_pMemDC)
            return;
        // Source mode replaces the old pixels, alpha included, instead of blending over them.
        m_pMemDC->DrawImage(ui::RECT{0, 0, m_frame.width(), m_frame.height()}, m_frame,
                            QPainter::CompositionMode_Source);
    }
    UpdateLayered();
}

void CZESplashLayerWnd::FlushFirstFrame()
{
    // The start-up keeps the UI thread busy: the window is mapped and painted
    // now, not when the loop next runs.
    QWidget* widget = ui::GetWindowWidget(GetSafeHwnd());
    QWindow* window = widget ? widget->windowHandle() : nullptr;
    if (!window)
        return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kExposeWaitMs);
    // User input is held back so that no click or key is handled in the middle of start-up; a
    // window still not exposed at the deadline is repainted anyway.
    while (!window->isExposed() && std::chrono::steady_clock::now() < until)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    widget->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CZESplashLayerWnd::PushLatest()
{
    if (!IsShowing())
        return;
    PushFrame();
    // repaint paints at once, without waiting for the event loop to run.
    if (QWidget* widget = ui::GetWindowWidget(GetSafeHwnd()))
        widget->repaint();
}

ui::LRESULT CZESplashLayerWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // The id is known only at run time, so it cannot be a case label in the switch below.
    if (message == FrameReadyMessage()) {
        PushFrame();
        return 0;
    }
    switch (message) {
    case ui::WM_ACTIVATEAPP: {
        const ui::LRESULT result = CZELayerWnd::WindowProc(message, wParam, lParam);
        if (!(m_nState & STATE_SHOWN))
            return result;
        const bool captured = ui::GetCapture() == GetSafeHwnd();
        if (wParam && !captured) {
            ui::SetCapture(GetSafeHwnd());
            m_nState |= STATE_CAPTURE;
        } else if (!wParam && captured) {
            ui::ReleaseCapture();
            m_nState &= uint8_t(~STATE_CAPTURE);
        }
        return result;
    }
    case ui::WM_DESTROY: {
        // The pump posts to this window: it stops before the window goes.
        StopPump();
        std::lock_guard<std::mutex> lock(m_frameLock);
        m_hTarget = nullptr;
        break;
    }
    default: break;
    }
    return CZELayerWnd::WindowProc(message, wParam, lParam);
}
