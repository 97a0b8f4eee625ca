// CZEFieldList: the windowless list of time-placed fields inside a row
// window, the base of the effect row's transition list and of the clip row's
// trans-filter row. It owns its items (each a frame span, end exclusive, and
// its pixel span at the list's scale), scrolls with the row, hit-tests them
// (1 body, 4 in edge, 5 out edge), keeps a multiple selection as index
// ranges with an anchor (the list controls' range rules), tracks the hovered
// item and follows the press, hover and release of the pointer. The derived
// lists supply the scale, the content width, the drawing colours and the
// gestures' tracking. Owned by its row; UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "QFItemList.h"
#include "QFObject.h"
#include "ZEListCtrl.h"

class CZEFieldList;

// Item state bits.
inline constexpr uint8_t ZE_FIELD_SELECTED = 0x01, ZE_FIELD_HOVERED = 0x02, ZE_FIELD_MARKED = 0x04;
// List flags.
inline constexpr uint32_t ZE_FIELD_LOCKED = 0x01, ZE_FIELD_NO_UPDATE = 0x02, ZE_FIELD_QUIET = 0x08,
                          ZE_FIELD_PRESS_PENDING = 0x10, ZE_FIELD_SINGLE = 0x20;
// Hit codes.
inline constexpr int ZE_FIELD_HIT_BODY = 1, ZE_FIELD_HIT_IN = 4, ZE_FIELD_HIT_OUT = 5;

class CZEFieldItem : public CQFObject {
public:
    // left and right from start and end at the scale (nearest pixels); the
    // width.
    int UpdateGeometry(float pixelsPerFrame);
    // A new section (start, end exclusive) at the scale; the width.
    int SetSection(float pixelsPerFrame, int start, int end);
    // 0 none, 1 body, 4 in edge, 5 out edge for point against the item at
    // left (its area's top and bottom); bodyOnly while a press is tracked.
    int HitTest(int left, int top, int bottom, const ui::POINT& point, bool bodyOnly) const;
    int Width() const { return m_nRight - m_nLeft; }

    uint8_t m_nState = 0;
    int32_t m_nLeft = 0, m_nRight = 0;
    int32_t m_nStart = 0, m_nEnd = 0; // end exclusive
    void* m_pData = nullptr;          // the bound engine wrapper, not owned
};

// The item under a press or the pointer: index (-1 none), zone (hit code).
struct CZEFieldSelect {
    int32_t index = -1;
    int32_t zone = 0;
    CZEFieldItem* item = nullptr;
};

class CZEFieldList {
public:
    explicit CZEFieldList(ui::Wnd* owner = nullptr);
    virtual ~CZEFieldList();

    // --- Items ---
    int GetCount() const { return int(m_items.size()); }
    CZEFieldItem* GetItem(int index) const;
    // Clears the selection; -1 appends. The index used (-1 for null).
    int InsertItem(std::unique_ptr<CZEFieldItem> item, int index, bool relayout = false);
    // The item taken out (the caller owns it; unselected first); null out of
    // range.
    std::unique_ptr<CZEFieldItem> RemoveItem(int index, bool relayout = false);
    // Clears the selection and moves the item (to the end for -1 or past the
    // end); its geometry follows.
    void MoveItem(int from, int to);
    int FindItemByData(const void* data) const;
    // The first item whose exclusive end is beyond position (the count).
    int FindInsertIndex(int position) const;
    // The item's section moved by delta, clamped to 0 and the list's frame
    // range and to its neighbours at the new place; the insert index, or -1
    // (range (-1, -1)) when nothing is left.
    int FitMovedRange(int index, int delta, int range[2]) const;
    void RescaleItems();
    // Frame range and scale: the owner's (derived lists); the base's are
    // set by the owner.
    virtual float GetPixelsPerFrame() const { return m_fPixelsPerFrame; }
    virtual int GetFrameEnd() const { return m_nFrameEnd; }
    virtual int GetContentWidth() const { return m_nContentWidth; }
    // Non-zero while edges count as body (and tracking is refused).
    virtual bool EdgesOff() const { return false; }

    // --- Placement ---
    void SetArea(const ui::RECT& area) { m_rcArea = area; }
    const ui::RECT& GetArea() const { return m_rcArea; }
    void Relayout();
    // The change of the origin (0 when the position did not move).
    int Scroll(int position);
    int GetScroll() const { return m_nScroll; }
    ui::RECT GetItemRect(int index) const;

    // --- Selection ---
    // The list controls' flags: 0 or index -1 drops everything; 0x01 takes
    // the index out; 0x20 replaces, 0x40 adds, 0x80 and 0x08 extend from the
    // anchor; 0x10 takes a held index back. 0 when refused (locked).
    int SetSelection(const CZEFieldSelect& record, int flags, bool redraw);
    int SelectItem(int index, int flags, bool redraw);
    // Removes an item from the selection (-1: the current one); a selection
    // of several items is dropped whole. Whether there was a current item.
    int UnselectItem(int index);
    void ClearSelection(bool update);
    // Every item meeting the band's left and right; whether any was.
    int SelectInRect(const ui::RECT& band);
    int SelectAll();
    void SelectByData(const std::vector<const void*>& objects);
    // With more than one selected item every selected index, else the
    // current one; the count.
    int GetSelectedIndices(std::vector<int>& out) const;
    int GetSelectedCount() const;
    const CZEFieldSelect& GetCurrent() const { return m_current; }
    const CZEFieldSelect& GetHover() const { return m_hover; }
    // Whether the item holding frame is selected and starts before it.
    bool SelectedItemHolds(int frame) const;

    // --- Pointer ---
    int HitTest(const ui::POINT& point, CZEFieldSelect* out) const;
    // A press on the hit item (shift, ctrl: the keys; read from the
    // keyboard when readKeys). 1 when handled.
    int OnPress(bool force, const CZEFieldSelect& hit, bool readKeys, bool shift = false, bool ctrl = false);
    // The hit code under point; changed: whether the hover moved.
    int OnHover(const ui::POINT& point, bool* changed);
    int OnRelease(bool click, const ui::POINT& point);
    int ClearHover(bool update);

    // --- Options: key 1 locks, key 3 quiets; ApplyOptionsAndClear also
    // drops the selection for key 4 ---
    void ApplyOptions(const CQFEnableParam* options);
    void ApplyOptionsAndClear(const CQFEnableParam* options);

    uint32_t m_nFlags = 0;
    float m_fPixelsPerFrame = 1.0f;
    int32_t m_nFrameEnd = 0;
    int32_t m_nContentWidth = 0;

protected:
    void InvalidateItem(int index) const;
    void UpdateOwner() const;
    void UpdateFirstVisible();
    void MarkSelected();

    ui::Wnd* m_pOwner;
    ui::RECT m_rcArea{};
    std::vector<std::unique_ptr<CZEFieldItem>> m_items;
    int32_t m_nFirstVisible = -1;
    int32_t m_nOrigin = 0;
    int32_t m_nViewWidth = 0;
    int32_t m_nContent = 0; // the content width of the last layout (0 when it fits)
    int32_t m_nScroll = 0;
    int32_t m_nAnchor = -1;
    int32_t m_nLast = -1;
    CQFSelRangeList m_ranges;
    CZEFieldSelect m_current;
    CZEFieldSelect m_hover;
};
