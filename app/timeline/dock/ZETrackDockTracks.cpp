// The dock's track undo: the header's rename and state changes recorded as
// one step each, the replay of the track commands (a track added, inserted
// or deleted, renamed, its state changed; the tracks one action deleted; the
// clips a deletion of media took) and that deletion's row step. Tracks are
// made again at their index with their header first, then their rows, then
// what they held.
#include "ZEAutoBackup.h"
#include "ZEClipMgr.h"
#include "ZETrackDockWnd.h"
#include "ZETrackHeader.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoRun.h"
#include "ZEUndoTrackRecords.h"

// The step holds the name from before the change. ReplayTrackObject swaps it with the header's
// present name, so one record serves both undo and redo. A header whose row is not found records
// nothing.
void CZETrackDockWnd::RecordTrackRename(CZETrackHeader* header, const std::u16string& oldName)
{
    CZETrackListCtrl* row = header ? header->GetRow() : nullptr;
    const int index = row && m_pTracks ? m_pTracks->IndexOfRow(row->GetKind() == 1, row) : -1;
    if (index < 0)
        return;
    ZE_PushUndoCmd(new CZEUndoTrackCmd(new CZEUndoChangeAttTrack(
        row->GetKind(), index, std::make_unique<CZEUndoChangeNameTrackData>(oldName))));
}

// The state is read from the header at this moment, so the call belongs before the change. Taken
// afterwards, it would make the undo swap a state for itself.
void CZETrackDockWnd::RecordTrackAttributes(CZETrackHeader* header)
{
    CZETrackListCtrl* row = header ? header->GetRow() : nullptr;
    const int index = row && m_pTracks ? m_pTracks->IndexOfRow(row->GetKind() == 1, row) : -1;
    if (index < 0)
        return;
    ZE_PushUndoCmd(new CZEUndoTrackCmd(new CZEUndoChangeAttTrack(
        row->GetKind(), index, std::make_unique<CZEUndoChangeAttTrackData>(CZETrackWnd::GetTrackUndoState(header)))));
}

// Makes a track again at its index. A null record gives a plain empty track, as for the redo of an
// insertion; otherwise the record brings back the state, the name and, if it carries them, the
// clips. No undo step is pushed here.
int CZETrackDockWnd::RecreateTrack(int kind, int index, const CZEUndoUnitTrackData* record)
{
    if (!m_pHeaders || !m_pTracks || index < 0)
        return 0;
    CZETrackHeader* header = m_pHeaders->InsertHeader(kind, index, false);
    if (!header)
        return 0;
    if (!m_pTracks->CreateTrackRows(kind, header, index)) {
        // Without its rows the header must go again, or the header column and the rows would no
        // longer match by index.
        m_pHeaders->RemoveHeader(kind, index, true);
        return 0;
    }
    int done = 1;
    if (record) {
        if (!(record->m_nRowFlags & ZE_ROW_EXPANDED))
            header->SetExpanded(false);
        CZETrackWnd::SetTrackUndoState(header, record->m_nState);
        if (!record->m_name.empty())
            header->UpdateLabelQuietly(record->m_name.c_str());
        // The record's own type tells whether it carries units. If restoring them fails the track
        // stays, and the failure shows in the return value.
        if (const auto* units = dynamic_cast<const CZEUndoUnitTrackUnitData*>(record))
            done = m_pTracks->RestoreTrackUnits(kind, index, *units);
    }
    m_pHeaders->RecalcLayout();
    m_pTracks->RecalcLayout();
    // The row is activated before the two state updates below, so they run with the final active
    // track.
    if (record && (record->m_nRowFlags & ZE_ROW_ACTIVE))
        m_pTracks->ActivateRow(m_pTracks->GetTrackRow(kind, index), true);
    m_pTracks->UpdateActiveTrackState(false);
    m_pTracks->UpdateEditCommandState(false);
    UpdateTimelineLength();
    UpdateVScroll();
    return done;
}

