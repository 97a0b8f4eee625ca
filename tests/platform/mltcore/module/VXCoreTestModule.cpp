// Test-only MLT module: a stand-in for the raster module's picture producer
// that the loader tables name, and a transition filter that mixes its two frames
// through MLT's own "luma" transition.
#include "vxmlcore.h"

namespace {

// "VXDRENDER": a colour producer that keeps the resource it was asked for.
void* CreatePictureProducer(mlt_profile profile, mlt_service_type, const char*, const void* resource)
{
    mlt_producer producer = mlt_factory_producer(profile, "color", "0xffffffff");
    if (producer)
        mlt_properties_set(MLT_PRODUCER_PROPERTIES(producer), "vxtest.resource",
                           static_cast<const char*>(resource));
    return producer;
}

mlt_frame MixProcess(mlt_transfilter self, mlt_frame first, mlt_frame second)
{
    auto luma = static_cast<mlt_transition>(self->child);
    mlt_transition_set_in_and_out(luma, mlt_transfilter_get_in(self), mlt_transfilter_get_out(self));
    return mlt_transition_process(luma, first, second);
}

void MixClose(mlt_transfilter self)
{
    mlt_transition_close(static_cast<mlt_transition>(self->child));
    self->child = nullptr;
}

// "VXTEST.Mix": the type-12 service.
void* CreateMix(mlt_profile profile, mlt_service_type, const char*, const void*)
{
    mlt_transition luma = mlt_factory_transition(profile, "luma", nullptr);
    if (!luma)
        return nullptr;
    mlt_transfilter self = mlt_transfilter_new();
    if (!self) {
        mlt_transition_close(luma);
        return nullptr;
    }
    self->child = luma;
    self->process = MixProcess;
    self->close = MixClose;
    return self;
}

} // namespace

extern "C" VX_API void mlt_register(mlt_repository repository)
{
    vxmlcore_repository_register(repository, mlt_service_producer_type, "VXDRENDER",
                                 CreatePictureProducer);
    vxmlcore_repository_register(repository, mlt_service_transfilter_type, "VXTEST.Mix",
                                 CreateMix);
}
