/*
 * Supplies the raster services with pixel buffers, argument parsing, lengths and a registry of
 * live producers. A buffer made by VXDR_NewPixels reaches a frame through VXDR_GiveToFrame, which
 * either copies it or lends it with a counted reference kept by VXDR_HoldOnFrame. The state shared
 * between callers is an atomic serial counter and a set of producers behind one mutex. A producer
 * has to be registered before VXDR_AcquireLive can find it, and unregistered before it is closed.
 */
#include "VXDRCommon.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

#include "VXHostFacts.h"

CVXDRPixels::~CVXDRPixels()
{
    // Pairs with the malloc or calloc in VXDR_NewPixels; data set from elsewhere must come from
    // the same allocator.
    std::free(data);
}

VXDRPixelsRef VXDR_NewPixels(const ST_SIZE& size, bool zero)
{
    if (size.width <= 0 || size.height <= 0)
        return nullptr;
    // Computed in 64 bits because the product can pass the int32_t that bytes holds. A 1920x1080
    // picture takes 8,294,400 bytes; the largest square that fits is 23170x23170.
    const int64_t bytes = int64_t(size.width) * size.height * 4;
    if (bytes > INT32_MAX)
        return nullptr;
    auto pixels = std::make_shared<CVXDRPixels>();
    pixels->data = static_cast<uint8_t*>(zero ? std::calloc(size_t(bytes), 1) : std::malloc(size_t(bytes)));
    if (!pixels->data)
        return nullptr;
    pixels->bytes = int32_t(bytes);
    pixels->size = size;
    return pixels;
}

uint64_t VXDR_NextSerial()
{
    static std::atomic<uint64_t> last{0};
    // The increment comes before the read, so the first serial is 1 and 0 stays free to mean
    // unknown.
    return ++last;
}

namespace {

void DeleteHeld(void* held)
{
    delete static_cast<std::shared_ptr<void>*>(held);
}

} // namespace

void VXDR_HoldOnFrame(mlt_frame frame, const char* name, std::shared_ptr<void> object)
{
    if (!frame || !object)
        return;
    // The property stores a heap copy of the shared_ptr, and DeleteHeld drops that reference.
    // Setting the same name again on a frame releases the object held before.
    mlt_properties_set_data(MLT_FRAME_PROPERTIES(frame), name, new std::shared_ptr<void>(std::move(object)), 0,
                            DeleteHeld, nullptr);
}

uint8_t* VXDR_GiveToFrame(mlt_frame frame, const VXDRPixelsRef& pixels, int writable, const char* name)
{
    if (!frame || !pixels || !pixels->data)
        return nullptr;
    if (writable) {
        auto* copy = static_cast<uint8_t*>(mlt_pool_alloc(pixels->bytes));
        if (!copy)
            return nullptr;
        // The copy carries no serial, since its receiver may change it and it would no longer show
        // what the serial names.
        std::memcpy(copy, pixels->data, size_t(pixels->bytes));
        mlt_frame_set_image(frame, copy, pixels->bytes, mlt_pool_release);
        return copy;
    }
    VXDR_HoldOnFrame(frame, name, pixels);
    // No destructor is given, because the reference held just above owns the memory; freeing it
    // here as well would release it twice.
    mlt_frame_set_image(frame, pixels->data, pixels->bytes, nullptr);
    if (const uint64_t serial = pixels->serial) {
        mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
        mlt_properties_set_int64(properties, "vx.picture_serial", int64_t(serial));
        mlt_properties_set_int64(properties, "vx.picture_at", int64_t(reinterpret_cast<intptr_t>(pixels->data)));
    }
    return pixels->data;
}

namespace {

// Decimal number at the start of text (sign allowed); 0 when there is none.
int64_t NumberOf(const std::string& text)
{
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    return end == text.c_str() ? 0 : int64_t(value);
}

} // namespace

