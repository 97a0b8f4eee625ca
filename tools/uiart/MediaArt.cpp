/*
 * Pairs picture ids with functions that draw media icons in the colours of their button states.
 * DrawIcon holds the artwork on a 20 unit grid; IconPicture puts it on a square canvas, and
 * KindBadge puts it on a dark tag. MediaArt maps ids to icons and colours, partly through States,
 * which adds up to four looks of one icon. The lambdas it stores hold copies of their icon, colour
 * and size, so painting can wait until an entry is called.
 */
#include "MediaArt.h"

#include <array>
#include <cmath>

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "ArtCanvas.h"

namespace media_art {

// Selects the branch in DrawIcon; a value without a case there would give an empty picture.
enum class Icon {
    Film, Note, Picture, Layers, Background, All, Star, Search, Import, ImportLayers, Rows, Large, Grid, Voice
};

// Shared state colours. Being at namespace scope, they can be named in a stored lambda without
// being captured.
const QColor kNormal(0xAA, 0xAA, 0xAA), kHot(0xFF, 0xFF, 0xFF), kOn(0x8C, 0x74, 0xFF), kPressed(0x77, 0x77, 0x77),
    kDisabled(0x55, 0x55, 0x55);

// Draws the icon into the s × s square at the painter's current origin. The shapes use a 20 unit
// grid and the scale shrinks the pen with them: at s = 14 the 1.5 stroke becomes 1.05 pixels.
// Saving and restoring leaves the caller's pen, brush and transform as they were.
void DrawIcon(QPainter& p, Icon icon, QColor c, double s)
{
    p.save();
    p.scale(s / 20.0, s / 20.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (icon) {
    case Icon::Film:
        p.drawRoundedRect(QRectF(3, 5, 14, 10), 2, 2);
        for (double x : {6.0, 10.0, 14.0}) {
            p.drawLine(QPointF(x, 5), QPointF(x, 6.5));
            p.drawLine(QPointF(x, 13.5), QPointF(x, 15));
        }
        break;
    case Icon::Note:
        p.drawLine(QPointF(8, 14), QPointF(8, 4.5));
        p.drawLine(QPointF(8, 4.5), QPointF(15, 3.5));
        p.drawLine(QPointF(15, 3.5), QPointF(15, 12.5));
        // The brush is set after the stem and beam, so that just the two note heads are filled.
        p.setBrush(c);
        p.drawEllipse(QPointF(6.3, 14.5), 1.9, 1.5);
        p.drawEllipse(QPointF(13.3, 13), 1.9, 1.5);
        break;
    case Icon::Picture: {
        p.drawRoundedRect(QRectF(3, 4, 14, 12), 2, 2);
        QPainterPath hill;
        hill.moveTo(4, 14.5);
        hill.lineTo(8.5, 9.5);
        hill.lineTo(11.5, 12.5);
        hill.lineTo(13, 11);
        hill.lineTo(16, 14.5);
        p.drawPath(hill);
        p.setBrush(c);
        p.drawEllipse(QPointF(13, 7.5), 1.2, 1.2);
        break;
    }
    case Icon::Layers: {
        for (int i = 0; i < 3; ++i) {
            QPainterPath layer;
            // The diamonds are centred at y = 6, 9.5 and 13 and are 6 high, so neighbours overlap
            // by 2.5; all the outlines stay visible because nothing is filled.
            const double y = 6 + i * 3.5;
            layer.moveTo(10, y - 3);
            layer.lineTo(17, y);
            layer.lineTo(10, y + 3);
            layer.lineTo(3, y);
            layer.closeSubpath();
            p.drawPath(layer);
        }
        break;
    }
    case Icon::Background: {
        QLinearGradient fill(3, 4, 17, 16);
        // Both stops take the icon's red, green and blue but set their own alpha, so the fill goes
        // from faint at the top left to strong at the bottom right, and any alpha in the colour
        // passed in is ignored here.
        fill.setColorAt(0, QColor(c.red(), c.green(), c.blue(), 40));
        fill.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 200));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(3, 4, 14, 12), 2, 2);
        break;
    }
    case Icon::All:
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 2; ++k)
                p.drawRoundedRect(QRectF(3.5 + k * 7, 3.5 + r * 7, 5.5, 5.5), 1.3, 1.3);
        break;
    case Icon::Star: {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // Outer and inner corners alternate every 36 degrees, starting at the top. The centre
            // is at 10.5 rather than 10 because the lower tips reach just 5.7 down while the top
            // one reaches 7 up.
            const double r = i % 2 ? 3.0 : 7.0, a = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(10 + r * std::cos(a), 10.5 + r * std::sin(a));
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.drawPath(star);
        break;
    }
    case Icon::Search:
        p.drawEllipse(QPointF(8.5, 8.5), 4.5, 4.5);
        p.drawLine(QPointF(12, 12), QPointF(16, 16));
        break;
    case Icon::Import:
    // Both import icons share the frame; the test below then adds either a plus or three text-like
    // lines.
    case Icon::ImportLayers:
        p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 3, 3);
        if (icon == Icon::Import) {
            p.drawLine(QPointF(10, 6), QPointF(10, 14));
            p.drawLine(QPointF(6, 10), QPointF(14, 10));
        } else {
            p.drawLine(QPointF(6, 8), QPointF(14, 8));
            p.drawLine(QPointF(6, 11), QPointF(14, 11));
            p.drawLine(QPointF(6, 14), QPointF(11, 14));
        }
        break;
    case Icon::Rows:
        for (int i = 0; i < 3; ++i) {
            p.drawRect(QRectF(3.5, 4 + i * 4.5, 3, 2.5));
            // The line runs level with the middle of its box: for the first row the box spans 4 to
            // 6.5 and the line lies at 5.2.
            p.drawLine(QPointF(9, 5.2 + i * 4.5), QPointF(16.5, 5.2 + i * 4.5));
        }
        break;
    case Icon::Large:
        p.drawRoundedRect(QRectF(3.5, 3.5, 13, 9), 1.5, 1.5);
        p.drawLine(QPointF(4, 15.5), QPointF(16, 15.5));
        break;
    case Icon::Grid:
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                p.drawRect(QRectF(3.5 + k * 4.6, 3.5 + r * 4.6, 3, 3));
        break;
    case Icon::Voice:
        p.drawRoundedRect(QRectF(7.5, 2.5, 5, 9), 2.5, 2.5);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at 180 and sweeping 180 gives the lower half, whose lowest point (10, 15) is
        // where the stand begins.
        p.drawArc(QRectF(4.5, 6, 11, 9), 180 * 16, 180 * 16);
        p.drawLine(QPointF(10, 15), QPointF(10, 17.5));
        break;
    }
    p.restore();
}

