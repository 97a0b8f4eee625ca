// CZEObjListCtrl: the thumbnail grid of the content panels. Library objects
// are shown as tiles (or rows in view mode 0) in as many columns as fit the
// width, with a vertical scroll bar, hover highlight and animated thumbnails,
// badges in the tile corners and a notice when the list is empty. The
// selection is kept as index ranges; releases on the current tile send
// ZE_CTRL_NOTIFY 4 (body), 19, 20, 21 (badges) to the parent, and a kind-1
// list posts 11 for a double-click. Owners refill the list under its lock;
// mouse moves and wheel turns only try it and are dropped while it is held
// elsewhere. The list owns its tiles, never the objects; UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "QFItemList.h"
#include "ZEInternalScrollBarWrapperWnd.h"
#include "ZEListRanges.h"
#include "ZEObjItem.h"
#include "ZEScrollImpl.h"
#include "ZEWnd.h"

// Flags of CZEObjListCtrl::m_nFlags.
inline constexpr uint16_t ZE_OBJ_NO_REDRAW = 0x2, ZE_OBJ_KEEP_RANGES = 0x4, ZE_OBJ_DBLCLK_ARMED = 0x8,
                          ZE_OBJ_SINGLE = 0x20, ZE_OBJ_BADGE3_HIDDEN = 0x40, ZE_OBJ_PRESS_WAITS = 0x80,
                          ZE_OBJ_LEAVE_TIMER = 0x100;
// Badge flags.
inline constexpr uint8_t ZE_OBJ_BADGE1 = 0x1, ZE_OBJ_BADGE2 = 0x2, ZE_OBJ_BADGE3 = 0x4;

// The hover tip's top-left for a screen point: 10 right and 20 below it, or
// 10 left of it (minus the tip's width) when the tip would pass the
// monitor's right edge, and its height + 10 above it when it would pass the
// monitor's bottom (10 and 20 scaled).
ui::POINT ZE_PlaceHoverTip(ui::POINT point, ui::SIZE tip, const ui::RECT& monitor);

class CZEObjListCtrl : public TZEInternalScrollBarWrapperWnd<CZEWnd> {
public:
    CZEObjListCtrl(int kind, bool scrollBars);
    ~CZEObjListCtrl() override;

    virtual bool Create(uint32_t style, const ui::RECT& rect, ui::Wnd* parent, ui::UINT id);
    // Kind-8 lists ask it whether badge 3 applies to an object (0: it does).
    virtual int QueryObjectState(CZEItemData* data);
    virtual void DrawEmptyNotice(gdi::Dc* dc, const ui::RECT& rect);
    // Notice styles 1 and 4; nothing in the base.
    virtual void DrawCustomNotice(gdi::Dc* dc, const ui::RECT& rect);
    virtual void OnResize(int cx, int cy);
    virtual void DrawItems(gdi::Dc* dc);
    virtual void OnSelectionChanged() {}
    virtual void OnSelectedItemPressed() {}
    virtual void ScrollBy(int delta);
    virtual void DropSelection(int index, bool releaseRanges);
    virtual void SetViewMode(int mode);
    // The path of an object's animated thumbnail; empty (none) in the base.
    virtual std::u16string GetAnimatedImagePath(CZEItemData* data);
    // A hidden pop-up window showing the item, sized to its content; null in
    // the base, where no pop-up kind is bound yet.
    virtual std::unique_ptr<ui::Wnd> MakeTipWindow(CZEObjItem* item);
    // The hover tip follows the hovered index (-1: hidden); shown only while
    // the program's main window is the active one.
    void UpdateTip(int index, ui::POINT screen);
    void HideTip();
    ui::Wnd* GetTipWindow() const { return m_pTip.get(); }

