// The clip manager's lifetime, tracks and media (loading, copies, release,
// proxies around exports and the profile change).
#include "ZEClipMgr.h"

#include <cmath>
#include <limits>
#include <memory>

#include "VXGeometry.h"
#include "VXInterface.h"
#include "VXLog.h"
#include "VXTextFunc.h"
#include "ZEClipPlant.h"
#include "ZEClipboardData.h"
#include "ZEEIFClipUnit.h"
#include "ZEPaths.h"
#include "ZEProxyWork.h"
#include "ZEValueData.h"
#include "ZEAppStateWords.h"

namespace {
CZEClipMgr* g_manager = nullptr;

// Sorts by the media type of the path alone, without opening the file. An unknown type gives 0,
// which LoadMediaFile still hands to the plant, so the refusal of a strange file comes from there.
int UnitKindOfPath(const VXWChar* path)
{
    switch (ZE_GetMediaTypeOfPath(path)) {
    case ZE_MEDIA_IMAGE: return 2;
    case ZE_MEDIA_VIDEO: return 3;
    case ZE_MEDIA_AUDIO: return 4;
    default: return 0;
    }
}
} // namespace

CZEClipMgr* ZE_GetClipMgr() { return g_manager; }

void CZERulerRate::SetFrameRate(double rate)
{
    // An unchanged rate leaves flag 2 down, so the ruler is not laid out again for nothing.
    if (rate == m_rate)
        return;
    m_rate = rate;
    m_displayRate = float(rate);
    // The tolerance also takes a rounded 29.97 as 30000/1001 (about 29.97003). The ruler then
    // counts 1800 frames a minute and 108000 an hour, while m_nFrames below keeps the exact rate:
    // 60 seconds give int(1798.2) = 1798 frames, not 1800.
    if (std::fabs(rate - 30000.0 / 1001.0) < 0.001)
        m_displayRate = 30;
    m_perHour = m_displayRate * 3600;
    m_perMinute = m_displayRate * 60;
    m_flags |= 2;
    m_nFrames = m_nSeconds == -1 ? -1 : int(m_nSeconds * rate);
}

// The newest manager becomes the one ZE_GetClipMgr() answers. The destructor clears the global
// only while it still names the manager being destroyed.
CZEClipMgr::CZEClipMgr(CZEClipPlant* plant) : m_pPlant(plant) { g_manager = this; }

CZEClipMgr::~CZEClipMgr()
{
    // An open edit's records hold engine handles and clip records.
    m_anchor.Reset();
    DeleteRemovedTracks();
    // Tracks still on the timeline go with the manager, while the plant
    // still holds the engine that must take their handles back.
    for (CZEClipTrackArray* tracks : {&m_videoTracks, &m_audioTracks}) {
        // DeleteTrack leaves the array as it is, so the loop can walk it; the dead pointers go
        // with RemoveAll right after.
        for (CZEClipTrack* track : *tracks)
            DeleteTrack(track);
        tracks->RemoveAll();
    }
    // The pools go after the tracks, so the clip records on the tracks are gone before the media
    // they play.
    ClearMediaPools();
    m_profileChanged = nullptr;
    if (g_manager == this)
        g_manager = nullptr;
}

// Asks the plant on each call and keeps no copy, so the answer follows the plant's engine. It can
// be null, and callers that may run without an engine test it.
CVXInterface* CZEClipMgr::Engine() const { return m_pPlant ? m_pPlant->GetEngine() : nullptr; }

// --- Pools and tracks ---

void CZEClipMgr::ClearMediaPools()
{
    // Proxy jobs carry pointers to media records, so the queued ones are dropped before the pools
    // delete those records. The refine pool is emptied first because its copies point back to
    // source media in the other pools.
    if (CZEProxyWork* work = ZE_GetProxyWork())
        work->DropQueuedJobs();
    m_refinePool.RemoveAll();
    m_ownedPool.RemoveAll();
    m_normalPool.RemoveAll();
    m_proxyList.Clear();
}

void CZEClipMgr::DeleteTrack(CZEClipTrack* track) { delete track; }

CVXIFObject* CZEClipMgr::AppendTrack(int kind) { return AddTrack(kind, -1); }

