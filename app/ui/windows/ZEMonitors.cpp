/*
 * Answers monitor questions in two ways: direct queries through ui::Screen, and enumeration
 * callbacks that run once per monitor and hand their results out through the context pointer.
 */
#include "ZEMonitors.h"

int ZE_GetMonitorRectFromPoint(gdi::RECT* rect, gdi::POINT point)
{
    if (!rect)
        return 0;
    ui::Monitor monitor;
    const bool found = ui::Screen::MonitorFromPoint(point, monitor);
    *rect = found ? monitor.whole : gdi::RECT{};
    return found ? 1 : 0;
}

int ZE_GetPrimaryMonitorSize(int* width, int* height)
{
    ui::Monitor primary;
    ui::Screen::PrimaryMonitor(primary); // empty without a monitor
    if (width)
        *width = primary.whole.Width();
    if (height)
        *height = primary.whole.Height();
    return primary.whole.Width();
}

ui::BOOL ZE_CollectMonitorRect(ui::HMONITOR monitor, gdi::Dc* /*dc*/, gdi::RECT* /*rect*/, ui::LPARAM context)
{
    auto* list = reinterpret_cast<SZE_MONITOR_RECTS*>(context);
    ui::MONITORINFO info;
    // A monitor whose info cannot be read is skipped, so the list can be shorter than the
    // enumeration.
    if (list && ui::GetMonitorInfo(monitor, &info))
        list->rects.push_back(list->useWorkArea ? info.rcWork : info.rcMonitor);
    return ui::TRUE;
}

ui::BOOL ZE_FindPrimaryMonitorRect(ui::HMONITOR monitor, gdi::Dc* /*dc*/, gdi::RECT* /*rect*/, ui::LPARAM context)
{
    auto* primary = reinterpret_cast<gdi::RECT*>(context);
    ui::MONITORINFO info;
    // The target is written only on a match; the caller presets it to recognise that no primary
    // monitor was found.
    if (primary && ui::GetMonitorInfo(monitor, &info) && (info.dwFlags & ui::MONITORINFOF_PRIMARY))
        *primary = info.rcMonitor;
    return ui::TRUE;
}
