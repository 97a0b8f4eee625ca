/*
 * Shows a category's items in a grid, previews the selected one and brings items to the timeline
 * by a mark or by dragging. A press travels from the grid through ReportSelection to
 * OnItemSelected, which exchanges the preview producer; on an item's body or picture it also notes
 * the selection, and the next mouse move starts the drag. Both ways to the timeline make the units
 * first, record their creation for undo, and then ask IsReferenced which ones were taken,
 * releasing the rest. Grid entries point to items owned by the category dialog, so an entry must
 * leave the grid before its item is deleted.
 */
#include "ZEObjectContentWnd.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include <QString>

#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZECNotifyData.h"
#include "ZEContentBar.h"
#include "ZEContentsWnd.h"
#include "ZEDataSource.h"
#include "ZEDraw.h"
#include "ZEFrameCommands.h"
#include "ZEImageHelpers.h"
#include "ZEMediaData.h"
#include "ZEMediaDataArray.h"
#include "ZENotify.h"
#include "ZEObjectCategoryWnd.h"
#include "ZEObjectItemData.h"
#include "ZEPlayerSeams.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ZEUIText.h"
#include "ZEUndoMgr.h"
#include "ZEUndoOClip.h"
#include "ZEUndoRun.h"
#include "ZEWnd.h"
#include "ZEUsageReports.h"

namespace {

using zeui::Text;
using zeui::Lower;
using zeui::FontSizeBase;

// The my-items notice of an object type: picture and text ids.
struct SUserNotice {
    int image, text;
};
SUserNotice UserNoticeOf(int type)
{
    switch (type) {
    case 1: return {2578, 7524};
    case 2: return {608, 7867};
    default: return {4035, 7641};
    }
}

} // namespace

// --- Grid ---

CZEUnitListCtrl::CZEUnitListCtrl(CZEObjectContentListDlg* owner) : CZEObjListCtrl(8, true), m_pOwner(owner) {}

int CZEUnitListCtrl::QueryObjectState(CZEItemData* data)
{
    CZEObjectCategoryDlg* categories = m_pOwner ? m_pOwner->GetCategories() : nullptr;
    // Without a category dialog every item counts as a preset and answers 1.
    return categories && categories->IsUserItem(data) ? 0 : 1;
}

void CZEUnitListCtrl::PrepareDrag()
{
    // Emptied before the checks, so a press that starts no drag leaves nothing over from an
    // earlier one.
    m_dragItems.clear();
    // The part the button went down on: the marks start no drag.
    if (!m_current.item || m_nPressedIndex < 0 ||
        (m_nPressedPart != ZE_OBJ_HIT_BODY && m_nPressedPart != ZE_OBJ_HIT_THUMB))
        return;
    std::vector<int> selected;
    GetSelectedIndices(selected);
    for (int index : selected)
        if (CZEObjItem* item = GetItem(index))
            if (auto* record = dynamic_cast<CZEObjectItemData*>(item->m_pData))
                m_dragItems.push_back(record);
}

ui::LRESULT CZEUnitListCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_LBUTTONDOWN: {
        // The base class handles the press first, because PrepareDrag reads the current item, the
        // pressed part and the selection.
        const ui::LRESULT result = CZEObjListCtrl::WindowProc(message, wParam, lParam);
        PrepareDrag();
        return result;
    }
    case ui::WM_MOUSEMOVE: {
        const ui::LRESULT result = CZEObjListCtrl::WindowProc(message, wParam, lParam);
        if (m_dragItems.empty() || !m_current.item)
            return result;
        // The units are made when the drag starts, not at every press; the
        // drag runs modally and is done with once it ends.
        std::vector<CZEObjectItemData*> items;
        // Taken out of the member before the drag, so mouse moves handled while it runs find the
        // list empty and start no second one. A move with the button already up discards the items
        // the same way.
        items.swap(m_dragItems);
        if ((wParam & ui::MK_LBUTTON) && m_pOwner)
            m_pOwner->DragItemsToTimeline(items);
        return result;
    }
    // A release before any move was a plain click, so the noted items are dropped.
    case ui::WM_LBUTTONUP: m_dragItems.clear(); break;
    default: break;
    }
    return CZEObjListCtrl::WindowProc(message, wParam, lParam);
}

