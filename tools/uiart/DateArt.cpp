/*
 * Pairs picture ids with closures that paint the date controls' and swatches' pictures on demand.
 * DateArt only fills the table; each call of a closure runs one of the four painters, which starts
 * from a new transparent image and draws in the colour the closure holds. The closures share no
 * state and refer to no locals, so they may run in any order, and repeatedly.
 */
#include "DateArt.h"

#include <QPainter>
#include <QPainterPath>

#include "ArtCanvas.h"

namespace date_art {

// A month chevron pointing left or right.
QImage Chevron(bool right, QColor colour)
{
    QImage picture = Blank(16, 16);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The left chevron mirrors the right one about the middle at x 8: tip 10.5 becomes 5.5 and
    // back 6 becomes 10.
    const double tip = right ? 10.5 : 5.5, back = right ? 6.0 : 10.0;
    painter.drawPolyline(QPolygonF({QPointF(back, 3.5), QPointF(tip, 8.0), QPointF(back, 12.5)}));
    return picture;
}

// A desk calendar: a rounded page with two rings, a header bar and a 3 x 2
// grid of day dots.
QImage CalendarIcon(QColor colour)
{
    QImage picture = Blank(20, 20);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(3.5, 4.5, 13, 12), 2, 2);
    // fillRect ignores the current pen and brush, so the header bar gets no outline of its own.
    painter.fillRect(QRectF(3.5, 4.5, 13, 3.5), colour);
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(7, 2.8), QPointF(7, 6));
    painter.drawLine(QPointF(13, 2.8), QPointF(13, 6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The dots start at x 6, 9.2 and 12.4 and at y 10 and 13, which keeps them below the header's
    // end at y 8 and inside the page.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            painter.drawRect(QRectF(6 + column * 3.2, 10 + row * 3, 1.8, 1.8));
    return picture;
}

// The swatch highlight: a rounded ring 2 wide inside the 45 x 45 frame.
QImage Ring(QColor colour)
{
    QImage picture = Blank(45, 45);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2.0));
    painter.setBrush(Qt::NoBrush);
    // The pen straddles the path, one unit to each side, so an inset of 1 makes the ring's outer
    // edge meet the picture's edge without being clipped.
    painter.drawRoundedRect(QRectF(1, 1, 43, 43), 6, 6);
    return picture;
}

// The delete corner: a cross on a dark disc.
QImage Cross(QColor colour)
{
    QImage picture = Blank(12, 12);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x10, 0x10, 0x10, 0xE0));
    // The disc goes under the cross and is about 88 % opaque, so a little of the swatch shows
    // through.
    painter.drawEllipse(QRectF(0, 0, 12, 12));
    painter.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(3.8, 3.8), QPointF(8.2, 8.2));
    painter.drawLine(QPointF(8.2, 3.8), QPointF(3.8, 8.2));
    return picture;
}

} // namespace date_art

std::vector<std::pair<int, std::function<QImage()>>> DateArt()
{
    using namespace date_art;
    const QColor normal(0xBB, 0xBB, 0xBB), bright(Qt::white), dim(0x44, 0x44, 0x44), mid(0x88, 0x88, 0x88),
        accent(0xF2, 0x36, 0x56);
    std::vector<std::pair<int, std::function<QImage()>>> art;
    const QColor chevrons[] = {normal, bright, dim, mid};
    for (int i = 0; i < 4; ++i) {
        // The init-capture copies the colour, as the array ends with this function. Index 2 gives
        // the dim pair: 4122 points left and 4126 right.
        art.push_back({4120 + i, [c = chevrons[i]] { return Chevron(false, c); }});
        art.push_back({4124 + i, [c = chevrons[i]] { return Chevron(true, c); }});
    }
    // The order here is normal, hot, disabled, pressed, so it differs from the chevrons' in its
    // last entry: the accent colour instead of mid grey.
    const QColor icons[] = {QColor(0xAA, 0xAA, 0xAA), bright, dim, accent};
    for (int i = 0; i < 4; ++i)
        art.push_back({4128 + i, [c = icons[i]] { return CalendarIcon(c); }});
    art.push_back({3732, [=] { return Ring(QColor(0xC2, 0x2B, 0x45)); }});
    art.push_back({3733, [=] { return Ring(accent); }});
    art.push_back({3730, [=] { return Cross(QColor(0xAA, 0xAA, 0xAA)); }});
    art.push_back({3731, [=] { return Cross(Qt::white); }});
    return art;
}
