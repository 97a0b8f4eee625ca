// CVXIFHandler: tracks of the timeline and the clips on a track.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "VXEngine.h"
#include "VXGLController.h"
#include "VXIFHandler.h"
#include "VXIFObject.h"
#include "VXLog.h"
#include "VXMultiTrack.h"
#include "VXRObjUnit.h"
#include "VXRProducer.h"
#include "VXRTrackClip.h"
#include "VXTrack.h"
#include "VXTractor.h"
#include "VXVirtualTractor.h"

// Gives a short-lived view of one cut, which the caller owns and wraps in a CVXRTrackClipPtr. It
// is null for a missing track or one without a play list. The last argument is 0 here, where the
// views handed to the host by DetachClip and GetTrackClip are made with 1.
CVXRTrackClip* CVXIFHandler::ClipView(CVXTrack* track, int index)
{
    return track && track->GetPlayListHandle() ? track->GetTrackClip(index, 1, 0) : nullptr;
}

// --- Tracks ---

CVXIFObject* CVXIFHandler::AddTrack(int video)
{
    return InsertTrack(video, -1);
}

CVXIFObject* CVXIFHandler::InsertTrack(int video, int index)
{
    CVXMultiTrack* timeline = Timeline();
    if (!timeline)
        return nullptr;
    CVXTrack* track = nullptr;
    {
        // The guard covers just the change to the track list; its block ends before the logging
        // and the making of the handle.
        CVXEngine::ConsumerGuard guard(g_pVXEngine);
        track = index == -1 ? timeline->AddTrack(video) : timeline->InsertTrack(video, index);
    }
    if (!track) {
        VXI_LogOut(EVX_LOG_WARNING, "engine: no %s track made at index %d", video ? "video" : "audio",
                   index);
        return nullptr;
    }
    return new CVXIFObject(EVX_IFOBJ_TRACK, track);
}

void CVXIFHandler::RemoveTrack(int index)
{
    CVXMultiTrack* timeline = Timeline();
    CVXTractor* tractor = timeline ? timeline->GetTractor() : nullptr;
    // Unlike in InsertTrack, -1 does not stand for the end here: a negative index removes nothing.
    if (!tractor || index < 0)
        return;
    CVXEngine::ConsumerGuard guard(g_pVXEngine);
    tractor->RemoveTrackAt(index);
}

void CVXIFHandler::SetTrackHide(CVXIFObject* handle, int audio, int hide)
{
    CVXTrack* track = LoadedTrackOf(handle);
    if (!track)
        return;
    track->SetHide(audio, hide);
    RefreshOrRedraw();
}

// --- Clips on a track ---

bool CVXIFHandler::SectionFits(CVXTrack& track, CVXMIProducer& clip, int in, int out)
{
    // The framework would clamp a section that starts past the clip's last
    // frame into one the host never asked for.
    const int length = clip.GetLength();
    // An unlimited clip may start past its present length, but a clip without frames is refused
    // whether it is unlimited or not.
    if (length <= 0 || (!clip.IsUnlimited() && in >= length)) {
        VXI_LogOut(EVX_LOG_WARNING, "track: section %d..%d lies outside a clip of %d frames", in, out, length);
        return false;
    }
    // Positions on a track are ints: the track must still be able to end.
    const int first = std::max(in, 0);
    // A negative out, or one past the end, means the last frame. For a clip of 100 frames, in 10
    // and out -1 give 10..99, which is 90 frames.
    const int last = out < 0 || out >= length ? length - 1 : out;
    // Summed in 64 bits, because an int sum could overflow and slip past the test below. A track
    // of 2147483600 frames with 100 more would end at 2147483700, above the int limit of
    // 2147483647, and is refused. At least one frame is counted, even for an unlimited clip whose
    // start lies past its length.
    const int64_t end = int64_t(std::max(track.GetLength(), 0)) + std::max(last - first + 1, 1);
    if (end > std::numeric_limits<int>::max()) {
        VXI_LogOut(EVX_LOG_WARNING, "track: %d more frames would make the track too long", last - first + 1);
        return false;
    }
    return true;
}

// Checks the section before the track is changed. An index of -1, or one at or past the count,
// goes to AppendClip; a place further forward needs the track loaded first, and the clip unit of
// the new cut is then made here. A refusal gives -1.
int CVXIFHandler::InsertClip(CVXIFObject* handle, CVXIFObject* clip, int in, int out, int index)
{
    CVXTrack* track = TrackOf(handle);
    CVXRProducer* producer = ClipOf(clip);
    if (!track || !producer || !SectionFits(*track, *producer, in, out))
        return -1;
    if (index == -1 || index >= track->GetCount())
        return track->AppendClip(producer, in, out);
    if (!track->EnsureLoaded())
        return -1;
    const int inserted = track->Insert(producer, index, in, out);
    // The unit is made for the index the insertion returned, not for the one asked for.
    if (inserted != -1)
        track->CreateClipUnit(inserted);
    return inserted;
}

