// The hooks of the generator and look panels that behave beyond their rows
// (ZEAdjustLookSeriesHooks.cpp), each with its reason; the records of
// ZEAdjustLookSeries.cpp point at them. Constant data, any thread; the
// panels they make are UI-thread objects.
#pragma once

#include "ZEAdjustRecords.h"

extern const SZE_ADJUST_HOOKS kZEGradationRectHooks;
extern const SZE_ADJUST_HOOKS kZELetterBoxHooks;
extern const SZE_ADJUST_HOOKS kZELightLeakHooks;
extern const SZE_ADJUST_HOOKS kZEOverlayHooks;
