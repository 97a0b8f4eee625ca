/*
 * Paints a label's text itself as a single left-aligned line and reports clicks to the parent,
 * leaving pictures and the remaining messages to CZEStatic.
 */
#include "ZELineStatic.h"

#include "ui/DialogTemplates.h"
#include "ui/Window.h"

void CZELineStatic::OnDraw(gdi::Dc* dc, const ui::RECT& rect)
{
    if (m_hBitmap || m_pImage) {
        CZEStatic::OnDraw(dc, rect);
        return;
    }
    // Text never reaches the kit's own painting here, so with no colour set it goes straight onto
    // what the surface already holds.
    if (m_clrBackground != 0xFFFFFFFFu)
        dc->FillSolidRect(rect, m_clrBackground);
    const std::u16string text = GetWindowText();
    if (text.empty())
        return;
    const uint32_t style = GetStyle();
    uint32_t format = gdi::DT_SINGLELINE | gdi::DT_LEFT;
    if (style & ui::SS_CENTERIMAGE)
        format |= gdi::DT_VCENTER;
    if (style & ZE_SS_ENDELLIPSIS)
        format |= gdi::DT_END_ELLIPSIS;
    const gdi::HFONT font = GetFont();
    const gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    const int mode = dc->SetBkMode(gdi::TRANSPARENT);
    const gdi::COLORREF color = dc->SetTextColor(m_clrText);
    ui::RECT box = rect;
    dc->DrawText(text, &box, format);
    dc->SetTextColor(color);
    dc->SetBkMode(mode);
    if (old)
        dc->SelectObject(old);
}

ui::LRESULT CZELineStatic::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // The click ends here: CZEStatic does not see this message, and nothing of the label is
    // touched after the send, whose handler may destroy it.
    if (message == ui::WM_LBUTTONUP && (GetStyle() & ui::SS_NOTIFY)) {
        if (ui::HWND parent = ui::GetParent(m_hWnd))
            ui::SendMessage(parent, ui::WM_COMMAND, ui::WPARAM(ui::GetDlgCtrlID(m_hWnd)) & 0xFFFF, ui::LPARAM(m_hWnd));
        return 0;
    }
    return CZEStatic::WindowProc(message, wParam, lParam);
}
