/*
 * Keeps one generated panel at a time in a scrolling window and places it through Layout. Layout
 * runs after a load, on a real size change and when the panel reports a new height. It compares
 * against the page size and content height kept from the last run to decide whether the panel must
 * be measured again and whether the scroll position has to be pulled back.
 */
#include "ZEUnitPropertyWnd.h"

#include <algorithm>

#include "ZEBaseUnitAdjust.h"
#include "ZEChildInput.h"
#include "ZEEIFClipUnit.h"
#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ZEUnitCreator.h"
#include "ui/Screen.h"
#include "ui/Window.h"

CZEUnitPropertyWnd::CZEUnitPropertyWnd() = default;

CZEUnitPropertyWnd::~CZEUnitPropertyWnd() { ClosePanel(); }

void CZEUnitPropertyWnd::ClosePanel()
{
    if (!m_pPanel)
        return;
    // The panel is told the edit is over while its window and object still exist; only then are
    // they destroyed, in that order.
    m_pPanel->OnEditClosed(0);
    if (m_pPanel->GetSafeHwnd())
        m_pPanel->DestroyWindow();
    m_pPanel.reset();
    // Zero keeps the next panel from being taken for a shrunk version of this one in Layout.
    m_nContentHeight = 0;
}

int CZEUnitPropertyWnd::LoadUnit(CZEEIFClipUnit* unit, int kind, CZEPreSetEditParter* parter)
{
    // The old panel goes first, so a null unit or another kind also leaves the window empty.
    ClosePanel();
    if (!unit || (kind != 8 && kind != 9))
        return 0;
    CZEUnitCreator creator;
    m_pPanel.reset(creator.Create(unit, kind, this));
    if (!m_pPanel)
        return 0;
    m_pPanel->Bind(unit, parter);
    const ui::RECT none{};
    m_scroll.SetScrollSizes(&none, &none, nullptr);
    // Forgetting the page size makes the Layout call below see a changed page and measure the new
    // panel.
    m_nPanelWidth = m_nPanelHeight = 0;
    m_pPanel->ShowWindow(ui::SW_SHOW);
    m_pPanel->UpdateWindow();
    m_pPanel->ShowPreviewFrame();
    ui::RECT client;
    GetClientRect(&client);
    Layout(client.right, client.bottom);
    return 1;
}

void CZEUnitPropertyWnd::ApplyPreset(int presetId)
{
    if (m_pPanel)
        m_pPanel->ApplyPreset(presetId);
}

void CZEUnitPropertyWnd::OnFrameChange(int code)
{
    // Moved (2): the panel reads the frame; gone (1): it forgets it.
    if (m_pPanel && (code == 1 || code == 2))
        m_pPanel->OnFrameChanged(nullptr, code);
}

int CZEUnitPropertyWnd::PanelWidth(int cx) const
{
    // With the bar shown the panel keeps the bar's room.
    const bool bar = (GetStyle() & ui::WS_VSCROLL) != 0;
    // The result is the same with and without the bar: if the margin scales to 24 and the bar is
    // 17 wide, a client of 300 gives 276, and with the bar shown 283 + 17 - 24 is 276 again. So
    // the bar coming or going does not force a new layout.
    return (bar ? cx + ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL) : cx) - ZE_ScaleInt(24);
}

void CZEUnitPropertyWnd::Layout(int cx, int cy)
{
    if (!m_pPanel || !m_pPanel->GetSafeHwnd())
        return;
    const int w = PanelWidth(cx);
    // The old height is read before the panel is moved, since a height notice sent during the move
    // would run Layout again and overwrite it.
    const int pos = m_scroll.m_ptPos.y, old = m_nContentHeight;
    const bool pageChanged = w != m_nPanelWidth || cy != m_nPanelHeight;
    if (pageChanged) {
        m_nPanelWidth = w;
        m_nPanelHeight = cy;
    }
    // The panel lays itself out for its width first, then tells its height.
    if (pageChanged || m_pPanel->GetContentHeight() == 0)
        m_pPanel->MoveWindow(0, -pos, std::max(w, 0), std::max(cy, 1), ui::FALSE);
    const int H = m_pPanel->GetContentHeight();
    // With a window height of 300 and a scroll position of 250, a panel shrunk from 600 to 400
    // would end at 150, so top becomes 300 - 400 = -100. Shrunk to 200, it would get 100, which is
    // capped to 0.
    int top = -pos;
    if (old >= H) {
        // Shrunk: pulled down so no empty band shows below it, never past
        // the top.
        top = H - pos < cy ? cy - H : -pos;
        top = std::min(top, 0);
    }
    m_nContentHeight = H;
    const ui::RECT page{0, 0, std::max(w, 0), std::max(cy, 0)}, content{0, 0, std::max(w, 0), std::max(H, 0)};
    const ui::POINT position{0, -top};
    m_scroll.m_ptPos.y = -top;
    m_scroll.SetScrollSizes(pageChanged ? &page : nullptr, &content, &position);
    // The panel reaches at least the window's bottom edge, so a short panel covers the whole
    // height.
    const int bottom = top + H >= cy ? H + top : cy;
    m_pPanel->SendMessage(ui::WM_SETREDRAW, ui::FALSE);
    m_pPanel->MoveWindow(0, top, std::max(w, 0), std::max(1, bottom - top), ui::TRUE);
    m_pPanel->SendMessage(ui::WM_SETREDRAW, ui::TRUE);
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_ALLCHILDREN);
}

void CZEUnitPropertyWnd::Paint()
{
    ui::PAINTSTRUCT ps;
    if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps)) {
        ui::RECT client;
        GetClientRect(&client);
        // The panel's area is cut out of the clip so the fill cannot paint over it; the clip is
        // reset afterwards.
        if (m_pPanel && m_pPanel->GetSafeHwnd())
            ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, m_pPanel->GetSafeHwnd());
        dc->FillSolidRect(client, 0x222222);
        dc->SelectClipRgn(nullptr);
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEUnitPropertyWnd::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    // The panel's height changed: lay out again.
    if (code == ZE_NOTIFY_HEIGHT_CHANGED && m_pPanel && reinterpret_cast<ui::Wnd*>(lParam) == m_pPanel.get()) {
        ui::RECT client;
        GetClientRect(&client);
        Layout(client.right, client.bottom);
    }
    return 1;
}

ui::LRESULT CZEUnitPropertyWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_ERASEBKGND:
        // Paint fills the background itself, so erasing is reported as done.
        return ui::TRUE;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_SIZE: {
        const int cx = ui::LOWORD(lParam), cy = ui::HIWORD(lParam);
        if (PanelWidth(cx) == m_nPanelWidth && cy == m_nPanelHeight)
            return 0;
        // The scrolling base's own layout step is empty here.
        const ui::LRESULT result = CZEScrollWnd::WindowProc(message, wParam, lParam);
        // A zero width or height skips the layout and leaves the stored page size as it was.
        if (cx && cy)
            Layout(cx, cy);
        return result;
    }
    default:
        return CZEScrollWnd::WindowProc(message, wParam, lParam);
    }
}
