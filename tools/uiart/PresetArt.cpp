#include "PresetArt.h"

#include <cstdint>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace preset_art {

#include "ZEPresetTableData.inc"

const QColor kFace(0x33, 0x33, 0x33), kGlyph(0xDD, 0xDD, 0xDD), kAccent(0xF2, 0x36, 0x56);

// 0x00BBGGRR as a colour.
QColor FromColorRef(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QImage Blank(int w, int h)
{
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// A linear gradient from the top left to the bottom right.
QImage Linear(const std::vector<uint32_t>& colours, int w, int h)
{
    QImage picture = Blank(w, h);
    QPainter p(&picture);
    QLinearGradient fill(0, 0, w, h);
    for (size_t i = 0; i < colours.size(); ++i)
        fill.setColorAt(colours.size() > 1 ? double(i) / double(colours.size() - 1) : 0.0, FromColorRef(colours[i]));
    p.fillRect(picture.rect(), fill);
    return picture;
}

// The centre of a circle item: 1 top left, 2 top right, 3 bottom left,
// 4 bottom right, 5 the middle.
QPointF Centre(int item, int w, int h)
{
    switch (item) {
    case 1: return {0, 0};
    case 2: return {double(w), 0};
    case 3: return {0, double(h)};
    case 4: return {double(w), double(h)};
    default: return {w / 2.0, h / 2.0};
    }
}

// Colour 1 at the centre item, colour 2 outside; the radius and feather in
// the panel's units (a radius of 250 reaches across the picture).
QImage Radial(int item, uint32_t inner, uint32_t outer, int radius, int feather, int w, int h)
{
    QImage picture = Blank(w, h);
    QPainter p(&picture);
    const double r = std::max(2.0, w * (radius + feather / 2.0) / 250.0);
    QRadialGradient fill(Centre(item, w, h), r);
    fill.setColorAt(0.0, FromColorRef(inner));
    fill.setColorAt(std::clamp(double(radius) / (radius + feather / 2.0 + 1), 0.05, 0.95), FromColorRef(inner));
    fill.setColorAt(1.0, FromColorRef(outer));
    p.fillRect(picture.rect(), fill);
    return picture;
}

// Three coloured points as the three-point radial background lays them out.
QImage ThreePoints(uint32_t a, uint32_t b, uint32_t c, int w, int h)
{
    QImage picture = Blank(w, h);
    QPainter p(&picture);
    p.fillRect(picture.rect(), FromColorRef(c));
    const struct {
        QPointF at;
        uint32_t colour;
    } points[] = {{{w * 0.5, double(h)}, a}, {{double(w), h * 0.5}, b}, {{0, 0}, c}};
    for (const auto& point : points) {
        QRadialGradient fill(point.at, w * 0.7);
        QColor solid = FromColorRef(point.colour), clear = solid;
        clear.setAlpha(0);
        fill.setColorAt(0.0, solid);
        fill.setColorAt(1.0, clear);
        p.fillRect(picture.rect(), fill);
    }
    return picture;
}

// Diagonal stripes of the pattern pair.
QImage Stripes(uint32_t a, uint32_t b, int w, int h)
{
    QImage picture = Blank(w, h);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(picture.rect(), FromColorRef(b));
    p.setPen(QPen(FromColorRef(a), 4.0));
    for (int x = -h; x < w + h; x += 8)
        p.drawLine(QPointF(x, h), QPointF(x + h, 0));
    return picture;
}

// A pop-up item: a dark face with a glyph.
QImage Face(int w, int h, const std::function<void(QPainter&)>& glyph)
{
    QImage picture = Blank(w, h);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kFace);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
    glyph(p);
    return picture;
}

// An arrow across the item at angle degrees (0 to the right, 90 up).
QImage Direction(double angle, int w, int h)
{
    return Face(w, h, [=](QPainter& p) {
        p.translate(w / 2.0, h / 2.0);
        p.rotate(-angle);
        p.setPen(QPen(kGlyph, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-9, 0), QPointF(8, 0));
        QPainterPath head;
        head.moveTo(10, 0);
        head.lineTo(4, -4.5);
        head.lineTo(4, 4.5);
        head.closeSubpath();
        p.fillPath(head, kGlyph);
    });
}

// A frame with a dot where the circle's centre sits.
QImage CentreItem(int item, int w, int h)
{
    return Face(w, h, [=](QPainter& p) {
        const QRectF frame(w / 2.0 - 12, h / 2.0 - 8, 24, 16);
        p.setPen(QPen(kGlyph, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(frame);
        const QPointF at = frame.topLeft() + Centre(item, int(frame.width()), int(frame.height()));
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(at, 3.5, 3.5);
    });
}

// The rainbow's direction types: right, down, diagonal, from the centre.
QImage RainbowType(int item, int w, int h)
{
    if (item == 4)
        return Face(w, h, [=](QPainter& p) {
            p.setPen(QPen(kGlyph, 1.5));
            p.setBrush(Qt::NoBrush);
            for (double r : {3.0, 7.0, 11.0})
                p.drawEllipse(QPointF(w / 2.0, h / 2.0), r, r);
        });
    return Direction(item == 1 ? 0.0 : item == 2 ? -90.0 : -45.0, w, h);
}

// Around the centre: a ring's arc ending in an arrow head, clockwise.
QImage Around(int w, int h)
{
    return Face(w, h, [=](QPainter& p) {
        p.translate(w / 2.0, h / 2.0);
        constexpr double r = 8.0;
        p.setPen(QPen(kGlyph, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // From the top round to the left (Qt's angles run anticlockwise).
        p.drawArc(QRectF(-r, -r, 2 * r, 2 * r), 90 * 16, -270 * 16);
        QPainterPath head; // at the arc's end (the left), pointing up
        head.moveTo(-r, -4.5);
        head.lineTo(-r - 4.5, 1.5);
        head.lineTo(-r + 4.5, 1.5);
        head.closeSubpath();
        p.fillPath(head, kGlyph);
    });
}

} // namespace preset_art

std::vector<std::pair<int, std::function<QImage()>>> PresetArt()
{
    using namespace preset_art;
    std::vector<std::pair<int, std::function<QImage()>>> art;
    for (int i = 0; i < 60; ++i)
        art.push_back({1204 + i, [i] { return Linear({kGradient2[i][0], kGradient2[i][1]}, 30, 30); }});
    for (int i = 0; i < 15; ++i) {
        art.push_back({1264 + i, [i] { return Linear({kGradient3[i][0], kGradient3[i][1], kGradient3[i][2]}, 30, 30); }});
        art.push_back({2299 + i, [i] { return ThreePoints(kGradient3[i][0], kGradient3[i][1], kGradient3[i][2], 48, 30); }});
    }
    for (int i = 0; i < 60; ++i)
        art.push_back({2239 + i, [i] {
                           return Radial(kRadial[i][0], kGradient2[i][0], kGradient2[i][1], kRadial[i][1], kRadial[i][2],
                                         48, 30);
                       }});
    for (int i = 0; i < 40; ++i)
        art.push_back({1481 + i, [i] { return Stripes(kPattern[i][0], kPattern[i][1], 30, 30); }});
    // The linear gradient's six directions: 0, 180, 90, −90, 45, −135.
    const double angles[6] = {0, 180, 90, -90, 45, -135};
    for (int i = 0; i < 6; ++i)
        art.push_back({1292 + i, [a = angles[i]] { return Direction(a, 48, 30); }});
    for (int i = 0; i < 5; ++i)
        art.push_back({1198 + i, [i] { return CentreItem(i + 1, 48, 30); }});
    for (int i = 0; i < 4; ++i)
        art.push_back({1178 + i, [i] { return RainbowType(i + 1, 30, 30); }});
    // The eight-way direction's last four (after the four above): the
    // outline masks' colour runs toward the top left, the top and the top
    // right, and round the centre.
    const double upward[3] = {135, 90, 45};
    for (int i = 0; i < 3; ++i)
        art.push_back({1182 + i, [a = upward[i]] { return Direction(a, 30, 30); }});
    art.push_back({1185, [] { return Around(30, 30); }});
    // The circle background's swap button: two opposed arrows.
    art.push_back({2082, [] {
                       QImage picture = preset_art::Blank(24, 24);
                       QPainter p(&picture);
                       p.setRenderHint(QPainter::Antialiasing);
                       p.setPen(QPen(preset_art::kGlyph, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                       p.drawLine(QPointF(5, 8), QPointF(19, 8));
                       p.drawPolyline(QPolygonF({QPointF(15, 4), QPointF(19, 8), QPointF(15, 12)}));
                       p.drawLine(QPointF(19, 16), QPointF(5, 16));
                       p.drawPolyline(QPolygonF({QPointF(9, 12), QPointF(5, 16), QPointF(9, 20)}));
                       return picture;
                   }});
    return art;
}
