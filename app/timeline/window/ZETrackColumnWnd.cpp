/*
 * Paints the parts of a column its row windows leave bare and asks for a new layout when its size
 * changes. RecalcLayout belongs to the derived column, and Paint relies on the rectangles it
 * leaves behind.
 */
#include "ZETrackColumnWnd.h"

#include "gdi/Dc.h"
#include "ui/Window.h"

void CZETrackColumnWnd::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    ui::RECT client;
    GetClientRect(&client);
    if (!m_rowRects.empty()) {
        // Cut out first, so the gap fill can't draw over the rows.
        for (const ui::RECT& r : m_rowRects)
            dc->ExcludeClipRect(r);
        dc->FillSolidRect(m_rcContent, ZE_TRACKWND_GAP);
        client.top = m_rcContent.bottom;
    }
    if (client.top < client.bottom)
        dc->FillSolidRect(client, ZE_TRACKWND_FACE);
    ui::EndPaint(m_hWnd, &ps);
}

ui::LRESULT CZETrackColumnWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    // Reports the background as erased; Paint fills it, which avoids flicker.
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        // A column without width or height keeps its last layout.
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            RecalcLayout(true);
        return result;
    }
    default:
        break;
    }
    return CZEWnd::WindowProc(message, wParam, lParam);
}
