// The timeline window's undo and redo of its clip commands: the recorded row
// steps taken back from the last to the first, or made again from the first
// to the last, then the rows, the timeline length and the part range
// follow. Replaying records nothing.
#include <algorithm>
#include <set>
#include <utility>

#include "VXIFFilter.h"
#include "ZEClipMgr.h"
#include "ZEMediaDataArray.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZETrackEffectListCtrl.h"
#include "ZEUndoTClipRecords.h"

namespace {

// Replays a clip edit's records through one switch that makes each step or its inverse, as the
// forward flag says. ReplayCmd is the way in for commands: on redo it adds the edit's tracks
// before any record runs, on undo it takes them away after the last one, since records name rows
// by kind and index. ReplayTClipRecords sets the order and carries on past a failed step.
// ReplayTClipRecord changes one row through the insert, split and remove helpers, with a null
// recorder. Rows, selection, active track and part range are brought up to date after the steps.
bool IsTEffectRecord(const CZEUndoTClipRecord& record)
{
    // ReplayCmd sorts rows by this answer: these four kinds refresh an effect row, the other kinds
    // a clip row.
    switch (record.m_nKind) {
    case ZE_TCLIP_REC_TE_INSERTED:
    case ZE_TCLIP_REC_TE_REMOVED:
    case ZE_TCLIP_REC_TE_RANGE:
    case ZE_TCLIP_REC_TE_SHIFT: return true;
    default: return false;
    }
}

} // namespace

// Answers the index the clip landed on, or -1. Callers compare it with the recorded index, so a
// clip placed elsewhere counts as a failed step.
int CZETrackWnd::ReinsertRecordedClip(const CZEUndoTClipRecord& record)
{
    CZETrackListCtrl* row = GetTrackRow(record.m_nTrackKind, record.m_nTrackIndex);
    // An index equal to the item count is valid and appends: with 3 clips, 0 to 3 pass and 4 is
    // refused.
    if (!row || record.m_nIndex < 0 || record.m_nIndex > row->GetItemCount())
        return -1;
    return InsertDescribedClip(row, record.m_nTrackIndex, record.m_nIndex, record.m_clip, record.m_pFilters.get(),
                               false, nullptr);
}