// Kind 1 makes an audio track, and any other kind a video track. The answer is the engine's
// handle, not the record; on null neither track array has changed.
CVXIFObject* CZEClipMgr::AddTrack(int kind, int index)
{
    CVXInterface* engine = Engine();
    if (!engine)
        return nullptr;
    CZEClipTrackArray& tracks = TracksOfKind(kind);
    // An index equal to the count is accepted and puts the track at the end of its own array,
    // which for video is still ahead of the audio tracks in the engine.
    if (index < -1 || index > tracks.GetCount()) {
        VXI_LogOut(EVX_LOG_WARNING, "CZEClipMgr::AddTrack: index %d outside 0..%d refused", index,
                   tracks.GetCount());
        return nullptr;
    }
    auto* track = new CZEClipTrack(kind == 1 ? 1 : 0, m_pPlant);
    const int video = kind != 1;
    // The engine keeps one list with video first, so an insert needs the offset: with 3 video
    // tracks, audio index 1 becomes engine index 4. The offset is read before the record joins its
    // array, which would change the count.
    track->m_pTrack = index == -1 ? engine->AddTrack(video) : engine->InsertTrack(video, index + OffsetOf(tracks));
    if (!track->m_pTrack) {
        delete track;
        return nullptr;
    }
    // The record joins the array only after the engine took the track, and at the same place, so
    // that both orders agree. Code that turns an array index into an engine index relies on this.
    if (index == -1)
        tracks.Add(track);
    else
        tracks.Insert(index, track);
    return track->m_pTrack;
}

CZEClipTrack* CZEClipMgr::TrackAt(CZEClipTrackArray& tracks, int index) const
{
    // -1 is the usual way to say "no track" and passes silently; other negative values are logged.
    // An index past the end answers null without a log line.
    if (index < 0) {
        if (index != -1)
            VXI_LogOut(EVX_LOG_WARNING, "CZEClipMgr: negative track index %d refused", index);
        return nullptr;
    }
    return index < tracks.GetCount() ? tracks[index] : nullptr;
}

void CZEClipMgr::RemoveTrack(CZEClipTrackArray& tracks, int index, int offset)
{
    // offset is the number of engine tracks ahead of this array, as OffsetOf gives it: 0 for
    // video, the video count for audio. A wrong offset would take a different track out of the
    // engine than out of the array.
    CZEClipTrack* track = TrackAt(tracks, index);
    if (!track)
        return;
    // The trans-filters come off while the track still has its place in the engine.
    track->RemoveAllTransFilters();
    m_pPlant->SetFlags(ZE_PLANT_TRACKS_REMOVED);
    Engine()->RemoveTrack(index + offset);
    tracks.Remove(index);
    // The record is only parked here, and DeleteRemovedTracks deletes it later. Its pointer stays
    // valid until then, though its index no longer does.
    m_removedTracks.Add(track);
}

void CZEClipMgr::RemoveItemByData(CZEClipTrackArray& tracks, CVXIFObject* handle, int offset)
{
    if (!handle)
        return;
    for (int i = 0; i < tracks.GetCount(); ++i)
        if (tracks[i]->m_pTrack == handle) {
            // The removal shifts the later tracks down, so the search ends here. An unknown handle
            // changes nothing.
            RemoveTrack(tracks, i, offset);
            return;
        }
}

void CZEClipMgr::DeleteRemovedTracks()
{
    for (CZEClipTrack* track : m_removedTracks)
        DeleteTrack(track);
    m_removedTracks.RemoveAll();
}

CZEClipTrack* CZEClipMgr::GetClipTrack(int kind, int index) { return TrackAt(TracksOfKind(kind), index); }

CZEMediaData* CZEClipMgr::GetPoolMediaAt(int index, bool owned)
{
    return owned ? m_ownedPool.GetAt(index) : m_normalPool.GetAt(index);
}

int CZEClipMgr::EngineTrackIndex(const CZEClipTrackArray& tracks, int index) const
{
    // The array is recognised by its address: callers must pass the manager's own member, since a
    // copy of the audio array would count as video.
    return index + (&tracks == &m_audioTracks ? m_videoTracks.GetCount() : 0);
}

// --- Media ---

