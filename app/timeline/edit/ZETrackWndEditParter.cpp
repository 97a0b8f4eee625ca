// The timeline window's side of the edits it begins with the dock as their
// primary parter: the trans-filter edit mode, the rows following the edited
// item and the edit's end taken over into the history as one step.
#include <memory>

#include "UndoValueData.h"
#include "ZEBackData.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZETrackEffectListCtrl.h"
#include "ZEEIFWrappers.h"
#include "ZEMultiSelTrackUnit.h"
#include "ZEObjEditAttData.h"
#include "ZEObjEditModeData.h"
#include "ZEObjEditData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEdges.h"
#include "ZETrackData.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoTClipRecords.h"

namespace {

// The index of feature among the track's trans-filters, or -1.
int FindTransFilter(const CZEClipTrack* track, const CZEEIFFeatureUnit* feature)
{
    // Both pointers are tested in the loop condition, so a null track or feature gives -1 like a
    // filter that is not in the list. The match is by object identity: another filter with equal
    // values does not count.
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
    // The attachment is cast without a check of its own, so this relies on each kind-4 edit
    // carrying field edit data.
    return att ? static_cast<CZEFieldEditAttData*>(att)->FieldRecord() : nullptr;
}

// The edited clip's record while a kind-2 edit runs, else null.
CZETClipEditModeData* ClipEditRecord(CZEClipEditAnchor* anchor)
{
    CZEObjEditData* edit = anchor ? anchor->GetEditDataOfKind(2) : nullptr;
    CZEObjEditAttData* att = edit ? edit->GetAttData() : nullptr;
    // The attachment may hold no record or one of another kind, so the record's own kind is
    // checked before the downcast.
    return att && att->GetRecord() && att->GetRecord()->GetKind() == 2
               ? static_cast<CZETClipEditModeData*>(att->GetRecord())
               : nullptr;
}

// The filters the snapshot held, made anew with their values (null for
// none): the list before an edit that moved, added or removed filters.
std::unique_ptr<CZEFilterData> FiltersOfSnapshot(const CZEClipFilterBackData* snapshot, CVXInterface* engine)
{
    // An empty snapshot gives null rather than an empty list, and RecordFilters is then handed
    // null as the state before the edit.
    if (!snapshot || snapshot->m_filters.GetCount() == 0)
        return nullptr;
    auto list = std::make_unique<CZEFilterData>();
    for (CQFObject* element : snapshot->m_filters) {
        auto* stored = static_cast<CZEFilterBackData*>(element);
        // A stored filter that cannot be made again is left out, so the rebuilt list can be
        // shorter than the snapshot.
        if (CZEEIFFilter* filter = ZE_NewFilterOfCategory(stored->m_nCategory, stored->m_nId, engine)) {
            filter->ApplyValueList(&stored->m_values);
            list->Add(filter);
        }
    }
    return list;
}

// Whether the clip holds the snapshot's filters in its order (each by
// category and id).
bool SameFilters(const CZEFilterData* list, const CZEClipFilterBackData* snapshot)
{
    // A missing list counts as zero filters, so a clip without a list matches a snapshot without
    // one or with an empty one.
    const int now = list ? list->GetCount() : 0, before = snapshot ? snapshot->m_filters.GetCount() : 0;
    if (now != before)
        return false;
    for (int i = 0; i < now; ++i) {
        const auto* stored = static_cast<const CZEFilterBackData*>(snapshot->m_filters[i]);
        // Filters are compared position by position, so A, B against B, A counts as different.
        // Values play no part here; the caller compares them afterwards.
        if (list->GetAt(i)->GetCategory() != stored->m_nCategory || list->GetAt(i)->GetEffectId() != stored->m_nId)
            return false;
    }
    return true;
}

} // namespace

