// Monitor queries of the program: the monitor nearest a screen point, the
// primary monitor's size, and the two callbacks of the monitor enumeration
// (ui::EnumDisplayMonitors) that collect rectangles and find the primary
// monitor. Free functions; UI thread.
#pragma once

#include <vector>

#include "ui/Screen.h"

// Context of ZE_CollectMonitorRect.
struct SZE_MONITOR_RECTS {
    bool useWorkArea = false;
    std::vector<gdi::RECT> rects;
};

// *rect becomes the whole rectangle of the monitor nearest point; answers 1.
// Without a monitor *rect becomes empty and the answer is 0 (also for a null
// rect).
int ZE_GetMonitorRectFromPoint(gdi::RECT* rect, gdi::POINT point);

// The primary monitor's whole width and height (either output may be null);
// answers the width; zeros without a monitor.
int ZE_GetPrimaryMonitorSize(int* width, int* height);

// Enumeration callback, context a SZE_MONITOR_RECTS*: appends the monitor's
// work area (useWorkArea) or whole rectangle. Always continues.
ui::BOOL ZE_CollectMonitorRect(ui::HMONITOR monitor, gdi::Dc* dc, gdi::RECT* rect, ui::LPARAM context);

// Enumeration callback, context a gdi::RECT*: copies the primary monitor's
// whole rectangle there. Always continues.
ui::BOOL ZE_FindPrimaryMonitorRect(ui::HMONITOR monitor, gdi::Dc* dc, gdi::RECT* rect, ui::LPARAM context);
