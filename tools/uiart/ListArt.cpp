/*
 * Pairs picture ids with functions that paint list icons, round tile badges, a tag, font marks and
 * empty-list notices. ListArt sets up the shared colours and copies them into the entries, so the
 * table stays usable after it returns. Calling an entry runs one painter function, which takes a
 * canvas from Blank, draws with fixed pixel coordinates and returns the image. The functions don't
 * call one another, and the glyph or kind passed in selects the branch that is drawn.
 */
#include "ListArt.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "ArtCanvas.h"

namespace list_art {

// A 2 × 2 grid of rounded squares: the category icon.
QImage Category(QColor color)
{
    QImage picture = Blank(16, 16);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.3));
    painter.setBrush(Qt::NoBrush);
    // Squares start at 2.5 and 9 and are 4.5 wide, so the grid ends at 13.5; with half of the 1.3
    // pen added it reaches 14.15 and stays inside the 16 pixel canvas.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            painter.drawRoundedRect(QRectF(2.5 + column * 6.5, 2.5 + row * 6.5, 4.5, 4.5), 1.2, 1.2);
    return picture;
}

// Selects the branch in Badge; a new value needs its own case there, because without one the badge
// comes out as a bare disc.
enum class Glyph { Star, Plus, Trash, Play, Info };

// A round badge (24 × 22) with a glyph; pressed badges are lighter.
QImage Badge(Glyph glyph, QColor face, QColor ink)
{
    QImage picture = Blank(24, 22);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawEllipse(QRectF(3, 2, 18, 18));
    // Stroke settings for the line glyphs. The cases that draw solid shapes switch to an ink brush
    // without a pen themselves, so that the outline doesn't fatten them.
    painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The middle of the disc: 3 + 18 / 2 = 12 across and 2 + 18 / 2 = 11 down. Some glyphs below
    // use absolute coordinates instead, so moving the disc means moving those as well.
    const QPointF c(12, 11);
    switch (glyph) {
    case Glyph::Star: {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees apart, alternate between the outer radius 5.6 and the inner
            // 2.6, starting straight up. Corner 0 lands at (12, 5.4) and corner 1 at about (13.5,
            // 8.9).
            const double r = i % 2 ? 2.6 : 5.6, a = -M_PI / 2 + i * M_PI / 5;
            const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            // The first corner must be a moveTo, since a new QPainterPath starts at (0, 0) and a
            // lineTo would drag a line in from there.
            i ? star.lineTo(p) : star.moveTo(p);
        }
        star.closeSubpath();
        painter.setBrush(ink);
        painter.setPen(Qt::NoPen);
        painter.drawPath(star);
        break;
    }
    case Glyph::Plus:
        painter.drawLine(QPointF(c.x() - 4.5, c.y()), QPointF(c.x() + 4.5, c.y()));
        painter.drawLine(QPointF(c.x(), c.y() - 4.5), QPointF(c.x(), c.y() + 4.5));
        break;
    case Glyph::Trash:
        painter.drawLine(QPointF(7.5, 7.5), QPointF(16.5, 7.5));
        painter.drawLine(QPointF(10.5, 5.8), QPointF(13.5, 5.8));
        painter.drawRoundedRect(QRectF(8.8, 9, 6.4, 7), 1, 1);
        break;
    case Glyph::Play: {
        QPainterPath play;
        play.moveTo(10, 7);
        play.lineTo(16, 11);
        play.lineTo(10, 15);
        play.closeSubpath();
        painter.setBrush(ink);
        painter.setPen(Qt::NoPen);
        painter.drawPath(play);
        break;
    }
    case Glyph::Info:
        painter.drawLine(QPointF(12, 10), QPointF(12, 15.5));
        // The stem above is a stroke, but the dot is a filled circle without a pen, so its size is
        // exactly the 1.1 radius given.
        painter.setBrush(ink);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(12, 7.3), 1.1, 1.1);
        break;
    }
    return picture;
}

