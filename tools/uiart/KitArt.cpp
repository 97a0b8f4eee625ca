#include "KitArt.h"

#include <cmath>
#include <set>

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "ArtCanvas.h"
#include "ZEPopupPresets.h"

namespace kit_art {

const QColor kAccent(0xF2, 0x36, 0x56); // the skin's accent 0x5636F2
const QColor kGrey(0xAA, 0xAA, 0xAA);
const QColor kDark(0x22, 0x22, 0x22);

// A 9 x 9 handle: a disc for corners and points, a square for edges and the
// move handle, in a colour with a dark rim that shows on light pictures.
QImage Handle(bool disc, QColor fill)
{
    QImage picture = Blank(9, 9);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDark, 1.0));
    p.setBrush(fill);
    if (disc)
        p.drawEllipse(QRectF(0.5, 0.5, 8, 8));
    else
        p.drawRect(QRectF(0.5, 0.5, 8, 8));
    return picture;
}

// An arrow of an offset button pointing from the centre towards direction k
// (0-8 in reading order; 4, the centre, is a ring).
QImage OffsetArrow(int k, int size, QColor color)
{
    QImage picture = Blank(size, size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double c = size / 2.0, r = size * 0.38;
    QPen pen(color, std::max(1.2, size / 9.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    if (k == 4) {
        p.setBrush(color);
        p.drawEllipse(QPointF(c, c), size * 0.14, size * 0.14);
        return picture;
    }
    double dx = k % 3 - 1, dy = k / 3 - 1;
    const double len = std::sqrt(dx * dx + dy * dy);
    dx /= len, dy /= len;
    const QPointF tip(c + dx * r, c + dy * r), tail(c - dx * r, c - dy * r);
    p.drawLine(tail, tip);
    const double head = size * 0.3;
    const QPointF left(tip.x() - head * (dx * 0.7071 - dy * 0.7071), tip.y() - head * (dy * 0.7071 + dx * 0.7071));
    const QPointF right(tip.x() - head * (dx * 0.7071 + dy * 0.7071), tip.y() - head * (dy * 0.7071 - dx * 0.7071));
    p.drawPolyline(QPolygonF() << left << tip << right);
    return picture;
}

// A step button's glyph: 0 smaller, 1 larger, 2 turn left, 3 turn right.
QImage StepGlyph(int kind, QColor color)
{
    QImage picture = Blank(20, 20);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (kind < 2) {
        p.drawRoundedRect(QRectF(3.5, 3.5, 13, 13), 2, 2);
        p.drawLine(QPointF(7, 10), QPointF(13, 10));
        if (kind == 1)
            p.drawLine(QPointF(10, 7), QPointF(10, 13));
        return picture;
    }
    const bool left = kind == 2;
    QPainterPath arc;
    arc.arcMoveTo(QRectF(4, 4, 12, 12), left ? 60 : 120);
    arc.arcTo(QRectF(4, 4, 12, 12), left ? 60 : 120, left ? 250 : -250);
    p.drawPath(arc);
    const QPointF end = arc.pointAtPercent(0.0);
    const double s = left ? 1 : -1;
    p.drawPolyline(QPolygonF() << QPointF(end.x() - 3.5 * s, end.y() - 0.5) << end
                               << QPointF(end.x() - 0.5 * s, end.y() + 3.5));
    return picture;
}

// The mute button's speaker, 18 x 18: with sound waves, silent (no waves)
// or muted (a cross).
enum class Speaker { Sound, Silent, Muted };
QImage SpeakerGlyph(Speaker kind, QColor color)
{
    QImage picture = Blank(18, 18);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygonF() << QPointF(2, 7) << QPointF(5, 7) << QPointF(9, 3.5) << QPointF(9, 14.5)
                              << QPointF(5, 11) << QPointF(2, 11));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, 1.4, Qt::SolidLine, Qt::RoundCap));
    if (kind == Speaker::Sound) {
        p.drawArc(QRectF(7, 5.5, 6, 7), -50 * 16, 100 * 16);
        p.drawArc(QRectF(7, 2.5, 10, 13), -50 * 16, 100 * 16);
    } else if (kind == Speaker::Muted) {
        p.drawLine(QPointF(11.5, 6.5), QPointF(16, 11.5));
        p.drawLine(QPointF(16, 6.5), QPointF(11.5, 11.5));
    }
    return picture;
}

// A scroll-bar arrow, 9 x 9: a chevron pointing up, down, left or right.
QImage BarArrow(int direction, QColor color) // 0 up, 1 down, 2 left, 3 right
{
    QImage picture = Blank(9, 9);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF chevron;
    if (direction == 0)
        chevron << QPointF(1.5, 6) << QPointF(4.5, 3) << QPointF(7.5, 6);
    else if (direction == 1)
        chevron << QPointF(1.5, 3) << QPointF(4.5, 6) << QPointF(7.5, 3);
    else if (direction == 2)
        chevron << QPointF(6, 1.5) << QPointF(3, 4.5) << QPointF(6, 7.5);
    else
        chevron << QPointF(3, 1.5) << QPointF(6, 4.5) << QPointF(3, 7.5);
    p.drawPolyline(chevron);
    return picture;
}

