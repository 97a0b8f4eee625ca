// The category column of an effect page (content types 4 effects, 5
// overlays, 6 transition filters, 7 transitions):
// - CZEEffectCategoryDlg (template 123): loads every item of its type from
//   the preset database, sorts them into the favourites, the flagged items,
//   all items and one category per table, and shows one button per category
//   (0 favourites, 1 flagged, 2 all, then the tables from the type's first
//   category number), marking the categories the attribute database flags
//   as new until they are first opened. A choice is posted to the parent as
//   ZE_CTRL_NOTIFY 26 with a payload of kind 1 (the category as an int).
// - CZEEffectCategoryWnd: the scrolling window holding the dialog; it sends
//   the choice on to the page.
// The dialog owns its items and buttons, the window the dialog; UI thread.
#pragma once

#include <memory>
#include <vector>

#include "ZEBtnContents.h"
#include "ZEDialog.h"
#include "ZEMediaDlg.h"
#include "ZEScrollWnd.h"

namespace tinyxml2 {
class XMLElement;
}

inline constexpr ui::UINT ZE_EFFECT_CATEGORY_TEMPLATE = 123;
inline constexpr int ZE_EFFECT_CATEGORY_FIRST_ID = 10925, ZE_EFFECT_CATEGORY_ID_COUNT = 60;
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
    // The row's THUMB picture, loaded on first use.
    CZEBitmap* GetThumbImage() override;
};

class CZEEffectCategoryDlg : public CZEDialog {
public:
    CZEEffectCategoryDlg(int type, ui::Wnd* parent);
    ~CZEEffectCategoryDlg() override;

    ui::BOOL Create(ui::Wnd* parent);
    ui::BOOL OnInitDialog() override;

    // 0 when id is already the selected one; else selects it, clears its
    // new mark for good and posts the category; 1.
    int SelectCategory(int id);
    void SetCurrentButtonSelected(bool selected);
    // Off when listed (the rest move up), else on at the front.
    void ToggleFavourite(CZEItemData* item);
    // The pane's favourites section: each "CRFilter" (Type, ID) toggles the
    // first item of that identity.
    void LoadFavourites(const tinyxml2::XMLElement* section);
    int GetContentHeight() const;

    int GetType() const { return m_nType; }
    int GetSelectedCategory() const { return m_nSelectedId - ZE_EFFECT_CATEGORY_FIRST_ID; }
    const std::vector<std::unique_ptr<CZEEffectItemData>>& GetItems() const { return m_items; }
    const std::vector<CZEItemData*>& GetFavourites() const { return m_favourites; }
    const std::vector<CZEItemData*>& GetFlagged() const { return m_flagged; }
    int GetButtonCount() const { return int(m_buttons.size()); }
    CZERoundIconTextButton* GetButton(int position) const { return m_buttons[size_t(position)].get(); }
    // The button of a category number; null when the column has none.
    CZERoundIconTextButton* ButtonOfCategory(int category) const;

    gdi::COLORREF m_clrBack = 0x222222;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate();
    void LoadItems(int firstCategory, int presetDB);
    bool AddCategoryButton(int textId, int index);
    void LayoutButtons(int cx);

    int m_nType;
    int m_nSelectedId = ZE_EFFECT_CATEGORY_FIRST_ID;
    std::vector<std::unique_ptr<CZEEffectItemData>> m_items;
    std::vector<CZEItemData*> m_favourites;
    std::vector<CZEItemData*> m_flagged;
    std::vector<std::unique_ptr<CZERoundIconTextButton>> m_buttons;
};

class CZEEffectCategoryWnd : public CZEScrollWnd {
public:
    explicit CZEEffectCategoryWnd(int type) : m_nType(type) {}
    ~CZEEffectCategoryWnd() override;

    CZEEffectCategoryDlg* GetDialog() const { return m_pDlg.get(); }
    // Laid out from its own WM_SIZE with the full client size, so the
    // scrolling window's narrowed layout hook is left alone.
    void RecalcLayout(int width, int height);

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int m_nType;
    std::unique_ptr<CZEEffectCategoryDlg> m_pDlg;
    ui::SIZE m_lastSize{0, 0};
    int m_nContentCy = 0;
};
