/*
 * Fills a thumbnail list with a record for each picture id in a range and reports clicks on it to
 * the parent window. WM_CREATE makes the list and then the records; a click comes in through
 * OnCtrlNotify and goes out as a value change carrying the current item's record. The list works
 * on plain pointers to records that this window owns, so the list must be emptied before the
 * records are freed.
 */
#include "ZEBaseBkPresetWnd.h"

#include <mutex>

#include "ZENotify.h"
#include "ZENotifyCodes.h"
#include "ZEObjListCtrl.h"
#include "ui/Window.h"

CZEMemObjData::CZEMemObjData(int kind, int value1, int value2, int iconId)
    : CZEItemData(uint8_t(kind)), m_nValue1(value1), m_nValue2(value2), m_nIconId(iconId)
{
}

CZEMemObjData::~CZEMemObjData() = default;

CZEBitmap* CZEMemObjData::GetThumbImage()
{
    // The bitmap is kept even when loading leaves it empty, so the resource is tried once and
    // later calls go on returning null.
    if (!m_pPicture) {
        m_pPicture = std::make_unique<CZEBitmap>();
        m_pPicture->LoadPngResource(m_nIconId);
    }
    return m_pPicture->IsEmpty() ? nullptr : m_pPicture.get();
}

CZEBaseBkPresetWnd::CZEBaseBkPresetWnd(int columns, int firstId, int lastId)
    : m_nColumns(columns), m_nFirstId(firstId), m_nLastId(lastId)
{
}

CZEBaseBkPresetWnd::~CZEBaseBkPresetWnd()
{
    // The list is null when WM_CREATE never ran or failed. The inner block releases the lock
    // before the list is destroyed, because the lock belongs to the list.
    if (m_pList) {
        {
            // The list's mouse handling holds the same lock over its items.
            std::lock_guard lock(m_pList->GetLock());
            m_pList->SelectItem(-1, 0, false);
            m_pList->DeleteAllItems();
        }
        if (m_pList->GetSafeHwnd())
            m_pList->DestroyWindow();
        m_pList.reset();
    }
    m_records.clear();
}

void CZEBaseBkPresetWnd::FillItems()
{
    // Both ends count: ids 5 to 8 give four records, and a last id below the first gives none. The
    // records sit on the heap, so growth of the vector leaves the pointers given to the list
    // valid. A second call would append the range again.
    for (int id = m_nFirstId; id <= m_nLastId; ++id) {
        m_records.push_back(std::make_unique<CZEMemObjData>(0, 0, 0, id));
        m_pList->AddItem(m_records.back().get(), false);
    }
    m_pList->UpdateLayout(false);
    if (m_pList->m_current.index < 0 && m_pList->GetItemCount() > 0)
        m_pList->SelectItem(0, 0x22, false);
}

void CZEBaseBkPresetWnd::ClearSelection()
{
    if (m_pList)
        m_pList->SelectItem(-1, 0, true);
}

void CZEBaseBkPresetWnd::LayoutList(int cx, int cy)
{
    if (m_pList && m_pList->GetSafeHwnd())
        m_pList->MoveWindow(0, 0, cx, cy, ui::TRUE);
}

ui::LRESULT CZEBaseBkPresetWnd::OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam)
{
    // A click on a tile: its record (null on an empty part of the grid).
    if (code == ZE_NOTIFY_CLICKED && m_pList && reinterpret_cast<CZEObjListCtrl*>(lParam) == m_pList.get()) {
        const CZEObjItem* item = m_pList->m_current.index >= 0 ? m_pList->GetItem(m_pList->m_current.index) : nullptr;
        ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_LIST, 0, item ? item->m_pData : nullptr);
    }
    return 1;
}

ui::LRESULT CZEBaseBkPresetWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_CREATE: {
        if (CZEWnd::WindowProc(message, wParam, lParam) == -1)
            return -1;
        m_pList = std::make_unique<CZEObjListCtrl>(16, true);
        if (!m_pList->Create(ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this, ZE_BKPRESET_LIST_ID)) {
            // Dropping the list here lets the null checks in the other methods see that there is
            // none.
            m_pList.reset();
            return -1;
        }
        // The tiles' shape is the view mode's (three or four columns); the
        // columns stay at their count, their tiles sharing the width.
        m_pList->ChangeViewMode(m_nColumns, true, true);
        m_pList->SetColumnCount(m_nColumns);
        // FillItems uses m_pList without a check, so it has to follow the creation.
        FillItems();
        return 0;
    }
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEWnd::WindowProc(message, wParam, lParam);
        const int cx = ui::LOWORD(lParam), cy = ui::HIWORD(lParam);
        // A size with a zero side leaves the list at its last place.
        if (cx && cy)
            LayoutList(cx, cy);
        return result;
    }
    case ui::WM_ERASEBKGND:
        // WM_PAINT fills the whole client area, so erasing first would only add flicker.
        return ui::TRUE;
    case ui::WM_PAINT: {
        ui::PAINTSTRUCT ps;
        if (gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps)) {
            ui::RECT client;
            GetClientRect(&client);
            dc->FillSolidRect(client, 0x222222);
        }
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
    default:
        return CZEWnd::WindowProc(message, wParam, lParam);
    }
}
