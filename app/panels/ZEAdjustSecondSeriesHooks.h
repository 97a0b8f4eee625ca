// The hooks of the heart beat to zoom rectangle panels that behave beyond
// their rows (ZEAdjustSecondSeriesHooks.cpp), each with its reason; the
// records of ZEAdjustSecondSeries.cpp point at them. Constant data, any
// thread; the panels they make are UI-thread objects.
#pragma once

#include "ZEAdjustRecords.h"

extern const SZE_ADJUST_HOOKS kZETypeEnablesHooks;
extern const SZE_ADJUST_HOOKS kZEPresetFillHooks;
extern const SZE_ADJUST_HOOKS kZESquareFrameHooks;
extern const SZE_ADJUST_HOOKS kZEFrameAngleHooks;