CZEMediaData* CZEClipMgr::LoadMediaFile(const VXWChar* path, int length, int position)
{
    CVXInterface* engine = Engine();
    if (!engine || !path || !*path)
        return nullptr;
    const int kind = UnitKindOfPath(path);
    const std::string utf8 = ZE_ToUtf8(path);
    CVXIFObject* producer = m_pPlant->OpenFileProducer(utf8.c_str(), kind, 0.0f, length, 0);
    if (!producer)
        return nullptr;
    SVX_MTIME time;
    // The decoder gives a file it knows no duration of the largest length
    // there is (a WAV header without samples, a broken stream): no media.
    const int frames = engine->GetDurationTime(producer, &time);
    if (frames <= 0 || frames == std::numeric_limits<int>::max()) {
        // No pool has taken the producer yet, so it has to be released here or it would leak.
        engine->ReleaseObject(&producer);
        return nullptr;
    }
    CZEMediaData* media = m_normalPool.NewMedia(path, producer, kind, nullptr, position);
    // With a proxy worker running, the worker decides which media get a proxy. Without one, only
    // video (kind 3) is looked at, and only a proxy file that already exists is attached.
    if (CZEProxyWork* work = ZE_GetProxyWork(); media && work) {
        // The work queues a job when the proxy file is still missing.
        CVXWString proxy;
        // Without a ready file the media plays from its original for now; ApplyReadyProxies
        // attaches the proxy once the job is done.
        if (work->RequestProxy(media, proxy) && !proxy.IsEmpty()) {
            engine->SetClipProxy(producer, ZE_ToUtf8(proxy.GetString()).c_str(), 1);
            m_proxyList.AddInUse(media);
        }
    } else if (media && kind == 3) {
        CVXWString proxy;
        if (ZE_GetProxyFilePath(media, proxy)) {
            engine->SetClipProxy(producer, ZE_ToUtf8(proxy.GetString()).c_str(), 1);
            m_proxyList.AddInUse(media);
        }
    }
    return media;
}

CZEMediaData* CZEClipMgr::LoadUnitFile(const VXWChar* path, int length, int position)
{
    if (!Engine() || !path || !*path)
        return nullptr;
    // Kind 11 is fixed here and not derived from the path, and unlike LoadMediaFile no duration is
    // checked.
    CVXIFObject* producer = m_pPlant->OpenFileProducer(ZE_ToUtf8(path).c_str(), 11, 0.0f, length, 0);
    return producer ? m_normalPool.NewUnit(path, producer, 11, -1, nullptr, position) : nullptr;
}

CZEMediaData* CZEClipMgr::LoadAudioFileKind10(const VXWChar* path, const VXWChar* name, int sampleId)
{
    if (!Engine() || !path || !*path)
        return nullptr;
    CVXIFObject* producer = m_pPlant->OpenFileProducer(ZE_ToUtf8(path).c_str(), 10, 0.0f, -1, 0);
    CZEMediaData* media = producer ? m_normalPool.NewMedia(path, producer, 10, name, -1) : nullptr;
    if (media) {
        media->SetSample(true);
        media->SetSampleId(sampleId);
    }
    return media;
}

CZEMediaData* CZEClipMgr::CreateNormalUnitData(int kind, int subKind, int* params, int unitNumber,
                                               const VXWChar* name, int show, int length, int position)
{
    CVXIFObject* producer = m_pPlant->CreateUnitProducer(kind, subKind, params, show, length);
    if (!producer)
        return nullptr;
    // A named unit uses its name as the path too. A unit without a name gets a record with both
    // strings empty, made here and handed to the pool.
    if (name && *name)
        return m_normalPool.NewUnit(name, producer, kind, unitNumber, name, position);
    auto* unit = new CZENormalUnitData(uint8_t(kind), u"", producer, u"", unitNumber);
    m_normalPool.AddAt(unit, position);
    return unit;
}

CZEMediaData* CZEClipMgr::CreateOwnedUnitData(int kind, int subKind, int unitNumber, const VXWChar* name, int length,
                                              int& index)
{
    index = -1;
    CVXIFObject* producer = m_pPlant->CreateUnitProducer(kind, subKind, nullptr, 0, length);
    if (!producer)
        return nullptr;
    return m_ownedPool.NewUnit(producer, kind, unitNumber, name ? name : u"", index);
}

