/*
 * Paints and drives two lists of file rows, one for backups and one for media files that failed to
 * load. A row only points at its file record; CZEPathListCtrl deletes the records, clearing the
 * row's pointers first. Drawing and hit testing both start from the running rectangle handed down
 * by the list, and backup rows narrow it with RowRect in both cases. A button release is
 * hit-tested and then posted to the parent as an open or delete notification. The missing-file
 * list lets its base handle a mouse move first, then compares m_hover with m_nTipIndex to decide
 * whether the tooltip has to change.
 */
#include "ZEBackupListCtrl.h"

#include <cstdio>
#include <ctime>

#include "ZEDraw.h"
#include "ZENotify.h"
#include "ZEPaths.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kBackground = 0x111111, kHover = 0x353535, kHoverText = 0xFFFFFF, kText = 0xAAAAAA;
constexpr int kTrashId = 4049, kTrashHoverId = 4050;
constexpr uint32_t kTextFormat = gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_LEFT | gdi::DT_END_ELLIPSIS |
                                 gdi::DT_NOPREFIX;

// The font size is 9 above the resource base, or plain 9 while there are no resources. The caller
// only selects this font and does not delete it.
gdi::HFONT RowFont()
{
    const CZEUIResources* resources = CZEUIResources::Get();
    return ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 9, 0);
}

// The file name with its extension, or empty without a name.
std::u16string FileName(CZEItemData* data)
{
    const VXWChar* path = data ? data->GetName() : nullptr;
    if (!path)
        return {};
    CVXWString name;
    ZE_GetFileNameFromPath(name, path, true);
    return name.GetString() ? std::u16string(name.GetString()) : std::u16string();
}

// Text in the UI font with a transparent background; the context's font and
// mode come back afterwards.
void DrawRowText(gdi::Dc* dc, const std::u16string& text, ui::RECT box, gdi::COLORREF color)
{
    // With no font, nothing is selected and oldFont stays null, so the text is drawn in whatever
    // font the context already has.
    const gdi::HFONT font = RowFont();
    const gdi::HGDIOBJ oldFont = font ? dc->SelectObject(font) : nullptr;
    const int oldMode = dc->SetBkMode(gdi::TRANSPARENT);
    const gdi::COLORREF oldColor = dc->SetTextColor(color);
    dc->DrawText(text, &box, kTextFormat);
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
    if (oldFont)
        dc->SelectObject(oldFont);
}

} // namespace

// ---- rows ----

CZEPathListItem::CZEPathListItem(CZEListCtrl* owner, CZEItemData* data)
    : CZEListItem(owner ? owner->m_itemSize.cy : 0, data), m_pData(data), m_pOwner(owner)
{
}

void CZEPathListItem::DrawBackground(gdi::Dc* dc, const ui::RECT& rect) const
{
    // The square fill goes first so that the list's background shows outside the highlight's
    // rounded corners. If no painter can be started, the row stays plain.
    dc->FillSolidRect(rect, kBackground);
    if (!IsHover())
        return;
    QPainter painter;
    if (!dc->BeginPainter(painter))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    ui::RECT box = rect;
    ZE_FillRoundRectCorners(&painter, box, ZE_ScaleInt(7), kHover,
                            ZE_CORNER_TOP_LEFT | ZE_CORNER_TOP_RIGHT | ZE_CORNER_BOTTOM_LEFT | ZE_CORNER_BOTTOM_RIGHT);
}

ui::RECT CZEBackupListItem::RowRect(const ui::RECT& item) const
{
    ui::RECT row = item;
    // Without WS_VSCROLL the bar's width is set aside, so the time and the icon are placed as if
    // the bar were there. A row without an owner, or whose list has no window yet, keeps its full
    // width.
    if (m_pOwner && m_pOwner->GetSafeHwnd() && !(m_pOwner->GetStyle() & ui::WS_VSCROLL))
        row.right -= ui::Screen::GetSystemMetrics(ui::SM_CXVSCROLL);
    return row;
}

ui::RECT CZEBackupListItem::TrashBox(const ui::RECT& row)
{
    const int side = ZE_ScaleInt(20), right = row.right - ZE_ScaleInt(20);
    // Unscaled, a row 40 high gives an inset of 10 and a box of 20 by 20. For a height of 41 the
    // division still gives 10, so the box becomes 21 high and the picture is stretched to it.
    const int inset = (row.Height() - side) / 2;
    return ui::RECT{right - side, row.top + inset, right, row.bottom - inset};
}

std::u16string CZEBackupListItem::TimeText(int64_t seconds)
{
    // Written by hand rather than by strftime: "%p" follows LC_TIME, and the
    // lists show "AM" and "PM" whatever the user's locale.
    const std::time_t time = std::time_t(seconds);
    std::tm local{};
    if (!localtime_r(&time, &local))
        return {};
    // Hours 0 and 12 both leave remainder 0 and must read 12: 00:30 becomes "AM 12:30", 13:05
    // becomes "PM 01:05".
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char text[64] = {};
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d %s %02d:%02d", local.tm_year + 1900,
                                     local.tm_mon + 1, local.tm_mday, local.tm_hour < 12 ? "AM" : "PM", hour12,
                                     local.tm_min);
    // snprintf returns the length the whole text needs, so a value of 64 or more means it was cut;
    // an empty string is returned then.
    if (length <= 0 || length >= int(sizeof text))
        return {};
    // The text is plain ASCII, so widening it char by char gives valid UTF-16.
    return std::u16string(text, text + length);
}

