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
        CloseIdleDownTo(Room());
    }
    mlt_properties_set_data(MLT_PRODUCER_PROPERTIES(producer), kProducerDecoder, new DecoderPtr(decoder), 0,
                            ProducerClosed, nullptr);
    producer->get_frame = TakeFrame;
}

void CVXDecoderCache::Use(const DecoderPtr& decoder)
{
    decoder->inFlight.fetch_add(1);
    if (decoder->open) {
        m_open.splice(m_open.end(), m_open, decoder->place);
        return;
    }
    // MLT opens the decoder again into its cache.
    CloseIdleDownTo(Room() - 1);
    decoder->open = true;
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
        it = m_open.erase(it);
        decoder->open = false;
        // No frame holds it and none is being made (that takes m_lock):
        // MLT destroys the decoder now.
        mlt_service_cache_purge(MLT_PRODUCER_SERVICE(decoder->producer));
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
