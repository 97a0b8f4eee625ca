// SZEListRanges: the range bookkeeping of the list controls' multi-selection
// (CZEListCtrl, CZEObjListCtrl): index ranges with an anchor and an end
// (-1 none, -2 every item). It works on the control's own members by
// reference; the control marks its items, through unmark for the ranges
// this takes back. Lives for one call; UI thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "QFItemList.h"

// Widens range to take in other; nothing for a null other or one with a
// negative end; a range with a negative end becomes a copy of other.
void ZE_MergeIndexRange(int range[2], const int* other);

// Whether r holds index (its ends in either order).
bool ZE_RangeHolds(const CQFSelRange& r, int index);
// Whether any of ranges holds index.
bool ZE_RangesHold(CQFSelRangeList& ranges, int index);

struct SZEListRanges {
    CQFSelRangeList& ranges;
    int32_t& anchor;
    int32_t& end;
    // Clears the marks of the items low..high.
    std::function<void(int low, int high)> unmark;
    // A range begun by an extension takes in the current index too.
    bool seedCurrent;

    // What a selection request's flags do, for index (-1: none): 0, no
    // index or no items drop every range (drop, the control's way); 0x01 is
    // the control's (all); 0x08 alone extends; a pick (0x02, 0x04 or 0x10)
    // takes an index already held back with 0x10, else replaces everything
    // by it with 0x20, extends with 0x80 or adds it with 0x40. current and
    // hit are the current index and the request's item index (-1: none).
    // False when the flags ask for nothing.
    bool Apply(int flags, int index, bool noItems, int current, int hit, const std::function<void()>& drop,
               const std::function<void()>& all);
    // Takes index out of every range holding it: the range is unmarked and
    // split around index (the part after it first). The anchor and the end
    // move to the last range's last index when ranges remain.
    void RemoveIndex(int index);
    // Moves the end to target and makes the last range span the anchor (the
    // target when there is none, 0 for every item) to target, taking in the
    // current and the hit index. The old last range is unmarked; with no
    // range the anchor's starts it.
    void Extend(int target, int current, int hit);
};
