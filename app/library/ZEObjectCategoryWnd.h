// The category column of an object page (object types 1 texts, 2 stickers,
// 3 shapes), on the shared column of ZECategoryColumn.h:
// - CZEObjectCategoryDlg and its subclasses for texts and stickers: load the page's preset items and the user's own items once the
//   asset loader has finished, sort them into the single preset list (every
//   shape preset; the text or sticker presets of a one-table database), the
//   per-table lists, the user items, the flagged items and the favourites,
//   show one button per category (0 favourites, 1 flagged, 2 all, 3 my
//   items, then the tables) with the new-category marks of the attribute
//   database, and save an object clip as a new or replacing user item.
//   A choice is sent to the parent as ZE_CTRL_NOTIFY 26, payload kind 1 (a
//   category) or 8 (a user item saved), with the category as an int.
// - CZEObjectCategoryWnd: the scrolling window holding the dialog.
// The dialog owns its items; UI thread.
#pragma once

#include <memory>
#include <vector>

#include "ZECategoryColumn.h"
#include "ZEObjectItemData.h"

namespace tinyxml2 {
class XMLElement;
}
class CZEMediaData;

inline constexpr int ZE_NOTIFY_KIND_OBJECT_CATEGORY = 1, ZE_NOTIFY_KIND_USER_ITEM_SAVED = 8;

// What an object type binds: its databases, unit kind, attribute table,
// favourites section and the number of per-table lists.
struct SZEObjectTypeInfo {
    int type;
    int presetDB;
    int userDB;
    int unitKind;
    int attTable;
    const char* section;
    int tableLists;
};
const SZEObjectTypeInfo* ZE_GetObjectTypeInfo(int type);
// The object type of a unit kind (9, 12, 13); 0 for any other.
int ZE_ObjectTypeOfKind(int kind);

// The favourites document's version as "a, b, c, d" comes before the other
// one: the four numbers compared in order (missing numbers count 0).
bool ZE_IsVersionBefore(const char* version, const char* other);

using CZEObjectItemList = std::vector<std::unique_ptr<CZEObjectItemData>>;

class CZEObjectCategoryDlg : public CZECategoryColumnDlg {
public:
    CZEObjectCategoryDlg(int type, ui::Wnd* parent);
    ~CZEObjectCategoryDlg() override;

    // The page's favourites section: each "CRObject" (Type, Fixed, KindID)
    // toggles its item. version: the favourites document's.
    void LoadFavourites(const tinyxml2::XMLElement* section, const char* version);
    // With fixed 0 the user items, else the presets: the first item whose
    // sub-id is type and whose KindID is kindId (-1: any) is toggled.
    virtual bool FindAndToggleFavourite(int type, int fixed, int kindId);
    // The save dialog for the object clip of media (this page's unit kind),
    // then the save below with its name and chosen item; false when
    // cancelled or not stored.
    bool SaveUserItem(CZEMediaData* media);
    // Saves the object clip of media as a user item: a new row, or the row
    // of the existing item chosen (nothing appended, nothing sent). name:
    // the save dialog's text; existing: the chosen item or null. True when
    // stored.
    bool SaveUserItem(CZEMediaData* media, const std::u16string& name, CZEObjectItemData* existing);
    // Removes a user item: from the favourites, from its list and, with its
    // row, from the database; the item is deleted. False for any other item.
    bool DeleteUserItem(CZEObjectItemData* item);

    int GetType() const { return m_nType; }
    const SZEObjectTypeInfo* GetInfo() const { return m_pInfo; }
    const CZEObjectItemList& GetSingleList() const { return m_single; }
    const CZEObjectItemList& GetUserItems() const { return m_user; }
    const CZEObjectItemList& GetTableList(int table) const;
    int GetTableListCount() const { return int(m_tables.size()); }
    bool IsUserItem(const CZEItemData* item) const;

protected:
    bool NewMarkOf(int index, int& database, int& row) const override;
    int OnCreate() override;
    // The KindID a favourite of a document of the given age stands for
    // today.
    virtual int CurrentKindID(int kindId, bool oldDocument) const;
    // Deletes every item; the favourites and flagged lists are emptied.
    void ClearItems();

    int m_nType;
    const SZEObjectTypeInfo* m_pInfo;
    CZEObjectItemList m_single;
    CZEObjectItemList m_user;
    std::vector<CZEObjectItemList> m_tables;

private:
    void LoadUserItems();
    void LoadPresets();
};

// Texts: four per-table lists; favourites of old documents get today's
// KindIDs.
class CZETextCategoryDlg : public CZEObjectCategoryDlg {
public:
    explicit CZETextCategoryDlg(ui::Wnd* parent) : CZEObjectCategoryDlg(1, parent) {}

protected:
    int CurrentKindID(int kindId, bool oldDocument) const override;
};

// Stickers: six per-table lists.
class CZEStickerCategoryDlg : public CZEObjectCategoryDlg {
public:
    explicit CZEStickerCategoryDlg(ui::Wnd* parent) : CZEObjectCategoryDlg(2, parent) {}
};

// The KindID a text favourite of a document before "1, 0, 0, 5" means today.
int ZE_MigrateTextKindID(int kindId);

class CZEObjectCategoryWnd : public CZECategoryColumnWnd {
public:
    explicit CZEObjectCategoryWnd(int type) : m_nType(type) {}

    CZEObjectCategoryDlg* GetDialog() const { return static_cast<CZEObjectCategoryDlg*>(m_pDlg.get()); }

protected:
    std::unique_ptr<CZECategoryColumnDlg> MakeDialog() override;

private:
    int m_nType;
};
