/*
 * Keeps one timeline row as a gapless run of items that mirrors the clips of an engine track. An
 * item's start is in frames and its extent in pixels, both renewed from the engine and the ruler,
 * and the row's scroll offset is minus the ruler position. The engine must already hold a clip at
 * an index before an item is inserted there, and clips fetched through EngineClip are given back
 * through ReleaseRowClip. Clicks change the list's own selection first, which is then reported to
 * the multi-selection that the owner shares among its rows.
 */
#include "ZETrackListCtrl.h"
#include "ZETrackTransEffectList.h"

#include <algorithm>

#include "ZEClipMgr.h"
#include "ZEMediaData.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETrackData.h"
#include "ZETrackHeader.h"
#include "ZETrackItem.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackScroll.h"
#include "ZETrackVirItem.h"
#include "ZETrackWnd.h"
#include "ui/Input.h"
#include "ui/Window.h"

// Ties the row to its header in both directions and takes over the header's open effect state as
// it is now. A row of kind 1 gets no transition list, so m_pTransFilters must be tested for null
// before use.
CZETrackListCtrl::CZETrackListCtrl(CZETrackWnd* owner, CZETrackHeader* header, CVXIFObject* engineTrack, int kind,
                                   bool main)
    : TZERulerConversions<CZEListCtrl>(1, false), m_nKind(kind), m_pOwner(owner), m_pEngineTrack(engineTrack), m_pHeader(header)
{
    m_nRowFlags = main ? ZE_ROW_MAIN : 0;
    if (header) {
        header->SetRow(this);
        if (header->GetState() & ZE_ROW_EFFECT_OPEN)
            m_nRowFlags |= ZE_ROW_EFFECT_OPEN;
    }
    if (kind == 1)
        m_nRowFlags |= ZE_ROW_VIDEO_HIDDEN;
    else
        m_pTransFilters = std::make_unique<CZETrackTransEffectList>(this);
}

CZETrackListCtrl::~CZETrackListCtrl()
{
    // Clears the header's pointer only if it still names this row, since the header may already
    // serve another. The window is destroyed here, not in a base destructor, so that WM_DESTROY
    // still reaches this class's WindowProc.
    if (m_pHeader && m_pHeader->GetRow() == this)
        m_pHeader->SetRow(nullptr);
    CancelDrag();
    // The items go with the list (and their units with them).
    DestroyWindow();
}

int CZETrackListCtrl::CreateRow(bool expanded)
{
    const ui::RECT rect{0, 0, 0, ZE_ScaleInt(expanded ? ZE_ROW_EXPANDED_CY : ZE_ROW_CY)};
    if (!Create(ui::SIZE{0, 0}, rect, m_pOwner, 1))
        return 0;
    if (expanded)
        m_nRowFlags |= ZE_ROW_EXPANDED;
    return 1;
}

CZETrackItem* CZETrackListCtrl::GetTrackItem(int index) const { return static_cast<CZETrackItem*>(GetItem(index)); }

int CZETrackListCtrl::IndexOfUnit(const CZETrackData* unit) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetTrackItem(i)->GetUnit() == unit)
            return i;
    return -1;
}

// Sets the quiet bit around the selection and then puts back the value it had before, so a caller
// that already works quietly stays quiet afterwards.
void CZETrackListCtrl::AddToSelectionQuietly(int index)
{
    const uint8_t quiet = m_nState & ZE_LIST_QUIET;
    m_nState |= ZE_LIST_QUIET;
    SelectItem(index, 0x44, false);
    m_nState = uint8_t((m_nState & ~ZE_LIST_QUIET) | quiet);
}

std::vector<int> CZETrackListCtrl::GetSelectedClipIndices()
{
    std::vector<int> indices;
    GetSelectedIndices(indices);
    // Blanks can carry the selected flag too, but they are no clips and are dropped here. The
    // result is in ascending order, so a caller that deletes by index can walk it backwards.
    std::erase_if(indices, [this](int i) {
        const CZETrackItem* item = GetTrackItem(i);
        return !item || item->IsBlank();
    });
    std::sort(indices.begin(), indices.end());
    return indices;
}