void CZEUnitListCtrl::ReportSelection()
{
    if (m_nFlags & 0x10)
        return;
    // With nothing selected null is passed on, which makes the owner release its preview.
    CZEItemData* data = m_current.item ? m_current.item->m_pData : nullptr;
    if (m_pOwner)
        m_pOwner->OnItemSelected(dynamic_cast<CZEObjectItemData*>(data));
}

void CZEUnitListCtrl::OnSelectionChanged() { ReportSelection(); }

// Pressing the selected item again is reported too, so that its preview can return after the
// player has shown something else.
void CZEUnitListCtrl::OnSelectedItemPressed() { ReportSelection(); }

void CZEUnitListCtrl::DrawCustomNotice(gdi::Dc* dc, const ui::RECT& rect)
{
    // The background is painted even when bit 0x1 then suppresses the notice.
    dc->FillSolidRect(rect, m_clrBack);
    if (m_nFlags & 0x1)
        return;
    const int s7 = ZE_ScaleInt(7), s24 = ZE_ScaleInt(24), s20 = ZE_ScaleInt(20), s5 = ZE_ScaleInt(5);
    // The box stays clear of the edges by 7 on the left and 24 on the right and at the bottom,
    // before scaling.
    const ui::RECT box{rect.left + s7, rect.top, rect.right - s24, rect.bottom - s24};
    ZE_DrawRoundRectGdiplus(dc, box, m_clrBack, 0x2D2D2D, 8, 1.0f, 255);
    const ZEImagePtr image = ZE_LoadScaledPngResource(m_nNoticeImage);
    if (!image || image->isNull())
        return;
    const int iw = ZE_ScaleInt(156), ih = ZE_ScaleInt(67);
    const int x = box.left + (box.Width() - iw) / 2;
    // Centres a block 192 high in the height less the bottom margin: at 100 %, 516 gives (516 - 24
    // - 192) / 2 = 150.
    const int y = rect.top + (rect.Height() - s24 - ZE_ScaleInt(192)) / 2;
    dc->DrawImage(ui::RECT{x, y, x + iw, y + ih}, *image);
    const gdi::HFONT font = ZE_GetUIFont(FontSizeBase() + 8, 0);
    gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    // An empty title is measured as "A", so the lines below still get a usable height.
    const int h = dc->GetTextExtent(m_strNoticeTitle.empty() ? std::u16string(u"A") : m_strNoticeTitle).cy;
    dc->SetBkMode(gdi::TRANSPARENT);
    dc->SetTextColor(0xAAAAAA);
    const uint32_t format = gdi::DT_CENTER | gdi::DT_SINGLELINE | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS;
    ui::RECT band{rect.left + s7, y + ih + s20, rect.right - s24, y + ih + s20 + s5 + h};
    dc->DrawText(m_strNoticeTitle, &band, format);
    // At most two lines are drawn: "ab\ncd\nef" gives "ab" and "cd", and the rest is ignored.
    // Without a break the whole text is the first line and the second stays empty.
    const size_t firstBreak = m_strNoticeText.find(u'\n');
    const std::u16string line1 = m_strNoticeText.substr(0, firstBreak);
    std::u16string line2;
    if (firstBreak != std::u16string::npos) {
        const size_t next = m_strNoticeText.find(u'\n', firstBreak + 1);
        line2 = m_strNoticeText.substr(firstBreak + 1, next == std::u16string::npos ? next : next - firstBreak - 1);
    }
    ui::RECT first{band.left, band.bottom + s20, band.right, band.bottom + s20 + h};
    dc->DrawText(line1, &first, format);
    ui::RECT second{band.left, first.bottom + s5, band.right, first.bottom + s5 + h};
    dc->DrawText(line2, &second, format);
    // The font is selected into the caller's dc, so the former one goes back.
    if (old)
        dc->SelectObject(old);
}

