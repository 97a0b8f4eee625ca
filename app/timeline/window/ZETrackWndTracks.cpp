// The timeline window's part of the track undo: what a deleted track held
// (taken before the deletion, given back to the track made again), and the
// clips a deletion of media takes from the rows with their replay.
#include "ZEClipMgr.h"
#include "ZEClipTrack.h"
#include "ZEEIFWrappers.h"
#include "ZEMediaData.h"
#include "ZETrackData.h"
#include "ZETrackDockWnd.h"
#include "ZETrackHeader.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoTrackRecords.h"

namespace {

// The record of trans-filter index of track as RecreateTransFilter takes
// it: tied to the clip whose start it lies over (side 1), whose end (2), or
// across the cut after the clip (16). Null when it is tied to no clip.
std::unique_ptr<CZEUndoTEffectUnitData> TransFilterDeleteRecord(CZETrackListCtrl* row, CZEClipTrack* track, int index)
{
    CZEEIFTransFilter* filter = track->GetTransFilter(index);
    int startClip = -1, endClip = -1;
    // A null filter ends the loop before its first turn, which leaves both sides at -1 and gives a
    // null record.
    for (int j = 0; filter && j < row->GetItemCount(); ++j) {
        const CZETrackData* unit = row->GetTrackItem(j)->GetUnit();
        if (unit && unit->m_pStartTransFilter == filter && startClip == -1)
            startClip = j;
        if (unit && unit->m_pEndTransFilter == filter && endClip == -1)
            endClip = j;
    }
    if (startClip == -1 && endClip == -1)
        return nullptr;
    auto record = std::make_unique<CZEUndoTEffectDeleteData>(index, filter);
    // The end clip wins here, the reverse of the ClipIndex in the project file: for the cut
    // between clips 2 and 3 the record names clip 2 with side 16, the clip before the cut.
    record->m_nClipIndex = endClip != -1 ? endClip : startClip;
    record->m_nSide = startClip != -1 && endClip != -1 ? 16 : startClip != -1 ? 1 : 2;
    return record;
}

} // namespace

// Translates the header's own state bits into the bits the undo records keep, so a record does not
// depend on the header's layout. No header gives 0, the same as no bit set.
int32_t CZETrackWnd::GetTrackUndoState(const CZETrackHeader* header)
{
    if (!header)
        return 0;
    const uint8_t state = header->GetState();
    return ((state & ZE_HDR_LOCKED) ? ZE_TRACKUNDO_LOCKED : 0) | ((state & ZE_HDR_MUTED) ? ZE_TRACKUNDO_MUTED : 0) |
           ((state & ZE_HDR_VIDEO_HIDDEN) ? ZE_TRACKUNDO_HIDDEN : 0) |
           ((state & ZE_HDR_EFFECT_OPEN) ? ZE_TRACKUNDO_EFFECT_OPEN : 0);
}

// Calls a setter only for a bit that differs: going from locked and muted to muted alone runs
// SetLocked(false) and nothing else.
void CZETrackWnd::SetTrackUndoState(CZETrackHeader* header, int32_t bits)
{
    if (!header)
        return;
    const int32_t now = GetTrackUndoState(header);
    const auto differs = [&](int32_t bit) { return ((now ^ bits) & bit) != 0; };
    if (differs(ZE_TRACKUNDO_HIDDEN))
        header->SetVideoHidden((bits & ZE_TRACKUNDO_HIDDEN) != 0);
    if (differs(ZE_TRACKUNDO_MUTED))
        header->SetAudioMuted((bits & ZE_TRACKUNDO_MUTED) != 0);
    if (differs(ZE_TRACKUNDO_LOCKED))
        header->SetLocked((bits & ZE_TRACKUNDO_LOCKED) != 0);
    if (differs(ZE_TRACKUNDO_EFFECT_OPEN))
        header->SetEffectRowOpen((bits & ZE_TRACKUNDO_EFFECT_OPEN) != 0);
}

// Must run while the track still has its clips, filters and transitions, as they are all read from
// it here. Null means that the row or track was not found or that a clip could not be recorded.
std::unique_ptr<CZEUndoUnitTrackData> CZETrackWnd::MakeDeleteTrackRecord(int kind, int index)
{
    CZETrackListCtrl* row = GetTrackRow(kind, index);
    CZEClipTrack* track = m_pManager ? m_pManager->GetClipTrack(kind, index) : nullptr;
    if (!row || !track)
        return nullptr;
    const CZETrackHeader* header = row->GetHeader();
    const int32_t state = GetTrackUndoState(header);
    std::u16string name = header ? header->GetCustomName() : std::u16string();
    const uint32_t flags = row->GetFlags();
    // An empty track needs only its state, name and flags, so it gets the smaller record without
    // lists.
    if (row->GetItemCount() == 0 && track->m_transFilters.GetCount() == 0 && track->m_transitions.GetCount() == 0)
        return std::make_unique<CZEUndoDeleteUnitTrackData>(state, std::move(name), flags);
    auto record = std::make_unique<CZEUndoDeleteUnitTrackUnitData>(state, std::move(name), flags);
    CZEUndoTClipMakeAdt clips(this);
    // Recorded from the last clip to the first because RestoreTrackUnits replays the list
    // backwards. Three clips are recorded as 2, 1, 0 and come back as 0, 1, 2, so each index fits
    // the row as it grows.
    for (int i = row->GetItemCount() - 1; i >= 0; --i)
        if (!clips.RecordRemoved(row, index, i))
            return nullptr;
    record->m_clips = clips.TakeRecords();
    for (int i = 0; i < track->m_transFilters.GetCount(); ++i)
        if (auto filter = TransFilterDeleteRecord(row, track, i))
            record->m_transFilters.push_back(std::move(filter));
    for (int i = 0; i < track->m_transitions.GetCount(); ++i)
        record->m_effects.push_back(std::make_unique<CZEUndoTEffectDeleteData>(i, track->GetTransition(i)));
    return record;
}

