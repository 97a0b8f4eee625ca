#include "PaneArt.h"

#include <QPainter>
#include <QPainterPath>

#include "ArtCanvas.h"

namespace pane_art {

const QColor kAccent(0xF2, 0x36, 0x56);
const QColor kGrey(0xAA, 0xAA, 0xAA);
const QColor kDisabled(0x44, 0x44, 0x44);
const QColor kDim(0x55, 0x55, 0x55);

// A 20 x 20 scope glyph: three stacked effect layers. Every layer in colour
// for the whole chain; for the chain up to the selected effect the top two
// in colour and the last one hollow and dim (switched off).
QImage Scope(bool upToSelected, QColor colour)
{
    QImage picture = Blank(20, 20);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    for (int layer = 0; layer < 3; ++layer) {
        const QRectF bar(3.5, 3.5 + layer * 5.0, 13, 3);
        const bool off = upToSelected && layer == 2;
        if (off) {
            p.setPen(QPen(colour == kDisabled ? kDisabled : kDim, 1.0));
            p.setBrush(Qt::NoBrush);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
        }
        p.drawRoundedRect(bar, 1.2, 1.2);
    }
    if (upToSelected) { // the selection mark beside the second layer
        QPainterPath mark;
        mark.moveTo(0.8, 9.0);
        mark.lineTo(2.6, 10.0);
        mark.lineTo(0.8, 11.0);
        mark.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(mark);
    }
    return picture;
}

enum class Move { First, Up, Down, Last };

// A 20 x 20 order glyph: a chevron up or down, with a bar for first/last.
QImage Order(Move move, QColor colour)
{
    QImage picture = Blank(20, 20);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const bool up = move == Move::First || move == Move::Up;
    const bool bar = move == Move::First || move == Move::Last;
    p.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const double tip = up ? 7.0 : 13.0, base = up ? 12.0 : 8.0;
    QPainterPath chevron;
    chevron.moveTo(5.0, base + (bar ? (up ? 1.5 : -1.5) : 0));
    chevron.lineTo(10.0, tip + (bar ? (up ? 1.5 : -1.5) : 0));
    chevron.lineTo(15.0, base + (bar ? (up ? 1.5 : -1.5) : 0));
    p.drawPath(chevron);
    if (bar) {
        const double y = up ? 4.5 : 15.5;
        p.drawLine(QPointF(5.0, y), QPointF(15.0, y));
    }
    return picture;
}

// The empty list's 130 x 58 picture: a clip frame with an effect's sliders
// faded inside it and a "+" where an effect would go.
QImage EmptyList()
{
    QImage picture = Blank(130, 58);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kDim, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(20.75, 4.75, 88.5, 48.5), 6, 6);
    for (int row = 0; row < 3; ++row) {
        const double y = 17.0 + row * 12.0, knob = 44.0 + row * 14.0;
        p.setPen(QPen(QColor(0x3A, 0x3A, 0x3A), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(32, y), QPointF(84, y));
        p.setPen(Qt::NoPen);
        p.setBrush(kDim);
        p.drawEllipse(QPointF(knob, y), 3.2, 3.2);
    }
    p.setPen(QPen(kGrey, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(97, 29), QPointF(97, 41));
    p.drawLine(QPointF(91, 35), QPointF(103, 35));
    return picture;
}

// A 64 x 40 placement glyph of the trans-filter pane: two clips meeting at
// a cut and the trans-filter's band over the end of the first (0), across
// the cut (1) or over the start of the second (2).
QImage Placement(int form, QColor colour)
{
    QImage picture = Blank(64, 40);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 14.5, 28, 16), 2, 2);
    p.drawRoundedRect(QRectF(33.5, 14.5, 28, 16), 2, 2);
    const double left = form == 0 ? 16.0 : form == 1 ? 22.0 : 34.0;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(left, 6, 14, 6), 1.5, 1.5);
    // The cut.
    p.setPen(QPen(colour, 1.0, Qt::DotLine));
    p.drawLine(QPointF(32, 4), QPointF(32, 36));
    return picture;
}

