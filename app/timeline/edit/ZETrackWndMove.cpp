// The timeline window's clip moves, along the clip's row or onto another row
// of its kind. The clip leaves a blank of its length behind (joined with
// the blanks next to it), then lands by the room-making rule of the paste
// mode; a step that fails puts every recorded step back, so the clip stays
// where it was and nothing is recorded.
#include <memory>

#include "ZEClipMgr.h"
#include "ZETrackData.h"
#include "ZETrackEdges.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoTClipRecords.h"

int CZETrackWnd::MoveTClipToRow(int mode, CZETrackListCtrl* source, int sourceTrack, CZETrackListCtrl* target,
                                int targetTrack, int itemIndex, int* shift, CZEUndoTClipMakeAdt* adapter)
{
    CZETrackItem* item = source ? source->GetTrackItem(itemIndex) : nullptr;
    if (!item || !target || item->IsBlank() || source->GetKind() != target->GetKind() ||
        (target->GetFlags() & ZE_ROW_LOCKED))
        return -1;
    const int start = item->m_nStart;
    const int length = item->GetLength();
    const int position = start + *shift;
    if (position < 0 || length < 1)
        return -1;
    CZEClipTrackArray& tracks = m_pManager->TracksOfKind(source->GetKind());
    CZEClipIndex clip;
    if (!m_pManager->DescribeTrackClip(tracks, sourceTrack, itemIndex, item->GetUnit(), clip))
        return -1;
    std::unique_ptr<CZEFilterData> filters(item->GetUnit()->m_pFilters ? item->GetUnit()->m_pFilters->Clone()
                                                                       : nullptr);
    if (!RemoveTClipAt(source, sourceTrack, itemIndex, adapter))
        return -1;
    // Its place keeps the later clips where they are.
    if (itemIndex < source->GetItemCount() && InsertBlankAt(source, sourceTrack, itemIndex, length, adapter) < 0)
        return -1;
    MergeBlanks(source, sourceTrack, true, adapter);
    const int at = MakeRoomByMode(mode, target, targetTrack, length, position, adapter);
    if (at < 0)
        return -1;
    const int index = InsertDescribedClip(target, targetTrack, at, clip, filters.get(), true, adapter);
    if (index < 0)
        return -1;
    const CZETrackData* unit = target->GetTrackItem(index)->GetUnit();
    MergeBlanks(target, targetTrack, true, adapter);
    const int moved = target->IndexOfUnit(unit);
    if (moved >= 0) {
        *shift = target->GetTrackItem(moved)->m_nStart - start;
        target->SelectItem(moved, 0x22, false);
    }
    return moved;
}

int CZETrackWnd::MoveTClip(int itemIndex, int shift, int mode, bool snap)
{
    CZETrackListCtrl* row = GetEditRow();
    if (row && snap && row->GetTrackItem(itemIndex))
        SnapMoveShift(row, itemIndex, shift);
    if (!row || shift == 0 || !row->GetTrackItem(itemIndex))
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    CZETransFilterAnchors anchors(m_pManager, row, m_nActive);
    const int index = MoveTClipToRow(mode, row, m_nActive, row, m_nActive, itemIndex, &shift, &adapter);
    return EndTClipEdit(adapter, index >= 0, ZE_TCLIP_EDIT_MOVE, row, index, &anchors);
}

int CZETrackWnd::MoveTClipToTrack(int targetRowIndex, int itemIndex, int shift, int mode, bool snap)
{
    CZETrackListCtrl* source = GetEditRow();
    CZETrackListCtrl* target = source ? GetTrackRow(source->GetKind(), targetRowIndex) : nullptr;
    if (target && snap && source->GetTrackItem(itemIndex))
        SnapMoveShift(source, itemIndex, shift);
    if (!source || !target || (target == source && shift == 0) || !source->GetTrackItem(itemIndex))
        return 0;
    const int kind = source->GetKind();
    CZEUndoTClipMakeAdt adapter(this);
    // The clips the landing pushes along take their trans-filters with them;
    // the source keeps its clips in place.
    CZETransFilterAnchors anchors(m_pManager, target, targetRowIndex);
    const int index = MoveTClipToRow(mode, source, m_nActive, target, targetRowIndex, itemIndex, &shift, &adapter);
    if (index < 0) {
        // The clip goes back to its source; the answer says it did not move.
        adapter.Rollback();
        RefreshAfterClipEdit(source);
        RefreshAfterClipEdit(target);
        return 0;
    }
    anchors.Follow(&adapter);
    // The target row becomes active; undo makes the source row active again.
    SetActiveTrackAt(kind, targetRowIndex);
    adapter.Push(ZE_TCLIP_EDIT_MOVE, kind, targetRowIndex, index);
    source->LeaveMultiSel();
    RefreshAfterClipEdit(source);
    RefreshAfterClipEdit(target);
    RefreshPreviewUnlessHeld();
    return 1;
}
