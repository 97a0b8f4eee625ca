// CQFItemList: the model behind an owner-drawn strip of items side by side
// along the horizontal axis of a list window: it owns the items, keeps the
// top index, view rectangle and scroll offset, and the multiple selection as
// index ranges (CQFSelRangeList, which the list controls also use). It draws
// into and invalidates its owner window (none: nothing is redrawn). UI thread.
#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "QFArray.h"
#include "ui/UiTypes.h"

namespace gdi {
class Dc;
}

class CQFListWnd;
class CQFItemList;

class CQFListItem {
public:
    enum : uint8_t { FLAG_SELECTED = 0x01, FLAG_HOT = 0x02 };
    virtual ~CQFListItem() = default;
    // The item's extent {left, right} in item coordinates.
    virtual void GetRange(int& left, int& right) const = 0;
    virtual int GetPos() const
    {
        int left = 0, right = 0;
        GetRange(left, right);
        return left;
    }
    // The hit code of point in rect: 0 none, 1 the item, 4 and 5 its two
    // secondary zones. The base: rect's right becomes left + the item's
    // width, and 1 when the point lies inside.
    virtual int HitTest(ui::RECT rect, ui::POINT point, int state) const;
    virtual void Draw(gdi::Dc* dc, const ui::RECT& rect) const
    {
        (void)dc;
        (void)rect;
    }

    uint8_t m_nFlags = 0;
};

struct CQFSelRange {
    int first = -1;
    int last = -1;
};

// Index ranges of a selection; each range owned. Appending or inserting
// clears the normalised flag.
class CQFSelRangeList {
public:
    using Node = std::list<std::unique_ptr<CQFSelRange>>::iterator;

    // Null ranges are ignored.
    void AddTail(CQFSelRange* range);
    // After node (end(): appends).
    void InsertAfter(Node node, CQFSelRange* range);
    // Sorts by first index when needed; sets the normalised flag.
    void Normalize();
    // Appends every index of every range (normalised first); answers how many.
    int ToIndexArray(CVXArray<int>& indexes);
    void RemoveAll() { m_ranges.clear(); }
    // Removes node's range; answers the next node.
    Node Erase(Node node) { return m_ranges.erase(node); }
    int GetCount() const { return int(m_ranges.size()); }
    bool IsEmpty() const { return m_ranges.empty(); }
    Node begin() { return m_ranges.begin(); }
    Node end() { return m_ranges.end(); }
    bool Contains(int first, int last) const;
    // The number of indexes all ranges hold.
    int64_t CountIndexes() const;
    bool IsNormalized() const { return m_nFlags & 1; }

private:
    std::list<std::unique_ptr<CQFSelRange>> m_ranges;
    int m_nFlags = 0;
};

// An item named during selection or tracking: index (-1 none), hit state, item.
struct CQFItemSelect {
    int index = -1;
    int state = 0;
    CQFListItem* item = nullptr;
    void Reset(CQFItemList* list);
};
using CQFItemTrack = CQFItemSelect;

class CQFItemList {
public:
    enum : uint8_t { FLAG_NO_UPDATE = 0x02, FLAG_NO_NOTIFY = 0x08 };
    enum : int { ALL_ITEMS = -2 };

    explicit CQFItemList(CQFListWnd* owner = nullptr) : m_pOwner(owner) {}
    virtual ~CQFItemList() { RemoveAll(); }

    // Clears the selection, then inserts (appends for -1 or past the end);
    // answers the index, -1 for a null item.
    int InsertItem(int index, CQFListItem* item, bool select, bool redraw);
    void RemoveAll();
    int SelectItem(int index, bool redraw);
    // Selection flags: 0x01 all, 0x02/0x04 set, 0x08/0x80 extend from the
    // anchor, 0x10 toggle, 0x20 replace, 0x40 add; 0 clears. Answers 1 when
    // something changed.
    int SetSelection(const CQFItemSelect& record, int flags, bool redraw);
    // The item at index goes away (-1: everything changes).
    int AdjustSelectionOnChange(int index);
    void UpdateTopIndex();
    void RedrawItem(int index);
    ui::RECT GetItemRect(int index) const;
    virtual int EnsureVisible(const ui::RECT& rect)
    {
        (void)rect;
        return 1;
    }
    int GetCount() const { return m_items.GetCount(); }

    // Called after a mouse-down hit with the point; nothing in the base.
    virtual void OnTrackHit(ui::POINT point) { (void)point; }
    // Draws from the top index until an item starts beyond the view.
    virtual void DrawItems(gdi::Dc* dc);
    // The owner window's first list query (its scroll range); 0 without one.
    virtual int QueryOwner(int which);
    virtual int IsZoneTracking() const { return 0; }
    virtual void GetMargins(int& top, int& bottom) const
    {
        top = 0;
        bottom = 0;
    }
    // The item under point inside the view; 0 outside it or for no item.
    virtual int HitTest(ui::POINT point, CQFItemSelect& out);
    // While an item is tracked: its state, after the zone feedback.
    virtual int HitTestTracking(ui::POINT point, CQFItemSelect& out);
    virtual void OnTrackZone4(ui::POINT) {}
    virtual void OnTrackZone5(ui::POINT) {}
    virtual void OnTrackOther(ui::POINT) {}
    // The owner's client rectangle less the margins; answers the top margin.
    virtual int UpdateViewRect();

    // Moves the hot bit to the item under point; changed tells whether it
    // moved. Answers the hit code.
    int UpdateHot(ui::POINT point, bool& changed);
    // A press: the hot item follows, OnTrackHit runs, and a press on the
    // current item brings the caret into view. Answers the hit code.
    int TrackMouseDown(ui::POINT point);
    // Tells the owner's parent of a click on no item (ZE_CTRL_NOTIFY code 4).
    void NotifyOwnerParent();

    uint8_t m_nFlags = 0;
    CQFListWnd* m_pOwner;
    CQFTPtrArray<CQFListItem*> m_items;
    int m_nTopIndex = -1;
    ui::RECT m_rcView {};
    int m_nOffset = 0;
    CQFSelRangeList m_selection;
    int m_nAnchor = -1;
    int m_nLast = -1;
    CQFItemSelect m_current;
    CQFItemSelect m_hot;
    CQFItemSelect m_caret;

private:
    void MarkRange(const CQFSelRange& range, bool selected, bool redraw);
    void ClearRanges(bool redraw);
    void InvalidateItem(int index);
    CQFItemSelect RecordOf(int index);
};