CZEMediaData* CZEClipMgr::CreateSpeedCopy(CZEMediaData* source, float speed, int reverse)
{
    if (!source)
        return nullptr;
    const int kind = source->GetKind();
    // The copy is made by opening the source's file again at another speed, so only these
    // file-based kinds qualify.
    if (kind != 3 && kind != 4 && kind != 10)
        return nullptr;
    const VXWChar* path = source->GetPath();
    if (!path)
        return nullptr;
    CVXIFObject* producer = m_pPlant->OpenFileProducer(ZE_ToUtf8(path).c_str(), kind, speed, -1, reverse);
    if (!producer)
        return nullptr;
    CZEMediaData* copy = m_refinePool.NewRefined(source, producer, ZE_STORE_SPEED_COPY);
    int use = 0;
    // The copy takes over the use state its source has at this moment rather than a fixed 1, so
    // source and copy play from the same kind of file.
    if (m_proxyList.Find(source, &use)) {
        CVXWString proxy;
        ZE_GetProxyFilePath(source, proxy);
        Engine()->SetClipProxy(producer, ZE_ToUtf8(proxy.GetString()).c_str(), use);
    }
    return copy;
}

CZEMediaData* CZEClipMgr::CreateReferenceCopy(CZEMediaData* source, int value)
{
    CVXInterface* engine = Engine();
    // Each step passes null on, so a missing source, producer or engine, or a copy the engine
    // refuses, ends in a null answer with no record made.
    CVXIFObject* own = source ? source->GetProducer(nullptr) : nullptr;
    CVXIFObject* producer = own && engine ? engine->CreateProxyClip(own, 0, value) : nullptr;
    return producer ? m_refinePool.NewRefined(source, producer, ZE_STORE_ENGINE_COPY) : nullptr;
}

CZEMediaData* CZEClipMgr::DuplicateMedia(CZEMediaData* media, int length)
{
    if (!media)
        return nullptr;
    // A copy is duplicated from its source media, not from itself, so copies never build chains.
    // length matters only to DuplicateUnit; the other branches ignore it.
    switch (media->GetStoreKind()) {
    case ZE_STORE_SPEED_COPY:
        return CreateSpeedCopy(media->GetSourceMedia(), -0.01f, 0);
    case ZE_STORE_ENGINE_COPY:
        return CreateReferenceCopy(media->GetSourceMedia(), -1);
    case ZE_STORE_NORMAL:
    case ZE_STORE_OWNED_UNIT:
        if (media->GetKind() == 11)
            return LoadUnitFile(media->GetPath(), -1, -1);
        // Plain files such as images, videos and sounds land here as well and get null, because
        // DuplicateUnit accepts unit kinds only.
        return DuplicateUnit(media, length);
    default:
        return nullptr;
    }
}

CZEMediaData* CZEClipMgr::DuplicateUnit(CZEMediaData* media, int length)
{
    const int kind = media->GetKind();
    const bool owned = media->GetStoreKind() == ZE_STORE_OWNED_UNIT;
    if ((kind != 8 && kind != 9 && kind != 12 && kind != 13) || (owned && kind == 8))
        return nullptr;
    std::unique_ptr<CZEEIFClipUnit> source(ZE_NewClipUnitOf(Engine(), media->GetProducer(nullptr)));
    if (!source)
        return nullptr;
    const int unitLength = length == -1 ? source->GetLength() : length;
    // The new unit is made without parameters, so it starts with its own values; the source's are
    // carried over further down.
    CVXIFObject* producer = m_pPlant->CreateUnitProducer(kind, source->GetSubKind(), nullptr, 0, unitLength);
    if (!producer)
        return nullptr;
    CZEMediaData* clone = media->Clone(producer);
    if (!clone) {
        // Without a clone nobody owns the new producer, so it is given back here.
        Engine()->ReleaseObject(&producer);
        return nullptr;
    }
    // If the new unit has no wrapper, the clone still enters the pool, with the values it was
    // created with.
    if (std::unique_ptr<CZEEIFClipUnit> target(ZE_NewClipUnitOf(Engine(), producer)); target) {
        // The drawing object first: loading it places the object, and the
        // values then set the placement the source had.
        source->CopyObjectTo(*target);
        CZEValueData values;
        source->SnapshotValues(&values);
        target->ApplyValues(&values);
    }
    (owned ? static_cast<CZEMediaDataPool&>(m_ownedPool) : m_normalPool).AddAt(clone, -1);
    return clone;
}

