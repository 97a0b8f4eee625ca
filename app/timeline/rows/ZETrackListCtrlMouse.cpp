// The clip row's mouse: the press selects (Ctrl toggles, Shift extends, a
// plain press inside the selection waits for the release) and keeps the
// zone under the pointer; a drag of the pressed clip's body, start handle or
// end handle is shown by a drag item within the room of the edit (a trim
// stops at a clip next to it, runs over a blank, down to the timeline start
// for the first clip), carried into another row of the kind when the
// pointer leaves the row; the release asks the timeline window for the one
// move or trim edit. Moves within 1 px of the press start nothing.
#include <algorithm>
#include <cstdlib>

#include "ZEAppState.h"
#include "ZEClipMgr.h"
#include "ZEFrameCommands.h"
#include "ZEMediaData.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETrackData.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackHelpers.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackTransEffectList.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackVirItem.h"
#include "ZETrackWnd.h"
#include "ZEWnd.h"
#include "ui/Input.h"

namespace {

// The sign bit of the key state means that the key is held.
bool Down(int vk) { return ui::GetKeyState(vk) < 0; }
using zetrack::ShiftDown;

} // namespace

// ---- press and release ----

ui::LRESULT CZETrackListCtrl::OnLeftDown(ui::WPARAM flags, ui::POINT point)
{
    // A left press while the right button is held is ignored, as the right press ignores a held
    // left button.
    if (flags & ui::MK_RBUTTON)
        return 0;
    // A drag left over from an earlier press is dropped before a new one can begin.
    CancelDrag();
    if (PressTransFilter(point, false))
        return 0;
    OnPress(point);
    // OnPress leaves the zone to drag here. It is 0 on empty space, and also when the press only
    // keeps a selection.
    const int code = m_current.part;
    if (m_pOwner)
        m_pOwner->EndRunningEdits();
    CZEMultiSelTrackUnit* group = m_pOwner ? m_pOwner->GetMultiSel() : nullptr;
    if (code && group && PressedInGroup()) {
        // The selected clips of every row go as one group on the drag layer.
        ui::POINT screen = point;
        ClientToScreen(&screen);
        group->OpenDragLayer(this, screen);
    } else if (code) {
        BeginItemDrag(code, point);
    } else if (CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr) {
        // A press on empty row space starts the rubber band.
        ui::POINT screen = point;
        ClientToScreen(&screen);
        selection->OpenSelectLayer(screen);
    }
    return 0;
}

// Chooses what the press does to the selection and leaves m_current.part as the zone a drag may
// use. Bit 0x1 of m_nPressFlags records that the selection was left alone for now; OnRelease
// settles it.
void CZETrackListCtrl::OnPress(ui::POINT point)
{
    SetFocus();
    SetCapture();
    m_nPressFlags &= ~0x1u;
    const bool shift = ShiftDown(), ctrl = Down(ui::VK_CONTROL);
    CZEItemSelect hit;
    HitTest(point, &hit);
    // Reset first, so that a press which ends on no draggable zone can't start a drag with the
    // zone of an earlier press.
    m_current.part = 0;
    // With no item hit, current or hovered, the selection is left untouched and only the
    // notifications below remain.
    if (hit.item || m_current.item || m_hover.item) {
        int flags = 0;
        bool deferred = false;
        if (hit.item) {
            if (ctrl)
                flags = 0x54;
            else if (shift)
                flags = 0x84;
            else if (hit.item->m_nFlags & ZE_LIST_ITEM_SELECTED)
                deferred = true;
            else
                flags = 0x24;
        } else if (ctrl || shift) {
            // Ctrl or Shift on empty space keeps the selection, while a plain press there passes
            // an empty hit with flags 0.
            deferred = true;
        }
        // Painting is held back while the selection changes, then the row is repainted once.
        SetRedraw(false);
        if (deferred)
            m_nPressFlags |= 0x1u;
        else
            SetSelection(&hit, flags, true);
        // A press inside a selection of several units drags them as one
        // group by the pressed clip's body.
        CZETrackWnd* window = m_pOwner;
        const bool group = deferred && window && window->HasMultiSelection();
        // A handle pressed inside a multi-selection counts as the body, so a group is moved and
        // never trimmed. With two clips of this row selected and the second one's start handle
        // pressed, the first test fails on the count, and the second makes that clip the current
        // one with the body zone.
        if (hit.item && m_current.item == hit.item && !(deferred && GetSelectedCount() > 1))
            m_current.part = group ? ZE_ITEM_HIT_BODY : hit.part;
        else if (hit.item && group && (hit.item->m_nFlags & ZE_LIST_ITEM_SELECTED))
            m_current = CZEItemSelect{hit.index, ZE_ITEM_HIT_BODY, hit.item};
        SetRedraw(true);
        if (m_hWnd)
            RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
    }
    UpdateMultiSelMembership();
    ZE_SendSelfToParent(this, ZE_NOTIFY_CLICKED);
}

