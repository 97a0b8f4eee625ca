/*
 * Keeps a scrollable row or column of owned items and handles their selection, hover, painting and
 * mouse input. Positions come from m_nScrollOffset, the negated scroll position, plus item
 * extents; m_nFirstVisible marks where painting and hit testing start, so it is refreshed after
 * scrolling and layout changes. Selection is held twice: index ranges in m_pRanges and a flag in
 * each item for drawing, which SetSelection and DropSelection keep together. m_current, m_last and
 * m_hover hold plain pointers into m_items, so a removal first goes through DropSelection. Mouse
 * handlers find the item with HitTest, change the state and invalidate.
 */
#include "ZEListCtrl.h"

#include <algorithm>

#include "ZEMemDC.h"
#include "ZENotify.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

using zeui::FontSizeBase;

} // namespace

// ---- items and records ----

ui::RECT CZEListItem::TakeRect(ui::RECT& running) const
{
    // Cuts this item's strip off the front of the running rectangle and moves the front on. With
    // top 0 and an extent of 40 the item gets 0 to 40 and running.top becomes 40. An override of
    // Draw or HitTest must advance it too, or the items after it land in the wrong place.
    ui::RECT r = running;
    if (m_pList && m_pList->IsHorizontal()) {
        r.right = r.left + m_nExtent;
        running.left = r.right;
    } else {
        r.bottom = r.top + m_nExtent;
        running.top = r.bottom;
    }
    return r;
}

// The strip is consumed on a miss as well, which is what lets the list's loop go on to the next
// item.
int CZEListItem::HitTest(ui::RECT& running, const ui::POINT& point) { return TakeRect(running).Contains(point) ? 1 : 0; }

void CZEListItem::Draw(gdi::Dc* dc, ui::RECT& running)
{
    (void)dc;
    TakeRect(running);
}

void CZEItemSelect::InvalidateItem(CZEListCtrl* list) const
{
    if (!item || !list || !list->GetSafeHwnd())
        return;
    // This place comes from the fixed item size given to Create, while InvalidateIndex adds up
    // real extents; the two agree as long as each m_nExtent equals that size.
    ui::RECT r;
    list->GetItemRect(&r, index);
    list->InvalidateRect(&r, ui::TRUE);
}

const SQF_ENABLE_VALUE* CQFEnableParam::FindValue(int key) const
{
    // The result points into the vector, so it is good just until the next SetValue or
    // RemoveValue.
    for (const SQF_ENABLE_VALUE& v : m_values)
        if (v.key == key)
            return &v;
    return nullptr;
}

void CQFEnableParam::SetValue(int key, int value)
{
    // An existing key is overwritten in place, so setting a key twice does not add a second entry.
    for (SQF_ENABLE_VALUE& v : m_values)
        if (v.key == key) {
            v.value = value;
            return;
        }
    m_values.push_back(SQF_ENABLE_VALUE{key, value});
}

void CQFEnableParam::RemoveValue(int key)
{
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        if (it->key == key) {
            // erase invalidates the iterator, so the loop must not continue after it.
            m_values.erase(it);
            return;
        }
}

// ---- the list ----

CZEListCtrl::CZEListCtrl(int orientation, bool scrollBars)
    : m_pRanges(std::make_unique<CQFSelRangeList>()), m_nOrientation(orientation)
{
    m_scroll.m_pWnd = this;
    m_scroll.m_bManaged = scrollBars ? 1 : 0;
}

CZEListCtrl::~CZEListCtrl()
{
    // Items and ranges go before the window, so messages that arrive while it is destroyed find an
    // empty list and a null m_pRanges, which the selection methods test for.
    ReleaseAll();
    DestroyWindow();
}

int CZEListCtrl::Create(ui::SIZE itemSize, const ui::RECT& rect, ui::Wnd* parent, ui::UINT id)
{
    if (!ZE_CreateWndOfClassPrefix(this, u"CZELISTCTRL", ui::WS_CHILD | ui::WS_VISIBLE, &rect, parent, id))
        return 0;
    m_itemSize = itemSize;
    m_scroll.m_ptLine = ui::POINT{itemSize.cx, itemSize.cy};
    return 1;
}

int CZEListCtrl::Create(ui::SIZE itemSize, ui::Wnd* parent) { return Create(itemSize, ui::RECT{}, parent, 1); }

