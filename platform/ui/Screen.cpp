/*
 * Answers queries about monitors, metrics and DPI from Qt's screens, or from an override while one
 * is set. Monitor queries all go through Screen::Monitors, which builds a fresh list with the
 * primary first; the primary lookup, the nearest-monitor search and the monitor handles rely on
 * that order. DPI and colour depth come from the primary screen directly. The override and the
 * environment scale are process-wide state without a lock. Without a GUI application the answers
 * are fixed fallbacks or an empty list.
 */
#include "Screen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include <QGuiApplication>
#include <QScreen>

namespace ui {

namespace {

// Created on the first call, so an override can be set whatever the order of static
// initialisation.
std::optional<ScreenOverride>& Override()
{
    static std::optional<ScreenOverride> screen;
    return screen;
}

// Squared distance from point to the rectangle (0 inside).
long long DistanceSquared(const RECT& r, POINT p)
{
    // The right and bottom edges lie outside the rectangle: with left 0 and right 1920, x 1919
    // gives 0, x 1920 gives 1 and x -5 gives 5.
    const long long dx = p.x < r.left ? r.left - p.x : (p.x >= r.right ? p.x - r.right + 1 : 0);
    const long long dy = p.y < r.top ? r.top - p.y : (p.y >= r.bottom ? p.y - r.bottom + 1 : 0);
    return dx * dx + dy * dy;
}

} // namespace

void Screen::SetOverride(const ScreenOverride& screen) { Override() = screen; }
void Screen::ClearOverride() { Override().reset(); }

namespace {
double g_environmentScale = 1.0;
} // namespace

// Zero, negative and NaN scales fall back to 1, so the DPI cannot become zero or negative through
// the scale.
void Screen::SetEnvironmentScale(double scale) { g_environmentScale = scale > 0 ? scale : 1.0; }
double Screen::EnvironmentScale() { return g_environmentScale; }

int Screen::GetDeviceCaps(int index)
{
    if (index == BITSPIXEL) {
        if (Override())
            return Override()->bitsPerPixel;
        // The cast yields null both without an application and with a plain QCoreApplication, so
        // Qt is asked for screens only when a GUI application exists.
        const QScreen* screen =
            qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
        return screen ? screen->depth() : 32;
    }
    if (index != LOGPIXELSX && index != LOGPIXELSY)
        return 0;
    // The override's DPI is returned as it stands; the environment scale is not applied to it.
    if (Override())
        return Override()->dpi;
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return static_cast<int>(std::lround(96 * g_environmentScale));
    const qreal dpi = index == LOGPIXELSX ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    // A logical DPI of 96 with a scale of 1.25 gives 120.
    return static_cast<int>(std::lround(dpi * g_environmentScale));
}

int Screen::GetSystemMetrics(int index)
{
    Monitor primary;
    switch (index) {
    case SM_CXSCREEN:
        return PrimaryMonitor(primary) ? primary.whole.Width() : 0;
    case SM_CYSCREEN:
        return PrimaryMonitor(primary) ? primary.whole.Height() : 0;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return kScrollBar;
    case SM_CXFIXEDFRAME:
        return Override() ? Override()->fixedFrameX : kFixedFrame;
    case SM_CYFIXEDFRAME:
        return Override() ? Override()->fixedFrameY : kFixedFrame;
    case SM_CXSIZEFRAME:
    case SM_CYSIZEFRAME:
        return kSizeFrame;
    case SM_CMONITORS:
        return static_cast<int>(Monitors().size());
    default:
        return 0;
    }
}

std::vector<Monitor> Screen::Monitors()
{
    if (Override())
        return Override()->monitors;
    std::vector<Monitor> monitors;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return monitors;
    QList<QScreen*> screens = QGuiApplication::screens();
    // The primary screen first.
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        // Removed before it is prepended, so the primary is not listed twice; screens A, B, C with
        // B primary become B, A, C.
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    for (const QScreen* screen : screens)
        monitors.push_back(Monitor{gdi::FromQRect(screen->geometry()), gdi::FromQRect(screen->availableGeometry())});
    return monitors;
}

bool Screen::PrimaryMonitor(Monitor& monitor)
{
    const std::vector<Monitor> monitors = Monitors();
    // The output is overwritten even on failure, so no stale rectangle stays in it.
    monitor = monitors.empty() ? Monitor{} : monitors.front();
    return !monitors.empty();
}

bool Screen::MonitorFromPoint(POINT point, Monitor& monitor)
{
    const std::vector<Monitor> monitors = Monitors();
    monitor = Monitor{};
    long long best = LLONG_MAX;
    for (const Monitor& candidate : monitors) {
        const long long distance = DistanceSquared(candidate.whole, point);
        // Strictly less, so of two equally near monitors the earlier one wins, which favours the
        // primary.
        if (distance < best) {
            best = distance;
            monitor = candidate;
        }
    }
    return !monitors.empty();
}

namespace {

// One is added so that the first monitor's handle is not null; GetMonitorInfo subtracts it again.
HMONITOR MonitorHandle(size_t index) { return reinterpret_cast<HMONITOR>(index + 1); }

} // namespace

BOOL EnumDisplayMonitors(HDC dc, const RECT* clip, MONITORENUMPROC proc, LPARAM data)
{
    if (dc || !proc)
        return FALSE;
    // The loop walks its own copy, so proc may change the override without disturbing it.
    const std::vector<Monitor> monitors = Screen::Monitors();
    for (size_t i = 0; i < monitors.size(); ++i) {
        RECT rect = monitors[i].whole;
        if (clip) {
            // A monitor spanning x 0 to 1920 with a clip from 1000 to 2500 is reported as 1000 to
            // 1920.
            rect = RECT{std::max(rect.left, clip->left), std::max(rect.top, clip->top),
                        std::min(rect.right, clip->right), std::min(rect.bottom, clip->bottom)};
            if (rect.IsEmpty())
                continue;
        }
        if (!proc(MonitorHandle(i), nullptr, &rect, data))
            return FALSE;
    }
    return TRUE;
}

BOOL GetMonitorInfo(HMONITOR monitor, MONITORINFO* info)
{
    const std::vector<Monitor> monitors = Screen::Monitors();
    // The handle is only a number and is never dereferenced; it is range-checked against the
    // current list.
    const uintptr_t position = reinterpret_cast<uintptr_t>(monitor);
    if (!info || position == 0 || position > monitors.size())
        return FALSE;
    const Monitor& found = monitors[position - 1];
    info->rcMonitor = found.whole;
    info->rcWork = found.work;
    info->dwFlags = position == 1 ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

} // namespace ui
