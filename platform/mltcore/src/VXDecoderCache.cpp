#include "VXDecoderCache.h"

#include <algorithm>
#include <cstring>

#include "vxmlcore.h"

namespace {

constexpr const char* kMltCache = "producer_avformat";
// Where MLT's avformat producer keeps each frame's item of its cache.
constexpr const char* kFrameItem = "avformat_cache";
constexpr const char* kFrameHold = "_vxmlcore.decoder_hold";
constexpr const char* kProducerDecoder = "_vxmlcore.decoder";
constexpr const char* kInstalled = "_vxmlcore.decoder_cache";
// Read by MLT's avformat producer when it makes a decoder's picture cache.
constexpr const char* kNoImageCache = "noimagecache";

bool IsAvformat(const char* service)
{
    return service && (!strcmp(service, "avformat") || !strcmp(service, "avformat-novalidate"));
}

mlt_factory_event_data* FactoryData(mlt_event_data data)
{
    return static_cast<mlt_factory_event_data*>(mlt_event_data_to_object(data));
}

} // namespace

// A frame's hold on its producer's decoder: MLT's cache item, released
// before the frame counts itself out.
struct CVXDecoderCache::Hold {
    mlt_cache_item item;
    DecoderPtr decoder;
};

CVXDecoderCache& CVXDecoderCache::Instance()
{
    // Never destroyed: MLT closes its producers at exit (atexit), after our
    // static objects may already be gone.
    static auto* cache = new CVXDecoderCache;
    return *cache;
}

void CVXDecoderCache::Install()
{
    // A new factory start has a new events object.
    mlt_properties events = mlt_factory_event_object();
    if (!events || mlt_properties_get_int(events, kInstalled))
        return;
    mlt_properties_set_int(events, kInstalled, 1);
    mlt_events_listen(events, nullptr, "producer-create-request", CreateRequest);
    mlt_events_listen(events, nullptr, "producer-create-done", CreateDone);
}

int CVXDecoderCache::OpenDecoders()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_open.size());
}

int CVXDecoderCache::Room() const
{
    // MLT_AVFORMAT_PRODUCER_CACHE may set MLT's size below ours: stay under
    // it, so that MLT itself never has to drop an entry.
    const int size = mlt_service_cache_get_size(nullptr, kMltCache);
    return std::max(1, std::min(VXMLCORE_OPEN_DECODERS, size - 1));
}

void CVXDecoderCache::SetImageCaches(bool on)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const int before = m_cachesOff;
    m_cachesOff = std::max(0, m_cachesOff + (on ? -1 : 1));
    if ((before > 0) == (m_cachesOff > 0))
        return;
    for (auto& [producer, decoder] : m_decoders) {
        if (m_cachesOff > 0) {
            Uncache(decoder.get());
            // MLT makes a picture cache with the decoder and keeps it as long:
            // an idle decoder closes now, one whose frames are in flight at
            // its next frame once they are gone (Use).
            if (decoder->open && decoder->cached && decoder->inFlight.load() == 0)
                Close(decoder.get());
        } else if (decoder->uncached) {
            mlt_properties_clear(MLT_PRODUCER_PROPERTIES(producer), kNoImageCache);
            decoder->uncached = false;
            // Its cache is made at its next picture.
            decoder->cached = decoder->open;
        }
    }
}

bool CVXDecoderCache::ImageCaches()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_cachesOff == 0;
}

void CVXDecoderCache::Uncache(Decoder* decoder)
{
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(decoder->producer);
    // A producer its owner set without a cache stays so.
    if (decoder->uncached || mlt_properties_get_int(properties, kNoImageCache))
        return;
    mlt_properties_set_int(properties, kNoImageCache, 1);
    decoder->uncached = true;
}

void CVXDecoderCache::Close(Decoder* decoder)
{
    m_open.erase(decoder->place);
    decoder->open = false;
    decoder->cached = false;
    // No frame holds it and none is being made (that takes m_lock).
    mlt_service_cache_purge(MLT_PRODUCER_SERVICE(decoder->producer));
}

void CVXDecoderCache::CreateRequest(mlt_properties, void*, mlt_event_data data)
{
    // The producer opens its decoder into MLT's cache while it is made.
    const mlt_factory_event_data* request = FactoryData(data);
    if (!request || !IsAvformat(request->name))
        return;
    CVXDecoderCache& cache = Instance();
    std::lock_guard<std::mutex> guard(cache.m_lock);
    cache.CloseIdleDownTo(cache.Room() - 1);
}

