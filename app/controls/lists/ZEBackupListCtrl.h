// The two file lists of the start-up dialogs, on the owner-drawn list:
// - CZEBackupListCtrl: one row per automatic backup, with the file name, its
//   modification time and a trash icon. A click released on a row posts
//   ZE_CTRL_NOTIFY 20 to the parent, one released on the trash icon 21
//   (lParam: the list; the receiver works on the list's selected row).
// - CZEBadFileListCtrl: one row per media file that could not be found or
//   opened, with the file name; the row under the pointer shows the full
//   path in a tooltip just below it. Turning the wheel hides the tooltip.
// Both lists own their rows and the file records (CZEItemData of kind 7,
// name = the full path) the rows point at. UI thread only.
#pragma once

#include <memory>

#include "ZEImageHelpers.h"
#include "ZEItemData.h"
#include "ZEListCtrl.h"
#include "ZEPlainListCtrl.h"
#include "ZENotifyCodes.h"
#include "ZEToolTipCtrl.h"

// The kind of a file record of these lists.
inline constexpr int ZE_FILE_ITEM_KIND = 7;
// Notifications of the backup list (posted, lParam the list).
inline constexpr ui::WPARAM ZE_BACKUP_OPEN = ZE_NOTIFY_ROW_OPEN, ZE_BACKUP_DELETE = ZE_NOTIFY_ROW_DELETE;
// The note of a backup whose project was saved after it.
inline constexpr int ZE_TEXT_BACKUP_OLDER_THAN_PROJECT = 9670;
// Hit parts of a backup row.
inline constexpr int ZE_BACKUP_HIT_ROW = 1, ZE_BACKUP_HIT_TRASH = 3;

// A missing media file: its path as the name.
class CZEBadFileData : public CZEItemData {
public:
    CZEBadFileData() : CZEItemData(ZE_FILE_ITEM_KIND) {}
};

// A row of a file list: the row height from its list, the file record (owned
// by the list), the list.
class CZEPathListItem : public CZEListItem {
public:
    CZEPathListItem(CZEListCtrl* owner, CZEItemData* data);
    ~CZEPathListItem() override { m_pData = nullptr; }

    bool IsHover() const { return m_nFlags & ZE_LIST_ITEM_HOVERED; }
    // 0x111111, with the hover row's rounded 0x353535 highlight.
    void DrawBackground(gdi::Dc* dc, const ui::RECT& rect) const;

    CZEItemData* m_pData;
    CZEListCtrl* m_pOwner;
};

class CZEBackupListItem : public CZEPathListItem {
public:
    using CZEPathListItem::CZEPathListItem;

    // Name, time and trash icon (the name left, icon at the right end).
    void Draw(gdi::Dc* dc, ui::RECT& running) override;
    // 3 on the trash icon, 1 elsewhere on the row, 0 off it.
    int HitTest(ui::RECT& running, const ui::POINT& point) override;

    // The row with the room of a vertical scroll bar taken off at the right
    // while the list shows none.
    ui::RECT RowRect(const ui::RECT& item) const;
    // The icon box the drawing uses (vertically centred, 20 high).
    static ui::RECT TrashBox(const ui::RECT& row);
    // The modification time as "%Y-%m-%d %p %I:%M" in local time, "AM" and
    // "PM" whatever the locale.
    static std::u16string TimeText(int64_t seconds);
};

class CZEBadFileListItem : public CZEPathListItem {
public:
    using CZEPathListItem::CZEPathListItem;

    void Draw(gdi::Dc* dc, ui::RECT& running) override;
};

// What both lists share: the dark background and the records they own.
class CZEPathListCtrl : public CZEPlainListCtrl {
public:
    // Deletes the records, then the rows.
    ~CZEPathListCtrl() override;

    // Deletes every row's record and every row; the list is left empty.
    virtual void DeleteAllItems();
    void DrawBackground(gdi::Dc* dc, const ui::POINT* offset) override;

protected:
    // Pops tip up at the client point at, fixed there, with the path (the
    // record's name) of row item; an empty text for a row without one.
    void PopupPathTip(CZEToolTipCtrl& tip, CZEListItem* item, ui::POINT at);
};

class CZEBackupListCtrl : public CZEPathListCtrl {
public:
    CZEBackupListCtrl();

    // Takes data and inserts its row at index (-1 appends); the index used,
    // or -1 for null data.
    int AddBackupItem(CZEBackupFileData* data, int index);
    // The trash pictures (normal, hover), loaded once.
    const gdi::Image* TrashPicture(bool hover);

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    ZEImagePtr m_pTrash[2];
    bool m_bTrashLoaded = false;
};

class CZEBadFileListCtrl : public CZEPathListCtrl {
public:
    ~CZEBadFileListCtrl() override;

    CZEToolTipCtrl* GetToolTip() const { return m_pToolTip.get(); }
    // The row whose path the tooltip shows (-1 none).
    int m_nTipIndex = -1;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void UpdateTip();
    void HideTip();

    std::unique_ptr<CZEToolTipCtrl> m_pToolTip;
};
