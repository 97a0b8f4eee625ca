/*
 * Provides two scrolling windows: a container that hands its size, scroll and wheel messages to an
 * embedded scroll state, and a stand-alone bar that keeps its own range, page, position and line
 * step. The container lays its contents out again after each non-empty size and repaints at once
 * when a message really moved it. In the bar, scroll codes and wheel turns are clamped first and
 * then meet in MoveTo, which stores the position, sets the native bar, tells the parent and
 * redraws. SetScrollState is the quiet way in: it sets the same state without telling the parent.
 */
#include "ZEScrollWnd.h"

#include <algorithm>

#include "ZEDraw.h"
#include "ZENotify.h"
#include "ui/ClassRegistry.h"
#include "ui/Screen.h"
#include "ui/kit/ScrollBars.h"

namespace {

constexpr char16_t kScrollWndClass[] = u"CZEScrollWnd";

bool RegisterScrollWndClass()
{
    // Looking the class up first lets every later Create succeed without registering the name a
    // second time.
    if (ui::FindWindowClass(kScrollWndClass))
        return true;
    ui::WNDCLASSW wc;
    wc.style = ui::CS_DBLCLKS;
    wc.lpfnWndProc = &ui::DefWindowProc;
    wc.lpszClassName = kScrollWndClass;
    return ui::RegisterClass(&wc) != 0;
}

} // namespace

CZEScrollWnd::CZEScrollWnd() : m_scroll(this) {}

CZEScrollWnd::~CZEScrollWnd()
{
    // Cleared before the window goes, so that messages arriving during DestroyWindow find no
    // window to drive in m_scroll, whose HasWindow tests this pointer.
    m_scroll.m_pWnd = nullptr;
    DestroyWindow();
}

ui::BOOL CZEScrollWnd::Create(uint32_t style, const ui::RECT& rect, ui::Wnd* parent, ui::UINT id)
{
    if (!RegisterScrollWndClass())
        return ui::FALSE;
    return ui::Wnd::Create(kScrollWndClass, u"", style | ui::WS_CHILD, &rect, parent, id);
}

void CZEScrollWnd::LayoutContent(int width, int height) { (void)width, (void)height; }

ui::LRESULT CZEScrollWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        const ui::LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        // The bar takes its colour here only, while WM_ERASEBKGND reads the member each time; set
        // m_crBarBackground before Create for the two to match.
        ZE_SetScrollBarColours(GetSafeHwnd(), m_crBarBackground);
        return result;
    }
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        m_scroll.UpdateScrollBars();
        // Showing or hiding a bar resized the client again (a nested size
        // message laid it out); lay out for the client as it is now, not for
        // the size this message carried.
        ui::RECT client{};
        GetClientRect(&client);
        int width = client.right - client.left;
        const int height = client.bottom - client.top;
        if (width <= 0 || height <= 0)
            return result;
        // Without a vertical bar its width is taken off anyway, so contents keep one width whether
        // the bar shows or not. With a 17 pixel bar, a 300 pixel client lays out at 283, the same
        // as when the bar itself takes the 17.
        if (!(GetStyle() & ui::WS_VSCROLL))
            width -= ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
        LayoutContent(width, height);
        return result;
    }
    case ui::WM_ERASEBKGND:
        // The bar's place, kept while no bar shows, in the bar's colour
        // rather than left black beside the content.
        ZE_FillClientBackground(GetSafeHwnd(), reinterpret_cast<gdi::Dc*>(wParam), m_crBarBackground);
        return 1;
    case ui::WM_HSCROLL:
    case ui::WM_VSCROLL: {
        const int code = ui::LOWORD(wParam);
        const int moved = message == ui::WM_HSCROLL ? m_scroll.StepHorz(code) : m_scroll.StepVert(code);
        if (moved)
            UpdateWindow();
        return 0;
    }
    case ui::WM_MOUSEWHEEL: {
        const int moved = m_scroll.Wheel(ui::SB_VERT, ui::GET_WHEEL_DELTA_WPARAM(wParam));
        if (moved)
            UpdateWindow();
        return moved != 0;
    }
    default:
        return CZEWnd::WindowProc(message, wParam, lParam);
    }
}

CZEScrollCtrlBar::CZEScrollCtrlBar(bool vertical, int lineStep)
    : m_nBarFlags(vertical ? ZE_SCROLLBAR_VERTICAL : 0), m_nLineStep(lineStep)
{
}

CZEScrollCtrlBar::~CZEScrollCtrlBar() { DestroyWindow(); }

