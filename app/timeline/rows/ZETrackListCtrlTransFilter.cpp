// The clip row's trans-filter band: the links between the track's
// trans-filters and the row's clips (a trans-filter covers the start of one
// clip, the end of one, or both sides of a cut), the room a dragged edge
// may take (its clip, short of the clip's other trans-filter; a cut one
// within both clips), the places a dragged body may land on its clips, and
// the pointer: a press selects a trans-filter alone (the clips' selection
// goes; the menu of a right press is the trans-filter menu), a Ctrl press
// toggles it into the selection of several rows' trans-filters, a left drag
// moves an edge or the body, the release asks the timeline window for one
// trim or move edit. A locked row selects and drags nothing.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZEEIFWrappers.h"
#include "ZEFrameCommands.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZENotify.h"
#include "ZETrackData.h"
#include "ZETrackEdges.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackTransEffectList.h"
#include "ZETrackWnd.h"
#include "ui/Input.h"
#include "ZEUndoTClipRecords.h"

// ---- links ----

void CZETrackListCtrl::GetTransFilterClips(const CZEEIFTransFilter* filter, int& startClip, int& endClip) const
{
    startClip = endClip = -1;
    for (int j = 0; filter && j < GetItemCount(); ++j) {
        const CZETrackData* unit = GetTrackItem(j)->GetUnit();
        if (unit && unit->m_pStartTransFilter == filter && startClip == -1)
            startClip = j;
        if (unit && unit->m_pEndTransFilter == filter && endClip == -1)
            endClip = j;
    }
}

int CZETrackListCtrl::GetTransFilterSide(const CZEEIFTransFilter* filter) const
{
    int startClip = -1, endClip = -1;
    GetTransFilterClips(filter, startClip, endClip);
    if (startClip >= 0 && endClip >= 0)
        return 16;
    return startClip >= 0 ? 1 : endClip >= 0 ? 2 : 0;
}

int CZETrackListCtrl::GetTransFilterCut(const CZEEIFTransFilter* filter) const
{
    int startClip = -1, endClip = -1;
    GetTransFilterClips(filter, startClip, endClip);
    return startClip >= 0 && endClip >= 0 ? GetTrackItem(startClip)->m_nStart : -1;
}

CZEEIFTransFilter* CZETrackListCtrl::GetSelectedTransFilter() const
{
    return m_pTransFilters ? m_pTransFilters->GetSelectedTransFilter() : nullptr;
}

void CZETrackListCtrl::FollowTransFilters()
{
    if (!m_pTransFilters)
        return;
    const int index = m_pOwner ? m_pOwner->IndexOfRow(m_nKind == 1, this) : -1;
    CZEClipMgr* manager = m_pOwner ? m_pOwner->GetManager() : nullptr;
    m_pTransFilters->Follow(manager && index >= 0 ? manager->GetClipTrack(m_nKind, index) : nullptr);
    ui::RECT client{};
    if (m_hWnd)
        GetClientRect(&client);
    m_pTransFilters->Place(client, (m_nRowFlags & ZE_ROW_EXPANDED) != 0, FrameToPixel(0, 1));
}

void CZETrackListCtrl::SelectTransFilter(int index)
{
    if (!m_pTransFilters)
        return;
    CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr;
    if (index < 0 || !m_pTransFilters->GetItem(index)) {
        m_pTransFilters->ClearSelection(false);
        if (selection)
            selection->RemoveTransFilterList(m_pTransFilters.get());
    } else {
        DropSelection(-1, true);
        m_pTransFilters->SelectItem(index, 0x22, false);
        if (selection)
            selection->SelectOnlyTransFilterList(m_pTransFilters.get(), this);
    }
    if (m_hWnd)
        Invalidate(ui::TRUE);
    if (m_pOwner)
        m_pOwner->UpdateEditCommandState(false);
}

void CZETrackListCtrl::ToggleTransFilter(int index)
{
    CZEMultiSelTrackUnit* selection = m_pOwner ? m_pOwner->GetMultiSel() : nullptr;
    DropSelection(-1, true);
    m_pTransFilters->SelectItem(index, 0x54, false);
    if (selection && m_pTransFilters->GetSelectedCount() > 0)
        selection->AddTransFilterList(m_pTransFilters.get(), this);
    else if (selection)
        selection->RemoveTransFilterList(m_pTransFilters.get());
    if (m_hWnd)
        Invalidate(ui::TRUE);
    if (m_pOwner)
        m_pOwner->UpdateEditCommandState(false);
}

// ---- room and places ----