void CVXDecoderCache::CreateDone(mlt_properties, void*, mlt_event_data data)
{
    const mlt_factory_event_data* done = FactoryData(data);
    if (!done || !IsAvformat(done->name) || !done->service)
        return;
    // MLT 7 hands the address of the producer it made (null when it made none).
    if (mlt_producer producer = *static_cast<mlt_producer*>(done->service))
        Instance().Adopt(producer);
}

void CVXDecoderCache::Adopt(mlt_producer producer)
{
    if (!producer->get_frame || producer->get_frame == TakeFrame)
        return;
    auto decoder = std::make_shared<Decoder>();
    decoder->producer = producer;
    decoder->own = producer->get_frame;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_decoders[producer] = decoder;
        decoder->open = true;
        decoder->place = m_open.insert(m_open.end(), decoder.get());
        // Its cache comes with its first picture.
        decoder->cached = m_cachesOff == 0;
        if (m_cachesOff > 0)
            Uncache(decoder.get());
        CloseIdleDownTo(Room());
    }
    mlt_properties_set_data(MLT_PRODUCER_PROPERTIES(producer), kProducerDecoder, new DecoderPtr(decoder), 0,
                            ProducerClosed, nullptr);
    producer->get_frame = TakeFrame;
}

void CVXDecoderCache::Use(const DecoderPtr& decoder)
{
    // A decoder that may hold a picture cache while caches are off opens
    // again without one, once no frame holds it.
    if (m_cachesOff > 0 && decoder->open && decoder->cached && decoder->inFlight.load() == 0)
        Close(decoder.get());
    decoder->inFlight.fetch_add(1);
    if (decoder->open) {
        m_open.splice(m_open.end(), m_open, decoder->place);
        return;
    }
    // MLT opens the decoder again into its cache.
    CloseIdleDownTo(Room() - 1);
    decoder->open = true;
    decoder->cached = m_cachesOff == 0;
    decoder->place = m_open.insert(m_open.end(), decoder.get());
}

void CVXDecoderCache::CloseIdleDownTo(int count)
{
    for (auto it = m_open.begin(); static_cast<int>(m_open.size()) > count && it != m_open.end();) {
        Decoder* decoder = *it;
        if (decoder->inFlight.load() > 0) {
            ++it;
            continue;
        }
        ++it;
        Close(decoder);
    }
}

int CVXDecoderCache::TakeFrame(mlt_producer producer, mlt_frame_ptr frame, int index)
{
    CVXDecoderCache& cache = Instance();
    DecoderPtr decoder;
    {
        std::lock_guard<std::mutex> guard(cache.m_lock);
        auto found = cache.m_decoders.find(producer);
        if (found == cache.m_decoders.end())
            return 1;
        decoder = found->second;
        cache.Use(decoder);
    }
    const int error = decoder->own(producer, frame, index);
    mlt_properties properties = error == 0 && *frame ? MLT_FRAME_PROPERTIES(*frame) : nullptr;
    auto item = properties ? static_cast<mlt_cache_item>(mlt_properties_get_data(properties, kFrameItem, nullptr))
                           : nullptr;
    if (!item) {
        decoder->inFlight.fetch_sub(1);
        return error;
    }
    // Set again with the pointer it holds, the item loses its destructor
    // without running it: the hold releases it, then counts the frame out.
    mlt_properties_set_data(properties, kFrameItem, item, 0, nullptr, nullptr);
    mlt_properties_set_data(properties, kFrameHold, new Hold{item, decoder}, 0, FrameClosed, nullptr);
    return error;
}

void CVXDecoderCache::FrameClosed(void* data)
{
    std::unique_ptr<Hold> hold(static_cast<Hold*>(data));
    mlt_cache_item_close(hold->item);
    hold->decoder->inFlight.fetch_sub(1);
}

void CVXDecoderCache::ProducerClosed(void* data)
{
    std::unique_ptr<DecoderPtr> decoder(static_cast<DecoderPtr*>(data));
    CVXDecoderCache& cache = Instance();
    std::lock_guard<std::mutex> guard(cache.m_lock);
    if ((*decoder)->open) {
        cache.m_open.erase((*decoder)->place);
        (*decoder)->open = false;
    }
    auto found = cache.m_decoders.find((*decoder)->producer);
    if (found != cache.m_decoders.end() && found->second == *decoder)
        cache.m_decoders.erase(found);
}

extern "C" int vxmlcore_open_decoders(void)
{
    return CVXDecoderCache::Instance().OpenDecoders();
}

extern "C" void vxmlcore_set_image_caches(int on)
{
    CVXDecoderCache::Instance().SetImageCaches(on != 0);
}

extern "C" int vxmlcore_image_caches(void)
{
    return CVXDecoderCache::Instance().ImageCaches() ? 1 : 0;
}
