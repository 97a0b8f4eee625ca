// CZEContentsPannel: a collapsible panel whose body is a tile list of content
// items it owns. A release on the current tile and clicks on the tile badges
// reach the owner as ZE_CTRL_NOTIFY code 26 (sent) with the current tile's
// item (value type 0; kind 1 for the tile, 16 for badge 1, 29 for badge 2).
// After a tile click the list's selection is dropped unless
// m_bKeepSelection is set. The panel owns its list and its items; UI thread
// only.
#pragma once

#include <memory>
#include <vector>

#include "ZEItemData.h"
#include "ZEObjListCtrl.h"
#include "ZEObjectPannel.h"

// Kinds of the panel's code-26 records.
inline constexpr int32_t ZE_CONTENTS_KIND_ITEM = 1, ZE_CONTENTS_KIND_BADGE1 = 16, ZE_CONTENTS_KIND_BADGE2 = 29;

class CZEContentsPannel : public CZEObjectPannel {
public:
    static constexpr ui::UINT kTitleId = 6035;
    static constexpr gdi::COLORREF kBackground = 0x222222;

    CZEContentsPannel();
    // The list goes before the items its tiles point at.
    ~CZEContentsPannel() override;

    // Takes the item and shows it as the last tile (null: nothing).
    void AddItem(CZEItemData* item);

    // Margins, rows of tiles and gaps for a width (the list's geometry).
    int GetContentHeight(int width) override;
    // The same with the list's present column count.
    int GetCurrentContentHeight() override;
    void SetContentRedraw(bool suspend) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument) override;

    CZEObjListCtrl* GetList() const { return static_cast<CZEObjListCtrl*>(m_pContent.get()); }

    std::vector<std::unique_ptr<CZEItemData>> m_items;
    int m_bKeepSelection = 0;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int HeightForColumns(int columns) const;
};
