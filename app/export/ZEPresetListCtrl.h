// CZEPresetListCtrl: the owner-drawn preset list of the preset window: one
// row per CZEPresetData with a selected and a hot look, an optional delete
// button at a row's right end, and, while empty, a rounded frame with a hint.
// A click released on a row's delete button posts ZE_CTRL_NOTIFY 19 to the
// parent, one elsewhere 17 (lParam: the list). The list owns its rows and
// their data. UI thread only.
#pragma once

#include <string>

#include "ZEItemData.h"
#include "ZENotifyCodes.h"
#include "ZEPlainListCtrl.h"

// The record of a listed preset (item kind 6): the shown name (the item's
// name), the engine key and the untranslated name.
class CZEPresetData : public CZEItemData {
public:
    static constexpr int kKind = 6;
    CZEPresetData(const CVXWString& shown, const CVXWString& name, const std::string& key);
    std::string m_strKey;
    CVXWString m_strName;
};

inline constexpr ui::WPARAM ZE_PRESET_CLICKED = ZE_NOTIFY_SELECTED, ZE_PRESET_DELETE = ZE_NOTIFY_PRESET_DELETE;
inline constexpr int ZE_PRESET_HIT_ROW = 1, ZE_PRESET_HIT_DELETE = 3;

class CZEPresetListCtrl;

class CZEPresetListItem : public CZEListItem {
public:
    CZEPresetListItem(CZEPresetListCtrl* list, CZEPresetData* data);
    ~CZEPresetListItem() override;
    int HitTest(ui::RECT& running, const ui::POINT& point) override;
    void Draw(gdi::Dc* dc, ui::RECT& running) override;
    void DrawBackground(gdi::Dc* dc, const ui::RECT& rect);
    void DrawText(gdi::Dc* dc, const ui::RECT& rect);
    // 16 × 16, its left edge 26 left of the row's right edge, 5 below its top.
    static ui::RECT DeleteRect(const ui::RECT& row);

    CZEPresetData* m_pData; // owned
    CZEPresetListCtrl* m_pList;
    int m_nLastHit = 0;
    bool m_bDelete;
    bool m_bDeleteHot = false;
};

class CZEPresetListCtrl : public CZEPlainListCtrl {
public:
    CZEPresetListCtrl();
    ~CZEPresetListCtrl() override;

    // Appends a row for data (taken); its index, or -1 for null data.
    int AddItem(CZEPresetData* data, bool relayout);
    // Deletes the row and its data.
    void DeleteItemAt(int index);
    void DeleteAllItems();
    CZEPresetData* GetData(int index) const;
    // The row the user clicked last (-1 none).
    int GetCurrentIndex() const { return m_current.index; }
    void Select(int index);
    void DrawBackground(gdi::Dc* dc, const ui::POINT* offset) override;

    std::u16string m_strHint;
    gdi::COLORREF m_clrBack = 0x222222;
    bool m_bShowFrame = false;
    bool m_bDeleteButtons = false;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};
