// The clip manager's placements: a clip on a track described by pool index
// and section, and the same clip made again from its description. Undo
// records hold these, never media pointers: a media deletion and its undo
// give the media a new record at the same pool index.
#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEEIFClipUnit.h"

#include <memory>

// Turns a clip on a track into a description without media pointers, and makes the clip again from
// it. The description's type tells which pool the index belongs to and which further values count,
// so the describing and reinserting sides must agree on each type. Level and mute are not reached
// through the record but through a short-lived unit made from the engine's clip. Each engine clip
// fetched here has to be released again on every path after the fetch.
bool CZEClipMgr::DescribeTrackClip(CZEClipTrackArray& tracks, int trackIndex, int clipIndex, CZETrackData* record,
                                   CZEClipIndex& clip)
{
    CZEClipTrack* track = TrackAt(tracks, trackIndex);
    CZEMediaData* media = record ? record->m_pMedia : nullptr;
    if (!track || !media)
        return false;
    CVXInterface* engine = Engine();
    CVXIFObject* engineClip = engine->GetTrackClip(track->m_pTrack, clipIndex);
    if (!engineClip)
        return false;
    int in = -1, out = -1;
    engine->GetSection(engineClip, &in, &out);
    int mute = 0;
    if (const std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(engine, engineClip)); unit)
        mute = unit->GetMute();
    // The clip is given back before the store kind is looked at, so the returns below need no
    // release; the speed is asked for by track and index instead.
    engine->ReleaseObject(&engineClip);
    clip = CZEClipIndex();
    clip.m_nIn = in;
    clip.m_nOut = out;
    // The section includes its last frame: in 10 and out 59 make 50 frames.
    clip.m_nLength = out - in + 1;
    clip.m_nMute = mute;
    // Index -1 with the type left alone is the mark for a blank, which ReinsertTrackClip looks for
    // before it searches a pool.
    if (media->GetKind() == 1) {
        clip.m_nMediaIndex = -1;
        return true;
    }
    switch (media->GetStoreKind()) {
    case ZE_STORE_NORMAL: clip.m_nMediaIndex = m_normalPool.IndexOf(media); break;
    case ZE_STORE_OWNED_UNIT:
        clip.m_nType = 3;
        clip.m_nMediaIndex = m_ownedPool.IndexOf(media);
        break;
    case ZE_STORE_ENGINE_COPY:
        // A copy of its own length: that length makes it again.
        clip.m_nType = 2;
        clip.m_nMediaIndex = m_normalPool.IndexOf(media->GetSourceMedia());
        // This replaces the section's length: a copy of 200 frames trimmed to 0 to 49 stores 200
        // here, while in and out still hold the trim.
        clip.m_nLength = engine->GetClipLength(media->GetProducer(nullptr));
        break;
    case ZE_STORE_SPEED_COPY:
        clip.m_nType = 1;
        clip.m_nMediaIndex = m_normalPool.IndexOf(media->GetSourceMedia());
        clip.m_nSpeed = engine->GetTrackClipWarpSpeed(track->m_pTrack, clipIndex);
        clip.m_nReverse = engine->GetTrackClipWarpReverse(track->m_pTrack, clipIndex);
        break;
    default: return false;
    }
    // A media with no place in its pool could not be found again, so its description is refused.
    return clip.m_nMediaIndex >= 0;
}

