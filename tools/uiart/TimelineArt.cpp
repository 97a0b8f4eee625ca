/*
 * Pairs numeric picture ids with functions that draw the timeline's buttons, badges, kind icons,
 * edge cursors and bookmark tags. A drawing function takes a colour and often a kind or a flag,
 * gets a fixed-size canvas from Blank, paints it with its own QPainter and returns the image, so
 * these functions share only the constant colours and the Line pen. TimelineArt() walks tables of
 * ids and wraps the drawing calls in lambdas holding their own copies of glyph and colour;
 * painting happens when a lambda is called, not while the list is built. The tables are
 * positional: an id's column decides the colour or state it is drawn in.
 */
#include "TimelineArt.h"

#include <cmath>

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "ArtCanvas.h"

namespace timeline_art {

// The greys of a picture's states, and the timeline's accents.
const QColor kNormal(0xAA, 0xAA, 0xAA), kHot(0xFF, 0xFF, 0xFF), kDisabled(0x44, 0x44, 0x44), kHeld(0xCC, 0xCC, 0xCC);
// Shared across groups: the video accent colours the hidden eye, the open effect row, the active
// effect strip, the video edge cursors and the switched-on magnet, so a change here shows in all
// of them.
const QColor kVideoAccent(0x8D, 0x94, 0xFD), kAudioAccent(0xFF, 0x65, 0x8D), kRed(0xF2, 0x36, 0x56);

// Round caps reach half the pen's width past a line's end points, 0.75 pixels at the default 1.5,
// so glyph coordinates have to stay that far inside the picture or the stroke is cut off.
QPen Line(QColor color, double width = 1.5)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---- the zoom bar's buttons (20 x 20) ----

enum class Zoom { OutAll, Minus, Plus };

// One function serves three buttons: OutAll draws its own glyph and returns early, while Minus and
// Plus share the lens, the handle and the horizontal bar.
QImage ZoomButton(Zoom kind, QColor color)
{
    QImage picture = Blank(20, 20);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Line(color));
    p.setBrush(Qt::NoBrush);
    if (kind == Zoom::OutAll) {
        // Two arrows meeting in a frame: the whole timeline in view.
        p.drawRoundedRect(QRectF(3.5, 5.5, 13, 9), 1.5, 1.5);
        p.drawLine(QPointF(6, 10), QPointF(14, 10));
        p.drawPolyline(QPolygonF({QPointF(8, 8), QPointF(6, 10), QPointF(8, 12)}));
        p.drawPolyline(QPolygonF({QPointF(12, 8), QPointF(14, 10), QPointF(12, 12)}));
        return picture;
    }
    // A magnifier with a minus or a plus.
    p.drawEllipse(QPointF(8.5, 8.5), 5, 5);
    p.setPen(Line(color, 2.0));
    // The handle starts at the rim of the lens: on the diagonal the circle ends at 8.5 + 5 *
    // 0.707, about 12.04, so 12.2 joins it without running into the glass.
    p.drawLine(QPointF(12.2, 12.2), QPointF(16.5, 16.5));
    p.setPen(Line(color, 1.4));
    p.drawLine(QPointF(6, 8.5), QPointF(11, 8.5));
    // Both strokes are 5 long and centred on the lens's centre at 8.5, so the plus is the minus
    // with one upright added.
    if (kind == Zoom::Plus)
        p.drawLine(QPointF(8.5, 6), QPointF(8.5, 11));
    return picture;
}

// ---- the track header's buttons (16 x 16; the effect-row button 18 x 18) ----

QImage Eye(QColor color, bool struck)
{
    QImage picture = Blank(16, 16);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Line(color, 1.3));
    // Two quadratic curves share the corners at x 1.5 and 14.5. A curve rises only halfway to its
    // control point, so control heights 1.5 and 14.5 give an eye from y 4.75 to 11.25.
    QPainterPath lid;
    lid.moveTo(1.5, 8);
    lid.quadTo(8, 1.5, 14.5, 8);
    lid.quadTo(8, 14.5, 1.5, 8);
    p.drawPath(lid);
    // The brush is set only after the lid is stroked; set earlier, it would fill the whole eye and
    // hide the pupil.
    p.setBrush(color);
    p.drawEllipse(QPointF(8, 8), 2.2, 2.2);
    if (struck) {
        p.setPen(Line(color, 1.5));
        p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
    }
    return picture;
}

