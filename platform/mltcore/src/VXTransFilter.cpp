// The transition-filter service kind: creation, reference counting, section
// and progress.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "vxmlcore.h"

namespace {

// The type mark written by mlt_transfilter_new and compared in vxmlcore_service_identify. Both
// must use the same string, or a new filter falls through to MLT's own identification.
constexpr const char* kTypeName = "transfilter";

} // namespace

extern "C" mlt_transfilter mlt_transfilter_new(void)
{
    // The zeroed block leaves the close and process callbacks null until the maker sets them; the
    // code below tests both before calling.
    auto* self = static_cast<mlt_transfilter>(calloc(1, sizeof(struct mlt_transfilter_s)));
    if (!self)
        return nullptr;
    mlt_service service = MLT_TRANSFILTER_SERVICE(self);
    if (mlt_service_init(service, self) != 0) {
        free(self);
        return nullptr;
    }
    // Every way of closing the service (mlt_properties_close, mlt_service_close)
    // ends in mlt_transfilter_close, as with MLT's own filters.
    service->close = reinterpret_cast<mlt_destructor>(mlt_transfilter_close);
    // MLT passes close_object to close, so it must be the filter itself for the cast callback
    // above to receive the right pointer.
    service->close_object = self;
    mlt_properties properties = MLT_TRANSFILTER_PROPERTIES(self);
    mlt_properties_set(properties, "mlt_type", kTypeName);
    mlt_properties_set_position(properties, "in", 0);
    mlt_properties_set_position(properties, "out", 0);
    return self;
}

extern "C" void mlt_transfilter_close(mlt_transfilter self)
{
    // Only the last holder goes on. With the owner and one processed frame the count is 2: the
    // first close leaves 1 and returns, the second reaches 0 and frees.
    if (!self || mlt_properties_dec_ref(MLT_TRANSFILTER_PROPERTIES(self)) > 0)
        return;
    // The maker's own clean-up runs first, while the service and its properties still exist.
    if (self->close)
        self->close(self);
    // mlt_service_close calls the service's close callback if there is one. That is this function,
    // so it is cleared first to avoid re-entering it.
    self->parent.close = nullptr;
    mlt_service_close(&self->parent);
    free(self);
}

extern "C" mlt_position mlt_transfilter_get_in(mlt_transfilter self)
{
    return self ? mlt_properties_get_position(MLT_TRANSFILTER_PROPERTIES(self), "in") : 0;
}

extern "C" mlt_position mlt_transfilter_get_out(mlt_transfilter self)
{
    return self ? mlt_properties_get_position(MLT_TRANSFILTER_PROPERTIES(self), "out") : 0;
}

extern "C" mlt_position mlt_transfilter_get_length(mlt_transfilter self)
{
    if (!self)
        return 0;
    // Both ends count: in 10 and out 19 give 10 frames, and a new filter with 0 and 0 has length
    // 1. A section whose out lies before in gives 0.
    const mlt_position length = mlt_transfilter_get_out(self) - mlt_transfilter_get_in(self) + 1;
    return length > 0 ? length : 0;
}

extern "C" int mlt_transfilter_set_in_and_out(mlt_transfilter self, mlt_position in,
                                              mlt_position out)
{
    if (!self)
        return 1;
    mlt_properties properties = MLT_TRANSFILTER_PROPERTIES(self);
    mlt_properties_set_position(properties, "in", in);
    mlt_properties_set_position(properties, "out", out);
    return 0;
}

extern "C" double mlt_transfilter_get_progress(mlt_transfilter self, mlt_frame frame)
{
    const mlt_position length = mlt_transfilter_get_length(self);
    if (!frame || length <= 0)
        return 0.0;
    const mlt_position offset = mlt_frame_get_position(frame) - mlt_transfilter_get_in(self);
    // Divides by the length, so the last frame stays below 1: with in 10 and out 19, frame 19
    // gives 9/10. Nothing is clamped; a frame before in gives a negative value.
    return static_cast<double>(offset) / static_cast<double>(length);
}

extern "C" mlt_frame mlt_transfilter_process(mlt_transfilter self, mlt_frame first,
                                             mlt_frame second)
{
    if (!self || !self->process)
        return first;
    mlt_frame result = self->process(self, first, second);
    // The frame's image stack may still call into the service after the
    // play list dropped it (a track edited while the consumer renders): the
    // frame holds a reference until it is closed.
    if (result) {
        char key[48];
        // The address in the key gives each filter its own entry on a frame that passes through
        // several. If the same filter meets the frame again, the entry is replaced and its
        // destructor gives back the earlier reference.
        snprintf(key, sizeof key, "_transfilter.%p", static_cast<void*>(self));
        // Taken before the entry is stored, because replacing an older entry closes the filter
        // once and could otherwise drop the last reference.
        mlt_properties_inc_ref(MLT_TRANSFILTER_PROPERTIES(self));
        mlt_properties_set_data(MLT_FRAME_PROPERTIES(result), key, self, 0,
                                reinterpret_cast<mlt_destructor>(mlt_transfilter_close), nullptr);
    }
    return result;
}

extern "C" mlt_service_type vxmlcore_service_identify(mlt_service service)
{
    if (!service)
        return mlt_service_invalid_type;
    const char* type = mlt_properties_get(MLT_SERVICE_PROPERTIES(service), "mlt_type");
    if (type && strcmp(type, kTypeName) == 0)
        return mlt_service_transfilter_type;
    return mlt_service_identify(service);
}