// The "new" tag at a thumbnail's corner (22 × 12).
QImage NewTag()
{
    QImage picture = Blank(22, 12);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF2, 0x36, 0x56));
    painter.drawRoundedRect(QRectF(0, 0, 22, 12), 3, 3);
    QFont font;
    // A pixel size keeps the letters in proportion to the 12 pixel high tag whatever the screen's
    // DPI. Drawing text also means that a QGuiApplication must exist before this picture is made.
    font.setPixelSize(8);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, 22, 12), Qt::AlignCenter, QStringLiteral("NEW"));
    return picture;
}

// The empty-list notices (156 × 67): a stack of tiles, or a folder with a
// plus for "nothing added yet".
QImage Notice(bool folder)
{
    QImage picture = Blank(156, 67);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor line(0x55, 0x55, 0x55), accent(0x56, 0x36, 0xF2);
    painter.setPen(QPen(line, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    if (!folder) {
        // The tiles start at x = 30, 64 and 98, with the middle one 8 pixels higher (y 10 against
        // 18). The row spans 30 to 126, which centres it on 78, the middle of the 156 pixel
        // canvas.
        for (int i = 0; i < 3; ++i)
            painter.drawRoundedRect(QRectF(30 + i * 34, 14 + (i == 1 ? -4 : 4), 28, 36), 4, 4);
        painter.setPen(QPen(accent, 2));
        painter.drawLine(QPointF(74, 62), QPointF(82, 62));
    } else {
        // The outline runs clockwise from the tab's top left; the slope from (70, 14) to (76, 20)
        // forms the tab. The folder spans 50 to 106, so it and the plus share the centre line x =
        // 78.
        QPainterPath path;
        path.moveTo(50, 14);
        path.lineTo(70, 14);
        path.lineTo(76, 20);
        path.lineTo(106, 20);
        path.lineTo(106, 58);
        path.lineTo(50, 58);
        path.closeSubpath();
        painter.drawPath(path);
        painter.setPen(QPen(accent, 2.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(78, 31), QPointF(78, 49));
        painter.drawLine(QPointF(69, 40), QPointF(87, 40));
    }
    return picture;
}

// Selects the glyph inside EmptyNotice's tile; the tile and the accent line are the same for each
// value.
enum class Empty { Text, Sticker, Shape, Search };

// The pictures of an empty list of the object pages' my-items (2578 texts,
// 608 stickers, 4035 shapes) and of a search that found nothing (3545),
// 156 x 67: a dashed tile holding the kind's glyph, the accent below.
QImage EmptyNotice(Empty kind)
{
    QImage picture = Blank(156, 67);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor line(0x55, 0x55, 0x55), accent(0x56, 0x36, 0xF2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(line, 2, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawRoundedRect(QRectF(56, 8, 44, 44), 6, 6);
    // The dashes are for the tile alone, so the pen goes back to a solid line before the glyph is
    // drawn.
    painter.setPen(QPen(line, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The tile's centre, 56 + 22 and 8 + 22. The glyphs are placed relative to it, so moving the
    // tile means changing this point too.
    const QPointF c(78, 30);
    switch (kind) {
    case Empty::Text:
        painter.drawLine(QPointF(c.x() - 10, c.y() - 10), QPointF(c.x() + 10, c.y() - 10));
        painter.drawLine(QPointF(c.x(), c.y() - 10), QPointF(c.x(), c.y() + 11));
        break;
    case Empty::Sticker: {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 5.0 : 12.0, a = -M_PI / 2 + i * M_PI / 5;
            // A five-pointed star reaches 12 above its centre but only about 9.7 below it. Moving
            // it down by 1 makes it span about 19 to 40.7, which looks centred on 30.
            const QPointF p(c.x() + r * std::cos(a), c.y() + 1 + r * std::sin(a));
            i ? star.lineTo(p) : star.moveTo(p);
        }
        star.closeSubpath();
        painter.drawPath(star);
        break;
    }
    case Empty::Shape:
        // With no brush set, the circle and the rectangle show their full outlines where they
        // overlap.
        painter.drawEllipse(QRectF(c.x() - 12, c.y() - 10, 14, 14));
        painter.drawRect(QRectF(c.x() - 3, c.y() - 2, 14, 13));
        break;
    case Empty::Search:
        // The lens has its centre at (75.5, 27.5) and a radius of 8.5. The handle starts at (82,
        // 34), about 9.2 from that centre, so it meets the rim without entering the lens.
        painter.drawEllipse(QRectF(c.x() - 11, c.y() - 11, 17, 17));
        painter.drawLine(QPointF(c.x() + 4, c.y() + 4), QPointF(c.x() + 11, c.y() + 11));
        break;
    }
    painter.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(72, 62), QPointF(84, 62));
    return picture;
}

// The font list's marks: a crown for fonts of the second embedded pool
// (2904, 16 × 16) and a small star at the right of every font (2905, 12 × 12).
QImage Crown()
{
    QImage picture = Blank(16, 16);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath crown;
    // The outline is symmetrical about x = 8: three tips at x = 2, 8 and 14, the middle one 1.5
    // higher, with the valleys at y = 8 between them.
    crown.moveTo(2.5, 12.5);
    crown.lineTo(2, 5);
    crown.lineTo(5.5, 8);
    crown.lineTo(8, 3.5);
    crown.lineTo(10.5, 8);
    crown.lineTo(14, 5);
    crown.lineTo(13.5, 12.5);
    crown.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xC8, 0x3C));
    painter.drawPath(crown);
    return picture;
}

QImage SmallStar()
{
    QImage picture = Blank(12, 12);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 2.2 : 5.0, a = -M_PI / 2 + i * M_PI / 5;
        // The centre sits 0.3 below the middle because the star reaches further up than down; it
        // spans about 1.3 to 10.3 of the 12 pixels.
        const QPointF p(6 + r * std::cos(a), 6.3 + r * std::sin(a));
        i ? star.lineTo(p) : star.moveTo(p);
    }
    star.closeSubpath();
    painter.setPen(QPen(QColor(0x77, 0x77, 0x77), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(star);
    return picture;
}

} // namespace list_art

std::vector<std::pair<int, std::function<QImage()>>> ListArt()
{
    using namespace list_art;
    // These are locals, so the entries that use them must capture by value; a reference would
    // dangle once ListArt has returned.
    const QColor normal(0xAA, 0xAA, 0xAA), white(0xFF, 0xFF, 0xFF), dim(0x44, 0x44, 0x44), held(0x66, 0x66, 0x66);
    // The normal badge face has alpha 0xD8, so a little of what lies beneath shows through, while
    // the pressed face is opaque.
    const QColor face(0x11, 0x11, 0x11, 0xD8), pressed(0x56, 0x36, 0xF2);
    std::vector<std::pair<int, std::function<QImage()>>> art = {
        // Category icons: normal, hot and pressed, disabled, held.
        {3559, [=] { return Category(normal); }},
        {3558, [=] { return Category(white); }},
        {3557, [=] { return Category(dim); }},
        {3560, [=] { return Category(held); }},
        // Tile badges, each (pressed, normal): favourite on, favourite off,
        // add (two variants), delete, preview.
        {3309, [=] { return Badge(Glyph::Star, pressed, white); }},
        {3310, [=] { return Badge(Glyph::Star, face, QColor(0xFF, 0xC8, 0x3C)); }},
        {3441, [=] { return Badge(Glyph::Star, pressed, white); }},
        {3442, [=] { return Badge(Glyph::Star, face, normal); }},
        {3435, [=] { return Badge(Glyph::Plus, pressed, white); }},
        {3436, [=] { return Badge(Glyph::Plus, face, white); }},
        {3444, [=] { return Badge(Glyph::Trash, pressed, white); }},
        {3445, [=] { return Badge(Glyph::Trash, face, white); }},
        {3438, [=] { return Badge(Glyph::Play, pressed, white); }},
        {3439, [=] { return Badge(Glyph::Info, face, white); }},
        {2781, [] { return NewTag(); }},
        {2904, [] { return Crown(); }},
        {2905, [] { return SmallStar(); }},
        {2577, [] { return Notice(false); }},
        {3412, [] { return Notice(true); }},
        {2578, [] { return EmptyNotice(Empty::Text); }},
        {608, [] { return EmptyNotice(Empty::Sticker); }},
        {4035, [] { return EmptyNotice(Empty::Shape); }},
        {3545, [] { return EmptyNotice(Empty::Search); }},
    };
    // The window scroll-bar arrows (3049-3060) are drawn with the kit's (KitArt).
    return art;
}
