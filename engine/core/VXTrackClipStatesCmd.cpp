/*
 * Answers a batch query on one track: fills one state per play-list entry, up to the size of the
 * caller's array, and returns the number filled. The caller sets each state's wanted bits
 * beforehand, and they decide which lookups are made. A blank from an active placement takes no
 * state, so the states after it stand one place behind the play-list indices.
 */
#include "VXTrackClipStatesCmd.h"

#include "VXEngine.h"
#include "VXIEObjUnit.h"
#include "VXIFObject.h"
#include "VXRObjUnit.h"
#include "VXTrack.h"
#include "VXTrackClipStates.h"
#include "VXVirtualTractor.h"

VXValue VXI_GetTrackClipStates(VXValue argument)
{
    auto* handle = static_cast<CVXIFObject*>(argument.Element(0).object);
    auto* track = handle ? static_cast<CVXTrack*>(handle->GetObject(EVX_IFOBJ_TRACK)) : nullptr;
    auto* states = static_cast<SVX_TRACK_CLIP_STATE*>(argument.Element(1).object);
    const int count = argument.Element(2).intValue;
    if (!track || !track->GetPlayListHandle() || !states || count <= 0)
        return VXValue::Int(0);
    // The cuts GetTrackClip reaches: past a blank an overlay placement put
    // into this track.
    int blank = -1;
    if (CVXVirtualTractor* placement = g_pVXEngine ? g_pVXEngine->GetActivePlacement() : nullptr)
        blank = placement->GetInsertedBlank(track->GetPlayListHandle());
    const int entries = track->GetCount();
    int filled = 0;
    for (int index = 0; index < entries && filled < count; ++index) {
        if (index == blank)
            continue;
        SVX_TRACK_CLIP_STATE& state = states[filled++];
        // Defaults come first, so an entry skipped below still counts as filled, with -1 and null.
        state.warpSpeed = -1;
        state.unit = nullptr;
        if (!(state.wanted & (VX_TRACK_CLIP_SPEED | VX_TRACK_CLIP_UNIT)))
            continue;
        // A plain wrapper of the cut: no view registered, no unit held.
        CVXMIProducer cut(track->GetClipHandle(index));
        if (!cut.GetProducerHandle())
            continue;
        if (state.wanted & VX_TRACK_CLIP_SPEED) {
            const double speed = cut.GetWarpSpeed();
            // A speed of 1.5 becomes 150.
            state.warpSpeed = speed == -1.0 ? -1 : static_cast<int>(speed * 100);
        }
        CVXRObjUnit* unit = state.wanted & VX_TRACK_CLIP_UNIT ? CVXRObjUnit::FromProducer(&cut) : nullptr;
        state.unit = unit ? CVXIEObjUnit::Create(unit) : nullptr;
    }
    return VXValue::Int(filled);
}
