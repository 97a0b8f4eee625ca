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
extern const SZE_ADJUST_HOOKS kZELayoutsHooks;
extern const SZE_ADJUST_HOOKS kZETransformHooks;
extern const SZE_ADJUST_HOOKS kZEPageTypeHooks;
extern const SZE_ADJUST_HOOKS kZELookupTableHooks;
extern const SZE_ADJUST_HOOKS kZEWarholHooks;
extern const SZE_ADJUST_HOOKS kZEScreenPickHooks;

// The corner of the object's picture (objectWidth x objectHeight pixels, -1
// for a whole-frame picture) fitted to the preview and scaled by size,
// centred across (out[0]) and down (out[1]), in fractions of the preview;
// false when a side is 0 or less. Pure arithmetic, any thread.
bool ZE_CentredFit(int previewWidth, int previewHeight, int objectWidth, int objectHeight, float size, float out[2]);
extern const SZE_ADJUST_HOOKS kZELayoutsSquareHooks;
