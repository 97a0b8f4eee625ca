/*
 * Paints the portraits and the state-coloured icons of the voice window with plain QPainter
 * shapes. VoiceArt() returns ids paired with closures, and main.cpp runs each one later and saves
 * the result as a PNG named by its id. Every picture state is a separate id, so the tables and
 * loops in VoiceArt() decide which colour belongs to which id, while the drawing functions know
 * only shape and colour.
 */
#include "VoiceArt.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "ArtCanvas.h"

namespace voice_art {

using Art = std::vector<std::pair<int, std::function<QImage()>>>;

const QColor kNormal(0xAA, 0xAA, 0xAA), kHot(0xFF, 0xFF, 0xFF), kAccent(0x8C, 0x74, 0xFF), kPressed(0x77, 0x77, 0x77),
    kDisabled(0x44, 0x44, 0x44);

// A head and shoulders on a tinted disc: the group's age sets the tint and
// the size, the sex the hair.
QImage Portrait(bool male, int band)
{
    const int side = 120;
    QImage picture = Blank(side, side);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Band runs from 0 to 6, and each step shifts the hue by 6, raises the saturation by 8 and
    // lowers the value by 6. For a man that goes from (220, 70, 120) to (184, 118, 84), within the
    // ranges fromHsv accepts.
    const QColor back = QColor::fromHsv(male ? 220 - band * 6 : 330 - band * 6, 70 + band * 8, 120 - band * 6);
    p.fillRect(picture.rect(), back);
    // Only band 0 changes the proportions: the head radius drops from 22 to about 18 and its
    // centre sits 6 pixels lower.
    const double child = band == 0 ? 0.82 : 1.0;
    const double cx = side / 2.0, head = 22 * child;
    const double headY = band == 0 ? 56 : 50;
    const QColor skin(0xE8, 0xC4, 0xA8), cloth = QColor::fromHsv(male ? 210 : 350, 90, 170 - band * 10);
    // Shoulders.
    QPainterPath body;
    // The ellipse is centred 10 pixels below the picture, so only its upper part shows, starting
    // at y 80 for an adult and 89 for band 0.
    body.addEllipse(QPointF(cx, side + 10), 44 * child, 50 * child);
    p.fillPath(body, cloth);
    // Hair behind the head (long for women), then the head.
    const QColor hair = band >= 5 ? QColor(0xD8, 0xD8, 0xD8) : band == 4 ? QColor(0x8A, 0x7A, 0x6A)
                                                                        : QColor(0x3A, 0x2A, 0x22);
    // Painted after the shoulders and before the head, so the face covers its middle. On an adult
    // it reaches down to about y 85, over the top of the shoulders.
    if (!male) {
        QPainterPath longHair;
        longHair.addRoundedRect(QRectF(cx - head * 1.2, headY - head, head * 2.4, head * 2.6), head, head);
        p.fillPath(longHair, hair);
    }
    p.setBrush(skin);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(cx, headY), head, head * 1.1);
    // A crescent between two curves that share their end points: the outer one peaks 1.15 head
    // radii above the centre, just past the top of the head, and the inner one 0.55 above it,
    // leaving the face clear.
    QPainterPath top;
    top.moveTo(cx - head, headY - head * 0.1);
    top.cubicTo(cx - head, headY - head * 1.5, cx + head, headY - head * 1.5, cx + head, headY - head * 0.1);
    top.cubicTo(cx + head * 0.5, headY - head * 0.7, cx - head * 0.5, headY - head * 0.7, cx - head, headY - head * 0.1);
    p.fillPath(top, hair);
    return picture;
}

QPainterPath StarPath(double s)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Even points are the tips and odd ones the notches. At s = 32 the radii are 14.4 and
        // about 6.
        const double r = (i % 2 ? 0.42 : 1.0) * s * 0.45;
        const double a = -M_PI / 2 + i * M_PI / 5;
        // The first angle points straight up because y grows downwards. The lower tips reach only
        // about 0.81 of the radius below the centre, so the 0.04 s shift balances the star: at 32
        // it spans y 2.9 to 28.9.
        const QPointF point(s / 2 + r * std::cos(a), s / 2 + 0.04 * s + r * std::sin(a));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}

