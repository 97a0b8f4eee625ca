/*
 * Builds and edits an MLT tractor: a set of tracks plus the field that holds the transitions
 * between them. The constructor creates the tractor and the destructor closes it. Track edits,
 * transition planting and refresh take CVXMIEditLock before they look at the handle, and a missing
 * handle or argument turns a call into a no-op or a 0.
 */
#include "VXMITractor.h"

#include "VXMICore.h"
#include "VXMIEditLock.h"
#include "VXMIField.h"
#include "VXMIProfile.h"
#include "VXMITransition.h"

using vxmi::Succeeded;

CVXMITractor::CVXMITractor()
{
    m_hHandle = mlt_tractor_new();
}

CVXMITractor::CVXMITractor(CVXMIProfile* profile) : CVXMITractor()
{
    SetProfile(profile);
}

CVXMITractor::~CVXMITractor()
{
    if (GetTractorHandle())
        mlt_tractor_close(GetTractorHandle());
    // Cleared so that code running later in the destruction does not find a closed handle.
    m_hHandle = nullptr;
}

mlt_tractor CVXMITractor::GetTractorHandle() const
{
    return static_cast<mlt_tractor>(m_hHandle);
}

void CVXMITractor::SetProfile(CVXMIProfile* profile)
{
    if (GetTractorHandle() && profile)
        mlt_service_set_profile(GetServiceHandle(), profile->GetHandle());
}

// Wraps the field in a new object on each call, which the caller has to delete; null without a
// tractor or a field.
CVXMIField* CVXMITractor::GetField() const
{
    mlt_field field = GetTractorHandle() ? mlt_tractor_field(GetTractorHandle()) : nullptr;
    return field ? new CVXMIField(field) : nullptr;
}

int CVXMITractor::GetCount() const
{
    mlt_multitrack tracks = GetTractorHandle() ? mlt_tractor_multitrack(GetTractorHandle()) : nullptr;
    return tracks ? mlt_multitrack_count(tracks) : 0;
}

int CVXMITractor::InsertTrack(mlt_producer producer, int index)
{
    CVXMIEditLock edit;
    if (!GetTractorHandle() || !producer)
        return 0;
    return Succeeded(mlt_tractor_insert_track(GetTractorHandle(), producer, index));
}

int CVXMITractor::SetTrack(mlt_producer producer, int index)
{
    CVXMIEditLock edit;
    if (!GetTractorHandle() || !producer)
        return 0;
    return Succeeded(mlt_tractor_set_track(GetTractorHandle(), producer, index));
}

int CVXMITractor::RemoveTrack(int index)
{
    CVXMIEditLock edit;
    // With three tracks, 0 to 2 pass and 3 returns 0. The count is read with the edit lock already
    // taken.
    if (!GetTractorHandle() || index < 0 || index >= GetCount())
        return 0;
    return Succeeded(mlt_tractor_remove_track(GetTractorHandle(), index));
}

void CVXMITractor::PlantTransition(CVXMITransition* transition, int aTrack, int bTrack)
{
    CVXMIEditLock edit;
    if (!GetTractorHandle() || !transition || !transition->GetTransitionHandle())
        return;
    mlt_field_plant_transition(mlt_tractor_field(GetTractorHandle()), transition->GetTransitionHandle(), aTrack,
                               bTrack);
}

void CVXMITractor::Refresh()
{
    CVXMIEditLock edit;
    if (GetTractorHandle())
        mlt_tractor_refresh(GetTractorHandle());
}
