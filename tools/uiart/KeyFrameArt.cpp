/*
 * Paints easing curves, key-frame points and button glyphs, and lists them as pairs of an id and a
 * function that makes the image. KeyFrameArt only fills the list; painting happens when a caller
 * runs an entry, which carries copies of the values it needs. The curves are sampled from the Ease
 * function, so the pictures follow whatever it computes.
 */
#include "KeyFrameArt.h"

#include <QPainter>
#include <QPainterPath>

#include "ArtCanvas.h"
#include "VXIFDKFrameInfo.h"
#include "VXMIEase.h"

namespace key_frame_art {

const QColor kAccent(0xF2, 0x36, 0x56);
const QColor kGrey(0xAA, 0xAA, 0xAA);
const QColor kDisabled(0x44, 0x44, 0x44);
const QColor kAxis(0x55, 0x55, 0x55);

// One easing curve in a 44 x 40 picture: the frame of the change (start and
// end levels dotted), the curve in white from the key's value to the next.
// Hold is a step; the back and elastic curves leave the frame a little.
QImage EaseCurve(int type)
{
    constexpr int kW = 44, kH = 40;
    // The margins around this inner frame leave room for curves that overshoot: 9 pixels above and
    // below, 7 at the sides.
    constexpr double left = 7, right = 37, top = 9, bottom = 31;
    QImage picture = Blank(kW, kH);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kAxis, 1.0, Qt::DotLine));
    p.drawLine(QPointF(left, top), QPointF(right, top));
    p.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    QPainterPath curve;
    // Maps time and value, both 0 to 1, into the frame. Pixel y grows downwards, so the value is
    // subtracted from the bottom: (0.5, 0.5) gives (22, 20), and a value of 1.2 gives y 4.6, above
    // the frame.
    auto at = [&](double t, double v) { return QPointF(left + (right - left) * t, bottom - (bottom - top) * v); };
    // Hold is drawn by hand as a level line with a jump at the end, since joined samples would
    // show the jump as a slope.
    if (type == EVX_KEYFRM_HOLD) {
        curve.moveTo(at(0, 0));
        curve.lineTo(at(1, 0));
        curve.lineTo(at(1, 1));
    } else {
        curve.moveTo(at(0, Ease(type, 0.0f)));
        // Sixty segments over 30 pixels put a sample every half pixel. The last one has t exactly
        // 1.
        for (int i = 1; i <= 60; ++i) {
            const float t = float(i) / 60.0f;
            curve.lineTo(at(t, Ease(type, t)));
        }
    }
    p.setPen(QPen(QColor(0xEE, 0xEE, 0xEE), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    // The end dots sit on the frame's corners whatever Ease returns there, and come last so that
    // they cover the line.
    p.drawEllipse(at(0, 0), 2.2, 2.2);
    p.drawEllipse(at(1, 1), 2.2, 2.2);
    return picture;
}

// An 11 x 11 key-frame point: a filled diamond, or a hollow one for the
// placeholder that stands for a section start without a key.
QImage Point(QColor colour, bool hollow)
{
    QImage picture = Blank(11, 11);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath diamond;
    diamond.moveTo(5.5, 0.8);
    diamond.lineTo(10.2, 5.5);
    diamond.lineTo(5.5, 10.2);
    diamond.lineTo(0.8, 5.5);
    diamond.closeSubpath();
    if (hollow) {
        // The outline is centred on the path, so the hollow diamond reaches slightly further out
        // than the filled one.
        p.setPen(QPen(colour, 1.4));
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
    }
    p.drawPath(diamond);
    return picture;
}

enum class Glyph { Add, Remove, Reset, Previous, Next };

// A 16 x 16 button glyph in one colour.
QImage ButtonGlyph(Glyph glyph, QColor colour)
{
    QImage picture = Blank(16, 16);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Prepared here but set in each case, because the filled triangles must be drawn without an
    // outline.
    const QPen pen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (glyph) {
    case Glyph::Add:
    case Glyph::Remove: {
        QPainterPath diamond;
        diamond.moveTo(8, 1.5);
        diamond.lineTo(14.5, 8);
        diamond.lineTo(8, 14.5);
        diamond.lineTo(1.5, 8);
        diamond.closeSubpath();
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(diamond);
        p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
        // Add and Remove share the diamond and the horizontal bar; the upright bar turns the minus
        // into a plus.
        if (glyph == Glyph::Add)
            p.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
        break;
    }
    case Glyph::Reset: {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The arc runs counter-clockwise from 100 degrees over 290, leaving a gap at the upper
        // right. The arrowhead below sits on its starting end and points left.
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 100 * 16, 290 * 16);
        QPainterPath head;
        head.moveTo(8.5, 0.8);
        head.lineTo(8.5, 5.2);
        head.lineTo(5.0, 2.9);
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(head);
        break;
    }
    case Glyph::Previous:
    case Glyph::Next: {
        const bool next = glyph == Glyph::Next;
        QPainterPath triangle;
        // Previous is Next mirrored by x to 16 - x: 4 becomes 12, 11 becomes 5, and the bar at
        // 12.5 moves to 3.5.
        triangle.moveTo(next ? 4 : 12, 3.5);
        triangle.lineTo(next ? 11 : 5, 8);
        triangle.lineTo(next ? 4 : 12, 12.5);
        triangle.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(triangle);
        p.setPen(pen);
        const double bar = next ? 12.5 : 3.5;
        p.drawLine(QPointF(bar, 3.5), QPointF(bar, 12.5));
        break;
    }
    }
    return picture;
}

} // namespace key_frame_art

std::vector<std::pair<int, std::function<QImage()>>> KeyFrameArt()
{
    using namespace key_frame_art;
    std::vector<std::pair<int, std::function<QImage()>>> art;
    // The id is the easing type plus 1096, so type 31 gets 1127. Ease must accept each type in
    // this range except Hold, which EaseCurve handles itself.
    for (int type = 0; type < 32; ++type)
        art.push_back({1096 + type, [type] { return EaseCurve(type); }});
    // Points: normal, hovered, current and hovered, current; the placeholder
    // normal and current.
    art.push_back({3320, [] { return Point(kGrey, false); }});
    art.push_back({3319, [] { return Point(Qt::white, false); }});
    art.push_back({3322, [] { return Point(QColor(0xFF, 0x6E, 0x86), false); }});
    art.push_back({3323, [] { return Point(kAccent, false); }});
    art.push_back({3900, [] { return Point(kGrey, true); }});
    art.push_back({3901, [] { return Point(kAccent, true); }});
    // Buttons: normal, hot, disabled, held.
    const struct {
        Glyph glyph;
        // Ordered as the states array below: for Add, index 2 pairs id 2923 with the disabled
        // colour. Disabled comes before held here, so the two arrays must be changed together.
        int ids[4];
    } buttons[] = {
        {Glyph::Add, {2925, 2924, 2923, 2926}},      {Glyph::Remove, {2921, 2920, 2919, 2922}},
        {Glyph::Reset, {3865, 3864, 3863, 3866}},    {Glyph::Previous, {2912, 2917, 2916, 2918}},
        {Glyph::Next, {2911, 2914, 2913, 2915}},
    };
    const QColor states[4] = {kGrey, Qt::white, kDisabled, kAccent};
    for (const auto& b : buttons)
        for (int s = 0; s < 4; ++s) {
            const Glyph glyph = b.glyph;
            const QColor colour = states[s];
            art.push_back({b.ids[s], [glyph, colour] { return ButtonGlyph(glyph, colour); }});
        }
    return art;
}