// The cone is filled without a pen, so it ends exactly at x 9; the cross or the sound waves are
// then stroked in the free space to its right.
QImage Speaker(QColor color, bool muted)
{
    QImage picture = Blank(16, 16);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(5, 6), QPointF(9, 2.5), QPointF(9, 13.5), QPointF(5, 10),
                             QPointF(2, 10)}));
    p.setBrush(Qt::NoBrush);
    p.setPen(Line(color, 1.3));
    if (muted) {
        p.drawLine(QPointF(11, 6), QPointF(15, 10));
        p.drawLine(QPointF(15, 6), QPointF(11, 10));
    } else {
        // drawArc counts in sixteenths of a degree from three o'clock, counter-clockwise. Starting
        // at -60 and spanning 120 gives an arc symmetrical about the horizontal, opening to the
        // right; the inner one runs from x 11.5 out to 13, clear of the cone.
        p.drawArc(QRectF(7, 5, 6, 6), -60 * 16, 120 * 16);
        p.drawArc(QRectF(6, 2.5, 10, 11), -60 * 16, 120 * 16);
    }
    return picture;
}

// The two states differ only in where the shackle's right leg ends: at 7.5 it meets the body's top
// edge, at 5.5 it stops 2 pixels above it and reads as open.
QImage Lock(QColor color, bool locked)
{
    QImage picture = Blank(16, 16);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Line(color, 1.4));
    QPainterPath shackle;
    if (locked) {
        shackle.moveTo(5, 7.5);
        shackle.lineTo(5, 5);
        // QPainterPath::arcTo takes whole degrees, unlike drawArc. From 180 (the left side) a
        // sweep of -180 goes clockwise over the top and ends at (11, 5), where the right leg
        // continues.
        shackle.arcTo(QRectF(5, 2, 6, 6), 180, -180);
        shackle.lineTo(11, 7.5);
    } else {
        shackle.moveTo(5, 7.5);
        shackle.lineTo(5, 5);
        shackle.arcTo(QRectF(5, 2, 6, 6), 180, -180);
        shackle.lineTo(11, 5.5);
    }
    p.drawPath(shackle);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Drawn after the shackle so that the solid body covers the round ends of its legs.
    p.drawRoundedRect(QRectF(3.5, 7.5, 9, 7), 1.2, 1.2);
    return picture;
}

// The effect row's switch: a clip with a band under it (the band lit when
// the row is open).
QImage EffectRow(QColor color, bool open)
{
    QImage picture = Blank(18, 18);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Line(color, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 3.5, 13, 6), 1, 1);
    if (open) {
        // Without a pen the filled band keeps its exact 14 x 4 size; the closed state draws a thin
        // line in the same place instead, so the glyph does not jump when the row opens.
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(2, 11.5, 14, 4), 1, 1);
    } else {
        p.drawLine(QPointF(2.5, 13.5), QPointF(15.5, 13.5));
    }
    return picture;
}

// ---- the effect header's strip (8 x 20) and transition glyph (20 x 20) ----

QImage EffectStrip(QColor color)
{
    QImage picture = Blank(8, 20);
    QPainter p(&picture);
    // A whole-pixel fillRect gives hard edges: columns 2 to 4 and rows 2 to 17 take the colour,
    // and the margin stays as Blank left it.
    p.fillRect(QRect(2, 2, 3, 16), color);
    return picture;
}

// Two small frames joined by a bar.
QImage TransitionGlyph(QColor color)
{
    QImage picture = Blank(20, 20);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Line(color, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 6.5, 5, 7), 1, 1);
    p.drawRoundedRect(QRectF(12.5, 6.5, 5, 7), 1, 1);
    // The bar ends on the facing edges of the two frames, x 2.5 + 5 = 7.5 and x 12.5; moving a
    // frame means moving this end too.
    p.drawLine(QPointF(7.5, 10), QPointF(12.5, 10));
    return picture;
}

// ---- the track items' icons ----

// The letters fx on red, 18 x 18 (the colour dims when the row is off).
QImage EffectBadge(QColor red, QColor text)
{
    QImage picture = Blank(18, 18);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRoundedRect(QRectF(1, 3, 16, 12), 2, 2);
    // No family is named, so the letters take the application's default font and their shape can
    // vary with it. Drawing text with QFont needs a QGuiApplication to exist when this is called.
    // The size is in pixels, so it does not follow the screen's resolution.
    QFont font;
    font.setPixelSize(10);
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(text);
    p.drawText(QRectF(1, 3, 16, 12), Qt::AlignCenter, QStringLiteral("fx"));
    return picture;
}