int CZETrackDockWnd::ReplayTrackObject(CZEUndoTrack* object, bool redo)
{
    if (!object || !m_pTracks)
        return 0;
    const int kind = object->m_nTrackKind, index = object->m_nTrackIndex;
    auto* unit = dynamic_cast<CZEUndoUnitTrack*>(object);
    switch (object->GetKind()) {
    case ZE_TRACKUNDO_ADD:
        if (!redo)
            return RemoveTrack(kind, index);
        // Adding puts the track wherever AddTrack chooses, so the redo counts as done only if it
        // lands on the recorded index.
        return AddTrack(kind, false, true) == index ? 1 : 0;
    case ZE_TRACKUNDO_INSERT:
        return redo ? RecreateTrack(kind, index, nullptr) : RemoveTrack(kind, index);
    case ZE_TRACKUNDO_DELETE: {
        const auto* record = unit ? dynamic_cast<const CZEUndoUnitTrackData*>(unit->m_pRecord.get()) : nullptr;
        if (!record)
            return 0;
        if (!redo)
            return RecreateTrack(kind, index, record);
        // Its transitions leave the engine with it, as on the deletion.
        if (m_pManager && m_pTracks->GetTrackRow(kind, index))
            m_pManager->RemoveAllTrackTransitions(kind == 1, index);
        return RemoveTrack(kind, index);
    }
    case ZE_TRACKUNDO_CHANGE: {
        CZETrackListCtrl* row = m_pTracks->GetTrackRow(kind, index);
        CZETrackHeader* header = row ? row->GetHeader() : nullptr;
        if (!header || !unit)
            return 0;
        // Undo and redo are the same exchange with the header's present
        // name or state.
        if (auto* name = dynamic_cast<CZEUndoChangeNameTrackData*>(unit->m_pRecord.get())) {
            // The present name is read before it is overwritten. After a rename from A to B the
            // record holds A: undo shows A and keeps B, and redo shows B and keeps A.
            std::u16string present = header->GetCustomName();
            header->UpdateLabelQuietly(name->m_name.empty() ? nullptr : name->m_name.c_str());
            name->m_name = std::move(present);
            return 1;
        }
        if (auto* state = dynamic_cast<CZEUndoChangeAttTrackData*>(unit->m_pRecord.get())) {
            // The same swap as for the name, but a state change also has to refresh the active
            // track and the edit commands.
            const int32_t present = CZETrackWnd::GetTrackUndoState(header);
            CZETrackWnd::SetTrackUndoState(header, state->m_nState);
            state->m_nState = present;
            m_pTracks->UpdateActiveTrackState(false);
            m_pTracks->UpdateEditCommandState(false);
            return 1;
        }
        return 0;
    }
    default: return 0;
    }
}

// A command of another kind leaves the object null, which ReplayTrackObject answers with 0.
int CZETrackDockWnd::ReplayTrackCmd(CZEUndoCmd* command, bool redo)
{
    auto* object = command && command->GetKind() == ZE_UNDO_CMD_TRACK
                       ? dynamic_cast<CZEUndoTrack*>(command->GetObject())
                       : nullptr;
    return ReplayTrackObject(object, redo);
}

int CZETrackDockWnd::ReplayTracksCmd(CZEUndoCmd* command, bool redo)
{
    auto* group = command && command->GetKind() == ZE_UNDO_CMD_TRACKS
                      ? dynamic_cast<CZEUndoTracks*>(command->GetObject())
                      : nullptr;
    if (!group || group->m_members.empty() || !m_pTracks)
        return 0;
    // This kind of group is replayed as a whole by the tracks window, so it has to be picked out
    // before the loop over single members.
    if (auto* clips = dynamic_cast<CZEUndoDeleteClipTracks*>(group))
        return m_pTracks->ReplayDeleteClipTracks(*clips, redo);
    // The members' failures are not the group's.
    const int count = int(group->m_members.size());
    // Redo walks the members forwards and undo walks them backwards. With three members that is 0,
    // 1, 2 and then 2, 1, 0, so each track returns at an index that is right for the tracks
    // present at that moment.
    for (int n = 0; n < count; ++n)
        ReplayTrackObject(group->m_members[size_t(redo ? n : count - 1 - n)].get(), redo);
    return 1;
}

// If the command is not a track group of the expected type, group stays null and the clips are
// still removed, without a group to record them in.
void CZETrackDockWnd::ApplyToTrackClips(int kind, int index, CVXPTRArray<CZEMediaData>& media,
                                        CZEUnodClipMakeAdt* adapter, CZEUndoCmd* tracksCmd)
{
    (void)adapter; // the deletion's adapter holds tracksCmd
    auto* command = dynamic_cast<CZEUndoTracksCmd*>(tracksCmd);
    auto* group = command ? dynamic_cast<CZEUndoDeleteClipTracks*>(command->GetGroup()) : nullptr;
    if (m_pTracks)
        m_pTracks->RemoveMediaClips(kind, index, media, group);
}