// --- List dialog ---

CZEObjectContentListDlg::CZEObjectContentListDlg(ui::Wnd* parent, CZEObjectCategoryDlg* categories, int type,
                                                 CZEContentBar* bar)
    : CZELibraryListDlg(parent, type, bar), m_pCategories(categories), m_pList(std::make_unique<CZEUnitListCtrl>(this))
{
    m_nFlags |= ZE_DLG_AFTER_INIT;
}

CZEObjectContentListDlg::~CZEObjectContentListDlg()
{
    // The grid calls back into this dialog, so it goes first, while the dialog's members still
    // exist.
    if (m_pList)
        m_pList->DestroyWindow();
    m_pList.reset();
    ReleasePreview();
    DestroyWindow();
}

ui::BOOL CZEObjectContentListDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    m_pList->SetEmptyNotice(2578, u"", u"", 0);
    m_pList->m_nFlags |= 0x20;
    if (m_pList->Create(ui::WS_VISIBLE, ui::RECT{}, this, 1))
        Refresh(1, false);
    CZEViewTypeNotifier::Get().AddListener(this);
    return ui::TRUE;
}

void CZEObjectContentListDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    // A manager that is already set is kept. Until there is one, nothing can be previewed or added
    // to the timeline.
    if (!m_pClipMgr)
        m_pClipMgr = ZE_GetClipMgr();
}

CZEObjectItemData* CZEObjectContentListDlg::GetCurrentItem() const
{
    CZEObjItem* item = m_pList ? m_pList->m_current.item : nullptr;
    return item ? dynamic_cast<CZEObjectItemData*>(item->m_pData) : nullptr;
}

void CZEObjectContentListDlg::Refresh(int category, bool force)
{
    // A change of the search text or of a list's content within the same category needs force.
    if (category == m_nCategory && !force)
        return;
    // Noted even if the grid has no window yet.
    m_nCategory = category;
    if (!m_pList || !m_pList->GetSafeHwnd())
        return;
    QString search;
    // Only favourites and all items can be searched; the other categories leave the search empty
    // and show everything.
    if ((category == 0 || category == 2) && m_pBar) {
        const std::u16string& typed = m_pBar->GetSearchTextFor(category);
        search = QString::fromStdU16String(typed);
        if (!search.isEmpty()) {
            const std::u16string title = u"|\"" + typed + u"\"|";
            // A short search term shares the title line with both notice texts; from 15 UTF-16
            // units on, the second text moves to the line below.
            if (typed.size() < 15)
                m_pList->SetEmptyNotice(3545, title + Text(7272) + u" " + Text(7273), u"", 2);
            else
                m_pList->SetEmptyNotice(3545, title + Text(7272), Text(7273), 2);
        }
    }
    const QString lower = search.toLower();
    // Name and search text are both lowered, so case does not matter; an empty search accepts
    // every item.
    const auto matches = [&lower](CZEItemData* item) { return lower.isEmpty() || Lower(item->GetName()).contains(lower); };
    // Stands outside the locked block, so its destructor runs after the lock has been given back.
    const CZEGridRefill refill(m_pList.get());
    {
        std::lock_guard<std::recursive_mutex> lock(m_pList->GetLock());
        // The selection is cleared before the entries go, so that it does not refer to a deleted
        // one.
        m_pList->SelectItem(-1, 0, false);
        m_pList->DeleteAllItems();
        m_pList->m_nFirstVisible = -1;
        if (m_pCategories) {
            const auto addList = [&](const CZEObjectItemList& list, bool filter) {
                for (const auto& item : list)
                    if (!filter || matches(item.get()))
                        AddEntry(item.get());
            };
            const auto addPresets = [&](bool filter) {
                addList(m_pCategories->GetSingleList(), filter);
                for (int t = 0; t < m_pCategories->GetTableListCount(); ++t)
                    addList(m_pCategories->GetTableList(t), filter);
            };
            if (category == 0) {
                // During a search the notice set above, which quotes the typed text, must stay.
                if (search.isEmpty())
                    m_pList->SetEmptyNotice(3412, Text(7105), Text(7106), 0);
                for (CZEItemData* item : m_pCategories->GetFavourites())
                    if (matches(item))
                        AddEntry(item);
            } else if (category == 1) {
                for (CZEItemData* item : m_pCategories->GetFlagged())
                    AddEntry(item);
            } else if (category == 2) {
                // The user's own items come ahead of the presets.
                addList(m_pCategories->GetUserItems(), true);
                addPresets(true);
            } else if (category == 3) {
                const SUserNotice notice = UserNoticeOf(m_nType);
                m_pList->SetEmptyNotice(notice.image, Text(7523), Text(notice.text), 4);
                addList(m_pCategories->GetUserItems(), false);
            } else if (m_nType == 3) {
                if (category == 4)
                    addList(m_pCategories->GetSingleList(), false);
            } else {
                // Category 4 is table 0 and category 7 table 3; a table that does not exist comes
                // back as an empty list.
                addList(m_pCategories->GetTableList(category - 4), false);
            }
        }
        // Favourites show no delete mark.
        if (category == 0)
            m_pList->m_nFlags |= ZE_OBJ_BADGE3_HIDDEN;
        else
            m_pList->m_nFlags &= ~ZE_OBJ_BADGE3_HIDDEN;
    }
}

