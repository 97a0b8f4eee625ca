// Colour and resolution seam to QtGui: ARGB words (0xAARRGGBB) become QColor
// unchanged, and every measure and drawing uses one fixed resolution so that
// no screen is ever asked. Pure functions; any thread.
#pragma once

#include <cstdint>

#include <QColor>
#include <QImage>

namespace gdi {

// Logical dots per inch of every drawing surface and font measure.
inline constexpr int kDpi = 96;

// QRgb is the same 0xAARRGGBB layout as the program's ARGB words.
inline QColor FromArgb(uint32_t argb) { return QColor::fromRgba(argb); }

// Marks image as a kDpi surface, so fonts drawn or measured on it resolve
// their pixel size at kDpi whatever the screen says.
inline void SetFixedDpi(QImage& image)
{
    constexpr int kDotsPerMeter = 3780; // 96 dpi: qRound(3780 * 0.0254) == 96
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
}

} // namespace gdi
