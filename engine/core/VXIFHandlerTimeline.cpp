// CVXIFHandler: the engine modes, the timeline length and the play range.
#include <algorithm>
#include <vector>

#include "VXEngine.h"
#include "VXGLController.h"
#include "VXIFHandler.h"
#include "VXIFObject.h"
#include "VXMIProfile.h"
#include "VXMultiTrack.h"
#include "VXPartTractor.h"
#include "VXRTRTorProcucer.h"
#include "VXRTrackClip.h"
#include "VXTrack.h"
#include "VXTractor.h"
#include "VXVirtualTractor.h"

namespace {

constexpr int kMaxTimelineSeconds = 86399; // one second short of 24 hours

// Frames of a number of seconds at the preview rate, truncated.
int Frames(double seconds)
{
    CVXGLController* controller = g_pVXEngine ? g_pVXEngine->GetController() : nullptr;
    const float fps = controller ? float(controller->GetPreviewProfile()->GetFPS()) : 0.0f;
    // Truncation shows at fractional rates: 60 seconds at 29.97 fps are 1798.2 and give 1798
    // frames. Without a controller the rate, and so the result, is 0.
    return int(fps * seconds);
}

int ContentLength(CVXMultiTrack* timeline)
{
    CVXTractor* tractor = timeline->GetTractor();
    return tractor ? tractor->GetContentLength(0) : 0;
}

} // namespace

// --- Engine modes ---

CVXIFHandler::SwitchScope::SwitchScope()
    : m_pController(g_pVXEngine ? g_pVXEngine->GetController() : nullptr),
      m_nBefore(m_pController ? m_pController->GetGeneration() : 0)
{
}

// When the switch left the generation as the constructor found it, the request is renewed
// explicitly. The scope must therefore be declared before the switching call, so that the two
// readings enclose it.
CVXIFHandler::SwitchScope::~SwitchScope()
{
    if (m_pController && m_pController->GetGeneration() == m_nBefore)
        m_pController->RenewRequest();
}

void CVXIFHandler::PreviewClip(CVXIFObject* clip)
{
    const SwitchScope request;
    if (g_pVXEngine)
        g_pVXEngine->EnterClipMode(ClipOf(clip));
}

void CVXIFHandler::PreviewTrackClip(CVXIFObject* trackClip, int position)
{
    const SwitchScope request;
    CVXMultiTrack* timeline = Timeline();
    if (!timeline)
        return;
    // The part tractor's own word for this value is "video": non-zero puts the
    // cut on its video track.
    CVXRProducer* view = CVXPartTractor::Create(timeline, TrackClipOf(trackClip), position);
    // Until the view exists, the current mode and placement are untouched. If none can be made,
    // the engine falls back to timeline mode, with -1 in place of a frame.
    if (!view) {
        g_pVXEngine->EnterTimelineMode(-1);
        return;
    }
    // The old placement ends before the mode changes, and the view is shown last, once the new
    // mode is set.
    g_pVXEngine->EndPlacement();
    g_pVXEngine->SetMode(EVX_ENGINE_MODE_TRACKCLIP);
    g_pVXEngine->ShowOnPreview(view);
}

void CVXIFHandler::PreviewTimeline(int frame)
{
    const SwitchScope request;
    if (g_pVXEngine)
        g_pVXEngine->EnterTimelineMode(frame);
}

void CVXIFHandler::SetBlankPreview(int flag)
{
    if (g_pVXEngine)
        g_pVXEngine->SetBlankMode(flag);
}

void CVXIFHandler::PreviewOverlay(CVXIFObject* clip, CVXIFObject** tracks, int count)
{
    const SwitchScope request;
    if (!g_pVXEngine)
        return;
    // Handles that are not tracks are dropped, so the engine gets a list without gaps and its true
    // size: five handles with two unusable ones give 3. An empty list is passed as null with count
    // 0.
    std::vector<CVXTrack*> list;
    for (int i = 0; tracks && i < count; ++i)
        if (CVXTrack* track = TrackOf(tracks[i]))
            list.push_back(track);
    g_pVXEngine->PlaceOverlay(ClipOf(clip), list.empty() ? nullptr : list.data(), int(list.size()));
}

void CVXIFHandler::ShowPlacementTracks(int kind, int show)
{
    CVXVirtualTractor* placement = g_pVXEngine ? g_pVXEngine->GetActivePlacement() : nullptr;
    // The kind must match, so a call meant for an overlay cannot touch a placed track clip. The
    // redraw follows only when ShowTracks returns non-zero.
    if (placement && placement->GetKind() == kind && placement->ShowTracks(kind, show))
        RefreshOrRedraw();
}

