// The clip manager's changes of a track's play list: inserting, splitting,
// re-timing and removing clips, transitions, trans-filters and clip filters.
// Every successful engine insert is paired with one referrer count of the
// media for that track; every removal gives it back.
#include <cmath>
#include <memory>
#include <vector>

#include "VXIFObjUnit.h"
#include "VXInterface.h"
#include "VXLog.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEUsageReports.h"

namespace {

// Both directions of unscaled playback count as normal, so 1.0 and -1.0 pass while 0.5 or 2.0 do
// not. The exact float compare works because 1.0 is exactly representable and 100 / 100.0f gives
// exactly 1.0f.
bool IsNormalSpeed(float f) { return f == 1.0f || f == -1.0f; }

// Takes back one use of the media on the track, by the call that fits its store kind: a normal
// unit was counted as a clip use, other kinds as plain referrers. Using the wrong one would
// unbalance the counts that decide when a unit may go.
void GiveProducerBack(CZEMediaData* media, CVXIFObject* track)
{
    if (media->GetStoreKind() == ZE_STORE_NORMAL)
        media->ReleaseRefClipUse(track);
    else
        media->ReleaseReferrer(track);
}

// A clip record's unit use (by its unit kind) to the usage statistics, when
// its unit has an index; answers the record.
CZETrackData* ReportUnitUse(CZETrackData* record)
{
    // The collector may be absent, in which case nothing is reported. The record comes back on
    // every path, null included, so callers can wrap the creation of a record in this call.
    CZEUBPMCollector* collector = ZE_GetUsageCollector();
    CZEMediaData* media = record ? record->m_pMedia : nullptr;
    // -1 covers both a record without media and a unit that has no index; neither is reported.
    const int unitIndex = media ? media->GetUnitIndex() : -1;
    if (!collector || unitIndex == -1)
        return record;
    // The first argument is the report's own category number, not the media kind: kinds 9, 12 and
    // 13 go out as 2, 1 and 5. Kind 12 also hands over the media itself.
    switch (media->GetKind()) {
    case 9: collector->ReportUnitObject(2, unitIndex, nullptr); break;
    case 12: collector->ReportUnitObject(1, unitIndex, media); break;
    case 13: collector->ReportUnitObject(5, unitIndex, nullptr); break;
    default: break;
    }
    return record;
}

} // namespace

// Answers the index the engine gave the clip, or a negative value on failure; a null producer
// gives -1 without asking the engine. It counts no use, so each caller must pair a success with a
// count itself.
int CZEClipMgr::InsertProducer(CZEClipTrack* track, CVXIFObject* producer, int in, int out, int index)
{
    if (!producer)
        return -1;
    return Engine()->InsertClip(track->m_pTrack, producer, in, out, index);
}

// clipIndex works both ways: it brings the wanted place and leaves with the real one, or with -1
// on failure. The answer is a new record that the caller owns, and null means the play list got no
// clip.
CZETrackData* CZEClipMgr::InsertTrackMedia(CZEClipTrackArray& tracks, int trackIndex, CZEMediaData* media,
                                           int clipKind, int& clipIndex, int in, int out)
{
    // The wanted place is saved before the variable is overwritten, so that each early return
    // already reports -1.
    const int wanted = clipIndex;
    clipIndex = -1;
    CZEClipTrack* track = TrackAt(tracks, trackIndex);
    if (!track || !media)
        return nullptr;
    CVXIFObject* handle = track->m_pTrack;
    if (media->GetKind() == 1) {
        // The engine takes the blank's length: section (in, out) is
        // out - in + 1 frames, as for any other clip.
        clipIndex = Engine()->InsertBlank(handle, wanted, out - in + 1);
        // Nothing has been counted for the blank yet, so a refusal needs no undoing.
        if (clipIndex < 0)
            return nullptr;
        media->AddReferrer(handle, false);
        return ReportUnitUse(new CZETrackData(media, clipKind));
    }
    // GetProducerFor counts a clip use for this track as it hands the producer out, which is why
    // no AddReferrer follows on this path.
    CVXIFObject* producer = media->GetProducerFor(handle);
    clipIndex = InsertProducer(track, producer, in, out, wanted);
    if (clipIndex < 0) {
        clipIndex = -1;
        // Undoes the count taken with the producer. With a null producer there is no count to give
        // back.
        if (producer)
            media->ReleaseRefClipUse(handle);
        return nullptr;
    }
    return ReportUnitUse(new CZETrackData(media, clipKind));
}