// ---- geometry ----

CZETrackRulerWnd* CZETrackListCtrl::ConversionRuler() const { return m_pOwner ? m_pOwner->GetRuler() : nullptr; }

// With a ruler the length is that of the whole timeline, not of this row's clips, so rows scroll
// alike. For a total width of 1000, a left bound of 20 and a page of 1200 it is max(980, 1200) =
// 1200. The row's own sum serves only without a ruler.
int CZETrackListCtrl::GetContentLength() const
{
    const CZETrackRulerWnd* ruler = ConversionRuler();
    if (!ruler)
        return m_nContentLength;
    return std::max(ruler->GetTotalWidth() - ruler->GetLeftBound(), ruler->GetPageWidth());
}

int CZETrackListCtrl::UpdateViewRect()
{
    if (m_hWnd)
        GetClientRect(&m_rcView);
    return m_nContentLength;
}

// Adds up the extents before index, starting from the scroll offset. With an offset of -100 and
// extents 60, 80 and 50, index 2 spans -100 + 140 = 40 to 90. Where there is no item, the
// rectangle has no width. Top and bottom are those of the view, so UpdateViewRect must have run
// after a size change.
void CZETrackListCtrl::GetItemRect(ui::RECT* out, int index)
{
    if (!out)
        return;
    *out = m_rcView;
    int left = m_nScrollOffset;
    for (int i = 0; i < std::min(index, GetItemCount()); ++i)
        left += GetItem(i)->m_nExtent;
    out->left = left;
    const CZEListItem* item = GetItem(index);
    out->right = left + (item ? item->m_nExtent : 0);
}

void CZETrackListCtrl::RecalcLayout()
{
    UpdateViewRect();
    UpdateFirstVisible();
    if (m_hWnd)
        RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE);
}

// Takes a content position, kept from 0 to the content length, and stores it negated. From offset
// -100 to x = 150 the change is -50, so the content moves 50 pixels left. A dragged item is
// shifted by the same amount to stay in step with the row.
void CZETrackListCtrl::ScrollToPos(int x)
{
    x = std::clamp(x, 0, std::max(0, GetContentLength()));
    const int change = -x - m_nScrollOffset;
    if (change == 0)
        return;
    // No paint first: the dock moves rows in the middle of a zoom, with the
    // items not laid out again yet.
    ZE_ScrollContentBy(this, change, false, [&] {
        m_nScrollOffset = -x;
        if (m_pDragItem)
            m_pDragItem->Shift(change);
        UpdateFirstVisible();
    });
}

// ---- engine ----

namespace {

// Lets go of a clip the row asked the engine for.
void ReleaseRowClip(CVXIFObject*& clip)
{
    if (CZEClipMgr* manager = ZE_GetClipMgr())
        manager->ReleaseObject(&clip);
}

} // namespace

// A clip returned here has to be given back with ReleaseRowClip. Null comes back without a manager
// or an engine track, so callers test it before the release.
CVXIFObject* CZETrackListCtrl::EngineClip(int index) const
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    return manager && m_pEngineTrack ? manager->GetTrackClip(m_pEngineTrack, index) : nullptr;
}

int CZETrackListCtrl::EngineStart(int index) const
{
    CZEClipMgr* manager = ZE_GetClipMgr();
    return manager && m_pEngineTrack ? manager->GetClipStartPosition(m_pEngineTrack, index) : 0;
}

// ---- items ----

void CZETrackListCtrl::Refresh(CZETrackItem* item, CVXIFObject* clip, int start, bool update)
{
    // Adds only the difference, so m_nContentLength stays the sum of the extents: an item going
    // from 40 to 65 pixels adds 25.
    const int old = item->m_nExtent;
    item->UpdateFromClip(clip, start, update);
    m_nContentLength += item->m_nExtent - old;
}