CZEListItem* CZEListCtrl::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[size_t(index)].get() : nullptr;
}

void* CZEListCtrl::GetItemData(int index) const
{
    const CZEListItem* item = GetItem(index);
    return item ? item->m_pUserData : nullptr;
}

int CZEListCtrl::GetItemTop(int index) const
{
    // The sum starts at the scroll offset, so an item scrolled past the edge has a negative
    // position: offset -50 and extents of 40 put item 2 at 30. An index beyond the end gives the
    // end of the content.
    int top = m_nScrollOffset;
    for (int i = 0; i < std::min(index, GetItemCount()); ++i)
        top += m_items[size_t(i)]->m_nExtent;
    return top;
}

std::vector<std::pair<int, int>> CZEListCtrl::GetRanges() const
{
    std::vector<std::pair<int, int>> out;
    if (m_pRanges)
        for (const auto& r : *m_pRanges)
            out.emplace_back(r->first, r->last);
    return out;
}

// Takes ownership of the item and returns the index it got; a null item changes nothing and
// returns the index as passed. With relayout false the caller can insert many items and call
// RecalcLayout once at the end.
int CZEListCtrl::InsertItem(CZEListItem* item, int index, bool relayout)
{
    if (!item)
        return index;
    // The whole selection and hover are dropped first, because an insertion would shift the
    // indexes they hold.
    DropSelection(-1, false);
    item->m_pList = this;
    const int count = GetItemCount();
    // -1, other negative values and anything past the end append: index 5 in a list of 3 becomes
    // 3.
    const int at = index == -1 || index > count || index < 0 ? count : index;
    m_items.insert(m_items.begin() + at, std::unique_ptr<CZEListItem>(item));
    m_nContentLength += item->m_nExtent;
    if (m_nFirstVisible == -1)
        m_nFirstVisible = 0;
    if (relayout)
        RecalcLayout();
    return at;
}

// Ownership passes to the caller, who must delete or reinsert the item. An index out of range
// gives null and leaves the list alone.
CZEListItem* CZEListCtrl::RemoveItemAt(int index, bool relayout)
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    // This must come while the item is still in the list, since it compares indexes from before
    // the removal and clears flags through the stored item pointers.
    DropSelection(index, false);
    CZEListItem* item = m_items[size_t(index)].release();
    m_items.erase(m_items.begin() + index);
    UpdateFirstVisible();
    m_nContentLength -= item->m_nExtent;
    if (relayout)
        RecalcLayout();
    // Selected and hovered marks are wiped, so the item carries no stale state if it is inserted
    // again.
    item->m_nFlags = 0;
    return item;
}

void CZEListCtrl::UpdateFirstVisible()
{
    if (m_items.empty()) {
        m_nFirstVisible = -1;
        return;
    }
    // Finds the first item whose end is not above the view's start. With offset -50 and extents of
    // 40 the ends are -10 and 30, so item 1 is first. If every item ends before 0, the last one is
    // taken.
    int end = m_nScrollOffset;
    for (int i = 0; i < GetItemCount(); ++i) {
        end += m_items[size_t(i)]->m_nExtent;
        if (end >= 0) {
            m_nFirstVisible = i;
            return;
        }
    }
    m_nFirstVisible = GetItemCount() - 1;
}

int64_t CZEListCtrl::SelectedCount() const { return m_pRanges ? m_pRanges->CountIndexes() : 0; }

void CZEListCtrl::InvalidateIndex(int index)
{
    if (!m_hWnd || index < 0 || index >= GetItemCount())
        return;
    ui::RECT r = m_rcView;
    const int start = GetItemTop(index), extent = m_items[size_t(index)]->m_nExtent;
    if (IsHorizontal()) {
        r.left = start;
        r.right = start + extent;
    } else {
        r.top = start;
        r.bottom = start + extent;
    }
    InvalidateRect(&r, ui::TRUE);
}

