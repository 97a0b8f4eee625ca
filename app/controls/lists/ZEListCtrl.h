// CZEListCtrl: the program's owner-drawn list window. A vertical (or
// horizontal) run of items of varying extent, each drawing itself and
// answering its own hit tests; a selection kept as index ranges with an
// anchor and an end; a hover item with the mouse captured while the pointer
// is over the list (or over a layered window above it); the kit's window
// scroll bars; and notices to the parent: ZE_CTRL_NOTIFY 26 (kind 1) after a
// selection change, 4 for a press on nothing, 11 for a double-click, and a
// deferred context-menu command to itself. Derived lists add their items,
// drawing and commands. The list owns its items; a removed item goes to the
// caller. UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "QFItemList.h"
#include "QFListWnd.h"
#include "QFObject.h"
#include "ZEInternalScrollBarWrapperWnd.h"
#include "ZEListRanges.h"
#include "ZEScrollImpl.h"

class CZEListCtrl;

// Item flags.
inline constexpr uint8_t ZE_LIST_ITEM_SELECTED = 0x1, ZE_LIST_ITEM_HOVERED = 0x2;
// List state flags.
inline constexpr uint8_t ZE_LIST_LOCKED = 0x1, ZE_LIST_NO_REDRAW = 0x2, ZE_LIST_QUIET = 0x4;

class CZEListItem : public CQFObject {
public:
    explicit CZEListItem(int extent = 0, void* userData = nullptr) : m_nExtent(extent), m_pUserData(userData) {}
    ~CZEListItem() override { m_pUserData = nullptr; }

    // The part under point (0: a miss). The running rectangle enters with its
    // leading edge at the item's start and leaves moved on by the extent.
    // The base answers 1 anywhere on the item.
    virtual int HitTest(ui::RECT& running, const ui::POINT& point);
    // Draws into the item's rectangle and moves the running rectangle on.
    // The base only moves it.
    virtual void Draw(gdi::Dc* dc, ui::RECT& running);

    // The item's rectangle from the running one, which is moved on.
    ui::RECT TakeRect(ui::RECT& running) const;

    uint8_t m_nFlags = 0;
    int32_t m_nExtent;
    void* m_pUserData;             // not owned
    CZEListCtrl* m_pList = nullptr; // set on insertion
};

struct CZEItemSelect {
    int32_t index = -1;
    int32_t part = 0;
    CZEListItem* item = nullptr;
    // Invalidates (with erase) list's GetItemRect of the index when an item
    // is held.
    void InvalidateItem(CZEListCtrl* list) const;
};
struct CZEItemTrack : CZEItemSelect {};

// Keyed integer switches handed to the list: key 1 locks the selection, 3
// silences the notices, 4 drops the selection.
struct SQF_ENABLE_VALUE {
    int32_t key;
    int32_t value;
};
class CQFEnableParam {
public:
    std::vector<SQF_ENABLE_VALUE> m_values;
    // The first entry of key, null when absent.
    const SQF_ENABLE_VALUE* FindValue(int key) const;
    // A key occurs once: a present one takes the value, a new one is
    // appended.
    void SetValue(int key, int value);
    // Removes the key's entry (the later ones move up); nothing when absent.
    void RemoveValue(int key);
};

class CZEListCtrl : public TZEInternalScrollBarWrapperWnd<CQFListWnd> {
public:
    // orientation 1: horizontal, any other value vertical.
    CZEListCtrl(int orientation, bool scrollBars);
    ~CZEListCtrl() override;

    // A visible child of the "CZELISTCTRL" class; item size and line steps
    // become itemSize. 0 when the window is not made.
    int Create(ui::SIZE itemSize, const ui::RECT& rect, ui::Wnd* parent, ui::UINT id);
    int Create(ui::SIZE itemSize, ui::Wnd* parent);

    // Clears the selection first; -1 appends. Answers the index used.
    int InsertItem(CZEListItem* item, int index = -1, bool relayout = true);
    // The item handed back (not deleted); null out of range.
    CZEListItem* RemoveItemAt(int index, bool relayout = true);
    CZEListItem* GetItem(int index) const;
    void* GetItemData(int index) const;
    int GetItemCount() const { return int(m_items.size()); }
    int GetItemTop(int index) const;
    int SelectItem(int index, int flags, bool redraw);
    bool SetSelection(const CZEItemSelect* target, int flags, bool redraw);
    void DropSelection(int index, bool update);
    int GetSelectedIndices(std::vector<int>& out);
    void SetRedraw(bool on);
    // The first index the pointer would hit, scroll offset and so on.
    void UpdateFirstVisible();

    virtual void ApplyEnableParam(const CQFEnableParam* param);
    virtual void SetEnableParam(const CQFEnableParam* param);
    virtual void OnHoverChanged(int part, ui::POINT point);
    virtual void ClearSelection(bool update);
    virtual void GetItemRect(ui::RECT* out, int index);
    virtual void RecalcLayout();
    virtual void ScrollToPos(int pos);
    virtual void ScrollBy(int delta);
    virtual void DrawItems(gdi::Dc* dc, const ui::POINT* offset);
    virtual void DrawBackground(gdi::Dc* dc, const ui::POINT* offset);
    virtual int EnsureVisible(const ui::RECT* rect);
    virtual int GetContentLength() const { return m_nContentLength; }
    virtual int UpdateViewRect();
    virtual void OnContextMenu(ui::POINT point);
    virtual int HitTest(const ui::POINT& point, CZEItemSelect* out);
    virtual void ReleaseAll();
    virtual void OnButtonDown(ui::POINT point);
    virtual void OnButtonUp(bool left, ui::POINT point);
    virtual void TrackHover(ui::POINT point);
    virtual int DropHover(bool update);

    ui::LRESULT OnDeferredCommand(ui::WPARAM code, ui::LPARAM argument) override;

    bool IsHorizontal() const { return m_nOrientation == 1; }
    // The ranges in list order, as {first, last} pairs.
    std::vector<std::pair<int, int>> GetRanges() const;

    uint8_t m_nState = 0;
    int32_t m_nScrollOffset = 0;
    int32_t m_nViewLength = 0;
    int32_t m_nContentLength = 0;
    int32_t m_nFirstVisible = -1;
    ui::SIZE m_itemSize{0, 0};
    CZEScrollImpl m_scroll;
    ui::RECT m_rcView{};
    CZEItemSelect m_current;
    CZEItemTrack m_hover;
    CZEItemSelect m_last;
    int32_t m_nAnchor = -1;
    int32_t m_nEnd = -1;
    std::unique_ptr<CQFSelRangeList> m_pRanges;
    int32_t m_nOrientation;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // The client rectangle moved by offset (none: as it is), where
    // DrawBackground paints.
    ui::RECT BackgroundRect(const ui::POINT* offset) const;

private:
    void Paint();
    void MarkRange(int first, int last, bool selected, bool redraw);
    void DropRanges(bool redraw);
    // The multi-selection's ranges; what they take back is unmarked and redrawn.
    SZEListRanges Ranges();
    int64_t SelectedCount() const;
    void SuspendRedraw();
    void ResumeRedraw();
    void InvalidateIndex(int index);
    bool IsOverListOrLayered(ui::POINT client) const;

    std::vector<std::unique_ptr<CZEListItem>> m_items;
};
