// emoji/: ten faces on one round yellow head, each with its own expression.
#include <tuple>

#include <QPainter>

#include "StickerPaint.h"
#include "StickerSet.h"

namespace stickers {

namespace {

// The eyes lie 13 to either side of x = 50, the centre of the head; nearly every face places its
// features by these two points.
const QPointF kLeftEye(37, 45);
const QPointF kRightEye(63, 45);

// Must be the first call of a face, since the filled circle would cover anything painted earlier.
// The defaults give the usual yellow; Sad and Angry pass their own colours.
void Head(QPainter& p, const QColor& light = QColor(0xff, 0xe0, 0x6a), const QColor& dark = QColor(0xf5, 0xa6, 0x23))
{
    Draw(p, Circle({50, 52}, 40), Radial({50, 52}, 48, light, dark));
}

void DotEyes(QPainter& p)
{
    Draw(p, Ellipse(kLeftEye, 4.5, 6), Ink(), 0);
    Draw(p, Ellipse(kRightEye, 4.5, 6), Ink(), 0);
}

// An eye shut as an arc: bulging up for a happy face, down for sleep.
QPainterPath ShutEye(QPointF centre, qreal bulge)
{
    // The control point lies bulge away from the line between the ends, and a quadratic curve
    // reaches only half of that. Since y grows downwards, -9 lifts the middle by 4.5.
    QPainterPath path(centre + QPointF(-7, 0));
    path.quadTo(centre + QPointF(0, bulge), centre + QPointF(7, 0));
    return path;
}

// The middle of the curve moves by half of depth: Smile(33, 67, 62, 16) dips to y = 70. A negative
// depth arches upwards, which serves for frowns, eyebrows and the bridge of the glasses.
QPainterPath Smile(qreal left, qreal right, qreal y, qreal depth)
{
    QPainterPath path({left, y});
    path.quadTo((left + right) / 2, y + depth, right, y);
    return path;
}

void Cheeks(QPainter& p)
{
    // The fourth colour value is alpha, so the head's shading shows through the cheeks.
    Draw(p, Ellipse({28, 60}, 6, 3.5), QColor(0xff, 0x70, 0x8a, 0x90), 0);
    Draw(p, Ellipse({72, 60}, 6, 3.5), QColor(0xff, 0x70, 0x8a, 0x90), 0);
}

void Smiling(QPainter& p)
{
    Head(p);
    DotEyes(p);
    Cheeks(p);
    Line(p, Smile(33, 67, 62, 16), Ink(), 3.2);
}

void Grinning(QPainter& p)
{
    Head(p);
    Line(p, ShutEye(kLeftEye, -9), Ink(), 3.2);
    Line(p, ShutEye(kRightEye, -9), Ink(), 3.2);
    QPainterPath mouth({28, 58});
    mouth.lineTo(72, 58);
    mouth.quadTo(70, 84, 50, 84);
    mouth.quadTo(30, 84, 28, 58);
    // The mouth goes down first; the pink ellipse and the white strip are then laid inside it
    // without outlines.
    Draw(p, mouth, QColor(0x8c, 0x1c, 0x2c));
    Draw(p, Ellipse({50, 78}, 11, 5), QColor(0xff, 0x6f, 0x80), 0);
    Draw(p, RoundRect(31, 58, 38, 7, 2), Qt::white, 0);
}

void Winking(QPainter& p)
{
    Head(p);
    Draw(p, Ellipse(kLeftEye, 4.5, 6), Ink(), 0);
    Line(p, ShutEye(kRightEye, -6), Ink(), 3.2);
    Draw(p, RoundRect(52, 64, 12, 14, 6), QColor(0xff, 0x5c, 0x77));
    // Drawn after the tongue so that the line of the mouth crosses over its upper part.
    Line(p, Smile(32, 68, 62, 10), Ink(), 3.2);
}

void Sad(QPainter& p)
{
    Head(p, QColor(0xff, 0xe8, 0x9a), QColor(0xe0, 0xb0, 0x40));
    DotEyes(p);
    Line(p, Smile(36, 64, 74, -12), Ink(), 3.2);
    QPainterPath tear({66, 52});
    // Two curves leave and rejoin the point at (66, 52), meeting at (66, 66), which gives a sharp
    // top and a round bottom.
    tear.quadTo(60, 64, 66, 66);
    tear.quadTo(72, 64, 66, 52);
    Draw(p, tear, QColor(0x5a, 0xb4, 0xff), 1.6);
}

void Surprised(QPainter& p)
{
    Head(p);
    for (const QPointF& eye : {kLeftEye, kRightEye}) {
        Draw(p, Circle(eye, 8), Qt::white, 2);
        // The pupil sits 1 below the centre of the white.
        Draw(p, Circle(eye + QPointF(0, 1), 4), Ink(), 0);
    }
    Line(p, Smile(29, 43, 32, -5), Ink(), 2.6);
    Line(p, Smile(57, 71, 32, -5), Ink(), 2.6);
    Draw(p, Ellipse({50, 70}, 8, 10), QColor(0x6b, 0x1a, 0x25));
}

void HeartEyes(QPainter& p)
{
    Head(p);
    Draw(p, Heart(kLeftEye, 20), QColor(0xff, 0x2e, 0x55), 1.8);
    Draw(p, Heart(kRightEye, 20), QColor(0xff, 0x2e, 0x55), 1.8);
    QPainterPath mouth({32, 62});
    mouth.quadTo(50, 86, 68, 62);
    // Adds the straight upper edge from (68, 62) back to (32, 62), so that the outline runs all
    // the way round.
    mouth.closeSubpath();
    Draw(p, mouth, QColor(0x8c, 0x1c, 0x2c));
}

void Cool(QPainter& p)
{
    Head(p);
    // One brush serves both lenses because the gradient varies only with y, and both span the same
    // 38 to 54.
    const QBrush lens(Vertical(38, 54, QColor(0x40, 0x40, 0x58), QColor(0x10, 0x10, 0x18)));
    Draw(p, RoundRect(22, 38, 24, 16, 6), lens);
    Draw(p, RoundRect(54, 38, 24, 16, 6), lens);
    Line(p, Smile(44, 56, 42, -3), Ink(), 3);
    Draw(p, Polygon({{26, 41}, {32, 41}, {27, 49}}), QColor(255, 255, 255, 0xb0), 0);
    Line(p, Smile(40, 66, 68, 6), Ink(), 3.2);
}

void Angry(QPainter& p)
{
    Head(p, QColor(0xff, 0x9a, 0x6a), QColor(0xe0, 0x35, 0x2a));
    DotEyes(p);
    // The brows drop from y = 32 at the outer ends to 39 at the inner ones, which makes the scowl.
    Line(p, Polyline({{26, 32}, {44, 39}}), Ink(), 4);
    Line(p, Polyline({{74, 32}, {56, 39}}), Ink(), 4);
    Line(p, Smile(36, 64, 74, -10), Ink(), 3.4);
}

void Sleepy(QPainter& p)
{
    Head(p);
    Line(p, ShutEye(kLeftEye, 7), Ink(), 3.2);
    Line(p, ShutEye(kRightEye, 7), Ink(), 3.2);
    Draw(p, Ellipse({50, 70}, 5, 4), QColor(0x6b, 0x1a, 0x25));
    // Two sleeping Zs rising to the right.
    const QColor blue(0x4a, 0x7d, 0xff);
    // Each tuple is the left, top and size of one Z; the second is smaller, further right and
    // higher. The literals need their decimal points: both tuples must have the same type for the
    // list to be deduced.
    for (const auto& [x, y, s] : {std::tuple{72.0, 14.0, 12.0}, std::tuple{86.0, 4.0, 8.0}}) {
        Line(p, Polyline({{x, y}, {x + s, y}, {x, y + s}, {x + s, y + s}}), blue, 3);
    }
}

void Kissing(QPainter& p)
{
    Head(p);
    Line(p, ShutEye(kLeftEye, -6), Ink(), 3.2);
    Draw(p, Ellipse(kRightEye, 4.5, 6), Ink(), 0);
    Cheeks(p);
    // Turned a quarter about its own centre, so the heart lies on its side as the mouth.
    Draw(p, Turned(Heart({50, 70}, 14), {50, 70}, 90), QColor(0xe8, 0x1f, 0x4a), 1.6);
    Draw(p, Heart({82, 22}, 18), QColor(0xff, 0x3d, 0x6e), 1.8);
}

const StickerDraw kEmojiDrawings[] = {Smiling, Grinning, Winking, Sad,  Surprised,
                                 HeartEyes, Cool,    Angry,   Sleepy, Kissing};

} // namespace

const StickerFolder kEmoji{"emoji", kEmojiDrawings};

} // namespace stickers
