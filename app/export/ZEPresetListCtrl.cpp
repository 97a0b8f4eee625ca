/*
 * Draws and runs a list of presets whose rows can carry a delete button. AddItem wraps a
 * CZEPresetData in a row that owns it from then on. A hit test records in the row whether the
 * pointer is over the button, the next paint picks the button's picture from that, and a mouse
 * release tells the parent whether the row or its button was hit. An empty list can show a framed
 * hint instead.
 */
#include "ZEPresetListCtrl.h"

#include <QPainterPath>

#include "ZEDraw.h"
#include "ZEExportLook.h"
#include "ZEImageHelpers.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kRowBack = 0x111111, kSelected = 0x353535, kHot = 0x2D2D2D, kFrame = 0x2D2D2D;
constexpr int kDeleteNormal = 3249, kDeleteHot = 3248, kDeletePressed = 3250;

// Each picture is loaded on first use and kept in the static array, which owns it, so callers must
// not delete the result. A load that gave null is tried again at the next call.
const gdi::Image* DeletePicture(int id)
{
    static ZEImagePtr pictures[3];
    const int slot = id == kDeleteHot ? 1 : id == kDeletePressed ? 2 : 0;
    if (!pictures[slot])
        pictures[slot] = ZE_LoadPngResource(id);
    return pictures[slot].get();
}

} // namespace

CZEPresetData::CZEPresetData(const CVXWString& shown, const CVXWString& name, const std::string& key)
    : CZEItemData(kKind), m_strKey(key), m_strName(name)
{
    SetName(shown.GetString());
}

// Row height and delete button are read from the list here, so m_itemSize and m_bDeleteButtons
// have to be set before rows are added.
CZEPresetListItem::CZEPresetListItem(CZEPresetListCtrl* list, CZEPresetData* data)
    : CZEListItem(list ? list->m_itemSize.cy : 0, data), m_pData(data), m_pList(list),
      m_bDelete(list && list->m_bDeleteButtons)
{
}

CZEPresetListItem::~CZEPresetListItem()
{
    // The base class was handed the same pointer, but this row is its owner; the base must not
    // delete it as well. Pointers obtained through GetData end here too.
    delete m_pData;
    m_pData = nullptr;
}

// Hit testing, the picture and the text limit all use this one rectangle, so they stay in step.
// Unscaled, a row from 0 to 300 has its button at 274 to 290, 5 below the row's top.
ui::RECT CZEPresetListItem::DeleteRect(const ui::RECT& row)
{
    const int left = row.right - ZE_ScaleInt(26), top = row.top + ZE_ScaleInt(5);
    return ui::RECT{left, top, left + ZE_ScaleInt(16), top + ZE_ScaleInt(16)};
}

int CZEPresetListItem::HitTest(ui::RECT& running, const ui::POINT& point)
{
    const ui::RECT row = TakeRect(running);
    const bool wasHot = m_bDeleteHot;
    // Cleared first, so a point outside the row also ends the button's highlight.
    m_bDeleteHot = false;
    m_nLastHit = 0;
    if (row.Contains(point)) {
        m_nLastHit = ZE_PRESET_HIT_ROW;
        if (m_bDelete && DeleteRect(row).Contains(point)) {
            m_nLastHit = ZE_PRESET_HIT_DELETE;
            m_bDeleteHot = true;
        }
    }
    // Repaints only when the pointer enters or leaves the button, not on every hit test.
    if (wasHot != m_bDeleteHot && m_pList && m_pList->GetSafeHwnd())
        m_pList->Invalidate(ui::FALSE);
    return m_nLastHit;
}