int VXDR_ParsePictureArgument(const char* text, int& mode, std::string& path)
{
    mode = 0;
    path.clear();
    if (!text || !*text)
        return 0;
    const char* colon = std::strchr(text, ':');
    // "2:/a/b.png" gives mode 2 and path "/a/b.png", while "/a:b.png" stays whole with mode 0.
    // Later colons belong to the path.
    if (!colon || *text == '/') {
        path = text;
        return 1;
    }
    mode = int(NumberOf(std::string(text, colon)));
    path = colon + 1;
    return 1;
}

int VXDR_ParseProxyArgument(const char* text, SVX_DR_PROXY_ARG& arg)
{
    if (!text)
        return 0;
    const char* first = std::strchr(text, ':');
    if (!first)
        return 0;
    const char* second = std::strchr(first + 1, ':');
    if (!second || std::strchr(second + 1, ':'))
        return 0;
    // arg is written only after both colons are found, so a refused text leaves it as it was.
    // "1:12345:50" gives mode 1, source 12345 and length 50; an empty last field reads 0, not the
    // default -1.
    arg.mode = int32_t(NumberOf(std::string(text, first)));
    arg.source = NumberOf(std::string(first + 1, second));
    arg.length = int32_t(NumberOf(std::string(second + 1)));
    return 1;
}

int VXDR_DefaultSeconds(int key)
{
    int seconds = 4;
    CVXHostFacts* host = VXHost_Facts();
    if (host && !host->GetExportValue(4, key, &seconds))
        seconds = 4;
    // A failed query has its value put back to 4, whatever it may have written.
    return seconds;
}

int VXDR_FramesOf(double seconds, double fps)
{
    const double frames = std::round(seconds * fps);
    // Written as a negated test so that NaN gives 0 like a negative count does. 4 seconds at 29.97
    // fps are 119.88, hence 120 frames.
    if (!(frames >= 0.0))
        return 0;
    return frames > double(INT32_MAX) ? INT32_MAX : int(frames);
}

void VXDR_SetLength(mlt_properties properties, int length)
{
    mlt_properties_set_position(properties, "out", length - 1);
    mlt_properties_set_position(properties, "length", length);
}

namespace {

std::mutex& LiveLock()
{
    static std::mutex lock;
    return lock;
}

std::set<mlt_producer>& LiveSet()
{
    static std::set<mlt_producer> live;
    return live;
}

} // namespace

void VXDR_RegisterLive(mlt_producer producer)
{
    std::lock_guard<std::mutex> guard(LiveLock());
    LiveSet().insert(producer);
}

void VXDR_UnregisterLive(mlt_producer producer)
{
    std::lock_guard<std::mutex> guard(LiveLock());
    LiveSet().erase(producer);
}

mlt_producer VXDR_AcquireLive(int64_t number, const char* need)
{
    std::lock_guard<std::mutex> guard(LiveLock());
    // Compared as numbers first: the text never becomes a pointer that is
    // dereferenced unless it names a producer this module made and still has.
    for (mlt_producer producer : LiveSet()) {
        if (int64_t(reinterpret_cast<intptr_t>(producer)) != number)
            continue;
        mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
        if (!need || !mlt_properties_get_data(properties, need, nullptr))
            return nullptr;
        // The reference is added while the lock still bars VXDR_UnregisterLive, so an owner that
        // unregisters before closing cannot close the producer between the match and the count.
        // The caller must close the producer to give the reference back.
        mlt_properties_inc_ref(properties);
        return producer;
    }
    return nullptr;
}

void VXDR_SetFrameBasics(mlt_frame frame, mlt_producer producer, bool aspect)
{
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    mlt_properties_set_data(properties, "producer", producer, 0, nullptr, nullptr);
    mlt_properties_set_int(properties, "progressive", 1);
    if (aspect)
        mlt_properties_set_double(properties, "aspect_ratio",
                                  mlt_profile_sar(mlt_service_profile(MLT_PRODUCER_SERVICE(producer))));
    // Reads the producer's current position, so this must run before mlt_producer_prepare_next
    // moves it on.
    mlt_frame_set_position(frame, mlt_producer_position(producer));
}
