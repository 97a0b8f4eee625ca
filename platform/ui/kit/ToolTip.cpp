/*
 * Registers the tip's window class, sizes the window to its text and paints it. CreateTip has to
 * come first, since Popup and Pop do nothing without a window. Popup lets OnShow measure and place
 * the tip, then shows and invalidates it, which brings WM_PAINT and with it OnDraw.
 */
#include "ToolTip.h"

#include "ui/ClassRegistry.h"
#include "ui/Window.h"

namespace ui::kit {

namespace {

const char16_t* TipClass()
{
    // The initialiser of a local static runs once, so the first tip registers the class and later
    // ones reuse it.
    static const bool registered = [] {
        WNDCLASSW wc;
        wc.style = CS_HREDRAW | CS_VREDRAW; // sized to its text: repainted whole
        wc.lpfnWndProc = &ui::DefWindowProc;
        wc.lpszClassName = u"VXKitToolTip";
        return RegisterClass(&wc) != 0;
    }();
    (void)registered;
    return u"VXKitToolTip";
}

} // namespace

BOOL ToolTip::CreateTip(HWND owner)
{
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST, TipClass(), u"", WS_POPUP, 0, 0, 0, 0, owner,
                    0);
}

void ToolTip::SetText(const std::u16string& text)
{
    m_text = text;
    if (m_hWnd)
        Invalidate();
}

bool ToolTip::OnShow(POINT at)
{
    std::unique_ptr<gdi::Dc, bool (*)(gdi::Dc*)> dc(gdi::Dc::CreateCompatibleDC(nullptr), &gdi::Dc::DeleteDC);
    const SIZE size = dc ? dc->GetTextExtent(m_text) : SIZE{0, 0};
    // OnDraw centres the text, so the 4 extra pixels leave 2 on each side: a 60 by 13 text gives a
    // 64 by 17 window.
    SetWindowPos(nullptr, at.x, at.y, size.cx + 4, size.cy + 4, SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void ToolTip::Popup(POINT at)
{
    if (!m_hWnd)
        return;
    // Reached only when an override answers false: the tip then moves to the point at its present
    // size.
    if (!OnShow(at))
        SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate();
}

void ToolTip::Pop()
{
    if (!m_hWnd)
        return;
    OnPop();
    ShowWindow(SW_HIDE);
}

void ToolTip::OnDraw(gdi::Dc* dc, const RECT& rect)
{
    dc->FillSolidRect(rect, 0xE1FFFF);
    RECT text = rect;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->DrawText(m_text, &text, gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_CENTER | gdi::DT_NOPREFIX);
}

LRESULT ToolTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // OnDraw fills the whole client area, so a separate erase would only add flicker.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        if (gdi::Dc* dc = BeginPaint(m_hWnd, &ps)) {
            RECT client;
            GetClientRect(&client);
            OnDraw(dc, client);
            EndPaint(m_hWnd, &ps);
        }
        return 0;
    }
    default:
        return Wnd::WindowProc(message, wParam, lParam);
    }
}

} // namespace ui::kit