SZE_TF_ROOM CZETrackListCtrl::GetTransFilterRoom(int index) const
{
    SZE_TF_ROOM room;
    const CZEEIFTransFilter* filter = m_pTransFilters ? m_pTransFilters->GetTransFilterAt(index) : nullptr;
    if (!filter)
        return room;
    room.lo = filter->GetSectionStart();
    room.hi = filter->GetSectionEnd();
    int startClip = -1, endClip = -1;
    GetTransFilterClips(filter, startClip, endClip);
    // From the clip before (its start, or the end of its other in
    // trans-filter) to the clip after (its end, or the start of its other
    // out trans-filter).
    if (const CZETrackItem* before = GetTrackItem(endClip)) {
        const CZEEIFTransFilter* in = before->GetUnit()->m_pStartTransFilter;
        room.lo = in && in != filter ? in->GetSectionEnd() : before->m_nStart;
    }
    if (const CZETrackItem* after = GetTrackItem(startClip)) {
        const CZEEIFTransFilter* out = after->GetUnit()->m_pEndTransFilter;
        room.hi = out && out != filter ? out->GetSectionStart() : after->GetEnd();
        if (endClip >= 0)
            room.cut = after->m_nStart;
    }
    return room;
}

bool CZETrackListCtrl::FindTransFilterMovePlace(int index, int x, SZE_TCLIP_TF& place)
{
    const CZEEIFTransFilter* filter = m_pTransFilters ? m_pTransFilters->GetTransFilterAt(index) : nullptr;
    if (!filter)
        return false;
    int startClip = -1, endClip = -1;
    GetTransFilterClips(filter, startClip, endClip);
    const int i = ItemAtFrame(PixelToFrame(x));
    const CZETrackItem* item = GetTrackItem(i);
    if (!item || item->IsBlank() || (i != startClip && i != endClip))
        return false;
    const int n = filter->GetSectionEnd() - filter->GetSectionStart();
    const CZETrackData* unit = item->GetUnit();
    const auto other = [&](const CZEEIFTransFilter* t) { return t && t != filter; };
    const int s = item->m_nStart, e = item->GetEnd();
    const int left = FrameToPixel(s, 1), right = FrameToPixel(e, 0), zone = (right - left) / 3;
    // Across the cut at b between clip l and clip r: centred, shorter when
    // the room around the cut is.
    const auto cut = [&](int l, int r) {
        const CZETrackItem* L = GetTrackItem(l);
        const CZETrackItem* R = GetTrackItem(r);
        if (!L || !R || L->IsBlank() || R->IsBlank() || other(L->GetUnit()->m_pEndTransFilter) ||
            other(R->GetUnit()->m_pStartTransFilter))
            return false;
        const CZEEIFTransFilter* lIn = L->GetUnit()->m_pStartTransFilter;
        const CZEEIFTransFilter* rOut = R->GetUnit()->m_pEndTransFilter;
        const int lo = other(lIn) ? lIn->GetSectionEnd() : L->m_nStart;
        const int hi = other(rOut) ? rOut->GetSectionStart() : R->GetEnd();
        int a = 0, z = 0;
        ZE_CutTransFilterRange(R->m_nStart, n, lo, hi, a, z);
        if (z - a < 2)
            return false;
        place = SZE_TCLIP_TF{index, a, z, r, l};
        return true;
    };
    if (zone > 0 && x < left + zone && i > 0)
        return cut(i - 1, i);
    if (zone > 0 && x >= right - zone && i + 1 < GetItemCount())
        return cut(i, i + 1);
    if (x < left + (right - left) / 2) {
        if (other(unit->m_pStartTransFilter))
            return false;
        const int end = std::min({s + n, e, other(unit->m_pEndTransFilter) ? unit->m_pEndTransFilter->GetSectionStart() : e});
        place = SZE_TCLIP_TF{index, s, end, i, -1};
        return end > s;
    }
    if (other(unit->m_pEndTransFilter))
        return false;
    const int start =
        std::max({e - n, s, other(unit->m_pStartTransFilter) ? unit->m_pStartTransFilter->GetSectionEnd() : s});
    place = SZE_TCLIP_TF{index, start, e, -1, i};
    return e > start;
}

// ---- pointer ----

