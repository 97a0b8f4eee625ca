// kpop/: ten things of a pop concert.
#include <QPainter>

#include "StickerPaint.h"
#include "StickerSet.h"

namespace stickers {

namespace {

const QColor kGold(0xff, 0xd2, 0x3f);
const QColor kPink(0xff, 0x4d, 0x9a);
const QColor kViolet(0x8a, 0x5a, 0xff);

void Microphone(QPainter& p)
{
    // Painted from the bottom up: the pink collar hides the top of the handle, and the round head
    // then overlaps the collar.
    Draw(p, Polygon({{40, 54}, {60, 54}, {55, 94}, {45, 94}}), Vertical(54, 94, QColor(0x5a, 0x5a, 0x70), QColor(0x1a, 0x1a, 0x28)));
    Draw(p, RoundRect(36, 48, 28, 10, 3), kPink);
    Draw(p, Circle({50, 28}, 22), Radial({50, 28}, 26, QColor(0xf4, 0xf6, 0xfa), QColor(0x9a, 0xa2, 0xb4)));
    // Gives a grid with lines at y = 16, 28, 40 and x = 38, 50, 62. The half-length of 18 keeps
    // the outer lines inside the circle, whose half-chord at 12 from the centre is about 18.3.
    for (qreal d : {-12.0, 0.0, 12.0}) {
        Line(p, Polyline({{32, 28 + d}, {68, 28 + d}}), QColor(0x6c, 0x72, 0x84), 1.4);
        Line(p, Polyline({{50 + d, 10}, {50 + d, 46}}), QColor(0x6c, 0x72, 0x84), 1.4);
    }
    // Repeats the rim over the ends of the grid lines; with no brush the grid stays visible.
    Draw(p, Circle({50, 28}, 22), Qt::NoBrush);
    // Sound waves either side.
    for (qreal side : {-1.0, 1.0}) {
        // side mirrors the curve about x = 50. On the right it runs from x = 82 out to 86 at
        // mid-height and back.
        QPainterPath wave({50 + side * 32, 16});
        wave.quadTo(50 + side * 40, 28, 50 + side * 32, 40);
        Line(p, wave, kViolet, 3);
    }
}

void LightStick(QPainter& p)
{
    Draw(p, RoundRect(44, 52, 12, 44, 5), Vertical(52, 96, QColor(0xf4, 0xf6, 0xfa), QColor(0x9a, 0xa2, 0xb4)));
    // The fill goes from opaque white in the middle to a translucent violet at the rim, so
    // whatever lies behind the globe shows through its edge.
    Draw(p, Circle({50, 30}, 28), Radial({50, 30}, 30, QColor(255, 255, 255, 0xff), QColor(0xc8, 0xa8, 0xff, 0x90)), 1.8);
    Draw(p, Star({50, 31}, 5, 18, 8), Radial({50, 31}, 18, Qt::white, kViolet), 1.8);
}

void SparklingHeart(QPainter& p)
{
    Draw(p, Heart({48, 56}, 76), Radial({48, 50}, 44, QColor(0xff, 0x9e, 0xc4), QColor(0xe8, 0x1f, 0x6a)));
    Draw(p, Ellipse({30, 38}, 6, 9), QColor(255, 255, 255, 0xb0), 0);
    Draw(p, Star({86, 16}, 4, 12, 3), kGold, 1.6);
    Draw(p, Star({14, 84}, 4, 9, 2.5), kGold, 1.4);
}

void StarBadge(QPainter& p)
{
    // The two ribbon tails meet at (50, 64) and are painted first, because the badge, reaching
    // down to y = 78, has to cover their upper ends.
    Draw(p, Polygon({{34, 58}, {24, 94}, {36, 88}, {44, 98}, {50, 64}}), QColor(0x3d, 0x8b, 0xff));
    Draw(p, Polygon({{66, 58}, {76, 94}, {64, 88}, {56, 98}, {50, 64}}), QColor(0x3d, 0x8b, 0xff));
    Draw(p, Circle({50, 42}, 36), Radial({50, 42}, 40, QColor(0xff, 0xf0, 0x9a), QColor(0xe8, 0xa0, 0x1a)));
    Draw(p, Star({50, 44}, 5, 24, 10), QColor(0xff, 0xfb, 0xe0), 2);
}

void Crown(QPainter& p)
{
    Draw(p, Polygon({{12, 78}, {8, 28}, {32, 52}, {50, 18}, {68, 52}, {92, 28}, {88, 78}}),
         Vertical(18, 78, QColor(0xff, 0xec, 0x7a), QColor(0xe8, 0xa0, 0x1a)));
    // The band starts at y = 74, above the crown's lower edge at 78, and so hides that edge.
    Draw(p, RoundRect(10, 74, 80, 14, 4), QColor(0xf0, 0xb0, 0x2a));
    Draw(p, Circle({50, 60}, 7), QColor(0xe8, 0x1f, 0x4a), 1.8);
    Draw(p, Circle({28, 64}, 5), QColor(0x3d, 0x8b, 0xff), 1.6);
    Draw(p, Circle({72, 64}, 5), QColor(0x2f, 0xc0, 0x6a), 1.6);
    // These points repeat the three peaks of the polygon above; a change to one needs the same
    // change to the other.
    for (const QPointF& tip : {QPointF(8, 28), QPointF(50, 18), QPointF(92, 28)})
        Draw(p, Circle(tip, 4.5), Qt::white, 1.6);
}

void Headphones(QPainter& p)
{
    QPainterPath band;
    // Starts at the left end (16, 49) and sweeps clockwise over the top to (84, 49). arcMoveTo
    // keeps a stray line from the origin out of the path.
    band.arcMoveTo(16, 14, 68, 70, 180);
    band.arcTo(16, 14, 68, 70, 180, -180);
    // Two strokes of one path make the outline: 12 of ink under 7 of pink leaves 2.5 showing on
    // each side.
    p.setPen(QPen(Ink(), 12, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(band);
    p.setPen(QPen(kPink, 7, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(band);
    // The cups start at y = 46, just above the band's flat ends at 49, and are painted later so
    // that they cover them.
    for (qreal x : {10.0, 72.0})
        Draw(p, RoundRect(x, 46, 18, 36, 8), Vertical(46, 82, QColor(0xff, 0x9e, 0xc4), QColor(0xd6, 0x2a, 0x77)));
}

void SpeechBubble(QPainter& p)
{
    QPainterPath bubble;
    bubble.addRoundedRect(8, 12, 84, 60, 22, 22);
    bubble.addPolygon(QPolygonF({{26, 66}, {20, 92}, {46, 70}}));
    // The tail overlaps the bubble between y = 66 and 72. simplified() joins the two into one
    // outline; without it the seam would be stroked, and the path's default odd-even rule would
    // leave the overlap unfilled.
    Draw(p, bubble.simplified(), Vertical(12, 92, Qt::white, QColor(0xe4, 0xe8, 0xff)));
    Draw(p, Heart({50, 44}, 36), QColor(0xff, 0x4d, 0x7a), 2);
}

void Ticket(QPainter& p)
{
    QPainterPath ticket;
    ticket.addRoundedRect(6, 26, 88, 48, 6, 6);
    QPainterPath notches;
    // The notches are centred on the top and bottom edges at x = 66, so subtracting them bites out
    // half circles. The perforation uses the same x and has to move with them.
    notches.addEllipse(QPointF(66, 26), 6, 6);
    notches.addEllipse(QPointF(66, 74), 6, 6);
    // Every part is laid out upright and then turned by the same -12 degrees about (50, 50), not
    // about its own centre; that keeps the parts in register.
    Draw(p, Turned(ticket.subtracted(notches), {50, 50}, -12), Vertical(20, 80, QColor(0xc8, 0xa8, 0xff), kViolet));
    QPainterPath perforation;
    // Makes five dashes 3 long with gaps of 4, from y = 35 to 66, clear of both notches.
    for (qreal y = 35; y < 66; y += 7) {
        perforation.moveTo(66, y);
        perforation.lineTo(66, y + 3);
    }
    Line(p, Turned(perforation, {50, 50}, -12), Qt::white, 2.4);
    Draw(p, Turned(Star({34, 50}, 5, 14, 6), {50, 50}, -12), kGold, 1.8);
    Draw(p, Turned(Circle({80, 50}, 5), {50, 50}, -12), kGold, 1.6);
}

void Notes(QPainter& p)
{
    const QColor note(0x3d, 0x8b, 0xff);
    Draw(p, Polygon({{34, 26}, {80, 14}, {80, 26}, {34, 38}}), Ink(), 0);
    Line(p, Polyline({{36, 30}, {36, 72}}), Ink(), 5);
    Line(p, Polyline({{78, 18}, {78, 62}}), Ink(), 5);
    // The heads are painted after the stems to cover their lower ends, and each is tilted about
    // its own centre so it stays in place.
    Draw(p, Turned(Ellipse({27, 74}, 11, 8), {27, 74}, -20), note);
    Draw(p, Turned(Ellipse({69, 64}, 11, 8), {69, 64}, -20), note);
    Draw(p, Star({16, 22}, 4, 10, 2.5), kPink, 1.4);
}

void Record(QPainter& p)
{
    // The colours at 0 and 1 must match, or a hard seam would show where the sweep closes. The
    // lighter stops at 0.25 and 0.75 give two opposite highlights.
    QConicalGradient sheen(50, 50, 45);
    sheen.setColorAt(0, QColor(0x2a, 0x2a, 0x3a));
    sheen.setColorAt(0.25, QColor(0x5a, 0x5a, 0x74));
    sheen.setColorAt(0.5, QColor(0x2a, 0x2a, 0x3a));
    sheen.setColorAt(0.75, QColor(0x5a, 0x5a, 0x74));
    sheen.setColorAt(1, QColor(0x2a, 0x2a, 0x3a));
    Draw(p, Circle({50, 50}, 44), sheen);
    // The grooves lie between the label's radius of 16 and the rim at 44.
    for (qreal r : {36.0, 30.0, 24.0})
        Line(p, Circle({50, 50}, r), QColor(0x7a, 0x7a, 0x94), 0.8);
    Draw(p, Circle({50, 50}, 16), Radial({50, 50}, 18, QColor(0xff, 0x9e, 0xc4), kPink), 1.8);
    Draw(p, Circle({50, 50}, 3), Qt::white, 1.2);
}

const StickerDraw kKpopDrawings[] = {Microphone, LightStick, SparklingHeart, StarBadge, Crown,
                                 Headphones, SpeechBubble, Ticket,       Notes,     Record};

} // namespace

const StickerFolder kKpop{"kpop", kKpopDrawings};

} // namespace stickers