QImage Star(bool filled, QColor colour)
{
    const int side = 32;
    QImage picture = Blank(side, side);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is stroked for both looks, so the hollow and filled stars have the same
    // silhouette.
    p.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(filled ? QBrush(colour) : Qt::NoBrush);
    p.drawPath(StarPath(side));
    return picture;
}

// A speaker with two waves (the sample preview).
QImage Speaker(QColor colour)
{
    const int side = 32;
    QImage picture = Blank(side, side);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath cone;
    cone.moveTo(4, 12);
    cone.lineTo(10, 12);
    cone.lineTo(17, 5);
    cone.lineTo(17, 27);
    cone.lineTo(10, 20);
    cone.lineTo(4, 20);
    cone.closeSubpath();
    p.fillPath(cone, colour);
    p.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree from three o'clock, so both waves run from
    // -60 to +60 degrees and bulge away from the cone.
    p.drawArc(QRectF(14, 10, 8, 12), -60 * 16, 120 * 16);
    p.drawArc(QRectF(14, 5, 15, 22), -60 * 16, 120 * 16);
    return picture;
}

QImage PlayOrStop(bool play, QColor colour)
{
    const int side = 32;
    QImage picture = Blank(side, side);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    if (play) {
        QPainterPath triangle;
        triangle.moveTo(10, 6);
        triangle.lineTo(26, 16);
        triangle.lineTo(10, 26);
        triangle.closeSubpath();
        p.fillPath(triangle, colour);
    } else {
        QPainterPath square;
        square.addRoundedRect(QRectF(8, 8, 16, 16), 2, 2);
        p.fillPath(square, colour);
    }
    return picture;
}

} // namespace voice_art

std::vector<std::pair<int, std::function<QImage()>>> VoiceArt()
{
    using namespace voice_art;
    Art art;
    for (int band = 0; band < 7; ++band) {
        // The two id ranges are seven apart, one per band, so an eighth band would make 4408
        // appear twice.
        art.push_back({4401 + band, [band] { return Portrait(true, band); }});
        art.push_back({4408 + band, [band] { return Portrait(false, band); }});
    }
    // Stars: off normal, off hot, two off looks kept for the kit's states;
    // on normal, on hot and the same two.
    const std::pair<int, std::pair<bool, QColor>> stars[] = {
        {4419, {false, kNormal}}, {4420, {false, kHot}},    {4421, {false, kPressed}}, {4422, {false, kDisabled}},
        {4423, {true, kAccent}},  {4424, {true, kHot}},     {4425, {true, kPressed}},  {4426, {true, kDisabled}}};
    for (const auto& [id, look] : stars) {
        // Plain copies, because C++17 does not let a lambda capture a structured binding, and the
        // closure outlives the local table.
        const bool filled = look.first;
        const QColor colour = look.second;
        art.push_back({id, [filled, colour] { return Star(filled, colour); }});
    }
    // The preview icon: normal, hot, pressed, disabled.
    const std::pair<int, QColor> previews[] = {{4431, kNormal}, {4432, kHot}, {4433, kPressed}, {4434, kDisabled}};
    for (const auto& [id, colour] : previews) {
        const QColor c = colour;
        art.push_back({id, [c] { return Speaker(c); }});
    }
    // Play and stop: normal, hot, disabled, pressed (the button's order).
    const QColor looks[] = {kNormal, kHot, kDisabled, kPressed};
    for (int i = 0; i < 4; ++i) {
        // The position in looks fixes the id: i = 2 gives the disabled pictures 4429 and 4437, i =
        // 3 the pressed ones 4430 and 4438. Reordering looks would swap states without any error.
        const QColor c = looks[i];
        art.push_back({4427 + i, [c] { return PlayOrStop(true, c); }});
        art.push_back({4435 + i, [c] { return PlayOrStop(false, c); }});
    }
    return art;
}
