#include "ShapeArt.h"

#include <cmath>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace shape_art {

#include "ZETextureTableData.inc"

const QColor kGlyph(0xDD, 0xDD, 0xDD), kAccent(0xF2, 0x36, 0x56);
// The background preset window's own pictures (no pop-up shows them): the
// shape of its tiles, large enough for a third of the pane at 1.5 to take
// them smaller, never stretched larger.
constexpr int kPresetW = 240, kPresetH = 135;

QColor FromColorRef(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QImage Blank(int w, int h)
{
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// A pair: the first colour above the diagonal, the second below.
QImage Pair(int a, int b, int w, int h)
{
    QImage picture = Blank(w, h);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(picture.rect(), FromColorRef(a));
    p.setPen(Qt::NoPen);
    p.setBrush(FromColorRef(b));
    p.drawPolygon(QPolygonF({QPointF(w, 0), QPointF(w, h), QPointF(0, h)}));
    return picture;
}

// Duotone: the picture's light in the first colour, its shadows in the
// second. Drawn in units of a 30-pixel-high picture, so a larger picture
// holds the same drawing in finer detail.
QImage Duotone(int variant, int a, int b, int w, int h)
{
    QImage picture = Blank(w, h);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(picture.rect(), FromColorRef(a));
    p.setPen(Qt::NoPen);
    p.setBrush(FromColorRef(b));
    const double u = h / 30.0, phase = variant * 0.7;
    for (int k = 0; k < 4; ++k) {
        const double x = w * (0.15 + 0.23 * k) + 4 * u * std::sin(phase + k);
        const double y = h * (0.35 + 0.3 * std::sin(phase * 1.3 + k));
        p.drawEllipse(QPointF(x, y), (5 + (variant + k) % 4) * u, (4 + (variant * 3 + k) % 5) * u);
    }
    return picture;
}

// Marble: veins of the second colour over the first (units as Duotone's).
QImage Marble(int a, int b, int veins, int w, int h)
{
    QImage picture = Blank(w, h);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(picture.rect(), FromColorRef(a));
    const double u = h / 30.0;
    p.setPen(QPen(FromColorRef(b), 1.4 * u));
    for (int k = 0; k < veins; ++k) {
        QPainterPath vein(QPointF(0, h * (k + 0.5) / veins));
        for (double x = 2 * u; x <= w + 2 * u; x += 2 * u)
            vein.lineTo(x, h * (k + 0.5) / veins + 3 * u * std::sin(x / u * 0.3 + k * 1.7));
        p.drawPath(vein);
    }
    return picture;
}

// The progress circle's types: a ring, a ring of dashes, a filled pie.
QImage ProgressType(int type)
{
    QImage picture = Blank(30, 30);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(6, 6, 18, 18);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 3));
    p.drawEllipse(ring);
    QPen pen(kAccent, 3, type == 2 ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    if (type == 3) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawPie(ring, 90 * 16, -250 * 16);
    } else {
        p.drawArc(ring, 90 * 16, -250 * 16);
    }
    return picture;
}

// The rectangle's stroke types: drawn at once, then drawn along, from the
// corner, from the middle.
QImage Stroke(int type)
{
    QImage picture = Blank(38, 30);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(7, 6, 24, 18);
    p.setPen(QPen(type == 1 ? kGlyph : QColor(0x66, 0x66, 0x66), 2));
    p.drawRect(box);
    if (type == 1)
        return picture;
    p.setPen(QPen(kAccent, 2.4, Qt::SolidLine, Qt::RoundCap));
    if (type == 2) {
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topRight(), QPointF(box.right(), box.center().y()));
    } else if (type == 3) {
        p.drawLine(box.topLeft(), QPointF(box.center().x(), box.top()));
        p.drawLine(box.bottomRight(), QPointF(box.center().x(), box.bottom()));
    } else {
        p.drawLine(QPointF(box.center().x() - 6, box.top()), QPointF(box.center().x() + 6, box.top()));
        p.drawLine(QPointF(box.center().x() - 6, box.bottom()), QPointF(box.center().x() + 6, box.bottom()));
    }
    return picture;
}

// A flare: a glow with rays (first row) or rings and a streak (second).
QImage Flare(int item, bool second)
{
    QImage picture = Blank(38, 30);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(picture.rect(), QColor(0x11, 0x11, 0x11));
    const QPointF c(19, 15);
    QRadialGradient glow(c, 11);
    glow.setColorAt(0, QColor(0xFF, 0xF4, 0xD0));
    glow.setColorAt(1, QColor(0xFF, 0x90, 0x30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 11, 11);
    p.setPen(QPen(QColor(0xFF, 0xE0, 0xA0, 180), 1));
    if (!second) {
        for (int k = 0; k < 2 + 2 * item; ++k) {
            const double a = M_PI * k / (1 + item);
            p.drawLine(c - QPointF(16 * std::cos(a), 13 * std::sin(a)), c + QPointF(16 * std::cos(a), 13 * std::sin(a)));
        }
    } else {
        p.setBrush(Qt::NoBrush);
        for (int k = 1; k <= item; ++k)
            p.drawEllipse(c + QPointF(3 * k, 2 * k), 2 + k, 2 + k);
        p.drawLine(QPointF(2, 15), QPointF(36, 15));
    }
    return picture;
}

} // namespace shape_art

std::vector<std::pair<int, std::function<QImage()>>> ShapeArt()
{
    using namespace shape_art;
    std::vector<std::pair<int, std::function<QImage()>>> art;
    for (int i = 0; i < 35; ++i)
        art.push_back({1960 + i, [i] { return Pair(kPairs[i][0], kPairs[i][1], 30, 30); }});
    for (int i = 0; i < 30; ++i)
        art.push_back({2209 + i, [i] { return Duotone(i + 1, kDuotone[i][0], kDuotone[i][1], kPresetW, kPresetH); }});
    for (int i = 0; i < 5; ++i)
        art.push_back({2314 + i, [i] { return Marble(kMarble[i][0], kMarble[i][1], 2 + i, kPresetW, kPresetH); }});
    for (int type = 1; type <= 3; ++type)
        art.push_back({2087 + type, [type] { return ProgressType(type); }});
    for (int type = 1; type <= 4; ++type)
        art.push_back({1941 + type, [type] { return Stroke(type); }});
    for (int item = 1; item <= 5; ++item)
        art.push_back({2395 + item, [item] { return Flare(item, false); }});
    for (int item = 1; item <= 6; ++item)
        art.push_back({2400 + item, [item] { return Flare(item, true); }});
    return art;
}
