/*
 * Draws the player's button glyphs, bar marks and cursors with QPainter and lists each as a
 * picture id paired with a function that paints it. PlayerArt only builds the list: an image comes
 * into being when a caller runs its function, and each run paints a new one. The button entries
 * lead to Draw, which picks the shapes by Glyph and places them as fractions of the picture's
 * size; Mark and ZoomCursor work in fixed pixels instead. A button's states differ in colour
 * alone, so a change to a glyph's shape shows in all of them.
 */
#include "PlayerArt.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

#include "ArtCanvas.h"

namespace player_art {

// Each value has its own case in Draw, whose switch has no default: a value added here without a
// case there would leave the picture with no shape on it.
enum class Glyph { Play, Pause, Start, End, StepBack, StepForward, PrevEdit, NextEdit, Snapshot, Repeat, Zoom,
                   Overlay, Placed };

// The four states' colours: normal, hover, pressed, disabled.
const QColor kNormal(0xAA, 0xAA, 0xAA), kHover(0xFF, 0xFF, 0xFF), kPressed(0xF2, 0x36, 0x56), kDisabled(0x44, 0x44, 0x44);
// The colours of a button that is switched on. kOn has the same value as kPressed, so ids 982 and
// 986 come out alike.
const QColor kOn(0xF2, 0x36, 0x56), kOnHover(0xFF, 0x6E, 0x86);

// The zoom tool's cursor (32 x 32): a white lens with a dark rim, readable
// over any picture, with a plus (in), a minus (out) or nothing inside.
QImage ZoomCursor(int sign)
{
    QImage picture = Blank(32, 32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF lens(5, 5, 16, 16);
    // The dark pass must come first: the white one then covers its middle, and 4.5 against 2.0
    // leaves a rim of 1.25 pixels on either side of each line.
    for (const auto& [colour, width] : {std::pair{QColor(0x11, 0x11, 0x11), 4.5}, std::pair{QColor(Qt::white), 2.0}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(lens);
        // The lens is centred on (13, 13) with radius 8, so its edge on the diagonal lies near
        // 18.7 and the handle starts just outside it.
        p.drawLine(QPointF(19, 19), QPointF(27, 27));
        if (sign != 0)
            p.drawLine(QPointF(9.5, 13), QPointF(16.5, 13));
        // The horizontal bar is already there for either sign, so a positive one needs only the
        // upright to turn the minus into a plus.
        if (sign > 0)
            p.drawLine(QPointF(13, 9.5), QPointF(13, 16.5));
    }
    return picture;
}

// The four numbers are the edges of the box the triangle fills, not a corner and a size. The tip
// sits halfway down the right or the left edge.
QPainterPath Triangle(double left, double top, double right, double bottom, bool pointsRight)
{
    QPainterPath path;
    const double middle = (top + bottom) / 2;
    if (pointsRight) {
        path.moveTo(left, top);
        path.lineTo(right, middle);
        path.lineTo(left, bottom);
    } else {
        path.moveTo(right, top);
        path.lineTo(left, middle);
        path.lineTo(right, bottom);
    }
    path.closeSubpath();
    return path;
}

// Starts with no pen and a brush of the given colour, so a case that only fills can draw at once.
// A case that outlines has to set a pen and take the brush away first, or its shape would be
// filled in.
QImage Draw(Glyph glyph, const QColor& colour, int width = 20, int height = 20)
{
    QImage picture = Blank(width, height);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Kept as doubles so that w / 10 below stays fractional: a width of 18 gives a pen of 1.8,
    // where whole numbers would give 1.
    const double w = width, h = height;
    switch (glyph) {
    // At 20 x 20 the triangle runs from 6 to 16.4 across and from 3.6 to 16.4 down, with its tip
    // at height 10.
    case Glyph::Play: p.drawPath(Triangle(w * 0.3, h * 0.18, w * 0.82, h * 0.82, true)); break;
    case Glyph::Pause:
        p.drawRect(QRectF(w * 0.28, h * 0.2, w * 0.14, h * 0.6));
        p.drawRect(QRectF(w * 0.58, h * 0.2, w * 0.14, h * 0.6));
        break;
    case Glyph::Start:
        p.drawRect(QRectF(w * 0.22, h * 0.25, w * 0.1, h * 0.5));
        p.drawPath(Triangle(w * 0.34, h * 0.25, w * 0.78, h * 0.75, false));
        break;
    // Start mirrored left to right: each x becomes 1 - x, so the bar at 0.22 to 0.32 moves to 0.68
    // to 0.78. Change the two together to keep them a pair.
    case Glyph::End:
        p.drawPath(Triangle(w * 0.22, h * 0.25, w * 0.66, h * 0.75, true));
        p.drawRect(QRectF(w * 0.68, h * 0.25, w * 0.1, h * 0.5));
        break;
    case Glyph::StepBack:
        // The two triangles share the line at half the width, so the left one's base touches the
        // right one's tip.
        p.drawPath(Triangle(w * 0.22, h * 0.28, w * 0.5, h * 0.72, false));
        p.drawPath(Triangle(w * 0.5, h * 0.28, w * 0.78, h * 0.72, false));
        break;
    case Glyph::StepForward:
        p.drawPath(Triangle(w * 0.22, h * 0.28, w * 0.5, h * 0.72, true));
        p.drawPath(Triangle(w * 0.5, h * 0.28, w * 0.78, h * 0.72, true));
        break;
    case Glyph::PrevEdit:
        // An upright with two short arms makes a bracket, and the triangle points into it.
        // NextEdit is the same drawing mirrored.
        p.drawRect(QRectF(w * 0.2, h * 0.2, w * 0.08, h * 0.6));
        p.drawRect(QRectF(w * 0.2, h * 0.2, w * 0.22, h * 0.08));
        p.drawRect(QRectF(w * 0.2, h * 0.72, w * 0.22, h * 0.08));
        p.drawPath(Triangle(w * 0.38, h * 0.3, w * 0.8, h * 0.7, false));
        break;
    case Glyph::NextEdit:
        p.drawPath(Triangle(w * 0.2, h * 0.3, w * 0.62, h * 0.7, true));
        p.drawRect(QRectF(w * 0.72, h * 0.2, w * 0.08, h * 0.6));
        p.drawRect(QRectF(w * 0.58, h * 0.2, w * 0.22, h * 0.08));
        p.drawRect(QRectF(w * 0.58, h * 0.72, w * 0.22, h * 0.08));
        break;
    case Glyph::Snapshot: {
        p.drawRoundedRect(QRectF(w * 0.1, h * 0.3, w * 0.8, h * 0.52), 2, 2);
        p.drawRect(QRectF(w * 0.36, h * 0.2, w * 0.28, h * 0.12));
        p.setBrush(Qt::transparent);
        // Clear mode wipes the pixels it covers to transparent, so the ellipse cuts a hole through
        // the body. Painting with a transparent brush in the normal mode would change nothing. The
        // body has to be drawn before this.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawEllipse(QPointF(w * 0.5, h * 0.56), w * 0.17, h * 0.17);
        break;
    }
    case Glyph::Repeat: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, std::max(1.5, w / 10)));
        // Qt counts angles in sixteenths of a degree, anticlockwise from the right. The arc starts
        // at 30 degrees and sweeps 300, which leaves a gap of 60 at the right; the arrow head
        // below covers the arc's upper end.
        p.drawArc(QRectF(w * 0.2, h * 0.25, w * 0.6, h * 0.5), 30 * 16, 300 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(Triangle(w * 0.62, h * 0.12, w * 0.9, h * 0.42, true));
        break;
    }
    case Glyph::Zoom:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, std::max(1.5, w / 10)));
        p.drawEllipse(QRectF(w * 0.18, h * 0.18, w * 0.46, h * 0.46));
        p.drawLine(QPointF(w * 0.58, h * 0.58), QPointF(w * 0.84, h * 0.84));
        break;
    case Glyph::Overlay:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, 1.5));
        p.drawRect(QRectF(w * 0.15, h * 0.2, w * 0.5, h * 0.4));
        p.setBrush(colour);
        // The filled panel overlaps the frame's lower right corner and hides it, so it is drawn
        // second.
        p.drawRect(QRectF(w * 0.38, h * 0.45, w * 0.48, h * 0.38));
        break;
    case Glyph::Placed:
        // Both bars rely on the brush set at the top, so they come before it is switched off for
        // the outlined box.
        p.drawRect(QRectF(w * 0.12, h * 0.25, w * 0.76, h * 0.14));
        p.drawRect(QRectF(w * 0.12, h * 0.5, w * 0.76, h * 0.14));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, 1.5));
        p.drawRect(QRectF(w * 0.3, h * 0.72, w * 0.4, h * 0.14));
        break;
    }
    return picture;
}