int CZEClipMgr::AddMediaAndShow(CZEMediaData* media)
{
    // On 0 the pool has not taken the media and it stays with the caller; on 1 the normal pool
    // holds it.
    if (!media || !media->GetProducer(nullptr))
        return 0;
    m_normalPool.AddAt(media, -1);
    if (m_pPlant->GetPreviewMode() == ZE_PREVIEW_PRODUCER)
        m_pPlant->LoadProducer(media->GetProducer(nullptr));
    else
        m_pPlant->ShowProducer(media->GetProducer(nullptr));
    return 1;
}

bool CZEClipMgr::IsOnTimeline(CZEMediaData* media)
{
    // A media unit is its track item's alone: it never leaves rows this way.
    return media->GetStoreKind() != ZE_STORE_TRACK_ITEM && media->IsReferenced();
}

CZEMediaDataPool* CZEClipMgr::PoolOf(CZEMediaData* media)
{
    switch (media->GetStoreKind()) {
    case ZE_STORE_NORMAL: return &m_normalPool;
    case ZE_STORE_OWNED_UNIT: return &m_ownedPool;
    // Media units of track items fall in here too although no pool owns them, which is why
    // ReleaseMedia asks Contains before deleting.
    default: return &m_refinePool;
    }
}

void CZEClipMgr::SwitchPreviewOffIfShown(CZEMediaData* media)
{
    CZEPlayTarget* target = m_pPlant->GetPlayTarget();
    CVXIFObject* producer = media->GetProducer(nullptr);
    // The match is by producer handle, so a preview of some other media plays on undisturbed.
    if (!target || !producer || target->m_pProducer != producer)
        return;
    m_pPlant->SetPlayState(ZE_PLAY_NONE);
    target->Attach(nullptr, 0);
    Engine()->PreviewClip(nullptr);
}

void CZEClipMgr::ReleaseMedia(CZEMediaData* media)
{
    if (!media)
        return;
    // Only a record this manager's pool holds is deleted: a media unit
    // belongs to its track item, and a record in no pool to whoever made it.
    CZEMediaDataPool* pool = PoolOf(media);
    if (!pool->Contains(media)) {
        VXI_LogOut(EVX_LOG_WARNING, "CZEClipMgr::ReleaseMedia: a media of store kind %d outside the pools is left alone",
                   media->GetStoreKind());
        return;
    }
    if (media->GetKind() == 3) {
        CZEProxyWork* work = ZE_GetProxyWork();
        // The job is cancelled under the worker's lock, and before the record goes, so that no job
        // is left pointing to a deleted media.
        if (work && work->IsProxyCandidate(media)) {
            work->Lock();
            work->CancelProxyJob(media);
            work->Unlock();
        }
        // The proxy list holds bare pointers, and the export switching walks them later, so the
        // media must leave it before it is deleted.
        m_proxyList.Remove(media);
    }
    // The preview lets go of the producer first, then the pool unlinks the record, and only then
    // is it disposed of. Another order would leave the play target or the pool with a dead
    // pointer.
    SwitchPreviewOffIfShown(media);
    pool->Unlink(media);
    media->Dispose();
}

void CZEClipMgr::ReleaseMediaChecked(CZEMediaData* media)
{
    // The cast gives null when there is no clipboard or it is of another class; the media is then
    // simply released.
    if (auto* clipboard = dynamic_cast<CZEClipboard*>(ZE_GetClipboard()))
        clipboard->DropIfUses(media);
    ReleaseMedia(media);
}