bool CZETrackListCtrl::PressedInGroup() const
{
    // True only between such a press and its release, because OnRelease clears bit 0x1.
    return (m_nPressFlags & 0x1u) && m_current.item && (m_current.item->m_nFlags & ZE_LIST_ITEM_SELECTED) &&
           m_pOwner && m_pOwner->HasMultiSelection();
}

void CZETrackListCtrl::OnRelease(bool select, ui::POINT point)
{
    // Read first, since a drag that has moved must not turn into a click on the item below the
    // pointer.
    const bool moved = m_pDragItem && m_pDragItem->HasMoved();
    // The base list releases the capture and moves the hover.
    CZEListCtrl::OnButtonUp(true, point);
    CZEItemSelect hit;
    HitTest(point, &hit);
    // A plain press on a selected clip left the selection as it was; a release without a move now
    // makes the selection a plain press would have made. The right button passes select as false
    // and so keeps it.
    if ((m_nPressFlags & 0x1u) && hit.item && select && !moved) {
        m_nPressFlags &= ~0x1u;
        SetSelection(&hit, 0x24, true);
        UpdateMultiSelMembership();
        ZE_SendSelfToParent(this, ZE_NOTIFY_CLICKED);
    }
    m_nPressFlags &= ~0x1u;
}

// Ends whichever gesture is running, in the order the press offered it: trans-filter, group layer
// or band, then the drag item. A release without a drag item is a click.
ui::LRESULT CZETrackListCtrl::OnLeftUp(ui::WPARAM, ui::POINT point)
{
    if (ReleaseTransFilter(point))
        return 0;
    // The band's release comes first: it ends the band's selection.
    if (CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr) {
        ui::POINT screen = point;
        ClientToScreen(&screen);
        if (selection->ReleaseLayer(screen)) {
            m_nPressFlags &= ~0x1u;
            // The layer took the release, but the base list must still let go of the capture that
            // OnPress set.
            CZEListCtrl::OnButtonUp(true, point);
            return 0;
        }
    }
    if (!m_pDragItem) {
        OnRelease(true, point);
        return 0;
    }
    const CZETrackVirItem& item = *m_pDragItem;
    // Copied out now, because CancelDrag below destroys the drag item and the reference with it.
    const int type = item.m_nType, index = m_nDragIndex, mode = item.m_nPasteMode;
    const bool moved = item.HasMoved();
    const int first = item.m_nFirst, end = item.m_nEnd, pressFirst = item.m_nPressFirst, pressEnd = item.m_nPressEnd;
    CZETrackListCtrl* target = item.m_pShownIn ? item.m_pShownIn : this;
    // Comes before CancelDrag, as OnRelease asks the drag item whether it has moved.
    OnRelease(true, point);
    CancelDrag();
    if (m_pOwner)
        m_pOwner->EndRangePlayInfo();
    int done = 0;
    if (moved && m_pOwner) {
        switch (type) {
        case ZE_ITEM_HIT_END:
            if (end != pressEnd)
                done = m_pOwner->TrimTClipEnd(index, pressEnd - end, false);
            break;
        case ZE_ITEM_HIT_START:
            if (first != pressFirst)
                done = m_pOwner->TrimTClipStart(index, first - pressFirst, false);
            break;
        case ZE_ITEM_HIT_BODY:
            // Asked for even with an offset of 0, as the clip may have gone to another row at the
            // same frame.
            done = m_pOwner->MoveDraggedTClip(this, index, target, first - pressFirst, mode);
            break;
        default: break;
        }
    }
    if (!done && m_hWnd)
        Invalidate(ui::TRUE);
    // The drag is over whatever came of it: a done trim or same-row move
    // would otherwise leave the frame's hold (command 2) standing.
    ZE_PostToMainFrame(ZE_FRAME_CMD_TIMELINE_THAW, 1);
    return 0;
}

