/*
 * Places items side by side, finds the one under a point and keeps the selection twice: as index
 * ranges and as a flag bit on the items. SetSelection unmarks the ranges it changes, rewrites the
 * list, marks what is left, then takes the current item from m_nAnchor and the caret from m_nLast.
 * Mouse input passes through TrackMouseDown and UpdateHot, which move the hot item. Ranges and
 * records hold plain indexes and unowned item pointers, so they have to be dropped or shifted when
 * items change. Drawing and hit testing start at m_nTopIndex and rely on left-to-right order.
 */
#include "QFItemList.h"

#include <algorithm>

#include "QFListWnd.h"
#include "ZENotify.h"
#include "ui/MessageLoop.h"

namespace {

// Widens range to include [first, last]; nothing for a missing or negative other.
void Widen(CQFSelRange& range, int first, int last)
{
    if (first < 0 || last < 0)
        return;
    if (range.first < 0 || range.last < 0) {
        range.first = first;
        range.last = last;
        return;
    }
    range.first = std::min(range.first, first);
    range.last = std::max(range.last, last);
}

} // namespace

void CQFSelRangeList::AddTail(CQFSelRange* range)
{
    if (!range)
        return;
    m_ranges.emplace_back(range);
    m_nFlags &= ~1;
}

void CQFSelRangeList::InsertAfter(Node node, CQFSelRange* range)
{
    if (!range)
        return;
    if (node == m_ranges.end())
        m_ranges.emplace_back(range);
    else
        m_ranges.emplace(std::next(node), range);
    // The new range may break the order by first index, so the next Normalize has to sort again.
    m_nFlags &= ~1;
}

void CQFSelRangeList::Normalize()
{
    // Sorting does not merge: overlapping ranges stay separate entries.
    if (m_ranges.size() > 1 && !IsNormalized())
        m_ranges.sort([](const auto& a, const auto& b) { return a->first < b->first; });
    m_nFlags |= 1;
}

int CQFSelRangeList::ToIndexArray(CVXArray<int>& indexes)
{
    if (m_ranges.empty())
        return 0;
    Normalize();
    int added = 0;
    for (const auto& range : m_ranges) {
        // The ends may be stored in either order. An index held by two ranges is appended twice:
        // {0, 2} and {2, 3} give 0, 1, 2, 2, 3 and the answer 5.
        for (int i = std::min(range->first, range->last); i <= std::max(range->first, range->last); ++i) {
            indexes.Add(i);
            ++added;
        }
    }
    return added;
}

bool CQFSelRangeList::Contains(int first, int last) const
{
    return std::any_of(m_ranges.begin(), m_ranges.end(),
                       [&](const auto& r) { return r->first == first && r->last == last; });
}

int64_t CQFSelRangeList::CountIndexes() const
{
    int64_t count = 0;
    for (const auto& r : m_ranges)
        count += int64_t(std::max(r->first, r->last)) - std::min(r->first, r->last) + 1;
    return count;
}

void CQFItemSelect::Reset(CQFItemList* list)
{
    // The item is written to here, so the record must be reset while its item still exists.
    if (item) {
        item->m_nFlags &= ~CQFListItem::FLAG_SELECTED;
        if (list)
            list->RedrawItem(index);
    }
    index = -1;
    state = 0;
    item = nullptr;
}

ui::RECT CQFItemList::GetItemRect(int index) const
{
    if (index < 0 || index >= m_items.GetCount())
        return {};
    int left = 0, right = 0;
    m_items[index]->GetRange(left, right);
    // Item coordinates are shifted by the view's left edge and the scroll offset: with left 0 and
    // offset -30, an item at 50 to 80 lies at 20 to 50. The height is that of the whole view.
    return {m_rcView.left + m_nOffset + left, m_rcView.top, m_rcView.left + m_nOffset + right, m_rcView.bottom};
}

void CQFItemList::InvalidateItem(int index)
{
    if (!m_pOwner || index < 0 || index >= m_items.GetCount())
        return;
    const ui::RECT rect = GetItemRect(index);
    m_pOwner->InvalidateRect(&rect);
}

void CQFItemList::RedrawItem(int index)
{
    if (!m_pOwner || index < 0 || index >= m_items.GetCount())
        return;
    InvalidateItem(index);
    m_pOwner->UpdateWindow();
}

void CQFItemList::MarkRange(const CQFSelRange& range, bool selected, bool redraw)
{
    // Clamped to the items that exist, so a range reaching outside the list is harmless: {-1, 3}
    // touches 0 to 3, and an empty list gives an upper end of -1 and no pass.
    const int from = std::max(0, std::min(range.first, range.last));
    const int to = std::min(std::max(range.first, range.last), m_items.GetCount() - 1);
    if (std::min(range.first, range.last) < 0 && std::max(range.first, range.last) < 0)
        return;
    for (int i = from; i <= to; ++i) {
        if (selected)
            m_items[i]->m_nFlags |= CQFListItem::FLAG_SELECTED;
        else
            m_items[i]->m_nFlags &= ~CQFListItem::FLAG_SELECTED;
        if (redraw)
            InvalidateItem(i);
    }
}

