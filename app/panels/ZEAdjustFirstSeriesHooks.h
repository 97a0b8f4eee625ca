// The hooks of the four-screen to halftone panels that behave beyond their
// rows (ZEAdjustFirstSeriesHooks.cpp), each with its reason; the records of
// ZEAdjustFirstSeries.cpp point at them. Constant data, any thread; the
// panels they make are UI-thread objects.
#pragma once

#include "ZEAdjustRecords.h"

extern const SZE_ADJUST_HOOKS kZE4ScreenHooks;
extern const SZE_ADJUST_HOOKS kZEBlurCollectsHooks;
extern const SZE_ADJUST_HOOKS kZEBokehBlurHooks;
extern const SZE_ADJUST_HOOKS kZECentringHooks;
extern const SZE_ADJUST_HOOKS kZEChromakeyHooks;
extern const SZE_ADJUST_HOOKS kZEColorBalanceHooks;
extern const SZE_ADJUST_HOOKS kZEDuotoneHooks;
extern const SZE_ADJUST_HOOKS kZEDurationHooks;
extern const SZE_ADJUST_HOOKS kZEFractalNoiseHooks;
extern const SZE_ADJUST_HOOKS kZEGlowHooks;
extern const SZE_ADJUST_HOOKS kZEOutlineMaskHooks;
extern const SZE_ADJUST_HOOKS kZEOffsetPointsHooks;


// The fractal noise presets 1-8: the three types, the blend, the thirteen
// value rows in their panel order (tenths where the row is) and the colours.
struct SZE_FRACTAL_PRESET {
    int fractal, noise, overflow, blend;
    int values[13];
    uint32_t first, second;
};
inline constexpr int ZE_FRACTAL_PRESET_COUNT = 8;
extern const SZE_FRACTAL_PRESET kZEFractalPresets[ZE_FRACTAL_PRESET_COUNT];

// Colorama's ready-made maps 1-39: the stop count n and the positions and
// colours (COLORREF) of stops 1..n.
struct SZE_COLORAMA_MAP {
    int count;
    int positions[10];
    uint32_t colours[10];
};
inline constexpr int ZE_COLORAMA_MAP_COUNT = 39;
extern const SZE_COLORAMA_MAP kZEColoramaMaps[ZE_COLORAMA_MAP_COUNT];
extern const SZE_ADJUST_HOOKS kZEColoramaHooks;