// Ends a kind-2 edit by comparing the live unit with the snapshot taken at its opening. It returns
// what Push gives, or 0 when there is no record, the unit is gone from its row or nothing changed,
// and then no undo step is made.
int CZETrackWnd::TakeOverClipEdit(CZEClipEditAnchor* anchor)
{
    CZETClipEditModeData* record = ClipEditRecord(anchor);
    auto* snapshot = static_cast<CZETClipBackData*>(ZE_GetBackDataOfKind(2, anchor ? anchor->GetSnapshot() : nullptr));
    if (!record || !snapshot || !m_pManager)
        return 0;
    // Origin 1 is an edit of level and mute, which lie outside the filter list and need their own
    // comparison.
    if (record->m_nOrigin == 1)
        return TakeOverLevelEdit(record, snapshot);
    const int kind = record->m_nTrackKind, trackIndex = record->m_nRow;
    CZETrackListCtrl* row = GetTrackRow(kind, trackIndex);
    CZETrackData* unit = record->GetTrackItem();
    // The index is looked up from the unit itself at the end of the edit, so the step is recorded
    // for the place where the clip stands now.
    const int index = row && unit ? row->IndexOfUnit(unit) : -1;
    if (index < 0)
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    if (SameFilters(unit->m_pFilters, snapshot->m_pFilters)) {
        // The same effects in the same order: one value step per effect
        // whose values changed, nothing when none did.
        for (int i = 0; unit->m_pFilters && i < unit->m_pFilters->GetCount(); ++i) {
            // SameFilters has matched counts and order, so index i exists in the snapshot too, and
            // the snapshot's filter data cannot be null inside this loop.
            auto* stored = static_cast<CZEFilterBackData*>(snapshot->m_pFilters->m_filters[i]);
            std::unique_ptr<CUndoValueData> values(unit->m_pFilters->GetAt(i)->MakeUndoData(&stored->m_values));
            if (values)
                adapter.RecordValues(row, trackIndex, index, i, std::move(values));
        }
    } else {
        // With filters moved, added or removed, an index no longer names the same effect before
        // and after, so the whole former list is recorded instead of values per effect.
        adapter.RecordFilters(row, trackIndex, index, FiltersOfSnapshot(snapshot->m_pFilters, m_pManager->Engine()));
    }
    if (adapter.IsEmpty())
        return 0;
    const int pushed = adapter.Push(ZE_TCLIP_EDIT_FILTERS, kind, trackIndex, index);
    row->InvalidateItem(index);
    UpdateEditCommandState(false);
    return pushed;
}

// Begins an edit of the trans-filter selected in the active row, and does nothing if the row is
// locked or has no trans-filter list. OnEditTakeOver later turns the result into an undo step.
void CZETrackWnd::EnterTransFilterEditMode()
{
    int audio = 0;
    const int first = m_pMultiSel ? m_pMultiSel->GetFirstSelIndex(audio) : -1;
    // This must come before GetActiveRow and any use of m_nActive, since both depend on which
    // track is active.
    if (first >= 0)
        SetActiveTrackAt(audio ? 1 : 0, first);
    CZETrackListCtrl* row = GetActiveRow();
    if (!row || (row->GetFlags() & ZE_ROW_LOCKED) || !row->GetTransFilterList() || !m_pManager)
        return;
    CZEClipTrack* track = m_pManager->GetClipTrack(row->GetKind(), m_nActive);
    CZEEIFTransFilter* filter = row->GetSelectedTransFilter();
    // A null selection also yields -1, so past the next test the filter is known to exist and to
    // belong to this track.
    const int index = FindTransFilter(track, filter);
    if (index < 0)
        return;
    // Beginning it replaces a running edit (the press before ended it).
    auto* record = new CZETransFilterEditModeData(index, filter, filter->GetSectionStart(), row->GetKind(), m_nActive);
    m_pManager->BeginClipEdit(m_pDock ? m_pDock->GetEditParter() : nullptr, record);
}