bool CZETrackListCtrl::PressTransFilter(ui::POINT point, bool right)
{
    if (!m_pTransFilters)
        return false;
    FollowTransFilters();
    CZEFieldSelect hit;
    m_pTransFilters->HitTest(point, &hit);
    if (!hit.item) {
        if (GetSelectedTransFilter())
            SelectTransFilter(-1);
        return false;
    }
    SetFocus();
    if (m_nRowFlags & ZE_ROW_LOCKED) {
        ZE_SendSelfToParent(this, ZE_NOTIFY_CLICKED);
        return true;
    }
    if (m_pOwner)
        m_pOwner->EndRunningEdits();
    ZE_SendSelfToParent(this, ZE_NOTIFY_CLICKED);
    if (!right && ui::GetKeyState(ui::VK_CONTROL) < 0) {
        // Ctrl toggles the trans-filter as it toggles a clip; the bands
        // with a selection are the multi-selection. Nothing is dragged.
        ToggleTransFilter(hit.index);
        CZETrackTransEffectList::Drag& drag = m_pTransFilters->m_drag;
        drag = CZETrackTransEffectList::Drag{};
        drag.index = hit.index;
        SetCapture();
        return true;
    }
    SelectTransFilter(hit.index);
    if (!right) {
        const CZEFieldItem* item = m_pTransFilters->GetItem(hit.index);
        CZETrackTransEffectList::Drag& drag = m_pTransFilters->m_drag;
        drag = CZETrackTransEffectList::Drag{};
        drag.index = hit.index;
        drag.zone = hit.zone;
        drag.pressX = point.x;
        drag.start = drag.newStart = item->m_nStart;
        drag.end = drag.newEnd = item->m_nEnd;
        GetTransFilterClips(m_pTransFilters->GetTransFilterAt(hit.index), drag.startClip, drag.endClip);
        SetCapture();
    }
    return true;
}

bool CZETrackListCtrl::DragTransFilter(ui::POINT point)
{
    CZETrackTransEffectList::Drag* drag = m_pTransFilters ? &m_pTransFilters->m_drag : nullptr;
    if (!drag || drag->index < 0)
        return false;
    const int dx = point.x - drag->pressX;
    if (!drag->moved && std::abs(dx) <= 1)
        return true;
    const CZEEIFTransFilter* filter = m_pTransFilters->GetTransFilterAt(drag->index);
    const CZETrackRulerWnd* ruler = ConversionRuler();
    const float scale = ruler ? ruler->GetPixelsPerFrame() : 1.0f;
    const int frames = int(std::lround(dx / double(scale > 0 ? scale : 1.0f)));
    const int type = GetTransFilterSide(filter);
    const SZE_TF_ROOM room = GetTransFilterRoom(drag->index);
    switch (drag->zone) {
    case ZE_FIELD_HIT_IN:
        drag->newStart = ZE_ConstrainTransFilterEdge(ZE_FIELD_HIT_IN, type, drag->start, drag->end, room, drag->start + frames);
        break;
    case ZE_FIELD_HIT_OUT:
        drag->newEnd = ZE_ConstrainTransFilterEdge(ZE_FIELD_HIT_OUT, type, drag->start, drag->end, room, drag->end + frames);
        break;
    case ZE_FIELD_HIT_BODY: {
        SZE_TCLIP_TF place;
        // Between places the item stays where it is.
        if (FindTransFilterMovePlace(drag->index, point.x, place)) {
            drag->newStart = place.start, drag->newEnd = place.end;
            drag->startClip = place.startClip, drag->endClip = place.endClip;
        }
        break;
    }
    default: return true; // locked: the item shows but does not change
    }
    if (!drag->moved) {
        ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_TIMELINE_FREEZE, 1);
        // The trans-filter's time codes show while it is dragged.
        if (m_pOwner && filter)
            m_pOwner->BeginTransFilterTrimInfo(drag->zone, *filter);
    }
    drag->moved = true;
    if (m_pOwner)
        m_pOwner->UpdateTransFilterTrimInfo(drag->zone, drag->newStart, drag->newEnd, type == 16);
    if (m_hWnd)
        Invalidate(ui::TRUE);
    return true;
}

bool CZETrackListCtrl::ReleaseTransFilter(ui::POINT point)
{
    (void)point;
    CZETrackTransEffectList::Drag* drag = m_pTransFilters ? &m_pTransFilters->m_drag : nullptr;
    if (!drag || drag->index < 0)
        return false;
    const CZETrackTransEffectList::Drag done = *drag;
    *drag = CZETrackTransEffectList::Drag{};
    if (m_hWnd)
        ui::ReleaseCapture();
    if (done.moved && m_pOwner)
        m_pOwner->EndRangePlayInfo();
    if (done.moved && m_pOwner && (done.newStart != done.start || done.newEnd != done.end)) {
        const SZE_TCLIP_TF place{done.index, done.newStart, done.newEnd, done.startClip, done.endClip};
        m_pOwner->ApplyTransFilterEdit(this, done.index, place,
                                       done.zone == ZE_FIELD_HIT_BODY ? ZE_TCLIP_EDIT_TF_MOVE : ZE_TCLIP_EDIT_TF_TRIM);
    }
    if (done.moved)
        ZE_PostToMainFrame(ZE_FRAME_CMD_TIMELINE_THAW, 1);
    if (m_hWnd)
        Invalidate(ui::TRUE);
    return true;
}

bool CZETrackListCtrl::HoverTransFilter(ui::POINT point)
{
    if (!m_pTransFilters)
        return false;
    FollowTransFilters();
    bool changed = false;
    return m_pTransFilters->OnHover(point, &changed) != 0;
}