// Takes charge of a freshly made copy: if the engine refuses it, the copy is released here and the
// caller must not touch it again. On success the copy comes back uncounted, and the caller adds
// the referrer. A null copy is accepted and treated as a failure, so a failed creation can be
// passed straight in.
CZEMediaData* CZEClipMgr::InsertCopy(CZEClipTrack* track, CZEMediaData* copy, int in, int out, int& clipIndex)
{
    if (!copy) {
        clipIndex = -1;
        return nullptr;
    }
    const int index = InsertProducer(track, copy->GetProducer(nullptr), in, out, clipIndex);
    if (index < 0) {
        clipIndex = -1;
        ReleaseMediaChecked(copy);
        return nullptr;
    }
    clipIndex = index;
    return copy;
}

// Inserts by one of four types: 0 plain, 1 with speed or reverse, 2 as a reference copy, 3 from
// the media's own producer. Without options it is a plain insert with in and out at -1. Blanks are
// refused here; InsertTrackMedia handles them.
CZETrackData* CZEClipMgr::InsertTrackMediaWithOptions(CZEClipTrackArray& tracks, int trackIndex, CZEMediaData* media,
                                                      int clipKind, int& clipIndex, const SZE_TRACK_CLIP_OPT* options)
{
    CZEClipTrack* track = TrackAt(tracks, trackIndex);
    if (!track || !media || media->GetKind() == 1) {
        clipIndex = -1;
        return nullptr;
    }
    if (options && (options->clipIndex.m_nType < 0 || options->clipIndex.m_nType > 3)) {
        VXI_LogOut(EVX_LOG_WARNING, "CZEClipMgr::InsertTrackMediaWithOptions: clip type %d refused",
                   options->clipIndex.m_nType);
        clipIndex = -1;
        return nullptr;
    }
    CVXIFObject* handle = track->m_pTrack;
    const int in = options ? options->in : -1;
    const int out = options ? options->out : -1;
    const int type = options ? options->clipIndex.m_nType : 0;
    // A speed copy is made just when something differs from normal play. 100 or -1 percent without
    // reverse falls back to the plain insert, while 50 percent, or 100 percent with reverse, needs
    // a copy. Options are read only for type 1, which cannot occur when they are null.
    const bool copied = type == 1 && ((options->speedPercent != 100 && options->speedPercent != -1) || options->reverse);
    bool counted = false; // the plain insert counts through GetProducerFor
    if (type == 0 || (type == 1 && !copied)) {
        CVXIFObject* producer = media->GetProducerFor(handle);
        const int index = InsertProducer(track, producer, in, out, clipIndex);
        if (index < 0) {
            if (producer)
                media->ReleaseRefClipUse(handle);
            clipIndex = -1;
            return nullptr;
        }
        clipIndex = index;
        counted = true;
    } else if (type == 1) {
        // Percent becomes a factor, so 250 gives 2.5; -1 means no speed was set and counts as 1.0.
        const float speed = options->speedPercent == -1 ? 1.0f : float(options->speedPercent) / 100.0f;
        // From here media names the copy, so the referrer count and the record below belong to the
        // copy and not to the unit passed in. On null, InsertCopy has already set clipIndex to -1
        // and released what it held.
        media = InsertCopy(track, CreateSpeedCopy(media, speed, 0), in, out, clipIndex);
        if (!media)
            return nullptr;
        // Reverse is set on the clip in the track, so it has to wait until the insert has given
        // the clip its index.
        if (options->reverse)
            m_pPlant->SetClipWarpSpeed(handle, clipIndex, options->speedPercent, -1, options->reverse);
    } else if (type == 2) {
        media = InsertCopy(track, CreateReferenceCopy(media, options->referenceValue), in, out, clipIndex);
        if (!media)
            return nullptr;
    } else {
        // GetProducer(nullptr) takes no count for the track, so a failed insert has nothing to
        // give back, and a successful one is counted by the shared AddReferrer below.
        const int index = InsertProducer(track, media->GetProducer(nullptr), in, out, clipIndex);
        if (index < 0) {
            clipIndex = -1;
            return nullptr;
        }
        clipIndex = index;
    }
    // Exactly one count per inserted clip: the plain path already has its own from GetProducerFor,
    // and a second one here would keep the unit referenced after its clip is gone.
    if (!counted)
        media->AddReferrer(handle, false);
    return ReportUnitUse(new CZETrackData(media, clipKind));
}

