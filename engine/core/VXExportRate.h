// The export's frame-rate conversion: a producer in the export profile over
// the shown producer, which keeps rendering at the project's rate. Export
// frame n shows the source frame of the same moment, so frames repeat or drop
// while the duration (and the sound, asked for at the output rate) stays.
// Any thread; the consumer thread pulls its frames.
#pragma once

#include <memory>

#include <framework/mlt.h>

#include "VXDefs.h"

struct VXExportProducerClose {
    void operator()(mlt_producer producer) const { mlt_producer_close(producer); }
};
using VXExportRateProducer = std::unique_ptr<mlt_producer_s, VXExportProducerClose>;

// The frame property that carries a converted frame's export position (the
// frame keeps its source position for the services that render it).
inline constexpr const char* kVXExportPosition = "export_position";

// A converter in output over source (which it holds a reference on), running
// from source's position 0; null when none can be made. Its length follows
// output's rate, which the encoder may still set when it starts.
VX_API VXExportRateProducer VXExport_NewRateProducer(mlt_profile output, mlt_producer source);
// Whether an export at rate (frames per second, 0 keeping the project's)
// needs the conversion from the project's rate.
VX_API bool VXExport_NeedsRateConversion(double rate, double projectRate);