bool CZEClipMgr::RemoveMediaFromRows(int kind, CZEMediaData* media)
{
    CZEClipTrackArray& tracks = TracksOfKind(kind);
    bool used = false;
    for (int i = 0; i < tracks.GetCount(); ++i) {
        if (!media->HasReferrer(tracks[i]->m_pTrack))
            continue;
        // Counts as used even when no timeline window is set and the clips therefore stay;
        // RemoveRefineMData asks IsReferenced again for that reason.
        used = true;
        // A borrowing work list: the pool keeps owning the media whatever the
        // row operation leaves in it.
        CVXPTRArray<CZEMediaData> work;
        work.Add(media);
        if (m_pTimeline)
            m_pTimeline->RemoveMediaClipsFromRow(kind, i, work);
    }
    return used;
}

void CZEClipMgr::RemoveRefineMData(CZEMediaData* media)
{
    if (!media)
        return;
    // A copy no clip plays is only released; one on the timeline leaves the
    // rows first, as a normal media or an owned unit does.
    if (media->GetStoreKind() != ZE_STORE_NORMAL && !IsOnTimeline(media)) {
        ReleaseMediaChecked(media);
        return;
    }
    if (auto* clipboard = dynamic_cast<CZEClipboard*>(ZE_GetClipboard()))
        clipboard->DropIfUses(media);
    // While the scope lasts, the row steps do not release this media themselves. Without it they
    // could delete a copy along with its last clip, and the checks below would read freed memory.
    CRemovingScope removing(this, media);
    if (media->IsReferenced()) {
        const bool audio = RemoveMediaFromRows(1, media);
        // Kind 4 is sound only and cannot sit on a video row. Other media are looked for on both
        // sides, since a video may also be used on an audio track.
        const bool video = media->GetKind() != 4 && RemoveMediaFromRows(0, media);
        RefreshAfterRemoval(audio, video);
    }
    if (media->IsReferenced()) {
        // A clip still plays it: deleting it would leave the clip dangling.
        VXI_LogOut(EVX_LOG_WARNING, "CZEClipMgr::RemoveRefineMData: a media still on the timeline is kept");
        return;
    }
    ReleaseMedia(media);
}

int CZEClipMgr::ApplyReadyProxies()
{
    CZEProxyWork* work = ZE_GetProxyWork();
    // Finished jobs are not lost on these early returns: they stay with the worker until a later
    // call takes them.
    if (!work || (m_nEditState & 4))
        return 0;
    if (const CZEAppStateWords* words = ZE_GetAppStateWords(); words && (words->GetProcessFlags() & 0xD00))
        return 0;
    CVXInterface* engine = Engine();
    int taken = 0;
    while (SZE_PROXY_JOB* job = work->TakeFinishedJob()) {
        ++taken;
        CVXWString path = work->GetProxyFolder();
        CVXWString name;
        // The file name is the job's key in hexadecimal, so key 255 gives "ff.mp4". No separator
        // is added, so the folder must already end with one.
        name.Format(u"%x.mp4", unsigned(job->key));
        path += name;
        const std::string utf8 = ZE_ToUtf8(path.GetString());
        // One job can serve several media that share a proxy file. The list is drained from the
        // front until TakeAt answers null.
        while (CZEMediaData* media = job->media.TakeAt(0)) {
            engine->SetClipProxy(media->GetProducer(nullptr), utf8.c_str(), 1);
            m_proxyList.AddInUse(media);
        }
    }
    // One refresh covers the whole batch, and none is made when no job was taken or the plant has
    // refreshes locked.
    if (taken && !m_pPlant->IsRefreshLocked())
        engine->RefreshPreview(0, 0, 0);
    return taken;
}

void CZEClipMgr::BeginExportProxies(const SZE_EXPORT_SOURCE& source)
{
    // Set for small exports too, so that ApplyReadyProxies attaches nothing while any export runs.
    // EndExportProxies must follow to clear it.
    m_nEditState |= 4;
    // One side over the limit is enough: 1920x1080 and 540x960 count as large, 960x540 does not. A
    // small export goes on using the proxies.
    const bool large = source.width > 960 || source.height > 540;
    if (!large)
        return;
    CVXInterface* engine = Engine();
    if (source.sourceKind == 1) {
        CZEMediaData* media = source.media;
        const int i = media ? m_proxyList.m_inUse.GetIndex(media) : -1;
        // Only a media whose proxy is in use is switched and held; otherwise m_pHeld stays as it
        // was and the end has nothing to restore for it.
        if (i >= 0) {
            m_proxyList.m_inUse.Remove(i);
            m_proxyList.m_pHeld = media;
            engine->UseClipProxy(media->GetProducer(nullptr), 0);
        }
        return;
    }
    // Runs backwards because Remove shifts the later entries. Media that no clip plays keep their
    // proxy, as a timeline export does not read them.
    for (int i = m_proxyList.m_inUse.GetCount() - 1; i >= 0; --i) {
        CZEMediaData* media = m_proxyList.m_inUse[i];
        if (!media->IsReferenced())
            continue;
        m_proxyList.SetProxyUse(media, 0);
        m_proxyList.m_inUse.Remove(i);
        m_proxyList.m_suspended.Add(media);
    }
}