CZETrackData* CZEClipMgr::ReinsertTrackClip(CZEClipTrackArray& tracks, int trackIndex, int& clipIndex,
                                            const CZEClipIndex& clip, const CZEFilterData* filters)
{
    // The kind follows from which array was passed, compared by address, so a copy of the audio
    // tracks would count as video.
    const int kind = &tracks == &m_audioTracks ? 1 : 0;
    CZETrackData* record = nullptr;
    if (clip.m_nType == 0 && clip.m_nMediaIndex == -1) {
        // A blank has no section of its own to restore, only a length: 50 frames go in as 0 to 49.
        record = InsertTrackMedia(tracks, trackIndex, m_normalPool.GetBlank(), kind, clipIndex, 0, clip.m_nLength - 1);
    } else {
        CZEMediaData* media = GetPoolMediaAt(clip.m_nMediaIndex, clip.m_nType == 3);
        if (!media) {
            // The caller's index is set to -1 as well, so it cannot be taken for a placed clip.
            clipIndex = -1;
            return nullptr;
        }
        if (clip.m_nType == 0) {
            record = InsertTrackMedia(tracks, trackIndex, media, kind, clipIndex, clip.m_nIn, clip.m_nOut);
        } else {
            SZE_TRACK_CLIP_OPT options;
            options.clipIndex.m_nType = clip.m_nType;
            options.clipIndex.m_nMediaIndex = clip.m_nMediaIndex;
            options.in = clip.m_nIn;
            options.out = clip.m_nOut;
            options.speedPercent = clip.m_nSpeed;
            options.reverse = clip.m_nReverse;
            // Only type 2 uses the stored length, as the length of the copy to make; for the other
            // types it follows from in and out.
            if (clip.m_nType == 2)
                options.referenceValue = clip.m_nLength;
            record = InsertTrackMediaWithOptions(tracks, trackIndex, media, kind, clipIndex, &options);
        }
    }
    if (record && filters && filters->GetCount()) {
        // The record gets its own clone, so the description's filters remain usable for another
        // reinsertion.
        record->m_pFilters = filters->Clone();
        ReattachClipFilters(record, TrackAt(tracks, trackIndex)->m_pTrack, clipIndex);
    }
    if (record && clip.m_nMute)
        SetTrackClipMute(tracks, trackIndex, clipIndex, 1);
    return record;
}

int CZEClipMgr::SetTrackClipLevel(CZEClipTrackArray& tracks, int trackIndex, int clipIndex, int level, int mute)
{
    CZEClipTrack* track = TrackAt(tracks, trackIndex);
    CVXInterface* engine = Engine();
    CVXIFObject* engineClip = track && engine ? engine->GetTrackClip(track->m_pTrack, clipIndex) : nullptr;
    if (!engineClip)
        return 0;
    const std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(engine, engineClip));
    if (unit) {
        unit->SetLevel(level);
        unit->SetMute(mute);
    }
    engine->ReleaseObject(&engineClip);
    return unit ? 1 : 0;
}

// On false, level and mute keep the caller's values.
bool CZEClipMgr::GetTrackClipLevel(CZEClipTrackArray& tracks, int trackIndex, int clipIndex, int& level, int& mute)
{
    CZEClipTrack* track = TrackAt(tracks, trackIndex);
    CVXInterface* engine = Engine();
    CVXIFObject* engineClip = track && engine ? engine->GetTrackClip(track->m_pTrack, clipIndex) : nullptr;
    if (!engineClip)
        return false;
    const std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(engine, engineClip));
    if (unit) {
        level = unit->GetLevel();
        mute = unit->GetMute();
    }
    engine->ReleaseObject(&engineClip);
    return unit != nullptr;
}

// Returns the mute state from before the call, or -1 if the clip or its unit could not be had. A
// negative mute only asks: on an unmuted clip, 1 returns 0 and mutes it, while -1 returns 0 and
// changes nothing.
int CZEClipMgr::SetTrackClipMute(CZEClipTrackArray& tracks, int trackIndex, int clipIndex, int mute)
{
    CZEClipTrack* track = TrackAt(tracks, trackIndex);
    CVXInterface* engine = Engine();
    CVXIFObject* engineClip = track && engine ? engine->GetTrackClip(track->m_pTrack, clipIndex) : nullptr;
    if (!engineClip)
        return -1;
    int previous = -1;
    if (const std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(engine, engineClip)); unit) {
        previous = unit->GetMute();
        if (mute >= 0)
            unit->SetMute(mute);
    }
    engine->ReleaseObject(&engineClip);
    return previous;
}