// A half dial with a needle. The arc's rectangle is centred on (7, 8) with radius 5.5, and the
// needle starts at that centre; its length of about 4.95 keeps the tip just inside the dial.
QImage SpeedGauge(QColor color)
{
    QImage picture = Blank(14, 14);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Line(color, 1.3));
    p.drawArc(QRectF(1.5, 2.5, 11, 11), 0, 180 * 16);
    p.drawLine(QPointF(7, 8), QPointF(10.5, 4.5));
    p.setBrush(color);
    p.drawEllipse(QPointF(7, 8), 1.2, 1.2);
    return picture;
}

// The muted form of Speaker scaled by hand to a 14-pixel picture, always with the cross; the
// coordinates are separate, so a change to one shape does not reach the other.
QImage SmallSpeakerStruck(QColor color)
{
    QImage picture = Blank(14, 14);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygonF({QPointF(1.5, 5), QPointF(4, 5), QPointF(7.5, 2), QPointF(7.5, 12), QPointF(4, 9),
                             QPointF(1.5, 9)}));
    p.setPen(Line(color, 1.2));
    p.drawLine(QPointF(9, 5), QPointF(13, 9));
    p.drawLine(QPointF(13, 5), QPointF(9, 9));
    return picture;
}

QImage TurnBack(QColor color)
{
    QImage picture = Blank(15, 14);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Line(color, 1.3));
    QPainterPath path;
    path.moveTo(12.5, 11.5);
    path.lineTo(6, 11.5);
    // The arc starts at 270, the bottom point (6, 11.5) where the lower line ends, and sweeps -180
    // clockwise through the left side to the top point (6, 3.5), where the upper line begins. A
    // positive sweep would bulge to the right instead.
    path.arcTo(QRectF(2, 3.5, 8, 8), 270, -180);
    path.lineTo(12, 3.5);
    p.drawPath(path);
    p.drawPolyline(QPolygonF({QPointF(10, 1.5), QPointF(12.5, 3.5), QPointF(10, 5.5)}));
    return picture;
}

QImage Pencil(QColor color)
{
    QImage picture = Blank(18, 18);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Line(color, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({QPointF(3, 15), QPointF(4, 11), QPointF(12, 3), QPointF(15, 6), QPointF(7, 14)}));
    // The band across the shaft ends on both long sides: one side satisfies x + y = 15 and the
    // other x + y = 21, as do (10.5, 4.5) and (13.5, 7.5).
    p.drawLine(QPointF(10.5, 4.5), QPointF(13.5, 7.5));
    return picture;
}

// The kind icons, 16 x 16.
enum class Kind { Picture, Video, Audio, Text, Background, Shape, Multi, Sticker };

// Drawing starts with an empty brush, so shapes are outlines; cases that need a solid part set the
// brush after their outline, since setting it first would fill the frame. There is no default
// case, so a Kind added without a case yields an empty picture.
QImage KindIcon(Kind kind, QColor color)
{
    QImage picture = Blank(16, 16);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Line(color, 1.2));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case Kind::Picture:
        p.drawRoundedRect(QRectF(1.5, 3.5, 13, 10), 1, 1);
        p.drawPolyline(QPolygonF({QPointF(2.5, 12), QPointF(6, 8), QPointF(9, 11), QPointF(11, 9), QPointF(14, 12)}));
        p.setBrush(color);
        p.drawEllipse(QPointF(11, 6.5), 1.2, 1.2);
        break;
    case Kind::Video:
        p.drawRoundedRect(QRectF(1.5, 4.5, 9, 7), 1, 1);
        p.setBrush(color);
        p.drawPolygon(QPolygonF({QPointF(11, 7), QPointF(14.5, 5), QPointF(14.5, 11), QPointF(11, 9)}));
        break;
    case Kind::Audio:
        p.drawLine(QPointF(6, 12), QPointF(6, 3));
        p.drawLine(QPointF(6, 3), QPointF(12.5, 2));
        p.drawLine(QPointF(12.5, 2), QPointF(12.5, 11));
        p.setBrush(color);
        p.drawEllipse(QPointF(4.5, 12), 2, 1.6);
        p.drawEllipse(QPointF(11, 11), 2, 1.6);
        break;
    case Kind::Text: {
        QFont font;
        font.setPixelSize(13);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("T"));
        break;
    }
    case Kind::Background:
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        // The hatching overshoots on purpose, from y 15 to y 1 against a frame of 2.5 to 13.5, and
        // is trimmed by this clip. The frame has to be drawn before the clip is set, or the outer
        // half of its line would be cut away.
        p.setClipRect(QRectF(1.5, 2.5, 13, 11));
        for (int i = -12; i < 16; i += 4)
            p.drawLine(QPointF(i, 15), QPointF(i + 12, 1));
        break;
    case Kind::Shape:
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.drawEllipse(QPointF(8, 8), 3, 3);
        break;
    case Kind::Multi:
        p.drawRect(QRectF(4.5, 1.5, 10, 8));
        p.drawRect(QRectF(1.5, 5.5, 10, 8));
        break;
    case Kind::Sticker:
        p.drawEllipse(QPointF(8, 8), 6, 6);
        // The sweep from 200 to 340 degrees passes 270, the lowest point, which makes the curve a
        // smile.
        p.drawArc(QRectF(5, 6, 6, 5), 200 * 16, 140 * 16);
        p.setBrush(color);
        p.drawEllipse(QPointF(6, 6.5), 0.8, 0.8);
        p.drawEllipse(QPointF(10, 6.5), 0.8, 0.8);
        break;
    }
    return picture;
}