// The recorded index holds only for the row as it was at that point of the edit, so a step must
// run in its turn among the others. False means the step could not be made.
bool CZETrackWnd::ReplayTClipRecord(const CZEUndoTClipRecord& record, bool forward)
{
    CZETrackListCtrl* row = GetTrackRow(record.m_nTrackKind, record.m_nTrackIndex);
    if (!row)
        return false;
    const int index = record.m_nIndex;
    switch (record.m_nKind) {
    case ZE_TCLIP_REC_INSERTED:
    case ZE_TCLIP_REC_REMOVED:
        // Insertion and removal are each other's inverse. Undoing a removal compares false with
        // false, which is true, so the clip goes back in; undoing an insertion compares false with
        // true and takes it out.
        if (forward == (record.m_nKind == ZE_TCLIP_REC_INSERTED))
            return ReinsertRecordedClip(record) == index;
        return RemoveTClipAt(row, record.m_nTrackIndex, index, nullptr) != 0;
    case ZE_TCLIP_REC_SPLIT:
        if (forward)
            return SplitTClipAt(row, record.m_nTrackIndex, index, record.m_nPosition, false, nullptr) != 0;
        // The two parts give way to the clip as it was (its filters stay on
        // the first part, whose section comes back).
        if (!row->GetTrackItem(index + 1) || !RemoveTClipAt(row, record.m_nTrackIndex, index + 1, nullptr))
            return false;
        // A blank first part is taken out and put back whole from the record instead of having its
        // section set.
        if (row->GetTrackItem(index)->IsBlank()) {
            RemoveTClipAt(row, record.m_nTrackIndex, index, nullptr);
            return ReinsertRecordedClip(record) == index;
        }
        if (!m_pManager->SetTrackClipSection(record.m_nTrackKind, record.m_nTrackIndex, index, record.m_clip.m_nIn,
                                             record.m_clip.m_nOut))
            return false;
        // A changed length moves the clips after this one, while those before it keep their place.
        row->RelayoutItemsFrom(index);
        return true;
    case ZE_TCLIP_REC_SECTION: {
        const int in = forward ? record.m_nNewIn : record.m_clip.m_nIn;
        const int out = forward ? record.m_nNewOut : record.m_clip.m_nOut;
        if (!m_pManager->SetTrackClipSection(record.m_nTrackKind, record.m_nTrackIndex, index, in, out))
            return false;
        row->RelayoutItemsFrom(index);
        return true;
    }
    case ZE_TCLIP_REC_FILTERS:
        return ReplaceClipFilters(row, record.m_nTrackIndex, index,
                                  forward ? record.m_pNewFilters.get() : record.m_pFilters.get());
    // Here m_nPosition is the index of the filter on the clip, not a cut position as in a split.
    case ZE_TCLIP_REC_VALUES: {
        CZETrackItem* item = row->GetTrackItem(index);
        CZETrackData* unit = item ? item->GetUnit() : nullptr;
        CZEEIFFilter* filter = unit ? unit->GetFilterAt(record.m_nPosition) : nullptr;
        if (!filter || !record.m_pValues)
            return false;
        filter->ApplyUndoValues(record.m_pValues.get(), forward ? 1 : 0);
        // The filter may have no engine object; then the values alone are set.
        if (CVXIFFilter* engine = filter->GetFilter())
            engine->Refresh();
        row->InvalidateItem(index);
        return true;
    }
    case ZE_TCLIP_REC_RUN: {
        if (!forward) {
            // The run from its first clip on; fewer when fewer are left.
            const int n = std::min(row->GetItemCount() - index, int(record.m_poolIndexes.size()));
            // The index stays the same because each removal moves the next clip of the run down
            // into its place.
            for (int k = 0; k < n; ++k)
                RemoveTClipAt(row, record.m_nTrackIndex, index, nullptr);
            return n > 0;
        }
        CZEMediaDataArray media;
        // The media are all looked up before the row is touched, so one missing entry fails the
        // step with the row unchanged.
        for (int pool : record.m_poolIndexes) {
            CZEMediaData* item = m_pManager->GetNormalPool()->GetAt(pool);
            if (!item)
                return false;
            media.Add(item);
        }
        return PutTClipsOnRow(row, record.m_nTrackIndex, index, media, nullptr) == index;
    }
    case ZE_TCLIP_REC_MUTE: {
        // The new mute value travels in m_nNewIn; a level step uses m_nNewOut for the level beside
        // it.
        const int mute = forward ? record.m_nNewIn : record.m_clip.m_nMute;
        // Failure is a negative answer here, but zero from SetTrackClipLevel below.
        if (m_pManager->SetTrackClipMute(m_pManager->TracksOfKind(record.m_nTrackKind), record.m_nTrackIndex, index,
                                         mute) < 0)
            return false;
        row->RefreshItem(index, false);
        return true;
    }
    case ZE_TCLIP_REC_LEVEL: {
        const int level = forward ? record.m_nNewOut : record.m_clip.m_nLevel;
        const int mute = forward ? record.m_nNewIn : record.m_clip.m_nMute;
        if (!m_pManager->SetTrackClipLevel(m_pManager->TracksOfKind(record.m_nTrackKind), record.m_nTrackIndex, index,
                                           level, mute))
            return false;
        row->RefreshItem(index, false);
        RefreshPreviewUnlessHeld();
        return true;
    }
    case ZE_TCLIP_REC_TE_INSERTED:
    case ZE_TCLIP_REC_TE_REMOVED:
    case ZE_TCLIP_REC_TE_RANGE:
    case ZE_TCLIP_REC_TE_SHIFT: return ReplayTEffectRecord(record, forward);
    default: return ReplayTClipEdgeRecord(record, forward);
    }
}

// Answers 1 when every step was made, which includes an empty list, and 0 after any failure or
// without a manager.
int CZETrackWnd::ReplayTClipRecords(const std::vector<CZEUndoTClipRecord>& records, bool redo)
{
    if (!m_pManager)
        return 0;
    int done = 1;
    const int count = int(records.size());
    // Three records run as 0, 1, 2 on redo and 2, 1, 0 on undo, so each step meets the row in the
    // state its index was taken from.
    for (int n = 0; n < count; ++n)
        if (!ReplayTClipRecord(records[size_t(redo ? n : count - 1 - n)], redo))
            done = 0;
    return done;
}

