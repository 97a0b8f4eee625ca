/*
 * Hosts the text page as a child window and scrolls it. Window creation makes the page; after that
 * LayoutContent and the page's own height report both lead to Relayout, which hands the client
 * size to LayoutPage, where page width, scroll position and scroll sizes are settled together. The
 * scroll position is kept in m_scroll, and text layout reports go on to the parent.
 */
#include "ZETextPropertyWnd.h"

#include <algorithm>

#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZETextAttrDlg.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {
constexpr gdi::COLORREF kHostBack = 0x222222;
}

CZETextPropertyWnd::CZETextPropertyWnd() = default;

CZETextPropertyWnd::~CZETextPropertyWnd()
{
    // The window goes first, while the page object still exists to take the messages of its
    // destruction.
    if (m_pPage && m_pPage->GetSafeHwnd())
        m_pPage->DestroyWindow();
    m_pPage.reset();
}

void CZETextPropertyWnd::ResetScroll()
{
    // LayoutPage takes the page's top from this position, so it has to be zero before Relayout
    // runs.
    m_scroll.m_ptPos.y = 0;
    if (GetSafeHwnd())
        m_scroll.UpdateScrollBars();
    m_nFlags |= 1;
    Relayout();
}

void CZETextPropertyWnd::Relayout()
{
    if (!GetSafeHwnd())
        return;
    ui::RECT client;
    GetClientRect(&client);
    LayoutPage(client.right, client.bottom);
}

void CZETextPropertyWnd::LayoutContent(int width, int height)
{
    (void)width, (void)height;
    Relayout();
}

void CZETextPropertyWnd::LayoutPage(int cx, int cy)
{
    if (!m_pPage || !m_pPage->GetSafeHwnd() || cx <= 0)
        return;
    int w = cx - ZE_ScaleInt(24);
    // A visible scroll bar has already narrowed the client area. Adding its width back keeps the
    // page equally wide with and without the bar: unscaled, with a bar of 17, both 500 - 24 and
    // 483 + 17 - 24 give 476.
    if (GetStyle() & ui::WS_VSCROLL)
        w = cx + ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL) - ZE_ScaleInt(24);
    w = std::max(w, 1);
    const bool changed = w != m_nLastWidth || cy != m_nLastHeight;
    m_nLastWidth = w;
    m_nLastHeight = cy;
    m_pPage->LayoutPage(w);
    const int H = m_pPage->GetPageHeight();
    int top = -m_scroll.m_ptPos.y;
    // A page 500 high, scrolled by 200 in a window of 400, would end at 300, so top moves from
    // -200 to -100. A page 300 high would get 100 here, which the next step holds at 0.
    if (H + top < cy)
        top = cy - H;
    top = std::min(top, 0);
    const ui::RECT page{0, 0, changed ? w : m_scroll.m_sizePage.cx, changed ? std::max(cy, 0) : m_scroll.m_sizePage.cy};
    const ui::RECT content{0, 0, w, std::max(H, 0)};
    const ui::POINT position{0, -top};
    m_scroll.SetScrollSizes(&page, &content, &position);
    // A page shorter than the window is stretched to the window's bottom edge.
    const int bottom = cy <= H + top ? H + top : cy;
    m_pPage->MoveWindow(0, top, w, std::max(1, bottom - top), ui::TRUE);
}

void CZETextPropertyWnd::Paint()
{
    ui::PAINTSTRUCT ps;
    if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps)) {
        ui::RECT client;
        GetClientRect(&client);
        if (m_pPage && m_pPage->GetSafeHwnd() && m_pPage->IsWindowVisible()) {
            ui::RECT r;
            m_pPage->GetWindowRect(&r);
            ui::POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
            for (ui::POINT& corner : corners)
                ScreenToClient(&corner);
            // The page draws its own area; leaving it out of the fill avoids flicker.
            dc->ExcludeClipRect(ui::RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y});
        }
        dc->FillSolidRect(client, kHostBack);
        m_nFlags &= uint8_t(~1u);
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZETextPropertyWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        if (CZEScrollWnd::WindowProc(message, wParam, lParam) == -1)
            return -1;
        m_pPage = std::make_unique<CZETextAttrDlg>(this);
        if (!m_pPage->Create(463, this))
            return -1;
        m_pPage->ShowWindow(ui::SW_SHOW);
        return 0;
    }
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: Paint(); return 0;
    case ui::ZE_CTRL_NOTIFY:
        if (wParam == ZE_NOTIFY_HEIGHT_CHANGED) {
            Relayout();
            return 1;
        }
        if (wParam == ZE_NOTIFY_VALUE_CHANGED) {
            CZENotifyRecord record(lParam);
            // The report is sent again with this window as its sender; value changes of other
            // kinds stop here.
            if (record.IsKind(ZE_NOTIFY_KIND_TEXT_LAYOUT))
                if (ui::Wnd* pane = GetParent())
                    ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_TEXT_LAYOUT, 0, nullptr), (void)pane;
            return 1;
        }
        break;
    default: break;
    }
    return CZEScrollWnd::WindowProc(message, wParam, lParam);
}