ui::LRESULT CZETrackListCtrl::OnLeftDoubleClick(ui::POINT point)
{
    // The trans-filter band lies over the clips' tops and takes the pointer
    // first, as it takes the press: a double click on a trans-filter is its
    // edit (2), never the edit of the clip under it.
    CZEFieldSelect band;
    if (m_pTransFilters) {
        FollowTransFilters();
        m_pTransFilters->HitTest(point, &band);
    }
    CZEItemSelect hit;
    if (!band.item)
        HitTest(point, &hit);
    int32_t value = 0;
    if (band.item) {
        value = 2;
    } else if (hit.item || m_current.item || m_hover.item) {
        // The edit mode of an owned unit (one owned unit selected) is 3.
        const CZEAppState* state = dynamic_cast<CZEAppState*>(ZE_GetAppStateWords());
        // Read before the selection is set again below, so it describes the state the presses of
        // the double click left.
        const bool owned = state && (state->GetWord(ZE_WORD_EDIT_CMD).GetValue() & 0x200);
        value = owned ? 3 : 1;
        SetRedraw(false);
        SetSelection(&hit, hit.item ? 0x24 : 0, true);
        SetRedraw(true);
        if (m_hWnd)
            RedrawWindow(nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_UPDATENOW);
    } else {
        return 0;
    }
    // A block the receiver frees; never the row itself.
    ZE_PostNotifyToParent(this, ZE_NOTIFY_EDIT_UNIT, 0, 4, &value);
    return 0;
}

// Returns true when a gesture has used the move. They are asked in the same order as at the
// release, and hovering over trans-filters is followed only while the left button is up.
bool CZETrackListCtrl::OnDragMouseMove(ui::WPARAM flags, ui::POINT point)
{
    // The band sees the pointer first.
    if (CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr;
        selection && (flags & ui::MK_LBUTTON)) {
        ui::POINT screen = point;
        ClientToScreen(&screen);
        if (selection->ShowLayerOnMove(screen))
            return true;
    }
    if ((flags & ui::MK_LBUTTON) && DragTransFilter(point))
        return true;
    if (!(flags & ui::MK_LBUTTON))
        HoverTransFilter(point);
    if (!(flags & ui::MK_LBUTTON) || !m_pDragItem)
        return false;
    // The drag threshold: nothing starts within 1 px of the press.
    if (!m_pDragItem->HasMoved() && std::abs(point.x - m_pDragItem->m_ptPress.x) <= 1 &&
        std::abs(point.y - m_pDragItem->m_ptPress.y) <= 1)
        return true;
    OnDragTo(point);
    // The item is looked up again, as OnDragTo sends messages and may leave no drag behind. The
    // hold sent here is lifted at the end of OnLeftUp.
    if (m_pDragItem && m_pDragItem->HasMoved())
        ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_TIMELINE_FREEZE, 1);
    return true;
}

// ---- the drag item ----

int CZETrackListCtrl::GetUnitMediaLength(int index) const
{
    // Returns the source's length in frames, or -1 when nothing bounds a trim; the trim limits
    // test for a value above 0.
    const CZETrackItem* item = GetTrackItem(index);
    CZEMediaData* media = item && item->GetUnit() ? item->GetUnit()->m_pMedia : nullptr;
    CZEClipMgr* manager = ZE_GetClipMgr();
    // A picture or a unit lengthens with its trim: no source bounds it.
    if (!media || !manager || !manager->HasEngine() || media->IsUnlimited())
        return -1;
    const int length = manager->GetLength(media->GetProducer(nullptr));
    return length > 0 ? length : -1;
}

int CZETrackListCtrl::AlignX(int x) const
{
    if (m_pOwner)
        m_pOwner->SnapRowX(x, true);
    return x;
}