bool CZEObjectContentListDlg::PressedOnAddMark() const
{
    CZEObjItem* item = m_pList ? m_pList->m_current.item : nullptr;
    return item && item->m_nHitPart == ZE_OBJ_HIT_BADGE2;
}

void CZEObjectContentListDlg::ReleasePreview()
{
    if (!m_pPreview)
        return;
    CVXIFObject* producer = m_pPreview;
    // Cleared before the calls below, so a nested call finds no preview and the producer is not
    // released twice.
    m_pPreview = nullptr;
    // Withdrawn from the player when it shows there, then given back.
    CZEClipPlant* plant = m_pClipMgr ? m_pClipMgr->GetPlant() : ZE_GetClipPlant();
    if (plant)
        plant->ReleaseProducer(producer);
    // The clip manager gives the producer back if there is one, otherwise the engine of the plant
    // or, without a plant, the global one.
    if (m_pClipMgr)
        m_pClipMgr->ReleaseObject(&producer);
    else if (CVXInterface* engine = plant ? plant->GetEngine() : ZE_GetEngine())
        engine->ReleaseObject(&producer);
}

void CZEObjectContentListDlg::ShowPreview()
{
    CZEClipPlant* plant = m_pClipMgr ? m_pClipMgr->GetPlant() : nullptr;
    if (!plant || !m_pPreview)
        return;
    // A player already showing a producer just gets the new one loaded; otherwise ShowProducer is
    // used, as in OnItemSelected when the preview has to return.
    if (plant->GetPreviewMode() == ZE_PREVIEW_PRODUCER)
        plant->LoadProducer(m_pPreview);
    else
        plant->ShowProducer(m_pPreview);
    ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_REFRESH_PLAYER, 0);
}

