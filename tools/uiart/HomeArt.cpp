/*
 * Paints interface pictures with QPainter and hands them out as pairs of an id and a function that
 * makes the image. HomeArt builds the list without painting: a picture is drawn when the caller
 * runs its function, and drawn anew on each run. Small line shapes are plain functions that expect
 * a painter with pen and brush already set, so LineIcon can give one shape several colours and
 * BackupPicture can reuse one at a larger scale. The other functions own their canvas and painter.
 * ProgramIcon bypasses the list and gives the picture of id 3331 at a size the caller picks.
 */
#include "HomeArt.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ArtCanvas.h"

namespace home_art {

// The pressed entry of kStates repeats this value as its own literal, so a change of accent has to
// be made in both places.
const QColor kAccent(0xF2, 0x36, 0x56);
// The four state colours of a line icon: normal, hot, pressed, disabled.
const QColor kStates[4] = {QColor(0xAA, 0xAA, 0xAA), QColor(0xFF, 0xFF, 0xFF), QColor(0xF2, 0x36, 0x56),
                           QColor(0x55, 0x55, 0x55)};

QFont Face(int pixels, bool bold)
{
    // If this family is not installed, Qt substitutes another one and the text widths in the
    // banner and the slides change with it.
    QFont font(QStringLiteral("NanumGothic"));
    // A size in pixels, not points, keeps the text in step with the fixed pixel layouts whatever
    // the resolution of the paint device.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A 20 x 20 line icon drawn by draw with the pen set up.
QImage LineIcon(QColor color, const std::function<void(QPainter&)>& draw, int size = 20)
{
    // size changes the canvas alone. The shapes keep their coordinates on a 20-unit grid, so
    // another size would add or cut space rather than scale the icon.
    QImage picture = Blank(size, size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke reaches 0.7 to each side of its path, so a shape's points must stay at least that
    // far from the edges or the line is clipped.
    painter.setPen(QPen(color, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without a brush, closed shapes such as the bell and the play triangle come out as outlines.
    painter.setBrush(Qt::NoBrush);
    draw(painter);
    return picture;
}

// The header's mark on the header's face, as large as its button (50 x 76).
QImage Mark()
{
    // The canvas is filled with an opaque colour, so the picture covers the whole button face. The
    // triangle's tip lies at y 38, half of the height of 76.
    QImage picture(50, 76, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0x11, 0x11, 0x11));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAccent);
    painter.drawPolygon(QPolygonF() << QPointF(14, 26) << QPointF(14, 50) << QPointF(35, 38));
    return picture;
}

// The head's middle point is the shaft's left end (4, 10), so the strokes meet there. Forward is
// the same shape mirrored by x to 20 - x: 9 becomes 11 and 4 becomes 16.
void Back(QPainter& p)
{
    p.drawLine(QPointF(4, 10), QPointF(16, 10));
    p.drawPolyline(QPolygonF() << QPointF(9, 5) << QPointF(4, 10) << QPointF(9, 15));
}

// QPainter takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
// ring starts at 100 degrees and sweeps 290, ending at 390, which is 30, so a gap of 70 degrees
// stays open at the upper right.
void Backups(QPainter& p)
{
    // A clock face with a turning arrow: the saved states of a project.
    p.drawArc(QRectF(3, 3, 14, 14), 100 * 16, 290 * 16);
    p.drawPolyline(QPolygonF() << QPointF(2, 4) << QPointF(4.5, 6.5) << QPointF(7, 4));
    // The hands meet at (10, 10), the centre of the ring's rectangle. BackupPicture relies on that
    // centre to place the icon.
    p.drawPolyline(QPolygonF() << QPointF(10, 6) << QPointF(10, 10) << QPointF(13, 12));
}

// color tints the disc; the plus sign stays white in every state.
QImage Plus(QColor color)
{
    QImage picture = Blank(40, 40);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(0, 0, 40, 40));
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 3, Qt::SolidLine, Qt::RoundCap));
    // Each arm runs from 11 to 29 around the centre 20, and the round caps of the 3-wide pen
    // lengthen it by 1.5 at both ends.
    painter.drawLine(QPointF(20, 11), QPointF(20, 29));
    painter.drawLine(QPointF(11, 20), QPointF(29, 20));
    return picture;
}