// A 20 x 20 view-mode glyph of the object panes: the motion view a screen
// with a play mark (the object as it plays), the edit view the object's
// frame with its four corner handles (still, ready to drag). The selected
// mode sits on a faint round backdrop so that it reads apart from a hover.
QImage ViewMode(bool motion, QColor colour, int backdrop)
{
    QImage picture = Blank(20, 20);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    if (backdrop) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xFF, 0xFF, backdrop));
        p.drawRoundedRect(QRectF(0, 0, 20, 20), 3, 3);
    }
    if (motion) {
        p.setPen(QPen(colour, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2.65, 4.65, 14.7, 10.7), 2, 2);
        QPainterPath play;
        play.moveTo(7.5, 6.8);
        play.lineTo(13.0, 10.0);
        play.lineTo(7.5, 13.2);
        play.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(play);
        return picture;
    }
    p.setPen(QPen(colour, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(5.5, 5.5, 9, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (const QPointF corner : {QPointF(5.5, 5.5), QPointF(14.5, 5.5), QPointF(5.5, 14.5), QPointF(14.5, 14.5)})
        p.drawRect(QRectF(corner.x() - 1.5, corner.y() - 1.5, 3, 3));
    return picture;
}

enum class Format { Bold, Italic, Underline, Left, Centre, Right, Style };

// A 30 x 30 glyph of the text page's first-row buttons (bold, italic,
// underline, the three alignments) and of its style preset button (a letter
// in a filled, outlined style with its shadow). A style switched on (the
// pushed face) sits on the faint backdrop of the view modes' selected face.
QImage TextFormat(Format format, QColor colour, int backdrop)
{
    QImage picture = Blank(30, 30);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    if (backdrop) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xFF, 0xFF, backdrop));
        p.drawRoundedRect(QRectF(3, 3, 24, 24), 3, 3);
    }
    if (format == Format::Left || format == Format::Centre || format == Format::Right) {
        p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
        const double widths[4] = {14, 9, 14, 9};
        for (int row = 0; row < 4; ++row) {
            const double w = widths[row], y = 9.5 + row * 3.7;
            const double x = format == Format::Left ? 8 : format == Format::Centre ? 15 - w / 2 : 22 - w;
            p.drawLine(QPointF(x, y), QPointF(x + w, y));
        }
        return picture;
    }
    // Drawn as strokes, not a font's letters, so that they read the same on
    // every machine that builds them.
    p.setBrush(Qt::NoBrush);
    if (format == Format::Bold) {
        p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        QPainterPath b;
        b.moveTo(11, 14.5);
        b.lineTo(16, 14.5);
        b.cubicTo(20.5, 14.5, 20.5, 21.7, 16, 21.7);
        b.lineTo(11, 21.7);
        b.lineTo(11, 8.3);
        b.lineTo(15.5, 8.3);
        b.cubicTo(19.3, 8.3, 19.3, 14.5, 15.5, 14.5);
        p.drawPath(b);
    } else if (format == Format::Italic) {
        p.setPen(QPen(colour, 1.7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(17.2, 8), QPointF(12.8, 22));
        p.drawLine(QPointF(14.5, 8), QPointF(20, 8));
        p.drawLine(QPointF(10, 22), QPointF(15.5, 22));
    } else if (format == Format::Underline) {
        p.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap));
        QPainterPath u;
        u.moveTo(10.5, 7.5);
        u.lineTo(10.5, 14.5);
        u.cubicTo(10.5, 20.5, 19.5, 20.5, 19.5, 14.5);
        u.lineTo(19.5, 7.5);
        p.drawPath(u);
        p.drawLine(QPointF(9.5, 23), QPointF(20.5, 23));
    } else {
        QPainterPath a;
        a.setFillRule(Qt::OddEvenFill);
        a.addPolygon(QPolygonF({QPointF(7.5, 23), QPointF(13.3, 6.5), QPointF(16.7, 6.5), QPointF(22.5, 23),
                                QPointF(19, 23), QPointF(17.8, 19.3), QPointF(12.2, 19.3), QPointF(11, 23)}));
        a.closeSubpath();
        a.addPolygon(QPolygonF({QPointF(13.2, 16.4), QPointF(16.8, 16.4), QPointF(15, 10.8)}));
        a.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150)); // the shadow, then the outlined fill
        p.drawPath(a.translated(1.6, 1.6));
        p.setPen(QPen(colour, 1.2));
        p.setBrush(colour.darker(200));
        p.drawPath(a);
    }
    return picture;
}

} // namespace pane_art