void CZEObjectContentListDlg::OnItemSelected(CZEObjectItemData* item)
{
    const bool onAddMark = PressedOnAddMark();
    // A different item, or none, ends the old preview before a new producer is made.
    if (item != m_pLastSelected) {
        ReleasePreview();
        if (item) {
            CZEClipPlant* plant = m_pClipMgr ? m_pClipMgr->GetPlant() : nullptr;
            m_pPreview = plant ? item->MakeProducer(plant) : nullptr;
            // A press on the add mark makes the producer but does not show it, so adding leaves
            // the player's picture alone; a later press on the same item shows it without making
            // it again.
            if (!onAddMark)
                ShowPreview();
        }
        m_pLastSelected = item;
    } else if (m_pPreview && !onAddMark) {
        CZEClipPlant* plant = m_pClipMgr ? m_pClipMgr->GetPlant() : nullptr;
        // The same item needs no new producer; it is shown again only if the player has left
        // producer mode meanwhile.
        if (plant && plant->GetPreviewMode() != ZE_PREVIEW_PRODUCER) {
            plant->ShowProducer(m_pPreview);
            ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_REFRESH_PLAYER, 0);
        }
    }
    PublishSelectionState();
}

void CZEObjectContentListDlg::PublishSelectionState()
{
    CZEObjectItemData* item = GetCurrentItem();
    // Each bit lands in exactly one of the two masks, so no old value survives: a selected preset
    // sets the object bit and clears the user bit, and no selection clears both.
    int32_t set = 0, clear = 0;
    (item ? set : clear) |= ZE_CONTENTS_OBJECT_ITEM;
    (item && m_pCategories && m_pCategories->IsUserItem(item) ? set : clear) |= ZE_CONTENTS_USER_ITEM;
    ZE_ChangeContentsWord(set, clear);
}

CZEMediaData* CZEObjectContentListDlg::AddItemToTimeline(CZEObjectItemData* item, int mode)
{
    if (!item || !item->GetRow() || !m_pClipMgr)
        return nullptr;
    int unitIndex = -1;
    CZEMediaData* media = item->MakeUnit(m_pClipMgr, unitIndex);
    if (!media)
        return nullptr;
    auto* request = new CZENotifyAddObjData(static_cast<CZEContentsSeam*>(m_pClipMgr->GetContents()));
    request->m_nValue = mode;
    request->m_nValue2 = unitIndex;
    request->m_pObject = media;
    // The unit's creation and the timeline's insert are one undo step: the
    // creation first, so that its redo makes the unit the insert's redo
    // places.
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const int group = history ? history->BeginGroup() : 0;
    CZEUndoCreateOClip* creation = ZE_PushCreateOClipUndo(media, unitIndex);
    // The pointer is cast to its base class before it becomes an integer, so a receiver casting it
    // back to CZECNotifyData gets the right address.
    ZE_SendToMainFrame(ui::ZE_CTRL_NOTIFY2, ZE_NOTIFY2_OBJECT_ADDED, reinterpret_cast<ui::LPARAM>(static_cast<CZECNotifyData*>(request)));
    // The outcome is read from the media itself, not from the request, which is not touched again
    // after sending.
    const bool placed = media->IsReferenced();
    // Refused by the timeline: the unit made for it goes again.
    if (!placed && creation)
        creation->Drop();
    if (history)
        history->EndGroup(group);
    if (!placed) {
        // Released last, after its undo entry was dropped and the group closed; callers get null
        // for a refused item.
        m_pClipMgr->ReleaseMedia(media);
        return nullptr;
    }
    return media;
}

