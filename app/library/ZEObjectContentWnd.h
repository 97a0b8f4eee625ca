// An object page of the contents window (object types 1 texts, 2 stickers,
// 3 shapes):
// - CZEObjectContentWnd: the object category column on the left, the content
//   bar across the top right and the list under it.
// - CZEObjectContentListDlg (template 110): the thumbnail grid of the chosen
//   category, filtered by the bar's search text. Selecting an item previews
//   its unit in the player; the add mark puts a new object clip of it on the
//   timeline as one undo group; the delete mark deletes a user item; the
//   favourite mark toggles the item in the favourites.
// - CZEUnitListCtrl: the grid (list kind 8); it reports selection changes,
//   draws the boxed notice of an empty my-items category and shows the
//   delete mark on user items only.
// The page owns its children; the items belong to the category column. UI
// thread only.
#pragma once

#include <memory>
#include <vector>

#include "ZELibraryPage.h"
#include "ZEObjListCtrl.h"
#include "ZEObjectCategoryWnd.h"

class CVXIFObject;
class CZEClipMgr;
class CZEMediaData;
class CZEObjectItemData;

// Bits of the contents word while an object page shows: an item is current,
// and it is a user item.
inline constexpr int32_t ZE_CONTENTS_OBJECT_ITEM = 0x100, ZE_CONTENTS_USER_ITEM = 0x200;

class CZEObjectContentListDlg;

class CZEUnitListCtrl : public CZEObjListCtrl {
public:
    explicit CZEUnitListCtrl(CZEObjectContentListDlg* owner);

    // 0 (the delete mark applies) for the owner's user items.
    int QueryObjectState(CZEItemData* data) override;
    // The rounded box with the notice picture, title and two text lines.
    void DrawCustomNotice(gdi::Dc* dc, const ui::RECT& rect) override;
    void OnSelectionChanged() override;
    void OnSelectedItemPressed() override;

    // The selected items a press on an item's picture or body prepared for
    // a drag, in selection order (none after a press on a mark).
    void PrepareDrag();
    const std::vector<CZEObjectItemData*>& GetDragItems() const { return m_dragItems; }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void ReportSelection();

    CZEObjectContentListDlg* m_pOwner;
    std::vector<CZEObjectItemData*> m_dragItems; // the category column's
};

class CZEObjectContentListDlg : public CZELibraryListDlg {
public:
    CZEObjectContentListDlg(ui::Wnd* parent, CZEObjectCategoryDlg* categories, int type, CZEContentBar* bar);
    ~CZEObjectContentListDlg() override;

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    // Refills the grid for category; nothing when it is current and force
    // is off.
    void Refresh(int category, bool force);
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;

    // A new object clip of the item on the timeline, one undo group with
    // the timeline's insert; the new media or null.
    CZEMediaData* AddItemToTimeline(CZEObjectItemData* item, int mode);
    // Drags new object clips of items (each of the previewed unit's length)
    // onto the timeline: the units' creation and the drop are one undo
    // group; units the drop did not place go again. The clips placed.
    int DragItemsToTimeline(const std::vector<CZEObjectItemData*>& items);
    // Deletes the one selected user item; false for anything else.
    bool DeleteSelectedUserItem();
    // Bits 0x100 and 0x200 of the contents word for the current item.
    void PublishSelectionState();
    // The grid's selection changed (or was pressed again) to item.
    void OnItemSelected(CZEObjectItemData* item);

    void SetClipMgr(CZEClipMgr* manager) { m_pClipMgr = manager; }
    CZEClipMgr* GetClipMgr() const { return m_pClipMgr; }
    CZEUnitListCtrl* GetList() const { return m_pList.get(); }
    CZEObjectCategoryDlg* GetCategories() const { return m_pCategories; }
    CZEObjectItemData* GetCurrentItem() const;
    CZEObjectItemData* GetLastSelected() const { return m_pLastSelected; }
    CVXIFObject* GetPreviewUnit() const { return m_pPreview; }

protected:
    CZEObjListCtrl* Grid() const override { return m_pList.get(); }

private:
    void ReleasePreview();
    void ShowPreview();
    bool PressedOnAddMark() const;

    CZEClipMgr* m_pClipMgr = nullptr;
    CZEObjectCategoryDlg* m_pCategories;
    std::unique_ptr<CZEUnitListCtrl> m_pList;
    CZEObjectItemData* m_pLastSelected = nullptr;
    CVXIFObject* m_pPreview = nullptr; // owned, given back through the engine
};

class CZEObjectContentWnd : public TZELibraryPage<CZEObjectCategoryWnd, CZEObjectContentListDlg> {
public:
    using TZELibraryPage::TZELibraryPage;
};
