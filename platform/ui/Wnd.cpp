/*
 * Ties a C++ object to a window handle and sends the window's messages to the object's virtual
 * WindowProc. During creation t_creating carries the object to BindCreatingWnd, which puts
 * RouteToWnd in place of the window's procedure and keeps the old one in m_superProc. Messages
 * then run from RouteToWnd through WindowProc to DefWindowProc, and on to that saved procedure or
 * the layer's default. The link is held on both sides, host->wnd and m_hWnd, and both have to be
 * cleared when it ends. The remaining methods pass m_hWnd to the window functions.
 */
#include "Wnd.h"

#include "Input.h"
#include "Timers.h"
#include "VXLog.h"
#include "WindowHost.h"
#include "WindowInternals.h"

namespace ui {

namespace {

// The object whose Create is running on this thread: the new window is bound
// to it before its first message, as MFC's creation hook does.
thread_local Wnd* t_creating = nullptr;

// Names the object being created for the length of one CreateEx. Restoring the previous value
// keeps nested creations apart, and drops the pointer when creation fails before the window was
// bound.
class CreatingScope {
public:
    explicit CreatingScope(Wnd* wnd) : m_previous(std::exchange(t_creating, wnd)) {}
    CreatingScope(const CreatingScope&) = delete;
    CreatingScope& operator=(const CreatingScope&) = delete;
    ~CreatingScope() { t_creating = m_previous; }

private:
    Wnd* m_previous;
};

} // namespace

// Sets and clears the object's half of the link. Unbind leaves host->wnd and host->proc alone, so
// its callers deal with those themselves.
struct WndBinding {
    static void Bind(Wnd* wnd, WindowHost* host)
    {
        host->wnd = wnd;
        wnd->m_hWnd = host->hwnd;
        // The procedure in place until now is kept, because DefWindowProc forwards to it what the
        // object does not handle.
        wnd->m_superProc = std::exchange(host->proc, &RouteToWnd);
        wnd->m_routed = true;
    }
    static void Unbind(Wnd* wnd)
    {
        wnd->m_hWnd = nullptr;
        wnd->m_superProc = nullptr;
        wnd->m_routed = false;
    }
};

namespace detail {

void BindCreatingWnd(WindowHost* host)
{
    // Taking the pointer out binds the object to one window only: a window that a handler makes
    // during this creation finds null here and stays unbound.
    if (Wnd* wnd = std::exchange(t_creating, nullptr))
        WndBinding::Bind(wnd, host);
}

void UnbindAfterNcDestroy(WindowHost* host)
{
    // The host forgets the object before PostNcDestroy, which may delete it; nothing may touch wnd
    // after that call.
    Wnd* wnd = std::exchange(host->wnd, nullptr);
    if (!wnd)
        return;
    WndBinding::Unbind(wnd);
    // The object may delete itself here.
    wnd->PostNcDestroy();
}

} // namespace detail

LRESULT RouteToWnd(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host)
        return 0;
    // A window can keep this procedure after its object is gone, and is then served by the layer's
    // default.
    if (!host->wnd)
        return DefWindowProc(hwnd, message, wParam, lParam);
    return host->wnd->WindowProc(message, wParam, lParam);
}

Wnd::~Wnd()
{
    // A window that is already gone needs nothing here; a live one is cut loose from the object
    // first and destroyed last.
    if (m_hWnd && IsWindow(m_hWnd)) {
        // The derived parts are gone: the window's last messages see only
        // this base, as in MFC.
        WindowHost* host = WindowHost::Find(m_hWnd);
        const HWND hwnd = m_hWnd;
        if (host && host->wnd == this && m_routed)
            host->proc = m_superProc ? m_superProc : &ui::DefWindowProc;
        // With the link cleared, UnbindAfterNcDestroy finds no object and does not call
        // PostNcDestroy on one that is half destroyed.
        if (host && host->wnd == this)
            host->wnd = nullptr;
        m_hWnd = nullptr;
        ui::DestroyWindow(hwnd);
    }
}

Wnd* Wnd::FromHandle(HWND hwnd)
{
    if (!detail::IsUiThread())
        return nullptr;
    WindowHost* host = WindowHost::Find(hwnd);
    return host ? host->wnd : nullptr;
}

BOOL Wnd::Attach(HWND hwnd)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host || host->wnd || m_hWnd) {
        VXI_LogOut(EVX_LOG_ERROR, "Wnd::Attach: stale handle, or window or object already bound");
        return FALSE;
    }
    host->wnd = this;
    m_hWnd = hwnd;
    // Marks that the window's procedure was not replaced, so Detach and the destructor leave it as
    // it is.
    m_routed = false;
    return TRUE;
}

HWND Wnd::Detach()
{
    const HWND hwnd = m_hWnd;
    if (WindowHost* host = WindowHost::Find(hwnd); host && host->wnd == this) {
        // Has to come before Unbind, which clears m_superProc and m_routed.
        if (m_routed)
            host->proc = m_superProc ? m_superProc : &ui::DefWindowProc;
        host->wnd = nullptr;
    }
    WndBinding::Unbind(this);
    return hwnd;
}

