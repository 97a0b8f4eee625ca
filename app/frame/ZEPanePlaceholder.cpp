#include "ZEPanePlaceholder.h"

#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "gdi/Dc.h"

CZEPanePlaceholder::CZEPanePlaceholder(std::u16string name, gdi::COLORREF face, int minCx, int minCy)
    : m_name(std::move(name)), m_face(face), m_minCx(minCx), m_minCy(minCy)
{
}

// The stored sizes are unscaled and are scaled at each call, so a change of scale needs no update
// here.
void CZEPanePlaceholder::GetMinimumSize(int& cx, int& cy) const
{
    cx = ZE_ScaleInt(m_minCx);
    cy = ZE_ScaleInt(m_minCy);
}

void CZEPanePlaceholder::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    ui::RECT client;
    GetClientRect(&client);
    dc->FillSolidRect(client, m_face);
    // A hairline frame in the splitter's colour keeps panes apart.
    const gdi::COLORREF line = 0x2A2A2A;
    // Right and bottom edges of a rectangle lie outside it, hence the - 1 for the last row and
    // column. The lines stay one pixel wide at any scale.
    dc->FillSolidRect(ui::RECT{client.left, client.top, client.right, client.top + 1}, line);
    dc->FillSolidRect(ui::RECT{client.left, client.bottom - 1, client.right, client.bottom}, line);
    dc->FillSolidRect(ui::RECT{client.left, client.top, client.left + 1, client.bottom}, line);
    dc->FillSolidRect(ui::RECT{client.right - 1, client.top, client.right, client.bottom}, line);
    PaintMarks(*dc, client);
    const CZEUIResources* resources = CZEUIResources::Get();
    // Without UI resources the base size counts as 0, which leaves size 10. Without a font only
    // the texts are left out.
    if (gdi::HFONT font = ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 10, 0)) {
        gdi::HGDIOBJ old = dc->SelectObject(font);
        dc->SetBkMode(gdi::TRANSPARENT);
        dc->SetTextColor(0x5A5A5A);
        const std::u16string state = StateText();
        const int lineHeight = ZE_ScaleInt(22);
        ui::RECT text = client;
        if (!state.empty()) { // the name just above the middle, the state just below
            // With a client from 0 to 200 and a line height of 22, the name takes 78 to 100 and
            // the state 100 to 122. With no state the name is centred in the whole client.
            text.bottom = (client.top + client.bottom) / 2;
            text.top = text.bottom - lineHeight;
        }
        dc->DrawText(m_name, &text, gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX);
        if (!state.empty()) {
            dc->SetTextColor(0x8A8A8A);
            ui::RECT below = client;
            below.top = text.bottom;
            below.bottom = below.top + lineHeight;
            dc->DrawText(state, &below, gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX);
        }
        // The dc gets its earlier font back before EndPaint ends its use.
        dc->SelectObject(old);
    }
    ui::EndPaint(m_hWnd, &ps);
}

ui::LRESULT CZEPanePlaceholder::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_ERASEBKGND:
        // Paint fills the whole client itself, so erasing first would only add flicker.
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_SIZE:
        // The name sits in the middle and the frame on the edges: all of it
        // moves with the size (the window class does not ask for it).
        ui::InvalidateRect(m_hWnd, nullptr, ui::FALSE);
        return CZEWnd::WindowProc(message, wParam, lParam);
    case ui::ZE_CTRL_NOTIFY:
    case ui::ZE_CTRL_NOTIFY2:
    case ui::ZE_FRAME_COMMAND:
        return 1;
    default:
        return CZEWnd::WindowProc(message, wParam, lParam);
    }
}