void CZEListCtrl::MarkRange(int first, int last, bool selected, bool redraw)
{
    // The bounds may come in either order and may lie outside the list: 5 and 2 with 4 items mark
    // 2 to 3. In an empty list high is -1 and the loop does not run. This changes item flags and
    // not m_pRanges.
    const int low = std::max(0, std::min(first, last)), high = std::min(GetItemCount() - 1, std::max(first, last));
    for (int i = low; i <= high; ++i) {
        uint8_t& flags = m_items[size_t(i)]->m_nFlags;
        flags = selected ? (flags | ZE_LIST_ITEM_SELECTED) : (flags & ~ZE_LIST_ITEM_SELECTED);
        if (redraw)
            InvalidateIndex(i);
    }
}

void CZEListCtrl::DropRanges(bool redraw)
{
    m_nAnchor = m_nEnd = -1;
    if (!m_pRanges)
        return;
    // The flags are cleared while the ranges still exist, since the ranges tell which items carry
    // them.
    for (const auto& r : *m_pRanges)
        MarkRange(r->first, r->last, false, redraw);
    m_pRanges->RemoveAll();
}

// m_pRanges is dereferenced without a test, so this may be called only while the ranges exist;
// SetSelection checks that before it gets here.
SZEListRanges CZEListCtrl::Ranges()
{
    return {*m_pRanges, m_nAnchor, m_nEnd, [this](int low, int high) { MarkRange(low, high, false, true); }, true};
}

// Applies a selection change in three steps: Apply works out the new ranges and ends, m_current
// and m_last are rebuilt from the ends, and the item flags are set again from the ranges. It
// returns false when the list is locked, the ranges are gone or Apply declines.
bool CZEListCtrl::SetSelection(const CZEItemSelect* target, int flags, bool redraw)
{
    if ((m_nState & ZE_LIST_LOCKED) || !m_pRanges)
        return false;
    const CZEItemSelect previous = m_current;
    int index = target ? target->index : -1;
    if (index == -2)
        index = 0;
    // Every item (0x01) is not the list's: it only takes the index back.
    const int current = m_current.item ? m_current.index : -1, hit = target && target->item ? target->index : -1;
    const bool applied = Ranges().Apply(
        flags, index, m_items.empty(), current, hit,
        [&] { DropRanges(redraw); },
        [&] {
            m_nAnchor = m_nEnd = -1;
            Ranges().RemoveIndex(index);
        });
    if (!applied)
        return false;

    // An anchor of -2 is read as the first item and an end of -2 as the last. An anchor of -1
    // means none, for which GetItem returns null, and an end of -1 makes m_last equal to
    // m_current.
    const int anchor = m_nAnchor == -2 ? 0 : m_nAnchor;
    m_current = CZEItemSelect{anchor, 0, GetItem(anchor)};
    if (m_nEnd == -2)
        m_last = CZEItemSelect{GetItemCount() - 1, 0, GetItem(GetItemCount() - 1)};
    else if (m_nEnd == -1)
        m_last = CZEItemSelect{m_current.index, 0, m_current.item};
    else
        m_last = CZEItemSelect{m_nEnd, 0, GetItem(m_nEnd)};

    // The drop callback may have cleared the flags, so each range that remains is marked again.
    for (const auto& r : *m_pRanges)
        MarkRange(r->first, r->last, true, redraw);
    if (redraw) {
        // The old item is repainted only if the same pointer still sits at its old index. That
        // comparison comes before the pointer is followed, so an item that has left the list is
        // not touched.
        if (previous.item && previous.index < GetItemCount() && GetItem(previous.index) == previous.item &&
            !(previous.item->m_nFlags & ZE_LIST_ITEM_SELECTED))
            previous.InvalidateItem(this);
        if (!(m_nState & ZE_LIST_NO_REDRAW) && m_hWnd)
            UpdateWindow();
    }
    if (!(m_nState & ZE_LIST_QUIET)) {
        // The parent gets the user data of a single selected item; for several items, or for none,
        // it gets null.
        void* value = SelectedCount() > 1 ? nullptr : (m_current.item ? m_current.item->m_pUserData : nullptr);
        ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_LIST, 0, value);
    }
    return true;
}

int CZEListCtrl::SelectItem(int index, int flags, bool redraw)
{
    if (index >= GetItemCount())
        return 0;
    // A negative index makes a record without an item. For an index that is not negative, GetItem
    // cannot return null here, as the upper bound was tested above.
    const CZEItemSelect record{index, 0, index < 0 ? nullptr : GetItem(index)};
    SetSelection(&record, flags, redraw);
    if (!redraw)
        return 1;
    ui::RECT r;
    GetItemRect(&r, index);
    EnsureVisible(&r);
    return 0;
}