// The order matters: clips first, then the timeline length, then the filters and transitions,
// which need both. A failure turns the answer to 0 but does not stop the rest.
int CZETrackWnd::RestoreTrackUnits(int kind, int index, const CZEUndoUnitTrackUnitData& record)
{
    CZETrackListCtrl* row = GetTrackRow(kind, index);
    if (!row)
        return 0;
    // The records were made as removals, so replaying them as an undo inserts the clips.
    int done = ReplayTClipRecords(record.m_clips, false);
    row->RecalcLayout();
    // The transitions are cut to the timeline's length: it counts the
    // clips that came back.
    if (m_pDock)
        m_pDock->UpdateTimelineLength();
    // The filter records name their clips by index, so the clips must be on the row by now.
    for (const auto& filter : record.m_transFilters)
        if (RecreateTransFilter(kind, index, *filter) < 0)
            done = 0;
    for (const auto& transition : record.m_effects)
        if (RecreateTransition(kind, index, *transition) < 0)
            done = 0;
    row->Invalidate(ui::TRUE);
    return done;
}

// Takes the clips that play one of the given media off one track. The caller's media array is
// changed too: entries without a referrer on this track are removed from it.
void CZETrackWnd::RemoveMediaClips(int kind, int index, CVXPTRArray<CZEMediaData>& media,
                                   CZEUndoDeleteClipTracks* group)
{
    CZETrackListCtrl* row = GetTrackRow(kind, index);
    CZEClipTrack* track = m_pManager ? m_pManager->GetClipTrack(kind, index) : nullptr;
    if (!row || !track || media.IsEmpty())
        return;
    CZEUndoTClipMakeAdt adapter(this);
    bool removed = false;
    // From the end, so that a removal does not shift the clips still to be looked at.
    for (int i = row->GetItemCount() - 1; i >= 0; --i) {
        CZETrackData* unit = row->GetTrackItem(i)->GetUnit();
        CZEMediaData* played = unit && !unit->IsBlank() ? unit->m_pMedia : nullptr;
        // A clip matches through its own media or through the source that media was made from.
        if (!played || (media.GetIndex(played) < 0 && media.GetIndex(played->GetSourceMedia()) < 0))
            continue;
        // Done once, before the first removal, and not at all when no clip matches.
        if (!removed)
            row->LeaveMultiSel();
        removed = true;
        // The filters go before the clip and both are recorded in that order, so an undo, running
        // backwards, has the clip in place before its filters return.
        RemoveClipTransFilters(row, index, i, 3, &adapter);
        RemoveTClipAt(row, index, i, &adapter);
    }
    // Without a group the records are still taken from the adapter, but dropped.
    for (CZEUndoTClipRecord& record : adapter.TakeRecords())
        if (group)
            group->Record(std::move(record));
    // Backwards again, because Remove moves the later entries down.
    for (int m = media.GetCount() - 1; m >= 0; --m)
        if (!media[m]->HasReferrer(track->m_pTrack))
            media.Remove(m);
    if (removed)
        RefreshAfterClipEdit(row);
}

// Answers 0 only for an empty group or without a manager.
int CZETrackWnd::ReplayDeleteClipTracks(const CZEUndoDeleteClipTracks& group, bool redo)
{
    const int count = int(group.m_members.size());
    if (count == 0 || !m_pManager)
        return 0;
    // Undo visits the members from the last to the first, and ReplayTClipRecords does the same
    // within each member, so the whole group unwinds in exact reverse.
    for (int n = 0; n < count; ++n) {
        const auto* member =
            dynamic_cast<const CZEUndoDeleteClipTrack*>(group.m_members[size_t(redo ? n : count - 1 - n)].get());
        CZETrackListCtrl* row = member ? GetTrackRow(member->m_nTrackKind, member->m_nTrackIndex) : nullptr;
        if (!row)
            continue; // a member's failure is not the group's
        ReplayTClipRecords(member->m_records, redo);
        if (!redo)
            RemoveOnlyClipIfMatching(row, member->m_nTrackIndex, nullptr);
        row->DropAllSelection(false, true);
        RefreshAfterClipEdit(row);
    }
    // Once for the group, after every row has been brought up to date.
    RefreshPreviewUnlessHeld();
    return 1;
}
