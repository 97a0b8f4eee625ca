// The timeline window's effects on the timeline: clip filters on the
// selected clip and transitions on the effect rows, each addition or
// removal one undo step; and their replay with the trans-filters' (whose
// edits are ZETrackWndTransFilter.cpp's). Units are found again by their
// range, never by pointer, since redo makes new engine objects.
#include <algorithm>
#include <memory>

#include "VXLog.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipTrack.h"
#include "ZEEIFWrappers.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackRulerWnd.h"
#include "ZETrackWnd.h"
#include "ZETrackWndHelpers.h"
#include "ZEUndoRun.h"
#include "ZEUndoTClipRecords.h"
#include "ZEUndoTEffectRecords.h"

namespace {

// The item flag of a preset preview's target.
constexpr uint8_t kEditMark = 0x04;

using zetrack::FindUnitStarting;

// The previewed transition (mode 3) with its effect row and track, or null.
// The recorded object must still sit at the recorded index.
CZEEIFTransition* PresetTransitionTarget(CZETrackWnd* window, CZETrackEffectListCtrl*& effects, CZEClipTrack*& track)
{
    // Both out-parameters are written even when the answer is null, so callers must test the
    // returned transition and not effects or track.
    const CZETrackPreSet* preset = window->GetPresetAnchor();
    effects = preset->GetMode() == 3 && preset->m_nTrackIndex >= 0
                  ? window->GetEffectRow(preset->m_nTrackKind, preset->m_nTrackIndex)
                  : nullptr;
    track = effects && window->GetManager()
                ? window->GetManager()->GetClipTrack(preset->m_nTrackKind, preset->m_nTrackIndex)
                : nullptr;
    // The range check comes before the lookup, and m_pSecond is only compared, never dereferenced,
    // so a pointer left over from a removed transition does no harm here. A transition that has
    // shifted to another index counts as lost.
    const int index = preset->m_nItemIndex;
    if (!track || index < 0 || index >= track->m_transitions.GetCount() ||
        track->GetTransition(index) != preset->m_pSecond)
        return nullptr;
    return track->GetTransition(index);
}

void MarkTransition(CZETrackEffectListCtrl* effects, const CZEEIFTransition* transition, bool mark)
{
    // The row item is looked up through the transition's pointer, which RecreateTransition stores
    // as the item's m_pData.
    CZEFieldItem* item = effects->GetList().GetItem(effects->GetList().FindItemByData(transition));
    if (!item)
        return;
    item->m_nState = mark ? uint8_t(item->m_nState | ZE_FIELD_MARKED) : uint8_t(item->m_nState & ~ZE_FIELD_MARKED);
    effects->Invalidate(ui::TRUE);
}

} // namespace

// ---- Clip filters ----

CZEEIFFilter* CZETrackWnd::AddEffectToSelectedClip(int category, int id)
{
    CZETrackListCtrl* row = GetEditRow();
    CZETrackData* unit = row ? row->GetSelectedUnit() : nullptr;
    const int index = unit ? row->IndexOfUnit(unit) : -1;
    if (index < 0)
        return nullptr;
    // Nothing is recorded for undo here; AddEffectToSelectedClipRecorded wraps this call when a
    // step is wanted. A refused filter returns before any flag or preset field changes.
    CZEEIFFilter* filter = m_pManager->AddClipFilter(row->GetEngineTrack(), index, unit, category, id);
    if (!filter)
        return nullptr;
    if (m_preset.GetMode() != 0) {
        if (CZETrackItem* item = row->GetTrackItem(index))
            item->m_nFlags |= kEditMark;
        // In mode 2 the anchor keeps only row, clip and filter indices, which PresetFilterTarget
        // resolves again later. The new filter is taken to be the last in the list: with three
        // filters after the add, m_nItemIndex is 2.
        if (m_preset.GetMode() == 2) {
            m_preset.m_nTrackIndex = m_nActive;
            m_preset.m_nClipIndex = index;
            m_preset.m_nTrackKind = row->GetKind();
            m_preset.m_nItemIndex = unit->m_pFilters ? unit->m_pFilters->GetCount() - 1 : -1;
        }
    } else if (CZETrackItem* item = row->GetTrackItem(index)) {
        // An add outside a preview also clears a mark still set on the clip.
        item->m_nFlags &= uint8_t(~kEditMark);
    }
    row->InvalidateItem(index);
    return filter;
}