// Index -1 drops selection and hover altogether. Any other index prepares for the removal of that
// item: state on it is dropped and a single selection behind it moves down. The parent is not
// notified.
void CZEListCtrl::DropSelection(int index, bool update)
{
    if (!m_pRanges)
        return;
    // Flag and repaint come before the record is emptied, because InvalidateItem needs its item
    // and index.
    const auto dropHover = [this] {
        if (m_hover.item) {
            m_hover.item->m_nFlags &= ~ZE_LIST_ITEM_HOVERED;
            m_hover.InvalidateItem(this);
        }
        m_hover = CZEItemTrack{};
    };
    // A multiple selection is not adjusted item by item; it is dropped whole, whichever index is
    // passed.
    if (SelectedCount() > 1) {
        m_nAnchor = m_nEnd = -1;
        if (m_current.item) {
            m_current.item->m_nFlags &= ~ZE_LIST_ITEM_SELECTED;
            m_current.InvalidateItem(this);
        }
        m_current = CZEItemSelect{};
        dropHover();
        DropRanges(true);
        if (update && m_hWnd)
            UpdateWindow();
        return;
    }
    const int c = m_current.index;
    if (index == -1 || index == c) {
        m_nAnchor = m_nEnd = -1;
        if (m_current.item) {
            m_current.item->m_nFlags &= ~ZE_LIST_ITEM_SELECTED;
            m_current.InvalidateItem(this);
        }
        m_current = CZEItemSelect{};
        DropRanges(true);
    } else if (index < c) {
        // An earlier item goes: the single selection moves down by one.
        m_current.index = c - 1;
        if (m_nAnchor == c)
            m_nAnchor = c - 1;
        if (m_nEnd == c)
            m_nEnd = c - 1;
        if (m_last.index == c)
            m_last.index = c - 1;
        // The stored range has to follow the index as well: with item 5 selected and item 2
        // leaving, the range becomes 4 to 4. The item pointer and its flag stay valid, as the item
        // itself does not change.
        m_pRanges->RemoveAll();
        m_pRanges->AddTail(new CQFSelRange{c - 1, c - 1});
    }
    // Hover is handled on its own, since the hovered item need not be the selected one.
    if (index == -1 || index == m_hover.index)
        dropHover();
    else if (index < m_hover.index)
        --m_hover.index;
    if (c != -1 && update && m_hWnd)
        UpdateWindow();
}

// Appends to out without clearing it and returns how many indexes it added. Several items are read
// from the ranges, a single one from m_current.
int CZEListCtrl::GetSelectedIndices(std::vector<int>& out)
{
    if (SelectedCount() > 1) {
        CVXArray<int> indexes;
        const int count = m_pRanges->ToIndexArray(indexes);
        for (int i = 0; i < indexes.GetCount(); ++i)
            out.push_back(indexes[i]);
        return count;
    }
    if (m_current.index != -1) {
        out.push_back(m_current.index);
        return 1;
    }
    return 0;
}

void CZEListCtrl::SuspendRedraw()
{
    // The flag also keeps SetSelection from calling UpdateWindow. Calls are not counted, so one
    // ResumeRedraw ends any number of suspensions.
    m_nState |= ZE_LIST_NO_REDRAW;
    SendMessage(ui::WM_SETREDRAW, ui::FALSE);
}

void CZEListCtrl::ResumeRedraw()
{
    m_nState &= ~ZE_LIST_NO_REDRAW;
    SendMessage(ui::WM_SETREDRAW, ui::TRUE);
    // Changes made while drawing was off have not been shown, so the whole window is invalidated
    // and painted at once.
    RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
}

void CZEListCtrl::SetRedraw(bool on)
{
    if (on)
        ResumeRedraw();
    else
        SuspendRedraw();
}

