/*
 * Keeps time-ordered items and maps them from frames to pixels at the current scale, then to
 * window positions through the area and the scroll origin. Selection lives in index ranges with an
 * anchor, and MarkSelected copies it into the item state bits that the counting methods read. The
 * current and hovered records hold an index and a raw item pointer, so edits to the item vector
 * have to keep them in step. Pointer input runs through HitTest into OnHover, OnPress and
 * OnRelease, and the last two change the selection through SetSelection. Relayout brings scroll
 * limits, origin and first visible item up to date after the area, scale or content changes.
 */
#include "ZEFieldList.h"

#include <algorithm>
#include <cmath>

#include "ZEListRanges.h"
#include "ZEScale.h"
#include "ZETrackHelpers.h"
#include "ZEUIShared.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

using zeui::S;
using zetrack::Near;

} // namespace

// ---- items ----

int CZEFieldItem::UpdateGeometry(float pixelsPerFrame)
{
    // Each edge is rounded from its own frame, not from a rounded width, so an item ending where
    // the next starts shares its pixel edge. At 0.5 pixels per frame, frames 10 to 24 give 5 to
    // 12.
    m_nLeft = Near(double(m_nStart) * pixelsPerFrame);
    m_nRight = Near(double(m_nEnd) * pixelsPerFrame);
    return Width();
}

int CZEFieldItem::SetSection(float pixelsPerFrame, int start, int end)
{
    m_nStart = start;
    m_nEnd = end;
    return UpdateGeometry(pixelsPerFrame);
}

// At scale 1, an item 20 wide at left 100 gives the in edge for x 98 to 102, the body for 103 to
// 117 and the out edge for 118 to 121.
int CZEFieldItem::HitTest(int left, int top, int bottom, const ui::POINT& point, bool bodyOnly) const
{
    const int right = left + Width();
    if (point.y < top || point.y >= bottom)
        return 0;
    if (point.x >= left && point.x < right) {
        if (bodyOnly)
            return ZE_FIELD_HIT_BODY;
        // At scale 1 the item must be at least 8 wide to have edge zones inside it; a narrower one
        // keeps its inside as body and offers edges only just outside.
        if (Width() > S(2) + 4 * S(1) + 1) {
            if (point.x <= left + 2 * S(1))
                return ZE_FIELD_HIT_IN;
            if (point.x >= right - 2 * S(1))
                return ZE_FIELD_HIT_OUT;
        }
        return ZE_FIELD_HIT_BODY;
    }
    if (bodyOnly)
        return 0;
    if (point.x >= left - 2 * S(1) && point.x < left)
        return ZE_FIELD_HIT_IN;
    if (point.x >= right && point.x < right + 2 * S(1))
        return ZE_FIELD_HIT_OUT;
    return 0;
}

// ---- the list ----

CZEFieldList::CZEFieldList(ui::Wnd* owner) : m_pOwner(owner) {}

CZEFieldList::~CZEFieldList() = default;

CZEFieldItem* CZEFieldList::GetItem(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[size_t(index)].get() : nullptr;
}

int CZEFieldList::InsertItem(std::unique_ptr<CZEFieldItem> item, int index, bool relayout)
{
    if (!item)
        return -1;
    // The selection is held as indices, which would point at the wrong items once later ones
    // shift.
    ClearSelection(false);
    // With three items, -1 or 7 becomes 3, which appends.
    const int at = index < 0 || index > GetCount() ? GetCount() : index;
    item->UpdateGeometry(GetPixelsPerFrame());
    m_items.insert(m_items.begin() + at, std::move(item));
    // HitTest finds nothing while this is -1, so the search starts at 0 until a layout works out
    // the real value.
    if (m_nFirstVisible == -1)
        m_nFirstVisible = 0;
    if (relayout)
        Relayout();
    return at;
}

std::unique_ptr<CZEFieldItem> CZEFieldList::RemoveItem(int index, bool relayout)
{
    if (!GetItem(index))
        return nullptr;
    // This must come before the erase, because it compares and shifts indices that still count the
    // item.
    UnselectItem(index);
    // The hover record would otherwise keep a pointer to an item that left the list, or an index
    // one too high.
    if (m_hover.index == index)
        m_hover = CZEFieldSelect{};
    else if (m_hover.index > index)
        --m_hover.index;
    std::unique_ptr<CZEFieldItem> item = std::move(m_items[size_t(index)]);
    m_items.erase(m_items.begin() + index);
    // The item leaves without selected or hovered bits, so it can be inserted again with a clean
    // state.
    item->m_nState = 0;
    UpdateFirstVisible();
    if (relayout)
        Relayout();
    return item;
}