void CZEBackupListItem::Draw(gdi::Dc* dc, ui::RECT& running)
{
    const ui::RECT item = TakeRect(running);
    DrawBackground(dc, item);
    const ui::RECT row = RowRect(item);
    std::u16string name = FileName(m_pData);
    // FileName returns an empty string for a null record, so the test stops before m_pData is
    // dereferenced. Such a row shows only its background.
    if (name.empty() || m_pData->GetKind() != ZE_FILE_ITEM_KIND)
        return;
    const gdi::COLORREF color = IsHover() ? kHoverText : kText;
    // A record of another type still gets its name drawn, but no note and an empty time.
    const auto* record = dynamic_cast<CZEBackupFileData*>(m_pData);
    if (record && record->m_bOlderThanProject)
        if (const CVXWString note = ZE_GetResText(ZE_TEXT_BACKUP_OLDER_THAN_PROJECT); !note.IsEmpty())
            name += u"  " + std::u16string(note.GetString());
    const std::u16string time = record ? TimeText(record->m_nValue) : std::u16string();
    const ui::RECT icon = TrashBox(row);
    if (auto* list = dynamic_cast<CZEBackupListCtrl*>(m_pOwner))
        ZE_DrawImageStretched(dc, list->TrashPicture(IsHover()), icon);
    // The columns are laid out from the right. Unscaled, for an item from 0 to 600 and a bar 17
    // wide, the row ends at 583, the icon spans 543 to 563, the time 383 to 543 and the name 7 to
    // 353.
    const ui::RECT timeBox{icon.left - ZE_ScaleInt(160), row.top, icon.left, row.bottom};
    const ui::RECT nameBox{item.left + ZE_ScaleInt(7), row.top, timeBox.left - ZE_ScaleInt(30), row.bottom};
    DrawRowText(dc, time, timeBox, color);
    DrawRowText(dc, name, nameBox, color);
}

int CZEBackupListItem::HitTest(ui::RECT& running, const ui::POINT& point)
{
    const ui::RECT row = RowRect(TakeRect(running));
    const ui::RECT icon{row.right - ZE_ScaleInt(40), row.top + ZE_ScaleInt(10), row.right - ZE_ScaleInt(20),
                        row.bottom - ZE_ScaleInt(10)};
    // The icon is tested before the row because a point on it normally lies in the row as well. A
    // point in the strip RowRect cuts off hits neither and gives 0.
    if (icon.Contains(point))
        return ZE_BACKUP_HIT_TRASH;
    return row.Contains(point) ? ZE_BACKUP_HIT_ROW : 0;
}

void CZEBadFileListItem::Draw(gdi::Dc* dc, ui::RECT& running)
{
    const ui::RECT item = TakeRect(running);
    // The highlight is inset by 10 on both sides and the name by another 7. UpdateTip uses the
    // same 7 + 10, which lines the tooltip up with the name.
    ui::RECT inner{item.left + ZE_ScaleInt(10), item.top, item.right - ZE_ScaleInt(10), item.bottom};
    DrawBackground(dc, inner);
    const std::u16string name = FileName(m_pData);
    if (name.empty() || m_pData->GetKind() != ZE_FILE_ITEM_KIND)
        return;
    inner.left += ZE_ScaleInt(7);
    DrawRowText(dc, name, inner, IsHover() ? kHoverText : kText);
}

// ---- lists ----

CZEPathListCtrl::~CZEPathListCtrl() { DeleteAllItems(); }

// Both pointers in a row are cleared before its record is deleted, so no row refers to a freed
// record while ClearRows runs. Rows that are not CZEPathListItem keep their data. Calling this on
// an empty list does nothing to records, which matters because the destructors of a derived and
// the base list both call it.
void CZEPathListCtrl::DeleteAllItems()
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (auto* row = dynamic_cast<CZEPathListItem*>(GetItem(i))) {
            CZEItemData* data = row->m_pData;
            row->m_pData = nullptr;
            row->m_pUserData = nullptr;
            delete data;
        }
    ClearRows();
}

void CZEPathListCtrl::DrawBackground(gdi::Dc* dc, const ui::POINT* offset)
{
    dc->FillSolidRect(BackgroundRect(offset), kBackground);
}

void CZEPathListCtrl::PopupPathTip(CZEToolTipCtrl& tip, CZEListItem* item, ui::POINT at)
{
    // The point is a copy, so converting it to screen coordinates leaves the caller's value alone.
    // Position and text are set before Popup so that the tip appears with both.
    ClientToScreen(&at);
    tip.m_nFixedX = at.x;
    tip.m_nFixedY = at.y;
    const auto* row = dynamic_cast<CZEPathListItem*>(item);
    const VXWChar* path = row && row->m_pData ? row->m_pData->GetName() : nullptr;
    tip.SetText(path ? std::u16string(path) : std::u16string());
    tip.Popup(at);
}