// Makes an item for a clip the engine already has at this index (-1 appends). A clip passed as
// held stays the caller's, while one fetched here is released at the end. A start below 0 means
// the engine is asked for it. Blanks and locked lists are not selected.
int CZETrackListCtrl::InsertClipItem(CZETrackData* unit, int index, bool update, bool select, CVXIFObject* held,
                                     int start)
{
    if (!unit)
        return -1;
    auto* item = new CZETrackItem(unit, this);
    const int at = index == -1 ? GetItemCount() : index;
    CVXIFObject* clip = held ? held : EngineClip(at);
    if (!clip) {
        // Takes the unit out before the item is deleted, because an item's unit goes with it.
        // After a -1 from here the caller still has its unit.
        item->TakeUnit();
        delete item;
        return -1;
    }
    const bool blank = unit->IsBlank();
    item->UpdateFromClip(clip, start >= 0 ? start : EngineStart(at), update);
    const int inserted = InsertItem(item, index, update);
    if (inserted >= 0 && !blank && select && !(m_nState & ZE_LIST_LOCKED)) {
        SelectItem(inserted, 0x22, update);
        if (CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr)
            selection->SelectOnlyTrackRow(this);
    }
    if (!held)
        ReleaseRowClip(clip);
    return inserted;
}

int CZETrackListCtrl::InsertTrackItem(CZETrackItem* item, int index)
{
    if (!item)
        return -1;
    // The item now belongs to this row, so its later geometry uses this row's ruler. If the engine
    // has no clip at the index, the item is not inserted and not deleted: it remains the caller's
    // to handle.
    item->m_pRow = this;
    const int at = index == -1 ? GetItemCount() : index;
    CVXIFObject* clip = EngineClip(at);
    if (!clip)
        return -1;
    item->UpdateFromClip(clip, EngineStart(at), false);
    const int inserted = InsertItem(item, index, false);
    if (inserted >= 0 && !(m_nState & ZE_LIST_LOCKED)) {
        SelectItem(inserted, 0x22, false);
        if (CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr)
            selection->SelectOnlyTrackRow(this);
    }
    ReleaseRowClip(clip);
    return inserted;
}

// Hands the unit to the caller, who owns it from here on, and deletes only the item around it.
// RecalcLayout renews the view and the first visible item but no start frames, so the items behind
// the gap still need RelayoutItemsFrom or RelayoutRange.
CZETrackData* CZETrackListCtrl::RemoveClipItem(int index)
{
    CZEListItem* removed = RemoveItemAt(index, false);
    if (!removed)
        return nullptr;
    auto* item = static_cast<CZETrackItem*>(removed);
    CZETrackData* unit = item->TakeUnit();
    delete item;
    RecalcLayout();
    return unit;
}

// Here to is the index after the removal, and a negative or too large one means the end. With four
// items and to = 3, three are left after the removal, so the item is appended, and the count of
// four then selects index 3. The selection is dropped first because the indices shift. The
// engine's order and the start frames are not touched.
void CZETrackListCtrl::MoveItem(int from, int to)
{
    DropSelection(-1, false);
    CZEListItem* item = RemoveItemAt(from, false);
    if (item)
        InsertItem(item, to < 0 || to >= GetItemCount() ? -1 : to, false);
    SelectItem(to < 0 || to >= GetItemCount() ? GetItemCount() - 1 : to, 0x22, false);
    if (CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr)
        selection->SelectOnlyTrackRow(this);
    RecalcLayout();
}

// Asks the engine only for the first start and adds lengths from there. On an empty row with first
// 0 and last -1, the swap gives -1 and 0, and the limits turn that into 0 and -1, so the loop does
// not run.
void CZETrackListCtrl::RelayoutRange(int first, int last)
{
    if (last == -1)
        last = GetItemCount() - 1;
    if (last < first)
        std::swap(first, last);
    first = std::max(first, 0);
    last = std::min(last, GetItemCount() - 1);
    int start = first <= last ? EngineStart(first) : 0;
    for (int i = first; i <= last; ++i)
        start = PlaceItem(GetTrackItem(i), start);
    RecalcLayout();
}

// The width is the difference of two converted positions, not a converted length. Neighbours
// therefore share the same edge pixel and rounding does not add up along the row. Returns the
// start of the next item.
int CZETrackListCtrl::PlaceItem(CZETrackItem* item, int start)
{
    const int width = FrameToContentPixel(start + item->GetLength(), 1, 0) - FrameToContentPixel(start, 1, 0);
    m_nContentLength += width - item->m_nExtent;
    item->m_nExtent = width;
    item->m_nStart = start;
    return start + item->GetLength();
}

