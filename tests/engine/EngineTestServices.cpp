/*
 * Registers small MLT services under names the engine asks for, so that tests create them through
 * the ordinary factory calls. RegisterStandIn turns a kind into a service type and a create
 * callback, looks the name up among the repository's services of that type, and registers the
 * callback only when the lookup finds nothing. Names registered this way go into one process-wide
 * set that IsStandIn and IsTransFilterStandIn read, so their answers depend on which registrations
 * ran before. The set has no lock and no name is taken out again.
 */
#include "EngineTestServices.h"

#include <gtest/gtest.h>

#include <cstring>

#include "VXData.h"
#include "VXResDataLoader.h"
#include <set>
#include <string>

namespace vxtest {
namespace {

// Prefix for transition filters in the shared set: "luma" is stored as "transfilter:luma", apart
// from a plain "luma".
constexpr const char* kTransFilterMark = "transfilter:";

std::set<std::string>& StandInNames()
{
    static std::set<std::string> names;
    return names;
}

// The resource is an RGBA colour for MLT's "color" producer, as "0xff0000ff" for opaque red; null
// or empty gives opaque white.
void* CreateSolidProducer(mlt_profile profile, mlt_service_type, const char*, const void* resource)
{
    const char* colour = static_cast<const char*>(resource);
    return mlt_factory_producer(profile, "color", colour && *colour ? colour : "0xffffffff");
}

void* CreatePassFilter(mlt_profile, mlt_service_type, const char*, const void*)
{
    return mlt_filter_new();
}

void* CreateTextFilter(mlt_profile, mlt_service_type, const char*, const void*)
{
    mlt_filter filter = mlt_filter_new();
    if (filter)
        mlt_properties_set_int(MLT_FILTER_PROPERTIES(filter), "max_tex_size", kStandInMaxTexSize);
    return filter;
}

// b over a in RGBA, by b's alpha; a keeps its own alpha.
int OverlayGetImage(mlt_frame a, uint8_t** image, mlt_image_format* format, int* width, int* height,
                    int writable)
{
    // Takes back the frame OverlayProcess pushed; it must come off before a's own image is asked
    // for, which uses the same stack.
    auto b = static_cast<mlt_frame>(mlt_frame_pop_frame(a));
    *format = mlt_image_rgba;
    // Asked for as writable because the blend below writes into a's buffer. This call also settles
    // the width and height that b is then asked for.
    int error = mlt_frame_get_image(a, image, format, width, height, 1);
    if (error || !b)
        return error;
    mlt_image_format bFormat = mlt_image_rgba;
    int bWidth = *width;
    int bHeight = *height;
    uint8_t* bImage = nullptr;
    // Without a b picture of the same format and size, a is returned unblended and the call still
    // succeeds.
    if (mlt_frame_get_image(b, &bImage, &bFormat, &bWidth, &bHeight, 0) != 0 || !bImage ||
        bFormat != mlt_image_rgba || bWidth != *width || bHeight != *height)
        return 0;
    const size_t pixels = static_cast<size_t>(*width) * *height;
    uint8_t* out = *image;
    for (size_t i = 0; i < pixels; ++i, out += 4, bImage += 4) {
        const unsigned alpha = bImage[3];
        // Adding 127 rounds the division: b 200 at alpha 128 over a 100 is (25600 + 12700 + 127) /
        // 255 = 150. Alpha 255 gives b exactly, alpha 0 leaves a.
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<uint8_t>((bImage[c] * alpha + out[c] * (255 - alpha) + 127) / 255);
    }
    (void) writable;
    return 0;
}

// Defers the blend until an image is requested. The stack is last in, first out, so b goes under
// the callback that pops it.
mlt_frame OverlayProcess(mlt_transition, mlt_frame a, mlt_frame b)
{
    mlt_frame_push_frame(a, b);
    mlt_frame_push_get_image(a, OverlayGetImage);
    return a;
}

void* CreateOverlayTransition(mlt_profile, mlt_service_type, const char*, const void*)
{
    mlt_transition transition = mlt_transition_new();
    if (!transition)
        return nullptr;
    transition->process = OverlayProcess;
    // A video transition: the framework leaves the sound of a alone.
    mlt_properties_set_int(MLT_TRANSITION_PROPERTIES(transition), "_transition_type", 1);
    return transition;
}

void* CreateMixTransition(mlt_profile profile, mlt_service_type, const char*, const void*)
{
    return mlt_factory_transition(profile, "luma", nullptr);
}

mlt_frame MixProcess(mlt_transfilter self, mlt_frame first, mlt_frame second)
{
    auto luma = static_cast<mlt_transition>(self->child);
    // The dissolve's progress follows luma's own in and out, so the section is copied at each call
    // and later changes to it take effect.
    mlt_transition_set_in_and_out(luma, mlt_transfilter_get_in(self), mlt_transfilter_get_out(self));
    return mlt_transition_process(luma, first, second);
}

void MixClose(mlt_transfilter self)
{
    mlt_transition_close(static_cast<mlt_transition>(self->child));
    self->child = nullptr;
}

void* CreateMixTransFilter(mlt_profile profile, mlt_service_type, const char*, const void*)
{
    mlt_transition luma = mlt_factory_transition(profile, "luma", nullptr);
    mlt_transfilter self = luma ? mlt_transfilter_new() : nullptr;
    if (!self) {
        // Luma may exist here without a transition filter to own it; MLT's close accepts null for
        // the other case.
        mlt_transition_close(luma);
        return nullptr;
    }
    self->child = luma;
    self->process = MixProcess;
    self->close = MixClose;
    return self;
}

struct Kind {
    mlt_service_type type;
    mlt_register_callback create;
};

Kind KindOf(StandIn kind)
{
    switch (kind) {
    case StandIn::SolidProducer:
        return {mlt_service_producer_type, CreateSolidProducer};
    case StandIn::PassFilter:
        return {mlt_service_filter_type, CreatePassFilter};
    case StandIn::OverlayTransition:
        return {mlt_service_transition_type, CreateOverlayTransition};
    case StandIn::MixTransition:
        return {mlt_service_transition_type, CreateMixTransition};
    case StandIn::MixTransFilter:
        return {mlt_service_transfilter_type, CreateMixTransFilter};
    case StandIn::TextFilter:
        return {mlt_service_filter_type, CreateTextFilter};
    }
    // A kind the switch does not handle ends up with no list in ListOf, so RegisterStandIn answers
    // false.
    return {mlt_service_invalid_type, nullptr};
}

mlt_properties ListOf(mlt_repository repository, mlt_service_type type)
{
    switch (type) {
    case mlt_service_producer_type:
        return mlt_repository_producers(repository);
    case mlt_service_filter_type:
        return mlt_repository_filters(repository);
    case mlt_service_transition_type:
        return mlt_repository_transitions(repository);
    default:
        return nullptr;
    }
}

} // namespace

bool RegisterStandIn(StandIn kind, const char* name)
{
    mlt_repository repository = mlt_factory_repository();
    const Kind k = KindOf(kind);
    if (!repository || !name || !*name)
        return false;
    if (k.type == mlt_service_transfilter_type) {
        // Also reached when an earlier call registered the name, so repeating a registration is
        // harmless.
        if (vxmlcore_repository_has_transfilter(repository, name))
            return true;
        vxmlcore_repository_register(repository, k.type, name, k.create);
        // Kept apart: one name may be a transition and a transition filter.
        StandInNames().insert(std::string(kTransFilterMark) + name);
        return vxmlcore_repository_has_transfilter(repository, name) != 0;
    }
    mlt_properties list = ListOf(repository, k.type);
    if (!list)
        return false;
    if (mlt_properties_get_data(list, name, nullptr))
        return true;
    mlt_repository_register(repository, k.type, name, k.create);
    // The type is not stored, so IsStandIn answers for the name alone, whichever of these kinds it
    // was registered as.
    StandInNames().insert(name);
    return mlt_properties_get_data(list, name, nullptr) != nullptr;
}

bool ShaderSourceLanded(const char* name)
{
    CVXResDataLoader* loader = VXI_GetResLoader();
    CVXData data;
    return loader && name && loader->LoadStream(EVX_RES_TYPE_SHADER, name, &data) != 0;
}

bool IsTransFilterStandIn(const char* name)
{
    return name && StandInNames().count(std::string(kTransFilterMark) + name) != 0;
}

bool IsStandIn(const char* name)
{
    return name && StandInNames().count(name) != 0;
}

void RegisterEngineStandIns()
{
    EXPECT_TRUE(RegisterStandIn(StandIn::SolidProducer, "VXDRENDER.Mem"));
    EXPECT_TRUE(RegisterStandIn(StandIn::PassFilter, "VXDRENDER.BG"));
    EXPECT_TRUE(RegisterStandIn(StandIn::PassFilter, "VXGLVFilter"));
    EXPECT_TRUE(RegisterStandIn(StandIn::OverlayTransition, "VXGLVF.Overlay"));
}

} // namespace vxtest