CZEBackupListCtrl::CZEBackupListCtrl() = default;

int CZEBackupListCtrl::AddBackupItem(CZEBackupFileData* data, int index)
{
    if (!data)
        return -1;
    // The row's constructor reads m_itemSize.cy at this moment, so the list's item height has to
    // be set before rows are added.
    return InsertItem(new CZEBackupListItem(this, data), index, true);
}

const gdi::Image* CZEBackupListCtrl::TrashPicture(bool hover)
{
    if (!m_bTrashLoaded) {
        m_pTrash[0] = ZE_LoadPngResource(kTrashId);
        m_pTrash[1] = ZE_LoadPngResource(kTrashHoverId);
        // Set even if a picture failed to load, so that a missing one is not looked for at every
        // paint.
        m_bTrashLoaded = true;
    }
    return m_pTrash[hover ? 1 : 0].get();
}

ui::LRESULT CZEBackupListCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using Base = TZEInternalScrollBarWrapperWnd<CQFListWnd>;
    switch (message) {
    case ui::WM_LBUTTONUP: {
        const ui::POINT point{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
        CZEItemSelect hit;
        // The hit test runs before the release is processed further. The notifications are posted,
        // so the parent acts on them, perhaps deleting the row, only after this handler has
        // returned.
        const int part = HitTest(point, &hit);
        if (part == ZE_BACKUP_HIT_TRASH)
            ZE_PostSelfToParent(this, ZE_BACKUP_DELETE);
        else if (part == ZE_BACKUP_HIT_ROW)
            ZE_PostSelfToParent(this, ZE_BACKUP_OPEN);
        OnButtonUp(true, point);
        // Calling Base directly skips the handlers of the list classes in between for this
        // message, which is why OnButtonUp is called explicitly above.
        return Base::WindowProc(message, wParam, lParam);
    }
    default:
        return CZEPathListCtrl::WindowProc(message, wParam, lParam);
    }
}

CZEBadFileListCtrl::~CZEBadFileListCtrl()
{
    DeleteAllItems();
    if (m_pToolTip && m_pToolTip->GetSafeHwnd())
        m_pToolTip->DestroyWindow();
    m_pToolTip.reset();
}

// Leaves m_nTipIndex alone: after a wheel turn, moves within the remembered row do not bring the
// tip back, while reaching a row with another index does.
void CZEBadFileListCtrl::HideTip()
{
    if (!m_pToolTip)
        return;
    m_pToolTip->Pop();
    m_pToolTip->SetText(u"");
    m_pToolTip->m_nFixedX = m_pToolTip->m_nFixedY = -1;
}

void CZEBadFileListCtrl::UpdateTip()
{
    if (!m_pToolTip)
        return;
    if (!m_hover.item) {
        if (m_nTipIndex != -1) {
            m_nTipIndex = -1;
            HideTip();
        }
        return;
    }
    if (m_hover.index == m_nTipIndex)
        return;
    m_nTipIndex = m_hover.index;
    const int rowHeight = m_itemSize.cy;
    // The tip goes 2 pixels below the hovered row. With rows 40 high, row 3 first visible at top 0
    // and row 5 hovered, y is (5 - 3 + 1) * 40 + 2 = 122, just under the row's bottom at 120.
    ui::POINT at{ZE_ScaleInt(7) + ZE_ScaleInt(10),
                 (m_hover.index - m_nFirstVisible + 1) * rowHeight + 2 + GetItemTop(m_nFirstVisible)};
    PopupPathTip(*m_pToolTip, m_hover.item, at);
}

ui::LRESULT CZEBadFileListCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        // The base goes first because the tooltip is created on this window, and a result of -1
        // has to be passed on to refuse the creation.
        const ui::LRESULT result = CZEPathListCtrl::WindowProc(message, wParam, lParam);
        if (result == -1)
            return -1;
        m_pToolTip = std::make_unique<CZEToolTipCtrl>();
        if (m_pToolTip->CreateTip(m_hWnd)) {
            m_pToolTip->SetText(u"");
            m_pToolTip->m_nMarginX = m_pToolTip->m_nMarginY = ZE_ScaleInt(10);
        } else {
            // The list works without a tooltip: UpdateTip and HideTip both return at once when the
            // pointer is null.
            m_pToolTip.reset();
        }
        return result;
    }
    case ui::WM_MOUSEMOVE: {
        // The base has to see the move first, since UpdateTip relies on the m_hover it leaves
        // behind.
        const ui::LRESULT result = CZEPathListCtrl::WindowProc(message, wParam, lParam);
        UpdateTip();
        return result;
    }
    case ui::WM_MOUSEWHEEL:
        HideTip(); // the remembered row stays
        return CZEPathListCtrl::WindowProc(message, wParam, lParam);
    default:
        return CZEPathListCtrl::WindowProc(message, wParam, lParam);
    }
}
