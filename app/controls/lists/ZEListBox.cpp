/*
 * Draws the list's items and turns mouse messages into icon hover, press and click. The extra
 * records sit in m_extras, a vector parallel to the kit's items, and RecordsInStep decides whether
 * an index into one may be used for the other. WindowProc lets the kit handle each message, then
 * updates the hover and press flags and invalidates; DrawItem reads those flags to pick a picture.
 * Both sides place the icon with IconRect, so the painted picture and the clickable area coincide.
 */
#include "ZEListBox.h"

#include <QPainter>

#include "ZENotifyCodes.h"
#include "ZEScale.h"
#include "ui/Window.h"

CZEListBox::CZEListBox() : CZECtrlBG(0x222222) {}

bool CZEListBox::RecordsInStep() const { return int(m_extras.size()) == GetCount(); }

void CZEListBox::AddItem(const std::u16string& text, const CZESubListItem* extra)
{
    // The step test has to run before AddString: afterwards the kit's count would be one ahead and
    // the record would be refused. An item without extra still gets a null entry, which keeps the
    // two counts equal.
    if (m_hWnd && RecordsInStep())
        m_extras.push_back(extra ? std::make_unique<CZESubListItem>(*extra) : nullptr);
    AddString(text.c_str());
}

void CZEListBox::SetItemExtra(int index, const CZESubListItem* extra, bool redraw)
{
    if (!RecordsInStep() || index < 0 || index >= int(m_extras.size()))
        return;
    // A null extra empties the slot but leaves it in the vector, so later items keep their
    // indexes.
    if (!extra) {
        m_extras[size_t(index)].reset();
    } else {
        if (!m_extras[size_t(index)])
            m_extras[size_t(index)] = std::make_unique<CZESubListItem>();
        // Just the number and the text are taken over; nValue keeps what the record had, or -1 in
        // a new one. AddItem, by contrast, copies the whole struct.
        m_extras[size_t(index)]->nNumber = extra->nNumber;
        m_extras[size_t(index)]->strText = extra->strText;
    }
    if (redraw) {
        ui::RECT r;
        if (GetItemRect(index, &r) != ui::kit::LB_ERR)
            RedrawWindow(&r, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
    }
}

const CZESubListItem* CZEListBox::GetItemExtra(int index) const
{
    if (!RecordsInStep() || index < 0 || index >= int(m_extras.size()))
        return nullptr;
    return m_extras[size_t(index)].get();
}

void CZEListBox::ReleaseIcons()
{
    // A zero width switches icons off: DrawItem and the mouse handling both ask for m_iconSize.cx
    // > 0.
    m_iconSize = gdi::SIZE{0, 0};
    for (QImage& icon : m_icons)
        icon = QImage();
}

void CZEListBox::SetIcons(const QImage& normal, const QImage& hovered, const QImage& pressed)
{
    m_icons[0] = normal;
    m_icons[1] = hovered;
    m_icons[2] = pressed;
    // The normal picture sets the size for all three, and a null one has width 0, which leaves the
    // icon handling off.
    m_iconSize = gdi::SIZE{normal.width(), normal.height()};
}

ui::RECT CZEListBox::IconRect(int index) const
{
    ui::RECT item;
    if (GetItemRect(index, &item) == ui::kit::LB_ERR)
        return ui::RECT{};
    // The icon is right-aligned and centred vertically. With an inset of 15, an item from (0, 0)
    // to (300, 40) and a 16x16 icon, right is 285, left 269, top 12 and bottom 28.
    const int inset = ZE_ScaleInt(15);
    ui::RECT r{item.left + inset, item.top, item.right - inset, item.bottom};
    r.left = r.right - m_iconSize.cx;
    r.top += (item.Height() - m_iconSize.cy) / 2;
    r.bottom = r.top + m_iconSize.cy;
    return r;
}

void CZEListBox::MeasureItem(ui::kit::MEASUREITEMSTRUCT* item)
{
    if (!item)
        return;
    item->itemHeight = ui::UINT(int(item->itemHeight) + m_nExtraItemHeight);
    // A fixed height replaces the kit's height and the extra height alike: 30 with a separator of
    // 1 gives 31, whatever m_nExtraItemHeight holds. -1 means that no fixed height is set.
    if (m_nFixedItemHeight != -1)
        item->itemHeight = ui::UINT(m_nFixedItemHeight + m_nSeparator);
}

void CZEListBox::DrawItem(ui::kit::DRAWITEMSTRUCT* item)
{
    if (!item || !item->hDC)
        return;
    gdi::Dc* dc = item->hDC;
    const int index = int(item->itemID);
    const ui::RECT& r = item->rcItem;
    const gdi::COLORREF back = m_clrBack == 0xFFFFFFFFu ? ui::kit::kListBackground : m_clrBack;
    dc->FillSolidRect(r, back);
    const bool caption = IsCaptionItem(index);
    const bool selected = item->itemState & ui::kit::ODS_SELECTED;
    const bool hot = (item->itemState & ui::kit::ODS_HOTLIGHT) && !caption;
    const bool highlighted = (selected || hot) && !caption;
    if (highlighted) {
        QPainter p;
        if (dc->BeginPainter(p)) {
            p.setRenderHint(QPainter::Antialiasing);
            const gdi::COLORREF fill = selected ? 0x353535 : 0x2D2D2D;
            p.setPen(QPen(gdi::QColorFromColorRef(fill), 1));
            p.setBrush(gdi::QColorFromColorRef(fill));
            const int in = ZE_ScaleInt(10);
            const QRectF bar(r.left + in, r.top + ZE_ScaleInt(2), r.Width() - 2 * in,
                             r.Height() - ZE_ScaleInt(2) - ZE_ScaleInt(5));
            p.drawRoundedRect(bar, ZE_ScaleInt(7), ZE_ScaleInt(7));
        }
    }
    if (m_nSeparator && !selected)
        dc->FillSolidRect(ui::RECT{r.left, r.bottom - ZE_ScaleInt(1), r.right, r.bottom}, 0x111111);
    const bool disabled = item->itemState & ui::kit::ODS_DISABLED;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(disabled ? 0x444444 : highlighted ? 0xFFFFFF : 0xAAAAAA);
    // Without a selected font, a selected row uses the item font; with neither set, the context
    // keeps its current font.
    const gdi::HFONT font = selected && m_pSelectedFont ? m_pSelectedFont : m_pItemFont;
    const gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    const uint32_t format = gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_END_ELLIPSIS | gdi::DT_NOPREFIX;
    ui::RECT text{r.left + ZE_ScaleInt(10), r.top, r.right - ZE_ScaleInt(10), r.bottom};
    const CZESubListItem* extra = GetItemExtra(index);
    // A highlighted row shows its extra's icon when the list has icons.
    const bool showsIcon = highlighted && extra && extra->nNumber && m_iconSize.cx > 0;
    if (RecordsInStep()) {
        ui::RECT column = text;
        // While records are in step, the main text stops short of the right-hand column even in
        // rows that have no extra, so rows line up. Unscaled, r.right 400 ends the text at 270,
        // and the column runs from 260 to 390.
        text.right = r.right - ZE_ScaleInt(130);
        if (extra) {
            column.left = text.right - ZE_ScaleInt(10);
            // The text ends before a highlighted row's icon instead of under it.
            if (showsIcon)
                column.right = IconRect(index).left - ZE_ScaleInt(6);
            dc->DrawText(extra->strText, &column, format | gdi::DT_RIGHT);
        }
    }
    dc->DrawText(GetText(index), &text, format | gdi::DT_LEFT);
    if (old)
        dc->SelectObject(old);
    if (showsIcon) {
        // The two flags belong to the whole list, so the comparison with the hot item limits them
        // to one row; another selected row shows the normal picture.
        const bool pressedHere = m_bIconPressed && index == GetHotItem();
        const bool hoveredHere = m_bIconHovered && index == GetHotItem();
        // Pressed falls back to hovered and then to normal when a picture is null.
        const QImage* picture = &m_icons[0];
        if (pressedHere && !m_icons[2].isNull())
            picture = &m_icons[2];
        else if ((pressedHere || hoveredHere) && !m_icons[1].isNull())
            picture = &m_icons[1];
        if (!picture->isNull()) {
            const ui::RECT icon = IconRect(index);
            dc->DrawImage(icon, *picture);
        }
    }
}

ui::LRESULT CZEListBox::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // Asked only where needed: the count is a message to this very window.
    const auto icons = [this] { return m_iconSize.cx > 0 && RecordsInStep(); };
    switch (message) {
    case WM_LBUTTONDOWN: {
        // The hot item is read before the kit handles the press, since that handling may change
        // it.
        const int hot = GetHotItem();
        const LRESULT result = ListBox::WindowProc(message, wParam, lParam);
        if (hot >= 0 && icons() && IconRect(hot).Contains(pt)) {
            m_bIconPressed = true;
            m_nPressHot = hot;
            Invalidate();
        }
        return result;
    }
    case WM_LBUTTONUP: {
        const LRESULT result = ListBox::WindowProc(message, wParam, lParam);
        // The press state is copied and cleared before anything else is done, so each release ends
        // the press, whether or not it counts as a click.
        const bool was = m_bIconPressed;
        const int pressHot = m_nPressHot;
        m_bIconPressed = false;
        m_nPressHot = -1;
        // The kit's handling of the release can run other code that destroys this window, hence
        // the check before it is used again.
        if (was && IsWindow(m_hWnd)) {
            Invalidate();
            // The high word of the answer is set when the point lies outside the client area:
            // 0x10003 names item 3 as nearest but is no hit.
            const int at = int(SendMessage(kit::LB_ITEMFROMPOINT, 0, lParam));
            if (!(at & 0x10000) && at == pressHot && IconRect(at).Contains(pt))
                ui::PostMessage(ui::GetParent(m_hWnd), ZE_CTRL_NOTIFY2, ZE_NOTIFY2_ICON_CLICKED, pressHot);
        }
        return result;
    }
    case WM_MOUSEMOVE: {
        const int hotBefore = GetHotItem();
        const bool hoveredBefore = m_bIconHovered;
        const LRESULT result = ListBox::WindowProc(message, wParam, lParam);
        if (icons()) {
            const int hot = GetHotItem();
            const CZESubListItem* extra = GetItemExtra(hot);
            // With no hot item the index is out of range, GetItemExtra gives null and the hover
            // ends. The repaint below is limited to real changes, as mouse moves come in quick
            // succession.
            m_bIconHovered = extra && extra->nNumber && IconRect(hot).Contains(pt);
            if (hot != hotBefore || m_bIconHovered != hoveredBefore)
                Invalidate();
        }
        return result;
    }
    default:
        break;
    }
    return ListBox::WindowProc(message, wParam, lParam);
}