void CZEListCtrl::ApplyEnableParam(const CQFEnableParam* param)
{
    if (!param)
        return;
    // A key that is absent leaves its flag as it was; a key that is present sets or clears it by
    // value.
    if (const SQF_ENABLE_VALUE* v = param->FindValue(1))
        m_nState = v->value ? (m_nState | ZE_LIST_LOCKED) : (m_nState & ~ZE_LIST_LOCKED);
    if (const SQF_ENABLE_VALUE* v = param->FindValue(3))
        m_nState = v->value ? (m_nState | ZE_LIST_QUIET) : (m_nState & ~ZE_LIST_QUIET);
}

void CZEListCtrl::SetEnableParam(const CQFEnableParam* param)
{
    ApplyEnableParam(param);
    // For key 4 its presence is enough, whatever the value. DropSelection does not look at the
    // lock, so this clears the selection of a locked list too.
    if (param && param->FindValue(4))
        ClearSelection(false);
}

void CZEListCtrl::OnHoverChanged(int part, ui::POINT point) { (void)part, (void)point; }

void CZEListCtrl::ClearSelection(bool update) { DropSelection(-1, update); }

void CZEListCtrl::GetItemRect(ui::RECT* out, int index)
{
    if (!out)
        return;
    *out = m_rcView;
    const int extent = IsHorizontal() ? m_itemSize.cx : m_itemSize.cy;
    // Index 0 and negative indexes give the first item's place. Offset -50, item height 40 and
    // index 2 give 30 to 70; across the list the rectangle keeps the view's bounds.
    const int start = index <= 0 ? m_nScrollOffset : m_nScrollOffset + index * extent;
    if (IsHorizontal()) {
        out->left = start;
        out->right = start + extent;
    } else {
        out->top = start;
        out->bottom = start + extent;
    }
}

int CZEListCtrl::UpdateViewRect()
{
    // The view ends where the content ends: a client height of 300 with 120 of items gives a
    // bottom of 120. HitTest rejects points outside it, so the blank area below the last item hits
    // nothing.
    GetClientRect(&m_rcView);
    if (IsHorizontal())
        m_rcView.right = std::min(m_rcView.right, m_nContentLength);
    else
        m_rcView.bottom = std::min(m_rcView.bottom, m_nContentLength);
    return m_nContentLength;
}

void CZEListCtrl::RecalcLayout()
{
    UpdateViewRect();
    const auto redraw = [this] {
        if (m_hWnd)
            RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
    };
    if (m_nViewLength == 0 && m_hWnd) {
        ui::RECT client;
        GetClientRect(&client);
        m_nViewLength = IsHorizontal() ? client.Width() : client.Height();
    }
    // With no length along the list yet there is nothing to scroll, so the bars are left alone;
    // WM_SIZE sets the length later.
    if (m_nViewLength == 0) {
        UpdateFirstVisible();
        redraw();
        return;
    }
    m_scroll.m_sizeAll = IsHorizontal() ? ui::SIZE{m_nContentLength, 0} : ui::SIZE{0, m_nContentLength};
    if (m_hWnd)
        m_scroll.UpdateScrollBars();
    // Read after UpdateScrollBars, which may have moved the position. Position 80 becomes offset
    // -80, and the first visible item depends on that offset.
    m_nScrollOffset = -(IsHorizontal() ? m_scroll.m_ptPos.x : m_scroll.m_ptPos.y);
    UpdateFirstVisible();
    redraw();
}

void CZEListCtrl::ScrollToPos(int pos)
{
    const int change = m_scroll.ScrollTo(!IsHorizontal(), pos);
    if (change)
        ScrollBy(change);
}

void CZEListCtrl::ScrollBy(int delta)
{
    // The delta has the sign of the content's movement: -40 takes the offset from -40 to -80,
    // which is further down the list.
    m_nScrollOffset += delta;
    UpdateFirstVisible();
    // Unmanaged scrolling moves no pixels: the whole view is repainted.
    if (!m_scroll.m_bManaged && m_hWnd)
        Invalidate(ui::TRUE);
}

ui::RECT CZEListCtrl::BackgroundRect(const ui::POINT* offset) const
{
    ui::RECT client;
    GetClientRect(&client);
    if (offset)
        client = ui::RECT{client.left + offset->x, client.top + offset->y, client.right + offset->x,
                          client.bottom + offset->y};
    return client;
}

void CZEListCtrl::DrawBackground(gdi::Dc* dc, const ui::POINT* offset)
{
    dc->FillSolidRect(BackgroundRect(offset), 0x2D2D2D);
}