CZEEIFFilter* CZETrackWnd::AddEffectToSelectedClipRecorded(int category, int id)
{
    CZETrackListCtrl* row = GetEditRow();
    CZETrackData* unit = row ? row->GetSelectedUnit() : nullptr;
    const int index = unit ? row->IndexOfUnit(unit) : -1;
    if (index < 0 || unit->IsBlank())
        return nullptr;
    // Copied before the add, because the add changes the unit's own list. Null stands for a clip
    // that had no filters.
    std::unique_ptr<CZEFilterData> before(unit->m_pFilters ? unit->m_pFilters->Clone() : nullptr);
    CZEEIFFilter* filter = AddEffectToSelectedClip(category, id);
    if (!filter)
        return nullptr;
    CZEUndoTClipMakeAdt adapter(this);
    if (adapter.RecordFilters(row, m_nActive, index, std::move(before)))
        adapter.Push(ZE_TCLIP_EDIT_FILTERS, row->GetKind(), m_nActive, index);
    UpdateEditCommandState(false);
    RefreshPreviewUnlessHeld();
    return filter;
}

// The previewed filter's clip and the filter, or false.
bool CZETrackWnd::PresetFilterTarget(CZETrackListCtrl*& row, CZETrackData*& unit) const
{
    // A negative item index is how EndPresetTarget says that nothing is previewed any more; it is
    // refused here, so the last test needs only the upper bound.
    row = m_preset.GetMode() == 2 && m_preset.m_nItemIndex >= 0
              ? GetTrackRow(m_preset.m_nTrackKind, m_preset.m_nTrackIndex)
              : nullptr;
    // The clip is reached by index alone, and row and unit may be set although the answer is
    // false. Callers may use them only after true.
    CZETrackItem* item = row ? row->GetTrackItem(m_preset.m_nClipIndex) : nullptr;
    unit = item ? item->GetUnit() : nullptr;
    return unit && !unit->IsBlank() && unit->m_pFilters && m_preset.m_nItemIndex < unit->m_pFilters->GetCount();
}

void CZETrackWnd::EndPresetTarget(bool remove)
{
    // With remove the previewed effect is taken off; without it the effect stays and only its mark
    // goes. Both ways reset the anchor, so CommitPresetTarget, which reads the same anchor and
    // leaves it as it is, has to run before this.
    if (m_preset.GetMode() == 3) {
        CZETrackEffectListCtrl* effects = nullptr;
        CZEClipTrack* track = nullptr;
        CZEEIFTransition* transition = PresetTransitionTarget(this, effects, track);
        if (!transition)
            return;
        if (remove) {
            // The row item goes first, while the transition it points to is still on the track.
            // Its place in the row's list is looked up separately from the track index used for
            // the removal below.
            const int item = effects->GetList().FindItemByData(transition);
            if (item >= 0)
                effects->RemoveItem(item, true);
            m_pManager->RemoveTrackTransition(m_preset.m_nTrackKind == 1, m_preset.m_nTrackIndex, m_preset.m_nItemIndex);
        } else {
            MarkTransition(effects, transition, false);
        }
        // With index -1 PresetTransitionTarget finds nothing, so a second call does nothing, and
        // AddTEffectAtPos can take a new target while mode 3 lasts.
        m_preset.m_nItemIndex = -1;
        m_preset.m_pSecond = nullptr;
        // Only a removal changes what the timeline plays; dropping the mark needs no more than the
        // repaint in MarkTransition.
        if (remove) {
            UpdateEditCommandState(false);
            RefreshPreviewUnlessHeld();
        }
        return;
    }
    CZETrackListCtrl* row = nullptr;
    CZETrackData* unit = nullptr;
    if (!PresetFilterTarget(row, unit))
        return;
    if (remove)
        m_pManager->RemoveClipFilter(row->GetEngineTrack(), m_preset.m_nClipIndex, unit, m_preset.m_nItemIndex);
    // The mark goes whether the filter stays or not, since the clip is no longer a preview's
    // target.
    if (CZETrackItem* item = row->GetTrackItem(m_preset.m_nClipIndex))
        item->m_nFlags &= uint8_t(~kEditMark);
    row->InvalidateItem(m_preset.m_nClipIndex);
    m_preset.m_nItemIndex = -1;
    if (remove) {
        UpdateEditCommandState(false);
        RefreshPreviewUnlessHeld();
    }
}

