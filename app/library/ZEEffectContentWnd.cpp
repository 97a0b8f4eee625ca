/*
 * Shows the items of an effect page as a grid and turns clicks and drags on them into commands and
 * drop data. Refresh empties the grid and fills it from the category column's lists, narrowed by
 * the search text where that applies. Clicks come back through OnCtrlNotify and go to the main
 * frame with the item's pointer. Drags stay in the grid, which prepares the data on the button
 * press and starts on a move. The category column owns the items, so it must outlive the grid
 * entries that point at them.
 */
#include "ZEEffectContentWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include <QString>

#include "ZEClipPlant.h"
#include "ZEContentBar.h"
#include "ZEDataSource.h"
#include "ZEDraw.h"
#include "ZEDropData.h"
#include "ZEEffectCategoryWnd.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZESearchBar.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "VXInterface.h"
#include "ZEUIText.h"

namespace {

using zeui::Text;
using zeui::Lower;

} // namespace

// Type 6 has no click command, so OnCtrlNotify ignores a plain click there and leaves the
// selection alone; ZE_EffectAddCommand does give it one.
EZE_FRAME_COMMAND ZE_EffectClickCommand(int type)
{
    switch (type) {
    case 4:
    case 5: return ZE_FRAME_CMD_SHOW_EFFECT_PANE;
    case 7: return ZE_FRAME_CMD_SHOW_TRANSITION_PANE;
    default: return ZE_FRAME_CMD_NONE;
    }
}

EZE_FRAME_COMMAND ZE_EffectAddCommand(int type)
{
    switch (type) {
    case 4:
    case 5: return ZE_FRAME_CMD_ADD_LIBRARY_EFFECT;
    case 6: return ZE_FRAME_CMD_TRANSITION_AT_END;
    case 7: return ZE_FRAME_CMD_ADD_TRANSITION;
    default: return ZE_FRAME_CMD_NONE;
    }
}

// --- Grid ---

CZEContentsListCtrl::CZEContentsListCtrl(int contentKind) : CZEObjListCtrl(0, true), m_nContentKind(contentKind) {}

CZEContentsListCtrl::~CZEContentsListCtrl() { m_pDragSource.reset(); }

// Rounds to the nearest frame: 2 seconds at 29.97 are 59.94 and give 60, where a plain cast would
// give 59.
int CZEContentsListCtrl::DurationFrames(double seconds, double fps) { return int(std::lround(seconds * fps)); }

// Only gets the data ready; WM_MOUSEMOVE starts the drag. It leaves m_pDragSource empty unless the
// press hit part 2 or 3 of an item that has data and a known content kind.
void CZEContentsListCtrl::PrepareDrag()
{
    CZEObjItem* anchor = m_current.item;
    if (!anchor || (anchor->m_nHitPart != 2 && anchor->m_nHitPart != 3))
        return;
    int kind = 0, duration = -1;
    const auto defaultFrames = [](int key) {
        // The 2 seconds stand when there is no setting store. Without an engine the rate stays 0,
        // and so does the length.
        double seconds = 2; // the clip transitions' may hold a fraction
        if (CZESettingStore* store = ZE_GetSettingStore())
            store->GetValue(7, key, seconds);
        double fps = 0;
        if (CZEClipPlant* plant = ZE_GetClipPlant(); plant && plant->GetEngine())
            fps = plant->GetEngine()->GetFPS();
        return DurationFrames(seconds, fps);
    };
    // The drop kinds do not follow the content kinds: 6 becomes 3 and 7 becomes 2. Effects and
    // overlays keep the length of -1, as they have no default duration here.
    switch (m_nContentKind) {
    case 4:
    case 5: kind = 1; break;
    case 6:
        kind = 3;
        duration = defaultFrames(6);
        break;
    case 7:
        kind = 2;
        duration = defaultFrames(5);
        break;
    default: return;
    }
    if (!anchor->m_pData)
        return;
    m_pDragSource = std::make_unique<CZEDataSource>(8);
    auto payload = std::make_unique<CZEDropContentsObjData>();
    payload->m_nKind = kind;
    payload->m_nLength = duration;
    payload->m_pObject = anchor->m_pData;
    // Cached as kind 8, so the drag carries the item's reference.
    m_pDragSource->CacheContentsObj(payload.release());
}

ui::LRESULT CZEContentsListCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_LBUTTONDOWN: {
        // The base class handles the press first, because PrepareDrag reads the current item. The
        // old source is dropped before that call, so a press that prepares nothing cannot drag the
        // previous item.
        const ui::LRESULT result = CZEObjListCtrl::WindowProc(message, wParam, lParam);
        m_pDragSource.reset();
        PrepareDrag();
        return result;
    }
    case ui::WM_MOUSEMOVE: {
        const ui::LRESULT result = CZEObjListCtrl::WindowProc(message, wParam, lParam);
        if (!m_current.item || !m_pDragSource)
            return result;
        // A move without the left button means the press ended without a drag, so its data is
        // dropped.
        if (wParam & ui::MK_LBUTTON)
            m_pDragSource->StartDrag(m_hWnd);
        else
            m_pDragSource.reset();
        return result;
    }
    default: break;
    }
    return CZEObjListCtrl::WindowProc(message, wParam, lParam);
}

// --- List dialog ---

