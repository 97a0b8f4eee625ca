// CZEFieldList: a windowless list of items on a time axis inside an owner
// window: the base of the effect row's transition list and of the clip row's
// trans-filter row. Items stand in frame order without overlap, each with a
// frame span (end exclusive), its pixel span and a state byte; the list keeps
// the selected index ranges. This is the list at its least: the transition
// and trans-filter rows bring their items, drawing and drags with them.
// Owned by its row; UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "QFObject.h"
#include "ZEListCtrl.h"

class CZEFieldList;

// Item state bits.
inline constexpr uint8_t ZE_FIELD_SELECTED = 0x01, ZE_FIELD_HOVERED = 0x02, ZE_FIELD_MARKED = 0x04;
// List flags.
inline constexpr uint32_t ZE_FIELD_NO_SELECTION = 0x01, ZE_FIELD_QUIET = 0x08, ZE_FIELD_NOTICE_HELD = 0x10;

class CZEFieldItem : public CQFObject {
public:
    uint8_t m_nState = 0;
    int32_t m_nX0 = 0, m_nX1 = 0;
    int32_t m_nStart = 0, m_nEnd = 0; // end exclusive
    CZEFieldList* m_pList = nullptr;
    void* m_pData = nullptr; // the bound engine wrapper, not owned
};

class CZEFieldList {
public:
    virtual ~CZEFieldList() = default;

    int GetCount() const { return int(m_items.size()); }
    CZEFieldItem* GetItem(int index) const;
    // -1 appends; the index used.
    int InsertItem(std::unique_ptr<CZEFieldItem> item, int index);
    // The item taken out (the caller owns it); null out of range.
    std::unique_ptr<CZEFieldItem> RemoveItem(int index);
    // The first item whose exclusive end is beyond position (the count when
    // none).
    int FindInsertIndex(int position) const;
    // Selects index (ZE_FIELD_SELECTED); flags 0x04 adds to the selection,
    // otherwise it replaces it.
    void SelectItem(int index, int flags);
    // Removes an item from the selection (-1: the current one); a
    // selection of several items is cleared whole.
    void UnselectItem(int index);
    void ClearSelection(bool update);
    // Appends the selected indices in ascending order; the count.
    int GetSelectedIndices(std::vector<int>& out) const;
    int GetSelectedCount() const;
    // Whether the item holding frame is selected and starts before it.
    bool SelectedItemHolds(int frame) const;
    // Key 1 switches the selection off, key 3 holds the notices, key 4
    // drops the selection.
    void ApplyOptions(const CQFEnableParam* options);

    uint32_t m_nFlags = 0;
    int32_t m_nCurrent = -1;
    int32_t m_nOffsetX = 0;

protected:
    std::vector<std::unique_ptr<CZEFieldItem>> m_items;
};
