// CVXMITransFilter: a transition filter (the core's service type 12), which a
// play list applies between two of its clips. Holds one reference on it;
// owned by its maker, edited on the user-interface thread.
#pragma once

#include "VXMITransitionBase.h"
#include "vxmlcore.h"

// The core calls of a transition filter.
struct SVX_TRANSFILTER_KIND {
    using Handle = mlt_transfilter;
    static constexpr mlt_service_type kType = mlt_service_transfilter_type;
    static Handle Create(mlt_profile profile, const char* id, const void* argument)
    {
        return mlt_factory_transfilter(profile, id, argument);
    }
    static void Close(Handle h) { mlt_transfilter_close(h); }
    static mlt_position GetIn(Handle h) { return mlt_transfilter_get_in(h); }
    static mlt_position GetOut(Handle h) { return mlt_transfilter_get_out(h); }
    static mlt_position GetLength(Handle h) { return mlt_transfilter_get_length(h); }
    static void SetInAndOut(Handle h, mlt_position in, mlt_position out)
    {
        mlt_transfilter_set_in_and_out(h, in, out);
    }
};

extern template class VX_API CVXMITransitionBase<SVX_TRANSFILTER_KIND>;

class VX_API CVXMITransFilter : public CVXMITransitionBase<SVX_TRANSFILTER_KIND> {
public:
    using CVXMITransitionBase::CVXMITransitionBase;

    virtual mlt_transfilter GetTransFilterHandle() const;
};