void CZEPresetListItem::DrawBackground(gdi::Dc* dc, const ui::RECT& rect)
{
    dc->FillSolidRect(rect, kRowBack);
    const bool selected = m_nFlags & ZE_LIST_ITEM_SELECTED, hot = m_nFlags & ZE_LIST_ITEM_HOVERED;
    // Returning here also skips the delete picture, so the button shows only on selected or
    // hovered rows.
    if (!selected && !hot)
        return;
    ui::RECT box{rect.left, rect.top + 1, rect.right, rect.bottom - 1};
    {
        // The inner block ends the painter before the picture is drawn on the same dc; Qt allows
        // only one active painter on a device.
        QPainter painter;
        if (dc->BeginPainter(painter)) {
            painter.setRenderHint(QPainter::Antialiasing);
            const gdi::COLORREF colour = selected ? kSelected : kHot;
            painter.setPen(QPen(gdi::QColorFromColorRef(colour), 1.0));
            painter.setBrush(gdi::QColorFromColorRef(colour));
            const double radius = ZE_ScaleInt(7);
            // A pen 1 wide is centred on its path, so the half-pixel shift puts it on whole
            // pixels: for a box from 0 to 100 the path runs from 0.5 to 99.5 and the line stays
            // inside.
            painter.drawRoundedRect(QRectF(box.left + 0.5, box.top + 0.5, box.Width() - 1, box.Height() - 1), radius,
                                    radius);
        }
    }
    if (m_bDelete) {
        // GetKeyState is negative while the button is held, so the pressed picture needs both the
        // pointer on the button and the mouse button down.
        const int id = m_bDeleteHot ? (ui::GetKeyState(ui::VK_LBUTTON) < 0 ? kDeletePressed : kDeleteHot) : kDeleteNormal;
        ZE_DrawImageStretched(dc, DeletePicture(id), DeleteRect(rect));
    }
}

void CZEPresetListItem::DrawText(gdi::Dc* dc, const ui::RECT& rect)
{
    ui::RECT area = rect;
    // Draw passes a rectangle moved right by 10, which is undone here to find the real button.
    // Unscaled, a row from 0 to 300 arrives as 10 to 310; the text then runs from 27 to 274, where
    // the button begins.
    if (m_bDelete)
        area.right = DeleteRect(ui::RECT{rect.left - ZE_ScaleInt(10), rect.top, rect.right - ZE_ScaleInt(10), rect.bottom}).left;
    area.left += ZE_ScaleInt(17);
    const bool selected = m_nFlags & ZE_LIST_ITEM_SELECTED;
    const gdi::HFONT font = ZE_ExportFont(9, selected);
    const gdi::HGDIOBJ oldFont = font ? dc->SelectObject(font) : nullptr;
    const int oldMode = dc->SetBkMode(gdi::TRANSPARENT);
    const gdi::COLORREF oldColour = dc->SetTextColor(selected ? 0xFFFFFF : 0xAAAAAA);
    const VXWChar* name = m_pData ? m_pData->GetName() : nullptr;
    dc->DrawText(name ? std::u16string(name) : std::u16string(), &area,
                 gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_LEFT | gdi::DT_END_ELLIPSIS | gdi::DT_NOPREFIX);
    // The dc is shared with the rows drawn after this one, so colour, mode and font are put back.
    dc->SetTextColor(oldColour);
    dc->SetBkMode(oldMode);
    if (oldFont)
        dc->SelectObject(oldFont);
}

void CZEPresetListItem::Draw(gdi::Dc* dc, ui::RECT& running)
{
    const ui::RECT item = TakeRect(running);
    const ui::RECT row{item.left, item.top, item.right, item.top + m_nExtent};
    DrawBackground(dc, row);
    DrawText(dc, ui::RECT{row.left + ZE_ScaleInt(10), row.top, row.right + ZE_ScaleInt(10), row.bottom});
}

CZEPresetListCtrl::CZEPresetListCtrl() = default;

CZEPresetListCtrl::~CZEPresetListCtrl() { ReleaseAll(); }

