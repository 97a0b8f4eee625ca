// The clip manager's undoable media removals: every clip that plays the
// media leaves the timeline row by row under one clip adapter, so that the
// whole deletion (clips and media) undoes as one step.
#include "VXInterface.h"
#include "VXLog.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipboardData.h"

namespace {

void DropClipboardIfUses(CZEMediaData* media)
{
    if (auto* clipboard = dynamic_cast<CZEClipboard*>(ZE_GetClipboard()))
        clipboard->DropIfUses(media);
}

// The tracks command of one kind, made when the first track needs it.
CZEUndoCmd* EnsureTracksCmd(CZEUndoCmd*& tracksCmd, int kind, int index, CZEUnodClipMakeAdt& adapter)
{
    if (!tracksCmd)
        if (CZEUndoService* service = ZE_GetUndoService())
            tracksCmd = adapter.AddCmd(service->MakeTracksCmd(kind, index));
    return tracksCmd;
}

// Opens an undo group unless one is open; the one that opened it closes it,
// first clearing the redo-continues mark of its last command.
class CZEUndoGroupScope {
public:
    CZEUndoGroupScope() : m_pService(ZE_GetUndoService())
    {
        if (m_pService && !m_pService->IsGroupOpen()) {
            m_pService->OpenGroup();
            m_bOpened = true;
        }
    }
    CZEUndoGroupScope(const CZEUndoGroupScope&) = delete;
    CZEUndoGroupScope& operator=(const CZEUndoGroupScope&) = delete;
    ~CZEUndoGroupScope()
    {
        if (!m_bOpened)
            return;
        if (CZEUndoCmd* last = m_pService->GetLastGroupCmd())
            last->m_nFlags &= ~2u;
        m_pService->ForgetLastGroupCmd();
        m_pService->CloseGroup();
    }

private:
    CZEUndoService* m_pService;
    bool m_bOpened = false;
};

} // namespace

void CZEClipMgr::GetTimelineLength(int& length, int& playPosition, int& playTime)
{
    length = Engine()->GetTimelineLength();
    int position = 0;
    SZE_PLAY_TIME time;
    m_pPlant->GetPlayTarget()->GetPositionAndTime(position, time);
    playPosition = position;
    playTime = int(uint32_t(time.hours) << 24 | uint32_t(time.minutes) << 16 | uint32_t(time.seconds) << 8 | time.frames);
}

void CZEClipMgr::RefreshAfterRemoval(bool audio, bool video)
{
    if (m_pTimeline)
        m_pTimeline->RefreshRows(audio, video);
    if (m_pPlant->GetPreviewMode() == ZE_PREVIEW_TIMELINE && !m_pPlant->IsRefreshLocked())
        Engine()->RefreshPreview(0, 0, 0);
}

bool CZEClipMgr::RemoveMediaFromRowsWithUndo(int kind, CZEMediaData* media, CZEUnodClipMakeAdt& adapter,
                                             CZEUndoCmd*& tracksCmd)
{
    CZEClipTrackArray& tracks = TracksOfKind(kind);
    bool used = false;
    // Borrows its media: the pool keeps owning whatever a row leaves here.
    CVXPTRArray<CZEMediaData> work;
    for (int i = 0; i < tracks.GetCount(); ++i) {
        if (media->HasReferrer(tracks[i]->m_pTrack)) {
            used = true;
            EnsureTracksCmd(tracksCmd, kind, i, adapter);
            if (work.GetIndex(media) < 0)
                work.Add(media);
        }
        if (m_pTimeline)
            m_pTimeline->ApplyToTrackClips(kind, i, work, &adapter, tracksCmd);
    }
    return used;
}

bool CZEClipMgr::RemoveMediaListFromRowsWithUndo(int kind, const CVXPTRArray<CZEMediaData>& media,
                                                 CZEUnodClipMakeAdt& adapter, CZEUndoCmd*& tracksCmd)
{
    CZEClipTrackArray& tracks = TracksOfKind(kind);
    bool used = false;
    CVXPTRArray<CZEMediaData> work; // borrowing, as above
    for (int i = 0; i < tracks.GetCount(); ++i) {
        work.RemoveAll();
        for (int m = 0; m < media.GetCount(); ++m)
            if (media[m] && media[m]->HasReferrer(tracks[i]->m_pTrack) && work.GetIndex(media[m]) < 0)
                work.Add(media[m]);
        if (work.IsEmpty())
            continue;
        used = true;
        EnsureTracksCmd(tracksCmd, kind, i, adapter);
        if (m_pTimeline)
            m_pTimeline->ApplyToTrackClips(kind, i, work, &adapter, tracksCmd);
    }
    return used;
}

