// The screen as the program sees it: monitors (whole and work-area
// rectangles, the first one primary) also as an enumeration with monitor
// handles, system metrics and the screen's logical DPI (LOGPIXELSX/Y), all
// from Qt's screens at a device pixel ratio of 1. Tests replace them with an
// override: the DPI (both axes together), the monitor rectangles and the
// fixed-frame metrics. UI thread.
#pragma once

#include <vector>

#include "gdi/GdiTypes.h"
#include "UiTypes.h"

namespace ui {

using gdi::POINT;
using gdi::RECT;

// GetDeviceCaps indexes.
inline constexpr int BITSPIXEL = 12, LOGPIXELSX = 88, LOGPIXELSY = 90;
// GetSystemMetrics indexes the program reads.
inline constexpr int SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXVSCROLL = 2, SM_CYHSCROLL = 3, SM_CXFIXEDFRAME = 7,
                     SM_CYFIXEDFRAME = 8, SM_CXSIZEFRAME = 32, SM_CYSIZEFRAME = 33, SM_CMONITORS = 80;

// The metrics of a Windows desktop at 96 DPI, which the program's layouts
// were made with; Qt has no such metrics of its own.
inline constexpr int kFixedFrame = 3;  // SM_CXFIXEDFRAME, SM_CYFIXEDFRAME
inline constexpr int kSizeFrame = 4;   // SM_CXSIZEFRAME, SM_CYSIZEFRAME
inline constexpr int kScrollBar = 17;  // SM_CXVSCROLL, SM_CYHSCROLL

struct Monitor {
    RECT whole;
    RECT work;
};

struct ScreenOverride {
    int dpi = 96;                  // LOGPIXELSX and LOGPIXELSY
    int bitsPerPixel = 32;         // BITSPIXEL (8 or fewer: the plain display mode)
    std::vector<Monitor> monitors; // the first is the primary; none: no monitor
    int fixedFrameX = kFixedFrame;
    int fixedFrameY = kFixedFrame;
};

class Screen {
public:
    // Replaces what Qt's screens say until ClearOverride.
    static void SetOverride(const ScreenOverride& screen);
    static void ClearOverride();

    // LOGPIXELSX or LOGPIXELSY: the primary screen's logical DPI, 96 without
    // a screen; BITSPIXEL: the colour depth (32 without a screen); 0 for
    // other indexes.
    // The logical DPI includes the scale taken over from Qt's variables.
    static int GetDeviceCaps(int index);
    // A scale the program takes over from Qt's scale variables before Qt
    // starts (PrepareQtEnvironment): the logical DPI grows by it, so every
    // length the program scales does; 1 by default.
    static void SetEnvironmentScale(double scale);
    static double EnvironmentScale();
    // The metric, 0 for an index the program does not read.
    static int GetSystemMetrics(int index);

    static std::vector<Monitor> Monitors();
    // false (and an empty rectangle) without a monitor.
    static bool PrimaryMonitor(Monitor& monitor);
    // The monitor that holds point, else the nearest one; false without any.
    static bool MonitorFromPoint(POINT point, Monitor& monitor);
};

// A monitor handle is its position in Screen::Monitors() plus one, valid
// while the monitors stay as they are.
struct HMONITOR__;
using HMONITOR = HMONITOR__*;

inline constexpr uint32_t MONITORINFOF_PRIMARY = 0x1;

struct MONITORINFO {
    RECT rcMonitor;
    RECT rcWork;
    uint32_t dwFlags = 0;
};

// Called per monitor with its handle, the context given to the enumeration
// (always null here), its rectangle (clipped) and the caller's data; FALSE
// stops the enumeration.
using MONITORENUMPROC = BOOL (*)(HMONITOR monitor, HDC dc, RECT* rect, LPARAM data);

// Calls proc for each monitor, the primary first, with its whole rectangle,
// or with its part inside clip when clip is given (monitors outside it are
// left out). TRUE when every monitor was visited; FALSE when proc stopped
// early, proc is null or dc is given (no context spans the desktop here).
BOOL EnumDisplayMonitors(HDC dc, const RECT* clip, MONITORENUMPROC proc, LPARAM data);
// FALSE (info untouched) for a null info or a handle that names no monitor.
BOOL GetMonitorInfo(HMONITOR monitor, MONITORINFO* info);

} // namespace ui