// A numbered tile standing for a preset's item picture until the panels
// draw their own: a rounded face tinted by the preset, the item's number.
QImage PresetTile(int kind, int number, int width, int height)
{
    QImage picture = Blank(width, height);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QColor face = QColor::fromHsv((kind * 47) % 360, 70, 95);
    p.setPen(QPen(face.lighter(150), 1.0));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 3, 3);
    QFont font;
    font.setPixelSize(std::max(9, std::min(width, height) / 2 - 2));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xEE, 0xEE, 0xEE));
    p.drawText(QRect(0, 0, width, height), Qt::AlignCenter, QString::number(number));
    return picture;
}

} // namespace kit_art

std::vector<std::pair<int, std::function<QImage()>>> KitArt()
{
    using namespace kit_art;
    std::vector<std::pair<int, std::function<QImage()>>> art = {
        {3040, [] { return Handle(true, kAccent); }}, // highlighted corner or point
        {3039, [] { return Handle(true, kGrey); }},
        {3042, [] { return Handle(false, kAccent); }}, // highlighted edge, move handle
        {3041, [] { return Handle(false, kGrey); }},
    };
    // Offset arrows, small (10 x 10) and large (17 x 17): normal, checked
    // (hot) and pointer (held) states.
    const QColor states[3] = {kGrey, QColor(Qt::white), kAccent};
    const int smallFirst[3] = {3565, 3574, 3583}, largeFirst[3] = {3907, 3916, 3934};
    for (int state = 0; state < 3; ++state)
        for (int k = 0; k < 9; ++k) {
            const QColor color = states[state];
            art.push_back({smallFirst[state] + k, [k, color] { return OffsetArrow(k, 10, color); }});
            art.push_back({largeFirst[state] + k, [k, color] { return OffsetArrow(k, 17, color); }});
        }
    // The text shadow's nine placements (764-772): where the shadow falls,
    // its button's own face showing the choice.
    for (int k = 0; k < 9; ++k)
        art.push_back({764 + k, [k] { return OffsetArrow(k, 17, kGrey); }});
    // Step buttons: disabled, checked, normal, pointer state for each glyph.
    const QColor stepStates[4] = {QColor(0x44, 0x44, 0x44), QColor(Qt::white), kGrey, kAccent};
    for (int kind = 0; kind < 4; ++kind)
        for (int state = 0; state < 4; ++state) {
            const QColor color = stepStates[state];
            art.push_back({2446 + kind * 4 + state, [kind, color] { return StepGlyph(kind, color); }});
        }
    // Scroll-bar arrows: vertical 3060 up and 3055 down, pressed 3054 and
    // 3049; horizontal 3057 left and 3059 right, pressed 3051 and 3053.
    const struct {
        int id, direction;
        bool pressed;
    } arrows[] = {{3060, 0, false}, {3055, 1, false}, {3054, 0, true}, {3049, 1, true},
                  {3057, 2, false}, {3059, 3, false}, {3051, 2, true}, {3053, 3, true}};
    for (const auto& a : arrows) {
        const int direction = a.direction;
        const QColor color = a.pressed ? QColor(Qt::white) : kGrey;
        art.push_back({a.id, [direction, color] { return BarArrow(direction, color); }});
    }
    // The mute button: normal, selected, disabled and pointer states.
    const QColor speakerStates[4] = {kGrey, QColor(Qt::white), QColor(0x44, 0x44, 0x44), kAccent};
    const struct {
        Speaker kind;
        int ids[4];
    } speakers[] = {{Speaker::Muted, {3025, 3024, 3023, 3026}},
                    {Speaker::Sound, {636, 631, 630, 637}},
                    {Speaker::Silent, {634, 633, 632, 635}}};
    for (const auto& sp : speakers)
        for (int state = 0; state < 4; ++state) {
            const Speaker kind = sp.kind;
            const QColor color = speakerStates[state];
            art.push_back({sp.ids[state], [kind, color] { return SpeakerGlyph(kind, color); }});
        }
    // Each id once, by the first preset that names it.
    std::set<int> drawn;
    for (int kind = 0; kind < kZEPopupPresetCount; ++kind) {
        const SZE_POPUP_PRESET& preset = kZEPopupPresets[kind];
        for (int i = 0; i < preset.count; ++i) {
            const int id = preset.firstId + i;
            if (!drawn.insert(id).second)
                continue;
            art.push_back({id, [kind, i, preset] { return PresetTile(kind, i + 1, preset.itemWidth, preset.itemHeight); }});
        }
    }
    return art;
}
