#include "KitArt.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kAccent(0xF2, 0x36, 0x56); // the skin's accent 0x5636F2
const QColor kGrey(0xAA, 0xAA, 0xAA);
const QColor kDark(0x22, 0x22, 0x22);

QImage Blank(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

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

} // namespace

std::vector<std::pair<int, std::function<QImage()>>> KitArt()
{
    std::vector<std::pair<int, std::function<QImage()>>> art = {
        {3040, [] { return Handle(true, kAccent); }}, // highlighted corner or point
        {3039, [] { return Handle(true, kGrey); }},
        {3042, [] { return Handle(false, kAccent); }}, // highlighted edge, move handle
        {3041, [] { return Handle(false, kGrey); }},
    };
    return art;
}
