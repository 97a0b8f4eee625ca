// CVXPitchFilter: the "VXAF.STPitch" filter service, which keeps the pitch of
// audio played faster or slower: its "pitchscale" (double, 1.0 unchanged, 2.0
// one octave up) scales every frequency. It is Debian MLT's rubberband filter
// "rbpitch" handed out under our name, with a close that also frees the
// filter's service (MLT 7.12's frees only the stretcher); null when the
// rubberband module is not in the module folder. Any thread.
#pragma once

#include <framework/mlt.h>

class CVXPitchFilter {
public:
    // The service's init callback: (profile, type, id, argument).
    static void* Create(mlt_profile profile, mlt_service_type type, const char* id,
                        const void* argument);

private:
    static void Close(mlt_filter filter);
};