// The first half keeps the given record and its index; the second half, at clipIndex + 1, gets the
// new record answered here. The position is in track frames, not relative to the clip.
CZETrackData* CZEClipMgr::SplitTrackClip(CZEClipTrackArray& tracks, int trackIndex, int clipIndex, int position,
                                         CZETrackData* record)
{
    CZEClipTrack* track = TrackAt(tracks, trackIndex);
    CVXInterface* engine = Engine();
    if (!track || !record || !record->m_pMedia || !engine->SplitClip(track->m_pTrack, clipIndex, position))
        return nullptr;
    CVXIFObject* handle = track->m_pTrack;
    // The first half still begins where the whole clip did, so this start can be read after the
    // split. Filters are cloned at the offset inside the clip: a clip starting at 100 and split at
    // 130 clones them at 30.
    const int start = engine->GetClipStartPosition(handle, clipIndex);
    CZETrackData* second = record->Duplicate(false);
    if (!second)
        return nullptr;
    if (record->m_pFilters) {
        second->m_pFilters = new CZEFilterData;
        for (int i = 0; i < record->m_pFilters->GetCount(); ++i)
            if (CZEEIFFilter* tail = record->m_pFilters->GetAt(i)->CloneAt(position - start))
                second->m_pFilters->Add(tail);
    }
    const int next = clipIndex + 1;
    switch (record->m_pMedia->GetStoreKind()) {
    case ZE_STORE_SPEED_COPY: {
        // The engine knows the second half's speed as a percentage, while SetTrackClipSpeed wants
        // a factor, so 150 is passed as 1.5.
        const int speed = engine->GetTrackClipWarpSpeed(handle, next);
        const int reverse = engine->GetTrackClipWarpReverse(handle, next);
        // Called for its count, not its result: when the replacement swaps a normal unit for a
        // copy it gives back one clip use on this track, so one must have been taken first.
        second->m_pMedia->GetProducerFor(handle);
        SetTrackClipSpeed(handle, next, second, float(speed) / 100.0f, reverse);
        break;
    }
    case ZE_STORE_ENGINE_COPY:
        // Again taken for the count, which ReplaceTrackClipByCopy gives back through
        // GiveProducerBack. The new copy is made with the length of the first half's media
        // producer, not the length of the clip on the track.
        second->m_pMedia->GetProducerFor(handle);
        ReplaceTrackClipByCopy(handle, next, second, engine->GetClipLength(record->m_pMedia->GetProducer(nullptr)), 0);
        break;
    case ZE_STORE_OWNED_UNIT:
        // The second half is switched to its own record's producer, and that use is then counted
        // by hand because GetProducer(nullptr) does not do it.
        engine->ReplaceClipSource(handle, second->m_pMedia->GetProducer(nullptr), next, 0);
        second->m_pMedia->AddRefClipUse(handle);
        break;
    default:
        // No source is replaced here, so the second record just needs its own count for the clip
        // that the split added.
        second->m_pMedia->AddRefClipUse(handle);
        break;
    }
    ReattachClipFilters(second, handle, next);
    return ReportUnitUse(second);
}

