/*
 * Builds a table of picture ids, each paired with a closure that paints its picture when called.
 * ContentsArt crosses eight tabs with four states, which makes 32 entries, and picks a colour and
 * a backdrop for each. TabIcon then paints the tab's glyph in that colour on a fresh transparent
 * image. Nothing is painted while the table is built, and the closures own copies of their values,
 * so they can run in any order after ContentsArt returns.
 */
#include "ContentsArt.h"

#include <QPainter>
#include <QPainterPath>

#include "ArtCanvas.h"

namespace contents_art {

const QColor kAccent(0xF2, 0x36, 0x56), kGrey(0xAA, 0xAA, 0xAA);
// The glyph coordinates below are absolute, so changing this resizes the canvas and the backdrop
// but not the glyphs.
constexpr int kIcon = 22;

enum class Tab { Media, Text, Image, Object, Effect, Overlay, TransFilter, Transition };

// A 22 x 22 tab icon above the tab's caption: a film frame (media), a
// letter (text), a picture (image), shapes (object), a wand's sparkle
// (effect), layers (overlay), a band over a clip (trans-filter) and two
// pictures crossing (transition). The selected tab's sits on a faint round
// backdrop so that it reads apart from a hover.
QImage TabIcon(Tab tab, QColor c, int backdrop)
{
    QImage picture = Blank(kIcon, kIcon);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // backdrop is both the switch and the alpha: 0 paints none, while 40 of 255 gives a white of
    // about 16 %.
    if (backdrop) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xFF, 0xFF, backdrop));
        p.drawRoundedRect(QRectF(0, 0, kIcon, kIcon), 4, 4);
    }
    const QPen line(c, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    switch (tab) {
    case Tab::Media: {
        p.drawRoundedRect(QRectF(3.5, 5.5, 15, 11), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // The holes start at x 5, 8.5, 12 and 15.5; the last ends at 17.1, inside the frame's
        // right edge at 18.5. With the pen off they keep their exact size.
        for (int k = 0; k < 4; ++k) { // the strip's perforations
            p.drawRect(QRectF(5 + k * 3.5, 6.8, 1.6, 1.4));
            p.drawRect(QRectF(5 + k * 3.5, 13.8, 1.6, 1.4));
        }
        QPainterPath play;
        play.moveTo(9.5, 9.2);
        play.lineTo(13.0, 11.0);
        play.lineTo(9.5, 12.8);
        play.closeSubpath();
        p.drawPath(play);
        break;
    }
    case Tab::Text: // a letter T drawn as strokes (the same on every machine)
        p.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(5, 5), QPointF(17, 5));
        p.drawLine(QPointF(11, 5), QPointF(11, 18));
        break;
    case Tab::Image:
        p.drawRoundedRect(QRectF(3.5, 4.5, 15, 13), 1.5, 1.5);
        p.drawPolyline(QPolygonF({QPointF(5, 15.5), QPointF(9, 10.5), QPointF(12, 13.5), QPointF(14, 11.5),
                                  QPointF(17, 15.5)}));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(14.5, 8), 1.6, 1.6);
        break;
    case Tab::Object:
        p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
        p.setBrush(c);
        p.drawRect(QRectF(10.5, 10.5, 8, 8));
        break;
    case Tab::Effect: {
        p.drawLine(QPointF(4, 18), QPointF(13, 9)); // the wand
        QPainterPath star;
        const QPointF o(15, 7);
        // Each side is a curve between two tips with its control point at the centre o, which
        // bends it inward. The side from the top tip to the right one passes its middle at
        // (16.125, 5.875), close to o.
        star.moveTo(o + QPointF(0, -4.5));
        star.quadTo(o, o + QPointF(4.5, 0));
        star.quadTo(o, o + QPointF(0, 4.5));
        star.quadTo(o, o + QPointF(-4.5, 0));
        star.quadTo(o, o + QPointF(0, -4.5));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(star);
        p.drawEllipse(QPointF(8, 5), 1.1, 1.1);
        p.drawEllipse(QPointF(18, 14), 1.1, 1.1);
        break;
    }
    case Tab::Overlay:
        p.drawRoundedRect(QRectF(3.5, 3.5, 11, 9), 1.5, 1.5);
        p.setBrush(c);
        // Drawn filled and second, so the front layer hides the corner of the one behind it.
        p.drawRoundedRect(QRectF(7.5, 9.5, 11, 9), 1.5, 1.5);
        break;
    case Tab::TransFilter:
        p.drawRoundedRect(QRectF(2.5, 10.5, 8, 7), 1, 1);
        p.drawRoundedRect(QRectF(11.5, 10.5, 8, 7), 1, 1);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // The band spans x 7 to 15, across the gap between the two clips at 10.5 to 11.5; the
        // dotted line at 11 marks the cut.
        p.drawRoundedRect(QRectF(7, 5, 8, 3.5), 1, 1);
        p.setPen(QPen(c, 1.0, Qt::DotLine));
        p.drawLine(QPointF(11, 3), QPointF(11, 19.5));
        break;
    case Tab::Transition:
        p.drawRect(QRectF(3.5, 4.5, 10, 8));
        p.setBrush(c);
        p.drawRect(QRectF(8.5, 9.5, 10, 8));
        p.setPen(line);
        p.drawLine(QPointF(4, 18), QPointF(7.5, 18));
        // drawPolyline only strokes, so the brush still set from the second picture does not fill
        // the arrow head.
        p.drawPolyline(QPolygonF({QPointF(6, 16.5), QPointF(7.5, 18), QPointF(6, 19.5)}));
        break;
    }
    return picture;
}

} // namespace contents_art

std::vector<std::pair<int, std::function<QImage()>>> ContentsArt()
{
    using namespace contents_art;
    std::vector<std::pair<int, std::function<QImage()>>> art;
    // The contents tabs' icons: normal, toggled (the selected tab), hot,
    // pressed, in the tab bar's order.
    const struct {
        Tab tab;
        // Must follow the order of states below, since both are read with the same index.
        int ids[4];
    } tabs[] = {
        {Tab::Media, {2752, 2753, 2754, 2755}},       {Tab::Text, {3714, 3715, 3716, 3717}},
        {Tab::Image, {625, 626, 627, 628}},           {Tab::Object, {3718, 3719, 3720, 3721}},
        {Tab::Effect, {2756, 2757, 2758, 2759}},      {Tab::Overlay, {2760, 2761, 2762, 2763}},
        {Tab::TransFilter, {3722, 3723, 3724, 3725}}, {Tab::Transition, {2764, 2765, 2766, 2767}},
    };
    // Toggled and hot are both white, so only the backdrop tells them apart. For Image, 626 is
    // white on a backdrop, 627 is white alone and 628 is the accent colour.
    const QColor states[4] = {kGrey, Qt::white, Qt::white, kAccent};
    for (const auto& t : tabs)
        for (int s = 0; s < 4; ++s) {
            // The closure captures these copies, not t, because t refers to the local tabs array,
            // which is gone once the function returns.
            const Tab tab = t.tab;
            const QColor colour = states[s];
            const int backdrop = s == 1 ? 40 : 0;
            art.push_back({t.ids[s], [tab, colour, backdrop] { return TabIcon(tab, colour, backdrop); }});
        }
    return art;
}
