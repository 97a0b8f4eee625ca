/*
 * Builds the edit data for a record and turns each requested change of the edited item into a call
 * on the timeline, the clip manager, the anchor or the feature. The attribute data says where the
 * item sits and leads through its anchor to the clip manager, and from there to the timeline.
 * Where the parters are told from here, the change comes first, and the notify carries the sender
 * and a code for the change.
 */
#include "ZEObjEditData.h"

#include "VXInterface.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEEIFWrappers.h"

namespace {

CZEClipEditAnchor* AnchorOf(CZEObjEditAttData* att) { return att ? att->GetAnchor() : nullptr; }

// A missing attribute data, anchor or manager all end in null, so callers test one result. A
// timeline that is not null also proves the anchor is there, which lets them notify through it
// without another test.
CZETimelineSeam* TimelineOf(CZEObjEditAttData* att)
{
    CZEClipEditAnchor* anchor = AnchorOf(att);
    return anchor && anchor->GetClipMgr() ? anchor->GetClipMgr()->GetTimeline() : nullptr;
}

} // namespace

CZEObjEditData* ZE_NewObjEditData(CZEClipEditAnchor* anchor, CZEObjEditModeData* record)
{
    // Null without an anchor; the clip's edit data tests it before use.
    CZEClipMgr* mgr = anchor ? anchor->GetClipMgr() : nullptr;
    switch (record ? record->GetKind() : 0) {
    case 1: return new CZEClipEditData(new CZEClipEditAttData(record, anchor));
    case 2:
        return new CZETClipEditData(new CZETClipEditAttData(static_cast<CZETClipEditModeData*>(record), anchor), mgr);
    case 3:
        return new CZETransitionEditData(
            new CZETransitionEditAttData(static_cast<CZETransitionEditModeData*>(record), anchor));
    // The kind 4 record derives from the kind 3 record class, so the same cast serves both.
    case 4:
        return new CZETransFilterEditData(
            new CZETFilterEditAttData(static_cast<CZETransitionEditModeData*>(record), anchor));
    default: return nullptr;
    }
}

int ZE_ApplyEditParam(CZEObjEditData* edit, void* parameter, CZEClipEditParter* sender)
{
    // The kind has to be tested before the cast below, which holds for kind 4 alone. Any other
    // edit leaves the parameter untouched.
    if (!edit || edit->GetEditKind() != 4)
        return 0;
    auto* att = static_cast<CZETFilterEditAttData*>(edit->GetAttData());
    CZETimelineSeam* timeline = TimelineOf(att);
    int code = 0;
    const bool applied = timeline && timeline->ApplyTransFilterParam(att->GetSecondInfo(), att->GetFirstInfo(),
                                                                     att->GetItemIndex(), parameter, code);
    // The form the timeline reports is the record's, refused or not.
    if (auto* param = static_cast<CZEEditParam*>(parameter); param && param->m_nPosState >= 0) {
        // A fresh parameter starts with state -1, so a value still negative means no form was
        // reported, as when there is no timeline, and the form known so far stays. The copy has to
        // come before the test of applied, or a refusal would return without it.
        att->m_nPosState = param->m_nPosState;
        att->m_nAllowedStates = param->m_nAllowedStates;
        att->m_nMaxLength = param->m_nMaxLength;
    }
    if (!applied)
        return 0;
    // Code 0 means the change was applied with nothing to tell; the result is still 1.
    if (code != 0)
        att->GetAnchor()->NotifyPartersUpdate(sender, code);
    return 1;
}

// --- Track clip ---