void CQFItemList::ClearRanges(bool redraw)
{
    // The flags must go before the ranges do, since the ranges are what tells which items were
    // marked.
    for (auto& range : m_selection)
        MarkRange(*range, false, redraw);
    m_selection.RemoveAll();
}

CQFItemSelect CQFItemList::RecordOf(int index)
{
    CQFItemSelect record;
    // ALL_ITEMS is represented by the first item; an index outside the list leaves the record
    // empty (-1, null).
    if (index == ALL_ITEMS)
        index = m_items.IsEmpty() ? -1 : 0;
    if (index >= 0 && index < m_items.GetCount()) {
        record.index = index;
        record.item = m_items[index];
    }
    return record;
}

int CQFItemList::SetSelection(const CQFItemSelect& given, int flags, bool redraw)
{
    CQFItemSelect record = given;
    // Flags made up only of the modifiers 0x20, 0x40 and 0x80 name no action, so repeating the
    // last index with them changes nothing.
    if (record.index == m_nLast && flags != 0 && !(flags & 0x1F))
        return 0;
    if (record.index == ALL_ITEMS)
        record.index = 0;
    // With no items each request becomes a clear, so the select-all branch cannot build a range
    // {0, -1}.
    if (m_items.IsEmpty())
        flags = 0;
    const int count = m_items.GetCount();
    const int index = record.index;
    // The record's item is looked up by pointer as well; if it now sits at another index, the new
    // range is widened to cover both places.
    const int recordItem = record.item ? m_items.GetIndex(record.item) : -1;
    const CQFItemSelect previous = m_current;

    // Moves the free end of the last range while the anchor stays. With anchor 2 and range {2, 5},
    // extending to 0 unmarks 2 to 5 and stores {0, 2}; the loop at the end of SetSelection then
    // marks 0 to 2.
    auto extend = [&] {
        if (m_nAnchor == -1)
            m_nAnchor = index;
        const int anchor = m_nAnchor == ALL_ITEMS ? 0 : m_nAnchor;
        m_nLast = index;
        if (m_selection.IsEmpty()) {
            auto* range = new CQFSelRange {anchor, anchor};
            Widen(*range, m_current.index, m_current.index);
            m_selection.AddTail(range);
        }
        CQFSelRange& final = **std::prev(m_selection.end());
        // Must run before the range is overwritten, or items that drop out of it would keep their
        // selected flag.
        MarkRange(final, false, redraw);
        final = {std::min(anchor, index), std::max(anchor, index)};
        Widen(final, m_current.index, m_current.index);
        Widen(final, recordItem, recordItem);
    };

    if (flags & 0x01) {
        // An existing anchor survives select-all, so the current item stays at it; without one the
        // current item becomes item 0. The caret goes to the last item.
        if (m_nAnchor == -1)
            m_nAnchor = ALL_ITEMS;
        m_nLast = ALL_ITEMS;
        ClearRanges(redraw);
        m_selection.AddTail(new CQFSelRange {0, count - 1});
    } else if (flags == 0 || index == -1) {
        m_nAnchor = m_nLast = -1;
        // Also reached for index -1 with other flags, but select-all is tested earlier and so
        // needs no valid index.
        ClearRanges(redraw);
    } else if (flags & (0x02 | 0x04 | 0x10)) {
        bool inside = false;
        if (flags & 0x10) {
            // 0x10 only removes. For an index outside the ranges, one of the modifiers below has
            // to say what happens: 0x50 adds the item, while 0x10 alone answers 0.
            for (auto& r : m_selection)
                inside = inside || (index >= std::min(r->first, r->last) && index <= std::max(r->first, r->last));
        }
        if (inside) {
            m_nAnchor = m_nLast = -1;
            // Cuts the index out of each range that holds it: {2, 6} at index 4 leaves {2, 3} and
            // {5, 6}, and {4, 4} disappears.
            for (auto it = m_selection.begin(); it != m_selection.end();) {
                const CQFSelRange range = **it;
                const int lo = std::min(range.first, range.last), hi = std::max(range.first, range.last);
                if (index < lo || index > hi) {
                    ++it;
                    continue;
                }
                MarkRange(range, false, redraw);
                // The upper part goes in first, because the lower part is then inserted directly
                // after the same node and ends up before it.
                if (index + 1 <= hi)
                    m_selection.InsertAfter(it, new CQFSelRange {index + 1, hi});
                if (lo <= index - 1)
                    m_selection.InsertAfter(it, new CQFSelRange {lo, index - 1});
                it = m_selection.Erase(it); // its parts follow it and do not hold the index
            }
            // The anchor moves to the end of the last remaining range, index 6 in the example
            // above. With no range left it stays -1, and both the current item and the caret
            // become empty.
            if (!m_selection.IsEmpty())
                m_nAnchor = m_nLast = (*std::prev(m_selection.end()))->last;
        } else if (flags & 0x20) {
            ClearRanges(redraw);
            m_nAnchor = m_nLast = index;
            CQFSelRange range {index, index};
            Widen(range, recordItem, recordItem);
            if (!m_selection.Contains(range.first, range.last))
                m_selection.AddTail(new CQFSelRange(range));
        } else if (flags & 0x80) {
            extend();
        } else if (flags & 0x40) {
            m_nAnchor = m_nLast = index;
            CQFSelRange range {index, index};
            Widen(range, recordItem, recordItem);
            // Only an identical range counts as a duplicate; {3, 3} is still added beside {2, 5}.
            if (m_selection.Contains(range.first, range.last))
                return 0;
            m_selection.AddTail(new CQFSelRange(range));
        } else {
            return 0;
        }
    } else if (flags & 0x08) {
        extend();
    } else {
        return 0;
    }

    // RecordOf gives state 0, so a tracking state held in m_current ends with the selection
    // change.
    m_current = RecordOf(m_nAnchor);
    m_caret = RecordOf(m_nLast == ALL_ITEMS ? count - 1 : m_nLast == -1 ? m_nAnchor : m_nLast);
    if (redraw && previous.item && previous.index >= 0 && previous.index < count &&
        !(m_items[previous.index]->m_nFlags & CQFListItem::FLAG_SELECTED))
        InvalidateItem(previous.index);
    // All ranges are marked again, not just the new one, since unmarking one range also clears
    // items it shares with another.
    for (auto& range : m_selection)
        MarkRange(*range, true, redraw);
    if (redraw && m_pOwner && !(m_nFlags & FLAG_NO_UPDATE))
        m_pOwner->UpdateWindow();
    return 1;
}

