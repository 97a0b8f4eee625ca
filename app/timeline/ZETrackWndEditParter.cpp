// The timeline window's side of the edits it begins with the dock as their
// primary parter: the trans-filter edit mode, the rows following the edited
// item and the edit's end taken over into the history as one step.
#include "ZEBackData.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZEEIFWrappers.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZEObjEditData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEdges.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoTClipRecords.h"

namespace {

// The index of feature among the track's trans-filters, or -1.
int FindTransFilter(const CZEClipTrack* track, const CZEEIFFeatureUnit* feature)
{
    for (int i = 0; track && feature && i < track->m_transFilters.GetCount(); ++i)
        if (track->GetTransFilter(i) == feature)
            return i;
    return -1;
}

// The edited trans-filter's record while a kind-4 edit runs, else null.
CZETransitionEditModeData* TransitionEditRecord(CZEClipEditAnchor* anchor)
{
    CZEObjEditData* edit = anchor ? anchor->GetEditDataOfKind(4) : nullptr;
    CZEObjEditAttData* att = edit ? edit->GetAttData() : nullptr;
    return att ? static_cast<CZEFieldEditAttData*>(att)->FieldRecord() : nullptr;
}

} // namespace

void CZETrackWnd::EnterTransFilterEditMode()
{
    int audio = 0;
    const int first = m_pMultiSel ? m_pMultiSel->GetFirstSelIndex(audio) : -1;
    if (first >= 0)
        SetActiveTrackAt(audio ? 1 : 0, first);
    CZETrackListCtrl* row = GetActiveRow();
    if (!row || (row->GetFlags() & ZE_ROW_LOCKED) || !row->GetTransFilterList() || !m_pManager)
        return;
    CZEClipTrack* track = m_pManager->GetClipTrack(row->GetKind(), m_nActive);
    CZEEIFTransFilter* filter = row->GetSelectedTransFilter();
    const int index = FindTransFilter(track, filter);
    if (index < 0)
        return;
    // Beginning it replaces a running edit (the press before ended it).
    auto* record = new CZETransFilterEditModeData(index, filter, filter->GetSectionStart(), row->GetKind(), m_nActive);
    m_pManager->BeginClipEdit(m_pDock ? m_pDock->GetEditParter() : nullptr, record);
}

void CZETrackWnd::OnEditUpdate(int flags)
{
    // A trans-filter whose range another parter changed: its row's band
    // follows it.
    CZETransitionEditModeData* record = m_pManager ? TransitionEditRecord(m_pManager->GetEditAnchor()) : nullptr;
    CZETrackListCtrl* row = record && flags ? GetTrackRow(record->m_nTrackKind, record->m_nRow) : nullptr;
    if (!row)
        return;
    row->FollowTransFilters();
    if (row->GetSafeHwnd())
        row->Invalidate(ui::TRUE);
}

int CZETrackWnd::OnEditTakeOver(CZEClipEditAnchor* anchor)
{
    CZETransitionEditModeData* record = TransitionEditRecord(anchor);
    auto* snapshot = static_cast<CZETransFilterBackData*>(ZE_GetBackDataOfKind(4, anchor ? anchor->GetSnapshot() : nullptr));
    if (!record || !snapshot || !m_pManager)
        return 0;
    const int kind = record->m_nTrackKind, trackIndex = record->m_nRow;
    CZETrackListCtrl* row = GetTrackRow(kind, trackIndex);
    CZEClipTrack* track = row ? m_pManager->GetClipTrack(kind, trackIndex) : nullptr;
    const int index = FindTransFilter(track, record->GetFeature());
    if (index < 0)
        return 0;
    // The edit changes the range, never the clips the trans-filter holds.
    const SZE_TCLIP_TF after = ZE_DescribeTransFilter(row, track, track->GetTransFilter(index));
    SZE_TCLIP_TF before = after;
    before.start = snapshot->m_nStart;
    before.end = snapshot->m_nEnd;
    if (before.start == after.start && before.end == after.end)
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    adapter.RecordTransFilterRange(kind, trackIndex, before, after);
    const int pushed = adapter.Push(ZE_TCLIP_EDIT_TF_TRIM, kind, trackIndex, -1);
    row->FollowTransFilters();
    if (row->GetSafeHwnd())
        row->Invalidate(ui::TRUE);
    UpdateEditCommandState(false);
    return pushed;
}