BOOL Wnd::SubclassWindow(HWND hwnd)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host || host->wnd || m_hWnd) {
        VXI_LogOut(EVX_LOG_ERROR, "Wnd::SubclassWindow: stale handle, or window or object already bound");
        return FALSE;
    }
    WndBinding::Bind(this, host);
    return TRUE;
}

HWND Wnd::UnsubclassWindow()
{
    return Detach();
}

BOOL Wnd::Create(const char16_t* className, const char16_t* title, uint32_t style, const RECT* rect, Wnd* parent,
                 UINT id, void* param)
{
    const RECT r = rect ? *rect : RECT{};
    return CreateEx(0, className, title, style | WS_CHILD, r.left, r.top, r.Width(), r.Height(),
                    parent ? parent->m_hWnd : nullptr, id, param);
}

BOOL Wnd::CreateEx(uint32_t exStyle, const char16_t* className, const char16_t* title, uint32_t style, int x, int y,
                   int width, int height, HWND parent, uintptr_t idOrMenu, void* param)
{
    if (m_hWnd) {
        VXI_LogOut(EVX_LOG_ERROR, "Wnd::CreateEx: the object already has a window");
        return FALSE;
    }
    // Must be in place before CreateWindowEx, since the window is bound while that call is still
    // running.
    CreatingScope scope(this);
    const HWND hwnd = CreateWindowEx(exStyle, className, title, style, x, y, width, height, parent, idOrMenu, param);
    return hwnd ? TRUE : FALSE;
}

BOOL Wnd::DestroyWindow()
{
    return m_hWnd ? ui::DestroyWindow(m_hWnd) : FALSE;
}

LRESULT Wnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(message, wParam, lParam);
}

LRESULT Wnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Calling RouteToWnd from here would lead back to WindowProc and recurse without end. An
    // object bound by Attach has no saved procedure and takes the default below.
    if (m_superProc && m_superProc != &RouteToWnd)
        return CallWindowProc(m_superProc, m_hWnd, message, wParam, lParam);
    return ui::DefWindowProc(m_hWnd, message, wParam, lParam);
}

BOOL Wnd::PreTranslateMessage(MSG* /*msg*/)
{
    return FALSE;
}

LRESULT Wnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ui::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL Wnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam, PayloadDeleter deleter) const
{
    return ui::PostMessage(m_hWnd, message, wParam, lParam, deleter);
}

Wnd* Wnd::GetParent() const
{
    return FromHandle(ui::GetParent(m_hWnd));
}

BOOL Wnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) const
{
    return ui::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

BOOL Wnd::MoveWindow(const RECT& rect, BOOL repaint) const
{
    return ui::MoveWindow(m_hWnd, rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

BOOL Wnd::SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags) const
{
    return ui::SetWindowPos(m_hWnd, insertAfter, x, y, width, height, flags);
}

BOOL Wnd::RedrawWindow(const RECT* rect, UINT flags) const
{
    return ui::RedrawWindow(m_hWnd, rect, flags);
}

BOOL Wnd::ModifyStyle(uint32_t remove, uint32_t add) const
{
    const auto style = uint32_t(ui::GetWindowLong(m_hWnd, GWL_STYLE));
    // Bits are removed first, so one named in both stays set: style 5 with remove 1 and add 2
    // becomes 6. FALSE means nothing changed, and the style is then not written.
    const uint32_t changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    ui::SetWindowLong(m_hWnd, GWL_STYLE, intptr_t(changed));
    return TRUE;
}

BOOL Wnd::ModifyStyleEx(uint32_t remove, uint32_t add) const
{
    const auto style = uint32_t(ui::GetWindowLong(m_hWnd, GWL_EXSTYLE));
    const uint32_t changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    ui::SetWindowLong(m_hWnd, GWL_EXSTYLE, intptr_t(changed));
    return TRUE;
}

Wnd* Wnd::GetDlgItem(int id) const
{
    // Null also when the control exists but has no object bound to it; the same holds for
    // GetParent, SetCapture and SetFocus.
    return FromHandle(ui::GetDlgItem(m_hWnd, id));
}

uintptr_t Wnd::SetTimer(uintptr_t id, uint32_t elapseMs, TIMERPROC proc) const
{
    return ui::SetTimer(m_hWnd, id, elapseMs, proc);
}

BOOL Wnd::KillTimer(uintptr_t id) const
{
    return ui::KillTimer(m_hWnd, id);
}

Wnd* Wnd::SetCapture() const
{
    return FromHandle(ui::SetCapture(m_hWnd));
}

Wnd* Wnd::SetFocus() const
{
    return FromHandle(ui::SetFocus(m_hWnd));
}

} // namespace ui