int CQFItemList::InsertItem(int index, CQFListItem* item, bool select, bool redraw)
{
    if (!item)
        return -1;
    // Has to come before the insertion: the ranges' indexes still match the items here, so the
    // right flags are cleared.
    AdjustSelectionOnChange(-1);
    if (index < 0 || index >= m_items.GetCount()) {
        index = m_items.Add(item);
    } else {
        m_items.Insert(index, item);
        if (m_current.index >= index)
            m_current = CQFItemSelect();
    }
    // -1 stands for an empty list and makes DrawItems and HitTest do nothing, so the first item
    // must set it to 0.
    if (m_nTopIndex == -1)
        m_nTopIndex = 0;
    if (select)
        SelectItem(index, redraw);
    else if (redraw)
        RedrawItem(index);
    return index;
}

void CQFItemList::RemoveAll()
{
    m_selection.RemoveAll();
    m_items.RemoveAll();
    // These records point at items the array has just released, so none may outlive them.
    m_current = m_hot = m_caret = CQFItemSelect();
    m_nAnchor = m_nLast = -1;
    m_nTopIndex = -1;
}

int CQFItemList::SelectItem(int index, bool redraw)
{
    if (index < 0 || index >= m_items.GetCount())
        return 0;
    // 0x22 joins set (0x02) and replace (0x20), which leaves this item as the only selection.
    SetSelection(RecordOf(index), 0x22, redraw);
    return redraw ? EnsureVisible(GetItemRect(index)) : 1;
}

int CQFItemList::AdjustSelectionOnChange(int index)
{
    // A selection of several indexes is dropped whole instead of being shifted. Each range counts
    // at least 1, so past this point there is at most one range with one index.
    if (m_selection.CountIndexes() > 1) {
        m_current = m_hot = CQFItemSelect();
        ClearRanges(false);
        return 1;
    }
    const bool hadCurrent = m_current.item != nullptr;
    if (index == -1 || index == m_current.index) {
        m_current = CQFItemSelect();
        ClearRanges(false);
    } else if (index < m_current.index && !m_selection.IsEmpty()) {
        // An item before the current one goes away: with current 5 and range {5, 5}, removing
        // index 2 gives 4 and {4, 4}.
        --m_current.index;
        CQFSelRange& first = **m_selection.begin();
        first.first = first.last = m_current.index;
    }
    if (index == -1 || index == m_hot.index)
        m_hot = CQFItemSelect();
    return hadCurrent ? 1 : 0;
}