// Creates the drag item for the pressed clip, with the room its zone has. Blanks can't be dragged.
void CZETrackListCtrl::BeginItemDrag(int code, ui::POINT point)
{
    const int index = m_current.index;
    CZETrackItem* item = GetTrackItem(index);
    if (!item || item->IsBlank())
        return;
    ui::RECT rect;
    GetItemRect(&rect, index);
    SZE_VIR_LIMITS limits;
    if (code == ZE_ITEM_HIT_END)
        GetEndTrimLimits(index, limits);
    else if (code == ZE_ITEM_HIT_START)
        GetStartTrimLimits(index, limits);
    else
        limits.leftX = m_nScrollOffset;
    // In a locked row the item gets type 0. It exists, but OnDragTo leaves it where it is, so the
    // release changes nothing.
    const int type = (m_nRowFlags & ZE_ROW_LOCKED) ? 0 : code;
    m_pDragItem = std::make_unique<CZETrackVirItem>(this, item, point, type, rect, item->m_nStart, item->GetEnd(),
                                                    limits);
    m_nDragIndex = index;
    // The time codes of the pressed clip show while it is dragged.
    if (type && m_pOwner)
        m_pOwner->BeginClipTrimInfo(type, item->m_nStart, item->GetEnd(), item->m_nIn, item->m_nOut);
}

// Works out how far the end may go, in pixels and in frames. A right bound of -1 means none, as
// for the last clip of the row when its source has no limit.
void CZETrackListCtrl::GetEndTrimLimits(int index, SZE_VIR_LIMITS& limits)
{
    const CZETrackItem* item = GetTrackItem(index);
    if (!item)
        return;
    ui::RECT rect;
    GetItemRect(&rect, index);
    limits = SZE_VIR_LIMITS{0, rect.left, -1, item->m_nStart, -1};
    if (index + 1 < GetItemCount()) {
        int right = rect.right, end = item->GetEnd();
        if (const CZETrackItem* next = GetTrackItem(index + 1); next->IsBlank()) {
            // A blank next to the clip is room to grow into, up to the item behind it.
            right += next->m_nExtent;
            end += next->GetLength();
        }
        limits.rightX = right;
        limits.lastFrame = end;
        limits.flags |= ZE_VIR_LIMIT_CLIP_RIGHT;
    }
    // The source's last frame bounds the end.
    if (const int length = GetUnitMediaLength(index); length > 0) {
        // The end is one past the last frame. With start 100, section start 20 and a source of 80
        // frames the end can reach 160. A neighbour at 150 still stops it earlier; one at 170
        // doesn't, and then the clip flag is cleared because the source is the stop.
        const int largest = item->m_nStart + (length - item->m_nIn);
        if (limits.lastFrame == -1 || largest < limits.lastFrame) {
            limits.lastFrame = largest;
            limits.rightX = FrameToPixel(largest, 1);
            limits.flags &= ~ZE_VIR_LIMIT_CLIP_RIGHT;
        }
    }
}

void CZETrackListCtrl::GetStartTrimLimits(int index, SZE_VIR_LIMITS& limits)
{
    const CZETrackItem* item = GetTrackItem(index);
    if (!item)
        return;
    ui::RECT rect;
    GetItemRect(&rect, index);
    limits = SZE_VIR_LIMITS{0, -1, rect.right, -1, item->GetEnd()};
    if (index > 0) {
        int left = rect.left, first = item->m_nStart;
        const CZETrackItem* before = GetTrackItem(index - 1);
        if (before->IsBlank()) {
            left -= before->m_nExtent;
            first -= before->GetLength();
            // A blank at the head of the row has no clip before it, so the stop there is the
            // timeline's start and no flag is set.
            if (index - 1 > 0)
                limits.flags |= ZE_VIR_LIMIT_CLIP_LEFT;
        } else {
            limits.flags |= ZE_VIR_LIMIT_CLIP_LEFT;
        }
        limits.leftX = left;
        limits.firstFrame = first;
    } else {
        // The first clip runs down to the timeline start.
        limits.leftX = FrameToPixel(0, 1);
        limits.firstFrame = 0;
    }
    // The source's first frame bounds the start.
    if (GetUnitMediaLength(index) > 0) {
        // Equals the start less the section's start. For a clip at 100 with section 20 to 59 the
        // end is 140, and 140 - 60 gives 80. A blank reaching down to 70 is then used only as far
        // as 80.
        const int earliest = item->GetEnd() - (item->m_nOut + 1);
        if (earliest > limits.firstFrame) {
            limits.firstFrame = earliest;
            limits.leftX = FrameToPixel(earliest, 1);
            limits.flags &= ~ZE_VIR_LIMIT_CLIP_LEFT;
        }
    }
}

