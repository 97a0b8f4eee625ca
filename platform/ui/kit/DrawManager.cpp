/*
 * Derives new colours from given ones by arithmetic on their 8-bit channels. Scaling, lightening
 * and darkening each pass a small function to one helper, which clamps its result to 0..255; the
 * pale colour goes through QColor's HSL form, and mixing weighs two colours channel by channel.
 * Nothing is kept between calls.
 */
#include "DrawManager.h"

#include <algorithm>
#include <cmath>

#include <QColor>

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
    // Rounded to the nearest, so a small step (0x111111 at 103 %) still
    // changes the colour.
    return PerChannel(color, [percent](int c) { return int(std::lround(c * percent / 100.0)); });
}

gdi::COLORREF ColorMakeLighter(gdi::COLORREF color, double fraction)
{
    // Channel 100 at fraction 0.2 becomes 100 + 155 × 0.2 = 131.
    return PerChannel(color, [fraction](int c) { return int(std::lround(c + (255 - c) * fraction)); });
}

gdi::COLORREF ColorMakeDarker(gdi::COLORREF color, double fraction)
{
    return PerChannel(color, [fraction](int c) { return int(std::lround(c * (1.0 - fraction))); });
}

gdi::COLORREF ColorMakePale(gdi::COLORREF color, double lightness)
{
    const QColor c(gdi::GetRValue(color), gdi::GetGValue(color), gdi::GetBValue(color));
    // A grey has hue -1, which fromHslF takes as "no hue".
    const QColor pale = QColor::fromHslF(c.hslHueF(), c.hslSaturationF(), std::clamp(lightness, 0.0, 1.0));
    return gdi::RGB(uint8_t(pale.red()), uint8_t(pale.green()), uint8_t(pale.blue()));
}

gdi::COLORREF SmartMixColors(gdi::COLORREF first, gdi::COLORREF second, double factor, int a, int b)
{
    // A sum of zero would divide by zero; first then comes back unscaled.
    if (a + b <= 0)
        return first;
    // Channels 100 and 200 with weights 3 and 1 and factor 1 give 500 / 4 = 125.
    const auto mix = [&](int x, int y) {
        return std::clamp(int(std::lround((x * a + y * b) * factor / (a + b))), 0, 255);
    };
    return gdi::RGB(uint8_t(mix(gdi::GetRValue(first), gdi::GetRValue(second))),
                    uint8_t(mix(gdi::GetGValue(first), gdi::GetGValue(second))),
                    uint8_t(mix(gdi::GetBValue(first), gdi::GetBValue(second))));
}

} // namespace ui::kit