int CZEPresetListCtrl::AddItem(CZEPresetData* data, bool relayout)
{
    if (!data)
        return -1;
    const int index = InsertItem(new CZEPresetListItem(this, data), -1, relayout);
    // Rows share one height, so the length is height times count: three rows of 26 make 78. It
    // must follow the insertion for the new row to be counted.
    m_nContentLength = m_itemSize.cy * GetItemCount();
    return index;
}

CZEPresetData* CZEPresetListCtrl::GetData(int index) const
{
    // Answers null for a missing item or one of another type; the data stays the row's property.
    auto* row = dynamic_cast<CZEPresetListItem*>(GetItem(index));
    return row ? row->m_pData : nullptr;
}

void CZEPresetListCtrl::DeleteItemAt(int index)
{
    // The selection goes first, so that it does not refer to the row deleted next. Deleting the
    // row frees its data too.
    ClearSelection(false);
    delete RemoveItemAt(index, true);
    m_nContentLength = m_itemSize.cy * GetItemCount();
    if (GetSafeHwnd())
        Invalidate();
}

void CZEPresetListCtrl::DeleteAllItems() { ClearRows(); }

void CZEPresetListCtrl::Select(int index)
{
    if (index < 0) {
        ClearSelection(true);
        m_current = CZEItemSelect{};
        return;
    }
    SelectItem(index, 0x24, GetSafeHwnd() != nullptr);
}

void CZEPresetListCtrl::DrawBackground(gdi::Dc* dc, const ui::POINT* offset)
{
    const ui::RECT client = BackgroundRect(offset);
    // The frame and hint are for an empty list with m_bShowFrame set; otherwise a plain fill is
    // enough.
    if (GetItemCount() > 0 || !m_bShowFrame) {
        dc->FillSolidRect(client, m_clrBack);
        return;
    }
    dc->FillSolidRect(client, ZE_EXPORT_BACK);
    {
        QPainter painter;
        if (dc->BeginPainter(painter)) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(gdi::QColorFromColorRef(kFrame), 1.0));
            painter.setBrush(gdi::QColorFromColorRef(ZE_EXPORT_BACK));
            const double radius = ZE_ScaleInt(7);
            painter.drawRoundedRect(QRectF(client.left + 1.5, client.top + 1.5, client.Width() - 3, client.Height() - 3),
                                    radius, radius);
        }
    }
    if (m_strHint.empty())
        return;
    const int band = ZE_ScaleInt(35);
    // Centres a band of fixed height: unscaled, a client 200 high gives 82 to 117.
    ui::RECT text{client.left + ZE_ScaleInt(8), client.top + (client.Height() - band) / 2, client.right - ZE_ScaleInt(8),
                  client.top + (client.Height() + band) / 2};
    const gdi::HFONT font = ZE_ExportFont(8, false);
    const gdi::HGDIOBJ oldFont = font ? dc->SelectObject(font) : nullptr;
    const int oldMode = dc->SetBkMode(gdi::TRANSPARENT);
    const gdi::COLORREF oldColour = dc->SetTextColor(ZE_EXPORT_LABEL);
    dc->DrawText(m_strHint, &text, gdi::DT_CENTER | gdi::DT_WORDBREAK | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS);
    dc->SetTextColor(oldColour);
    dc->SetBkMode(oldMode);
    if (oldFont)
        dc->SelectObject(oldFont);
}

ui::LRESULT CZEPresetListCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_LBUTTONUP: {
        // The base class handles the release before the parent is told. The hit test then uses the
        // release point, wherever the press began; a release below the rows finds no item and
        // sends nothing.
        const ui::LRESULT result = CZEPlainListCtrl::WindowProc(message, wParam, lParam);
        const ui::POINT point{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
        CZEItemSelect hit;
        const int part = HitTest(point, &hit);
        if (hit.item)
            ZE_PostSelfToParent(this, part == ZE_PRESET_HIT_DELETE ? ZE_PRESET_DELETE : ZE_PRESET_CLICKED);
        return result;
    }
    default:
        return CZEPlainListCtrl::WindowProc(message, wParam, lParam);
    }
}
