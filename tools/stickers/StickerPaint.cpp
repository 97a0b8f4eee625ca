/*
 * Builds shapes as QPainterPath values and paints them in one shared style. The shape helpers
 * touch no painter: each returns a new path, which Turned can rotate before Draw fills and inks it
 * or Line strokes it. Draw and Line set both pen and brush on each call, so no style carries over
 * between shapes. Later shapes cover earlier ones, so callers draw from back to front.
 */
#include "StickerPaint.h"

#include <cmath>
#include <numbers>

#include <QPen>
#include <QTransform>

namespace stickers {

QColor Ink() { return QColor(0x2b, 0x2b, 0x3a); }

QPainterPath Circle(QPointF centre, qreal radius) { return Ellipse(centre, radius, radius); }

QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // addPolygon leaves the outline open; closing it strokes the last side and joins that corner.
    // Polyline leaves this step out.
    path.closeSubpath();
    return path;
}

QPainterPath Polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    return path;
}

QPainterPath RoundRect(qreal x, qreal y, qreal w, qreal h, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(x, y, w, h, radius, radius);
    return path;
}

QPainterPath Star(QPointF centre, int points, qreal outer, qreal inner, qreal angle)
{
    QPolygonF polygon;
    const qreal step = std::numbers::pi / points;
    const qreal start = angle * std::numbers::pi / 180;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal r = i % 2 ? inner : outer;
        // Even vertices lie on outer, odd ones on inner: 5 points give 10 vertices 36 degrees
        // apart. y grows downward, so an angle of -90 puts the first tip at the top.
        polygon << centre + QPointF(r * std::cos(start + i * step), r * std::sin(start + i * step));
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath Heart(QPointF centre, qreal width)
{
    // Two lobes and a point, drawn in a unit box and scaled.
    QPainterPath unit;
    unit.moveTo(0, 0.35);
    unit.cubicTo(-0.05, 0.25, -0.5, 0.05, -0.5, -0.2);
    unit.cubicTo(-0.5, -0.45, -0.15, -0.55, 0, -0.3);
    unit.cubicTo(0.15, -0.55, 0.5, -0.45, 0.5, -0.2);
    unit.cubicTo(0.5, 0.05, 0.05, 0.25, 0, 0.35);
    unit.closeSubpath();
    return QTransform().translate(centre.x(), centre.y()).scale(width, width).map(unit);
}

QPainterPath Turned(const QPainterPath& path, QPointF centre, qreal degrees)
{
    // The steps act on the points from right to left: centre to the origin, rotate, move back.
    // (50, 2) turned by 90 degrees about (50, 50) lands on (98, 50).
    return QTransform().translate(centre.x(), centre.y()).rotate(degrees).translate(-centre.x(), -centre.y()).map(path);
}

QLinearGradient Vertical(qreal top, qreal bottom, const QColor& from, const QColor& to)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

QRadialGradient Radial(QPointF centre, qreal radius, const QColor& inner, const QColor& outer)
{
    // The light comes from the upper left.
    QRadialGradient gradient(centre, radius, centre - QPointF(radius * 0.35, radius * 0.35));
    gradient.setColorAt(0, inner);
    gradient.setColorAt(1, outer);
    return gradient;
}

void Draw(QPainter& painter, const QPainterPath& path, const QBrush& fill, qreal width)
{
    painter.setBrush(fill);
    // A QPen of width 0 would still draw a one-pixel cosmetic line, so a shape without an outline
    // needs NoPen.
    if (width > 0)
        painter.setPen(QPen(Ink(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.drawPath(path);
}

void Line(QPainter& painter, const QPainterPath& path, const QColor& color, qreal width)
{
    // Without this, the brush left by an earlier Draw would fill the area that an open path
    // encloses.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

} // namespace stickers
