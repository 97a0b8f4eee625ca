// Drawing helpers shared by the sticker drawings: shapes as paths in the
// 100 x 100 design space every drawing uses, and the filled-and-outlined
// stroke style that gives the stickers one look. Free functions; one thread.
#pragma once

#include <initializer_list>

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace stickers {

// The outline every shape gets, in design units.
constexpr qreal kLine = 2.6;

QColor Ink();

QPainterPath Circle(QPointF centre, qreal radius);
QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry);
QPainterPath Polygon(std::initializer_list<QPointF> points);
// An open path through points, for Line.
QPainterPath Polyline(std::initializer_list<QPointF> points);
QPainterPath RoundRect(qreal x, qreal y, qreal w, qreal h, qreal radius);
// A star of points tips between radii outer and inner, the first tip at
// angle degrees (0 = right, clockwise on screen).
QPainterPath Star(QPointF centre, int points, qreal outer, qreal inner, qreal angle = -90);
// A heart width wide, centred on centre.
QPainterPath Heart(QPointF centre, qreal width);
// The same path turned by degrees about centre.
QPainterPath Turned(const QPainterPath& path, QPointF centre, qreal degrees);

QLinearGradient Vertical(qreal top, qreal bottom, const QColor& from, const QColor& to);
QRadialGradient Radial(QPointF centre, qreal radius, const QColor& inner, const QColor& outer);

// Fills path and outlines it in ink (no outline for width 0).
void Draw(QPainter& painter, const QPainterPath& path, const QBrush& fill, qreal width = kLine);
// Strokes an open path with round caps and joins.
void Line(QPainter& painter, const QPainterPath& path, const QColor& color, qreal width = kLine);

} // namespace stickers
