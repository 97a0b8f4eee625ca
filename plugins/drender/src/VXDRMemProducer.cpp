// The memory producers ("VXDRENDER.Mem", ".Color", ".Shape") and their
// proxies: transparent frames of the requested size under GPU-drawn
// backgrounds and shapes. Each producer (proxies included) keeps a blank
// buffer of its own, so a preview and a thumbnail pulled on two threads
// never resize one buffer under each other.
#include <mutex>

#include "VXDRCommon.h"
#include "VXDRServices.h"

namespace {

constexpr const char* kMemProperty = "DREND.Mem";
constexpr int kColourKey = 19;
constexpr int kShapeKey = 20;
constexpr double kMemSeconds = 4.0;

// The blank buffer of a memory producer, shared with the frames showing it.
struct CVXDRBitMem {
    std::mutex lock;
    VXDRPixelsRef pixels;
};
using BitMemRef = std::shared_ptr<CVXDRBitMem>;

void DeleteBitMem(void* held)
{
    delete static_cast<BitMemRef*>(held);
}

BitMemRef BitMemOf(mlt_properties properties, const char* name)
{
    auto* held = static_cast<BitMemRef*>(mlt_properties_get_data(properties, name, nullptr));
    return held ? *held : nullptr;
}

int MemGetImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height,
                int writable)
{
    *format = mlt_image_rgba;
    BitMemRef mem = BitMemOf(MLT_FRAME_PROPERTIES(frame), "_vxdr.mem");
    if (!mem || *width <= 0 || *height <= 0)
        return 1;
    VXDRPixelsRef pixels;
    {
        std::lock_guard<std::mutex> guard(mem->lock);
        const ST_SIZE size{*width, *height};
        // Pixels a queued frame shows stay with it; a new size gets new ones.
        if (!mem->pixels || mem->pixels->size.width != size.width || mem->pixels->size.height != size.height)
            mem->pixels = VXDR_NewPixels(size, true);
        pixels = mem->pixels;
    }
    *image = VXDR_GiveToFrame(frame, pixels, writable);
    if (!*image)
        return 1;
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "width", *width);
    mlt_properties_set_int(MLT_FRAME_PROPERTIES(frame), "height", *height);
    return 0;
}

int MemGetFrame(mlt_producer producer, mlt_frame_ptr frame, int)
{
    *frame = mlt_frame_init(MLT_PRODUCER_SERVICE(producer));
    if (*frame) {
        auto* held = new BitMemRef(BitMemOf(MLT_PRODUCER_PROPERTIES(producer), kMemProperty));
        mlt_properties_set_data(MLT_FRAME_PROPERTIES(*frame), "_vxdr.mem", held, 0, DeleteBitMem, nullptr);
        VXDR_SetFrameBasics(*frame, producer, false);
        mlt_frame_push_get_image(*frame, MemGetImage);
    }
    mlt_producer_prepare_next(producer);
    return 0;
}

void MemClose(mlt_producer producer)
{
    VXDR_UnregisterLive(producer);
    // A proxy takes its unit filter off before the framework lets it go.
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    if (auto filter = static_cast<mlt_filter>(mlt_properties_get_data(properties, "_vxdr.unit_filter", nullptr)))
        mlt_service_detach(MLT_PRODUCER_SERVICE(producer), filter);
    if (auto source = static_cast<mlt_producer>(mlt_properties_get_data(properties, "_vxdr.source", nullptr))) {
        mlt_properties_set_data(properties, "_vxdr.source", nullptr, 0, nullptr, nullptr);
        mlt_producer_close(source);
    }
    producer->close = nullptr;
    mlt_producer_close(producer);
    free(producer);
}

// A memory producer without its length: the part the proxies share.
mlt_producer NewBlankProducer(mlt_profile profile)
{
    mlt_producer producer = mlt_producer_new(profile);
    if (!producer)
        return nullptr;
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    mlt_properties_set_data(properties, kMemProperty, new BitMemRef(std::make_shared<CVXDRBitMem>()), 0,
                            DeleteBitMem, nullptr);
    producer->get_frame = MemGetFrame;
    producer->close = reinterpret_cast<mlt_destructor>(MemClose);
    mlt_properties_set_int(properties, "unlmt_len", 1);
    VXDR_RegisterLive(producer);
    return producer;
}

} // namespace

mlt_producer VXDR_NewMemProducer(mlt_profile profile, double seconds)
{
    mlt_producer producer = NewBlankProducer(profile);
    if (producer)
        VXDR_SetLength(MLT_PRODUCER_PROPERTIES(producer), VXDR_FramesOf(seconds, mlt_profile_fps(profile)));
    return producer;
}

extern "C" {

void* VXDR_MemProducerInit(mlt_profile profile, mlt_service_type, const char*, const void*)
{
    return VXDR_NewMemProducer(profile, kMemSeconds);
}

void* VXDR_ColorProducerInit(mlt_profile profile, mlt_service_type, const char*, const void*)
{
    return VXDR_NewMemProducer(profile, VXDR_DefaultSeconds(kColourKey));
}

void* VXDR_ShapeProducerInit(mlt_profile profile, mlt_service_type, const char*, const void*)
{
    return VXDR_NewMemProducer(profile, VXDR_DefaultSeconds(kShapeKey));
}

void* VXDR_ProxyMemProducerInit(mlt_profile profile, mlt_service_type, const char*, const void* arg)
{
    SVX_DR_PROXY_ARG proxy;
    if (!VXDR_ParseProxyArgument(static_cast<const char*>(arg), proxy))
        return nullptr;
    mlt_producer source = VXDR_AcquireLive(proxy.source, kMemProperty);
    if (!source)
        return nullptr;
    mlt_producer producer = NewBlankProducer(profile);
    if (!producer) {
        mlt_producer_close(source);
        return nullptr;
    }
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    mlt_properties sourceProperties = MLT_PRODUCER_PROPERTIES(source);
    // The reference taken above is dropped when this proxy closes.
    mlt_properties_set_data(properties, "_vxdr.source", source, 0, nullptr, nullptr);
    if (auto filter = static_cast<mlt_filter>(mlt_properties_get_data(sourceProperties, "HUnitFilter", nullptr))) {
        if (mlt_service_attach(MLT_PRODUCER_SERVICE(producer), filter) == 0)
            mlt_properties_set_data(properties, "_vxdr.unit_filter", filter, 0, nullptr, nullptr);
    }
    if (proxy.length == -1) {
        mlt_properties_set_position(properties, "out", mlt_properties_get_position(sourceProperties, "out"));
        mlt_properties_set_position(properties, "length", mlt_properties_get_position(sourceProperties, "length"));
    } else {
        VXDR_SetLength(properties, proxy.length);
    }
    return producer;
}

} // extern "C"