CZEEffectContentListDlg::CZEEffectContentListDlg(ui::Wnd* parent, CZEEffectCategoryDlg* categories, int type,
                                                 CZEContentBar* bar)
    : CZELibraryListDlg(parent, type, bar), m_pCategories(categories),
      m_pList(std::make_unique<CZEContentsListCtrl>(type))
{
}

CZEEffectContentListDlg::~CZEEffectContentListDlg()
{
    if (m_pList)
        m_pList->DestroyWindow();
    m_pList.reset();
    DestroyWindow();
}

ui::BOOL CZEEffectContentListDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    if (m_pList->Create(ui::WS_VISIBLE, ui::RECT{}, this, 1)) {
        // Must follow Create, as Refresh only stores the category while the grid has no window.
        // The page opens on category 1, the flagged items.
        Refresh(1, false);
        m_pList->m_nMarginSwitch = 0;
        m_pList->m_nLeftMargin = 0;
        m_pList->m_nBadges |= ZE_OBJ_BADGE1 | ZE_OBJ_BADGE2;
    }
    CZEViewTypeNotifier::Get().AddListener(this);
    return ui::TRUE;
}

// The same category is skipped unless forced, so a caller whose search text or favourites changed
// has to pass force.
void CZEEffectContentListDlg::Refresh(int category, bool force)
{
    if (category == m_nCategory && !force)
        return;
    m_nCategory = category;
    if (!m_pList || !m_pList->GetSafeHwnd())
        return;
    QString search;
    if (category <= 2 && m_pBar) {
        // The bar keeps separate texts, one for favourites and one for the other lists. Table
        // categories, 3 and up, are not searched.
        const std::u16string& typed = m_pBar->GetSearchTextFor(m_pBar->GetCategory() == 0 ? 0 : 2);
        search = QString::fromStdU16String(typed);
        if (!search.isEmpty()) {
            const std::u16string title = u"|\"" + typed + u"\"|";
            // A short search text shares the first line with both messages; from 15 UTF-16 units
            // on, the second message moves to a line of its own.
            if (typed.size() < 15)
                m_pList->SetEmptyNotice(3545, title + Text(7272) + u" " + Text(7273), u"", 2);
            else
                m_pList->SetEmptyNotice(3545, title + Text(7272), Text(7273), 2);
        }
    }
    const QString lower = search.toLower();
    // Ignores case and accepts all items when the search is empty. Only categories 0 and 2 use it.
    const auto matches = [&lower](CZEItemData* item) { return lower.isEmpty() || Lower(item->GetName()).contains(lower); };
    // Declared outside the locked block, so its destructor runs after the lock is released.
    const CZEGridRefill refill(m_pList.get());
    {
        // Held across both clearing and filling, so another thread that takes this lock never
        // meets a half-filled grid.
        std::lock_guard<std::recursive_mutex> lock(m_pList->GetLock());
        if (m_pList->GetItemCount() > 0) {
            // The selection is dropped while its item still exists.
            m_pList->SelectItem(-1, 0, false);
            m_pList->DeleteAllItems();
            m_pList->m_nFirstVisible = -1;
        }
        if (m_pCategories) {
            switch (category) {
            case 0:
                // A search has already set its own notice above, which this one would overwrite.
                if (search.isEmpty())
                    m_pList->SetEmptyNotice(3412, Text(7105), Text(7106), 0);
                for (CZEItemData* item : m_pCategories->GetFavourites())
                    if (matches(item))
                        AddEntry(item);
                break;
            case 1:
                for (CZEItemData* item : m_pCategories->GetFlagged())
                    AddEntry(item);
                break;
            case 2:
                for (const auto& item : m_pCategories->GetItems())
                    if (matches(item.get()))
                        AddEntry(item.get());
                break;
            default:
                for (const auto& item : m_pCategories->GetItems())
                    if (item->m_nCategory == category)
                        AddEntry(item.get());
                break;
            }
        }
    }
}

ui::LRESULT CZEEffectContentListDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (!m_pList || reinterpret_cast<ui::Wnd*>(lParam) != m_pList.get())
        return 1;
    // Read before the switch, because the click case clears the selection after using it. It is
    // null when no item is current, and the cases then do nothing.
    CZEItemData* entry = m_pList->m_current.item ? m_pList->m_current.item->m_pData : nullptr;
    switch (wParam) {
    case ZE_NOTIFY_CLICKED:
        if (const EZE_FRAME_COMMAND command = ZE_EffectClickCommand(m_nType); command != ZE_FRAME_CMD_NONE && entry) {
            ZE_PostToMainFrame(command, reinterpret_cast<ui::LPARAM>(entry));
            m_pList->SelectItem(-1, 0, true);
        }
        break;
    case ZE_NOTIFY_BADGE_1:
        if (entry && m_pCategories) {
            m_pCategories->ToggleFavourite(entry);
            // In the favourites the toggled item has to appear or vanish, so the refill is forced.
            // Elsewhere the list is unchanged: this call returns at once, and a repaint is enough
            // to show the new badge.
            Refresh(m_nCategory, m_nCategory == 0);
            if (m_nCategory != 0)
                m_pList->Invalidate();
        }
        break;
    case ZE_NOTIFY_BADGE_2:
        if (const EZE_FRAME_COMMAND command = ZE_EffectAddCommand(m_nType); command != ZE_FRAME_CMD_NONE && entry)
            ZE_PostToMainFrame(command, reinterpret_cast<ui::LPARAM>(entry));
        break;
    default: break;
    }
    return 1;
}
