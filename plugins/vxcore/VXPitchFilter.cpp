#include "VXPitchFilter.h"

#include <atomic>

namespace {

using CloseFunction = void (*)(mlt_filter);

// "rbpitch"'s own close (one function for every instance).
std::atomic<CloseFunction> g_rubberbandClose{nullptr};

} // namespace

void* CVXPitchFilter::Create(mlt_profile profile, mlt_service_type, const char*, const void* argument)
{
    mlt_filter filter = mlt_factory_filter(profile, "rbpitch", static_cast<const char*>(argument));
    if (!filter) {
        mlt_log_warning(nullptr, "[VXAF.STPitch] the rubberband filter \"rbpitch\" is not available\n");
        return nullptr;
    }
    if (filter->close && filter->close != Close) {
        g_rubberbandClose.store(filter->close);
        filter->close = Close;
    }
    return filter;
}

void CVXPitchFilter::Close(mlt_filter filter)
{
    if (CloseFunction close = g_rubberbandClose.load())
        close(filter);
    // A close that frees the service as well clears its own pointer first;
    // MLT 7.12's leaves it, and the service to us.
    if (filter->close != Close)
        return;
    filter->close = nullptr;
    filter->parent.close = nullptr;
    mlt_service_close(&filter->parent);
}