void CZEListCtrl::DrawItems(gdi::Dc* dc, const ui::POINT* offset)
{
    if (m_items.empty() || m_nFirstVisible < 0)
        return;
    ui::RECT running = m_rcView;
    // The first visible item may begin before the view, so the walk starts at its real position,
    // which can be negative.
    const int start = GetItemTop(m_nFirstVisible);
    if (IsHorizontal())
        running.left = start;
    else
        running.top = start;
    if (offset)
        running = ui::RECT{running.left + offset->x, running.top + offset->y, running.right + offset->x,
                           running.bottom + offset->y};
    const gdi::HFONT font = ZE_GetUIFont(FontSizeBase() + 9, 0);
    const gdi::HGDIOBJ old = font ? dc->SelectObject(font) : nullptr;
    for (int i = m_nFirstVisible; i < GetItemCount(); ++i) {
        m_items[size_t(i)]->Draw(dc, running);
        // Each Draw moves the running edge on; once it reaches the far edge of the view, later
        // items cannot show.
        if (IsHorizontal() ? running.left >= running.right : running.top >= running.bottom)
            break;
    }
    if (old)
        dc->SelectObject(old);
}

int CZEListCtrl::EnsureVisible(const ui::RECT* rect)
{
    if (rect)
        m_scroll.EnsureVisible(!IsHorizontal(), *rect);
    return 0;
}

void CZEListCtrl::OnContextMenu(ui::POINT point) { (void)point; }

// Returns the part that was hit, or 0, and writes out only on a hit, so callers pass a fresh
// record and test its item. The walk matches DrawItems, so what is painted is what is hit.
int CZEListCtrl::HitTest(const ui::POINT& point, CZEItemSelect* out)
{
    if (m_items.empty() || m_nFirstVisible < 0 || !m_rcView.Contains(point))
        return 0;
    ui::RECT running = m_rcView;
    const int start = GetItemTop(m_nFirstVisible);
    if (IsHorizontal())
        running.left = start;
    else
        running.top = start;
    for (int i = m_nFirstVisible; i < GetItemCount(); ++i) {
        if (IsHorizontal() ? running.left >= running.right : running.top >= running.bottom)
            break;
        CZEListItem* item = m_items[size_t(i)].get();
        const int part = item->HitTest(running, point);
        if (part) {
            if (out)
                *out = CZEItemSelect{i, part, item};
            return part;
        }
    }
    return 0;
}

void CZEListCtrl::ReleaseAll()
{
    if (m_pRanges)
        m_pRanges->RemoveAll();
    m_pRanges.reset();
    // These records point into m_items and are emptied before the items are deleted. With
    // m_pRanges gone, SetSelection returns false from here on.
    m_current = CZEItemSelect{};
    m_last = CZEItemSelect{};
    m_hover = CZEItemTrack{};
    m_items.clear();
}

void CZEListCtrl::OnButtonDown(ui::POINT point)
{
    SetFocus();
    SetCapture();
    CZEItemSelect hit;
    HitTest(point, &hit);
    // A click on nothing, with nothing selected or hovered, leaves no state to change, so the
    // parent just hears of the click.
    if (!hit.item && !m_current.item && !m_hover.item) {
        ZE_SendSelfToParent(this, ZE_NOTIFY_CLICKED);
        return;
    }
    const CZEItemTrack hovered = m_hover;
    // Painting is held back while the selection changes, and ResumeRedraw then shows the result in
    // one go.
    SuspendRedraw();
    SetSelection(&hit, hit.item ? 0x24 : 0, true);
    // SetSelection builds m_current with part 0. If the selected item is the one under the
    // pointer, the hovered part is recorded as pressed, and OnButtonUp sets it back to 0.
    if (m_current.item && m_current.item == hovered.item)
        m_current.part = hovered.part;
    ResumeRedraw();
}

