/*
 * Creates a top-level window in two steps: LoadFrame fills a creation record and passes it through
 * PreCreateWindow, then CreateEx leads to WM_CREATE, where WindowProc calls OnCreateClient for the
 * child windows. Later each WM_SIZE runs RecalcLayout, which places the bar given to SetTopBar and
 * the pane found by its id. The frame only refers to these children and does not delete them.
 */
#include "FrameWnd.h"

#include <algorithm>

#include "VXLog.h"
#include "WinApp.h"
#include "ui/ClassRegistry.h"
#include "ui/MessageLoop.h"
#include "ui/Window.h"

namespace ui::kit {

const char16_t* FrameWnd::DefaultClassName()
{
    static const char16_t* const name = [] {
        WNDCLASSW wc;
        wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = &ui::DefWindowProc;
        wc.hCursor = IDC_ARROW;
        wc.lpszClassName = u"QVKitFrame";
        RegisterClass(&wc);
        return u"QVKitFrame";
    }();
    return name;
}

BOOL FrameWnd::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (!cs.lpszClass || !*cs.lpszClass)
        cs.lpszClass = DefaultClassName();
    return TRUE;
}

BOOL FrameWnd::LoadFrame(UINT resourceId, uint32_t style, Wnd* owner)
{
    m_nResourceId = resourceId;
    CREATESTRUCTW cs;
    cs.style = style;
    cs.hwndParent = owner ? owner->GetSafeHwnd() : nullptr;
    cs.x = 0;
    cs.y = 0;
    cs.cx = 0;
    cs.cy = 0;
    if (!PreCreateWindow(cs)) {
        VXI_LogOut(EVX_LOG_WARNING, "FrameWnd::LoadFrame: PreCreateWindow refused the frame");
        return FALSE;
    }
    // The record's texts may point into temporaries of PreCreateWindow's
    // caller; keep copies for the creation.
    m_className = cs.lpszClass ? cs.lpszClass : DefaultClassName();
    m_title = cs.lpszName ? cs.lpszName : u"";
    // WS_CHILD is masked off so that the frame stays top-level even if PreCreateWindow set it.
    return CreateEx(cs.dwExStyle, m_className.c_str(), m_title.c_str(), cs.style & ~WS_CHILD, cs.x, cs.y, cs.cx,
                    cs.cy, cs.hwndParent, 0, cs.lpCreateParams);
}

BOOL FrameWnd::OnCreateClient(CREATESTRUCTW* /*cs*/) { return TRUE; }

void FrameWnd::SetTopBar(Wnd* bar, int height)
{
    m_pTopBar = bar;
    // A negative height counts as 0. Nothing moves until the next RecalcLayout.
    m_nTopBarHeight = height > 0 ? height : 0;
}

RECT FrameWnd::GetPaneRect() const
{
    RECT client;
    GetClientRect(&client);
    // A bar taller than the client area leaves an empty pane, not an inverted one: with bottom 20
    // and a bar of 30, top becomes 20.
    client.top = std::min(client.bottom, client.top + GetTopBarHeight());
    return client;
}

void FrameWnd::RecalcLayout()
{
    if (!m_hWnd)
        return;
    RECT client;
    GetClientRect(&client);
    if (m_pTopBar && m_pTopBar->GetSafeHwnd())
        m_pTopBar->MoveWindow(client.left, client.top, client.Width(), std::min(client.Height(), m_nTopBarHeight));
    if (HWND paneHwnd = ui::GetDlgItem(m_hWnd, int(kFirstPaneId))) {
        const RECT rect = GetPaneRect();
        ui::MoveWindow(paneHwnd, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
    }
}

LRESULT FrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        if (DefWindowProc(message, wParam, lParam) == -1)
            return -1;
        if (!OnCreateClient(reinterpret_cast<CREATESTRUCTW*>(lParam)))
            return -1;
        return 0;
    }
    case WM_SIZE: {
        const LRESULT result = DefWindowProc(message, wParam, lParam);
        RecalcLayout();
        return result;
    }
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_NCDESTROY: {
        // Copied before the default handling, so the application gets the handle whatever that
        // does to m_hWnd.
        const HWND hwnd = m_hWnd;
        const LRESULT result = DefWindowProc(message, wParam, lParam);
        if (WinApp* app = WinApp::Get())
            app->OnMainWindowDestroyed(hwnd);
        return result;
    }
    default:
        return Wnd::WindowProc(message, wParam, lParam);
    }
}

} // namespace ui::kit