void CZEClipMgr::RemoveMediaFromTimelineWithUndo(CZEMediaData* media, CZEUnodClipMakeAdt& adapter)
{
    if (!media || !media->IsReferenced())
        return;
    // One tracks command per kind of track.
    CZEUndoCmd* audioCmd = nullptr;
    CZEUndoCmd* videoCmd = nullptr;
    const bool audio = RemoveMediaFromRowsWithUndo(1, media, adapter, audioCmd);
    const bool video = media->GetKind() != 4 && RemoveMediaFromRowsWithUndo(0, media, adapter, videoCmd);
    RefreshAfterRemoval(audio, video);
}

void CZEClipMgr::RemoveMediaListFromTimeline(const CVXPTRArray<CZEMediaData>& media, CZEUnodClipMakeAdt& adapter)
{
    if (media.IsEmpty())
        return;
    CZEUndoCmd* tracksCmd = nullptr; // shared by the audio and video rows
    const bool audio = RemoveMediaListFromRowsWithUndo(1, media, adapter, tracksCmd);
    const bool video = RemoveMediaListFromRowsWithUndo(0, media, adapter, tracksCmd);
    if (audio || video)
        RefreshAfterRemoval(audio, video);
}

void CZEClipMgr::RemoveMediaWithUndo(CZEMediaData* media, int flag)
{
    if (!media)
        return;
    CZEUnodClipMakeAdt adapter(m_pPlant);
    CZEUndoService* service = ZE_GetUndoService();
    // A copy or an owned unit on the timeline leaves the rows first, as a
    // normal media does: releasing it at once would leave its clips playing
    // a deleted producer. One that no clip plays only records its deletion.
    if (media->GetStoreKind() != ZE_STORE_NORMAL && !IsOnTimeline(media)) {
        if (service)
            adapter.AddCmd(service->MakeDeleteClipCmd(media, flag));
        ReleaseMediaChecked(media);
    } else {
        CRemovingScope removing(this, media);
        {
            CZEUndoGroupScope group;
            DropClipboardIfUses(media);
            GetTimelineLength(adapter.m_nTimelineLength, adapter.m_nPlayPosition, adapter.m_nPlayTime);
            adapter.m_nState |= CZEUnodClipMakeAdt::kRecording;
            RemoveMediaFromTimelineWithUndo(media, adapter);
            if (service)
                adapter.AddCmd(service->MakeDeleteClipCmd(media, flag));
            adapter.EndRecord();
        }
        if (media->IsReferenced())
            VXI_LogOut(EVX_LOG_WARNING, "CZEClipMgr::RemoveMediaWithUndo: a media still on the timeline is kept");
        else
            ReleaseMedia(media);
    }
    if (m_pTimeline)
        m_pTimeline->UpdateEditCommandState();
}

void CZEClipMgr::RemoveMediaListWithUndo(const CVXPTRArray<CZEMediaData>& media)
{
    if (media.IsEmpty())
        return;
    CZEUnodClipMakeAdt adapter(m_pPlant);
    CZEUndoService* service = ZE_GetUndoService();
    CRemovingScope removing(this, media.GetData(), media.GetCount());
    {
        CZEUndoGroupScope group;
        for (int i = 0; i < media.GetCount(); ++i)
            DropClipboardIfUses(media[i]);
        GetTimelineLength(adapter.m_nTimelineLength, adapter.m_nPlayPosition, adapter.m_nPlayTime);
        adapter.m_nState |= CZEUnodClipMakeAdt::kRecording;
        RemoveMediaListFromTimeline(media, adapter);
        if (service)
            adapter.AddCmd(service->MakeDeleteClipsCmd(media));
        adapter.EndRecord();
    }
    for (int i = 0; i < media.GetCount(); ++i) {
        if (media[i]->IsReferenced())
            VXI_LogOut(EVX_LOG_WARNING, "CZEClipMgr::RemoveMediaListWithUndo: a media still on the timeline is kept");
        else
            ReleaseMedia(media[i]);
    }
    if (m_pTimeline)
        m_pTimeline->UpdateEditCommandState();
}