void CZEListCtrl::TrackHover(ui::POINT point)
{
    CZEItemSelect hit;
    if (HitTest(point, &hit)) {
        // The old item is repainted even when the pointer stays inside it, since the part under
        // the pointer may have changed.
        m_hover.InvalidateItem(this);
        if (hit.item != m_hover.item) {
            if (m_hover.item)
                m_hover.item->m_nFlags &= ~ZE_LIST_ITEM_HOVERED;
            hit.item->m_nFlags |= ZE_LIST_ITEM_HOVERED;
            hit.InvalidateItem(this);
        }
        // The cast assigns just the base part of m_hover; any field that CZEItemTrack adds keeps
        // its value.
        static_cast<CZEItemSelect&>(m_hover) = hit;
        OnHoverChanged(hit.part, point);
    } else {
        if (m_hover.item) {
            m_hover.item->m_nFlags &= ~ZE_LIST_ITEM_HOVERED;
            m_hover.InvalidateItem(this);
        }
        m_hover = CZEItemTrack{};
    }
    if (m_hWnd)
        UpdateWindow();
}

int CZEListCtrl::DropHover(bool update)
{
    // The result tells whether the list has items, not whether one was hovered: 0 for an empty
    // list, otherwise 1.
    if (m_items.empty())
        return 0;
    const bool had = m_hover.item != nullptr;
    if (had) {
        m_hover.item->m_nFlags &= ~ZE_LIST_ITEM_HOVERED;
        m_hover.InvalidateItem(this);
    }
    m_hover = CZEItemTrack{};
    if (update && had && m_hWnd)
        UpdateWindow();
    return 1;
}

void CZEListCtrl::OnButtonUp(bool left, ui::POINT point)
{
    (void)left;
    if (ui::GetCapture() == m_hWnd)
        ui::ReleaseCapture();
    m_current.part = 0;
    CZEItemSelect hit;
    HitTest(point, &hit);
    if (hit.item) {
        m_hover.InvalidateItem(this);
        if (hit.item != m_hover.item) {
            if (m_hover.item)
                m_hover.item->m_nFlags &= ~ZE_LIST_ITEM_HOVERED;
            hit.item->m_nFlags |= ZE_LIST_ITEM_HOVERED;
            hit.InvalidateItem(this);
        }
        static_cast<CZEItemSelect&>(m_hover) = hit;
    } else if (m_hover.item) {
        m_hover.item->m_nFlags &= ~ZE_LIST_ITEM_HOVERED;
        m_hover.InvalidateItem(this);
        m_hover = CZEItemTrack{};
    }
    OnHoverChanged(0, point);
    // Scrolling into view waits for the release, and happens when it falls on the current item.
    // The item brought into view is m_last, the far end of the selection.
    if (m_current.item && m_current.item == hit.item) {
        ui::RECT r;
        GetItemRect(&r, m_last.index);
        EnsureVisible(&r);
    }
}

ui::LRESULT CZEListCtrl::OnDeferredCommand(ui::WPARAM code, ui::LPARAM argument)
{
    if (code == 3) {
        // Both coordinates were packed into 16 bits each, and the int16_t casts restore the sign:
        // 0xFFFB is -5, not 65531.
        OnContextMenu(ui::POINT{int16_t(argument & 0xFFFF), int16_t((argument >> 16) & 0xFFFF)});
        return 1;
    }
    TZEInternalScrollBarWrapperWnd<CQFListWnd>::OnDeferredCommand(code, argument);
    return 1;
}

bool CZEListCtrl::IsOverListOrLayered(ui::POINT client) const
{
    ui::POINT screen = client;
    ClientToScreen(&screen);
    const ui::HWND under = ui::WindowFromPoint(screen);
    if (under == m_hWnd)
        return true;
    // A layered window over the list, such as a translucent popup, counts as the list, so hover
    // does not end when one appears under the pointer.
    return under && (ui::GetWindowLong(under, ui::GWL_EXSTYLE) & ui::WS_EX_LAYERED);
}

void CZEListCtrl::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (!dc)
        return;
    {
        // The inner block ends the life of the memory context before EndPaint, while dc is still
        // valid.
        CZEMemDC memory(dc, m_hWnd, ps.rcPaint);
        if (memory) {
            DrawBackground(memory.GetDC(), nullptr);
            if (!m_rcView.IsEmpty()) {
                // The background covers the client area, but items are clipped to the overlap of
                // the painted area and the view. An empty paint rectangle stands for the whole
                // view.
                ui::RECT clip = ps.rcPaint.IsEmpty() ? m_rcView : ps.rcPaint;
                clip = ui::RECT{std::max(clip.left, m_rcView.left), std::max(clip.top, m_rcView.top),
                                std::min(clip.right, m_rcView.right), std::min(clip.bottom, m_rcView.bottom)};
                if (!clip.IsEmpty()) {
                    const int saved = memory->SaveDC();
                    memory->IntersectClipRect(clip);
                    DrawItems(memory.GetDC(), nullptr);
                    memory->RestoreDC(saved);
                }
            }
        }
    }
    ui::EndPaint(m_hWnd, &ps);
}