// The size is both the canvas edge and the icon's scale, so the artwork fills the canvas at any
// size.
QImage IconPicture(Icon icon, QColor c, int size = 20)
{
    QImage picture = Blank(size, size);
    QPainter p(&picture);
    DrawIcon(p, icon, c, size);
    return picture;
}

// A kind badge in a thumbnail's corner (20 × 14): a dark tag with the kind.
QImage KindBadge(Icon icon)
{
    QImage picture = Blank(20, 14);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 170));
    p.drawRoundedRect(QRectF(0, 0, 20, 14), 3, 3);
    // This comes before DrawIcon's own scaling, so the 3 is in pixels: 3 + 14 + 3 = 20 centres the
    // icon across the tag.
    p.translate(3, 0);
    DrawIcon(p, icon, Qt::white, 14);
    return picture;
}

using Art = std::vector<std::pair<int, std::function<QImage()>>>;

// Four states of one icon under the ids given (0 skips one).
void States(Art& art, Icon icon, std::array<int, 4> ids, std::array<QColor, 4> colours, int size = 20)
{
    // Ids and colours are matched by position, so an id of 0 still uses up its colour's place.
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i]) {
            // The array is a parameter that is gone when States returns, so the lambda needs its
            // own copy of the colour.
            const QColor c = colours[i];
            art.push_back({ids[i], [icon, c, size] { return IconPicture(icon, c, size); }});
        }
}

} // namespace media_art

