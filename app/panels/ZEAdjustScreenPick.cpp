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

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        switch (message) {
        case ui::WM_MOUSEMOVE:
        case ui::WM_LBUTTONDOWN: {
            ui::POINT screen{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
            ClientToScreen(&screen);
            m_nUnder = ZE_ReadScreenPixel(screen);
            m_bRead = true;
            if (message == ui::WM_LBUTTONDOWN) {
                m_taken = m_nUnder;
                m_bDone = true;
            }
            return 0;
        }
        case ui::WM_ACTIVATEAPP:
            if (!wParam)
                m_bDone = true; // another application came forward
            break;
        case ui::WM_CANCELMODE:
            m_bDone = true;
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
    auto cover = std::make_unique<CZEColorScreenWnd>();
    if (!sink.Make() || !cover->Create(&sink)) {
        if (cover->GetSafeHwnd())
            cover->DestroyWindow();
        if (sink.GetSafeHwnd())
            sink.DestroyWindow();
        return result;
    }
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    ui::SetForegroundWindow(panel->GetSafeHwnd());
    ui::SetCapture(sink.GetSafeHwnd());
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
    cover->DestroyWindow();
    sink.DestroyWindow();
    QGuiApplication::restoreOverrideCursor();
    if (result.quit)
        ui::PostQuitMessage(int(msg.wParam));
    return result;
}
