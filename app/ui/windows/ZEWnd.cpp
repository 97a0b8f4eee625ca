/*
 * Gives the program's windows a common message dispatch, class registration and a way to reach the
 * main frame. WindowProc and PreTranslateMessage turn raw messages into virtual hooks whose
 * defaults do little, so a subclass overrides just what it needs. The creation helpers all go
 * through ZE_RegisterWndClass, which registers a class on first use and returns an empty name on
 * failure. The frame helpers look the main window up at each call and do nothing without one.
 */
#include "ZEWnd.h"

#include <cstdio>

#include "ui/ClassRegistry.h"
#include "ui/Window.h"
#include "VXLog.h"
#include "ZEThreadMainWindow.h"

namespace {

// The program has one module; its instance value only keeps the class names
// in the form other code expects.
constexpr unsigned kModuleInstance = 0x400000;
// Windows expects a system colour as its index plus one, because 0 means no background brush.
constexpr unsigned kClassBackground = ui::COLOR_BTNFACE + 1;

// Touched by the UI thread alone.
ui::HWND g_mainWindow = nullptr;

} // namespace

bool ZE_IsSwallowedClick(ui::WPARAM wParam, ui::LPARAM lParam)
{
    // The high word of wParam holds the notification code, and lParam is the control's handle,
    // which is zero for menu and accelerator commands; those pass through.
    if (ui::HIWORD(wParam) != ui::BN_CLICKED || !lParam)
        return false;
    const auto* source =
        dynamic_cast<const CZEDropStateSource*>(ui::Wnd::FromHandle(reinterpret_cast<ui::HWND>(lParam)));
    // A sender that has no drop state fails the cast and its click is let through.
    return source && (source->GetDropState() & ZE_DROP_STATE_CLOSING);
}

void CZEWnd::OnExtraAction(int /*flag*/) {}

ui::LRESULT CZEWnd::OnCtrlNotify(ui::WPARAM /*code*/, ui::LPARAM /*argument*/)
{
    return 1;
}

ui::LRESULT CZEWnd::OnCtrlScroll(ui::WPARAM /*packed*/, ui::LPARAM /*sender*/)
{
    return 1;
}

ui::LRESULT CZEWnd::OnDeferredCommand(ui::WPARAM code, ui::LPARAM /*argument*/)
{
    // Code 2 runs the after-init hook; other codes are accepted and ignored.
    if (code == 2)
        OnAfterInit();
    return 1;
}

void CZEWnd::OnAfterInit() {}

void CZEWnd::OnSizeMoveLoop(int entering, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (entering) {
        m_nZEFlags |= ZE_WND_IN_SIZEMOVE;
        return;
    }
    // Cleared before the hook runs, so a size change made inside the hook no longer counts as part
    // of the loop.
    m_nZEFlags &= uint8_t(~ZE_WND_IN_SIZEMOVE);
    OnSizeMoveEnd(entering, wParam, lParam);
}

void CZEWnd::OnSizeMessage(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // Lets through sizes in a move loop until the second flag is set. The default hook sets it, so
    // only the first size arrives; an override that does not call the base gets each one.
    if ((m_nZEFlags & (ZE_WND_IN_SIZEMOVE | ZE_WND_SIZED_IN_SIZEMOVE)) == ZE_WND_IN_SIZEMOVE)
        OnSizeInMoveLoop(message, wParam, lParam);
}

void CZEWnd::OnSizeInMoveLoop(ui::UINT /*message*/, ui::WPARAM /*wParam*/, ui::LPARAM /*lParam*/)
{
    m_nZEFlags |= ZE_WND_SIZED_IN_SIZEMOVE;
}

void CZEWnd::OnSizeMoveEnd(int /*entering*/, ui::WPARAM /*wParam*/, ui::LPARAM /*lParam*/)
{
    // An override has to call this or clear the flag itself; otherwise the next loop would skip
    // its size hook from the start.
    m_nZEFlags &= uint8_t(~ZE_WND_SIZED_IN_SIZEMOVE);
}

ui::BOOL CZEWnd::OnKeyDown(ui::MSG* /*msg*/, int /*unused*/)
{
    return ui::FALSE;
}

ui::BOOL CZEWnd::OnKeyUp(ui::MSG* /*msg*/, int /*systemKey*/)
{
    return ui::FALSE;
}

ui::LRESULT CZEWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE:
        // The editor's windows draw from their size (centred pictures, edges,
        // proportional bars), though their class does not ask for a whole
        // repaint on resize: repaint all, not just the strip gained.
        Invalidate(ui::FALSE);
        OnSizeMessage(5, wParam, lParam);
        break;
    case ui::WM_ENTERSIZEMOVE:
        OnSizeMoveLoop(1, wParam, lParam);
        break;
    case ui::WM_EXITSIZEMOVE:
        OnSizeMoveLoop(0, wParam, lParam);
        break;
    case ui::WM_COMMAND:
        // Returning 0 ends the command here, before the base class can pass it to a handler.
        if (ZE_IsSwallowedClick(wParam, lParam))
            return 0;
        break;
    case ui::ZE_CTRL_NOTIFY:
        return OnCtrlNotify(wParam, lParam);
    case ui::ZE_CTRL_SCROLL:
        return OnCtrlScroll(wParam, lParam);
    case ui::ZE_DEFERRED_COMMAND:
        return OnDeferredCommand(wParam, lParam);
    default:
        break;
    }
    return ui::Wnd::WindowProc(message, wParam, lParam);
}