ui::LRESULT CZEListCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    using namespace ui;
    using Base = TZEInternalScrollBarWrapperWnd<CQFListWnd>;
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_ERASEBKGND:
        // Paint fills the background itself, so erasing here would only add flicker.
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SIZE: {
        const LRESULT result = Base::WindowProc(message, wParam, lParam);
        ui::RECT client;
        GetClientRect(&client);
        // The length, the view and the bars are updated in this order before the offset is taken.
        m_nViewLength = IsHorizontal() ? client.Width() : client.Height();
        UpdateViewRect();
        m_scroll.UpdateScrollBars();
        // The bars may have moved the position: the offset follows it.
        m_nScrollOffset = -(IsHorizontal() ? m_scroll.m_ptPos.x : m_scroll.m_ptPos.y);
        UpdateFirstVisible();
        return result;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        OnButtonDown(point);
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(true, point);
        return Base::WindowProc(message, wParam, lParam);
    case WM_RBUTTONUP: {
        OnButtonUp(false, point);
        const LRESULT result = Base::WindowProc(message, wParam, lParam);
        POINT screen = point;
        ClientToScreen(&screen);
        const HWND parent = ui::GetParent(m_hWnd);
        RECT parentRect;
        // Capture can deliver a release from outside, so the menu is asked for only inside the
        // parent's window. It is posted, so OnContextMenu runs after this message is finished.
        if (parent && ui::GetWindowRect(parent, &parentRect) && parentRect.Contains(screen))
            PostMessage(ZE_DEFERRED_COMMAND, 3, MAKELPARAM(point.x, point.y));
        return result;
    }
    case WM_MOUSEMOVE: {
        const LRESULT result = Base::WindowProc(message, wParam, lParam);
        if (wParam & MK_RBUTTON)
            return result;
        if (!(wParam & MK_LBUTTON)) {
            const bool over = IsOverListOrLayered(point);
            // With no button down the list holds the capture while the pointer is over it, so that
            // it also receives the move that leaves it. That move gives up the capture and ends
            // the hover.
            if (ui::GetCapture() == m_hWnd && (!over || !m_rcView.Contains(point))) {
                ui::ReleaseCapture();
                DropHover(true);
                return result;
            }
            if (ui::GetCapture() != m_hWnd && over)
                SetCapture();
        }
        TrackHover(point);
        return result;
    }
    case WM_LBUTTONDBLCLK: {
        const LRESULT result = Base::WindowProc(message, wParam, lParam);
        CZEItemSelect hit;
        HitTest(point, &hit);
        if (hit.item || m_current.item || m_hover.item) {
            SuspendRedraw();
            // The same selection step as in OnButtonDown. The parent is told after ResumeRedraw,
            // when the new selection is already painted.
            SetSelection(&hit, hit.item ? 0x24 : 0, true);
            ResumeRedraw();
            ZE_SendSelfToParent(this, ZE_NOTIFY_DOUBLE_CLICKED);
        }
        return result;
    }
    case WM_VSCROLL:
    case WM_HSCROLL: {
        const int change = message == WM_VSCROLL ? m_scroll.StepVert(int(LOWORD(wParam)))
                                                 : m_scroll.StepHorz(int(LOWORD(wParam)));
        if (change) {
            ScrollBy(change);
            UpdateWindow();
        }
        return 0;
    }
    case WM_MOUSEWHEEL: {
        // The wheel distance is signed, hence the cast: 0xFF88 is -120. If the position does not
        // change, the message goes on to the base class.
        const int change = m_scroll.Wheel(IsHorizontal() ? SB_HORZ : SB_VERT, int16_t(HIWORD(wParam)));
        if (change) {
            ScrollBy(change);
            UpdateWindow();
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return Base::WindowProc(message, wParam, lParam);
}