// ---- the resize cursors over unit edges (32 x 32, the hot spot centred) ----

QImage EdgeCursor(bool end, QColor accent)
{
    // The upright bar and the two-way arrow both cross at (16, 16), so the drawn edge lies on the
    // centred hot spot. A shift of the drawing would make the cursor point beside the edge it
    // drags.
    QImage picture = Blank(32, 32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double x = 16;
    // The edge: a bar with a bracket towards the unit, outlined in black.
    QPainterPath path;
    path.moveTo(x, 7);
    path.lineTo(x, 25);
    // The sign turns the bracket: a start edge gets arms to the right, from x 16 to 20, and an end
    // edge gets arms to the left, from 16 to 12.
    const double d = end ? -4 : 4;
    path.moveTo(x + d, 7);
    path.lineTo(x, 7);
    path.moveTo(x + d, 25);
    path.lineTo(x, 25);
    path.moveTo(x - 9, 16);
    path.lineTo(x + 9, 16);
    path.moveTo(x - 6, 13);
    path.lineTo(x - 9, 16);
    path.lineTo(x - 6, 19);
    path.moveTo(x + 6, 13);
    path.lineTo(x + 9, 16);
    path.lineTo(x + 6, 19);
    // The same path is stroked twice, wide black and then narrow white, which leaves a black rim
    // of (3.2 - 1.4) / 2 = 0.9 pixels on both sides so the cursor shows on light and dark ground.
    p.setPen(QPen(Qt::black, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(accent, 1.4, Qt::SolidLine, Qt::RoundCap));
    // The accent goes on last and covers only y 9 to 23 of the bar; its ends, the bracket and the
    // arrow stay white.
    p.drawLine(QPointF(x, 9), QPointF(x, 23));
    return picture;
}


// ---- the control bar's buttons (20 x 20) ----

enum class Bar { Undo, Redo, AddEnd, AddAfter, Insert, Overwrite, Delete, Ripple, Split, Speed, Effects, Properties,
                 Bookmark, PartForward, PartBackward, Menu, Magnet };

// Serves both the control bar and the header bar. As in KindIcon, shapes are outlines unless a
// case fills them, and a Bar value without a case would give an empty picture.
QImage BarButton(Bar kind, QColor color)
{
    QImage picture = Blank(20, 20);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Line(color));
    p.setBrush(Qt::NoBrush);
    // For horizontal arrows only: the head's direction comes from comparing the x values. From 12
    // to 17 the wings sit at 17 - 3 = 14; from 17 to 9 they sit at 9 + 3 = 12.
    auto arrow = [&p](QPointF from, QPointF to) {
        p.drawLine(from, to);
        const double d = to.x() > from.x() ? -3 : 3;
        p.drawPolyline(QPolygonF({QPointF(to.x() + d, to.y() - 3), to, QPointF(to.x() + d, to.y() + 3)}));
    };
    switch (kind) {
    case Bar::Undo:
    case Bar::Redo: {
        // A hooked arrow turning back (undo) or on (redo).
        const bool back = kind == Bar::Undo;
        // Redo is undo mirrored about x 10, so the two values of each x pair add up to 20, as 5
        // and 15 or 17 and 3 do. Keep that sum when moving a point, or the two buttons stop
        // matching.
        QPainterPath path;
        path.moveTo(back ? 5 : 15, 8);
        path.lineTo(back ? 12 : 8, 8);
        path.cubicTo(back ? 17 : 3, 8, back ? 17 : 3, 15, back ? 12 : 8, 15);
        path.lineTo(back ? 7 : 13, 15);
        p.drawPath(path);
        p.drawPolyline(QPolygonF({QPointF(back ? 8 : 12, 5), QPointF(back ? 5 : 15, 8),
                                  QPointF(back ? 8 : 12, 11)}));
        break;
    }
    case Bar::AddEnd:
        p.drawRect(QRectF(3.5, 6.5, 8, 7));
        arrow(QPointF(12, 10), QPointF(17, 10));
        break;
    case Bar::AddAfter:
        // fillRect ignores pen and brush, so this block is solid beside the outlined one.
        p.fillRect(QRectF(3, 6, 6, 8), color);
        p.drawRect(QRectF(10.5, 6.5, 6, 7));
        break;
    case Bar::Insert:
        p.drawRect(QRectF(2.5, 6.5, 5, 7));
        p.drawRect(QRectF(12.5, 6.5, 5, 7));
        // The insertion line stands at x 10, midway in the gap between the two frames, which runs
        // from 7.5 to 12.5.
        p.drawLine(QPointF(10, 3), QPointF(10, 17));
        p.drawPolyline(QPolygonF({QPointF(8, 3), QPointF(10, 5), QPointF(12, 3)}));
        break;
    case Bar::Overwrite:
        p.drawRect(QRectF(3.5, 6.5, 13, 7));
        p.fillRect(QRectF(7, 8, 6, 4), color);
        break;
    case Bar::Delete:
        p.drawLine(QPointF(6, 6), QPointF(14, 14));
        p.drawLine(QPointF(14, 6), QPointF(6, 14));
        break;
    case Bar::Ripple:
        p.drawLine(QPointF(4, 6), QPointF(10, 12));
        p.drawLine(QPointF(10, 6), QPointF(4, 12));
        arrow(QPointF(17, 15), QPointF(9, 15));
        break;
    case Bar::Split:
        p.drawLine(QPointF(10, 3), QPointF(10, 17));
        p.drawRect(QRectF(3.5, 7.5, 4, 5));
        p.drawRect(QRectF(12.5, 7.5, 4, 5));
        break;
    case Bar::Speed:
        // The dial's centre is (10, 12) and its radius 6.5; the needle starts there and, at about
        // 6 pixels long, stops short of the arc.
        p.drawArc(QRectF(3.5, 5.5, 13, 13), 0, 180 * 16);
        p.drawLine(QPointF(10, 12), QPointF(14, 7.5));
        break;
    case Bar::Effects: {
        QFont font;
        font.setPixelSize(10);
        font.setBold(true);
        font.setItalic(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("fx"));
        break;
    }
    case Bar::Properties:
        for (int i = 0; i < 3; ++i) {
            const double y = 5.5 + i * 4.5;
            p.drawLine(QPointF(4, y), QPointF(16, y));
            p.setBrush(color);
            // The middle knob sits to the right and the outer two to the left, so the rows read as
            // sliders rather than as the plain lines of Menu.
            p.drawEllipse(QPointF(i == 1 ? 12 : 7, y), 1.5, 1.5);
            p.setBrush(Qt::NoBrush);
        }
        break;
    case Bar::Bookmark: {
        QPainterPath flag;
        flag.moveTo(6, 17);
        flag.lineTo(6, 3.5);
        flag.lineTo(15, 6.5);
        flag.lineTo(6, 9.5);
        p.drawPath(flag);
        break;
    }
    case Bar::Menu:
        // Three lines: the track menu.
        for (double y : {6.0, 10.0, 14.0})
            p.drawLine(QPointF(5, y), QPointF(15, y));
        break;
    case Bar::Magnet: {
        // A horseshoe magnet, poles down: snapping.
        QPainterPath shoe;
        shoe.moveTo(6, 15);
        shoe.lineTo(6, 9);
        // As with the lock's shackle, a sweep of -180 from the left side passes over the top and
        // lands on (14, 9), joining the two legs; the short strokes below mark the poles across
        // them.
        shoe.arcTo(QRectF(6, 4, 8, 8), 180, -180);
        shoe.lineTo(14, 15);
        p.drawPath(shoe);
        p.drawLine(QPointF(4.5, 13), QPointF(7.5, 13));
        p.drawLine(QPointF(12.5, 13), QPointF(15.5, 13));
        break;
    }
    case Bar::PartForward:
    case Bar::PartBackward: {
        const bool forward = kind == Bar::PartForward;
        // Backward mirrors forward about x 10, here and in the arrow below. The sign of d turns
        // the bracket's arms towards the arrow.
        const double x = forward ? 5.5 : 14.5, d = forward ? 3 : -3;
        p.drawPolyline(QPolygonF({QPointF(x + d, 4.5), QPointF(x, 4.5), QPointF(x, 15.5), QPointF(x + d, 15.5)}));
        arrow(QPointF(forward ? 9 : 11, 10), QPointF(forward ? 16 : 4, 10));
        break;
    }
    }
    return picture;
}

// ---- the ruler's bookmark markers (9 x 12): a tag pointing down at the
// bookmark's frame in its colour; hovered lighter, selected outlined white ----

QImage BookmarkMarker(QColor fill, int state)
{
    // The polygon's corners run from 0 to 8 and 0 to 11, and its one-pixel outline covers the last
    // column and row, so the tag fills the 9 x 12 picture exactly.
    QImage picture = Blank(9, 12);
    QPainter p(&picture);
    // Unsmoothed: the tag's middle column is exactly the bookmark's colour.
    const QPolygon tag({QPoint(0, 0), QPoint(8, 0), QPoint(8, 7), QPoint(4, 11), QPoint(0, 7)});
    // State 1 mixes seven parts of the colour with three of white. The weights add up to 10, so a
    // channel cannot pass 255: (242, 109, 103) becomes (245, 152, 148) after integer division.
    const QColor face = state == 1 ? QColor::fromRgb((fill.red() * 7 + 255 * 3) / 10, (fill.green() * 7 + 255 * 3) / 10,
                                                     (fill.blue() * 7 + 255 * 3) / 10)
                                   : fill;
    // The outline takes the face colour, not fill, so a hovered tag has no darker rim; state 2
    // replaces it with white and leaves the inside unchanged.
    p.setPen(state == 2 ? QPen(Qt::white, 1) : QPen(face, 1));
    p.setBrush(face);
    p.drawPolygon(tag);
    return picture;
}

using Art = std::vector<std::pair<int, std::function<QImage()>>>;

// Four state pictures of one glyph: off, marked, selected, plain (hovered
// and plain share a picture where the table gives one id).
void Variants(Art& art, int off, int marked, int selected, int plain, std::function<QImage(QColor)> draw)
{
    // The lambdas copy draw because the parameter is gone once Variants returns, while the list
    // lives on.
    art.push_back({off, [draw] { return draw(kDisabled); }});
    art.push_back({marked, [draw] { return draw(QColor(0xFF, 0xC8, 0x5A)); }});
    art.push_back({selected, [draw] { return draw(kHot); }});
    // Equal ids mean one shared picture, and it is the kHot one: 2903 passed twice adds three
    // entries in all, with no kNormal drawing, whereas 3873 and 3874 give four. Without the test
    // the same id would be listed twice with different looks.
    if (plain != selected)
        art.push_back({plain, [draw] { return draw(kNormal); }});
}

} // namespace timeline_art