ui::BOOL CZEWnd::PreTranslateMessage(ui::MSG* msg)
{
    if (!msg)
        return ui::FALSE;
    // Key messages go to the hooks alone and skip the base class. A hook that returns TRUE
    // consumes the key, so it is not dispatched to the focused window.
    switch (msg->message) {
    case ui::WM_KEYDOWN:
    case ui::WM_SYSKEYDOWN:
        return OnKeyDown(msg, 0);
    case ui::WM_KEYUP:
        return OnKeyUp(msg, 0);
    case ui::WM_SYSKEYUP:
        return OnKeyUp(msg, 1);
    default:
        return ui::Wnd::PreTranslateMessage(msg);
    }
}

std::u16string ZE_RegisterWndClass(const char16_t* prefix)
{
    if (!prefix || !*prefix) {
        VXI_LogOut(EVX_LOG_ERROR, "ZE_RegisterWndClass: no prefix");
        return {};
    }
    char suffix[64];
    // Only the prefix varies, so windows with the same prefix share one class: CZEWND gives a name
    // that begins "CZEWND:400000:".
    std::snprintf(suffix, sizeof suffix, ":%x:%x:%x:%x", kModuleInstance, unsigned(ui::CS_DBLCLKS),
                  unsigned(ui::IDC_ARROW), kClassBackground);
    std::u16string name(prefix);
    for (const char* c = suffix; *c; ++c)
        name.push_back(char16_t(*c));
    // A class registered earlier is reused, as registering the same name twice would fail.
    if (ui::FindWindowClass(name))
        return name;
    ui::WNDCLASSW wc;
    wc.style = ui::CS_DBLCLKS;
    wc.lpfnWndProc = &ui::DefWindowProc;
    wc.hCursor = ui::IDC_ARROW;
    wc.hbrBackground = kClassBackground;
    wc.lpszClassName = name.c_str();
    if (!ui::RegisterClass(&wc)) {
        VXI_LogOut(EVX_LOG_ERROR, "ZE_RegisterWndClass: the window class could not be registered");
        return {};
    }
    return name;
}

ui::BOOL ZE_CreateWndOfClassPrefix(ui::Wnd* window, const char16_t* prefix, uint32_t style, const ui::RECT* rect,
                                   ui::Wnd* parent, ui::UINT id)
{
    if (!window || !prefix || !*prefix) {
        VXI_LogOut(EVX_LOG_ERROR, "ZE_CreateWndOfClassPrefix: %s", window ? "no class prefix" : "no window object");
        return ui::FALSE;
    }
    const std::u16string cls = ZE_RegisterWndClass(prefix);
    if (cls.empty())
        return ui::FALSE;
    return window->Create(cls.c_str(), u"", style, rect, parent, id);
}

ui::BOOL ZE_CreateZEWnd(CZEWnd* window, uint32_t style, const ui::RECT* rect, ui::Wnd* parent, ui::UINT id)
{
    return window ? ZE_CreateWndOfClassPrefix(window, u"CZEWND", style, rect, parent, id) : ui::FALSE;
}

ui::BOOL ZE_CreateZEWndEx(CZEWnd* window, uint32_t exStyle, ui::HWND owner)
{
    if (!window)
        return ui::FALSE;
    const std::u16string cls = ZE_RegisterWndClass(u"CZEWNDEX");
    if (cls.empty())
        return ui::FALSE;
    // Created as a popup of zero size and without WS_VISIBLE, so the caller has to size and show
    // it.
    return window->CreateEx(exStyle, cls.c_str(), u"", ui::WS_POPUP, 0, 0, 0, 0, owner, 0);
}

ui::HWND ZE_GetMainWindow()
{
    // A cached handle is looked up again once its window is gone. The result can still be null, so
    // callers must test it.
    if (!g_mainWindow || !ui::IsWindow(g_mainWindow))
        g_mainWindow = ZE_GetThreadMainWindow();
    return g_mainWindow;
}

ui::LRESULT ZE_SendToMainFrame(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    const ui::HWND frame = ZE_GetMainWindow();
    // A 0 can mean that there is no frame or be the frame's own answer.
    return frame ? ui::SendMessage(frame, message, wParam, lParam) : 0;
}

ui::BOOL ZE_PostToMainFrame(EZE_FRAME_COMMAND code, ui::LPARAM argument)
{
    const ui::HWND frame = ZE_GetMainWindow();
    // Returns before the frame handles the message, so anything the argument points to must stay
    // alive until then.
    return frame ? ui::PostMessage(frame, ui::ZE_FRAME_COMMAND, ui::WPARAM(code), argument) : ui::FALSE;
}
