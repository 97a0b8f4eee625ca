#include "VXExportRate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSource = "_export_source";
// Set once the length follows the rate the started encoder settled on.
constexpr const char* kSized = "_export_sized";

// A source frame shown by two output frames in a row (25 into 30 fps: every
// fifth) is drawn once: the first keeps a copy of its picture as it draws,
// the second shows the copy. The encoder renders its frames one at a time
// and in order, so the copy is made before the repeat asks for it; a
// repeat that finds none (render threads racing) draws after all. Every
// output frame still takes its own source frame, whose sound follows the
// output's position.
struct KeptPicture {
    std::mutex lock;
    bool kept = false;
    mlt_image_format format = mlt_image_none;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> picture;
    std::vector<uint8_t> alpha;
    std::vector<std::pair<std::string, std::string>> properties;
};
using KeptPictureRef = std::shared_ptr<KeptPicture>;
// On the producer: the picture being kept, with its source and output
// positions; on a frame: the picture it keeps or repeats.
constexpr const char* kKept = "_export_kept";
constexpr const char* kKeptSource = "_export_kept_source";
constexpr const char* kKeptAt = "_export_kept_at";
// What the encoder reads about a picture beside its pixels.
constexpr const char* kPictureProperties[] = {"colorspace",  "full_range",      "color_trc",
                                              "color_primaries", "progressive", "top_field_first"};

void SetKept(mlt_properties properties, const KeptPictureRef& kept)
{
    mlt_properties_set_data(properties, kKept, new KeptPictureRef(kept), 0,
                            [](void* ref) { delete static_cast<KeptPictureRef*>(ref); }, nullptr);
}

KeptPictureRef GetKept(mlt_properties properties)
{
    auto* ref = static_cast<KeptPictureRef*>(mlt_properties_get_data(properties, kKept, nullptr));
    return ref ? *ref : nullptr;
}

// Draws the frame and keeps a copy of its picture for the repeat after it.
int GetKeptImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int writable)
{
    const int error = mlt_frame_get_image(frame, image, format, width, height, writable);
    const KeptPictureRef kept = GetKept(MLT_FRAME_PROPERTIES(frame));
    if (error || !*image || !kept)
        return error;
    // Copies only what the frame says it holds: a picture or mask stored
    // with a size smaller than the picture's format and size give, or a
    // mask of no known size, is not kept (the repeat then draws itself).
    mlt_properties from = MLT_FRAME_PROPERTIES(frame);
    const int size = mlt_image_format_size(*format, *width, *height, nullptr);
    int stored = 0;
    if (mlt_properties_get_data(from, "image", &stored) == *image && stored > 0 && stored < size)
        return 0;
    int alphaSize = 0;
    const uint8_t* alpha = mlt_frame_get_alpha_size(frame, &alphaSize);
    if (alpha && alphaSize != *width * *height)
        return 0;
    std::lock_guard<std::mutex> hold(kept->lock);
    kept->picture.assign(*image, *image + size);
    kept->alpha.clear();
    if (alpha)
        kept->alpha.assign(alpha, alpha + alphaSize);
    kept->properties.clear();
    for (const char* name : kPictureProperties)
        if (const char* value = mlt_properties_get(from, name))
            kept->properties.emplace_back(name, value);
    kept->format = *format;
    kept->width = *width;
    kept->height = *height;
    kept->kept = true;
    return 0;
}

// Puts the kept copy on a repeat; false when there is none (yet) to show.
bool ShowKept(KeptPicture& kept, mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height)
{
    std::lock_guard<std::mutex> hold(kept.lock);
    auto* copy = kept.kept ? static_cast<uint8_t*>(mlt_pool_alloc(int(kept.picture.size()))) : nullptr;
    if (!copy)
        return false;
    std::memcpy(copy, kept.picture.data(), kept.picture.size());
    mlt_frame_set_image(frame, copy, int(kept.picture.size()), mlt_pool_release);
    if (!kept.alpha.empty()) {
        if (auto* alpha = static_cast<uint8_t*>(mlt_pool_alloc(int(kept.alpha.size())))) {
            std::memcpy(alpha, kept.alpha.data(), kept.alpha.size());
            mlt_frame_set_alpha(frame, alpha, int(kept.alpha.size()), mlt_pool_release);
        }
    }
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    for (const auto& [name, value] : kept.properties)
        mlt_properties_set(properties, name.c_str(), value.c_str());
    *image = copy;
    *format = kept.format;
    *width = kept.width;
    *height = kept.height;
    return true;
}

// A repeat's picture: the kept copy (the framework's caller converts it to
// the format asked for), else its own drawing.
int GetRepeatedImage(mlt_frame frame, uint8_t** image, mlt_image_format* format, int* width, int* height, int writable)
{
    const KeptPictureRef kept = GetKept(MLT_FRAME_PROPERTIES(frame));
    if (kept && ShowKept(*kept, frame, image, format, width, height))
        return 0;
    return mlt_frame_get_image(frame, image, format, width, height, writable);
}

