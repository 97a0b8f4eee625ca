// The timeline window's edits that take a clip apart or away: split at a
// position, lift (a blank of its length stays), delete (the gap closes) and
// the deletion of blanks; each one undo step.
#include <vector>

#include "ZEClipMgr.h"
#include "ZETrackData.h"
#include "ZETrackEdges.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoTClipRecords.h"

namespace {

// The single selected item of a row, or -1.
int SelectedItem(CZETrackListCtrl* row)
{
    std::vector<int> selection;
    if (row)
        row->GetSelectedIndices(selection);
    return selection.size() == 1 ? selection.front() : -1;
}

} // namespace

int CZETrackWnd::SplitTClipAtPos(int position)
{
    if (HasMultiSelUnits())
        return SplitMultiSelection(position);
    CZETrackListCtrl* row = GetEditRow();
    const int selected = SelectedItem(row);
    CZETrackItem* item = row ? row->GetTrackItem(selected) : nullptr;
    // Only inside the selected clip, after its first frame.
    if (!item || item->IsBlank() || position <= item->m_nStart || position >= item->GetEnd())
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    if (!SplitTClipAt(row, m_nActive, selected, position, true, &adapter))
        return 0;
    return EndTClipEdit(adapter, true, ZE_TCLIP_EDIT_SPLIT, row, selected);
}

int CZETrackWnd::LiftSelTClip()
{
    // Several units, transitions or trans-filters among them, go as a group.
    if (HasMultiSelUnits() || HasMultiSelTransFilters())
        return LiftMultiSelection();
    if (GetSelectedTEffect() >= 0)
        return DeleteSelTEffect();
    // Delete takes a selected trans-filter (a ripple delete leaves it).
    if (GetSelectedTransFilter())
        return DeleteSelTransFilter();
    CZETrackListCtrl* row = GetEditRow();
    const int selected = SelectedItem(row);
    CZETrackItem* item = row ? row->GetTrackItem(selected) : nullptr;
    if (!item || item->IsBlank())
        return 0;
    const int length = item->GetLength();
    CZEUndoTClipMakeAdt adapter(this);
    RemoveTClipAt(row, m_nActive, selected, &adapter);
    // A blank of the clip's length keeps the later clips in place; the last
    // clip leaves none.
    if (selected < row->GetItemCount())
        InsertBlankAt(row, m_nActive, selected, length, &adapter);
    MergeBlanks(row, m_nActive, true, &adapter);
    row->LeaveMultiSel();
    return EndTClipEdit(adapter, true, ZE_TCLIP_EDIT_LIFT, row, -1);
}

int CZETrackWnd::DeleteSelTClip()
{
    if (HasMultiSelUnits() || HasMultiSelTransFilters())
        return RippleDeleteMultiSelection();
    if (GetSelectedTEffect() >= 0)
        return RippleDeleteSelTEffect();
    CZETrackListCtrl* row = GetEditRow();
    const int selected = SelectedItem(row);
    CZETrackItem* item = row ? row->GetTrackItem(selected) : nullptr;
    if (!item || item->IsBlank())
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    // The later clips close the gap with their trans-filters.
    CZETransFilterAnchors anchors(m_pManager, row, m_nActive);
    RemoveTClipAt(row, m_nActive, selected, &adapter);
    MergeBlanks(row, m_nActive, true, &adapter);
    row->LeaveMultiSel();
    return EndTClipEdit(adapter, true, ZE_TCLIP_EDIT_DELETE, row, -1, &anchors);
}

int CZETrackWnd::DeleteBlanks(int form, int blankIndex)
{
    CZETrackListCtrl* row = GetEditRow();
    if (!row)
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    CZETransFilterAnchors anchors(m_pManager, row, m_nActive);
    if (form == 0) {
        CZETrackItem* blank = row->GetTrackItem(blankIndex);
        if (!blank || !blank->IsBlank())
            return 0;
        RemoveTClipAt(row, m_nActive, blankIndex, &adapter);
    } else {
        for (int i = row->GetItemCount() - 1; i >= 0; --i)
            if (row->GetTrackItem(i)->IsBlank())
                RemoveTClipAt(row, m_nActive, i, &adapter);
    }
    if (adapter.IsEmpty())
        return 1;
    MergeBlanks(row, m_nActive, true, &adapter);
    return EndTClipEdit(adapter, true, ZE_TCLIP_EDIT_DELETE_BLANK, row, -1, &anchors);
}

int CZETrackWnd::ToggleSelectedClipMute()
{
    CZETrackListCtrl* row = GetEditRow();
    const int selected = SelectedItem(row);
    CZETrackItem* item = row ? row->GetTrackItem(selected) : nullptr;
    if (!item || item->IsBlank())
        return 0;
    CZEClipTrackArray& tracks = m_pManager->TracksOfKind(row->GetKind());
    const int muted = m_pManager->SetTrackClipMute(tracks, m_nActive, selected, -1);
    if (muted < 0)
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    if (!adapter.RecordMute(row, m_nActive, selected, muted ? 0 : 1) ||
        m_pManager->SetTrackClipMute(tracks, m_nActive, selected, muted ? 0 : 1) < 0)
        return 0;
    row->RefreshItem(selected, true);
    return EndTClipEdit(adapter, true, ZE_TCLIP_EDIT_MUTE, row, selected);
}