// Places a cut the host already holds, such as one from DetachClip. It therefore keeps its own
// unit, where InsertClip has a new one made.
int CVXIFHandler::InsertTrackClip(CVXIFObject* handle, CVXIFObject* trackClip, int in, int out,
                                  int index)
{
    CVXTrack* track = TrackOf(handle);
    CVXRTrackClip* clip = TrackClipOf(trackClip);
    if (!track || !clip)
        return -1;
    const int inserted = index == -1 || index >= track->GetCount()
                             ? track->Add(clip, in, out)
                             : track->Insert(clip, index, in, out);
    if (inserted == -1)
        return -1;
    // Ties the view to its new track; DetachClip set its play list to null.
    clip->SetPlayList(track);
    // The cut holds its unit again, so that the unit stays with the cut once
    // the host lets go of the handle.
    if (CVXRObjUnit* unit = clip->GetObjUnit()) {
        // Dropping comes first: the other way round, it could take away the hold just given.
        CVXRObjUnit::DropHold(clip);
        unit->GiveHoldTo(clip);
    }
    return inserted;
}

int CVXIFHandler::InsertBlank(CVXIFObject* handle, int index, int length)
{
    CVXTrack* track = TrackOf(handle);
    if (!track || length <= 0)
        return -1;
    // The framework takes the blank's last position.
    if (index == -1 || index >= track->GetCount())
        return track->AddBlank(length - 1);
    // A blank of 25 frames is thus passed as 24, as its positions count from 0.
    return track->InsertBlank(index, length - 1);
}

void CVXIFHandler::BeginTrackAppends(CVXIFObject* handle)
{
    if (CVXTrack* track = LoadedTrackOf(handle))
        track->BeginAppendRun();
}

void CVXIFHandler::EndTrackAppends(CVXIFObject* handle)
{
    if (CVXTrack* track = LoadedTrackOf(handle))
        track->EndAppendRun();
}

// Shortens the cut to the frames before position, which counts along the track, and puts the rest
// at index + 1. A cut with section 10..59 that starts at track position 100, split at 120, has
// offset 20 and becomes 10..29 and 30..59.
int CVXIFHandler::SplitClip(CVXIFObject* handle, int index, int position)
{
    CVXTrack* track = LoadedTrackOf(handle);
    CVXRTrackClipPtr view(ClipView(track, index));
    if (!view)
        return 0;
    int in = 0;
    int out = 0;
    view->GetSection(in, out);
    const int offset = position - track->GetStartPosition(index);
    // A cut at the clip's first frame or past its last would leave an empty part.
    if (offset <= 0 || offset > out - in)
        return 0;
    // A blank has its rest added as another blank, not as a cut of a source. With section 10..59
    // and offset 20 its last position is 59 - 10 - 20 = 29, which makes 30 frames.
    if (view->IsBlank()) {
        track->SetSection(index, in, in + offset - 1);
        return track->InsertBlank(index + 1, out - in - offset) != -1 ? 1 : 0;
    }
    // Both parts play the same source. It is fetched before the section changes, so that a cut
    // without one is refused while still whole.
    std::unique_ptr<CVXMIProducer> parent(view->GetParentProducer());
    if (!parent)
        return 0;
    track->SetSection(index, in, in + offset - 1);
    const int second = track->Insert(parent.get(), index + 1, in + offset, out);
    if (second == -1)
        return 0;
    track->CreateClipUnit(second);
    return 1;
}

int CVXIFHandler::ReplaceClipWithBlank(CVXIFObject* handle, int index)
{
    CVXTrack* track = LoadedTrackOf(handle);
    return track ? track->ReplaceToBlank(index) : 0;
}

int CVXIFHandler::SetClipSection(CVXIFObject* handle, int index, int in, int out)
{
    CVXTrack* track = LoadedTrackOf(handle);
    if (!track || !track->SetSection(index, in, out))
        return 0;
    // The view is taken after the section was set, so that the filters are fitted to the new
    // section. Without a view the call still counts as done.
    if (CVXRTrackClipPtr view{ClipView(track, index)})
        view->UpdateFilterSection();
    return 1;
}

int CVXIFHandler::MoveClip(CVXIFObject* handle, int from, int to)
{
    CVXTrack* track = LoadedTrackOf(handle);
    return track && track->Move(from, to) ? 1 : 0;
}

int CVXIFHandler::ReplaceClipSource(CVXIFObject* handle, CVXIFObject* clip, int index, int value)
{
    CVXTrack* track = LoadedTrackOf(handle);
    return track ? track->ReplaceSource(ClipOf(clip), index, value) : 0;
}