// Source frame from shows at output position at: a repeat of the frame
// before shows its kept picture; a frame whose source the next output frame
// shows again keeps its own.
void KeepOrRepeat(mlt_properties self, mlt_frame frame, mlt_position from, mlt_position at, bool shownNext)
{
    mlt_properties properties = MLT_FRAME_PROPERTIES(frame);
    const KeptPictureRef before = GetKept(self);
    if (before && mlt_properties_get_position(self, kKeptSource) == from &&
        mlt_properties_get_position(self, kKeptAt) == at - 1) {
        SetKept(properties, before);
        mlt_frame_push_get_image(frame, GetRepeatedImage);
        // A third showing (a slower source) repeats the same copy.
        mlt_properties_set_position(self, kKeptAt, at);
        return;
    }
    if (!shownNext) {
        mlt_properties_set_data(self, kKept, nullptr, 0, nullptr, nullptr);
        return;
    }
    auto kept = std::make_shared<KeptPicture>();
    SetKept(properties, kept);
    SetKept(self, kept);
    mlt_properties_set_position(self, kKeptSource, from);
    mlt_properties_set_position(self, kKeptAt, at);
    mlt_frame_push_get_image(frame, GetKeptImage);
}

mlt_producer Source(mlt_producer self)
{
    return static_cast<mlt_producer>(mlt_properties_get_data(MLT_PRODUCER_PROPERTIES(self), kSource, nullptr));
}

// Output frames per source frame.
double Ratio(mlt_producer self, mlt_producer source)
{
    const double from = mlt_producer_get_fps(source);
    const double to = mlt_producer_get_fps(self);
    return from > 0 && to > 0 ? to / from : 1.0;
}

// The source's duration at the output rate.
void SetLength(mlt_producer self, mlt_producer source)
{
    const double frames = double(mlt_producer_get_playtime(source)) * Ratio(self, source);
    const mlt_position length = std::max<mlt_position>(1, mlt_position(std::llround(frames)));
    mlt_properties_set_position(MLT_PRODUCER_PROPERTIES(self), "length", length);
    mlt_producer_set_in_and_out(self, 0, length - 1);
}

int GetFrame(mlt_producer self, mlt_frame_ptr frame, int index)
{
    mlt_producer source = Source(self);
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(self);
    if (!mlt_properties_get_int(properties, kSized)) {
        // The encoder sets the output rate on the profile when it starts.
        SetLength(self, source);
        mlt_properties_set_int(properties, kSized, 1);
    }
    const mlt_position at = mlt_producer_position(self);
    // The source frame showing at the moment at / output rate; the small
    // margin keeps exact multiples from rounding down a frame.
    const mlt_position last = std::max<mlt_position>(0, mlt_producer_get_playtime(source) - 1);
    const auto sourceAt = [&](mlt_position output) {
        return std::clamp<mlt_position>(mlt_position(std::floor(double(output) / Ratio(self, source) + 1e-6)), 0,
                                        last);
    };
    const mlt_position from = sourceAt(at);
    mlt_producer_seek(source, from);
    const int error = mlt_service_get_frame(MLT_PRODUCER_SERVICE(source), frame, index);
    if (*frame) {
        mlt_properties_set_position(MLT_FRAME_PROPERTIES(*frame), kVXExportPosition, at);
        const bool shownNext = at + 1 < mlt_producer_get_playtime(self) && sourceAt(at + 1) == from;
        KeepOrRepeat(properties, *frame, from, at, shownNext);
    }
    mlt_producer_prepare_next(self);
    return error;
}

// mlt_producer_new's block is ours to free once the framework has closed it.
void Close(mlt_producer self)
{
    self->close = nullptr;
    mlt_producer_close(self);
    std::free(self);
}

} // namespace

VXExportRateProducer VXExport_NewRateProducer(mlt_profile output, mlt_producer source)
{
    if (!output || !source)
        return {};
    VXExportRateProducer rate(mlt_producer_new(output));
    if (!rate)
        return {};
    rate->get_frame = GetFrame;
    rate->close = reinterpret_cast<mlt_destructor>(Close);
    rate->close_object = rate.get();
    mlt_properties properties = MLT_PRODUCER_PROPERTIES(rate.get());
    mlt_properties_inc_ref(MLT_PRODUCER_PROPERTIES(source));
    mlt_properties_set_data(properties, kSource, source, 0, reinterpret_cast<mlt_destructor>(mlt_producer_close),
                            nullptr);
    mlt_properties_set(properties, "eof", "pause");
    mlt_properties_set(properties, "mlt_service", "export_rate");
    SetLength(rate.get(), source);
    mlt_producer_seek(rate.get(), 0);
    mlt_producer_set_speed(rate.get(), 1);
    return rate;
}

bool VXExport_NeedsRateConversion(double rate, double projectRate)
{
    // Rates as the settings store them (a float 29.97 for 30000/1001) are the
    // project's within a thousandth.
    return rate > 0 && std::isfinite(rate) && std::fabs(rate - projectRate) > 1e-3;
}