// Compares the clip's present level and mute with the snapshot and records both as one pair.
// Record, snapshot and m_pManager must be non-null; TakeOverClipEdit has tested them before
// calling.
int CZETrackWnd::TakeOverLevelEdit(CZETClipEditModeData* record, const CZETClipBackData* snapshot)
{
    const int kind = record->m_nTrackKind, trackIndex = record->m_nRow;
    CZETrackListCtrl* row = GetTrackRow(kind, trackIndex);
    CZETrackData* unit = record->GetTrackItem();
    const int index = row && unit ? row->IndexOfUnit(unit) : -1;
    // The array starts with the old values and GetTrackClipLevel writes the present ones over
    // them. For example, level 100 and mute 0 read back as 80 and 0 make a step, while 100 and 0
    // again return 0 below.
    int after[2] = {snapshot->m_nLevel, snapshot->m_nMute};
    if (index < 0 || !snapshot->m_bHasLevel ||
        !m_pManager->GetTrackClipLevel(m_pManager->TracksOfKind(kind), trackIndex, index, after[0], after[1]))
        return 0;
    const int before[2] = {snapshot->m_nLevel, snapshot->m_nMute};
    if (before[0] == after[0] && before[1] == after[1])
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    if (!adapter.RecordLevel(row, trackIndex, index, before, after))
        return 0;
    const int pushed = adapter.Push(ZE_TCLIP_EDIT_MUTE, kind, trackIndex, index);
    row->RefreshItem(index, false);
    UpdateEditCommandState(false);
    return pushed;
}

// Begins an edit of the transition selected in the active effect row. Unlike the trans-filter
// entry, it leaves the active track as it is.
void CZETrackWnd::EnterTransitionEditMode()
{
    CZETrackEffectListCtrl* row = GetActiveEffectRow();
    const int index = row && !row->IsLocked() ? row->GetSelectedIndex() : -1;
    // No row, a locked row and no selection all arrive here as index -1, which leaves track null,
    // so one test below covers them.
    CZEClipTrack* track = index >= 0 && m_pManager ? m_pManager->GetClipTrack(GetActiveKind(), m_nActive) : nullptr;
    if (!track || index >= track->m_transitions.GetCount())
        return;
    CZEEIFTransition* transition = track->GetTransition(index);
    auto* record =
        new CZETransitionEditModeData(index, transition, transition->GetSectionStart(), GetActiveKind(), m_nActive);
    m_pManager->BeginClipEdit(m_pDock ? m_pDock->GetEditParter() : nullptr, record);
}

// Records a changed transition as its old state removed and its present state inserted at the same
// index, both in one pushed step. Undo therefore restores values and range together.
int CZETrackWnd::TakeOverTransitionEdit(CZEClipEditAnchor* anchor)
{
    CZEObjEditData* edit = anchor ? anchor->GetEditDataOfKind(3) : nullptr;
    auto* att = edit ? static_cast<CZEFieldEditAttData*>(edit->GetAttData()) : nullptr;
    CZETransitionEditModeData* record = att ? att->FieldRecord() : nullptr;
    auto* snapshot = static_cast<CZETransitionBackData*>(ZE_GetBackDataOfKind(3, anchor ? anchor->GetSnapshot() : nullptr));
    if (!record || !snapshot || !m_pManager)
        return 0;
    const int kind = record->m_nTrackKind, trackIndex = record->m_nRow;
    CZEClipTrack* track = m_pManager->GetClipTrack(kind, trackIndex);
    CZEEIFFeatureUnit* unit = record->GetFeature();
    int index = -1;
    for (int i = 0; track && unit && i < track->m_transitions.GetCount(); ++i)
        if (track->GetTransition(i) == unit)
            index = i;
    if (index < 0)
        return 0;
    // Null values mean that no parameter differs from the opening ones. The range is compared
    // separately, because a pure trim changes no value and must still be recorded.
    const std::unique_ptr<CUndoValueData> values(unit->MakeUndoData(&snapshot->m_values, 0));
    const bool ranged = unit->GetSectionStart() != snapshot->m_nStart || unit->GetSectionEnd() != snapshot->m_nEnd;
    if (!values && !ranged)
        return 0;
    // The transition as it was: a copy given the opening values and range.
    const std::unique_ptr<CZEEIFFeatureUnit> before(unit->CreateCopy(unit->m_pEngine));
    if (!before)
        return 0;
    before->ApplyValueList(&snapshot->m_values);
    // The snapshot's end lies one past the last frame, while SetSection takes the last frame
    // itself: a range stored as 100 to 125 is set as 100 to 124.
    before->SetSection(snapshot->m_nStart, snapshot->m_nEnd - 1);
    CZEUndoTClipMakeAdt adapter(this);
    adapter.RecordTEffectRemoved(kind, trackIndex, index, before.get());
    adapter.RecordTEffectInserted(kind, trackIndex, index, unit);
    const int pushed = adapter.PushTEffect(6, kind, trackIndex, index);
    UpdateEditCommandState(false);
    return pushed;
}