std::vector<std::pair<int, std::function<QImage()>>> PaneArt()
{
    using namespace pane_art;
    std::vector<std::pair<int, std::function<QImage()>>> art;
    // Scope buttons: disabled, hot, normal, held, and for the second one
    // its pressed (chosen) face; the chosen face of the first is its hot one.
    const struct {
        bool upTo;
        int disabled, hot, normal, held, chosen;
    } scopes[] = {{false, 3676, 3677, 3678, 3679, 0}, {true, 3524, 3525, 3526, 3527, 3528}};
    for (const auto& s : scopes) {
        const bool upTo = s.upTo;
        art.push_back({s.disabled, [upTo] { return Scope(upTo, kDisabled); }});
        art.push_back({s.hot, [upTo] { return Scope(upTo, Qt::white); }});
        art.push_back({s.normal, [upTo] { return Scope(upTo, kGrey); }});
        art.push_back({s.held, [upTo] { return Scope(upTo, kAccent); }});
        if (s.chosen)
            art.push_back({s.chosen, [upTo] { return Scope(upTo, Qt::white); }});
    }
    // Order buttons: normal, hot, disabled, held.
    const struct {
        Move move;
        int ids[4];
    } moves[] = {
        {Move::First, {886, 967, 966, 968}},
        {Move::Up, {887, 970, 969, 971}},
        {Move::Down, {888, 973, 972, 974}},
        {Move::Last, {889, 976, 975, 977}},
    };
    const QColor states[4] = {kGrey, Qt::white, kDisabled, kAccent};
    for (const auto& m : moves)
        for (int s = 0; s < 4; ++s) {
            const Move move = m.move;
            const QColor colour = states[s];
            art.push_back({m.ids[s], [move, colour] { return Order(move, colour); }});
        }
    art.push_back({3428, [] { return EmptyList(); }});
    // The trans-filter pane's placements (end of clip, across the cut,
    // start of the next): normal, hot, disabled, held.
    const struct {
        int form;
        int ids[4];
    } placements[] = {{0, {3760, 3759, 3758, 3761}}, {1, {3756, 3755, 3754, 3757}}, {2, {3752, 3751, 3750, 3753}}};
    for (const auto& placement : placements)
        for (int s = 0; s < 4; ++s) {
            const int form = placement.form;
            const QColor colour = states[s];
            art.push_back({placement.ids[s], [form, colour] { return Placement(form, colour); }});
        }
    // The image, sticker and text panes' view-mode buttons: normal, hot,
    // held, and pressed (the selected mode's face).
    const struct {
        bool motion;
        int ids[4];
    } modes[] = {{true, {2141, 2142, 2143, 2144}}, {false, {2136, 2137, 2138, 2139}}};
    const QColor modeStates[4] = {kGrey, Qt::white, kAccent, kAccent};
    for (const auto& mode : modes)
        for (int s = 0; s < 4; ++s) {
            const bool motion = mode.motion;
            const QColor colour = modeStates[s];
            const int backdrop = s == 3 ? 40 : 0;
            art.push_back({mode.ids[s], [motion, colour, backdrop] { return ViewMode(motion, colour, backdrop); }});
        }
    // The text page's format buttons (normal, checked, hot, pressed, as
    // its table names them) and its style preset button (normal, hot,
    // held, pressed).
    const struct {
        Format format;
        int ids[4];
    } formats[] = {
        {Format::Bold, {752, 753, 754, 755}},   {Format::Italic, {756, 757, 758, 759}},
        {Format::Underline, {760, 761, 762, 763}}, {Format::Left, {828, 827, 829, 830}},
        {Format::Centre, {832, 831, 833, 834}}, {Format::Right, {836, 835, 837, 838}},
    };
    const QColor formatStates[4] = {kGrey, kAccent, Qt::white, kAccent};
    for (const auto& f : formats)
        for (int s = 0; s < 4; ++s) {
            const Format format = f.format;
            const QColor colour = formatStates[s];
            const int backdrop = s == 1 ? 40 : 0;
            art.push_back({f.ids[s], [format, colour, backdrop] { return TextFormat(format, colour, backdrop); }});
        }
    const int styleIds[4] = {3726, 3727, 3728, 3729};
    for (int s = 0; s < 4; ++s) {
        const QColor colour = modeStates[s];
        const int backdrop = s == 3 ? 40 : 0;
        art.push_back({styleIds[s], [colour, backdrop] { return TextFormat(Format::Style, colour, backdrop); }});
    }
    return art;
}
