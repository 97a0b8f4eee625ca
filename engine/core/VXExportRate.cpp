#include "VXExportRate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* kSource = "_export_source";
// Set once the length follows the rate the started encoder settled on.
constexpr const char* kSized = "_export_sized";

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
    const auto from =
        std::clamp<mlt_position>(mlt_position(std::floor(double(at) / Ratio(self, source) + 1e-6)), 0, last);
    mlt_producer_seek(source, from);
    const int error = mlt_service_get_frame(MLT_PRODUCER_SERVICE(source), frame, index);
    if (*frame)
        mlt_properties_set_position(MLT_FRAME_PROPERTIES(*frame), kVXExportPosition, at);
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