void CQFItemList::UpdateTopIndex()
{
    if (m_items.IsEmpty()) {
        m_nTopIndex = -1;
        return;
    }
    for (int i = 0; i < m_items.GetCount(); ++i) {
        int left = 0, right = 0;
        m_items[i]->GetRange(left, right);
        // The first item whose right edge is not left of 0 becomes the top: with offset -100, an
        // item at 0 to 60 is skipped and one at 60 to 120 is taken. If none qualifies, the old
        // index stays.
        if (right + m_nOffset >= 0) {
            m_nTopIndex = i;
            return;
        }
    }
}

int CQFListItem::HitTest(ui::RECT rect, ui::POINT point, int) const
{
    int left = 0, right = 0;
    GetRange(left, right);
    rect.right = rect.left + (right - left);
    // Right and bottom edges are excluded, so a point on the border of two touching items hits
    // only the right one.
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom ? 1 : 0;
}

void CQFItemList::DrawItems(gdi::Dc* dc)
{
    if (m_nTopIndex < 0)
        return;
    for (int i = m_nTopIndex; i < m_items.GetCount(); ++i) {
        const ui::RECT rect = GetItemRect(i);
        // Later items lie further right, so the first one beyond the view ends the drawing.
        if (rect.left > m_rcView.right)
            break;
        m_items[i]->Draw(dc, rect);
    }
}

int CQFItemList::QueryOwner(int which) { return m_pOwner ? m_pOwner->GetScrollRange(which) : 0; }

int CQFItemList::HitTest(ui::POINT point, CQFItemSelect& out)
{
    out = CQFItemSelect();
    if (m_items.IsEmpty() || m_nTopIndex < 0 || point.x < m_rcView.left || point.x >= m_rcView.right ||
        point.y < m_rcView.top || point.y >= m_rcView.bottom)
        return 0;
    for (int i = m_nTopIndex; i < m_items.GetCount(); ++i) {
        CQFListItem* item = m_items[i];
        const int left = item->GetPos() + m_nOffset;
        if (left > m_rcView.right)
            return 0;
        int code = item->HitTest(ui::RECT {left, m_rcView.top, m_rcView.right, m_rcView.bottom}, point, m_current.state);
        if (code == 0)
            continue;
        // With zone tracking on, the two secondary zones count as the item itself.
        if (IsZoneTracking() && (code == 4 || code == 5))
            code = 1;
        out = CQFItemSelect {i, code, item};
        return code;
    }
    return 0;
}

int CQFItemList::HitTestTracking(ui::POINT point, CQFItemSelect& out)
{
    if (!IsZoneTracking()) {
        if (m_current.state == 4)
            OnTrackZone4(point);
        else if (m_current.state == 5)
            OnTrackZone5(point);
        else
            OnTrackOther(point);
    }
    // Read after the hook, so a state that an override changes there is the one the caller gets.
    out = m_current;
    return m_current.state;
}

int CQFItemList::UpdateViewRect()
{
    ui::RECT client {};
    if (m_pOwner)
        m_pOwner->GetClientRect(&client);
    int top = 0, bottom = 0;
    GetMargins(top, bottom);
    // Without an owner the rectangle has no width, so the base HitTest finds nothing.
    m_rcView = {client.left, client.top + top, client.right, client.bottom - bottom};
    return top;
}

int CQFItemList::UpdateHot(ui::POINT point, bool& changed)
{
    CQFItemSelect hit;
    const int code = m_current.state ? HitTestTracking(point, hit) : HitTest(point, hit);
    // Compared by item, not by code: moving between zones of one item leaves m_hot and its state
    // as they were, and only the answer shows the new zone.
    changed = hit.item != m_hot.item;
    if (changed) {
        if (m_hot.item) {
            m_hot.item->m_nFlags &= ~CQFListItem::FLAG_HOT;
            RedrawItem(m_hot.index);
        }
        m_hot = hit.item ? hit : CQFItemSelect();
        if (m_hot.item) {
            m_hot.item->m_nFlags |= CQFListItem::FLAG_HOT;
            RedrawItem(m_hot.index);
        }
    }
    return code;
}

int CQFItemList::TrackMouseDown(ui::POINT point)
{
    // Cleared first so that UpdateHot does a real hit test instead of answering the tracked item.
    m_current.state = 0;
    bool changed = false;
    const int code = UpdateHot(point, changed);
    // Runs after the hot item has moved, so an override sees the new m_hot; the comparison below
    // uses whatever selection it leaves.
    OnTrackHit(point);
    if (m_hot.item && m_hot.item == m_current.item)
        EnsureVisible(GetItemRect(m_caret.index));
    return code;
}

void CQFItemList::NotifyOwnerParent()
{
    if ((m_nFlags & FLAG_NO_NOTIFY) || !m_pOwner)
        return;
    if (ui::Wnd* parent = m_pOwner->GetParent())
        ui::SendMessage(parent->GetSafeHwnd(), ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_CLICKED, reinterpret_cast<ui::LPARAM>(m_pOwner));
}