// Replaces the pointer's x by the x that would put the edge at its allowed, aligned place, so the
// caller's x - pressX is the distance the edge moves. With a clip directly before it, the edge
// doesn't go left at all.
void CZETrackListCtrl::DragStartEdge(int& x)
{
    const int index = m_nDragIndex;
    ui::RECT rect;
    GetItemRect(&rect, index);
    const int left = rect.left, right = rect.right, pressX = m_pDragItem->m_ptPress.x;
    int newLeft = left;
    if (x < left) {
        const CZETrackItem* before = GetTrackItem(index - 1);
        if (index == 0)
            newLeft = AlignX(left + (x - pressX));
        else if (before && before->IsBlank())
            newLeft = AlignX(std::max(left + (x - pressX), left - before->m_nExtent));
    } else {
        // The clip keeps a width of two scaled pixels. For an edge at 100, a right side at 300 and
        // a press at 103, a pointer at 310 gives 298 at scale 1 without alignment, and x becomes
        // 301.
        const int limit = AlignX(right - 2 * ZE_ScaleInt(1));
        newLeft = x > right ? limit : std::min(limit, AlignX(left + (x - pressX)));
    }
    x = newLeft - left + pressX;
}

// The counterpart of DragStartEdge for the right side. The last clip has no bound here; its source
// is minded by the limits given to the drag item.
void CZETrackListCtrl::DragEndEdge(int& x)
{
    const int index = m_nDragIndex;
    ui::RECT rect;
    GetItemRect(&rect, index);
    const int left = rect.left, right = rect.right, pressX = m_pDragItem->m_ptPress.x;
    int newRight = right;
    if (x > right) {
        const CZETrackItem* next = GetTrackItem(index + 1);
        if (!next)
            newRight = AlignX(right + (x - pressX));
        else if (next->IsBlank())
            newRight = AlignX(std::min(right + (x - pressX), right + next->m_nExtent));
    } else {
        const int limit = AlignX(left + 2 * ZE_ScaleInt(1));
        newRight = x < left ? limit : std::max(limit, AlignX(right + (x - pressX)));
    }
    x = newRight - right + pressX;
}

int CZETrackListCtrl::ClampMoveX(const CZETrackVirItem* item, int& x)
{
    const int change = x - item->m_ptPress.x;
    int newLeft = item->m_pressRect.left + change;
    if (const CZETrackRulerWnd* ruler = m_pOwner ? m_pOwner->GetRuler() : nullptr) {
        const int scroll = ruler->GetScrollPos();
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires. Subtracting the scroll position turns timeline pixels into the row's.
        newLeft = std::clamp(newLeft, ruler->GetLeftBound() - scroll,
                             std::max(ruler->GetLeftBound(), ruler->GetTotalWidth()) - scroll);
    }
    newLeft = AlignX(newLeft);
    // Turned back into a pointer position. With the clip at 100, the press at 130, the pointer at
    // 60 and the left bound at 40, the left side would be 30, becomes 40, and x becomes 70.
    x = newLeft + item->m_ptPress.x - item->m_pressRect.left;
    return newLeft;
}

int CZETrackListCtrl::SnapMoveX(const CZETrackVirItem* item, int& change, int excluded)
{
    int newLeft = item->m_pressRect.left + change;
    const int others = GetItemCount() - (excluded >= 0 && excluded < GetItemCount() ? 1 : 0);
    // With no other item in the row, or in a paste mode other than 0, the clip only settles on
    // whole frames. Otherwise it goes to the edges of the clips.
    if (others <= 0 || item->m_nPasteMode != 0) {
        newLeft = FrameToPixel(PixelToFrame(newLeft), 1);
    } else {
        int frame = 0;
        SnapToItemEdge(newLeft, frame, excluded);
    }
    change = newLeft - item->m_pressRect.left;
    return 1;
}

