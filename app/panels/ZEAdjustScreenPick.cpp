#include "ZEAdjustScreenPick.h"

#include <QCursor>
#include <QGuiApplication>

#include "ZEColorExtDlg.h"
#include "ZEWnd.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Window.h"
#include "ui/Wnd.h"

namespace {

// Where the cover sends the pointer: a hidden top-level window at the
// screen's origin (its client points are screen points), with the capture;
// it also hears the application's deactivation.
class CPickSink : public ui::Wnd {
public:
    bool Make()
    {
        const std::u16string cls = ZE_RegisterWndClass(u"CZEScreenPickSink");
        return !cls.empty() && CreateEx(ui::WS_EX_TOOLWINDOW, cls.c_str(), u"", ui::WS_POPUP, 0, 0, 1, 1, nullptr, 0);
    }
    bool m_bDone = false;
    std::optional<uint32_t> m_taken;
    uint32_t m_nUnder = 0;
    bool m_bRead = false;

    // Ends the pick; the loop, waiting for a queued message, wakes.
    void End()
    {
        if (!m_bDone && GetSafeHwnd())
            ui::PostMessage(GetSafeHwnd(), ui::WM_NULL, 0, 0);
        m_bDone = true;
    }

protected:
    // Input reaches the sink directly (it holds the capture and the focus),
    // not through the pick's loop.
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        switch (message) {
        case ui::WM_MOUSEMOVE:
        case ui::WM_LBUTTONDOWN: {
            // Once ended, nothing more is read: each read is a trip to the
            // display server, which brings in the next input, and Qt goes
            // on delivering it before the pick's loop can wake; the next
            // click would be read as the pick.
            if (m_bDone)
                return 0;
            ui::POINT screen{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
            ClientToScreen(&screen);
            m_nUnder = ZE_ReadScreenPixel(screen);
            m_bRead = true;
            if (message == ui::WM_LBUTTONDOWN) {
                m_taken = m_nUnder;
                End();
            }
            return 0;
        }
        case ui::WM_RBUTTONDOWN:
        case ui::WM_MBUTTONDOWN:
            End();
            return 0;
        case ui::WM_KEYDOWN:
        case ui::WM_SYSKEYDOWN:
            if (wParam == ui::VK_ESCAPE || wParam == ui::VK_RETURN)
                End();
            return 0; // no other key reaches any window while picking
        case ui::WM_KEYUP:
        case ui::WM_SYSKEYUP:
        case ui::WM_CHAR:
        case ui::WM_SYSCHAR:
            return 0;
        case ui::WM_ACTIVATEAPP:
            if (!wParam)
                End(); // another application came forward
            break;
        case ui::WM_CANCELMODE:
            End();
            break;
        default: break;
        }
        return ui::Wnd::WindowProc(message, wParam, lParam);
    }
};

} // namespace

SZE_SCREEN_PICK ZE_RunScreenPick(ui::Wnd* panel, const std::weak_ptr<void>& alive)
{
    SZE_SCREEN_PICK result;
    if (!panel || alive.expired())
        return result;
    CPickSink sink;
    if (!sink.Make())
        return result;
    // The capture (and the keys) before the cover shows: a press on the
    // cover is the pick's.
    ui::SetCapture(sink.GetSafeHwnd());
    const ui::HWND focus = ui::SetFocus(sink.GetSafeHwnd());
    auto cover = std::make_unique<CZEColorScreenWnd>();
    if (!cover->Create(&sink)) {
        if (ui::GetCapture() == sink.GetSafeHwnd())
            ui::ReleaseCapture();
        if (ui::GetFocus() == sink.GetSafeHwnd())
            ui::SetFocus(focus && ui::IsWindow(focus) ? focus : nullptr);
        if (cover->GetSafeHwnd())
            cover->DestroyWindow();
        sink.DestroyWindow();
        return result;
    }
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    ui::SetForegroundWindow(panel->GetSafeHwnd());
    ui::MSG msg{};
    while (!sink.m_bDone && !alive.expired()) {
        if (!ui::GetMessage(&msg, nullptr, 0, 0)) {
            result.quit = true;
            break;
        }
        if (msg.message == ui::WM_KEYDOWN || msg.message == ui::WM_SYSKEYDOWN) {
            if (msg.wParam == ui::VK_ESCAPE || msg.wParam == ui::VK_RETURN)
                sink.m_bDone = true;
            continue; // no other key reaches any window while picking
        }
        if (msg.message == ui::WM_KEYUP || msg.message == ui::WM_SYSKEYUP || msg.message == ui::WM_CHAR ||
            msg.message == ui::WM_SYSCHAR)
            continue;
        if (msg.message == ui::WM_RBUTTONDOWN || msg.message == ui::WM_MBUTTONDOWN) {
            sink.m_bDone = true;
            continue;
        }
        // The pointer reaches the sink wherever it was aimed.
        if ((msg.message == ui::WM_MOUSEMOVE || msg.message == ui::WM_LBUTTONDOWN) && msg.hwnd != sink.GetSafeHwnd()) {
            ui::POINT at = msg.pt;
            if (msg.hwnd) {
                at = ui::POINT{ui::GET_X_LPARAM(msg.lParam), ui::GET_Y_LPARAM(msg.lParam)};
                ui::ClientToScreen(msg.hwnd, &at);
            } else {
                at = ui::POINT{ui::GET_X_LPARAM(msg.lParam), ui::GET_Y_LPARAM(msg.lParam)};
            }
            sink.ScreenToClient(&at);
            sink.SendMessage(msg.message, msg.wParam, ui::MAKELPARAM(at.x, at.y));
            continue;
        }
        ui::PreTranslateAndDispatch(&msg);
    }
    result.colour = sink.m_taken;
    result.panelGone = alive.expired();
    if (ui::GetCapture() == sink.GetSafeHwnd())
        ui::ReleaseCapture();
    if (ui::GetFocus() == sink.GetSafeHwnd())
        ui::SetFocus(focus && ui::IsWindow(focus) ? focus : nullptr);
    cover->DestroyWindow();
    sink.DestroyWindow();
    QGuiApplication::restoreOverrideCursor();
    if (result.quit)
        ui::PostQuitMessage(int(msg.wParam));
    return result;
}
