// lifestyle/: eight everyday things.
#include <QPainter>

#include "StickerPaint.h"
#include "StickerSet.h"

namespace stickers {

namespace {

void Coffee(QPainter& p)
{
    Draw(p, Ellipse({48, 84}, 36, 7), QColor(0xf2, 0xf2, 0xf2));
    // The handle is a full, unfilled ring; the cup painted next hides most of its left half.
    Draw(p, Circle({76, 58}, 11), Qt::NoBrush, 6);
    Draw(p, Polygon({{20, 40}, {76, 40}, {70, 82}, {26, 82}}),
         Vertical(40, 82, QColor(0xff, 0xff, 0xff), QColor(0xd9, 0xe4, 0xf2)));
    // The ellipse spans x = 20 to 76, exactly the cup's top edge, so it also forms the rim.
    Draw(p, Ellipse({48, 40}, 28, 6), QColor(0x7a, 0x4a, 0x2a));
    const QColor steam(0xa0, 0xa8, 0xb8);
    for (qreal x : {36.0, 48.0, 60.0}) {
        QPainterPath wave({x, 30});
        // The control points lie on opposite sides of x, which bends the steam into an S.
        wave.cubicTo(x - 6, 24, x + 6, 18, x, 10);
        Line(p, wave, steam, 3);
    }
}

void House(QPainter& p)
{
    Draw(p, RoundRect(22, 46, 56, 42, 2), QColor(0xff, 0xe9, 0xc4));
    // The roof's base at y = 50 lies below the top of the walls at 46, so painting it second hides
    // that edge.
    Draw(p, Polygon({{10, 50}, {50, 14}, {90, 50}}), Vertical(14, 50, QColor(0xff, 0x6b, 0x5a), QColor(0xc8, 0x2a, 0x2a)));
    Draw(p, RoundRect(43, 62, 14, 26, 2), QColor(0x8a, 0x55, 0x2e));
    Draw(p, RoundRect(28, 56, 11, 11, 1), QColor(0x8e, 0xd1, 0xff));
    Draw(p, RoundRect(61, 56, 11, 11, 1), QColor(0x8e, 0xd1, 0xff));
}

void Plant(QPainter& p)
{
    const QBrush leaf(Vertical(10, 60, QColor(0x8b, 0xe8, 0x6e), QColor(0x2f, 0x9e, 0x44)));
    Draw(p, Turned(Ellipse({50, 30}, 9, 22), {50, 52}, 0), leaf);
    // The side leaves are one upright ellipse turned 50 degrees either way about (50, 56), so they
    // mirror each other and fan out from a point inside the pot.
    Draw(p, Turned(Ellipse({50, 30}, 8, 20), {50, 56}, -50), leaf);
    Draw(p, Turned(Ellipse({50, 30}, 8, 20), {50, 56}, 50), leaf);
    Draw(p, Polygon({{28, 58}, {72, 58}, {64, 92}, {36, 92}}), Vertical(58, 92, QColor(0xf0, 0x8a, 0x4b), QColor(0xb8, 0x52, 0x26)));
    // Covers the pot's top edge at y = 58 and therefore follows it.
    Draw(p, RoundRect(24, 54, 52, 9, 3), QColor(0xd8, 0x6b, 0x36));
}

void Gift(QPainter& p)
{
    const QColor ribbon(0xff, 0xd2, 0x3f);
    // Both loops of the bow turn about (50, 28) by opposite angles. They come before the lid,
    // which hides whatever falls below y = 30.
    Draw(p, Turned(Ellipse({40, 22}, 12, 7), {50, 28}, 25), ribbon);
    Draw(p, Turned(Ellipse({60, 22}, 12, 7), {50, 28}, -25), ribbon);
    Draw(p, RoundRect(18, 44, 64, 46, 3), Vertical(44, 90, QColor(0xff, 0x6f, 0xa8), QColor(0xd6, 0x2a, 0x77)));
    Draw(p, RoundRect(14, 30, 72, 16, 3), QColor(0xff, 0x86, 0xb8));
    // Comes last because it crosses both lid and box, from y = 30 to 90, centred on x = 50.
    Draw(p, RoundRect(44, 30, 12, 60, 0), ribbon);
}

void Camera(QPainter& p)
{
    // Painted before the body, which starts at y = 28 and hides the lowest 4 units of this hump.
    Draw(p, RoundRect(34, 20, 22, 12, 3), QColor(0x4a, 0x4a, 0x5c));
    Draw(p, RoundRect(10, 28, 80, 56, 10), Vertical(28, 84, QColor(0x7b, 0x86, 0x9c), QColor(0x3c, 0x44, 0x56)));
    Draw(p, Circle({50, 56}, 20), QColor(0xe8, 0xec, 0xf2));
    Draw(p, Circle({50, 56}, 13), Radial({50, 56}, 15, QColor(0x6c, 0x9e, 0xff), QColor(0x1a, 0x2a, 0x5a)));
    Draw(p, Circle({45, 51}, 3.5), QColor(255, 255, 255, 0xd0), 0);
    Draw(p, RoundRect(72, 34, 10, 7, 2), QColor(0xff, 0xe0, 0x6a), 1.6);
}

void Bulb(QPainter& p)
{
    const QColor glow(0xff, 0xc8, 0x1f);
    // Seven rays from -90 to 90 degrees, with i = 3 pointing straight up. The lower half stays
    // free for the cap.
    for (int i = 0; i < 7; ++i)
        Line(p, Turned(Polyline({{50, 4}, {50, 11}}), {50, 38}, -90 + i * 30), glow, 3.4);
    QPainterPath bulb;
    bulb.addEllipse(QPointF(50, 38), 22, 22);
    bulb.addRect(41, 50, 18, 20);
    // simplified() fuses the round glass and the neck, which overlap from y = 50 to 60, into a
    // single outline without an inner seam.
    Draw(p, bulb.simplified(), Radial({50, 38}, 26, QColor(0xff, 0xfb, 0xd6), QColor(0xff, 0xd8, 0x4a)));
    Draw(p, RoundRect(39, 68, 22, 8, 3), QColor(0xb8, 0xbe, 0xcc));
    Draw(p, RoundRect(41, 76, 18, 7, 3), QColor(0x9a, 0xa0, 0xb0));
    Draw(p, RoundRect(45, 83, 10, 5, 2), QColor(0x6c, 0x72, 0x84));
    Line(p, Polyline({{44, 40}, {47, 50}, {50, 42}, {53, 50}, {56, 40}}), QColor(0xd9, 0x8a, 0x1a), 2);
}

void Book(QPainter& p)
{
    // Both pages share the edge from (50, 30) to (50, 86) as the spine; the cover strip below
    // follows their lower edges.
    Draw(p, Polygon({{8, 26}, {50, 30}, {50, 86}, {8, 80}}), QColor(0xff, 0xfb, 0xf0));
    Draw(p, Polygon({{92, 26}, {50, 30}, {50, 86}, {92, 80}}), QColor(0xf4, 0xee, 0xdc));
    Draw(p, Polygon({{8, 80}, {50, 86}, {92, 80}, {92, 86}, {50, 92}, {8, 86}}), QColor(0x3d, 0x6f, 0xd9));
    const QColor text(0xa0, 0xa8, 0xb8);
    for (int i = 0; i < 5; ++i) {
        const qreal y = 40 + i * 8;
        // The lines drop by 3 towards the spine, roughly following the slope of the page tops, and
        // the right page mirrors the left about x = 50.
        Line(p, Polyline({{15, y}, {43, y + 3}}), text, 2);
        Line(p, Polyline({{57, y + 3}, {85, y}}), text, 2);
    }
}

void Cupcake(QPainter& p)
{
    Draw(p, Polygon({{24, 56}, {76, 56}, {68, 92}, {32, 92}}), Vertical(56, 92, QColor(0x8e, 0xd8, 0xff), QColor(0x3a, 0x9a, 0xe0)));
    for (qreal x : {36.0, 46.0, 56.0, 66.0})
        Line(p, Polyline({{x, 58}, {x - 2, 90}}), QColor(0x2a, 0x7a, 0xc0), 2);
    QPainterPath cream;
    cream.addEllipse(QPointF(50, 52), 32, 10);
    cream.addEllipse(QPointF(50, 40), 24, 10);
    cream.addEllipse(QPointF(50, 30), 14, 8);
    // The three ellipses overlap in turn, so simplified() merges them into one stepped shape with
    // only an outer outline.
    Draw(p, cream.simplified(), Vertical(20, 62, QColor(0xff, 0xe6, 0xf0), QColor(0xff, 0x9e, 0xc4)));
    Draw(p, Circle({52, 16}, 7), Radial({52, 16}, 8, QColor(0xff, 0x6a, 0x6a), QColor(0xc8, 0x10, 0x20)));
    const QColor sprinkles[] = {QColor(0xff, 0xd2, 0x3f), QColor(0x6a, 0xd8, 0x8a), QColor(0x8a, 0x6a, 0xff)};
    const QPointF spots[] = {{34, 48}, {60, 44}, {46, 36}, {66, 52}, {40, 56}};
    // Each sprinkle is a dash 5 long, centred on its spot and turned about it by 0, 40, 80, 120 or
    // 160 degrees. The bound of 5 must match the number of spots, while the three colours repeat
    // through i % 3.
    for (int i = 0; i < 5; ++i)
        Line(p, Turned(Polyline({spots[i] - QPointF(2.5, 0), spots[i] + QPointF(2.5, 0)}), spots[i], i * 40),
             sprinkles[i % 3], 2.4);
}

const StickerDraw kLifestyleDrawings[] = {Coffee, House, Plant, Gift, Camera, Bulb, Book, Cupcake};

} // namespace

const StickerFolder kLifestyle{"lifestyle", kLifestyleDrawings};

} // namespace stickers
