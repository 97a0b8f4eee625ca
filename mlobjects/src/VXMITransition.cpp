/*
 * Gives access to the held transition and its two track numbers; with nothing held, setting does
 * nothing and both getters return 0.
 */
#include "VXMITransition.h"

mlt_transition CVXMITransition::GetTransitionHandle() const
{
    return Held();
}

void CVXMITransition::SetTracks(int aTrack, int bTrack)
{
    if (Held())
        mlt_transition_set_tracks(Held(), aTrack, bTrack);
}

int CVXMITransition::GetATrack() const
{
    return Held() ? mlt_transition_get_a_track(Held()) : 0;
}

int CVXMITransition::GetBTrack() const
{
    return Held() ? mlt_transition_get_b_track(Held()) : 0;
}