// The position is stored as given, not clamped; ScrollBy and the wheel clamp only what they
// compute from it.
void CZEScrollCtrlBar::SetScrollState(int range, int page, int position, int lineStep)
{
    m_nPos = position;
    m_nPage = page;
    m_nRange = range;
    if (lineStep != -1)
        m_nLineStep = lineStep;
    const bool scrollable = page < range && range != 0;
    if (GetSafeHwnd()) {
        ui::SCROLLINFO info;
        info.fMask = ui::SIF_RANGE | ui::SIF_PAGE | ui::SIF_POS;
        info.nMin = 0;
        // Content that fits gives the bar an empty range: range 500 with page 200 sets 0 to 500
        // and page 200, but range 100 with page 200 sets both to 0.
        info.nMax = page < range ? range : 0;
        info.nPage = page < range ? ui::UINT(std::max(0, page)) : 0;
        info.nPos = position;
        ui::SetScrollInfo(GetSafeHwnd(), Bar(), &info, ui::TRUE);
    }
    if (scrollable && !(m_nBarFlags & ZE_SCROLLBAR_SHOWN)) {
        m_nBarFlags |= ZE_SCROLLBAR_SHOWN;
        return;
    }
    if (!scrollable && (m_nBarFlags & ZE_SCROLLBAR_SHOWN)) {
        m_nBarFlags &= uint8_t(~ZE_SCROLLBAR_SHOWN);
        return;
    }
    if (GetSafeHwnd())
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_FRAME);
}

ui::BOOL CZEScrollCtrlBar::ScrollBy(int code, int position, bool force)
{
    if (code < 0 || code > int(ui::SB_ENDSCROLL))
        return ui::FALSE;
    int next = m_nPos;
    switch (code) {
    case ui::SB_LINEUP: next = m_nPos - m_nLineStep; break;
    case ui::SB_LINEDOWN: next = m_nPos + m_nLineStep; break;
    case ui::SB_PAGEUP: next = m_nPos - m_nPage; break;
    case ui::SB_PAGEDOWN: next = m_nPos + m_nPage; break;
    case ui::SB_THUMBPOSITION:
    case ui::SB_THUMBTRACK: next = position; break;
    case ui::SB_TOP: next = 0; break;
    case ui::SB_BOTTOM: next = m_nRange; break;
    default: break; // SB_ENDSCROLL keeps the position
    }
    // The outer max wins when the page exceeds the range, which leaves 0 as the only position.
    // With range 500 and page 200 the limit is 300, so a line step of 20 from 290 stops at 300,
    // and SB_BOTTOM, which asks for 500, lands there too.
    next = std::max(0, std::min(next, m_nRange - m_nPage));
    if (next == m_nPos && !force)
        return ui::FALSE;
    MoveTo(next);
    return ui::TRUE;
}

// Expects a position already clamped by the caller. It is stored before the parent is told, so a
// handler reading m_nPos sees the new value.
void CZEScrollCtrlBar::MoveTo(int position)
{
    m_nPos = position;
    if (GetSafeHwnd())
        ui::SetScrollPos(GetSafeHwnd(), Bar(), m_nPos, ui::TRUE);
    ZE_SendSelfToParent(this, ZE_NOTIFY_SCROLL_BAR);
    // The handle is tested again because the parent's handler has run in between and may have
    // destroyed the window. The object itself must outlive the notification.
    if (GetSafeHwnd())
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_FRAME);
}

ui::LRESULT CZEScrollCtrlBar::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        const ui::LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        ZE_SetScrollBarLook(GetSafeHwnd(), Bar(), 0x111111);
        return result;
    }
    case ui::WM_ERASEBKGND:
        return 0;
    case ui::WM_PAINT: {
        ui::PAINTSTRUCT ps;
        gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
        if (dc) {
            ui::RECT client{};
            GetClientRect(&client);
            dc->FillSolidRect(client, 0x111111);
        }
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
    case ui::WM_HSCROLL:
    case ui::WM_VSCROLL: {
        // Only the control's own axis moves it.
        if ((message == ui::WM_VSCROLL) != (Bar() == ui::SB_VERT))
            return 0;
        const int code = ui::LOWORD(wParam);
        int position = 0;
        // The message carries only 16 bits of thumb position, so the full value is read from the
        // bar. Other codes ignore the position and pass 0.
        if (code == int(ui::SB_THUMBPOSITION) || code == int(ui::SB_THUMBTRACK)) {
            ui::SCROLLINFO info;
            info.fMask = ui::SIF_TRACKPOS;
            ui::GetScrollInfo(GetSafeHwnd(), Bar(), &info);
            position = info.nTrackPos;
        }
        ScrollBy(code, position, false);
        return 0;
    }
    case ui::WM_MOUSEWHEEL: {
        const int delta = ui::GET_WHEEL_DELTA_WPARAM(wParam);
        // One line step per message, whatever the size of the turn: a delta of 240 moves as far as
        // one of 120. Turning towards the user (negative) moves forward.
        int next = delta < 0 ? m_nPos + m_nLineStep : m_nPos - m_nLineStep;
        next = std::max(0, std::min(next, m_nRange - m_nPage));
        if (next == m_nPos)
            return 0;
        MoveTo(next);
        return 1;
    }
    default:
        return CZEWnd::WindowProc(message, wParam, lParam);
    }
}
