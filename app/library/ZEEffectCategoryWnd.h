// The category column of an effect page (content types 4 effects, 5
// overlays, 6 transition filters, 7 transitions), on the shared column of
// ZECategoryColumn.h:
// - CZEEffectCategoryDlg: loads every item of its type from the preset
//   database, sorts them into the favourites, the flagged items, all items
//   and one category per table, and shows one button per category (0
//   favourites, 1 flagged, 2 all, then the tables from the type's first
//   category number), marking the categories the attribute database flags
//   as new until they are first opened. A choice is sent with a payload of
//   kind 1 (the category as an int).
// - CZEEffectCategoryWnd: the scrolling window holding the dialog.
// The dialog owns its items; UI thread.
#pragma once

#include <memory>
#include <vector>

#include "ZECategoryColumn.h"
#include "ZEMediaDlg.h"

namespace tinyxml2 {
class XMLElement;
}

inline constexpr int ZE_EFFECT_CATEGORY_FIRST_ID = ZE_CATEGORY_FIRST_ID;
inline constexpr int ZE_NOTIFY_KIND_EFFECT_CATEGORY = 1;

// What a content type binds: its preset database, first table category and
// favourites section.
struct SZEEffectTypeInfo {
    int type;
    int presetDB;
    int firstCategory;
    const char* section;
};
const SZEEffectTypeInfo* ZE_GetEffectTypeInfo(int type);

// One preset row of an effect page: its category is the type's first
// category number plus the row's table; its effect identity is the row's
// type and sub-type; flag 0x2 (the badge) is the row's option bit 0, flag
// 0x1 marks a favourite.
class CZEEffectItemData : public CZEExtraRegObjData {
public:
    CZEEffectItemData(int firstCategory, int table, CZEDBTUnitData* row);
    ~CZEEffectItemData() override;

    // The row's option bit 1: listed in category 1 too.
    bool IsFlagged() const;
    // The row's THUMB picture fitted into the tile, loaded on first use.
    CZEBitmap* GetThumbImage() override;

private:
    bool m_bThumbTried = false;
};

class CZEEffectCategoryDlg : public CZECategoryColumnDlg {
public:
    CZEEffectCategoryDlg(int type, ui::Wnd* parent);
    ~CZEEffectCategoryDlg() override;

    // The pane's favourites section: each "CRFilter" (Type, ID) toggles the
    // first item of that identity.
    void LoadFavourites(const tinyxml2::XMLElement* section);

    int GetType() const { return m_nType; }
    const std::vector<std::unique_ptr<CZEEffectItemData>>& GetItems() const { return m_items; }

protected:
    SIcons IconsOf(int index) const override;
    bool NewMarkOf(int index, int& database, int& row) const override;
    int OnCreate() override;

private:
    void LoadItems(int firstCategory, int presetDB);

    int m_nType;
    std::vector<std::unique_ptr<CZEEffectItemData>> m_items;
};

class CZEEffectCategoryWnd : public CZECategoryColumnWnd {
public:
    explicit CZEEffectCategoryWnd(int type) : m_nType(type) {}

    CZEEffectCategoryDlg* GetDialog() const { return static_cast<CZEEffectCategoryDlg*>(m_pDlg.get()); }

protected:
    std::unique_ptr<CZECategoryColumnDlg> MakeDialog() override
    {
        return std::make_unique<CZEEffectCategoryDlg>(m_nType, this);
    }

private:
    int m_nType;
};
