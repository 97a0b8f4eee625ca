#include "DrawManager.h"

#include <algorithm>
#include <cmath>

namespace ui::kit {

namespace {

template <typename F>
gdi::COLORREF PerChannel(gdi::COLORREF color, F f)
{
    const int r = std::clamp(f(int(gdi::GetRValue(color))), 0, 255);
    const int g = std::clamp(f(int(gdi::GetGValue(color))), 0, 255);
    const int b = std::clamp(f(int(gdi::GetBValue(color))), 0, 255);
    return gdi::RGB(uint8_t(r), uint8_t(g), uint8_t(b));
}

} // namespace

gdi::COLORREF PixelAlpha(gdi::COLORREF color, int percent)
{
    return PerChannel(color, [percent](int c) { return c * percent / 100; });
}

gdi::COLORREF ColorMakeLighter(gdi::COLORREF color, double fraction)
{
    return PerChannel(color, [fraction](int c) { return int(std::lround(c + (255 - c) * fraction)); });
}

gdi::COLORREF ColorMakeDarker(gdi::COLORREF color, double fraction)
{
    return PerChannel(color, [fraction](int c) { return int(std::lround(c * (1.0 - fraction))); });
}

} // namespace ui::kit