int CZETrackWnd::ReplayCmd(int kind, CZEUndoCmd* command, bool redo)
{
    // A negative answer hands the command on to ReplayEffectCmd; zero or more is the final result.
    if (kind == ZE_UNDO_CMD_TEFFECT)
        if (const int done = ReplayTEffectSteps(command, redo); done >= 0)
            return done;
    if (kind == ZE_UNDO_CMD_TEFFECT || kind == ZE_UNDO_CMD_TTRANS_EFFECT)
        return ReplayEffectCmd(kind, command, redo);
    auto* edit = command && kind == ZE_UNDO_CMD_TCLIP ? dynamic_cast<CZEUndoTClipEdit*>(command->GetObject())
                                                       : nullptr;
    if (!edit || !m_pManager)
        return 0;
    // A negative first count marks an edit that added no tracks.
    const bool addedTracks = edit->m_nTracksBefore[0] >= 0;
    // The records may address the added tracks, so these must exist first; if they can't be made,
    // no record is replayed.
    if (addedTracks && redo && !SetTrackCounts(edit->m_nTracksAfter))
        return 0;
    int done = ReplayTClipRecords(edit->m_records, redo);
    // Sets, so that a row named by many records is refreshed once.
    std::set<std::pair<int, int>> touched, touchedEffects;
    for (const CZEUndoTClipRecord& record : edit->m_records)
        (IsTEffectRecord(record) ? touchedEffects : touched).emplace(record.m_nTrackKind, record.m_nTrackIndex);
    // A group move's transitions went with its clips.
    for (const auto& [trackKind, trackIndex] : touchedEffects)
        if (CZETrackEffectListCtrl* row = GetEffectRow(trackKind, trackIndex)) {
            row->GetList().ClearSelection(false);
            RefreshAfterEffectEdit(row);
        }
    // A lift's or delete's steps only take clips out and put them back, each
    // laid out as it goes: their rows need no reading back.
    const bool readBack = !done || (edit->m_nKind != ZE_TCLIP_EDIT_LIFT && edit->m_nKind != ZE_TCLIP_EDIT_DELETE);
    for (const auto& [trackKind, trackIndex] : touched)
        if (CZETrackListCtrl* row = GetTrackRow(trackKind, trackIndex)) {
            // The replay may have moved other clips to the selected indexes, so the old selection
            // goes before the edit's own clip is selected. m_nSelect holds track kind, track index
            // and clip index.
            row->DropAllSelection(false, true);
            if (redo && trackKind == edit->m_nSelect[0] && trackIndex == edit->m_nSelect[1] && edit->m_nSelect[2] >= 0)
                row->SelectItem(edit->m_nSelect[2], 0x22, false);
            RefreshAfterClipEdit(row, readBack);
        }
    if (addedTracks) {
        // The added tracks go only now, when the undone records no longer need their rows.
        if (!redo && !SetTrackCounts(edit->m_nTracksBefore))
            done = 0;
        RefreshAll();
    }
    // An edit that made another track active gives back the one before.
    if (const int* active = redo ? edit->m_nActiveAfter : edit->m_nActiveBefore; active[0] >= 0)
        SetActiveTrackAt(active[0], active[1]);
    // The refresh above closed or cut the range again on redo; undo shows it
    // as it was before the edit.
    if (!redo && edit->m_nPartRange[0] != -1)
        ShowPartGuideLayer(edit->m_nPartRange[0], edit->m_nPartRange[1]);
    RefreshPreviewUnlessHeld();
    return done;
}

// Brings both kinds of track to the given counts, working at the end of each list so that the
// lower indexes stay valid. A refusal stops at once and leaves the changes made so far.
bool CZETrackWnd::SetTrackCounts(const int counts[2])
{
    if (!m_pDock)
        return false;
    for (int kind = 0; kind < 2; ++kind) {
        // The count is read anew each turn as the dock changes the rows: from 4 rows to 2, track 3
        // goes and then track 2.
        while (int(GetRows(kind).size()) > counts[kind])
            if (!m_pDock->RemoveTrack(kind, int(GetRows(kind).size()) - 1))
                return false;
        while (int(GetRows(kind).size()) < counts[kind])
            if (m_pDock->AddTrack(kind, false, true) < 0)
                return false;
    }
    return true;
}

// The dock hands the unit commands to its timeline window; tracks commands
// (kind 9) make and remove headers too, so it replays them itself.
int CZETrackDockWnd::UndoUnitCmd(int kind, CZEUndoCmd* command)
{
    if (kind == ZE_UNDO_CMD_TRACKS)
        return ReplayTracksCmd(command, false);
    return GetTrackWnd() ? GetTrackWnd()->UndoCmd(kind, command) : 0;
}

int CZETrackDockWnd::RedoUnitCmd(int kind, CZEUndoCmd* command)
{
    if (kind == ZE_UNDO_CMD_TRACKS)
        return ReplayTracksCmd(command, true);
    return GetTrackWnd() ? GetTrackWnd()->RedoCmd(kind, command) : 0;
}