// Acts only while a kind-4 edit runs and flags is nonzero; for other edits the row stays null and
// nothing is redrawn.
void CZETrackWnd::OnEditUpdate(int flags)
{
    // A trans-filter whose range another parter changed: its row's band
    // follows it.
    CZETransitionEditModeData* record = m_pManager ? TransitionEditRecord(m_pManager->GetEditAnchor()) : nullptr;
    CZETrackListCtrl* row = record && flags ? GetTrackRow(record->m_nTrackKind, record->m_nRow) : nullptr;
    if (!row)
        return;
    // The row takes up the new ranges before it is invalidated, so the repaint shows the band in
    // its new place.
    row->FollowTransFilters();
    if (row->GetSafeHwnd())
        row->Invalidate(ui::TRUE);
}

// Chooses the take-over by edit kind: 2 and 3 go to their own methods, and the rest of the body
// handles kind 4. Any other kind finds no record and returns 0.
int CZETrackWnd::OnEditTakeOver(CZEClipEditAnchor* anchor)
{
    if (anchor && anchor->GetEditKind() == 2)
        return TakeOverClipEdit(anchor);
    if (anchor && anchor->GetEditKind() == 3)
        return TakeOverTransitionEdit(anchor);
    CZETransitionEditModeData* record = TransitionEditRecord(anchor);
    auto* snapshot = static_cast<CZETransFilterBackData*>(ZE_GetBackDataOfKind(4, anchor ? anchor->GetSnapshot() : nullptr));
    if (!record || !snapshot || !m_pManager)
        return 0;
    const int kind = record->m_nTrackKind, trackIndex = record->m_nRow;
    CZETrackListCtrl* row = GetTrackRow(kind, trackIndex);
    CZEClipTrack* track = row ? m_pManager->GetClipTrack(kind, trackIndex) : nullptr;
    // A missing row leaves track null and so gives -1 here, which means row and track are both
    // valid after the test.
    const int index = FindTransFilter(track, record->GetFeature());
    if (index < 0)
        return 0;
    // The place before: the snapshot's range in its form (the clips it
    // held then), so that a new form undoes whole.
    const SZE_TCLIP_TF after = ZE_DescribeTransFilter(row, track, track->GetTransFilter(index));
    // Starting from the present state keeps the present clips when the snapshot has no form (a
    // negative state) or when the former place cannot be worked out.
    SZE_TCLIP_TF before = after;
    if (snapshot->m_nPosState >= 0) {
        const SZE_TCLIP_TF placed =
            TransFilterPlaceInForm(kind, trackIndex, index, snapshot->m_nPosState, snapshot->m_nStart, snapshot->m_nEnd);
        if (placed.index >= 0)
            before = placed;
    }
    // The snapshot's own frames are set in every case, so they also replace whatever range the
    // placement returned.
    before.start = snapshot->m_nStart;
    before.end = snapshot->m_nEnd;
    if (before.start == after.start && before.end == after.end && before.startClip == after.startClip &&
        before.endClip == after.endClip)
        return 0;
    CZEUndoTClipMakeAdt adapter(this);
    adapter.RecordTransFilterRange(kind, trackIndex, before, after);
    // A change of either clip makes it a move, even if the frames are equal. A range going from 50
    // to 80 to 50 to 70 on the same clips is a trim.
    const bool moved = before.startClip != after.startClip || before.endClip != after.endClip;
    const int pushed = adapter.Push(moved ? ZE_TCLIP_EDIT_TF_MOVE : ZE_TCLIP_EDIT_TF_TRIM, kind, trackIndex, -1);
    row->FollowTransFilters();
    if (row->GetSafeHwnd())
        row->Invalidate(ui::TRUE);
    UpdateEditCommandState(false);
    return pushed;
}