int CZETClipEditData::SetClipRange(CZEClipEditParter* sender, int length, bool notify)
{
    CZETimelineSeam* timeline = TimelineOf(m_pAttData);
    if (GetEditKind() != 2 || !timeline)
        return 0;
    CZETClipEditAttData* att = ClipAtt();
    CZETClipEditModeData* record = att->GetClipRecord();
    // A length of -1 is passed on as it is and also sets the last argument; a length of 50 goes
    // out as 50 and false.
    if (!timeline->ResizeClip(record->m_nTrackKind, record->m_nRow, att->m_nIndex, att->GetTrackItem(),
                              att->GetUnitEIF(), length, length == -1))
        return 0;
    if (notify)
        att->GetAnchor()->NotifyPartersUpdate(sender, 32);
    return 1;
}

bool CZETClipEditData::SetEdge(CZEClipEditParter* sender, int frame, int which)
{
    // The anchor carries out the move and gets the sender; without an anchor the answer is false.
    CZEClipEditAnchor* anchor = AnchorOf(m_pAttData);
    return anchor && anchor->SetEditedEdge(sender, frame, which);
}

int CZETClipEditData::SetClipLength(CZEClipEditParter* sender, int length, int extra)
{
    // In edit data made by ZE_NewObjEditData the manager comes from the anchor, so once this test
    // has passed the notify below has an anchor to go through.
    if (GetEditKind() != 2 || !m_pMgr || !m_pMgr->SetEditedClipLength(this, length, extra))
        return 0;
    ClipAtt()->GetAnchor()->NotifyPartersUpdate(sender, 32);
    return 1;
}

CZETrackData* CZETClipEditData::GetTrackItem() { return ClipAtt() ? ClipAtt()->GetTrackItem() : nullptr; }

// Looks the track up again by row kind and row on each call instead of keeping it. A result that
// is not null also proves m_pMgr is set, which GetPosition and GetSection rely on.
CVXIFObject* CZETClipEditData::GetTrack()
{
    CZETClipEditModeData* record = ClipAtt() ? ClipAtt()->GetClipRecord() : nullptr;
    CZEClipTrack* track = record && m_pMgr ? m_pMgr->GetClipTrack(record->m_nTrackKind, record->m_nRow) : nullptr;
    return track ? track->m_pTrack : nullptr;
}

int CZETClipEditData::GetClipIndex() { return ClipAtt() ? ClipAtt()->m_nIndex : -1; }

int CZETClipEditData::GetPosition()
{
    // Without a track the answer is 0, the same as for a clip at frame 0.
    CVXIFObject* track = GetTrack();
    return track ? m_pMgr->Engine()->GetClipStartPosition(track, GetClipIndex()) : 0;
}

void CZETClipEditData::GetSection(int& in, int& out)
{
    in = out = 0;
    CVXIFObject* track = GetTrack();
    if (!track)
        return;
    CVXInterface* engine = m_pMgr->Engine();
    // The clip object fetched here has to be released once its section is read. Without a clip, in
    // and out stay 0.
    CVXIFObject* clip = engine->GetTrackClip(track, GetClipIndex());
    if (clip) {
        engine->GetSection(clip, &in, &out);
        engine->ReleaseObject(&clip);
    }
}

bool CZETClipEditData::MoveClip(int position, int in, int out)
{
    (void)position; // the clip keeps its place on the row
    // Tells no parters; a nonzero answer from the manager becomes true.
    CZETClipEditModeData* record = ClipAtt() ? ClipAtt()->GetClipRecord() : nullptr;
    return record && m_pMgr &&
           m_pMgr->SetTrackClipSection(record->m_nTrackKind, record->m_nRow, GetClipIndex(), in, out) != 0;
}

// --- Fields ---

CZEEIFFeatureUnit* CZEFieldEditData::GetFeature()
{
    return m_pAttData ? static_cast<CZEFieldEditAttData*>(m_pAttData)->GetFeature() : nullptr;
}

bool CZEFieldEditData::SetRange(int first, int last)
{
    CZEEIFFeatureUnit* feature = GetFeature();
    if (!feature)
        return false;
    // The old range is read before the new one is set, since the result compares the two. Going
    // from 0..24 to 0..29 gives true, and asking for 0..29 again gives false, though SetSection
    // runs both times.
    int in = 0, out = 0;
    feature->GetSection(in, out);
    feature->SetSection(first, last);
    return in != first || out != last;
}