void CZETrackListCtrl::RelayoutItemsFrom(int index)
{
    // An index outside the row is ignored, which covers the call after the last item was removed.
    if (index < 0 || index >= GetItemCount())
        return;
    // The item at index is read from the engine again; the later ones only
    // moved, so they are laid out by position, ending where one already
    // starts where it should (the row is gapless).
    int running = EngineStart(index);
    CVXIFObject* clip = EngineClip(index);
    Refresh(GetTrackItem(index), clip, running, false);
    if (clip)
        ReleaseRowClip(clip);
    running += GetTrackItem(index)->GetLength();
    for (int i = index + 1; i < GetItemCount(); ++i) {
        CZETrackItem* item = GetTrackItem(i);
        // With starts 0, 50 and 80, growing the first item from 50 to 60 frames moves the others
        // to 60 and 90. The stop compares frames, not pixels: after a zoom the starts still match
        // while the widths are old, so that case needs RelayoutRange or RefreshAllItems, which do
        // not stop early.
        if (item->m_nStart == running)
            break;
        running = PlaceItem(item, running);
    }
    RecalcLayout();
}

// Reads just this item from the engine again and redraws its rectangle. Later items keep their
// start frames, so a change of length needs RelayoutItemsFrom instead.
void CZETrackListCtrl::RefreshItem(int index, bool update)
{
    CZETrackItem* item = GetTrackItem(index);
    if (!item)
        return;
    CVXIFObject* clip = EngineClip(index);
    Refresh(item, clip, EngineStart(index), update);
    if (clip)
        ReleaseRowClip(clip);
    InvalidateItem(index);
}

void CZETrackListCtrl::RefreshAllItems()
{
    // Starts are summed up from frame 0 rather than asked of the engine, which holds because the
    // row has no gaps and blanks are items too.
    int running = 0;
    for (int i = 0; i < GetItemCount(); ++i) {
        CZETrackItem* item = GetTrackItem(i);
        CVXIFObject* clip = EngineClip(i);
        Refresh(item, clip, running, false);
        if (clip)
            ReleaseRowClip(clip);
        running += item->GetLength();
    }
    RecalcLayout();
}

void CZETrackListCtrl::RemakePicturesOf(const CZEMediaData* media)
{
    if (!media || m_nKind != 0)
        return;
    for (int i = 0; i < GetItemCount(); ++i) {
        CZETrackItem* item = GetTrackItem(i);
        // The blank test stands before the media comparison, so only units of real clips are
        // looked at.
        if (!item || item->IsBlank() || item->GetUnit()->m_pMedia != media)
            continue;
        if (CVXIFObject* clip = EngineClip(i)) {
            item->RequestThumb(clip);
            ReleaseRowClip(clip);
        }
    }
}

void CZETrackListCtrl::InvalidateItem(int index)
{
    if (!GetItem(index) || !m_hWnd)
        return;
    ui::RECT r;
    GetItemRect(&r, index);
    InvalidateRect(&r, ui::TRUE);
    // Paints at once instead of waiting for the message loop, so the items must already be laid
    // out when this is called.
    UpdateWindow();
}

void CZETrackListCtrl::SetExpanded(bool on)
{
    // Changes the flag and the layout only. The window's height was set in CreateRow and is not
    // altered here.
    SetFlag(ZE_ROW_EXPANDED, on);
    RecalcLayout();
}

void CZETrackListCtrl::ApplyOptions(const CQFEnableParam* options)
{
    if (!options)
        return;
    ApplyEnableParam(options);
    if (options->FindValue(4))
        DropAllSelection(false, true);
}

// ---- queries ----

CZETrackData* CZETrackListCtrl::GetSelectedUnit()
{
    CZETrackItem* item = m_current.index >= 0 ? GetTrackItem(m_current.index) : nullptr;
    if (!item || !(item->m_nFlags & ZE_LIST_ITEM_SELECTED))
        return nullptr;
    return item->GetUnit();
}