int CZETrackWnd::CommitPresetTarget()
{
    // Returns 1 only when an undo step was pushed. The effect is already on the timeline, so this
    // records it and changes neither the mark nor the anchor.
    if (m_preset.GetMode() == 3) {
        // One insert step, with the values the preview left it.
        CZETrackEffectListCtrl* effects = nullptr;
        CZEClipTrack* track = nullptr;
        CZEEIFTransition* transition = PresetTransitionTarget(this, effects, track);
        if (!transition)
            return 0;
        auto inserted = std::make_unique<CZEUndoTEffectInsertData>(m_preset.m_nItemIndex, transition);
        const int pushed = ZE_PushUndoCmd(new CZEUndoTEffectCmd(
            new CZEUndoInsertTEffect(m_preset.m_nTrackIndex, m_preset.m_nTrackKind, std::move(inserted))));
        UpdateEditCommandState(false);
        return pushed ? 1 : 0;
    }
    CZETrackListCtrl* row = nullptr;
    CZETrackData* unit = nullptr;
    if (!PresetFilterTarget(row, unit))
        return 0;
    // One add-filter step: before it the list without the previewed filter.
    std::unique_ptr<CZEFilterData> before;
    // With filters A, B, C and the previewed one at index 2, the list before holds copies of A and
    // B. Copies are needed because the originals stay on the clip.
    for (int i = 0; i < unit->m_pFilters->GetCount(); ++i)
        if (i != m_preset.m_nItemIndex)
            if (CZEEIFFilter* copy = unit->m_pFilters->GetAt(i)->Clone()) {
                // The list is made at the first kept filter, so when the previewed filter was the
                // only one before stays null, as in AddEffectToSelectedClipRecorded for a clip
                // without filters.
                if (!before)
                    before = std::make_unique<CZEFilterData>();
                before->Add(copy);
            }
    CZEUndoTClipMakeAdt adapter(this);
    // Row and clip come from the anchor and not from m_nActive, because the active row may have
    // changed since the preview began.
    if (!adapter.RecordFilters(row, m_preset.m_nTrackIndex, m_preset.m_nClipIndex, std::move(before)))
        return 0;
    const int pushed =
        adapter.Push(ZE_TCLIP_EDIT_FILTERS, row->GetKind(), m_preset.m_nTrackIndex, m_preset.m_nClipIndex);
    UpdateEditCommandState(false);
    return pushed ? 1 : 0;
}

void CZETrackWnd::RemoveAllClipFilters()
{
    CZETrackListCtrl* row = GetEditRow();
    CZETrackData* unit = row ? row->GetSelectedUnit() : nullptr;
    const int index = unit ? row->IndexOfUnit(unit) : -1;
    // A clip without filters returns here, so no undo step is pushed that would change nothing.
    if (index < 0 || unit->IsBlank() || !unit->m_pFilters || unit->m_pFilters->IsEmpty())
        return;
    // The copy must precede ReplaceClipFilters, which empties the unit's list in place.
    std::unique_ptr<CZEFilterData> before(unit->m_pFilters->Clone());
    if (!ReplaceClipFilters(row, m_nActive, index, nullptr))
        return;
    CZEUndoTClipMakeAdt adapter(this);
    if (adapter.RecordFilters(row, m_nActive, index, std::move(before)))
        adapter.Push(ZE_TCLIP_EDIT_FILTERS, row->GetKind(), m_nActive, index);
    row->InvalidateItem(index);
    UpdateEditCommandState(false);
    RefreshPreviewUnlessHeld();
}