// The form is written only when the engine accepted the section; otherwise the caller's form keeps
// its old content. The answer is the engine's, so it does not tell whether reading the form
// worked.
int CZEClipMgr::SetTrackClipSection(int kind, int trackIndex, int clipIndex, int in, int out,
                                    const CZETrackData* record, SZE_TCLIP_FORM* written)
{
    CZEClipTrack* track = TrackAt(TracksOfKind(kind), trackIndex);
    const int done = track ? Engine()->SetClipSection(track->m_pTrack, clipIndex, in, out) : 0;
    if (done && written)
        ReadTrackClipForm(track->m_pTrack, clipIndex, record, *written);
    return done;
}

// Describes a clip as it now stands in the track. Without media or an engine clip it answers false
// and leaves the form alone.
bool CZEClipMgr::ReadTrackClipForm(CVXIFObject* track, int clipIndex, const CZETrackData* record,
                                   SZE_TCLIP_FORM& form)
{
    CZEMediaData* media = record ? record->m_pMedia : nullptr;
    CVXIFObject* clip = media ? GetTrackClip(track, clipIndex) : nullptr;
    if (!clip)
        return false;
    form = SZE_TCLIP_FORM();
    GetSection(clip, &form.in, &form.out);
    // The clip object is held just long enough to read its section, and must be released on this
    // path before the store kind decides what else is read.
    ReleaseObject(&clip);
    switch (media->GetStoreKind()) {
    case ZE_STORE_NORMAL: form.kind = 0; break;
    case ZE_STORE_SPEED_COPY:
        form.kind = 1;
        form.value = GetTrackClipWarpSpeed(track, clipIndex);
        form.reverse = GetTrackClipWarpReverse(track, clipIndex);
        break;
    case ZE_STORE_ENGINE_COPY:
    case ZE_STORE_OWNED_UNIT:
        // Both kinds report the length of the media's producer, which can differ from the section
        // the clip plays on the track.
        form.kind = media->GetStoreKind() == ZE_STORE_ENGINE_COPY ? 2 : 3;
        form.value = GetClipLength(media->GetProducer(nullptr));
        break;
    // The form has been reset and given its section by now, so a false answer can still leave it
    // changed.
    default: return false;
    }
    return true;
}

// Moves the clip in the engine's play list alone; no record is touched, so the caller has to put
// its own records in the same order.
int CZEClipMgr::MoveTrackClip(CZEClipTrackArray& tracks, int trackIndex, int from, int to)
{
    CZEClipTrack* track = TrackAt(tracks, trackIndex);
    return track && Engine()->MoveClip(track->m_pTrack, from, to) ? 1 : 0;
}

CZEMediaData* CZEClipMgr::SetTrackClipSpeed(CVXIFObject* track, int clipIndex, CZETrackData* record, float speed,
                                            int reverse, SZE_TCLIP_FORM* written)
{
    CZEMediaData* playing = ReplaceClipSpeed(track, clipIndex, record, speed, reverse);
    // Read after the replacement, because the record then names the media now playing and its
    // store kind decides the form.
    if (playing && written)
        ReadTrackClipForm(track, clipIndex, record, *written);
    return playing;
}

CZEMediaData* CZEClipMgr::ReplaceClipSpeed(CVXIFObject* track, int clipIndex, CZETrackData* record, float speed,
                                           int reverse)
{
    if (!track || !record || !record->m_pMedia)
        return nullptr;
    CZEMediaData* media = record->m_pMedia;
    CVXInterface* engine = Engine();
    if (media->GetStoreKind() != ZE_STORE_NORMAL) {
        // A clip that already plays a copy or an owned unit keeps it at any speed other than 1.0
        // or -1.0; nothing is changed and its present media is the answer.
        if (!IsNormalSpeed(speed))
            return media;
        CZEMediaData* source = media->GetSourceMedia();
        if (!engine->ReplaceClipSource(track, source->GetProducer(nullptr), clipIndex, 0))
            return nullptr;
        record->m_pMedia = source;
        media->ReleaseReferrer(track);
        ReleaseMediaChecked(media);
        return source;
    }
    // -1.0 asks for a return to the source, which a normal unit already is, so it is refused with
    // null. 1.0 goes on and makes a copy, which can carry the reverse setting.
    if (speed == -1.0f)
        return nullptr;
    CZEMediaData* copy = CreateSpeedCopy(media, speed, reverse);
    if (!copy)
        return nullptr;
    if (!engine->ReplaceClipSource(track, copy->GetProducer(nullptr), clipIndex, 0)) {
        ReleaseMediaChecked(copy);
        return nullptr;
    }
    // Counts and record change only after the engine has taken the copy, so a refusal above leaves
    // the clip, the record and the old unit's count as they were.
    media->ReleaseRefClipUse(track);
    copy->AddReferrer(track, false);
    record->m_pMedia = copy;
    return copy;
}

