// travel/: eight things of a journey.
#include <QPainter>

#include "StickerPaint.h"
#include "StickerSet.h"

namespace stickers {

namespace {

void Airplane(QPainter& p)
{
    QPainterPath plane;
    plane.addRoundedRect(12, 44, 76, 12, 6, 6);
    plane.addPolygon(QPolygonF({{40, 46}, {62, 46}, {40, 14}, {32, 14}}));
    plane.addPolygon(QPolygonF({{40, 54}, {62, 54}, {40, 86}, {32, 86}}));
    plane.addPolygon(QPolygonF({{14, 46}, {24, 46}, {16, 30}, {10, 30}}));
    plane.addPolygon(QPolygonF({{14, 54}, {24, 54}, {16, 70}, {10, 70}}));
    // simplified() merges the overlapping body, wings and tail into one outline. Without it the
    // inner edges would be inked and the odd-even fill would leave holes where two parts overlap.
    const QPainterPath turned = Turned(plane.simplified(), {50, 50}, -30);
    Draw(p, turned, Vertical(10, 90, QColor(0xff, 0xff, 0xff), QColor(0xa8, 0xd4, 0xff)));
    // The window needs the same angle and centre as the plane to stay in place near the nose.
    Draw(p, Turned(RoundRect(68, 46, 12, 8, 3), {50, 50}, -30), QColor(0x3d, 0x8b, 0xff), 1.6);
}

void Suitcase(QPainter& p)
{
    // The handle reaches down to y 30 and the body starts at 26, so drawing the body second hides
    // the handle's lower end.
    Draw(p, RoundRect(38, 14, 24, 16, 5), Qt::NoBrush, 5);
    Draw(p, RoundRect(16, 26, 68, 58, 8), Vertical(26, 84, QColor(0x4e, 0xd6, 0xc1), QColor(0x1a, 0x96, 0x88)));
    for (qreal x : {32.0, 68.0})
        Draw(p, RoundRect(x - 3, 26, 6, 58, 1), QColor(0x8a, 0x55, 0x2e), 1.6);
    Draw(p, Circle({28, 88}, 5), Ink(), 0);
    Draw(p, Circle({72, 88}, 5), Ink(), 0);
    Draw(p, Star({50, 56}, 5, 9, 4), QColor(0xff, 0xd2, 0x3f), 1.6);
}

void Pin(QPainter& p)
{
    QPainterPath pin({50, 94});
    pin.cubicTo(40, 74, 20, 60, 20, 38);
    // Qt measures angles counter-clockwise from the right, so 180 with a sweep of -180 runs over
    // the top from (20, 38) to (80, 38). The start equals the end of the curve before it, so no
    // joining line appears.
    pin.arcTo(20, 8, 60, 60, 180, -180);
    pin.cubicTo(80, 60, 60, 74, 50, 94);
    Draw(p, pin, Radial({50, 38}, 44, QColor(0xff, 0x7a, 0x6a), QColor(0xd0, 0x1a, 0x2a)));
    Draw(p, Circle({50, 38}, 12), Qt::white);
}

void Sun(QPainter& p)
{
    // One ray at the top is turned in 30 degree steps, and 12 of them complete the circle.
    for (int i = 0; i < 12; ++i)
        Draw(p, Turned(Polygon({{45, 14}, {55, 14}, {50, 2}}), {50, 50}, i * 30), QColor(0xff, 0x9a, 0x1a), 1.6);
    Draw(p, Circle({50, 50}, 30), Radial({50, 50}, 34, QColor(0xff, 0xf5, 0x9a), QColor(0xff, 0xb0, 0x1a)));
}

void Mountains(QPainter& p)
{
    // The gradient lies in canvas coordinates, so one brush shades both peaks alike at the same
    // height. The peak at y 34 starts about a fifth of the way down the gradient.
    const QBrush rock(Vertical(20, 86, QColor(0x8c, 0x9e, 0xc8), QColor(0x4a, 0x5a, 0x8a)));
    // The right peak comes first so that the left one overlaps it between x 46 and 68.
    Draw(p, Polygon({{46, 86}, {70, 34}, {96, 86}}), rock);
    Draw(p, Polygon({{4, 86}, {36, 16}, {68, 86}}), rock);
    Draw(p, Polygon({{36, 16}, {46, 38}, {40, 34}, {35, 40}, {30, 34}, {26, 38}}), Qt::white, 1.8);
    Draw(p, Polygon({{70, 34}, {78, 51}, {73, 48}, {68, 52}, {62, 51}}), Qt::white, 1.8);
}

void Island(QPainter& p)
{
    Draw(p, Ellipse({50, 84}, 40, 10), Vertical(74, 94, QColor(0xff, 0xe9, 0xa8), QColor(0xe8, 0xc0, 0x6a)));
    QPainterPath trunk({46, 82});
    trunk.cubicTo(44, 64, 50, 50, 58, 40);
    trunk.lineTo(64, 42);
    trunk.cubicTo(56, 54, 54, 66, 56, 82);
    trunk.closeSubpath();
    Draw(p, trunk, QColor(0xb0, 0x74, 0x3a));
    const QPointF crown(61, 40);
    const QBrush leaf(Vertical(14, 60, QColor(0x8b, 0xe8, 0x6e), QColor(0x2f, 0x9e, 0x44)));
    // Each leaf's centre is 17 right of the crown and its half-length is 17, so its inner end
    // stays on the crown at every angle. Only the path is turned, not the painter, so the leaf
    // gradient stays vertical.
    for (qreal angle : {-160.0, -115.0, -65.0, -20.0, 25.0})
        Draw(p, Turned(Ellipse(crown + QPointF(17, 0), 17, 6), crown, angle), leaf);
    Draw(p, Circle(crown + QPointF(-3, 5), 4), QColor(0x8a, 0x55, 0x2e), 1.6);
}

void Balloon(QPainter& p)
{
    const QColor rope(0x8a, 0x55, 0x2e);
    // The ropes go first: the balloon then covers their upper ends and the basket their lower
    // ones.
    Line(p, Polyline({{32, 56}, {42, 80}}), rope, 2);
    Line(p, Polyline({{68, 56}, {58, 80}}), rope, 2);
    QPainterPath balloon({50, 70});
    balloon.cubicTo(30, 58, 16, 46, 16, 32);
    balloon.arcTo(16, 2, 68, 60, 180, -180);
    balloon.cubicTo(84, 46, 70, 58, 50, 70);
    Draw(p, balloon, Vertical(2, 70, QColor(0xff, 0x5a, 0x5a), QColor(0xff, 0xa8, 0x3a)));
    Draw(p, Ellipse({50, 36}, 12, 32), QColor(0xff, 0xe0, 0x6a), 1.8);
    Draw(p, RoundRect(40, 78, 20, 14, 3), QColor(0xc8, 0x8a, 0x4a));
}

void Compass(QPainter& p)
{
    Draw(p, Circle({50, 50}, 42), QColor(0xd9, 0xa4, 0x41));
    Draw(p, Circle({50, 50}, 34), QColor(0xff, 0xfb, 0xf0), 2);
    // Even steps give the longer ticks at 0, 90, 180 and 270 degrees, odd ones the shorter ticks
    // between them.
    for (int i = 0; i < 8; ++i)
        Line(p, Turned(Polyline({{50, 18}, {50, i % 2 ? 21.0 : 24.0}}), {50, 50}, i * 45), Ink(), 2);
    Draw(p, Polygon({{50, 22}, {58, 50}, {42, 50}}), QColor(0xe8, 0x1f, 0x2a), 1.8);
    Draw(p, Polygon({{50, 78}, {58, 50}, {42, 50}}), QColor(0xe0, 0xe4, 0xec), 1.8);
    Draw(p, Circle({50, 50}, 4), Ink(), 0);
}

// The position sets the file number: Airplane is 01.png and Compass 08.png. Inserting or moving an
// entry changes which picture each later number gets.
const StickerDraw kTravelDrawings[] = {Airplane, Suitcase, Pin, Sun, Mountains, Island, Balloon, Compass};

} // namespace

// A namespace-level const is internal by default; the extern declaration in StickerSet.h is what
// lets FindSticker link to this one.
const StickerFolder kTravel{"travel", kTravelDrawings};

} // namespace stickers