bool CZETrackWnd::ReplaceClipFilters(CZETrackListCtrl* row, int trackIndex, int index, const CZEFilterData* list)
{
    (void)trackIndex;
    // Records no undo step; that is the caller's part. The list is only borrowed and cloned, and
    // null or empty leaves the clip without filters. It must not be the unit's own list, which is
    // emptied before the clone is made.
    CZETrackItem* item = row ? row->GetTrackItem(index) : nullptr;
    CZETrackData* unit = item ? item->GetUnit() : nullptr;
    if (!unit || unit->IsBlank() || !m_pManager)
        return false;
    CVXIFObject* track = row->GetEngineTrack();
    // The filters leave in order from the last, so the engine chain never
    // holds a gap.
    while (unit->m_pFilters && !unit->m_pFilters->IsEmpty())
        m_pManager->RemoveClipFilter(track, index, unit, unit->m_pFilters->GetCount() - 1);
    // The unit needs its new list before the reattach, which is handed only the unit and its place
    // and so has to read the filters from there.
    if (list && !list->IsEmpty()) {
        unit->m_pFilters = list->Clone();
        m_pManager->ReattachClipFilters(unit, track, index);
    }
    row->InvalidateItem(index);
    return true;
}

// ---- Transitions ----

int CZETrackWnd::AddTEffectAtPos(int kind, int id, int position)
{
    CZETrackListCtrl* row = GetEditRow();
    CZETrackEffectListCtrl* effects = GetActiveEffectRow();
    // Only unlocked rows of kind 0 take the add, and not the bottom one. Each refusal returns -1
    // before anything is made.
    if (!row || !effects || row->GetKind() != 0 || (effects->m_nFlags & (ZE_EFROW_LOCKED | ZE_EFROW_BOTTOM)) ||
        position < 0)
        return -1;
    // Without a dock the length is 0 and every position is refused. With a length of 100,
    // positions 0 to 99 pass.
    const int length = m_pDock ? m_pDock->GetTimelineLength() : 0;
    if (position >= length)
        return -1;
    // The record is built from no transition and carries just kind, id and start, so an add runs
    // through the same RecreateTransition as undo and redo and gets the same cut at the timeline's
    // end.
    CZEUndoTEffectUnitData record(-1, nullptr);
    record.m_nKind = kind;
    record.m_nId = id;
    record.m_nStart = position;
    const int index = RecreateTransition(0, m_nActive, record);
    if (index < 0)
        return -1;
    CZEClipTrack* track = m_pManager->GetClipTrack(0, m_nActive);
    CZEEIFTransition* transition = track->GetTransition(index);
    CZETrackEffectListCtrl* previewed = nullptr;
    CZEClipTrack* previewTrack = nullptr;
    // In mode 3, when the anchor still resolves to a transition, the new one is recorded at once
    // as an ordinary insert instead of taking over the anchor.
    if (m_preset.GetMode() == 3 && !PresetTransitionTarget(this, previewed, previewTrack)) {
        // A previewed preset: marked and unrecorded until the preview ends
        // (kept as one insert step, or taken off again).
        m_preset.m_pSelected = effects;
        // Pointer and index are stored together because PresetTransitionTarget accepts the target
        // only while the two still agree.
        m_preset.m_pSecond = transition;
        m_preset.m_nItemIndex = index;
        m_preset.m_nTrackIndex = m_nActive;
        m_preset.m_nTrackKind = 0;
        m_preset.m_nClipIndex = -1;
        MarkTransition(effects, transition, true);
    } else {
        // Recorded after the insert, so the data is taken from the transition as placed, with any
        // cut at the timeline's end already applied.
        auto inserted = std::make_unique<CZEUndoTEffectInsertData>(index, transition);
        ZE_PushUndoCmd(new CZEUndoTEffectCmd(new CZEUndoInsertTEffect(m_nActive, 0, std::move(inserted))));
    }
    // The track index also serves for the row's list, since RecreateTransition inserts the item at
    // that same index.
    effects->GetList().SelectItem(index, 0x22, false);
    UpdateEditCommandState(false);
    RefreshPreviewUnlessHeld();
    return index;
}

