// CVXIFHandler: effects — making and releasing engine filters, and attaching,
// ordering and detaching them on the clips of a track.
#include <memory>

#include "VXEffectFactory.h"
#include "VXIEFilter.h"
#include "VXIFHandler.h"
#include "VXIFRelease.h"
#include "VXLog.h"
#include "VXMIFilter.h"
#include "VXRTrackClip.h"

namespace {

// Every filter the host holds was made by the engine.
CVXIEFilter* EngineFilterOf(CVXIFFilter* filter)
{
    return dynamic_cast<CVXIEFilter*>(filter);
}

// The leading filter an audio-carrying clip keeps ahead of the host's ones.
int LeadingFilters(CVXMIProducer* clip)
{
    return clip->IsHasAudio() ? 1 : 0;
}

bool HoldsFilter(const CVXMIProducer* clip, const CVXMIFilter* filter)
{
    const int count = clip->GetFilterCount();
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CVXMIFilter> attached(clip->GetFilter(i));
        if (attached && attached->IsEqual(filter))
            return true;
    }
    return false;
}

// Fits the filter to the clip's section, attaches it and tells the engine
// filter; 1 when attached.
int AttachTo(CVXMIProducer* clip, CVXIFFilter* filter)
{
    CVXIEFilter* effect = EngineFilterOf(filter);
    CVXMIFilter* framework = effect ? effect->GetFilter() : nullptr;
    if (!clip || !framework)
        return 0;
    int in = 0;
    int out = 0;
    clip->GetSection(in, out);
    // A filter with a section of its own (a split half) keeps it.
    if (framework->GetLength() != 0)
        framework->SetRange(in, out);
    else
        framework->SetSection(in, out);
    if (!clip->Attach(framework)) {
        VXI_LogOut(EVX_LOG_WARNING, "engine: the clip refused filter \"%s\"", framework->Get("mlt_service"));
        return 0;
    }
    effect->SetAttachedClip(clip);
    effect->UpdateClipSize();
    return 1;
}

void DetachFrom(CVXMIProducer* clip, CVXIFFilter* filter)
{
    CVXIEFilter* effect = EngineFilterOf(filter);
    CVXMIFilter* framework = effect ? effect->GetFilter() : nullptr;
    if (!clip || !framework || !HoldsFilter(clip, framework))
        return;
    clip->Detach(framework);
    effect->SetAttachedClip(nullptr);
}

} // namespace

int CVXIFHandler::AttachClipFilter(CVXIFObject* trackClip, CVXIFFilter* filter)
{
    return AttachTo(TrackClipOf(trackClip), filter);
}

int CVXIFHandler::AttachFilterAt(CVXIFObject* track, int clipIndex, CVXIFFilter* filter)
{
    CVXRTrackClipPtr view(ClipView(TrackOf(track), clipIndex));
    return AttachTo(view.get(), filter);
}

int CVXIFHandler::InsertFilterAt(CVXIFObject* track, int clipIndex, CVXIFFilter* filter, int order)
{
    CVXRTrackClipPtr view(ClipView(TrackOf(track), clipIndex));
    if (!AttachTo(view.get(), filter))
        return 0;
    const int target = order + LeadingFilters(view.get());
    const int last = view->GetFilterCount() - 1;
    if (order >= 0 && target < last)
        view->MoveFilter(last, target);
    return 1;
}

int CVXIFHandler::MoveClipFilter(CVXIFObject* track, int clipIndex, int from, int to)
{
    CVXRTrackClipPtr view(ClipView(TrackOf(track), clipIndex));
    if (!view || from < 0 || to < 0)
        return 0;
    const int lead = LeadingFilters(view.get());
    return view->MoveFilter(from + lead, to + lead);
}

void CVXIFHandler::DetachClipFilter(CVXIFObject* trackClip, CVXIFFilter* filter)
{
    DetachFrom(TrackClipOf(trackClip), filter);
}

void CVXIFHandler::DetachFilterAt(CVXIFObject* track, int clipIndex, CVXIFFilter* filter)
{
    CVXRTrackClipPtr view(ClipView(TrackOf(track), clipIndex));
    DetachFrom(view.get(), filter);
}

CVXIFFilter* CVXIFHandler::CreateFilter(int category, int kind)
{
    return VXEffect_CreateFilter(category, kind);
}

void CVXIFHandler::ReleaseFilter(CVXIFFilter** filter)
{
    VXIF_Release(filter);
}