void CZEClipMgr::EndExportProxies(const SZE_EXPORT_SOURCE& source)
{
    // Needs the same sourceKind as the begin call, since that picks the list to restore. After a
    // small export neither list was filled, so only the bit is cleared.
    if (source.sourceKind == 1) {
        if (CZEMediaData* media = m_proxyList.m_pHeld) {
            m_proxyList.m_inUse.Add(media);
            Engine()->UseClipProxy(media->GetProducer(nullptr), 1);
            m_proxyList.m_pHeld = nullptr;
        }
    } else {
        // Walking backwards undoes the reversal of the begin call: in-use A, B, C was suspended as
        // C, B, A and returns as A, B, C.
        for (int i = m_proxyList.m_suspended.GetCount() - 1; i >= 0; --i) {
            CZEMediaData* media = m_proxyList.m_suspended[i];
            m_proxyList.SetProxyUse(media, 1);
            m_proxyList.m_suspended.Remove(i);
            m_proxyList.m_inUse.Add(media);
        }
    }
    m_nEditState &= ~4;
}

void CZEClipMgr::ChangeProfile(const int size[2], double rate, bool notify)
{
    CVXInterface* engine = Engine();
    if (!engine)
        return;
    m_pPlant->Pause();
    m_pPlant->CallCommand("BackupProfile", VXValue());
    ST_SIZE current;
    engine->GetProjectSize(&current);
    // -1 keeps that side: {1280, -1} on a 1920x1080 project gives 1280x1080. The engine's size is
    // set only when a given side really differs.
    if ((size[0] != -1 && size[0] != current.width) || (size[1] != -1 && size[1] != current.height)) {
        engine->SetSuspendRedraw(1);
        engine->SetSuspendRedraw(0);
        ST_SIZE wanted {size[0] != -1 ? size[0] : current.width, size[1] != -1 ? size[1] : current.height};
        engine->SetProjectSize(&wanted);
    }
    // Read before SetFPS, because the retiming below needs both the old and the new rate. A rate
    // of 0 or less keeps the current one.
    const double old = engine->GetFPS();
    if (rate > 0 && rate != old) {
        m_pPlant->SetFPS(rate);
        for (SZE_LIST_NODE* node = m_normalPool.GetHead(); node; node = node->next) {
            auto* media = static_cast<CZEMediaData*>(node->object);
            // Only pool media that no clip plays are recalculated one by one here.
            if (!media->IsReferenced() && media->GetProducer(nullptr))
                engine->ReCalcClipDuration(media->GetProducer(nullptr));
        }
        engine->ApplyProfileFPS(1);
        for (CZEClipTrackArray* tracks : {&m_videoTracks, &m_audioTracks})
            for (CZEClipTrack* track : *tracks) {
                // Trans-filters and transitions have their positions in the program's own records
                // too, so these are converted along with the engine. The engine's sections are
                // rewritten only for tracks where Retime reports a change.
                if (track->m_transFilters.Retime(old, rate))
                    engine->UpdateTransFiltersSection(track->m_pTrack);
                track->m_transitions.Retime(old, rate);
            }
        m_pPlant->CallCommand("Flush", VXValue());
        // The ruler gets the rate read back from the engine, not the one asked for, so it shows
        // what is really in force.
        if (m_pRuler)
            m_pRuler->SetFrameRate(engine->GetFPS());
    }
    // The listener receives the arguments as passed in, -1 sides included, and is called even when
    // neither size nor rate changed.
    if (notify && m_profileChanged && !m_nSuppressNotify)
        m_profileChanged(size, &rate);
}
