/*
 * Paints a skinned combo box: the closed face, and each item of its drop-down list. For the face,
 * the kit's flags are packed into state bits, from which the fill and text colours are chosen. For
 * a list item, DrawItem fills the background and hands a copy of the rectangle to the virtual
 * DrawItemContent, which moves its left edge past the margin and any marker before DrawItemText
 * writes the text. A derived combo can thus replace the content and keep the background and text
 * drawing.
 */
#include "ZEComboBox.h"

#include "ZEItemData.h"
#include "ZEScale.h"
#include "ui/Window.h"

namespace {

constexpr uint32_t kDefaultFormat = gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS;

} // namespace

CZEComboBox::CZEComboBox(int extraListHeight, gdi::COLORREF outer) : CZECtrlBG(outer), m_nExtraListHeight(extraListHeight)
{
    SetDefaultBackground();
    // This frame is painted only while the list is open; OnDrawFace does without it if the pointer
    // is null.
    auto frame = std::make_unique<CZECNLTSegFrameImgData>();
    frame->m_nCornerId = 3336;
    frame->m_nSideId = 3340;
    frame->m_nTopId = 3334;
    m_pFrameImage = std::move(frame);
}

// The bits are independent and can combine, as in 0xA for open and hot. FaceColor and TextColor
// test the disabled bit first, so a face that is disabled and hot (0x9) still gets the disabled
// colours.
uint32_t CZEComboBox::FaceState(const ui::kit::ComboFace& face)
{
    return (face.disabled ? ZE_COMBO_DISABLED : 0) | (face.dropped ? ZE_COMBO_OPEN : 0) | (face.hot ? ZE_COMBO_HOT : 0);
}

gdi::COLORREF CZEComboBox::FaceColor(uint32_t state)
{
    if (state & ZE_COMBO_DISABLED)
        return 0x2D2D2D;
    return (state & (ZE_COMBO_OPEN | ZE_COMBO_HOT)) ? 0x444444 : 0x353535;
}

gdi::COLORREF CZEComboBox::TextColor(uint32_t state)
{
    if (state & ZE_COMBO_DISABLED)
        return 0x444444;
    return (state & (ZE_COMBO_OPEN | ZE_COMBO_HOT)) ? 0xFFFFFF : 0xAAAAAA;
}

void CZEComboBox::OnDrawFace(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ComboFace& face)
{
    const uint32_t state = FaceState(face);
    // The layers are painted from back to front: fill, open frame, arrow, text.
    const gdi::COLORREF color = FaceColor(state);
    if (m_pBGImage)
        m_pBGImage->PaintRect(dc, rect, color, m_clrOuter);
    else
        dc->FillSolidRect(rect, color);
    if ((state & ZE_COMBO_OPEN) && m_pFrameImage)
        m_pFrameImage->PaintRect(dc, rect, 0x444444, 0xFFFFFFFFu);
    ui::RECT box = rect;
    // The arrow has flags of its own, so each state bit is translated rather than passed through.
    m_arrow.Draw(dc, box, (state & ZE_COMBO_DISABLED ? ZE_EXT_DISABLED : 0) | (state & ZE_COMBO_OPEN ? ZE_EXT_OPEN : 0) |
                              (state & ZE_COMBO_HOT ? ZE_EXT_HOT : 0));
    box.left += m_nTextMargin;
    if (face.text.empty())
        return;
    const gdi::HGDIOBJ old = face.font ? dc->SelectObject(face.font) : nullptr;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(TextColor(state));
    // An m_nTextFormat of 0 means the default format, not a format without flags.
    dc->DrawText(face.text, &box, m_nTextFormat ? m_nTextFormat : kDefaultFormat);
    if (old)
        dc->SelectObject(old);
}

void CZEComboBox::DrawItem(ui::kit::DRAWITEMSTRUCT* item)
{
    if (!item || !item->hDC)
        return;
    // The selected item shown in the closed part is left to the kit; only items of the list are
    // drawn here.
    if (item->itemState & ui::kit::ODS_COMBOBOXEDIT)
        return ui::kit::ComboBox::DrawItem(item);
    gdi::Dc* dc = item->hDC;
    const int index = int(item->itemID);
    const bool caption = ui::kit::ListIsCaptionItem(GetListWindow(), index);
    const bool selected = item->itemState & (ui::kit::ODS_SELECTED | ui::kit::ODS_HOTLIGHT);
    // A caption keeps its own background even when selected or hot, although its text then still
    // takes the highlight colour.
    dc->FillSolidRect(item->rcItem, caption ? 0x2D2D2D : selected ? ui::kit::kListHighlight : 0x353535);
    ui::RECT box = item->rcItem;
    DrawItemContent(dc, index, box, selected ? ui::kit::kListHighlightText : ui::kit::kListText, item->itemData);
}

void CZEComboBox::DrawItemContent(gdi::Dc* dc, int index, ui::RECT& rect, gdi::COLORREF textColor, uintptr_t itemData)
{
    // The rectangle belongs to the caller, who can read afterwards where the text starts.
    // Unscaled, with left at 0 and a marker 16 wide, the margin gives 10, the marker spans 10 to
    // 26 and the text starts at 31.
    rect.left += m_nTextMargin;
    // Item data of the base combo are item records (or none).
    auto* record = reinterpret_cast<CZEItemData*>(itemData);
    if (record && record->GetKind() == 1) {
        if (const gdi::Image* marker = KindMarker()) {
            const int y = rect.top + (rect.Height() - marker->height()) / 2;
            if (dc)
                dc->DrawImage(ui::RECT{rect.left, y, rect.left + marker->width(), y + marker->height()}, *marker);
            rect.left += marker->width() + ZE_ScaleInt(5);
        }
    }
    if (dc)
        DrawItemText(dc, index, rect, textColor, nullptr);
}

void CZEComboBox::DrawItemText(gdi::Dc* dc, int index, const ui::RECT& rect, gdi::COLORREF textColor, gdi::HFONT font)
{
    // With a null font nothing is selected, and the text uses the font already in the context.
    const gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(textColor);
    ui::RECT box = rect;
    dc->DrawText(GetLBText(index), &box, m_nTextFormat ? m_nTextFormat : kDefaultFormat);
    if (old)
        dc->SelectObject(old);
}

const gdi::Image* CZEComboBox::KindMarker()
{
    if (!m_bKindMarkerLoaded) {
        m_bKindMarkerLoaded = true; // a missing picture is looked for once
        m_pKindMarker = ZE_LoadScaledPngResource(2904);
    }
    return m_pKindMarker.get();
}

ui::LRESULT CZEComboBox::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    // The wheel over a closed combo is taken without changing the selection.
    if (message == ui::WM_MOUSEWHEEL && !GetDroppedState())
        return 0;
    return ui::kit::ComboBox::WindowProc(message, wParam, lParam);
}