int CZETrackListCtrl::GetSelectedCount() const
{
    int count = 0;
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetItem(i)->m_nFlags & ZE_LIST_ITEM_SELECTED)
            ++count;
    return count;
}

// Gives the start for 0, the last frame for 1 and the frame after it for other values: for an item
// from 100 with its end at 125, these are 100, 124 and 125. -1 means that no current item is
// selected.
int CZETrackListCtrl::GetSelectionFrame(int which)
{
    CZETrackItem* item = m_current.index >= 0 ? GetTrackItem(m_current.index) : nullptr;
    if (!item || !(item->m_nFlags & ZE_LIST_ITEM_SELECTED))
        return -1;
    switch (which) {
    case 0: return item->m_nStart;
    case 1: return item->GetEnd() - 1;
    default: return item->GetEnd();
    }
}

// The first frame of a clip does not count as inside. For a selected clip at 50 with length 30,
// frames 51 to 79 give 1, while 50 gives 0 and 80 already belongs to the next item.
int CZETrackListCtrl::IsPosInsideSelectedClip(int frame)
{
    if (!GetSelectedCount())
        return 0;
    int start = 0;
    for (int i = 0; i < GetItemCount(); ++i) {
        CZETrackItem* item = GetTrackItem(i);
        const int end = start + item->GetLength();
        if (frame < end) {
            if (item->IsBlank())
                return 0;
            return (item->m_nFlags & ZE_LIST_ITEM_SELECTED) && frame != start ? 1 : 0;
        }
        start = end;
    }
    return 0;
}

int CZETrackListCtrl::IsSelectedClipAV()
{
    CZETrackData* unit = GetSelectedUnit();
    if (!unit || unit->IsBlank() || !unit->m_pMedia)
        return 0;
    const int kind = unit->m_pMedia->GetKind();
    return kind == 3 || kind == 4 || kind == 10 ? 1 : 0;
}

// Collects one bit per media kind over the selected clips, skipping blanks and units without
// media. Kind 3 depends on the row: selected kinds 2 and 3 give 0x01 | 0x02 = 0x03 on a row of
// kind 0, while on a row of kind 1 kind 3 shares 0x04 with kinds 4 and 10.
uint32_t CZETrackListCtrl::GetSelectedKindMask()
{
    uint32_t mask = 0;
    for (int i = 0; i < GetItemCount(); ++i) {
        CZETrackItem* item = GetTrackItem(i);
        if (!(item->m_nFlags & ZE_LIST_ITEM_SELECTED) || item->IsBlank() || !item->GetUnit()->m_pMedia)
            continue;
        switch (item->GetUnit()->m_pMedia->GetKind()) {
        case 2: mask |= 0x01; break;
        case 3: mask |= m_nKind == 1 ? 0x04 : 0x02; break;
        case 4:
        case 10: mask |= 0x04; break;
        case 6:
        case 12: mask |= 0x80; break;
        case 8: mask |= 0x10; break;
        case 9: mask |= 0x20; break;
        case 11: mask |= 0x40; break;
        default: break;
        }
    }
    return mask;
}

int CZETrackListCtrl::GetRowEnd() const
{
    const CZETrackItem* last = GetItemCount() ? GetTrackItem(GetItemCount() - 1) : nullptr;
    return last ? last->GetEnd() : 0;
}

// An index of -1 means the last item. On an empty row, or for an index without an item, both
// values become -1 and the answer is 0.
int CZETrackListCtrl::GetItemRange(int index, int& start, int& end) const
{
    const CZETrackItem* item = GetTrackItem(index == -1 ? GetItemCount() - 1 : index);
    if (!item) {
        start = end = -1;
        return 0;
    }
    start = item->m_nStart;
    end = item->GetEnd();
    return 1;
}

// The left edge belongs to an item and the right edge to the next one. With an offset of -100 and
// extents 60 and 80, the items span -100 to -40 and -40 to 40, so x = 0 gives 1. An x beyond the
// last item gives -1.
int CZETrackListCtrl::ItemAtX(int x)
{
    int left = m_nScrollOffset;
    for (int i = 0; i < GetItemCount(); ++i) {
        const int right = left + GetItem(i)->m_nExtent;
        if (x >= left && x < right)
            return i;
        left = right;
    }
    return -1;
}