// Returns the entries in the order they are added below, with nothing drawn yet. The lambdas must
// capture by value, since the tables and loop variables they are built from end with this call.
std::vector<std::pair<int, std::function<QImage()>>> TimelineArt()
{
    using namespace timeline_art;
    Art art;
    // The zoom bar: normal, hot, disabled, held.
    const std::pair<Zoom, std::array<int, 4>> zoom[] = {{Zoom::OutAll, {654, 653, 0, 655}},
                                                        {Zoom::Minus, {678, 677, 676, 679}},
                                                        {Zoom::Plus, {674, 673, 672, 675}}};
    for (const auto& [kind, ids] : zoom) {
        // A plain copy is needed because C++17 lambdas cannot capture a structured binding; the
        // loops below copy theirs for the same reason.
        const Zoom k = kind;
        art.push_back({ids[0], [k] { return ZoomButton(k, kNormal); }});
        art.push_back({ids[1], [k] { return ZoomButton(k, kHot); }});
        // A zero id marks a state without a picture: OutAll has no disabled one, so it adds three
        // entries where the other two kinds add four.
        if (ids[2])
            art.push_back({ids[2], [k] { return ZoomButton(k, kDisabled); }});
        art.push_back({ids[3], [k] { return ZoomButton(k, kHeld); }});
    }
    // The header's hide-video button: shown, hidden (normal, hot, held, and
    // the active track's selected look).
    art.push_back({701, [] { return Eye(kNormal, false); }});
    art.push_back({700, [] { return Eye(kHot, false); }});
    art.push_back({702, [] { return Eye(kHeld, false); }});
    // The selected look has its own id but repeats another drawing: 965 looks like the hot 700,
    // and 964 below like the accented 698. Mute does the same with 959 and 958.
    art.push_back({965, [] { return Eye(kHot, false); }});
    art.push_back({698, [] { return Eye(kVideoAccent, true); }});
    art.push_back({697, [] { return Eye(kHot, true); }});
    art.push_back({699, [] { return Eye(kHeld, true); }});
    art.push_back({964, [] { return Eye(kVideoAccent, true); }});
    // Mute: muted, sounding.
    art.push_back({692, [] { return Speaker(kAudioAccent, true); }});
    art.push_back({691, [] { return Speaker(kHot, true); }});
    art.push_back({693, [] { return Speaker(kHeld, true); }});
    art.push_back({958, [] { return Speaker(kAudioAccent, true); }});
    art.push_back({695, [] { return Speaker(kNormal, false); }});
    art.push_back({694, [] { return Speaker(kHot, false); }});
    art.push_back({696, [] { return Speaker(kHeld, false); }});
    art.push_back({959, [] { return Speaker(kHot, false); }});
    // Lock: unlocked (normal, hot, disabled, held), locked.
    art.push_back({3314, [] { return Lock(kNormal, false); }});
    art.push_back({3313, [] { return Lock(kHot, false); }});
    art.push_back({3312, [] { return Lock(kDisabled, false); }});
    art.push_back({3315, [] { return Lock(kHeld, false); }});
    art.push_back({877, [] { return Lock(kRed, true); }});
    art.push_back({876, [] { return Lock(kHot, true); }});
    art.push_back({875, [] { return Lock(kDisabled, true); }});
    art.push_back({878, [] { return Lock(kHeld, true); }});
    // The effect row's switch: closed, open (normal, hot).
    art.push_back({3562, [] { return EffectRow(kNormal, false); }});
    art.push_back({3561, [] { return EffectRow(kHot, false); }});
    art.push_back({3564, [] { return EffectRow(kVideoAccent, true); }});
    art.push_back({3563, [] { return EffectRow(kHot, true); }});
    // The effect header's strip and glyph: a locked row (empty), the active
    // row, any other.
    art.push_back({3514, [] { return Blank(8, 20); }});
    // Strip and glyph come in pairs, and the empty ones keep the sizes of EffectStrip and
    // TransitionGlyph, 8 x 20 and 20 x 20.
    art.push_back({3510, [] { return Blank(20, 20); }});
    art.push_back({3515, [] { return EffectStrip(kVideoAccent); }});
    art.push_back({3511, [] { return TransitionGlyph(kHot); }});
    art.push_back({3516, [] { return EffectStrip(kNormal); }});
    art.push_back({3512, [] { return TransitionGlyph(kNormal); }});
    // The items' badges: off, marked, selected (hovered and plain the same).
    art.push_back({1043, [] { return EffectBadge(QColor(0x55, 0x2A, 0x30), QColor(0x88, 0x88, 0x88)); }});
    // The badge needs a plate and a text colour, while Variants passes a single colour, so its
    // states are listed by hand.
    art.push_back({1066, [] { return EffectBadge(QColor(0xFF, 0x9B, 0x3C), Qt::white); }});
    art.push_back({1044, [] { return EffectBadge(kRed, Qt::white); }});
    Variants(art, 3031, 3033, 2903, 2903, [](QColor c) { return SpeedGauge(c); });
    Variants(art, 3035, 3038, 3037, 3037, [](QColor c) { return SmallSpeakerStruck(c); });
    Variants(art, 3859, 3862, 3861, 3861, [](QColor c) { return TurnBack(c); });
    Variants(art, 3872, 3875, 3873, 3874, [](QColor c) { return Pencil(c); });
    // The kind icons: off, marked, selected, hovered; plain.
    const std::pair<Kind, std::array<int, 4>> kinds[] = {
        {Kind::Picture, {3232, 2830, 2829, 2828}}, {Kind::Video, {3235, 2826, 2825, 2824}},
        {Kind::Audio, {3230, 2838, 2837, 2836}},   {Kind::Text, {3234, 2834, 2833, 2832}},
        {Kind::Background, {3231, 2842, 2841, 2840}}, {Kind::Shape, {3233, 2846, 2845, 2844}},
        {Kind::Multi, {3530, 3533, 3531, 3532}},   {Kind::Sticker, {611, 612, 610, 609}}};
    for (const auto& [kind, ids] : kinds) {
        const Kind k = kind;
        // The fourth id lands in the plain parameter and is therefore drawn in kNormal; here it
        // differs from the selected id in all the rows, so a kind adds four pictures.
        Variants(art, ids[0], ids[1], ids[2], ids[3], [k](QColor c) { return KindIcon(k, c); });
    }
    // The edge cursors: clip on an audio row, clip on a video row,
    // transition, trans-filter; start, then end.
    const std::pair<std::array<int, 2>, QColor> cursors[] = {{{3373, 3374}, kAudioAccent},
                                                             {{3377, 3378}, kVideoAccent},
                                                             {{3375, 3376}, QColor(0x53, 0xC8, 0x72)},
                                                             {{10011, 10012}, QColor(0xFF, 0xC8, 0x5A)}};
    for (const auto& [ids, accent] : cursors) {
        const QColor a = accent;
        art.push_back({ids[0], [a] { return EdgeCursor(false, a); }});
        art.push_back({ids[1], [a] { return EdgeCursor(true, a); }});
    }
    // The bookmark markers by colour: normal, hovered, selected (any other
    // colour shows the light green ones).
    const std::pair<QColor, std::array<int, 3>> markers[] = {
        {QColor(242, 109, 103), {4067, 4066, 4068}}, {QColor(63, 194, 130), {4082, 4081, 4083}},
        {QColor(170, 170, 170), {4073, 4072, 4074}}, {QColor(31, 178, 177), {4076, 4075, 4077}},
        {QColor(147, 154, 252), {4070, 4069, 4071}}, {QColor(33, 157, 252), {4079, 4078, 4080}},
        {QColor(114, 200, 83), {4064, 4063, 4065}}};
    for (const auto& [colour, ids] : markers)
        for (int state = 0; state < 3; ++state) {
            const QColor c = colour;
            // The loop counter is both the id's column and the state BookmarkMarker draws, so the
            // column order has to match its numbering: for the first colour 4067 is normal, 4066
            // hovered and 4068 selected.
            art.push_back({ids[size_t(state)], [c, state] { return BookmarkMarker(c, state); }});
        }
    // The control bar's buttons: normal, hot, disabled, held.
    const std::pair<Bar, std::array<int, 4>> bar[] = {
        {Bar::Undo, {2996, 2994, 2995, 2997}},        {Bar::Redo, {2992, 2990, 2991, 2993}},
        {Bar::AddEnd, {2960, 2958, 2959, 2961}},      {Bar::AddAfter, {2956, 2950, 2955, 2957}},
        {Bar::Insert, {2953, 2951, 2952, 2954}},      {Bar::Overwrite, {2975, 2973, 2974, 2976}},
        {Bar::Delete, {2980, 2978, 2979, 2981}},      {Bar::Ripple, {2964, 2962, 2963, 2965}},
        {Bar::Split, {2972, 2970, 2971, 2977}},       {Bar::Speed, {2984, 2982, 2983, 2985}},
        {Bar::Effects, {2988, 2986, 2987, 2989}},     {Bar::Properties, {3734, 3735, 3736, 3737}},
        {Bar::Bookmark, {4055, 4054, 4053, 4056}},    {Bar::PartForward, {4245, 4246, 4247, 4248}},
        {Bar::PartBackward, {4249, 4250, 4251, 4252}}};
    for (const auto& [kind, ids] : bar) {
        const Bar k = kind;
        // Must stay in the column order of the table. The ids follow no fixed step, as AddAfter's
        // 2950 and Split's 2977 show, so they are listed and not computed from a base.
        const QColor colours[4] = {kNormal, kHot, kDisabled, kHeld};
        for (int i = 0; i < 4; ++i) {
            const QColor c = colours[i];
            art.push_back({ids[size_t(i)], [k, c] { return BarButton(k, c); }});
        }
    }
    // The header bar's buttons: normal, selected, disabled, held. The drop
    // mode shows the insert or the overwrite glyph; snapping on is drawn in
    // the accent.
    const std::pair<Bar, std::array<int, 4>> headerBar[] = {{Bar::Menu, {3000, 2998, 2999, 3001}},
                                                             {Bar::Insert, {4132, 4133, 4134, 4135}},
                                                             {Bar::Overwrite, {4136, 4137, 4138, 4139}},
                                                             {Bar::Magnet, {3007, 3005, 3006, 3008}}};
    // Insert and Overwrite appear a second time under their own ids, so a change to their glyphs
    // in BarButton shows in both bars.
    for (const auto& [kind, ids] : headerBar) {
        const Bar k = kind;
        const QColor colours[4] = {kNormal, kHot, kDisabled, kHeld};
        for (int i = 0; i < 4; ++i) {
            const QColor c = colours[i];
            art.push_back({ids[size_t(i)], [k, c] { return BarButton(k, c); }});
        }
    }
    // Same column order as the header table, but normal and held take the accent, with
    // lighter(120) asking for a held shade 20 percent brighter. Hot and disabled look exactly like
    // those of the switched-off magnet.
    const QColor snapOn[4] = {kVideoAccent, kHot, kDisabled, kVideoAccent.lighter(120)};
    const int snapOnIds[4] = {3004, 3002, 3003, 3009};
    for (int i = 0; i < 4; ++i) {
        const QColor c = snapOn[i];
        art.push_back({snapOnIds[i], [c] { return BarButton(Bar::Magnet, c); }});
    }
    return art;
}
