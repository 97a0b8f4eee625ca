// The UI scale factor: one process-wide factor from the screen's horizontal
// DPI, set once at start-up by CZEScaleInfo::Init before any window exists,
// and the scaling of lengths given at 100 %. Written and read on the UI
// thread.
#pragma once

#include <cstdint>

#include "gdi/GdiTypes.h"

// 1.0 until CZEScaleInfo::Init sets it.
double ZE_GetScaleFactor();

// int(v × factor + 0.5) (the sum truncated toward zero); unchanged when the
// factor is exactly 1.
int ZE_ScaleInt(int value);
// v × factor, no rounding.
float ZE_ScaleFloat(float value);
void ZE_ScaleSize(gdi::SIZE& size);
void ZE_ScaleSize(gdi::POINT& point);
void ZE_ScaleRect(gdi::RECT& rect);

// The scale information the environment computes once at start-up: the
// factor and the default main-window metrics derived from it and from the
// primary monitor. Owned by the environment; UI thread.
class CZEScaleInfo {
public:
    // Computes the factor (also set as the global factor) and the metrics.
    void Init();

    int32_t m_nFitFlags = 0; // 1: monitor too narrow or too low; 2: lower than the default height
    double m_dScale = 1.0;
    float m_fPaneWidthRatio = 0.0f;
    float m_fPaneHeightRatio = 0.0f;
    int32_t m_nPaneWidth = 0;
    int32_t m_nPaneHeight = 0;
    int32_t m_nWindowWidth = 0;
    int32_t m_nWindowHeight = 0;
    int32_t m_nLowerPaneHeight = 0;
};