// Finds the first item whose last frame is not before frame. With ends at 50 and 80, frame 49
// gives 0, 50 gives 1 and 80 gives -1.
int CZETrackListCtrl::ItemAtFrame(int frame) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetTrackItem(i)->GetEnd() - 1 >= frame)
            return i;
    return -1;
}

// ---- selection ----

void CZETrackListCtrl::DropAllSelection(bool update, bool both)
{
    DropSelection(-1, update);
    // Rows of kind 1 have no transition list, hence the null test. The list leaves the shared
    // multi-selection together with its own selection, so the two do not disagree.
    if (both && m_pTransFilters && m_pTransFilters->GetSelectedTransFilter()) {
        m_pTransFilters->ClearSelection(false);
        if (CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr)
            selection->RemoveTransFilterList(m_pTransFilters.get());
        if (update && m_hWnd)
            Invalidate(ui::TRUE);
    }
}

void CZETrackListCtrl::LeaveMultiSel()
{
    if (CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr)
        selection->RemoveTrackRow(this);
}

void CZETrackListCtrl::UpdateMultiSelMembership()
{
    // While this press flag is set, the shared selection is left as it is.
    if (m_nPressFlags & 0x1)
        return;
    CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr;
    if (!selection)
        return;
    const bool shift = (ui::GetKeyState(ui::VK_LSHIFT) < 0) || (ui::GetKeyState(ui::VK_RSHIFT) < 0) ||
                       (ui::GetKeyState(ui::VK_SHIFT) < 0);
    const bool ctrl = ui::GetKeyState(ui::VK_CONTROL) < 0;
    const bool has = GetSelectedCount() > 0;
    // Ctrl is tested before Shift, so both together act as Ctrl, which adds or removes this row
    // and keeps the others. Shift without a selected item here changes nothing, whereas a plain
    // click without one clears the whole multi-selection.
    if (ctrl) {
        if (has)
            selection->AddTrackRow(this);
        else
            selection->RemoveTrackRow(this);
    } else if (shift) {
        if (has)
            selection->SelectOnlyTrackRow(this);
    } else if (has) {
        selection->SelectOnlyTrackRow(this);
    } else {
        selection->Clear();
    }
}

// ---- hit test, mouse and painting ----

int CZETrackListCtrl::HitTest(const ui::POINT& point, CZEItemSelect* out)
{
    if (out)
        *out = CZEItemSelect{};
    if (GetItemCount() == 0 || m_nFirstVisible < 0 || !m_rcView.Contains(point))
        return 0;
    ui::RECT running = m_rcView;
    // Nothing in this loop moves running on, so it relies on each item's HitTest advancing
    // running.left past that item. The end test below and the stop at the view's right edge both
    // use the advanced value.
    running.left = GetItemTop(m_nFirstVisible);
    CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr;
    for (int i = m_nFirstVisible; i < GetItemCount(); ++i) {
        if (running.left > m_rcView.right)
            break;
        CZEListItem* item = GetItem(i);
        int part = item->HitTest(running, point);
        if (!part)
            continue;
        // Past a clip's end at a cut: the next clip's start zone.
        if (part == ZE_ITEM_HIT_END && point.x >= running.left) {
            const CZETrackItem* next = GetTrackItem(i + 1);
            if (next && !next->IsBlank())
                continue;
        }
        // Edge zones become body on a locked row, and on a selected item while several are
        // selected. This happens before out is filled, so the returned part and the one in out
        // agree.
        if ((m_nRowFlags & ZE_ROW_LOCKED) && (part == ZE_ITEM_HIT_START || part == ZE_ITEM_HIT_END))
            part = ZE_ITEM_HIT_BODY;
        if (selection && selection->IsSeveral() && (item->m_nFlags & ZE_LIST_ITEM_SELECTED) &&
            (part == ZE_ITEM_HIT_START || part == ZE_ITEM_HIT_END))
            part = ZE_ITEM_HIT_BODY;
        if (out)
            *out = CZEItemSelect{i, part, item};
        return part;
    }
    return 0;
}

