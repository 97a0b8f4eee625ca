/*
 * Shows a set of owned items as tiles inside a collapsible panel. Items may be added before the
 * window exists: they wait in m_items, and WM_CREATE builds the list and fills it from there.
 * Heights are computed from the list's tile size, gaps and margins, so they are 0 until there is a
 * list. Notifications from the list are translated into one value-changed notification that
 * carries the current tile's item.
 */
#include "ZEContentsPannel.h"

#include <algorithm>

#include "VXLog.h"
#include "ZENotify.h"

CZEContentsPannel::CZEContentsPannel() : CZEObjectPannel(kTitleId, kBackground) {}

CZEContentsPannel::~CZEContentsPannel()
{
    // m_pContent is inherited and would otherwise outlive m_items, which is destroyed right after
    // this body.
    if (m_pContent) {
        m_pContent->DestroyWindow();
        m_pContent.reset();
    }
}

void CZEContentsPannel::AddItem(CZEItemData* item)
{
    if (!item)
        return;
    // Ownership is taken first, so the item is kept even while there is no list to show it.
    m_items.emplace_back(item);
    if (CZEObjListCtrl* list = GetList())
        list->AddItem(item, true);
}

int CZEContentsPannel::HeightForColumns(int columns) const
{
    const CZEObjListCtrl* list = GetList();
    if (!list)
        return 0;
    const int count = int(m_items.size());
    const int margin = list->m_nMargin;
    if (count == 0 || columns <= 0)
        return 2 * margin;
    // Rounds up: 7 items in 3 columns need 3 rows. With a margin of 5, tiles 60 high and gaps of
    // 4, the height is 10 + 180 + 8 = 198.
    const int rows = (count + columns - 1) / columns;
    return 2 * margin + rows * list->m_itemSize.cy + (rows - 1) * list->m_gap.cy;
}

int CZEContentsPannel::GetContentHeight(int width)
{
    const CZEObjListCtrl* list = GetList();
    if (!list)
        return 0;
    const int available = width - m_nLeftMargin;
    int columns = 1;
    if (list->m_nViewMode != 0) {
        // Tiles laid from the list's left margin, a gap apart, each ending
        // left of the width.
        const int step = list->m_itemSize.cx + list->m_gap.cx;
        int right = list->m_nLeftMargin + list->m_itemSize.cx, count = 0;
        // With 320 available, a left margin of 10, tiles 100 wide and gaps of 5, the tiles end at
        // 110, 215 and 320. The third touches the edge and does not count, leaving 2 columns. The
        // test on step keeps the loop from running forever when tile and gap add up to nothing.
        while (step > 0 && right < available) {
            ++count;
            right += step;
        }
        columns = std::max(1, count);
    }
    return HeightForColumns(columns);
}

int CZEContentsPannel::GetCurrentContentHeight()
{
    const CZEObjListCtrl* list = GetList();
    return list ? HeightForColumns(list->m_nColumns) : 0;
}

void CZEContentsPannel::SetContentRedraw(bool suspend)
{
    CZEObjListCtrl* list = GetList();
    if (!list)
        return;
    if (suspend) {
        list->m_nFlags |= ZE_OBJ_NO_REDRAW;
        list->SendMessage(ui::WM_SETREDRAW, ui::FALSE);
    } else {
        list->m_nFlags &= ~ZE_OBJ_NO_REDRAW;
        list->SendMessage(ui::WM_SETREDRAW, ui::TRUE);
    }
}

ui::LRESULT CZEContentsPannel::OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument)
{
    CZEObjListCtrl* list = GetList();
    if (!list || reinterpret_cast<ui::Wnd*>(argument) != list)
        return 1;
    int32_t kind = 0;
    switch (code) {
    case ZE_NOTIFY_CLICKED: kind = ZE_CONTENTS_KIND_ITEM; break;
    case ZE_NOTIFY_BADGE_1: kind = ZE_CONTENTS_KIND_BADGE1; break;
    case ZE_NOTIFY_BADGE_2: kind = ZE_CONTENTS_KIND_BADGE2; break;
    default: return 1;
    }
    CZEItemData* item = list->m_current.item ? list->m_current.item->m_pData : nullptr;
    ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, kind, 0, item);
    // The selection is dropped after the owner was told, so the tile is still selected while the
    // owner handles the click. m_bKeepSelection is read only now, so the owner can still set it in
    // that handler.
    if (code == ZE_NOTIFY_CLICKED && !m_bKeepSelection && list->GetSafeHwnd())
        list->DropSelection(-1, true);
    return 1;
}

ui::LRESULT CZEContentsPannel::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message != ui::WM_CREATE)
        return CZEObjectPannel::WindowProc(message, wParam, lParam);
    // The base creates its part first; -1 from it, or from a failed list below, makes the window
    // creation fail.
    if (CZEObjectPannel::WindowProc(message, wParam, lParam) == -1)
        return -1;
    auto list = std::make_unique<CZEObjListCtrl>(0, false);
    if (!list->Create(ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{0, 0, 0, 0}, this, 0)) {
        VXI_LogOut(EVX_LOG_ERROR, "contents panel: its list could not be made");
        return -1;
    }
    list->m_clrBack = m_clrBack;
    if (list->m_nViewMode != 5) {
        list->SetViewMode(5);
        list->UpdateClientRect();
        list->UpdateColumnCount();
    }
    for (const auto& item : m_items)
        list->AddItem(item.get(), false);
    // GetList returns null until this assignment, so the panel takes up its list only once it is
    // filled.
    m_pContent = std::move(list);
    CreateHeader();
    InitHeader();
    return 0;
}