// The backup list's picture (80 x 80): the backup icon large, in the
// accent colour on a dark disc.
QImage BackupPicture()
{
    QImage picture = Blank(80, 80);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x33, 0x33, 0x33));
    // The disc is painted before the transform below, so its numbers are plain picture pixels.
    painter.drawEllipse(QRectF(2, 2, 76, 76));
    // Translate has to come before scale. The icon's centre 10 then lands on 16 + 10 * 2.4 = 40,
    // the middle of the picture; in the other order the offset would be scaled as well.
    painter.translate(16, 16);
    painter.scale(2.4, 2.4);
    // The pen width is scaled with the shape: 1.3 becomes about 3.1 pixels. Backups sets no pen
    // itself, so this must precede the call.
    painter.setPen(QPen(kAccent, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    Backups(painter);
    return picture;
}

// The information dialog's program picture (108 x 108): the header's mark
// large on a dark rounded square.
QImage ProgramPicture(int size = 108)
{
    QImage picture = Blank(size, size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a 108-unit square and scaled to size, the corner radius
    // included. The divisor is a floating-point number on purpose: size 54 gives 0.5, where
    // integer division would give 0.
    painter.scale(size / 108.0, size / 108.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x11, 0x11, 0x11));
    painter.drawRoundedRect(QRectF(0, 0, 108, 108), 22, 22);
    painter.setBrush(kAccent);
    painter.drawPolygon(QPolygonF() << QPointF(38, 28) << QPointF(38, 80) << QPointF(82, 54));
    return picture;
}

// The update dialog's banner (302 x 48): the mark, the program's name and an
// upward arrow.
QImage UpdatePicture()
{
    QImage picture = Blank(302, 48);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAccent);
    painter.drawPolygon(QPolygonF() << QPointF(4, 8) << QPointF(4, 40) << QPointF(32, 24));
    // Text is drawn with the pen, so the NoPen used for the triangle must be replaced first or the
    // name would not appear.
    painter.setPen(QColor(0xFF, 0xFF, 0xFF));
    painter.setFont(Face(26, true));
    // The box ends at x 254 and the arrow starts at 272. Text too wide for the box is clipped at
    // its edge instead of running into the arrow.
    painter.drawText(QRectF(44, 0, 210, 48), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Qor Vantel"));
    painter.setPen(QPen(kAccent, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(282, 38), QPointF(282, 10));
    painter.drawPolyline(QPolygonF() << QPointF(272, 20) << QPointF(282, 10) << QPointF(292, 20));
    return picture;
}

// The outline starts at the rim's left end, goes along the rim, up the right side, over the dome
// and down the left side.
void Bell(QPainter& p)
{
    QPainterPath bell;
    bell.moveTo(4, 14.5);
    bell.lineTo(16, 14.5);
    bell.lineTo(14.5, 12.5);
    bell.lineTo(14.5, 8.5);
    // The two curves meet at the top (10, 3.5). The control points next to it share its y, so the
    // dome passes through without a corner.
    bell.cubicTo(14.5, 5, 12.5, 3.5, 10, 3.5);
    bell.cubicTo(7.5, 3.5, 5.5, 5, 5.5, 8.5);
    bell.lineTo(5.5, 12.5);
    bell.closeSubpath();
    p.drawPath(bell);
    // Starting at 180 degrees and sweeping another 180 counter-clockwise gives the lower half of
    // the ellipse, the clapper hanging below the rim.
    p.drawArc(QRectF(8, 14.5, 4, 3.5), 180 * 16, 180 * 16);
}

// Both shapes are centred on y 10 and rely on the caller's empty brush, otherwise the rectangle
// would be filled.
void Play(QPainter& p)
{
    p.drawRoundedRect(QRectF(2.5, 4.5, 15, 11), 2, 2);
    p.drawPolygon(QPolygonF() << QPointF(8.5, 7.5) << QPointF(8.5, 12.5) << QPointF(12.5, 10));
}

// One unbroken line: from the top of the spine around the left page to the spine's foot, around
// the right page back to the top, and then down the spine as the last segment.
void Book(QPainter& p)
{
    p.drawPolyline(QPolygonF() << QPointF(10, 5.5) << QPointF(6, 4) << QPointF(2.5, 4.5) << QPointF(2.5, 15.5)
                               << QPointF(6, 15) << QPointF(10, 16.5) << QPointF(14, 15) << QPointF(17.5, 15.5)
                               << QPointF(17.5, 4.5) << QPointF(14, 4) << QPointF(10, 5.5) << QPointF(10, 16.5));
}

void Bubble(QPainter& p)
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(2.5, 3.5, 15, 10.5), 3, 3);
    p.drawPath(bubble);
    // The tail starts and ends at y 14, the bubble's lower edge (3.5 + 10.5). It is an open line,
    // so that edge still runs across its mouth.
    p.drawPolyline(QPolygonF() << QPointF(6, 14) << QPointF(5.5, 17) << QPointF(9.5, 14));
    p.drawLine(QPointF(6.5, 7.5), QPointF(13.5, 7.5));
    p.drawLine(QPointF(6.5, 10.5), QPointF(11.5, 10.5));
}