void CVXIFHandler::ShowOverlayTracks(int show)
{
    ShowPlacementTracks(CVXVirtualTractor::kOverlay, show);
}

void CVXIFHandler::PreviewTrackClipAt(CVXIFObject* trackClip, int trackIndex, int position)
{
    const SwitchScope request;
    if (g_pVXEngine)
        g_pVXEngine->PlaceTrackClip(TrackClipOf(trackClip), trackIndex, position);
}

void CVXIFHandler::ShowPlacedTracks(int show)
{
    ShowPlacementTracks(CVXVirtualTractor::kTrackClip, show);
}

// --- Timeline length ---

int CVXIFHandler::GrowTimelineLength()
{
    // Keeps at least a minute free behind the content, up to the cap, and returns 1 only when the
    // length changed. At 30 fps a minute is 1800 frames: with content 9000, a length of 10000
    // grows to 10800, while 20000 stays. A timeline with the fixed flag is left alone.
    CVXMultiTrack* timeline = Timeline();
    if (!timeline || (timeline->GetFlags() & CVXMultiTrack::kFixedLength))
        return 0;
    const int content = ContentLength(timeline);
    const int minute = Frames(60);
    const int length = timeline->GetLength();
    int grown = content >= length || length < content + minute ? content + minute : length;
    // The cap comes last and so wins over the spare minute. At 30 fps it is 86399 * 30 = 2591970
    // frames, and a length already above it is brought down to it.
    grown = std::min(grown, Frames(kMaxTimelineSeconds));
    if (grown == length)
        return 0;
    g_pVXEngine->SetTimelineLength(grown);
    if (g_pVXEngine->GetMode() == EVX_ENGINE_MODE_TIMELINE)
        Controller()->GetFrmPosition()->Clear();
    return 1;
}

int CVXIFHandler::GetTimelineLength()
{
    CVXMultiTrack* timeline = Timeline();
    return timeline ? timeline->GetLength() : 0;
}

void CVXIFHandler::SetTimelineLength(int frames)
{
    if (CVXMultiTrack* timeline = Timeline())
        timeline->SetLength(frames);
}

int CVXIFHandler::GetTimelineSeconds()
{
    CVXMultiTrack* timeline = Timeline();
    const float fps = float(GetFPS());
    // Whole seconds, truncated; the test on the rate also keeps the division from running with 0.
    return timeline && fps > 0.0f ? int(float(timeline->GetLength()) / fps) : 0;
}

void CVXIFHandler::ResetTimelineLength()
{
    CVXMultiTrack* timeline = Timeline();
    if (!timeline)
        return;
    const int fiveMinutes = Frames(300);
    // Five minutes are set only if the content and a spare minute fit into them: at 30 fps,
    // content of up to 7200 of the 9000 frames. With more content the present length stays.
    if (ContentLength(timeline) + Frames(60) <= fiveMinutes && timeline->GetLength() != fiveMinutes)
        g_pVXEngine->SetTimelineLength(fiveMinutes);
}

int CVXIFHandler::SetFixedTimelineLength(int flag)
{
    CVXMultiTrack* timeline = Timeline();
    if (!timeline)
        return 0;
    // Read before the change, because the result reports kLengthApplied as it stood then, not the
    // former fixed state. Only the kFixedLength bit, which GrowTimelineLength tests, is altered.
    const uint8_t flags = timeline->GetFlags();
    timeline->SetFlags(flag ? flags | CVXMultiTrack::kFixedLength
                            : flags & ~CVXMultiTrack::kFixedLength);
    return flags & CVXMultiTrack::kLengthApplied ? 1 : 0;
}

int CVXIFHandler::GetMaxTimelineSeconds()
{
    return kMaxTimelineSeconds;
}

// --- Play range ---

void CVXIFHandler::SetPlayLoopRange(ST_RANGE* range, int loop)
{
    CVXRTRTorProcucer* view = g_pVXEngine ? g_pVXEngine->GetTimelineView() : nullptr;
    if (!view)
        return;
    // The range becomes a start and end pair. A null range is passed on as null, the form
    // ClearPlayLoopRange uses too.
    const int stored[2] = {range ? range->start : -1, range ? range->end : -1};
    view->SetPlayRange(range ? stored : nullptr, loop);
    if (loop)
        g_pVXEngine->ReattachTimeline();
}

void CVXIFHandler::ClearPlayLoopRange()
{
    // Without a view there is no range, and nothing to attach again.
    CVXRTRTorProcucer* view = g_pVXEngine ? g_pVXEngine->GetTimelineView() : nullptr;
    if (!view)
        return;
    view->SetPlayRange(nullptr, 0);
    g_pVXEngine->ReattachTimeline();
}
