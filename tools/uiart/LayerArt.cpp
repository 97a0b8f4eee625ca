/*
 * Builds a table that pairs picture ids with functions drawing them: two looping busy animations
 * and a trash can in two shades. LayerArt only fills the table; nothing is painted until an entry
 * is called, and then the function gets its own canvas from Blank and returns it. An entry carries
 * at most its frame number, so frames can be drawn in any order.
 */
#include "LayerArt.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "ArtCanvas.h"

namespace layer_art {

// kRoundFrames is both the number of frames and the number of dashes in the ring, and RoundFrame's
// fixed 30 degree step fits twelve only, so a new count needs a new angle too.
constexpr int kWideFirst = 3345, kWideFrames = 24, kRoundFirst = 3455, kRoundFrames = 12;

// A rounded dark plate with five dots; a bright accent travels along them and
// wraps, one step per frame.
QImage WideFrame(int frame)
{
    QImage picture = Blank(120, 50);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x22, 0x22, 0x22, 230));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 119, 49), 10, 10);
    const double phase = frame * 5.0 / kWideFrames; // 0 .. 5
    for (int i = 0; i < 5; ++i) {
        double distance = std::fabs(phase - i);
        // The dots form a loop, so the shorter way round counts. In frame 23 the phase is about
        // 4.79, which puts dot 0 at 0.21 instead of 4.79 and lights it before the animation
        // restarts.
        distance = std::min(distance, 5.0 - distance);
        const double glow = std::max(0.0, 1.0 - distance);
        const double radius = 4.0 + 2.5 * glow;
        const int level = int(0x55 + (0xFF - 0x55) * glow);
        // The strict comparison keeps two dots from being accented together: in frame 12 the phase
        // is 2.5, dots 2 and 3 both glow at exactly 0.5, and both are drawn grey.
        painter.setBrush(glow > 0.5 ? QColor(0xF2, 0x36, 0x56) : QColor(level, level, level));
        painter.drawEllipse(QPointF(20 + i * 20, 25), radius, radius);
    }
    return picture;
}

// A ring of twelve dashes on a dark disc; the head dash is the accent
// colour and the ones behind it fade, so the ring turns clockwise.
QImage RoundFrame(int head)
{
    QImage picture = Blank(66, 66);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x22, 0x22, 0x22, 230));
    painter.drawEllipse(QRectF(1, 1, 64, 64));
    for (int i = 0; i < kRoundFrames; ++i) {
        // Adding kRoundFrames keeps the remainder from going negative: with head 2, dash 11 gives
        // (2 - 11 + 12) % 12 = 3 steps behind, hence alpha 220 - 75 = 145. From 8 steps on, the
        // floor of 40 applies.
        const int behind = (head - i + kRoundFrames) % kRoundFrames;
        // Taking off 90 degrees puts dash 0 at the top; y grows downwards, so a rising index moves
        // clockwise.
        const double angle = (i * 30.0 - 90.0) * M_PI / 180.0;
        QColor color = behind == 0 ? QColor(0xF2, 0x36, 0x56) : QColor(0xDD, 0xDD, 0xDD);
        color.setAlpha(behind == 0 ? 255 : std::max(40, 220 - behind * 25));
        painter.setPen(QPen(color, 4.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(33 + 14 * std::cos(angle), 33 + 14 * std::sin(angle)),
                         QPointF(33 + 23 * std::cos(angle), 33 + 23 * std::sin(angle)));
    }
    return picture;
}

// A trash can outline: lid with handle, body with three ribs.
QImage Trash(QColor color)
{
    QImage picture = Blank(20, 20);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(3.5, 5.5), QPointF(16.5, 5.5));
    painter.drawPolyline(QPolygonF() << QPointF(7.5, 5.5) << QPointF(8, 3) << QPointF(12, 3) << QPointF(12.5, 5.5));
    QPainterPath body;
    body.moveTo(5, 5.5);
    body.lineTo(6, 17);
    body.lineTo(14, 17);
    body.lineTo(15, 5.5);
    painter.drawPath(body);
    for (double x : {8.0, 10.0, 12.0})
        painter.drawLine(QPointF(x, 8), QPointF(x, 14.5));
    return picture;
}

} // namespace layer_art

std::vector<std::pair<int, std::function<QImage()>>> LayerArt()
{
    using namespace layer_art;
    std::vector<std::pair<int, std::function<QImage()>>> art;
    for (int i = 0; i < kWideFrames; ++i)
        art.push_back({kWideFirst + i, [i] { return WideFrame(i); }});
    for (int i = 0; i < kRoundFrames; ++i)
        art.push_back({kRoundFirst + i, [i] { return RoundFrame(i); }});
    art.push_back({4049, [] { return Trash(QColor(0xAA, 0xAA, 0xAA)); }});
    art.push_back({4050, [] { return Trash(QColor(0xFF, 0xFF, 0xFF)); }});
    return art;
}