QImage UpdateMark()
{
    QImage picture = Blank(30, 30);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAccent);
    // The disc stays one pixel inside the picture, which leaves room for its smoothed edge.
    painter.drawEllipse(QRectF(1, 1, 28, 28));
    painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(15, 8), QPointF(15, 21));
    painter.drawPolyline(QPolygonF() << QPointF(10, 12) << QPointF(15, 7.5) << QPointF(20, 12));
    return picture;
}

// The empty recent list: three film frames fanned out, the front one with a
// play mark.
QImage EmptyState()
{
    QImage picture = Blank(485, 165);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor frames[3] = {QColor(0x2A, 0x2A, 0x2A), QColor(0x30, 0x30, 0x30), QColor(0x3A, 0x3A, 0x3A)};
    // Positive angles turn clockwise. Frames drawn later cover earlier ones, so the upright and
    // lightest frame comes last and ends up in front.
    const double angles[3] = {-10, 10, 0};
    for (int i = 0; i < 3; ++i) {
        // Saving and restoring around each frame keeps the rotations from adding up and returns
        // the painter to picture coordinates for the marks drawn after the loop.
        painter.save();
        // The origin moves to the frame's centre, half of the width of 485, so that each frame
        // turns about its own middle.
        painter.translate(242.5, 90);
        painter.rotate(angles[i]);
        painter.setPen(QPen(QColor(0x4A, 0x4A, 0x4A), 1));
        painter.setBrush(frames[i]);
        painter.drawRoundedRect(QRectF(-80, -55, 160, 110), 8, 8);
        painter.restore();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x22, 0x22, 0x22));
    for (int i = 0; i < 7; ++i) {
        // These holes follow the front frame, which spans y 35 to 145: both rows lie 6 pixels
        // inside its edges. The last hole starts at 170 + 6 * 21 = 296. Moving the frame means
        // moving these and the play mark too.
        painter.drawRect(QRectF(170 + i * 21, 41, 10, 6));
        painter.drawRect(QRectF(170 + i * 21, 133, 10, 6));
    }
    painter.setBrush(kAccent);
    painter.drawPolygon(QPolygonF() << QPointF(232, 74) << QPointF(232, 106) << QPointF(258, 90));
    return picture;
}

QImage PagerBar()
{
    QImage picture = Blank(30, 6);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xDD, 0xDD, 0xDD));
    // The radius is half of the height, which makes the ends full half circles.
    painter.drawRoundedRect(QRectF(0, 0, 30, 6), 3, 3);
    return picture;
}

QImage PagerDot()
{
    QImage picture = Blank(6, 6);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x66, 0x66, 0x66));
    // The dot is as tall as the bar, so the two line up in a row.
    painter.drawEllipse(QRectF(0, 0, 6, 6));
    return picture;
}