// The copy is built from the source media rather than from what the clip plays now, so replacing a
// copy does not make a copy of a copy. On failure null comes back and the record still names its
// old media.
CZEMediaData* CZEClipMgr::ReplaceTrackClipByCopy(CVXIFObject* track, int clipIndex, CZETrackData* record, int value,
                                                 int last)
{
    if (!track || !record || !record->m_pMedia)
        return nullptr;
    CZEMediaData* media = record->m_pMedia;
    CZEMediaData* copy = CreateReferenceCopy(media->GetSourceMedia(), value);
    if (!copy)
        return nullptr;
    if (!Engine()->ReplaceClipSource(track, copy->GetProducer(nullptr), clipIndex, last)) {
        ReleaseMediaChecked(copy);
        return nullptr;
    }
    GiveProducerBack(media, track);
    copy->AddReferrer(track, false);
    record->m_pMedia = copy;
    return copy;
}

// On success the record is deleted, so the caller must drop its pointer. The answer is the number
// of uses left on the track; 0 also comes back when the track or record is missing, and then
// nothing was removed.
int CZEClipMgr::RemoveTrackClipAt(CZEClipTrackArray& tracks, int trackIndex, int clipIndex, CZETrackData* record)
{
    CZEClipTrack* track = TrackAt(tracks, trackIndex);
    if (!track || !record)
        return 0;
    // Must come first: the trans-filters are found through the record, which ReleaseTrackClipMedia
    // deletes.
    RemoveClipTransFilters(track, record);
    Engine()->RemoveClip(track->m_pTrack, clipIndex);
    return ReleaseTrackClipMedia(track->m_pTrack, record);
}

int CZEClipMgr::RemoveTrackClip(int trackIndex, int clipIndex, CZETrackData* record)
{
    if (!record)
        return 0;
    return RemoveTrackClipAt(TracksOfKind(record->GetTrackKind()), trackIndex, clipIndex, record);
}

// Takes a clip out but leaves a blank in its place. The old record is deleted, and the gap's
// record answered here must take its place in the caller's list; on null the old record is
// untouched.
CZETrackData* CZEClipMgr::LiftTrackClip(CZEClipTrackArray& tracks, int trackIndex, int clipIndex, CZETrackData* record)
{
    CZEClipTrack* track = TrackAt(tracks, trackIndex);
    if (!track || !record || !Engine()->ReplaceClipWithBlank(track->m_pTrack, clipIndex))
        return nullptr;
    CZEMediaData* blank = m_normalPool.GetBlank();
    blank->AddReferrer(track->m_pTrack, false);
    // The gap takes the old record's track kind, so it has to be created before that record is
    // released.
    auto* gap = new CZETrackData(blank, record->GetTrackKind());
    RemoveClipTransFilters(track, record);
    ReleaseTrackClipMedia(track->m_pTrack, record);
    return gap;
}

// Attaches the record's filters in list order, so the engine's order matches the list. It removes
// nothing first, so it suits a clip that does not carry these filters yet.
void CZEClipMgr::ReattachClipFilters(CZETrackData* record, CVXIFObject* track, int clipIndex)
{
    if (!record || !record->m_pFilters)
        return;
    for (int i = 0; i < record->m_pFilters->GetCount(); ++i)
        Engine()->AttachFilterAt(track, clipIndex, record->m_pFilters->GetAt(i)->GetFilter());
}