// A play mark: a flag on the bar's height, its pole on the side that meets
// the marked frame (in: right, out: left).
QImage Mark(bool in, const QColor& colour)
{
    constexpr int kWidth = 7, kHeight = 12;
    QImage picture = Blank(kWidth, kHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPainterPath flag;
    if (in) {
        flag.moveTo(kWidth, 0);
        flag.lineTo(0, 0);
        flag.lineTo(kWidth, kHeight);
    } else {
        flag.moveTo(0, 0);
        flag.lineTo(kWidth, 0);
        flag.lineTo(0, kHeight);
    }
    flag.closeSubpath();
    p.drawPath(flag);
    return picture;
}

} // namespace player_art

std::vector<std::pair<int, std::function<QImage()>>> PlayerArt()
{
    using namespace player_art;
    std::vector<std::pair<int, std::function<QImage()>>> art;
    // Four-state sets: the ids of the pressed, hover, normal and disabled pictures.
    const struct {
        // The members follow the order of the ids in the rows, pressed first, not the order of the
        // colours above. The ids are written out because they don't always run on: Play's disabled
        // picture is 2879, and Repeat has 2877 for disabled and 2878 for normal.
        Glyph glyph;
        int pressed, hover, normal, disabled;
        int width, height;
    } sets[] = {
        {Glyph::Snapshot, 2856, 2857, 2858, 2859, 18, 18}, {Glyph::NextEdit, 2860, 2861, 2862, 2863, 20, 20},
        {Glyph::End, 2864, 2865, 2866, 2867, 20, 20},      {Glyph::StepForward, 2868, 2869, 2870, 2871, 20, 20},
        {Glyph::Play, 2872, 2873, 2874, 2879, 20, 20},     {Glyph::PrevEdit, 2880, 2881, 2882, 2883, 20, 20},
        {Glyph::Start, 2884, 2885, 2886, 2887, 20, 20},    {Glyph::StepBack, 2888, 2889, 2890, 2891, 20, 20},
        {Glyph::Zoom, 2892, 2893, 2894, 2895, 18, 18},     {Glyph::Pause, 604, 605, 606, 607, 20, 20},
        {Glyph::Repeat, 2875, 2876, 2878, 2877, 18, 18},
    };
    // The functions run after this loop, perhaps after PlayerArt has returned, so they capture
    // copies of the glyph and size. Capturing s by reference would leave them pointing into a
    // local table that is gone.
    for (const auto& s : sets) {
        const Glyph g = s.glyph;
        const int w = s.width, h = s.height;
        art.push_back({s.pressed, [g, w, h] { return Draw(g, kPressed, w, h); }});
        art.push_back({s.hover, [g, w, h] { return Draw(g, kHover, w, h); }});
        art.push_back({s.normal, [g, w, h] { return Draw(g, kNormal, w, h); }});
        art.push_back({s.disabled, [g, w, h] { return Draw(g, kDisabled, w, h); }});
    }
    // Repeat on: the accent.
    art.push_back({982, [] { return Draw(Glyph::Repeat, kPressed, 18, 18); }});
    art.push_back({983, [] { return Draw(Glyph::Repeat, kOnHover, 18, 18); }});
    art.push_back({986, [] { return Draw(Glyph::Repeat, kOn, 18, 18); }});
    // The mode buttons (18 x 20): normal, hover, disabled, and the other look.
    art.push_back({897, [] { return Draw(Glyph::Overlay, kNormal, 18, 20); }});
    art.push_back({896, [] { return Draw(Glyph::Overlay, kHover, 18, 20); }});
    art.push_back({898, [] { return Draw(Glyph::Overlay, kDisabled, 18, 20); }});
    art.push_back({956, [] { return Draw(Glyph::Overlay, kOn, 18, 20); }});
    art.push_back({900, [] { return Draw(Glyph::Placed, kNormal, 18, 20); }});
    art.push_back({899, [] { return Draw(Glyph::Placed, kHover, 18, 20); }});
    art.push_back({901, [] { return Draw(Glyph::Placed, kDisabled, 18, 20); }});
    art.push_back({957, [] { return Draw(Glyph::Placed, kOn, 18, 20); }});
    // The play marks: green, brighter while hovered.
    const QColor mark(0x2E, 0x9F, 0x68), markHot(0x37, 0xF2, 0x97);
    // The colours are locals too, and are captured by value for the same reason.
    art.push_back({4253, [mark] { return Mark(true, mark); }});
    art.push_back({4254, [markHot] { return Mark(true, markHot); }});
    art.push_back({4255, [mark] { return Mark(false, mark); }});
    art.push_back({4256, [markHot] { return Mark(false, markHot); }});
    // The preview's zoom-tool cursors: left held (in), idle, right held (out).
    art.push_back({2160, [] { return ZoomCursor(1); }});
    art.push_back({2161, [] { return ZoomCursor(0); }});
    art.push_back({2162, [] { return ZoomCursor(-1); }});
    return art;
}