int CVXIFHandler::SetUnlimitedClipLength(CVXIFObject* handle, int index, int length, int flag)
{
    CVXTrack* track = LoadedTrackOf(handle);
    if (!Controller() || !Timeline() || length <= 0)
        return 0;
    CVXRTrackClipPtr view(ClipView(track, index));
    std::unique_ptr<CVXMIProducer> parent(view ? view->GetParentProducer() : nullptr);
    if (!parent || !parent->IsUnlimited())
        return 0;
    int in = 0;
    int out = 0;
    view->GetSection(in, out);
    const int last = length - 1;
    // Only a cut reaching past the new last frame is changed. Its start moves back by the same
    // amount only if it would otherwise lie at or past the new end: with length 50, section 80..99
    // becomes 30..49, while 20..99 becomes 20..49. The start never goes below 0.
    if (out > last) {
        const int shortened = out - last;
        out = last;
        if (in >= out)
            in = std::max(0, in - shortened);
    }
    // The source and the view get the new length before the section is set, so that the section
    // meets the new length and not the old one.
    parent->Set("length", length);
    parent->Set("out", last);
    view->Set("length", length);
    track->SetSection(index, in, out);
    view->AdjustFilterSection(100, flag);
    return 1;
}

CVXIFObject* CVXIFHandler::DetachClip(CVXIFObject* handle, int index)
{
    CVXTrack* track = LoadedTrackOf(handle);
    // The view holds a reference on the unit, which so outlives the cut's
    // removal; an extra one would stay behind unless the clip went back in.
    CVXRTrackClip* view = track ? track->GetTrackClip(index, 1, 1) : nullptr;
    if (!view)
        return nullptr;
    // The view had to be fetched before this: after the removal the index no longer names this
    // cut.
    track->Remove(index);
    view->SetPlayList(nullptr);
    return new CVXIFObject(EVX_IFOBJ_TRACK_CLIP, view);
}

int CVXIFHandler::RemoveClip(CVXIFObject* handle, int index)
{
    CVXTrack* track = LoadedTrackOf(handle);
    return track && track->Remove(index) ? 1 : 0;
}

CVXIFObject* CVXIFHandler::GetTrackClip(CVXIFObject* handle, int index)
{
    CVXTrack* track = LoadedTrackOf(handle);
    if (!track)
        return nullptr;
    // The host counts the clips it made: a blank an overlay placement put
    // into this track is not one of them.
    if (CVXVirtualTractor* placement = g_pVXEngine ? g_pVXEngine->GetActivePlacement() : nullptr) {
        // With the blank at index 2, the host's 1 stays 1 and its 2 becomes 3. A result of -1
        // means this track has no such blank.
        const int blank = placement->GetInsertedBlank(track->GetPlayListHandle());
        if (blank != -1 && index >= blank)
            ++index;
    }
    CVXRTrackClip* view = track->GetTrackClip(index, 1, 1);
    return view ? new CVXIFObject(EVX_IFOBJ_TRACK_CLIP, view) : nullptr;
}

int CVXIFHandler::GetClipStartPosition(CVXIFObject* handle, int index)
{
    CVXTrack* track = LoadedTrackOf(handle);
    return track ? track->GetStartPosition(index) : -1;
}

void CVXIFHandler::GetClipPlayTime(CVXIFObject* handle, int index, ST_RANGE* range,
                                   SVX_MTIME* start, SVX_MTIME* end)
{
    CVXTrack* track = LoadedTrackOf(handle);
    // The outputs are written together or not at all: one null pointer leaves the others
    // untouched.
    if (track && range && start && end)
        track->GetPlayTime(index, *range, *start, *end);
}

int CVXIFHandler::GetClipPlayPosRange(CVXIFObject* handle, int position, ST_RANGE* out)
{
    CVXTrack* track = LoadedTrackOf(handle);
    return track && out ? track->GetPlayPosRange(position, *out) : 0;
}

int CVXIFHandler::GetTrackClipWarpSpeed(CVXIFObject* handle, int index)
{
    CVXRTrackClipPtr view(ClipView(TrackOf(handle), index));
    return WarpSpeedPercent(view.get());
}

int CVXIFHandler::GetTrackClipWarpReverse(CVXIFObject* handle, int index)
{
    CVXRTrackClipPtr view(ClipView(TrackOf(handle), index));
    return view ? view->GetWarpReverse() : 0;
}

// Tries the handle as a clip, a cut, a track and a timeline in turn. For a timeline the result is
// the content length, not the set length that GetTimelineLength returns. A null or other handle
// gives 0.
int CVXIFHandler::GetLength(CVXIFObject* object)
{
    if (CVXRProducer* producer = ClipOf(object))
        return producer->GetLength();
    if (CVXRTrackClip* clip = TrackClipOf(object))
        return clip->GetLength();
    if (CVXTrack* track = LoadedTrackOf(object))
        return track->GetLength();
    if (object && object->GetKind() == EVX_IFOBJ_TIMELINE) {
        CVXTractor* tractor = static_cast<CVXMultiTrack*>(object->GetObject())->GetTractor();
        return tractor ? tractor->GetContentLength(1) : 0;
    }
    return 0;
}