void CZEClipMgr::RemoveClipTransFilters(CZEClipTrack* track, CZETrackData* record)
{
    if (!track || !record)
        return;
    track->RemoveTransFilterObject(record->m_pEndTransFilter);
    // One trans-filter can stand at both ends of a clip; it must then be removed just once, since
    // the first call has already taken it off the track.
    if (record->m_pStartTransFilter != record->m_pEndTransFilter)
        track->RemoveTransFilterObject(record->m_pStartTransFilter);
    record->m_pEndTransFilter = nullptr;
    record->m_pStartTransFilter = nullptr;
}

// The record must not be null and must still be whole, so ReleaseTrackClipMedia calls this before
// any release. A clip without filters is reported with a count of 0.
void CZEClipMgr::ReportClipUsage(CZETrackData* record)
{
    CZEUBPMCollector* collector = ZE_GetUsageCollector();
    if (!collector)
        return;
    std::vector<CZEEIFFilter*> filters;
    for (int i = 0; record->m_pFilters && i < record->m_pFilters->GetCount(); ++i)
        filters.push_back(record->m_pFilters->GetAt(i));
    collector->ReportPack(1, filters.data(), int(filters.size()));
    ReportUnitUse(record);
}

void CZEClipMgr::ReportUnitUsage()
{
    CZEUBPMCollector* collector = ZE_GetUsageCollector();
    if (!collector || m_normalPool.GetCount() == 0)
        return;
    // One entry per pool unit of kind 8 or 11, telling whether it is used more than once. Three
    // units of kind 8, one of them used twice, give three entries with a single true.
    auto backgrounds = std::make_unique<CZEUBPMPilotRatioUnitData>(3);
    auto imageFiles = std::make_unique<CZEUBPMPilotRatioUnitData>(4);
    for (int i = 0; i < m_normalPool.GetCount(); ++i) {
        CZEMediaData* media = m_normalPool.GetAt(i);
        if (media->GetKind() == 8)
            backgrounds->m_entries.push_back(media->IsUsedMoreThanOnce());
        else if (media->GetKind() == 11)
            imageFiles->m_entries.push_back(media->IsUsedMoreThanOnce());
    }
    // Posting hands the record over to the collector by raw pointer. An empty record is not posted
    // and is freed when its unique_ptr goes.
    for (auto* record : {&backgrounds, &imageFiles})
        if (!(*record)->m_entries.empty())
            collector->PostUsageTrigger(record->release());
}

// Ends a clip's record: reports its use, gives back the track's count and deletes the record, each
// in the way the store kind needs. The clip should already be off the engine's play list. The
// answer is how many uses remain on this track, or 0 for a missing record or media.
int CZEClipMgr::ReleaseTrackClipMedia(CVXIFObject* track, CZETrackData* record)
{
    if (!record)
        return 0;
    CZEMediaData* media = record->m_pMedia;
    if (!media) {
        delete record;
        return 0;
    }
    ReportClipUsage(record);
    switch (media->GetStoreKind()) {
    case ZE_STORE_OWNED_UNIT: {
        const int left = media->ReleaseRefClipUse(track);
        delete record;
        // The unit goes with the last clip that plays it, unless a removal
        // under way releases it itself once it is off every row.
        if (!media->IsReferenced() && m_removing.GetIndex(media) < 0)
            ReleaseMedia(media);
        return left;
    }
    case ZE_STORE_NORMAL: {
        media->ReleaseRefClipUse(track);
        // Read after the release, so the clip being removed is no longer included.
        const int left = media->GetReferrerUseCount(track);
        delete record;
        return left;
    }
    case ZE_STORE_TRACK_ITEM: {
        // The media unit is the record's alone: it goes with the record.
        media->ReleaseReferrer(track);
        delete record;
        return 0;
    }
    default: {
        // A copy: its answer is read before the record and the copy go. The
        // copy goes with the last clip that plays it, unless a removal under
        // way releases it itself once it is off every row.
        media->ReleaseReferrer(track);
        CZEMediaData* source = media->GetSourceMedia();
        // The uses left are those of the source unit, not of the copy; a copy without a source
        // answers 0.
        const int left = source ? source->GetReferrerUseCount(track) : 0;
        // Cleared so that deleting the record cannot reach the copy, which is still examined below
        // and may be played by other clips.
        record->m_pMedia = nullptr;
        delete record;
        // Unlink comes last in the test because it changes the pool: the copy leaves it only once
        // no clip refers to it and no removal has claimed it. A copy that was not in the pool is
        // not disposed of here.
        if (!media->IsReferenced() && m_removing.GetIndex(media) < 0 && m_refinePool.Unlink(media))
            media->Dispose();
        return left;
    }
    }
}