    // Adds nothing for null data; answers -1 in every case.
    int AddItem(CZEItemData* data, bool relayout);
    int InsertItem(CZEObjItem* item, int index);
    bool RemoveItemAt(int index);
    void DeleteAllItems();
    int IndexOfData(const CZEItemData* data) const;
    int GetItemCount() const { return int(m_items.size()); }
    CZEObjItem* GetItem(int index) const;
    int SelectItem(int index, int flags, bool redraw);
    bool SetSelection(const CZEObjSelect* target, int flags, bool redraw);
    int GetSelectedIndices(std::vector<int>& out);
    void SetEmptyNotice(int imageId, const std::u16string& title, const std::u16string& text, uint8_t style);
    void ChangeViewMode(int mode, bool relayout, bool redraw);
    // Columns fixed at columns (0: as many as fit the width); the tiles
    // then share the width.
    void SetColumnCount(int columns);
    void UpdateLayout(bool redraw);
    void RecalcLayout();
    void UpdateContentHeight();
    void UpdateColumnCount();
    void UpdateFirstVisible();
    ui::RECT GetItemRect(int index) const;
    int HitTest(ui::POINT point, CZEObjSelect* out);
    void UpdateClientRect();
    // The ranges in list order.
    std::vector<std::pair<int, int>> GetRanges() const;
    std::recursive_mutex& GetLock() { return m_lock; }

    int32_t m_nKind;
    uint16_t m_nFlags = 0;
    uint8_t m_nBadges = 0;
    ui::RECT m_rcClient{};
    gdi::HFONT m_hCaptionFont = nullptr;
    CZEObjTrack m_hover;
    CZEObjSelect m_current;
    CZEObjSelect m_last;
    int32_t m_nFirstVisible = -1;
    int32_t m_nTopOffset = 0;
    int32_t m_nLeftMargin = 0;
    ui::SIZE m_gap{0, 0};
    ui::SIZE m_itemSize{0, 0};
    ui::RECT m_rcThumb{}, m_rcBadge1{}, m_rcBadge2{}, m_rcCaption{}, m_rcBadge3{};
    int32_t m_nMargin = 0;
    CZEScrollImpl m_scroll;
    int64_t m_nNoticeEnabled = 0;
    int32_t m_nNoticeImage = 2577;
    std::u16string m_strNoticeTitle, m_strNoticeText;
    uint8_t m_nNoticeStyle = 0;
    gdi::COLORREF m_clrBack = 0x222222;
    int32_t m_nViewMode = 2;
    int32_t m_nColumns = 3;
    int32_t m_nFixedColumns = 0;
    std::unique_ptr<CQFSelRangeList> m_pRanges;
    int32_t m_nAnchor = -1, m_nEnd = -1;
    int32_t m_nAnimFrame = 0;
    int32_t m_nMarginSwitch = 1;
    int32_t m_nBadge2Variant = 0;
    ui::SIZE m_lastSize{0, 0};
    // The pressed tile's index and part while the button is down.
    int32_t m_nPressedIndex = -1, m_nPressedPart = 0;
    int32_t m_nTipIndex = -1;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void ApplyKind();
    void ApplyItemGeometry(ui::SIZE thumb, ui::SIZE badge, int captionHeight);
    void FitTilesToColumns(ui::SIZE& thumb);
    void Paint();
    void PublishItems();
    void EnsureVisible(const ui::RECT& rect);
    int64_t SelectedCount() const;
    bool InRanges(int index) const;
    void MarkRange(int first, int last, bool selected);
    void ReleaseRanges(bool unmark);
    // The multi-selection's ranges; what they take back is unmarked.
    SZEListRanges Ranges();
    void DropHover(bool update);
    void OnLButtonDown(ui::WPARAM keys, ui::POINT point);
    void OnLButtonUp(ui::POINT point);
    void OnMouseMove(ui::WPARAM keys, ui::POINT point);

    std::vector<std::unique_ptr<CZEObjItem>> m_items;
    std::recursive_mutex m_lock;
    std::unique_ptr<ui::Wnd> m_pTip;
};
