/*
 * Paints the palette as equal colour fields inside a rounded clip, then the caption, then a thin
 * translucent outline, and returns the finished picture.
 */
#include "ZEColorPresetBar.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QPainter>
#include <QPainterPath>

QImage ZE_DrawColorPresetBar(const SZE_COLOR_PRESET_PALETTE& palette, int w, int h)
{
    if (w <= 0 || h <= 0)
        return QImage();
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const double s = h / 16.0; // against the 80 x 16 bar
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bar;
    bar.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3 * s, 3 * s);
    p.setClipPath(bar);
    const int count = std::clamp(palette.count, 1, ZE_COLOR_PRESET_MAX_COLOURS);
    for (int i = 0; i < count; ++i) {
        const uint32_t c = palette.colours[i];
        // Both edges come from the same integer division, so neighbouring fields meet without a
        // gap: w = 80 and count = 3 give edges at 0, 26, 53 and 80.
        const int left = w * i / count, right = w * (i + 1) / count;
        p.fillRect(QRect(left, 0, right - left, h), QColor(int(c >> 16) & 0xFF, int(c >> 8) & 0xFF, int(c & 0xFF)));
    }
    if (palette.caption) {
        QFont font;
        font.setPixelSize(std::max(1, int(std::lround(9 * s))));
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(0x22, 0x22, 0x22));
        p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, QString::fromLatin1(palette.caption));
    }
    // The outline runs along the clip's own edge, so its outer half would be cut off if the clip
    // stayed on.
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 0x60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bar);
    return picture;
}