// Returns 1 when frame ends on an item's edge, else 0 with x set to the plain frame. Frame 0
// before a leading clip counts as an edge.
int CZETrackListCtrl::SnapToItemEdge(int& x, int& frame, int excluded)
{
    frame = PixelToFrame(x);
    const CZETrackItem* first = GetTrackItem(0);
    if (frame == 0 && first && !first->IsBlank())
        return 1;
    for (int i = 0; i < GetItemCount(); ++i) {
        const CZETrackItem* item = GetTrackItem(i);
        const int start = item->m_nStart, end = item->GetEnd();
        // The end is included, so at a cut the earlier item takes the frame.
        if (frame < start || frame > end)
            continue;
        if (!item->IsBlank() && i != excluded) {
            // Picks the nearer edge. For a clip from 100 to 161 the middle is 131: frame 131 goes
            // to 100 and frame 132 to 161.
            const int middle = start == end ? start : end - (end - start) / 2;
            frame = middle < frame ? end : start;
            x = FrameToPixel(frame, 1);
            return 1;
        }
        // Inside a blank, or inside the dragged clip's own old place, the position stays free and
        // only the edges count as snapped.
        if (frame == start || frame == end)
            return 1;
        break;
    }
    x = FrameToPixel(frame, 1);
    return 0;
}

void CZETrackListCtrl::OnDragTo(ui::POINT point)
{
    CZETrackVirItem* item = m_pDragItem.get();
    if (!item || item->m_nType == 0 || (m_nRowFlags & ZE_ROW_LOCKED))
        return;
    const int pressX = item->m_ptPress.x;
    int x = point.x;
    const bool snap = m_pOwner && m_pOwner->IsSnapOn();
    switch (item->m_nType) {
    case ZE_ITEM_HIT_END:
        DragEndEdge(x);
        item->DragRightEdge(x - pressX);
        // An edge already stopped by its limits isn't snapped again. The owner is known to exist
        // here, since snap is false without one.
        if (snap && !(item->m_nState & ZE_VIR_AT_LIMIT))
            m_pOwner->SnapTClipTrim(item);
        break;
    case ZE_ITEM_HIT_START:
        DragStartEdge(x);
        item->DragLeftEdge(x - pressX);
        if (snap && !(item->m_nState & ZE_VIR_AT_LIMIT))
            m_pOwner->SnapTClipTrim(item);
        break;
    case ZE_ITEM_HIT_BODY: {
        ui::RECT client;
        GetClientRect(&client);
        // Above or below the row the clip is offered to the row under the pointer; if one takes
        // it, that row shows the drag and nothing moves here.
        if (point.y < client.top || point.y >= client.bottom) {
            ui::POINT screen = point;
            ClientToScreen(&screen);
            if (m_pOwner && m_pOwner->PassDraggedClipItem(this, screen))
                break;
        }
        // The pointer is back, or no row took the clip, so the copy in the other row goes before
        // this row shows the clip again.
        if (item->m_pShownIn) {
            item->m_pShownIn->CancelDrag();
            item->Invalidate();
        }
        ClampMoveX(item, x);
        int change = x - pressX;
        // The clip's own index is excluded, or it would be drawn back to the edges it came from.
        SnapMoveX(item, change, m_nDragIndex);
        item->DragMove(change);
        if (snap)
            m_pOwner->SnapTClipMove(item, nullptr);
        break;
    }
    default: break;
    }
    // While another row shows the clip, DragForeignItem updates the time codes with the position
    // there.
    if (m_pOwner && item->HasMoved() && !(item->m_nType == ZE_ITEM_HIT_BODY && item->m_pShownIn))
        m_pOwner->UpdateClipTrimInfo(item->m_nType, item->m_nFirst, item->m_nEnd);
    // Past either side of the row the whole timeline scrolls by the
    // overshoot.
    ui::RECT client;
    GetClientRect(&client);
    // Signed distance past the side: with a client area from 0 to 800, x 812 gives 12 and x -30
    // gives -30. Added to the present scroll position, it makes the new one sent below.
    const int overshoot = point.x < client.left    ? point.x - client.left
                          : point.x > client.right ? point.x - client.right
                                                   : 0;
    if (overshoot && m_pOwner)
        m_pOwner->SendMessage(ui::ZE_DEFERRED_COMMAND, 0, -m_nScrollOffset + overshoot);
    if (m_hWnd)
        UpdateWindow();
}