// --- Transitions ---

int CZEClipMgr::InsertTrackTransition(CZEClipTrack* track, int trackIndex, int start, CZEEIFTransition* transition)
{
    if (!track || !transition)
        return -1;
    int length = transition->GetLength();
    const int index = track->FindTransitionPlace(start, length);
    if (index < 0)
        return -1;
    // The section's end is its last frame: a start of 100 and a length of 25 give 100 to 124.
    transition->SetSection(start, start + length - 1);
    if (!Engine()->PlantTransition(transition->GetTransition(), trackIndex))
        return -1;
    // The track's list takes the transition only after the engine has accepted it. On -1 the
    // transition still belongs to the caller, though its section may already have been set.
    track->m_transitions.Insert(index, transition);
    transition->m_pList = &track->m_transitions;
    return index;
}

void CZEClipMgr::RemoveTrackTransition(bool audio, int trackIndex, int index)
{
    CZEClipTrack* track = TrackAt(audio ? m_audioTracks : m_videoTracks, trackIndex);
    if (!track || index < 0 || index >= track->m_transitions.GetCount())
        return;
    CZEEIFTransition* transition = track->GetTransition(index);
    // Off the list first, then out of the engine, and deleted last, because the engine call still
    // needs the object the transition holds.
    track->m_transitions.Detach(transition);
    Engine()->RemoveTransition(transition->GetTransition());
    delete transition;
}

void CZEClipMgr::RemoveAllTrackTransitions(bool audio, int trackIndex)
{
    CZEClipTrack* track = TrackAt(audio ? m_audioTracks : m_videoTracks, trackIndex);
    if (!track || track->m_transitions.IsEmpty())
        return;
    // The engine objects are gathered before DeleteAll destroys the transitions that give access
    // to them, and are removed from the engine in one call.
    std::vector<CVXIFTransition*> objects;
    for (int i = 0; i < track->m_transitions.GetCount(); ++i)
        objects.push_back(track->GetTransition(i)->GetTransition());
    Engine()->RemoveTransitions(objects.data(), int(objects.size()));
    track->m_transitions.DeleteAll();
}

// --- Trans-filters ---

int CZEClipMgr::InsertTrackTransFilter(CZEEIFTransFilter* filter, bool audio, int trackIndex, int start, int end)
{
    CZEClipTrack* track = TrackAt(audio ? m_audioTracks : m_videoTracks, trackIndex);
    if (!track || !filter)
        return -1;
    const int index = track->FindTransFilterPlace(start, end);
    if (index < 0)
        return -1;
    // Here end is the frame after the last one, so 50 and 75 give the section 50 to 74.
    filter->SetSection(start, end - 1);
    if (!Engine()->InsertTransFilter(track->m_pTrack, index, filter->GetTransFilter()))
        return -1;
    // The same index is used in the engine and in the list. SetTrackTransFilterSection relies on
    // this when it addresses the engine's trans-filter by list index.
    track->m_transFilters.Insert(index, filter);
    filter->m_pList = &track->m_transFilters;
    return index;
}

// Unlike the end given to InsertTrackTransFilter, out is the last frame itself and is passed on
// unchanged.
int CZEClipMgr::SetTrackTransFilterSection(bool audio, int trackIndex, int index, int in, int out)
{
    CZEClipTrack* track = TrackAt(audio ? m_audioTracks : m_videoTracks, trackIndex);
    if (!track || index < 0 || index >= track->m_transFilters.GetCount())
        return 0;
    track->GetTransFilter(index)->SetSection(in, out);
    ST_SECTION section {in, out};
    return Engine()->SetTransFilterSection(track->m_pTrack, index, &section);
}

