// CVXDecoderCache: the bound on the avformat decoders open at once.
//
// MLT keeps each avformat producer's decoder in one shared cache
// ("producer_avformat", at most 200 entries) and, when a new decoder comes in
// with the cache full, drops its least recently used entry even while frames
// of that producer are in flight. That producer's next frame gets a new
// decoder in the same cache item, whose count the release of the older
// frames then takes down: the new decoder is freed under the newest frame.
//
// This cache follows every avformat producer from its creation (the
// factory's events), counts the frames in flight of each (each frame's hold
// on its decoder passes through it), and keeps MLT's cache below its size by
// closing, least recently used first, only decoders no frame refers to. MLT
// opens such a decoder again at its producer's next frame, as after an
// eviction of its own. One process-wide instance; any thread.
#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>

#include <framework/mlt.h>

class CVXDecoderCache {
public:
    static CVXDecoderCache& Instance();

    // Listens to the producers MLT's factory makes; once per factory start.
    static void Install();

    // Decoders open by this cache's count.
    int OpenDecoders();

    // Counted: while any caller has them off, every avformat producer keeps
    // no copies of its last pictures (see vxmlcore.h).
    void SetImageCaches(bool on);
    bool ImageCaches();

private:
    using GetFrame = int (*)(mlt_producer, mlt_frame_ptr, int);

    struct Decoder {
        mlt_producer producer = nullptr;
        GetFrame own = nullptr;
        // Frames holding the decoder, and frames being made.
        std::atomic<int> inFlight{0};
        bool open = false;
        // Opened while image caches were on: its picture copies may exist.
        bool cached = false;
        // "noimagecache" set by this cache (undone when caches come back).
        bool uncached = false;
        std::list<Decoder*>::iterator place; // in m_open while open
    };
    using DecoderPtr = std::shared_ptr<Decoder>;
    struct Hold;

    CVXDecoderCache() = default;

    static void CreateRequest(mlt_properties owner, void* self, mlt_event_data data);
    static void CreateDone(mlt_properties owner, void* self, mlt_event_data data);
    static int TakeFrame(mlt_producer producer, mlt_frame_ptr frame, int index);
    static void ProducerClosed(void* decoder);
    static void FrameClosed(void* hold);

    void Adopt(mlt_producer producer);
    // Opens room for one more decoder and marks decoder open and in use.
    void Use(const DecoderPtr& decoder);
    // Closes idle decoders until at most count are open (under m_lock).
    void CloseIdleDownTo(int count);
    // Closes decoder (open, idle) under m_lock: MLT destroys it now.
    void Close(Decoder* decoder);
    // While image caches are off: the producer's flag (under m_lock).
    void Uncache(Decoder* decoder);
    int Room() const;

    std::mutex m_lock;
    std::unordered_map<mlt_producer, DecoderPtr> m_decoders;
    std::list<Decoder*> m_open; // least recently used first
    int m_cachesOff = 0;         // callers holding image caches off
};