int CZETrackWnd::RecreateTransition(int trackKind, int trackIndex, const CZEUndoTEffectUnitData& record)
{
    CZETrackEffectListCtrl* effects = GetEffectRow(trackKind, trackIndex);
    CZEClipTrack* track = m_pManager ? m_pManager->GetClipTrack(trackKind, trackIndex) : nullptr;
    CVXInterface* engine = m_pManager ? m_pManager->Engine() : nullptr;
    // Serves both new adds and replay, and records nothing itself. Every failure returns -1 with
    // track and row unchanged, because the transition belongs to the unique_ptr until the insert
    // succeeds.
    if (!effects || !track || !engine || record.m_nStart < 0)
        return -1;
    // A recorded copy is copied again rather than placed itself, so the record can be replayed any
    // number of times. Without one a fresh transition is made from the id.
    std::unique_ptr<CZEEIFTransition> transition(
        record.m_pCopy ? static_cast<CZEEIFTransition*>(record.m_pCopy->CreateCopy(engine))
                       : ZE_NewTransition(record.m_nId, engine));
    if (!transition)
        return -1;
    // Its own length (the recorded range when there is one), cut so that its
    // last frame stays inside the timeline.
    int length = record.m_nEnd > record.m_nStart ? record.m_nEnd - record.m_nStart : transition->GetLength();
    // The record's end is exclusive, the section's is inclusive. A record of 90 to 120 has length
    // 30; on a timeline of 100 it is cut to 10 and gets the section 90 to 99. A timeline length of
    // 0 means no cut.
    const int timeline = m_pDock ? m_pDock->GetTimelineLength() : 0;
    if (timeline > 0)
        length = std::min(length, timeline - record.m_nStart);
    // A start at or past the timeline's end leaves no frame after the cut, so the transition is
    // refused.
    if (length < 1)
        return -1;
    transition->SetSection(record.m_nStart, record.m_nStart + length - 1);
    const int index = m_pManager->InsertTrackTransition(track, trackIndex, record.m_nStart, transition.get());
    if (index < 0)
        return -1;
    auto item = std::make_unique<CZEFieldItem>();
    item->m_pData = transition.get();
    item->SetSection(m_pRuler ? m_pRuler->GetPixelsPerFrame() : 1.0f, transition->GetSectionStart(),
                     transition->GetSectionEnd());
    // The track holds the transition now, so the unique_ptr must let go or it would delete it on
    // return. The row item keeps only a plain pointer.
    transition.release();
    effects->GetList().InsertItem(std::move(item), index, true);
    effects->Invalidate(ui::TRUE);
    return index;
}

bool CZETrackWnd::RemoveRecordedTransition(int trackKind, int trackIndex, const CZEUndoTEffectUnitData& record)
{
    CZETrackEffectListCtrl* effects = GetEffectRow(trackKind, trackIndex);
    CZEClipTrack* track = m_pManager ? m_pManager->GetClipTrack(trackKind, trackIndex) : nullptr;
    // Matched by the start frame alone, so a transition whose end has since changed is still
    // found. No match returns false with nothing touched.
    const int index = track ? FindUnitStarting(track->m_transitions, record.m_nStart) : -1;
    if (!effects || index < 0)
        return false;
    // The item leaves while the track can still supply the pointer it is found by; after the
    // removal below, this index would name another transition or none.
    const int item = effects->GetList().FindItemByData(track->GetTransition(index));
    if (item >= 0)
        effects->GetList().RemoveItem(item, true);
    m_pManager->RemoveTrackTransition(trackKind == 1, trackIndex, index);
    effects->Invalidate(ui::TRUE);
    return true;
}