void CZEFieldList::MoveItem(int from, int to)
{
    if (!GetItem(from))
        return;
    ClearSelection(false);
    std::unique_ptr<CZEFieldItem> item = std::move(m_items[size_t(from)]);
    m_items.erase(m_items.begin() + from);
    // The target index counts the list after the removal: moving A from 0 to 2 in A B C D gives B
    // C A D.
    const int at = to < 0 || to > GetCount() ? GetCount() : to;
    item->UpdateGeometry(GetPixelsPerFrame());
    m_items.insert(m_items.begin() + at, std::move(item));
}

// Compares addresses and returns the first match; a null argument would match an item with no
// bound data.
int CZEFieldList::FindItemByData(const void* data) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[size_t(i)]->m_pData == data)
            return i;
    return -1;
}

// Relies on the items being in time order. With spans 0-10 and 10-20, position 10 gives 1 and
// position 20 gives 2, the count. A position in a gap gives the item after it.
int CZEFieldList::FindInsertIndex(int position) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[size_t(i)]->m_nEnd > position)
            return i;
    return GetCount();
}

int CZEFieldList::FitMovedRange(int index, int delta, int range[2]) const
{
    const CZEFieldItem* item = GetItem(index);
    // Set first, so each failing return leaves (-1, -1) behind.
    range[0] = range[1] = -1;
    if (!item)
        return -1;
    int start = item->m_nStart + delta, end = item->m_nEnd + delta;
    const int at = FindInsertIndex(start);
    // The span is cut at a limit, not pushed back, so it can come out shorter: 0-10 moved by -4
    // becomes 0-6, and moved by -10 has nothing left and fails.
    start = std::max(start, 0);
    end = std::min(end, GetFrameEnd());
    // At the count, every item ends at or before the new start, so no neighbour can limit the
    // span.
    if (at != GetCount()) {
        if (const CZEFieldItem* before = GetItem(at - 1); before && before != item)
            start = std::max(start, before->m_nEnd);
        if (const CZEFieldItem* after = GetItem(at + 1); after && after != item)
            end = std::min(end, after->m_nStart);
    }
    if (end <= start)
        return -1;
    range[0] = start;
    range[1] = end;
    return at;
}

// Only the pixel edges change here; scroll limits, first visible item and redrawing are left to
// Relayout.
void CZEFieldList::RescaleItems()
{
    for (auto& item : m_items)
        item->UpdateGeometry(GetPixelsPerFrame());
}

// ---- placement ----

void CZEFieldList::UpdateFirstVisible()
{
    // Uses m_nOrigin, so the origin must be set first. With origin -100, an item ending at 80 lies
    // left of the area and is passed over, while one ending at 150 is taken.
    m_nFirstVisible = -1;
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[size_t(i)]->m_nRight + m_nOrigin >= 0) {
            m_nFirstVisible = i;
            return;
        }
}

