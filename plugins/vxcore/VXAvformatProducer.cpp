#include "VXAvformatProducer.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "VXAvformatFacts.h"
#include "VXSysFunc.h"

namespace {

constexpr const char* kQuerySeparator = "\\?";

struct Decoder {
    const char* name;
    const char* defaultDevice; // the device MLT opens when none is given
};

// The decoders MLT's avformat producer can use on Linux.
constexpr Decoder kDecoders[] = {
    {"vaapi", "/dev/dri/renderD128"},
    {"cuda", "/dev/nvidia0"},
    {"nvdec", "/dev/nvidia0"},
};

// The decoder's threads: one per core the process may run on, at most
// FFmpeg's own cap of 16. FFmpeg's automatic count takes one more, and each
// thread of a frame-threaded decoder holds a picture of its own in flight
// (3 MiB at 1080p, 12 MiB at 2160p, per clip): the extra thread only takes
// turns on the same cores.
int DecoderThreads()
{
    return std::clamp(VXI_GetMaxThreadsPerProcess(), 1, 16);
}

const Decoder* FindDecoder(const std::string& name)
{
    for (const Decoder& decoder : kDecoders)
        if (name == decoder.name)
            return &decoder;
    return nullptr;
}

// MLT's avformat producer lays out the Y'CbCr pictures it makes of an odd
// width or height with chroma rows of half the size rounded down, where its
// converter writes half rounded up (as FFmpeg lays out 4:2:0): each chroma
// row's last sample is overwritten by the next row, the V plane starts inside
// the U plane, and packed 4:2:2 rows run a pixel into the next. Its RGB
// pictures are laid out whole. Such a producer hands over RGB for any other
// format asked of it, and the frame's converter makes that format from it.
using GetFrame = int (*)(mlt_producer, mlt_frame_ptr, int);
constexpr const char* kOwnGetFrame = "_vxcore.get_frame";

int WholeImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int writable)
{
    if (*format != mlt_image_rgb && *format != mlt_image_rgba)
        *format = mlt_image_rgb;
    return mlt_frame_get_image(frame, image, format, width, height, writable);
}

int OddSizeFrame(mlt_producer producer, mlt_frame_ptr frame, int index)
{
    auto own = reinterpret_cast<GetFrame>(
        mlt_properties_get_data(MLT_PRODUCER_PROPERTIES(producer), kOwnGetFrame, nullptr));
    const int error = own ? own(producer, frame, index) : 1;
    if (error == 0 && *frame)
        mlt_frame_push_get_image(*frame, WholeImage);
    return error;
}

void TakeWholePictures(mlt_producer producer)
{
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(producer);
    const int width = mlt_properties_get_int(properties, "width");
    const int height = mlt_properties_get_int(properties, "height");
    if ((width % 2 == 0 && height % 2 == 0) || !producer->get_frame || producer->get_frame == OddSizeFrame)
        return;
    mlt_properties_set_data(properties, kOwnGetFrame, reinterpret_cast<void*>(producer->get_frame), 0, nullptr,
                            nullptr);
    producer->get_frame = OddSizeFrame;
}

} // namespace

CVXAvformatProducer::Request CVXAvformatProducer::Parse(const std::string& resource)
{
    Request request;
    const size_t separator = resource.find(kQuerySeparator);
    request.file = resource.substr(0, separator);
    if (separator == std::string::npos)
        return request;
    std::string kept;
    size_t start = separator + strlen(kQuerySeparator);
    while (start <= resource.size()) {
        size_t end = resource.find('&', start);
        if (end == std::string::npos)
            end = resource.size();
        const std::string pair = resource.substr(start, end - start);
        const size_t equals = pair.find('=');
        const std::string name = pair.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
        if (name == "hwaccel")
            request.decoder = value;
        else if (name == "hwaccel_device")
            request.device = value;
        else if (!pair.empty())
            kept += (kept.empty() ? "" : "&") + pair;
        start = end + 1;
    }
    request.query = kept;
    return request;
}

bool CVXAvformatProducer::Available(const Request& request)
{
    const Decoder* decoder = FindDecoder(request.decoder);
    if (!decoder)
        return false;
    // A CUDA device is named by number; otherwise it is a device file.
    const std::string device =
        request.device.empty() || request.device.find('/') == std::string::npos
            ? decoder->defaultDevice
            : request.device;
    return access(device.c_str(), R_OK | W_OK) == 0;
}

std::string CVXAvformatProducer::Resource(const Request& request, bool hardware)
{
    std::string query = request.query;
    if (hardware) {
        query += (query.empty() ? "" : "&") + ("hwaccel=" + request.decoder);
        if (!request.device.empty())
            query += "&hwaccel_device=" + request.device;
    }
    return query.empty() ? request.file : request.file + kQuerySeparator + query;
}

void* CVXAvformatProducer::Create(mlt_profile profile, mlt_service_type, const char*,
                                  const void* resource)
{
    auto text = static_cast<const char*>(resource);
    if (!text || !*text)
        return nullptr;
    const Request request = Parse(text);
    const bool hardware = !request.decoder.empty() && Available(request);
    if (!request.decoder.empty() && !hardware)
        mlt_log_info(nullptr, "[VXCORE.avformat] decoder \"%s\" not available; decoding in software\n",
                     request.decoder.c_str());

    bool used = hardware;
    mlt_producer producer = mlt_factory_producer(profile, "avformat", Resource(request, used).c_str());
    if (!producer && used) {
        used = false;
        producer = mlt_factory_producer(profile, "avformat", Resource(request, used).c_str());
    }
    if (!producer)
        return nullptr;
    // Media MLT opens but cannot play (no stream it decodes, no length) is no producer.
    if (!CVXAvformatFacts::Write(producer, request.file)) {
        mlt_log_warning(nullptr, "[VXCORE.avformat] %s has nothing to play\n", request.file.c_str());
        mlt_producer_close(producer);
        return nullptr;
    }
    // MLT mutes a frame asked for again right after itself as a pause: the
    // first frame an export or a play reads is the one the paused preview
    // showed last, and its sound was lost. The preview is silent at rest by
    // its own volume.
    mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(producer), "mute_on_pause", 0);
    if (!mlt_properties_get(MLT_PRODUCER_PROPERTIES(producer), "threads"))
        mlt_properties_set_int(MLT_PRODUCER_PROPERTIES(producer), "threads", DecoderThreads());
    TakeWholePictures(producer);
    // The decoder asked of MLT; empty for software.
    mlt_properties_set(MLT_PRODUCER_PROPERTIES(producer), "vxcore.hwaccel",
                       used ? request.decoder.c_str() : "");
    return producer;
}