// An offline slide: the page colour with a title, a line and a sketch of
// the editor (a preview over timeline tracks).
QImage Slide(QColor back, QColor glow, const QString& title, const QString& line)
{
    QImage picture(994, 220, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing it keeps the corners outside the rounded
    // rectangle transparent.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient runs from the top left corner to the bottom right one, with back at the start
    // and glow at the end.
    QLinearGradient fill(0, 0, 994, 220);
    fill.setColorAt(0, back);
    fill.setColorAt(1, glow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(0, 0, 994, 220), 7, 7);
    QPainterPath text;
    // The text becomes a path that is filled with the brush, as the pen is off. The point given is
    // the start of the baseline, not the top left corner. Nothing wraps or clips the text, so a
    // long title would run under the sketch from x 620 on.
    text.addText(QPointF(60, 96), Face(30, true), title);
    painter.setBrush(QColor(0xF2, 0xF2, 0xF2));
    painter.drawPath(text);
    QPainterPath sub;
    sub.addText(QPointF(62, 130), Face(15, false), line);
    painter.setBrush(QColor(0xB0, 0xB0, 0xB8));
    painter.drawPath(sub);
    painter.fillRect(QRectF(62, 150, 48, 4), kAccent);
    // The sketch: a preview and three tracks of clips.
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(QRectF(620, 26, 300, 110), 6, 6);
    painter.setBrush(kAccent);
    painter.drawPolygon(QPolygonF() << QPointF(760, 66) << QPointF(760, 96) << QPointF(786, 81));
    const QColor clips[3] = {QColor(0x5B, 0x8D, 0xEF, 200), QColor(0x4C, 0xC3, 0x8A, 200), QColor(0xE9, 0xA6, 0x3B, 200)};
    for (int track = 0; track < 3; ++track)
        for (int clip = 0; clip < 3; ++clip) {
            painter.setBrush(clips[track]);
            // Each lower track starts 14 further right and has clips 10 narrower. The last clip of
            // the last track starts at 620 + 204 + 28 = 852 and ends at 918, just inside the
            // preview's right edge at 920.
            painter.drawRoundedRect(QRectF(620 + clip * 102 + track * 14, 148 + track * 20, 86 - track * 10, 14), 3, 3);
        }
    return picture;
}

// The bad-file notice's pictures (64 x 64): a page with a mark, the mark
// by mode (0 a question for media not found, 1 a cross for media that do not
// open, 2 an exclamation for items not restored).
QImage BadFilePicture(int mode)
{
    // The disc and the page are common to all modes; the mark is drawn over them last.
    QImage picture = Blank(64, 64);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x33, 0x33, 0x33));
    painter.drawEllipse(QRectF(1, 1, 62, 62));
    painter.setPen(QPen(QColor(0xAA, 0xAA, 0xAA), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The step from (36, 14) to (44, 22) cuts off the page's top right corner. The empty brush
    // lets the disc show through the page.
    painter.drawPolygon(QPolygonF() << QPointF(20, 14) << QPointF(36, 14) << QPointF(44, 22) << QPointF(44, 50)
                                    << QPointF(20, 50));
    painter.setPen(QPen(kAccent, 3, Qt::SolidLine, Qt::RoundCap));
    if (mode == 0) {
        QPainterPath mark;
        mark.moveTo(27, 28);
        mark.cubicTo(27, 21, 38, 21, 38, 28);
        mark.cubicTo(38, 33, 32, 32, 32, 38);
        painter.drawPath(mark);
        // With a round cap, a point is painted as a dot as wide as the pen, here 3 pixels.
        painter.drawPoint(QPointF(32, 44));
    } else if (mode == 1) {
        painter.drawLine(QPointF(26, 26), QPointF(38, 40));
        painter.drawLine(QPointF(38, 26), QPointF(26, 40));
    } else {
        // Any mode other than 0 and 1 ends up here.
        painter.drawLine(QPointF(32, 24), QPointF(32, 37));
        painter.drawPoint(QPointF(32, 44));
    }
    return picture;
}

void Forward(QPainter& p)
{
    p.drawLine(QPointF(4, 10), QPointF(16, 10));
    p.drawPolyline(QPolygonF() << QPointF(11, 5) << QPointF(16, 10) << QPointF(11, 15));
}

// The notice window's close cross, 30 x 30.
QImage Cross(QColor color)
{
    QImage picture = Blank(30, 30);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
    // The strokes cross at (15, 15), the middle of the picture.
    painter.drawLine(QPointF(9, 9), QPointF(21, 21));
    painter.drawLine(QPointF(21, 9), QPointF(9, 21));
    return picture;
}

// A step of the notice window (938 x 703): a sketch of the program's window
// with the part the step explains lit in the accent colour (0 the new-project
// form, 1 the timeline, 2 the export progress).
QImage NoticeStep(int step)
{
    QImage picture(938, 703, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0x2D, 0x2D, 0x2D));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The window is kept as a rectangle because the shade further down has to cover exactly the
    // same area.
    const QRectF window(60, 60, 818, 560);
    painter.setBrush(QColor(0x1E, 0x1E, 0x1E));
    painter.drawRoundedRect(window, 10, 10);
    painter.setBrush(QColor(0x33, 0x33, 0x33));
    painter.drawRect(QRectF(60, 60, 818, 36));              // caption
    painter.drawRect(QRectF(80, 116, 250, 250));            // media
    painter.drawRect(QRectF(350, 116, 508, 250));           // preview
    painter.drawRect(QRectF(80, 386, 778, 214));            // timeline
    const QColor clips[3] = {QColor(0x5B, 0x8D, 0xEF), QColor(0x4C, 0xC3, 0x8A), QColor(0xE9, 0xA6, 0x3B)};
    for (int track = 0; track < 3; ++track)
        for (int clip = 0; clip < 4; ++clip) {
            painter.setBrush(clips[track]);
            // The last clip of the lowest track starts at 100 + 540 + 48 = 688 and ends at 810,
            // within the timeline panel's right edge at 858.
            painter.drawRoundedRect(QRectF(100 + clip * 180 + track * 24, 416 + track * 56, 150 - track * 14, 40), 5,
                                    5);
        }
    // A half-transparent black layer dims the finished sketch. What the step explains has to be
    // painted after it to stand out.
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawRoundedRect(window, 10, 10);
    // This outline pen serves step 1; the other two branches switch it off before they fill their
    // panels.
    painter.setPen(QPen(kAccent, 4));
    painter.setBrush(Qt::NoBrush);
    if (step == 0) {
        // The new-project form over the window.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2D, 0x2D, 0x2D));
        // The form is centred on x 469, half of the picture's width of 938.
        painter.drawRoundedRect(QRectF(289, 180, 360, 300), 8, 8);
        painter.setBrush(QColor(0x44, 0x44, 0x44));
        for (int row = 0; row < 4; ++row)
            painter.drawRoundedRect(QRectF(319, 220 + row * 50, 300, 32), 4, 4);
        painter.setBrush(kAccent);
        // The button's right edge at 619 matches that of the rows above it.
        painter.drawRoundedRect(QRectF(509, 430, 110, 34), 5, 5);
    } else if (step == 1) {
        // The rectangle is the timeline panel grown by 4 on each side. The 4-wide pen is centred
        // on it, so a gap of 2 pixels remains around the panel.
        painter.drawRoundedRect(QRectF(76, 382, 786, 222), 6, 6);
    } else {
        // Reached for any step other than 0 and 1.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2D, 0x2D, 0x2D));
        painter.drawRoundedRect(QRectF(269, 200, 400, 220), 8, 8);
        painter.setBrush(QColor(0x44, 0x44, 0x44));
        painter.drawRoundedRect(QRectF(299, 340, 340, 12), 6, 6);
        painter.setBrush(kAccent);
        // The filled part covers 230 of the 340 pixels of the bar beneath it, roughly two thirds,
        // and starts at the same left edge.
        painter.drawRoundedRect(QRectF(299, 340, 230, 12), 6, 6);
        painter.setBrush(QColor(0x1E, 0x1E, 0x1E));
        painter.drawRect(QRectF(299, 230, 160, 90));
    }
    return picture;
}

} // namespace home_art

