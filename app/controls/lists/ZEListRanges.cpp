/*
 * Turns a selection request, a flag word with an index, into edits of a list of index ranges.
 * Apply is the way in: it picks one branch, which calls back into the control, splits ranges
 * through RemoveIndex, moves the last range through Extend or adds a range itself. Ranges, anchor
 * and end are references to the caller's members, so each edit takes effect at once. Items are
 * only unmarked from here; the caller has to mark what the ranges hold afterwards.
 */
#include "ZEListRanges.h"

#include <algorithm>
#include <iterator>

namespace {

// Widens range to take in index (-1: none).
void Take(int range[2], int index)
{
    const int other[2] = {index, index};
    ZE_MergeIndexRange(range, other);
}

} // namespace

void ZE_MergeIndexRange(int range[2], const int* other)
{
    // An index of -1 arrives as {-1, -1} and changes nothing, so Extend can pass a missing current
    // or hit index without testing it.
    if (!other || other[0] < 0 || other[1] < 0)
        return;
    if (range[0] < 0 || range[1] < 0) {
        range[0] = other[0];
        range[1] = other[1];
        return;
    }
    if (std::min(other[0], other[1]) < range[0])
        range[0] = other[0];
    if (std::max(other[0], other[1]) > range[1])
        range[1] = other[1];
}

bool ZE_RangeHolds(const CQFSelRange& r, int index)
{
    return index >= std::min(r.first, r.last) && index <= std::max(r.first, r.last);
}

bool ZE_RangesHold(CQFSelRangeList& ranges, int index)
{
    return std::any_of(ranges.begin(), ranges.end(), [&](const auto& r) { return ZE_RangeHolds(*r, index); });
}

void SZEListRanges::RemoveIndex(int index)
{
    for (auto node = ranges.begin(); node != ranges.end();) {
        CQFSelRange& r = **node;
        if (!ZE_RangeHolds(r, index)) {
            ++node;
            continue;
        }
        const int low = std::min(r.first, r.last), high = std::max(r.first, r.last);
        unmark(low, high);
        // The part after the index first, so that the part before comes later.
        auto place = node;
        // Taking 5 out of {3, 8} inserts {6, 8} and then {3, 4} behind the old node, which is
        // erased last because place was reached by stepping on from it. The walk resumes behind
        // both pieces.
        if (index + 1 <= high) {
            ranges.InsertAfter(place, new CQFSelRange{index + 1, high});
            ++place;
        }
        if (low <= index - 1) {
            ranges.InsertAfter(place, new CQFSelRange{low, index - 1});
            ++place;
        }
        ++place;
        ranges.Erase(node);
        node = place;
    }
    if (!ranges.IsEmpty())
        anchor = end = (*std::prev(ranges.end()))->last;
}

void SZEListRanges::Extend(int target, int current, int hit)
{
    if (anchor == -1)
        anchor = target;
    else if (anchor == -2)
        anchor = 0;
    end = target;
    if (ranges.IsEmpty()) {
        int range[2] = {anchor, anchor};
        if (seedCurrent)
            Take(range, current);
        ranges.AddTail(new CQFSelRange{range[0], range[1]});
    }
    CQFSelRange& last = **std::prev(ranges.end());
    // Unmarked while the old ends are still known: if the range shrinks from {2, 8} to {2, 5},
    // items 6 to 8 would otherwise keep their marks.
    unmark(last.first, last.last);
    int range[2] = {std::min(anchor, target), std::max(anchor, target)};
    Take(range, current);
    Take(range, hit);
    last.first = range[0];
    last.last = range[1];
}

bool SZEListRanges::Apply(int flags, int index, bool noItems, int current, int hit, const std::function<void()>& drop,
                          const std::function<void()>& all)
{
    const bool pick = flags & (0x02 | 0x04 | 0x10);
    if (flags == 0 || index == -1 || noItems) {
        drop();
    } else if (flags == 0x01) {
        all();
    } else if ((flags & 0x08) && !pick) {
        Extend(index, current, hit);
    } else if (!pick) {
        return false;
    } else if ((flags & 0x10) && ZE_RangesHold(ranges, index)) {
        // With flags 0x54 a held index is taken out here, while one not held falls through to the
        // 0x40 branch and is added, so the request toggles.
        RemoveIndex(index);
    } else if (flags & 0x20) {
        drop();
        // Set after drop, because the control's drop may reset both to -1.
        anchor = end = index;
        int range[2] = {index, index};
        Take(range, hit);
        ranges.AddTail(new CQFSelRange{range[0], range[1]});
    } else if (flags & 0x80) {
        Extend(index, current, hit);
    } else if (flags & 0x40) {
        anchor = end = index;
        if (!ranges.Contains(index, index))
            ranges.AddTail(new CQFSelRange{index, index});
    } else {
        return false;
    }
    return true;
}