void CZETrackListCtrl::OnButtonDown(ui::POINT point)
{
    if (!(m_nRowFlags & ZE_ROW_LOCKED)) {
        // The base class updates the items' selected flags first, because UpdateMultiSelMembership
        // counts them. A locked row only takes the focus, but the parent is told of the click
        // either way.
        CZEListCtrl::OnButtonDown(point);
        UpdateMultiSelMembership();
    } else {
        SetFocus();
    }
    ZE_SendSelfToParent(this, ZE_NOTIFY_CLICKED);
}

void CZETrackListCtrl::DrawBackground(gdi::Dc* dc, const ui::POINT* offset)
{
    ui::RECT client;
    GetClientRect(&client);
    // The offset moves the fill to where the row lies in another window's DC; without one, the row
    // draws into its own.
    if (offset)
        client = ui::RECT{client.left + offset->x, client.top + offset->y, client.right + offset->x,
                          client.bottom + offset->y};
    dc->FillSolidRect(client, (m_nRowFlags & ZE_ROW_LOCKED) ? ZE_ROW_LOCKED_FACE : ZE_ROW_FACE);
}

void CZETrackListCtrl::PaintInto(gdi::Dc* dc, const ui::POINT& offset)
{
    // The background covers the full row, so it has to come before the items.
    DrawBackground(dc, &offset);
    DrawItems(dc, &offset);
}

void CZETrackListCtrl::OnHoverChanged(int part, ui::POINT point)
{
    CZEListCtrl::OnHoverChanged(part, point);
    ZE_SetTrackHitCursor(this, part, 1, m_nKind == 1);
}

ui::LRESULT CZETrackListCtrl::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE: {
        // The list's own scroll position is the ruler's, not its bars'.
        const int offset = m_nScrollOffset;
        const ui::LRESULT result = CZEListCtrl::WindowProc(message, wParam, lParam);
        // Undoes whatever the base class did to the offset while handling the size, then renews
        // the view and the first visible item from the restored value.
        m_nScrollOffset = offset;
        UpdateViewRect();
        UpdateFirstVisible();
        return result;
    }
    case ui::WM_MOUSEWHEEL:
        // The dock scrolls and zooms.
        if (const ui::HWND parent = ui::GetParent(m_hWnd))
            return ui::SendMessage(parent, message, wParam, lParam);
        return 0;
    case ui::WM_PAINT: {
        ui::RECT painted{};
        // The update rectangle has to be read before the base class paints, since painting
        // validates it and it would then be empty. The strips lying over this row show its
        // content, so they are invalidated for the same area afterwards.
        ui::GetUpdateRect(m_hWnd, &painted, ui::FALSE);
        const ui::LRESULT result = CZEListCtrl::WindowProc(message, wParam, lParam);
        if (m_pOwner && !painted.IsEmpty())
            m_pOwner->InvalidateStripsOver(this, &painted);
        return result;
    }
    case ui::WM_LBUTTONDOWN:
        return OnLeftDown(wParam, ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
    case ui::WM_LBUTTONUP:
        return OnLeftUp(wParam, ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
    case ui::WM_MOUSEMOVE:
        // A move that the drag code does not take falls through to the base class, which handles
        // hovering.
        if (OnDragMouseMove(wParam, ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)}))
            return 0;
        break;
    case ui::WM_LBUTTONDBLCLK:
        return OnLeftDoubleClick(ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
    case ui::WM_RBUTTONDOWN:
        // A right press ends a drag in progress before its own handling starts.
        CancelDrag();
        OnRButtonDown(wParam, ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
        return 0;
    case ui::WM_RBUTTONUP:
        OnRButtonUp(wParam, ui::POINT{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)});
        return 0;
    case ui::WM_COMMAND:
        OnContextCommand(ui::UINT(wParam & 0xFFFF));
        return 0;
    case ui::WM_DESTROY:
        // The drag is ended before ReleaseAll, while the row's items still exist, and the base
        // class gets the message last.
        CancelDrag();
        ReleaseAll();
        break;
    default:
        break;
    }
    return CZEListCtrl::WindowProc(message, wParam, lParam);
}
