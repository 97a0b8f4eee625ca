// The family files' records the factory serves ahead of its heads: each
// family file answers the span of its records. Constant data, any thread.
#pragma once

#include <span>

#include "ZEAdjustRecords.h"

// Four-screen to halftone, the gray colour filter, the two audio fades and
// gain (ZEAdjustFirstSeries.cpp).
std::span<const SZE_ADJUST_RECORD> ZE_FirstSeriesAdjustRecords();
// Heart beat to zoom rectangle and the colour filters
// (ZEAdjustSecondSeries.cpp).
std::span<const SZE_ADJUST_RECORD> ZE_SecondSeriesAdjustRecords();
