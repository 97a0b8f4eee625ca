// The window object (CWnd): a C++ object bound to at most one window handle.
// A window created through Create/CreateEx or subclassed with SubclassWindow
// sends its messages to the virtual WindowProc, whose default goes to
// DefWindowProc (the window's previous procedure, else the layer's default).
// Attach only binds handle and object (FromHandle finds it). The object's
// owner deletes it; deleting an object whose window is alive destroys the
// window; PostNcDestroy runs after the last message. UI thread only.
#pragma once

#include <string>

#include "MessageLoop.h"
#include "Messages.h"
#include "UiTypes.h"
#include "Window.h"

namespace ui {

class Wnd {
public:
    Wnd() = default;
    Wnd(const Wnd&) = delete;
    Wnd& operator=(const Wnd&) = delete;
    virtual ~Wnd();

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The object bound to hwnd, null when none.
    static Wnd* FromHandle(HWND hwnd);

    BOOL Attach(HWND hwnd);
    HWND Detach();
    // Routes hwnd's messages through this object; FALSE when hwnd is stale or
    // already bound.
    BOOL SubclassWindow(HWND hwnd);
    HWND UnsubclassWindow();

    // A child (WS_CHILD) of parent with the id; rect in parent client
    // coordinates (null: empty).
    virtual BOOL Create(const char16_t* className, const char16_t* title, uint32_t style, const RECT* rect,
                        Wnd* parent, UINT id, void* param = nullptr);
    BOOL CreateEx(uint32_t exStyle, const char16_t* className, const char16_t* title, uint32_t style,
                  int x, int y, int width, int height, HWND parent, uintptr_t idOrMenu, void* param = nullptr);
    virtual BOOL DestroyWindow();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // True eats msg (it is not dispatched).
    virtual BOOL PreTranslateMessage(MSG* msg);
    // After WM_NCDESTROY, with the handle already cleared.
    virtual void PostNcDestroy() {}

    // Conveniences over the window functions.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, PayloadDeleter deleter = nullptr) const;
    Wnd* GetParent() const;
    BOOL ShowWindow(int command) const { return ui::ShowWindow(m_hWnd, command); }
    BOOL IsWindowVisible() const { return ui::IsWindowVisible(m_hWnd); }
    BOOL MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE) const;
    BOOL MoveWindow(const RECT& rect, BOOL repaint = TRUE) const;
    BOOL SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags) const;
    void GetClientRect(RECT* rect) const { ui::GetClientRect(m_hWnd, rect); }
    void GetWindowRect(RECT* rect) const { ui::GetWindowRect(m_hWnd, rect); }
    void ClientToScreen(POINT* pt) const { ui::ClientToScreen(m_hWnd, pt); }
    void ScreenToClient(POINT* pt) const { ui::ScreenToClient(m_hWnd, pt); }
    void Invalidate(BOOL erase = TRUE) const { ui::InvalidateRect(m_hWnd, nullptr, erase); }
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE) const { ui::InvalidateRect(m_hWnd, rect, erase); }
    void UpdateWindow() const { ui::UpdateWindow(m_hWnd); }
    BOOL RedrawWindow(const RECT* rect = nullptr, UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE) const;
    uint32_t GetStyle() const { return uint32_t(ui::GetWindowLong(m_hWnd, GWL_STYLE)); }
    uint32_t GetExStyle() const { return uint32_t(ui::GetWindowLong(m_hWnd, GWL_EXSTYLE)); }
    BOOL ModifyStyle(uint32_t remove, uint32_t add) const;
    BOOL ModifyStyleEx(uint32_t remove, uint32_t add) const;
    int GetDlgCtrlID() const { return ui::GetDlgCtrlID(m_hWnd); }
    Wnd* GetDlgItem(int id) const;
    BOOL EnableWindow(BOOL enable = TRUE) const { return ui::EnableWindow(m_hWnd, enable); }
    uintptr_t SetTimer(uintptr_t id, uint32_t elapseMs, TIMERPROC proc) const;
    BOOL KillTimer(uintptr_t id) const;
    Wnd* SetCapture() const;
    Wnd* SetFocus() const;
    void SetWindowText(const char16_t* text) const { ui::SetWindowText(m_hWnd, text); }
    std::u16string GetWindowText() const { return ui::GetWindowText(m_hWnd); }

    HWND m_hWnd = nullptr;

private:
    friend LRESULT RouteToWnd(HWND, UINT, WPARAM, LPARAM);
    friend struct WndBinding;
    WNDPROC m_superProc = nullptr;
    bool m_routed = false;
};

// The procedure of windows whose messages go to their Wnd's WindowProc.
LRESULT RouteToWnd(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace ui