void CZEFieldList::Relayout()
{
    int content = GetContentWidth();
    m_nViewWidth = m_rcArea.Width();
    // Content that fits sets both widths to 0, so the clamp below brings the scroll back to the
    // start.
    if (m_nViewWidth >= content)
        m_nViewWidth = content = 0;
    m_nContent = content;
    // With content 1000 and view 300 the limit is 700, so an old scroll of 900 becomes 700 and the
    // origin -700.
    m_nScroll = std::clamp(m_nScroll, 0, std::max(0, content - m_nViewWidth));
    m_nOrigin = -m_nScroll;
    UpdateFirstVisible();
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        m_pOwner->RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

// Going from 100 to 140 returns -40, the distance the items move on screen. The limits come from
// the last Relayout, and nothing is redrawn here.
int CZEFieldList::Scroll(int position)
{
    const int next = std::clamp(position, 0, std::max(0, m_nContent - m_nViewWidth));
    if (next == m_nScroll)
        return 0;
    const int delta = m_nScroll - next;
    m_nScroll = next;
    m_nOrigin += delta;
    UpdateFirstVisible();
    return delta;
}

// The rectangle is not clipped, so a scrolled item may reach beyond the area.
ui::RECT CZEFieldList::GetItemRect(int index) const
{
    const CZEFieldItem* item = GetItem(index);
    if (!item)
        return ui::RECT{};
    return ui::RECT{m_rcArea.left + m_nOrigin + item->m_nLeft, m_rcArea.top, m_rcArea.left + m_nOrigin + item->m_nRight,
                    m_rcArea.bottom};
}

void CZEFieldList::InvalidateItem(int index) const
{
    if (!GetItem(index) || !m_pOwner || !m_pOwner->GetSafeHwnd())
        return;
    const ui::RECT rect = GetItemRect(index);
    m_pOwner->InvalidateRect(&rect, ui::TRUE);
}

void CZEFieldList::UpdateOwner() const
{
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        m_pOwner->UpdateWindow();
}

// ---- selection ----

void CZEFieldList::MarkSelected()
{
    for (int i = 0; i < GetCount(); ++i) {
        CZEFieldItem* item = m_items[size_t(i)].get();
        const bool selected = ZE_RangesHold(m_ranges, i);
        // Only the selected bit changes; the hovered and marked bits stay. Items whose state is
        // unchanged are not invalidated.
        const uint8_t state = selected ? (item->m_nState | ZE_FIELD_SELECTED) : (item->m_nState & ~ZE_FIELD_SELECTED);
        if (state != item->m_nState) {
            item->m_nState = state;
            InvalidateItem(i);
        }
    }
}

int CZEFieldList::SetSelection(const CZEFieldSelect& record, int flags, bool redraw)
{
    if (m_nFlags & ZE_FIELD_LOCKED)
        return 0;
    int index = record.index == -2 ? 0 : record.index;
    // A repeat on the last index is refused only when none of the low five bits is set. Plain 0x20
    // stops here, but 36 (0x20 plus 0x04) goes on.
    if (index == m_nLast && index != -1 && flags != 0 && !(flags & 0x1F))
        return 0;
    // With no items, flags 0 turns any request into dropping the selection.
    if (m_items.empty())
        flags = 0;
    // Copied before the change, so the item that loses its focus can still be redrawn.
    const CZEFieldSelect previous = m_current;
    const int current = m_current.item ? m_current.index : -1;
    SZEListRanges ranges{m_ranges, m_nAnchor, m_nLast, [](int, int) {}, false};
    const bool applied = ranges.Apply(
        flags, index, m_items.empty(), current, record.item ? record.index : -1,
        [&] {
            m_ranges.RemoveAll();
            m_nAnchor = m_nLast = -1;
        },
        [&] {
            m_nAnchor = -1;
            ranges.RemoveIndex(index);
        });
    if (!applied)
        return 0;
    // The current item follows the anchor, not the index passed in. An anchor of -1 finds no item,
    // which leaves no current one.
    const int anchor = m_nAnchor == -2 ? 0 : m_nAnchor;
    m_current = CZEFieldSelect{anchor, 0, GetItem(anchor)};
    MarkSelected();
    if (redraw) {
        // The pointer is compared with the item now at that index before it is read, so an item no
        // longer there is not touched.
        if (previous.item && GetItem(previous.index) == previous.item && !(previous.item->m_nState & ZE_FIELD_SELECTED))
            InvalidateItem(previous.index);
        if (!(m_nFlags & ZE_FIELD_NO_UPDATE))
            UpdateOwner();
    }
    return 1;
}

int CZEFieldList::SelectItem(int index, int flags, bool redraw)
{
    CZEFieldItem* item = GetItem(index);
    // Index -1 passes without an item and drops the selection; other indices out of range are
    // refused.
    if (!item && index != -1)
        return 0;
    return SetSelection(CZEFieldSelect{index, 0, item}, flags, redraw);
}

int CZEFieldList::UnselectItem(int index)
{
    const bool had = m_current.item != nullptr;
    if (GetSelectedCount() > 1 || index == -1 || index == m_current.index) {
        if (m_hover.item)
            InvalidateItem(m_hover.index);
        m_ranges.RemoveAll();
        m_nAnchor = m_nLast = -1;
        m_current = CZEFieldSelect{};
        MarkSelected();
        return had;
    }
    // Prepares for the erase RemoveItem does next: with item 5 current and index 2 leaving, the
    // record and the single range become 4. The state bit needs no change, since it travels with
    // the item.
    if (index >= 0 && index < m_current.index && m_current.item) {
        // The focused item keeps its focus; its index moves down.
        --m_current.index;
        m_ranges.RemoveAll();
        m_ranges.AddTail(new CQFSelRange{m_current.index, m_current.index});
        m_nAnchor = m_nLast = m_current.index;
    }
    return had;
}

// The lock flag is not checked on this path, so a locked list can still be cleared.
void CZEFieldList::ClearSelection(bool update)
{
    const bool changed = GetSelectedCount() > 0 || m_current.item;
    UnselectItem(-1);
    if (update && changed)
        UpdateOwner();
}

int CZEFieldList::SelectInRect(const ui::RECT& band)
{
    if (EdgesOff())
        return 0;
    int any = 0;
    // The flag's earlier value is kept and put back, so a list that was already quiet stays quiet
    // afterwards.
    const uint32_t quiet = m_nFlags & ZE_FIELD_QUIET;
    m_nFlags |= ZE_FIELD_QUIET;
    for (int i = 0; i < GetCount(); ++i) {
        const ui::RECT r = GetItemRect(i);
        // Touching is not meeting: band 50-90 misses an item at 90-120. An item of zero width
        // counts when its position lies inside the band.
        if (std::max(r.left, band.left) < std::min(r.right, band.right) || (r.left == r.right && r.left >= band.left &&
                                                                             r.left < band.right))
            any |= SelectItem(i, 68, false);
    }
    m_nFlags = (m_nFlags & ~ZE_FIELD_QUIET) | quiet;
    return any;
}

// Adds items one by one, and each accepted add marks the whole list again, so the work grows with
// the square of the count.
int CZEFieldList::SelectAll()
{
    if (EdgesOff())
        return 0;
    int any = 0;
    const uint32_t quiet = m_nFlags & ZE_FIELD_QUIET;
    m_nFlags |= ZE_FIELD_QUIET;
    for (int i = 0; i < GetCount(); ++i)
        any |= SelectItem(i, 68, false);
    m_nFlags = (m_nFlags & ~ZE_FIELD_QUIET) | quiet;
    return any;
}

void CZEFieldList::SelectByData(const std::vector<const void*>& objects)
{
    ClearSelection(false);
    for (const void* object : objects)
        if (object)
            if (const int index = FindItemByData(object); index != -1)
                SelectItem(index, 68, false);
}

// Indices are appended in rising order; out is not emptied first.
int CZEFieldList::GetSelectedIndices(std::vector<int>& out) const
{
    if (GetSelectedCount() > 1) {
        int count = 0;
        for (int i = 0; i < GetCount(); ++i)
            if (m_items[size_t(i)]->m_nState & ZE_FIELD_SELECTED) {
                out.push_back(i);
                ++count;
            }
        return count;
    }
    if (m_current.item) {
        out.push_back(m_current.index);
        return 1;
    }
    return 0;
}

int CZEFieldList::GetSelectedCount() const
{
    return int(std::count_if(m_items.begin(), m_items.end(),
                             [](const auto& item) { return (item->m_nState & ZE_FIELD_SELECTED) != 0; }));
}

// The start is excluded here: for a selected item 10-20, frames 11 to 19 hold, while 10 and 20 do
// not.
bool CZEFieldList::SelectedItemHolds(int frame) const
{
    const CZEFieldItem* item = GetItem(FindInsertIndex(frame));
    return item && (item->m_nState & ZE_FIELD_SELECTED) && item->m_nStart < frame;
}

// ---- pointer ----

int CZEFieldList::HitTest(const ui::POINT& point, CZEFieldSelect* out) const
{
    if (out)
        *out = CZEFieldSelect{};
    if (!m_rcArea.Contains(point) || m_nFirstVisible < 0)
        return 0;
    // The first match wins. With wide items at 100-120 and 120-140 at scale 1, x 120 and 121 give
    // the first item's out edge, and 122 the second's in edge.
    for (int i = m_nFirstVisible; i < GetCount(); ++i) {
        const CZEFieldItem* item = m_items[size_t(i)].get();
        const int left = m_rcArea.left + m_nOrigin + item->m_nLeft;
        // Items are in order, so the ones after this start beyond the area too.
        if (left > m_rcArea.right)
            break;
        // A zone left in m_current by OnPress means a press is being followed, and the edges then
        // stop counting.
        int code = item->HitTest(left, m_rcArea.top, m_rcArea.bottom, point, m_current.zone != 0);
        if (EdgesOff() && (code == ZE_FIELD_HIT_IN || code == ZE_FIELD_HIT_OUT))
            code = ZE_FIELD_HIT_BODY;
        if (code) {
            if (out)
                *out = CZEFieldSelect{i, code, m_items[size_t(i)].get()};
            return code;
        }
    }
    return 0;
}

int CZEFieldList::OnPress(bool force, const CZEFieldSelect& hit, bool readKeys, bool shift, bool ctrl)
{
    if (readKeys) {
        shift = ui::GetKeyState(ui::VK_LSHIFT) < 0 || ui::GetKeyState(ui::VK_RSHIFT) < 0 ||
                ui::GetKeyState(ui::VK_SHIFT) < 0;
        ctrl = ui::GetKeyState(ui::VK_CONTROL) < 0;
    }
    // Drops a pending press left over from a gesture that ended without a click.
    m_nFlags &= ~ZE_FIELD_PRESS_PENDING;
    if (!m_current.item && !m_hover.item && !force)
        return 0;
    int flags = 0;
    if (hit.item && (hit.item->m_nState & ZE_FIELD_SELECTED) && !ctrl && !shift) {
        // A plain press inside the selection is decided at the release.
        m_nFlags |= ZE_FIELD_PRESS_PENDING;
    } else if ((m_nFlags & ZE_FIELD_SINGLE) || (!ctrl && !shift)) {
        // Replaces the selection (0x20 plus 0x04); a single-selection list comes here whatever
        // keys are down.
        flags = 36;
    } else if (shift && !ctrl) {
        // Shift alone extends from the anchor (0x80 plus 0x04).
        flags = 132;
    } else {
        // Ctrl, with or without shift, adds an item or takes back one already held.
        flags = 68 | 0x10;
    }
    if (!(m_nFlags & ZE_FIELD_PRESS_PENDING))
        SetSelection(hit, flags, true);
    // The zone comes from the hover record, not from hit, so OnHover should have seen the point
    // before the press.
    if (m_current.item && m_current.item == m_hover.item)
        m_current.zone = m_hover.zone;
    return 1;
}

int CZEFieldList::OnHover(const ui::POINT& point, bool* changed)
{
    CZEFieldSelect hit;
    const int code = HitTest(point, &hit);
    // Compares items, not zones: going from body to edge within one item updates m_hover but
    // reports no change.
    const bool moved = hit.item != m_hover.item;
    if (moved) {
        if (m_hover.item) {
            m_hover.item->m_nState &= ~ZE_FIELD_HOVERED;
            InvalidateItem(m_hover.index);
        }
        if (hit.item) {
            hit.item->m_nState |= ZE_FIELD_HOVERED;
            InvalidateItem(hit.index);
        }
    }
    m_hover = hit;
    if (changed)
        *changed = moved;
    return code;
}

int CZEFieldList::OnRelease(bool click, const ui::POINT& point)
{
    // Cleared before the hit test, which would otherwise still ignore the edges.
    m_current.zone = 0;
    CZEFieldSelect hit;
    const int code = HitTest(point, &hit);
    // A plain click inside a multiple selection narrows it to that item here; a release after a
    // drag keeps the selection whole.
    if ((m_nFlags & ZE_FIELD_PRESS_PENDING) && hit.item && click) {
        m_nFlags &= ~ZE_FIELD_PRESS_PENDING;
        SetSelection(hit, 36, true);
    }
    OnHover(point, nullptr);
    return code;
}

int CZEFieldList::ClearHover(bool update)
{
    if (!m_hover.item)
        return 0;
    m_hover.item->m_nState &= ~ZE_FIELD_HOVERED;
    InvalidateItem(m_hover.index);
    m_hover = CZEFieldSelect{};
    if (update)
        UpdateOwner();
    return 1;
}

// ---- options ----

void CZEFieldList::ApplyOptions(const CQFEnableParam* options)
{
    if (!options)
        return;
    // A missing key leaves its flag alone; a key with value 0 clears it.
    if (const SQF_ENABLE_VALUE* v = options->FindValue(1))
        m_nFlags = v->value ? (m_nFlags | ZE_FIELD_LOCKED) : (m_nFlags & ~ZE_FIELD_LOCKED);
    if (const SQF_ENABLE_VALUE* v = options->FindValue(3))
        m_nFlags = v->value ? (m_nFlags | ZE_FIELD_QUIET) : (m_nFlags & ~ZE_FIELD_QUIET);
}

void CZEFieldList::ApplyOptionsAndClear(const CQFEnableParam* options)
{
    ApplyOptions(options);
    // Key 4 counts by its presence; its value is not read.
    if (options && options->FindValue(4))
        ClearSelection(false);
}