void CZEClipMgr::RemoveTrackTransFilter(bool audio, int trackIndex, int index)
{
    CZEClipTrack* track = TrackAt(audio ? m_audioTracks : m_videoTracks, trackIndex);
    if (!track || index < 0 || index >= track->m_transFilters.GetCount())
        return;
    track->RemoveTransFilterObject(track->GetTransFilter(index));
}

void CZEClipMgr::DetachTrackTransFilter(bool audio, int trackIndex, CZEEIFTransFilter* filter)
{
    CZEClipTrack* track = TrackAt(audio ? m_audioTracks : m_videoTracks, trackIndex);
    // A filter that is not in this track's list leaves the engine untouched. One that is found is
    // not deleted here, so it stays usable and is the caller's to keep or free.
    if (!track || !filter || !track->m_transFilters.Detach(filter))
        return;
    Engine()->RemoveTransFilter(track->m_pTrack, filter->GetTransFilter());
}

// --- Clip filters ---

CZEEIFFilter* CZEClipMgr::AddClipFilter(CVXIFObject* track, int clipIndex, CZETrackData* record, int category, int id)
{
    if (!track || !record)
        return nullptr;
    CZEEIFFilter* filter = ZE_NewFilterOfCategory(category, id, Engine());
    if (!filter)
        return nullptr;
    // The filter joins a list only after the engine has attached it, so a refusal just deletes the
    // new object and leaves the record as it was.
    if (!Engine()->AttachFilterAt(track, clipIndex, filter->GetFilter())) {
        delete filter;
        return nullptr;
    }
    if (record->IsBlank()) {
        // A blank keeps no list: the engine holds the filter's copy alone.
        return filter; // the caller owns it
    }
    if (!record->m_pFilters)
        record->m_pFilters = new CZEFilterData;
    // From here the record's list holds the filter and the answer is a borrowed pointer, unlike
    // the blank case above; callers must tell the two apart with IsBlank.
    record->m_pFilters->Add(filter);
    return filter;
}

int CZEClipMgr::MoveClipFilter(CVXIFObject* track, int clipIndex, CZETrackData* record, int from, int to)
{
    if (!track || !record || !Engine()->MoveClipFilter(track, clipIndex, from, to))
        return 0;
    // The engine has already moved its filter; the record's list now follows so that both keep the
    // same order. A blank has no list to update.
    CZEFilterData* list = record->IsBlank() ? nullptr : record->m_pFilters;
    if (list && from >= 0 && from < list->GetCount()) {
        const int count = list->GetCount();
        CQFObject* moved = list->Get(from);
        list->Remove(from);
        // The target is the index after the move. Moving 0 to 2 in A, B, C, D takes A out first
        // and inserts it at 2, giving B, C, A, D. -1, or a target at or past the old count, puts
        // it at the end.
        if (to == -1 || to >= count)
            list->Add(moved);
        else
            list->Insert(to, moved);
    }
    return 1;
}

void CZEClipMgr::RemoveClipFilter(CVXIFObject* track, int clipIndex, CZETrackData* record, int index)
{
    if (!track || !record || record->IsBlank() || !record->m_pFilters)
        return;
    CZEEIFFilter* filter = nullptr;
    if (index >= 0 && index < record->m_pFilters->GetCount()) {
        filter = record->m_pFilters->GetAt(index);
        record->m_pFilters->Remove(index);
    }
    // An emptied list is dropped, so a record without filters goes back to a null list. This also
    // happens when the index was out of range and the list was already empty.
    if (record->m_pFilters->IsEmpty()) {
        delete record->m_pFilters;
        record->m_pFilters = nullptr;
    }
    if (!filter)
        return;
    // The filter has left the list but must live until the engine has detached it, so it is
    // deleted at the very end. The preview is refreshed in between unless the plant has refreshing
    // locked.
    Engine()->DetachFilterAt(track, clipIndex, filter->GetFilter());
    if (!m_pPlant->IsRefreshLocked())
        Engine()->RefreshPreview(0, 0, 0);
    delete filter;
}