bool CZETransitionEditData::MoveToStart(CZEClipEditParter* sender, int start)
{
    // False stands both for no anchor and for a move the anchor did not make.
    CZEClipEditAnchor* anchor = AnchorOf(m_pAttData);
    return anchor && anchor->MoveEditedTransition(sender, start);
}

int CZETransitionEditData::PlaceOnRange(int start, int last)
{
    CZEClipEditAnchor* anchor = AnchorOf(m_pAttData);
    return anchor ? anchor->PlaceEditedTransition(start, last) : 0;
}

bool CZETransitionEditData::SetEdge(CZEClipEditParter* sender, int frame, int which)
{
    CZEClipEditAnchor* anchor = AnchorOf(m_pAttData);
    return anchor && anchor->SetEditedEdge(sender, frame, which);
}

int CZETransitionEditData::ApplyPlacement(CZEClipEditParter* sender)
{
    CZETimelineSeam* timeline = TimelineOf(m_pAttData);
    if (GetEditKind() != 3 || !timeline)
        return 0;
    auto* att = static_cast<CZETransitionEditAttData*>(m_pAttData);
    // SetPlace updates the index in the attribute data but not in the record, so the row is
    // addressed with m_nIndex; after a move the record's index could name another item.
    if (!timeline->ApplyTransitionEdit(att->GetSecondInfo(), att->GetFirstInfo(), att->m_nIndex))
        return 0;
    att->GetAnchor()->NotifyPartersUpdate(sender, 4);
    return 1;
}

int CZETransitionEditData::SetLength(CZEClipEditParter* sender, int lastOffset, int notify)
{
    CZETimelineSeam* timeline = TimelineOf(m_pAttData);
    if (GetEditKind() != 3 || !timeline)
        return 0;
    auto* att = static_cast<CZETransitionEditAttData*>(m_pAttData);
    // lastOffset is the distance to the last frame, not a frame count: 24 from start 100 ends on
    // 124, which is 25 frames.
    if (!timeline->ResizeTransition(att->GetSecondInfo(), att->GetFirstInfo(), att->m_nIndex, lastOffset))
        return 0;
    if (notify)
        att->GetAnchor()->NotifyPartersUpdate(sender, 2);
    return 1;
}

void CZETransitionEditData::NotifyChanged(CZEClipEditParter* sender, void* owner, int code)
{
    (void)owner, (void)code;
    CZETimelineSeam* timeline = TimelineOf(m_pAttData);
    if (GetEditKind() != 3)
        return;
    auto* att = static_cast<CZETransitionEditAttData*>(m_pAttData);
    // The row is refreshed before the parters hear of the change. If the anchor leads to no
    // timeline, the refresh is skipped and code 1 is still sent.
    if (timeline)
        timeline->RefreshAfterEdit(att->GetSecondInfo(), att->GetFirstInfo(), false);
    att->GetAnchor()->NotifyPartersUpdate(sender, 1);
}

bool CZETransitionEditData::SetRange(int first, int last)
{
    CZEEIFFeatureUnit* feature = GetFeature();
    CZETimelineSeam* timeline = TimelineOf(m_pAttData);
    // ResizeTransition takes no start, so this way is open only when the start stays. For a
    // feature at 10..34, a request for 10..29 passes 19 as the last offset.
    if (feature && timeline && GetEditKind() == 3 && feature->GetSectionStart() == first) {
        auto* att = static_cast<CZETransitionEditAttData*>(m_pAttData);
        if (timeline->ResizeTransition(att->GetSecondInfo(), att->GetFirstInfo(), att->m_nIndex, last - first))
            return true;
    }
    // Reached when the start differs, the timeline is missing or the row refuses; the range is
    // then set on the feature directly.
    return CZEFieldEditData::SetRange(first, last);
}
