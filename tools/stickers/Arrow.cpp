// arrow/: five bold arrows of different shapes and colours.
#include <QPainter>

#include "StickerPaint.h"
#include "StickerSet.h"

namespace stickers {

namespace {

void Right(QPainter& p)
{
    // The outline mirrors about y = 50, and the gradient covers 18 to 82, the full height of the
    // head.
    Draw(p, Polygon({{10, 38}, {54, 38}, {54, 18}, {90, 50}, {54, 82}, {54, 62}, {10, 62}}),
         Vertical(18, 82, QColor(0x7d, 0xe8, 0x7a), QColor(0x1f, 0xa3, 0x4a)));
}

void Curved(QPainter& p)
{
    // A thick arc over the top, ending in a head that points down.
    QPainterPath arc;
    // Without arcMoveTo, arcTo would first draw a straight line from the path's origin to the
    // start of the arc. From 200 degrees a sweep of -200 runs clockwise over the top and stops at
    // 0 degrees, the point (78, 52).
    arc.arcMoveTo(18, 22, 60, 60, 200);
    arc.arcTo(18, 22, 60, 60, 200, -200);
    // The outline is the same arc stroked twice: 16 wide in ink, then 10.8 in blue, leaving 2.6 of
    // ink on either side.
    p.setPen(QPen(Ink(), 16, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    p.setPen(QPen(QColor(0x3d, 0x8b, 0xff), 10.8, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    const QPointF end = arc.currentPosition();
    // The head's base sits 2 above the arc's end, so it overlaps the shaft and leaves no gap; its
    // tip lands at (78, 72).
    Draw(p, Polygon({end + QPointF(-14, -2), end + QPointF(14, -2), end + QPointF(0, 20)}), QColor(0x3d, 0x8b, 0xff));
}

void Both(QPainter& p)
{
    Draw(p, Polygon({{6, 50}, {30, 26}, {30, 40}, {70, 40}, {70, 26}, {94, 50}, {70, 74}, {70, 60}, {30, 60}, {30, 74}}),
         Vertical(26, 74, QColor(0xff, 0xc1, 0x4d), QColor(0xff, 0x7a, 0x1a)));
}

void UpInCircle(QPainter& p)
{
    Draw(p, Circle({50, 50}, 40), Radial({50, 50}, 46, QColor(0xb7, 0x8c, 0xff), QColor(0x6a, 0x3d, 0xe8)));
    Draw(p, Polygon({{50, 20}, {74, 46}, {59, 46}, {59, 78}, {41, 78}, {41, 46}, {26, 46}}), Qt::white, 2);
}

void Chevrons(QPainter& p)
{
    const QColor colours[] = {QColor(0xff, 0xb3, 0xc7), QColor(0xff, 0x6f, 0x9a), QColor(0xe8, 0x1f, 0x6a)};
    for (int i = 0; i < 3; ++i) {
        // The left edges fall at 10, 36 and 62, so the last tip reaches 98. Each tip stops 12
        // short of the next chevron's notch.
        const qreal x = 10 + i * 26;
        Draw(p, Polygon({{x, 22}, {x + 14, 22}, {x + 36, 50}, {x + 14, 78}, {x, 78}, {x + 22, 50}}), colours[i]);
    }
}

const StickerDraw kArrowDrawings[] = {Right, Curved, Both, UpInCircle, Chevrons};

} // namespace

const StickerFolder kArrow{"arrow", kArrowDrawings};

} // namespace stickers
