#include "Screen.h"

#include <climits>
#include <cmath>
#include <optional>

#include <QGuiApplication>
#include <QScreen>

namespace ui {

namespace {

std::optional<ScreenOverride>& Override()
{
    static std::optional<ScreenOverride> screen;
    return screen;
}

// Squared distance from point to the rectangle (0 inside).
long long DistanceSquared(const RECT& r, POINT p)
{
    const long long dx = p.x < r.left ? r.left - p.x : (p.x >= r.right ? p.x - r.right + 1 : 0);
    const long long dy = p.y < r.top ? r.top - p.y : (p.y >= r.bottom ? p.y - r.bottom + 1 : 0);
    return dx * dx + dy * dy;
}

} // namespace

void Screen::SetOverride(const ScreenOverride& screen) { Override() = screen; }
void Screen::ClearOverride() { Override().reset(); }

int Screen::GetDeviceCaps(int index)
{
    if (index != LOGPIXELSX && index != LOGPIXELSY)
        return 0;
    if (Override())
        return Override()->dpi;
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return 96;
    const qreal dpi = index == LOGPIXELSX ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return static_cast<int>(std::lround(dpi));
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
        if (distance < best) {
            best = distance;
            monitor = candidate;
        }
    }
    return !monitors.empty();
}

} // namespace ui
