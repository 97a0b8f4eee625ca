/*
 * Measures a tooltip's text on a memory context, sizes and places the window from the result, and
 * paints it. OnShow and OnDraw must agree on the display text, the font, the margins and the test
 * for a line break; otherwise the text no longer fits the window that was sized for it.
 */
#include "ZEToolTipCtrl.h"

#include <memory>

#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Screen.h"
#include "ui/Window.h"

CZEToolTipCtrl::CZEToolTipCtrl() : m_nMarginX(ZE_ScaleInt(10)), m_nMarginY(ZE_ScaleInt(10)) {}

gdi::HFONT CZEToolTipCtrl::Font() const
{
    const CZEUIResources* resources = CZEUIResources::Get();
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 9, 0);
}

std::u16string CZEToolTipCtrl::DisplayText() const
{
    std::u16string text;
    // Tabs are replaced here because neither OnShow nor OnDraw asks DrawText to expand them; the
    // blanks are a fixed four, not a jump to a tab stop.
    for (char16_t c : m_text) {
        if (c == u'\t')
            text += u"    ";
        else
            text += c;
    }
    return text;
}

bool CZEToolTipCtrl::OnShow(ui::POINT at)
{
    const std::u16string text = DisplayText();
    std::unique_ptr<gdi::Dc, bool (*)(gdi::Dc*)> dc(gdi::Dc::CreateCompatibleDC(nullptr), &gdi::Dc::DeleteDC);
    if (!dc)
        return false;
    if (gdi::HFONT font = Font())
        dc->SelectObject(font);
    gdi::SIZE size{};
    if (text.find(u'\n') == std::u16string::npos) {
        size = dc->GetTextExtent(text);
    } else {
        ui::RECT client;
        GetClientRect(&client);
        // The width given here limits where lines wrap; DT_CALCRECT draws nothing and changes the
        // box to the size the text needs.
        ui::RECT box{0, 0, m_maxWidth != -1 ? m_maxWidth : client.Width(), 0};
        dc->DrawText(text, &box, gdi::DT_WORDBREAK | gdi::DT_NOPREFIX | gdi::DT_CALCRECT);
        size = gdi::SIZE{box.Width(), box.Height()};
    }
    const int width = size.cx + 2 * m_nMarginX, height = size.cy + 2 * m_nMarginY;
    const bool fixed = m_nFixedX != -1 && m_nFixedY != -1;
    ui::POINT pos = fixed ? ui::POINT{m_nFixedX, m_nFixedY} : at;
    ui::Monitor monitor;
    if (!ui::Screen::MonitorFromPoint(pos, monitor))
        ui::Screen::PrimaryMonitor(monitor);
    // With a work area ending at 1920, width 200 and x 1800, 2000 is past the edge, so x becomes
    // 1719 and the tip ends at 1919. A tip with a fixed position goes to the left of the current
    // cursor instead.
    if (pos.x + width > monitor.work.right) {
        ui::POINT cursor = at;
        if (fixed)
            ui::GetCursorPos(&cursor);
        pos.x = fixed ? cursor.x - width - 1 : monitor.work.right - width - 1;
    }
    SetWindowPos(nullptr, pos.x, pos.y, width, height, ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    return true;
}

void CZEToolTipCtrl::OnDraw(gdi::Dc* dc, const ui::RECT& rect)
{
    dc->FillSolidRect(rect, m_clrBack);
    gdi::HBRUSH border = gdi::CreateSolidBrush(m_clrBorder);
    dc->FrameRect(rect, border);
    gdi::DeleteObject(border);
    const std::u16string text = DisplayText();
    const gdi::HFONT font = Font();
    const gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(m_clrText);
    ui::RECT box{rect.left + m_nMarginX, rect.top + m_nMarginY, rect.right - m_nMarginX, rect.bottom - m_nMarginY};
    if (text.find(u'\n') == std::u16string::npos)
        dc->DrawText(text, &box, gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOCLIP | gdi::DT_NOPREFIX);
    else
        dc->DrawText(text, &box, gdi::DT_WORDBREAK | gdi::DT_NOPREFIX);
    if (old)
        dc->SelectObject(old);
}