// Shows a clip dragged out of another row at the same place in this one. The copy is made when the
// clip enters and then only moved.
int CZETrackListCtrl::DragForeignItem(CZETrackVirItem* source, ui::POINT point)
{
    int x = point.x;
    const int change0 = ClampMoveX(source, x) - source->m_pressRect.left;
    if (!m_pDragItem || m_pDragItem->m_pSource != source) {
        CancelDrag();
        source->Invalidate();
        m_pDragItem = std::make_unique<CZETrackVirItem>(this, source);
        m_pDragItem->Invalidate();
    }
    int change = change0;
    // No index is excluded, as the clip isn't an item of this row.
    SnapMoveX(m_pDragItem.get(), change, -1);
    m_pDragItem->DragMove(change);
    if (m_pOwner && m_pOwner->IsSnapOn())
        m_pOwner->SnapTClipMove(m_pDragItem.get(), nullptr);
    if (m_pOwner)
        m_pOwner->UpdateClipTrimInfo(ZE_ITEM_HIT_BODY, m_pDragItem->m_nFirst, m_pDragItem->m_nEnd);
    if (m_hWnd)
        UpdateWindow();
    return 1;
}

void CZETrackListCtrl::CancelDrag()
{
    if (!m_pDragItem)
        return;
    if (CZETrackListCtrl* shown = m_pDragItem->m_pShownIn)
        shown->CancelDrag();
    m_pDragItem->Invalidate();
    // Taken out of the member before it is destroyed, so a call that comes back to this row
    // meanwhile finds no drag.
    std::unique_ptr<CZETrackVirItem> item = std::move(m_pDragItem);
    CZETrackVirItem* source = item->m_pSource;
    item.reset();
    // The source paints itself again in its own row.
    if (source)
        source->Invalidate();
    m_nDragIndex = -1;
}

// Repaints the rectangle in this row and in the visible effect rows it overlaps on the screen.
void CZETrackListCtrl::InvalidateDragRect(const ui::RECT& rect)
{
    if (!m_hWnd)
        return;
    InvalidateRect(&rect, ui::TRUE);
    if (!m_pOwner)
        return;
    ui::POINT corner{rect.left, rect.top};
    ClientToScreen(&corner);
    const ui::RECT screen{corner.x, corner.y, corner.x + rect.Width(), corner.y + rect.Height()};
    for (int kind = 0; kind < 2; ++kind)
        for (CZETrackEffectListCtrl* strip : m_pOwner->GetEffectRows(kind)) {
            if (!strip || !strip->GetSafeHwnd() || !strip->IsWindowVisible())
                continue;
            ui::RECT stripRect;
            strip->GetWindowRect(&stripRect);
            // The common part of both screen rectangles; an empty one means the strip isn't
            // touched.
            const ui::RECT meet{std::max(screen.left, stripRect.left), std::max(screen.top, stripRect.top),
                                std::min(screen.right, stripRect.right), std::min(screen.bottom, stripRect.bottom)};
            if (meet.IsEmpty())
                continue;
            const ui::RECT local{meet.left - stripRect.left, meet.top - stripRect.top, meet.right - stripRect.left,
                                 meet.bottom - stripRect.top};
            strip->InvalidateRect(&local, ui::TRUE);
        }
}

void CZETrackListCtrl::DrawItems(gdi::Dc* dc, const ui::POINT* offset)
{
    // Painted from bottom to top: clips, the trans-filters over them, and the dragged clip above
    // both.
    CZEListCtrl::DrawItems(dc, offset);
    if (m_pTransFilters) {
        FollowTransFilters();
        m_pTransFilters->Paint(dc, offset ? *offset : ui::POINT{0, 0}, (m_nRowFlags & ZE_ROW_LOCKED) != 0);
    }
    if (m_pDragItem)
        m_pDragItem->Paint(dc, offset);
}
