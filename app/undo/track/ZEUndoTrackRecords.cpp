/*
 * Sorts clip removal records into members by track and makes the command that starts with an empty
 * group.
 */
#include "ZEUndoTrackRecords.h"

int CZEUndoDeleteClipTracks::Record(CZEUndoTClipRecord record)
{
    if (record.m_nTrackIndex < 0)
        return 0;
    CZEUndoTrack* last = m_members.empty() ? nullptr : m_members.back().get();
    // Only the last member is compared: records of tracks 0, 0, 1, 0 make three members, which
    // keeps the recording order for replay.
    if (!last || last->m_nTrackKind != record.m_nTrackKind || last->m_nTrackIndex != record.m_nTrackIndex)
        m_members.push_back(std::make_unique<CZEUndoDeleteClipTrack>(record.m_nTrackKind, record.m_nTrackIndex));
    static_cast<CZEUndoDeleteClipTrack*>(m_members.back().get())->m_records.push_back(std::move(record));
    return 1;
}

std::unique_ptr<CZEUndoCmd> ZE_MakeDeleteClipTracksCmd(int kind, int firstIndex)
{
    (void)kind, (void)firstIndex; // the members name their own tracks
    return std::make_unique<CZEUndoTracksCmd>(new CZEUndoDeleteClipTracks);
}