int CZETrackWnd::ApplyTransitionRange(int kind, int trackIndex, int index, int n, int apply)
{
    // The start stays and n is the offset of the last frame, so the transition covers n + 1
    // frames. Records no undo step; a range that does not fit returns 0 and leaves the old one.
    if (n < 1 || !apply)
        return 0;
    CZETrackEffectListCtrl* effects = GetEffectRow(kind, trackIndex);
    CZEClipTrack* track = m_pManager ? m_pManager->GetClipTrack(kind, trackIndex) : nullptr;
    if (!effects || !track || index < 0 || index >= track->m_transitions.GetCount())
        return 0;
    CZEEIFTransition* transition = track->GetTransition(index);
    const int start = transition->GetSectionStart();
    if (index + 1 < track->m_transitions.GetCount()) {
        // Touching is allowed, overlapping is not: with start 10 and n 20 the last frame is 30, so
        // the next transition may start at 31 but not at 30.
        if (track->GetTransition(index + 1)->GetSectionStart() < start + n + 1)
            return 0;
    } else if (start + n >= (m_pDock ? m_pDock->GetTimelineLength() : 0)) {
        // The last transition is bounded by the timeline instead: a last frame of 30 needs a
        // length of at least 31. Without a dock the length is 0 and the change is refused.
        return 0;
    }
    // Only the end moves, so the track's order by start and the indices of the other transitions
    // hold.
    transition->SetSection(start, start + n);
    const int item = effects->GetList().FindItemByData(transition);
    // The row item gets an end one past the last frame, 31 for a section of 10 to 30.
    if (CZEFieldItem* field = effects->GetList().GetItem(item))
        field->SetSection(m_pRuler ? m_pRuler->GetPixelsPerFrame() : 1.0f, start, start + n + 1);
    effects->Invalidate(ui::TRUE);
    RefreshPreviewUnlessHeld();
    return 1;
}

// ---- Replay ----

int CZETrackWnd::ReplayEffectCmd(int kind, CZEUndoCmd* command, bool redo)
{
    if (!command || !m_pManager)
        return 0;
    int done = 0;
    if (kind == ZE_UNDO_CMD_TEFFECT) {
        // The cast also catches a command whose object does not match the kind, so that nothing is
        // replayed from the wrong record type.
        auto* edit = dynamic_cast<CZEUndoTEffect*>(command->GetObject());
        if (!edit || !edit->m_pRecord)
            return 0;
        // An insert undone and a delete redone remove the unit; the other
        // two make it again.
        if (edit->IsInsert() != redo)
            done = RemoveRecordedTransition(edit->m_nTrackKind, edit->m_nTrackIndex, *edit->m_pRecord) ? 1 : 0;
        else
            done = RecreateTransition(edit->m_nTrackKind, edit->m_nTrackIndex, *edit->m_pRecord) >= 0 ? 1 : 0;
        // Replay shifts the indices in the row, so an old selection could end up on another
        // transition.
        if (CZETrackEffectListCtrl* effects = GetEffectRow(edit->m_nTrackKind, edit->m_nTrackIndex))
            effects->GetList().ClearSelection(false);
    } else if (kind == ZE_UNDO_CMD_TTRANS_EFFECT) {
        auto* edit = dynamic_cast<CZEUndoTTransEffect*>(command->GetObject());
        if (!edit || !edit->m_pRecord)
            return 0;
        const int trackKind = edit->m_nTrackKind, trackIndex = edit->m_nTrackIndex;
        // Starts as success and drops to 0 if any part fails. The remaining parts still run, so 0
        // can also mean a partly replayed step.
        done = 1;
        // True for an insert undone and for a delete redone. The recorded trans-filter has to go
        // first, since the kept ones return to the places it took.
        if (edit->IsInsert() != redo) {
            done = RemoveRecordedTransFilter(trackKind, trackIndex, *edit->m_pRecord) ? 1 : 0;
            // The ones the insert replaced come back, in their order.
            for (auto& kept : edit->m_kept)
                if (RecreateTransFilter(trackKind, trackIndex, *kept) < 0)
                    done = 0;
        } else {
            // The other direction runs in reverse: the kept ones leave before the recorded one is
            // made, so it finds their places free.
            for (auto& kept : edit->m_kept)
                if (!RemoveRecordedTransFilter(trackKind, trackIndex, *kept))
                    done = 0;
            if (RecreateTransFilter(trackKind, trackIndex, *edit->m_pRecord) < 0)
                done = 0;
        }
        // The trans-filter selected before is gone (made again or not). The
        // clips' selection stays: no clip changed, and the next add goes to
        // the clip still selected.
        if (CZETrackListCtrl* row = GetTrackRow(trackKind, trackIndex))
            row->SelectTransFilter(-1);
    } else {
        // An unknown kind leaves before the refresh below, as nothing was touched.
        return 0;
    }
    // Runs even when done is 0, because a trans-filter step may have changed the row before one of
    // its parts failed.
    UpdateEditCommandState(false);
    RefreshPreviewUnlessHeld();
    return done;
}
