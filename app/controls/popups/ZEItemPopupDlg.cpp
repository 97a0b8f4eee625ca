/*
 * Builds the name and detail labels of an item notice and sizes the window to them. The texts are
 * cleaned first, then measured, because the widest one sets the width of the window and of every
 * label. The colours come last, once the labels exist.
 */
#include "ZEItemPopupDlg.h"

#include <algorithm>

#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Window.h"

namespace {

constexpr uint32_t kNameStyle = 0x50004200;   // child, visible, vertically centred, end ellipsis
constexpr uint32_t kDetailStyle = 0x50000200; // child, visible, vertically centred

} // namespace

// A lone "&" in a label would be taken as a shortcut mark. "A&B" becomes "A&&B", and a CR LF pair
// becomes two blanks.
std::u16string CZEItemPopupDlg::LabelText(const std::u16string& text)
{
    std::u16string shown;
    for (char16_t c : text) {
        if (c == u'&')
            shown += u"&&";
        else if (c == u'\r' || c == u'\n')
            shown += u' ';
        else
            shown += c;
    }
    return shown;
}

void CZEItemPopupDlg::InitPopupContents()
{
    const CZEUIResources* resources = CZEUIResources::Get();
    const gdi::HFONT font = ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 9, 0);
    const int h = font ? ZE_GetFontLineHeight(font) : ZE_ScaleInt(14);
    const int gap = ZE_ScaleInt(kLineGap);
    const int a = ZE_ScaleInt(m_nMarginX), b = ZE_ScaleInt(m_nMarginY);

    std::u16string details[2];
    // A null item, or one that is no detail source, leaves both texts empty, and the notice shows
    // just the name.
    if (const auto* source = dynamic_cast<const CZEItemDetailSource*>(m_pItem))
        for (int i = 0; i < 2; ++i)
            details[i] = LabelText(source->GetDetailText(i));
    // A second detail without a first still counts three lines, because each detail keeps its
    // fixed row.
    m_nLines = !details[1].empty() ? 3 : !details[0].empty() ? 2 : 1;
    const std::u16string name = LabelText(m_strName);
    const auto width = [&](const std::u16string& text) {
        return text.empty() || !font ? 0 : ZE_GetTextWidth(text.c_str(), font);
    };
    int w = width(name);
    for (int i = 0; i + 1 < m_nLines; ++i)
        w = std::max(w, width(details[i]));
    // With h = 14, gap 5, vertical margin 8 and three lines: 2 * 5 + 3 * 14 + 16 = 68. The last
    // label then runs from 46 to 60, leaving the margin of 8.
    m_size = gdi::SIZE{w + 2 * a, (m_nLines - 1) * gap + m_nLines * h + 2 * b};
    SetWindowPos(nullptr, 0, 0, m_size.cx, m_size.cy, ui::SWP_NOMOVE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);

    m_name.Create(name.c_str(), kNameStyle, ui::RECT{a, b, a + w, b + h}, this, 1);
    for (int i = 0; i < 2; ++i) {
        const int top = b + (i + 1) * (h + gap);
        m_details[i].Create(details[i].c_str(), kDetailStyle, ui::RECT{a, top, a + w, top + h}, this, ui::UINT(2 + i));
        // The label is made all the same, so the member is a real window whether or not there is
        // text.
        if (details[i].empty())
            m_details[i].ShowWindow(ui::SW_HIDE);
    }
    // The notice's colours: its fill behind the labels, its text colour.
    for (CZELineStatic* label : {&m_name, &m_details[0], &m_details[1]}) {
        if (!label->GetSafeHwnd())
            continue;
        if (font)
            label->SendMessage(ui::WM_SETFONT, ui::WPARAM(font), 0);
        if (m_pParentPopup) {
            label->m_clrBackground = m_pParentPopup->m_crSettings[1];
            if (m_pParentPopup->GetTextColor() != ZE_NO_COLOR)
                label->m_clrText = m_pParentPopup->GetTextColor();
        }
    }
}