// The picture is redrawn from its shapes at the given size, not resampled from the 108-pixel one,
// so edges stay sharp.
QImage ProgramIcon(int size) { return home_art::ProgramPicture(size); }

std::vector<std::pair<int, std::function<QImage()>>> HomeArt()
{
    using namespace home_art;
    std::vector<std::pair<int, std::function<QImage()>>> art;
    art.push_back({3485, [] { return Mark(); }});
    art.push_back({3503, [] { return UpdateMark(); }});
    art.push_back({3508, [] { return EmptyState(); }});
    art.push_back({3704, [] { return PagerBar(); }});
    art.push_back({3703, [] { return PagerDot(); }});
    art.push_back({5030, [] {
                       return Slide(QColor(0x25, 0x1A, 0x18), QColor(0x3A, 0x22, 0x2A),
                                    QStringLiteral("Tell your story in minutes"),
                                    QStringLiteral("Cut, arrange and title your clips on one timeline."));
                   }});
    art.push_back({5031, [] {
                       return Slide(QColor(0x1F, 0x1E, 0x26), QColor(0x1E, 0x2A, 0x3C),
                                    QStringLiteral("Effects, music and voice"),
                                    QStringLiteral("Add transitions, background music and export in any size."));
                   }});
    // State sets: normal, hot, pressed, disabled at the ids given.
    const struct {
        // The position in this array is the state, matching kStates. The ids themselves do not
        // follow that order: for Back, normal is 3477, hot 3476, pressed 3475 and disabled 3478.
        int ids[4];
        void (*draw)(QPainter&);
    } icons[] = {
        {{3477, 3476, 3475, 3478}, Back},
        {{4046, 4045, 4044, 4047}, Backups},
        {{3898, 3897, 3896, 3899}, Bell},
        {{3506, 3505, 3504, 3507}, Play},
        {{3489, 3488, 3487, 3490}, Book},
        {{3481, 3480, 3479, 3482}, Bubble},
    };
    for (const auto& icon : icons)
        for (int state = 0; state < 4; ++state) {
            // The function pointer and the colour are copied into the lambda because the table is
            // local and gone by the time the caller runs it. Capturing icon by reference would
            // leave it dangling.
            const auto draw = icon.draw;
            const QColor color = kStates[state];
            art.push_back({icon.ids[state], [draw, color] { return LineIcon(color, draw); }});
        }
    // The plus has its own colours, in the same state order: the accent, a lighter one, a darker
    // one and grey.
    const QColor plus[4] = {kAccent, QColor(0xF4, 0x4E, 0x6B), QColor(0xC2, 0x2B, 0x45), QColor(0x55, 0x55, 0x55)};
    const int plusIds[4] = {3501, 3500, 3499, 3502};
    for (int state = 0; state < 4; ++state) {
        const QColor color = plus[state];
        art.push_back({plusIds[state], [color] { return Plus(color); }});
    }
    art.push_back({4048, [] { return BackupPicture(); }});
    art.push_back({3331, [] { return ProgramPicture(); }});
    art.push_back({3451, [] { return UpdatePicture(); }});
    // The bad-file notice by mode.
    const int badFileIds[3] = {3432, 3430, 3431};
    // Mode 0 takes id 3432, mode 1 takes 3430 and mode 2 takes 3431, so the id cannot be computed
    // from the mode.
    for (int mode = 0; mode < 3; ++mode)
        art.push_back({badFileIds[mode], [mode] { return BadFilePicture(mode); }});
    // The notice window: its step pictures, the next arrow and the close cross
    // (normal, hot, pressed).
    for (int step = 0; step < 3; ++step)
        art.push_back({5021 + step, [step] { return NoticeStep(step); }});
    const int forwardIds[4] = {3665, 3664, 3663, 3666};
    for (int state = 0; state < 4; ++state) {
        const QColor color = kStates[state];
        art.push_back({forwardIds[state], [color] { return LineIcon(color, Forward); }});
    }
    // The cross has no disabled picture, so the loop stops before the last entry of kStates.
    const int crossIds[3] = {2907, 2908, 2909};
    for (int state = 0; state < 3; ++state) {
        const QColor color = kStates[state];
        art.push_back({crossIds[state], [color] { return Cross(color); }});
    }
    return art;
}