std::vector<std::pair<int, std::function<QImage()>>> MediaArt()
{
    using namespace media_art;
    Art art;
    // The file list's badges by media kind.
    const std::pair<int, Icon> badges[] = {
        {3011, Icon::Picture}, {3010, Icon::Film}, {3012, Icon::Note}, {3014, Icon::Background}, {3539, Icon::Layers}};
    for (const auto& [id, icon] : badges) {
        // C++17 doesn't let a lambda capture a structured binding, hence the plain copy; the loops
        // below do the same.
        const Icon i = icon;
        art.push_back({id, [i] { return KindBadge(i); }});
    }
    // Bar buttons: normal, toggled, hot, pressed.
    const std::array<QColor, 4> bar{kNormal, kOn, kHot, kPressed};
    States(art, Icon::Import, {3542, 3541, 3543, 0}, bar);
    States(art, Icon::ImportLayers, {3536, 3535, 3537, 0}, bar);
    // Only the first and last ids are set, so the two middle colours are placeholders that are
    // never used.
    States(art, Icon::Search, {2901, 0, 0, 2902}, {kPressed, kNormal, kNormal, kHot}, 16);
    States(art, Icon::All, {2848, 2849, 2850, 0}, bar);
    States(art, Icon::Film, {903, 902, 904, 0}, bar);
    States(art, Icon::Note, {2784, 2785, 2786, 2787}, bar);
    States(art, Icon::Picture, {2386, 2387, 2388, 0}, bar);
    States(art, Icon::Background, {2776, 2777, 2778, 2779}, bar);
    // The category column: media, favourites (normal, toggled, hot, pressed)
    // and the AI voice button.
    States(art, Icon::Film, {2768, 2769, 2770, 2771}, bar);
    States(art, Icon::Star, {2772, 2773, 2774, 2775}, bar);
    States(art, Icon::Voice, {4415, 4416, 4418, 0}, bar);
    // The view-type looks: normal, hot, disabled, held, pressed.
    const std::pair<Icon, std::array<int, 5>> views[] = {{Icon::Rows, {869, 868, 867, 870, 871}},
                                                         {Icon::Large, {892, 891, 890, 893, 894}},
                                                         {Icon::Grid, {908, 907, 906, 909, 910}}};
    for (const auto& [icon, ids] : views) {
        // Five looks are too many for States, so the loop is written out. The order must match the
        // id lists: for Rows, 869 is normal, 868 hot, 867 disabled, 870 held and 871 pressed.
        const std::array<QColor, 5> colours{kNormal, kHot, kDisabled, kOn, kPressed};
        for (size_t i = 0; i < ids.size(); ++i) {
            const Icon v = icon;
            const QColor c = colours[i];
            art.push_back({ids[i], [v, c] { return IconPicture(v, c); }});
        }
    }
    // The filter pop-up's first entry: normal, hot, held, pressed.
    States(art, Icon::All, {2852, 2853, 2854, 2855}, {kNormal, kHot, kOn, kPressed}, 16);
    // The pressed looks of the video, audio, pictures and backgrounds entries.
    const std::pair<Icon, int> pressed[] = {
        {Icon::Film, 2827}, {Icon::Note, 2839}, {Icon::Picture, 2831}, {Icon::Background, 2843}};
    for (const auto& [icon, id] : pressed) {
        const Icon i = icon;
        art.push_back({id, [i] { return IconPicture(i, kPressed, 16); }});
    }
    return art;
}
