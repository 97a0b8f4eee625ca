// CVXMITransition: a framework transition between two tracks of a tractor.
// Holds one reference on it; owned by its maker, edited on the user-interface
// thread.
#pragma once

#include <framework/mlt.h>

#include "VXMITransitionBase.h"

// The core calls of a transition.
struct SVX_TRANSITION_KIND {
    using Handle = mlt_transition;
    static constexpr mlt_service_type kType = mlt_service_transition_type;
    static Handle Create(mlt_profile profile, const char* id, const void* argument)
    {
        return mlt_factory_transition(profile, id, argument);
    }
    static void Close(Handle h) { mlt_transition_close(h); }
    static mlt_position GetIn(Handle h) { return mlt_transition_get_in(h); }
    static mlt_position GetOut(Handle h) { return mlt_transition_get_out(h); }
    static mlt_position GetLength(Handle h) { return mlt_transition_get_length(h); }
    static void SetInAndOut(Handle h, mlt_position in, mlt_position out) { mlt_transition_set_in_and_out(h, in, out); }
};

extern template class VX_API CVXMITransitionBase<SVX_TRANSITION_KIND>;

class VX_API CVXMITransition : public CVXMITransitionBase<SVX_TRANSITION_KIND> {
public:
    using CVXMITransitionBase::CVXMITransitionBase;

    virtual mlt_transition GetTransitionHandle() const;

    void SetTracks(int aTrack, int bTrack);
    int GetATrack() const;
    int GetBTrack() const;
};
