// CVXIFHandler: transition filters on a track's play list, transitions
// between the timeline's tracks, and the making and release of both.
#include <memory>
#include <vector>

#include "VXEngine.h"
#include "VXIETransFilter.h"
#include "VXIETransition.h"
#include "VXIFHandler.h"
#include "VXIFRelease.h"
#include "VXLog.h"
#include "VXMultiTrack.h"
#include "VXTrack.h"
#include "VXTractor.h"
#include "VXTransitionCatalogue.h"

namespace {

// The framework objects behind the host's objects; null for objects of
// another maker or without one.
CVXMITransFilter* FrameworkOf(CVXIFTransFilter* filter)
{
    // The cast also turns a null filter into null, so callers need only test the result.
    auto* engine = dynamic_cast<CVXIETransFilter*>(filter);
    return engine ? engine->GetTransFilter() : nullptr;
}

CVXMITransition* FrameworkOf(CVXIFTransition* transition)
{
    auto* engine = dynamic_cast<CVXIETransition*>(transition);
    return engine ? engine->GetTransition() : nullptr;
}

// Null when the engine, the timeline or its tractor is missing, so that one test in the caller
// covers all three.
CVXTractor* TimelineTractor()
{
    CVXMultiTrack* timeline = g_pVXEngine ? g_pVXEngine->GetTimeline() : nullptr;
    return timeline ? timeline->GetTractor() : nullptr;
}

} // namespace

// --- Transition filters on a track ---

int CVXIFHandler::InsertTransFilter(CVXIFObject* track, int index, CVXIFTransFilter* filter)
{
    CVXTrack* list = LoadedTrackOf(track);
    CVXMITransFilter* framework = FrameworkOf(filter);
    // Missing track and unusable filter both end in 0, before the play list is touched.
    return list && framework ? list->InsertTransFilter(framework, index) : 0;
}

void CVXIFHandler::RemoveTransFilter(CVXIFObject* track, CVXIFTransFilter* filter)
{
    CVXTrack* list = LoadedTrackOf(track);
    // A filter that is null or of another maker is ignored without a message.
    if (CVXMITransFilter* framework = list ? FrameworkOf(filter) : nullptr)
        list->RemoveTransFilter(framework);
}

void CVXIFHandler::RemoveTransFilters(CVXIFObject* track, CVXIFTransFilter** filters, int count)
{
    if (!filters || count <= 0)
        return;
    // Going through RemoveTransFilter means that an unusable entry is skipped and the remaining
    // filters are still removed.
    for (int i = 0; i < count; ++i)
        RemoveTransFilter(track, filters[i]);
}

int CVXIFHandler::SetTransFilterSection(CVXIFObject* track, int index, ST_SECTION* section)
{
    CVXTrack* list = LoadedTrackOf(track);
    return list && section ? list->SetTransFilterSection(index, *section) : 0;
}

int CVXIFHandler::MoveTransFilter(CVXIFObject* track, int from, int to, ST_SECTION* section)
{
    CVXTrack* list = LoadedTrackOf(track);
    return list && section ? list->MoveTransFilter(from, to, *section) : 0;
}

int CVXIFHandler::UpdateTransFiltersSection(CVXIFObject* track)
{
    CVXTrack* list = LoadedTrackOf(track);
    return list ? list->UpdateTransFiltersSection() : 0;
}

// --- Transitions between tracks ---

int CVXIFHandler::PlantTransition(CVXIFTransition* transition, int trackIndex)
{
    CVXMITransition* framework = FrameworkOf(transition);
    CVXTractor* tractor = TimelineTractor();
    // A negative index is refused before the offset is added, because -1 plus the first user index
    // could still land on an existing track.
    if (!framework || !tractor || trackIndex < 0)
        return 0;
    // The transition mixes the track with the one below it, which must be a
    // real track or the base track.
    const int t = trackIndex + tractor->GetFirstUserIndex();
    // Here t is the tractor's own index, which counts the tracks ahead of the host's as well. With
    // a first user index of 2 and 4 tracks in the tractor, trackIndex 1 gives t = 3, mixed with
    // track 2, while trackIndex 2 gives 4, which is past the end and refused.
    if (t < 2 || t >= tractor->GetCount()) {
        VXI_LogOut(EVX_LOG_WARNING, "PlantTransition: no tracks %d and %d to mix", t, t - 1);
        return 0;
    }
    tractor->PlantUserTransition(framework, t);
    return 1;
}

void CVXIFHandler::RemoveTransition(CVXIFTransition* transition)
{
    CVXTractor* tractor = TimelineTractor();
    // The transition is looked up only once there is a tractor to remove it from.
    if (CVXMITransition* framework = tractor ? FrameworkOf(transition) : nullptr)
        tractor->RemoveTransition(framework);
}

void CVXIFHandler::RemoveTransitions(CVXIFTransition** transitions, int count)
{
    CVXTractor* tractor = TimelineTractor();
    if (!tractor || !transitions || count <= 0)
        return;
    // The handles are gathered first and removed in a single call, unlike the filters in
    // RemoveTransFilters, which go one by one. Entries without a framework transition are left
    // out, so the list can be shorter than count, or empty.
    std::vector<mlt_transition> handles;
    for (int i = 0; i < count; ++i)
        if (CVXMITransition* framework = FrameworkOf(transitions[i]))
            handles.push_back(framework->GetTransitionHandle());
    tractor->RemoveTransitions(handles);
}

// --- Making and release ---

CVXIFTransition* CVXIFHandler::CreateTransition(int flag, int id)
{
    // With a non-zero flag nothing is made and the id is not looked at, so the host must be ready
    // for null.
    return flag ? nullptr : VXEffect_CreateTransition(id);
}

void CVXIFHandler::ReleaseTransition(CVXIFTransition** transition)
{
    VXIF_Release(transition);
}

CVXIFTransFilter* CVXIFHandler::CreateTransFilter(int flag, int id)
{
    // The flag works as in CreateTransition: only 0 leads to the lookup by id.
    return flag ? nullptr : VXEffect_CreateTransFilter(id);
}

void CVXIFHandler::ReleaseTransFilter(CVXIFTransFilter** filter)
{
    VXIF_Release(filter);
}