int CZEObjectContentListDlg::DragItemsToTimeline(const std::vector<CZEObjectItemData*>& items)
{
    if (items.empty() || !m_pClipMgr)
        return 0;
    CVXInterface* engine = m_pClipMgr->Engine();
    // The previewed item's length is given to all dragged units: with a preview of length 5000,
    // three items each become 5000 long. Without a preview, -1 leaves them their own lengths.
    const int length = engine && m_pPreview ? engine->GetLength(m_pPreview) : -1;
    CZEUndoMgr* history = ZE_GetUndoHistory();
    // One group spans the whole drag, so that several dropped items are undone together.
    const int group = history ? history->BeginGroup() : 0;
    struct SMade {
        CZEMediaData* media;
        CZEUndoCreateOClip* creation;
    };
    std::vector<SMade> made;
    CZEMediaDataArray media;
    for (CZEObjectItemData* item : items) {
        int unitIndex = -1;
        CZEMediaData* unit = item && item->GetRow() ? item->MakeUnit(m_pClipMgr, unitIndex) : nullptr;
        // An item that yields no unit is skipped and the others are still dragged.
        if (!unit)
            continue;
        if (length > 0)
            unit->SetUnitLength(length);
        made.push_back({unit, ZE_PushCreateOClipUndo(unit, unitIndex)});
        media.Add(unit, unitIndex);
    }
    if (!media.IsEmpty()) {
        CZEDataSource source(4);
        source.CacheMediaClip(media);
        // Returns when the drag is over, so the references counted below already tell what was
        // dropped.
        source.StartDrag(m_pList ? m_pList->GetSafeHwnd() : GetSafeHwnd());
    }
    int placed = 0, pushed = 0;
    // Counted before the loop below starts to release units.
    for (const SMade& unit : made)
        placed += unit.media->IsReferenced() ? 1 : 0;
    for (const SMade& unit : made) {
        pushed += unit.creation ? 1 : 0;
        if (unit.media->IsReferenced())
            continue;
        if (unit.creation)
            unit.creation->Drop();
        m_pClipMgr->ReleaseMedia(unit.media);
    }
    // Nothing dropped: the creations go from the history, as if never made.
    if (history && !placed)
        history->DiscardNewest(pushed);
    if (history)
        history->EndGroup(group);
    return placed;
}

bool CZEObjectContentListDlg::DeleteSelectedUserItem()
{
    if (!m_pList || !m_pList->m_current.item)
        return false;
    std::vector<int> selected;
    // Only a single item can be deleted at a time; a multiple selection is refused.
    if (m_pList->GetSelectedIndices(selected) > 1)
        return false;
    const int index = m_pList->m_current.index;
    // Item and index are fetched now, because clearing the selection below also clears the current
    // entry.
    CZEObjectItemData* item = GetCurrentItem();
    if (index < 0 || index >= m_pList->GetItemCount() || !item)
        return false;
    ReleasePreview();
    // Forgotten because the item is about to be deleted, and a later item could get the same
    // address and pass for already previewed.
    m_pLastSelected = nullptr;
    {
        // The grid entry is removed under the lock before the item is deleted, so that drawing
        // cannot reach a deleted item.
        std::lock_guard<std::recursive_mutex> lock(m_pList->GetLock());
        m_pList->SelectItem(-1, 0x10, false);
        m_pList->RemoveItemAt(index);
    }
    m_pList->UpdateContentHeight();
    m_pList->Invalidate(ui::TRUE);
    if (!m_pCategories || !m_pCategories->DeleteUserItem(item))
        return false;
    PublishSelectionState();
    ZE_PostToMainFrame(ZE_FRAME_CMD_REFRESH_PLAYER, 0);
    return true;
}

ui::LRESULT CZEObjectContentListDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    // Notifications from anything but the grid are answered without effect.
    if (!m_pList || reinterpret_cast<ui::Wnd*>(lParam) != m_pList.get())
        return 1;
    CZEObjectItemData* item = GetCurrentItem();
    switch (wParam) {
    case ZE_NOTIFY_BADGE_1:
        if (item && m_pCategories) {
            m_pCategories->ToggleFavourite(item);
            // Only the favourites page is refilled, since the item may have to leave it; elsewhere
            // the call returns at once and a redraw of the mark is enough.
            Refresh(m_nCategory, m_nCategory == 0);
            if (m_nCategory == 0)
                m_pList->SelectItem(-1, 0, true);
            else
                m_pList->Invalidate();
        }
        break;
    case ZE_NOTIFY_BADGE_2:
        if (CZEUBPMCollector* usage = ZE_GetUsageCollector())
            usage->ReportPatternUtilize(1);
        // Inserted at the timeline's cursor.
        if (item)
            AddItemToTimeline(item, 1);
        break;
    case ZE_NOTIFY_BADGE_3: DeleteSelectedUserItem(); break;
    default: break;
    }
    return 1;
}
